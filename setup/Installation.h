#pragma once
// The installation: the folders and files of the list from the setup folder into the
// installation folder, the desktop integration, protocol.txt and the install record.
#include <filesystem>
#include <string>

#include "SetupFiles.h"
#include "SetupPaths.h"

struct InstallOutcome {
  bool listRead = false;    // false: nothing was changed (text 3)
  bool refused = false;     // the folder is foreign: nothing was changed
  int failedCopies = 0;     // copies that failed, each logged
  bool integrated = true;   // the document type was registered
  std::string reason;       // why the list was not read or the folder refused
  bool Succeeded() const { return listRead && !refused && failedCopies == 0; }
};

// Installs from setupFolder (on disk) to places.folder. Log lines as protocol.txt holds them.
InstallOutcome RunInstallation(const std::filesystem::path& setupFolder, const SetupPlaces& places, SetupLog& log);

// The hint lines that follow an installation error, by setup language (German 1, else English).
std::string InstallErrorHints(int language);
