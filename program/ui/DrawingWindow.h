#pragma once
#include <cairo.h>
#include <wx/overlay.h>
#include <wx/window.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>

#include "view/MONTAKView.h"
#include "view/ViewHost.h"

class CMainFrame;
class CMONTAKDoc;
class ZoomDlgWindow;

// The window of one drawing view: hands the view its client size, scroll position and
// screen metrics, paints the view's drawing pass through the cairo device (into an
// off-screen image first when the view setting DoubleBuffer is on), shows the zoom frame
// on an overlay, forwards the mouse, wheel, size and scroll events and shows the view's
// cursor.
class DrawingWindow : public wxWindow {
public:
  // The view's initial update zooms at size, the client size the window starts with.
  DrawingWindow(wxWindow* parent, CMainFrame* main, CMONTAKDoc* document, const wxSize& size);
  ~DrawingWindow() override;

  CMONTAKView& GetView() { return *view_; }
  const CMONTAKView& GetView() const { return *view_; }

  // The view stops counting with its document, which may go now (closing the window, or
  // closing the document with all its windows). Once only.
  void ReleaseDocument();

  // The view's client size and screen metrics from the window, then its transform.
  void UpdateClient();
  // The view's scroll extent and position onto the scroll bars.
  void ApplyScroll();
  // A command of the view (zoom, view type, view point, redraw: 22771 … 22893); false for
  // any other id. The window then shows the view as the command left it.
  bool OnViewCommand(int id);

  // The zoom-to-scale dialog of the view while it exists (Zoom to Scale, 22887, shows it).
  ZoomDlgWindow* GetZoomDialog() const;

  // The stock cursor of the view's cursor id (0 arrow, 1491 … 1496).
  static wxStockCursor CursorOf(int cursorId);
  // The window's picture onto a cairo context of the client size: the background and the
  // view's drawing pass, through an off-screen image first when DoubleBuffer is on.
  void Paint(cairo_t* target, int width, int height);
  // Copy (33051, and Ctrl+C in a drawing window): the window's picture of the drawing on the
  // clipboard, as a PNG picture of the client size and, drawn again as vectors, as SVG. A
  // clipboard that cannot be opened or take the data shows a warning; false then.
  bool CopyToClipboard();
  // The zoom frame shown on the overlay, if any.
  const std::optional<DeviceRect>& GetZoomFrame() const { return zoomFrame_; }

  // What the view asks of its window and of the main frame.
  class Host : public ViewHost {
  public:
    explicit Host(DrawingWindow& window) : window_(window) {}
    void Invalidate() override;
    void InvalidateRegion(const Region& area) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void ShowZoomFrame(std::optional<DeviceRect> frame, bool dynamic) override;
    void SetCursor(int cursorId) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ShowCursorPosition(const Pt& p) override;
    void ShowDisplayScale() override;
    void ShowDistance(double metres) override;
    void ShowTimes() override;
    void SetViewTracking(bool on) override;
    void SetPrinting(bool on) override;
    bool IsPrinting() const override;
    void ShowContextMenu(int menuId, DevicePoint clientPoint) override;
    void BeginDrawnValueEdit(DevicePoint clientPoint) override;

  private:
    DrawingWindow& window_;
  };

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void DrawZoomFrame();
  // Paints the background and the view's drawing pass on a cairo context of the window's
  // size.
  void PaintInto(void* cairoContext, int width, int height);

  CMainFrame* main_;
  std::unique_ptr<CMONTAKView> view_;
  Host host_{*this};
  wxOverlay overlay_;
  std::optional<DeviceRect> zoomFrame_;
  bool dynamicFrame_ = false;
  int busy_ = 0;
  bool painted_ = false;
  bool released_ = false;
  wxWeakRef<wxWindow> zoomDlg_;
};
