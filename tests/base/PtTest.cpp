#include <gtest/gtest.h>

#include <cmath>

#include "base/Pt.h"
#include "base/TextFile.h"
#include "PtAssert.h"

TEST(Pt, EqualityIsStrictlyWithinTheTolerance) {
  struct Case { const char* name; Pt q; bool equal; };
  const Case cases[] = {
      {"exactly 1e-4 apart: not equal", {0.0001, 0, 0}, false},
      {"q {0, 0, -0.0001}", {0, 0, -0.0001}, false},
      {"q {0.00009, -0.00009, 0.00009}", {0.00009, -0.00009, 0.00009}, true},
      {"q {0, 0, 0}", {0, 0, 0}, true},
  };
  const Pt p(0, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p == c.q, c.equal) << c.q.x << " " << c.q.y << " " << c.q.z;
    EXPECT_EQ(p != c.q, !c.equal);
  }
}

TEST(Pt, PlaneAnglesUseTheProgramsPi) {
  const Pt o(0, 0, 0);
  EXPECT_EQ(o.AngleXY(o), 0.0);
  // 2·pi − acos(0) = 6.2831853071794 − 1.5707963267948966
  EXPECT_DOUBLE_EQ(o.AngleXY(Pt(0, -1, 0)), 4.712388980384503);
  // acos(1) = 0, then 2·pi − 0 reaches 2·pi and wraps to 0: never 2·pi itself
  EXPECT_EQ(o.AngleXY(Pt(1, -1e-20, 0)), 0.0);
  EXPECT_DOUBLE_EQ(o.AngleXY(Pt(-1, 0, 0)), std::acos(-1.0));
  EXPECT_DOUBLE_EQ(o.AngleXZ(Pt(1, 5, 1)), std::acos(1 / std::sqrt(2.0)));  // y ignored
  EXPECT_DOUBLE_EQ(o.AngleYZ(Pt(5, 0, 1)), std::acos(0.0));                 // x ignored

  // The heading of a straight-down direction is −pi/2 itself, not normalised.
  EXPECT_EQ(o.HeadingXY(Pt(0, -1, 0)), -1.57079632679485);
  EXPECT_EQ(o.HeadingXY(Pt(0, 2, 0)), kHalfPi);
  EXPECT_DOUBLE_EQ(o.HeadingXY(Pt(1, -1, 0)), -std::acos(1 / std::sqrt(2.0)) + kTwoPi);

  EXPECT_EQ(o.Elevation(o), kHalfPi);
  EXPECT_EQ(o.Elevation(Pt(0, 0, -1)), -kHalfPi);
  EXPECT_DOUBLE_EQ(o.Elevation(Pt(3, 4, -5)), -std::atan(1.0));  // atan(|−5| / 5), negated
}

TEST(Pt, RotateAboutEachAxis) {
  struct Case { const char* name; int axis; Pt centre; double w; Pt p; Pt expected; };
  const Case cases[] = {
      {"x = c·1, y = s·1", 2, {0, 0, 0}, kHalfPi, {1, 0, 0}, {0, 1, 0}},
      {"axis 0", 0, {0, 0, 0}, kHalfPi, {0, 1, 0}, {0, 0, 1}},
      {"x = s·dz", 1, {0, 0, 0}, kHalfPi, {0, 0, 1}, {1, 0, 0}},
      {"half turn about (1, 1)", 2, {1, 1, 0}, kPi, {2, 1, 5}, {0, 1, 5}},
      {"no such axis", 3, {0, 0, 0}, 1.0, {1, 2, 3}, {1, 2, 3}},
      {"axis -1", -1, {0, 0, 0}, 1.0, {1, 2, 3}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pt p = c.p;
    p.Rotate(c.axis, c.centre, c.w);
    ExpectNear(p, c.expected, 1e-12);
  }
}

TEST(Pt, MirrorAcrossALine) {
  struct Case { const char* name; Pt a, b, p, expected; };
  const Case cases[] = {
      {"vertical line: x = 2·0 − 1", {0, 0, 0}, {0, 5, 0}, {1, 2, 0}, {-1, 2, 0}},
      {"the diagonal swaps x and y", {0, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 1, 0}},
      {"y = 1 with intercept n = 1: y = 2·1 − 4", {0, 1, 0}, {2, 1, 0}, {3, 4, 0}, {3, -2, 0}},
      {"A line that rises only in z mirrors x about its x and keeps y and z.",
       {0, 0, 0}, {0, 0, 5}, {1, 2, 3}, {-1, 2, 3}},
      // Line rising in x: x, y mirrored in plan; zL = 0 + 0.5·2 at xm = 1, z = 2·1 − 0.
      {"a {0, 0, 0}", {0, 0, 0}, {2, 0, 2}, {1, 1, 0}, {1, -1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pt p = c.p;
    p.Mirror(c.a, c.b);
    ExpectNear(p, c.expected, 1e-12);
  }
}

TEST(Pt, SidePredicates) {
  const Pt a(0, 0, 0), b(1, 0, 0);
  struct Case { const char* name; Pt p; bool left, collinear, onSegment; };
  const Case cases[] = {
      {"p {0, 1, 0}", {0, 1, 0}, true, false, false},
      {"p {0.5, -1, 0}", {0.5, -1, 0}, false, false, false},
      {"on the line: not left", {0.5, 0, 0}, false, true, true},
      {"5e-5 beyond the end: still on it", {1.00005, 0, 0}, false, true, true},
      {"on the ray, beyond the segment", {2, 0, 0}, false, true, false},
      {"behind e0: the ray points away", {-0.5, 0, 0}, false, false, false},
      {"noise below +x: the same direction", {0.5, -1e-12, 0}, false, true, true},
      {"an end point", {0, 0, 0}, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.p.IsLeftOf(a, b, true), c.left) << c.p.x << " " << c.p.y;
    EXPECT_EQ(c.p.IsCollinear(a, b, true), c.collinear) << c.p.x << " " << c.p.y;
    EXPECT_EQ(c.p.IsOnSegment(a, b, true), c.onSegment) << c.p.x << " " << c.p.y;
  }
  // All three points in the XZ plane: judged there even when XY is asked.
  EXPECT_TRUE(Pt(0.5, 0, 1).IsLeftOf(a, b, true));
  // With a y anywhere the flag decides: in XY the point lies on the line.
  EXPECT_FALSE(Pt(0.5, 1e-3, 1).IsLeftOf(Pt(0, 1e-3, 0), Pt(1, 1e-3, 0), true));
}

TEST(Pt, DirectionsAndAngles) {
  double az = -1, el = -1;
  DirectionToAngles(Pt(0, 0, 0), az, el);
  EXPECT_EQ(az, 0.0);
  EXPECT_EQ(el, kHalfPi);
  DirectionToAngles(Pt(0, 0, -5), az, el);
  EXPECT_EQ(az, 0.0);
  EXPECT_EQ(el, -kHalfPi);
  DirectionToAngles(Pt(0, 2, 2), az, el);
  EXPECT_EQ(az, kHalfPi);
  EXPECT_DOUBLE_EQ(el, std::atan2(2.0, 2.0));
  DirectionToAngles(Pt(-1, -1, 0), az, el);
  EXPECT_DOUBLE_EQ(az, std::atan2(-1.0, -1.0));
  EXPECT_EQ(el, 0.0);

  struct Case { const char* name; double a, b; Pt expected; double tol; };
  const Case cases[] = {
      {"exactly the quarter turn", DegToRad(90), 0, {0, 1, 0}, 0},
      {"a -kHalfPi", -kHalfPi, 0, {0, -1, 0}, 0},
      {"a kThreeHalfPi", kThreeHalfPi, 0, {0, -1, 0}, 0},
      {"a -kThreeHalfPi", -kThreeHalfPi, 0, {0, 1, 0}, 0},
      {"a 0", 0, 0, {1, 0, 0}, 0},
      // y = −tan(3.1415926535897) = pi − 3.1415926535897 ≈ 9.32e-14 (within the double's spacing)
      {"a kPi", kPi, 0, {-1, 9.3238e-14, 0}, 1e-15},
      {"z = |(x, y)|·tan b", std::atan(0.5), std::atan(2.0), {1, 0.5, std::sqrt(1.25) * 2.0}, 1e-12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(AnglesToDirection(c.a, c.b), c.expected, c.tol);
  }
}

TEST(Pt, DegreesAndRadiansUseTheProgramsPi) {
  EXPECT_EQ(DegToRad(90), 1.57079632679485);
  EXPECT_EQ(RadToDeg(kPi), 180.0);
  EXPECT_NE(DegToRad(180), std::acos(-1.0));  // thirteen decimals, not the double's pi
}

TEST(Pt, ArithmeticAndInterpolation) {
  Pt p(2, 2, 2);
  p.Scale(Pt(1, 1, 1), 2, 3, 4);  // (2 − 1)·f + 1
  ExpectNear(p, Pt(3, 4, 5));
  ExpectNear(Pt(0, 0, 0).Interpolate(Pt(4, 8, 0), 0.25), Pt(1, 2, 0));
  ExpectNear(Pt(1, 1, 1).Interpolate(Pt(1.00005, 1, 1), 10), Pt(1, 1, 1));  // equal points
  ExpectNear(Pt(0, 0, 0).PointTowards(Pt(3, 4, 0), 10), Pt(6, 8, 0));         // 10 / 5 = 2
  ExpectNear(Pt(1, 5, 0).Max(Pt(2, 3, -1)), Pt(2, 5, 0));
  ExpectNear(Pt(1, 5, 0).Min(Pt(2, 3, -1)), Pt(1, 3, -1));
  EXPECT_DOUBLE_EQ(Pt(1, 2, 3).Distance(Pt(3, 5, 9)), 7.0);  // sqrt(4 + 9 + 36)
  EXPECT_DOUBLE_EQ(TriangleArea(Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 4, 0)), 6.0);
  EXPECT_FALSE(ArePointsDistinct(Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0), Pt(1, 0.00005, 0)));
  EXPECT_EQ(Pt(0, 0, 0).SlopeXY(Pt(0, 1, 0)), 3.4028234663852886e38);
  EXPECT_DOUBLE_EQ(Pt(1, 3, 0).InterceptXY(Pt(2, 5, 0)), 1.0);  // y = 2x + 1
}

TEST(Pt, LineCrossingsAndFeet) {
  // y = x against y = 2 − x cross at (1, 1); the result's z is 0 whatever p's.
  ExpectNear(Pt(0, 0, 5).IntersectXY(Pt(2, 2, 0), Pt(0, 2, 0), Pt(2, 0, 0)), Pt(1, 1, 0));
  // The vertical x = 1 against y = 0.5·x: (1, 0.5), whichever line is the vertical one.
  ExpectNear(Pt(1, -1, 0).IntersectXY(Pt(1, 1, 0), Pt(0, 0, 0), Pt(2, 1, 0)), Pt(1, 0.5, 0));
  ExpectNear(Pt(0, 0, 0).IntersectXY(Pt(2, 1, 0), Pt(1, -1, 0), Pt(1, 1, 0)), Pt(1, 0.5, 0));
  // Parallel lines answer p itself.
  ExpectNear(Pt(0, 0, 3).IntersectXY(Pt(1, 1, 3), Pt(0, 1, 0), Pt(1, 2, 0)), Pt(0, 0, 3));
  // In XZ: z = x against z = 2 − x cross at x = 1, z = 1; y becomes 0.
  ExpectNear(Pt(0, 7, 0).IntersectXZ(Pt(2, 7, 2), Pt(0, 0, 2), Pt(2, 0, 0)), Pt(1, 0, 1));

  // From (1, 3) onto the x axis: the foot (1, 0). The helper line is 100 m long at the
  // angle 0 − pi/2 of the system's pi, so x is 1 only within about 1e-12.
  ExpectNear(Pt(0, 0, 0).PerpendicularFootXY(Pt(2, 0, 0), Pt(1, 3, 0)), Pt(1, 0, 0), 1e-9);
  ExpectNear(Pt(0, 0, 0).PerpendicularFootXY(Pt(2, 0, 0), Pt(0, 0, 0)), Pt(0, 0, 0));  // q is p
  // In XZ onto the vertical x = 0 (angle pi/2): the helper runs along +x at z = 1.
  ExpectNear(Pt(0, 0, 0).PerpendicularFootXZ(Pt(0, 0, 2), Pt(3, 5, 1)), Pt(0, 0, 1), 1e-9);
}

TEST(Pt, AnglePredicates) {
  const Pt a(0, 0, 0), b(1, 0, 0);
  // acos(0) differs from the system's pi/2 by about 5e-14, well within 1e-9; straight down
  // the difference is 2·pi − pi/2, compared with 3·pi/2.
  EXPECT_TRUE(Pt(0, 2, 0).IsPerpendicular(a, b, true));
  EXPECT_TRUE(Pt(0, -2, 0).IsPerpendicular(a, b, true));
  EXPECT_FALSE(Pt(1, 1, 0).IsPerpendicular(a, b, true));
  EXPECT_TRUE(Pt(0, 0, 3).IsPerpendicular(a, b, false));  // in XZ

  // Measured from the ray b→a: with a on +x, 90° beats 45°.
  EXPECT_TRUE(Pt(0, 1, 0).IsAngleGreater(b, a, Pt(1, 1, 0)));
  EXPECT_FALSE(Pt(1, 1, 0).IsAngleGreater(b, a, Pt(0, 1, 0)));
  // With a on +y both turn by −90°: 180° becomes 90°, 45° becomes 315°, so not greater.
  EXPECT_FALSE(Pt(-1, 0, 0).IsAngleGreater(Pt(0, 1, 0), a, Pt(1, 1, 0)));

  struct Case { const char* name; Pt p; bool inside; };
  const Case cases[] = {
      {"inside", {0.2, 0.2, 0}, true},
      {"on an edge", {0.5, 0, 0}, true},
      {"a vertex", {0, 1, 0}, true},
      {"beyond the long edge", {1, 1, 0}, false},
      {"on an edge's line, outside the triangle", {2, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Either orientation: the point is on the same side of all three edges.
    EXPECT_EQ(c.p.IsInTriangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0), true), c.inside) << c.p.x << " " << c.p.y;
    EXPECT_EQ(c.p.IsInTriangle(Pt(0, 0, 0), Pt(0, 1, 0), Pt(1, 0, 0), true), c.inside) << c.p.x << " " << c.p.y;
  }
}

TEST(Pt, TextRecordRoundTrip) {
  TextWriter out;
  Pt(1, 2, 3).WriteText(out);
  EXPECT_EQ(out.Text(), "1.000000 2.000000 3.000000 ");

  TextStream in;
  in.OpenText("-0.125000 2.500000 1000.000001 ");
  Pt p;
  p.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(p.x, -0.125);
  EXPECT_EQ(p.y, 2.5);
  EXPECT_EQ(p.z, 1000.000001);
}
