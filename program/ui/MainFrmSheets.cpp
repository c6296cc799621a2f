// What the property sheets ask of the frame (SheetHost); the sheets themselves are the
// frame's PropertySheets.
#include "app/MONTAK.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "ui/PopupDlg.h"

// Passes the sheet commands on to the frame's sheets_, and tells the sheets the active drawing
// window's height, starts programs and shows pictures.
void CMainFrame::ShowInputSheet() { sheets_.ShowInputSheet(); }
void CMainFrame::HidePropertySheets() { sheets_.HidePropertySheets(); }
void CMainFrame::ShowReportFormatSheet() { sheets_.ShowReportFormatSheet(); }
void CMainFrame::RefreshInputPages() { sheets_.RefreshInputPages(); }

// Gives -1 when no drawing view is active or no drawing window is found.
int CMainFrame::GetDrawingWindowHeight() const {
  if (!GetActiveDrawingView()) return -1;
  CChildFrame* child = GetActiveChildFrame();
  return child && child->GetDrawingWindow() ? child->GetDrawingWindow()->GetClientSize().y : -1;
}

// False when StartProcess is unset, so it is never called empty.
bool CMainFrame::RunProgram(const std::vector<std::string>& arguments) {
  return StartProcess && StartProcess(arguments);
}

void CMainFrame::ShowPictureWindow(wxWindow* parent, const std::string& path, double zoom) {
  PopupDlg dialog(parent);
  dialog.SetImagePath(path);
  dialog.SetZoom(zoom);
  dialog.ShowModal();
}
