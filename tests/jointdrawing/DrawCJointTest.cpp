// The joint drawing and its seven variants: only the selected system answers, the shear-force
// diagram (scale, line, labels, levels), where each variant places its element, which children
// it paints and writes, its extents and hit test. The fixture draws at 1:10 (section scale
// 0.2); wall–slab c has B2 = 0.18 m, so the diagram's base line lies at yb = 0.09 m.
#include "jointdrawing/DrawCJoint.h"
#include "drawing/DrawnValueCode.h"

#include <algorithm>
#include <map>

#include "drawing/DrawDoc.h"
#include "jointdrawing/TextPlacement.h"
#include "SectionFixture.h"

namespace {

// Wall–slab c with resistances of the test's choice (kN/m): 0.3 vRd,max, vRd,c and vRd,asw.
class FixedResistanceJoint : public CJointWSC {
public:
  double GetMaxShearResistance(const Montak*) const override { return vm; }
  double GetVRdc(const Montak*) const override { return vc; }
  double GetShearReinfResistance(const Montak*, const QSRS*, bool) const override { return va; }
  double vm = 200.0, vc = 50.0, va = 0.0;
};

class DrawCJointTest : public SectionFixture {
protected:
  void SetUp() override {
    SectionFixture::SetUp();
    for (const JointSystem& system : kJointSystems) {
      std::unique_ptr<DrawCJoint>& drawing = drawings[system.code];
      drawing = MakeJointDrawing(system.code);
      drawing->Doc = &doc;
      drawing->SetJoint(&RequiredJoint(doc, system.code));
    }
  }
  // Wall–slab c becomes a joint with fixed resistances and shear bars (so it uses the
  // shear-force line; no design has run) with vEd 30 kN/m, and a constant line over 2 m is
  // the shear-force line, 30 kN/m along it; switch 1 shows the diagram.
  FixedResistanceJoint& UseFixedResistances() {
    fixed = std::make_unique<FixedResistanceJoint>();
    fixed->B2 = 0.18;
    fixed->ShearReinfType = 1;
    fixed->vz = 30.0;  // the joint's vEd, which the constant line carries
    fixed->SetProject(&project);
    doc.ReplaceJoint(fixed.get());
    drawings[kWSC]->SetJoint(fixed.get());
    doc.selJoint = kWSC;
    Function& line = fixed->ShearLine;
    line.Type = Function::kConstant;
    line.LValue = 30.0;
    line.Length = 2.0;
    Switch(DisplayFlags::kShearDiagram, true);
    return *fixed;
  }
  DrawCJoint& WSC() { return *drawings[kWSC]; }
  std::string Dxf(DrawCJoint& drawing) {
    DxfWriter out;
    drawing.WriteDxf(out);
    return out.Text();
  }
  // Texts painted on the device, in order.
  std::vector<std::string> PaintedTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : device.calls)
      if (call.op == FakeDevice::Op::Text) texts.push_back(call.text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::map<JointSystemCode, std::unique_ptr<DrawCJoint>> drawings;  // by the rows' builders
  std::unique_ptr<FixedResistanceJoint> fixed;
};

TEST_F(DrawCJointTest, OnlyTheSelectedSystemPaintsMeasuresExportsAndAnswersARegion) {
  // Every variant drew once while selected: the six others hold geometry of that build.
  for (const JointSystem& system : kJointSystems) {
    doc.selJoint = system.code;
    drawings[system.code]->Draw(view, device);
  }
  struct Case {
    const char* name;
    JointSystemCode selJoint;
  };
  const Case cases[] = {{"wall-slab c", kWSC}, {"corbel", kCOR}, {"none", JointSystemCode::kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.selJoint = c.selJoint;
    for (const JointSystem& system : kJointSystems) {
      SCOPED_TRACE(system.key.text);
      DrawCJoint& d = *drawings[system.code];
      device.calls.clear();
      d.Draw(view, device);
      const bool selected = system.code == c.selJoint;
      EXPECT_EQ(d.IsSelected(), selected);
      EXPECT_EQ(!device.calls.empty(), selected);
      EXPECT_EQ(!Dxf(d).empty(), selected);
      // An unselected variant's stale geometry answers no pick.
      EXPECT_EQ(d.GetRegion(view, false, nullptr).has_value(), selected);
      if (!selected) {
        ExpectNear(d.GetMaxPoint(&view), Pt());
        ExpectNear(d.GetMinPoint(&view), Pt());
        EXPECT_EQ(d.GetBoundingRect(view), (DeviceRect{0, 0, 0, 0}));
        EXPECT_EQ(d.GetHitObject(), &d);
      } else {
        EXPECT_GT(d.GetMaxPoint(&view).y, 0.0);
        EXPECT_LT(d.GetMinPoint(&view).y, 0.0);
      }
    }
  }
}

// A diagram label anchored at the point that a level crosses: it keeps the point's x and
// stands above it, where the level no longer touches it (the drawing keeps its texts apart).
void ExpectLabelAbove(const DrawTxt& label, const Pt& anchor, const DrawLine& level) {
  EXPECT_NEAR(label.At.x, anchor.x, 1e-12);
  EXPECT_GT(label.At.y, anchor.y);
  const std::optional<PlaneBox> box = TextBox(label);
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->IsCrossedBy(level.GetFrom(), level.GetTo()));
}

// The diagram's vEd.max label stands clear of the " vEd(x) " axis label: a gap of at least a
// fifth of the text height between their boxes (0.5 mm on paper for 2.5 mm texts), so that the
// two do not read as one.
void ExpectClearOfTheAxisLabel(DrawCJoint& drawing) {
  const DrawArrow& axis = drawing.RightSection.AxisArrows[1];
  ASSERT_EQ(axis.Text, " vEd(x) ");
  const std::optional<PlaneBox> label = TextBox(drawing.VEdMaxText), axisLabel = TextBox(axis.Label);
  ASSERT_TRUE(label && axisLabel);
  const ::TextStyle* style = drawing.VEdMaxText.GetTextStyle();
  ASSERT_NE(style, nullptr);
  const double gap = 0.2 * style->Height * drawing.Doc->GetDrawingScale();
  const PlaneBox around{label->x0 - gap, label->y0 - gap, label->x1 + gap, label->y1 + gap};
  EXPECT_FALSE(around.Overlaps(*axisLabel));
}

TEST_F(DrawCJointTest, DiagramOfAConstantLine) {
  UseFixedResistances();
  WSC().Build();
  // k = 0.4 / max(30, 200, 50, 0) = 0.002 m per kN/m; yb = B2/2 = 0.09.
  // vEd: 0.09 + 30·0.002 = 0.15; 0.3 vRd,max: 0.09 + 0.4 = 0.49; vRd,c: 0.09 + 0.1 = 0.19.
  const auto& v = WSC().VEdCurve.polyline;
  ASSERT_EQ(v.GetCount(), 4);
  ExpectNear(v.GetPoint(0), Pt(0, 0.09, 0));
  ExpectNear(v.GetPoint(1), Pt(0, 0.15, 0));
  ExpectNear(v.GetPoint(2), Pt(2, 0.15, 0));
  ExpectNear(v.GetPoint(3), Pt(2, 0.09, 0));
  // Of the two equal points the first carries the label. Its place there is crossed by the
  // vRd,c level at 0.19, so the label stands straight above that point, clear of the level.
  ExpectLabelAbove(WSC().VEdMaxText, Pt(0, 0.15, 0), WSC().VRdcLine);
  EXPECT_EQ(WSC().VEdMaxText.Content, "  vEd.max = 30.00 kN/m");
  ExpectNear(WSC().VRdmaxLine.GetFrom(), Pt(2, 0.49, 0));
  ExpectNear(WSC().VRdmaxLine.GetTo(), Pt(0, 0.49, 0));
  EXPECT_EQ(WSC().VRdmaxText.Content, "  0.3\u2022vRd.max = 200.00 kN/m");
  ExpectNear(WSC().VRdcLine.GetFrom(), Pt(2, 0.19, 0));
  EXPECT_EQ(WSC().VRdcText.Content, "  vRd.c = 50.00 kN/m");
  // vEd never exceeds vRd,c: the point stays at x = 0.
  ExpectNear(WSC().VRdcPoint.Point, Pt(0, 0.19, 0));
  EXPECT_EQ(WSC().VRdaswText.Content, "");
  // The vRd,asw level lies on the base line: va = 0.
  ExpectNear(WSC().VRdaswLine.GetFrom(), Pt(0, 0.09, 0));

  // The screen shows the interface language's separator, the DXF file "." (the letters
  // without the blanks before them).
  doc.decimalSeparator = ',';
  WSC().Draw(view, device);
  EXPECT_TRUE(Has(PaintedTexts(), "  vEd.max = 30,00 kN/m"));
  const std::string dxf = Dxf(WSC());
  EXPECT_NE(dxf.find("1\r\nvEd.max = 30.00 kN/m\r\n"), std::string::npos);
  EXPECT_EQ(dxf.find("30,00"), std::string::npos);
}

TEST_F(DrawCJointTest, DiagramLabelsTheGreatestMagnitudeAndTheLevelWhereVRdcEnds) {
  FixedResistanceJoint& joint = UseFixedResistances();
  joint.vm = 100.0;
  Function& line = joint.ShearLine;
  line.Type = Function::kLinear;  // 80 kN/m falling to 20 kN/m over 3 m
  line.LValue = 80.0;
  line.RValue = 20.0;
  line.Length = 3.0;
  WSC().Build();
  // k = 0.4 / 100 = 0.004; vEd 80 stands at 0.09 + 0.32 = 0.41.
  ExpectNear(WSC().VEdMaxText.At, Pt(0, 0.41, 0));
  // vEd falls to vRd,c = 50 at x = (80 − 50) / 60 · 3 = 1.5 m, yc = 0.09 + 0.2 = 0.29.
  ExpectNear(WSC().VRdcPoint.Point, Pt(1.5, 0.29, 0));

  line.Type = Function::kPoints;  // negative values lie below the base line
  joint.vz = 0.0;                  // the joint's own vEd: the line alone
  line.ClearPoints();
  line.AddPoint(0.0, 10.0);
  line.AddPoint(1.0, -120.0);
  line.AddPoint(2.0, -120.0);
  WSC().Build();
  // k = 0.4 / 120; −120 lies 0.4 below the base line, the first of the two carries the label.
  ExpectNear(WSC().VEdMaxText.At, Pt(1, 0.09 - 0.4, 0), 1e-12);
  EXPECT_EQ(WSC().VEdMaxText.Content, "  vEd.max = -120.00 kN/m");
}

TEST_F(DrawCJointTest, AllZeroLineLabelsTheBaseLine) {
  FixedResistanceJoint& joint = UseFixedResistances();
  joint.vz = 0.0;  // the joint's own vEd 0 as well
  Function& line = joint.ShearLine;
  line.Type = Function::kPoints;
  line.ClearPoints();
  line.AddPoint(0.0, 0.0);
  line.AddPoint(1.5, 0.0);
  WSC().Build();
  // On the base line, at the upper joint corner, where the " vEd(x) " axis label stands
  // above it: moved along the base line, clear of that label and of the vRd,c level (it
  // stood straight above, its box touching the label's).
  const DrawTxt& label = WSC().VEdMaxText;
  EXPECT_GT(label.At.x, 0.0);
  EXPECT_NEAR(label.At.y, 0.09, 1e-12);
  const std::optional<PlaneBox> box = TextBox(label);
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->IsCrossedBy(WSC().VRdcLine.GetFrom(), WSC().VRdcLine.GetTo()));
  ExpectClearOfTheAxisLabel(WSC());
  EXPECT_EQ(label.Content, "  vEd.max = 0.00 kN/m");
  EXPECT_TRUE(WSC().IsDiagramShown());
}

TEST_F(DrawCJointTest, NoDiagramWithoutAnyValue) {
  // vEd, 0.3 vRd,max, vRd,c and vRd,asw all 0: no scale, so nothing of the diagram.
  FixedResistanceJoint& joint = UseFixedResistances();
  joint.vm = joint.vc = joint.va = 0.0;
  joint.vz = joint.ShearLine.LValue = 0.0;
  WSC().Draw(view, device);
  EXPECT_FALSE(WSC().IsDiagramShown());
  EXPECT_EQ(WSC().VEdCurve.polyline.GetCount(), 0);
  for (const std::string& text : PaintedTexts()) EXPECT_EQ(text.find("vEd.max"), std::string::npos) << text;
  const std::string dxf = Dxf(WSC());
  EXPECT_EQ(dxf.find("JointsVEd"), std::string::npos);
  EXPECT_EQ(dxf.find("vRd.c"), std::string::npos);
  EXPECT_FALSE(dxf.empty());  // the sections are still written
}

TEST_F(DrawCJointTest, DiagramShownBySwitchLineKindAndDesign) {
  FixedResistanceJoint& joint = UseFixedResistances();
  joint.va = 30.0;
  struct Case {
    const char* name;
    bool diagramSwitch;
    int lineKind;
    int shearReinfType;
    bool barValid;
    bool diagram;
    bool asw;
  };
  const Case cases[] = {
      {"bars designed", true, Function::kConstant, 1, true, true, true},
      {"bar design failed", true, Function::kConstant, 1, false, true, false},
      {"switch 1 off", false, Function::kConstant, 1, true, false, false},
      {"one value: over the joint's length", true, Function::kValue, 1, true, true, true},
      {"no shear reinforcement: no shear-force line", true, Function::kConstant, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Switch(DisplayFlags::kShearDiagram, c.diagramSwitch);
    joint.ShearLine.Type = c.lineKind;
    joint.ShearReinfType = c.shearReinfType;
    ChangeShearResult(joint, [&c](ShearResult& r) { r.BarValid = c.barValid; });
    device.calls.clear();
    WSC().Draw(view, device);
    const std::vector<std::string> texts = PaintedTexts();
    EXPECT_EQ(WSC().IsDiagramShown(), c.diagram);
    EXPECT_EQ(Has(texts, "  vRd.c = 50.00 kN/m"), c.diagram);
    EXPECT_EQ(Has(texts, "  vRd.asw = 30.00 kN/m"), c.asw);
    const std::string dxf = Dxf(WSC());
    EXPECT_EQ(dxf.find("vRd.c") != std::string::npos, c.diagram);
    EXPECT_EQ(dxf.find("vRd.asw") != std::string::npos, c.asw);
    // The diagram's texts count in the extent only while shown: 0.3 vRd,max stands 0.49 m up.
    EXPECT_EQ(WSC().GetMaxPoint(&view).y > 0.49, c.diagram);
  }
}

TEST_F(DrawCJointTest, VariantsPlaceTheirElement) {
  // Where the element's box lies: centred by half the eccentricity; two boxes at the origin
  // (wall–wall b always; c, d, e with a large clear height, else centred); by the depth (f:
  // B2/2 − d − 0.0125 − ds/2 + B/2).
  enum class Place { kCentred, kTwoAtOrigin, kTwoWhenLarge, kByDepth };
  struct Case {
    const char* name;
    JointSystemCode system;
    bool plan;  // the element plan is placed below the section
    Place place;
  };
  static constexpr Case cases[] = {{"a", kWWA, false, Place::kCentred},     {"b", kWWB, false, Place::kTwoAtOrigin},
                                   {"c", kWSC, true, Place::kTwoWhenLarge}, {"d", kSSD, true, Place::kTwoWhenLarge},
                                   {"e", kWSE, true, Place::kTwoWhenLarge}, {"f", kSSF, true, Place::kByDepth},
                                   {"corbel", kCOR, false, Place::kCentred}};
  static_assert(FollowsJointSystems(cases), "one case per joint system, in the rows' order");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJoint& joint = Select(c.system);
    DrawCJoint& d = *drawings[c.system];
    d.Build();
    const Montak& element = joint.Element;
    const double halfEccentricity = joint.GetElementEccentricity(&element) / 2.0;
    Pt position(0, halfEccentricity, 0);
    bool twoBoxes = false;
    switch (c.place) {
      case Place::kTwoAtOrigin:
        twoBoxes = true;
        position = Pt();
        break;
      case Place::kTwoWhenLarge:
        twoBoxes = joint.IsClearHeightLarge(&element);
        if (twoBoxes) position = Pt();
        break;
      case Place::kByDepth:
        position = Pt(0, joint.B2 / 2 - joint.GetEffectiveDepth(&element, false) - 0.0125 - element.ds / 2 +
                             element.B / 2, 0);
        break;
      case Place::kCentred:
        break;
    }
    EXPECT_EQ(d.ElementSection.TwoBoxes, twoBoxes);
    ExpectNear(d.ElementSection.Position, position);
    ExpectNear(d.ElementPlan.Position, c.plan ? joint.GetShearDiagramOrigin() : Pt());
    // Every system has the place below the section for the plan of its shear reinforcement.
    ExpectNear(d.LeftSection.PlanOrigin, joint.GetShearDiagramOrigin());
    ExpectNear(d.RightSection.PlanOrigin, joint.GetShearDiagramOrigin());
    EXPECT_DOUBLE_EQ(d.LeftSection.SectionScale, 0.2);
    EXPECT_EQ(d.ElementSection.Element, &element);
    EXPECT_EQ(d.LeftSection.Joint, &joint);
    EXPECT_EQ(d.RightSection.Joint, &joint);
  }
}

TEST_F(DrawCJointTest, WallSlabCWithAClearHeightAboveTheLimitShowsTwoBoxes) {
  CJoint& joint = Select(kWSC);
  joint.B2 = 0.5;  // a clear height far above 0.285 m
  ASSERT_TRUE(joint.IsClearHeightLarge(&joint.Element));
  WSC().Build();
  EXPECT_TRUE(WSC().ElementSection.TwoBoxes);
  ExpectNear(WSC().ElementSection.Position, Pt());
}

TEST_F(DrawCJointTest, PaintAndDxfOfTheChildren) {
  // Shear preset: the plan is shown and written where the variant places it.
  doc.displayFlags = DisplayFlags::ShearPreset();
  struct Case {
    const char* name;
    JointSystemCode index;
    bool plan;
  };
  const Case cases[] = {{"a", kWWA, false}, {"b", kWWB, false}, {"c", kWSC, true}, {"f", kSSF, true}, {"corbel", kCOR, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.index);
    DrawCJoint& d = *drawings[c.index];
    d.Build();
    const ChildOutputs children = d.Children();
    // Painted: left section, plan, right section, element; DXF: the element plan last.
    std::vector<DrawObj*> painted{&d.LeftSection, &d.RightSection, &d.ElementSection};
    std::vector<DrawObj*> written{&d.LeftSection, &d.RightSection, &d.ElementSection};
    if (c.plan) {
      painted.insert(painted.begin() + 1, &d.ElementPlan);
      written.push_back(&d.ElementPlan);
    }
    std::vector<DrawObj*> sections;
    for (DrawObj* child : PaintedChildren(children))
      if (std::find(painted.begin(), painted.end(), child) != painted.end() || child == &d.ElementPlan)
        sections.push_back(child);
    EXPECT_EQ(sections, painted);
    sections.clear();
    for (DrawObj* child : DxfChildren(children))
      if (std::find(written.begin(), written.end(), child) != written.end() || child == &d.ElementPlan)
        sections.push_back(child);
    // Wall–wall a, b and the corbel never place their plan: it is not written either.
    EXPECT_EQ(sections, written);
  }
}

TEST_F(DrawCJointTest, BothExtentCornersDescribeTheCurrentJoint) {
  CJoint& joint = Select(kWSC);
  const Pt before = WSC().GetMinPoint(&view);
  joint.B2 = 0.4;  // a deeper slab reaches further down
  const Pt after = WSC().GetMinPoint(&view);
  EXPECT_LT(after.y, before.y - 0.1);
  const std::unique_ptr<DrawCJoint> fresh = MakeJointDrawing(kWSC);
  fresh->Doc = &doc;
  fresh->SetJoint(&joint);
  fresh->GetMaxPoint(&view);
  ExpectNear(after, fresh->GetMinPoint(&view));
}

// A held drawing keeps the build made first after the hold began; released, it follows
// the joint again.
TEST_F(DrawCJointTest, AHeldDrawingKeepsItsFirstBuild) {
  CJoint& joint = Select(kWSC);
  const Pt shallow = WSC().GetMinPoint(&view);
  WSC().HoldBuild(true);
  const Pt held = WSC().GetMinPoint(&view);
  joint.B2 = 0.4;  // a deeper slab reaches further down
  ExpectNear(held, WSC().GetMinPoint(&view));
  ExpectNear(held, shallow);
  WSC().HoldBuild(false);
  EXPECT_LT(WSC().GetMinPoint(&view).y, shallow.y - 0.1);
  // A hold begun after the change keeps the deeper slab.
  WSC().HoldBuild(true);
  const Pt deep = WSC().GetMinPoint(&view);
  joint.B2 = 0.18;
  ExpectNear(deep, WSC().GetMinPoint(&view));
  WSC().HoldBuild(false);
}

TEST_F(DrawCJointTest, HitTestAnswersThePickedSectionChild) {
  Select(kWSC);
  WSC().Build();
  ASSERT_TRUE(WSC().GetRegion(view, false, nullptr).has_value());
  // The middle of the B1 dimension line of the left section, one section scale (0.2 m)
  // below the outline's lower corners.
  const Pt v0 = WSC().LeftSection.Outline.polyline.GetPoint(0);
  const Pt v1 = WSC().LeftSection.Outline.polyline.GetPoint(1);
  const DevicePoint at = view.WorldToScreen(Pt((v0.x + v1.x) / 2, v0.y - 0.2, 0));
  ASSERT_TRUE(WSC().GetRegion(view, true, &at).has_value());
  EXPECT_EQ(WSC().EditCode, kEditAnchorThickness);
  EXPECT_EQ(WSC().GetHitObject(), &WSC().LeftSection.DimB1);
  // The value editor reads the code from the object picked.
  EXPECT_EQ(WSC().GetHitObject()->EditCode, kEditAnchorThickness);
  // The picked child is marked when the drawing paints.
  WSC().Draw(view, device);
  EXPECT_TRUE(WSC().LeftSection.DimB1.Selected);
  // Far from everything: no code, the drawing itself.
  const DevicePoint far{-30000, -30000};
  WSC().GetRegion(view, true, &far);
  EXPECT_EQ(WSC().EditCode, -1);
  EXPECT_EQ(WSC().GetHitObject(), &WSC());
}

// Every drawn number of the right section: a point inside the child's own region picks it,
// and the object the hit test answers carries the child's code for the value editor (the
// B2 dimension 0, the covers 5 and 6, the load 10).
TEST_F(DrawCJointTest, APickedNumberCarriesItsCode) {
  Select(kWSC);
  WSC().Build();
  ASSERT_TRUE(WSC().GetRegion(view, false, nullptr).has_value());
  DrawRightSection& right = WSC().RightSection;
  struct Case {
    const char* name;
    DrawObj* child;
    int code;
    DrawObj* answered;
  };
  const Case cases[] = {
      {"B2", &right.DimB2, kEditB2, &right.DimB2},
      {"cv2", &right.FaceTexts[1], kEditCv2, &right.FaceTexts[1]},
      {"cv3", &right.FaceTexts[0], kEditCv3, &right.FaceTexts[0]},
      {"vEd arrow", &right.VedArrow, kEditShearForce, &right.VedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Region> region = c.child->GetRegion(view, false, nullptr);
    ASSERT_TRUE(region.has_value());
    // A point of the child's region that the drawing answers for it (a child drawn over by
    // an earlier one is not looked for).
    std::optional<DevicePoint> at;
    const DeviceRect box = region->BoundingBox();
    for (int y = box.top; y < box.bottom && !at; ++y)
      for (int x = box.left; x < box.right && !at; ++x) {
        const DevicePoint p{x, y};
        if (region->Contains(p) && WSC().GetRegion(view, true, &p) && WSC().EditCode == c.code) at = p;
      }
    ASSERT_TRUE(at.has_value());
    DrawObj* hit = WSC().GetHitObject();
    EXPECT_EQ(hit, c.answered);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->EditCode, c.code);
  }
}

TEST_F(DrawCJointTest, RightSectionWinsAPickInsideTheElementToo) {
  Select(kWSC);
  WSC().Build();
  // A point that both the right section's values and the element section hold: searched
  // over the element's region (regions are in client points; the scroll position is 0).
  const std::optional<Region> element = WSC().ElementSection.GetRegion(view, false, nullptr);
  const std::optional<Region> right = WSC().RightSection.GetRegion(view, false, nullptr);
  ASSERT_TRUE(element && right);
  std::optional<DevicePoint> both;
  const DeviceRect box = element->BoundingBox();
  for (int y = box.top; y < box.bottom && !both; ++y)
    for (int x = box.left; x < box.right && !both; ++x)
      if (element->Contains({x, y}) && right->Contains({x, y})) both = DevicePoint{x, y};
  ASSERT_TRUE(both.has_value());
  ASSERT_TRUE(WSC().GetRegion(view, true, &*both).has_value());
  EXPECT_GE(WSC().EditCode, 0);
  EXPECT_NE(WSC().EditCode, kEditElementChoice);
  EXPECT_EQ(WSC().GetHitObject(), WSC().RightSection.GetHitObject());
}

TEST_F(DrawCJointTest, CopiesShowNothingUntilBuilt) {
  Select(kWSC);
  WSC().Build();
  const DrawCJoint& original = WSC();
  DrawCJoint copy(original);
  EXPECT_EQ(copy.GetJoint(), original.GetJoint());
  EXPECT_EQ(copy.System(), original.System());
  EXPECT_EQ(&copy.Builder(), &original.Builder());
  EXPECT_EQ(copy.GetLayerName(), "CJoints");
  EXPECT_TRUE(copy == original);
  EXPECT_EQ(copy.LeftSection.Joint, nullptr);
  EXPECT_EQ(copy.VEdCurve.polyline.GetCount(), 0);
  const std::unique_ptr<DrawCJoint> made = MakeJointDrawing(kWSC);
  DrawCJoint& other = *made;
  EXPECT_FALSE(other == original);
  other.CopyFrom(original);  // the common attributes only
  EXPECT_EQ(other.GetJoint(), nullptr);
  other = original;
  EXPECT_TRUE(other == original);
}

}  // namespace
