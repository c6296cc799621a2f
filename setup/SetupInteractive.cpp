/*
 * Runs setup with windows once a display is there. RunSetupWithWindows starts wx without setup's
 * switches. RunSetupWindows then asks for the language, loads its texts and the places for the
 * user, and dispatches on the chosen run to install, uninstall or remove an installed copy. Each
 * path returns an exit status, and a line that chooses none of these ends in the invalid-line
 * message.
 */
#include "SetupInteractive.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include "InstallList.h"
#include "OlderInstallation.h"
#include "SetupApp.h"
#include "SetupTexts.h"
#include "SetupWizard.h"

namespace fs = std::filesystem;

namespace {
constexpr int kTextListUnreadable = 3;
constexpr int kTextNoSource = 5;
constexpr int kTextInvalidLine = 8;
constexpr int kTextNotUninstalled = 10;
constexpr int kTextOlderFound = 63;

int Message(const wxString& text, long style = wxOK) {
  return ShowSetupMessage(nullptr, text, wxString::FromUTF8(kSetupCaption), style);
}

// Asks whether the installed copy is to be removed and removes it on Yes; false when it was
// to be removed and is still there.
bool OfferRemoval(const SetupContext& c, const InstalledCopy& copy) {
  const wxString question = c.Text(kTextOlderFound) + " " + wxString::FromUTF8(copy.Command());
  // Declining counts as success: the run goes on and the installed copy stays.
  if (Message(question, wxYES_NO) != wxID_YES) return true;
  std::error_code ec;
  // When the comparison fails, ec is set and false comes back, so the checks below still apply.
  if (fs::equivalent(copy.setupOnDisk.parent_path(), c.setupFolder, ec)) {
    Message("setup cannot remove the installation it runs from: " + wxString::FromUTF8(copy.Command()));
    return false;
  }
  std::string reason;
  // IsTrustedCopy receives the run's uid and must pass before anything is removed.
  if (!IsTrustedCopy(copy, c.uid, reason)) {
    Message("The installation is not removed: " + wxString::FromUTF8(reason));
    return false;
  }
  if (RemoveInstalledCopy(copy) != 0) {
    Message("The installation could not be removed: " + wxString::FromUTF8(copy.Command()));
    return false;
  }
  return true;
}

int Install(SetupContext& c) {
  std::error_code ec;
  // Without info.de.txt in the setup folder there is nothing to install from.
  if (!fs::is_regular_file(c.setupFolder / "info.de.txt", ec)) {
    Message(c.Text(kTextNoSource));
    return kSetupFailed;
  }
  // An unreadable list changes nothing, not even an older installation.
  InstallList list;
  std::string reason;
  // The list is read before any older copy is offered for removal.
  if (!LoadInstallList(c.setupFolder / "files.txt", list, reason)) {
    Message(c.Text(kTextListUnreadable) + "\n(" + wxString::FromUTF8(reason) + ")");
    return kSetupFailed;
  }
  // The wizard runs when no copy is found or OfferRemoval returns true, which includes the user
  // declining the removal.
  if (const auto copy = FindInstalledCopy(c.places); copy && !OfferRemoval(c, *copy)) return kSetupFailed;
  SetupSheet sheet(c);
  return sheet.Run();
}

int Uninstall(SetupContext& c) {
  std::error_code ec;
  if (!fs::is_regular_file(c.setupFolder / "protocol.txt", ec)) {
    Message(c.Text(kTextNotUninstalled));
    return kSetupFailed;
  }
  UninstallDlg question(c);
  // The dialog's own result is not used; Status stays kSetupFailed unless Yes ran the
  // uninstallation.
  RunSetupModal(question);
  return question.Status();
}
}  // namespace

int RunSetupWindows(const SetupSwitches& sw, const fs::path& setupFolder, unsigned uid, const EnvLookup& env) {
  SetupContext c;
  // The language is asked before the run is chosen, so even an invalid line is reported in it.
  c.language = AskSetupLanguage();
  c.setupFolder = setupFolder;
  c.texts = LoadSetupTexts(setupFolder / SetupTextFileName(c.language));
  c.places = PlacesFor(ScopeOfUser(uid), env);
  c.uid = uid;
  switch (ChooseSetupRun(sw)) {
    case SetupRun::kRemoteUninstall: {
      const auto copy = FindInstalledCopy(c.places);
      // No installed copy ends the run as failed without a message.
      if (!copy) return kSetupFailed;
      return OfferRemoval(c, *copy) ? kSetupDone : kSetupFailed;
    }
    case SetupRun::kInstall: return Install(c);
    case SetupRun::kUninstall: return Uninstall(c);
    case SetupRun::kHelp:
    // The help switch gets the invalid-line message here, like any unknown argument.
    case SetupRun::kInvalid: break;
  }
  Message(c.Text(kTextInvalidLine));
  return kSetupInvalidLine;
}

std::optional<int> RunSetupWithWindows(const char* programName, const SetupSwitches& sw, const fs::path& setupFolder,
                                       unsigned uid, const EnvLookup& env) {
  // Without a display GTK is not even started: it would only fail, slowly.
  const auto displayVar = [&env](const char* name) {
    const std::optional<std::string> value = env(name);
    return value && !value->empty();
  };
  // An empty variable counts as unset.
  if (!displayVar("DISPLAY") && !displayVar("WAYLAND_DISPLAY")) return std::nullopt;
  // wx sees no switch of setup: they are read already.
  int argc = 1;
  // argc 1 leaves wx only the program name; the array ends with a null entry.
  char* argv[] = {const_cast<char*>(programName), nullptr};
  // The application object must be set before wxEntryStart initializes wx.
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) return std::nullopt;
  const int status = RunSetupWindows(sw, setupFolder, uid, env);
  wxEntryCleanup();
  return status;
}
