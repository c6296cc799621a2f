#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DxfWriter.h"
#include "drawing/TextStyle.h"
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"

namespace {

// A default style drawn through a view of a 1:10 document onto the fake device.
class TextStyleFont : public ::testing::Test {
protected:
  void SetUp() override {
    view.document = &doc;
    view.device = &device;
  }
  FakeDoc doc;
  FakeView view;
  FakeDevice device;
  TextStyle style;
};

// Cell 74, descent 16, internal leading 8: capitals 50, ratio 74 / 50 = 1.48.
constexpr TextMetrics kRatio148{74, 58, 16, 8, 0, 30};

}  // namespace

TEST(TextStyle, CellToCapitalRatio) {
  struct Case { const char* name; TextMetrics tm; double ratio; };
  const Case cases[] = {
      {"ratio 1.48", kRatio148, 1.48},
      {"20 / (20 − 4 − 2)", {20, 16, 4, 2, 0, 8}, 20.0 / 14},
      {"20 / (20 − 4 − 4 − 2)", {20, 16, 4, 2, 4, 8}, 2.0},
      {"nothing left for the capitals", {10, 4, 6, 4, 0, 5}, 1.0},
      {"less than nothing", {10, 4, 6, 4, 3, 5}, 1.0},
      {"no font at all", {0, 0, 0, 0, 0, 0}, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(CellToCapitalRatio(c.tm), c.ratio) << c.tm.height;
  }
}

TEST_F(TextStyleFont, PrinterSizesFollowThePaper) {
  device.printing = true;
  device.caps.logPixelsX = device.caps.logPixelsY = 600;
  device.metrics = kRatio148;
  style.Angle = 12.34;
  style.Italic = true;
  style.Weight = 700;
  style.CreateFont(&view, device);
  ASSERT_TRUE(style.CachedFont.font.has_value());
  const LogFont& f = *style.CachedFont.font;
  // One metre of paper: 100000 × 600 / 2540 = 23622.05 → 23622 dots; ux = 23622 / 10.
  // fy = 0.0025 × 2362.2 × 10 = 59.055; height = 1.48 × 59.055 = 87.40 → 87.
  EXPECT_EQ(f.height, 87);
  // fx = 0.000875 × 2362.2 × 10 = 20.67 → 20.
  EXPECT_EQ(f.width, 20);
  EXPECT_EQ(f.escapement, 123);  // 12.34 × 10, truncated
  EXPECT_EQ(f.orientation, 123);
  EXPECT_TRUE(f.italic);
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.faceName, "Arial");
  EXPECT_EQ(f, style.LogicalFont);
}

TEST_F(TextStyleFont, ScreenSizesFollowTheZoom) {
  device.metrics = kRatio148;
  view.pixelsPerMetre = 400;  // (1, 1) and (2, 2) lie 400 pixels apart each way
  style.CreateFont(&view, device);
  // fy = 0.0025 × 400 × 10 = 10; 1.48 × 10 = 14.8 → 14; fx = 0.000875 × 400 × 10 = 3.5 → 3.
  EXPECT_EQ(style.CachedFont.font->height, 14);
  EXPECT_EQ(style.CachedFont.font->width, 3);

  view.pixelsPerMetre = 10;  // fy = 0.25, fx = 0.0875: still a font of 1 × 1
  style.CreateFont(&view, device);
  EXPECT_EQ(style.CachedFont.font->height, 1);
  EXPECT_EQ(style.CachedFont.font->width, 1);
}

TEST_F(TextStyleFont, PhysicalSizesWithoutModelSpace) {
  style.ModelSpace = false;
  device.metrics = kRatio148;
  device.caps.horzRes = 2000;
  device.caps.horzSizeMm = 500;  // px = 1000 / 500 × 2000 = 4000 pixels per metre
  device.caps.vertRes = 1000;
  device.caps.vertSizeMm = 250;  // py = 4000
  style.CreateFont(&view, device);
  // fy = 0.0025 × 4000 = 10 → 14.8 → 14; fx = 0.000875 × 4000 = 3.5 → 3.
  EXPECT_EQ(style.CachedFont.font->height, 14);
  EXPECT_EQ(style.CachedFont.font->width, 3);

  // A device that reports no physical width: the width it cannot give stays as it was,
  // and metrics without room for capitals give a ratio of 1: 10 → 10.
  device.caps.horzSizeMm = 0;
  device.metrics = {10, 4, 6, 4, 0, 5};
  style.LogicalFont.width = 7;
  style.CreateFont(&view, device);
  EXPECT_EQ(style.CachedFont.font->height, 10);
  EXPECT_EQ(style.CachedFont.font->width, 7);
}

TEST_F(TextStyleFont, NothingWithoutAView) {
  const LogFont before = style.LogicalFont;
  style.Angle = 45;
  style.CreateFont(nullptr, device);
  EXPECT_FALSE(style.CachedFont.font.has_value());
  EXPECT_EQ(style.LogicalFont, before);

  style.CreateFont(&view, device);
  const TextStyle copy = style;  // a copy starts without a font of its own
  EXPECT_FALSE(copy.CachedFont.font.has_value());
  EXPECT_EQ(copy.LogicalFont, style.LogicalFont);
  EXPECT_EQ(copy, style);
}

TEST(TextStyle, TextRecord) {
  TextWriter out;
  TextStyle().WriteText(out);
  EXPECT_EQ(out.Text(), "TextStyle  0.002500  0.000875  0.000000  -1  400  0  0  0  1  0  Arial\r\n");

  TextStream in;
  in.OpenText(
      "Title  0.003500  0.002500  12.500000  255  700  1  0  1  0  1     Times New Roman\r\n"
      "Long  0.002500  0.000875  0.000000  -1  400  0  0  0  1  0  "
      "A Face Name Of Thirty-Nine Characters X\r\n");
  TextStyle title;
  title.ReadText(in);
  EXPECT_EQ(title.Name, "Title");
  EXPECT_EQ(title.Height, 0.0035);
  EXPECT_EQ(title.Angle, 12.5);
  EXPECT_EQ(title.Color, 255);
  EXPECT_EQ(title.Weight, 700);
  EXPECT_TRUE(title.Italic);
  EXPECT_TRUE(title.Strikeout);
  EXPECT_FALSE(title.ModelSpace);
  EXPECT_TRUE(title.Application);
  EXPECT_EQ(title.GetFaceName(), "Times New Roman");  // leading blanks gone, inner kept

  TextStyle longFace;
  longFace.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(longFace.GetFaceName(), "A Face Name Of Thirty-Nine Char");  // 39 characters cut to 31

  TextWriter again;
  title.WriteText(again);
  TextStream back;
  back.OpenText(again.Text());
  TextStyle reread;
  reread.ReadText(back);
  EXPECT_EQ(reread, title);
  EXPECT_EQ(reread.GetFaceName(), title.GetFaceName());

  // A face with a backslash and a line break stays on its line and reads back whole.
  TextStyle odd;
  odd.SetFaceName("A\\B\nC");
  TextWriter oddOut;
  odd.WriteText(oddOut);
  EXPECT_EQ(oddOut.Text(), "TextStyle  0.002500  0.000875  0.000000  -1  400  0  0  0  1  0  A\\\\B\\nC\r\n");
  TextStream oddIn;
  oddIn.OpenText(oddOut.Text() + "NEXT\r\n");
  TextStyle oddBack;
  oddBack.ReadText(oddIn);
  EXPECT_EQ(oddBack.GetFaceName(), "A\\B\nC");
  std::string next;
  EXPECT_TRUE(oddIn.Word(next) && next == "NEXT");
}

TEST(TextStyle, DxfStyleRecord) {
  FakeDoc doc;
  TextStyle style;
  DxfWriter none;
  style.WriteDxf(none);
  EXPECT_EQ(none.Text(), "");  // no document, no record

  style.document = &doc;
  DxfWriter out;
  style.WriteDxf(out);
  // H = 0.0025 × 1000 × 10 = 25 mm; width factor 0.000875 / 0.0025 = 0.35.
  EXPECT_EQ(out.Text(),
            "0\r\nSTYLE\r\n2\r\nTextStyle\r\n70\r\n0\r\n40\r\n25.000000\r\n41\r\n0.350000\r\n50\r\n0.000000\r\n"
            "71\r\n0\r\n42\r\n25.000000\r\n3\r\ntxt\r\n4\r\n\r\n");

  style.Height = 0;  // as read from a damaged file
  DxfWriter flat;
  style.WriteDxf(flat);
  EXPECT_NE(flat.Text().find("41\r\n1.000000\r\n"), std::string::npos);

  // The direction of a style is no slant of its letters: the oblique angle stays 0.
  style.Height = 0.0025;
  style.Angle = 30.0;
  DxfWriter turned;
  style.WriteDxf(turned);
  EXPECT_NE(turned.Text().find("50\r\n0.000000\r\n"), std::string::npos);
}
