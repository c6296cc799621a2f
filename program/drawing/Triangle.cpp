#include "drawing/Triangle.h"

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

void Triangle::Move(const Pt& offset) {
  for (Pt& p : P) p.Move(offset);
}

void Triangle::Rotate(int axis, const Pt& m, double w) {
  for (Pt& p : P) p.Rotate(axis, m, w);
}

void Triangle::Scale(const Pt& m, double fx, double fy, double fz) {
  for (Pt& p : P) p.Scale(m, fx, fy, fz);
}

void Triangle::Mirror(const Pt& a, const Pt& b) {
  for (Pt& p : P) p.Mirror(a, b);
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

Pt Triangle::MedianPoint() const { return P[0].MidPoint(P[1].MidPoint(P[2])); }

void Triangle::WriteText(TextWriter& out) const {
  for (const Pt& p : P) p.WriteText(out);
}

void Triangle::ReadText(TextStream& in) {
  for (Pt& p : P) p.ReadText(in);
}
