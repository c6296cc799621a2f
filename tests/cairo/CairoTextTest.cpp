#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "CairoFixture.h"

namespace {

class CairoTextTest : public CairoFixture {
protected:
  // Arial is not among the test fonts: DejaVu Sans stands in.
  static LogFont Font(int height, int width = 0, int escapement = 0) {
    LogFont f;
    f.faceName = "Arial";
    f.height = height;
    f.width = width;
    f.escapement = f.orientation = escapement;
    return f;
  }
};

const char* const kSample = "Hgxy";

struct Alignment {
  const char* name;
  TextAlign align;
};

const Alignment kAlignments[] = {
    {"left top", {TextAlign::Horz::Left, TextAlign::Vert::Top}},
    {"left baseline", {TextAlign::Horz::Left, TextAlign::Vert::Baseline}},
    {"left bottom", {TextAlign::Horz::Left, TextAlign::Vert::Bottom}},
    {"centre top", {TextAlign::Horz::Centre, TextAlign::Vert::Top}},
    {"centre baseline", {TextAlign::Horz::Centre, TextAlign::Vert::Baseline}},
    {"centre bottom", {TextAlign::Horz::Centre, TextAlign::Vert::Bottom}},
    {"right top", {TextAlign::Horz::Right, TextAlign::Vert::Top}},
    {"right baseline", {TextAlign::Horz::Right, TextAlign::Vert::Baseline}},
    {"right bottom", {TextAlign::Horz::Right, TextAlign::Vert::Bottom}},
};

// The text's cell relative to its reference point, along the line (x) and across it (y down).
DeviceRect CellOf(TextAlign align, DeviceSize extent, const TextMetrics& m) {
  const int left = align.horz == TextAlign::Horz::Left ? 0 : align.horz == TextAlign::Horz::Centre ? -(extent.cx / 2) : -extent.cx;
  const int top = align.vert == TextAlign::Vert::Top ? 0 : align.vert == TextAlign::Vert::Baseline ? -m.ascent : -m.height;
  return {left, top, left + extent.cx, top + m.height};
}

}  // namespace

TEST_F(CairoTextTest, MetricsFollowTheHeightConvention) {
  // DejaVu Sans: 2048 units to the em, ascent 1901, descent 483, no line gap; cell =
  // 2384/2048 em.
  struct Case {
    const char* name;
    int height;
    TextMetrics expected;
  };
  const Case cases[] = {
      // A 40-unit cell: ascent 40 × 1901/2384 = 31.9 → 32, descent 8; the em
      // 40 × 2048/2384 = 34.4 → 34, so 6 of internal leading.
      {"cell height", 40, {40, 32, 8, 6, 0, 0}},
      // A 40-unit em: ascent 40 × 1901/2048 = 37.1 → 37, cell 40 × 2384/2048 = 46.6 → 47,
      // descent 10, internal leading 47 − 40 = 7.
      {"character height", -40, {47, 37, 10, 7, 0, 0}},
      // Height 0: a cell of 16: ascent 16 × 1901/2384 = 12.8 → 13; the em 13.7 → 14.
      {"default", 0, {16, 13, 3, 2, 0, 0}},
  };
  CairoImage& image = Picture(10, 10);
  CairoDevice& dev = image.Device();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dev.SetFont(Font(c.height));
    const TextMetrics m = dev.GetTextMetrics();
    EXPECT_EQ(m.height, c.expected.height);
    EXPECT_EQ(m.ascent, c.expected.ascent);
    EXPECT_EQ(m.descent, c.expected.descent);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_EQ(m.internalLeading, c.expected.internalLeading);
    EXPECT_EQ(m.externalLeading, 0);
    // The average character of a sans face is about half an em wide.
    const double em = m.height - m.internalLeading;
    EXPECT_GT(m.averageCharWidth, 0.4 * em);
    EXPECT_LT(m.averageCharWidth, 0.6 * em);
    EXPECT_EQ(dev.GetTextExtent(kSample).cy, m.height);
  }
}

TEST_F(CairoTextTest, ExtentIsTheAdvanceOfTheLetters) {
  CairoImage& image = Picture(10, 10);
  CairoDevice& dev = image.Device();
  dev.SetFont(Font(40));
  const DeviceSize one = dev.GetTextExtent("W");
  EXPECT_GT(one.cx, 20);
  EXPECT_NEAR(dev.GetTextExtent("WWWW").cx, 4 * one.cx, 2);
  EXPECT_EQ(dev.GetTextExtent("").cx, 0);
  EXPECT_GT(dev.GetTextExtent("WWWW").cx, dev.GetTextExtent("iiii").cx);
  // Twice the height, twice the extent; bold is wider.
  dev.SetFont(Font(80));
  EXPECT_NEAR(dev.GetTextExtent("WWWW").cx, 8 * one.cx, 4);
  LogFont bold = Font(40);
  bold.weight = 700;
  dev.SetFont(bold);
  EXPECT_GT(dev.GetTextExtent("WWWW").cx, 4 * one.cx + 4);
}

TEST_F(CairoTextTest, WidthSetsTheAverageCharacterWidth) {
  CairoImage& image = Picture(10, 10);
  CairoDevice& dev = image.Device();
  dev.SetFont(Font(40));
  const int natural = dev.GetTextMetrics().averageCharWidth;
  const int extent = dev.GetTextExtent(kSample).cx;
  // The face's own width asked for: the same text, but for the rounding of that width.
  dev.SetFont(Font(40, natural));
  EXPECT_NEAR(dev.GetTextExtent(kSample).cx, extent, 0.5 * extent / natural + 1);
  // Twice the width, twice as long; the height stays.
  dev.SetFont(Font(40, 10));
  EXPECT_EQ(dev.GetTextMetrics().averageCharWidth, 10);
  const int narrow = dev.GetTextExtent(kSample).cx;
  dev.SetFont(Font(40, 20));
  EXPECT_EQ(dev.GetTextMetrics().averageCharWidth, 20);
  EXPECT_EQ(dev.GetTextMetrics().height, 40);
  EXPECT_NEAR(dev.GetTextExtent(kSample).cx, 2 * narrow, 1);
}

TEST_F(CairoTextTest, TextLiesInItsCellForEachAlignmentAndAngle) {
  const int angles[] = {0, 300, 900};
  for (int escapement : angles) {
    for (const Alignment& a : kAlignments) {
      SCOPED_TRACE(std::string(a.name) + " at " + std::to_string(escapement / 10) + "°");
      CairoImage& image = Picture(300, 300);
      CairoDevice& dev = image.Device();
      dev.SetFont(Font(40, 0, escapement));
      dev.SetTextAlign(a.align);
      dev.SetBackgroundMode(BackgroundMode::Transparent);
      const DevicePoint at{150, 150};
      dev.DrawText(at, kSample);
      Save(image, std::string(a.name) + " " + std::to_string(escapement / 10));

      const DeviceRect cell = CellOf(a.align, dev.GetTextExtent(kSample), dev.GetTextMetrics());
      // Each inked pixel's centre in text coordinates: along the line and down across it.
      const double t = escapement / 10.0 * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
      double minU = 1e9, maxU = -1e9, minV = 1e9, maxV = -1e9;
      for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
          if (!IsInk(image.Pixel(x, y))) continue;
          const double dx = x + 0.5 - at.x, dy = y + 0.5 - at.y;
          const double u = dx * c - dy * s, v = dx * s + dy * c;
          minU = std::min(minU, u), maxU = std::max(maxU, u), minV = std::min(minV, v), maxV = std::max(maxV, v);
        }
      // Inside the cell, give or take the pixel an edge falls in; filling most of its length
      // and from the capitals' top to the descenders' foot.
      EXPECT_GE(minU, cell.left - 1.0);
      EXPECT_LE(maxU, cell.right + 1.0);
      EXPECT_GE(minV, cell.top - 1.0);
      EXPECT_LE(maxV, cell.bottom + 1.0);
      EXPECT_GT(maxU - minU, 0.9 * (cell.right - cell.left));
      EXPECT_GT(maxV - minV, 0.75 * (cell.bottom - cell.top));
    }
  }
}

TEST_F(CairoTextTest, TurnedTextIsTheTextTurnedAboutItsReferencePoint) {
  // The text at 0° turned by cairo about its reference point, against the text drawn turned.
  CairoImage& plain = Picture(300, 300);
  plain.Device().SetFont(Font(40));
  plain.Device().SetBackgroundMode(BackgroundMode::Transparent);
  plain.Device().DrawText({150, 150}, kSample);
  for (int escapement : {900, 1800, 2700}) {
    SCOPED_TRACE(escapement / 10);
    CairoImage turned(300, 300);
    turned.Device().SetFont(Font(40, 0, escapement));
    turned.Device().SetBackgroundMode(BackgroundMode::Transparent);
    turned.Device().DrawText({150, 150}, kSample);
    Save(turned, std::to_string(escapement / 10));

    CairoImage expected(300, 300);
    cairo_t* cr = cairo_create(expected.Surface());
    cairo_translate(cr, 150, 150);
    cairo_rotate(cr, -escapement / 10.0 * std::numbers::pi / 180.0);  // counter-clockwise on the device
    cairo_translate(cr, -150, -150);
    cairo_set_source_surface(cr, plain.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    const PictureDifference d = ComparePictures(expected.Surface(), turned.Surface(), PictureTolerance{});
    EXPECT_TRUE(d.Matches(PictureTolerance{})) << d.differing << " pixels differ";
    EXPECT_NE(InkBox(turned), InkBox(plain));
  }
}

TEST_F(CairoTextTest, OpaqueTextFillsItsCell) {
  struct Case {
    const char* name;
    BackgroundMode mode;
    ColorRef cell;
  };
  const Case cases[] = {{"opaque", BackgroundMode::Opaque, kGreen}, {"transparent", BackgroundMode::Transparent, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(200, 100);
    CairoDevice& dev = image.Device();
    dev.SetFont(Font(40));
    dev.SetBackgroundColour(kGreen);
    dev.SetBackgroundMode(c.mode);
    dev.SetTextColour(kBlue);
    dev.DrawText({20, 30}, "x");
    Save(image, c.name);
    const DeviceSize e = dev.GetTextExtent("x");
    // The cell's corners; the pixels beyond it stay white.
    EXPECT_EQ(image.Pixel(20, 30), c.cell);
    EXPECT_EQ(image.Pixel(20 + e.cx - 1, 30 + e.cy - 1), c.cell);
    EXPECT_EQ(image.Pixel(19, 30), kWhite);
    EXPECT_EQ(image.Pixel(20 + e.cx, 30), kWhite);
    EXPECT_EQ(image.Pixel(20, 30 + e.cy), kWhite);
    // The letter is blue.
    bool blue = false;
    for (int x = 20; x < 20 + e.cx; ++x) blue = blue || image.Pixel(x, 30 + e.cy / 2) == kBlue;
    EXPECT_TRUE(blue);
  }
}

TEST_F(CairoTextTest, SampleSheet) {
  // Every alignment about its cross-hair, underlined, bold and stretched texts, hatches and
  // dashes on one picture, for a look at it in the build's picture folder.
  CairoImage& image = Picture(640, 420);
  CairoDevice& dev = image.Device();
  dev.SetBackgroundMode(BackgroundMode::Transparent);
  Pen red;
  red.colour = kRed;
  for (int i = 0; i < 9; ++i) {
    const DevicePoint at{40 + (i / 3) * 280, 40 + (i % 3) * 60};
    dev.SetPen(red);
    dev.DrawLine({at.x - 8, at.y}, {at.x + 9, at.y});
    dev.DrawLine({at.x, at.y - 8}, {at.x, at.y + 9});
    dev.SetFont(Font(24));
    dev.SetTextAlign(kAlignments[i].align);
    dev.DrawText(at, kAlignments[i].name);
  }
  dev.SetTextAlign({});
  LogFont styled = Font(-20);
  styled.underline = true;
  dev.SetFont(styled);
  dev.DrawText({20, 200}, "Underlined Fuge ÄÖÜ äöü ß ≤ ≥");
  styled = Font(-20, 0, 300);
  styled.weight = 700;
  dev.SetFont(styled);
  dev.DrawText({20, 300}, "Bold, 30°");
  dev.SetFont(Font(-20, 5));
  dev.DrawText({20, 240}, "Narrow: average width 5");
  dev.SetBackgroundMode(BackgroundMode::Opaque);
  dev.SetBackgroundColour(Rgb(242, 245, 252));
  dev.SetFont(Font(-20, 0, 900));
  dev.DrawText({200, 400}, " vertical, opaque ");
  const HatchStyle hatches[] = {HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::ForwardDiagonal,
                                HatchStyle::BackwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross};
  Pen black;
  for (int i = 0; i < 6; ++i) {
    Brush b;
    b.kind = Brush::Kind::Hatch;
    b.hatch = hatches[i];
    b.colour = kBlue;
    dev.SetBrush(b);
    dev.SetPen(black);
    const int x = 260 + (i % 3) * 60, y = 220 + (i / 3) * 60;
    const DevicePoint box[] = {{x, y}, {x + 48, y}, {x + 48, y + 48}, {x, y + 48}};
    dev.DrawPolygon(box);
  }
  Pen dashed;
  dashed.width = 2;
  dashed.dashes = {12, 4, 2, 4};
  dev.SetPen(dashed);
  dev.SetBackgroundMode(BackgroundMode::Transparent);
  dev.DrawLine({440, 400}, {620, 240});
  dev.DrawArc({540, 330}, 60, 30, 240);
  Save(image);
  EXPECT_EQ(cairo_status(dev.Context()), CAIRO_STATUS_SUCCESS);
}
