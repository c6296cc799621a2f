#pragma once
// The drawing device on a cairo context: the drawing view's (wxGraphicsContext's native
// context on GTK), a printer page's, a PDF page's or an image's. One device unit is one
// user unit of the context as handed over: a caller that wants other device units scales
// the context first. The device draws as a device context does:
// - a one-unit pen strokes exactly the pixels of its line, the end point left out; pens of
//   odd width are centred on pixel centres, pens wider than one unit have round ends
//   unless dashed;
// - fills cover the pixels inside the outline, right and bottom edges excluded (as a
//   region holds them); hatches are the standard 8 × 8 unit patterns aligned to the origin;
// - in opaque background mode the gaps of dashes and hatches and the cell of a text show
//   the background colour;
// - texts are laid out by pango (fonts through fontconfig): a font's positive height is its
//   character cell (ascent + descent), a negative one its character height, its width the
//   average character width; the escapement turns the text about its reference point.
// Geometry far outside the visible area is cut before it reaches cairo, whose fixed-point
// coordinates would wrap. Each call leaves the context's state as it found it.
#include <cairo.h>

#include <memory>
#include <vector>

#include "drawing/DrawDevice.h"

class CairoFonts;

class CairoDevice : public DrawDevice {
public:
  // A device on cr (referenced while the device lives) with the given capabilities; a
  // printing device for printer pages and PDF.
  CairoDevice(cairo_t* cr, const DeviceCaps& caps, bool printing = false);
  ~CairoDevice() override;
  CairoDevice(const CairoDevice&) = delete;
  CairoDevice& operator=(const CairoDevice&) = delete;

  bool IsPrinting() const override { return printing_; }
  DeviceCaps GetCaps() const override { return caps_; }

  void DrawLine(DevicePoint from, DevicePoint to) override;
  void DrawPolygon(std::span<const DevicePoint> points) override;
  void DrawArc(DevicePoint centre, int radius, double startDegrees, double sweepDegrees) override;
  void FillRect(const DeviceRect& rect, ColorRef colour) override;
  void DrawText(DevicePoint at, std::string_view text) override;
  TextMetrics GetTextMetrics() const override;
  DeviceSize GetTextExtent(std::string_view text) const override;

  cairo_t* Context() const { return cr_; }
  // While cells is set, the cell of every text asked to be drawn (turned with it, in device
  // units) is added to it, whether the text reaches the visible area or not: what a picture
  // must hold to show its texts whole.
  void RecordTextCells(std::vector<DeviceRect>* cells) { textCells_ = cells; }
  // The box, in device units, round the marks made in a colour other than white: strokes
  // with their ends, joins and dashes, fills, and the letters of texts (their outlines, not
  // their cells). Empty while x0 > x1.
  struct InkBox {
    double x0 = 1.0, y0 = 1.0, x1 = 0.0, y1 = 0.0;
    bool Empty() const { return x0 > x1 || y0 > y1; }
    void Add(double left, double top, double right, double bottom);
  };
  // While ink is set, every mark the device is asked to make grows it, whether it reaches
  // the visible area or not: on a white picture, the part that is not white lies within it.
  void RecordInk(InkBox* ink) { ink_ = ink; }
  // While boxes is set, every mark the device paints, in any colour, first adds to it a box
  // (in device units) that holds every pixel the mark may change: a picture drawn on memory
  // that is kept makes only these pixels white again.
  void RecordMarkBoxes(std::vector<InkBox>* boxes) { markBoxes_ = boxes; }
  // While measuring, the device paints nothing: what it is asked to draw only grows the ink
  // and the text cells recorded (a picture measured before it is drawn).
  void SetMeasuring(bool measuring) { measuring_ = measuring; }

private:
  // The part of user space that geometry is cut to: the clip extents with a wide margin.
  struct Box {
    double x0, y0, x1, y1;
  };
  Box SafeBox() const;
  static Box SafeBoxOf(const Box& visible);
  Box VisibleBox() const;
  // Sets the current pen's width, ends and joins; false for the null pen.
  bool UsePen() const;
  // Strokes the current path with the current pen, dashes starting dashOffset units in;
  // in opaque mode the gaps of a dashed pen show the background colour first.
  void StrokePen(double dashOffset) const;
  // Fills the current path with the current brush by the even-odd rule.
  void FillBrush() const;
  // Grows the recorded ink by the current path as stroked (or filled) in a colour.
  void InkOf(ColorRef colour, bool stroke) const;
  // A box in device units round every pixel that the current path may change when it is
  // stroked with the current pen (or filled): its points' box widened by the pen's reach.
  InkBox ReachOfPath(bool stroke) const;
  // Adds the reach of the current path to the recorded mark boxes.
  void MarkPath(bool stroke) const;
  // Whether the line from (ax, ay) to (bx, by) (user units, as DrawLine strokes it) lies
  // within the ink recorded so far, reach and all: measuring it cannot grow the ink.
  bool LiesWithinInk(double ax, double ay, double bx, double by) const;

  cairo_t* cr_;
  DeviceCaps caps_;
  bool printing_;
  CairoFonts& fonts_;  // this thread's, shared by its devices
  std::vector<DeviceRect>* textCells_ = nullptr;
  InkBox* ink_ = nullptr;
  std::vector<InkBox>* markBoxes_ = nullptr;
  bool measuring_ = false;
};

// Capabilities of a picture of width × height pixels at dpi dots per inch.
DeviceCaps ImageCaps(int width, int height, int dpi = 96);
