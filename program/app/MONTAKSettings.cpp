// Settings of the application object kept between runs in the settings store.
#include <iterator>

#include "app/MONTAK.h"
#include "app/QuickAccessDefaults.h"
#include "base/Messages.h"

namespace {

// Ribbon quick-access toolbar: "RibbonQA1" to "RibbonQA20"; the first ones fall back to
// kQuickAccessDefaults when missing or 0.
constexpr int kQuickAccessValues = 20;

std::string QuickAccessName(int i) { return "RibbonQA" + std::to_string(i); }

std::string ProgramKey() { return std::string("Q-Tan Dededuz GmbH\\") + CMONTAKApp::kTitle; }

}  // namespace

std::string CMONTAKApp::SettingsKey() { return ProgramKey() + "\\Settings"; }
std::string CMONTAKApp::RecentFileListKey() { return ProgramKey() + "\\Recent File List"; }
std::string CMONTAKApp::WindowPlacementKey() { return WindowPlacement::Key(ProgramKey()); }

void CMONTAKApp::LoadSettings() {
  std::string note;
  if (Registry.SetAsideIfTooLarge(&note)) {
    ShowWarning(note);
    // The file went aside (no file: the defaults), or it stays unread and the warning said
    // that the settings are not saved.
    if (!Registry.Load()) SettingsSaveFailureShown = true;
  } else if (!Registry.Load(&note)) {
    ShowWarning("The settings file " + Registry.File().string() + " cannot be read (" + note +
                "); the default settings are used.");
  }
  SavedValues = Registry;
  const std::string key = SettingsKey();
  View.Load(Registry, key);
  if (const auto zoom = Registry.GetInt(key, "BrowserZoomScale"); zoom && *zoom > 0 && *zoom <= 100000)
    BrowserZoomScale = static_cast<int>(*zoom);
  QuickAccessCommands.clear();
  for (int i = 1; i <= kQuickAccessValues; ++i) {
    auto command = Registry.GetInt(key, QuickAccessName(i)).value_or(0);
    if (command < 0 || command > 0xFFFF) command = 0;  // not a command id
    if (command == 0 && i <= static_cast<int>(std::size(kQuickAccessDefaults))) command = kQuickAccessDefaults[i - 1];
    if (command != 0) QuickAccessCommands.push_back(static_cast<int>(command));
  }
  Settings.Load(Registry, key);
  RecentFiles.Load(Registry, RecentFileListKey());
  MainWindowPlacement.Load(Registry, WindowPlacementKey());
  DockSheets = true;
  DockDialogs = true;
}

bool CMONTAKApp::SaveSettings(const std::vector<int>* ribbonQuickAccess) {
  // The installer or a second running program may have written the file since it was read:
  // it is read again and only the values this program changed since it last read or wrote
  // them are put into it, so that what the other one wrote stays. A file that cannot be
  // read is left as it is, since writing it would lose what others keep in it.
  SettingsStore mine = SavedValues;
  const std::string key = SettingsKey();
  View.Save(mine, key);
  mine.SetInt(key, "BrowserZoomScale", BrowserZoomScale);
  if (ribbonQuickAccess) {
    QuickAccessCommands = *ribbonQuickAccess;
    for (int i = 1; i <= kQuickAccessValues; ++i) {
      const std::size_t n = static_cast<std::size_t>(i);
      mine.SetInt(key, QuickAccessName(i), n <= QuickAccessCommands.size() ? QuickAccessCommands[n - 1] : 0);
    }
  }
  MainWindowPlacement.Save(mine, WindowPlacementKey());
  Settings.Save(mine, key);

  // Reading, merging and writing happen under the settings file's lock, so that programs
  // saving at the same moment do not write over each other's recent files.
  SettingsStore store(Registry.File());
  std::string error;
  RecentFileList recent;
  const bool saved = !store.File().empty() && store.Update(
                                                  [&](SettingsStore& now) {
                                                    now.TakeChanges(SavedValues, mine);
                                                    recent.Load(now, RecentFileListKey());
                                                    RecentFiles.MergeInto(recent);
                                                    recent.Save(now, RecentFileListKey());
                                                  },
                                                  &error);
  if (saved) {
    RecentFiles = recent;
    SavedValues = std::move(mine);
    Registry = std::move(store);
  }
  // Without a settings file (no home folder) the settings are not kept, as at start; a
  // failing file is told once a run, not at every later save.
  if (!saved && !Registry.File().empty() && !SettingsSaveFailureShown) {
    SettingsSaveFailureShown = true;
    ShowWarning("The settings could not be saved in " + Registry.File().string() + ":\n" + error);
  }
  return saved;
}
