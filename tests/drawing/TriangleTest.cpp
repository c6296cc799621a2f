#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "base/TextFile.h"
#include "drawing/Triangle.h"
#include "PtAssert.h"

namespace {

const Triangle kCcw(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0));
const Triangle kCw(Pt(0, 0, 0), Pt(0, 1, 0), Pt(1, 0, 0));

}  // namespace

TEST(Triangle, ContainmentNeedsCounterClockwiseOrder) {
  struct Case { const char* name; const Triangle* t; Pt q; bool strictly, contains; };
  const Case cases[] = {
      {"centre, counterclockwise", &kCcw, {1.0 / 3, 1.0 / 3, 0}, true, true},
      {"on an edge", &kCcw, {0.5, 0, 0}, false, true},
      {"beyond the hypotenuse", &kCcw, {0.6, 0.6, 0}, false, false},
      {"a vertex", &kCcw, {0, 0, 0}, false, true},
      {"centre, clockwise", &kCw, {1.0 / 3, 1.0 / 3, 0}, false, false},
      {"inside, clockwise", &kCw, {0.2, 0.2, 0}, false, false},
      {"edges still count", &kCw, {0.5, 0, 0}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.t->ContainsStrictly(c.q), c.strictly) << c.q.x << " " << c.q.y;
    EXPECT_EQ(c.t->Contains(c.q, true), c.contains) << c.q.x << " " << c.q.y;
  }
}

TEST(Triangle, ContainsJudgesSidesInThePlaneAskedAndEdgesInPlan) {
  // Counter-clockwise in plan, clockwise seen in XZ.
  const Triangle t(Pt(0, 0, 0), Pt(1, 0, 1), Pt(0, 1, -1));
  EXPECT_TRUE(t.Contains(Pt(0.2, 0.2, 0), true));
  EXPECT_FALSE(t.Contains(Pt(0.2, 0.2, 0), false));
  EXPECT_TRUE(t.Contains(Pt(0.5, 0, 0.5), false));  // on the edge P0 P1 in plan
}

TEST(Triangle, ProperAreaAndCentroid) {
  EXPECT_TRUE(kCcw.IsProper());
  EXPECT_TRUE(kCw.IsProper());
  EXPECT_FALSE(Triangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0)).IsProper());  // collinear
  EXPECT_FALSE(Triangle(Pt(2, 0, 0), Pt(0, 0, 0), Pt(1, 0, 0)).IsProper());  // middle point last
  EXPECT_FALSE(Triangle(Pt(0, 0, 0), Pt(1, 1, 0), Pt(1, 1, 0)).IsProper());  // two equal vertices
  // a = |P0P1| = 1, b = |P1P2| = sqrt 2, c = |P2P0| = 1:
  // 0.25·sqrt(1 − (sqrt2 − 1)²)·sqrt((sqrt2 + 1)² − 1) = 0.25·sqrt(2sqrt2 − 2)·sqrt(2 + 2sqrt2) = 0.25·sqrt(4) = 0.5
  EXPECT_DOUBLE_EQ(kCcw.Area(), 0.5);
  const Pt centroid = kCcw.Centroid();
  EXPECT_DOUBLE_EQ(centroid.x, 1.0 / 3);
  EXPECT_DOUBLE_EQ(centroid.y, 1.0 / 3);
}

TEST(Triangle, VertexAccessIgnoresBadIndices) {
  Triangle t = kCcw;
  t.SetVertex(3, Pt(9, 9, 9));
  t.SetVertex(-1, Pt(9, 9, 9));
  EXPECT_EQ(t, kCcw);
  EXPECT_EQ(t.GetVertex(3), Pt(0, 0, 0));
  t.SetVertex(2, Pt(5, 5, 0));
  EXPECT_EQ(t.GetVertex(2), Pt(5, 5, 0));
  EXPECT_EQ(kCcw.InteriorAngle(0), std::acos(0.0));  // AngleXY(P0→P2) − AngleXY(P0→P1) = acos 0 − 0
}

TEST(Triangle, TextRecordRoundTrip) {
  TextWriter out;
  kCcw.WriteText(out);
  EXPECT_EQ(out.Text(), "0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000 ");
  TextStream in;
  in.OpenText(out.Text());
  Triangle back(Pt(5, 5, 5), Pt(5, 5, 5), Pt(5, 5, 5));
  back.ReadText(in);
  EXPECT_EQ(back, kCcw);
}

TEST(Triangle, InteriorAngleBySidesFollowsTheLawOfCosines) {
  const double pi = std::acos(-1.0);
  // 3-4-5 right triangle: cos at P1 = (5² + 4² − 3²) / (2·5·4) = 32/40, at P2 = (3² + 5² − 4²)
  // / (2·3·5) = 18/30; at P0 (16 + 9 − 25) / 24 = 0.
  const Triangle right(Pt(0, 0, 0), Pt(4, 0, 0), Pt(0, 3, 0));
  // Not in the XY plane: every side √2, every angle pi/3.
  const Triangle equilateral(Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 0, 1));
  const Triangle degenerate(Pt(0, 0, 0), Pt(0, 0, 0), Pt(1, 0, 0));
  struct Case { const char* name; const Triangle* t; int i; double angle; };
  const Case cases[] = {
      {"3-4-5 at P0", &right, 0, pi / 2},
      {"3-4-5 at P1", &right, 1, std::acos(0.8)},
      {"3-4-5 at P2", &right, 2, std::acos(0.6)},
      {"tilted equilateral at P1", &equilateral, 1, pi / 3},
      {"two vertices together", &degenerate, 0, 0},
      {"index 3", &right, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.t->InteriorAngleBySides(c.i), c.angle, 1e-12);
  }
  // In plan both ways of measuring agree.
  EXPECT_NEAR(right.InteriorAngleBySides(1), right.InteriorAngle(1), 1e-12);
}

TEST(Triangle, NormalizeAndSetFromQuad) {
  struct Case { const char* name; Triangle t, expected; };
  const Case cases[] = {
      // Height differences 5, 0.1, 4.9: P1 P2 first; P0 at (0, 0) is left of (1, 0)→(0, 1).
      {"pair P1 P2", Triangle(Pt(0, 0, 5), Pt(1, 0, 0), Pt(0, 1, 0.1)),
       Triangle(Pt(1, 0, 0), Pt(0, 1, 0.1), Pt(0, 0, 5))},
      // 3, 3, 0: P0 P2 first; P1 at (0, 0) is right of (0, 1)→(1, 0): the first two exchanged.
      {"pair P0 P2, exchanged", Triangle(Pt(0, 1, 0), Pt(0, 0, 3), Pt(1, 0, 0)),
       Triangle(Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 0, 3))},
      // All level: the first pair P0 P1 keeps its place on a tie.
      {"level, tie", kCcw, kCcw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Triangle t = c.t;
    t.Normalize();
    EXPECT_EQ(t, c.expected);
  }

  Triangle t;
  EXPECT_TRUE(t.SetFromQuad(Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)));
  EXPECT_EQ(t, kCcw);
  EXPECT_FALSE(t.SetFromQuad(Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0), Pt(0, 0, 0)));  // set, not proper
  EXPECT_EQ(t, Triangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0)));
  t = kCw;
  EXPECT_FALSE(t.SetFromQuad(Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)));  // all differ
  EXPECT_FALSE(t.SetFromQuad(Pt(0, 0, 0), Pt(0, 0, 0), Pt(1, 1, 0), Pt(1, 1, 0)));  // two only
  EXPECT_EQ(t, kCw);
}

TEST(Triangle, PlaneFrameNormalAndPointsInThePlane) {
  // Edge P0→P1 straight up: turned pi/2 about y onto the x axis; P2 − P0 = (0, 1, 0) stays.
  // Normal (P1 − P0) × (P2 − P0) = (0, 0, 2) × (0, 1, 0) = (−2, 0, 0).
  const Triangle upright(Pt(1, 1, 1), Pt(1, 1, 3), Pt(1, 2, 1));
  // Through the unit points: P1 − P0 = (−1, 1, 0) is turned −3pi/4 about z onto (√2, 0, 0);
  // P2 − P0 = (−1, 0, 1) becomes (√2/2, √2/2, 1), then about x (√2/2, √1.5, 0).
  // Normal (−1, 1, 0) × (−1, 0, 1) = (1, 1, 1).
  const Triangle tilted(Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 0, 1));
  const double r3 = 1.0 / std::sqrt(3.0);
  struct Case { const char* name; const Triangle* t; Triangle flat; Pt offset, normal; };
  const Case cases[] = {
      {"in plan", &kCcw, kCcw, Pt(0, 0, 0), Pt(0, 0, 1)},
      {"clockwise in plan", &kCw, Triangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)), Pt(0, 0, 0), Pt(0, 0, -1)},
      {"upright", &upright, Triangle(Pt(0, 0, 0), Pt(2, 0, 0), Pt(0, 1, 0)), Pt(-1, -1, -1), Pt(-1, 0, 0)},
      {"tilted", &tilted, Triangle(Pt(0, 0, 0), Pt(std::sqrt(2.0), 0, 0), Pt(std::sqrt(0.5), std::sqrt(1.5), 0)),
       Pt(-1, 0, 0), Pt(r3, r3, r3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Triangle flat;
    Pt offset;
    std::array<double, 3> angles{};
    c.t->PlaneFrame(flat, offset, angles);
    for (int i = 0; i < 3; ++i) ExpectNear(flat.P[i], c.flat.P[i], 1e-12);
    ExpectNear(offset, c.offset, 0);
    ExpectNear(c.t->Normal(), c.normal, 1e-12);
    EXPECT_TRUE(c.t->IsTriangleInPlane(*c.t));
    EXPECT_TRUE(c.t->IsInPlane(c.t->Centroid()));
  }

  // x + y + z = 1 is the plane of the tilted triangle; the origin lies 1/√3 off it.
  EXPECT_TRUE(tilted.IsInPlane(Pt(0.5, 0.5, 0)));
  EXPECT_FALSE(tilted.IsInPlane(Pt(0, 0, 0)));
  EXPECT_TRUE(tilted.IsInPlane(Pt(0.4, 0.3, 0.3 + 0.5e-4)));  // 0.5e-4/√3 off: within 1e-4
  EXPECT_FALSE(tilted.IsInPlane(Pt(0.4, 0.3, 0.3 + 2e-4)));   // 2e-4/√3 ≈ 1.15e-4 off
  EXPECT_TRUE(tilted.IsSegmentInPlane(Pt(1, 0, 0), Pt(0, 0.5, 0.5)));
  EXPECT_FALSE(tilted.IsSegmentInPlane(Pt(1, 0, 0), Pt(0, 0, 0)));
  EXPECT_TRUE(tilted.IsTriangleInPlane(Triangle(Pt(0.5, 0.5, 0), Pt(0, 0.5, 0.5), Pt(0.5, 0, 0.5))));
  EXPECT_FALSE(tilted.IsTriangleInPlane(kCcw));
}
