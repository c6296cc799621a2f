#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CairoFixture.h"
#include "ScratchFolder.h"

namespace {

using CairoDeviceTest = CairoFixture;

struct Probe {
  const char* name;
  int x, y;
  ColorRef colour;
};

void ExpectProbes(const CairoImage& image, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(image.Pixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
  }
}

Pen SolidPen(int width, ColorRef colour = kBlack) {
  Pen pen;
  pen.width = width;
  pen.colour = colour;
  return pen;
}

Pen NullPen() {
  Pen pen;
  pen.visible = false;
  return pen;
}

Brush SolidBrush(ColorRef colour) {
  Brush brush;
  brush.kind = Brush::Kind::Solid;
  brush.colour = colour;
  return brush;
}

Brush HatchBrush(HatchStyle style, ColorRef colour = kBlack) {
  Brush brush;
  brush.kind = Brush::Kind::Hatch;
  brush.colour = colour;
  brush.hatch = style;
  return brush;
}

// A mark drawn on a device, named for a failure's trace; each sets what it draws with.
struct Mark {
  const char* name;
  std::function<void(CairoDevice&)> draw;
};

Mark LineMark(const char* name, const Pen& pen, DevicePoint from, DevicePoint to) {
  return {name, [=](CairoDevice& dev) {
            dev.SetPen(pen);
            dev.DrawLine(from, to);
          }};
}

// A blue dashed line three units wide whose gaps show a green background.
Mark DashedLineMark(const char* name, DevicePoint from, DevicePoint to) {
  Pen pen = SolidPen(3, kBlue);
  pen.dashes = {6, 4};
  return {name, [=](CairoDevice& dev) {
            dev.SetPen(pen);
            dev.SetBackgroundMode(BackgroundMode::Opaque);
            dev.SetBackgroundColour(kGreen);
            dev.DrawLine(from, to);
          }};
}

// A polygon; a hatch's gaps show white.
Mark PolygonMark(const char* name, const Pen& pen, const Brush& brush, std::vector<DevicePoint> points) {
  return {name, [=](CairoDevice& dev) {
            dev.SetPen(pen);
            dev.SetBrush(brush);
            dev.SetBackgroundMode(BackgroundMode::Opaque);
            dev.SetBackgroundColour(kWhite);
            dev.DrawPolygon(points);
          }};
}

Mark ArcMark(const char* name, int width, DevicePoint centre, int radius, double start, double sweep) {
  return {name, [=](CairoDevice& dev) {
            dev.SetPen(SolidPen(width));
            dev.DrawArc(centre, radius, start, sweep);
          }};
}

// A blue text of the font's height, turned by escapement (tenths of a degree), on a cell of
// the background colour when one is given.
Mark TextMark(const char* name, LogFont font, DevicePoint at, const char* text,
              std::optional<ColorRef> background = std::nullopt) {
  return {name, [=](CairoDevice& dev) {
            dev.SetFont(font);
            dev.SetTextColour(kBlue);
            dev.SetBackgroundMode(background ? BackgroundMode::Opaque : BackgroundMode::Transparent);
            dev.SetBackgroundColour(background.value_or(kWhite));
            dev.DrawText(at, text);
          }};
}

LogFont TurnedFont(int height, int escapement) {
  LogFont f;
  f.faceName = "Arial";
  f.height = height;
  f.escapement = f.orientation = escapement;
  return f;
}

}  // namespace

TEST_F(CairoDeviceTest, SolidFillCoversThePixelsInsideItsCorners) {
  CairoImage& image = Picture(100, 100);
  CairoDevice& dev = image.Device();
  dev.SetPen(NullPen());
  dev.SetBrush(SolidBrush(kRed));
  const DevicePoint square[] = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  dev.DrawPolygon(square);
  Save(image);
  // Right and bottom edges are left out, as a region holds the rectangle's pixels.
  ExpectProbes(image, {{"first corner", 20, 20, kRed},
                       {"last pixel inside", 59, 59, kRed},
                       {"right edge", 60, 40, kWhite},
                       {"bottom edge", 40, 60, kWhite},
                       {"left of it", 19, 40, kWhite},
                       {"above it", 40, 19, kWhite}});

  // With a one-unit pen the outline runs through the corner pixels, around the fill.
  dev.SetPen(SolidPen(1));
  const DevicePoint other[] = {{70, 20}, {90, 20}, {90, 40}, {70, 40}};
  dev.DrawPolygon(other);
  Save(image, "outlined");
  ExpectProbes(image, {{"left outline", 70, 30, kBlack},
                       {"right outline", 90, 30, kBlack},
                       {"bottom outline", 80, 40, kBlack},
                       {"inside", 71, 21, kRed},
                       {"beyond the outline", 91, 30, kWhite}});
}

TEST_F(CairoDeviceTest, EvenOddLeavesTheHoleBetweenTwoRings) {
  CairoImage& image = Picture(100, 100);
  CairoDevice& dev = image.Device();
  dev.SetPen(NullPen());
  dev.SetBrush(SolidBrush(kBlue));
  // Both rings run the same way round: a non-zero fill would cover the hole.
  const DevicePoint band[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10},
                              {30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}};
  dev.DrawPolygon(band);
  Save(image);
  ExpectProbes(image, {{"band", 20, 20, kBlue},
                       {"band left of the hole", 29, 50, kBlue},
                       {"hole's first pixel", 30, 50, kWhite},
                       {"hole's centre", 50, 50, kWhite},
                       {"hole's last pixel", 69, 69, kWhite},
                       {"band right of the hole", 70, 50, kBlue},
                       {"outside", 95, 95, kWhite}});
}

TEST_F(CairoDeviceTest, DashesAlternateOnAndOff) {
  struct Case {
    const char* name;
    BackgroundMode mode;
    ColorRef gap;
  };
  const Case cases[] = {{"transparent: gaps keep the white below", BackgroundMode::Transparent, kWhite},
                        {"opaque: gaps show the background colour", BackgroundMode::Opaque, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(130, 100);
    CairoDevice& dev = image.Device();
    Pen pen = SolidPen(1);
    pen.dashes = {6, 4};
    dev.SetPen(pen);
    dev.SetBackgroundMode(c.mode);
    dev.SetBackgroundColour(kGreen);
    dev.DrawLine({10, 50}, {110, 50});
    Save(image, c.mode == BackgroundMode::Opaque ? "opaque" : "transparent");
    // 6 on, 4 off from the start point; the end point itself is left out.
    for (int x = 10; x < 110; ++x) EXPECT_EQ(image.Pixel(x, 50), (x - 10) % 10 < 6 ? kBlack : c.gap) << "x = " << x;
    EXPECT_EQ(image.Pixel(110, 50), kWhite);
    EXPECT_EQ(image.Pixel(50, 49), kWhite);
    EXPECT_EQ(image.Pixel(50, 51), kWhite);
  }
}

TEST_F(CairoDeviceTest, PenWidthCoversThatManyPixelsAcross) {
  struct Case {
    int width;
    int first, last;  // columns covered by a vertical line at x = 50
  };
  // Odd widths centre on the pixel, even ones on its left edge.
  const Case cases[] = {{0, 50, 50}, {1, 50, 50}, {2, 49, 50}, {4, 48, 51}, {5, 48, 52}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    CairoImage& image = Picture(100, 100);
    CairoDevice& dev = image.Device();
    dev.SetPen(SolidPen(c.width));
    dev.DrawLine({50, 10}, {50, 90});
    Save(image, std::to_string(c.width));
    for (int x = c.first - 1; x <= c.last + 1; ++x)
      EXPECT_EQ(image.Pixel(x, 50), x >= c.first && x <= c.last ? kBlack : kWhite) << "x = " << x;
  }
  // The null pen draws nothing.
  CairoImage& image = Picture(100, 100);
  image.Device().SetPen(NullPen());
  image.Device().DrawLine({50, 10}, {50, 90});
  EXPECT_EQ(InkBox(image), DeviceRect{});
}

TEST_F(CairoDeviceTest, HatchesRunInTheirDirection) {
  // The directions a hatch line can take on the device (y downwards).
  enum Direction { kAcross, kDown, kDownRight, kUpRight };
  const DevicePoint steps[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  struct Case {
    const char* name;
    HatchStyle style;
    std::vector<Direction> lines;
    int inkedOf64;  // inked pixels of each 8 × 8 cell
  };
  // Forward diagonal "\\" falls from left to right, backward diagonal "/" rises.
  const Case cases[] = {{"horizontal", HatchStyle::Horizontal, {kAcross}, 8},
                        {"vertical", HatchStyle::Vertical, {kDown}, 8},
                        {"forward diagonal", HatchStyle::ForwardDiagonal, {kDownRight}, 8},
                        {"backward diagonal", HatchStyle::BackwardDiagonal, {kUpRight}, 8},
                        {"cross", HatchStyle::Cross, {kAcross, kDown}, 15},
                        {"diagonal cross", HatchStyle::DiagonalCross, {kDownRight, kUpRight}, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(80, 80);
    CairoDevice& dev = image.Device();
    dev.SetPen(NullPen());
    dev.SetBrush(HatchBrush(c.style));
    dev.SetBackgroundMode(BackgroundMode::Transparent);
    const DevicePoint square[] = {{8, 8}, {72, 8}, {72, 72}, {8, 72}};
    dev.DrawPolygon(square);
    Save(image, c.name);

    int inked = 0;
    for (int y = 8; y < 72; ++y)
      for (int x = 8; x < 72; ++x) inked += image.Pixel(x, y) == kBlack;
    EXPECT_EQ(inked, c.inkedOf64 * 64);  // 64 cells
    const DeviceRect ink = InkBox(image);
    EXPECT_TRUE(ink.left >= 8 && ink.top >= 8 && ink.right <= 72 && ink.bottom <= 72) << "ink beyond the square";
    // A direction has a line when 24 pixels in a row along it are inked.
    for (int d = 0; d < 4; ++d) {
      bool found = false;
      for (int y = 24; y < 56 && !found; ++y)
        for (int x = 24; x < 56 && !found; ++x) {
          int run = 0;
          while (run < 24 && image.Pixel(x + run * steps[d].x, y + run * steps[d].y) == kBlack) ++run;
          found = run == 24;
        }
      const bool expected = std::find(c.lines.begin(), c.lines.end(), d) != c.lines.end();
      EXPECT_EQ(found, expected) << "direction " << d;
    }
  }
}

TEST_F(CairoDeviceTest, BackgroundModeDecidesWhatTheHatchGapsShow) {
  struct Case {
    const char* name;
    BackgroundMode mode;
    ColorRef gap;
  };
  const Case cases[] = {{"transparent: the blue below shows", BackgroundMode::Transparent, kBlue},
                        {"opaque: the background colour", BackgroundMode::Opaque, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(40, 40);
    CairoDevice& dev = image.Device();
    dev.FillRect({0, 0, 40, 40}, kBlue);
    dev.SetPen(NullPen());
    dev.SetBrush(HatchBrush(HatchStyle::Horizontal, kRed));
    dev.SetBackgroundMode(c.mode);
    dev.SetBackgroundColour(kGreen);
    const DevicePoint square[] = {{8, 8}, {32, 8}, {32, 32}, {8, 32}};
    dev.DrawPolygon(square);
    Save(image, c.mode == BackgroundMode::Opaque ? "opaque" : "transparent");
    // Row 3 of each 8-unit cell holds the line.
    ExpectProbes(image, {{"hatch line", 20, 19, kRed}, {"gap", 20, 20, c.gap}, {"outside", 4, 4, kBlue}});
  }
}

TEST_F(CairoDeviceTest, ArcRunsCounterClockwiseFromItsStart) {
  struct Case {
    const char* name;
    double start, sweep;
    bool upperRight, upperLeft, lowerLeft, lowerRight;  // ink at 45°, 135°, 225°, 315°
  };
  const Case cases[] = {{"first quarter", 0, 90, true, false, false, false},
                        {"clockwise quarter", 0, -90, false, false, false, true},
                        {"left half", 90, 180, false, true, true, false},
                        {"from 270 across 0", 270, 135, true, false, false, true},
                        {"full circle", 30, 360, true, true, true, true},
                        {"more than a turn is a circle", 0, 725, true, true, true, true}};
  // 45° on a circle of 50 about (100, 100): 100 ± 50 cos 45° = 100 ± 35.4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(200, 200);
    CairoDevice& dev = image.Device();
    dev.SetPen(SolidPen(1));
    dev.DrawArc({100, 100}, 50, c.start, c.sweep);
    Save(image, c.name);
    EXPECT_EQ(InkNear(image, 135, 65), c.upperRight);
    EXPECT_EQ(InkNear(image, 65, 65), c.upperLeft);
    EXPECT_EQ(InkNear(image, 65, 135), c.lowerLeft);
    EXPECT_EQ(InkNear(image, 135, 135), c.lowerRight);
    EXPECT_FALSE(InkNear(image, 100, 100));
  }
}

TEST_F(CairoDeviceTest, FillRectCoversItsPixels) {
  CairoImage& image = Picture(100, 100);
  // Given right to left: the same rectangle.
  image.Device().FillRect({70, 20, 30, 60}, kGreen);
  EXPECT_EQ(InkBox(image), (DeviceRect{30, 20, 70, 60}));
  ExpectProbes(image, {{"corner", 30, 20, kGreen}, {"last pixel", 69, 59, kGreen}});
}

TEST_F(CairoDeviceTest, GeometryFarOutsideStillDrawsWhatIsVisible) {
  // cairo holds coordinates to ±2^23 in fixed point; these reach 2^28.
  CairoImage& image = Picture(200, 100);
  CairoDevice& dev = image.Device();
  // A ring reaching far beyond the picture, with a hole in it.
  dev.SetPen(NullPen());
  dev.SetBrush(SolidBrush(kBlue));
  const int far = kDeviceLimit;
  const DevicePoint band[] = {{-far, -far}, {far, -far}, {far, far}, {-far, far}, {-far, -far},
                              {50, 30}, {150, 30}, {150, 90}, {50, 90}, {50, 30}};
  dev.DrawPolygon(band);
  dev.SetPen(SolidPen(1));
  dev.DrawLine({-kDeviceLimit, 10}, {kDeviceLimit, 10});
  // A dashed line cut at its start keeps its dashes where they were: 6 on, 4 off from
  // x = −99990, so on where x mod 10 < 6.
  Pen dashed = SolidPen(1);
  dashed.dashes = {6, 4};
  dev.SetPen(dashed);
  dev.SetBackgroundMode(BackgroundMode::Transparent);
  dev.DrawLine({-99990, 20}, {kDeviceLimit, 20});
  // The top of a circle of radius 10^7, its centre far below.
  dev.SetPen(SolidPen(1, kRed));
  dev.DrawArc({100, 60 + 10000000}, 10000000, 0, 360);
  Save(image);

  for (int x = 0; x < 200; ++x) {
    EXPECT_EQ(image.Pixel(x, 10), kBlack) << "x = " << x;
    EXPECT_EQ(image.Pixel(x, 20), x % 10 < 6 ? kBlack : kBlue) << "x = " << x;
  }
  ExpectProbes(image, {{"ring", 10, 50, kBlue}, {"hole", 100, 40, kWhite}, {"ring below", 100, 95, kBlue}});
  for (int x : {51, 100, 148}) EXPECT_TRUE(IsInk(image.Pixel(x, 60)) && image.Pixel(x, 58) == kWhite) << "x = " << x;
}

TEST_F(CairoDeviceTest, BadRequestsLeaveTheContextWorking) {
  CairoImage& image = Picture(100, 100);
  CairoDevice& dev = image.Device();
  Pen pen = SolidPen(1);
  // Dashes cairo refuses (all zero, negative): the first is drawn solid.
  pen.dashes = {0, 0};
  dev.SetPen(pen);
  dev.DrawLine({10, 10}, {90, 10});
  pen.dashes = {-3, 5};
  dev.SetPen(pen);
  dev.DrawLine({10, 20}, {90, 20});
  dev.SetPen(SolidPen(kDeviceLimit));
  dev.DrawLine({10, 30}, {11, 30});
  const DevicePoint one[] = {{5, 5}};
  dev.DrawPolygon(one);
  dev.DrawPolygon({});
  dev.DrawArc({50, 50}, -5, 0, 90);
  dev.DrawArc({50, 50}, 5, std::numeric_limits<double>::quiet_NaN(), 90);
  dev.DrawText({10, 40}, "\xff\xfe" "ab\xc3");  // not UTF-8
  dev.DrawText({10, 40}, std::string("a\0b", 3));
  dev.DrawText({10, 40}, "");
  LogFont huge;
  huge.height = kDeviceLimit;
  dev.SetFont(huge);
  dev.DrawText({10, 40}, "H");
  EXPECT_GT(dev.GetTextExtent("H").cx, 0);
  EXPECT_EQ(cairo_status(dev.Context()), CAIRO_STATUS_SUCCESS);

  for (int x = 10; x < 90; ++x) EXPECT_EQ(image.Pixel(x, 10), kBlack) << "x = " << x;
  // Drawing goes on.
  CairoImage& next = Picture(100, 100);
  next.Device().FillRect({0, 0, 10, 10}, kRed);
  EXPECT_EQ(next.Pixel(5, 5), kRed);
}

TEST_F(CairoDeviceTest, PictureKnowsItsSizeAndWritesPng) {
  const DeviceCaps caps = ImageCaps(2000, 1000, 200);
  // 2000 px at 200 dpi: 10 in = 254 mm; 1000 px: 127 mm.
  EXPECT_EQ(caps.horzRes, 2000);
  EXPECT_EQ(caps.vertRes, 1000);
  EXPECT_EQ(caps.horzSizeMm, 254);
  EXPECT_EQ(caps.vertSizeMm, 127);
  EXPECT_EQ(caps.logPixelsX, 200);
  EXPECT_EQ(caps.physicalWidth, 2000);
  EXPECT_EQ(caps.physicalOffsetX, 0);

  CairoImage image(30, 20, 200);
  EXPECT_FALSE(image.Device().IsPrinting());
  EXPECT_EQ(image.Device().GetCaps().horzSizeMm, 4);  // 30 / 200 in = 3.81 mm
  image.Device().FillRect({0, 0, 10, 10}, kRed);
  const std::string png = image.EncodePng();
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  struct Reader {
    const std::string* bytes;
    std::size_t at = 0;
  } reader{&png};
  cairo_surface_t* read = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        r->bytes->copy(reinterpret_cast<char*>(data), length, r->at);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader);
  EXPECT_EQ(ComparePictures(image.Surface(), read, PictureTolerance{0, 0, 0}).differing, 0);
  cairo_surface_destroy(read);

  // A size cairo cannot hold gives a picture that is not valid, and nothing breaks.
  CairoImage none(40000, 10);
  EXPECT_FALSE(none.IsValid());
  none.Device().FillRect({0, 0, 10, 10}, kRed);
  none.Device().DrawText({0, 0}, "x");
  EXPECT_EQ(none.Pixel(0, 0), -1);
  EXPECT_EQ(none.EncodePng(), "");
}

TEST_F(CairoDeviceTest, LargePicturesAreWhiteAndDrawnLikeSmallOnes) {
  // 2 MB of pixels (a row of 4 bytes a pixel) is where a picture takes memory of its own.
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"small", 300, 200}, {"just below 2 MB", 1024, 511}, {"2 MB", 1024, 512},
                        {"report size", 3756, 2364}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage image(c.width, c.height);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
    image.Device().FillRect({10, 20, 60, 50}, kRed);
    ExpectProbes(image, {{"corner", 0, 0, kWhite},
                         {"far corner", c.width - 1, c.height - 1, kWhite},
                         {"rectangle", 10, 20, kRed},
                         {"rectangle end", 59, 49, kRed},
                         {"beside", 60, 49, kWhite}});
    EXPECT_EQ(InkBox(image), (DeviceRect{10, 20, 60, 50}));
  }
}

// A picture on pixels of the caller's: on pixels it has made white it draws as on pixels
// painted white; where the pixels do not fit (a stride too short) cairo's own memory is
// painted white all the same.
TEST_F(CairoDeviceTest, PicturesOnWhitePixelsOfTheCaller) {
  struct Case {
    const char* name;
    int stride;  // bytes per row, for 100 pixels
  };
  const Case cases[] = {{"tight rows", 400}, {"padded rows", 448}, {"rows too short", 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(c.stride) * 80, 0xFF);
    CairoImage image(CairoImage::WhitePixels{pixels.data()}, 100, 80, c.stride);
    ASSERT_TRUE(image.IsValid());
    image.Device().FillRect({10, 20, 60, 50}, kRed);
    ExpectProbes(image, {{"corner", 0, 0, kWhite},
                         {"far corner", 99, 79, kWhite},
                         {"rectangle", 10, 20, kRed},
                         {"beside", 60, 49, kWhite}});
    EXPECT_EQ(InkBox(image), (DeviceRect{10, 20, 60, 50}));
    const bool own = c.stride >= 400;
    EXPECT_EQ(cairo_image_surface_get_data(image.Surface()) == pixels.data(), own);
  }
}

TEST_F(CairoDeviceTest, DrawsOnAPdfPage) {
  // The same device on a PDF surface: an A4 page in points, 1/600 in device units.
  const std::filesystem::path path = ScratchPath("page.pdf");
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595.0, 842.0);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / 600.0, 72.0 / 600.0);
  {
    DeviceCaps caps = ImageCaps(4960, 7016, 600);
    CairoDevice dev(cr, caps, true);
    EXPECT_TRUE(dev.IsPrinting());
    LogFont font;
    font.height = 100;
    dev.SetFont(font);
    dev.SetBackgroundMode(BackgroundMode::Transparent);
    dev.DrawText({600, 600}, "Fugenbewehrung 25 kN/m");
    dev.SetPen(SolidPen(5));
    dev.DrawLine({600, 800}, {3000, 800});
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);

  const std::string command = "pdftotext -q '" + path.string() + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    EXPECT_EQ(pclose(pipe), 0);
  }
  EXPECT_NE(text.find("Fugenbewehrung 25 kN/m"), std::string::npos) << text;
  std::filesystem::remove(path);
}

// The ink the device records while it draws holds every pixel it made other than white, and
// not much more: a report picture is cropped to it without looking at its pixels. A mark
// outside the picture grows it too; a white mark does not.
TEST_F(CairoDeviceTest, RecordedInkHoldsEveryPixelThatIsNotWhite) {
  struct Case {
    Mark mark;
    // How far the ink may reach beyond the pixels: a turned text's ink is its letters' box turned.
    double slack = 6.0;
  };
  const Case cases[] = {
      {LineMark("thick line", SolidPen(9, kRed), {30, 40}, {150, 90})},
      {DashedLineMark("dashed line on an opaque background", {20, 120}, {180, 20})},
      {PolygonMark("filled polygon", NullPen(), SolidBrush(kGreen), {{10, 10}, {60, 10}, {60, 50}, {10, 50}})},
      {PolygonMark("hatched polygon", NullPen(), HatchBrush(HatchStyle::Cross, kRed), {{100, 100}, {190, 140}, {120, 145}})},
      {ArcMark("arc", 2, {100, 75}, 40, 30, 200)},
      {TextMark("turned text", TurnedFont(30, 300), {50, 120}, "Hgxy"), 12.0},
      {{"rectangle in the corner", [](CairoDevice& dev) { dev.FillRect({190, 140, 200, 150}, kBlack); }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark.name);
    CairoImage& image = Picture(200, 150);
    CairoDevice::InkBox ink;
    image.Device().RecordInk(&ink);
    c.mark.draw(image.Device());
    image.Device().RecordInk(nullptr);
    int x0 = image.Width(), y0 = image.Height(), x1 = 0, y1 = 0;  // the pixels that are not white
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (image.Pixel(x, y) != kWhite) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x + 1);
          y1 = std::max(y1, y + 1);
        }
    ASSERT_LT(x0, x1);
    ASSERT_FALSE(ink.Empty());
    EXPECT_LE(std::floor(ink.x0), x0);
    EXPECT_LE(std::floor(ink.y0), y0);
    EXPECT_GE(std::ceil(ink.x1), x1);
    EXPECT_GE(std::ceil(ink.y1), y1);
    EXPECT_GE(ink.x0, x0 - c.slack);
    EXPECT_GE(ink.y0, y0 - c.slack);
    EXPECT_LE(ink.x1, x1 + c.slack);
    EXPECT_LE(ink.y1, y1 + c.slack);
  }
  CairoImage& image = Picture(100, 100);
  CairoDevice::InkBox ink;
  image.Device().RecordInk(&ink);
  image.Device().SetPen(SolidPen(3, kWhite));
  image.Device().DrawLine({10, 10}, {90, 90});
  EXPECT_TRUE(ink.Empty());
  image.Device().SetPen(SolidPen(3, kBlack));
  image.Device().DrawLine({300, 20}, {400, 20});  // beyond the right edge
  EXPECT_GE(ink.x1, 400.0);
}

// A measuring device paints nothing, and the ink it records of marks drawn one after another
// is the ink of each of them measured alone: a mark that lies within the ink so far is not
// laid out, and one that reaches beyond it (by the tip of a mitred corner, a round end, an
// arc's bulge, a turned text's letters) is. The marks follow a large one that holds most of
// them.
TEST_F(CairoDeviceTest, AMeasuringDeviceRecordsTheInkOfEachMarkAndPaintsNothing) {
  const std::vector<Mark> marks = {
      {"large rectangle", [](CairoDevice& dev) { dev.FillRect({20, 20, 180, 130}, kGreen); }},
      PolygonMark("thin polygon mitred just beyond the right edge", SolidPen(1), Brush{},
                  {{120, 69}, {177, 75}, {120, 81}}),
      LineMark("thick line whose round end passes the bottom edge", SolidPen(9, kRed), {40, 100}, {100, 126}),
      DashedLineMark("dashed line on an opaque background within", {40, 40}, {160, 110}),
      PolygonMark("hatched triangle within", NullPen(), HatchBrush(HatchStyle::Cross, kRed),
                  {{100, 100}, {170, 110}, {120, 125}}),
      ArcMark("arc bulging over the top edge", 2, {100, 45}, 25, 30, 120),
      TextMark("turned text over the left edge", TurnedFont(24, 450), {4, 100}, "Hgxy"),
      LineMark("white line beyond everything", SolidPen(3, kWhite), {0, 0}, {199, 149})};
  // Each mark alone, on a device that paints.
  CairoDevice::InkBox alone;
  for (const Mark& mark : marks) {
    CairoImage& image = Picture(200, 150);
    CairoDevice::InkBox ink;
    image.Device().RecordInk(&ink);
    mark.draw(image.Device());
    ASSERT_FALSE(std::string(mark.name) != "white line beyond everything" && ink.Empty()) << mark.name;
    if (!ink.Empty()) alone.Add(ink.x0, ink.y0, ink.x1, ink.y1);
  }
  // All of them in a row on a measuring device; the marks that reach out have done so.
  CairoImage& image = Picture(200, 150);
  CairoDevice& dev = image.Device();
  CairoDevice::InkBox ink;
  std::vector<DeviceRect> cells;
  dev.SetMeasuring(true);
  dev.RecordInk(&ink);
  dev.RecordTextCells(&cells);
  for (const Mark& mark : marks) mark.draw(dev);
  EXPECT_EQ(ink.x0, alone.x0);
  EXPECT_EQ(ink.y0, alone.y0);
  EXPECT_EQ(ink.x1, alone.x1);
  EXPECT_EQ(ink.y1, alone.y1);
  EXPECT_LT(ink.x0, 20.0);
  EXPECT_LT(ink.y0, 20.0);
  EXPECT_GT(ink.x1, 180.0);
  EXPECT_GT(ink.y1, 130.0);
  EXPECT_EQ(cells.size(), 1u);
  EXPECT_EQ(InkBox(image), DeviceRect{}) << "the measuring device painted";
}

// Every pixel a mark changes, in any colour (white too, here on grey), lies within the boxes
// the device recorded for it: a picture drawn on kept memory makes only those white again.
TEST_F(CairoDeviceTest, RecordedMarkBoxesHoldEveryPixelAMarkChanges) {
  constexpr ColorRef kGrey = Rgb(128, 128, 128);
  LogFont italic = TurnedFont(30, 300);
  italic.italic = true;
  italic.underline = true;
  const Mark cases[] = {
      LineMark("thick white line", SolidPen(9, kWhite), {30, 40}, {150, 90}),
      DashedLineMark("dashed line on an opaque background", {20, 120}, {180, 20}),
      PolygonMark("thin polygon with a mitred spike, filled white", SolidPen(1, kRed), SolidBrush(kWhite),
                  {{60, 69}, {177, 75}, {60, 81}}),
      PolygonMark("hatched polygon", NullPen(), HatchBrush(HatchStyle::DiagonalCross, kBlue),
                  {{100, 100}, {190, 140}, {120, 145}}),
      ArcMark("arc", 4, {100, 75}, 40, 30, 200),
      TextMark("turned italic underlined text on a white cell", italic, {50, 120}, "Hgxy/W", kWhite),
      {"white rectangle", [](CairoDevice& dev) { dev.FillRect({190, 140, 200, 150}, kWhite); }},
  };
  for (const Mark& mark : cases) {
    SCOPED_TRACE(mark.name);
    CairoImage& image = Picture(200, 150);
    CairoDevice& dev = image.Device();
    dev.FillRect({0, 0, 200, 150}, kGrey);
    std::vector<CairoDevice::InkBox> boxes;
    dev.RecordMarkBoxes(&boxes);
    mark.draw(dev);
    dev.RecordMarkBoxes(nullptr);
    ASSERT_FALSE(boxes.empty());
    int changed = 0, outside = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        if (image.Pixel(x, y) == kGrey) continue;
        ++changed;
        const bool held = std::any_of(boxes.begin(), boxes.end(), [x, y](const CairoDevice::InkBox& b) {
          return b.x0 <= x && x + 1 <= b.x1 && b.y0 <= y && y + 1 <= b.y1;
        });
        if (!held) ++outside;
      }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0) << "pixels changed outside the recorded boxes";
  }
}

// A line that reaches into the picture (by its round end, its half width, a dash) paints
// there what it paints on a larger picture that holds it whole (the lines are upright or
// level: shifted by whole pixels, cairo strokes them on the same pixels); one
// whose reach lies wholly outside is passed over before any path is built: no box is
// recorded for it (a band of a report picture does not stroke the lines of the other bands).
TEST_F(CairoDeviceTest, ALineOutsideThePictureIsPassedOverAndOneReachingInIsDrawn) {
  Pen dashed = SolidPen(2, kBlue);
  dashed.dashes = {6, 3};
  struct Case {
    const char* name;
    Pen pen;
    DevicePoint from, to;
    bool inside;  // the line paints pixels of the 100 × 100 picture
  };
  const Case cases[] = {
      {"round end of a thick line just above the top edge", SolidPen(9, kRed), {50, -30}, {50, -4}, true},
      {"round end of a thick line just beside the left edge", SolidPen(8), {-50, 20}, {-3, 20}, true},
      {"half width of a thick line along the bottom edge", SolidPen(7), {10, 102}, {90, 102}, true},
      {"dashed line across the picture", dashed, {-50, 50}, {150, 50}, true},
      {"thick line beyond the right edge", SolidPen(9), {110, 20}, {180, 80}, false},
      {"thin line above the top edge", SolidPen(1), {0, -5}, {100, -5}, false},
      {"thick line far below", SolidPen(9), {-500, 900}, {900, 900}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& image = Picture(100, 100);
    std::vector<CairoDevice::InkBox> boxes;
    image.Device().RecordMarkBoxes(&boxes);
    image.Device().SetPen(c.pen);
    image.Device().DrawLine(c.from, c.to);
    image.Device().RecordMarkBoxes(nullptr);
    // The same line on a picture three times as large, the small one in its middle.
    CairoImage whole(300, 300);
    whole.Device().SetPen(c.pen);
    whole.Device().DrawLine({c.from.x + 100, c.from.y + 100}, {c.to.x + 100, c.to.y + 100});
    int painted = 0, different = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        painted += image.Pixel(x, y) != kWhite;
        different += image.Pixel(x, y) != whole.Pixel(x + 100, y + 100);
      }
    EXPECT_EQ(different, 0);
    EXPECT_EQ(painted > 0, c.inside);
    EXPECT_EQ(boxes.empty(), !c.inside) << (c.inside ? "a line reaching in was passed over"
                                                     : "a line wholly outside was stroked");
  }
}
