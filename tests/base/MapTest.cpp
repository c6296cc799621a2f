#include <gtest/gtest.h>

#include <string>

#include "base/Map.h"

TEST(Map, AbsentKeyIsEnteredWithZero) {
  Collections::Map<std::string, int> m;
  EXPECT_EQ(m["Layer001"], 0);
  EXPECT_TRUE(m.Contains("Layer001"));
  m["Walls"] = 4;
  EXPECT_EQ(m["Walls"], 4);
  m.Clear();
  EXPECT_EQ(m.GetCount(), 0);
}
