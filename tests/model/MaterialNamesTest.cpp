#include <gtest/gtest.h>

#include "model/MaterialNames.h"
#include "TestDesignContext.h"

TEST(MaterialNames, SettersReplaceTheDesignsClassNames) {
  TestDesignContext context;
  SetConcreteName("C30/37");
  SetSteelName("B500A");
  EXPECT_EQ(context.DefaultConcreteName, "C30/37");
  EXPECT_EQ(context.DefaultSteelName, "B500A");
}
