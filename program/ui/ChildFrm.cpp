#include "ui/ChildFrm.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"

CChildFrame::CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title)
    : wxAuiMDIChildFrame(parent, wxID_ANY, title), main_(parent), document_(document) {
  // The tab has its size already: the view's first zoom fits the drawing into it.
  drawing_ = new DrawingWindow(this, parent, document, GetClientSize());
  client_ = drawing_;
  BindEvents();
  Arrange();
}

CChildFrame::CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title, OwnClient)
    : wxAuiMDIChildFrame(parent, wxID_ANY, title), main_(parent), document_(document) {
  BindEvents();
}

void CChildFrame::SetClient(wxWindow* client, DrawingWindow* drawing) {
  client_ = client;
  drawing_ = drawing;
  Arrange();
}

void CChildFrame::BindEvents() {
  Bind(wxEVT_CLOSE_WINDOW, &CChildFrame::OnCloseWindow, this);
  Bind(wxEVT_SIZE, &CChildFrame::OnSize, this);
  // Close report view (32892) closes the window as its close box does; Ribbons or Toolbars
  // (32901) only shows the interface mode.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, WxCommandId(cmd::kCloseReportView));
  Bind(wxEVT_MENU, [](wxCommandEvent&) {}, WxCommandId(cmd::kRibbonsOrToolbars));
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Check(theApp().Settings.RibbonMode); },
       WxCommandId(cmd::kRibbonsOrToolbars));
  // The view's commands reach the drawing while it is shown.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    if (mode_ == kReportMode || !drawing_->OnViewCommand(event.GetId())) event.Skip();
  }, 22771, 22893);
}

CChildFrame::~CChildFrame() = default;

CMONTAKView& CChildFrame::GetDrawingView() const { return drawing_->GetView(); }

void CChildFrame::Arrange() {
  const wxSize size = GetClientSize();
  wxWindow* shown = mode_ == kReportMode && report_ ? report_ : client_;
  if (shown) shown->SetSize(0, 0, size.x, size.y);
}

void CChildFrame::OnSize(wxSizeEvent& event) {
  Arrange();
  if (!IsIconized() && !IsMaximized()) restored_ = GetScreenRect();
  event.Skip();
}

void CChildFrame::SetReportMode(bool report) {
  if (!report || mode_ == kReportMode) return;
  if (!report_) {
    // The report view comes with the report window; until then an empty page stands in.
    report_ = new wxPanel(this, wxID_ANY);
    report_->SetName("Html");
    report_->SetBackgroundColour(*wxWHITE);
  }
  mode_ = kReportMode;
  client_->Hide();
  report_->Show();
  Arrange();
  report_->Refresh();
  if (ZoomToolBar) ZoomToolBar->Hide();
  if (ReportToolBar) {
    ReportToolBar->Hide();
    if (!theApp().Settings.RibbonMode) ReportToolBar->Show();
  }
}

void CChildFrame::ShowDrawingToolbars() {
  if (ZoomToolBar) ZoomToolBar->Show(!theApp().Settings.RibbonMode && theApp().ZoomBarShown);
  if (ReportToolBar) ReportToolBar->Hide();
}

void CChildFrame::OnCloseWindow(wxCloseEvent& event) {
  // A window does not close while the drawing is printed or previewed.
  if (main_ && main_->Printing && event.CanVeto()) {
    event.Veto();
    return;
  }
  // The last window of the document closes the document (with its save prompt).
  if (main_ && event.CanVeto() && main_->GetChildFrames().size() == 1 && main_->GetDocument()) {
    main_->CloseDocument();
    return;
  }
  if (drawing_) drawing_->ReleaseDocument();
  Destroy();
}
