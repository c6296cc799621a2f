#pragma once
// The check for an announced update of the running version. The program reads one short page
// from the maker's web server (https only, at most 1024 bytes) and looks in it, read as
// UTF-16LE, for the update title of the running version ("Update MONTAK® Design R 2021.025").
// The download runs on a worker thread of its own; the result goes to a callback, which the
// main window posts to its own thread. A running check never holds up the end of the program.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppSettings;

namespace update {

// Bytes read of an update page at most; the transfer stops there.
constexpr std::size_t kMaxPageBytes = 1024;

// True for an address the check may fetch or open: "https://" (any case) followed by a host.
// http, file, a path or an empty text is not.
bool IsHttpsUrl(const std::string& url);

// The first kMaxPageBytes bytes of the page as UTF-16LE text ended after the last byte read
// (an odd last byte is dropped), in UTF-8, for the diagnostic box.
std::string PageText(const std::string& pageBytes);

// True when the page's first kMaxPageBytes bytes, read as UTF-16LE, hold the title (UTF-8)
// anywhere, ending within them.
bool PageAnnouncesUpdate(const std::string& pageBytes, const std::string& titleUtf8);

// Transfer settings: the CA bundle to verify the server with (empty: the system's) and the
// timeouts in milliseconds.
struct FetchOptions {
  std::string caFile;
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 20000;
};

// One download: opened when the server answered the address with success (HTTP 2xx);
// body holds at most kMaxPageBytes bytes.
struct FetchResult {
  bool opened = false;
  std::string body;
  std::string error;  // why it could not be opened (for the log and the tests)
};

// Fetches at most kMaxPageBytes of the address over HTTPS (redirects only to https),
// verifying peer and host, with "Cache-Control: no-cache". An address that is not https is
// never fetched. cancel, when set, ends the transfer at once (not opened).
FetchResult FetchPage(const std::string& url, const FetchOptions& options,
                      const std::atomic<bool>* cancel = nullptr);

using Fetcher = std::function<FetchResult(const std::string& url)>;

// What a check found. base: the base read (1 or 0), -1 when neither could be opened.
struct CheckResult {
  int base = -1;
  std::string page;    // the bytes read of that base's page
  bool found = false;  // the page holds the update title
};

// The addresses and the title a check needs, taken from the settings on the calling thread.
struct CheckRequest {
  std::array<std::string, 2> urls;  // update addresses of base 0 and base 1
  std::string title;
  FetchOptions options;
};
CheckRequest MakeCheckRequest(const AppSettings& settings);

// Base 1 first; base 0 only when base 1 cannot be opened (an address that is not https
// counts as one that cannot be opened).
CheckResult RunCheck(const CheckRequest& request, const Fetcher& fetch);

// Applies a result to the settings: UpdateAvailable := found; the flag of the base found is
// set, never cleared.
void ApplyResult(AppSettings& settings, const CheckResult& result);

// The texts of the diagnostic boxes in order: the page text, then "Update1 = true/false" or
// "Update0 = true/false"; only "Update = false" when neither base could be opened.
std::vector<std::string> DiagnosticTexts(const CheckResult& result);

// The address 33036 opens: that of the base where a check found the title (base 1 before
// base 0), when it is https; empty otherwise.
std::string UpdatePageUrl(const AppSettings& settings);

// A check on its worker thread. Cancel() (or destroying the last handle) asks the transfer
// to stop and returns at once; the callback then is not called.
class CheckHandle {
public:
  virtual ~CheckHandle() = default;
  virtual void Cancel() = 0;
  virtual bool Running() const = 0;
};

// Starts a check on a detached worker thread; done runs on that worker thread with the
// result unless cancelled first. The caller posts it to its own thread.
std::shared_ptr<CheckHandle> StartCheck(CheckRequest request, std::function<void(const CheckResult&)> done);

// The main window's check (show: the diagnostic boxes), for the about box's button "Check for
// Updates". The main window installs it; without a main window it does nothing.
void SetCheckForUpdates(std::function<void(bool show)> check);
void CheckForUpdates(bool show);

}  // namespace update
