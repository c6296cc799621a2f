#pragma once
// File-system steps shared by the installation and the uninstallation.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "InstallRecord.h"
#include "SetupPaths.h"

// The log of a run: one line each, CR LF, as protocol.txt holds it.
// A window may follow the run line by line through shown.
struct SetupLog {
  std::string text;
  std::function<void(std::string_view line)> shown;
  void Add(std::string_view line) {
    text.append(line);
    text += "\r\n";
    if (shown) shown(line);
  }
};

// Makes the folder named and every missing folder above it (on disk through places),
// each with mode 0755, and records each one made. False when one cannot be made or a
// name on the way is no folder.
bool MakeRecordedFolders(const std::filesystem::path& named, const SetupPlaces& places, InstallRecord& record);

// True when no name between folder and the path's parent is a symbolic link, so a path
// below the folder stays below it on disk.
bool NoLinkBetween(const std::filesystem::path& folderOnDisk, const std::filesystem::path& pathOnDisk);

// Copies a file through the program's safe save (ReplaceFileAtomically): a temporary file of
// a name no one can foresee beside the target, then a rename, so the target is either the
// old or the new file; a symbolic link at the target is replaced, never followed. The copy's
// mode: the source's read and execute bits, writable by its owner. False with the reason
// when it fails; no temporary file stays.
bool CopyInstalledFile(const std::filesystem::path& source, const std::filesystem::path& target, std::string& reason);

// Writes a file the same way with the given mode.
bool WriteInstalledFile(const std::filesystem::path& target, std::string_view bytes, std::filesystem::perms mode,
                        std::string* reason = nullptr);
