// The colours of the application looks.
#include <gtest/gtest.h>

#include "app/LookColor.h"
#include "app/MONTAK.h"

// Each row gives a look number and the colours expected for variants 0 and 1; look 0 and look 369,
// one past the last listed number, both give the grey 210, 210, 210 for either variant.
TEST(LookColorTest, PaletteOfEveryLook) {
  struct Row {
    const char* name;
    int look;
    int r0, g0, b0;  // variant 0
    int r1, g1, b1;  // variant 1
  };
  const Row rows[] = {
      {"2003", 361, 196, 229, 255, 143, 193, 232},   {"2005", 362, 240, 240, 240, 222, 222, 222},
      {"2008", 363, 240, 240, 240, 236, 239, 252},   {"blue", 364, 216, 228, 242, 191, 219, 255},
      {"black", 365, 201, 206, 213, 186, 190, 197},  {"silver", 366, 232, 235, 242, 208, 212, 221},
      {"aqua", 367, 196, 202, 217, 196, 202, 217},   {"7", 368, 223, 233, 246, 255, 255, 255},
      {"no look", 0, 210, 210, 210, 210, 210, 210},  {"beyond", 369, 210, 210, 210, 210, 210, 210},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LookColorOf(row.look, 0), Rgb(row.r0, row.g0, row.b0));
    EXPECT_EQ(LookColorOf(row.look, 1), Rgb(row.r1, row.g1, row.b1));
  }
}

// ResetApp starts from the default look 366, and the closing ResetApp hands later tests the same
// start.
TEST(LookColorTest, FollowsTheLookAtOnceAndEveryRunStartsSilver) {
  ResetApp();
  EXPECT_EQ(theApp().Settings.ApplicationLook, 366);
  EXPECT_EQ(GetLookColor(0), Rgb(232, 235, 242));
  // GetLookColor reads the current look on every call, so the assignment alone changes the next
  // result, here to the row of 361.
  theApp().Settings.ApplicationLook = 361;
  EXPECT_EQ(GetLookColor(0), Rgb(196, 229, 255));
  EXPECT_EQ(GetLookColor(1), Rgb(143, 193, 232));
  ResetApp();
}
