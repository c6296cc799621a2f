#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DrawUserTxt.h"
#include "DrawFixture.h"
#include "PtAssert.h"

namespace {

class DrawTxtTest : public DrawFixture {
protected:
  // A text at model (1, −1): device (100, 100).
  template <class T>
  T Make(const std::string& content) {
    T t;
    t.Doc = &doc;
    t.SetPosition(Pt(1, -1, 0));
    t.SetText(content);
    return t;
  }
  const FakeDevice::Call& TextCall() const {
    for (const FakeDevice::Call& c : device.calls)
      if (c.op == FakeDevice::Op::Text) return c;
    static const FakeDevice::Call none{};
    ADD_FAILURE() << "no text drawn";
    return none;
  }
};

}  // namespace

TEST_F(DrawTxtTest, DrawsAtItsReferencePoint) {
  struct Case {
    const char* name;
    int horz, vert;
    double offset;
    DevicePoint at;
    TextAlign::Horz h;
    TextAlign::Vert v;
  };
  const Case cases[] = {
      {"Middle: the bottom-aligned text half its cell height (20 / 2) lower.",
       1, 1, 0.0, {100, 110}, TextAlign::Horz::Centre, TextAlign::Vert::Bottom},
      {"horz 0", 0, 0, 0.0, {100, 100}, TextAlign::Horz::Left, TextAlign::Vert::Top},
      {"horz 2", 2, 3, 0.0, {100, 100}, TextAlign::Horz::Right, TextAlign::Vert::Baseline},
      {"horz 7", 7, 9, 0.0, {100, 100}, TextAlign::Horz::Left, TextAlign::Vert::Bottom},
      {"0.002 m on paper at 4000 pixels per metre: 8 pixels lower.",
       0, 2, 0.002, {100, 108}, TextAlign::Horz::Left, TextAlign::Vert::Bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    DrawTxt t = Make<DrawTxt>("AB");
    t.HorzAlign = c.horz;
    t.VertAlign = c.vert;
    t.BaselineOffset = c.offset;
    t.Draw(view, device);
    const FakeDevice::Call& call = TextCall();
    EXPECT_EQ(call.points[0], c.at) << c.horz << c.vert;
    EXPECT_EQ(call.align.horz, c.h);
    EXPECT_EQ(call.align.vert, c.v);
    EXPECT_EQ(call.textColour, Rgb(0, 255, 0));  // style by layer: Layer0's green
    EXPECT_EQ(call.backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(call.text, "AB");
  }
  // The grip moves with the offset.
  DrawTxt t = Make<DrawTxt>("AB");
  t.BaselineOffset = 0.002;
  t.DrawGrips(view, device);
  EXPECT_EQ(view.grips.back(), (DevicePoint{100, 108}));
}

TEST_F(DrawTxtTest, HighlightedValueStandsOnABackground) {
  DrawTxt t = Make<DrawTxt>("250");
  t.Highlighted = true;
  t.Draw(view, device);
  EXPECT_EQ(TextCall().text, " 250 ");
  EXPECT_EQ(TextCall().backgroundColour, Rgb(242, 245, 252));
  EXPECT_EQ(TextCall().backgroundMode, BackgroundMode::Opaque);
  // Not when rendering an image, and the device's state is put back.
  EXPECT_EQ(device.GetBackgroundColour(), Rgb(255, 255, 255));
  device.calls.clear();
  view.renderingImage = true;
  t.Draw(view, device);
  EXPECT_EQ(TextCall().text, "250");
}

TEST_F(DrawTxtTest, OwnColourAndStyleBackground) {
  struct Case {
    const char* name;
    ColorRef own, background;
    bool transparent, selected, printing;
    ColorRef wantText, wantBackground;
    BackgroundMode wantMode;
  };
  constexpr ColorRef red = Rgb(255, 0, 0), green = Rgb(0, 151, 95), blue = Rgb(0, 0, 255);
  constexpr ColorRef white = Rgb(255, 255, 255);  // the device's own background
  const Case cases[] = {
      {"own colour", red, kByLayer, true, false, false, red, white, BackgroundMode::Transparent},
      {"by layer", kByLayer, kByLayer, true, false, false, Rgb(0, 255, 0), white, BackgroundMode::Transparent},
      {"selected stays red", blue, kByLayer, true, true, false, red, white, BackgroundMode::Transparent},
      {"on the style's background", red, green, false, false, false, red, green, BackgroundMode::Opaque},
      {"transparent: no box", red, green, true, false, false, red, green, BackgroundMode::Transparent},
      // Printed black and white: black letters on white.
      {"black and white", red, green, false, false, true, 0, white, BackgroundMode::Opaque},
  };
  doc.blackAndWhite = true;  // matters only when printing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    device.printing = c.printing;
    doc.textStyles[0].BackgroundColor = c.background;
    DrawTxt t = Make<DrawTxt>("Failed");
    t.Color = c.own;
    t.Transparent = c.transparent;
    t.Selected = c.selected;
    t.Draw(view, device);
    EXPECT_EQ(TextCall().textColour, c.wantText);
    EXPECT_EQ(TextCall().backgroundColour, c.wantBackground);
    EXPECT_EQ(TextCall().backgroundMode, c.wantMode);
    EXPECT_EQ(doc.textStyles[0].Color, kByLayer);  // the style keeps its own
  }
}

TEST_F(DrawTxtTest, RegionIsTheEnlargedBoxAboutItsCentre) {
  // "ABCD": extent 32 × 20, hw 16, hh 10; centred in both directions the centre is (100, 100);
  // corners 1.1·hw = 17 and 1.1·hh = 11 out, the sides 2.2·hw = 35 and 2.2·hh = 22 long.
  DrawTxt t = Make<DrawTxt>("ABCD");
  t.HorzAlign = 1;
  t.VertAlign = 1;
  std::optional<Region> r = t.GetRegion(view, true, nullptr);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->BoundingBox(), (DeviceRect{83, 89, 118, 111}));
  EXPECT_TRUE(r->Contains({100, 100}));
  EXPECT_FALSE(r->Contains({130, 100}));
  // Left and bottom aligned, the box lies right of and above the insertion point.
  t.HorzAlign = 0;
  t.VertAlign = 2;
  EXPECT_EQ(t.GetRegion(view, true, nullptr)->BoundingBox(), (DeviceRect{99, 79, 134, 101}));
  view.device = nullptr;
  EXPECT_FALSE(t.GetRegion(view, true, nullptr));
}

TEST_F(DrawTxtTest, UserTextKeepsTheSelectionAndMarksAHit) {
  DrawUserTxt u = Make<DrawUserTxt>("Note");
  u.HorzAlign = 1;
  u.VertAlign = 1;
  u.Selected = true;
  u.Draw(view, device);
  EXPECT_TRUE(u.Selected);
  // Drawn 3.5 mm high: 0.0035 × 100 px/m × N 10 = 3.5 px capitals, × 20/14 = 5 px cell.
  EXPECT_EQ(TextCall().font.height, 5);
  EXPECT_EQ(doc.textStyles[0].Height, 0.0025);  // the style's own height is back

  const DevicePoint inside{100, 100}, outside{300, 300};
  u.GetRegion(view, true, &inside);
  EXPECT_EQ(u.EditCode, 300);
  u.GetRegion(view, false, nullptr);  // an invalidation changes nothing
  EXPECT_EQ(u.EditCode, 300);
  u.GetRegion(view, true, &outside);
  EXPECT_EQ(u.EditCode, -1);
}

TEST_F(DrawTxtTest, Records) {
  DrawUserTxt u = Make<DrawUserTxt>("Wand Süd");
  u.Angle = 90;
  u.Italic = true;
  TextWriter out;
  u.WriteText(out);
  EXPECT_EQ(out.Text(),
            "DrawUserTxt 1.000000 -1.000000 0.000000 90.000000 1 0 3 "
            "Layer0  TextStyle  DimStyle001  -1  1.000000  -1  -1\r\n"
            " 0.003500 1 0 0 \r\nWand Süd\r\n");
  TextStream in;
  in.OpenText(out.Text());
  std::string tag;
  in >> tag;
  DrawUserTxt back;
  back.Doc = &doc;
  back.ReadText(in);
  EXPECT_EQ(back.DimStyle, "DimStyle001");
  u.DimStyle = back.DimStyle;
  EXPECT_TRUE(back == u);
  EXPECT_TRUE(back.Italic);
  EXPECT_EQ(back.Height, 0.0035);

  DrawTxt t = Make<DrawTxt>(std::string(300, 'x'));  // a long line reads back whole
  TextWriter plain;
  t.WriteText(plain);
  EXPECT_EQ(plain.Text().substr(0, 58), "DrawTxt  1.000000 -1.000000 0.000000 0.000000  1  0  2  La");
  TextStream in2;
  in2.OpenText(plain.Text() + "DrawTxt");
  in2 >> tag;
  DrawTxt back2;
  back2.ReadText(in2);
  EXPECT_EQ(back2.Content, t.Content);
  in2 >> tag;
  EXPECT_EQ(tag, "DrawTxt");
}

TEST_F(DrawTxtTest, StoredTextStaysOnItsLine) {
  // A user text holding the end marker, a section name, a line break and a backslash, between
  // two other records, and a section after them.
  const std::string tricky = "EOF\n[CJOINTSYSTEMS]\nC:\\new\\EOF";
  TextWriter out;
  for (const std::string& content : {std::string("before"), tricky, std::string("after")}) {
    DrawUserTxt u = Make<DrawUserTxt>(content);
    u.WriteText(out);
  }
  out << "[ARCS]\r\n";
  EXPECT_NE(out.Text().find("EOF\\n[CJOINTSYSTEMS]\\nC:\\\\new"), std::string::npos);
  TextStream in;
  in.OpenText(out.Text());
  for (const std::string& content : {std::string("before"), tricky, std::string("after")}) {
    std::string tag;
    in >> tag;
    EXPECT_EQ(tag, "DrawUserTxt");
    DrawUserTxt back;
    back.ReadText(in);
    EXPECT_EQ(back.Content, content);
  }
  EXPECT_FALSE(in.Failed());
  EXPECT_TRUE(FindSection(in, "[ARCS]"));
  // A plain text and a dimension's own text use the same escape.
  DrawTxt t = Make<DrawTxt>("a\r\nb");
  TextWriter plain;
  t.WriteText(plain);
  plain << "DrawTxt";
  TextStream in2;
  in2.OpenText(plain.Text());
  std::string tag;
  in2 >> tag;
  DrawTxt back;
  back.ReadText(in2);
  EXPECT_EQ(back.Content, "a\nb");
  in2 >> tag;
  EXPECT_EQ(tag, "DrawTxt");
}

TEST_F(DrawTxtTest, DxfTextKeepsItsLettersWhereTheScreenShowsThem) {
  // A reader draws blanks as wide as its own font makes them: the file holds the letters
  // without the blanks around them, moved along the text by the blanks' width here, 0.65
  // character widths: 0.65 × 0.000875 m × N 10 = 5.6875 mm a blank. The text stands at
  // (1000, −1000) mm.
  struct Case {
    const char* name;
    const char* content;
    int horzAlign;
    double angle;
    std::vector<std::string> x, y, text;  // groups 10, 20 and 1; none when nothing is written
  };
  const Case cases[] = {
      {"two blanks before, left", "  AB", 0, 0.0, {"1011.375000"}, {"-1000.000000"}, {"AB"}},
      {"a blank after, left", "AB ", 0, 0.0, {"1000.000000"}, {"-1000.000000"}, {"AB"}},
      {"a blank after, right", "AB ", 2, 0.0, {"994.312500"}, {"-1000.000000"}, {"AB"}},
      {"one before, three after, centred", " AB   ", 1, 0.0, {"994.312500"}, {"-1000.000000"}, {"AB"}},
      {"two blanks before, upright", "  AB", 0, 90.0, {"1000.000000"}, {"-988.625000"}, {"AB"}},
      {"blanks between the letters stay", "A  B", 0, 0.0, {"1000.000000"}, {"-1000.000000"}, {"A  B"}},
      {"nothing but blanks", "   ", 0, 0.0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawTxt t = Make<DrawTxt>(c.content);
    t.HorzAlign = c.horzAlign;
    t.Angle = c.angle;
    DxfWriter out;
    t.WriteDxf(out);
    EXPECT_EQ(DxfValues(out, 10), c.x);
    EXPECT_EQ(DxfValues(out, 20), c.y);
    EXPECT_EQ(DxfValues(out, 11), c.x) << "the second alignment point";
    EXPECT_EQ(DxfValues(out, 1), c.text);
  }
}

TEST_F(DrawTxtTest, DxfTextEntity) {
  DrawUserTxt u = Make<DrawUserTxt>("Süd");
  u.HorzAlign = 2;
  u.VertAlign = 0;
  u.Angle = 30;
  DxfWriter out;
  u.WriteDxf(out);
  // A user text's own height, as the screen draws it (the style's is 0.0025 m):
  // 0.0035 × 1000 × N 10 = 35 mm; its width 0.4 × its height gives the factor 0.4.
  const std::vector<std::pair<int, std::string>> want = {
      {0, "TEXT"},          {100, "AcDbEntity"},   {8, "Layer0"},        {6, "BYLAYER"},     {62, "256"},
      {100, "AcDbText"},    {10, "1000.000000"},   {20, "-1000.000000"}, {30, "0.000000"},   {40, "35.000000"},
      {41, "0.400000"},     {50, "30.000000"},     {7, "TextStyle"},     {72, "2"},          {11, "1000.000000"},
      {21, "-1000.000000"}, {31, "0.000000"},      {1, "Süd"},           {100, "AcDbText"},  {73, "3"}};
  EXPECT_EQ(DxfPairs(out), want);
  // The text stays UTF-8 until the file's bytes are taken in Windows-1252.
  EXPECT_NE(out.Bytes().find("\r\nS\xFC" "d\r\n"), std::string::npos);

  // Underlined style: "%%u" round the content; baseline and left give 73 = 0, 72 = 0.
  doc.textStyles[0].Underline = true;
  DrawTxt t = Make<DrawTxt>("A");
  t.VertAlign = 3;
  DxfWriter under;
  t.WriteDxf(under);
  EXPECT_EQ(DxfValues(under, 1), std::vector<std::string>{"%%uA%%u"});
  EXPECT_EQ(DxfValues(under, 72), std::vector<std::string>{"0"});
  EXPECT_EQ(DxfValues(under, 73), std::vector<std::string>{"0"});

  // The user text's own underline and colour take the place of the style's (underlined,
  // by layer), as on screen; the style keeps its own.
  struct Case {
    const char* name;
    double height;
    bool underline;
    ColorRef colour;
    const char* h40;
    const char* text;
    const char* aci;
  };
  const Case cases[] = {{"5 mm, not underlined, by layer", 0.005, false, kByLayer, "50.000000", "A", "256"},
                        {"20 mm, underlined, red", 0.02, true, Rgb(255, 0, 0), "200.000000", "%%uA%%u", "1"},
                        {"80 mm, dark red C00000 → 12 (A50000)", 0.08, false, Rgb(192, 0, 0), "800.000000", "A", "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawUserTxt own = Make<DrawUserTxt>("A");
    own.Height = c.height;
    own.Underline = c.underline;
    own.Color = c.colour;
    DxfWriter written;
    own.WriteDxf(written);
    EXPECT_EQ(DxfValues(written, 40), std::vector<std::string>{c.h40});
    EXPECT_EQ(DxfValues(written, 1), std::vector<std::string>{c.text});
    EXPECT_EQ(DxfValues(written, 62), std::vector<std::string>{c.aci});
    EXPECT_TRUE(doc.textStyles[0].Underline);
    EXPECT_EQ(doc.textStyles[0].Height, 0.0025);
  }
  // A text of the drawings without a colour of its own takes the style's.
  doc.textStyles[0].Color = Rgb(0, 151, 95);  // element green → 112
  DxfWriter styled;
  t.WriteDxf(styled);
  EXPECT_EQ(DxfValues(styled, 62), std::vector<std::string>{"112"});

  DxfWriter empty;
  Make<DrawTxt>("").WriteDxf(empty);
  EXPECT_TRUE(empty.Text().empty());
}

TEST_F(DrawTxtTest, BoundingPointsAndTransforms) {
  DrawTxt t = Make<DrawTxt>("AB");
  // Max: (0.000875 × 10 × 2, 0.0025 × 10) beyond the insertion point.
  ExpectNear(t.GetMaxPoint(&view), Pt(1.0175, -0.975, 0), 1e-12);
  // Min, bottom-aligned: 0.0025 × 10 × 0.2 = 0.005 lower.
  ExpectNear(t.GetMinPoint(&view), Pt(1, -1.005, 0), 1e-12);
  t.Rotate(2, Pt(), kHalfPi);
  ExpectNear(t.At, Pt(1, 1, 0), 1e-12);
  EXPECT_EQ(t.Angle, 0.0);
  const std::unique_ptr<DrawObj> moved = t.CreateMovedCopy(Pt(1, 0, 0));
  ExpectNear(static_cast<DrawTxt&>(*moved).At, Pt(2, 1, 0), 1e-12);
}
