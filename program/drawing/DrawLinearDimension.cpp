/*
 * Implements a linear dimension: six stored points lie in one coordinate plane, and the drawn
 * members (extension lines, dimension line, end marks, text, point markers) are rebuilt from them.
 * Setting an origin or placing the dimension line projects every stored point into the plane
 * through the new point. PlaceDimLine derives the dimension line's ends for a horizontal,
 * vertical, aligned or rotated orientation. BuildMembers turns the style's paper sizes into model
 * sizes and lays out the members for a view. Draw, GetRegion and WriteDxf rebuild the members
 * before they use them, while Move, Rotate, Mirror and Scale change only the stored points.
 */
#include "drawing/DrawLinearDimension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "drawing/DimensionStyle.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"

namespace {

// A projected line pointing this far round from +x or farther reads the other way.
constexpr double kLeftFrom = 1.5739379194484395;
// A direction strictly between kLeftFrom and kLeftTo reads the other way; exactly π/2 or 3π/2 lies
// outside that range and keeps its way.
constexpr double kLeftTo = 4.709247387730961;

}  // namespace

// The built members are not copied, because BuildMembers remakes them from the stored points
// before they are used.
DrawLinearDimension::DrawLinearDimension(const DrawLinearDimension& o) : DrawObj(o) { *this = o; }

DrawLinearDimension& DrawLinearDimension::operator=(const DrawLinearDimension& o) {
  if (this == &o) return *this;
  DrawObj::operator=(o);
  DimOrientation = o.DimOrientation;
  DimPlane = o.DimPlane;
  ExtLineOrigins = o.ExtLineOrigins;
  DimLineLocation = o.DimLineLocation;
  DimLineEnds = o.DimLineEnds;
  DimTextLocation = o.DimTextLocation;
  DimText = o.DimText;
  Label = o.Label;
  RotationAngle = o.RotationAngle;
  AutoText = o.AutoText;
  CenteredText = o.CenteredText;
  TextHorzAlign = o.TextHorzAlign;
  return *this;
}

bool DrawLinearDimension::operator==(const DrawLinearDimension& o) const {
  return IsEqual(o) && DimOrientation == o.DimOrientation && DimPlane == o.DimPlane &&
         RotationAngle == o.RotationAngle && ExtLineOrigins[0] == o.ExtLineOrigins[0] &&
         ExtLineOrigins[1] == o.ExtLineOrigins[1] && DimLineLocation == o.DimLineLocation &&
         DimLineEnds[0] == o.DimLineEnds[0] && DimLineEnds[1] == o.DimLineEnds[1] &&
         DimTextLocation == o.DimTextLocation && DimText == o.DimText && Label == o.Label &&
         TextHorzAlign == o.TextHorzAlign && AutoText == o.AutoText && CenteredText == o.CenteredText;
}

template <class F>
void DrawLinearDimension::ForEachStoredPoint(F f) {
  for (Pt* p : {&ExtLineOrigins[0], &ExtLineOrigins[1], &DimLineLocation, &DimLineEnds[0], &DimLineEnds[1],
                &DimTextLocation})
    f(*p);
}

// --- Plane axes: p is the plane's first axis and q its second ---

double DrawLinearDimension::AxisP(const Pt& v) const { return DimPlane == kPlaneYZ ? v.y : v.x; }

// Plane XY maps to (x, y), XZ to (x, z) and YZ to (y, z); any other DimPlane value is treated as
// XY.
double DrawLinearDimension::AxisQ(const Pt& v) const { return DimPlane == kPlaneXZ || DimPlane == kPlaneYZ ? v.z : v.y; }

Pt DrawLinearDimension::PlaneVector(double dp, double dq) const {
  switch (DimPlane) {
    case kPlaneXZ: return Pt(dp, 0.0, dq);
    case kPlaneYZ: return Pt(0.0, dp, dq);
    default: return Pt(dp, dq, 0.0);
  }
}

double DrawLinearDimension::PlaneAngle(const Pt& a, const Pt& b) const {
  switch (DimPlane) {
    case kPlaneXZ: return a.AngleXZ(b);
    case kPlaneYZ: return a.AngleYZ(b);
    default: return a.AngleXY(b);
  }
}

// Gives all six stored points p's coordinate across the plane, so they all lie in the plane
// through p.
void DrawLinearDimension::ProjectIntoPlane(const Pt& p) {
  ForEachStoredPoint([&](Pt& q) {
    if (DimPlane == kPlaneXZ) q.y = p.y;
    else if (DimPlane == kPlaneYZ) q.x = p.x;
    else q.z = p.z;
  });
}

// Only horizontal and vertical dimensions can be reversed. That happens when the first origin lies
// further along p (horizontal) or q (vertical) than the second.
bool DrawLinearDimension::OriginsReversed() const {
  const Pt& o0 = ExtLineOrigins[0];
  const Pt& o1 = ExtLineOrigins[1];
  return (DimOrientation == kHorizontal && AxisP(o0) > AxisP(o1)) ||
         (DimOrientation == kVertical && AxisQ(o0) > AxisQ(o1));
}

void DrawLinearDimension::OrderOrigins() {
  if (OriginsReversed()) std::swap(ExtLineOrigins[0], ExtLineOrigins[1]);
}

double DrawLinearDimension::DirectionAngle() const {
  return OriginsReversed() ? PlaneAngle(ExtLineOrigins[1], ExtLineOrigins[0])
                           : PlaneAngle(ExtLineOrigins[0], ExtLineOrigins[1]);
}

double DrawLinearDimension::GetDirectionAngle() {
  OrderOrigins();
  return DirectionAngle();
}

// The origins are not ordered here; SetExtLineOrigin2 orders them. The ends come out right only
// once both origins are set, because PlaceDimLine reads them.
void DrawLinearDimension::SetExtLineOrigin1(const Pt& p) {
  ExtLineOrigins[0] = p;
  ProjectIntoPlane(p);
}

void DrawLinearDimension::SetExtLineOrigin2(const Pt& p) {
  ExtLineOrigins[1] = p;
  ProjectIntoPlane(p);
  OrderOrigins();
}

void DrawLinearDimension::SetDimLineLocation(const Pt& p) {
  DimLineLocation = p;
  PlaceDimLine(p);
}

// Worked example, horizontal in XY: origins (0,0) and (5,2) with location (3,4) give ends (0,4)
// and (5,4).
void DrawLinearDimension::PlaceDimLine(const Pt& location) {
  ProjectIntoPlane(location);
  const Pt l = location;
  const Pt& o0 = ExtLineOrigins[0];
  const Pt& o1 = ExtLineOrigins[1];
  Pt& e0 = DimLineEnds[0];
  Pt& e1 = DimLineEnds[1];
  // Unit vectors along (u) and square to (n) the direction a, in the plane.
  auto along = [&](double a) { return PlaneVector(std::cos(a), std::sin(a)); };
  auto across = [&](double a) { return PlaneVector(-std::sin(a), std::cos(a)); };
  auto dot = [&](const Pt& v, const Pt& w) { return AxisP(v) * AxisP(w) + AxisQ(v) * AxisQ(w); };
  auto times = [](const Pt& v, double k) { return Pt(v.x * k, v.y * k, v.z * k); };
  switch (DimOrientation) {
    case kHorizontal:
      e0 = o0 + PlaneVector(0.0, AxisQ(l) - AxisQ(o0));
      e1 = o1 + PlaneVector(0.0, AxisQ(l) - AxisQ(o1));
      break;
    case kVertical:
      e0 = o0 + PlaneVector(AxisP(l) - AxisP(o0), 0.0);
      e1 = o1 + PlaneVector(AxisP(l) - AxisP(o1), 0.0);
      break;
    // Both ends move by the signed distance h of the location from the line through the origins,
    // measured along its normal, so the dimension line stays parallel to the origins.
    case kAligned: {
      const Pt n = across(GetDirectionAngle());
      const double h = dot(l - o0, n);
      e0 = o0 + times(n, h);
      e1 = o1 + times(n, h);
      break;
    }
    // e0 is o0 moved along n onto the location's line. e1 lies beyond e0 by the part of o1 - o0
    // along u, so the line runs at RotationAngle whatever the direction of the origins.
    case kRotated: {
      const double a = DegToRad(RotationAngle);
      const Pt u = along(a), n = across(a);
      e0 = o0 + times(n, dot(l - o0, n));
      e1 = e0 + times(u, dot(o1 - o0, u));
      break;
    }
    default:
      break;
  }
}

// Example: origins (0,0) and (3,4) give 3 horizontal, 4 vertical and 5 aligned. Rotated at 0
// degrees gives |cos(direction)|·5 = 0.6·5 = 3; the default branch covers kRotated and any other
// value.
double DrawLinearDimension::GetMeasuredLength() const {
  const double dp = AxisP(ExtLineOrigins[1]) - AxisP(ExtLineOrigins[0]);
  const double dq = AxisQ(ExtLineOrigins[1]) - AxisQ(ExtLineOrigins[0]);
  const double d = std::sqrt(dp * dp + dq * dq);
  switch (DimOrientation) {
    case kHorizontal: return std::fabs(dp);
    case kVertical: return std::fabs(dq);
    case kAligned: return d;
    default: return std::fabs(std::cos(DirectionAngle() - DegToRad(RotationAngle))) * d;
  }
}

std::string DrawLinearDimension::GetDimensionText() const {
  // Text typed by hand is used unless AutoText is set or the text is empty; without a style the
  // result is an empty string.
  if (!AutoText && !DimText.empty()) return DimText;
  const DimensionStyle* style = GetDimStyle();
  if (!style) return "";
  double v = GetMeasuredLength() * style->MeasurementFactor;
  int decimals = style->Decimals;
  // Adaptive overrides the style's Decimals. Examples: 0.255 becomes 25.5 and 0.25 becomes 25. At
  // one or above, 2.125 keeps three decimals and 2.12 keeps two. The added 0.001 lifts values
  // lying a hair below a whole digit.
  if (style->Adaptive) {
    // Below one: ×100 (m to cm with factor 1) with one decimal when it has one; else two
    // or three decimals.
    if (v < 1.0) {
      v *= 100.0;
      decimals = std::fmod(v * 10.0 + 0.001, 10.0) > 0.5 ? 1 : 0;
    } else {
      decimals = std::fmod(v * 1000.0 + 0.001, 10.0) > 0.5 ? 3 : 2;
    }
  }
  // A measured half (62.5 mm) is written as one, whatever noise the coordinates left.
  return FormatRounded(v, decimals, Doc->GetDecimalSeparator());
}

bool DrawLinearDimension::HasLength() const { return GetMeasuredLength() > kZeroTolerance; }

// A null view counts as a plan view looking straight down. A dimension in an XZ or YZ plane is
// hidden in plan, in the other side view, and in 3D within 0.1 rad of looking straight down. One
// in XY is hidden in both side views and in 3D within 0.1 rad of a level view. Looking up and
// looking down count alike.
bool DrawLinearDimension::IsVisibleIn(const DrawView* view) const {
  if (!HasLength() || !GetDimStyle()) return false;
  const int type = view ? view->GetViewType() : kViewPlan;
  const double elevation = view ? std::fabs(Pt().Elevation(view->GetViewDirection())) : kHalfPi;
  switch (DimPlane) {
    case kPlaneXZ:
      if (type == kViewYZ || type == kViewPlan) return false;
      return !(type == kView3D && std::fabs(elevation - kHalfPi) <= 0.1);
    case kPlaneYZ:
      if (type == kViewXZ || type == kViewPlan) return false;
      return !(type == kView3D && std::fabs(elevation - kHalfPi) <= 0.1);
    default:
      if (type == kViewXZ || type == kViewYZ) return false;
      return !(type == kView3D && elevation < 0.1);
  }
}

void DrawLinearDimension::Build(const DrawView* view) {
  if (!IsVisibleIn(view)) return;
  BuildMembers(view, *GetDimStyle());  // visible: the style, and so the document, exist
}

void DrawLinearDimension::BuildMembers(const DrawView* view, const DimensionStyle& style) {
  std::vector<DrawObj*> members{&DimLine, &Text};
  for (auto* group : {&ExtLines, &Ticks})
    for (DrawLine& l : *group) members.push_back(&l);
  for (DrawLine& l : ArrowLines) members.push_back(&l);
  for (DrawArc& c : Circles) members.push_back(&c);
  for (DrawPoint& p : Points) members.push_back(&p);
  for (DrawObj* m : members) m->CopyAttributes(*this);
  for (DrawArc& c : Circles) {
    c.phiXX = DimPlane == kPlaneXZ ? kHalfPi : 0.0;
    c.phiYY = DimPlane == kPlaneYZ ? kHalfPi : 0.0;
  }
  Text.HorzAlign = TextHorzAlign;
  Text.VertAlign = 3;

  // Sizes on paper times N and the style's factor.
  const double k = Doc->GetDrawingScale() * style.Factor;
  const double off = style.ExtLineOffset * k, ext = style.ExtLineExtension * k;
  const double dle = style.DimLineExtension * k, gap = style.TextGap * k;
  double arrow = style.ArrowSize * k;
  if (style.ArrowKind == 1) arrow *= 0.35355;  // half the tick's run along each axis
  if (style.ArrowKind == 2) arrow *= 0.5;      // circle radius

  // a is 0 for horizontal, π/2 for vertical, the origins' direction for aligned and RotationAngle
  // for rotated. u runs along the dimension line and n lies to its left in the plane.
  double a = 0.0;
  if (DimOrientation == kVertical) a = kHalfPi;
  else if (DimOrientation == kAligned) a = GetDirectionAngle();
  else if (DimOrientation == kRotated) a = DegToRad(RotationAngle);
  auto scaled = [](const Pt& v, double f) { return Pt(v.x * f, v.y * f, v.z * f); };
  const Pt u = PlaneVector(std::cos(a), std::sin(a));
  const Pt n = PlaneVector(-std::sin(a), std::cos(a));

  // Elevation e and azimuth f of the view.
  const int type = view ? view->GetViewType() : kViewPlan;
  // The standard view types have a fixed elevation and azimuth; a 3D view takes them from its view
  // direction, and plan or no view looks straight down.
  double e = kHalfPi, f = 0.0;
  if (type == kViewXZ) { e = 0.01; f = kPi; }
  else if (type == kViewYZ) { e = 0.0; f = 0.0; }
  else if (type == kViewIsometric) { e = 0.785398163397425; f = 3.926990816987125; }
  else if (type == kView3D) {
    const Pt dir = view->GetViewDirection();
    e = Pt().Elevation(dir);
    f = Pt().HeadingXY(dir);
  }

  const Pt& o0 = ExtLineOrigins[0];
  const Pt& o1 = ExtLineOrigins[1];
  const Pt& e0 = DimLineEnds[0];
  const Pt& e1 = DimLineEnds[1];
  // Side of the dimension line the extension lines come from.
  bool up;
  // sigma·n points from the origins toward the dimension line. The side is read off p when a is
  // ±π/2 and off q otherwise. The comparison turns over for a between π/2 and 3π/2, where n points
  // toward −q.
  if (std::fabs(a - kHalfPi) < 0.0001) up = AxisP(o0) > AxisP(e0);
  else if (std::fabs(a + kHalfPi) < 0.0001) up = AxisP(e0) > AxisP(o0);
  else if (kHalfPi < a && a < kThreeHalfPi) up = AxisQ(o0) >= AxisQ(e0);
  else up = AxisQ(e0) > AxisQ(o0);
  const double sigma = up ? 1.0 : -1.0;

  // Each extension line starts off clear of its origin and ends ext past the dimension line.
  // Example: a = 0, origin at q = 0, line at q = 10, off 2 and ext 3 give q = 2 to 13.
  ExtLines[0].SetPoints(o0 + scaled(n, sigma * off), e0 + scaled(n, sigma * ext));
  ExtLines[1].SetPoints(o1 + scaled(n, sigma * off), e1 + scaled(n, sigma * ext));
  const Pt d0 = e0 - scaled(u, dle), d1 = e1 + scaled(u, dle);
  DimLine.SetPoints(d0, d1);

  // The text above the line as seen in the view.
  if (CenteredText) DimTextLocation = e0.MidPoint(e1);
  // The text point is pushed gap along n, or against n when the projected line reads leftwards. A
  // view from below (e < 0) swaps the sides.
  Pt t = DimTextLocation;
  const double beta = Project(view, d0).AngleXY(Project(view, d1));
  bool right = beta < kLeftFrom || beta > kLeftTo;
  if (e < 0.0) right = !right;
  t += scaled(n, right ? gap : -gap);

  switch (style.ArrowKind) {
    case 1: {
      // 45° slashes through the ends, turned the other way where the view looks from behind.
      const double w = arrow * (std::cos(a) - std::sin(a)), h = arrow * (std::cos(a) + std::sin(a));
      // (w, h) has length arrow·√2 at a + 45°, and each tick spans it both ways from its end.
      // Example: ArrowSize·k = 10 gives arrow 3.5355 and (w, h) = (3.54, 3.54) at a = 0, so the
      // tick is 10 long. The flip negates its q part.
      bool flipped = false;
      if (DimPlane == kPlaneXZ) flipped = !(kLeftFrom < f && f < kLeftTo);
      else if (DimPlane == kPlaneYZ) flipped = f >= kPi;
      else flipped = e < 0.0;
      const Pt slash = PlaneVector(w, flipped ? -h : h);
      Ticks[0].SetPoints(e0 - slash, e0 + slash);
      Ticks[1].SetPoints(e1 - slash, e1 + slash);
      break;
    }
    case 2:
      // Full circles of radius arrow, which is half the arrow size, centred on the ends.
      for (int i = 0; i < 2; ++i) Circles[i].Set(DimLineEnds[i], arrow, 0.0, 360.0);
      break;
    case 3: {
      // Open arrowheads with their tips on the ends, pointing outwards.
      const Pt w1 = e0 + scaled(u, arrow) - scaled(n, 0.25 * arrow), w2 = e0 + scaled(u, arrow) + scaled(n, 0.25 * arrow);
      const Pt v1 = e1 - scaled(u, arrow) - scaled(n, 0.25 * arrow), v2 = e1 - scaled(u, arrow) + scaled(n, 0.25 * arrow);
      ArrowLines[0].SetPoints(e0, w1);
      ArrowLines[1].SetPoints(e0, w2);
      ArrowLines[2].SetPoints(w1, w2);
      ArrowLines[3].SetPoints(e1, v1);
      ArrowLines[4].SetPoints(e1, v2);
      ArrowLines[5].SetPoints(v1, v2);
      break;
    }
    default:
      break;
  }

  Text.At = t;
  Text.Content = Label + GetDimensionText();
  SetTextAngle(view);  // the number's direction belongs to the build, so its box is known before painting
  // The points where they stand: their markers and hit regions are made there.
  const Pt pointAt[3] = {o0, o1, DimTextLocation};
  for (int i = 0; i < 3; ++i) Points[i].SetPoint(pointAt[i]);
}

// Turns the text by π when the projected line reads leftwards. Example: a line drawn from right to
// left (beta = π) gives Text.Angle 0.
void DrawLinearDimension::SetTextAngle(const DrawView* view) {
  double beta = Project(view, DimLineEnds[0]).AngleXY(Project(view, DimLineEnds[1]));
  if (kLeftFrom < beta && beta < kLeftTo) beta -= kPi;  // read from the left or from below
  Text.Angle = RadToDeg(beta);
}

// Rebuilds for this view at each paint. Only the end marks of the style's ArrowKind are drawn; the
// dimension line and then the text come after them, and the text takes this object's highlight.
void DrawLinearDimension::Draw(DrawView& view, DrawDevice& device) {
  if (!IsVisibleIn(&view)) return;
  const DimensionStyle& style = *GetDimStyle();  // visible: the style exists
  BuildMembers(&view, style);
  for (DrawLine& l : ExtLines) l.Draw(view, device);
  switch (style.ArrowKind) {
    case 1:
      for (DrawLine& l : Ticks) l.Draw(view, device);
      break;
    case 2:
      for (DrawArc& c : Circles) c.Draw(view, device);
      break;
    case 3:
      for (DrawLine& l : ArrowLines) l.Draw(view, device);
      break;
    default:
      break;
  }
  DimLine.Draw(view, device);
  SetTextAngle(&view);
  Text.Highlighted = Highlighted;
  Text.Draw(view, device);
}

void DrawLinearDimension::DrawGrips(DrawView& view, DrawDevice& device) {
  if (!IsVisibleIn(&view)) return;
  for (int i = 0; i < 2; ++i) view.DrawGrip(device, view.WorldToScreen(ExtLineOrigins[i], true), i == ActiveGrip);
}

// A grip is hit when both offsets are under GripSize. Origin 1 is tried first and origin 0 last,
// so 0 wins when both are hit, and no hit leaves -1. The differences are taken in long long.
void DrawLinearDimension::HitGrip(const DrawView& view, int x, int y) {
  const int g = GripSize(view);
  ActiveGrip = -1;
  for (int i = 1; i >= 0; --i) {
    const DevicePoint p = view.WorldToScreen(ExtLineOrigins[i], true);
    if (std::llabs(static_cast<long long>(p.x) - x) < g && std::llabs(static_cast<long long>(p.y) - y) < g)
      ActiveGrip = i;
  }
}

Pt DrawLinearDimension::GetGripPoint() const {
  return ActiveGrip == 0 || ActiveGrip == 1 ? ExtLineOrigins[ActiveGrip] : Pt();
}

// Null when there is no style, when the dimension is hidden, or when the dimension line, an
// extension line or the text has no region. End marks and point markers are optional: the first of
// them without a region ends the union, and what was already gathered is kept. Of the arrowheads
// only the side lines go in.
std::optional<Region> DrawLinearDimension::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  const DimensionStyle* style = GetDimStyle();
  if (!style || !IsVisibleIn(&view)) return std::nullopt;
  BuildMembers(&view, *style);
  std::optional<Region> result = DimLine.GetRegion(view, pick, nullptr);
  if (!result) return std::nullopt;
  for (DrawObj* m : std::initializer_list<DrawObj*>{&ExtLines[0], &ExtLines[1], &Text}) {
    const std::optional<Region> r = m->GetRegion(view, pick, nullptr);
    if (!r) return std::nullopt;
    result->Union(*r);
  }
  std::vector<DrawObj*> rest;
  if (style->ArrowKind == 1) rest = {&Ticks[0], &Ticks[1]};
  if (style->ArrowKind == 2) rest = {&Circles[0], &Circles[1]};
  if (style->ArrowKind == 3) rest = {&ArrowLines[0], &ArrowLines[1], &ArrowLines[3], &ArrowLines[4]};
  for (DrawPoint& p : Points) rest.push_back(&p);
  for (DrawObj* m : rest) {
    const std::optional<Region> r = m->GetRegion(view, pick, nullptr);
    if (!r) break;
    result->Union(*r);
  }
  return result;
}

DeviceRect DrawLinearDimension::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 0);
}

// Builds for the view first, so the members follow the stored points. The maximum covers the
// extension lines and the text; the minimum covers the dimension line as well.
Pt DrawLinearDimension::GetMaxPoint(const DrawView* view) {
  Build(view);
  Pt m = ExtLines[0].GetMaxPoint(view).Max(ExtLines[1].GetMaxPoint(view));
  return m.Max(Text.GetMaxPoint(view));
}

Pt DrawLinearDimension::GetMinPoint(const DrawView* view) {
  Build(view);
  Pt m = DimLine.GetMinPoint(view).Min(ExtLines[0].GetMinPoint(view)).Min(ExtLines[1].GetMinPoint(view));
  return m.Min(Text.GetMinPoint(view));
}

std::unique_ptr<DrawObj> DrawLinearDimension::CreateMovedCopy(const Pt& offset) const { return MovedCopyOf(*this, offset); }

void DrawLinearDimension::Move(const Pt& offset) {
  ForEachStoredPoint([&](Pt& p) { p.Move(offset); });
}

void DrawLinearDimension::Rotate(int axis, const Pt& centre, double angle) {
  ForEachStoredPoint([&](Pt& p) { p.Rotate(axis, centre, angle); });
}

void DrawLinearDimension::Mirror(const Pt& a, const Pt& b) {
  ForEachStoredPoint([&](Pt& p) { p.Mirror(a, b); });
}

void DrawLinearDimension::Scale(const Pt& base, double fx, double fy, double fz) {
  ForEachStoredPoint([&](Pt& p) { p.Scale(base, fx, fy, fz); });
}

std::string DrawLinearDimension::GetDescription() const {
  return (Doc ? Doc->GetText(428) : std::string()) + ": " + GetDimensionText();
}

// A temporary line between the origins supplies the snap, so the origin nearer the cursor wins,
// and origin 2 wins a tie.
Pt DrawLinearDimension::SnapEndPoint(DevicePoint cursor, bool& found) {
  DrawLine line;
  line.CopyAttributes(*this);
  line.SetPoints(ExtLineOrigins[0], ExtLineOrigins[1]);
  return line.SnapEndPoint(cursor, found);
}

// The dimension line's ends are not written; ReadText derives them again from the location.
void DrawLinearDimension::WriteText(TextWriter& out) {
  out << "DrawLinDim" << "  " << DimOrientation << "  " << DimPlane << "  ";
  ExtLineOrigins[0].WriteText(out);
  ExtLineOrigins[1].WriteText(out);
  DimLineLocation.WriteText(out);
  out << RotationAngle << "  ";
  DimTextLocation.WriteText(out);
  out << AutoText << "  " << CenteredText << "  ";
  DrawObj::WriteText(out);
  out << EscapeLine(DimText) << "\r\n";
}

void DrawLinearDimension::ReadText(TextStream& in) {
  std::string tag;
  in >> tag >> DimOrientation >> DimPlane;
  ExtLineOrigins[0].ReadText(in);
  ExtLineOrigins[1].ReadText(in);
  DimLineLocation.ReadText(in);
  in >> RotationAngle;
  // Derives the ends and projects the origins into the location's plane before the text location
  // is read over.
  PlaceDimLine(DimLineLocation);
  DimTextLocation.ReadText(in);
  in >> AutoText >> CenteredText;
  DrawObj::ReadText(in);
  // Skips the rest of the attribute line, so the next line read is the escaped DimText.
  in.SkipLine();
  DimText = UnescapeLine(in.ReadLine());
}

// Of the end marks only ticks (ArrowKind 1) are written; circles and arrowheads are not.
void DrawLinearDimension::WriteDxf(DxfWriter& out) {
  if (ExtLineOrigins[0] == ExtLineOrigins[1] || !HasLength() || !GetDxfLayer()) return;
  const DimensionStyle* style = GetDimStyle();
  if (!style) return;
  // The model's members as a plan view would show them.
  BuildMembers(nullptr, *style);
  SetTextAngle(nullptr);
  DimLine.WriteDxf(out);
  for (DrawLine& l : ExtLines) l.WriteDxf(out);
  if (style->ArrowKind == 1)
    for (DrawLine& l : Ticks) l.WriteDxf(out);
  Text.WriteDxf(out);
}
