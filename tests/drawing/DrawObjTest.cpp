#include <gtest/gtest.h>

#include "app/TextFile.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawObj.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {
class DrawObjTest : public DrawFixture {};
}  // namespace

TEST_F(DrawObjTest, ResolvesByLayerAttributes) {
  // Layer0: green, thickness 2, dash-dot at scale 0.5; Reinf: blue, thickness 8, solid at 1.
  struct Case {
    const char* layer;
    ColorRef colour;
    int thickness, lineType;
    double scale;
    bool selected;
    ColorRef wantColour;
    int wantThickness, wantType;
    double wantScale;
  };
  const Case cases[] = {
      {"", -1, -1, -1, 1.0, false, Rgb(0, 255, 0), 2, 3, 0.5},         // empty name: entry 0
      {"Nowhere", -1, -1, -1, 1.0, false, Rgb(0, 255, 0), 2, 3, 0.5},  // unknown name: entry 0
      {"Reinf", -1, -1, -1, 3.0, false, Rgb(0, 0, 255), 8, 0, 1.0},
      {"Reinf", Rgb(1, 2, 3), 4, 2, 3.0, false, Rgb(1, 2, 3), 4, 2, 3.0},  // own line type keeps its scale
      {"Reinf", Rgb(1, 2, 3), -1, -1, 3.0, true, Rgb(255, 0, 0), 8, 0, 1.0},  // selected: red
  };
  for (const Case& c : cases) {
    DrawObj o;
    o.Doc = &doc;
    o.Layer = c.layer;
    o.Color = c.colour;
    o.Thickness = c.thickness;
    o.LType = c.lineType;
    o.LTypeScale = c.scale;
    o.Selected = c.selected;
    ColorRef colour;
    int thickness, type;
    double scale;
    o.GetResolvedAttributes(colour, thickness, type, scale);
    EXPECT_EQ(colour, c.wantColour) << c.layer;
    EXPECT_EQ(thickness, c.wantThickness) << c.layer;
    EXPECT_EQ(type, c.wantType) << c.layer;
    EXPECT_EQ(scale, c.wantScale) << c.layer;
  }
  // Without a document nothing is resolved, not even the selection colour.
  DrawObj lone;
  lone.Selected = true;
  ColorRef colour;
  int thickness, type;
  double scale;
  lone.GetResolvedAttributes(colour, thickness, type, scale);
  EXPECT_EQ(colour, -1);
  EXPECT_EQ(thickness, -1);
}

TEST_F(DrawObjTest, SettersAdmitOnlyTheirRanges) {
  DrawObj o;
  const std::pair<int, int> thickness[] = {{0, 0}, {8, 8}, {9, -1}, {13, -1}, {-5, -1}};
  for (auto [in, want] : thickness) {
    o.SetThickness(in);
    EXPECT_EQ(o.Thickness, want) << in;
  }
  const std::pair<int, int> types[] = {{0, 0}, {4, 4}, {5, -1}, {-1, -1}};
  for (auto [in, want] : types) {
    o.SetLineType(in);
    EXPECT_EQ(o.LType, want) << in;
  }
}

TEST_F(DrawObjTest, BaseRecordFillsNamesAndWritesFixedDimensionStyle) {
  DrawObj o;
  o.Doc = &doc;
  o.DimStyle = "Mine";
  o.LType = 2;
  o.LTypeScale = 3.0;
  o.Thickness = 4;
  o.Color = Rgb(255, 0, 0);
  TextWriter out;
  o.WriteText(out);
  EXPECT_EQ(out.Text(), "Layer0  TextStyle  DimStyle001  2  3.000000  4  255\r\n");
  EXPECT_EQ(o.Layer, "Layer0");  // the default layer is fixed once written

  TextStream in;
  in.OpenText(out.Text());
  DrawObj back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back.Layer, "Layer0");
  EXPECT_EQ(back.TextStyle, "TextStyle");
  EXPECT_EQ(back.DimStyle, "DimStyle001");
  EXPECT_EQ(back.LType, 2);
  EXPECT_EQ(back.LTypeScale, 3.0);
  EXPECT_EQ(back.Thickness, 4);
  EXPECT_EQ(back.Color, 255);
}

TEST_F(DrawObjTest, CopyingAndEquality) {
  DrawObj a;
  a.Doc = &doc;
  a.Name = "a";
  a.Layer = "Reinf";
  a.EditCode = 7;
  a.ActiveGrip = 1;
  a.Highlighted = true;
  const DrawObj copy(a);
  EXPECT_EQ(copy.EditCode, -1);
  EXPECT_EQ(copy.ActiveGrip, -1);
  EXPECT_FALSE(copy.Highlighted);
  EXPECT_TRUE(copy.IsEqual(a));  // EditCode and ActiveGrip are not compared

  DrawObj b;
  b.CopyAttributes(a);
  EXPECT_EQ(b.Layer, "Reinf");
  EXPECT_EQ(b.Name, "");
  EXPECT_FALSE(b.IsEqual(a));

  // Between classes only the base attributes are copied.
  DrawLine line;
  line.SetPoints(Pt(1, 1, 0), Pt(2, 2, 0));
  line.CopyFrom(a);
  EXPECT_EQ(line.Layer, "Reinf");
  ExpectNear(line.GetTo(), Pt(2, 2, 0));
}

TEST_F(DrawObjTest, DefaultSnapAnswersTheCursorPointUnfound) {
  DrawObj o;
  o.Doc = &doc;
  bool found = true;
  // (150, −250) pixels at 100 pixels per metre, y downwards.
  ExpectNear(o.SnapIntersection({150, -250}, found), Pt(1.5, 2.5, 0));
  EXPECT_FALSE(found);
  doc.activeView = nullptr;
  found = true;
  ExpectNear(o.SnapTangent({150, -250}, found), Pt());
  EXPECT_FALSE(found);
}
