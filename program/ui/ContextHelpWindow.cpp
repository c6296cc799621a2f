#include "ui/ContextHelpWindow.h"

#include <wx/utils.h>

#include <filesystem>

#include "app/ContextHelp.h"
#include "app/MONTAK.h"
#include "base/Messages.h"

std::function<bool(const std::string&)> LaunchHelpUri = [](const std::string& uri) {
  return wxLaunchDefaultBrowser(wxString::FromUTF8(uri));
};

void ShowContextHelp(wxWindow*, int controlId, int jointCase) {
  const bool german = theApp().GuiLanguage == kLanguageGerman;
  std::error_code ec;
  // An absolute path: the address must not depend on the working folder.
  const std::string helpFile =
      std::filesystem::absolute(theApp().Settings.GetHelpFilePath(theApp().GuiLanguage), ec).string();
  const std::string topic = ContextHelpTopic(controlId, jointCase);
  const std::string file = HelpTopicFile(helpFile, topic);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    ShowWarning((german ? "Die Hilfedatei fehlt: " : "The help file is missing: ") + file);
    return;
  }
  if (!LaunchHelpUri || !LaunchHelpUri(HelpTopicUri(helpFile, topic)))
    ShowWarning((german ? "Die Hilfe konnte nicht geöffnet werden: " : "The help could not be opened: ") + file);
}
