/*
 * Tests RCS, a coordinate system given by an origin and three angles phiXX, phiYY and phiZZ.
 * LocalToWorld turns a local point about X, then Y, then Z, and adds the origin; WorldToLocal
 * undoes this. The system can be set with Set or SetFromAxis, or by writing its public fields
 * directly, and the next transform must see each of these changes. The last test checks the
 * one-line text record and its read-back, where an empty name is written as null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/TextFile.h"
#include "drawing/RCS.h"
#include "PtAssert.h"

namespace {

// atan(kInf) gives π/2, the value a division by a zero dz produces in SetFromAxis.
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(RCS, TransformsTurnAboutXThenYThenZ) {
  struct Case { const char* name; Pt origin; double xx, yy, zz; Pt local, world; };
  // Single turns by π/2: about Z takes x to y, about X takes y to z, about Y takes z to x. With
  // origin (5, 0, 0) and π about Z, (1, 1, 0) goes to (−1, −1, 0) + (5, 0, 0) = (4, −1, 0).
  const Case cases[] = {
      {"origin {1, 2, 3}", {1, 2, 3}, 0, 0, 0, {0, 0, 0}, {1, 2, 3}},
      {"origin {0, 0, 0}", {0, 0, 0}, 0, 0, kHalfPi, {1, 0, 0}, {0, 1, 0}},
      {"local y becomes world z", {0, 0, 0}, kHalfPi, 0, 0, {0, 1, 0}, {0, 0, 1}},
      {"Ry turns z towards +x", {0, 0, 0}, 0, kHalfPi, 0, {0, 0, 1}, {1, 0, 0}},
      {"About X first: z → −y; then about Z: −y → +x. (Z first would give −y.)",
       {0, 0, 0}, kHalfPi, 0, kHalfPi, {0, 0, 1}, {1, 0, 0}},
      {"origin {5, 0, 0}", {5, 0, 0}, 0, 0, kPi, {1, 1, 0}, {4, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RCS r;
    r.Set(c.origin, c.xx, c.yy, c.zz);
    ExpectNear(r.LocalToWorld(c.local), c.world);
    ExpectNear(r.WorldToLocal(c.world), c.local);
  }
}

TEST(RCS, WorldToLocalUndoesLocalToWorld) {
  RCS r;
  r.Set(Pt(1, -2, 0.5), 0.3, -0.7, 2.1);
  for (const Pt& p : {Pt(0, 0, 0), Pt(1, 2, 3), Pt(-4, 0.5, 10)}) {
    ExpectNear(r.WorldToLocal(r.LocalToWorld(p)), p);
    // A rotation keeps distances from the origin.
    EXPECT_NEAR(r.LocalToWorld(p).Distance(r.Origin), p.Distance(Pt()), 1e-12);
  }
  // A copy, and a copy of that copy, must transform exactly like the original.
  const RCS copy = r;
  ExpectNear(RCS(copy).LocalToWorld(Pt(1, 2, 3)), r.LocalToWorld(Pt(1, 2, 3)));
}

TEST(RCS, TransformBeforeAnySetterRebuildsFirst) {
  RCS r;
  // Only the fields are written and no setter is called. The first transform still uses them: (1,
  // 0, 0) turns to (0, 1, 0), plus (1, 1, 1) gives (1, 2, 1).
  r.Origin = Pt(1, 1, 1);
  r.phiZZ = kHalfPi;
  ExpectNear(r.LocalToWorld(Pt(1, 0, 0)), Pt(1, 2, 1));
}

// The fields are written directly (a drawing moves its system's origin, a reader sets the
// angles): a transform after such a change uses the new values, each change made after the
// values before it have been used.
TEST(RCS, FieldsWrittenAfterAUseTakeEffect) {
  RCS r;
  r.Set(Pt(1, 1, 1), 0.0, 0.0, kHalfPi);
  ExpectNear(r.LocalToWorld(Pt(1, 0, 0)), Pt(1, 2, 1));
  struct Step { const char* name; void (*change)(RCS&); Pt local, world; };
  // The steps run in order on one system, each from the state the last one left. After the origin
  // steps the origin is (5, −3, 0), so phiZZ = π sends (1, 0, 0) to (−1, 0, 0) and the world point
  // to (4, −3, 0).
  const Step steps[] = {
      {"origin x", [](RCS& s) { s.Origin.x = 5.0; }, {1, 0, 0}, {5, 2, 1}},
      {"origin y", [](RCS& s) { s.Origin.y = -3.0; }, {1, 0, 0}, {5, -2, 1}},
      {"origin z", [](RCS& s) { s.Origin.z = 0.0; }, {1, 0, 0}, {5, -2, 0}},
      {"phiZZ", [](RCS& s) { s.phiZZ = kPi; }, {1, 0, 0}, {4, -3, 0}},
      {"phiXX", [](RCS& s) { s.phiXX = kHalfPi; s.phiZZ = 0.0; }, {0, 1, 0}, {5, -3, 1}},
      {"phiYY", [](RCS& s) { s.phiXX = 0.0; s.phiYY = kHalfPi; }, {0, 0, 1}, {6, -3, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Each change follows a transform that used the earlier values, and the next transform must
    // reflect the change.
    step.change(r);
    ExpectNear(r.LocalToWorld(step.local), step.world);
    ExpectNear(r.WorldToLocal(step.world), step.local);
  }
}

// SetFromAxis(a, b) sets the origin to a, sets phiZZ to 0 and tilts local z towards d = b − a. It
// sets phiXX = −atan(dy / dz) and phiYY = atan(dx / dz), taking a dz below zero as zero. For d =
// (0, 1, 1), phiXX = −π/4, and √2 along local z reaches a + (0, 1, 1).
TEST(RCS, AxisTiltsLocalZTowardsThePoint) {
  struct Case { const char* name; Pt d; double xx, yy; };
  const Case cases[] = {
      {"straight above", {0, 0, 2}, 0, 0},
      {"dz < 0 counts as 0: phiYY = pi/2", {1, 0, -1}, 0, std::atan(kInf)},
      {"−atan(−1 / 0) = +pi/2", {0, -1, 0}, std::atan(kInf), 0},
      {"d {0, 1, 1}", {0, 1, 1}, -std::atan(1.0), 0},
      {"d {1, 0, 1}", {1, 0, 1}, 0, std::atan(1.0)},
  };
  const Pt a(1, 2, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RCS r;
    r.SetFromAxis(a, a + c.d);
    EXPECT_DOUBLE_EQ(r.phiXX, c.xx);
    EXPECT_DOUBLE_EQ(r.phiYY, c.yy);
    EXPECT_EQ(r.phiZZ, 0.0);
    EXPECT_EQ(r.Origin, a);
  }
  RCS r;
  r.SetFromAxis(a, a + Pt(0, 1, 1));
  ExpectNear(r.LocalToWorld(Pt(0, 0, std::sqrt(2.0))), a + Pt(0, 1, 1));
}

// The record holds the name (null when empty), the origin, then phiXX, phiYY and phiZZ, each to
// six decimals. Reading keeps only those decimals, so phiZZ comes back as 1.570796, not π/2.
TEST(RCS, TextRecord) {
  RCS r;
  r.Set(Pt(1, 2, 3), 0.5, 0, kHalfPi);
  TextWriter out;
  r.WriteText(out);
  EXPECT_EQ(out.Text(), "null  1.000000 2.000000 3.000000 0.500000  0.000000  1.570796\r\n");

  // A name with spaces is written with underscores instead, as Top_of_slab.
  r.SetName("Top of slab");
  TextWriter named;
  r.WriteText(named);
  EXPECT_EQ(named.Text().substr(0, 13), "Top_of_slab  ");

  TextStream in;
  // The stream holds two records: the one written above, then one named null with all zeros.
  in.OpenText(out.Text() + "null  0 0 0 0 0 0\r\n");
  RCS back;
  // A name set before reading is replaced, because null reads back as an empty name.
  back.Name = "before";
  back.ReadText(in);
  EXPECT_EQ(back.Name, "");
  EXPECT_EQ(back.Origin, Pt(1, 2, 3));
  EXPECT_EQ(back.phiZZ, 1.570796);
  ExpectNear(back.LocalToWorld(Pt(0, 0, 0)), Pt(1, 2, 3));
  back.ReadText(in);  // a name "null" also reads back empty
  EXPECT_EQ(back.Name, "");
  EXPECT_FALSE(in.Failed());
}
