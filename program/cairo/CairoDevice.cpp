#include "cairo/CairoDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "cairo/CairoFonts.h"

namespace {

// Geometry is cut to the clip extents widened by this margin, in user units, and never
// reaches past ±kSafeLimit: cairo holds device coordinates in 24.8 fixed point, which
// wraps beyond ±2^23. The margin lies beyond any pen's half width.
constexpr double kSafeMargin = 1 << 16;
constexpr double kSafeLimit = 1 << 22;
constexpr int kMaxPenWidth = 1 << 15;
// Chords of an arc that reaches beyond the safe area.
constexpr int kMaxArcChords = 1 << 16;
constexpr int kHatchSize = 8;

struct Point {
  double x, y;
};

void SetSource(cairo_t* cr, ColorRef c) { cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0); }

int PenWidthOf(const Pen& pen) { return std::clamp(pen.width, 1, kMaxPenWidth); }

// A pen of odd width is centred on pixel centres, so a one-unit line covers whole pixels.
double PenOffset(const Pen& pen) { return PenWidthOf(pen) % 2 == 1 ? 0.5 : 0.0; }

// Dash lengths cairo accepts: none negative, not all zero; empty for a solid pen.
std::vector<double> DashesOf(const Pen& pen) {
  std::vector<double> dashes;
  bool any = false;
  for (int d : pen.dashes) {
    dashes.push_back(std::clamp(d, 0, kDeviceLimit));
    any = any || d > 0;
  }
  if (!any) dashes.clear();
  return dashes;
}

// Cuts the segment a–b to the box; false when nothing is left. cut is how far the start
// moved along the segment.
template <class Box>
bool ClipSegment(const Box& box, Point& a, Point& b, double& cut) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0.0, t1 = 1.0;
  // The part where p·t ≤ q.
  auto keep = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!keep(-dx, a.x - box.x0) || !keep(dx, box.x1 - a.x) || !keep(-dy, a.y - box.y0) || !keep(dy, box.y1 - a.y))
    return false;
  const Point start = a;
  a = {start.x + t0 * dx, start.y + t0 * dy};
  b = {start.x + t1 * dx, start.y + t1 * dy};
  cut = t0 * std::hypot(dx, dy);
  return true;
}

// Cuts a closed polygon to the box, one side after the other. Inside the box every point
// keeps its even-odd parity: what is cut away is replaced by runs along the box's sides.
template <class Box>
std::vector<Point> ClipPolygon(const Box& box, std::vector<Point> ring) {
  auto side = [&](auto inside, auto cross) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point& p = ring[i];
      const Point& q = ring[(i + 1) % ring.size()];
      const bool pIn = inside(p), qIn = inside(q);
      if (pIn) out.push_back(p);
      if (pIn != qIn) out.push_back(cross(p, q));
    }
    ring = std::move(out);
  };
  auto atX = [](double x) {
    return [x](const Point& p, const Point& q) { return Point{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](double y) {
    return [y](const Point& p, const Point& q) { return Point{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  side([&](const Point& p) { return p.x >= box.x0; }, atX(box.x0));
  side([&](const Point& p) { return p.x <= box.x1; }, atX(box.x1));
  side([&](const Point& p) { return p.y >= box.y0; }, atY(box.y0));
  side([&](const Point& p) { return p.y <= box.y1; }, atY(box.y1));
  return ring;
}

void AddRing(cairo_t* cr, const std::vector<Point>& ring) {
  for (const Point& p : ring) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// The rows of the standard hatches, the leftmost pixel in the high bit.
const unsigned char* HatchRows(HatchStyle style) {
  static constexpr unsigned char kHorizontal[8] = {0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00};
  static constexpr unsigned char kVertical[8] = {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
  static constexpr unsigned char kForwardDiagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};  // "\"
  static constexpr unsigned char kBackwardDiagonal[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};  // "/"
  static constexpr unsigned char kCross[8] = {0x08, 0x08, 0x08, 0xff, 0x08, 0x08, 0x08, 0x08};
  static constexpr unsigned char kDiagonalCross[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  switch (style) {
    case HatchStyle::Horizontal: return kHorizontal;
    case HatchStyle::Vertical: return kVertical;
    case HatchStyle::ForwardDiagonal: return kForwardDiagonal;
    case HatchStyle::BackwardDiagonal: return kBackwardDiagonal;
    case HatchStyle::DiagonalCross: return kDiagonalCross;
    case HatchStyle::Cross: break;
  }
  return kCross;
}

uint32_t OpaquePixel(ColorRef c) {
  return 0xFF000000u | static_cast<uint32_t>(RedOf(c)) << 16 | static_cast<uint32_t>(GreenOf(c)) << 8 |
         static_cast<uint32_t>(BlueOf(c));
}

// The hatch as a repeating 8 × 8 pattern in user units, its gaps in the background colour
// or clear.
cairo_pattern_t* CreateHatchPattern(HatchStyle style, ColorRef colour, const ColorRef* background) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatchSize, kHatchSize);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  if (data) {
    const int stride = cairo_image_surface_get_stride(tile);
    const unsigned char* rows = HatchRows(style);
    for (int y = 0; y < kHatchSize; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < kHatchSize; ++x)
        row[x] = rows[y] & (0x80 >> x) ? OpaquePixel(colour) : background ? OpaquePixel(*background) : 0u;
    }
    cairo_surface_mark_dirty(tile);
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

constexpr ColorRef kWhiteInk = Rgb(255, 255, 255);

}  // namespace

void CairoDevice::InkBox::Add(double left, double top, double right, double bottom) {
  if (!(left <= right && top <= bottom)) return;
  if (Empty()) {
    *this = {left, top, right, bottom};
    return;
  }
  x0 = std::min(x0, left);
  y0 = std::min(y0, top);
  x1 = std::max(x1, right);
  y1 = std::max(y1, bottom);
}

CairoDevice::InkBox CairoDevice::ReachOfPath(bool stroke) const {
  // Half the pen's width reaches to the corner of a square end or, times the miter limit, to
  // the tip of a mitred join; a unit more for cairo's fixed point.
  double x0, y0, x1, y1;
  cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
  double reach = 1.0;
  if (stroke) {
    const double corner = cairo_get_line_join(cr_) == CAIRO_LINE_JOIN_MITER
                              ? std::max(cairo_get_miter_limit(cr_), std::numbers::sqrt2)
                              : std::numbers::sqrt2;
    reach += cairo_get_line_width(cr_) / 2.0 * corner;
  }
  x0 -= reach;
  y0 -= reach;
  x1 += reach;
  y1 += reach;
  cairo_user_to_device(cr_, &x0, &y0);
  cairo_user_to_device(cr_, &x1, &y1);
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

void CairoDevice::MarkPath(bool stroke) const {
  if (markBoxes_) markBoxes_->push_back(ReachOfPath(stroke));
}

void CairoDevice::InkOf(ColorRef colour, bool stroke) const {
  if (!ink_ || (colour & 0xFFFFFF) == kWhiteInk) return;
  if (!ink_->Empty()) {
    // A mark within the ink so far cannot grow it: its exact outline is not laid out.
    const InkBox reach = ReachOfPath(stroke);
    if (reach.x0 >= ink_->x0 && reach.x1 <= ink_->x1 && reach.y0 >= ink_->y0 && reach.y1 <= ink_->y1) return;
  }
  double x0, y0, x1, y1;
  (stroke ? cairo_stroke_extents : cairo_fill_extents)(cr_, &x0, &y0, &x1, &y1);
  cairo_user_to_device(cr_, &x0, &y0);
  cairo_user_to_device(cr_, &x1, &y1);
  ink_->Add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

bool CairoDevice::LiesWithinInk(double ax, double ay, double bx, double by) const {
  if (!ink_ || ink_->Empty()) return false;
  // Only where user space is device space shifted: otherwise the stroke is measured.
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  if (m.xx != 1.0 || m.yx != 0.0 || m.xy != 0.0 || m.yy != 1.0) return false;
  // The reach of ReachOfPath for the line's path as UsePen strokes it, and a little more:
  // cairo holds the points in 24.8 fixed point, which moves them by up to 1/512 unit.
  const int width = PenWidthOf(GetPen());
  const double corner = width == 1 ? std::max(cairo_get_miter_limit(cr_), std::numbers::sqrt2) : std::numbers::sqrt2;
  const double reach = 1.0 + width / 2.0 * corner + 1.0 / 64.0;
  const double x0 = std::min(ax, bx) - reach + m.x0, x1 = std::max(ax, bx) + reach + m.x0;
  const double y0 = std::min(ay, by) - reach + m.y0, y1 = std::max(ay, by) + reach + m.y0;
  return x0 >= ink_->x0 && x1 <= ink_->x1 && y0 >= ink_->y0 && y1 <= ink_->y1;
}

CairoDevice::CairoDevice(cairo_t* cr, const DeviceCaps& caps, bool printing)
    : cr_(cairo_reference(cr)), caps_(caps), printing_(printing), fonts_(CairoFonts::OfThisThread()) {}

CairoDevice::~CairoDevice() { cairo_destroy(cr_); }

CairoDevice::Box CairoDevice::VisibleBox() const {
  Box b{};
  cairo_clip_extents(cr_, &b.x0, &b.y0, &b.x1, &b.y1);
  return b;
}

CairoDevice::Box CairoDevice::SafeBox() const { return SafeBoxOf(VisibleBox()); }

CairoDevice::Box CairoDevice::SafeBoxOf(const Box& v) {
  return {std::max(v.x0 - kSafeMargin, -kSafeLimit), std::max(v.y0 - kSafeMargin, -kSafeLimit),
          std::min(v.x1 + kSafeMargin, kSafeLimit), std::min(v.y1 + kSafeMargin, kSafeLimit)};
}

bool CairoDevice::UsePen() const {
  const Pen& pen = GetPen();
  const int width = PenWidthOf(pen);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, width > 1 && DashesOf(pen).empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  return pen.visible;
}

void CairoDevice::StrokePen(double dashOffset) const {
  const Pen& pen = GetPen();
  const std::vector<double> dashes = DashesOf(pen);
  if (!dashes.empty()) {
    if (GetBackgroundMode() == BackgroundMode::Opaque) {
      SetSource(cr_, GetBackgroundColour());
      InkOf(GetBackgroundColour(), true);
      if (!measuring_) cairo_stroke_preserve(cr_);
    }
    cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), dashOffset);
  }
  SetSource(cr_, pen.colour);
  InkOf(pen.colour, true);
  if (measuring_) {
    cairo_new_path(cr_);
    return;
  }
  MarkPath(true);
  cairo_stroke(cr_);
}

void CairoDevice::FillBrush() const {
  const Brush& brush = GetBrush();
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  switch (brush.kind) {
    case Brush::Kind::None:
      cairo_new_path(cr_);
      return;
    case Brush::Kind::Solid:
      SetSource(cr_, brush.colour);
      InkOf(brush.colour, false);
      if (measuring_) {
        cairo_new_path(cr_);
        return;
      }
      MarkPath(false);
      cairo_fill(cr_);
      return;
    case Brush::Kind::Hatch: {
      const ColorRef background = GetBackgroundColour();
      const bool opaque = GetBackgroundMode() == BackgroundMode::Opaque;
      InkOf(brush.colour, false);
      if (opaque) InkOf(background, false);
      if (measuring_) {
        cairo_new_path(cr_);
        return;
      }
      MarkPath(false);
      cairo_pattern_t* pattern = CreateHatchPattern(brush.hatch, brush.colour, opaque ? &background : nullptr);
      cairo_set_source(cr_, pattern);
      cairo_fill(cr_);
      cairo_pattern_destroy(pattern);
      return;
    }
  }
}

void CairoDevice::DrawLine(DevicePoint from, DevicePoint to) {
  if (measuring_ && !ink_) return;  // only texts have cells
  if (!GetPen().visible || from == to) return;
  // On pixel centres; a line with flat ends moves back by as much along its main axis, so
  // that it covers the pixels from its start up to, not including, its end.
  const Pen& pen = GetPen();
  const double o = PenOffset(pen);
  const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  const bool dashed = std::any_of(pen.dashes.begin(), pen.dashes.end(), [](int d) { return d > 0; });
  const bool flatEnds = PenWidthOf(pen) == 1 || dashed;  // as UsePen sets the ends
  const double back = flatEnds ? o / std::max(std::fabs(dx), std::fabs(dy)) : 0.0;
  Point a{from.x + o - back * dx, from.y + o - back * dy}, b{to.x + o - back * dx, to.y + o - back * dy};
  if (measuring_ && LiesWithinInk(a.x, a.y, b.x, b.y)) return;  // the line cannot grow the ink
  const Box visible = VisibleBox();
  if (!ink_) {
    // A line whose reach (its ends, round or square, half its width and a unit beyond) lies
    // wholly outside the visible area paints nothing: a band of a picture passes over
    // the lines of the other bands.
    const double reach = 1.0 + PenWidthOf(pen) / 2.0 * std::numbers::sqrt2;
    if (std::max(a.x, b.x) + reach < visible.x0 || std::min(a.x, b.x) - reach > visible.x1 ||
        std::max(a.y, b.y) + reach < visible.y0 || std::min(a.y, b.y) - reach > visible.y1)
      return;
  }
  cairo_save(cr_);
  cairo_new_path(cr_);
  UsePen();
  double cut = 0.0;
  if (!ClipSegment(SafeBoxOf(visible), a, b, cut)) {
    cairo_restore(cr_);
    return;
  }
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  StrokePen(cut);
  cairo_restore(cr_);
}

void CairoDevice::DrawPolygon(std::span<const DevicePoint> points) {
  if (measuring_ && !ink_) return;  // only texts have cells
  if (points.size() < 2) return;
  const Box safe = SafeBox();
  auto ring = [&](double o) {
    std::vector<Point> r;
    r.reserve(points.size());
    for (const DevicePoint& p : points) r.push_back({p.x + o, p.y + o});
    return ClipPolygon(safe, std::move(r));
  };
  cairo_save(cr_);
  cairo_new_path(cr_);
  // The fill covers the pixels inside the corners; the outline runs through the corner
  // pixels, as a device context draws it.
  if (GetBrush().kind != Brush::Kind::None && points.size() >= 3) {
    AddRing(cr_, ring(0.0));
    FillBrush();
  }
  if (UsePen()) {
    const std::vector<Point> outline = ring(PenOffset(GetPen()));
    if (outline.size() >= 2) {
      cairo_new_path(cr_);
      AddRing(cr_, outline);
      StrokePen(0.0);
    }
  }
  cairo_restore(cr_);
}

void CairoDevice::DrawArc(DevicePoint centre, int radius, double startDegrees, double sweepDegrees) {
  if ((measuring_ && !ink_) || !GetPen().visible || radius <= 0 || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) ||
      sweepDegrees == 0.0)
    return;
  const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
  const double start = std::fmod(startDegrees, 360.0);
  const double o = PenOffset(GetPen());
  const double cx = centre.x + o, cy = centre.y + o, r = radius;
  const double reach = r + PenWidthOf(GetPen());
  const Box visible = VisibleBox();
  if (!ink_ && (cx + reach < visible.x0 || cx - reach > visible.x1 || cy + reach < visible.y0 || cy - reach > visible.y1))
    return;

  cairo_save(cr_);
  cairo_new_path(cr_);
  UsePen();
  const Box safe = SafeBox();
  if (cx - r >= safe.x0 && cx + r <= safe.x1 && cy - r >= safe.y0 && cy + r <= safe.y1) {
    // Counter-clockwise on the device, whose y grows downwards, is cairo's negative sense.
    const double a0 = -Radians(start), a1 = -Radians(start + sweep);
    if (sweep > 0.0) cairo_arc_negative(cr_, cx, cy, r, a0, a1);
    else cairo_arc(cr_, cx, cy, r, a0, a1);
  } else {
    // Chords that stray from the circle by a quarter unit at most, cut to the safe area.
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - 0.25 / r));
    const int n = static_cast<int>(std::clamp(std::ceil(Radians(std::fabs(sweep)) / step), 1.0, 1.0 * kMaxArcChords));
    auto at = [&](int i) {
      const double t = Radians(start + sweep * i / n);
      return Point{cx + r * std::cos(t), cy - r * std::sin(t)};
    };
    Point previous = at(0);
    bool joined = false;
    for (int i = 1; i <= n; ++i) {
      const Point next = at(i);
      Point a = previous, b = next;
      double cut = 0.0;
      if (ClipSegment(safe, a, b, cut)) {
        if (!joined || cut > 0.0) cairo_move_to(cr_, a.x, a.y);
        cairo_line_to(cr_, b.x, b.y);
        joined = b.x == next.x && b.y == next.y;
      } else {
        joined = false;
      }
      previous = next;
    }
  }
  StrokePen(0.0);
  cairo_restore(cr_);
}

void CairoDevice::FillRect(const DeviceRect& rect, ColorRef colour) {
  if (measuring_ && !ink_) return;  // only texts have cells
  const Box safe = SafeBox();
  const double x0 = std::max<double>(std::min(rect.left, rect.right), safe.x0);
  const double x1 = std::min<double>(std::max(rect.left, rect.right), safe.x1);
  const double y0 = std::max<double>(std::min(rect.top, rect.bottom), safe.y0);
  const double y1 = std::min<double>(std::max(rect.top, rect.bottom), safe.y1);
  if (x0 >= x1 || y0 >= y1) return;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  SetSource(cr_, colour);
  InkOf(colour, false);
  if (measuring_) {
    cairo_new_path(cr_);
  } else {
    MarkPath(false);
    cairo_fill(cr_);
  }
  cairo_restore(cr_);
}

namespace {

int ExtentWidth(double referenceWidth, const CairoFonts::Font& font) {
  const double w = referenceWidth * font.scale * font.xScale;
  return static_cast<int>(std::lround(std::clamp(w, 0.0, 1.0 * kDeviceLimit)));
}

}  // namespace

void CairoDevice::DrawText(DevicePoint at, std::string_view text) {
  const CairoFonts::Font font = fonts_.Resolve(GetFont());
  const CairoFonts::Line& line = fonts_.Layout(font, text);
  const TextMetrics& m = font.metrics;
  const int cx = ExtentWidth(line.width, font);

  // The cell in text coordinates: x along the line, y down across it, the reference
  // point at the origin.
  const TextAlign align = GetTextAlign();
  const int left = align.horz == TextAlign::Horz::Left ? 0 : align.horz == TextAlign::Horz::Centre ? -(cx / 2) : -cx;
  const int top = align.vert == TextAlign::Vert::Top ? 0 : align.vert == TextAlign::Vert::Baseline ? -m.ascent : -m.height;

  // The escapement turns the line counter-clockwise on the device.
  const double angle = Radians(std::fmod(GetFont().escapement, 3600) / 10.0);
  const double c = std::cos(angle), s = std::sin(angle);
  auto onDevice = [&](double x, double y) { return Point{at.x + x * c + y * s, at.y - x * s + y * c}; };
  const Point corners[4] = {onDevice(left, top), onDevice(left + cx, top), onDevice(left + cx, top + m.height),
                            onDevice(left, top + m.height)};
  const Box visible = VisibleBox(), safe = SafeBox();
  Box cell{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) {
    cell = {std::min(cell.x0, p.x), std::min(cell.y0, p.y), std::max(cell.x1, p.x), std::max(cell.y1, p.y)};
  }
  if (textCells_ && cx > 0)
    textCells_->push_back({ToDeviceUnits(std::floor(cell.x0)), ToDeviceUnits(std::floor(cell.y0)),
                           ToDeviceUnits(std::ceil(cell.x1)), ToDeviceUnits(std::ceil(cell.y1))});
  // A text reaching out of the safe area is far larger than anything that can be looked at.
  if (cell.x0 < safe.x0 || cell.x1 > safe.x1 || cell.y0 < safe.y0 || cell.y1 > safe.y1) return;
  // The box of the letters' outlines (with their underline and strikeout) as pango places
  // them in the cell: x along the line, y down from the baseline; in device units, which are
  // the context's user units as handed over (the caller's transform). Empty without letters.
  auto lettersBox = [&] {
    PangoRectangle letters;
    pango_layout_get_extents(line.layout.get(), &letters, nullptr);
    InkBox device;
    if (letters.width <= 0 || letters.height <= 0) return device;
    const double sx = font.scale * font.xScale, sy = font.scale;
    auto along = [&](double units) { return left + sx * units / PANGO_SCALE; };
    auto across = [&](double units) { return top + m.ascent + sy * (units / PANGO_SCALE - line.baseline); };
    const double lx0 = along(letters.x), lx1 = along(letters.x + letters.width);
    const double ly0 = across(letters.y), ly1 = across(letters.y + letters.height);
    const Point ends[4] = {onDevice(lx0, ly0), onDevice(lx1, ly0), onDevice(lx1, ly1), onDevice(lx0, ly1)};
    Box box{ends[0].x, ends[0].y, ends[0].x, ends[0].y};
    for (const Point& p : ends)
      box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    double bx0 = box.x0, by0 = box.y0, bx1 = box.x1, by1 = box.y1;
    cairo_user_to_device(cr_, &bx0, &by0);
    cairo_user_to_device(cr_, &bx1, &by1);
    device.Add(std::min(bx0, bx1), std::min(by0, by1), std::max(bx0, bx1), std::max(by0, by1));
    return device;
  };
  if (ink_) {
    // The cell's background in opaque mode, and the letters.
    if (GetBackgroundMode() == BackgroundMode::Opaque && cx > 0 && (GetBackgroundColour() & 0xFFFFFF) != kWhiteInk)
      ink_->Add(cell.x0, cell.y0, cell.x1, cell.y1);
    if ((GetTextColour() & 0xFFFFFF) != kWhiteInk) {
      const InkBox letters = lettersBox();
      if (!letters.Empty()) ink_->Add(letters.x0, letters.y0, letters.x1, letters.y1);
    }
  }
  if (measuring_ || cell.x1 < visible.x0 || cell.x0 > visible.x1 || cell.y1 < visible.y0 || cell.y0 > visible.y1) return;
  if (markBoxes_) {
    // The cell and the letters, a unit wider for the pixels they reach into.
    double x0 = cell.x0 - 1.0, y0 = cell.y0 - 1.0, x1 = cell.x1 + 1.0, y1 = cell.y1 + 1.0;
    cairo_user_to_device(cr_, &x0, &y0);
    cairo_user_to_device(cr_, &x1, &y1);
    InkBox box;
    box.Add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    const InkBox letters = lettersBox();
    if (!letters.Empty()) box.Add(letters.x0 - 1.0, letters.y0 - 1.0, letters.x1 + 1.0, letters.y1 + 1.0);
    markBoxes_->push_back(box);
  }

  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_translate(cr_, at.x, at.y);
  cairo_rotate(cr_, -angle);
  if (GetBackgroundMode() == BackgroundMode::Opaque && cx > 0) {
    cairo_rectangle(cr_, left, top, cx, m.height);
    SetSource(cr_, GetBackgroundColour());
    cairo_fill(cr_);
  }
  cairo_translate(cr_, left, top + m.ascent);
  cairo_scale(cr_, font.scale * font.xScale, font.scale);
  cairo_move_to(cr_, 0.0, -line.baseline);
  SetSource(cr_, GetTextColour());
  pango_cairo_show_layout(cr_, line.layout.get());
  cairo_restore(cr_);
}

TextMetrics CairoDevice::GetTextMetrics() const { return fonts_.Resolve(GetFont()).metrics; }

DeviceSize CairoDevice::GetTextExtent(std::string_view text) const {
  const CairoFonts::Font font = fonts_.Resolve(GetFont());
  const CairoFonts::Line& line = fonts_.Layout(font, text);
  return {ExtentWidth(line.width, font), font.metrics.height};
}

DeviceCaps ImageCaps(int width, int height, int dpi) {
  if (dpi <= 0) dpi = 96;
  DeviceCaps caps;
  caps.horzRes = caps.physicalWidth = width;
  caps.vertRes = caps.physicalHeight = height;
  caps.horzSizeMm = static_cast<int>(std::lround(width * 25.4 / dpi));
  caps.vertSizeMm = static_cast<int>(std::lround(height * 25.4 / dpi));
  caps.logPixelsX = caps.logPixelsY = dpi;
  return caps;
}
