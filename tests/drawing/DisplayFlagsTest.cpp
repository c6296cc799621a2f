/*
 * Tests the numbered display switches: the two presets, setting and toggling by number against the
 * named fields, out-of-range numbers and copying.
 */
#include "drawing/DisplayFlags.h"

#include <gtest/gtest.h>

namespace {

// One character per switch number, from 0 to kCount − 1: '1' where IsOn holds, else '0'.
std::string Switches(const DisplayFlags& f) {
  std::string s;
  for (int n = 0; n < DisplayFlags::kCount; ++n) s += f.IsOn(n) ? '1' : '0';
  return s;
}

TEST(DisplayFlags, PresetsHoldTheSwitchesInOrder) {
  EXPECT_EQ(Switches(DisplayFlags()), "101101111010000");
  EXPECT_EQ(DisplayFlags::SystemPreset(), DisplayFlags());
  EXPECT_EQ(Switches(DisplayFlags::ShearPreset()), "111010000111111");
}

TEST(DisplayFlags, SwitchesByNumberAreTheNamedOnes) {
  DisplayFlags f;
  f.Set(DisplayFlags::kShearView, true);
  EXPECT_EQ(f.ShowShearView, 1);
  f.Toggle(DisplayFlags::kElement);
  EXPECT_EQ(f.ShowElement, 0);
  EXPECT_FALSE(f.IsOn(DisplayFlags::kElement));
  f.ShowShearPlan = 1;
  EXPECT_TRUE(f.IsOn(12));
}

TEST(DisplayFlags, NumbersOutsideTheSetAreOffAndIgnored) {
  DisplayFlags f = DisplayFlags::ShearPreset();
  const DisplayFlags before = f;
  f.Set(-1, false);
  // The preset strings have 15 characters, so 15 is the first number past the set.
  f.Set(15, false);
  f.Toggle(99);
  EXPECT_EQ(f, before);
  EXPECT_FALSE(f.IsOn(-1));
  EXPECT_FALSE(f.IsOn(15));
}

TEST(DisplayFlags, AssignmentCopiesEverySwitch) {
  DisplayFlags current;
  current = DisplayFlags::ShearPreset();
  EXPECT_EQ(current, DisplayFlags::ShearPreset());
}

}  // namespace
