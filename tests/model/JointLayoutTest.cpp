#include <gtest/gtest.h>

#include <vector>

#include "model/JointLayout.h"

namespace {

// The layout of a joint's length made and read alone, without a joint.
TEST(JointElementLayout, LaysALengthAndCountsItsPieces) {
  struct Case {
    const char* name;
    double L;
    bool sl800, standard1200;
    std::vector<double> pieces;
    int standard, fitting;
    double last;
  };
  const Case cases[] = {
      // n = 1 − trunc((3.0 − 0.0499) / −1.2) = 1 + 2 = 3 pieces of 1.2 m
      {"1.2 m pieces", 3.0, false, true, {1.2, 1.2, 1.2}, 3, 0, 1.2},
      // n = 1 − trunc((2.0 − 0.0499) / −0.8) = 1 + 2 = 3 pieces of 0.8 m
      {"0.8 m pieces", 2.0, true, false, {0.8, 0.8, 0.8}, 3, 0, 0.8},
      // a rest of 3.0 m from 2.4999 up: three pieces, 3.0 below 3.1499 gives 1.0 m each;
      // the fitting rule counts no standard pieces
      {"three fitting pieces", 3.0, false, false, {1.0, 1.0, 1.0}, 0, 3, 1.0},
      // n = 1 − trunc((5.0 − 3.6001) / −1.2) = 2 pieces of 1.2 m, a rest of 2.6 m below 2.6999
      // in three of 0.85 m
      {"1.2 m pieces and fitting ones", 5.0, false, false, {1.2, 1.2, 0.85, 0.85, 0.85}, 0, 5, 0.85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JointElementLayout layout;
    layout.SL800 = c.sl800;
    layout.StandardLength1200 = c.standard1200;
    layout.LayoutElements(c.L);
    ASSERT_EQ(layout.ElementLengths.GetCount(), static_cast<int>(c.pieces.size()));
    for (int i = 0; i < layout.ElementLengths.GetCount(); ++i)
      EXPECT_DOUBLE_EQ(layout.ElementLengths[i], c.pieces[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(layout.CountStandardElements(), c.standard);
    EXPECT_EQ(layout.CountFittingElements(), c.fitting);
    EXPECT_DOUBLE_EQ(layout.GetLastElementLength(), c.last);
  }
}

TEST(JointElementLayout, ANewLayoutPrefersThe12mPiecesAndHoldsNone) {
  JointElementLayout layout;
  EXPECT_TRUE(layout.StandardLength1200);
  EXPECT_FALSE(layout.SL800);
  EXPECT_EQ(layout.ElementLengths.GetCount(), 0);
  EXPECT_DOUBLE_EQ(layout.GetLastElementLength(), 0.0);
  // A second layout replaces the first.
  layout.LayoutElements(3.0);
  layout.LayoutElements(1.0);
  EXPECT_EQ(layout.ElementLengths.GetCount(), 1);
}

}  // namespace
