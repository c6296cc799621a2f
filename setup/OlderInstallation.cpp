/*
 * Finds an installation already present, checks that its files belong to the user alone, and runs
 * its own setup to remove it. FindInstalledCopy tries the uninstall menu entry first, then the
 * record and setup program in the scope's folder; IsTrustedCopy and RemoveInstalledCopy then work
 * on the copy it returns.
 */
#include "OlderInstallation.h"

#include <sys/stat.h>

#include <iostream>

#include "DesktopIntegration.h"
#include "InstallRecord.h"
#include "SetupProcess.h"
#include "base/TextFile.h"

namespace fs = std::filesystem;

namespace {
bool OwnedAndClosed(const fs::path& path, unsigned uid, bool folder, std::string& reason) {
  struct stat st {};
  // lstat follows no link, so a link in place of the folder or a file fails the kind test.
  if (::lstat(path.c_str(), &st) != 0) {
    reason = "missing: " + path.string();
    return false;
  }
  const bool kindOk = folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
  if (!kindOk || st.st_uid != uid || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    reason = "not owned by the installing user alone: " + path.string();
    return false;
  }
  return true;
}
}  // namespace

std::string InstalledCopy::Command() const { return QuoteExecArgument(setup.string()) + " -u"; }

std::optional<InstalledCopy> FindInstalledCopy(const SetupPlaces& places) {
  std::string bytes;
  if (ReadFileBytes(places.OnDisk(places.UninstallEntry()), bytes)) {
    const auto args = ExecArguments(bytes);
    // Only an Exec line of exactly two words, an absolute program followed by "-u", is taken, and
    // only when that program is a regular file on disk.
    if (args && args->size() == 2 && (*args)[1] == "-u" && fs::path((*args)[0]).is_absolute()) {
      const InstalledCopy copy{(*args)[0], places.OnDisk((*args)[0])};
      std::error_code ec;
      if (fs::is_regular_file(copy.setupOnDisk, ec)) return copy;
    }
  }
  const fs::path folderDisk = places.OnDisk(places.folder);
  std::error_code ec;
  if (fs::is_regular_file(folderDisk / kRecordFileName, ec) && fs::is_regular_file(folderDisk / "setup", ec))
    return InstalledCopy{places.folder / "setup", folderDisk / "setup"};
  return std::nullopt;
}

bool IsTrustedCopy(const InstalledCopy& copy, unsigned uid, std::string& reason) {
  const fs::path folder = copy.setupOnDisk.parent_path();
  return OwnedAndClosed(folder, uid, true, reason) && OwnedAndClosed(copy.setupOnDisk, uid, false, reason) &&
         OwnedAndClosed(folder / kRecordFileName, uid, false, reason);
}

int RemoveInstalledCopy(const InstalledCopy& copy) {
  // Flushed first, so the child's output comes after what was already written.
  std::cout.flush();
  return RunAndWait({copy.setupOnDisk.string(), "-u", "-s"}, false);
}
