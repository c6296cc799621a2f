/*
 * Fetches the update pages of two bases over HTTPS through a libcurl found at run time, and
 * decides from the first page that opens whether it holds the title. RunCheck takes the fetch as a
 * function, with FetchPage as one source. StartCheck runs the check on a detached thread that
 * shares a CheckState with the returned handle. The cancel flag in that state both stops the
 * transfer and keeps done from running. ApplyResult, DiagnosticTexts and UpdatePageUrl turn a
 * result into settings, box texts and an address.
 */
#include "app/UpdateCheck.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>
#include <utility>

#include "app/AppSettings.h"
#include "base/RuntimeLibrary.h"
#include "base/TextFile.h"

namespace update {

namespace {

// The page's first kMaxPageBytes bytes as UTF-16 code units (an odd last byte dropped).
std::u16string PageUnits(const std::string& pageBytes) {
  // Example: 1025 bytes are cut to 1024, giving 512 units, and 7 bytes give 6, so 3 units. Each
  // pair is read low byte first, so 'A', 0 becomes u'A'.
  const std::size_t size = std::min(pageBytes.size(), kMaxPageBytes) / 2 * 2;
  std::u16string units;
  units.reserve(size / 2);
  for (std::size_t i = 0; i < size; i += 2)
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(pageBytes[i]) |
                                          (static_cast<unsigned char>(pageBytes[i + 1]) << 8)));
  return units;
}

// The functions of libcurl the check calls. The program opens libcurl at the first check, on
// the check's worker thread, not at its start: it links only the header.
struct CurlFunctions {
  decltype(&curl_global_init) GlobalInit = nullptr;
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_setopt) EasySetopt = nullptr;
  decltype(&curl_easy_perform) EasyPerform = nullptr;
  decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_easy_strerror) EasyStrerror = nullptr;
  decltype(&curl_slist_append) SlistAppend = nullptr;
  decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
};

// libcurl's functions, found and globally initialised once at the first call, from any thread
// (libcurl's global initialisation is thread-safe since 7.84); null, and error says which
// library or function is missing, when it cannot be opened or lacks one of them.
const CurlFunctions* Curl(std::string* error) {
  // The soname of the libcurl the program was built with (from the build's CMake).
  static RuntimeLibrary library(MONTAK_CURL_SONAME);
  // As a function-local static it is built on the first call only, and C++ makes concurrent first
  // calls wait for it. The && chain stops at the first function not found, so later lookups are
  // skipped.
  static const RuntimeFunctions<CurlFunctions> functions([](CurlFunctions& f, std::string& why) {
    if (!(library.Find("curl_global_init", f.GlobalInit, &why) && library.Find("curl_easy_init", f.EasyInit, &why) &&
          library.Find("curl_easy_setopt", f.EasySetopt, &why) &&
          library.Find("curl_easy_perform", f.EasyPerform, &why) &&
          library.Find("curl_easy_getinfo", f.EasyGetinfo, &why) &&
          library.Find("curl_easy_cleanup", f.EasyCleanup, &why) &&
          library.Find("curl_easy_strerror", f.EasyStrerror, &why) &&
          library.Find("curl_slist_append", f.SlistAppend, &why) &&
          library.Find("curl_slist_free_all", f.SlistFreeAll, &why)))
      return false;
    // Runs only once every function is found. A failure is reported with libcurl's text for its
    // code, and the functions then count as not opened.
    const CURLcode code = f.GlobalInit(CURL_GLOBAL_DEFAULT);
    if (code == CURLE_OK) return true;
    why = std::string("curl_global_init failed: ") + f.EasyStrerror(code);
    return false;
  });
  return functions.Get(error);
}

// Shared by TakeBytes and Progress through libcurl's user pointers. cancel is the caller's flag
// (null for none), and full records that the limit cut the page.
struct Transfer {
  std::string body;
  const std::atomic<bool>* cancel = nullptr;
  bool full = false;
};

// Takes bytes up to the limit; at the limit it stops the transfer (a short count ends it).
std::size_t TakeBytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // body never grows past kMaxPageBytes, so room cannot wrap. Example: with 1000 bytes held, a
  // chunk of 100 gives room 24, so 24 are taken and 0 is returned, which libcurl reports as
  // CURLE_WRITE_ERROR. A chunk that fills the page exactly is taken whole, and the next chunk then
  // finds room 0.
  const std::size_t room = kMaxPageBytes - transfer.body.size();
  const std::size_t take = std::min(bytes, room);
  transfer.body.append(data, take);
  if (take < bytes) {
    transfer.full = true;
    return 0;  // the limit is reached: stop the transfer
  }
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(user);
  // A non-zero return from the transfer-info callback aborts the transfer. CURLOPT_NOPROGRESS 0
  // below is what makes libcurl call it.
  return transfer.cancel && transfer.cancel->load() ? 1 : 0;
}

}  // namespace

bool IsHttpsUrl(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  const char first = url[scheme.size()];
  return first != '/' && first != '?' && first != '#' && !std::isspace(static_cast<unsigned char>(first));
}

std::string PageText(const std::string& pageBytes) { return Utf16ToUtf8(PageUnits(pageBytes)); }

bool PageAnnouncesUpdate(const std::string& pageBytes, const std::string& titleUtf8) {
  const std::u16string title = Utf8ToUtf16(titleUtf8);
  return !title.empty() && PageUnits(pageBytes).find(title) != std::u16string::npos;
}

FetchResult FetchPage(const std::string& url, const FetchOptions& options, const std::atomic<bool>* cancel) {
  FetchResult result;
  if (!IsHttpsUrl(url)) {
    result.error = "not an https address";
    return result;
  }
  // A cancel already set returns before libcurl is loaded.
  if (cancel && cancel->load()) {
    result.error = "cancelled";
    return result;
  }
  const CurlFunctions* curlLibrary = Curl(&result.error);
  if (!curlLibrary) return result;
  const CurlFunctions& c = *curlLibrary;
  CURL* curl = c.EasyInit();
  if (!curl) {
    result.error = "curl_easy_init failed";
    return result;
  }
  Transfer transfer;
  transfer.cancel = cancel;
  curl_slist* headers = c.SlistAppend(nullptr, "Cache-Control: no-cache");
  char error[CURL_ERROR_SIZE] = {};
  c.EasySetopt(curl, CURLOPT_URL, url.c_str());
  // Limits both the first request and every redirect to https, so a redirect to http fails instead
  // of being followed.
  c.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  c.EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  c.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  c.EasySetopt(curl, CURLOPT_MAXREDIRS, 5L);
  c.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  c.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) c.EasySetopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  c.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  c.EasySetopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  c.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  c.EasySetopt(curl, CURLOPT_HTTPHEADER, headers);
  // Makes an HTTP status of 400 or more a failed transfer, with its text in the error buffer.
  c.EasySetopt(curl, CURLOPT_FAILONERROR, 1L);
  c.EasySetopt(curl, CURLOPT_ERRORBUFFER, error);
  c.EasySetopt(curl, CURLOPT_WRITEFUNCTION, TakeBytes);
  c.EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  c.EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  c.EasySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
  c.EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = c.EasyPerform(curl);
  long status = 0;
  // Read before EasyCleanup frees the handle; status stays 0 when no response came.
  c.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  c.SlistFreeAll(headers);
  c.EasyCleanup(curl);
  const bool cancelled = cancel && cancel->load();
  // A transfer stopped at the limit ends with a write error; the bytes read stand.
  const bool completed = code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.full);
  if (!cancelled && completed && status >= 200 && status < 300) {
    result.opened = true;
    result.body = std::move(transfer.body);
  } else {
    // A cancel wins over any other reason. Otherwise the error is libcurl's detailed text when it
    // wrote one, else the short text for the code.
    result.error = cancelled ? "cancelled" : error[0] ? error : c.EasyStrerror(code);
  }
  return result;
}

CheckRequest MakeCheckRequest(const AppSettings& settings) {
  CheckRequest request;
  request.urls = {settings.GetUpdateUrl(0), settings.GetUpdateUrl(1)};
  request.title = settings.GetUpdateTitle();
  return request;
}

CheckResult RunCheck(const CheckRequest& request, const Fetcher& fetch) {
  CheckResult result;
  // The first page that opens decides the result even without the title, so base 0 is fetched only
  // when base 1 fails. When neither opens, base stays -1, the page empty and found false.
  for (int base : {1, 0}) {
    FetchResult page = fetch(request.urls[base]);
    if (!page.opened) continue;
    result.base = base;
    result.page = std::move(page.body);
    result.found = PageAnnouncesUpdate(result.page, request.title);
    break;
  }
  return result;
}

void ApplyResult(AppSettings& settings, const CheckResult& result) {
  // UpdateAvailable follows every result. UpdateFoundAtBase and UpdatePageBase change only on a
  // find, so a later miss keeps them.
  settings.UpdateAvailable = result.found;
  if (!result.found) return;
  settings.UpdateFoundAtBase[result.base] = true;
  settings.UpdatePageBase = result.base;
}

std::vector<std::string> DiagnosticTexts(const CheckResult& result) {
  if (result.base < 0) return {"Update = false"};
  return {PageText(result.page),
          "Update" + std::to_string(result.base) + (result.found ? " = true" : " = false")};
}

std::string UpdatePageUrl(const AppSettings& settings) {
  // The stored address is checked again before it is handed out.
  if (settings.UpdatePageBase < 0) return {};
  const std::string url = settings.GetUpdateUrl(settings.UpdatePageBase);
  return IsHttpsUrl(url) ? url : std::string();
}

namespace {

// Owned jointly by the worker thread and the handles, so it outlives whichever ends first.
struct CheckState {
  std::atomic<bool> cancel{false};
  std::atomic<bool> running{true};
  std::mutex reporting;  // held while the result is handed over, so Cancel() waits for that only
};

class WorkerCheck : public CheckHandle {
public:
  explicit WorkerCheck(std::shared_ptr<CheckState> state) : state_(std::move(state)) {}
  ~WorkerCheck() override { Cancel(); }
  void Cancel() override {
    // Cancel sets the flag under the lock the worker holds while calling done. Once Cancel
    // returns, done has either finished or will not start.
    std::lock_guard lock(state_->reporting);
    state_->cancel = true;
  }
  bool Running() const override { return state_->running; }

private:
  std::shared_ptr<CheckState> state_;
};

}  // namespace

std::shared_ptr<CheckHandle> StartCheck(CheckRequest request, std::function<void(const CheckResult&)> done) {
  auto state = std::make_shared<CheckState>();
  // The thread owns its copies of request and done; being detached, nothing joins it. The fetch
  // lambda's references to request and state stay valid because RunCheck returns before they go.
  std::thread([state, request = std::move(request), done = std::move(done)] {
    const CheckResult result =
        RunCheck(request, [&](const std::string& url) { return FetchPage(url, request.options, &state->cancel); });
    {
      std::lock_guard lock(state->reporting);
      if (!state->cancel && done) done(result);
    }
    state->running = false;
  }).detach();
  return std::make_shared<WorkerCheck>(state);
}

namespace {
std::function<void(bool)>& CheckHook() {
  // A function-local static exists before any caller, whatever the order of static initialisation.
  static std::function<void(bool)> hook;
  return hook;
}
}  // namespace

void SetCheckForUpdates(std::function<void(bool show)> check) { CheckHook() = std::move(check); }

void CheckForUpdates(bool show) {
  if (CheckHook()) CheckHook()(show);
}

}  // namespace update
