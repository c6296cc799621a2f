#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/SettingsStore.h"

namespace {

const std::string kKey = WindowPlacement::Key("Firm\\Program");

std::vector<std::uint8_t> RectBytes(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t v : {l, t, r, b})
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
  return bytes;
}

}  // namespace

TEST(WindowPlacement, RoundTripThroughTheStore) {
  EXPECT_EQ(kKey, "Firm\\Program\\Workspace\\WindowPlacement");
  WindowPlacement placement;
  placement.Stored = true;
  placement.Normal = {-40, 30, 1160, 830};  // left of the first display: a second one there
  placement.Maximized = true;
  SettingsStore store;
  placement.Save(store, kKey);
  EXPECT_EQ(store.GetBinary(kKey, "MainWindowRect"), RectBytes(-40, 30, 1160, 830));
  EXPECT_EQ(store.GetInt(kKey, "ShowCmd"), 3);
  WindowPlacement read;
  read.Load(store, kKey);
  EXPECT_TRUE(read.Stored);
  EXPECT_EQ(read.Normal, placement.Normal);
  EXPECT_TRUE(read.Maximized);

  // None stored writes nothing.
  SettingsStore empty;
  WindowPlacement{}.Save(empty, kKey);
  EXPECT_FALSE(empty.HasKey(kKey));
}

TEST(WindowPlacement, DamagedValuesCountAsNone) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> rect;
    bool stored;
  };
  std::vector<std::uint8_t> fifteen = RectBytes(0, 0, 800, 600);
  fifteen.pop_back();
  const Case cases[] = {
      {"ordinary", RectBytes(10, 20, 810, 620), true},
      {"smallest kept", RectBytes(0, 0, 100, 100), true},
      {"too narrow", RectBytes(0, 0, 99, 600), false},
      {"upside down", RectBytes(0, 600, 800, 0), false},
      {"too large", RectBytes(0, 0, 40000, 600), false},
      {"overflowing corners", RectBytes(-2147483647, 0, 2147483647, 600), false},
      {"15 bytes", fifteen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore store;
    store.SetBinary(kKey, "MainWindowRect", c.rect);
    WindowPlacement read;
    read.Load(store, kKey);
    EXPECT_EQ(read.Stored, c.stored);
    EXPECT_FALSE(read.Maximized);  // no ShowCmd: normal
  }
  SettingsStore wrongType;
  wrongType.SetInt(kKey, "MainWindowRect", 5);
  WindowPlacement read;
  read.Load(wrongType, kKey);
  EXPECT_FALSE(read.Stored);
}

TEST(WindowPlacement, AStoredPlaceIsFittedToTheDisplayThatHoldsTheMostOfIt) {
  // Two displays side by side: 1920 × 1040 and, to its right, 1280 × 1000 lower by 40.
  const std::vector<WindowRect> displays = {{0, 0, 1920, 1040}, {1920, 40, 3200, 1040}};
  struct Case {
    const char* name;
    WindowRect stored;
    WindowRect placed;
  };
  const Case cases[] = {
      {"wholly on the first", {100, 100, 1300, 900}, {100, 100, 1300, 900}},
      {"wholly on the second", {1950, 40, 3150, 1040}, {1950, 40, 3150, 1040}},
      // 420 × 800 on the first, 780 × 800 on the second: onto the second, its left edge on
      // the second's.
      {"across both", {1500, 100, 2700, 900}, {1920, 100, 3120, 900}},
      // 100 × 50 on the first, 1100 × 10 on the second: onto the second, its top on the
      // second's (the title bar was above the screen).
      {"mostly above the screens", {1820, -750, 3020, 50}, {1920, 40, 3120, 840}},
      // Only 99 pixels wide on the first: moved the least, its left edge on the display's.
      {"99 pixels on it", {-1101, 100, 99, 900}, {0, 100, 1200, 900}},
      // On no display: onto the one nearest its centre.
      {"right of everything", {5000, 200, 6200, 1000}, {2000, 200, 3200, 1000}},
      {"below everything", {300, 2000, 1500, 2800}, {300, 240, 1500, 1040}},
      // Larger than the nearest display: cut to its size.
      {"too large for it", {4000, 0, 6000, 1500}, {1920, 40, 3200, 1040}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceOnScreen(c.stored, displays), c.placed);
  }
  EXPECT_EQ(PlaceOnScreen({5000, 0, 6000, 800}, {}), (WindowRect{5000, 0, 6000, 800}));  // no displays known
}

TEST(WindowPlacement, APlaceKeptOnALargerScreenFitsASmallerOne) {
  // An 800 × 600 screen whose panel takes its top 24 pixels.
  const std::vector<WindowRect> screen = {{0, 24, 800, 600}};
  struct Case {
    const char* name;
    WindowRect stored;
    WindowRect placed;
  };
  const Case cases[] = {
      // The window kept on a 1280 × 1024 screen: 1198 × 775 at 0, 0 becomes the whole work area
      // (the close box was 398 pixels right of the screen, the status bar 199 below it).
      {"1198 x 775 at 0, 0", {0, 0, 1198, 775}, {0, 24, 800, 600}},
      {"1198 x 775 at 41, 139", {41, 139, 1239, 914}, {0, 24, 800, 600}},
      // Small enough, but reaching past the right and bottom edges: moved back by 300 and 200.
      {"600 x 500 hanging off", {500, 300, 1100, 800}, {200, 100, 800, 600}},
      // Wider only: as wide as the screen, its height and top kept.
      {"too wide", {-50, 100, 950, 400}, {0, 100, 800, 400}},
      {"fits", {10, 30, 790, 590}, {10, 30, 790, 590}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceOnScreen(c.stored, screen), c.placed);
  }
}
