// Triangulation of a polyline's vertex ring and the area and point queries built on it.
#include <cmath>

#include "drawing/PolyLine.h"

void PolyLine::Triangulate() {
  if (GetCount() < 3) return;
  Triangles.Clear();
  WorkRing = Vertices;
  ObjectVector<Pt>& w = WorkRing;
  if (w.GetCount() == 3) {
    const Triangle t(w[0], w[1], w[2]);
    if (t.IsProper()) Triangles.Add(t);
    WorkRing.Clear();
    return;
  }
  int i = 0;
  while (w.GetCount() >= i + 2) {
    const int m = w.GetCount();
    const Pt& a = w[i];
    const Pt& b = w[i + 1];
    const Pt& c = i == m - 2 ? w[0] : w[i + 2];
    // A convex corner at b for a counter-clockwise ring.
    if (!c.IsLeftOf(a, b, true)) {
      ++i;
      continue;
    }
    const Triangle t(a, b, c);
    // No other point of the ring, nor a point a third along each of its edges, inside.
    bool ear = true;
    for (int j = 0; j < m && ear; ++j) {
      const Pt& q = w[j];
      if (q == a || q == b || q == c) continue;
      const Pt s = q.Interpolate(w[j + 1 == m ? 0 : j + 1], 0.3333333333333333);
      if (t.ContainsStrictly(q) || t.ContainsStrictly(s)) ear = false;
    }
    if (!ear || !t.IsProper()) {
      ++i;
      continue;
    }
    Triangles.Add(t);
    w.RemoveAt(i + 1);  // cut off the tip
    i = 0;
  }
  WorkRing.Clear();
}

void PolyLine::BuildCoordinateLists() {
  XValues.Clear();
  YValues.Clear();
  for (const Pt& v : Vertices) {
    XValues.Add(v.x);
    YValues.Add(v.y);
  }
  XValues.SortUnique();
  YValues.SortUnique();
}

Line PolyLine::RingSegment(int k) const {
  return Line(Vertices[k], Vertices[k + 1 == GetCount() ? 0 : k + 1]);
}

bool PolyLine::IsInside(const Pt& p) const {
  for (const Triangle& t : Triangles)
    if (t.Contains(p, true)) return true;
  return false;
}

bool PolyLine::IsVertex(const Pt& p) const {
  for (const Pt& v : Vertices)
    if (v == p) return true;
  if (Inside)
    for (const Pt& v : InsideEdge)
      if (v == p) return true;
  if (Outside)
    for (const Pt& v : OutsideEdge)
      if (v == p) return true;
  return false;
}

namespace {
// p lies on a segment of the ring through the points, the closing segment included.
bool OnRing(const ObjectVector<Pt>& ring, const Pt& p) {
  const int n = ring.GetCount();
  for (int k = 0; k < n; ++k)
    if (p.IsOnSegment(ring[k], ring[k + 1 == n ? 0 : k + 1], true)) return true;
  return false;
}
}  // namespace

bool PolyLine::IsOnVertexRing(const Pt& p) const { return OnRing(Vertices, p); }
bool PolyLine::IsOnInsideEdge(const Pt& p) const { return Inside && OnRing(InsideEdge, p); }
bool PolyLine::IsOnOutsideEdge(const Pt& p) const { return Outside && OnRing(OutsideEdge, p); }
bool PolyLine::IsOnBoundary(const Pt& p) const { return IsOnVertexRing(p) || IsOnInsideEdge(p) || IsOnOutsideEdge(p); }

bool PolyLine::IsLineInside(const Line& line) const {
  return IsInside(line.From) && IsInside(line.To) && IsInside(line.From.MidPoint(line.To));
}

bool PolyLine::IsTriangleInside(const Triangle& t) const {
  for (int i = 0; i < 3; ++i) {
    const Pt a = t.GetVertex(i), b = t.GetVertex((i + 1) % 3);
    if (!IsInside(a) || !IsInside(a.MidPoint(b))) return false;
    bool found = false;
    const Pt x = NearestIntersection(Line(a, b), found);
    if (found && (!IsInside(x.Interpolate(a, 0.2)) || !IsInside(x.Interpolate(b, 0.2)))) return false;
  }
  return true;
}

bool PolyLine::EdgeEnters(const Pt& a, const Pt& b) const {
  bool found = false;
  const Pt x = NearestIntersection(Line(a, b), found);
  if (!found) return false;
  // Probe a fifth of the way from the crossing towards each end it does not coincide with.
  for (const Pt& end : {b, a}) {
    if (x == end) continue;
    const Pt probe = x.Interpolate(end, 0.2);
    if (IsInside(probe) && !IsOnBoundary(probe)) return true;
  }
  return false;
}

bool PolyLine::TriangleEnters(const Triangle& t) const {
  for (int i = 0; i < 3; ++i)
    if (EdgeEnters(t.GetVertex(i), t.GetVertex((i + 1) % 3))) return true;
  return false;
}

bool PolyLine::IsQuadInside(const Pt& a, const Pt& b, const Pt& c, const Pt& d) const {
  const Pt q[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    if (!IsLineInside(Line(q[i], q[(i + 1) % 4]))) return false;
  return true;
}

bool PolyLine::QuadEntersArea(const Pt& a, const Pt& b, const Pt& c, const Pt& d) const {
  const Pt q[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    if (EdgeEnters(q[i], q[(i + 1) % 4])) return true;
  return false;
}

bool PolyLine::AreVerticesInside(const PolyLine& other) const {
  for (const Pt& v : Vertices)
    if (!other.IsInside(v)) return false;
  return true;
}

Pt PolyLine::FindCutCorner(const Pt& p, const Pt& q, bool& found) const {
  found = false;
  const int n = GetCount();
  Pt corner;
  if (n < 3) return corner;
  for (int i = 0; i < n; ++i) {
    const Pt& c = Vertices[i];
    const Pt& prev = Vertices[i == 0 ? n - 1 : i - 1];
    const Pt& next = Vertices[i == n - 1 ? 0 : i + 1];
    const bool pq = p.IsOnSegment(prev, c, true) && q.IsOnSegment(c, next, true);
    const bool qp = q.IsOnSegment(prev, c, true) && p.IsOnSegment(c, next, true);
    if (pq || qp) {
      corner = c;
      found = !(c == p || c == q);
    }
  }
  return corner;
}

Pt PolyLine::NearestEndWithin(const Pt& p, double r, bool& found) const {
  found = false;
  if (GetCount() < 2) return Pt();
  for (int k = 0; k < GetCount(); ++k) {
    const Line s = RingSegment(k);
    const double dFrom = p.Distance(s.From), dTo = p.Distance(s.To);
    if (dFrom <= r || dTo <= r) {
      found = true;
      return dTo < dFrom ? s.To : s.From;
    }
  }
  return Pt();
}

Pt PolyLine::NearestVertex(const Pt& p, double r, bool& found) const {
  found = false;
  Pt best;
  double bestDistance = r;
  for (const Pt& v : Vertices) {
    const double d = p.Distance(v);
    if (d < bestDistance) {
      best = v;
      bestDistance = d;
      found = true;
    }
  }
  return best;
}

Pt PolyLine::NearestIntersection(const Line& line, bool& found) const {
  found = false;
  Pt best;
  if (GetCount() < 2) return best;
  double bestDistance = 0.0;
  for (int k = 0; k < GetCount(); ++k) {
    bool crosses = false;
    const Pt x = line.IntersectXY(RingSegment(k), false, crosses);
    if (!crosses) continue;
    const double d = line.From.Distance(x);
    if (!found || d < bestDistance) {
      best = x;
      bestDistance = d;
      found = true;
    }
  }
  return best;
}

int PolyLine::CountIntersections(const Line& line) const {
  if (GetCount() < 2) return 0;
  int count = 0;
  bool counted = false;
  Pt last;
  for (int k = 0; k < GetCount(); ++k) {
    const Line s = RingSegment(k);
    bool crosses = false;
    const Pt x = line.IntersectXY(s, false, crosses);
    if (!crosses || x == s.From || x == s.To || (counted && x == last)) continue;
    ++count;
    counted = true;
    last = x;
  }
  return count;
}

double PolyLine::Area() const {
  double area = 0.0;
  for (const Triangle& t : Triangles) area += t.Area();
  return area;
}

Pt PolyLine::Centroid() const {
  const int n = GetCount();
  if (n == 2) return Vertices[0].MidPoint(Vertices[1]);
  double area = 0.0, x = 0.0, y = 0.0;
  for (const Triangle& t : Triangles) {
    const double a = t.Area();
    const Pt c = t.Centroid();
    area += a;
    x += c.x * a;
    y += c.y * a;
  }
  if (area > 0.0) return Pt(x / area, y / area, 0.0);
  // No triangle (or none with area): the mean of the vertices.
  Pt mean;
  for (const Pt& v : Vertices) mean += v;
  return n > 0 ? Pt(mean.x / n, mean.y / n, mean.z / n) : mean;
}

double PolyLine::NextValue(const ObjectVector<double>& v, double a, bool up, double gap, bool& found) {
  found = false;
  const int n = v.GetCount();
  if (up) {
    for (int k = 0; k < n; ++k)
      if (v[k] > a) {
        found = true;
        return k + 1 < n && v[k + 1] - v[k] < gap ? v[k + 1] : v[k];
      }
  } else {
    for (int k = n - 1; k >= 0; --k)
      if (v[k] < a) {
        found = true;
        return k > 0 && v[k] - v[k - 1] < gap ? v[k - 1] : v[k];
      }
  }
  return 0.0;
}
