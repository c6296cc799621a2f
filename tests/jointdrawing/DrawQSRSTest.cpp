#include "jointdrawing/DrawQSRS.h"

#include <algorithm>

#include "DrawFixture.h"
#include "JointDrawingFixture.h"
#include "PtAssert.h"
#include "model/QSRS.h"

namespace {

class DrawQSRSTest : public JointDrawingFixture {
protected:
  void SetUp() override {
    JointDrawingFixture::SetUp();
    doc.displayFlags = DisplayFlags::ShearPreset();  // switches 10 and 11 on
    owner.Doc = &doc;
    owner.SetLayer("QSRS");
    owner.SetDimStyle("DimSectionSmall");  // whole millimetres
    drawing.Place(&element, owner, Pt(0, 0, 0));
  }
  std::vector<std::string> ChainTexts() {
    std::vector<std::string> texts;
    for (DrawObj* child : PaintedChildren(drawing.Children()))
      for (DrawLinearDimension& d : drawing.ChainDims)
        if (child == &d) texts.push_back(d.GetDimensionText());
    return texts;
  }

  // QSR element of 3 anchors d 10 mm, h 0.135, heads 30 × 5 mm, s 0.1, l 0.3, rail 3 mm;
  // joint B2 0.18, cv2 = cv3 = 0.035; section scale d = 10 / 50 = 0.2.
  QSRS element;
  DrawObj owner;
  DrawQSRS drawing;
};

TEST_F(DrawQSRSTest, AnchorsHangFromTheUpperFace) {
  // bTop: yA = B2/2 − cv2 − h = 0.09 − 0.035 − 0.135 = −0.08; the rail above the upper head,
  // from yR = 0.09 − 0.035 = 0.055 to 0.058.
  drawing.Build();
  ASSERT_EQ(drawing.AnchorCount, 3);
  ExpectNear(drawing.Shanks[0].polyline.Vertices[0], Pt(0.045, -0.075, 0), 1e-12);
  ExpectNear(drawing.Shanks[0].polyline.Vertices[2], Pt(0.055, 0.05, 0), 1e-12);
  ExpectNear(drawing.Heads[0].polyline.Vertices[0], Pt(0.035, -0.08, 0), 1e-12);
  ExpectNear(drawing.Heads[3].polyline.Vertices[2], Pt(0.065, 0.055, 0), 1e-12);
  ExpectNear(drawing.Heads[5].polyline.Vertices[0], Pt(0.235, 0.05, 0), 1e-12);
  ExpectNear(drawing.Rail.polyline.Vertices[0], Pt(0, 0.055, 0), 1e-12);
  ExpectNear(drawing.Rail.polyline.Vertices[2], Pt(0.3, 0.058, 0), 1e-12);
  ExpectNear(drawing.StartLine.GetTo(), Pt(0, 0.058, 0), 1e-12);
  ExpectNear(drawing.GetMaxPoint(&view), Pt(0.3, 0.058, 0), 1e-12);
  EXPECT_NEAR(drawing.DimScale, 0.2, 1e-12);
  // Dimensions 0.4 d = 0.08 below the lower face (yD = −0.17): the length's line 0.8 d
  // lower, the chain's 0.4 d lower.
  ExpectNear(drawing.LengthDim.GetOrigin2(), Pt(0.3, -0.17, 0), 1e-12);
  EXPECT_NEAR(drawing.LengthDim.GetDimLineLocation().y, -0.33, 1e-12);
  EXPECT_NEAR(drawing.ChainDims[3].GetDimLineLocation().y, -0.25, 1e-12);
  EXPECT_EQ(drawing.LengthDim.GetDimensionText(), "300");
}

TEST_F(DrawQSRSTest, AnchorsStandOnTheLowerFace) {
  project.QsrOptions.bTop = false;
  // yA = −B2/2 + cv3 = −0.055; the rail below the lower head, from −0.058 to −0.055.
  drawing.Build();
  ExpectNear(drawing.Heads[0].polyline.Vertices[0], Pt(0.035, -0.055, 0), 1e-12);
  ExpectNear(drawing.Heads[3].polyline.Vertices[2], Pt(0.065, 0.08, 0), 1e-12);
  ExpectNear(drawing.Rail.polyline.Vertices[0], Pt(0, -0.058, 0), 1e-12);
  ExpectNear(drawing.Rail.polyline.Vertices[2], Pt(0.3, -0.055, 0), 1e-12);
  ExpectNear(drawing.StartLine.GetTo(), Pt(0, -0.058, 0), 1e-12);
}

TEST_F(DrawQSRSTest, ChainOfTheAnchorsDrawn) {
  struct Case {
    const char* name;
    int anchors;
    double length;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {"three anchors: s/2, s, s, s/2", 3, 0.3, {"50", "100", "100", "50"}},
      {"five anchors draw three", 5, 0.5, {"50", "100", "100", "50"}},
      {"two anchors: s/2, s, s/2", 2, 0.2, {"50", "100", "50"}},
      {"one anchor: s/2, s/2", 1, 0.1, {"50", "50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element.AnchorCount = c.anchors;
    element.l = c.length;
    drawing.Build();
    EXPECT_EQ(drawing.AnchorCount, std::min(c.anchors, 3));
    EXPECT_EQ(ChainTexts(), c.chain);
  }
}

TEST_F(DrawQSRSTest, HalfMillimetresRoundUpDespiteNoise) {
  // The second element of a row starts at x = 0.3; s = 0.105: the first chain part measures
  // (0.3 + 0.0525) − 0.3 = 0.05249999999999999 m, meant as 52.5 mm: "53".
  element.s = 0.105;
  element.l = 0.315;
  drawing.SetPosition(Pt(0.3, 0, 0));
  drawing.Build();
  EXPECT_EQ(ChainTexts(), (std::vector<std::string>{"53", "105", "105", "53"}));
}

TEST_F(DrawQSRSTest, SwitchesChooseFilledAnchorsAndDimensions) {
  drawing.Build();
  EXPECT_TRUE(drawing.Shanks[0].Solid);
  EXPECT_TRUE(drawing.Shanks[0].Hideline);
  EXPECT_EQ(drawing.Shanks[0].FillColor, 0x894600);
  EXPECT_EQ(drawing.Shanks[0].Thickness, -1);  // outside the weight table: the layer's
  // Switch 11 off: outlined anchors and no dimensions.
  doc.displayFlags.ShowShearElementDims = 0;
  drawing.Build();
  EXPECT_FALSE(drawing.Shanks[0].Solid);
  EXPECT_FALSE(drawing.Shanks[0].Hideline);
  EXPECT_EQ(drawing.Shanks[0].Color, 0x894600);
  const std::vector<DrawObj*> painted = PaintedChildren(drawing.Children());
  EXPECT_EQ(painted.size(), 3u + 6u + 1u + 1u);  // shanks, heads, rail, start line
  EXPECT_EQ(painted.back(), &drawing.StartLine);
  // Switch 10 off as well: nothing.
  doc.displayFlags.ShowShearElements = 0;
  EXPECT_TRUE(PaintedChildren(drawing.Children()).empty());
  EXPECT_TRUE(DxfChildren(drawing.Children()).empty());
}

TEST_F(DrawQSRSTest, PaintingOrderIsTheDxfOrder) {
  element.AnchorCount = 2;
  element.l = 0.2;
  drawing.Build();
  const std::vector<DrawObj*> expected{&drawing.Shanks[0], &drawing.Shanks[1], &drawing.Heads[0],
                                       &drawing.Heads[2],  &drawing.Heads[1],  &drawing.Heads[3],
                                       &drawing.Rail,      &drawing.StartLine, &drawing.LengthDim,
                                       &drawing.ChainDims[0], &drawing.ChainDims[1], &drawing.ChainDims[2]};
  EXPECT_EQ(PaintedChildren(drawing.Children()), expected);
  EXPECT_EQ(DxfChildren(drawing.Children()), expected);
}

TEST_F(DrawQSRSTest, StartLineBetweenTiledElementsOnly) {
  drawing.FirstElement = true;
  drawing.Build();
  auto has = [&](DrawObj* child) {
    const std::vector<DrawObj*> p = PaintedChildren(drawing.Children());
    return std::find(p.begin(), p.end(), child) != p.end();
  };
  EXPECT_FALSE(has(&drawing.StartLine));
  drawing.Place(&element, owner, Pt(0.3, 0, 0));  // a following element
  drawing.Build();
  EXPECT_TRUE(has(&drawing.StartLine));
  project.QsrOptions.bTiled = false;
  drawing.Build();
  EXPECT_FALSE(has(&drawing.StartLine));
}

TEST_F(DrawQSRSTest, RegionHoldsTheRailAndTheAnchorsDrawn) {
  drawing.Build();
  const DevicePoint thirdShank = view.WorldToScreen(Pt(0.245, 0.0, 0));
  ASSERT_TRUE(drawing.GetRegion(view, false, nullptr));
  EXPECT_TRUE(drawing.GetRegion(view, false, nullptr)->Contains(thirdShank));
  // One anchor now: the old shanks 1 and 2 keep their geometry but are not picked.
  element.AnchorCount = 1;
  element.l = 0.1;
  drawing.Build();
  const std::optional<Region> region = drawing.GetRegion(view, false, nullptr);
  ASSERT_TRUE(region);
  EXPECT_FALSE(region->Contains(thirdShank));
  EXPECT_TRUE(region->Contains(view.WorldToScreen(Pt(0.045, 0.0, 0))));
  // The section not shown (switch 10 off): nothing to pick.
  doc.displayFlags.ShowShearElements = 0;
  EXPECT_FALSE(drawing.GetRegion(view, false, nullptr));
  EXPECT_EQ(drawing.GetBoundingRect(view), (DeviceRect{0, 0, 0, 0}));
}

TEST_F(DrawQSRSTest, NothingWithoutJointOrAnchors) {
  doc.selJoint = JointSystemCode::kNone;
  drawing.Build();
  EXPECT_EQ(drawing.AnchorCount, 0);
  drawing.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  DxfWriter out;
  drawing.WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());

  doc.selJoint = kWSC;
  element.AnchorCount = 0;
  drawing.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_TRUE(PaintedChildren(drawing.Children()).empty());
}

TEST_F(DrawQSRSTest, DrawsAndWritesTheShownChildren) {
  drawing.Draw(view, device);
  EXPECT_FALSE(device.calls.empty());
  DxfWriter out;
  drawing.WriteDxf(out);
  const std::vector<std::string> entities = DxfValues(out, 0);
  // Filled anchors and rail are fills without lines: no entity. The start line and the
  // five dimensions (each a dimension line, two extension lines and a text).
  EXPECT_EQ(std::count(entities.begin(), entities.end(), "TEXT"), 5);
  EXPECT_GE(std::count(entities.begin(), entities.end(), "LINE"), 1 + 5 * 3);
}

TEST_F(DrawQSRSTest, CopiesCarryTheElementOnly) {
  drawing.FirstElement = true;
  drawing.Build();
  DrawQSRS copy(drawing);
  EXPECT_EQ(copy.Element, &element);
  EXPECT_EQ(copy.AnchorCount, 0);
  EXPECT_FALSE(copy.FirstElement);
  EXPECT_TRUE(copy == drawing);
}

}  // namespace
