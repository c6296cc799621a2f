#pragma once
// One entry of a drawing view's zoom list: the zoom window in client coordinates, the client
// size it was made for, the scroll position, the pan offset, the projection and the
// magnification relative to the fitted drawing. The view's current entry drives its
// projection; the document's [VIEWS] record keeps the current entry of the active view.
#include "base/Pt.h"
#include "drawing/DrawDevice.h"
#include "drawing/DrawView.h"

class TextStream;
class TextWriter;

class Zoom {
public:
  Zoom() = default;
  explicit Zoom(const DeviceRect& window) { SetWindowRect(window); }
  virtual ~Zoom() = default;
  Zoom(const Zoom&) = default;
  Zoom& operator=(const Zoom&) = default;

  // The window, normalised (left ≤ right, top ≤ bottom).
  void SetWindowRect(const DeviceRect& window) { Window = window.Normalized(); }
  void SetOffset(int x, int y) { OffsetX = x; OffsetY = y; }
  void SetScale(double factor) { Factor = factor; }

  // The client size times the factor, each truncated: the view's scroll extent.
  DeviceSize GetScaledClientSize() const;
  // The window has a width or a height of at least one device unit; a zoom window of no size
  // (two clicks on one point) magnifies to no finite factor and is ignored.
  bool HasWindowSize() const;
  // The factor that fits the window into the client size with a margin of 5 %; the entry's
  // own factor for a window of no size.
  double FitScale() const;
  // The scroll position after zooming into the window, at least 0 each way.
  DevicePoint ScrollForWindow() const;
  // The offset (ox, oy) scaled from the old factor a to the new factor b in the integer
  // arithmetic of the stored offsets (see the .cpp); an old factor too small to divide by
  // keeps the offset.
  static DevicePoint RescaleOffset(double a, double b, int ox, int oy);

  // Window left, top, right, bottom, client width, height, scroll x, y, view type, direction
  // (each value followed by one blank), factor and offset x, y, with the blanks the [VIEWS]
  // record has; no line end.
  void WriteText(TextWriter& out) const;
  // The same fields in that order; a record cut short or a value of the wrong kind leaves the
  // entry as it was. False then.
  bool ReadText(TextStream& in);

  DeviceRect Window{0, 0, 1, 1};
  int ClientWidth = 1;
  int ClientHeight = 1;
  int ScrollX = 0;
  int ScrollY = 0;
  int OffsetX = 0;  // device offset added to every projected point (pan)
  int OffsetY = 0;
  int Type = kViewIsometric;
  Pt Direction{-1.0, -1.0, 1.0};  // view direction of the 3-D view
  double Factor = 1.0;            // magnification relative to the fitted drawing
};
