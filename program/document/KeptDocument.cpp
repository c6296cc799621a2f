#include "document/KeptDocument.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <system_error>

#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "report/ReportRun.h"

namespace {

std::filesystem::path OriginOf(const std::filesystem::path& file) {
  return std::filesystem::path(file).replace_extension(".from");
}

}  // namespace

std::string KeptDocumentsFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    return (std::filesystem::path(xdgDataHome) / "montak" / "kept").string();
  if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / "montak" / "kept").string();
  return {};
}

bool KeepDocument(CMONTAKDoc& document, const ImportView* view, const std::string& folder, std::string* reason) {
  if (folder.empty()) {
    if (reason) *reason = "no home folder";
    return false;
  }
  if (!MakePrivateFolder(folder, reason)) return false;
  // Written whole under a name of this save's own, then given a name no kept document has:
  // process ids repeat (after a reboot, in a sandbox of its own), and a kept document stays
  // until it is opened or thrown away. The link takes a name only when none is there.
  std::string staging = (std::filesystem::path(folder) / ".keeping-XXXXXX").string();
  const int reserved = ::mkstemp(staging.data());
  if (reserved < 0) {
    if (reason) *reason = std::strerror(errno);
    return false;
  }
  ::close(reserved);
  struct Staged {
    std::string path;
    ~Staged() { ::unlink(path.c_str()); }
  } staged{staging};
  if (!SaveWrittenText(staging, [&](TextWriter& out) { document.WriteDocText(out, view); }, reason)) return false;
  const std::string pid = std::to_string(::getpid());
  std::filesystem::path file;
  for (int n = 1;; ++n) {
    file = std::filesystem::path(folder) / (pid + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".mtk");
    if (::link(staging.c_str(), file.c_str()) == 0) break;
    if (errno != EEXIST || n >= 10000) {
      if (reason) *reason = file.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  // A document read from a damaged file does not replace it without the question that Save
  // asks of that file: it is kept as one never saved.
  const std::string origin = document.GetDamagedFile().empty() ? document.GetPathName() : std::string();
  return WriteFileAtomically(OriginOf(file), origin, reason);
}

std::vector<KeptDocument> FindKeptDocuments(const std::string& folder) {
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, KeptDocument>> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".mtk") continue;
    const auto time = entry.last_write_time(ec);
    if (ec) continue;
    KeptDocument kept{entry.path().string(), {}};
    // Without its origin (written after the document) the document counts as never saved.
    ReadFileBytes(OriginOf(entry.path()), kept.origin);
    if (!kept.origin.empty()) {
      const auto written = std::filesystem::last_write_time(kept.origin, ec);
      kept.originChanged = !ec && written > time;
    }
    found.emplace_back(time, std::move(kept));
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.file < b.second.file;
  });
  std::vector<KeptDocument> documents;
  for (auto& [time, kept] : found) documents.push_back(std::move(kept));
  return documents;
}

std::optional<KeptDocument> FindKeptDocument(const std::string& folder) {
  std::vector<KeptDocument> documents = FindKeptDocuments(folder);
  if (documents.empty()) return std::nullopt;
  return documents.front();
}

void ForgetKeptDocument(const KeptDocument& kept) {
  std::error_code ec;
  std::filesystem::remove(kept.file, ec);
  std::filesystem::remove(OriginOf(kept.file), ec);
}
