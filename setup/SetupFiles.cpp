/*
 * Creates recorded folders, checks paths for symbolic links and writes installed files through
 * ReplaceFileAtomically. CopyInstalledFile streams a regular file to it in chunks, while
 * WriteInstalledFile hands over a whole buffer the same way.
 */
#include "SetupFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>


#include "base/TextFile.h"

namespace fs = std::filesystem;

bool MakeRecordedFolders(const fs::path& named, const SetupPlaces& places, InstallRecord& record) {
  if (places.scope == InstallScope::kSystem && !places.destDir.empty()) {
    // DESTDIR itself is made but not recorded; only the named folders below it go into the record.
    std::error_code ec;
    fs::create_directories(places.destDir, ec);
  }
  fs::path prefix = named.root_path();
  // Example with destDir "/d" and named "/a/b": "/d/a" and "/d/a/b" are made on disk and recorded
  // as "/a" and "/a/b".
  for (const fs::path& name : named.relative_path()) {
    // A trailing slash yields an empty last name, which is skipped.
    if (name.empty()) continue;
    prefix /= name;
    const fs::path disk = places.OnDisk(prefix);
    std::error_code ec;
    // symlink_status sees a dangling link as existing; status then follows it, so a link to a
    // folder passes while a dangling link or a file fails.
    const fs::file_status st = fs::symlink_status(disk, ec);
    if (fs::exists(st)) {
      if (!fs::is_directory(fs::status(disk, ec))) return false;
      continue;
    }
    // False without an error means the folder appeared meanwhile; it is not recorded and the walk
    // fails.
    if (!fs::create_directory(disk, ec) || ec) return false;
    // Sets 0755 explicitly because the umask can narrow what create_directory gives.
    fs::permissions(disk, fs::perms(0755), ec);
    record.Add(CreatedKind::kFolder, prefix);
  }
  return true;
}

bool NoLinkBetween(const fs::path& folderOnDisk, const fs::path& pathOnDisk) {
  const fs::path rel = pathOnDisk.lexically_relative(folderOnDisk);
  if (rel.empty() || *rel.begin() == "..") return false;
  fs::path p = folderOnDisk;
  const fs::path parent = rel.parent_path();
  // Checks only the folders between, not the folder or the last name: folder "/d" and path
  // "/d/x/y/f" check "/d/x" and "/d/x/y"; a missing one counts as no link.
  for (const fs::path& name : parent) {
    p /= name;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) return false;
  }
  return true;
}

bool CopyInstalledFile(const fs::path& source, const fs::path& target, std::string& reason) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The type is checked on the open descriptor, so the file checked is the file read.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = "no file";
    ::close(in);
    return false;
  }
  // The source is read as the copy is written: a program file is not held in memory whole.
  std::vector<char> buffer(std::size_t{1} << 16);
  std::string readError;
  const ByteSource next = [&]() -> std::string_view {
    for (;;) {
      const ssize_t n = ::read(in, buffer.data(), buffer.size());
      // An empty chunk ends the copy both at end of file and on a read error; readError tells the
      // two apart afterwards.
      if (n >= 0) return {buffer.data(), static_cast<std::size_t>(n)};
      if (errno == EINTR) continue;
      readError = std::strerror(errno);
      return {};
    }
  };
  // The source's read and execute bits, writable by its owner.
  const fs::perms mode = fs::perms(st.st_mode & 0555) | fs::perms::owner_write;
  const bool written = ReplaceFileAtomically(target, next, mode, &reason);
  ::close(in);
  if (written && !readError.empty()) {
    // The read failed part of the way: what stands under the name is not the file.
    std::error_code ignored;
    fs::remove(target, ignored);
    reason = readError;
    return false;
  }
  return written;
}

bool WriteInstalledFile(const fs::path& target, std::string_view bytes, fs::perms mode, std::string* reason) {
  return ReplaceFileAtomically(
      target,
      [&bytes]() {
        const std::string_view all = bytes;
        // The first call hands over every byte and empties the view, so the next call returns the
        // empty chunk that ends the stream.
        bytes = {};
        return all;
      },
      mode, reason);
}
