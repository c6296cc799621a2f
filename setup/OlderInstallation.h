#pragma once
// An installation already on the system: found through its uninstall menu entry, else
// through a record in the scope's default folder, and removed by its own setup program.
#include <filesystem>
#include <optional>
#include <string>

#include "SetupPaths.h"

struct InstalledCopy {
  std::filesystem::path setup;        // its setup program, as files name it
  std::filesystem::path setupOnDisk;  // the same on disk (below DESTDIR)
  // The uninstall command as the console shows it.
  std::string Command() const;
};

std::optional<InstalledCopy> FindInstalledCopy(const SetupPlaces& places);

// Whether the copy's setup may be run by this user: its setup program and its record are
// regular files owned by the user (root for a system-wide installation) that nobody else
// may write, in a folder owned by the user that nobody else may write. False with the reason.
bool IsTrustedCopy(const InstalledCopy& copy, unsigned uid, std::string& reason);

// Runs the copy's setup with "-u" and "-s" and waits for it: its exit status, −1 when it
// could not be started or did not end normally.
int RemoveInstalledCopy(const InstalledCopy& copy);
