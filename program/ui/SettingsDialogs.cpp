// The settings dialogs the main frame shows in panes.
#include "ui/SettingsDialogs.h"

void SettingsDialogs::CancelShown() {
  std::erase_if(settingsDialogs_, [](const auto& entry) { return !entry.first; });
  // A cancel may close panes and so register or drop dialogs: work on a copy.
  const auto dialogs = settingsDialogs_;
  for (const auto& [dialog, cancel] : dialogs)
    if (dialog && dialog->IsShownOnScreen()) cancel();
}

void SettingsDialogs::Add(wxWindow* dialog, std::function<void()> cancel) {
  std::erase_if(settingsDialogs_, [](const auto& entry) { return !entry.first; });
  if (dialog) settingsDialogs_.emplace_back(dialog, std::move(cancel));
}
