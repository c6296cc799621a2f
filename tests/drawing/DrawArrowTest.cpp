#include <gtest/gtest.h>

#include "drawing/DrawArrow.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {
class DrawArrowTest : public DrawFixture {
protected:
  DrawArrow Make() {
    DrawArrow a;
    a.Doc = &doc;
    a.SetPosition(Pt(1, 1, 0));
    a.SetText("F");
    return a;
  }
};
}  // namespace

TEST_F(DrawArrowTest, BuildsItsChildren) {
  // N 10: s = 10 / 100 × 0.1 = 0.01; shaft 10·s·Scale, head 2·s long and 1.5·s wide.
  struct Case {
    double scale, angle;
    bool flip, showArrow;
    Pt tail, head1, head2, label;
    int vert;
  };
  const Case cases[] = {
      {1, 0, true, true, Pt(1, 1.1, 0), Pt(1.0075, 1.02, 0), Pt(0.9925, 1.02, 0), Pt(1, 1.105, 0), 2},
      {1, 0, false, true, Pt(1, 0.9, 0), Pt(1.0075, 0.98, 0), Pt(0.9925, 0.98, 0), Pt(1, 0.905, 0), 0},
      // Angle 90 with Flip points in +x: the tail lies to the left of the tip.
      {1, 90, true, true, Pt(0.9, 1, 0), Pt(0.98, 1.0075, 0), Pt(0.98, 0.9925, 0), Pt(0.9, 1.005, 0), 2},
      // Scale 0: no shaft, s doubles and so does the head.
      {0, 0, true, true, Pt(1, 1, 0), Pt(1.015, 1.04, 0), Pt(0.985, 1.04, 0), Pt(1, 1.01, 0), 2},
      // No arrow: the label stands at the tip.
      {1, 0, true, false, Pt(1, 1, 0), Pt(1.0075, 1.02, 0), Pt(0.9925, 1.02, 0), Pt(1, 1.005, 0), 2},
  };
  for (const Case& c : cases) {
    DrawArrow a = Make();
    a.Scale = c.scale;
    a.Angle = c.angle;
    a.Flip = c.flip;
    a.ShowArrow = c.showArrow;
    a.Build();
    ExpectNear(a.Shaft.GetFrom(), Pt(1, 1, 0));
    ExpectNear(a.Shaft.GetTo(), c.tail, 1e-12);
    ASSERT_EQ(a.Head.polyline.GetCount(), 3);
    ExpectNear(a.Head.polyline.GetPoint(1), c.head1, 1e-12);
    ExpectNear(a.Head.polyline.GetPoint(2), c.head2, 1e-12);
    EXPECT_TRUE(a.Head.Solid);
    ExpectNear(a.Label.At, c.label, 1e-12);
    EXPECT_EQ(a.Label.VertAlign, c.vert);
    EXPECT_EQ(a.Label.HorzAlign, 1);
    EXPECT_EQ(a.Label.Content, "F");
  }
  // Without a document nothing is built.
  DrawArrow lone;
  lone.SetPosition(Pt(1, 1, 0));
  lone.Build();
  EXPECT_EQ(lone.Head.polyline.GetCount(), 0);
  ExpectNear(Make().GetMaxPoint(&view), Pt());
}

TEST_F(DrawArrowTest, DrawsShaftHeadAndLabel) {
  DrawArrow a = Make();
  a.Draw(view, device);
  // The shaft and the head's three edges; the head filled in the layer's line colour.
  EXPECT_EQ(view.lines.size(), 4u);
  int polygons = 0, texts = 0;
  for (const FakeDevice::Call& c : device.calls) {
    if (c.op == FakeDevice::Op::Polygon) {
      ++polygons;
      EXPECT_EQ(c.brush.colour, Rgb(0, 255, 0));
    }
    if (c.op == FakeDevice::Op::Text) {
      ++texts;
      EXPECT_EQ(c.textColour, Rgb(0, 255, 0));
    }
  }
  EXPECT_EQ(polygons, 1);
  EXPECT_EQ(texts, 1);

  // An own colour fills the head and colours the label; the style's colour is put back.
  device.calls.clear();
  a.Color = Rgb(0, 0, 255);
  a.Draw(view, device);
  for (const FakeDevice::Call& c : device.calls) {
    if (c.op == FakeDevice::Op::Polygon) {
      EXPECT_EQ(c.brush.colour, Rgb(0, 0, 255));
    }
    if (c.op == FakeDevice::Op::Text) {
      EXPECT_EQ(c.textColour, Rgb(0, 0, 255));
    }
  }
  EXPECT_EQ(doc.textStyles[0].Color, -1);

  // Without the arrow only the label is drawn.
  view.lines.clear();
  a.ShowArrow = false;
  a.Draw(view, device);
  EXPECT_TRUE(view.lines.empty());
}

TEST_F(DrawArrowTest, DxfWritesItsChildren) {
  DrawArrow a = Make();
  DxfWriter out;
  a.WriteDxf(out);
  EXPECT_EQ(DxfValues(out, 0),
            (std::vector<std::string>{"LINE", "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "TEXT"}));
  doc.layers[0].Active = false;
  DxfWriter inactive;
  a.WriteDxf(inactive);
  EXPECT_TRUE(inactive.Text().empty());
}
