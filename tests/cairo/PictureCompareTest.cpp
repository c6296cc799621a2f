/*
 * Tests ComparePictures and PictureMatchesGolden on a small scene drawn through the cairo device,
 * where each Change varies one thing. The first test checks which sub-pixel shifts, anti-aliasing
 * changes and omissions still match under the default tolerance. The second checks that a mismatch
 * leaves an actual picture equal to what was drawn, plus a difference picture whose marks lie only
 * around the dropped label. The third checks that a missing golden file or a different size fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CairoFixture.h"
#include "ScratchFolder.h"

namespace {

using PictureCompareTest = CairoFixture;

// What the scene leaves out or moves.
struct Change {
  // Truncated to an int when drawn, so a fractional value moves the dimension by whole pixels
  // only.
  double dimensionShift = 0.0;  // the dimension moves right by this many pixels
  bool withoutDimension = false;
  bool withoutLabel = false;
  // Applied through cairo_translate before any drawing, so every element, the outline included,
  // moves by this amount.
  double sceneShift = 0.0;  // the whole scene moves right by this fraction of a pixel
  bool antialias = true;
};

// A small drawing: an outline with a hatched band, a dimension line with its value, a label.
void DrawScene(CairoImage& image, const Change& change = {}) {
  CairoDevice& dev = image.Device();
  // The translation and the antialias setting must precede all drawing to affect the whole scene.
  cairo_translate(dev.Context(), change.sceneShift, 0.0);
  if (!change.antialias) cairo_set_antialias(dev.Context(), CAIRO_ANTIALIAS_NONE);
  Pen pen;
  pen.width = 2;
  dev.SetPen(pen);
  Brush hatch;
  hatch.kind = Brush::Kind::Hatch;
  hatch.hatch = HatchStyle::BackwardDiagonal;
  dev.SetBrush(hatch);
  dev.SetBackgroundMode(BackgroundMode::Transparent);
  const DevicePoint outline[] = {{20, 20}, {180, 20}, {180, 90}, {120, 120}, {20, 120}};
  dev.DrawPolygon(outline);
  LogFont font;
  font.height = 16;
  dev.SetFont(font);
  if (!change.withoutDimension) {
    // static_cast truncates, so 1.9 becomes 1.
    const int dx = static_cast<int>(change.dimensionShift);
    Pen thin;
    dev.SetPen(thin);
    dev.DrawLine({20 + dx, 140}, {180 + dx, 140});
    dev.DrawLine({20 + dx, 134}, {20 + dx, 146});
    dev.DrawLine({180 + dx, 134}, {180 + dx, 146});
    dev.SetTextAlign({TextAlign::Horz::Centre, TextAlign::Vert::Bottom});
    // Centred at x = 100 + dx and bottom-aligned at y = 139, one pixel above the dimension line at
    // y = 140.
    dev.DrawText({100 + dx, 139}, "1600");
  }
  if (!change.withoutLabel) {
    dev.SetTextAlign({});
    dev.SetTextColour(kRed);
    // The label's origin is (30, 40); the second test expects its marks within x 27..99 and y
    // 37..58.
    dev.DrawText({30, 40}, "C30/37");
  }
}

}  // namespace

TEST_F(PictureCompareTest, AbsorbsAntiAliasingButNotAMovedOrMissingElement) {
  struct Case {
    const char* name;
    Change change;
    bool matches;
  };
  // Under the default tolerance a one-pixel move of the dimension is expected to match, while two
  // or more pixels, or a dropped element, are expected to fail.
  const Case cases[] = {
      {"the same", {}, true},
      {"whole scene 0.4 px to the right", {.sceneShift = 0.4}, true},
      {"whole scene 0.5 px to the right", {.sceneShift = 0.5}, true},
      {"without anti-aliasing", {.antialias = false}, true},
      {"dimension 1 px to the right", {.dimensionShift = 1}, true},
      {"dimension 2 px to the right", {.dimensionShift = 2}, false},
      {"dimension 3 px to the right", {.dimensionShift = 3}, false},
      {"dimension dropped", {.withoutDimension = true}, false},
      {"label dropped", {.withoutLabel = true}, false},
  };
  CairoImage golden(200, 160);
  DrawScene(golden);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoImage& actual = Picture(200, 160);
    DrawScene(actual, c.change);
    // The default tolerance is radius 1, channel tolerance 40 and at most 8 differing pixels.
    const PictureDifference d = ComparePictures(golden.Surface(), actual.Surface(), PictureTolerance{});
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.Matches(PictureTolerance{}), c.matches) << d.differing << " pixels differ";
    // What vanished is missing from the actual picture.
    if (c.change.withoutDimension || c.change.withoutLabel) {
      // A dropped element leaves golden pixels with no match, so it must appear as more than 20
      // missing pixels.
      EXPECT_GT(d.missing, 20);
    }
  }
}

TEST_F(PictureCompareTest, MismatchLeavesTheActualAndADifferencePicture) {
  CairoImage golden(200, 160);
  DrawScene(golden);
  // The stem "scene" of this path gives the names of the failure files written under
  // PictureFolder.
  const std::filesystem::path goldenPath = ScratchPath("scene.png");
  ASSERT_EQ(cairo_surface_write_to_png(golden.Surface(), goldenPath.c_str()), CAIRO_STATUS_SUCCESS);
  const std::string stem = goldenPath.stem().string();
  const std::filesystem::path actualPath = PictureFolder() / (stem + ".actual.png");
  const std::filesystem::path diffPath = PictureFolder() / (stem + ".diff.png");

  CairoImage& same = Picture(200, 160);
  DrawScene(same);
  EXPECT_TRUE(PictureMatchesGolden(same.Surface(), goldenPath));
  // A match writes no files, so no actual picture appears.
  EXPECT_FALSE(std::filesystem::exists(actualPath));

  CairoImage& without = Picture(200, 160);
  DrawScene(without, {.withoutLabel = true});
  const ::testing::AssertionResult result = PictureMatchesGolden(without.Surface(), goldenPath);
  EXPECT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("pixels differ"), std::string::npos) << message;
  EXPECT_NE(message.find(actualPath.string()), std::string::npos) << message;
  EXPECT_NE(message.find(diffPath.string()), std::string::npos) << message;

  // The actual picture as drawn; in the difference the golden picture faded, and marked
  // (blue, red or magenta) the pixels about the label only.
  cairo_surface_t* actual = cairo_image_surface_create_from_png(actualPath.c_str());
  // Radius 0, tolerance 0 and no allowed pixels demand equal blurred values everywhere, which
  // checks that the written PNG holds the picture as drawn.
  EXPECT_EQ(ComparePictures(without.Surface(), actual, PictureTolerance{0, 0, 0}).differing, 0);
  cairo_surface_destroy(actual);
  cairo_surface_t* diff = cairo_image_surface_create_from_png(diffPath.c_str());
  ASSERT_EQ(cairo_surface_status(diff), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(diff);
  const unsigned char* data = cairo_image_surface_get_data(diff);
  const int stride = cairo_image_surface_get_stride(diff);
  int marked = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 200; ++x) {
      // The top byte of an RGB24 pixel is undefined and is masked off.
      const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
      // A faded pixel has every channel at 192 or more, so it never equals one of these mark
      // colours.
      const bool mark = p == 0x0000FF || p == 0xFF0000 || p == 0xFF00FF;
      marked += mark;
      // The label "C30/37" from (30, 40), 16 high.
      if (mark) {
        // The box extends three pixels left of and above the label's origin (30, 40).
        EXPECT_TRUE(x >= 27 && x < 100 && y >= 37 && y < 59) << x << ", " << y;
      } else {
        // A faded pixel is no darker than three quarters white.
        EXPECT_GE(p >> 8 & 0xFF, 0xBFu) << x << ", " << y;
      }
    }
  cairo_surface_destroy(diff);
  EXPECT_GT(marked, 20);

  // Removes the golden, actual and difference files so later runs start clean.
  for (const auto& p : {goldenPath, actualPath, diffPath}) std::filesystem::remove(p);
}

TEST_F(PictureCompareTest, MissingGoldenOrOtherSizeFails) {
  CairoImage& image = Picture(200, 160);
  DrawScene(image);
  const std::filesystem::path missing = ScratchPath("missing.png");
  const ::testing::AssertionResult none = PictureMatchesGolden(image.Surface(), missing);
  EXPECT_FALSE(none);
  EXPECT_NE(std::string(none.message()).find("cannot read the golden picture"), std::string::npos) << none.message();
  // The actual picture is left for a developer to look at and make the golden one.
  const std::filesystem::path actualPath = PictureFolder() / (missing.stem().string() + ".actual.png");
  // Even with no golden file, the actual picture is written.
  EXPECT_TRUE(std::filesystem::exists(actualPath));
  std::filesystem::remove(actualPath);

  // One pixel wider than the picture it is compared with, so ComparePictures returns sameSize
  // false and no counts.
  CairoImage larger(201, 160);
  DrawScene(larger);
  const PictureDifference d = ComparePictures(image.Surface(), larger.Surface(), PictureTolerance{});
  EXPECT_FALSE(d.sameSize);
  EXPECT_FALSE(d.Matches(PictureTolerance{}));
}
