// The commands of the view, analysis and file settings.
#include "app/MONTAK.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/SettingsDlgs.h"

// Binds three menu commands, each to a handler that passes the frame and its own dialog member to
// an opener; the command kSettingsApplication opens the view settings, and each further call would
// add another handler.
void CMainFrame::BindSettingsDialogCommands() {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenViewSettings(*this, m_viewSettingsDlg); },
       WxCommandId(cmd::kSettingsApplication));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenAnalysisSettings(*this, m_analysisSettingsDlg); },
       WxCommandId(cmd::kSettingsAnalysis));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenFileSettings(*this, m_fileSettingsDlg); },
       WxCommandId(cmd::kSettingsFiles));
}
