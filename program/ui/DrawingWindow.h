#pragma once
#include <wx/overlay.h>
#include <wx/window.h>

#include <memory>

#include "document/MONTAKView.h"

class CMainFrame;
class CMONTAKDoc;

// The window of one drawing view: hands the view its client size, scroll position and
// screen metrics, paints the view's drawing pass through the cairo device (into an
// off-screen image first when the view setting DoubleBuffer is on), shows the zoom frame
// on an overlay, forwards the mouse, wheel, size and scroll events and shows the view's
// cursor.
class DrawingWindow : public wxWindow {
public:
  DrawingWindow(wxWindow* parent, CMainFrame* main, CMONTAKDoc* document);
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
  // The stock cursor of the view's cursor id (0 arrow, 1491 … 1496).
  static wxStockCursor CursorOf(int cursorId);
  // The image the last paint drew (tests look at it); its size is the client size.
  bool HasPainted() const { return painted_; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  // Paints the background and the view's drawing pass on a cairo context of the window's
  // size.
  void PaintInto(void* cairoContext, int width, int height);

  CMainFrame* main_;
  std::unique_ptr<CMONTAKView> view_;
  wxOverlay overlay_;
  bool painted_ = false;
  bool released_ = false;
};
