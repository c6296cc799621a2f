#include "report/ReportFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "base/TextFile.h"

std::string ReportFileBytes(std::string_view text) { return std::string("\xFF\xFE") + EncodeUtf16LE(text); }

bool CopyReportLogo(const std::filesystem::path& logo, const std::filesystem::path& copy, std::string* error,
                    std::string* logoBytes) {
  std::string read;
  std::string& bytes = logoBytes ? *logoBytes : read;
  bytes.clear();
  if (!ReadFileBytes(logo, bytes, error)) {
    bytes.clear();
    return false;
  }
  // A link at the copy's name is no copy: it is replaced, whatever it points to.
  std::error_code ec;
  std::string old;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, ec)) && ReadFileBytes(copy, old) &&
      old == bytes)
    return true;
  if (WriteFileAtomically(copy, bytes, error, FileDurability::kSynced, LinkAtName::kReplace)) return true;
  bytes.clear();
  return false;
}

bool WriteReportFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
  // The report run writes the page anew each time: no wait for the disk, and a link at its
  // name is replaced, never written through.
  return WriteFileAtomically(path, ReportFileBytes(text), error, FileDurability::kRegenerated, LinkAtName::kReplace);
}

namespace {

constexpr const char* kShownFolderStart = "shown-";

// The host a copy's folder names, with the process that made it: "shown-<pid>@<host>-" and
// the random ending, so that a later run knows the copies of a run that was killed (the
// private folder may be shared by the hosts of one home).
std::string ThisHost() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "host";
  std::string host(name);
  for (char& c : host)
    if (c == '/' || c == '@') c = '_';
  return host.empty() ? "host" : host;
}

std::string ShownFolderStartOfThisRun() { return kShownFolderStart + std::to_string(::getpid()) + "@" + ThisHost() + "-"; }

// Removes the copies in privateFolder that runs on this host left which no longer run (killed,
// or ended by a crash before they removed their copies). A copy of a run that still runs, of
// another host, or without its maker's mark is left.
void RemoveCopiesOfEndedRuns(const std::string& privateFolder) {
  const std::string host = "@" + ThisHost() + "-";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(privateFolder, error)) {
    const std::string name = entry.path().filename().string();
    const std::size_t start = std::char_traits<char>::length(kShownFolderStart);
    if (name.rfind(kShownFolderStart, 0) != 0) continue;
    const std::size_t at = name.find(host, start);
    // The pid, then the host, then the six characters of the random ending.
    if (at == std::string::npos || at == start || at + host.size() + 6 != name.size()) continue;
    if (name.find_first_not_of("0123456789", start) != at) continue;
    const long pid = std::strtol(name.c_str() + start, nullptr, 10);
    if (pid <= 0 || pid > INT_MAX || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) std::filesystem::remove_all(entry.path(), ignored);
  }
}

// Writes bytes to the new file name in the folder open as folder (never through a link).
bool WriteNewFile(int folder, const std::string& name, const std::string& bytes, std::string& why) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    why = "no file name: " + name;
    return false;
  }
  const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = name + ": " + std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = name + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    why = name + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string WriteShownReport(const std::string& privateFolder, const ReportFiles& files, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::string();
  };
  if (files.empty()) return fail("no report");
  if (privateFolder.empty()) return fail("no private folder");
  RemoveCopiesOfEndedRuns(privateFolder);
  std::string folder = (std::filesystem::path(privateFolder) / ShownFolderStartOfThisRun()).string() + "XXXXXX";
  if (!::mkdtemp(folder.data())) return fail(privateFolder + ": " + std::strerror(errno));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  std::string why = fd < 0 ? folder + ": " + std::strerror(errno) : std::string();
  bool written = fd >= 0;
  for (std::size_t i = 0; written && i < files.size(); ++i) {
    // A name the page gives twice holds the same file.
    bool before = false;
    for (std::size_t j = 0; j < i; ++j) before = before || files[j].first == files[i].first;
    written = before || WriteNewFile(fd, files[i].first, files[i].second, why);
  }
  if (fd >= 0) ::close(fd);
  const std::string page = (std::filesystem::path(folder) / files.front().first).string();
  if (written) return page;
  RemoveShownReport(page);
  return fail(why);
}

void RemoveShownReport(const std::string& shownPage) {
  const std::filesystem::path folder = std::filesystem::path(shownPage).parent_path();
  // Only a folder WriteShownReport made.
  if (folder.filename().string().rfind(kShownFolderStart, 0) != 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
