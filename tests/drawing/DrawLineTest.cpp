#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawTxt.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawLineTest : public DrawFixture {
protected:
  DrawLine MakeLine(const Pt& a, const Pt& b) {
    DrawLine l;
    l.Doc = &doc;
    l.SetPoints(a, b);
    return l;
  }
};

}  // namespace

TEST_F(DrawLineTest, RecordRoundTrip) {
  DrawLine l = MakeLine(Pt(1, 2, 3), Pt(4.5, 5, 6));
  l.Color = 255;
  TextWriter out;
  l.WriteText(out);
  EXPECT_EQ(out.Text(),
            "DrawLine  1.000000 2.000000 3.000000 4.500000 5.000000 6.000000 "
            "Layer0  TextStyle  DimStyle001  -1  1.000000  -1  255\r\n");
  TextStream in;
  in.OpenText(out.Text());
  std::string tag;
  in >> tag;
  DrawLine back;
  back.Doc = &doc;
  back.ReadText(in);
  back.DimStyle = l.DimStyle = "";
  EXPECT_TRUE(back == l);
}

TEST_F(DrawLineTest, DxfLineEntity) {
  DrawLine l = MakeLine(Pt(0.1, 0.2, 0), Pt(1, 2, 0.5));
  l.LType = 1;
  l.Color = Rgb(255, 255, 0);
  DxfWriter out;
  l.WriteDxf(out);
  const std::vector<std::pair<int, std::string>> want = {
      {0, "LINE"},        {100, "AcDbEntity"}, {8, "Layer0"},       {6, "DASH"},         {62, "2"},
      {100, "AcDbLine"},  {10, "100.000000"},  {20, "200.000000"},  {30, "0.000000"},    {11, "1000.000000"},
      {21, "2000.000000"}, {31, "500.000000"}};
  EXPECT_EQ(DxfPairs(out), want);
  EXPECT_EQ(l.Layer, "Layer0");  // the empty name now holds the default layer

  // By layer writes BYLAYER; a name the document does not hold stays the entity's layer
  // (the file's layer table gives it a record with entry 0's look).
  l.LType = -1;
  l.Layer = "Nowhere";
  DxfWriter other;
  l.WriteDxf(other);
  EXPECT_EQ(DxfValues(other, 6), std::vector<std::string>{"BYLAYER"});
  EXPECT_EQ(DxfValues(other, 8), std::vector<std::string>{"Nowhere"});
}

TEST_F(DrawLineTest, DegenerateLineDrawsAndExportsNothing) {
  DrawLine l = MakeLine(Pt(1, 1, 0), Pt(1.00005, 1, 0));
  l.Draw(view, device);
  EXPECT_TRUE(view.lines.empty());
  DxfWriter out;
  l.WriteDxf(out);
  EXPECT_TRUE(out.Text().empty());
  TextWriter record;
  l.WriteText(record);
  EXPECT_FALSE(record.Text().empty());
}

TEST_F(DrawLineTest, DrawsWithResolvedAttributes) {
  DrawLine l = MakeLine(Pt(0, 0, 0), Pt(1, 0, 0));
  l.Selected = true;
  l.Draw(view, device);
  ASSERT_EQ(view.lines.size(), 1u);
  // Layer0: thickness 2 = 0.25 mm × 4000 px/m = 1 px; dash-dot at 0.5; red when selected.
  EXPECT_EQ(view.lines[0].width, 1);
  EXPECT_EQ(view.lines[0].lineType, 3);
  EXPECT_EQ(view.lines[0].lineTypeScale, 0.5);
  EXPECT_EQ(view.lines[0].colour, Rgb(255, 0, 0));
  EXPECT_TRUE(view.lines[0].selected);
}

TEST_F(DrawLineTest, HitBand) {
  // A thin line on screen: max(1 px, grip 4) + 1 = 5 pixels each side and beyond each end.
  DrawLine thin = MakeLine(Pt(0, 0, 0), Pt(1, 0, 0));  // device (0, 0) to (100, 0)
  std::optional<Region> r = thin.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->BoundingBox(), (DeviceRect{-5, -5, 105, 5}));
  EXPECT_TRUE(r->Contains({50, 4}));
  EXPECT_FALSE(r->Contains({50, 6}));
  EXPECT_FALSE(r->Contains({106, 0}));
  // 2 mm at 4000 px/m: 8 pixels, band 9.
  thin.Thickness = 8;
  r = thin.GetRegion(view, true, nullptr);
  EXPECT_EQ(r->BoundingBox(), (DeviceRect{-9, -9, 109, 9}));
  EXPECT_EQ(thin.GetBoundingRect(view), (DeviceRect{-9, -9, 109, 9}));
}

TEST_F(DrawLineTest, Snaps) {
  DrawLine l = MakeLine(Pt(0, 0, 0), Pt(1, 0, 0));
  bool found = false;
  // Exactly between the ends the end point snap answers To.
  ExpectNear(l.SnapEndPoint({50, 0}, found), Pt(1, 0, 0));
  EXPECT_TRUE(found);
  ExpectNear(l.SnapEndPoint({10, 3}, found), Pt(0, 0, 0));
  ExpectNear(l.SnapMidPoint({10, 3}, found), Pt(0.5, 0, 0));
  // Nearest to the reference (0.4, 0): the mid-point beats the end (0, 0).
  ExpectNear(l.SnapNearest({10, 3}, Pt(0.4, 0, 0), found), Pt(0.5, 0, 0));
  ExpectNear(l.SnapNearest({10, 3}, Pt(0.1, 0, 0), found), Pt(0, 0, 0));
}

TEST_F(DrawLineTest, ScrollPositionMovesTheWindowNotTheDrawing) {
  // (1, −1)–(2, −1) stands at device (100, 100)–(200, 100). Scrolled by (30, 20), the line is
  // still drawn there (the device shows it scrolled); its hit region is in client coordinates,
  // 30 and 20 less, and its bounding rectangle in device coordinates again. Band half-width:
  // max(0.00025 m × 4000 px/m, grip 4) + 1 = 5 px.
  view.scroll = {30, 20};
  DrawLine l = MakeLine(Pt(1, -1, 0), Pt(2, -1, 0));
  l.Draw(view, device);
  ASSERT_EQ(device.calls.size(), 1u);
  EXPECT_EQ(device.calls[0].points, (std::vector<DevicePoint>{{100, 100}, {200, 100}}));
  const std::optional<Region> r = l.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->BoundingBox(), (DeviceRect{65, 75, 175, 85}));
  EXPECT_TRUE(r->Contains({120, 80}));
  EXPECT_FALSE(r->Contains({150, 100}));
  // A text's region and box follow the same rule: "AB" (16 × 20 px) left and bottom aligned
  // at (100, 100) covers device x 100 … 116, y 80 … 100.
  DrawTxt t;
  t.Doc = &doc;
  t.SetPosition(Pt(1, -1, 0));
  t.SetText("AB");
  EXPECT_TRUE(t.GetRegion(view, true, nullptr)->Contains({78, 70}));
  const DeviceRect box = t.GetBoundingRect(view);
  EXPECT_TRUE(box.left <= 108 && 108 <= box.right && box.top <= 90 && 90 <= box.bottom);
  EXPECT_EQ(view.ScreenToWorld(150, 100), Pt(1.5, -1, 0));
}
