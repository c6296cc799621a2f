#include "jointdrawing/DrawReinf.h"
#include "model/JointSystems.h"

#include <algorithm>

#include "DrawFixture.h"
#include "JointDrawingFixture.h"
#include "PtAssert.h"

namespace {

class DrawReinfTest : public JointDrawingFixture {
protected:
  void SetUp() override {
    JointDrawingFixture::SetUp();
    reinf.Doc = &doc;
    reinf.SetElement(&element);
  }
  // The names of the DXF entities written, in order.
  std::vector<std::string> Entities() {
    DxfWriter out;
    reinf.WriteDxf(out);
    return DxfValues(out, 0);
  }

  Montak element;  // T00 09-08-15: B 0.115, d5 0.09, h 0.17, ls 0.32
  DrawReinf reinf;
};

TEST_F(DrawReinfTest, T00GivesOneClosedLoopOf24Vertices) {
  element.ds = 0.01;
  reinf.Build();
  ASSERT_EQ(reinf.PolyLineCount, 1);
  EXPECT_EQ(reinf.LineCount, 8);
  EXPECT_EQ(reinf.ArcCount, 4);
  // Width levels with W = B = 0.115: yT = 0.0575 − 0.0125 = 0.045, yB = −0.045; xa = −0.17,
  // xl = 0.32, ds = 0.01. The bends insert K − a·D·u + b·D·w with (a, b) = (0.3087, 0.0381),
  // (0.1464, 0.1464), (0.0381, 0.3087): outer faces D = 6 ds = 0.06 round the corners
  // (−0.17, 0.045) and (−0.17, −0.045), inner faces D = 4 ds = 0.04 round (−0.16, ∓0.035).
  const std::vector<Pt> expected{
      {0.32, 0.035, 0},       {0.32, 0.045, 0},       {-0.14, 0.045, 0},
      {-0.151478, 0.042714, 0}, {-0.161216, 0.036216, 0}, {-0.167714, 0.026478, 0},
      {-0.17, 0.015, 0},      {-0.17, -0.015, 0},
      {-0.167714, -0.026478, 0}, {-0.161216, -0.036216, 0}, {-0.151478, -0.042714, 0},
      {-0.14, -0.045, 0},     {0.32, -0.045, 0},      {0.32, -0.035, 0},      {-0.14, -0.035, 0},
      {-0.147652, -0.033476, 0}, {-0.154144, -0.029144, 0}, {-0.158476, -0.022652, 0},
      {-0.16, -0.015, 0},     {-0.16, 0.015, 0},
      {-0.158476, 0.022652, 0}, {-0.154144, 0.029144, 0}, {-0.147652, 0.033476, 0},
      {-0.14, 0.035, 0}};
  const ObjectVector<Pt>& v = reinf.Outlines[0].polyline.Vertices;
  ASSERT_EQ(v.GetCount(), 24);
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(v[i].y, expected[i].y, 1e-9);
  }
  EXPECT_TRUE(reinf.Outlines[0].polyline.Closed);
  EXPECT_TRUE(reinf.Outlines[0].Solid);
  EXPECT_TRUE(reinf.Outlines[0].Hideline);
  EXPECT_EQ(reinf.Outlines[0].FillColor, Rgb(0, 151, 95));
  // The edges: the vertical leg's faces at x = −0.17 and −0.16, the bends as arcs.
  ExpectNear(reinf.Lines[2].GetFrom(), Pt(-0.17, 0.015, 0), 1e-9);
  ExpectNear(reinf.Lines[6].GetFrom(), Pt(-0.16, -0.015, 0), 1e-9);
  ExpectNear(reinf.Arcs[1].Center, Pt(-0.14, 0.015, 0), 1e-9);
  EXPECT_NEAR(reinf.Arcs[1].Radius, 0.03, 1e-12);
  EXPECT_NEAR(reinf.Arcs[3].GetStartAngle(), 180, 1e-9);
}

TEST_F(DrawReinfTest, TheClosedLoopJoinsItsLegsWhateverItsD5) {
  // A loop whose d5 is smaller than its width levels allow (W - 0.025): the vertical leg and
  // the lower bend still reach the lower leg at yB = -0.045, so the bar stays one closed U.
  element.ds = 0.01;
  element.b = 0.05;
  reinf.Build();
  ExpectNear(reinf.Lines[2].GetFrom(), Pt(-0.17, 0.015, 0), 1e-9);
  ExpectNear(reinf.Lines[2].GetTo(), Pt(-0.17, -0.015, 0), 1e-9);
  ExpectNear(reinf.Lines[6].GetFrom(), Pt(-0.16, -0.015, 0), 1e-9);
  ExpectNear(reinf.Arcs[2].Center, Pt(-0.14, -0.015, 0), 1e-9);
  ExpectNear(reinf.Arcs[3].Center, Pt(-0.14, -0.015, 0), 1e-9);
  ExpectNear(reinf.Outlines[0].polyline.Vertices[7], Pt(-0.17, -0.015, 0), 1e-9);
}

TEST_F(DrawReinfTest, TypeCodeChoosesFamilyLevelsAndCounts) {
  // Member 2 of 0.40 m: the wall–slab c joint lays two boxes, so the position levels
  // (from the element position p1, p2) lie far from the width levels (±(W/2 − 0.0125)).
  for (auto& j : joints) j->B2 = 0.40;
  struct Case {
    const char* name;
    int code;
    JointSystemCode system;  // SelJoint
    char family;
    bool widthLevels;
    int lines, arcs, outlines;
    int topLine, bottomLine;  // a line that starts on the level (−1: none)
  };
  const Case cases[] = {
      {"T00 closed loop", 0, kWSC, 'A', true, 8, 4, 1, 1, 3},
      {"T12 closed loop", 12, kWSC, 'A', true, 8, 4, 1, 1, 3},
      {"T03 loop at position", 3, kWSC, 'B', false, 8, 4, 1, 1, 3},
      {"T04 90 hooks at position", 4, kWSC, 'C', false, 12, 4, 2, 1, 7},
      {"T06 90 hooks", 6, kWSC, 'C', true, 12, 4, 2, 1, 7},
      {"T37 90 hooks", 37, kWSC, 'C', true, 12, 4, 2, 1, 7},
      {"T07 10 ds hooks", 7, kWSC, 'D', true, 12, 4, 2, 1, 7},
      {"T47 10 ds hooks at position", 47, kWSC, 'D', false, 12, 4, 2, 1, 7},
      {"T18 180 hooks at position", 18, kWSC, 'E', false, 16, 4, 2, 1, 9},
      {"T21 180 hooks", 21, kWSC, 'E', true, 16, 4, 2, 1, 9},
      {"T23 straight at position", 23, kWSC, 'F', false, 8, 0, 2, 2, 4},
      {"T23 straight in SSF", 23, kSSF, 'F', true, 8, 0, 2, 2, 4},
      {"T26 straight", 26, kWSC, 'F', true, 8, 0, 2, 2, 4},
      {"T19 end circles at position", 19, kWSC, 'G', false, 8, 2, 2, 2, 4},
      {"T19 end circles in SSF", 19, kSSF, 'G', true, 8, 2, 2, 2, 4},
      {"T29 hook and return", 29, kWSC, 'H', true, 12, 4, 2, 1, 11},
      {"T32 hook and straight", 32, kWSC, 'I', true, 10, 2, 2, 1, 9},
      {"T48 hook and straight at position", 48, kWSC, 'I', false, 10, 2, 2, 1, 9},
      {"T35 corbel loop", 35, kCOR, 'J', true, 12, 4, 1, 1, 5},
      {"T38 hooked corbel loop", 38, kCOR, 'K', true, 14, 6, 1, -1, 1},
      {"T44 hooked corbel loop 4 ds", 44, kCOR, 'L', true, 14, 6, 1, -1, 1},
      {"T05 no bars", 5, kWSC, 0, true, 0, 0, 0, -1, -1},
      {"T13 no bars", 13, kWSC, 0, true, 0, 0, 0, -1, -1},
      {"T17 no bars", 17, kWSC, 0, true, 0, 0, 0, -1, -1},
      {"unknown code", 99, kWSC, 0, true, 0, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJoint& joint = Select(c.system);
    element.MontakType = c.code;
    element.ds = 0.01;
    element.vist = 0.05;
    EXPECT_EQ(ReinfFamilyOf(c.code), c.family);
    EXPECT_EQ(UsesWidthLevels(c.code, joint.GetType()), c.widthLevels);
    reinf.Build();
    EXPECT_EQ(reinf.LineCount, c.lines);
    EXPECT_EQ(reinf.ArcCount, c.arcs);
    EXPECT_EQ(reinf.PolyLineCount, c.outlines);

    const double W = joint.GetElementWidth(&element);
    double p2 = 0.0;
    const double p1 = joint.GetElementPosition(&element, p2);
    const double yT = c.widthLevels ? W / 2 - 0.0125 : joint.B2 / 2 - p1 - 0.0125;
    const double yB = c.widthLevels ? -W / 2 + 0.0125 : -joint.B2 / 2 + p2 + 0.0125;
    // The levels differ, so the case tells them apart (T03's box and the corbel's element
    // are centred in the member: for them both agree).
    if (c.code != 3 && c.system != kCOR && c.family) {
      ASSERT_GT(std::fabs(yT - (c.widthLevels ? joint.B2 / 2 - p1 - 0.0125 : W / 2 - 0.0125)), 0.01);
    }
    if (c.topLine >= 0) {
      EXPECT_NEAR(reinf.Lines[c.topLine].GetFrom().y, yT, 1e-12);
    }
    if (c.bottomLine >= 0) {
      EXPECT_NEAR(reinf.Lines[c.bottomLine].GetFrom().y, yB, 1e-12);
    }
  }
}

TEST_F(DrawReinfTest, OutlineWalksRoundEveryBend) {
  // Vertices of the outlines: each line's first point, its second where the next line does
  // not start there (a line of no length once), three points per quarter bend and the
  // middle tangent point of a half bend.
  struct Case {
    const char* name;
    int code;
    int first, second;
  };
  const Case cases[] = {
      {"C: 6 lines, 2 quarters, 2 gaps", 4, 14, 14},
      {"D as C", 7, 14, 14},
      {"E: 8 lines, 4 quarters, 2 gaps, the zero lines once", 21, 22, 22},
      {"F: straight bands", 26, 4, 4},
      {"H: upper as D, lower 6 lines, 2 gaps, 2 half bends", 29, 14, 22},
      {"I: upper as D, lower band", 32, 14, 4},
      {"J: 12 lines, 4 quarters, 4 gaps", 35, 28, 0},
      {"K: 14 lines, 6 quarters, 6 gaps", 38, 38, 0},
  };
  Select(kCOR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element.MontakType = c.code;
    element.ds = 0.01;
    reinf.Build();
    EXPECT_EQ(reinf.Outlines[0].polyline.GetCount(), c.first);
    if (reinf.PolyLineCount == 2) {
      EXPECT_EQ(reinf.Outlines[1].polyline.GetCount(), c.second);
    }
  }
}

TEST_F(DrawReinfTest, UpperBarOfFamilyCFollowsItsBends) {
  // A worked case: the upper bar of family C gives 14 vertices.
  element.MontakType = 6;  // width levels
  element.ds = 0.01;
  element.vist = 0.1;      // v = max(0.1, 9 ds) = 0.1
  reinf.Build();
  const double ds = 0.01, xa = -0.17, xl = 0.32, yT = 0.045, v = 0.1;
  const std::vector<Pt> expected{
      {xl, yT - ds, 0}, {xl, yT, 0}, {xa + 3 * ds, yT, 0},
      {xa + 1.8522 * ds, yT - 0.2286 * ds, 0}, {xa + 0.8784 * ds, yT - 0.8784 * ds, 0},
      {xa + 0.2286 * ds, yT - 1.8522 * ds, 0}, {xa, yT - 3 * ds, 0}, {xa, yT - v, 0},
      {xa + ds, yT - v, 0}, {xa + ds, yT - 3 * ds, 0}, {xa + 1.1524 * ds, yT - 2.2348 * ds, 0},
      {xa + 1.5856 * ds, yT - 1.5856 * ds, 0}, {xa + 2.2348 * ds, yT - 1.1524 * ds, 0},
      {xa + 3 * ds, yT - ds, 0}};
  const ObjectVector<Pt>& got = reinf.Outlines[0].polyline.Vertices;
  ASSERT_EQ(got.GetCount(), 14);
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(got[i], expected[i], 1e-9);
  }
  // The lower bar is its mirror about the lower level yB = −0.045.
  ExpectNear(reinf.Outlines[1].polyline.Vertices[3], Pt(xa + 1.8522 * ds, -0.045 + 0.2286 * ds, 0), 1e-9);
}

TEST_F(DrawReinfTest, HalfBendsPassTheirMiddleTangentPoint) {
  // Family H's lower bar turns back by 180° round (xa + 4 ds, yB + 3 ds): its inner face
  // (radius 2 ds) passes (xa + 2 ds, yB + 3 ds), its outer face (3 ds) (xa + ds, yB + 3 ds).
  element.MontakType = 29;
  element.ds = 0.01;
  reinf.Build();
  const double ds = 0.01, xa = -0.17, yB = -0.045;
  const ObjectVector<Pt>& lower = reinf.Outlines[1].polyline.Vertices;
  ASSERT_EQ(lower.GetCount(), 22);
  ExpectNear(lower[6], Pt(xa + 2 * ds, yB + 3 * ds, 0), 1e-9);
  ExpectNear(lower[17], Pt(xa + ds, yB + 3 * ds, 0), 1e-9);
  // Every bend point lies on its face.
  const Pt centre(xa + 4 * ds, yB + 3 * ds, 0);
  for (int i : {3, 4, 5, 7, 8, 9}) EXPECT_NEAR(lower[i].Distance(centre), 2 * ds, 1e-5) << i;
  for (int i : {14, 15, 16, 18, 19, 20}) EXPECT_NEAR(lower[i].Distance(centre), 3 * ds, 1e-5) << i;
}

TEST_F(DrawReinfTest, CrankedLoopBendsTakeTheCrankAlongX) {
  // Family J: the upper leg cranks from (0, yT) down to u = yT − (d5 − d5e)/2 at xl − 3 ds,
  // then bends round (xl − 3 ds, u − 3 ds); the corner K is taken at (xl, u).
  Select(kCOR);
  element.MontakType = 35;  // a corbel base type: d5e below d5
  element.ds = 0.01;
  element.e = 0.15;
  element.b = 0.12;  // d5e = min(b, max(0.095, b − 2 (ds + 0.005) / e (ls + 0.03))) = 0.095
  reinf.Build();
  const double ds = 0.01, xl = 0.32, yT = 0.045;
  const double u = yT - (element.b - element.GetEffectiveD5()) / 2;
  ASSERT_LT(u, yT);
  const ObjectVector<Pt>& v = reinf.Outlines[0].polyline.Vertices;
  // Vertices: (xa, yT − ds), (xa, yT), (0, yT), (xl − 3 ds, u), then the bend.
  ExpectNear(v[3], Pt(xl - 3 * ds, u, 0), 1e-9);
  ExpectNear(v[4], Pt(xl - 0.3087 * 6 * ds, u - 0.0381 * 6 * ds, 0), 1e-9);
  EXPECT_NEAR(v[5].Distance(Pt(xl - 3 * ds, u - 3 * ds, 0)), 3 * ds, 1e-5);
  // The crank point stays at x = 0 when the reference point moves.
  reinf.RefPoint = Pt(0.5, 0.2, 0);
  reinf.Build();
  EXPECT_NEAR(reinf.Lines[2].GetFrom().x, 0.0, 1e-12);
}

TEST_F(DrawReinfTest, EachBarIsShownWholeWithItsHalf) {
  // The halves split the bars, never a bar: a single loop goes with the second half, whole;
  // of family I's two bars of unequal counts the upper one goes whole with the first half.
  element.ds = 0.01;
  struct Case {
    const char* name;
    int code;
    bool first, second;
    int outlines, lines, arcs;  // entries shown
  };
  const Case cases[] = {
      {"C upper bar only", 4, true, false, 1, 6, 2},
      {"C lower bar only", 4, false, true, 1, 6, 2},
      {"A second half: the whole loop", 0, false, true, 1, 8, 4},
      {"A first half: nothing of the loop", 0, true, false, 0, 0, 0},
      {"corbel loop J with the second half: whole", 35, false, true, 1, 12, 4},
      {"I second half: the straight lower bar alone", 32, false, true, 1, 4, 0},
      {"G lower bar with its end circle", 19, false, true, 1, 4, 1},
      {"nothing", 4, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element.MontakType = c.code;
    reinf.ShowFirst = c.first;
    reinf.ShowSecond = c.second;
    reinf.Build();
    int outlines = 0, lines = 0, arcs = 0;
    for (DrawObj* child : PaintedChildren(reinf.Children())) {
      if (dynamic_cast<DrawPolyLine*>(child)) ++outlines;
      if (dynamic_cast<DrawLine*>(child)) ++lines;
      if (dynamic_cast<DrawArc*>(child)) ++arcs;
    }
    EXPECT_EQ(outlines, c.outlines);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(arcs, c.arcs);
    // The DXF file gets the same edges (the outlines are fills without lines: no entity).
    const std::vector<std::string> entities = Entities();
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "LINE"), c.lines);
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "ARC"), c.arcs);
  }
}

TEST_F(DrawReinfTest, FirstHalfOfFamilyIIsTheWholeHookedBar) {
  element.MontakType = 32;
  element.ds = 0.01;
  reinf.ShowSecond = false;
  reinf.Build();
  const std::vector<DrawObj*> painted = PaintedChildren(reinf.Children());
  const std::vector<DrawObj*> expected{&reinf.Outlines[0], &reinf.Lines[0], &reinf.Lines[1], &reinf.Lines[2],
                                       &reinf.Lines[3],    &reinf.Lines[4], &reinf.Lines[5], &reinf.Arcs[0],
                                       &reinf.Arcs[1]};
  EXPECT_EQ(painted, expected);
}

TEST_F(DrawReinfTest, RegionHoldsOnlyTheShownBars) {
  // Family C: the upper bar's outer face runs along yT = 0.045, the lower bar's along −0.045.
  element.MontakType = 4;
  element.ds = 0.01;
  Select(kWSC).B2 = 0.18;
  reinf.ShowFirst = false;
  reinf.Build();
  const DevicePoint upper = view.WorldToScreen(Pt(0.1, 0.045, 0));
  const DevicePoint lower = view.WorldToScreen(Pt(0.1, -0.045, 0));
  std::optional<Region> region = reinf.GetRegion(view, true, &lower);
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->Contains(lower));
  EXPECT_FALSE(region->Contains(upper));
  EXPECT_EQ(reinf.EditCode, -1);

  // A one-outline family keeps its outline in the second half: without it, no region.
  element.MontakType = 0;
  reinf.ShowFirst = true;
  reinf.ShowSecond = false;
  reinf.Build();
  EXPECT_FALSE(reinf.GetRegion(view, false, nullptr));
  EXPECT_EQ(reinf.GetBoundingRect(view), (DeviceRect{0, 0, 0, 0}));
  reinf.ShowSecond = true;
  ASSERT_TRUE(reinf.GetRegion(view, false, nullptr));
  // The bounding rectangle is the region's box grown by twice the grip size (4 pixels).
  const DeviceRect box = reinf.GetRegion(view, false, nullptr)->BoundingBox();
  EXPECT_EQ(reinf.GetBoundingRect(view), (DeviceRect{box.left - 8, box.top - 8, box.right + 8, box.bottom + 8}));
}

TEST_F(DrawReinfTest, ExtentAndFailures) {
  element.ds = 0.01;
  // Upper corner: max(origin, outline) = (0.32, 0.045); lower corner: (−0.17, −0.045).
  ExpectNear(reinf.GetMaxPoint(&view), Pt(0.32, 0.045, 0), 1e-9);
  ExpectNear(reinf.GetMinPoint(&view), Pt(-0.17, -0.045, 0), 1e-9);

  // No selected joint: nothing is built, painted or written; the extent is the origin.
  doc.selJoint = JointSystemCode::kNone;
  ExpectNear(reinf.GetMaxPoint(&view), Pt(0, 0, 0), 1e-12);
  EXPECT_EQ(reinf.PolyLineCount, 0);
  EXPECT_TRUE(Entities().empty());
  reinf.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_TRUE(view.lines.empty());

  // No element: Draw and WriteDxf do nothing.
  doc.selJoint = kWSC;
  reinf.SetElement(nullptr);
  EXPECT_TRUE(Entities().empty());
}

TEST_F(DrawReinfTest, CopiesCarryElementAndFlagsNotGeometry) {
  element.ds = 0.01;
  reinf.ShowFirst = false;
  reinf.RefPoint = Pt(1, 2, 0);
  reinf.Build();
  DrawReinf copy(reinf);
  EXPECT_EQ(copy.Element, &element);
  EXPECT_FALSE(copy.ShowFirst);
  ExpectNear(copy.RefPoint, Pt(0, 0, 0), 1e-12);
  EXPECT_EQ(copy.PolyLineCount, 0);
  EXPECT_TRUE(copy == reinf);
  DrawReinf other;
  other.CopyFrom(reinf);
  EXPECT_EQ(other.Element, &element);
  EXPECT_EQ(other.Layer, reinf.Layer);
  DrawLine line;
  other.CopyFrom(line);  // not a reinforcement: the element stays
  EXPECT_EQ(other.Element, &element);
  EXPECT_EQ(DrawReinf().Layer, "Reinf");
}

}  // namespace
