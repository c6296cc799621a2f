/*
 * Connects stored settings and the values the small dialogs and the about box show. Load functions
 * copy stored values into a choice, the Defaults function resets it, and the Apply functions write
 * it back. For the file settings, ReadFirstWords reads a candidate file's opening words,
 * IsSettingsFileOfKind tests them, and WrongSettingsFileText supplies the rejection message. The
 * message-box helpers turn a type code into buttons and a pressed button into an OK or Cancel
 * result.
 */
#include "app/SettingsChoices.h"

#include "app/AppSettings.h"
#include "app/ProgramInfo.h"
#include "app/ViewSettings.h"
#include "base/TextFile.h"

ViewSettingsChoice LoadViewSettingsChoice(const ViewSettings& view, bool ribbonMode) {
  ViewSettingsChoice choice;
  choice.BackGroundColor = view.BackGroundColor;
  choice.DoubleBuffer = view.DoubleBuffer;
  choice.DirectInput = view.DirectInput;
  choice.CS = view.CS;
  choice.Ribbons = ribbonMode;
  // Keeps the loaded ribbon mode so that Apply can detect a change; the Defaults function leaves
  // it alone, so choosing Default after loading with ribbons off reports a change.
  choice.RibbonsWhenLoaded = ribbonMode;
  return choice;
}

void SetViewSettingsDefaults(ViewSettingsChoice& choice) {
  choice.DoubleBuffer = true;
  choice.BackGroundColor = 0xFFFFFF;
  choice.CS = false;
  choice.Ribbons = true;
}

bool ApplyViewSettingsChoice(const ViewSettingsChoice& choice, ViewSettings& view, bool& ribbonMode) {
  view.DoubleBuffer = choice.DoubleBuffer;
  view.DirectInput = choice.DirectInput;
  view.CS = choice.CS;
  view.BackGroundColor = choice.BackGroundColor;
  ribbonMode = choice.Ribbons;
  return choice.Ribbons != choice.RibbonsWhenLoaded;
}

MessageButtons MessageButtonsOfType(int type) {
  switch (type) {
    case 0: return {.Ok = true};
    case 1: return {.Ok = true, .Cancel = true};
    case 3: return {.Cancel = true, .Yes = true, .No = true};
    case 4: return {.Yes = true, .No = true};
    // Unlisted codes, such as 2, show all four buttons.
    default: return {true, true, true, true};
  }
}

int MessageResultOfButton(int buttonId) {
  // No (7), Cancel (2) and any unknown id all give Cancel.
  return buttonId == kMessageOk || buttonId == kMessageYes ? kMessageOk : kMessageCancel;
}

bool IsSettingsFileOfKind(SettingsFileKind kind, const std::vector<std::string>& firstWords) {
  auto wordIs = [&firstWords](std::size_t index, const char* expected) {
    // The size check stops a short file, one with fewer words than the index needs, from matching.
    return firstWords.size() > index && firstWords[index] == expected;
  };
  switch (kind) {
    case SettingsFileKind::Material: return wordIs(0, "Material");
    // The maker's own catalogs begin with "Q-Tan", ours with "Element catalog of the range
    // MONTAK"; the loader takes either by its sixth word.
    case SettingsFileKind::ElementCatalog:
      return (wordIs(0, "Q-Tan") || wordIs(0, "Element")) && wordIs(5, "MONTAK");
    case SettingsFileKind::DefaultDocument: return wordIs(3, "MONTAK");
  }
  return false;
}

const char* WrongSettingsFileText(SettingsFileKind kind) {
  switch (kind) {
    case SettingsFileKind::Material: return "This is not a material file.";
    case SettingsFileKind::ElementCatalog: return "Dies it keine MONTAK Datei";
    case SettingsFileKind::DefaultDocument: return "This is not a MONTAK file.";
  }
  return "";
}

bool ReadFirstWords(const std::string& path, int count, std::vector<std::string>& words, std::string* reason) {
  words.clear();
  TextStream in;
  if (!in.Open(path)) {
    if (reason) *reason = in.Error();
    return false;
  }
  std::string word;
  while (static_cast<int>(words.size()) < count && in.Word(word)) words.push_back(word);
  return true;
}

FileSettingsChoice LoadFileSettingsChoice(const AppSettings& settings) {
  return {settings.GetBrowserPath(), settings.GetMaterialFilePath(), settings.GetElementCatalogPath(),
          settings.GetDefaultFilePath(), settings.GetUserLogoPath()};
}

void ApplyFileSettingsChoice(const FileSettingsChoice& choice, AppSettings& settings) {
  // The installed files are those an empty choice resolves to.
  AppSettings installed = settings;
  // Clearing these three paths on a copy makes its getters return what an empty setting resolves
  // to, which gives the installed paths to compare against without touching settings.
  installed.BrowserPath.clear();
  installed.MaterialPath.clear();
  installed.MONTAKPath.clear();
  auto stored = [](const std::string& path, const std::string& installedPath) {
    return path == installedPath ? std::string() : path;
  };
  settings.BrowserPath = stored(choice.BrowserPath, installed.GetBrowserPath());
  settings.SetMaterialPath(stored(choice.MaterialPath, installed.GetMaterialFilePath()));
  settings.SetMONTAKPath(stored(choice.CatalogPath, installed.GetElementCatalogPath()));
  // The default file and the logo are stored exactly as chosen, with no comparison to an installed
  // path.
  settings.SetDefaultFilePath(choice.DefaultFilePath);
  settings.SetUserLogoPath(choice.UserLogoPath);
}

std::string AboutVersionLine(double version, bool beta) {
  return "MONTAK\xC2\xAE Design R " + FormatFixed(version, 3) + (beta ? " Beta" : "");
}

std::string AboutDetailLines(const ProgramInfo& info) {
  return info.GetNotice() + "\n" + info.GetWeb(0) + "\n" + info.GetEmail(0) + "\n" + info.GetHotline(0);
}

std::string ProductPageAddress(int guiLanguage) {
  return guiLanguage == 1 ? "https://www.montak-design.example/de/" : "https://www.montak-design.example/en/";
}
