// The zoom steps and sizes of the picture window.
#include <gtest/gtest.h>

#include "app/PopupZoom.h"

// Each row multiplies both sides of the picture by the zoom and keeps only the whole part, so the
// result is never larger than the exact product and can drop to zero for small pictures.
TEST(PopupZoom, ScaledSizeCutsTowardZero) {
  struct Row {
    const char* name;
    PixelSize picture;
    double zoom;
    PixelSize scaled;
  };
  const Row rows[] = {
      {"half of 200 x 100", {200, 100}, 0.5, {100, 50}},
      {"halves cut: 333 x 101 → 166.5 x 50.5", {333, 101}, 0.5, {166, 50}},
      {"one and a half: 801 x 601 → 1201.5 x 901.5", {801, 601}, 1.5, {1201, 901}},
      {"a quarter of 3 x 3 is 0.75: nothing left", {3, 3}, 0.25, {0, 0}},
      {"eight times 200 x 100", {200, 100}, 8.0, {1600, 800}},
      {"no picture", {0, 0}, 1.0, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // PixelSize is compared whole with EXPECT_EQ, so it needs an equality operator and both width
    // and height must match.
    EXPECT_EQ(ScaledPictureSize(row.picture, row.zoom), row.scaled);
  }
}

// Zoom in looks at the zoom and at the picture as it is shown now, before the step.
TEST(PopupZoom, ZoomInWhileTheShownPictureIsAtMost1600By1200) {
  struct Row {
    const char* name;
    double zoom;
    PixelSize shown;  // picture × zoom
    double expected;
  };
  // The step doubles the zoom only when the zoom is at most 4 and the shown picture fits 1600 by
  // 1200; either limit may be met exactly, and an empty picture counts as fitting.
  const Row rows[] = {
      {"800 x 600 at 1: shown 800 x 600", 1.0, {800, 600}, 2.0},
      {"800 x 600 at 2: shown 1600 x 1200, on both limits", 2.0, {1600, 1200}, 4.0},
      {"800 x 600 at 4: shown 3200 x 2400, too wide", 4.0, {3200, 2400}, 4.0},
      {"400 x 300 at 4: zoom on its limit, shown 1600 x 1200", 4.0, {1600, 1200}, 8.0},
      {"100 x 100 at 8: zoom above 4", 8.0, {800, 800}, 8.0},
      {"1700 x 1000 at 1: shown 1700 wide", 1.0, {1700, 1000}, 1.0},
      {"1700 x 1000 at 0.5: shown 850 x 500", 0.5, {850, 500}, 1.0},
      {"1601 x 10 at 1: one pixel too wide", 1.0, {1601, 10}, 1.0},
      {"10 x 1201 at 1: one pixel too high", 1.0, {10, 1201}, 1.0},
      {"nothing shown yet", 1.0, {0, 0}, 2.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ZoomedIn(row.zoom, row.shown), row.expected);
  }
}

// A picture of 1700 x 1000 opened at 0.5 (shown 850 x 500) enlarges once, to 1 (1700 x 1000),
// and no further: 1700 > 1600.
TEST(PopupZoom, WidePictureEnlargesOnceFromHalf) {
  const PixelSize picture{1700, 1000};
  double zoom = 0.5;
  // The shown size comes from the current zoom before stepping, which is what ZoomedIn expects as
  // its second argument.
  zoom = ZoomedIn(zoom, ScaledPictureSize(picture, zoom));
  EXPECT_EQ(zoom, 1.0);
  EXPECT_EQ(ScaledPictureSize(picture, zoom), (PixelSize{1700, 1000}));
  EXPECT_EQ(ZoomedIn(zoom, ScaledPictureSize(picture, zoom)), 1.0);
}

TEST(PopupZoom, ZoomOutWhileTheZoomIsAtLeastHalf) {
  struct Row {
    const char* name;
    double zoom;
    double expected;
  };
  // ZoomedOut halves only while the zoom is at least 0.5, so 0.25 is the floor and a zoom like 0.4
  // is left as it is.
  const Row rows[] = {
      {"1 → 0.5", 1.0, 0.5},     {"0.5 → 0.25, on the limit", 0.5, 0.25},
      {"0.25 stays", 0.25, 0.25}, {"0.4 stays", 0.4, 0.4},
      {"8 → 4", 8.0, 4.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ZoomedOut(row.zoom), row.expected);
  }
}

TEST(PopupZoom, WindowIsSixWiderAndThirtyHigherThanThePicture) {
  EXPECT_EQ(PopupWindowSize({100, 50}), (PixelSize{106, 80}));
  // An empty picture still gives the bare 6 by 30 frame, so no minimum window size applies.
  EXPECT_EQ(PopupWindowSize({0, 0}), (PixelSize{6, 30}));
}
