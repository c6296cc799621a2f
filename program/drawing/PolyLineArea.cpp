// Triangulation of a polyline's vertex ring and the area and point queries built on it.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "drawing/PolyLine.h"

namespace {

// Points of the plane in a grid of about one cell per point, each cell listing the points
// in it, so that a search visits only the cells a triangle covers. The borders of the
// columns and rows are quantiles of the coordinates the grid is spanned with, so a cell
// holds few points however they cluster (one point far out does not crowd the rest into
// one cell), and finding a point's cell takes no arithmetic.
class PointGrid {
public:
  // A grid for items 0 … u.size() − 1 whose points spread as (u[i], v[i]).
  void Span(std::vector<double> u, std::vector<double> v) {
    const std::size_t items = u.size();
    side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(items))));
    columns_ = Borders(std::move(u), side_);
    rows_ = Borders(std::move(v), side_);
    cells_.assign(static_cast<std::size_t>(side_) * side_, {});
    cellOf_.assign(items, 0);
    slotOf_.assign(items, 0);
  }
  void Add(int item, const Pt& p) {
    const std::size_t cell = static_cast<std::size_t>(Cell(rows_, p.y)) * side_ + Cell(columns_, p.x);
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
    const int r0 = Cell(rows_, ty0 - margin), r1 = Cell(rows_, ty1 + margin);
    for (int r = r0; r <= r1; ++r) {
      // The x the triangle reaches within the row's band (its vertices there and its edges'
      // crossings with the band's borders), widened by margin.
      const double b0 = r == 0 ? ty0 : std::max(ty0, rows_[r - 1] - margin);
      const double b1 = r == side_ - 1 ? ty1 : std::min(ty1, rows_[r] + margin);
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
      if (VisitRow(r, Cell(columns_, lo - margin), Cell(columns_, hi + margin), visit)) return true;
    }
    return false;
  }

private:
  // side − 1 borders that split the sorted values into side runs of about equal length.
  static std::vector<double> Borders(std::vector<double> values, int side) {
    std::sort(values.begin(), values.end());
    std::vector<double> borders;
    for (int k = 1; k < side; ++k) borders.push_back(values[values.size() * k / side]);
    return borders;
  }
  // The number of borders at or below v: the column or row of v.
  static int Cell(const std::vector<double>& borders, double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::upper_bound(borders.begin(), borders.end(), v) - borders.begin());
  }
  template <class Visit>
  bool VisitRow(int r, int c0, int c1, Visit& visit) const {
    for (int c = c0; c <= c1; ++c)
      for (int item : cells_[static_cast<std::size_t>(r) * side_ + c])
        if (visit(item)) return true;
    return false;
  }

  int side_ = 1;
  std::vector<double> columns_, rows_;
  std::vector<std::vector<int>> cells_;
  std::vector<std::size_t> cellOf_, slotOf_;
};

// A list of items that can drop any of them in constant time.
class ItemSet {
public:
  void Reset(int items) { slot_.assign(items, -1); }
  void Add(int item) {
    slot_[item] = static_cast<int>(list_.size());
    list_.push_back(item);
  }
  void Remove(int item) {
    const int s = slot_[item];
    if (s < 0) return;
    list_[s] = list_.back();
    slot_[list_[s]] = s;
    list_.pop_back();
    slot_[item] = -1;
  }
  const std::vector<int>& Items() const { return list_; }

private:
  std::vector<int> list_;
  std::vector<int> slot_;
};

// Ear clipping of a ring of four or more points. The ring is cut as a plain search would
// cut it: each time the first corner (in ring order, the tip W[0] never tried) that is
// convex, proper and holds no other ring point nor the point a third along any ring edge.
// To find that corner without testing every corner against every point after every cut,
// a verdict is kept until something it rests on changes: a corner that is not convex or
// not proper until its neighbours change, a corner that holds a point until that point
// leaves the ring. The points stand in a grid of the plane the side tests judge the ring
// in (the plan, or XZ for a ring that lies there), so a test looks only at the points near
// its triangle; the few points a test may judge in the other plane (Pt::IsLeftOf) are
// tried whole when a triangle could. The cost is about n log n.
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
    // The side tests judge three points in XZ when none is off the X axis in the plan and
    // one is off the plan; otherwise in the plan. A ring with all its points in XZ stands
    // in a grid of XZ, every other one in a grid of the plan.
    bool lifted = false, allInXZ = true;
    double largest = 0.0;
    for (const Pt& p : w_) {
      lifted = lifted || std::fabs(p.z) > kZeroTolerance;
      allInXZ = allInXZ && std::fabs(p.y) < kZeroTolerance;
      largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
    inXZ_ = allInXZ && lifted;
    lifted_ = lifted;
    // A ring so far out that the grid's differences could overflow is looked at scaled
    // down by a power of two, which keeps every point's place among the others.
    if (largest > 1e150) scale_ = std::ldexp(1.0, -(std::ilogb(largest) - 498));

    const int items = 2 * n_;
    position_.resize(items);
    watchers_.resize(items);
    others_.Reset(items);
    std::vector<double> u(items), v(items);
    for (int k = 0; k < n_; ++k) {
      position_[PointItem(k)] = w_[k];
      position_[EdgeItem(k)] = ThirdPoint(k);
    }
    for (int item = 0; item < items; ++item) {
      const Pt g = Grid(position_[item]);
      u[item] = g.x;
      v[item] = g.y;
    }
    grid_.Span(std::move(u), std::move(v));
    for (int item = 0; item < items; ++item) AddItem(item, position_[item]);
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
  Pt ThirdPoint(int k) const { return w_[k].Interpolate(w_[Successor(k)], 0.3333333333333333); }

  // A point in the grid's plane: (x, y) or (x, z), scaled.
  Pt Grid(const Pt& p) const { return Pt(p.x * scale_, (inXZ_ ? p.z : p.y) * scale_, 0.0); }
  // A point that some side test may judge in the plane the grid does not show: in a plan
  // ring with points off the plan, one on the X axis; in an XZ ring, one on the X axis or
  // off the XZ plane.
  bool Other(const Pt& p) const {
    if (inXZ_) return std::fabs(p.z) <= kZeroTolerance || std::fabs(p.y) >= kZeroTolerance;
    return lifted_ && std::fabs(p.y) < kZeroTolerance;
  }

  void AddItem(int item, const Pt& p) {
    position_[item] = p;
    grid_.Add(item, Grid(p));
    if (Other(p)) {
      others_.Add(item);
      if (inXZ_ && std::fabs(p.y) >= kZeroTolerance) ++offPlane_;
    }
  }
  void RemoveItem(int item) {
    grid_.Remove(item);
    others_.Remove(item);
    if (inXZ_ && std::fabs(position_[item].y) >= kZeroTolerance) --offPlane_;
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
    // The side tests measure directions to about 1e-8 rad, so a point they judge inside
    // lies inside the triangle's sides each moved outwards by far less than 1e-6 of its
    // size (with the rounding of its coordinates and the 1e-9 within which a point counts as
    // on a corner). Only points inside those moved sides are tried, and only the cells of
    // the grid that the triangle they bound covers are looked at.
    const Triangle g(Grid(t.P[0]), Grid(t.P[1]), Grid(t.P[2]));
    double size = 0.0, scale = 0.0;
    double nx[3], ny[3];
    bool flat = false;  // a side of no length in the grid's plane
    for (int i = 0; i < 3; ++i) {
      const Pt& p = g.P[i];
      const Pt& q = g.P[(i + 1) % 3];
      const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
      size = std::max(size, length);
      scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
      flat = flat || !(length > 0.0);
      nx[i] = -dy / length;  // inward for a counter-clockwise triangle
      ny[i] = dx / length;
    }
    const double delta = 1e-6 * size + 1e-12 * scale + kZeroTolerance * scale_;
    auto nearInside = [&](const Pt& q) {
      for (int i = 0; i < 3; ++i)
        if (nx[i] * (q.x - g.P[i].x) + ny[i] * (q.y - g.P[i].y) < -delta) return false;
      return true;
    };
    if (flat) {
      // No inward sides to move: the cells the triangle's outline covers, every point there.
      grid_.Search(g, delta, blocks);
    } else {
      // The moved sides' triangle, with room to spare: each corner moved out along its
      // bisector as far as two of those distances take it.
      Triangle around = g;
      for (int i = 0; i < 3; ++i) {
        const int before = (i + 2) % 3;
        const double cosine = nx[before] * nx[i] + ny[before] * ny[i];
        const double k = 2.0 * delta / (1.0 + cosine);
        around.P[i].x -= k * (nx[before] + nx[i]);
        around.P[i].y -= k * (ny[before] + ny[i]);
      }
      grid_.Search(around, delta, [&](int item) { return nearInside(Grid(position_[item])) && blocks(item); });
    }
    // A side between two corners that may be judged in the other plane, or a point off
    // an XZ ring's plane: the points that may be judged there are tried whole.
    if (found < 0 && (offPlane_ > 0 || (Other(t.P[0]) && Other(t.P[1])) || (Other(t.P[1]) && Other(t.P[2])) ||
                      (Other(t.P[2]) && Other(t.P[0]))))
      for (int item : others_.Items())
        if (blocks(item)) break;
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
    AddItem(EdgeItem(a), ThirdPoint(a));
    if (a != 0) pending_.insert(a);
    if (after > 0) pending_.insert(after);
  }

  const ObjectVector<Pt>& w_;
  const int n_;
  std::vector<int> prev_, next_;
  std::vector<bool> alive_;
  bool inXZ_ = false, lifted_ = false;
  double scale_ = 1.0;
  PointGrid grid_;
  ItemSet others_;   // the points some side test may judge in the other plane
  int offPlane_ = 0;  // points of an XZ ring off its plane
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
