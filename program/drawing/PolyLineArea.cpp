// Triangulation of a polyline's vertex ring and the area and point queries built on it.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "drawing/PolyLine.h"

namespace {

// The points of a plan ring in a grid of about one cell per point, each cell listing the
// points in it, so that a search visits only the cells a triangle covers.
class PointGrid {
public:
  // Every point to be held lies in the box of these.
  void Span(const ObjectVector<Pt>& ring, int items) {
    x0_ = x1_ = ring[0].x;
    y0_ = y1_ = ring[0].y;
    for (const Pt& p : ring) {
      x0_ = std::min(x0_, p.x);
      x1_ = std::max(x1_, p.x);
      y0_ = std::min(y0_, p.y);
      y1_ = std::max(y1_, p.y);
    }
    side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(items))));
    cells_.assign(static_cast<std::size_t>(side_) * side_, {});
    cellOf_.assign(items, 0);
    slotOf_.assign(items, 0);
  }
  void Add(int item, const Pt& p) {
    const std::size_t cell = static_cast<std::size_t>(Row(p.y)) * side_ + Column(p.x);
    cellOf_[item] = cell;
    slotOf_[item] = cells_[cell].size();
    cells_[cell].push_back(item);
  }
  void Remove(int item) {
    std::vector<int>& list = cells_[cellOf_[item]];
    const int last = list.back();
    list[slotOf_[item]] = last;
    slotOf_[last] = slotOf_[item];
    list.pop_back();
  }
  // Calls visit for the points of every cell that the triangle widened by margin touches,
  // row by row, until visit answers true; true then.
  template <class Visit>
  bool Search(const Triangle& t, double margin, Visit visit) const {
    double ty0 = t.P[0].y, ty1 = ty0;
    for (const Pt& p : t.P) {
      ty0 = std::min(ty0, p.y);
      ty1 = std::max(ty1, p.y);
    }
    const int r0 = Row(ty0 - margin), r1 = Row(ty1 + margin);
    const double h = (y1_ - y0_) / side_;
    for (int r = r0; r <= r1; ++r) {
      // The x the triangle reaches within the row's band (its vertices there and its edges'
      // crossings with the band's borders), widened by margin.
      const double b0 = std::max(ty0, r == 0 ? ty0 : y0_ + r * h - margin);
      const double b1 = std::min(ty1, r == side_ - 1 ? ty1 : y0_ + (r + 1) * h + margin);
      double lo = HUGE_VAL, hi = -HUGE_VAL;
      for (int i = 0; i < 3; ++i) {
        const Pt& a = t.P[i];
        const Pt& b = t.P[(i + 1) % 3];
        for (const Pt* p : {&a, &b})
          if (p->y >= b0 && p->y <= b1) {
            lo = std::min(lo, p->x);
            hi = std::max(hi, p->x);
          }
        if (a.y == b.y) continue;
        for (double y : {b0, b1})
          if ((y - a.y) * (y - b.y) <= 0.0) {
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
          }
      }
      if (lo > hi) continue;
      if (VisitRow(r, Column(lo - margin), Column(hi + margin), visit)) return true;
    }
    return false;
  }
private:
  template <class Visit>
  bool VisitRow(int r, int c0, int c1, Visit& visit) const {
    for (int c = c0; c <= c1; ++c)
      for (int item : cells_[static_cast<std::size_t>(r) * side_ + c])
        if (visit(item)) return true;
    return false;
  }
  static int Cell(double v, double v0, double v1, int side) {
    if (!(v1 > v0)) return 0;
    const double k = std::floor((v - v0) / (v1 - v0) * side);
    if (!(k > 0.0)) return 0;  // not a number too
    return k >= side ? side - 1 : static_cast<int>(k);
  }
  int Column(double x) const { return Cell(x, x0_, x1_, side_); }
  int Row(double y) const { return Cell(y, y0_, y1_, side_); }

  double x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
  int side_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<std::size_t> cellOf_, slotOf_;
};

// Ear clipping of a ring of four or more points. The ring is cut as a plain search would
// cut it: each time the first corner (in ring order, the tip W[0] never tried) that is
// convex, proper and holds no other ring point nor the point a third along any ring edge.
// To find that corner without testing every corner against every point after every cut,
// a verdict is kept until something it rests on changes: a corner that is not convex or
// not proper until its neighbours change, a corner that holds a point until that point
// leaves the ring. A plan ring's points stand in a grid, so a test looks only at the points
// near its triangle. The cost is about n log n for the rings the drawings make.
class EarClipper {
public:
  explicit EarClipper(const ObjectVector<Pt>& ring) : w_(ring), n_(ring.GetCount()) {}

  void Cut(ObjectVector<Triangle>& triangles) {
    prev_.resize(n_);
    next_.resize(n_);
    alive_.assign(n_, true);
    for (int k = 0; k < n_; ++k) {
      prev_[k] = k - 1;
      next_[k] = k + 1 < n_ ? k + 1 : -1;
    }
    // All in the plan: every side test is judged in XY, so a point inside a triangle lies
    // in the cells it covers. Otherwise (a ring judged in XZ, or partly), and for a ring so
    // far out that its differences could overflow, every point is tried.
    indexed_ = std::all_of(w_.begin(), w_.end(), [](const Pt& p) {
      return std::fabs(p.z) <= kZeroTolerance && std::fabs(p.x) <= 1e150 && std::fabs(p.y) <= 1e150;
    });
    const int items = 2 * n_;
    position_.resize(items);
    watchers_.resize(items);
    if (indexed_) grid_.Span(w_, items);
    for (int k = 0; k < n_; ++k) {
      AddItem(PointItem(k), w_[k]);
      AddItem(EdgeItem(k), w_[k].Interpolate(w_[Successor(k)], 0.3333333333333333));
    }
    for (int k = 1; k < n_; ++k) pending_.insert(k);

    while (!pending_.empty()) {
      const int tip = *pending_.begin();
      pending_.erase(pending_.begin());
      const int a = prev_[tip], c = Successor(tip);
      const Pt &pa = w_[a], &pb = w_[tip], &pc = w_[c];
      // Not convex for a counter-clockwise ring, or not proper: until a neighbour changes.
      if (!pc.IsLeftOf(pa, pb, true)) continue;
      const Triangle t(pa, pb, pc);
      if (!t.IsProper()) continue;
      if (const int blocker = FindBlocker(t, a, tip, c); blocker >= 0) {
        watchers_[blocker].push_back(tip);  // tried again when that point leaves
        continue;
      }
      triangles.Add(t);
      Remove(tip);
    }
  }

private:
  static int PointItem(int k) { return 2 * k; }
  static int EdgeItem(int k) { return 2 * k + 1; }
  // The vertex after k, the last one's being W[0].
  int Successor(int k) const { return next_[k] >= 0 ? next_[k] : 0; }

  void AddItem(int item, const Pt& p) {
    position_[item] = p;
    if (indexed_) grid_.Add(item, p);
  }
  void RemoveItem(int item) {
    if (indexed_) grid_.Remove(item);
    for (int tip : watchers_[item])
      if (alive_[tip]) pending_.insert(tip);
    watchers_[item].clear();
  }

  // A point of the ring or a third-point of its edges strictly inside t, its owner not
  // equal to a corner of t; −1 when there is none.
  int FindBlocker(const Triangle& t, int a, int b, int c) const {
    int found = -1;
    auto blocks = [&](int item) {
      const Pt& owner = w_[item / 2];
      if (owner == w_[a] || owner == w_[b] || owner == w_[c] || !t.ContainsStrictly(position_[item])) return false;
      found = item;
      return true;
    };
    if (!indexed_) {
      for (int k = 0; k >= 0 && found < 0; k = next_[k])
        if (!blocks(PointItem(k))) blocks(EdgeItem(k));
      return found;
    }
    // The side tests measure directions to about 1e-8 rad, so a point they judge inside
    // lies inside the triangle's sides each moved outwards by far less than 1e-6 of its
    // size (with the rounding of its coordinates and the 1e-9 within which a point counts as
    // on a corner). Only points inside those moved sides are tried, and only the cells of
    // the grid that the triangle they bound covers are looked at.
    double size = 0.0, scale = 0.0;
    double nx[3], ny[3];
    for (int i = 0; i < 3; ++i) {
      const Pt& p = t.P[i];
      const Pt& q = t.P[(i + 1) % 3];
      const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
      size = std::max(size, length);
      scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
      nx[i] = -dy / length;  // inward for a counter-clockwise triangle
      ny[i] = dx / length;
    }
    const double delta = 1e-6 * size + 1e-12 * scale + kZeroTolerance;
    auto nearInside = [&](const Pt& q) {
      for (int i = 0; i < 3; ++i)
        if (nx[i] * (q.x - t.P[i].x) + ny[i] * (q.y - t.P[i].y) < -delta) return false;
      return true;
    };
    // The moved sides' triangle, with room to spare: each corner moved out along its
    // bisector as far as two of those distances take it.
    Triangle around = t;
    for (int i = 0; i < 3; ++i) {
      const int before = (i + 2) % 3;
      const double cosine = nx[before] * nx[i] + ny[before] * ny[i];
      const double k = 2.0 * delta / (1.0 + cosine);
      around.P[i].x -= k * (nx[before] + nx[i]);
      around.P[i].y -= k * (ny[before] + ny[i]);
    }
    grid_.Search(around, delta, [&](int item) { return nearInside(position_[item]) && blocks(item); });
    return found;
  }

  // Cuts off the tip: its corner's neighbours change, its points leave, and the edge before
  // it now runs to the vertex after it.
  void Remove(int tip) {
    const int a = prev_[tip], after = next_[tip];
    alive_[tip] = false;
    next_[a] = after;
    if (after >= 0) prev_[after] = a;
    RemoveItem(PointItem(tip));
    RemoveItem(EdgeItem(tip));
    RemoveItem(EdgeItem(a));
    AddItem(EdgeItem(a), w_[a].Interpolate(w_[Successor(a)], 0.3333333333333333));
    if (a != 0) pending_.insert(a);
    if (after > 0) pending_.insert(after);
  }

  const ObjectVector<Pt>& w_;
  const int n_;
  std::vector<int> prev_, next_;
  std::vector<bool> alive_;
  bool indexed_ = false;
  PointGrid grid_;
  std::vector<Pt> position_;                // of each point item (2k) and edge item (2k + 1)
  std::vector<std::vector<int>> watchers_;  // corners held back by each item
  std::set<int> pending_;                   // corners to judge, by their tip's index
};

}  // namespace

void PolyLine::Triangulate() {
  if (GetCount() < 3) return;
  Triangles.Clear();
  WorkRing = Vertices;
  ObjectVector<Pt>& w = WorkRing;
  if (w.GetCount() == 3) {
    const Triangle t(w[0], w[1], w[2]);
    if (t.IsProper()) Triangles.Add(t);
  } else {
    EarClipper(w).Cut(Triangles);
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
