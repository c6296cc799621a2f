/*
 * Tests for the linear dimension at the fixture's 1:10 scale. They cover how Build derives the
 * extension lines, dimension line, ticks and text from two origins and a dimension-line location,
 * and how the dimension style's Adaptive, MeasurementFactor and Decimals turn the measured length
 * into text. They also check visibility per plane and view, hit regions and grips, DXF export and
 * the text-record round trip. Draw and WriteDxf build the members themselves, so several tests
 * never call Build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/TextFile.h"
#include "drawing/DrawLinearDimension.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawLinearDimensionTest : public DrawFixture {
protected:
  // Sets the orientation first, then both origins and the dimension-line location; it does not
  // build, so each test decides whether Build, Draw or WriteDxf does.
  DrawLinearDimension Make(int orientation, const Pt& o0, const Pt& o1, const Pt& location) {
    DrawLinearDimension d;
    d.Doc = &doc;
    d.DimOrientation = orientation;
    d.SetExtLineOrigin1(o0);
    d.SetExtLineOrigin2(o1);
    d.SetDimLineLocation(location);
    return d;
  }
  // The 250 mm dimension below the x axis.
  DrawLinearDimension Horizontal250() {
    // Origins 0.25 apart on the x axis and a location at y −0.05: measured length 0.25 m, which
    // the fixture's style writes as "250".
    return Make(DrawLinearDimension::kHorizontal, Pt(0, 0, 0), Pt(0.25, 0, 0), Pt(0.1, -0.05, 0));
  }
};

}  // namespace

TEST_F(DrawLinearDimensionTest, BuildsItsMembers) {
  DrawLinearDimension d = Horizontal250();
  // Build takes the view.
  d.Build(&view);
  // The dimension line's ends are the origins' feet on the horizontal line through the location,
  // here at y −0.05.
  ExpectNear(d.GetDimLineStart(), Pt(0, -0.05, 0));
  ExpectNear(d.GetDimLineEnd(), Pt(0.25, -0.05, 0));
  // N 10: offset 0.003 × 10 = 0.03, extension 0.015, dimension-line extension 0.015,
  // gap 0.015; the origins lie above the line, so the extension lines run downwards.
  ExpectNear(d.ExtLines[0].GetFrom(), Pt(0, -0.03, 0), 1e-12);
  // The extension line ends the extension beyond the dimension line: −0.05 − 0.015 = −0.065, after
  // starting the offset below the origin at 0 − 0.03.
  ExpectNear(d.ExtLines[0].GetTo(), Pt(0, -0.065, 0), 1e-12);
  ExpectNear(d.ExtLines[1].GetFrom(), Pt(0.25, -0.03, 0), 1e-12);
  ExpectNear(d.ExtLines[1].GetTo(), Pt(0.25, -0.065, 0), 1e-12);
  // The dimension line runs past each foot by its extension: 0 − 0.015 and 0.25 + 0.015.
  ExpectNear(d.DimLine.GetFrom(), Pt(-0.015, -0.05, 0), 1e-12);
  ExpectNear(d.DimLine.GetTo(), Pt(0.265, -0.05, 0), 1e-12);
  // The text stands at the line's mid-point x 0.125, the gap above it at −0.05 + 0.015 = −0.035,
  // centred horizontally.
  ExpectNear(d.Text.At, Pt(0.125, -0.035, 0), 1e-12);
  EXPECT_EQ(d.Text.Content, "250");
  EXPECT_EQ(d.Text.VertAlign, 3);
  EXPECT_EQ(d.Text.HorzAlign, 1);
  // Ticks: 45° slashes 0.002 × 10 = 0.02 long through each end: ±0.02 × 0.35355 on each axis.
  const double a = 0.02 * 0.35355;
  ExpectNear(d.Ticks[1].GetFrom(), Pt(0.25 - a, -0.05 - a, 0), 1e-12);
  ExpectNear(d.Ticks[1].GetTo(), Pt(0.25 + a, -0.05 + a, 0), 1e-12);
}

TEST_F(DrawLinearDimensionTest, OrderOfOrigins) {
  // Horizontal makes the origin with the smaller x the first; aligned keeps the given order.
  const DrawLinearDimension h =
      Make(DrawLinearDimension::kHorizontal, Pt(0.25, 0, 0), Pt(0, 0, 0), Pt(0.1, -0.05, 0));
  ExpectNear(h.GetOrigin1(), Pt(0, 0, 0));
  const DrawLinearDimension a = Make(DrawLinearDimension::kAligned, Pt(0.25, 0, 0), Pt(0, 0, 0), Pt(0.1, -0.05, 0));
  ExpectNear(a.GetOrigin1(), Pt(0.25, 0, 0));
  // Aligned, the line through L parallel to O0O1: the feet at y = −0.05.
  ExpectNear(a.GetDimLineStart(), Pt(0.25, -0.05, 0), 1e-12);
  ExpectNear(a.GetDimLineEnd(), Pt(0, -0.05, 0), 1e-12);
}

TEST_F(DrawLinearDimensionTest, DimensionText) {
  struct Case { const char* name; double length; bool adaptive; double factor; int decimals; const char* text; };
  // Adaptive below 1 m shows centimetres with decimals only where needed (0.255 gives "25.5");
  // from 1 m it shows metres with two or three decimals. Without Adaptive the length times the
  // factor is written with exactly Decimals places.
  const Case cases[] = {
      {"below 1: ×100, no decimal when none", 0.25, true, 1, 2, "25"},
      {"length 0.255, adaptive true, factor 1", 0.255, true, 1, 2, "25.5"},
      {"from 1 on: two or three decimals", 1.25, true, 1, 2, "1.25"},
      {"length 1.255, adaptive true, factor 1", 1.255, true, 1, 2, "1.255"},
      {"length 0.25, adaptive false, factor 1000", 0.25, false, 1000, 0, "250"},
      {"length 0.25, adaptive false, factor 1", 0.25, false, 1, 3, "0.250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.dimStyles[0].Adaptive = c.adaptive;
    doc.dimStyles[0].MeasurementFactor = c.factor;
    doc.dimStyles[0].Decimals = c.decimals;
    const DrawLinearDimension d =
        Make(DrawLinearDimension::kHorizontal, Pt(0, 0, 0), Pt(c.length, 0, 0), Pt(0, -0.05, 0));
    EXPECT_EQ(d.GetDimensionText(), c.text) << c.length;
  }
  // Resets the style so only factor 1000 and no decimals apply, giving millimetres.
  doc.dimStyles[0] = DimensionStyle();
  doc.dimStyles[0].MeasurementFactor = 1000;
  doc.dimStyles[0].Decimals = 0;
  DrawLinearDimension d = Horizontal250();
  // With AutoText off and no own text the length still shows; an own text replaces it, and with
  // AutoText on again a label is put before the measured text.
  d.AutoText = false;
  EXPECT_EQ(d.GetDimensionText(), "250");  // no own text: still the length
  d.SetDimText("B");
  EXPECT_EQ(d.GetDimensionText(), "B");
  d.AutoText = true;
  d.SetLabel("B1=");
  d.Build(&view);
  EXPECT_EQ(d.Text.Content, "B1=250");
}

TEST_F(DrawLinearDimensionTest, MeasuredHalvesRoundUpDespiteNoise) {
  // 0.3525 − 0.3 = 0.05249999999999999 m and 0.0425 m (42.49999999999999 mm as computed)
  // are meant as 52.5 and 42.5 mm: "53" and "43". 52.4 mm stays "52".
  struct Case { double from, to; const char* text; };
  const Case cases[] = {{0.3, 0.3 + 0.105 / 2, "53"}, {0.0, 0.03 + 0.0125, "43"}, {0.3, 0.3524, "52"}};
  // Each case measures along x from from to to and expects millimetres rounded half up.
  for (const Case& c : cases) {
    const DrawLinearDimension d = Make(DrawLinearDimension::kHorizontal, Pt(c.from, 0, 0), Pt(c.to, 0, 0), Pt(0, -0.05, 0));
    EXPECT_EQ(d.GetDimensionText(), c.text) << c.to;
  }
}

TEST_F(DrawLinearDimensionTest, TextReadsFromTheLeftOrFromBelow) {
  // Vertical in plan: text at 90°, left of the line (gap 0.015 in −x from E's x −0.05).
  DrawLinearDimension v = Make(DrawLinearDimension::kVertical, Pt(0, 0, 0), Pt(0, 0.25, 0), Pt(-0.05, 0.1, 0));
  v.Draw(view, device);
  EXPECT_NEAR(v.Text.Angle, 90.0, 1e-9);
  // The gap of 0.015 is taken in −x from the line at x −0.05, giving −0.065; y 0.125 is the middle
  // of 0 … 0.25.
  ExpectNear(v.Text.At, Pt(-0.065, 0.125, 0), 1e-12);
  // A line pointing to the left (aligned, from x 0.25 to 0): the text turned by 180°, to 0°.
  DrawLinearDimension a = Make(DrawLinearDimension::kAligned, Pt(0.25, 0, 0), Pt(0, 0, 0), Pt(0.1, -0.05, 0));
  a.Draw(view, device);
  EXPECT_NEAR(a.Text.Angle, 0.0, 1e-9);
}

TEST_F(DrawLinearDimensionTest, Visibility) {
  struct Case { const char* name; int plane, viewType; Pt direction; bool visible; };
  // The origins differ in x, y and z, so the length is non-zero in every plane and only plane and
  // view decide. The direction (1, 0, 0.05) is nearly parallel to the XY plane, so the dimension
  // is seen edge-on and hidden.
  const Case cases[] = {
      {"XY in plan", DrawLinearDimension::kPlaneXY, kViewPlan, Pt(0, 0, 1), true},
      {"XY in elevation XZ", DrawLinearDimension::kPlaneXY, kViewXZ, Pt(0, 0, 1), false},
      {"seen edge-on", DrawLinearDimension::kPlaneXY, kView3D, Pt(1, 0, 0.05), false},
      {"XY in 3-D", DrawLinearDimension::kPlaneXY, kView3D, Pt(1, 0, 1), true},
      {"XZ in plan", DrawLinearDimension::kPlaneXZ, kViewPlan, Pt(0, 0, 1), false},
      {"XZ in elevation XZ", DrawLinearDimension::kPlaneXZ, kViewXZ, Pt(0, 0, 1), true},
      {"XZ in 3-D", DrawLinearDimension::kPlaneXZ, kView3D, Pt(0, 0, 1), false},
      {"YZ in elevation XZ", DrawLinearDimension::kPlaneYZ, kViewXZ, Pt(0, 0, 1), false},
      {"YZ in isometric", DrawLinearDimension::kPlaneYZ, kViewIsometric, Pt(0, 0, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawLinearDimension d;
    d.Doc = &doc;
    d.DimPlane = c.plane;
    d.DimOrientation = DrawLinearDimension::kAligned;
    d.SetExtLineOrigin1(Pt(0, 0, 0));
    d.SetExtLineOrigin2(Pt(0.1, 0.1, 0.1));
    view.viewType = c.viewType;
    view.viewDirection = c.direction;
    EXPECT_EQ(d.IsVisibleIn(&view), c.visible) << c.plane << " in " << c.viewType;
  }
  // Length 0: never visible, nothing drawn.
  view.viewType = kViewPlan;
  // Both origins share x, so the horizontal length is 0 even though they lie 0.3 apart.
  DrawLinearDimension zero = Make(DrawLinearDimension::kHorizontal, Pt(0, 0, 0), Pt(0, 0.3, 0), Pt(0, -0.05, 0));
  EXPECT_FALSE(zero.IsVisibleIn(&view));
  zero.Draw(view, device);
  EXPECT_TRUE(view.lines.empty());
}

TEST_F(DrawLinearDimensionTest, RegionAndGrips) {
  DrawLinearDimension d = Horizontal250();
  // At 100 px per metre with y pointing down, (0.125, −0.05) lands on device (12, 5).
  const std::optional<Region> r = d.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Contains({12, 5}));     // on the dimension line (0.125, −0.05)
  EXPECT_TRUE(r->Contains({0, 5}));      // an extension line
  EXPECT_FALSE(r->Contains({12, -20}));  // well above it
  // A point one pixel from the second origin at device (25, 0) selects grip 1; x 60 is far from
  // every grip and clears ActiveGrip to −1.
  d.HitGrip(view, 24, 1);                // O1 at (25, 0)
  EXPECT_EQ(d.ActiveGrip, 1);
  ExpectNear(d.GetGripPoint(), Pt(0.25, 0, 0));
  d.HitGrip(view, 60, 0);
  EXPECT_EQ(d.ActiveGrip, -1);
}

TEST_F(DrawLinearDimensionTest, FarFromTheOriginItIsNotHitThere) {
  // 250 mm from (2, 2): device (200, −200) to (225, −200). Its measured points are built
  // where they stand, so nothing of it answers at the device origin.
  DrawLinearDimension d =
      Make(DrawLinearDimension::kHorizontal, Pt(2, 2, 0), Pt(2.25, 2, 0), Pt(2.1, 1.95, 0));
  const std::optional<Region> r = d.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Contains({0, 0}));
  EXPECT_TRUE(r->Contains({200, -200}));  // the first measured point
  EXPECT_TRUE(r->Contains({212, -195}));  // the dimension line (2.125, 1.95)
  const DeviceRect box = d.GetBoundingRect(view);
  EXPECT_GT(box.left, 150);
  EXPECT_LT(box.bottom, -150);
}

TEST_F(DrawLinearDimensionTest, LengthZeroIsNeitherDrawnNorExported) {
  struct Case { const char* name; int orientation; Pt o1; double rotation; };
  // Each case measures nothing: no lines are drawn, GetRegion gives no region and WriteDxf writes
  // no text.
  const Case cases[] = {
      {"horizontal across a vertical gap", DrawLinearDimension::kHorizontal, Pt(0, 0.3, 0), 0.0},
      {"vertical across a horizontal gap", DrawLinearDimension::kVertical, Pt(0.3, 0, 0), 0.0},
      {"rotated square to the points", DrawLinearDimension::kRotated, Pt(0.3, 0, 0), 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawLinearDimension d;
    d.Doc = &doc;
    d.DimOrientation = c.orientation;
    d.RotationAngle = c.rotation;
    d.SetExtLineOrigin1(Pt(0, 0, 0));
    d.SetExtLineOrigin2(c.o1);
    d.SetDimLineLocation(Pt(0.1, -0.05, 0));
    EXPECT_LT(d.GetMeasuredLength(), 1e-9);
    view.lines.clear();
    d.Draw(view, device);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(d.GetRegion(view, true, nullptr));
    DxfWriter out;
    d.WriteDxf(out);
    EXPECT_TRUE(out.Text().empty());
  }
}

TEST_F(DrawLinearDimensionTest, DxfBuildsAndWritesItsLinesAndText) {
  // Never drawn: the export builds the members itself.
  DrawLinearDimension d = Horizontal250();
  DxfWriter ticks;
  d.WriteDxf(ticks);
  const std::vector<std::string> entities = DxfValues(ticks, 0);
  // The dimension line, two extension lines and two ticks as five LINE entities, then one TEXT
  // whose group 1 holds the shown text.
  EXPECT_EQ(entities, (std::vector<std::string>{"LINE", "LINE", "LINE", "LINE", "LINE", "TEXT"}));
  EXPECT_EQ(DxfValues(ticks, 1), std::vector<std::string>{"250"});

  // Circles are not written: the dimension line, the extension lines and the text only.
  doc.dimStyles[0].ArrowKind = 2;
  DxfWriter circles;
  d.WriteDxf(circles);
  EXPECT_EQ(DxfValues(circles, 0), (std::vector<std::string>{"LINE", "LINE", "LINE", "TEXT"}));

  // Coincident origins measure 0, so nothing is written.
  DrawLinearDimension none = Make(DrawLinearDimension::kHorizontal, Pt(0, 0, 0), Pt(0, 0, 0), Pt(0, -0.05, 0));
  DxfWriter nothing;
  none.WriteDxf(nothing);
  EXPECT_TRUE(nothing.Text().empty());
}

TEST_F(DrawLinearDimensionTest, RecordRoundTrip) {
  DrawLinearDimension d = Horizontal250();
  d.SetDimText("Own text");
  d.AutoText = false;
  TextWriter out;
  d.WriteText(out);
  // Tag, plane and orientation, both origins, the location, then the rest of the record; the own
  // text follows on a line of its own.
  EXPECT_EQ(out.Text(),
            "DrawLinDim  0  0  0.000000 0.000000 0.000000 0.250000 0.000000 0.000000 "
            "0.100000 -0.050000 0.000000 0.000000  0.000000 0.000000 0.000000 0  1  "
            "Layer0  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\nOwn text\r\n");
  TextStream in;
  in.OpenText(out.Text());
  DrawLinearDimension back;
  back.Doc = &doc;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  // DimStyle is copied across before comparing, so equality checks everything else.
  d.DimStyle = back.DimStyle;
  EXPECT_TRUE(back == d);
  ExpectNear(back.GetDimLineEnd(), Pt(0.25, -0.05, 0));

  // An own text with a line break and a backslash stays on its line.
  d.SetDimText("h\\2\nEOF");
  TextWriter escaped;
  d.WriteText(escaped);
  EXPECT_TRUE(escaped.Text().ends_with("\r\nh\\\\2\\nEOF\r\n"));
  TextStream in2;
  in2.OpenText(escaped.Text());
  DrawLinearDimension back2;
  back2.Doc = &doc;
  back2.ReadText(in2);
  EXPECT_EQ(back2.DimText, "h\\2\nEOF");
}
