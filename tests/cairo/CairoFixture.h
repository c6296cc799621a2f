#pragma once
// A white picture with its cairo device for one test, fonts pinned to DejaVu, and probes of
// its pixels. Save() writes the picture to the build's picture folder under the test's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "PictureCompare.h"
#include "TestFonts.h"
#include "cairo/CairoImage.h"

inline constexpr ColorRef kWhite = Rgb(255, 255, 255);
inline constexpr ColorRef kBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kGreen = Rgb(0, 255, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);

// Drawn on: some channel differs from white by more than a quarter.
inline bool IsInk(ColorRef c) {
  return c != -1 && (RedOf(c) < 192 || GreenOf(c) < 192 || BlueOf(c) < 192);
}

// Smallest rectangle holding every inked pixel, right and bottom just outside; empty
// {0, 0, 0, 0} without ink.
inline DeviceRect InkBox(const CairoImage& image) {
  DeviceRect box{image.Width(), image.Height(), 0, 0};
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (IsInk(image.Pixel(x, y))) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                           std::max(box.bottom, y + 1)};
  return box.right == 0 ? DeviceRect{} : box;
}

// Some pixel within one pixel of (x, y) is inked: a probe of an anti-aliased curve.
inline bool InkNear(const CairoImage& image, int x, int y) {
  for (int v = y - 1; v <= y + 1; ++v)
    for (int u = x - 1; u <= x + 1; ++u)
      if (IsInk(image.Pixel(u, v))) return true;
  return false;
}

class CairoFixture : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(PinTestFonts(), ""); }

  // A new white picture of width × height pixels.
  CairoImage& Picture(int width, int height) {
    image_ = std::make_unique<CairoImage>(width, height);
    return *image_;
  }
  // Writes the picture under the test's name and what (PNG), for a look at it.
  void Save(const CairoImage& image, const std::string& what = "") const {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    if (!what.empty()) name += "." + what;
    std::replace(name.begin(), name.end(), ' ', '-');
    EXPECT_FALSE(SavePicture(image.Surface(), name + ".png").empty());
  }

  std::unique_ptr<CairoImage> image_;
};
