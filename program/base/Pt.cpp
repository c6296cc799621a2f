#include "base/Pt.h"

#include <algorithm>
#include <cmath>

#include "base/Matrix.h"
#include "base/TextFile.h"

namespace {

constexpr double kFloatMin = 1.1754943508222875e-38;  // a run below this is vertical

// Direction angle of the vector (u, v), in [0, 2·pi); 0 for a null vector.
double PlaneAngle(double u, double v) {
  const double length = std::sqrt(u * u + v * v);
  if (std::fabs(length) < kZeroTolerance) return 0.0;
  double w = std::acos(std::clamp(u / length, -1.0, 1.0));
  if (v < 0.0) w = kTwoPi - w;
  if (w >= kTwoPi) w -= kTwoPi;
  if (w < 0.0) w += kTwoPi;
  return w;
}

double PlaneAngle(const Pt& p, const Pt& q, bool xy) { return xy ? p.AngleXY(q) : p.AngleXZ(q); }

// Difference of two direction angles, the short way round the circle.
double AngleGap(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, kTwoPi - d);
}

}  // namespace

bool Pt::operator==(const Pt& q) const {
  return std::fabs(x - q.x) < kPointTolerance && std::fabs(y - q.y) < kPointTolerance &&
         std::fabs(z - q.z) < kPointTolerance;
}

void Pt::Scale(const Pt& m, double fx, double fy, double fz) {
  x = (x - m.x) * fx + m.x;
  y = (y - m.y) * fy + m.y;
  z = (z - m.z) * fz + m.z;
}

Pt Pt::Max(const Pt& q) const { return Pt(std::max(x, q.x), std::max(y, q.y), std::max(z, q.z)); }
Pt Pt::Min(const Pt& q) const { return Pt(std::min(x, q.x), std::min(y, q.y), std::min(z, q.z)); }

Pt Pt::MidPoint(const Pt& q) const {
  return Pt(x + (q.x - x) * 0.5, y + (q.y - y) * 0.5, z + (q.z - z) * 0.5);
}

Pt Pt::Interpolate(const Pt& q, double t) const {
  if (*this == q || Distance(q) < kZeroTolerance) return *this;
  return Pt(x + (q.x - x) * t, y + (q.y - y) * t, z + (q.z - z) * t);
}

Pt Pt::PointTowards(const Pt& q, double d) const {
  const double length = Distance(q);
  if (*this == q || length < kZeroTolerance) return *this;
  const double f = d / length;
  return Pt(x + (q.x - x) * f, y + (q.y - y) * f, z + (q.z - z) * f);
}

double Pt::Distance(const Pt& q) const {
  const double dx = q.x - x, dy = q.y - y, dz = q.z - z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Pt::Rotate(int axis, const Pt& m, double w) {
  const double c = std::cos(w), s = std::sin(w);
  const double dx = x - m.x, dy = y - m.y, dz = z - m.z;
  switch (axis) {
    case 0: y = c * dy - s * dz + m.y; z = s * dy + c * dz + m.z; break;
    case 1: x = c * dx + s * dz + m.x; z = -s * dx + c * dz + m.z; break;
    case 2: x = c * dx - s * dy + m.x; y = s * dx + c * dy + m.y; break;
    default: break;
  }
}

void Pt::Mirror(const Pt& a, const Pt& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double x0 = x, y0 = y, z0 = z;
  if (std::fabs(dx) > kZeroTolerance) {
    // Into the line's frame (row vector times T), flip across it, and back with T⁻¹.
    const double length = std::sqrt(dx * dx + dy * dy);
    const double c = dx / length, s = dy / length;
    const double n = a.y - (dy / dx) * a.x;  // intercept of the line at x = 0
    Matrix t(3, 3);
    t.GetRow(0)[0] = c;  t.GetRow(0)[1] = -s;
    t.GetRow(1)[0] = s;  t.GetRow(1)[1] = c;
    t.GetRow(2)[1] = -n * c; t.GetRow(2)[2] = 1.0;
    const double d = c * c + s * s;
    Matrix back(3, 3);
    back.GetRow(0)[0] = c / d;  back.GetRow(0)[1] = s / d;
    back.GetRow(1)[0] = -s / d; back.GetRow(1)[1] = c / d;
    back.GetRow(2)[0] = -n * c * s / d; back.GetRow(2)[1] = n * c * c / d; back.GetRow(2)[2] = 1.0;
    Matrix p(1, 3);
    p.GetRow(0)[0] = x0; p.GetRow(0)[1] = y0; p.GetRow(0)[2] = 1.0;
    Matrix local = p * t;
    local.GetRow(0)[1] = -local.GetRow(0)[1];
    const Matrix world = local * back;
    x = world.GetRow(0)[0];
    y = world.GetRow(0)[1];
  } else {
    x = 2.0 * a.x - x0;
  }
  // Height of the line at the foot of the reflection, then z reflected about it.
  double zLine = z0;
  if (std::fabs(dx) > kZeroTolerance) {
    const double xm = x + (x0 - x) * 0.5;
    zLine = a.z + (xm - a.x) / dx * (b.z - a.z);
  } else if (std::fabs(dy) > kZeroTolerance) {
    zLine = a.z + (y - a.y) / dy * (b.z - a.z);
  }
  z = 2.0 * zLine - z0;
}

double Pt::AngleXY(const Pt& q) const { return PlaneAngle(q.x - x, q.y - y); }
double Pt::AngleXZ(const Pt& q) const { return PlaneAngle(q.x - x, q.z - z); }
double Pt::AngleYZ(const Pt& q) const { return PlaneAngle(q.y - y, q.z - z); }

double Pt::HeadingXY(const Pt& q) const {
  const double u = q.x - x, v = q.y - y;
  const double length = std::sqrt(u * u + v * v);
  if (std::fabs(length) < kZeroTolerance) return 0.0;
  if (std::fabs(u) < kZeroTolerance) return v > 0.0 ? kHalfPi : -kHalfPi;
  double w = std::acos(std::clamp(u / length, -1.0, 1.0));
  if (v < 0.0) w = -w;
  if (w < 0.0) w += kTwoPi;
  return w;
}

double Pt::Elevation(const Pt& q) const {
  const double dx = q.x - x, dy = q.y - y, dz = q.z - z;
  const double h = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(h) < kZeroTolerance) return dz < 0.0 ? -kHalfPi : kHalfPi;
  const double e = std::atan(std::fabs(dz) / h);
  return dz < 0.0 ? -e : e;
}

double Pt::SlopeXY(const Pt& q) const {
  const double dx = q.x - x;
  return std::fabs(dx) <= kFloatMin ? kVerticalSlope : (q.y - y) / dx;
}

double Pt::SlopeXZ(const Pt& q) const {
  const double dx = q.x - x;
  return std::fabs(dx) <= kFloatMin ? kVerticalSlope : (q.z - z) / dx;
}

double Pt::InterceptXY(const Pt& q) const {
  return std::fabs(q.x - x) <= kFloatMin ? 0.0 : y - x * SlopeXY(q);
}

double Pt::InterceptXZ(const Pt& q) const {
  return std::fabs(q.x - x) <= kFloatMin ? 0.0 : z - x * SlopeXZ(q);
}

namespace {

// Crossing of the line p–a with the line b1–b2 in the plane of (x, v), v being y or z; the
// result's third coordinate is 0.
Pt PlaneIntersection(const Pt& p, const Pt& a, const Pt& b1, const Pt& b2, bool xy) {
  const double m1 = xy ? p.SlopeXY(a) : p.SlopeXZ(a);
  const double m2 = xy ? b1.SlopeXY(b2) : b1.SlopeXZ(b2);
  if (std::fabs(m1 - m2) < kFloatMin) return p;  // parallel
  const double c1 = xy ? p.InterceptXY(a) : p.InterceptXZ(a);
  const double c2 = xy ? b1.InterceptXY(b2) : b1.InterceptXZ(b2);
  double x, v;
  if (m1 == kVerticalSlope) {
    x = p.x;
    v = m2 * x + c2;
  } else if (m2 == kVerticalSlope) {
    x = b1.x;
    v = m1 * x + c1;
  } else {
    x = (c2 - c1) / (m1 - m2);
    v = m1 * x + c1;
  }
  return xy ? Pt(x, v, 0.0) : Pt(x, 0.0, v);
}

// Foot of the perpendicular from q onto p–b: the crossing with a line 100 m long from q,
// square to p→b.
Pt PerpendicularFoot(const Pt& p, const Pt& b, const Pt& q, bool xy) {
  if (q == p || q == b) return q;
  const double a = (xy ? p.AngleXY(b) : p.AngleXZ(b)) - kHalfPi;
  const double du = 100.0 * std::cos(a), dv = 100.0 * std::sin(a);
  const Pt q2 = xy ? Pt(q.x + du, q.y + dv, q.z) : Pt(q.x + du, q.y, q.z + dv);
  return PlaneIntersection(p, b, q, q2, xy);
}

}  // namespace

Pt Pt::IntersectXY(const Pt& a, const Pt& b1, const Pt& b2) const { return PlaneIntersection(*this, a, b1, b2, true); }
Pt Pt::IntersectXZ(const Pt& a, const Pt& b1, const Pt& b2) const { return PlaneIntersection(*this, a, b1, b2, false); }

Pt Pt::PerpendicularFootXY(const Pt& b, const Pt& q) const { return PerpendicularFoot(*this, b, q, true); }
Pt Pt::PerpendicularFootXZ(const Pt& b, const Pt& q) const { return PerpendicularFoot(*this, b, q, false); }

bool Pt::IsPerpendicular(const Pt& a, const Pt& b, bool xy) const {
  const double d = std::fabs(PlaneAngle(a, *this, xy) - PlaneAngle(a, b, xy));
  return std::fabs(d - (d < 0.6 * kPi ? kHalfPi : kThreeHalfPi)) < kZeroTolerance;
}

bool Pt::IsAngleGreater(const Pt& a, const Pt& b, const Pt& c) const {
  const double turn = -b.AngleXY(a);
  Pt p = *this, q = c;
  p.Rotate(2, b, turn);
  q.Rotate(2, b, turn);
  return b.AngleXY(p) > b.AngleXY(q);
}

bool Pt::IsInTriangle(const Pt& v0, const Pt& v1, const Pt& v2, bool xy) const {
  const Pt v[3] = {v0, v1, v2};
  for (int i = 0; i < 3; ++i)
    if (IsOnSegment(v[i], v[(i + 1) % 3], xy)) return true;
  bool left = true, right = true;
  for (int i = 0; i < 3; ++i) {
    const Pt& from = v[i];
    const Pt& to = v[(i + 1) % 3];
    left = left && IsLeftOf(from, to, xy);
    right = right && IsLeftOf(to, from, xy);
  }
  return left || right;
}

bool Pt::IsLeftOf(const Pt& a, const Pt& b, bool xy) const {
  // Points that all lie in the XZ plane are judged there whatever xy says.
  const bool anyZ = std::fabs(z) > kZeroTolerance || std::fabs(a.z) > kZeroTolerance ||
                    std::fabs(b.z) > kZeroTolerance;
  const bool noY = std::fabs(y) < kZeroTolerance && std::fabs(a.y) < kZeroTolerance &&
                   std::fabs(b.y) < kZeroTolerance;
  if (anyZ && noY) xy = false;
  double d = PlaneAngle(a, *this, xy) - PlaneAngle(a, b, xy);
  if (d < 0.0) d += kTwoPi;
  return d > 0.0 && d < kPi;
}

bool Pt::IsCollinear(const Pt& e0, const Pt& e1, bool xy) const {
  if (*this == e0 || *this == e1) return true;
  // Directions compared round the circle, so 0 and just below 2·pi count as one direction.
  const double plane = AngleGap(PlaneAngle(e0, e1, xy), PlaneAngle(e0, *this, xy));
  const double elevation = std::fabs(e0.Elevation(e1) - e0.Elevation(*this));
  return plane < kPointTolerance && elevation < kPointTolerance;
}

bool Pt::IsOnSegment(const Pt& e0, const Pt& e1, bool xy) const {
  if (*this == e0 || *this == e1) return true;
  if (!IsCollinear(e0, e1, xy)) return false;
  auto within = [](double v, double a, double b) {
    return std::min(a, b) - kPointTolerance <= v && v <= std::max(a, b) + kPointTolerance;
  };
  return within(x, e0.x, e1.x) && within(y, e0.y, e1.y) && within(z, e0.z, e1.z);
}

void Pt::WriteText(TextWriter& out) const { out << x << ' ' << y << ' ' << z << ' '; }

void Pt::ReadText(TextStream& in) { in >> x >> y >> z; }

void DirectionToAngles(const Pt& v, double& azimuth, double& elevation) {
  const double h = std::sqrt(v.x * v.x + v.y * v.y);
  if (std::fabs(v.x) >= kZeroTolerance) {
    azimuth = std::atan2(v.y, v.x);
    elevation = std::atan2(v.z, h);
  } else if (std::fabs(v.y) >= kZeroTolerance) {
    azimuth = v.y > 0.0 ? kHalfPi : -kHalfPi;
    elevation = std::atan2(v.z, h);
  } else if (std::fabs(v.z) < kZeroTolerance) {
    azimuth = 0.0;
    elevation = kHalfPi;
  } else {
    azimuth = 0.0;
    elevation = v.z >= 0.0 ? kHalfPi : -kHalfPi;
  }
}

Pt AnglesToDirection(double a, double b) {
  const double m = std::fabs(a);
  double x = 0.0, y = 0.0;
  if (m == kHalfPi || m == kThreeHalfPi) {
    y = std::sin(a) > 0.0 ? 1.0 : -1.0;  // a quarter turn: straight along ±y
  } else if (m < kHalfPi || m > kThreeHalfPi) {
    x = 1.0;
    y = std::tan(a);
  } else {
    x = -1.0;
    y = -std::tan(a);
  }
  return Pt(x, y, std::sqrt(x * x + y * y) * std::tan(b));
}

double TriangleArea(const Pt& p0, const Pt& p1, const Pt& p2) {
  const double a = p0.Distance(p1), b = p1.Distance(p2), c = p0.Distance(p2);
  return 0.25 * std::sqrt(a * a - (b - c) * (b - c)) * std::sqrt((b + c) * (b + c) - a * a);
}

bool ArePointsDistinct(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3) {
  return p0 != p1 && p0 != p2 && p0 != p3 && p1 != p2 && p1 != p3 && p2 != p3;
}
