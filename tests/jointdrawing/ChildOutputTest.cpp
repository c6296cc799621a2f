/*
 * Tests how a list of child drawing objects, each flagged for painting and for the DXF file and
 * given a rank, becomes the painting order, the DXF writing order and the pick region.
 */
#include "jointdrawing/ChildOutput.h"

#include "drawing/DrawLine.h"
#include "JointDrawingFixture.h"

namespace {

using ChildOutputTest = JointDrawingFixture;

TEST_F(ChildOutputTest, DxfOrderFollowsTheRanksThenThePaintingOrder) {
  DrawLine a, b, c, d;
  const ChildOutputs children{
      {&a, true, true, false, 1}, {&b, true, false}, {&c, false, true}, {&d, true, true, false, 1}};
  EXPECT_EQ(PaintedChildren(children), (std::vector<DrawObj*>{&a, &b, &d}));
  // The file holds the painted children too (b), by rank, then in painting order.
  EXPECT_EQ(DxfChildren(children), (std::vector<DrawObj*>{&b, &c, &a, &d}));
}

TEST_F(ChildOutputTest, OnlyPaintedChildrenArePicked) {
  DrawLine shown, hidden;
  for (DrawLine* l : {&shown, &hidden}) l->Doc = &doc;
  shown.SetPoints(Pt(0, 0, 0), Pt(0.1, 0, 0));
  hidden.SetPoints(Pt(0, 0.5, 0), Pt(0.1, 0.5, 0));
  // The two children differ only in the painted flag, so the region holds the shown line alone; a
  // list with only the unpainted child gives no region.
  const ChildOutputs children{{&shown, true, true, true}, {&hidden, false, true, true}};
  const std::optional<Region> region = PickRegion(children, view);
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->Contains(view.WorldToScreen(Pt(0.05, 0, 0))));
  EXPECT_FALSE(region->Contains(view.WorldToScreen(Pt(0.05, 0.5, 0))));
  EXPECT_FALSE(PickRegion(ChildOutputs{{&hidden, false, true, true}}, view));
}

}  // namespace
