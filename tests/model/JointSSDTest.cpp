// Slab–slab joint d: effective depth, lever arm and bond of the box between the slabs,
// worked by hand with C20/25 and B500B: fcd = 11.3333, fbd = 2.25·0.7·0.3·20^(2/3)/1.5 = 2.32094
// (poor bond ·0.7 = 1.62466), fyd = 434.783, fyd.red = 347.826 (N/mm²); v_min for k = 2:
// 0.0525/1.5·2^1.5·20^0.5 = 0.442719.
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/JointSSD.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointSSDTest : public JointFixture {};

}  // namespace

TEST_F(CJointSSDTest, CaseDDepthLeverArmAndBond) {
  // Type 26, B 0.115, Ø10 at 0.15 in B2 0.2: covers max(0.035 − 0.005, 0.015) = 0.03, box centred
  // 0.0425 from each face; d = B − Δ − ds/2 = 0.115 − 0.0125 − 0.005 = 0.0975;
  // z = min(0.0975 − 0.035 − 0.03 + 0.0425, 0.9·0.0975) = min(0.075, 0.08775) = 0.075
  // ρ = 5.23599e-4/0.0975 = 0.00537024, k = 2: vRd,c = 0.1·2·(10.7405)^0.3333333·0.0975·1000 = 43.024;
  // vRd,c,min = 0.442719·0.0975·1000 = 43.165
  // lap in good bond (B2 − cv2 = 0.165): l0 = 0.01/4·347.826/2.32094 = 0.374661 < 0.5: F = 182.121
  const Montak box = Box(26, 0.115, 0.010, 0.2, 0.5);
  auto joint = SlabJoint<CJointSSD>(box, 0.2);
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.0975, 1e-12);
  EXPECT_NEAR(joint.GetLeverArm(&box), 0.075, 1e-12);
  EXPECT_NEAR(joint.GetConcreteShearResistance(&box), 43.024, kTol);
  EXPECT_NEAR(joint.GetLapResistance(&box), 182.121, kTol);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 182.121, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 43.165, kTol);
  // the moment it carries with its shear resistance: 43.165·0.075 = 3.2374 kNm/m
  EXPECT_NEAR(joint.GetMomentFromShear(&box), 3.2374, 1e-4);
  EXPECT_DOUBLE_EQ(joint.GetResistanceK(&box), 0.0);
  EXPECT_FALSE(joint.IsAnchoredInB1());
  // B2.max of case c: 0.115 + 0.07 − 0.025 + 2·(0.04 + 0.01) + 0.0001 = 0.2601
  EXPECT_EQ(box.CheckLimits(&joint, true), "OK");
  joint.B2 = 0.27;
  EXPECT_EQ(box.CheckLimits(&joint, true), "B2.max = 260");
  // B2 − cv2 = 0.30 is still shallow; 0.31 is not: poor bond, fbd 1.62466,
  // l0 = 0.01/4·347.826/1.62466 = 0.535230 > 0.5: vRd.ls = 0.5/0.535230·182.121 = 170.134
  joint.B2 = 0.335;
  EXPECT_TRUE(joint.IsShallowSection());
  joint.B2 = 0.345;
  EXPECT_FALSE(joint.IsShallowSection());
  EXPECT_NEAR(joint.GetLapResistance(&box), 170.134, kTol);
}
