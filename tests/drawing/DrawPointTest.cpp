/*
 * Tests how a DrawPoint draws its marker for each mode, how the marker scales with the document's
 * drawing scale, its selection colour, its hit region, its text record and its DXF output. Every
 * point is built through MakePoint on the fixture's document, and the fixture's view collects each
 * drawn line so counts and endpoints can be checked.
 */
#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DrawPoint.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawPointTest : public DrawFixture {
protected:
  // The point gets the fixture's document, which its layer attributes and record names are looked
  // up in.
  DrawPoint MakePoint(int mode, const Pt& p) {
    DrawPoint d;
    d.Doc = &doc;
    d.Mode = mode;
    d.SetPoint(p);
    return d;
  }
};

}  // namespace

TEST_F(DrawPointTest, MarkerStrokesByMode) {
  // Lines drawn: the visible strokes, 4 for the square, 32 chords for the circle.
  const std::pair<int, std::size_t> cases[] = {
      {0, 0},  {1, 0},  {2, 2},  {3, 2},  {4, 1},  {5, 32}, {6, 32}, {7, 34}, {8, 34}, {9, 33},  {10, 4},
      {11, 4}, {12, 6}, {13, 6}, {14, 5}, {15, 36}, {16, 36}, {17, 38}, {18, 38}, {19, 37}, {25, 0}, {-1, 0}};
  for (auto [mode, lines] : cases) {
    // The view keeps every line drawn, so it is cleared before each mode to count only that mode's
    // strokes.
    view.lines.clear();
    MakePoint(mode, Pt(1, 1, 0)).Draw(view, device);
    EXPECT_EQ(view.lines.size(), lines) << "mode " << mode;
  }
}

TEST_F(DrawPointTest, MarkerSizeFollowsTheDrawingScale) {
  // 1:20: half size h = 20 × 0.001 × 0.5 = 0.01 m.
  doc.drawingScale = 20;
  // Mode 2 draws a vertical stroke, then a horizontal one, each reaching h = 0.01 m from (1, 1).
  MakePoint(2, Pt(1, 1, 0)).Draw(view, device);
  ASSERT_EQ(view.lines.size(), 2u);
  ExpectNear(view.lines[0].a, Pt(1, 1.01, 0), 1e-12);
  ExpectNear(view.lines[0].b, Pt(1, 0.99, 0), 1e-12);
  ExpectNear(view.lines[1].a, Pt(0.99, 1, 0), 1e-12);
  ExpectNear(view.lines[1].b, Pt(1.01, 1, 0), 1e-12);
  // Mode 7: strokes reach 2h = 0.02, the circle has radius h = 0.01 (its first chord
  // starts at 0°).
  view.lines.clear();
  MakePoint(7, Pt(1, 1, 0)).Draw(view, device);
  ASSERT_EQ(view.lines.size(), 34u);
  ExpectNear(view.lines[0].a, Pt(1, 1.02, 0), 1e-12);
  ExpectNear(view.lines[2].a, Pt(1.01, 1, 0), 1e-12);
}

TEST_F(DrawPointTest, SelectedMarkerIsRed) {
  DrawPoint p = MakePoint(3, Pt(1, 1, 0));
  p.Selected = true;
  p.Draw(view, device);
  ASSERT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.lines[0].colour, Rgb(255, 0, 0));
}

TEST_F(DrawPointTest, RegionLiesAroundThePointOnly) {
  // At 100 pixels per metre with y downwards, model (1, −1) lands on device (100, 100).
  DrawPoint p = MakePoint(2, Pt(1, -1, 0));  // device (100, 100)
  p.Draw(view, device);
  const std::optional<Region> r = p.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Contains({100, 100}));
  EXPECT_TRUE(r->Contains({104, 100}));
  EXPECT_FALSE(r->Contains({120, 100}));
  EXPECT_FALSE(r->Contains({0, 0}));  // not the corner of the client area
}

TEST_F(DrawPointTest, RecordAndDxf) {
  DrawPoint p = MakePoint(0, Pt());
  TextWriter out;
  p.WriteText(out);
  EXPECT_EQ(out.Text(),
            "DrawPoint  0  0.000000 0.000000 0.000000 Layer0  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\n");
  TextStream in;
  // The type tag is read by the caller, so the input starts at the mode.
  in.OpenText("4  1.5 2.5 3.5 Reinf  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\n");
  DrawPoint back;
  back.ReadText(in);
  EXPECT_EQ(back.Mode, 4);
  ExpectNear(back.Point, Pt(1.5, 2.5, 3.5));
  EXPECT_EQ(back.Layer, "Reinf");

  // DXF holds millimetres, so 0.001 m becomes 1.000000, and blue becomes colour number 5.
  DrawPoint q = MakePoint(5, Pt(0.001, 0.002, 0));
  q.Layer = "Reinf";
  q.Color = Rgb(0, 0, 255);
  DxfWriter dxf;
  q.WriteDxf(dxf);
  const std::vector<std::pair<int, std::string>> want = {
      {0, "POINT"}, {100, "AcDbEntity"}, {8, "Reinf"}, {6, "BYLAYER"}, {62, "5"},
      {100, "AcDbPoint"}, {10, "1.000000"}, {20, "2.000000"}, {30, "0.000000"}};
  EXPECT_EQ(DxfPairs(dxf), want);
  // Two points that differ only in their mode are equal.
  EXPECT_TRUE(MakePoint(1, Pt(1, 1, 0)) == MakePoint(2, Pt(1, 1, 0)));
}
