/*
 * Checks Line::IntersectXY, which intersects two lines in the XY plane and reports through its
 * out-flag whether the crossing counts. A crossing counts when it lies within both segments, or
 * anywhere when the lines are treated as infinite.
 */
#include <gtest/gtest.h>

#include "drawing/Line.h"
#include "PtAssert.h"

TEST(Line, IntersectXY) {
  struct Case {
    const char* name;
    Line a, b;
    bool infinite;
    Pt want;
    bool found;
  };
  // Parallel lines and two verticals give the default point with found false. A crossing outside a
  // segment still returns the point, but found stays false unless infinite is set.
  const Case cases[] = {
      {"Crossing diagonals of the unit square meet at its centre.",
       {Pt(0, 0, 0), Pt(1, 1, 0)}, {Pt(0, 1, 0), Pt(1, 0, 0)}, false, Pt(0.5, 0.5, 0), true},
      // y = x meets y = 2 − x at (1, 1), outside the second segment: the point, not found
      // unless the lines count as infinite.
      {"crossing beyond the second segment",
       {Pt(0, 0, 0), Pt(1, 1, 0)}, {Pt(2, 0, 0), Pt(3, -1, 0)}, false, Pt(1, 1, 0), false},
      {"the same, lines infinite", {Pt(0, 0, 0), Pt(1, 1, 0)}, {Pt(2, 0, 0), Pt(3, -1, 0)}, true, Pt(1, 1, 0), true},
      {"Parallel, and two verticals: (0, 0, 0), not found.",
       {Pt(0, 0, 0), Pt(1, 1, 0)}, {Pt(0, 1, 0), Pt(1, 2, 0)}, true, Pt(), false},
      {"two verticals", {Pt(0, 0, 0), Pt(0, 1, 0)}, {Pt(1, 0, 0), Pt(1, 1, 0)}, true, Pt(), false},
      {"Vertical x = 1 against y = 0.5·x: (1, 0.5), either way round.",
       {Pt(1, -1, 0), Pt(1, 1, 0)}, {Pt(0, 0, 0), Pt(2, 1, 0)}, false, Pt(1, 0.5, 0), true},
      {"the vertical second", {Pt(0, 0, 0), Pt(2, 1, 0)}, {Pt(1, -1, 0), Pt(1, 1, 0)}, false, Pt(1, 0.5, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // found starts as the opposite of the expected answer, so the check fails if IntersectXY
    // leaves the flag untouched.
    bool found = !c.found;
    ExpectNear(c.a.IntersectXY(c.b, c.infinite, found), c.want, 1e-12);
    EXPECT_EQ(found, c.found);
  }
}
