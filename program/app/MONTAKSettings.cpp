// Settings of the application object kept between runs in the settings store.
#include "app/MONTAK.h"
#include "base/Messages.h"

namespace {

// Ribbon quick-access toolbar: "RibbonQA1" to "RibbonQA20"; the first five fall back to
// New, Open, Save, Save As and Print when missing or 0.
constexpr int kQuickAccessValues = 20;
constexpr int kQuickAccessDefaults[] = {33037, 33038, 33039, 33040, 33053};

std::string QuickAccessName(int i) { return "RibbonQA" + std::to_string(i); }

std::string ProgramKey() { return std::string("Q-Tan Dededuz GmbH\\") + CMONTAKApp::kTitle; }

}  // namespace

std::string CMONTAKApp::SettingsKey() { return ProgramKey() + "\\Settings"; }
std::string CMONTAKApp::RecentFileListKey() { return ProgramKey() + "\\Recent File List"; }
std::string CMONTAKApp::WindowPlacementKey() { return WindowPlacement::Key(ProgramKey()); }

void CMONTAKApp::LoadSettings() {
  if (!Registry.Load())
    ShowWarning("The settings file " + Registry.File().string() + " cannot be read; the default settings are used.");
  const std::string key = SettingsKey();
  View.Load(Registry, key);
  if (const auto zoom = Registry.GetInt(key, "BrowserZoomScale"); zoom && *zoom > 0 && *zoom <= 100000)
    BrowserZoomScale = static_cast<int>(*zoom);
  QuickAccessCommands.clear();
  for (int i = 1; i <= kQuickAccessValues; ++i) {
    auto command = Registry.GetInt(key, QuickAccessName(i)).value_or(0);
    if (command < 0 || command > 0xFFFF) command = 0;  // not a command id
    if (command == 0 && i <= 5) command = kQuickAccessDefaults[i - 1];
    if (command != 0) QuickAccessCommands.push_back(static_cast<int>(command));
  }
  Settings.Load(Registry, key);
  RecentFiles.Load(Registry, RecentFileListKey());
  MainWindowPlacement.Load(Registry, WindowPlacementKey());
  DockSheets = true;
  DockDialogs = true;
}

bool CMONTAKApp::SaveSettings(const std::vector<int>* ribbonQuickAccess) {
  // The installer or a second running program may have written the file since start: it
  // is read again and only the values this program owns are changed. A file that cannot be
  // read is left as it is, since writing it would lose what others keep in it.
  SettingsStore store(Registry.File());
  if (!store.Load()) return false;
  const std::string key = SettingsKey();
  View.Save(store, key);
  store.SetInt(key, "BrowserZoomScale", BrowserZoomScale);
  if (ribbonQuickAccess) {
    QuickAccessCommands = *ribbonQuickAccess;
    for (int i = 1; i <= kQuickAccessValues; ++i) {
      const std::size_t n = static_cast<std::size_t>(i);
      store.SetInt(key, QuickAccessName(i), n <= QuickAccessCommands.size() ? QuickAccessCommands[n - 1] : 0);
    }
  }
  RecentFiles.Save(store, RecentFileListKey());
  MainWindowPlacement.Save(store, WindowPlacementKey());
  Settings.Save(store, key);
  if (!store.Save()) return false;
  Registry = std::move(store);
  return true;
}
