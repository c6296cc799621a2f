#include "SetupFiles.h"

#include <unistd.h>

#include "base/TextFile.h"

namespace fs = std::filesystem;

bool MakeRecordedFolders(const fs::path& named, const SetupPlaces& places, InstallRecord& record) {
  if (places.scope == InstallScope::kSystem && !places.destDir.empty()) {
    std::error_code ec;
    fs::create_directories(places.destDir, ec);
  }
  fs::path prefix = named.root_path();
  for (const fs::path& name : named.relative_path()) {
    if (name.empty()) continue;
    prefix /= name;
    const fs::path disk = places.OnDisk(prefix);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(disk, ec);
    if (fs::exists(st)) {
      if (!fs::is_directory(fs::status(disk, ec))) return false;
      continue;
    }
    if (!fs::create_directory(disk, ec) || ec) return false;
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
  for (const fs::path& name : parent) {
    p /= name;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) return false;
  }
  return true;
}

bool CopyInstalledFile(const fs::path& source, const fs::path& target, std::string& reason) {
  std::error_code ec;
  const fs::file_status st = fs::status(source, ec);
  if (ec || !fs::is_regular_file(st)) {
    reason = ec ? ec.message() : "no file";
    return false;
  }
  const fs::path tmp = target.parent_path() / ("." + target.filename().string() + ".setup-" + std::to_string(::getpid()));
  fs::remove(tmp, ec);
  if (!fs::copy_file(source, tmp, fs::copy_options::none, ec) || ec) {
    reason = ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  const fs::perms mode = (st.permissions() & fs::perms(0555)) | fs::perms::owner_write;
  fs::permissions(tmp, mode, ec);
  if (!ec) fs::rename(tmp, target, ec);
  if (ec) {
    reason = ec.message();
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return false;
  }
  return true;
}

bool WriteInstalledFile(const fs::path& target, std::string_view bytes, fs::perms mode) {
  if (!WriteFileAtomically(target, bytes)) return false;
  std::error_code ec;
  fs::permissions(target, mode, ec);
  return !ec;
}

std::set<fs::path> TreeBelow(const fs::path& folder) {
  std::set<fs::path> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    paths.insert(it->path());
  return paths;
}
