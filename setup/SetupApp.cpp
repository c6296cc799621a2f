/*
 * Turns a command line into one setup run and its exit status. RunSetup reads the switches, loads
 * the English texts and the places of the user's scope, then hands over to Install, Uninstall or
 * RemoteUninstall, which report everything to out. Install reads the list, removes an older
 * installation when allowed, and then runs the installation; Uninstall runs from the installed
 * folder.
 */
#include "SetupApp.h"

#include "InstallList.h"
#include "Installation.h"
#include "OlderInstallation.h"
#include "SetupCommandLine.h"
#include "SetupTexts.h"
#include "Uninstallation.h"

namespace fs = std::filesystem;

namespace {
// Text numbers of the setup language file.
constexpr int kTextInstalled = 2;
constexpr int kTextListUnreadable = 3;
constexpr int kTextNoSource = 5;
constexpr int kTextInvalidLine = 8;
constexpr int kTextUninstalled = 9;
constexpr int kTextNotUninstalled = 10;
constexpr int kTextOlderFound = 63;

// The log with a line feed alone after each line, as a terminal shows it.
std::string ConsoleLines(const std::string& log) {
  // Drops every CR, so "line\r\n" becomes "line\n".
  std::string out;
  for (char c : log)
    if (c != '\r') out.push_back(c);
  return out;
}

// Removes an older installation before installing; false when one is there and stays.
bool RemoveOlderInstallation(const SetupSwitches& sw, const fs::path& setupFolder, const SetupPlaces& places,
                             unsigned uid, const std::vector<std::string>& texts, std::ostream& out) {
  const std::optional<InstalledCopy> copy = FindInstalledCopy(places);
  if (!copy) return true;
  // Without -au, an older installation stops the install, and out names the command that removes
  // it.
  if (!sw.autoUninstall) {
    out << SetupText(texts, kTextOlderFound) << " " << copy->Command() << "\n";
    return false;
  }
  std::error_code ec;
  // A copy in the folder setup runs from is not removed; when the folders cannot be compared,
  // equivalent gives false and the check passes.
  if (fs::equivalent(copy->setupOnDisk.parent_path(), setupFolder, ec)) {
    out << "setup cannot remove the installation it runs from: " << copy->Command() << "\n";
    return false;
  }
  std::string reason;
  if (!IsTrustedCopy(*copy, uid, reason)) {
    out << "The older installation is not removed: " << reason << "\n";
    return false;
  }
  if (RemoveInstalledCopy(*copy) != 0) {
    out << "The older installation could not be removed: " << copy->Command() << "\n";
    return false;
  }
  return true;
}

int Install(const SetupSwitches& sw, const fs::path& setupFolder, const SetupPlaces& places, unsigned uid,
            const std::vector<std::string>& texts, std::ostream& out) {
  std::error_code ec;
  // Without info.de.txt beside the program, nothing is done and text 5 is shown.
  if (!fs::is_regular_file(setupFolder / "info.de.txt", ec)) {
    out << SetupText(texts, kTextNoSource) << "\n";
    return kSetupFailed;
  }
  // An unreadable list changes nothing, not even an older installation.
  InstallList list;
  std::string reason;
  // Read here, before an older installation is removed, so an unreadable list leaves that
  // installation in place; RunInstallation reads the list again.
  if (!LoadInstallList(setupFolder / "files.txt", list, reason)) {
    out << SetupText(texts, kTextListUnreadable) << " (" << reason << ")\n";
    return kSetupFailed;
  }
  if (!RemoveOlderInstallation(sw, setupFolder, places, uid, texts, out)) return kSetupFailed;
  SetupLog log;
  const InstallOutcome result = RunInstallation(setupFolder, places, log);
  if (!result.listRead) {
    out << SetupText(texts, kTextListUnreadable) << " (" << result.reason << ")\n";
    return kSetupFailed;
  }
  if (result.refused) {
    out << result.reason << "\n";
    return kSetupFailed;
  }
  if (result.failedCopies > 0 || !result.integrated) {
    std::string lines = ConsoleLines(log.text);
    std::size_t pos = 0;
    // Only log lines holding "ERROR" or "(failed)" are shown, such as " ERROR: cannot copy file:
    // ..."; the last piece may lack a line break, so nl can be npos.
    while (pos < lines.size()) {
      const std::size_t nl = lines.find('\n', pos);
      const std::string line = lines.substr(pos, nl - pos);
      if (line.find("ERROR") != std::string::npos || line.find("(failed)") != std::string::npos) out << line << "\n";
      pos = nl == std::string::npos ? lines.size() : nl + 1;
    }
    // The hints are always English, like the texts loaded for every run.
    out << InstallErrorHints(kSetupEnglish) << "\n";
    return kSetupFailed;
  }
  out << SetupText(texts, kTextInstalled) << "\n";
  return kSetupDone;
}

int Uninstall(const fs::path& setupFolder, const SetupPlaces& places, const std::vector<std::string>& texts,
              std::ostream& out) {
  std::error_code ec;
  // protocol.txt must lie beside the running program, so an uninstall runs from the installed
  // folder.
  if (!fs::is_regular_file(setupFolder / "protocol.txt", ec)) {
    out << SetupText(texts, kTextNotUninstalled) << "\n";
    return kSetupFailed;
  }
  SetupLog log;
  const UninstallOutcome result = RunUninstallation(setupFolder, places, log);
  // The whole log is shown, whatever the outcome.
  out << ConsoleLines(log.text);
  if (!result.recordRead) {
    out << SetupText(texts, kTextNotUninstalled) << " (" << result.reason << ")\n";
    return kSetupFailed;
  }
  if (result.failures > 0) {
    out << SetupText(texts, kTextNotUninstalled) << "\n";
    return kSetupFailed;
  }
  out << SetupText(texts, kTextUninstalled) << "\n";
  return kSetupDone;
}

int RemoteUninstall(const SetupPlaces& places, unsigned uid, std::ostream& out) {
  const std::optional<InstalledCopy> copy = FindInstalledCopy(places);
  // When no installation is found, the run fails without a message.
  if (!copy) return kSetupFailed;
  std::string reason;
  if (!IsTrustedCopy(*copy, uid, reason)) {
    out << "The installation is not removed: " << reason << "\n";
    return kSetupFailed;
  }
  const int status = RemoveInstalledCopy(*copy) == 0 ? kSetupDone : kSetupFailed;
  out << "\nPress ENTER to continue\n";
  return status;
}
}  // namespace

int RunSetup(const std::vector<std::string>& args, const fs::path& setupFolder, unsigned uid, const EnvLookup& env,
             std::ostream& out) {
  const SetupSwitches sw = ReadSetupSwitches(args);
  const SetupRun run = ChooseSetupRun(sw);
  int status = kSetupFailed;
  if (run == SetupRun::kHelp) {
    out << SetupHelpText();
    status = kSetupDone;
  } else {
    out << "\nPlease wait, processing...\n";
    // Silent runs always speak English; the wizard asks for the language.
    const std::vector<std::string> texts = LoadSetupTexts(setupFolder / SetupTextFileName(kSetupEnglish));
    const SetupPlaces places = PlacesFor(ScopeOfUser(uid), env);
    if (run == SetupRun::kInvalid) {
      out << SetupText(texts, kTextInvalidLine) << "\n";
      status = kSetupInvalidLine;
    } else if (!sw.silent) {
      out << "The setup wizard needs a display: without one use setup -s, setup -s -u or setup -s -ru "
             "(setup -h).\n";
      status = kSetupInvalidLine;
    } else if (run == SetupRun::kRemoteUninstall) {
      status = RemoteUninstall(places, uid, out);
    } else if (run == SetupRun::kInstall) {
      status = Install(sw, setupFolder, places, uid, texts, out);
    } else {
      status = Uninstall(setupFolder, places, texts, out);
    }
  }
  // Help and silent runs end with a prompt line.
  if (sw.help || sw.silent) out << "\nPress ENTER to continue\n";
  return status;
}
