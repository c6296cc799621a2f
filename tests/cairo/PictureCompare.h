#pragma once
// Comparison of a drawn picture with a golden PNG. The tolerance absorbs anti-aliasing and
// rounding of edges, yet a drawn element that moves by a few pixels or vanishes fails. Both
// pictures are blurred a little first ([1 2 1] / 4 across and down), which spreads a line's
// ink over its neighbours. Then a pixel matches when each of its red, green and blue lies in
// the range the pixels of the other picture within `radius` pixels span, widened by
// `channelTolerance`: an edge drawn aside by part of a pixel gives values between those of its
// neighbours. Pixels of either picture without a match differ; more than
// `maxDifferingPixels` of them fail.
//
// A line drawn up to a pixel aside, or anti-aliased otherwise, still matches; moved by two
// pixels or more, its pixels differ, as do those of a vanished element.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct PictureTolerance {
  int radius = 1;
  int channelTolerance = 40;
  int maxDifferingPixels = 8;
};

struct PictureDifference {
  bool sameSize = false;
  int missing = 0;    // pixels of the golden picture without a match in the actual one
  int extra = 0;      // pixels of the actual picture without a match in the golden one
  int differing = 0;  // pixels that are missing, extra or both
  bool Matches(const PictureTolerance& tolerance) const {
    return sameSize && differing <= tolerance.maxDifferingPixels;
  }
};

// Compares two pictures of any cairo image format (drawn over white). With difference set
// and the sizes equal, *difference receives a new picture (the caller destroys it): the
// golden picture faded, pixels only the golden one has in blue, pixels only the actual one
// has in red, pixels that are both in magenta.
PictureDifference ComparePictures(cairo_surface_t* golden, cairo_surface_t* actual, const PictureTolerance& tolerance,
                                  cairo_surface_t** difference = nullptr);

// The actual picture matches the golden PNG. Otherwise, and when the golden file cannot be
// read, the actual picture and the difference picture are written to the build's picture
// folder as <golden name>.actual.png and <golden name>.diff.png, and the message says where.
::testing::AssertionResult PictureMatchesGolden(cairo_surface_t* actual, const std::filesystem::path& golden,
                                                const PictureTolerance& tolerance = {});

// Writes the picture as PNG to the build's picture folder under name; the path written, or
// empty when it could not be written.
std::filesystem::path SavePicture(cairo_surface_t* picture, const std::string& name);
