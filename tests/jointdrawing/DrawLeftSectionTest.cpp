// The left member section: outline per system, the children it paints and writes, its hit
// test and its extents. The fixture draws at 1:10: annotation scale s = 0.1, section scale
// d = 0.2; the joints carry the default element (h = 0.17, t = 0.03, ds = 0.008).
#include "jointdrawing/DrawLeftSection.h"
#include "drawing/DrawnValueCode.h"

#include "model/JointCOR.h"
#include "SectionFixture.h"
#include "SystemTables.h"

namespace {

class DrawLeftSectionTest : public MemberSectionFixture<DrawLeftSection> {};

TEST_F(DrawLeftSectionTest, OutlinePerSystem) {
  struct Case {
    const char* name;
    JointSystemCode index;
    bool perp;
    bool upright;
    double L;              // max(0.5, h, 1.8 B2)
    double x0, y0, x2, y2;  // V0 and V2
  };
  static constexpr Case cases[] = {
      // a with Perp: a wall of B1 = 0.22, L = max(0.5, 0.17, 1.8·0.18 = 0.324) = 0.5
      {"a standing", kWWA, true, true, 0.5, -0.22, -0.25, 0.0, 0.25},
      // a without Perp lies: thickness B2 = 0.18
      {"a lying", kWWA, false, false, 0.5, -0.5, -0.09, 0.0, 0.09},
      // b: B2 = 0.3, L = 1.8·0.3 = 0.54
      {"b standing", kWWB, true, true, 0.54, -0.22, -0.27, 0.0, 0.27},
      {"c", kWSC, false, true, 0.5, -0.22, -0.25, 0.0, 0.25},
      {"d", kSSD, false, false, 0.5, -0.5, -0.09, 0.0, 0.09},
      {"e", kWSE, false, true, 0.5, -0.22, -0.25, 0.0, 0.25},
      {"f", kSSF, false, false, 0.5, -0.5, -0.09, 0.0, 0.09},
      // corbel: B1 = B2 = 0.3, L = 1.8·0.3 = 0.54
      {"corbel", kCOR, false, true, 0.54, -0.3, -0.27, 0.0, 0.27},
  };
  static_assert(CoversJointSystems(cases, &Case::index), "the outline of every joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.index).Perp = c.perp;
    section.Build();
    EXPECT_EQ(section.Upright, c.upright);
    EXPECT_NEAR(section.MemberLength, c.L, 1e-12);
    ASSERT_EQ(section.Outline.polyline.GetCount(), 4);
    ExpectNear(Vertex(0), Pt(c.x0, c.y0, 0));
    ExpectNear(Vertex(2), Pt(c.x2, c.y2, 0));
    // The header 1.5 s above the upper-left corner.
    ExpectNear(section.HeaderText.At, Pt(c.x0, c.y2 + 0.15, 0));
  }
}

TEST_F(DrawLeftSectionTest, HeaderTextsByNumber) {
  for (unsigned n : {44u, 49u, 263u}) doc.texts[n] = "text " + std::to_string(n);
  Use(kWSC);
  section.Build();
  EXPECT_EQ(section.HeaderText.Content, "text 44");
  Switch(DisplayFlags::kShearHeading, true);
  section.Build();
  EXPECT_EQ(section.HeaderText.Content, "text 49");
  EXPECT_EQ(section.PlanTitle.Content, "");  // no shear view: no plan title
}

TEST_F(DrawLeftSectionTest, SlabLeftSplitsTheOuterFace) {
  Use(kWSC).SlabLeft = true;
  const ChildOutputs children = Built();
  ASSERT_TRUE(section.LeftSlab);
  // w = max(T, h) + 0.05 = 0.27; the slab is B2 = 0.18 thick about P
  ExpectNear(section.SlabOutline.polyline.GetPoint(0), Pt(-0.27, -0.09, 0));
  ExpectNear(section.Edges[3].GetFrom(), Pt(-0.22, -0.25, 0));
  ExpectNear(section.Edges[3].GetTo(), Pt(-0.22, -0.09, 0));
  ExpectNear(section.Edges[8].GetTo(), Pt(-0.22, 0.09, 0));
  EXPECT_EQ(section.Edges[7].LType, 1);  // the left cut of the slab is dashed
  EXPECT_TRUE(Paints(children, section.Edges[8]));
  EXPECT_FALSE(Paints(children, section.WallBar));
  EXPECT_FALSE(Paints(children, section.Cv1Text));
}

TEST_F(DrawLeftSectionTest, HALineIsResetWhenABuildDoesNotDrawIt) {
  CJoint& joint = Use(kWSE);  // wall–slab e
  joint.hA = 0.1;          // 10 t = 0.3 exceeds the element level + 0.1
  section.Build();
  ASSERT_TRUE(section.HALine);
  const double yh = -0.09 - 0.1;  // P.y − B2/2 − hA
  ExpectNear(section.Edges[4].GetFrom(), Pt(-0.22, yh, 0));
  joint.hA = 0.3;  // the element level + 0.3 exceeds 10 t: no line
  section.Build();
  EXPECT_FALSE(section.HALine);
  ExpectNear(section.Edges[4].GetFrom(), section.Edges[4].GetTo());
}

TEST_F(DrawLeftSectionTest, PlanEdgesOfTheSlabOnlyWithTheSlabDrawn) {
  // Slab–slab d ignores the joint's SlabLeft: its plan strip has no slab edges.
  CJoint& joint = Use(kSSD);
  joint.SlabLeft = true;
  joint.ShearReinfType = 1;
  Switch(DisplayFlags::kShearView, true);
  const ChildOutputs children = Built();
  ASSERT_TRUE(section.ShearReinfShown);
  EXPECT_FALSE(section.LeftSlab);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Paints(children, section.PlanEdges[i])) << i;
  for (int i = 4; i < 7; ++i) EXPECT_FALSE(Paints(children, section.PlanEdges[i])) << i;
  // The DXF file holds the strip's edges the screen shows; its fill (outline hidden) has no
  // entity.
  DxfWriter fill;
  section.PlanOutline.WriteDxf(fill);
  EXPECT_EQ(fill.Text(), "");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Writes(children, section.PlanEdges[i])) << i;
  for (int i = 4; i < 7; ++i) EXPECT_FALSE(Writes(children, section.PlanEdges[i])) << i;
}

TEST_F(DrawLeftSectionTest, PlanStripWithTheSlabReachesItsLeftCut) {
  CJoint& joint = Use(kWSC);
  joint.SlabLeft = true;
  joint.ShearReinfType = 1;
  ChangeShearResult(joint, [](ShearResult& r) { r.BarSQ = 0.2; });
  section.PlanOrigin = Pt(0, -1, 0);
  Switch(DisplayFlags::kShearView, true);
  const ChildOutputs children = Built();
  // y± = Q.y ± 1.5 sQ = −1 ± 0.3; the slab edge from xs = −0.27 to xa = −0.22
  ExpectNear(section.PlanEdges[4].GetFrom(), Pt(-0.27, -1.3, 0));
  ExpectNear(section.PlanEdges[4].GetTo(), Pt(-0.22, -1.3, 0));
  ExpectNear(section.PlanEdges[6].GetTo(), Pt(-0.27, -0.7, 0));
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Paints(children, section.PlanEdges[i])) << i;
}

TEST_F(DrawLeftSectionTest, CoverDimensionText) {
  struct Case {
    const char* name;
    double B1, h;
    const char* text;
    bool centred;
  };
  const Case cases[] = {
      {"c = 0.22 − 0.17 = 50 mm", 0.22, 0.17, "50", false},
      {"c = 75 mm", 0.245, 0.17, "75", true},
      {"anchorage through the wall", 0.22, 0.25, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJoint& joint = Use(kWSC);
    joint.B1 = c.B1;
    joint.Element.hist = c.h;
    section.Build();
    EXPECT_EQ(section.DimCv.Label, "cv=");
    EXPECT_EQ(section.DimCv.GetDimensionText(), c.text);
    EXPECT_EQ(section.DimCv.CenteredText, c.centred);
    EXPECT_EQ(section.DimCv.TextHorzAlign, c.centred ? 1 : 2);
    if (!c.centred) ExpectNear(section.DimCv.DimTextLocation, Pt(Vertex(0).x - 0.01, Vertex(0).y - 0.1, 0));
  }
}

TEST_F(DrawLeftSectionTest, KeptPaintAndDxfDifferences) {
  using Case = OutputCase<DrawLeftSection>;
  const Case cases[] = {
      {"marker without switch 8", kWSC, [](CJoint&, DisplayFlags& f) { f.Set(DisplayFlags::kLoads, false); },
       [](DrawLeftSection& s) -> DrawObj* { return &s.Marker; }, false, true},
      {"force arrow without switch 8", kWSC, [](CJoint&, DisplayFlags& f) { f.Set(DisplayFlags::kLoads, false); },
       [](DrawLeftSection& s) -> DrawObj* { return &s.ForceArrow; }, false, true},
      {"v dimension of system d", kSSD, [](CJoint& j, DisplayFlags&) { j.my = 10.0; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.DimV; }, false, true},
      {"v dimension of system f", kSSF, [](CJoint& j, DisplayFlags&) { j.my = 10.0; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.DimV; }, false, false},
      {"v dimension of system c", kWSC, [](CJoint& j, DisplayFlags&) { j.my = 10.0; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.DimV; }, true, true},
      {"stirrups with QSR elements", kSSD, [](CJoint& j, DisplayFlags&) { j.ShearReinfType = 4; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.StirrupBars[1]; }, false, true},
      {"stirrups with bars", kSSD, [](CJoint& j, DisplayFlags&) { j.ShearReinfType = 1; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.StirrupBars[1]; }, true, true},
      // f always carries a moment: the DXF file asks for my, the screen for my.Rd
      {"moment arrow, my = 10, switch 8 off", kSSF,
       [](CJoint& j, DisplayFlags& f) {
         j.my = 10.0;
         f.Set(DisplayFlags::kLoads, false);
       },
       [](DrawLeftSection& s) -> DrawObj* { return &s.MomentArrow; }, false, true},
      // shown on the screen: in the file too
      {"moment arrow, my = 0", kSSF, [](CJoint& j, DisplayFlags&) { j.my = 0.0; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.MomentArrow; }, true, true},
      // an element off the centre (cv3 > cv2) hides the lower label on the screen only
      {"lower face label off centre", kSSD, [](CJoint& j, DisplayFlags&) { j.cv3 = 0.06; },
       [](DrawLeftSection& s) -> DrawObj* { return &s.FaceTexts[0]; }, false, true},
      {"lower face label centred", kSSD, [](CJoint&, DisplayFlags&) {},
       [](DrawLeftSection& s) -> DrawObj* { return &s.FaceTexts[0]; }, true, true},
  };
  ExpectOutputs<DrawLeftSection>(cases);
}

TEST_F(DrawLeftSectionTest, DxfWritesTheSectionBeforeItsLabels) {
  Use(kWSC);
  const ChildOutputs children = Built();
  const int outline = DxfIndex(children, section.Outline), marker = DxfIndex(children, section.Marker);
  const int b1 = DxfIndex(children, section.DimB1), label = DxfIndex(children, section.B1Text);
  const int arrow = DxfIndex(children, section.ForceArrow), h = DxfIndex(children, section.DimH);
  EXPECT_EQ(DxfIndex(children, section.HeaderText), 0);
  EXPECT_LT(outline, marker);
  EXPECT_LT(marker, b1);
  EXPECT_LT(b1, label);
  EXPECT_LT(label, arrow);
  EXPECT_LT(arrow, h);
  // On the screen the labels come before the outline.
  const std::vector<DrawObj*> painted = PaintedChildren(children);
  EXPECT_LT(std::find(painted.begin(), painted.end(), &section.B1Text),
            std::find(painted.begin(), painted.end(), &section.Outline));
}

TEST_F(DrawLeftSectionTest, LowerCornerTakesTheHookDimension) {
  Use(kCOR);  // corbel: the v dimension stands left of the wall's outer face
  section.Build();
  const Pt dimV = section.DimV.GetMinPoint(&view);
  ASSERT_LT(dimV.x, Vertex(0).x);
  const Pt lower = section.GetMinPoint(&view);
  // The minimum with the dimension, not a mirror about it.
  EXPECT_DOUBLE_EQ(lower.x, dimV.x);
  EXPECT_LE(lower.y, Vertex(0).y);
  EXPECT_LE(lower.y, dimV.y);
}

TEST_F(DrawLeftSectionTest, HitTestPicksPaintedValues) {
  Use(kWSC);
  section.Build();
  // A point on the dimension line of h: (V1.x − h/2, V1.y − d/2) = (−0.085, −0.35)
  const DevicePoint onH = view.WorldToScreen(Pt(-0.085, -0.35, 0));
  ASSERT_TRUE(section.GetRegion(view, true, &onH));
  EXPECT_EQ(section.EditCode, kEditAnchorageLength);
  EXPECT_EQ(section.GetHitObject(), &section.DimH);
  // Without switch 5 the dimension is not shown and not picked.
  Switch(DisplayFlags::kDimensions, false);
  section.GetRegion(view, true, &onH);
  EXPECT_EQ(section.EditCode, kEditNone);
  EXPECT_EQ(section.GetHitObject(), nullptr);
  // The corbel's h is not edited here.
  Switch(DisplayFlags::kDimensions, true);
  Use(kCOR);
  section.Build();
  const DevicePoint onCorbelH = view.WorldToScreen(section.DimH.GetDimLineStart().MidPoint(section.DimH.GetDimLineEnd()));
  section.GetRegion(view, true, &onCorbelH);
  EXPECT_NE(section.EditCode, kEditAnchorageLength);
}

TEST_F(DrawLeftSectionTest, DrawPaintsWithThePickedCodeSelected) {
  Use(kWSC);
  section.EditCode = kEditAnchorThickness;
  section.Draw(view, device);
  EXPECT_TRUE(section.DimB1.Selected);
  EXPECT_FALSE(section.DimH.Selected);
  EXPECT_TRUE(section.DimB1.Highlighted);
  EXPECT_FALSE(device.calls.empty());
}

TEST_F(DrawLeftSectionTest, WithoutAJointNothingIsBuiltOrWritten) {
  section.Doc = &doc;
  section.Build();
  EXPECT_EQ(section.Outline.polyline.GetCount(), 0);
  EXPECT_TRUE(section.Children().empty());
  DxfWriter out;
  section.WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());
  ExpectNear(section.GetMinPoint(&view), Pt());
}

}  // namespace
