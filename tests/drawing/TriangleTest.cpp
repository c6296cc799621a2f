#include <gtest/gtest.h>

#include <cmath>

#include "base/TextFile.h"
#include "drawing/Triangle.h"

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
