/*
 * Removes an installation from the paths its install record lists, once the record's scope matches
 * this run and its folder is the folder setup runs from. MayRemove limits each entry to the
 * installation folder, the installer's integration files and folders above them. RunUninstallation
 * removes files, then the folders inside the installation, then menu, desktop and type entries,
 * updates the type databases, and last removes the outside folders deepest first.
 */
#include "Uninstallation.h"

#include <algorithm>
#include <vector>

#include "SetupProcess.h"

namespace fs = std::filesystem;

namespace {
// The integration files at the places SetupPlaces gives; the desktop link only when places names
// one.
std::vector<fs::path> IntegrationFiles(const SetupPlaces& p) {
  std::vector<fs::path> files = {p.ProgramEntry(), p.UninstallEntry(), p.PrintServiceMenu(), p.MimePackage(),
                                 p.ProgramIcon(), p.DocumentIcon()};
  if (const auto link = p.DesktopLink()) files.push_back(*link);
  return files;
}

bool IsIntegrationFile(const fs::path& path, const SetupPlaces& p) {
  const std::vector<fs::path> files = IntegrationFiles(p);
  // Only the recorded path is normalized; the list is compared as SetupPlaces gives it.
  return std::find(files.begin(), files.end(), path.lexically_normal()) != files.end();
}

// A path of the MIME database that update-mime-database makes from the packages.
bool IsDatabaseFile(const fs::path& path, const SetupPlaces& p) {
  return IsBelow(path, p.MimeFolder()) && !IsBelow(path, p.MimeFolder() / "packages");
}

bool IsAbove(const fs::path& folder, const fs::path& path) { return IsBelow(path, folder); }

// Counts path elements: /a/b has three (root, a, b), which orders folders deepest first.
std::size_t Depth(const fs::path& p) { return static_cast<std::size_t>(std::distance(p.begin(), p.end())); }

// Removes one recorded path; a path that is gone already is no failure.
bool RemovePath(const fs::path& disk, bool folder) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(disk, ec);
  // symlink_status looks at a link itself, so a dangling link still counts as there and is removed
  // rather than skipped.
  if (!fs::exists(st)) return true;
  // A file where a folder was recorded, or the reverse, is left in place and reported as not
  // removed.
  if (folder != fs::is_directory(st)) return false;
  // A folder that still holds anything makes remove fail, so folders go only when empty.
  return fs::remove(disk, ec) && !ec;
}
}  // namespace

bool MayRemove(const CreatedPath& entry, const SetupPlaces& p) {
  const fs::path path = entry.path.lexically_normal();
  const bool inFolder = IsBelow(path, p.folder);
  switch (entry.kind) {
    case CreatedKind::kFile: return inFolder;
    case CreatedKind::kIntegration: return IsIntegrationFile(path, p);
    // The database files are every program's (the records of older installers name those the
    // database update first made): they are rebuilt, never removed.
    case CreatedKind::kDatabase: return false;
    case CreatedKind::kFolder:
      // A folder goes when it is inside or is the installation folder, a generated database
      // folder, or an ancestor of the installation folder; ancestors are removed only when empty.
      if (inFolder || path == p.folder.lexically_normal() || IsDatabaseFile(path, p) || IsAbove(path, p.folder))
        return true;
      for (const fs::path& f : IntegrationFiles(p))
        if (IsAbove(path, f)) return true;
      return false;
  }
  return false;
}

UninstallOutcome RunUninstallation(const fs::path& setupFolder, SetupPlaces places, SetupLog& log) {
  UninstallOutcome out;
  InstallRecord record;
  if (!LoadInstallRecord(setupFolder / kRecordFileName, record, out.reason)) return out;
  const std::string scope = places.scope == InstallScope::kSystem ? "system" : "user";
  std::error_code ec;
  if (record.scope != scope) {
    out.reason = "the installation was made " + (record.scope == "system" ? std::string("system-wide") : "per user");
    return out;
  }
  // The recorded location, mapped onto disk, must be the very folder setup runs from; a failing
  // comparison stops the run as well.
  if (!fs::equivalent(places.OnDisk(record.installLocation), setupFolder, ec) || ec) {
    out.reason = "the install record names another folder: " + record.installLocation.string();
    return out;
  }
  // From here the record's folder replaces the caller's for every MayRemove check and path
  // mapping.
  places.folder = record.installLocation;
  const fs::path folderDisk = places.OnDisk(places.folder);
  out.recordRead = true;
  log.Add("Uninstalling MONTAK Design");

  const auto remove = [&](const CreatedPath& c, std::string_view done) {
    if (!MayRemove(c, places)) return;
    const fs::path disk = places.OnDisk(c.path);
    // Paths inside the installation are left alone unless NoLinkBetween holds for the installation
    // folder and the path on disk.
    if (IsBelow(c.path, places.folder) && !NoLinkBetween(folderDisk, disk)) return;
    const bool folder = c.kind == CreatedKind::kFolder;
    // Taken before the removal, so a path that was already gone is neither logged as removed nor
    // counted.
    const bool there = fs::exists(fs::symlink_status(disk, ec));
    if (!RemovePath(disk, folder)) {
      if (folder) return;  // a folder that still holds something stays
      ++out.failures;
      log.Add(" ERROR: cannot delete file: " + c.path.string());
    } else if (there && !done.empty()) {
      log.Add(std::string(done) + c.path.string());
    }
  };
  // Folders deepest first.
  const auto removeFolders = [&](bool inFolder) {
    std::vector<CreatedPath> folders;
    for (const CreatedPath& c : record.created) {
      // The installation folder itself counts as inside, so it is tried with the inside folders
      // right after its files.
      const bool below = IsBelow(c.path, places.folder) || c.path.lexically_normal() == places.folder.lexically_normal();
      if (c.kind == CreatedKind::kFolder && below == inFolder) folders.push_back(c);
    }
    // stable_sort keeps the record's order among folders of equal depth.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const CreatedPath& a, const CreatedPath& b) { return Depth(a.path) > Depth(b.path); });
    for (const CreatedPath& c : folders) remove(c, inFolder ? "Removing Directory:  " : "");
  };

  for (const CreatedPath& c : record.created)
    if (c.kind == CreatedKind::kFile) remove(c, "Deleting File:  ");
  removeFolders(true);

  // The program and uninstall entries go first; the later loop over all integration entries finds
  // them gone, and RemovePath treats a gone path as removed, so nothing is logged twice.
  for (const CreatedPath& c : record.created)
    if (c.kind == CreatedKind::kIntegration && (c.path == places.ProgramEntry() || c.path == places.UninstallEntry()))
      remove(c, "");
  log.Add("Deleting Menu Items");
  if (const auto link = places.DesktopLink()) {
    for (const CreatedPath& c : record.created)
      if (c.kind == CreatedKind::kIntegration && c.path == *link) {
        remove(c, "");
        log.Add("Deleting Desktop Link");
      }
  }
  log.Add("Removing the Document Type");
  for (const CreatedPath& c : record.created)
    if (c.kind == CreatedKind::kIntegration) remove(c, "");
  // The databases then know the types and programs of the others alone.
  UpdateTypeDatabases(places);
  // Outside folders go last, after the database update, and silently, since their done text is
  // empty.
  removeFolders(false);
  log.Add("End of Uninstallation");
  return out;
}
