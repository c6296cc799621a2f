#include "drawing/Triangle.h"

#include <algorithm>
#include <cmath>

void Triangle::SetVertex(int i, const Pt& p) {
  if (i >= 0 && i < 3) P[i] = p;
}

Pt Triangle::GetVertex(int i) const { return i >= 0 && i < 3 ? P[i] : P[0]; }

bool Triangle::IsProper() const {
  // Edge i runs from Pi to P(i+1); the remaining vertex is P(i+2).
  for (int i = 0; i < 3; ++i)
    if (P[(i + 2) % 3].IsCollinear(P[i], P[(i + 1) % 3], true)) return false;
  return true;
}

bool Triangle::ContainsStrictly(const Pt& q) const {
  for (int i = 0; i < 3; ++i)
    if (!q.IsLeftOf(P[i], P[(i + 1) % 3], true)) return false;
  return true;
}

bool Triangle::Contains(const Pt& q, bool xy) const {
  // Every edge is tried before any side, so a clockwise triangle still holds its edges.
  for (int i = 0; i < 3; ++i)
    if (q.IsOnSegment(P[i], P[(i + 1) % 3], true)) return true;
  for (int i = 0; i < 3; ++i)
    if (!q.IsLeftOf(P[i], P[(i + 1) % 3], xy)) return false;
  return true;
}

double Triangle::Area() const { return TriangleArea(P[0], P[1], P[2]); }

Pt Triangle::Centroid() const {
  return Pt((P[1].x + P[0].x + P[2].x) / 3.0, (P[1].y + P[0].y + P[2].y) / 3.0,
            (P[1].z + P[0].z + P[2].z) / 3.0);
}

bool Triangle::operator==(const Triangle& t) const {
  return P[0] == t.P[0] && P[1] == t.P[1] && P[2] == t.P[2];
}

double Triangle::SideLength(int i) const {
  return i >= 0 && i < 3 ? P[i].Distance(P[(i + 1) % 3]) : 0.0;
}

double Triangle::InteriorAngle(int i) const {
  if (i < 0 || i > 2) return 0.0;
  double w = P[i].AngleXY(P[(i + 2) % 3]) - P[i].AngleXY(P[(i + 1) % 3]);
  if (w < 0.0) w += kTwoPi;
  return w;
}

double Triangle::InteriorAngleBySides(int i) const {
  if (i < 0 || i > 2) return 0.0;
  const double a = SideLength(i);            // Pi P(i+1)
  const double b = SideLength((i + 2) % 3);  // P(i+2) Pi
  const double c = SideLength((i + 1) % 3);  // opposite Pi
  const double denominator = 2.0 * a * b;
  if (std::fabs(denominator) < 1e-9) return 0.0;
  // Rounding can carry the quotient just beyond ±1 for a flat triangle.
  return std::acos(std::clamp((a * a + b * b - c * c) / denominator, -1.0, 1.0));
}

void Triangle::Normalize() {
  // Pairs (first, second, remaining vertex).
  const int pairs[3][3] = {{0, 1, 2}, {1, 2, 0}, {0, 2, 1}};
  int best = 0;
  double smallest = std::fabs(P[0].z - P[1].z);
  for (int k = 1; k < 3; ++k) {
    const double dz = std::fabs(P[pairs[k][0]].z - P[pairs[k][1]].z);
    if (dz < smallest) { smallest = dz; best = k; }
  }
  Pt ordered[3] = {P[pairs[best][0]], P[pairs[best][1]], P[pairs[best][2]]};
  if (!ordered[2].IsLeftOf(ordered[0], ordered[1], true)) std::swap(ordered[0], ordered[1]);
  std::copy(ordered, ordered + 3, P);
}

bool Triangle::SetFromQuad(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
  const Pt quad[4] = {a, b, c, d};
  Pt distinct[4];
  int count = 0;
  for (const Pt& q : quad)
    if (std::none_of(distinct, distinct + count, [&q](const Pt& p) { return p == q; }))
      distinct[count++] = q;
  if (count != 3) return false;
  std::copy(distinct, distinct + 3, P);
  return IsProper();
}

namespace {

// Moves q by offset, then turns it about z, y and x through the origin by the angles.
Pt IntoPlane(Pt q, const Pt& offset, const std::array<double, 3>& angles) {
  const Pt origin;
  q.Move(offset);
  q.Rotate(2, origin, angles[0]);
  q.Rotate(1, origin, angles[1]);
  q.Rotate(0, origin, angles[2]);
  return q;
}

}  // namespace

void Triangle::PlaneFrame(Triangle& flat, Pt& offset, std::array<double, 3>& angles) const {
  offset = Pt(-P[0].x, -P[0].y, -P[0].z);
  // About z: P1 into the XZ plane (y = 0, x ≥ 0); about y: onto the x axis.
  const Pt d1(P[1].x - P[0].x, P[1].y - P[0].y, P[1].z - P[0].z);
  angles[0] = -std::atan2(d1.y, d1.x);
  angles[1] = std::atan2(d1.z, std::hypot(d1.x, d1.y));
  // About x: P2 into the XY plane on the positive y side.
  angles[2] = 0.0;
  const Pt p2 = IntoPlane(P[2], offset, angles);
  angles[2] = std::atan2(-p2.z, p2.y);
  for (int i = 0; i < 3; ++i) flat.P[i] = IntoPlane(P[i], offset, angles);
}

bool Triangle::IsInPlane(const Pt& q) const {
  Triangle flat;
  Pt offset;
  std::array<double, 3> angles{};
  PlaneFrame(flat, offset, angles);
  return std::fabs(IntoPlane(q, offset, angles).z) < 1e-4;
}

bool Triangle::IsSegmentInPlane(const Pt& a, const Pt& b) const {
  return IsInPlane(a) && IsInPlane(b);
}

bool Triangle::IsTriangleInPlane(const Triangle& t) const {
  return IsInPlane(t.P[0]) && IsInPlane(t.P[1]) && IsInPlane(t.P[2]);
}

Pt Triangle::Normal() const {
  Triangle flat;
  Pt offset;
  std::array<double, 3> angles{};
  PlaneFrame(flat, offset, angles);
  const Pt origin;
  Pt n(0.0, 0.0, 1.0);
  n.Rotate(0, origin, -angles[2]);
  n.Rotate(1, origin, -angles[1]);
  n.Rotate(2, origin, -angles[0]);
  return n;
}

void Triangle::WriteText(TextWriter& out) const {
  for (const Pt& p : P) p.WriteText(out);
}

void Triangle::ReadText(TextStream& in) {
  for (Pt& p : P) p.ReadText(in);
}
