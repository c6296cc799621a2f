// Which texts a line or box of the placement keeps off: a line with an owner lets that
// owner's text touch it, one with a member keeps off only that member's texts (with
// labelsOnly only its labels), a box with a member only the member's labels painted before
// it. The box of every case is 1 × 1 m at the origin; the line runs through it.
#include <gtest/gtest.h>

#include "jointdrawing/TextPlacement.h"

namespace {

struct OwnerCase {
  const char* name;
  int lineOwner, lineMember;
  bool labelsOnly;
  TextOwner who;
  bool free;
};

constexpr OwnerCase kLineCases[] = {
    {"a plain line keeps every text off", 0, 0, false, {}, false},
    {"an arrow's line lets its own label touch it", 3, 1, false, {3, 1, false, 0}, true},
    {"an arrow's line keeps its member's other texts off", 3, 1, false, {0, 1, true, 0}, false},
    {"an arrow's line lets another member's texts be", 3, 1, false, {0, 2, true, 0}, true},
    {"an edge keeps its member's labels off", 0, 1, true, {0, 1, true, 0}, false},
    {"an edge lets its member's numbers be", 0, 1, true, {0, 1, false, 0}, true},
    {"an edge lets texts of no member be", 0, 1, true, {}, true},
};

TEST(TextPlacementTest, ALineKeepsOffTheTextsItIsFor) {
  const PlaneBox box{0.0, 0.0, 1.0, 1.0};
  for (const OwnerCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    TextPlacement placement;
    placement.AddLine(Pt(-1.0, 0.5, 0.0), Pt(2.0, 0.5, 0.0), c.lineOwner, c.lineMember, c.labelsOnly);
    EXPECT_EQ(placement.IsFree(box, c.who), c.free);
  }
}

struct BoxCase {
  const char* name;
  int member, order;
  TextOwner who;
  bool free;
};

constexpr BoxCase kBoxCases[] = {
    {"a plain box keeps every text off", 0, 0, {}, false},
    {"concrete keeps off its member's label painted before it", 1, 5, {0, 1, true, 4}, false},
    {"concrete lets its member's label painted after it be", 1, 5, {0, 1, true, 6}, true},
    {"concrete lets its member's numbers be", 1, 5, {0, 1, false, 4}, true},
    {"concrete lets another member's labels be", 1, 5, {0, 2, true, 4}, true},
};

TEST(TextPlacementTest, ABoxKeepsOffTheLabelsPaintedUnderIt) {
  for (const BoxCase& c : kBoxCases) {
    SCOPED_TRACE(c.name);
    TextPlacement placement;
    placement.AddBox({0.5, 0.5, 1.5, 1.5}, c.member, c.order);
    EXPECT_EQ(placement.IsFree({0.0, 0.0, 1.0, 1.0}, c.who), c.free);
  }
}

// A dimension's number of 1 × 1 m at the origin whose place a plain line at y = 0.6 takes,
// from x = −1.2 to 2.2; steps of 1 m (candidates every 0.5 m). Along its line the first free
// place is 2.5 m forwards, across it 0.5 m down; with a member's edge at y = −0.2, 1 m up.
struct ReachCase {
  const char* name;
  double reach;
  bool edge;
  bool likeLabelWhenMoved;
  Pt offset;
};

const ReachCase kReachCases[] = {
    {"without a reach it slides along its line as far as it must", 1e300, false, false, Pt(2.5, 0.0, 0.0)},
    {"beyond its reach it moves across before it slides farther", 1.0, false, false, Pt(0.0, -0.5, 0.0)},
    {"a number may stand over its member's edge", 1.0, true, false, Pt(0.0, -0.5, 0.0)},
    {"moved like a label, it keeps off its member's edges", 1.0, true, true, Pt(0.0, 1.0, 0.0)},
};

TEST(TextPlacementTest, ANumberMovesWithinItsReachBeforeItLeavesItsLine) {
  for (const ReachCase& c : kReachCases) {
    SCOPED_TRACE(c.name);
    TextPlacement placement;
    placement.AddLine(Pt(-1.2, 0.6, 0.0), Pt(2.2, 0.6, 0.0));
    if (c.edge) placement.AddLine(Pt(-5.0, -0.2, 0.0), Pt(5.0, -0.2, 0.0), 0, 1, true);
    TextOwner who{0, 1, false, 0};
    who.likeLabelWhenMoved = c.likeLabelWhenMoved;
    const Pt offset = placement.Place({0.0, 0.0, 1.0, 1.0}, TextAxes{}, 1.0, true, who, c.reach);
    EXPECT_NEAR(offset.x, c.offset.x, 1e-12);
    EXPECT_NEAR(offset.y, c.offset.y, 1e-12);
  }
}

}  // namespace
