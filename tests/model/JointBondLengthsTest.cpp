#include <gtest/gtest.h>

#include "model/JointBondLengths.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "TestDesignContext.h"

namespace {

// The bond lengths made of materials and a system alone, without a joint.
class JointBondLengthsTest : public ::testing::Test {
protected:
  TestDesignContext context;
  Material concrete;  // C20/25
  Material steel;
  Montak bars;        // ds 8 mm, e 0.15 m, b 0.09 m
  void SetUp() override { steel.Kind = Material::kReinforcement; }
};

// By hand, C20/25 and B500 with γc 1.5, γs 1.15 and the rebent bars' 0.8:
//   fbd = 2.25 · 0.7 · 0.3 · 20^(2/3) / 1.5 = 2.320940 N/mm² (good bond), 0.7 · that in poor bond;
//   fyd.red = 500 / 1.15 · 0.8 = 347.826087, fyd = 434.782609 N/mm²;
//   l0 = ds/4 · fyd.red / fbd · α = 0.002 · 347.826087 / 2.320940 = 0.299729 m (α = 1: 8 ds ≤ e − ds);
//   lb,rqd = 0.002 · 434.782609 / 2.320940 = 0.374661 m;
//   l0,min = max(0.3 · α · lb,rqd, 15 ds, 0.2 m) = max(0.112398, 0.12, 0.2) = 0.2 m.
TEST_F(JointBondLengthsTest, LapOverTheLengthAvailable) {
  const JointBondLengths bonds(&concrete, &steel, JointSystemCode::kWallSlabC);
  struct Case {
    const char* name;
    bool goodBond;
    double available;
    double computed;
    double ratio;
    bool belowMinimum;
  };
  const Case cases[] = {
      // r = 0.25 / 0.299729 = 0.834088
      {"good bond, part of l0", true, 0.25, 0.299729, 0.834088, false},
      {"good bond, more than l0", true, 0.35, 0.299729, 1.0, false},
      {"good bond, short of l0,min 0.2", true, 0.19, 0.299729, 0.0, true},
      // poor bond: l0 = 0.299729 / 0.7 = 0.428184; r = 0.3 / 0.428184 = 0.700634
      {"poor bond, part of l0", false, 0.3, 0.428184, 0.700634, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BondLengthTerms lap = bonds.GetLapTerms(bars, 1.0, c.goodBond, c.available);
    EXPECT_NEAR(lap.required.computed, c.computed, 1e-6);
    EXPECT_NEAR(lap.required.minimum, 0.2, 1e-12);
    EXPECT_EQ(lap.goodBond, c.goodBond);
    EXPECT_DOUBLE_EQ(lap.available, c.available);
    EXPECT_NEAR(lap.ratio, c.ratio, 1e-6);
    EXPECT_EQ(lap.belowMinimum, c.belowMinimum);
    EXPECT_NEAR(bonds.GetRequiredLapLength(bars, 1.0, c.goodBond), c.computed, 1e-6);
  }
}

// lbd = l0 · α1 · α5 = 0.299729 · 0.7 = 0.209811 m; lb,min = max(0.3 · α1 · lb,rqd, 10 ds) =
// max(0.078679, 0.08) = 0.08 m.
TEST_F(JointBondLengthsTest, AnchorageOverTheLengthAvailable) {
  const JointBondLengths bonds(&concrete, &steel, JointSystemCode::kWallSlabC);
  const LengthWithMinimum lbd = bonds.GetAnchorageLengthTerms(bars, 0.7, 1.0);
  EXPECT_NEAR(lbd.computed, 0.209811, 1e-6);
  EXPECT_NEAR(lbd.minimum, 0.08, 1e-12);
  EXPECT_FALSE(lbd.MinimumGoverns());
  EXPECT_NEAR(bonds.GetRequiredAnchorageLength(bars, 0.7, 1.0), 0.209811, 1e-6);
  // r = 0.15 / 0.209811 = 0.714932
  EXPECT_NEAR(bonds.GetAnchorageTerms(bars, 0.7, 1.0, 0.15).ratio, 0.714932, 1e-6);
  EXPECT_DOUBLE_EQ(bonds.GetAnchorageTerms(bars, 0.7, 1.0, 0.3).ratio, 1.0);
  const BondLengthTerms short_ = bonds.GetAnchorageTerms(bars, 0.7, 1.0, 0.07);  // below lb,min
  EXPECT_TRUE(short_.belowMinimum);
  EXPECT_EQ(short_.ratio, 0.0);
}

// The system decides the lap factor: joint a's bars 8 ds = 0.064 m apart need more than
// b − 2 ds = 0.054 m, so α = 1.4: l0 = 1.4 · 0.299729 = 0.419620 m, 0.3 · 1.4 · lb,rqd = 0.157358
// still below 0.2 m.
TEST_F(JointBondLengthsTest, TheSystemGivesTheLapFactor) {
  bars.b = 0.07;
  const LengthWithMinimum a = JointBondLengths(&concrete, &steel, JointSystemCode::kWallWallA)
                                  .GetLapLengthTerms(bars, 1.0, true);
  EXPECT_NEAR(a.computed, 0.419620, 1e-6);
  EXPECT_NEAR(a.minimum, 0.2, 1e-12);
  const LengthWithMinimum c = JointBondLengths(&concrete, &steel, JointSystemCode::kWallSlabC)
                                  .GetLapLengthTerms(bars, 1.0, true);
  EXPECT_NEAR(c.computed, 0.299729, 1e-6);
}

TEST_F(JointBondLengthsTest, WithoutMaterialsEveryLengthIsNothing) {
  for (const JointBondLengths& bonds : {JointBondLengths(nullptr, &steel, JointSystemCode::kWallSlabC),
                                        JointBondLengths(&concrete, nullptr, JointSystemCode::kWallSlabC)}) {
    EXPECT_EQ(bonds.GetRequiredLapLength(bars, 1.0, true), 0.0);
    EXPECT_EQ(bonds.GetRequiredAnchorageLength(bars, 1.0, 1.0), 0.0);
    const BondLengthTerms lap = bonds.GetLapTerms(bars, 1.0, true, 0.3);
    EXPECT_EQ(lap.ratio, 0.0);
    EXPECT_FALSE(lap.belowMinimum);
  }
}

}  // namespace
