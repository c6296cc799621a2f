// The commands of the about box and of the software-development box, and the frame's
// placeholder page.
#include "app/MONTAK.h"
#include "ui/AboutDlg.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

void CMainFrame::SetUpAbout() {
  m_pEmptyPage = std::make_unique<EmptyPropPage>();
}

void CMainFrame::OnAppAbout() { CAboutDlg::Run(this, theApp(), true); }

void CMainFrame::OnSoftwareDevelopment() { CAboutDlg::Run(this, theApp(), false); }
