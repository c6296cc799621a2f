#pragma once
// What the drawing view asks of the window that shows it and of the main frame around it:
// repaints, the mouse capture, the zoom frame on screen, the cursor, the status bar, the
// frame's tracking and printing flags, the context menu, the value editor's place and the
// text page. The wx window implements it; tests give a small fake. A view without a host
// (tests, pictures) draws, but has no main frame: the mouse changes nothing then.
#include <optional>

#include "base/Pt.h"
#include "drawing/DrawDevice.h"
#include "drawing/Region.h"

class ViewHost {
public:
  virtual ~ViewHost() = default;

  // --- The window ---
  // Repaints the whole client area, or only the area (client coordinates), without erasing.
  virtual void Invalidate() = 0;
  virtual void InvalidateRegion(const Region& area) { Invalidate(); }
  virtual void CaptureMouse() {}
  virtual void ReleaseMouse() {}
  // The zoom frame to show (client coordinates, normalised), replacing the one shown; none
  // hides it. A Zoom Window rubber band is drawn in the default halftone, a Zoom Dynamic
  // frame (dynamic) in white.
  virtual void ShowZoomFrame(std::optional<DeviceRect> frame, bool dynamic) {}
  // The cursor to show: 0 the system arrow, else one of the view's cursors 1491 … 1496.
  virtual void SetCursor(int cursorId) {}
  // The wait cursor while a long drawing pass runs.
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}

  // --- The main frame's status bar ---
  // "x = %.3f", "y = %.3f", "z = %.3fm" and the display scale.
  virtual void ShowCursorPosition(const Pt& p) {}
  virtual void ShowDisplayScale() {}
  // The distance between the last two clicks, "%.3f".
  virtual void ShowDistance(double metres) {}
  // The last design and drawing times (theApp().LastDesignTime, LastDrawTime).
  virtual void ShowTimes() {}

  // --- The main frame's state ---
  // m_bViewTracking: a drawing view tracks a zoom window or a dynamic zoom.
  virtual void SetViewTracking(bool on) {}
  // m_bPrinting: the drawing is being printed or shown in the print preview.
  virtual void SetPrinting(bool on) {}
  virtual bool IsPrinting() const { return false; }

  // --- Menus, editors, the text page ---
  // The context menu (313 for the drawing) at a client point.
  virtual void ShowContextMenu(int menuId, DevicePoint clientPoint) {}
  // A drawn value is about to be edited: its editor opens at this client point.
  virtual void BeginDrawnValueEdit(DevicePoint clientPoint) {}
  // The text page, when it is shown in its text mode, takes the clicked model point's x and
  // y as the insertion point of its text (its controls read first and written back).
  virtual void SetUserTextInsertionPoint(float x, float y) {}
  // When the text page is visible its Apply action places the text, and true is answered;
  // false when there is no visible text page.
  virtual bool ApplyUserText() { return false; }
};
