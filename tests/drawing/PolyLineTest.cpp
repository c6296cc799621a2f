/*
 * Tests PolyLine in several parts: the width lists and their index rule, and the inside and
 * outside outlines Update builds at corners and ends. It also covers the ear-clipping
 * triangulation and the area queries on the ring, the sorted coordinate lists with NextX, the
 * centroid and guarded vertex access, and the text record. Rings are built with Chain. Most tests
 * then call Update, which rebuilds outlines, triangles and coordinate lists; copying or assigning
 * a polyline also runs it. The triangulation is checked triangle by triangle, bit for bit, against
 * PlainEarClipping, a slow reference search run on randomised rings of many kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "base/TextFile.h"
#include "drawing/PolyLine.h"
#include "PtAssert.h"

namespace {

// Adds the points in order and sets the closed flag, but does not call Update. Callers that need
// outlines, triangles or coordinate lists call it themselves, or copy the result.
PolyLine Chain(std::initializer_list<Pt> points, bool closed) {
  PolyLine p;
  for (const Pt& v : points) p.Vertices.Add(v);
  p.SetClosed(closed);
  return p;
}

// The open L of the worked example: (0,0) → (1,0) → (1,1), width 0.1 on both sides.
PolyLine Hook(bool inside, bool outside, bool extended) {
  PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0)}, false);
  p.Inside = inside;
  p.Outside = outside;
  p.Extended = extended;
  // Two segments need widths at indexes 0 and 1. Update comes last so that the outlines it builds
  // see these widths and flags.
  for (int i = 0; i < 2; ++i) {
    p.SetDistInside(i, 0.1);
    p.SetDistOutside(i, 0.1);
  }
  p.Update();
  return p;
}

}  // namespace

TEST(PolyLine, WidthRuleAndSetter) {
  PolyLine p;
  p.DistInside.Clear();
  EXPECT_EQ(p.GetDistInside(0), 0.0);  // an empty list answers 0 for every index
  for (double w : {1.0, 2.0, 3.0}) p.DistInside.Add(w);
  // With the list {1, 2, 3}: −1 gives the last entry 3, 3 wraps to the first entry 1, and −2 also
  // gives 1.
  const std::pair<int, double> cases[] = {{-1, 3.0}, {0, 1.0}, {1, 2.0}, {2, 3.0}, {3, 1.0}, {-2, 1.0}};
  for (auto [i, w] : cases) EXPECT_EQ(p.GetDistInside(i), w) << i;

  // Index 4 on two entries: 7 and 8 stay, 9 is appended three times; a negative index does nothing.
  PolyLine q;
  q.DistOutside.Clear();
  q.DistOutside.Add(7.0);
  q.DistOutside.Add(8.0);
  q.SetDistOutside(4, 9.0);
  q.SetDistOutside(-1, 5.0);
  EXPECT_EQ(q.DistOutside.Items(), (std::vector<double>{7, 8, 9, 9, 9}));
}

TEST(PolyLine, CopyKeepsOneWidthPerSegment) {
  // Five open vertices make four segments. Of the seven inside widths 0..6 set here, the copy
  // keeps only the first four.
  PolyLine five = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0), Pt(3, 0, 0), Pt(4, 0, 0)}, false);
  for (int i = 0; i < 7; ++i) five.SetDistInside(i, i);
  const PolyLine copy(five);
  EXPECT_EQ(copy.DistInside.Items(), (std::vector<double>{0, 1, 2, 3}));
  // One entry (the default 0.0): four copies of it.
  EXPECT_EQ(copy.DistOutside.Items(), (std::vector<double>{0, 0, 0, 0}));
}

// Each case builds a polyline, runs Update, and compares one outline point by point to within
// 1e-9. ASSERT_EQ on the count ends the test before the inner loop could index past a shorter
// outline.
TEST(PolyLine, OutlinesAtCornersAndEnds) {
  struct Case {
    const char* name;
    PolyLine line;
    bool inside;  // which outline to check
    std::vector<Pt> want;
  };
  // Corner (1,0): aP = pi, aN = pi/2, s = 1: inside (1,0) + D(0.1, pi) + D(0.1, pi/2) = (0.9, 0.1),
  // outside (1,0) + D(0.1, 0) + D(0.1, −pi/2) = (1.1, −0.1). First end flat (a = 0): (0, ±0.1);
  // last end steep (a = pi/2): (1 ∓ 0.1, 1). Extended: the ends move 0.05 back and forth.
  const Case cases[] = {
      {"line Hook(true, false, false)",
       Hook(true, false, false), true, {Pt(0, 0.1, 0), Pt(0.9, 0.1, 0), Pt(0.9, 1, 0)}},
      {"line Hook(false, true, false)",
       Hook(false, true, false), false, {Pt(0, -0.1, 0), Pt(1.1, -0.1, 0), Pt(1.1, 1, 0)}},
      {"line Hook(true, true, true)",
       Hook(true, true, true), true, {Pt(-0.05, 0.1, 0), Pt(0.9, 0.1, 0), Pt(0.9, 1.05, 0)}},
      {"Two points, even closed, are cut as an open band.", [] {
         // Closed with only two points: the outline is the open band, with no closing corner back
         // to (0, 0).
         PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0)}, true);
         p.Inside = true;
         p.SetDistInside(0, 0.1);
         p.Update();
         return p;
       }(),
       true, {Pt(0, 0.1, 0), Pt(1, 0.1, 0)}},
      // Straight on: square to the chain at the mean of the widths 0.1 and 0.3.
      {"closed ring", [] {
         // Widths 0.1 and 0.3 on the two segments. Each end sits at its own segment's width, and
         // the straight middle vertex sits at their mean, 0.2.
         PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0)}, false);
         p.Inside = true;
         p.SetDistInside(0, 0.1);
         p.SetDistInside(1, 0.3);
         p.Update();
         return p;
       }(),
       true, {Pt(0, 0.1, 0), Pt(1, 0.2, 0), Pt(2, 0.3, 0)}},
      {"An end at exactly 45° is cut along the horizontal: x − 0.1 / sin 45°.", [] {
         // The segment rises at 45°, so each end is cut along the horizontal, 0.1 / sin 45° ≈
         // 0.1414 to the left of its vertex. That gives x ≈ −0.1414 at y = 0 and x ≈ 0.8586 at y =
         // 1.
         PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 1, 0)}, false);
         p.Inside = true;
         p.SetDistInside(0, 0.1);
         p.Update();
         return p;
       }(),
       true, {Pt(-0.1 / std::sin(0.785398163397425), 0, 0), Pt(1 - 0.1 / std::sin(0.785398163397425), 1, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // edge refers into the const case's polyline, so the outline must already have been built by
    // the Update inside the case.
    const ObjectVector<Pt>& edge = c.inside ? c.line.InsideEdge : c.line.OutsideEdge;
    ASSERT_EQ(edge.GetCount(), static_cast<int>(c.want.size()));
    for (int i = 0; i < edge.GetCount(); ++i) ExpectNear(edge[i], c.want[i], 1e-9);
  }
}

// Extended is set, but a closed ring has no ends to move. The four corners are the plain 0.1 inset
// at each corner.
TEST(PolyLine, ClosedRingKeepsCornerPointsAndIgnoresExtended) {
  // Counter-clockwise unit square, inside width 0.1: the inner square from 0.1 to 0.9.
  PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)}, true);
  p.Inside = true;
  p.Extended = true;
  p.SetDistInside(0, 0.1);
  p.Update();
  const Pt want[] = {Pt(0.1, 0.1, 0), Pt(0.9, 0.1, 0), Pt(0.9, 0.9, 0), Pt(0.1, 0.9, 0)};
  for (int i = 0; i < 4; ++i) ExpectNear(p.InsideEdge[i], want[i], 1e-9);
}

// Copying runs Update. The checked vertices show the square cut along its diagonal to (1, 1), with
// both triangles holding (1, 1), and the area comes to exactly 1.
TEST(PolyLine, Triangulation) {
  const PolyLine square = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)}, true);
  PolyLine s = square;
  ASSERT_EQ(s.Triangles.GetCount(), 2);
  ExpectNear(s.Triangles[0].GetVertex(2), Pt(1, 1, 0));
  ExpectNear(s.Triangles[1].GetVertex(1), Pt(1, 1, 0));
  ExpectNear(s.Triangles[1].GetVertex(2), Pt(0, 1, 0));
  EXPECT_NEAR(s.Area(), 1.0, 1e-12);

  struct Case { const char* name; PolyLine ring; int triangles; };
  // A clockwise square gives no triangles, yet a clockwise triangle gives one. The five-point ring
  // with (0.5, 0) on its bottom edge gives three. A square standing in the XZ plane is cut into
  // two, like one in plan.
  const Case cases[] = {
      {"clockwise square", Chain({Pt(0, 0, 0), Pt(0, 1, 0), Pt(1, 1, 0), Pt(1, 0, 0)}, true), 0},
      {"clockwise triangle", Chain({Pt(0, 0, 0), Pt(0, 1, 0), Pt(1, 0, 0)}, true), 1},
      {"point on an edge", Chain({Pt(0, 0, 0), Pt(0.5, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)}, true), 3},
      {"square in XZ", Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 0, 1), Pt(0, 0, 1)}, true), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyLine copy = c.ring;  // assignment runs Update
    EXPECT_EQ(copy.Triangles.GetCount(), c.triangles);
  }

  // Counter-clockwise L: the notch (1..2, 1..2) is outside, its border inside.
  PolyLine l = Chain({Pt(0, 0, 0), Pt(2, 0, 0), Pt(2, 1, 0), Pt(1, 1, 0), Pt(1, 2, 0), Pt(0, 2, 0)}, true);
  // The L is a 2 × 1 base plus a 1 × 1 arm, area 3. (1.5, 1.0) lies on the edge from (2, 1) to (1,
  // 1) and counts as inside. (0.5, 1.5) lies in the arm.
  l.Update();
  EXPECT_NEAR(l.Area(), 3.0, 1e-12);
  EXPECT_FALSE(l.IsInside(Pt(1.5, 1.5, 0)));
  EXPECT_TRUE(l.IsInside(Pt(1.5, 1.0, 0)));
  EXPECT_TRUE(l.IsInside(Pt(0.5, 1.5, 0)));
}

namespace {

// Ear clipping as a plain search: each cut restarts at the first corner, and each candidate
// is tested against every point of the ring and the point a third along every edge.
std::vector<Triangle> PlainEarClipping(std::vector<Pt> w) {
  std::vector<Triangle> out;
  // i is the candidate corner. The loop runs while w[i + 1] exists, and it ends once every corner
  // up to the second last has been rejected.
  int i = 0;
  while (static_cast<int>(w.size()) >= i + 2) {
    const int m = static_cast<int>(w.size());
    const Pt& a = w[i];
    const Pt& b = w[i + 1];
    // For the second-last corner, the third point wraps to w[0] and closes the ring.
    const Pt& c = i == m - 2 ? w[0] : w[i + 2];
    // The first test of an ear is that c lies to the left of a→b, the turn of a counter-clockwise
    // corner.
    bool ear = c.IsLeftOf(a, b, true);
    const Triangle t(a, b, c);
    for (int j = 0; j < m && ear; ++j) {
      const Pt& q = w[j];
      // Points equal in value to a, b or c are skipped, including repeats of them elsewhere in the
      // ring, so a revisited corner does not block its own triangle.
      if (q == a || q == b || q == c) continue;
      // Besides each point, the point a third of the way to its successor is tested. This catches
      // some edges that pass through the triangle with both ends outside it.
      const Pt s = q.Interpolate(w[j + 1 == m ? 0 : j + 1], 0.3333333333333333);
      if (t.ContainsStrictly(q) || t.ContainsStrictly(s)) ear = false;
    }
    // A triangle that fails the ear tests, or is not proper, moves the search on to the next
    // corner.
    if (!ear || !t.IsProper()) {
      ++i;
      continue;
    }
    out.push_back(t);
    // Cutting the ear removes its middle corner b, and the search restarts at corner 0. That makes
    // it slow, but the order of cuts is fixed and can be compared.
    w.erase(w.begin() + i + 1);
    i = 0;
  }
  return out;
}

}  // namespace

// Every ring is triangulated both by PolyLine::Triangulate and by PlainEarClipping. The two must
// give the same triangles in the same order with exactly equal coordinates. The generator is
// seeded, so the random rings are the same on every run.
TEST(PolyLine, TriangulationCutsAsThePlainSearch) {
  std::mt19937 random(11);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  // Star-shaped rings about a centre (simple, counter-clockwise), and rings of every other
  // kind the cut must treat the same: clockwise, self-crossing, with collinear runs and
  // repeated points on a coarse grid, slivers, far from the origin, in XZ and in 3-D, and
  // with the points that a side test judges in the other plane.
  auto star = [&](int n, double wobble, double cx, double cy, double size) {
    // n points at equal angular steps, counter-clockwise about (cx, cy). Each lies at radius
    // size·(1 − wobble·u), with u uniform in [0, 1). Wobble 0 gives a regular convex polygon;
    // wobble 0.98 lets spikes drop to 2% of size.
    std::vector<Pt> ring;
    for (int k = 0; k < n; ++k) {
      const double a = kTwoPi * k / n, r = size * (1.0 - wobble * uniform(0, 1));
      ring.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
    }
    return ring;
  };
  struct Case { const char* name; std::function<std::vector<Pt>()> ring; };
  const Case cases[] = {
      {"convex", [&] { return star(60, 0.0, 0, 0, 1); }},
      {"star", [&] { return star(80, 0.7, 0, 0, 1); }},
      {"spiky star", [&] { return star(120, 0.98, 0, 0, 1); }},
      {"clockwise", [&] { auto r = star(40, 0.5, 0, 0, 1); std::reverse(r.begin(), r.end()); return r; }},
      {"far away and small", [&] { return star(50, 0.6, 1e5, -3e4, 1e-3); }},
      {"point soup", [&] {
         // Sixty random points joined in the order drawn, so the ring generally crosses itself.
         std::vector<Pt> r;
         for (int k = 0; k < 60; ++k) r.emplace_back(uniform(-1, 1), uniform(-1, 1), 0.0);
         return r;
       }},
      {"grid with repeats and runs", [&] {
         std::vector<Pt> r;
         // Coordinates rounded to the integers 0..4 give repeated points and collinear runs.
         for (int k = 0; k < 60; ++k) r.emplace_back(std::round(uniform(0, 4)), std::round(uniform(0, 4)), 0.0);
         return r;
       }},
      {"collinear edges", [&] {
         std::vector<Pt> r;
         // Two straight runs, the second starting where the first ends, so (1, 0) appears twice. A
         // third run then goes along y = 1 − x/2, from (1, 0.5) back to (0.1, 0.95).
         for (int k = 0; k <= 10; ++k) r.emplace_back(k * 0.1, 0.0, 0.0);
         for (int k = 0; k <= 10; ++k) r.emplace_back(1.0, k * 0.1, 0.0);
         for (int k = 10; k >= 1; --k) r.emplace_back(k * 0.1, 1.0 - k * 0.1 * 0.5, 0.0);
         return r;
       }},
      {"thin slivers", [&] {
         std::vector<Pt> r;
         // Bottom and top rows differ from straight lines by at most 2e-5 in y, which gives long,
         // thin triangles.
         for (int k = 0; k < 40; ++k) r.emplace_back(k * 0.05, 1e-5 * (k % 3), 0.0);
         for (int k = 39; k >= 0; --k) r.emplace_back(k * 0.05, 1.0 + 1e-5 * (k % 2), 0.0);
         return r;
       }},
      {"shear line", [&] {
         // The ring starts and ends on y = 0.1, and the wave between those ends crosses that line
         // and the closing edge along it.
         std::vector<Pt> r{Pt(0, 0.1, 0)};
         for (int k = 0; k < 80; ++k) r.emplace_back(k * 0.05, 0.1 + 0.3 * std::sin(k * 0.2) * std::sin(k * 0.05), 0.0);
         r.emplace_back(79 * 0.05, 0.1, 0.0);
         return r;
       }},
      {"in XZ", [&] {
         auto r = star(40, 0.6, 0, 0, 1);
         // The star turned into the XZ plane: every y becomes 0, so in plan all points are
         // collinear.
         for (Pt& p : r) p = Pt(p.x, 0.0, p.y);
         return r;
       }},
      {"3-D", [&] {
         auto r = star(40, 0.6, 0, 0, 1);
         // A random z for each point makes the ring non-planar.
         for (Pt& p : r) p.z = uniform(-0.5, 0.5);
         return r;
       }},
      {"plan with one point lifted", [&] {
         auto r = star(80, 0.7, 0, 0, 1);  // points 0 and 40 on the X axis
         r[27].z = 1e-6;
         return r;
       }},
      {"3-D with a run on the X axis", [&] {
         std::vector<Pt> r;
         for (int k = 0; k <= 10; ++k) r.emplace_back(k * 0.1, 0.0, uniform(-0.5, 0.5));
         for (int k = 0; k < 10; ++k) r.emplace_back(1.0 - k * 0.1, uniform(0.2, 1.0), 0.0);
         return r;
       }},
      {"3-D with an ear standing on the X axis", [&] {
         // The first ear lies on the X axis and is judged in XZ; the point after it lies
         // inside it there, though on its side in the plan.
         return std::vector<Pt>{Pt(0, 0, 0), Pt(1, 0, 0), Pt(0.5, 0, 1), Pt(uniform(0.3, 0.7), 0, uniform(0.1, 0.6)),
                                Pt(0.8, 1, 0), Pt(0.2, 1, 0)};
       }},
      {"XZ with a run on the X axis", [&] {
         std::vector<Pt> r;
         for (int k = 0; k <= 10; ++k) r.emplace_back(k * 0.1, 0.0, 0.0);
         // In plan every point lies on the X axis. The return run rises in z except at every third
         // point, which drops back onto the axis.
         for (int k = 0; k < 10; ++k) r.emplace_back(1.0 - k * 0.1, 0.0, k % 3 == 0 ? 0.0 : uniform(0.2, 1.0));
         return r;
       }},
      {"one point far out", [&] {
         auto r = star(80, 0.7, 0, 0, 1);
         // One point a million units out, among points of size about 1.
         r[40] = Pt(-1e6, 1e6, 0.0);
         return r;
       }},
      {"beyond 1e150", [&] { return star(50, 0.6, 3e151, -2e151, 1e151); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 20; ++round) {
      // Each call draws a new ring from the shared generator, so the 20 rounds of a case differ.
      const std::vector<Pt> ring = c.ring();
      PolyLine p;
      for (const Pt& v : ring) p.Vertices.Add(v);
      // Triangulate is called directly, without SetClosed or Update.
      p.Triangulate();
      const std::vector<Triangle> want = PlainEarClipping(ring);
      ASSERT_EQ(p.Triangles.GetCount(), static_cast<int>(want.size())) << "round " << round;
      for (int k = 0; k < p.Triangles.GetCount(); ++k)
        for (int v = 0; v < 3; ++v) {
          const Pt got = p.Triangles[k].GetVertex(v), w = want[k].GetVertex(v);
          // The coordinates are compared with == rather than a tolerance, so the same triangles
          // must come out, not merely close ones.
          ASSERT_TRUE(got.x == w.x && got.y == w.y && got.z == w.z) << "round " << round << ", triangle " << k;
        }
    }
  }
}

// Update collects the distinct x and y values of the vertices in sorted order. NextX(a, up, gap,
// found) steps to the next x above or below a. When two values lie closer than gap, it goes on to
// the far one of the pair: up from 0.5 lands on 1.01, and down from 1.02 lands on 1.
TEST(PolyLine, CoordinateListsAndNextValue) {
  PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1.01, 1, 0), Pt(0, 1, 0)}, true);
  p.Update();
  EXPECT_EQ(p.XValues.Items(), (std::vector<double>{0, 1, 1.01}));
  EXPECT_EQ(p.YValues.Items(), (std::vector<double>{0, 1}));
  struct Case { const char* name; double a; bool up; double gap; double want; bool found; };
  const Case cases[] = {
      {"1 and 1.01 closer than the gap: skip to 1.01", 0.5, true, 0.05, 1.01, true},
      {"a 0.5", 0.5, true, 0.0, 1.0, true},
      {"a 2.0", 2.0, true, 0.05, 0.0, false},
      {"a 1.005", 1.005, false, 0.05, 1.0, true},
      {"1.01 − 1 < gap: down to 1", 1.02, false, 0.05, 1.0, true},
      {"a 0.0", 0.0, false, 0.05, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // found starts inverted, so a call that leaves it unset fails the check.
    bool found = !c.found;
    EXPECT_EQ(p.NextX(c.a, c.up, c.gap, found), c.want) << c.a;
    EXPECT_EQ(found, c.found) << c.a;
  }
}

// The square gives its centre. With no triangles, as for the clockwise ring, the vertex mean is
// used. The open two-point chain gives its midpoint, (1, 2).
TEST(PolyLine, CentroidAndGuardedVertexAccess) {
  PolyLine square = Chain({Pt(0, 0, 0), Pt(2, 0, 0), Pt(2, 2, 0), Pt(0, 2, 0)}, true);
  square.Update();
  ExpectNear(square.Centroid(), Pt(1, 1, 0), 1e-12);
  // Clockwise: no triangles, the mean of the vertices.
  PolyLine clockwise = Chain({Pt(0, 0, 0), Pt(0, 2, 0), Pt(2, 2, 0), Pt(2, 0, 0)}, true);
  clockwise.Update();
  ASSERT_EQ(clockwise.Triangles.GetCount(), 0);
  ExpectNear(clockwise.Centroid(), Pt(1, 1, 0), 1e-12);
  ExpectNear(Chain({Pt(0, 0, 0), Pt(2, 4, 0)}, false).Centroid(), Pt(1, 2, 0));

  // For an index outside 0..3, GetPoint answers the default point instead of reading past the
  // list.
  ExpectNear(square.GetPoint(3), Pt(0, 2, 0));
  ExpectNear(square.GetPoint(4), Pt());
  ExpectNear(square.GetPoint(-1), Pt());
}

TEST(PolyLine, AreaQueries) {
  PolyLine square = Chain({Pt(0, 0, 0), Pt(2, 0, 0), Pt(2, 2, 0), Pt(0, 2, 0)}, true);
  square.Update();
  bool found = false;
  // The segment from (1, 1) to (3, 1) leaves through x = 2.
  ExpectNear(square.NearestIntersection(Line(Pt(1, 1, 0), Pt(3, 1, 0)), found), Pt(2, 1, 0), 1e-12);
  EXPECT_TRUE(found);
  EXPECT_EQ(square.CountIntersections(Line(Pt(-1, 1, 0), Pt(3, 1, 0))), 2);
  ExpectNear(square.NearestVertex(Pt(1.9, 1.8, 0), 0.5, found), Pt(2, 2, 0));
  EXPECT_TRUE(found);
  square.NearestVertex(Pt(1, 1, 0), 0.5, found);
  EXPECT_FALSE(found);
  // (1, 0) and (2, 1) lie on the bottom and right edges, and the corner between them is (2, 0).
  ExpectNear(square.FindCutCorner(Pt(1, 0, 0), Pt(2, 1, 0), found), Pt(2, 0, 0));
  EXPECT_TRUE(found);
  EXPECT_TRUE(square.IsOnBoundary(Pt(2, 1, 0)));
  EXPECT_FALSE(square.IsOnBoundary(Pt(1, 1, 0)));
  // This triangle runs from (1.5, 1) inside out to x = 3, so it enters the square without lying
  // inside it. The next triangle lies wholly within.
  EXPECT_TRUE(square.TriangleEnters(Triangle(Pt(1.5, 1, 0), Pt(3, 1, 0), Pt(3, 1.5, 0))));
  EXPECT_FALSE(square.IsTriangleInside(Triangle(Pt(1.5, 1, 0), Pt(3, 1, 0), Pt(3, 1.5, 0))));
  EXPECT_TRUE(square.IsTriangleInside(Triangle(Pt(0.5, 0.5, 0), Pt(1.5, 0.5, 0), Pt(1, 1.5, 0))));
}

// The record is compared as exact text and then read back. Besides ==, Inside, Closed and Height
// are each checked on their own.
TEST(PolyLine, RecordRoundTrip) {
  PolyLine p = Chain({Pt(0, 0, 0), Pt(1, 0, 0)}, false);
  p.Inside = true;
  p.SetDistInside(0, 0.1);
  p.Height = 0.5;
  TextWriter out;
  p.WriteText(out);
  EXPECT_EQ(out.Text(),
            "1  0  0  \r\n1  0.100000  \r\n1  0.000000\r\n2\r\n"
            "0.000000 0.000000 0.000000 \r\n1.000000 0.000000 0.000000 \r\n0.500000  0  ");
  TextStream in;
  in.OpenText(out.Text());
  PolyLine back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_TRUE(back == p);
  EXPECT_TRUE(back.Inside);
  EXPECT_FALSE(back.Closed);
  EXPECT_EQ(back.Height, 0.5);
  ASSERT_EQ(back.InsideEdge.GetCount(), 2);  // rebuilt by the reading
  ExpectNear(back.InsideEdge[1], Pt(1, 0.1, 0), 1e-12);
}
