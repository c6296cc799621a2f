#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "view/Zoom.h"
#include "view/ZoomList.h"

namespace {

Zoom Entry(DeviceRect window, int cw, int ch, double factor) {
  Zoom z(window);
  z.ClientWidth = cw;
  z.ClientHeight = ch;
  z.Factor = factor;
  return z;
}

}  // namespace

TEST(Zoom, WindowIsNormalised) {
  const Zoom z(DeviceRect{50, 40, 10, 20});
  EXPECT_EQ(z.Window, (DeviceRect{10, 20, 50, 40}));
  EXPECT_EQ(Zoom().Window, (DeviceRect{0, 0, 1, 1}));
}

TEST(Zoom, FitScaleAndScroll) {
  struct Row {
    const char* name;
    Zoom entry;
    double fit;
    DevicePoint scroll;
  };
  const Row rows[] = {
      // Enlarge on 1000 × 750: W = (50, 37, 950, 712), 900 × 675;
      // min(1000 / 900, 750 / 675) · 0.95 = 1.0555556; r = 1.0555556;
      // x = (1055.556 − 1000) · 50 / (1000 − 950 + 50) = 27.78, y = 41.667 · 37 / 75 = 20.56.
      {"enlarge", Entry({50, 37, 950, 712}, 1000, 750, 1.0), 0.95 / 0.9, {27, 20}},
      // Shrink: W = (−25, −18, 1025, 768), 1050 × 786; min(0.952381, 0.954198) · 0.95 = 0.904762;
      // x = (904.76 − 1000) · (−25 / −50) < 0 gives 0, y likewise.
      {"shrink", Entry({-25, -18, 1025, 768}, 1000, 750, 1.0), 1000.0 / 1050.0 * 0.95, {0, 0}},
      // No width: 750 · 2 / 100 · 0.95 = 14.25; r = 7.125; m = 1000, qx = 0.01:
      // x = (7125 − 1000) · 0.01 = 61.25; mh = 650, qy = 10 / 650: y = (5343.75 − 750) · 10 / 650 = 70.67.
      {"vertical line", Entry({10, 10, 10, 110}, 1000, 750, 2.0), 14.25, {61, 70}},
      // No height: 1000 · 2 / 200 · 0.95 = 9.5; r = 4.75; m = 800, qx = 10 / 800:
      // x = (4750 − 1000) / 80 = 46.875; mh = 750, qy = 10 / 750: y = (3562.5 − 750) / 75 = 37.5.
      {"horizontal line", Entry({10, 10, 210, 10}, 1000, 750, 2.0), 9.5, {46, 37}},
      // Two clicks on one point: no finite factor; the entry keeps its own.
      {"point", Entry({10, 10, 10, 10}, 1000, 750, 2.0), 2.0, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(row.entry.FitScale(), row.fit, 1e-12);
    if (row.entry.HasWindowSize()) {
      EXPECT_EQ(row.entry.ScrollForWindow(), row.scroll);
    }
  }
  EXPECT_FALSE(rows[4].entry.HasWindowSize());
  EXPECT_TRUE(rows[2].entry.HasWindowSize());
}

TEST(Zoom, ScaledClientSize) {
  // 1000 · 1.0555556 = 1055.56, 750 · 1.0555556 = 791.67, both truncated.
  EXPECT_EQ(Entry({}, 1000, 750, 0.95 / 0.9).GetScaledClientSize(), (DeviceSize{1055, 791}));
}

TEST(Zoom, RescaleOffset) {
  struct Row {
    const char* name;
    double a, b;
    DevicePoint offset, expected;
  };
  const Row rows[] = {
      // e = 1000, n = 1050: 100 · 1050 / 1000 = 105, −37 · 1050 / 1000 = −38.85 → −38.
      {"thousandths", 1.0, 1.05, {100, -37}, {105, -38}},
      // b < 0.01: e = 2000, n = 500: 100 / 4 = 25, 50 / 4 = 12.5 → 12.
      {"hundred-thousandths", 0.02, 0.005, {100, 50}, {25, 12}},
      // b ≥ 100: e = 50, n = 200: 3 · 4 = 12, −7 · 4 = −28.
      {"whole", 50.0, 200.0, {3, -7}, {12, -28}},
      // e = trunc(0.0005 · 1000) = 0: the offset is kept.
      {"old factor below a thousandth", 0.0005, 1.05, {100, -37}, {100, -37}},
      // e = trunc(0.5) = 0.
      {"old factor below one for a large new one", 0.5, 200.0, {7, 8}, {7, 8}},
      // 3 000 000 · 1050 leaves 32 bits; in 64 bits / 1000 = 3 150 000.
      {"large offset", 1.0, 1.05, {3000000, -3000000}, {3150000, -3150000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Zoom::RescaleOffset(row.a, row.b, row.offset.x, row.offset.y), row.expected);
  }
}

TEST(Zoom, Record) {
  Zoom z(DeviceRect{12, 34, 567, 489});
  z.ClientWidth = 1000;
  z.ClientHeight = 750;
  z.ScrollX = 27;
  z.ScrollY = 20;
  z.Type = kViewPlan;
  z.Factor = 0.95 / 0.9;
  z.SetOffset(105, -38);
  TextWriter out;
  z.WriteText(out);
  EXPECT_EQ(out.Text(), "12 34  567 489  1000 750  27 20 3  -1.000000 -1.000000 1.000000 1.055556 105 -38");

  Zoom back;
  TextStream in;
  in.OpenText(out.Text());
  ASSERT_TRUE(back.ReadText(in));
  EXPECT_EQ(back.Window, z.Window);
  EXPECT_EQ(back.ClientWidth, 1000);
  EXPECT_EQ(back.ScrollY, 20);
  EXPECT_EQ(back.Type, kViewPlan);
  EXPECT_NEAR(back.Factor, 1.055556, 1e-12);
  EXPECT_EQ(back.OffsetY, -38);

  // A record cut short or with a word where a number belongs leaves the entry.
  for (const char* damaged : {"12 34 567 489 1000 750 27 20 3 -1 -1 1 1.5 105", "12 34 567 489 1000 750 27 20 x"}) {
    SCOPED_TRACE(damaged);
    Zoom kept;
    TextStream bad;
    bad.OpenText(damaged);
    EXPECT_FALSE(kept.ReadText(bad));
    EXPECT_EQ(kept.Window, (DeviceRect{0, 0, 1, 1}));
    EXPECT_EQ(kept.Factor, 1.0);
  }
}

namespace {

Zoom WithFactor(double f) {
  Zoom z;
  z.Factor = f;
  return z;
}

}  // namespace

TEST(ZoomList, CapDropsTheOldest) {
  ZoomList list;
  EXPECT_EQ(list.GetCurrent(), nullptr);
  for (int i = 0; i < ZoomList::kMaxCount + 1; ++i) list.Add(WithFactor(i));
  EXPECT_EQ(list.GetCount(), 1024);
  EXPECT_EQ(list.GetIndex(), 1023);
  EXPECT_EQ(list[0].Factor, 1.0);  // entry 0 has gone
  EXPECT_EQ(list.GetCurrent()->Factor, 1024.0);
}

TEST(ZoomList, PreviousNextAndAdd) {
  ZoomList list;
  for (int i = 0; i < 4; ++i) list.Add(WithFactor(i));
  list.Previous();
  list.Previous();
  EXPECT_EQ(list.GetIndex(), 1);
  EXPECT_EQ(list.GetPrevious()->Factor, 0.0);
  // An entry added after going back drops the two later ones.
  list.Add(WithFactor(9));
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetIndex(), 2);
  EXPECT_EQ(list.GetCurrent()->Factor, 9.0);
  // Next at the last entry and Previous at the first stay.
  list.Next();
  EXPECT_EQ(list.GetIndex(), 2);
  for (int i = 0; i < 5; ++i) list.Previous();
  EXPECT_EQ(list.GetIndex(), 0);
  EXPECT_EQ(list.GetPrevious(), nullptr);
  list.Next();
  EXPECT_EQ(list.GetIndex(), 1);
}
