/*
 * Installs from the setup folder. It reads the list and refuses a foreign target before touching
 * anything, then makes the listed folders, copies the listed files, writes the menu entries,
 * desktop link and document type, and last writes protocol.txt and the install record. Each path
 * it makes is recorded under the name files use, while the writes go to places.OnDisk of that
 * name. A record already in the folder is loaded first, so a reinstall keeps its entries. After
 * the checks, failures are counted or logged instead of ending the run.
 */
#include "Installation.h"

#include "DesktopIntegration.h"
#include "InstallList.h"
#include "SetupProcess.h"
#include "SetupTexts.h"
#include "base/TextFile.h"

namespace fs = std::filesystem;

namespace {
const fs::perms kDataMode = fs::perms(0644);
const fs::perms kLinkMode = fs::perms(0755);  // a desktop link must be executable to be trusted

// A folder that holds anything but no record of this installer is someone else's.
bool IsForeignFolder(const fs::path& folderOnDisk, bool& hasRecord) {
  // symlink_status follows no link, so a link in place of the folder counts as foreign. A missing
  // folder, an empty one, or one whose record is a regular file is accepted; a folder whose
  // emptiness cannot be read counts as foreign.
  std::error_code ec;
  hasRecord = false;
  const fs::file_status st = fs::symlink_status(folderOnDisk, ec);
  if (!fs::exists(st)) return false;
  if (!fs::is_directory(st)) return true;
  if (fs::is_regular_file(fs::symlink_status(folderOnDisk / kRecordFileName, ec))) {
    hasRecord = true;
    return false;
  }
  return !fs::is_empty(folderOnDisk, ec) || ec;
}

bool WriteIntegrationFile(const fs::path& named, const std::string& bytes, fs::perms mode, const SetupPlaces& places,
                          InstallRecord& record) {
  // The named path, not the disk path, is recorded, and only after the write succeeds.
  if (!MakeRecordedFolders(named.parent_path(), places, record)) return false;
  if (!WriteInstalledFile(places.OnDisk(named), bytes, mode)) return false;
  record.Add(CreatedKind::kIntegration, named);
  return true;
}

// The document type: its MIME package and icons, then the MIME database and the desktop
// database (which program opens the type; gio and the file managers read it), both rebuilt
// by their tools. The databases are shared by every program of the data folder: the
// installation records none of their files, so the uninstallation never removes them.
bool RegisterDocumentType(const fs::path& setupFolder, const SetupPlaces& places, InstallRecord& record) {
  if (!MakeRecordedFolders(places.MimePackage().parent_path(), places, record)) return false;
  if (!WriteIntegrationFile(places.MimePackage(), MimePackageXml(), kDataMode, places, record)) return false;
  const struct { fs::path source, named; } icons[] = {
      {setupFolder / "icons" / "montak.svg", places.ProgramIcon()},
      {setupFolder / "icons" / "application-x-montak.svg", places.DocumentIcon()},
  };
  for (const auto& icon : icons) {
    std::string bytes;
    // An icon that cannot be read from the medium is skipped; only a failed write ends the
    // registration.
    if (ReadFileBytes(icon.source, bytes) &&
        !WriteIntegrationFile(icon.named, bytes, kDataMode, places, record))
      return false;
  }
  return UpdateTypeDatabases(places);
}

std::string PathText(const fs::path& p) { return p.string(); }
}  // namespace

InstallOutcome RunInstallation(const fs::path& setupFolder, const SetupPlaces& places, SetupLog& log) {
  InstallOutcome out;
  const fs::path folderDisk = places.OnDisk(places.folder);

  // Everything is checked before anything changes.
  InstallList list;
  if (!LoadInstallList(setupFolder / "files.txt", list, out.reason)) return out;
  out.listRead = true;
  bool hasRecord = false;
  if (IsForeignFolder(folderDisk, hasRecord)) {
    out.refused = true;
    out.reason = "the folder is not empty and holds no installation of MONTAK Design: " + PathText(places.folder);
    return out;
  }
  InstallRecord record;
  if (hasRecord) {
    std::string ignored;
    // An unreadable record is dropped, and the install starts from the defaults instead of
    // failing.
    if (!LoadInstallRecord(folderDisk / kRecordFileName, record, ignored)) record = InstallRecord();
  }
  record.installLocation = places.folder;
  record.scope = places.scope == InstallScope::kSystem ? "system" : "user";
  // Location, scope and version always come from this run and override what an older record held.
  record.displayVersion = list.version.value_or("2021");

  log.Add("Installing MONTAK Design");
  std::error_code ec;
  // Checked before the folder is made, so the log names the folder only when this run made it.
  const bool folderWasThere = fs::exists(folderDisk, ec);
  if (!MakeRecordedFolders(places.folder, places, record)) {
    out.refused = true;
    out.reason = "the folder cannot be made: " + PathText(places.folder);
    return out;
  }
  if (!folderWasThere) log.Add("Making Target Directory:  " + PathText(places.folder) + "/");

  for (const std::string& entry : list.folders) {
    const fs::path named = places.folder / ListEntryPath(entry, true);
    const fs::path disk = places.OnDisk(named);
    // A folder already there, even as a link, or one NoLinkBetween refuses is skipped without
    // counting as a failure; only folders this run creates are recorded.
    if (fs::exists(fs::symlink_status(disk, ec)) || !NoLinkBetween(folderDisk, disk)) continue;
    if (fs::create_directory(disk, ec) && !ec) {
      fs::permissions(disk, fs::perms(0755), ec);
      record.Add(CreatedKind::kFolder, named);
      log.Add("Making Target Directory:  " + PathText(named));
    }
  }

  for (const InstallFile& f : list.files) {
    const fs::path source = setupFolder / ListEntryPath(f.source, false);
    const fs::path named = places.folder / ListEntryPath(f.target, true);
    const fs::path disk = places.OnDisk(named);
    std::string reason;
    if (NoLinkBetween(folderDisk, disk) && CopyInstalledFile(source, disk, reason)) {
      record.Add(CreatedKind::kFile, named);
      log.Add("Copying File:  " + f.source + "  to:  " + PathText(named));
    } else {
      // A failed copy does not stop the run: the remaining files are still copied, and the count
      // makes Succeeded false.
      ++out.failedCopies;
      log.Add(" ERROR: cannot copy file: " + PathText(named));
    }
  }

  // The menu entries in place of the start-menu links.
  const fs::path program = places.folder / "MONTAK";
  const fs::path projects = places.folder / "projects";
  std::optional<fs::path> workFolder;
  // The projects folder is passed on only when it exists on disk.
  if (fs::is_directory(places.OnDisk(projects), ec)) workFolder = projects;
  // The file manager's Print: a service menu, executable as KDE wants a user's own to be.
  const bool menu =
      WriteIntegrationFile(places.ProgramEntry(), ProgramDesktopEntry(program, workFolder), kDataMode, places, record) &&
      WriteIntegrationFile(places.UninstallEntry(), UninstallDesktopEntry(places.folder / "setup"), kDataMode, places,
                           record) &&
      WriteIntegrationFile(places.PrintServiceMenu(), PrintServiceMenuEntry(program), kLinkMode, places, record);
  // The && chain stops at the first entry that fails, so the later entries are not written and
  // this log line is left out.
  if (menu) log.Add("Adding Items to the Applications Menu");

  // The desktop link is written only when DesktopLink gives one and its folder already exists.
  if (const std::optional<fs::path> link = places.DesktopLink();
      link && fs::is_directory(places.OnDisk(link->parent_path()), ec) &&
      WriteIntegrationFile(*link, ProgramDesktopEntry(program, places.folder), kLinkMode, places, record))
    log.Add("Creating desktop link");

  out.integrated = RegisterDocumentType(setupFolder, places, record);
  log.Add(std::string("Registering the Document Type") + (out.integrated ? " (succeeded)" : " (failed)"));
  log.Add("End of Installation");

  const fs::path protocol = places.folder / "protocol.txt";
  // Written after "End of Installation", so the protocol holds the whole log; it is recorded only
  // when the write succeeds.
  if (WriteInstalledFile(places.OnDisk(protocol), EncodeUtf16LE(log.text), kDataMode))
    record.Add(CreatedKind::kFile, protocol);
  const fs::path recordPath = places.folder / kRecordFileName;
  // The record lists itself before it is written, so an uninstallation removes it too; a failed
  // write counts as a failed copy.
  record.Add(CreatedKind::kFile, recordPath);
  if (!WriteInstalledFile(places.OnDisk(recordPath), EncodeUtf16LE(WriteInstallRecord(record)), kDataMode))
    ++out.failedCopies;
  return out;
}

std::string InstallErrorHints(int language) {
  // Any language other than kSetupGerman gets the English lines.
  if (language == kSetupGerman)
    return "\nINSTALLATIONSFEHLER:"
           "\n1.) Haben Sie Root-Rechte?"
           "\n Beenden und starten Sie Setup erneut mit sudo."
           "\n2.) MONTAK® Design wurde nicht beendet?\n Versuchen Sie es noch einmal nach Beendigung von MONTAK® Design."
           "\n3.) Sonstiger Fehler?\n Versuchen Sie es noch einmal nach einem Neustart des Computers.";
  return "\nINSTALLATION ERROR:\n1.) Do you have root rights?"
         "\n Quit and restart setup with sudo."
         "\n2.) MONTAK® Design is still running?\n Try again after closing MONTAK® Design. "
         "\n3.) Other Error?\n Try again after restarting your computer.";
}
