#include "jointdrawing/DrawQSRSPlan.h"

#include <algorithm>

#include "DrawFixture.h"
#include "JointDrawingFixture.h"
#include "PtAssert.h"
#include "model/QSRS.h"

namespace {

class DrawQSRSPlanTest : public JointDrawingFixture {
protected:
  void SetUp() override {
    JointDrawingFixture::SetUp();
    doc.displayFlags = DisplayFlags::ShearPreset();  // switch 12 on
    owner.Doc = &doc;
    owner.SetLayer("ShearPlan");
  }
  // Places a row of n plan drawings end to end at y = 0 as the right section does: each
  // placed, then the first and the last marked.
  void PlaceRow(int n) {
    double x = 0.0;
    for (int i = 0; i < n; ++i) {
      row[i].Place(&element, owner, Pt(x, 0, 0));
      x += element.l;
    }
    row[0].FirstElement = true;
    row[n - 1].LastElement = true;
  }
  std::vector<int> PaintedEdges(DrawQSRSPlan& p) {
    std::vector<int> edges;
    for (DrawObj* child : PaintedChildren(p.Children()))
      for (int k = 0; k < 4; ++k)
        if (child == &p.RailEdges[k]) edges.push_back(k);
    return edges;
  }

  // 3 anchors, heads 30 mm, s 0.1, l 0.3.
  QSRS element;
  DrawObj owner;
  std::array<DrawQSRSPlan, 3> row;
};

TEST_F(DrawQSRSPlanTest, CirclesAndRailOfAnElement) {
  DrawQSRSPlan& p = row[0];
  p.Place(&element, owner, Pt(0.3, -0.5, 0));
  p.Build();
  ASSERT_EQ(p.AnchorCount, 3);
  // Centres at R.x + s/2 + i s; radius dh/2 = 0.015; the rail 0.03 wide and n s = 0.3 long.
  ExpectNear(p.HeadCircles[2].Center, Pt(0.55, -0.5, 0), 1e-12);
  EXPECT_NEAR(p.HeadCircles[2].Radius, 0.015, 1e-12);
  ExpectNear(p.AnchorPoints[1].Point, Pt(0.45, -0.5, 0), 1e-12);
  EXPECT_EQ(p.AnchorPoints[1].Mode, 2);
  ExpectNear(p.RailEdges[0].GetFrom(), Pt(0.3, -0.515, 0), 1e-12);
  ExpectNear(p.RailEdges[1].GetTo(), Pt(0.6, -0.485, 0), 1e-12);
  ExpectNear(p.RailEdges[3].GetTo(), Pt(0.3, -0.485, 0), 1e-12);
  EXPECT_EQ(p.RailEdges[2].Layer, "ShearQSRSPlan");
  EXPECT_EQ(p.HeadCircles[0].Color, 0x894600);
  ExpectNear(p.GetMaxPoint(&view), Pt(0.6, -0.485, 0), 1e-12);
  ExpectNear(p.GetMinPoint(&view), Pt(0.3, -0.515, 0), 1e-12);
}

TEST_F(DrawQSRSPlanTest, MoreThanThreeAnchorsDrawThree) {
  element.AnchorCount = 4;
  element.l = 0.4;
  row[0].Place(&element, owner, Pt(0, 0, 0));
  row[0].Build();
  EXPECT_EQ(row[0].AnchorCount, 3);
  ExpectNear(row[0].RailEdges[0].GetTo(), Pt(0.3, -0.015, 0), 1e-12);
  int circles = 0;
  for (DrawObj* child : PaintedChildren(row[0].Children())) circles += dynamic_cast<DrawArc*>(child) != nullptr;
  EXPECT_EQ(circles, 3);
}

TEST_F(DrawQSRSPlanTest, UntiledRowShowsOneRailClosedAtItsEnds) {
  project.QsrOptions.bTiled = false;
  PlaceRow(3);
  for (DrawQSRSPlan& p : row) p.Build();
  EXPECT_EQ(PaintedEdges(row[0]), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(PaintedEdges(row[1]), (std::vector<int>{0, 2}));
  EXPECT_EQ(PaintedEdges(row[2]), (std::vector<int>{0, 1, 2}));
  // The DXF file closes every element's rail.
  for (DrawQSRSPlan& p : row) {
    DxfWriter out;
    p.WriteDxf(out);
    const std::vector<std::string> entities = DxfValues(out, 0);
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "LINE"), 4);
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "ARC"), 3);
    EXPECT_EQ(std::count(entities.begin(), entities.end(), "POINT"), 3);
  }
}

TEST_F(DrawQSRSPlanTest, TiledElementsEachShowTheirOwnRail) {
  PlaceRow(3);
  for (DrawQSRSPlan& p : row) {
    p.Build();
    EXPECT_EQ(PaintedEdges(p), (std::vector<int>{0, 1, 2, 3}));
  }
}

TEST_F(DrawQSRSPlanTest, PlacingClearsTheEndFlagsOfAnEarlierRow) {
  // A row of two, then a row of three: the drawing that ended the first row stands in the
  // middle of the second and must not close the rail there.
  project.QsrOptions.bTiled = false;
  PlaceRow(2);
  ASSERT_TRUE(row[1].LastElement);
  PlaceRow(3);
  row[1].Build();
  EXPECT_FALSE(row[1].FirstElement);
  EXPECT_FALSE(row[1].LastElement);
  EXPECT_EQ(PaintedEdges(row[1]), (std::vector<int>{0, 2}));
}

TEST_F(DrawQSRSPlanTest, Switch12OffNeitherPaintsNorWrites) {
  row[0].Place(&element, owner, Pt(0, 0, 0));
  doc.displayFlags.ShowShearPlan = 0;
  row[0].Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  DxfWriter out;
  row[0].WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());
  EXPECT_EQ(row[0].AnchorCount, 0);
  EXPECT_FALSE(row[0].GetRegion(view, false, nullptr));
}

TEST_F(DrawQSRSPlanTest, RegionHoldsThePaintedEdgesAndTheCirclesDrawn) {
  project.QsrOptions.bTiled = false;
  PlaceRow(3);
  DrawQSRSPlan& middle = row[1];
  middle.Build();
  const std::optional<Region> region = middle.GetRegion(view, false, nullptr);
  ASSERT_TRUE(region);
  // The third circle's rightmost point (0.3 + 0.25 + 0.015, 0); the hidden end edge at x 0.6.
  EXPECT_TRUE(region->Contains(view.WorldToScreen(Pt(0.565, 0, 0))));
  EXPECT_FALSE(region->Contains(view.WorldToScreen(Pt(0.6, 0, 0))));
  // One anchor now: the circles of the earlier build are not picked.
  element.AnchorCount = 1;
  element.l = 0.1;
  middle.Build();
  EXPECT_FALSE(middle.GetRegion(view, false, nullptr)->Contains(view.WorldToScreen(Pt(0.565, 0, 0))));
  const DeviceRect box = middle.GetRegion(view, false, nullptr)->BoundingBox();
  EXPECT_EQ(middle.GetBoundingRect(view), (DeviceRect{box.left - 8, box.top - 8, box.right + 8, box.bottom + 8}));
}

TEST_F(DrawQSRSPlanTest, CopiesCarryTheElementOnly) {
  PlaceRow(1);
  row[0].Build();
  DrawQSRSPlan copy(row[0]);
  EXPECT_EQ(copy.Element, &element);
  EXPECT_EQ(copy.AnchorCount, 0);
  EXPECT_FALSE(copy.FirstElement);
  EXPECT_FALSE(copy.LastElement);
  EXPECT_TRUE(copy == row[0]);
}

}  // namespace
