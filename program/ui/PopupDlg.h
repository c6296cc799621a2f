#pragma once
#include "input/ProgramDlg.h"

#include <functional>
#include <string>

#include "app/PopupZoom.h"

class wxContextMenuEvent;
class wxMenu;
class wxMouseEvent;

// The picture window: one picture (a scheme, a detail or a photo) at a zoom the user changes
// with the wheel or the context menu. It ends only at Close or the window's close button.
class PopupDlg : public ProgramDlg {
public:
  explicit PopupDlg(wxWindow* parent);

  // UTF-8 path of the picture; empty: no picture.
  void SetImagePath(const std::string& path);
  // Zoom of the picture; 1.0 unless set.
  void SetZoom(double zoom);
  // Always wxID_CANCEL (Close or the window's close button).
  int ShowModal() override;

  // Loads the picture and shows it at the zoom in a window fitted to it. A file that does
  // not load changes nothing: the picture and the window stay as they were.
  void ShowImage();
  // The zoom steps of the wheel and the context menu (commands 22781 and 22783).
  void ZoomIn();
  void ZoomOut();
  // Context menu 327 at a point on the screen.
  void ShowContextMenu(const wxPoint& screenPoint);

  double GetZoom() const { return zoom_; }
  // The picture as shown, in pixels (0 × 0 before one is shown).
  PixelSize GetShownSize() const { return shown_; }

  // Shows a context menu at a point of the dialog; tests put their own here.
  std::function<void(wxMenu& menu, const wxPoint& clientPoint)> PopupContextMenu;

private:
  void OnMouseWheel(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  std::string imagePath_;
  double zoom_ = 1.0;
  // The window's place when it opened: it keeps its top-left corner there.
  wxRect openRect_;
  PixelSize shown_;
};
