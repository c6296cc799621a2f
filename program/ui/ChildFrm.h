#pragma once
#include <wx/frame.h>
#include <wx/aui/tabmdi.h>

#include "drawing/DrawDevice.h"

class CBrowserView;
class CMainFrame;
class CMONTAKDoc;
class CMONTAKView;
class DrawingWindow;
class PropSheet;
class wxPanel;
class wxToolBar;

// A document window: one tab of the main frame's notebook showing the document's drawing
// view. A report window is such a window switched to show the calculation report instead;
// it keeps the report until it closes.
class CChildFrame : public wxAuiMDIChildFrame {
public:
  enum Mode { kDrawingMode = 0, kReportMode = 1 };

  CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title);
  ~CChildFrame() override;
#ifdef __WXGTK__
  void GTKHandleRealized() override;
#endif
  // A command of the window's own toolbar or keys comes here without passing the main frame:
  // a value typed and not taken yet is taken first, as for every command
  // (CMainFrame::TakeTypedValueBefore); a refused one stops the command.
  bool ProcessEvent(wxEvent& event) override;

  CMONTAKDoc* GetDocument() const { return document_; }
  DrawingWindow* GetDrawingWindow() const { return drawing_; }
  // The drawing view; it stays, hidden, while the report shows.
  CMONTAKView& GetDrawingView() const;
  // The page shown in report mode; null until the first switch or CreateReportView.
  wxWindow* GetReportPage() const { return report_; }
  // The report view of the window, made on demand (hidden until report mode); null when it
  // could not be made.
  CBrowserView* CreateReportView();
  CBrowserView* GetReportView() const;

  int GetMode() const { return mode_; }
  bool IsReportMode() const { return mode_ == kReportMode; }
  // Switches to the report (the only value used is true): the report page takes the
  // drawing's place. A second switch changes nothing.
  void SetReportMode(bool report);
  // The zoom toolbar shown when the classic bars and the zoom bar are on, the report
  // toolbar hidden; each only when it exists.
  void ShowDrawingToolbars();
  // The document changed: the drawing repaints.
  virtual void OnDocumentUpdate();
  // A window that shows the input sheet beside its drawing takes it; others do nothing.
  virtual void TakeInputSheet(PropSheet& /*sheet*/) {}

  // The last restored (neither minimised nor maximised) rectangle in screen coordinates,
  // right and bottom just outside, as the view's window record keeps it; all zero until the
  // window has one.
  DeviceRect GetRestoredRect() const { return restored_; }
  void SetRestoredRect(const DeviceRect& rect) { restored_ = rect; }

  // Toolbars 133 (zoom) and 134 (report), classic mode only; made by the bars' code.
  wxToolBar* ZoomToolBar = nullptr;
  wxToolBar* ReportToolBar = nullptr;

protected:
  // For a window whose drawing view stands in a window of the derived frame's own (the
  // split host): the constructor makes no drawing window; the derived frame makes its
  // client window with the drawing window inside and hands both to SetClient.
  struct OwnClient {};
  CChildFrame(CMainFrame* parent, CMONTAKDoc* document, const wxString& title, OwnClient);
  void SetClient(wxWindow* client, DrawingWindow* drawing);
  CMainFrame* GetMainFrame() const { return main_; }

private:
  void BindEvents();
  void OnCloseWindow(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);
  void Arrange();

  CMainFrame* main_;
  CMONTAKDoc* document_;
  DrawingWindow* drawing_ = nullptr;
  wxWindow* report_ = nullptr;
  wxWindow* client_ = nullptr;  // the window that fills the frame in drawing mode
  int mode_ = kDrawingMode;
  DeviceRect restored_;
};
