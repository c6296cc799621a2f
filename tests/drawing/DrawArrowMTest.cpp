#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "drawing/DrawArrowM.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {
class DrawArrowMTest : public DrawFixture {
protected:
  void SetUp() override {
    DrawFixture::SetUp();
    TextStyle small;
    small.Name = "SectionSmall";
    doc.textStyles.push_back(small);
  }
  DrawArrowM Make() {
    DrawArrowM m;
    m.Doc = &doc;
    m.SetPosition(Pt(1, 1, 0));
    m.Angle = 90;
    return m;
  }
};
}  // namespace

TEST_F(DrawArrowMTest, BuildsArcAndArrow) {
  // s = 0.01, r = 0.5 × 10 × 0.01 = 0.05; the centre 0.5·r below the position.
  DrawArrowM m = Make();
  m.Build();
  ExpectNear(m.Arc.Center, Pt(1, 0.975, 0), 1e-12);
  EXPECT_DOUBLE_EQ(m.Arc.Radius, 0.05);
  EXPECT_DOUBLE_EQ(m.Arc.StartAngle, 50);
  EXPECT_DOUBLE_EQ(m.Arc.EndAngle, 130);
  // Clockwise: the head at the 50° end, its arrow turned to 60°.
  const double w = DegToRad(50);
  ExpectNear(m.Arrow.Position, Pt(1 + 0.05 * std::cos(w), 0.975 + 0.05 * std::sin(w), 0), 1e-12);
  EXPECT_EQ(m.Arrow.Angle, 60);
  EXPECT_EQ(m.Arrow.Scale, 0.1);
  EXPECT_FALSE(m.Arrow.ShowLabel);

  m.Clockwise = false;
  m.Build();
  EXPECT_EQ(m.Arrow.Angle, -60);
  ExpectNear(m.Arrow.Position, Pt(1 + 0.05 * std::cos(DegToRad(130)), 0.975 + 0.05 * std::sin(DegToRad(130)), 0), 1e-12);
}

TEST_F(DrawArrowMTest, LabelAndRegion) {
  DrawArrowM m = Make();
  m.Draw(view, device);
  // Without a label the arc and the arrow still answer a hit.
  const std::optional<Region> r = m.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Contains(view.WorldToScreen(Pt(1, 1.025, 0))));  // the arc's top at 90°

  // A label in the "SectionSmall" style at the moment it names: 0.2 r beyond the arc's bulge
  // (the arc about (1, 0.975) of radius 0.05 bulges up to 1.025), centred above it, in the
  // symbol's colour.
  m.ShowLabel = true;
  m.Text = "M";
  m.Color = Rgb(255, 0, 255);
  device.calls.clear();
  m.Draw(view, device);
  EXPECT_EQ(m.Label.TextStyle, "SectionSmall");
  ExpectNear(m.Label.At, Pt(1, 1.035, 0), 1e-12);
  EXPECT_EQ(m.Label.HorzAlign, 1);
  EXPECT_EQ(m.Label.VertAlign, 2);
  for (const auto& [angle, horz, vert] : {std::tuple{0.0, 0, 1}, {180.0, 2, 1}, {270.0, 1, 0}}) {
    DrawArrowM turned = Make();
    turned.Angle = angle;
    turned.ShowLabel = true;
    turned.Text = "M";
    turned.Build();
    EXPECT_EQ(turned.Label.HorzAlign, horz) << angle;
    EXPECT_EQ(turned.Label.VertAlign, vert) << angle;
  }
  int texts = 0;
  for (const FakeDevice::Call& c : device.calls)
    if (c.op == FakeDevice::Op::Text) {
      ++texts;
      EXPECT_EQ(c.textColour, Rgb(255, 0, 255));
    }
  EXPECT_EQ(texts, 1);
  // ShowLabel with an empty text draws no label.
  m.Text.clear();
  device.calls.clear();
  m.Draw(view, device);
  for (const FakeDevice::Call& c : device.calls) EXPECT_NE(c.op, FakeDevice::Op::Text);
}

TEST_F(DrawArrowMTest, DxfBuildsFirst) {
  DrawArrowM m = Make();
  m.ShowLabel = true;
  m.Text = "M";
  DxfWriter out;
  m.WriteDxf(out);
  EXPECT_EQ(DxfValues(out, 0), (std::vector<std::string>{"ARC", "LINE", "POLYLINE", "VERTEX", "VERTEX", "VERTEX",
                                                         "SEQEND", "TEXT"}));
  EXPECT_EQ(DxfValues(out, 50).front(), "50.000000");
}
