#include "jointdrawing/DrawMontakSection.h"
#include "drawing/DrawnValueCode.h"

#include "DrawFixture.h"
#include "JointDrawingFixture.h"
#include "PtAssert.h"

namespace {

// A wall–slab c joint whose own geometry check fails (as a corbel's can).
class GeometryFailingJoint : public CJointWSC {
public:
  std::string CheckGeometry(const Montak*) const override { return "ac < 0.1"; }
};

class DrawMontakSectionTest : public JointDrawingFixture {
protected:
  void SetUp() override {
    JointDrawingFixture::SetUp();
    doc.texts[112] = "does not fit:";
    doc.texts[262] = "corbel geometry";
    section.Doc = &doc;
    section.Element = &Joint().Element;
    section.SetLayer("Montak");
  }
  std::vector<Pt> Vertices(const DrawPolyLine& p) {
    std::vector<Pt> v;
    for (int i = 0; i < p.polyline.GetCount(); ++i) v.push_back(p.polyline.Vertices[i]);
    return v;
  }

  DrawMontakSection section;
};

TEST_F(DrawMontakSectionTest, FoldPathForB0115) {
  // n = RoundToInt((0.115 − 0.01 + 0.001) / 0.025) = RoundToInt(4.24) = 4; the path covers
  // 0.01 + 4 · 0.025 = 0.11 m: 0.007 up, four folds of 0.021 with gaps 0.004, 0.004, 0.004
  // and 0.007 at the end.
  EXPECT_EQ(DrawMontakSection::FoldCount(0.115), 4);
  ObjectVector<Pt> path;
  double yEnd = 0.0;
  const double x0 = -0.03, ys = -0.0575;
  DrawMontakSection::FoldPath(path, x0, ys, +1, 4, 0.0, yEnd);
  EXPECT_NEAR(yEnd - ys, 0.11, 1e-12);
  const std::vector<Pt> expected{
      {x0 + 0.012, ys, 0},          {x0, ys, 0},                  {x0, ys + 0.007, 0},
      {x0 - 0.004, ys + 0.007, 0},  {x0 - 0.004, ys + 0.028, 0},  {x0, ys + 0.028, 0}, {x0, ys + 0.032, 0},
      {x0 + 0.004, ys + 0.032, 0},  {x0 + 0.004, ys + 0.053, 0},  {x0, ys + 0.053, 0}, {x0, ys + 0.057, 0},
      {x0 - 0.004, ys + 0.057, 0},  {x0 - 0.004, ys + 0.078, 0},  {x0, ys + 0.078, 0}, {x0, ys + 0.082, 0},
      {x0 + 0.004, ys + 0.082, 0},  {x0 + 0.004, ys + 0.103, 0},  {x0, ys + 0.103, 0}, {x0, ys + 0.11, 0},
      {x0 + 0.012, ys + 0.11, 0}};
  ASSERT_EQ(path.GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < path.GetCount(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(path[i], expected[i], 1e-12);
  }
  // Downward, and without folds (0.007 m).
  path.Clear();
  DrawMontakSection::FoldPath(path, x0, 0.1, -1, 0, 0.0, yEnd);
  EXPECT_NEAR(yEnd, 0.093, 1e-12);
  EXPECT_EQ(path.GetCount(), 4);
}

TEST_F(DrawMontakSectionTest, FoldCountRoundsAHalfDown) {
  // (0.1215 − 0.009) / 0.025 = 4.5 exactly: the smaller number of folds.
  EXPECT_EQ(DrawMontakSection::FoldCount(0.1215), 4);
  EXPECT_EQ(DrawMontakSection::FoldCount(0.1216), 5);
  EXPECT_EQ(DrawMontakSection::FoldCount(0.01), 0);
}

TEST_F(DrawMontakSectionTest, OneBoxShapes) {
  // Element T00: B 0.115, t 0.03 at Position (0, 0.01): box from y −0.0475 to 0.0675, its back
  // at x0 = −0.03, its front 5 mm behind the joint face.
  section.Position = Pt(0, 0.01, 0);
  section.Build();
  const double x0 = -0.03, lo = 0.01 - 0.0575, hi = 0.01 + 0.0575;
  const std::vector<Pt> box = Vertices(section.Boxes[0]);
  ASSERT_EQ(box.size(), 4u);
  ExpectNear(box[0], Pt(0.005, lo, 0));
  ExpectNear(box[1], Pt(x0, lo, 0));
  ExpectNear(box[2], Pt(x0, hi, 0));
  ExpectNear(box[3], Pt(0.005, hi, 0));
  EXPECT_TRUE(section.Boxes[0].Solid);
  EXPECT_TRUE(section.Boxes[0].Hideline);
  EXPECT_EQ(section.Boxes[0].FillColor, Rgb(235, 235, 235));
  // Plain bar along the back with its two ends; legs from x0 + 0.012 to the joint face.
  EXPECT_EQ(section.Bars[0].polyline.GetCount(), 4);
  EXPECT_FALSE(section.Bars[0].polyline.Closed);
  ExpectNear(section.BarBacks[0].GetFrom(), Pt(x0, lo, 0));
  ExpectNear(section.BarBacks[0].GetTo(), Pt(x0, hi, 0));
  ExpectNear(section.BarLegs[0].GetFrom(), Pt(x0 + 0.012, lo, 0));
  ExpectNear(section.BarLegs[1].GetTo(), Pt(0, hi, 0));

  // L type: a solid bar 1 mm thick along the back.
  section.LType = true;
  section.Build();
  EXPECT_EQ(section.Bars[0].polyline.GetCount(), 6);
  EXPECT_TRUE(section.Bars[0].Solid);
  ExpectNear(section.Bars[0].polyline.Vertices[5], Pt(x0 + 0.001, lo, 0));

  // Q type: the box follows the folded bar on its back and has a straight front.
  section.LType = false;
  section.QType = true;
  section.Build();
  const std::vector<Pt> qbox = Vertices(section.Boxes[0]);
  ASSERT_EQ(qbox.size(), 22u);  // the 20 points of the fold path, then the front
  ExpectNear(qbox[20], Pt(0.005, lo + 0.11, 0));
  ExpectNear(qbox[21], Pt(0.005, lo, 0));
  EXPECT_EQ(section.Bars[0].polyline.GetCount(), 20);
  ExpectNear(section.BarBacks[0].GetTo(), Pt(x0, lo + 0.11, 0));
}

TEST_F(DrawMontakSectionTest, TwoBoxesAtTheFacesFoldTowardEachOther) {
  // Member 2 of 0.40 m: the element position u2 = u3 puts the boxes symmetric about py.
  CJoint& joint = Joint();
  joint.B2 = 0.40;
  double u3 = 0.0;
  const double u2 = joint.GetElementPosition(&joint.Element, u3);
  ASSERT_NEAR(u2, u3, 1e-12);
  section.TwoBoxes = true;
  section.Build();
  const double yl = -0.2 + u3, yu = 0.2 - u2;
  ExpectNear(section.Boxes[0].GetMinPoint(nullptr), Pt(-0.03, yl, 0));
  ExpectNear(section.Boxes[1].GetMaxPoint(nullptr), Pt(0.005, yu, 0));
  // The upper bar folds downward from yu, the lower upward from yl.
  ExpectNear(section.BarBacks[0].GetTo(), Pt(-0.03, yl + 0.11, 0));
  ExpectNear(section.BarBacks[1].GetTo(), Pt(-0.03, yu - 0.11, 0));
  // Legs: top of the lower box, bottom of the upper box, top of the upper, bottom of the lower.
  const double legs[] = {yl + 0.115, yu - 0.115, yu, yl};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(section.BarLegs[k].GetFrom().y, legs[k], 1e-12) << k;
  ExpectNear(section.GetMaxPoint(&view), Pt(0.005, yu, 0));
  ExpectNear(section.GetMinPoint(&view), Pt(-0.03, yl, 0));
}

TEST_F(DrawMontakSectionTest, ChildrenAndTheirOrders) {
  // Painting: boxes, legs, bars and backs, reinforcement, message; DXF: boxes, bars and
  // backs, legs, reinforcement, message. Both only with switch 2.
  section.Build();
  ASSERT_TRUE(section.ElementOK) << Joint().Element.CheckLimits(Joint().ForElement(), true);
  const std::vector<DrawObj*> painted{&section.Boxes[0], &section.BarLegs[0], &section.BarLegs[1],
                                      &section.Bars[0],  &section.BarBacks[0], &section.Reinf};
  EXPECT_EQ(PaintedChildren(section.Children()), painted);
  const std::vector<DrawObj*> written{&section.Boxes[0], &section.Bars[0], &section.BarBacks[0],
                                      &section.BarLegs[0], &section.BarLegs[1], &section.Reinf};
  EXPECT_EQ(DxfChildren(section.Children()), written);

  section.TwoBoxes = true;
  EXPECT_EQ(PaintedChildren(section.Children()).size(), 12u - 1u);  // all but the message

  doc.displayFlags.ShowElement = 0;
  EXPECT_TRUE(PaintedChildren(section.Children()).empty());
  EXPECT_TRUE(DxfChildren(section.Children()).empty());
  section.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  DxfWriter out;
  section.WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());
}

TEST_F(DrawMontakSectionTest, MessageWhenTheElementOrTheJointGeometryFails) {
  GeometryFailingJoint failing;
  failing.SetProject(&project);
  CJoint* own = doc.GetJoint(kWSC);
  doc.ReplaceJoint(&failing);
  section.Element = &failing.Element;
  ASSERT_EQ(failing.Element.CheckLimits(failing.ForElement(), true), "OK");
  section.Position = Pt(0, 0.02, 0);
  section.Build();
  // The element fits, the joint's geometry does not: the message names text 262.
  EXPECT_FALSE(section.ElementOK);
  EXPECT_EQ(section.CheckText.Content, " does not fit: corbel geometry ");
  ExpectNear(section.CheckText.At, Pt(0, 0.02, 0));
  EXPECT_EQ(PaintedChildren(section.Children()).back(), &section.CheckText);

  // The element's own limit fails: the message names it.
  doc.ReplaceJoint(own);
  section.Element = &Joint().Element;
  Joint().cv2 = 0.5;  // no room
  const std::string limit = Joint().Element.CheckLimits(Joint().ForElement(), true);
  ASSERT_NE(limit, "OK");
  section.Build();
  EXPECT_EQ(section.CheckText.Content, " does not fit: " + limit + " ");

  // Painted on green, the style's background restored afterwards.
  section.Draw(view, device);
  bool onGreen = false;
  for (const FakeDevice::Call& c : device.calls)
    if (c.op == FakeDevice::Op::Text && c.text == section.CheckText.Content)
      onGreen = c.backgroundColour == Rgb(0, 151, 95) && c.backgroundMode == BackgroundMode::Opaque;
  EXPECT_TRUE(onGreen);
  EXPECT_EQ(section.CheckText.GetTextStyle()->BackgroundColor, kByLayer);

  // Fitting again: the message keeps its text but is neither painted nor written.
  Joint().cv2 = 0.035;
  section.Build();
  EXPECT_TRUE(section.ElementOK);
  EXPECT_EQ(section.CheckText.Content, " does not fit: " + limit + " ");
  for (DrawObj* child : DxfChildren(section.Children())) EXPECT_NE(child, &section.CheckText);
}

TEST_F(DrawMontakSectionTest, PickOnTheBarsGivesTheElementCode) {
  section.Build();
  // The bar runs along the box back x0 = −0.03 from y −0.0575 to 0.0575.
  const DevicePoint onBar = view.WorldToScreen(Pt(-0.03, 0.0, 0));
  const DevicePoint onBox = view.WorldToScreen(Pt(0.005, 0.0, 0));
  ASSERT_TRUE(section.GetRegion(view, true, &onBar));
  EXPECT_EQ(section.EditCode, kEditElementChoice);
  ASSERT_TRUE(section.GetRegion(view, true, &onBox));
  EXPECT_EQ(section.EditCode, -1);  // the box front takes no part

  view.directInput = false;
  section.GetRegion(view, true, &onBar);
  EXPECT_EQ(section.EditCode, -1);

  // Not shown (switch 2 off): nothing to pick.
  view.directInput = true;
  doc.displayFlags.ShowElement = 0;
  EXPECT_FALSE(section.GetRegion(view, true, &onBar));
  EXPECT_EQ(section.EditCode, -1);
}

TEST_F(DrawMontakSectionTest, PickedSectionPaintsSelected) {
  section.EditCode = kEditElementChoice;
  section.Draw(view, device);
  EXPECT_TRUE(section.Selected);
  EXPECT_TRUE(section.Boxes[0].Selected);
  EXPECT_TRUE(section.Bars[0].Selected);
  section.EditCode = -1;
  section.Draw(view, device);
  EXPECT_FALSE(section.Boxes[0].Selected);
}

TEST_F(DrawMontakSectionTest, ReinforcementTakesPositionElementAndHalves) {
  section.Position = Pt(0, 0.03, 0);
  section.ReinfShowFirst = false;
  section.Build();
  EXPECT_EQ(section.Reinf.Element, section.Element);
  ExpectNear(section.Reinf.RefPoint, Pt(0, 0.03, 0));
  EXPECT_FALSE(section.Reinf.ShowFirst);
  EXPECT_TRUE(section.Reinf.ShowSecond);
  EXPECT_EQ(section.Reinf.Layer, "Montak");
}

TEST_F(DrawMontakSectionTest, NothingIsBuiltWithoutSelectedJoint) {
  section.Build();
  const Pt corner = section.Boxes[0].GetMaxPoint(nullptr);
  section.Position = Pt(1, 1, 0);
  doc.selJoint = JointSystemCode::kNone;
  section.Build();
  ExpectNear(section.Boxes[0].GetMaxPoint(nullptr), corner);
}

}  // namespace
