#include "report/ReportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
  std::string folder = (std::filesystem::path(privateFolder) / kShownFolderStart).string() + "XXXXXX";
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
