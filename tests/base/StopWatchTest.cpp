#include <gtest/gtest.h>

#include "base/StopWatch.h"

namespace {

TEST(StopWatch, CountsToMicrosecondsTruncates) {
  // 12345678 counts at 10 MHz: 12345678 × 1000000 / 10000000 = 1234567.8, cut to 1234567 µs.
  EXPECT_EQ(StopWatch::CountsToMicroseconds(12345678, 10000000), 1234567);
  // A day of nanoseconds: the product would overflow 64 bits; 86400 s = 86400000000 µs.
  EXPECT_EQ(StopWatch::CountsToMicroseconds(86400LL * 1000000000LL, 1000000000LL), 86400000000LL);
  EXPECT_EQ(StopWatch::CountsToMicroseconds(999, 1000000000LL), 0);
}

TEST(StopWatch, ReadingsRunFromTheSameStart) {
  StopWatch watch;
  const double first = watch.GetElapsedSeconds();
  const double second = watch.GetElapsedSeconds();
  EXPECT_GE(first, 0.0);
  EXPECT_GE(second, first);  // reading does not restart the watch
}

}  // namespace
