#include "ui/ChildFrm.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/wupdlock.h>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/BrowserView.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "view/MONTAKView.h"

namespace {

// Commands the report view carries out while its window shows the report.
constexpr int kReportViewCommands[] = {
    CMONTAKView::kZoomEnlarge, CMONTAKView::kZoomShrink, CMONTAKView::kZoomAll, cmd::kReportReload,
    cmd::kReportPrint,         cmd::kReportPlain,        cmd::kReportFramed,   cmd::kReportSelectAll,
    cmd::kReportSource,        cmd::kReportPreview,      cmd::kFilePrintFramework, cmd::kFilePrintDirect,
    cmd::kEditCopy,            cmd::kEditFind};
// Of those, the plain and the framed report are marked.
constexpr int kPlainReport = cmd::kReportPlain;
constexpr int kFramedReport = cmd::kReportFramed;

}  // namespace

CChildFrame::CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title)
    : main_(parent), document_(document) {
  Create(parent, wxID_ANY, title);  // made here, so that the tab's own handlers are called
  // The tab has its size already: the view's first zoom fits the drawing into it.
  drawing_ = new DrawingWindow(this, parent, document, GetClientSize());
  client_ = drawing_;
  BindEvents();
  Arrange();
}

CChildFrame::CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title, OwnClient)
    : main_(parent), document_(document) {
  Create(parent, wxID_ANY, title);
  BindEvents();
}

#ifdef __WXGTK__
// A tab is a child window of the notebook, not a toplevel window of the toolkit: when it is
// realized it does what every child window does (the frame's handler would treat its widget
// as a toplevel window and the toolkit complains).
void CChildFrame::GTKHandleRealized() { wxWindow::GTKHandleRealized(); }
#endif

bool CChildFrame::ProcessEvent(wxEvent& event) {
  if (main_ && !main_->TakeTypedValueBefore(event)) return true;
  return wxAuiMDIChildFrame::ProcessEvent(event);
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
  // The report view's commands reach it first while it shows (zoom, reload, plain and
  // framed report, select all, copy, find, page source, print, direct print, preview).
  for (int command : kReportViewCommands) {
    Bind(wxEVT_MENU, [this, command](wxCommandEvent& event) {
      if (CBrowserView* view = mode_ == kReportMode ? GetReportView() : nullptr)
        view->OnCommand(command);
      else if (command == cmd::kEditCopy && mode_ != kReportMode && drawing_)
        drawing_->CopyToClipboard();  // Ctrl+C in a drawing window copies the drawing
      else
        event.Skip();
    }, WxCommandId(command));
    Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) {
      if (CBrowserView* view = mode_ == kReportMode ? GetReportView() : nullptr) {
        event.Enable(view->IsCommandEnabled(command));
        if (command == kPlainReport || command == kFramedReport) event.Check(view->IsCommandChecked(command));
      } else {
        event.Skip();
      }
    }, WxCommandId(command));
  }
  // The view's commands reach the drawing while it is shown.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    if (mode_ == kReportMode || !drawing_->OnViewCommand(event.GetId())) event.Skip();
  }, cmd::kViewFirst, cmd::kViewLast);
}

CBrowserView* CChildFrame::GetReportView() const { return dynamic_cast<CBrowserView*>(report_); }

CBrowserView* CChildFrame::CreateReportView() {
  if (CBrowserView* view = GetReportView()) return view;
  if (report_) report_->Destroy();
  auto* view = new CBrowserView(this, document_);
  view->SetName("Html");
  view->Hide();
  report_ = view;
  return view;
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
  if (!IsIconized() && !IsMaximized()) {
    const wxRect rect = GetScreenRect();
    restored_ = {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(), rect.GetTop() + rect.GetHeight()};
  }
  event.Skip();
}

void CChildFrame::SetReportMode(bool report) {
  if (!report || mode_ == kReportMode) return;
  if (!report_ && !CreateReportView()) return;
  mode_ = kReportMode;
  client_->Hide();
  report_->Show();
  if (ZoomToolBar) ZoomToolBar->Hide();
  if (ReportToolBar) ReportToolBar->Show(!theApp().Settings.RibbonMode);
  // The report toolbar was hidden when the window last laid out its toolbars: it takes its
  // strip before the toolkit draws it, not at the size it was made with (a few pixels, in
  // which GTK cannot fit its parts).
  Arrange();
  if (main_) main_->Bars().LayoutChildToolbars(*this);
  report_->Refresh();
}

void CChildFrame::OnDocumentUpdate() {
  if (drawing_) drawing_->Refresh(false);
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
  // The last drawing window of the document closes the document (with its save prompt, and
  // the report windows with it); a report window goes alone.
  if (main_ && event.CanVeto() && mode_ != kReportMode && main_->GetDocument()) {
    int drawingWindows = 0;
    for (CChildFrame* child : main_->GetChildFrames())
      if (!child->IsReportMode()) ++drawingWindows;
    if (drawingWindows == 1) {
      main_->CloseDocument();
      return;
    }
  }
  if (drawing_) drawing_->ReleaseDocument();
  CMainFrame* frame = main_;
  // The tab's removal shows the next window and brings the bars back: laid out without
  // painting, the frame paints once afterwards.
  wxWindowUpdateLocker noPaint;
  if (frame && !frame->IsBeingDeleted()) noPaint.Lock(frame);
  Destroy();  // leaves the notebook at once; deleted when idle
  // The frame looks at the windows left.
  if (frame) frame->OnChildClosed();
}
