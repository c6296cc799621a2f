/*
 * Keeps a circular arc's derived points in step with its centre, radius, angles and plane turn.
 * Each setter and transform ends in Recalculate, which rebuilds LocalRcs and then places the four
 * quadrant points and the start and end points through PointAt. ChordAngles turns the degree range
 * into radian angles. Draw steps them by the view's vertex count and ChordRegion by 15°, so
 * drawing and the hit band follow one sweep rule. Reading brings the angles within one turn before
 * recalculating.
 */
#include "drawing/DrawArc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/TextFile.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawView.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"

namespace {

// One addition of 360 for a negative angle, then one subtraction for an angle above 360.
double NormalizeOnce(double degrees) {
  // Examples: −30 gives 330 and 400 gives 40, but 800 gives 440 and −400 gives −40, since each
  // correction is applied at most once.
  if (degrees < 0.0) degrees += 360.0;
  if (degrees > 360.0) degrees -= 360.0;
  return degrees;
}

// An angle of any size as the same direction within one turn: [0, period).
double WithinTurn(double angle, double period) {
  // std::fmod keeps the sign of angle, so −30 with a period of 360 gives −30, which is raised to
  // 330 below; 725 gives 5.
  double a = std::fmod(angle, period);
  if (a < 0.0) a += period;
  return a < period ? a : 0.0;  // a tiny negative angle plus the period rounds to it
}

constexpr double kRegionStep = 15.0;  // degrees between the chords of the hit region
constexpr int kMaxCircleVertices = 3600;  // chords of a drawn full circle at most

}  // namespace

DrawArc::DrawArc(const DrawArc& o)
    : DrawObj(o), Center(o.Center), StartPoint(o.StartPoint), EndPoint(o.EndPoint), Extremes(o.Extremes),
      Radius(o.Radius), StartAngle(o.StartAngle), EndAngle(o.EndAngle), phiXX(o.phiXX), phiYY(o.phiYY),
      phiZZ(o.phiZZ) {
  // LocalRcs is not copied but rebuilt from the copied Center, phiXX and phiYY, and phiZZ is set
  // to 0.
  RebuildRcs();
}

DrawArc& DrawArc::operator=(const DrawArc& o) {
  if (this == &o) return *this;
  DrawObj::operator=(o);
  Center = o.Center;
  StartPoint = o.StartPoint;
  EndPoint = o.EndPoint;
  Extremes = o.Extremes;
  Radius = o.Radius;
  StartAngle = o.StartAngle;
  EndAngle = o.EndAngle;
  phiXX = o.phiXX;
  phiYY = o.phiYY;
  phiZZ = o.phiZZ;
  RebuildRcs();
  return *this;
}

bool DrawArc::operator==(const DrawArc& o) const {
  return IsEqual(o) && Center == o.Center && Radius == o.Radius && StartAngle == o.StartAngle &&
         EndAngle == o.EndAngle && phiXX == o.phiXX && phiYY == o.phiYY && phiZZ == o.phiZZ;
}

void DrawArc::RebuildRcs() {
  phiZZ = 0.0;
  LocalRcs.Set(Center, phiXX, phiYY, 0.0);
}

Pt DrawArc::SetPlaneFromNormal(DrawDoc* doc, const Pt& normal, const Pt& p) {
  if (!doc || (std::fabs(normal.x) <= kZeroTolerance && std::fabs(normal.y) <= kZeroTolerance))
    return p;
  RCS plane;
  plane.SetFromAxis(Center, Pt(Center.x + normal.x, Center.y + normal.y, Center.z + normal.z));
  phiXX = plane.phiXX;
  phiYY = plane.phiYY;
  // Recalculate below calls RebuildRcs, which sets phiZZ back to 0, so only phiXX and phiYY of the
  // new plane reach LocalRcs.
  phiZZ = plane.phiZZ;
  Recalculate(Radius);
  return doc->WorldToCurrentRcs(plane.LocalToWorld(p));
}

Pt DrawArc::PointAt(double radians) {
  return LocalRcs.LocalToWorld(Pt(Radius * std::cos(radians), Radius * std::sin(radians), 0.0));
}

void DrawArc::SetCenter(const Pt& centre) {
  Center = centre;
  Recalculate(Radius);
}

void DrawArc::Recalculate(double radius) {
  Radius = radius;
  // LocalRcs is rebuilt first because the extremes and PointAt below convert through it.
  RebuildRcs();
  // The quarter points exactly on the local axes: (r, 0), (0, r), (−r, 0), (0, −r).
  Extremes[0] = LocalRcs.LocalToWorld(Pt(radius, 0.0, 0.0));
  Extremes[1] = LocalRcs.LocalToWorld(Pt(0.0, radius, 0.0));
  Extremes[2] = LocalRcs.LocalToWorld(Pt(-radius, 0.0, 0.0));
  Extremes[3] = LocalRcs.LocalToWorld(Pt(0.0, -radius, 0.0));
  StartPoint = PointAt(DegToRad(StartAngle));
  EndPoint = PointAt(DegToRad(EndAngle));
}

void DrawArc::SetStartAngle(double degrees) {
  StartAngle = NormalizeOnce(degrees);
  Recalculate(Radius);
}

void DrawArc::SetEndAngle(double degrees) {
  EndAngle = NormalizeOnce(degrees);
  // An end of 0 or −360 ends up as 360, so a range from 0 to 0 becomes a full circle rather than
  // an empty one.
  if (std::fabs(EndAngle) < 1e-4) EndAngle = 360.0;
  Recalculate(Radius);
}

void DrawArc::Set(const Pt& centre, double radius, double startDegrees, double endDegrees) {
  Center = centre;
  StartAngle = NormalizeOnce(startDegrees);
  EndAngle = NormalizeOnce(endDegrees);
  if (std::fabs(EndAngle) < 1e-4) EndAngle = 360.0;
  Recalculate(radius);
}

double DrawArc::GetStartAngle() const {
  const double a = NormalizeOnce(StartAngle);
  return std::fabs(a) < 1e-4 || std::fabs(a - 360.0) < 1e-4 ? 0.0 : a;
}

Pt DrawArc::Extreme(const DrawView* view, bool upper) const {
  if (!view) return Center;
  Pt m = view->ProjectPoint(Extremes[0]);
  for (int i = 1; i < 4; ++i) {
    const Pt p = view->ProjectPoint(Extremes[i]);
    m.x = upper ? std::max(m.x, p.x) : std::min(m.x, p.x);
    m.y = upper ? std::max(m.y, p.y) : std::min(m.y, p.y);
  }
  return m;
}

std::unique_ptr<DrawObj> DrawArc::CreateMovedCopy(const Pt& offset) const { return MovedCopyOf(*this, offset); }

void DrawArc::Move(const Pt& offset) {
  Center.Move(offset);
  Recalculate(Radius);
}

// The centre turns about the given centre, and only axes 0 and 1 add angle to the plane's turn;
// StartAngle and EndAngle stay as stored.
void DrawArc::Rotate(int axis, const Pt& centre, double angle) {
  Center.Rotate(axis, centre, angle);
  if (axis == 0) phiXX += angle;
  if (axis == 1) phiYY += angle;
  Recalculate(Radius);
}

void DrawArc::Mirror(const Pt& a, const Pt& b) {
  Center.Mirror(a, b);
  Recalculate(Radius);
}

void DrawArc::Scale(const Pt& base, double fx, double fy, double fz) {
  Center.Scale(base, fx, fy, fz);
  Recalculate(Radius);
}

std::vector<double> DrawArc::ChordAngles(double step) const {
  double sa = DegToRad(StartAngle);
  double ea = DegToRad(EndAngle);
  // NaN or infinite angles, or a step that is not positive (NaN included), give an empty list, so
  // Draw and ChordRegion produce nothing.
  if (!std::isfinite(sa) || !std::isfinite(ea) || !(step > 0.0)) return {};
  // Angles set beyond one turn are taken within it, as the reader takes them: an arc runs
  // at most one turn, so it never has more chords than one turn's steps.
  if (sa < 0.0 || sa > kTwoPi) sa = WithinTurn(sa, kTwoPi);
  if (ea < 0.0 || ea > kTwoPi) ea = WithinTurn(ea, kTwoPi);
  if (ea <= sa) ea += kTwoPi;
  std::vector<double> angles{sa};
  // The multiples of step strictly inside (sa, ea); one more turn covers an arc through 0°.
  constexpr double kEps = 1e-9;
  // Starting one past floor(sa / step) skips the multiples below the start, and kEps drops
  // multiples within 1e-9 of either end so no near-zero chord appears. Example with step π/2: 30°
  // to 200° gives 0.524, 1.571, 3.142 and 3.491. For 300° to 60°, ea is raised to 7.330 and the
  // angles are 5.236, 6.283 and 7.330.
  for (long long i = static_cast<long long>(std::floor(sa / step)) + 1;; ++i) {
    const double t = static_cast<double>(i) * step;
    if (t >= ea - kEps) break;
    if (t > sa + kEps) angles.push_back(t);
  }
  angles.push_back(ea);
  return angles;
}

void DrawArc::Draw(DrawView& view, DrawDevice& device) {
  ColorRef colour;
  int thickness, lineType;
  double lineTypeScale;
  GetResolvedAttributes(view, device, colour, thickness, lineType, lineTypeScale);
  const int width = PenWidth(view, device, thickness);
  RebuildRcs();
  // Equal stored angles draw nothing here, although ChordAngles would read them as a full turn; a
  // full circle is held as 0 to 360.
  if (StartAngle == EndAngle) return;
  // The vertex count is clamped to 1..3600 so the step 2π/n is positive and finite; for example,
  // 72 vertices give 5° chords, 18 of them for a 0° to 90° arc.
  const int n = std::clamp(view.GetCircleVertices(), 1, kMaxCircleVertices);
  const std::vector<double> angles = ChordAngles(kTwoPi / n);
  // The polygon's chords, the first from the exact start point, the last to the exact end.
  Pt p = StartPoint;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    const Pt next = i + 1 == angles.size() ? EndPoint : PointAt(angles[i]);
    view.DrawWorldLine(device, p, next, width, lineType, lineTypeScale, colour, SelectionShown(view, device), false);
    p = next;
  }
}

std::optional<Region> DrawArc::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  // A DrawLine carrying the arc's attributes supplies the band width, so the arc's band is as wide
  // as a line's with the same attributes.
  DrawLine chord;
  chord.CopyAttributes(*this);
  return ChordRegion(view, chord.RegionWidth(view));
}

std::optional<Region> DrawArc::ChordRegion(const DrawView& view, double h) {
  // Fixed 15° steps whatever the view's vertex count: a 0° to 90° arc gives 7 angles and 6 bands.
  const std::vector<double> angles = ChordAngles(DegToRad(kRegionStep));
  std::optional<Region> result;
  DrawLine chord;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    chord.SetPoints(PointAt(angles[i - 1]), PointAt(angles[i]));
    JoinRegion(result, chord.BandRegion(view, h));
  }
  return result;
}

DeviceRect DrawArc::GetBoundingRect(DrawView& view) { return BoundingRectOf(view, GetRegion(view, false, nullptr), 0); }

std::string DrawArc::GetDescription() const {
  char text[256];
  std::snprintf(text, sizeof text, ":  %.2f/%.2f/%2.f   %.2f;%.2f;%.2f", Center.x, Center.y, Center.z, Radius,
                StartAngle, EndAngle);
  return (Doc ? Doc->GetText(364) : std::string()) + text;
}

void DrawArc::DrawGrips(DrawView& view, DrawDevice& device) {
  auto grip = [&](const Pt& p) { view.DrawGrip(device, view.WorldToScreen(p, true), false); };
  // The 0° point shows only when the start is at 0, and the others only strictly inside
  // start..end, so an arc stored as 300° to 60° gets none.
  if (StartAngle < 1e-9 && EndAngle > 0.0) grip(Extremes[0]);
  for (int i = 1; i < 4; ++i)
    if (StartAngle < 90.0 * i && 90.0 * i < EndAngle) grip(Extremes[i]);
  if (StartAngle != EndAngle) {
    grip(StartPoint);
    grip(EndPoint);
  }
}

Pt DrawArc::SnapEndPoint(DevicePoint cursor, bool& found) {
  const DrawView* view = ActiveView();
  if (!view || StartPoint == EndPoint) return SnapDefault(cursor, found);
  found = true;
  const Pt ends[2] = {StartPoint, EndPoint};
  return ends[NearestToCursor(*view, cursor, ends)];
}

Pt DrawArc::SnapMidPoint(DevicePoint cursor, bool& found) {
  if (StartPoint == EndPoint) return SnapDefault(cursor, found);
  found = true;
  double sweep = EndAngle - StartAngle;
  // Example: 300° to 60° gives a sweep of −240 + 360 = 120 and the mid point at 360°, the same
  // direction as 0°.
  if (sweep < 0.0) sweep += 360.0;  // through 0°
  return PointAt(DegToRad(StartAngle + sweep / 2.0));
}

Pt DrawArc::SnapCenter(DevicePoint cursor, bool& found) {
  found = true;
  return Center;
}

Pt DrawArc::SnapQuadrant(DevicePoint cursor, bool& found) {
  const DrawView* view = ActiveView();
  if (!view) return SnapDefault(cursor, found);
  found = true;
  return Extremes[NearestToCursor(*view, cursor, Extremes)];
}

Pt DrawArc::SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) {
  const DrawView* view = ActiveView();
  const Pt quadrant = SnapQuadrant(cursor, found);
  if (!view) return quadrant;
  const Pt candidates[3] = {EndPoint, StartPoint, quadrant};  // in this order on ties
  return candidates[NearestToCursor(*view, cursor, candidates)];
}

void DrawArc::WriteText(TextWriter& out) {
  out << "DrawArc" << "  ";
  Center.WriteText(out);
  out << Radius << "  " << StartAngle << "  " << EndAngle << "  " << phiXX << "  " << phiYY << "  " << phiZZ
      << "  ";
  DrawObj::WriteText(out);
}

void DrawArc::ReadText(TextStream& in) {
  Center.ReadText(in);
  in >> Radius >> StartAngle >> EndAngle >> phiXX >> phiYY >> phiZZ;
  // Angles of any size are read as the same directions within one turn; an end at 0 is the
  // full turn's 360. (A number that is not finite fails the stream and so the record.)
  StartAngle = WithinTurn(StartAngle, 360.0);
  EndAngle = WithinTurn(EndAngle, 360.0);
  if (std::fabs(EndAngle) < 1e-4) EndAngle = 360.0;
  DrawObj::ReadText(in);
  // Recalculate comes last so the derived points follow the read fields; it also sets the read
  // phiZZ back to 0.
  Recalculate(Radius);
}

void DrawArc::WriteDxf(DxfWriter& out) {
  const ::Layer* layer = GetDxfLayer();
  if (!layer) return;
  WriteDxfEntityHead(out, "ARC", *layer, true);
  out.Group(100, "AcDbCircle");
  WriteDxfPoint(out, 10, Center);
  out.Group(40, Radius * 1000.0);  // m to mm
  out.Group(100, "AcDbArc");
  out.Group(50, GetStartAngle());
  // NormalizeOnce leaves 360 as 360, so a full circle takes the first branch and is written as
  // 359.9999.
  const double end = NormalizeOnce(EndAngle);
  if (end > 359.9999) out.Group(51, "359.9999");  // a full turn
  else out.Group(51, std::fabs(end) < 1e-4 ? 0.0 : end);
}
