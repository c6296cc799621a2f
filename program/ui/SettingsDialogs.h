#pragma once
// wx/window.h first: wx/weakref.h needs the standard traits it brings.
#include <wx/window.h>
#include <wx/weakref.h>

#include <functional>
#include <utility>
#include <vector>

#include "ui/PrInfo.h"

// The settings dialogs the ribbon interface shows in panes of the main frame (project, view,
// analysis and file settings, and the page setup), each made anew by its command; moving or
// resizing the main window cancels those on the screen. The frame owns it for the whole run.
class SettingsDialogs {
public:
  SettingsDialogs() = default;
  SettingsDialogs(const SettingsDialogs&) = delete;
  SettingsDialogs& operator=(const SettingsDialogs&) = delete;

  // A settings dialog that CancelShown cancels: cancel runs while the dialog's window exists
  // and shows. Register each new window once, as the command makes it.
  void Add(wxWindow* dialog, std::function<void()> cancel);
  // The dialogs on the screen are cancelled.
  void CancelShown();

  // The project-settings dialog of the ribbon interface.
  wxWeakRef<PrInfo> m_projectInfoDlg;
  // The ribbon interface's view, analysis and file settings (each command makes a new one).
  wxWeakRef<wxWindow> m_viewSettingsDlg;
  wxWeakRef<wxWindow> m_analysisSettingsDlg;
  wxWeakRef<wxWindow> m_fileSettingsDlg;

private:
  // The dialogs CancelShown cancels (Add).
  std::vector<std::pair<wxWeakRef<wxWindow>, std::function<void()>>> settingsDialogs_;
};
