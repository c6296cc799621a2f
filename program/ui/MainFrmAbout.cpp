// The commands of the about box and of the software-development box, and the frame's
// placeholder page.
#include "app/MONTAK.h"
#include "ui/AboutDlg.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {
// The about box: the Help menu's and toolbar's command, the ribbon's Q-TAN button and the
// dialog bar's logo. The software-development box: the Help menu's command and 1002, which
// nothing sends.
constexpr int kAboutCommands[] = {33043, 33006, 1014};
constexpr int kSoftwareDevelopmentCommands[] = {32772, 1002};
}  // namespace

void CMainFrame::BindAboutCommands() {
  for (const int command : kAboutCommands)
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnAppAbout(); }, WxCommandId(command));
  for (const int command : kSoftwareDevelopmentCommands)
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSoftwareDevelopment(); }, WxCommandId(command));
  m_pEmptyPage = std::make_unique<EmptyPropPage>();
}

void CMainFrame::OnAppAbout() { CAboutDlg::Run(this, theApp(), true); }

void CMainFrame::OnSoftwareDevelopment() { CAboutDlg::Run(this, theApp(), false); }
