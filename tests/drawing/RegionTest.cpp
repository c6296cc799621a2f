#include <gtest/gtest.h>

#include "drawing/Region.h"

TEST(Region, RectangleHoldsExactlyItsPixels) {
  const Region r = Region::FromRect({2, 3, 5, 7});
  struct Case { const char* name; DevicePoint p; bool inside; };
  const Case cases[] = {
      {"p {2, 3}", {2, 3}, true}, {"p {4, 6}", {4, 6}, true}, {"p {5, 3}", {5, 3}, false}, {"p {2, 7}", {2, 7}, false},
      {"p {1, 4}", {1, 4}, false}, {"p {3, 2}", {3, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(r.BoundingBox(), (DeviceRect{2, 3, 5, 7}));
  EXPECT_EQ(Region::FromRect({5, 7, 2, 3}).BoundingBox(), (DeviceRect{2, 3, 5, 7}));  // normalised
}

TEST(Region, UnionOffsetAndEmptyParts) {
  // A diamond around (10, 10): its centre is inside, the corner of its box is not.
  const DevicePoint diamond[] = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
  Region r = Region::FromPolygon(diamond);
  EXPECT_TRUE(r.Contains({10, 10}));
  EXPECT_FALSE(r.Contains({1, 1}));

  r.Union(Region::FromRect({30, 30, 40, 35}));
  EXPECT_TRUE(r.Contains({31, 31}));
  EXPECT_EQ(r.BoundingBox(), (DeviceRect{0, 0, 40, 35}));

  // Parts without area add nothing, not even to the box.
  const DevicePoint flat[] = {{100, 100}, {110, 100}, {120, 100}};
  EXPECT_TRUE(Region::FromPolygon(flat).IsEmpty());
  EXPECT_TRUE(Region::FromRect({50, 50, 50, 60}).IsEmpty());
  r.Union(Region::FromPolygon(flat));
  EXPECT_EQ(r.BoundingBox(), (DeviceRect{0, 0, 40, 35}));
  EXPECT_EQ(Region().BoundingBox(), DeviceRect{});

  r.Offset(-5, 2);
  EXPECT_EQ(r.BoundingBox(), (DeviceRect{-5, 2, 35, 37}));
  EXPECT_TRUE(r.Contains({5, 12}));
}
