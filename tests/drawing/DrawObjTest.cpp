#include <gtest/gtest.h>

#include "base/TextFile.h"
#include <climits>
#include <memory>

#include "drawing/DrawBar.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawObj.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawTxt.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {
class DrawObjTest : public DrawFixture {};
}  // namespace

TEST_F(DrawObjTest, ResolvesByLayerAttributes) {
  // Layer0: green, thickness 2, dash-dot at scale 0.5; Reinf: blue, thickness 8, solid at 1.
  struct Case {
    const char* name;
    const char* layer;
    ColorRef colour;
    int thickness, lineType;
    double scale;
    bool selected;
    const char* surface;  // "screen", "paper" or "picture"
    ColorRef wantColour;
    int wantThickness, wantType;
    double wantScale;
  };
  const Case cases[] = {
      {"empty name: entry 0", "", -1, -1, -1, 1.0, false, "screen", Rgb(0, 255, 0), 2, 3, 0.5},
      {"unknown name: entry 0", "Nowhere", -1, -1, -1, 1.0, false, "screen", Rgb(0, 255, 0), 2, 3, 0.5},
      {"layer Reinf", "Reinf", -1, -1, -1, 3.0, false, "screen", Rgb(0, 0, 255), 8, 0, 1.0},
      {"own line type keeps its scale", "Reinf", Rgb(1, 2, 3), 4, 2, 3.0, false, "screen", Rgb(1, 2, 3), 4, 2, 3.0},
      {"selected: red", "Reinf", Rgb(1, 2, 3), -1, -1, 3.0, true, "screen", Rgb(255, 0, 0), 8, 0, 1.0},
      // The selection is the screen's: paper and the pictures of the drawing never show it.
      {"selected on paper: own colour", "Reinf", Rgb(1, 2, 3), -1, -1, 3.0, true, "paper", Rgb(1, 2, 3), 8, 0, 1.0},
      {"selected in a picture: own colour", "Reinf", Rgb(1, 2, 3), -1, -1, 3.0, true, "picture", Rgb(1, 2, 3), 8, 0,
       1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawObj o;
    o.Doc = &doc;
    o.Layer = c.layer;
    o.Color = c.colour;
    o.Thickness = c.thickness;
    o.LType = c.lineType;
    o.LTypeScale = c.scale;
    o.Selected = c.selected;
    FakeView surfaceView;
    FakeDevice surface;
    surface.printing = std::string(c.surface) == "paper";
    surfaceView.renderingImage = std::string(c.surface) == "picture";
    ColorRef colour;
    int thickness, type;
    double scale;
    o.GetResolvedAttributes(surfaceView, surface, colour, thickness, type, scale);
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
  FakeView screen;
  FakeDevice device;
  lone.GetResolvedAttributes(screen, device, colour, thickness, type, scale);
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

TEST_F(DrawObjTest, BaseRecordWithoutDocumentReadsBackWhole) {
  // Without a document the names of a document's entry 0 stand for the empty ones, so the
  // record keeps its seven tokens and the record after it stays in place.
  DrawObj lone;
  lone.LType = 1;
  lone.Color = 7;
  TextWriter out;
  lone.WriteText(out);
  out << "NEXT\r\n";
  EXPECT_EQ(out.Text(), "Layer001  TextStyle001  DimStyle001  1  1.000000  -1  7\r\nNEXT\r\n");
  EXPECT_EQ(lone.Layer, "");  // nothing is fixed without a document

  TextStream in;
  in.OpenText(out.Text());
  DrawObj back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back.Layer, "Layer001");
  EXPECT_EQ(back.TextStyle, "TextStyle001");
  EXPECT_EQ(back.LType, 1);
  EXPECT_EQ(back.Thickness, -1);
  EXPECT_EQ(back.Color, 7);
  std::string next;
  EXPECT_TRUE(in.Word(next));
  EXPECT_EQ(next, "NEXT");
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

TEST_F(DrawObjTest, HugeGripSizeKeepsHitRegionsInRange) {
  // A settings file may hold any grip size; the hit regions and boxes grown by it stay
  // around their object, within the device's range. Every object stands at model (1, −1),
  // device (100, 100).
  view.gripSize = INT_MAX;
  auto point = std::make_unique<DrawPoint>();
  point->SetPoint(Pt(1, -1, 0));
  auto text = std::make_unique<DrawTxt>();
  text->SetPosition(Pt(1, -1, 0));
  text->SetText("AB");
  auto bar = std::make_unique<DrawBar>();
  bar->SetPosition(Pt(1, -1, 0));
  bar->Length = 0.2;
  bar->Build();
  auto line = std::make_unique<DrawLine>();
  line->SetPoints(Pt(0.9, -1, 0), Pt(1.1, -1, 0));
  const std::pair<const char*, DrawObj*> objects[] = {
      {"point", point.get()}, {"text", text.get()}, {"bar", bar.get()}, {"line", line.get()}};
  for (const auto& [name, o] : objects) {
    SCOPED_TRACE(name);
    o->Doc = &doc;
    const std::optional<Region> r = o->GetRegion(view, false, nullptr);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Contains({100, 100}));
    const DeviceRect box = o->GetBoundingRect(view);
    EXPECT_TRUE(box.left <= 100 && 100 <= box.right && box.top <= 100 && 100 <= box.bottom);
    EXPECT_GE(box.left, -kDeviceLimit);
    EXPECT_LE(box.right, kDeviceLimit);
    for (const auto& polygon : r->Polygons())
      for (const DevicePoint& p : polygon) EXPECT_TRUE(std::abs(p.x) <= kDeviceLimit && std::abs(p.y) <= kDeviceLimit);
  }
}

TEST_F(DrawObjTest, FarModelPointsStayInTheDevicesRange) {
  // A record may place an object anywhere: its device points are held to the device's range,
  // and the regions and boxes built on them too.
  DrawLine far;
  far.Doc = &doc;
  far.SetPoints(Pt(1e300, -1e300, 0), Pt(-1e300, 1e300, 0));
  view.scroll = {-50, 70};
  const std::optional<Region> r = far.GetRegion(view, false, nullptr);
  ASSERT_TRUE(r);
  for (const auto& polygon : r->Polygons())
    for (const DevicePoint& p : polygon) EXPECT_TRUE(std::abs(p.x) <= kDeviceLimit && std::abs(p.y) <= kDeviceLimit);
  const DeviceRect box = far.GetBoundingRect(view);
  EXPECT_EQ(box.left, -kDeviceLimit);
  EXPECT_EQ(box.bottom, kDeviceLimit);
}
