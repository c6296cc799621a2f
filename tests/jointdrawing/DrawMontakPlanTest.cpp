/*
 * Tests for DrawMontakPlan, which builds and paints the plan of a joint's shear strip: pairs of
 * bars about the joint's middle, a filled strip and a joint line. Bar count, positions, colours
 * and view bounds are checked against element T00 and the first QSR element's sQ. The tests also
 * check when the plan is painted, written to DXF or picked, as the display switches and the shear
 * reinforcement type change. Bars left over from a larger earlier build keep their geometry but
 * are left out.
 */
#include "jointdrawing/DrawMontakPlan.h"
#include "drawing/DrawnValueCode.h"

#include <algorithm>

#include "DrawFixture.h"
#include "JointDrawingFixture.h"
#include "PtAssert.h"

namespace {

class DrawMontakPlanTest : public JointDrawingFixture {
protected:
  void SetUp() override {
    JointDrawingFixture::SetUp();
    doc.displayFlags = DisplayFlags::ShearPreset();
    plan.Doc = &doc;
    plan.Element = &Joint().Element;
    Joint().ShearReinfType = 4;  // QSR elements: sQ of the first element
    SetSpacings(0.2, 0.15);
  }
  // Replaces the first QSR element with a copy whose sQ is changed, and sets the bar spacing e on
  // the joint's element, so each case can set both values before it asks for a count.
  void SetSpacings(double sQ, double e) {
    QSRS first = *Joint().Shear().GetQSRS(0);
    first.sQ = sQ;
    Joint().SetQSRS(0, first);
    Joint().Element.e = e;
  }

  DrawMontakPlan plan;
};

TEST_F(DrawMontakPlanTest, BarCountOverThreeSpacings) {
  struct Case {
    const char* name;
    double sQ, e;
    int bars;
  };
  // The case names trace the rule: 3·sQ + 0.001 is divided by e, an odd result is raised to the
  // next even count, and anything above 20 is held to 20. A zero sQ, or an e that is zero or
  // negative, gives no bars.
  const Case cases[] = {
      {"0.601 / 0.15 = 4.006", 0.2, 0.15, 4},
      {"0.751 / 0.15 = 5.006, raised to 6", 0.25, 0.15, 6},
      {"0.451 / 0.15 = 3.006, raised to 4", 0.15, 0.15, 4},
      {"0.601 / 0.1 = 6.01", 0.2, 0.1, 6},
      {"3.001 / 0.1 = 30.01, at most 20", 1.0, 0.1, 20},
      {"no shear reinforcement: sQ 0", 0.0, 0.15, 0},
      {"no bar spacing", 0.2, 0.0, 0},
      {"a negative bar spacing", 0.2, -0.15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSpacings(c.sQ, c.e);
    EXPECT_EQ(plan.GetBarCount(), c.bars);
  }
  // Without an element or a selected joint: 3.
  doc.selJoint = JointSystemCode::kNone;
  EXPECT_EQ(plan.GetBarCount(), 3);
  doc.selJoint = kWSC;
  plan.Element = nullptr;
  EXPECT_EQ(plan.GetBarCount(), 3);
}

TEST_F(DrawMontakPlanTest, BarsInPairsAboutTheMiddle) {
  // sQ 0.2, e 0.15: bars at py + 0.075, py − 0.075, py + 0.225, py − 0.225; the strip and the
  // joint line run from py − 0.3 to py + 0.3. Element T00: t 0.03, ds 0.008, h 0.17, ls 0.32.
  plan.Position = Pt(0.0, -0.5, 0);
  plan.Build();
  ASSERT_EQ(plan.BuiltBarCount, 4);
  // Centres are py −0.5 offset by +0.075, −0.075, +0.225 and −0.225, in that order, so each pair
  // sits symmetric about the middle.
  const double centres[] = {-0.425, -0.575, -0.275, -0.725};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ObjectVector<Pt>& v = plan.Bars[i].polyline.Vertices;
    ASSERT_EQ(v.GetCount(), 4);
    // Each bar is ds 0.008 thick, so it spans ±0.004 about its centre. It runs from x −h to x ls.
    ExpectNear(v[0], Pt(-0.17, centres[i] - 0.004, 0), 1e-12);
    ExpectNear(v[2], Pt(0.32, centres[i] + 0.004, 0), 1e-12);
    EXPECT_EQ(plan.Bars[i].Layer, "Montak");
    EXPECT_TRUE(plan.Bars[i].Solid);
  }
  ExpectNear(plan.JointLine.GetFrom(), Pt(0, -0.8, 0), 1e-12);
  ExpectNear(plan.JointLine.GetTo(), Pt(0, -0.2, 0), 1e-12);
  // The view bounds cover x −0.03 to −0.018 and the joint line's y range. They do not take the
  // bars' full x extent.
  ExpectNear(plan.GetMinPoint(&view), Pt(-0.03, -0.8, 0), 1e-12);
  ExpectNear(plan.GetMaxPoint(&view), Pt(-0.018, -0.2, 0), 1e-12);
  EXPECT_EQ(plan.Strip.FillColor, Rgb(0, 151, 95));
  EXPECT_EQ(plan.JointLine.Color, Rgb(0, 0, 0));
}

TEST_F(DrawMontakPlanTest, NoBarSpacingDrawsNoBars) {
  plan.Build();
  // The first build creates four bars. The rebuild must then drop them all, so the painted
  // children are only the strip and the joint line.
  ASSERT_EQ(plan.BuiltBarCount, 4);
  SetSpacings(0.2, 0.0);
  plan.Build();
  EXPECT_EQ(plan.BuiltBarCount, 0);
  const std::vector<DrawObj*> painted = PaintedChildren(plan.Children());
  EXPECT_EQ(painted, (std::vector<DrawObj*>{&plan.Strip, &plan.JointLine}));
}

// Without designed shear reinforcement (sQ 0: none, or given asw) the strip and the joint
// line are three spacings of 0 long: nothing is painted, written or picked (the strip's
// outline painted a 12 mm dash under the shear view of c to f).
TEST_F(DrawMontakPlanTest, NoShearReinforcementShowsNothing) {
  for (const int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    Joint().ShearReinfType = kind;
    // The calls are cleared on each pass, so the empty check sees only this kind's drawing.
    device.calls.clear();
    plan.Draw(view, device);
    EXPECT_TRUE(device.calls.empty());
    DxfWriter out;
    plan.WriteDxf(out);
    EXPECT_TRUE(DxfValues(out, 0).empty());
    const DevicePoint onStrip = view.WorldToScreen(Pt(-0.03, 0.0, 0));
    EXPECT_FALSE(plan.GetRegion(view, true, &onStrip));
  }
}

TEST_F(DrawMontakPlanTest, PaintedWithTheElementWrittenWithTheView) {
  struct Case {
    const char* name;
    bool view, element;
    bool painted, written;
  };
  // The shear view switch decides whether anything is written to DXF. Painting also needs the
  // element switch.
  const Case cases[] = {
      {"shear view with the element", true, true, true, true},
      {"shear view without the element: DXF only", true, false, false, true},
      {"no shear view", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.displayFlags.ShowShearView = c.view;
    doc.displayFlags.ShowElement = c.element;
    device.calls.clear();
    plan.Draw(view, device);
    EXPECT_EQ(!device.calls.empty(), c.painted);
    DxfWriter out;
    plan.WriteDxf(out);
    const std::vector<std::string> entities = DxfValues(out, 0);
    // Four bars and the strip as polylines, the joint line.
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "POLYLINE"), c.written ? 5 : 0);
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "LINE"), c.written ? 1 : 0);
  }
}

TEST_F(DrawMontakPlanTest, PickOnTheStripWhileItIsPainted) {
  plan.Build();
  const DevicePoint onStrip = view.WorldToScreen(Pt(-0.03, 0.0, 0));
  const DevicePoint onBar = view.WorldToScreen(Pt(0.2, 0.079, 0));
  ASSERT_TRUE(plan.GetRegion(view, true, &onStrip));
  EXPECT_EQ(plan.EditCode, kEditElementChoice);
  // A point on a bar, not on the strip, resets the edit code to −1.
  plan.GetRegion(view, true, &onBar);
  EXPECT_EQ(plan.EditCode, -1);
  view.directInput = false;
  plan.GetRegion(view, true, &onStrip);
  EXPECT_EQ(plan.EditCode, -1);
  view.directInput = true;
  doc.displayFlags.ShowElement = 0;
  EXPECT_FALSE(plan.GetRegion(view, true, &onStrip));
}

TEST_F(DrawMontakPlanTest, BarsBeyondTheCountKeepTheirGeometryUnseen) {
  SetSpacings(0.25, 0.15);
  plan.Build();
  ASSERT_EQ(plan.BuiltBarCount, 6);
  // The vertex of bar 5 is saved before the smaller rebuild. This shows that bars past the new
  // count are neither cleared nor written.
  const Pt kept = plan.Bars[5].polyline.Vertices[0];
  SetSpacings(0.2, 0.15);
  plan.Build();
  EXPECT_EQ(plan.BuiltBarCount, 4);
  ExpectNear(plan.Bars[5].polyline.Vertices[0], kept);
  for (DrawObj* child : DxfChildren(plan.Children())) {
    EXPECT_NE(child, &plan.Bars[4]);
    EXPECT_NE(child, &plan.Bars[5]);
  }
}

}  // namespace
