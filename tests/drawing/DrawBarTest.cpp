#include <gtest/gtest.h>

#include "drawing/DrawBar.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {
class DrawBarTest : public DrawFixture {
protected:
  // A bar 0.2 long and 0.02 thick about the origin.
  DrawBar Make(bool round, bool circles) {
    DrawBar b;
    b.Doc = &doc;
    b.Length = 0.2;
    b.Diameter = 0.02;
    b.RoundEnds = round;
    b.EndCircles = circles;
    return b;
  }
};
}  // namespace

TEST_F(DrawBarTest, RectangleBody) {
  DrawBar b = Make(false, false);
  EXPECT_EQ(b.Layer, "Reinf");
  b.Draw(view, device);
  ASSERT_EQ(b.Outline.polyline.GetCount(), 4);
  ExpectNear(b.Outline.polyline.GetPoint(0), Pt(-0.1, -0.01, 0));
  ExpectNear(b.Outline.polyline.GetPoint(2), Pt(0.1, 0.01, 0));
  // One borderless light-grey fill and the four edges at thickness 0.
  int polygons = 0;
  for (const FakeDevice::Call& c : device.calls)
    if (c.op == FakeDevice::Op::Polygon) {
      ++polygons;
      EXPECT_EQ(c.brush.colour, Rgb(210, 210, 210));
      EXPECT_FALSE(c.pen.visible);
    }
  EXPECT_EQ(polygons, 1);
  ASSERT_EQ(view.lines.size(), 4u);
  ExpectNear(view.lines[1].a, Pt(0.1, -0.01, 0));
  ExpectNear(view.lines[1].b, Pt(0.1, 0.01, 0));
  EXPECT_EQ(b.Lines[0].Thickness, 0);
}

TEST_F(DrawBarTest, RoundAndCircledEnds) {
  DrawBar b = Make(true, false);
  b.Build();
  EXPECT_EQ(b.LineCount, 2);
  EXPECT_EQ(b.ArcCount, 2);
  EXPECT_EQ(b.Outline.polyline.GetCount(), 14);
  ExpectNear(b.Lines[0].GetFrom(), Pt(-0.09, -0.01, 0), 1e-12);
  ExpectNear(b.Lines[0].GetTo(), Pt(0.09, -0.01, 0), 1e-12);
  ExpectNear(b.Lines[1].GetFrom(), Pt(0.09, 0.01, 0), 1e-12);
  ExpectNear(b.Arcs[0].Center, Pt(0.09, 0, 0), 1e-12);
  ExpectNear(b.Arcs[1].Center, Pt(-0.09, 0, 0), 1e-12);
  EXPECT_DOUBLE_EQ(b.Arcs[0].Radius, 0.01);
  // Right end from −90° (stored 270°) to 90°, left end from 90° to 270°.
  EXPECT_EQ(b.Arcs[0].StartAngle, 270);
  EXPECT_EQ(b.Arcs[0].EndAngle, 90);
  EXPECT_EQ(b.Arcs[1].StartAngle, 90);
  EXPECT_EQ(b.Arcs[1].EndAngle, 270);
  ExpectNear(b.Outline.polyline.GetPoint(4), Pt(0.1, 0, 0), 1e-12);  // the tip of the right end

  DrawBar c = Make(false, true);
  c.Build();
  EXPECT_EQ(c.Arcs[0].StartAngle, 0);
  EXPECT_EQ(c.Arcs[0].EndAngle, 360);

  // Turned by 90° about its position (1, 1).
  DrawBar t = Make(false, false);
  t.Angle = 90;
  t.SetPosition(Pt(1, 1, 0));
  t.Build();
  ExpectNear(t.Corners[0], Pt(1.01, 0.9, 0), 1e-12);
}

TEST_F(DrawBarTest, DxfWritesEachEdgeOnce) {
  DxfWriter rect;
  Make(false, false).WriteDxf(rect);
  EXPECT_EQ(DxfValues(rect, 0), (std::vector<std::string>{"LINE", "LINE", "LINE", "LINE"}));
  EXPECT_EQ(DxfValues(rect, 8).front(), "Reinf");
  DxfWriter round;
  Make(true, false).WriteDxf(round);
  EXPECT_EQ(DxfValues(round, 0), (std::vector<std::string>{"LINE", "LINE", "ARC", "ARC"}));
}

TEST_F(DrawBarTest, RegionAndBoundingRect) {
  DrawBar b = Make(false, false);
  b.Build();
  const std::optional<Region> r = b.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Contains({0, 1}));
  EXPECT_FALSE(r->Contains({0, 30}));
  // The body's edges at thickness 0 (0.13 mm × 4000 px/m, below the grip size) have a band
  // of 4 + 1 = 5 px round the bar from (−10, −1) to (10, 1); the rectangle grows by 2 × 4.
  EXPECT_EQ(b.GetBoundingRect(view), (DeviceRect{-15 - 8, -6 - 8, 15 + 8, 6 + 8}));
}
