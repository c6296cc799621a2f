#include <gtest/gtest.h>

#include <cmath>

#include "base/TextFile.h"
#include "drawing/DrawArc.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawArcTest : public DrawFixture {
protected:
  // An arc of radius 1 m (100 pixels) about the origin.
  DrawArc MakeArc(double start, double end) {
    DrawArc a;
    a.Doc = &doc;
    a.SetStartAngle(start);
    a.SetEndAngle(end);
    a.SetCenter(Pt());
    a.Recalculate(1.0);
    return a;
  }
  // Model point at the angle (degrees) on the unit circle.
  static Pt At(double degrees) { return Pt(std::cos(DegToRad(degrees)), std::sin(DegToRad(degrees)), 0.0); }
};

}  // namespace

TEST_F(DrawArcTest, RecalculateGivesDerivedPoints) {
  DrawArc a;
  a.SetCenter(Pt(1, 2, 0));
  a.Recalculate(0.5);
  ExpectNear(a.StartPoint, Pt(1.5, 2, 0));
  ExpectNear(a.EndPoint, Pt(1.5, 2, 0), 1e-12);
  ExpectNear(a.Extremes[0], Pt(1.5, 2, 0));
  ExpectNear(a.Extremes[1], Pt(1, 2.5, 0));
  ExpectNear(a.Extremes[2], Pt(0.5, 2, 0));
  ExpectNear(a.Extremes[3], Pt(1, 1.5, 0));
  // Tilted by pi/2 about x, the local y axis is the world's z.
  a.phiXX = kHalfPi;
  a.Recalculate(0.5);
  ExpectNear(a.Extremes[1], Pt(1, 2, 0.5), 1e-12);
}

TEST_F(DrawArcTest, AngleNormalisation) {
  struct Case { const char* name; bool start; double in, stored; };
  const Case cases[] = {
      {"start false, in 0", false, 0, 360}, {"start false, in -90", false, -90, 270},
      {"start false, in 360", false, 360, 360}, {"start false, in 800", false, 800, 440},
      {"start true, in 370", true, 370, 10}, {"start true, in -400", true, -400, -40}, {"start true, in 0", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawArc a;
    if (c.start) a.SetStartAngle(c.in);
    else a.SetEndAngle(c.in);
    EXPECT_EQ(c.start ? a.StartAngle : a.EndAngle, c.stored) << c.in;
  }
}

TEST_F(DrawArcTest, DxfArcEntity) {
  DrawArc a = MakeArc(30, 120);
  a.Center = Pt(1, 2, 0.5);
  DxfWriter out;
  a.WriteDxf(out);
  const std::vector<std::pair<int, std::string>> want = {
      {0, "ARC"},          {100, "AcDbEntity"},  {8, "Layer0"},          {6, "BYLAYER"},     {62, "256"},
      {100, "AcDbCircle"}, {10, "1000.000000"},  {20, "2000.000000"},    {30, "500.000000"}, {40, "1000.000000"},
      {100, "AcDbArc"},    {50, "30.000000"},    {51, "120.000000"}};
  EXPECT_EQ(DxfPairs(out), want);
  // A full circle: 0 to 359.9999.
  DxfWriter full;
  MakeArc(0, 360).WriteDxf(full);
  EXPECT_EQ(DxfValues(full, 50), std::vector<std::string>{"0.000000"});
  EXPECT_EQ(DxfValues(full, 51), std::vector<std::string>{"359.9999"});
}

TEST_F(DrawArcTest, DrawsChordsCutAtTheEnds) {
  // A full circle: the 32-gon.
  MakeArc(0, 360).Draw(view, device);
  EXPECT_EQ(view.lines.size(), 32u);

  // 300° to 60° through 0°: multiples of 11.25° from 303.75° to 416.25° lie inside, 12 chords.
  view.lines.clear();
  DrawArc through = MakeArc(300, 60);
  through.Draw(view, device);
  ASSERT_EQ(view.lines.size(), 12u);
  ExpectNear(view.lines.front().a, At(300), 1e-12);
  ExpectNear(view.lines.front().b, At(303.75), 1e-12);
  ExpectNear(view.lines.back().a, At(416.25), 1e-12);
  ExpectNear(view.lines.back().b, At(60), 1e-12);

  // An arc within one step is one chord from its start to its end, never past it.
  view.lines.clear();
  MakeArc(1, 3).Draw(view, device);
  ASSERT_EQ(view.lines.size(), 1u);
  ExpectNear(view.lines[0].a, At(1), 1e-12);
  ExpectNear(view.lines[0].b, At(3), 1e-12);
}

TEST_F(DrawArcTest, RegionCoversOnlyTheArc) {
  DrawArc a = MakeArc(100, 170);
  const std::optional<Region> r = a.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  // Device point of the model point at 135°: (−70.7, −70.7) → (−71, −71).
  EXPECT_TRUE(r->Contains({-71, -71}));
  // The point at 0° (100, 0) and at 270° (0, 100) are not part of the arc.
  EXPECT_FALSE(r->Contains({100, 0}));
  EXPECT_FALSE(r->Contains({0, 100}));
  // The chords reach from 100° to 170°, no farther than the hit band beyond.
  const DeviceRect box = r->BoundingBox();
  EXPECT_GE(box.left, -98 - 6);   // x at 170°: −98.5
  EXPECT_LE(box.right, -17 + 6);  // x at 100°: −17.4
}

TEST_F(DrawArcTest, CopyRebuildsItsPlane) {
  DrawArc a = MakeArc(0, 90);
  a.SetCenter(Pt(2, 0, 0));
  const DrawArc copy(a);
  ExpectNear(copy.LocalRcs.Origin, Pt(2, 0, 0));
  DrawArc assigned;
  assigned = a;
  EXPECT_EQ(assigned.GetRegion(view, false, nullptr)->BoundingBox(), a.GetRegion(view, false, nullptr)->BoundingBox());
}

TEST_F(DrawArcTest, Snaps) {
  DrawArc a = MakeArc(300, 60);
  bool found = false;
  // Middle of 300° + 120°/2 = 360°: the point at 0°.
  ExpectNear(a.SnapMidPoint({0, 0}, found), At(0), 1e-12);
  EXPECT_TRUE(found);
  ExpectNear(a.SnapCenter({0, 0}, found), Pt());
  // Near the device point of 60° (50, −87).
  ExpectNear(a.SnapEndPoint({48, -85}, found), At(60), 1e-12);
  // Quadrant: the extreme at 90° (0, −100) is nearest to (10, −90).
  ExpectNear(a.SnapQuadrant({10, -90}, found), At(90), 1e-12);
  // A full circle has no end points: the default snap.
  DrawArc full = MakeArc(0, 360);
  found = true;
  full.SnapEndPoint({100, 0}, found);
  EXPECT_FALSE(found);
}

TEST_F(DrawArcTest, RecordRoundTrip) {
  DrawArc a = MakeArc(30, 120);
  a.Center = Pt(1, 2, 3);
  a.Radius = 0.25;
  TextWriter out;
  a.WriteText(out);
  EXPECT_EQ(out.Text(),
            "DrawArc  1.000000 2.000000 3.000000 0.250000  30.000000  120.000000  0.000000  0.000000  0.000000  "
            "Layer0  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\n");
  TextStream in;
  in.OpenText(out.Text());
  std::string tag;
  in >> tag;
  DrawArc back;
  back.Doc = &doc;
  back.ReadText(in);
  back.DimStyle = a.DimStyle;
  EXPECT_TRUE(back == a);
  ExpectNear(back.StartPoint, Pt(1 + 0.25 * std::cos(DegToRad(30)), 2 + 0.25 * std::sin(DegToRad(30)), 3), 1e-12);
}

TEST_F(DrawArcTest, RecordAnglesAreReadWithinOneTurn) {
  struct Case { const char* name; const char* start; const char* end; double wantStart, wantEnd; std::size_t chords; };
  const Case cases[] = {
      // 5,000,000° = 13,888 turns + 320°: 0° to 320°, the 32-gon's steps of 11.25°: 29 chords.
      {"end far beyond a turn", "0", "5000000", 0.0, 320.0, 29},
      {"negative start", "-90", "90", 270.0, 90.0, 16},      // through 0°: 180°
      {"end two turns", "0", "720", 0.0, 360.0, 32},          // an end at 0 is the full turn
      {"start one turn", "360", "90", 0.0, 90.0, 8},
      {"huge both", "1e300", "-1e300", std::fmod(1e300, 360.0), 360.0 - std::fmod(1e300, 360.0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextStream in;
    in.OpenText(std::string("0 0 0 1.0 ") + c.start + " " + c.end + " 0 0 0 Layer0 TextStyle DimStyle001 -1 1 -1 -1\r\n");
    DrawArc a;
    a.Doc = &doc;
    a.ReadText(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_NEAR(a.StartAngle, c.wantStart, 1e-9);
    EXPECT_NEAR(a.EndAngle, c.wantEnd, 1e-9);
    view.lines.clear();
    a.Draw(view, device);
    if (c.chords > 0) {
      EXPECT_EQ(view.lines.size(), c.chords);
    }
    EXPECT_LE(view.lines.size(), 33u);
  }
  // A number that is not finite refuses the record: the stream fails.
  TextStream bad;
  bad.OpenText("0 0 0 1.0 0 inf 0 0 0 Layer0 TextStyle DimStyle001 -1 1 -1 -1\r\n");
  DrawArc a;
  a.ReadText(bad);
  EXPECT_TRUE(bad.Failed());
}

TEST_F(DrawArcTest, AnglesSetBeyondOneTurnDrawOneTurnAtMost) {
  // Set directly, without the reader's reduction: still one turn at most, and no counting
  // beyond int for a start far out.
  struct Case { const char* name; double start, end; };
  const Case cases[] = {
      {"many turns", 0.0, 5e6},
      {"far start", 1e300, 10.0},
      {"far both", -1e300, 1e300},
      {"beyond int steps", 1e12, 1e12 + 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawArc a = MakeArc(0, 90);
    a.StartAngle = c.start;
    a.EndAngle = c.end;
    a.Recalculate(1.0);
    view.lines.clear();
    a.Draw(view, device);
    EXPECT_LE(view.lines.size(), 33u);
    const std::optional<Region> r = a.GetRegion(view, true, nullptr);
    EXPECT_LE(r ? r->Polygons().size() : 0u, 25u);  // 15° chords: 24 a turn, one more cut
  }
}

TEST_F(DrawArcTest, SetPlaneFromNormalTurnsThePlaneAndAnswersInTheCurrentSystem) {
  const double h = std::sqrt(0.5);
  // Normal (1, 0, 1): RCS::SetFromAxis gives phiYY = atan(1/1) = pi/4. The local x axis is
  // then the first column of R = Rz·Ry·Rx with phiXX = phiZZ = 0: (cos, 0, −sin) = (h, 0, −h),
  // square to the normal; the local point (1, 0, 0) about the centre (1, 2, 3) is
  // (1 + h, 2, 3 − h).
  // Normal (0, 1, 1): phiXX = −atan(1/1) = −pi/4; the local y axis (0, cos, sin) = (0, h, −h).
  // A current system moved to (10, 0, 0) takes 10 from x.
  RCS moved;
  moved.Set(Pt(10, 0, 0), 0, 0, 0);
  struct Case { const char* name; Pt normal, p; const RCS* current; Pt answer; double phiXX, phiYY; };
  const Case cases[] = {
      {"tilted about y", {1, 0, 1}, {1, 0, 0}, nullptr, {1 + h, 2, 3 - h}, 0, std::atan(1.0)},
      {"tilted about x", {0, 1, 1}, {0, 1, 0}, nullptr, {1, 2 + h, 3 - h}, -std::atan(1.0), 0},
      {"current system moved", {1, 0, 1}, {1, 0, 0}, &moved, {1 + h - 10, 2, 3 - h}, 0, std::atan(1.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc.currentRcs = c.current;
    DrawArc a;
    a.Set(Pt(1, 2, 3), 1.0, 0.0, 360.0);
    a.phiZZ = 0.7;
    ExpectNear(a.SetPlaneFromNormal(&doc, c.normal, c.p), c.answer);
    EXPECT_NEAR(a.phiXX, c.phiXX, 1e-15);
    EXPECT_NEAR(a.phiYY, c.phiYY, 1e-15);
    EXPECT_EQ(a.phiZZ, 0.0);
    // Recalculated: the start point at 0° is the centre plus the new local x axis.
    ExpectNear(a.StartPoint, Pt(1 + std::cos(c.phiYY), 2, 3 - std::sin(c.phiYY)));
  }
  doc.currentRcs = nullptr;

  // Along the z axis (either way), a zero normal or no document: the point unchanged and the
  // plane kept.
  struct Unchanged { const char* name; Pt normal; bool withDoc; };
  const Unchanged unchanged[] = {
      {"up", {0, 0, 2}, true}, {"down", {0, 0, -1}, true}, {"zero", {0, 0, 0}, true},
      {"no document", {1, 0, 1}, false},
  };
  for (const auto& c : unchanged) {
    SCOPED_TRACE(c.name);
    DrawArc a;
    a.phiXX = 0.3;
    ExpectNear(a.SetPlaneFromNormal(c.withDoc ? &doc : nullptr, c.normal, Pt(4, 5, 6)), Pt(4, 5, 6));
    EXPECT_EQ(a.phiXX, 0.3);
    EXPECT_EQ(a.phiYY, 0.0);
  }
}
