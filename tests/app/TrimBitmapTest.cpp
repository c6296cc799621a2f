#include <gtest/gtest.h>

#include "app/TrimBitmap.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

TEST(TrimBitmap, CropsToContentWithMargins) {
  RgbImage image(20, 10, kWhite);
  for (int x = 5; x <= 12; ++x) image.Set(x, 3, kBlack);  // top line, reaching furthest right
  image.Set(7, 6, kBlack);
  // Content x 5..12, y 3..6; margins 2: x 3..14, y 1..8 (bottom margin 2 as well).
  const RgbImage out = TrimBitmap(image, kWhite, 2, 2, 0);
  ASSERT_EQ(out.width, 12);
  ASSERT_EQ(out.height, 8);
  EXPECT_EQ(out.At(2, 2), kBlack);   // (5, 3) of the image
  EXPECT_EQ(out.At(9, 2), kBlack);   // (12, 3): the top row's right end is kept
  EXPECT_EQ(out.At(4, 5), kBlack);   // (7, 6)
  EXPECT_EQ(out.At(0, 0), kWhite);
}

TEST(TrimBitmap, MarginsClipToTheImageAndBorder) {
  RgbImage image(10, 10, kWhite);
  image.Set(0, 0, kBlack);  // inside the border of 1 pixel: not content
  image.Set(2, 2, kBlack);
  image.Set(7, 8, kBlack);
  // Border 1: content x 2..7, y 2..8; margin1 5 and margin2 0 (raised to 1):
  // x0 = max(2 - 5, 0) = 0, y0 = 0, x1 = min(10 - 1, 7 + 5 + 1) = 9, y1 = min(10 - 1, 8 + 1 + 1) = 9.
  const RgbImage out = TrimBitmap(image, kWhite, 5, 0, -1);
  EXPECT_EQ(out.width, 9);
  EXPECT_EQ(out.height, 9);
}

TEST(TrimBitmap, ImageWithoutContentComesBackUnchanged) {
  const RgbImage image(6, 4, kWhite);
  const RgbImage out = TrimBitmap(image, kWhite, 1, 1, 0);
  EXPECT_EQ(out.width, 6);
  EXPECT_EQ(out.height, 4);
  EXPECT_EQ(out.pixels, image.pixels);
  RgbImage single(6, 4, kWhite);
  single.Set(3, 3, 0x0000FF);  // one red pixel in the last row: kept with one pixel around it
  const RgbImage cropped = TrimBitmap(single, kWhite, 1, 1, 0);
  EXPECT_EQ(cropped.width, 3);   // x 2..4
  EXPECT_EQ(cropped.height, 2);  // y 2..3, clipped at the image's bottom
  EXPECT_EQ(cropped.At(1, 1), 0x0000FFu);
}

}  // namespace
