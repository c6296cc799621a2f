// The ribbon, the classic bars and the dialog bar of the main frame.
#include "ui/ChildFrm.h"
#include "ui/MainFrm.h"

bool CMainFrame::CreateRibbon() { return false; }
void CMainFrame::ShowClassicBars() { ShowBars(); }
void CMainFrame::ShowBars() {}
void CMainFrame::HideBars() {}
void CMainFrame::UpdateChildToolbars() {
  for (CChildFrame* child : GetChildFrames())
    if (!child->IsReportMode()) child->ShowDrawingToolbars();
}
void CMainFrame::ShowRibbonCategory(int) {}
int CMainFrame::GetActiveCategoryIndex() const { return -1; }
void CMainFrame::SwitchWorkMode(int) {}
void CMainFrame::LocalizeRibbon() {}
void CMainFrame::RefreshDialogBar() {}
void CMainFrame::FillSystemCombo() {}
void CMainFrame::EnableSystemCombo(bool) {}
void CMainFrame::ShowSystemPage(bool) {}
void CMainFrame::AddLoadPage() {}
void CMainFrame::RemoveLoadPage() {}
void CMainFrame::ShowPrintPreviewCategory(bool) {}
void CMainFrame::RefreshQuickAccessToolbar() {}
void CMainFrame::ShowContextMenu(int, const wxPoint&) {}
void CMainFrame::ApplyLook(int) {}
bool CMainFrame::AskRestart() { return false; }
void CMainFrame::OnButtonRecent2() {}
void CMainFrame::CreateChildToolbars(CChildFrame&) {}
