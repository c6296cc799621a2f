#pragma once
// The surface the drawing objects paint on: a window, a printer page or an image. The GUI
// backs it with wxWidgets; tests back it with a recording fake. Coordinates are integer
// device units with y growing downwards. The device keeps the current pen, brush, font,
// text colour, background colour and mode, and text alignment, as a device context does;
// callers that change them put the previous values back when they are done.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/ColorRef.h"

// Device coordinates and lengths that the drawing objects compute are held within
// ±kDeviceLimit: far beyond any device, and small enough that a sum of a few of them never
// leaves int, whatever size a file or a setting asks for.
inline constexpr int kDeviceLimit = 1 << 28;
// A device length or offset computed in floating point: truncated toward zero, held to
// ±kDeviceLimit; not a number gives 0.
int ToDeviceUnits(double v);
// A sum or difference of device coordinates, held to ±kDeviceLimit.
int ClampDevice(long long v);

struct DevicePoint {
  int x = 0;
  int y = 0;
  bool operator==(const DevicePoint&) const = default;
};

struct DeviceSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const DeviceSize&) const = default;
};

// left ≤ right and top ≤ bottom when normalised; right and bottom lie just outside.
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const DeviceRect&) const = default;
  DeviceRect Normalized() const;
};

struct Pen {
  bool visible = true;      // false: the null pen, nothing is stroked
  int width = 1;            // device units; below 1 strokes 1
  ColorRef colour = 0;
  std::vector<int> dashes;  // dash, gap, dash, gap … in device units; empty: solid
  bool operator==(const Pen&) const = default;
};

// The six standard hatches.
enum class HatchStyle { BackwardDiagonal, ForwardDiagonal, Cross, DiagonalCross, Horizontal, Vertical };

struct Brush {
  enum class Kind { None, Solid, Hatch };
  Kind kind = Kind::None;
  ColorRef colour = 0;
  HatchStyle hatch = HatchStyle::Cross;
  bool operator==(const Brush&) const = default;
};

// Whether the gaps of hatches, dashes and text cells show the background colour.
enum class BackgroundMode { Transparent, Opaque };

// Reference point of a drawn text: left, centre or right of the text, and its top, its
// bottom (below the descenders) or its baseline.
struct TextAlign {
  enum class Horz { Left, Centre, Right };
  enum class Vert { Top, Bottom, Baseline };
  Horz horz = Horz::Left;
  Vert vert = Vert::Top;
  bool operator==(const TextAlign&) const = default;
};

// Font request in device units. height is the height of the character cell, width the
// average character width (0: the face's own proportion); escapement (direction of the
// text line) and orientation in tenths of a degree, counter-clockwise. The face name holds
// at most kMaxFaceName characters.
struct LogFont {
  static constexpr int kMaxFaceName = 31;
  int height = 11;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int charSet = 0;
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;
  std::string faceName = "Arial";
  bool operator==(const LogFont&) const = default;
};

// Cuts a face name to LogFont::kMaxFaceName characters (never inside a UTF-8 sequence).
std::string LimitFaceName(std::string_view face);

// Metrics of the current font, device units.
struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageCharWidth = 0;
};

// What the device is: its printable area in pixels and millimetres, its resolution, and
// for a printer the whole sheet and the offset of the printable area (0 on screen).
struct DeviceCaps {
  int horzRes = 0;      // pixels across the printable area
  int vertRes = 0;
  int horzSizeMm = 0;   // millimetres across the printable area
  int vertSizeMm = 0;
  int logPixelsX = 96;  // dots per inch
  int logPixelsY = 96;
  int physicalWidth = 0;  // the whole sheet, device units
  int physicalHeight = 0;
  int physicalOffsetX = 0;  // left and top edge of the printable area on the sheet
  int physicalOffsetY = 0;
};

// Device units for one metre of paper at dpi dots per inch: 100000 hundredths of a
// millimetre converted to device units and rounded, as the printer mapping does.
int DeviceUnitsPerPaperMetre(int dpi);

class DrawDevice {
public:
  virtual ~DrawDevice() = default;

  // Print or print preview.
  virtual bool IsPrinting() const = 0;
  virtual DeviceCaps GetCaps() const = 0;

  // Straight line with the current pen.
  virtual void DrawLine(DevicePoint from, DevicePoint to) = 0;
  // Closed polygon: filled with the current brush by the even-odd rule (of two nested rings
  // only the band between them), outlined with the current pen.
  virtual void DrawPolygon(std::span<const DevicePoint> points) = 0;
  // Circular arc with the current pen, counter-clockwise as seen on the device from
  // startDegrees through sweepDegrees; 0 degrees points along +x.
  virtual void DrawArc(DevicePoint centre, int radius, double startDegrees, double sweepDegrees) = 0;
  // Fills the rectangle with a colour, no outline (grips, markers).
  virtual void FillRect(const DeviceRect& rect, ColorRef colour) = 0;
  // One line of text at the reference point of the current alignment, in the current font
  // (its escapement turns the text), text colour and background mode.
  virtual void DrawText(DevicePoint at, std::string_view text) = 0;
  // Metrics and extent in the current font.
  virtual TextMetrics GetTextMetrics() const = 0;
  virtual DeviceSize GetTextExtent(std::string_view text) const = 0;

  void SetPen(const Pen& pen) { pen_ = pen; }
  const Pen& GetPen() const { return pen_; }
  void SetBrush(const Brush& brush) { brush_ = brush; }
  const Brush& GetBrush() const { return brush_; }
  void SetFont(const LogFont& font) { font_ = font; }
  const LogFont& GetFont() const { return font_; }
  void SetTextColour(ColorRef c) { textColour_ = c; }
  ColorRef GetTextColour() const { return textColour_; }
  void SetBackgroundColour(ColorRef c) { backgroundColour_ = c; }
  ColorRef GetBackgroundColour() const { return backgroundColour_; }
  void SetBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
  BackgroundMode GetBackgroundMode() const { return backgroundMode_; }
  void SetTextAlign(TextAlign align) { textAlign_ = align; }
  TextAlign GetTextAlign() const { return textAlign_; }

private:
  Pen pen_;
  Brush brush_;
  LogFont font_;
  ColorRef textColour_ = 0;
  ColorRef backgroundColour_ = Rgb(255, 255, 255);
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  TextAlign textAlign_;
};
