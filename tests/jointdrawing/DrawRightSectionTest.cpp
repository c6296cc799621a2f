// The right member section: outline per system, cover and verification texts, the shear
// reinforcement in section and plan, the children it paints and writes, its hit test. The
// fixture draws at 1:10: annotation scale s = 0.1, section scale d = 0.2; the joints carry
// the default element (B = 0.115, t = 0.03, ls = 0.32, ds = 0.008).
#include "jointdrawing/DrawRightSection.h"
#include "drawing/DrawnValueCode.h"

#include "base/NumberFormat.h"
#include "model/JointCOR.h"
#include "SectionFixture.h"
#include "SystemTables.h"

namespace {

class DrawRightSectionTest : public MemberSectionFixture<DrawRightSection> {
protected:
  // Text a dimension shows after its build for the view.
  std::string Shown(DrawLinearDimension& dim) {
    dim.Build(&view);
    return dim.Text.Content;
  }
  // Whether entry i of a list of the shear reinforcement's children is painted (written): an
  // entry the section does not hold, since it holds what its builds placed, is neither.
  template <class T>
  static bool PaintsEntry(const ChildOutputs& children, const std::vector<T>& list, std::size_t i) {
    return i < list.size() && Paints(children, list[i]);
  }
  template <class T>
  static bool WritesEntry(const ChildOutputs& children, const std::vector<T>& list, std::size_t i) {
    return i < list.size() && Writes(children, list[i]);
  }
};

TEST_F(DrawRightSectionTest, OutlinePerSystem) {
  struct Case {
    const char* name;
    JointSystemCode index;
    double M;  // max(L0, Ls + 0.7 B2), L0 = max(0.5, ls, 1.8 B2); Ls = 0 without shear-force line
    double L;  // drawn length: M, lc for the corbel
    double halfB2;
    bool cutEnd;  // the far end is a thin dashed cut
  };
  static constexpr Case cases[] = {
      {"a", kWWA, 0.5, 0.5, 0.09, true},    // B2 = 0.18: max(0.5, 0.32, 0.324)
      {"b", kWWB, 0.54, 0.54, 0.15, true},  // B2 = 0.3: 1.8·0.3
      {"c", kWSC, 0.5, 0.5, 0.09, true},
      {"d", kSSD, 0.5, 0.5, 0.09, true},
      {"e", kWSE, 0.5, 0.5, 0.09, true},
      {"f", kSSF, 0.5, 0.5, 0.09, true},
      {"corbel", kCOR, 0.54, 0.23, 0.15, false},  // lc = 0.23
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::index), "the outline of every joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.index);
    section.Build();
    EXPECT_NEAR(section.MemberLength, c.M, 1e-12);
    ExpectNear(Vertex(0), Pt(0, -c.halfB2, 0));
    ExpectNear(Vertex(1), Pt(c.L, -c.halfB2, 0));
    ExpectNear(Vertex(2), Pt(c.L, c.halfB2, 0));
    EXPECT_EQ(section.Edges[1].Thickness, c.cutEnd ? 0 : 3);
    EXPECT_EQ(section.Edges[1].LType, c.cutEnd ? 1 : -1);
    EXPECT_EQ(section.Corbel, c.index == kCOR);
  }
  // The corbel's bearing plate: al = 0.05 wide, at = 0.01 high, centred ac = 0.135 from the wall.
  ExpectNear(section.CorbelPlate.polyline.GetPoint(0), Pt(0.11, 0.15, 0));
  ExpectNear(section.CorbelPlate.polyline.GetPoint(2), Pt(0.16, 0.16, 0));
}

TEST_F(DrawRightSectionTest, CoverTextsInMillimetres) {
  CJoint& joint = Use(kWWB);  // b: p = cv2 − 5 mm = 30 mm
  double p3 = 0.0;
  ASSERT_NEAR(joint.GetElementPosition(&joint.Element, p3), 0.030, 1e-12);
  section.Build();
  // cv = p + 12.5 mm = 42.5 mm, shown whole: the element's dimensions of b take one decimal
  EXPECT_EQ(Shown(section.DimCv), "cv=42.5");
  EXPECT_NEAR(section.DimCv.GetMeasuredLength(), 0.0425, 1e-12);
  EXPECT_NEAR(section.DimCv.GetOrigin1().x, 0.54 + 0.3 * 0.2, 1e-12);
  // cv2 = 35 mm at V2.x + d
  EXPECT_EQ(Shown(section.DimCv2), "cv2=35.0");
  EXPECT_NEAR(section.DimCv2.GetMeasuredLength(), 0.035, 1e-12);
  EXPECT_NEAR(section.DimCv2.GetOrigin1().x, 0.54 + 0.2, 1e-12);
  EXPECT_EQ(Shown(section.DimCv3), "cv3=35.0");
  EXPECT_EQ(section.DimCv3.TextHorzAlign, 2);
}

TEST_F(DrawRightSectionTest, WallWallBWithPerpHasTheHighLabelRow) {
  CJoint& joint = Use(kWWB);
  // The B2 text stands 0.8 s = 0.08 above the upper face (B2/2 = 0.15), in either row.
  joint.Perp = true;
  section.Build();
  EXPECT_NEAR(section.B2Text.At.y, 0.15 + 0.08, 1e-12);
  EXPECT_FALSE(section.MarkerOn);
  // ls raised by 0.6 T = 0.6·B1 = 0.132 into the member
  EXPECT_NEAR(section.DimLs.GetOrigin1().y, -0.15 + 0.132, 1e-12);
  joint.Perp = false;
  section.Build();
  EXPECT_NEAR(section.B2Text.At.y, 0.15 + 0.08, 1e-12);
  EXPECT_TRUE(section.MarkerOn);
  EXPECT_NEAR(section.DimLs.GetOrigin1().y, -0.15, 1e-12);
}

TEST_F(DrawRightSectionTest, VerificationLinesAndTheirColour) {
  doc.texts[249] = "not verified";
  doc.texts[135] = "note";
  CJoint& joint = Use(kWWA);
  const double vRd = joint.GetGoverningResistance(&joint.Element, 1, 0);
  ASSERT_GT(vRd, 0.0);
  struct Case {
    const char* name;
    double vz;
    std::string line;
    ColorRef colour;
  };
  const Case cases[] = {
      {"utilisation 1.0000", vRd, "vEd / vRd = 1.00 \xE2\x89\xA4 1.0 \xE2\x9C\x94", kByLayer},
      {"utilisation 2", 2.0 * vRd, "vEd / vRd = 2.00 > 1.0 \xE2\x9C\x98  not verified", 0x0000C0},
      {"failed colour goes again", 0.5 * vRd, "vEd / vRd = 0.50 \xE2\x89\xA4 1.0 \xE2\x9C\x94", kByLayer},
      {"no load", 0.0, "vEd \xE2\x89\xA4 " + FormatNumber(vRd, 2, false, '.') + " kN/m ", kByLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    joint.vz = c.vz;
    section.Build();
    EXPECT_EQ(section.ResultTexts[1].Content, c.line);
    EXPECT_EQ(section.ResultTexts[1].Color, c.colour);
  }
  EXPECT_EQ(section.ResultTexts[0].Content, "MONTAK\xC2\xAE T00 09-08-15");
  // Texts from (V1.x + 0.1 d, V1.y − 0.6 d) = (0.52, −0.21), each non-empty one 0.7 s lower:
  // 2 to 4 are empty (no corbel, no normal force, no moment), so 5 follows 1.
  ExpectNear(section.ResultTexts[0].At, Pt(0.52, -0.21, 0));
  ExpectNear(section.ResultTexts[1].At, Pt(0.52, -0.28, 0));
  ExpectNear(section.ResultTexts[5].At, Pt(0.52, -0.35, 0));
  EXPECT_EQ(section.ResultTexts[5].Content, "note");
}

TEST_F(DrawRightSectionTest, CorbelDesignationAndFootnotes) {
  for (unsigned n : {148u, 150u, 151u}) doc.texts[n] = "t" + std::to_string(n);
  CJoint& joint = Use(kCOR);
  joint.vz = 0.0;
  section.Build();
  // Type 0 neither omits the mandrel note nor is a 10 ds type.
  EXPECT_EQ(section.ResultTexts[0].Content, "MONTAK\xC2\xAE T00 09-08-15 (4ds)");
  // Its hook v = 9 ds = 72 mm ends before lb,min = 10 ds = 80 mm beyond the load: the bars
  // anchor nothing, and the lines name the resistance of nothing.
  EXPECT_EQ(section.ResultTexts[1].Content.substr(0, 8), "vRd = 0.");
  EXPECT_EQ(section.ResultTexts[2].Content.substr(0, 8), "hRd = 0.");
  EXPECT_EQ(section.ResultTexts[6].Content, "* t148");
  EXPECT_EQ(section.ResultTexts[7].Content, "  t150");
  EXPECT_EQ(section.ResultTexts[8].Content, "  t151");
  // Beside the h dimension: (start x of its line + 0.3 d, its upper end)
  ExpectNear(section.ResultTexts[0].At, Pt(0.23 + 0.4 + 0.06, 0.15, 0));
  EXPECT_EQ(section.VedText.Content.substr(0, 10), "       vEd");
}

TEST_F(DrawRightSectionTest, NumbersInTheDxfFileTakeAPoint) {
  doc.decimalSeparator = ',';
  CJoint& joint = Use(kWWA);
  joint.vz = 0.5 * joint.GetGoverningResistance(&joint.Element, 1, 0);
  section.Build();
  EXPECT_NE(section.ResultTexts[1].Content.find("0,50"), std::string::npos);
  DxfWriter out;
  section.WriteDxf(out);
  EXPECT_NE(section.ResultTexts[1].Content.find("0.50"), std::string::npos);
  EXPECT_NE(out.Text().find("vEd / vRd = 0.50"), std::string::npos);
  EXPECT_EQ(out.Text().find("0,50"), std::string::npos);
}

TEST_F(DrawRightSectionTest, ShearBarsAlongTheShearForceLine) {
  CJoint& joint = Use(kWSC);  // wall–slab c designs its bars against the shear-force line
  DesignBars(joint);
  section.PlanOrigin = Pt(0, -1, 0);
  Switch(DisplayFlags::kShearView, true);
  // The design lays three bars a line: three bars at i·s + s/2
  joint.ShearLine.Type = Function::kValue;
  ChildOutputs children = Built();
  ASSERT_EQ(section.GetShearBarCount(), 3);
  ExpectNear(section.ShearBars[2].Position, Pt(0.375, 0, 0));  // (cv3 − cv2)/2 = 0
  EXPECT_NEAR(section.ShearBars[2].Length, 0.18 - 0.07, 1e-12);
  EXPECT_NEAR(section.ShearBars[2].Diameter, 0.01, 1e-12);
  // the chain from the joint face: s/2, s, s
  EXPECT_NEAR(section.BarSpacingDims[0].GetMeasuredLength(), 0.075, 1e-12);
  EXPECT_NEAR(section.BarSpacingDims[1].GetMeasuredLength(), 0.15, 1e-12);
  // plan circles sQ apart about Q
  ExpectNear(section.PlanBarCircles[3].Center, Pt(0.225, -1.2, 0));
  ExpectNear(section.PlanBarCircles[5].Center, Pt(0.225, -0.8, 0));
  EXPECT_NEAR(section.PlanBarCircles[5].Radius, 0.005, 1e-12);
  EXPECT_TRUE(Paints(children, section.ShearBars[2]));
  EXPECT_FALSE(PaintsEntry(children, section.ShearBars, 3));

  // vEd falls linearly from 2 vRd,c to 0 over 2 m: Ls = 1.0 m, over which the design lays
  // x(i) = i·0.15 + 0.075 ≤ 1.0 for i = 0 … 6, seven bars; the section draws those seven.
  const double vRdc = joint.GetVRdc(&joint.Element);
  ASSERT_GT(vRdc, 0.0);
  Function& line = joint.ShearLine;
  line.Type = Function::kLinear;
  line.LValue = 2.0 * vRdc;
  line.RValue = 0.0;
  line.Length = 2.0;
  ChangeShearResult(joint, [](ShearResult& r) { r.BarCount = 7; });
  children = Built();
  EXPECT_EQ(section.GetShearBarCount(), 7);
  EXPECT_NEAR(section.MemberLength, 1.0 + 0.7 * 0.18, 1e-9);  // M = Ls + 0.7 B2
  EXPECT_TRUE(Paints(children, section.ShearBars[6]));
  EXPECT_FALSE(PaintsEntry(children, section.ShearBars, 7));
  EXPECT_TRUE(Paints(children, section.PlanBarCircles[20]) == false);  // switch 12 is off
  EXPECT_TRUE(Writes(children, section.PlanBarCircles[20]));
  EXPECT_FALSE(WritesEntry(children, section.PlanBarCircles, 21));
}

// The section draws the bars the design lays, as many as its label counts: two a line drawn
// as two (the label read "2 Ø 10 / 150" over three drawn bars and a chain 75 | 150 | 150),
// none where none are needed or none could be designed. A kind that lays no bars of its own
// (a given asw) keeps its three bars standing for the area.
TEST_F(DrawRightSectionTest, DrawsTheBarsItsLabelCounts) {
  struct Case {
    const char* name;
    int kind;
    bool valid;
    int count;
    int drawn;
    const char* label;  // the start of the label's first line
  };
  const Case cases[] = {
      {"two bars a line", kShearReinfBars, true, 2, 2, "2 \xC3\x98 10 / 150"},
      {"one bar a line", kShearReinfBars, true, 1, 1, "1 \xC3\x98 10 / 150"},
      {"none needed", kShearReinfBars, true, 0, 0, ""},
      {"no design possible", kShearReinfBars, false, 0, 0, nullptr},
      {"a given asw", kShearReinfGivenAsw, false, 0, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJoint& joint = Use(kWSC);
    DesignBars(joint);
    joint.ShearReinfType = c.kind;
    ChangeShearResult(joint, [&c](ShearResult& r) {
      r.BarValid = c.valid;
      r.BarCount = c.count;
    });
    joint.ShearLine.Type = Function::kValue;
    section.Build();
    EXPECT_EQ(section.GetShearBarCount(), c.drawn);
    if (c.label) {
      EXPECT_EQ(joint.Shear().GetBarCountText(joint.GetShearFacts(), theDesignContext().InterfaceForm()).rfind(c.label, 0), 0u);
    }
    if (c.kind == kShearReinfBars && c.drawn >= 2) {
      EXPECT_NEAR(section.BarSpacingDims[1].GetMeasuredLength(), 0.15, 1e-12);
    }
  }
}

TEST_F(DrawRightSectionTest, ShearStorageOnlyForShearReinforcement) {
  // Rows: the system, how its shear reinforcement is designed; the bars and element rows the
  // section then holds.
  struct Case {
    const char* name;
    JointSystemCode index;
    void (*design)(CJoint&);
    std::size_t bars;
    std::size_t elementRows;
  };
  const Case cases[] = {
      {"a without", kWWA, [](CJoint&) {}, 0, 0},
      {"c without", kWSC, [](CJoint&) {}, 0, 0},
      {"c with bars", kWSC, [](CJoint& j) { DesignBars(j); }, 3, 0},
      {"d with two QSR elements", kSSD, [](CJoint& j) { DesignQsr(j, 2); }, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawRightSection fresh;
    doc.selJoint = c.index;
    c.design(Attach(fresh, c.index));
    Switch(DisplayFlags::kShearView, true);
    fresh.Build();
    EXPECT_EQ(fresh.ShearBars.size(), c.bars);
    EXPECT_EQ(fresh.BarSpacingDims.size(), c.bars);
    EXPECT_EQ(fresh.PlanBarCircles.size(), 3 * c.bars);
    EXPECT_EQ(fresh.ShearElements.size(), c.elementRows);
    EXPECT_EQ(fresh.PlanShearElements.size(), 3 * c.elementRows);
  }
}

TEST_F(DrawRightSectionTest, QsrElementsInSectionAndPlan) {
  CJoint& joint = Use(kSSD);  // slab–slab d
  DesignQsr(joint, 2);
  section.PlanOrigin = Pt(0, -1, 0);
  Switch(DisplayFlags::kShearView, true);
  Switch(DisplayFlags::kShearElementDims, true);
  ChildOutputs children = Built();
  ASSERT_EQ(section.ShearElementCount, 2);
  // end to end from the joint face: the first (2 anchors) is 0.2 long
  EXPECT_EQ(section.ShearElements[0].Element, joint.Shear().GetQSRS(0));
  ExpectNear(section.ShearElements[1].Position, Pt(0.2, 0, 0));
  EXPECT_TRUE(section.ShearElements[0].FirstElement);
  EXPECT_FALSE(section.ShearElements[1].FirstElement);
  EXPECT_EQ(section.ShearElements[1].Color, 0x894600);
  // in plan three rows sQ = 0.2 apart about Q
  ExpectNear(section.PlanShearElements[3].Position, Pt(0.2, -1.2, 0));
  ExpectNear(section.PlanShearElements[5].Position, Pt(0.2, -0.8, 0));
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(section.PlanShearElements[k].FirstElement);
    EXPECT_FALSE(section.PlanShearElements[k].LastElement);
    EXPECT_TRUE(section.PlanShearElements[3 + k].LastElement);
  }
  EXPECT_TRUE(Paints(children, section.ShearElements[1]));
  EXPECT_TRUE(Paints(children, section.PlanShearElements[5]));
  EXPECT_FALSE(PaintsEntry(children, section.PlanShearElements, 6));
  // A longer row: the former last drawings are in the middle now and lose their flag.
  DesignQsr(joint, 3);
  section.Build();
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(section.PlanShearElements[3 + k].LastElement) << k;
    EXPECT_TRUE(section.PlanShearElements[6 + k].LastElement) << k;
  }
  // The QSR result lines: the design text over lines 3 to 5, each line 0.5 s below the last.
  const std::string design = joint.Shear().GetQSRDesignText(joint.GetShearFacts(), false, theDesignContext().InterfaceForm());
  ASSERT_NE(design.find('+'), std::string::npos);
  EXPECT_EQ(section.ShearTexts[3].Content, design.substr(0, design.find('+')));
  EXPECT_EQ(section.ShearTexts[4].Content.substr(0, 1), "+");
  EXPECT_EQ(section.ShearTexts[5].Content.substr(0, 9), "   as.QSR");
  EXPECT_EQ(section.ShearTexts[3].Content + section.ShearTexts[4].Content + section.ShearTexts[5].Content.substr(3),
            design);
  // first line at (V1.x + 0.5 s of the first element, V1.y − 0.8 d) = (0.55, −0.25)
  ExpectNear(section.ShearTexts[0].At, Pt(0.55, -0.25, 0));
  ExpectNear(section.ShearTexts[5].At, Pt(0.55, -0.25 - 5 * 0.05, 0));
  children = section.Children();
  EXPECT_TRUE(Paints(children, section.ShearTexts[5]));
  EXPECT_TRUE(Paints(children, section.DimQSRHeight));
  EXPECT_FALSE(PaintsEntry(children, section.ShearBars, 0));
}

// A QSR design that failed ("No QSR-S design possible", B2 < 200 mm) leaves elements in the
// joint but none in the drawing: no element, no element height and no sQ in section or plan.
TEST_F(DrawRightSectionTest, NoShearElementsWithoutTheirDesign) {
  CJoint& joint = Use(kSSD);  // slab–slab d
  DesignQsr(joint, 2);
  section.PlanOrigin = Pt(0, -1, 0);
  Switch(DisplayFlags::kShearView, true);
  Switch(DisplayFlags::kShearElementDims, true);
  Switch(DisplayFlags::kShearSpacing, true);
  ChildOutputs children = Built();
  ASSERT_EQ(section.ShearElementCount, 2);
  EXPECT_TRUE(Paints(children, section.PlanSpacingDims[0]));
  ChangeShearResult(joint, [](ShearResult& r) { r.QsrValid = false; });
  children = Built();
  EXPECT_EQ(section.ShearElementCount, 0);
  EXPECT_FALSE(PaintsEntry(children, section.ShearElements, 0));
  EXPECT_FALSE(PaintsEntry(children, section.PlanShearElements, 0));
  EXPECT_FALSE(Paints(children, section.DimQSRHeight));
  EXPECT_FALSE(Paints(children, section.PlanSpacingDims[0]));
  EXPECT_FALSE(Paints(children, section.PlanSpacingDims[1]));
}

TEST_F(DrawRightSectionTest, KeptPaintAndDxfDifferences) {
  // The DXF file holds every painted child, and beyond the screen what the drawing sends to
  // the file alone: the loads under switch 8 off, the axis arrows without switch 1, the plan
  // circles without switch 12.
  using Case = OutputCase<DrawRightSection>;
  auto vedArrow = [](DrawRightSection& s) -> DrawObj* { return &s.VedArrow; };
  auto none = [](CJoint&, DisplayFlags&) {};
  auto bars = [](CJoint& j, DisplayFlags& f) {
    DesignBars(j);
    f.Set(DisplayFlags::kShearView, true);
  };
  const Case cases[] = {
      {"vEd arrow of c", kWSC, none, vedArrow, true, true},
      {"vEd arrow of d", kSSD, none, vedArrow, true, true},
      {"vEd arrow of e", kWSE, none, vedArrow, true, true},
      {"vEd arrow of f", kSSF, none, vedArrow, true, true},
      {"vEd arrow of the corbel", kCOR, none, vedArrow, true, true},
      {"vEd arrow of c without switch 8", kWSC, [](CJoint&, DisplayFlags& f) { f.Set(DisplayFlags::kLoads, false); },
       vedArrow, false, true},
      {"corbel's cvr label", kCOR, none, [](DrawRightSection& s) -> DrawObj* { return &s.FaceTexts[2]; }, true, true},
      {"plan circles without switch 12", kWSC, bars,
       [](DrawRightSection& s) -> DrawObj* { return &s.PlanBarCircles[4]; }, false, true},
      {"plan circles with switch 12", kWSC,
       [](CJoint& j, DisplayFlags& f) {
         DesignBars(j);
         f.Set(DisplayFlags::kShearView, true);
         f.Set(DisplayFlags::kShearPlan, true);
       },
       [](DrawRightSection& s) -> DrawObj* { return &s.PlanBarCircles[4]; }, true, true},
      {"bar spacing under switch 9", kWSC,
       [](CJoint& j, DisplayFlags& f) {
         DesignBars(j);
         f.Set(DisplayFlags::kShearHeading, true);
       },
       [](DrawRightSection& s) -> DrawObj* { return &s.BarSpacingDims[1]; }, true, true},
      {"bar spacing under switch 1", kWSC,
       [](CJoint& j, DisplayFlags& f) {
         DesignBars(j);
         f.Set(DisplayFlags::kShearDiagram, true);
       },
       [](DrawRightSection& s) -> DrawObj* { return &s.BarSpacingDims[1]; }, false, true},
      {"axis arrows without switch 1", kWSC, [](CJoint& j, DisplayFlags&) { DesignBars(j); },
       [](DrawRightSection& s) -> DrawObj* { return &s.AxisArrows[0]; }, false, true},
      {"moment arrow, my = 10, switch 8 off", kSSF,
       [](CJoint& j, DisplayFlags& f) {
         j.my = 10.0;
         f.Set(DisplayFlags::kLoads, false);
       },
       [](DrawRightSection& s) -> DrawObj* { return &s.MomentArrow; }, false, true},
      {"moment arrow, my = 0", kSSF, none, [](DrawRightSection& s) -> DrawObj* { return &s.MomentArrow; }, true,
       true},
      {"no cv dimension in f", kSSF, none, [](DrawRightSection& s) -> DrawObj* { return &s.DimCv; }, false, false},
      {"cv dimension in d", kSSD, none, [](DrawRightSection& s) -> DrawObj* { return &s.DimCv; }, true, true},
  };
  ExpectOutputs<DrawRightSection>(cases);
}

TEST_F(DrawRightSectionTest, HitTestOnlyPicksPaintedChildren) {
  Use(kCOR);  // corbel: lc dimension at y = −0.5 M − d = −0.47, from 0 to lc = 0.23
  const DevicePoint onLc = view.WorldToScreen(Pt(0.115, -0.47, 0));
  Switch(DisplayFlags::kDimensions, false);
  section.Build();
  std::optional<Region> region = section.GetRegion(view, true, &onLc);
  EXPECT_EQ(section.EditCode, kEditNone);
  region = section.GetRegion(view, false, nullptr);
  ASSERT_TRUE(region);
  EXPECT_FALSE(region->Contains(onLc));
  Switch(DisplayFlags::kDimensions, true);
  section.Build();
  section.GetRegion(view, true, &onLc);
  EXPECT_EQ(section.EditCode, kEditCorbelLc);
  EXPECT_EQ(section.GetHitObject(), &section.DimLc);
}

TEST_F(DrawRightSectionTest, HitTestCodesAndDirectInput) {
  Use(kWSC);
  section.Build();
  // B2 dimension line at V2.x + 2 d = 0.9
  const DevicePoint onB2 = view.WorldToScreen(Pt(0.9, 0.0, 0));
  ASSERT_TRUE(section.GetRegion(view, true, &onB2));
  EXPECT_EQ(section.EditCode, kEditB2);
  EXPECT_EQ(section.GetHitObject(), &section.DimB2);
  // The vEd arrow of c: tip (B2, B2/2), its shaft 10 s·0.1 = 0.1 upwards
  const DevicePoint onVEd = view.WorldToScreen(Pt(0.18, 0.14, 0));
  section.GetRegion(view, true, &onVEd);
  EXPECT_EQ(section.EditCode, kEditShearForce);
  view.directInput = false;
  EXPECT_TRUE(section.GetRegion(view, true, &onB2));
  EXPECT_EQ(section.EditCode, kEditNone);
}

TEST_F(DrawRightSectionTest, SelJointDecidesThePlanAndTheVEdPick) {
  CJoint& joint = Use(kWSC);
  DesignBars(joint);
  Switch(DisplayFlags::kShearView, true);
  const DevicePoint onVEd = view.WorldToScreen(Pt(0.18, 0.14, 0));
  // Wall–slab c selected: its shear view shows the plan strip
  ChildOutputs children = Built();
  EXPECT_TRUE(section.ShearReinfShown);
  EXPECT_TRUE(Paints(children, section.PlanEdges[0]));
  section.GetRegion(view, true, &onVEd);
  EXPECT_EQ(section.EditCode, kEditShearForce);
  // No selected system: no shear view; the section still builds from its own joint, and
  // neither the vEd arrow nor the load circle is picked.
  doc.selJoint = JointSystemCode::kNone;
  children = Built();
  EXPECT_FALSE(section.ShearReinfShown);
  EXPECT_FALSE(Paints(children, section.PlanEdges[0]));
  EXPECT_TRUE(Paints(children, section.Outline));
  section.GetRegion(view, true, &onVEd);
  EXPECT_EQ(section.EditCode, kEditNone);
  // Wall–wall a selected asks for the load circle instead of the arrow.
  doc.selJoint = kWWA;
  section.GetRegion(view, true, &onVEd);
  EXPECT_EQ(section.EditCode, kEditNone);
}

TEST_F(DrawRightSectionTest, DrawMarksThePickedChildren) {
  Use(kWWA);
  section.EditCode = kEditCv2;
  section.Draw(view, device);
  EXPECT_TRUE(section.FaceTexts[1].Selected);
  EXPECT_TRUE(section.DimCv.Selected);
  EXPECT_FALSE(section.DimB2.Selected);
  EXPECT_TRUE(section.DimB2.Highlighted);
  EXPECT_FALSE(section.DimCv2.Highlighted);
  EXPECT_FALSE(device.calls.empty());
}

TEST_F(DrawRightSectionTest, WithoutAJointNothingHappens) {
  section.Doc = &doc;
  section.Build();
  EXPECT_TRUE(section.Children().empty());
  EXPECT_FALSE(section.GetRegion(view, false, nullptr));
  DxfWriter out;
  section.WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());
  ExpectNear(section.GetMaxPoint(&view), Pt());
}

}  // namespace
