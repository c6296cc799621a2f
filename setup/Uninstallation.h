#pragma once
// The uninstallation: removes what the install record lists, and only what lies below the
// installation folder or is one of the installer's own integration files.
#include <filesystem>
#include <string>

#include "InstallRecord.h"
#include "SetupFiles.h"
#include "SetupPaths.h"

struct UninstallOutcome {
  bool recordRead = false;  // false: nothing was changed (text 10)
  int failures = 0;         // paths that were there and could not be removed, each logged
  std::string reason;       // why the record was not taken
  bool Succeeded() const { return recordRead && failures == 0; }
};

// True when the uninstallation may remove the recorded path (named as files name it) for
// an installation in places.folder: files and folders below the folder (and the folder
// itself), the installer's own integration files, files the MIME database update made
// below the database folder, and folders above any of these (removed only when empty).
bool MayRemove(const CreatedPath& entry, const SetupPlaces& places);

// Uninstalls the installation whose setup runs from setupFolder (on disk). places gives
// the scope's integration root and DESTDIR; its folder is replaced by the recorded one,
// which must be setupFolder on disk.
UninstallOutcome RunUninstallation(const std::filesystem::path& setupFolder, SetupPlaces places, SetupLog& log);
