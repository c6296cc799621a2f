#pragma once
// Point comparison for tests: every coordinate within tol.
#include <gtest/gtest.h>

#include "base/Pt.h"

inline void ExpectNear(const Pt& actual, const Pt& expected, double tol = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}
