#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/TextFile.h"
#include "drawing/DrawPolyLine.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawPolyLineTest : public DrawFixture {
protected:
  // The counter-clockwise unit square at the origin on Layer0 (green).
  DrawPolyLine Square() {
    DrawPolyLine p;
    p.Doc = &doc;
    for (const Pt& v : {Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)}) p.polyline.Vertices.Add(v);
    return p;
  }
  std::vector<FakeDevice::Call> Polygons() const {
    std::vector<FakeDevice::Call> polygons;
    std::copy_if(device.calls.begin(), device.calls.end(), std::back_inserter(polygons),
                 [](const FakeDevice::Call& c) { return c.op == FakeDevice::Op::Polygon; });
    return polygons;
  }
};

}  // namespace

TEST_F(DrawPolyLineTest, FillAndLines) {
  struct Case {
    const char* what;
    bool solid, hideline, selected, transparent;
    int pattern;
    ColorRef fillColour;
    std::size_t polygons, lines;
    Brush::Kind brush;
    ColorRef brushColour;
    HatchStyle hatch;
  };
  const ColorRef green = Rgb(0, 255, 0), grey = Rgb(200, 200, 200);
  const Case cases[] = {
      {"fill alone", true, true, false, true, 0, grey, 1, 0, Brush::Kind::Solid, grey, HatchStyle::Cross},
      {"no fill, no lines", false, true, false, true, 0, grey, 0, 0, Brush::Kind::None, 0, HatchStyle::Cross},
      {"white is the line colour", true, false, false, true, 0, Rgb(255, 255, 255), 1, 4, Brush::Kind::Solid, green,
       HatchStyle::Cross},
      {"white when selected", true, false, true, true, 0, Rgb(255, 255, 255), 1, 4, Brush::Kind::Solid,
       Rgb(255, 0, 0), HatchStyle::Cross},
      {"by layer is the line colour", true, false, false, true, 0, -1, 1, 4, Brush::Kind::Solid, green,
       HatchStyle::Cross},
      {"hatch 1", false, false, false, false, 1, grey, 1, 4, Brush::Kind::Hatch, green, HatchStyle::BackwardDiagonal},
      {"hatch 7 is a cross", false, false, false, true, 7, grey, 1, 4, Brush::Kind::Hatch, green, HatchStyle::Cross},
  };
  for (const Case& c : cases) {
    device.calls.clear();
    view.lines.clear();
    DrawPolyLine p = Square();
    p.SetPattern(c.pattern);
    if (c.solid) p.SetSolid(true);
    p.Hideline = c.hideline;
    p.Selected = c.selected;
    p.Transparent = c.transparent;
    p.FillColor = c.fillColour;
    p.Draw(view, device);
    const std::vector<FakeDevice::Call> polygons = Polygons();
    ASSERT_EQ(polygons.size(), c.polygons) << c.what;
    EXPECT_EQ(view.lines.size(), c.lines) << c.what;
    if (polygons.empty()) continue;
    EXPECT_EQ(polygons[0].brush.kind, c.brush) << c.what;
    EXPECT_EQ(polygons[0].brush.colour, c.brushColour) << c.what;
    if (c.brush == Brush::Kind::Hatch) {
      EXPECT_EQ(polygons[0].brush.hatch, c.hatch) << c.what;
    }
    EXPECT_FALSE(polygons[0].pen.visible) << c.what;
    EXPECT_EQ(polygons[0].backgroundMode, c.transparent ? BackgroundMode::Transparent : BackgroundMode::Opaque);
    EXPECT_EQ(polygons[0].points.size(), 4u) << c.what;
  }
  // The device's pen, brush and mode are put back.
  EXPECT_EQ(device.GetBrush().kind, Brush::Kind::None);
  EXPECT_TRUE(device.GetPen().visible);
}

TEST_F(DrawPolyLineTest, PrintingBlackAndWhite) {
  doc.blackAndWhite = true;
  device.printing = true;
  DrawPolyLine p = Square();
  p.SetSolid(true);
  p.FillColor = Rgb(200, 200, 200);
  p.Draw(view, device);
  ASSERT_EQ(Polygons().size(), 1u);
  EXPECT_EQ(Polygons()[0].brush.colour, Rgb(255, 255, 255));
  EXPECT_EQ(view.lines[0].colour, 0);
}

TEST_F(DrawPolyLineTest, LongRingFillsFromItsFirst80Vertices) {
  DrawPolyLine p;
  p.Doc = &doc;
  for (int i = 0; i < 100; ++i) {
    const double a = kTwoPi * i / 100;
    p.polyline.Vertices.Add(Pt(std::cos(a), std::sin(a), 0));
  }
  p.SetSolid(true);
  p.Draw(view, device);
  ASSERT_EQ(Polygons().size(), 1u);
  EXPECT_EQ(Polygons()[0].points.size(), 80u);
  EXPECT_EQ(view.lines.size(), 100u);
}

TEST_F(DrawPolyLineTest, OpenBandWithOutline) {
  DrawPolyLine p;
  p.Doc = &doc;
  for (const Pt& v : {Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0)}) p.polyline.Vertices.Add(v);
  p.polyline.SetClosed(false);
  p.polyline.Inside = true;
  p.polyline.SetDistInside(0, 0.1);
  p.polyline.SetDistInside(1, 0.1);
  p.polyline.Update();
  p.SetSolid(true);
  p.Draw(view, device);
  // Fill: the chain out, the inside outline (0,0.1) (0.9,0.1) (0.9,1) back.
  ASSERT_EQ(Polygons().size(), 1u);
  const std::vector<DevicePoint> want = {{0, 0}, {100, 0}, {100, -100}, {90, -100}, {90, -10}, {0, -10}};
  EXPECT_EQ(Polygons()[0].points, want);
  // Lines: two chain segments, two outline segments, the two end connectors.
  ASSERT_EQ(view.lines.size(), 6u);
  ExpectNear(view.lines[4].a, Pt(0, 0.1, 0), 1e-12);
  ExpectNear(view.lines[4].b, Pt(0, 0, 0));
  ExpectNear(view.lines[5].a, Pt(0.9, 1, 0), 1e-12);
  ExpectNear(view.lines[5].b, Pt(1, 1, 0));
}

TEST_F(DrawPolyLineTest, WallEdges) {
  DrawPolyLine p = Square();
  p.polyline.Height = 0.5;
  p.Draw(view, device);
  // Four base edges, four vertical edges, four top edges, one more vertical at the first vertex.
  EXPECT_EQ(view.lines.size(), 13u);
  ExpectNear(view.lines.back().a, Pt(0, 0, 0.5));
  ExpectNear(view.lines.back().b, Pt(0, 0, 0));
  ExpectNear(p.GetMaxPoint(&view), Pt(1, 1, 0));
}

TEST_F(DrawPolyLineTest, RegionAndSnaps) {
  DrawPolyLine p = Square();  // device (0,0) (100,0) (100,−100) (0,−100)
  p.polyline.SetClosed(false);
  const std::optional<Region> r = p.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Contains({50, 3}));     // on the first segment
  EXPECT_FALSE(r->Contains({50, -50}));  // inside the area, away from the chain
  EXPECT_FALSE(r->Contains({3, -50}));   // the open ring has no closing segment
  bool found = false;
  ExpectNear(p.SnapEndPoint({95, -90}, found), Pt(1, 1, 0));
  EXPECT_TRUE(found);
  // The closing segment's mid-point (0, 0.5) is a candidate also for an open polyline.
  ExpectNear(p.SnapMidPoint({2, -48}, found), Pt(0, 0.5, 0));
}

TEST_F(DrawPolyLineTest, RecordRoundTrip) {
  DrawPolyLine p;
  p.Doc = &doc;
  p.polyline.Vertices.Add(Pt(0, 0, 0));
  p.polyline.Vertices.Add(Pt(1, 2, 0));
  p.SetPattern(2);
  TextWriter out;
  p.WriteText(out);
  EXPECT_EQ(out.Text(),
            "DrawPolyLine  0  0  0  \r\n1  0.000000  \r\n1  0.000000\r\n2\r\n"
            "0.000000 0.000000 0.000000 \r\n1.000000 2.000000 0.000000 \r\n0.000000  1  "
            "0  0  2  1  Layer0  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\n");
  // A record with Solid 1 and Pattern 2 reads as a hatch.
  std::string text = out.Text();
  text.replace(text.find("0  0  2  1  Layer0"), 18, "1  0  2  1  Reinf ");
  TextStream in;
  in.OpenText(text);
  std::string tag;
  in >> tag;
  DrawPolyLine back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_FALSE(back.Solid);
  EXPECT_EQ(back.Pattern, 2);
  EXPECT_EQ(back.Layer, "Reinf");
  EXPECT_TRUE(back.polyline == p.polyline);
}

TEST_F(DrawPolyLineTest, DxfPolylineEntity) {
  DrawPolyLine p;
  p.Doc = &doc;
  p.Layer = "Reinf";
  p.LType = 4;
  p.polyline.Vertices.Add(Pt(0, 0, 0));
  p.polyline.Vertices.Add(Pt(0.5, 0.25, 0));
  DxfWriter out;
  p.WriteDxf(out);
  const std::vector<std::pair<int, std::string>> want = {
      {0, "POLYLINE"},     {100, "AcDbEntity"},       {8, "Reinf"},       {6, "DASHDOTDOT"}, {62, "256"},
      {100, "AcDb2dPolyline"}, {66, "1"},             {10, "0.000000"},   {20, "0.000000"},  {30, "0.000000"},
      {70, "1"},
      {0, "VERTEX"},       {100, "AcDbEntity"},       {8, "Reinf"},       {100, "AcDbVertex"}, {100, "AcDb2dVertex"},
      {10, "0.000000"},    {20, "0.000000"},          {30, "0.000000"},   {70, "0"},
      {0, "VERTEX"},       {100, "AcDbEntity"},       {8, "Reinf"},       {100, "AcDbVertex"}, {100, "AcDb2dVertex"},
      {10, "500.000000"},  {20, "250.000000"},        {30, "0.000000"},   {70, "0"},
      {0, "SEQEND"},       {100, "AcDbEntity"},       {8, "Reinf"}};
  EXPECT_EQ(DxfPairs(out), want);

  // Vertices at different heights make a 3-D polyline; an unknown layer stays the layer of
  // the polyline, its vertices and its end.
  p.polyline.Vertices[1].z = 1;
  p.Layer = "Nowhere";
  DxfWriter raised;
  p.WriteDxf(raised);
  EXPECT_EQ(DxfValues(raised, 70), (std::vector<std::string>{"9", "32", "32"}));
  EXPECT_EQ(DxfValues(raised, 8), (std::vector<std::string>{"Nowhere", "Nowhere", "Nowhere", "Nowhere"}));

  // A fill without lines writes no outline.
  p.Hideline = true;
  p.SetSolid(true);
  DxfWriter hidden;
  p.WriteDxf(hidden);
  EXPECT_TRUE(hidden.Text().empty());
}

TEST_F(DrawPolyLineTest, DxfColourIsTheColourTheScreenShows) {
  // The file holds no fills: a polyline filled in a colour of its own is written in it, one
  // filled in white or by layer (the line colour) and one without fill in its line colour.
  // A fill without lines is written, as its outline, only as a part of its own.
  struct Case {
    const char* name;
    bool solid, hideline, outlineInDxf;
    ColorRef fill;
    std::vector<std::string> colour;  // group 62, none when nothing is written
  };
  const ColorRef blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0);
  const Case cases[] = {
      {"lines only", false, false, false, blue, {"1"}},
      {"filled in its own colour", true, false, false, blue, {"5"}},
      {"filled in white", true, false, false, Rgb(255, 255, 255), {"1"}},
      {"filled by layer", true, false, false, kByLayer, {"1"}},
      {"fill under lines of their own", true, true, false, blue, {}},
      {"a part of its own", true, true, true, blue, {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawPolyLine p;
    p.Doc = &doc;
    p.Layer = "Reinf";
    p.Color = red;
    p.polyline.Vertices.Add(Pt(0, 0, 0));
    p.polyline.Vertices.Add(Pt(0.5, 0.25, 0));
    p.polyline.Vertices.Add(Pt(0, 0.25, 0));
    p.SetSolid(c.solid);
    p.Hideline = c.hideline;
    p.OutlineInDxf = c.outlineInDxf;
    p.FillColor = c.fill;
    DxfWriter out;
    p.WriteDxf(out);
    EXPECT_EQ(DxfValues(out, 62), c.colour);
    if (!c.colour.empty()) {
      EXPECT_EQ(DxfValues(out, 70).front(), "1") << "closed";
    }
  }
}
