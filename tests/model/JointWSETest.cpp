// Wall–slab joint e: the moment joint anchors with the hook,
// worked by hand with C20/25 and B500B: fcd = 11.3333, fbd = 2.25·0.7·0.3·20^(2/3)/1.5 = 2.32094
// (poor bond ·0.7 = 1.62466), fyd = 434.783, fyd.red = 347.826 (N/mm²); v_min for k = 2:
// 0.0525/1.5·2^1.5·20^0.5 = 0.442719.
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/JointWSE.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointWSETest : public JointFixture {};

}  // namespace

TEST_F(CJointWSETest, CaseEMomentJointAnchorsWithTheHook) {
  // Type 32, B 0.085, Ø8 at 0.15 in B2 0.2, my 10 (moment joint), hook v 0.17:
  // box centred 0.0575 from each face; p2 + hA > 0.0499 without shear reinforcement:
  // d = 0.2 − 0.0575 − 0.0125 − 0.004 = 0.126; z = min(0.126 − 0.035 − 0.03 + 0.0575, 0.1134) = 0.1134
  // available anchorage v − 6 ds = 0.17 − 0.048 = 0.122; lbd = 0.299729 (α1 1.0, α5 1.0), at
  // least lb,min = max(0.3·0.002·434.783/2.32094 = 0.112398, 10 ds 0.08) = 0.112398 ≤ 0.122:
  // vRd.h = 0.9·0.122/0.299729·116.558 = 0.9·47.443 = 42.699 (z/a_l = 0.9 with a_l = d, as in
  // case c), below max(vRd,c 43.989, vRd,c,min 55.783); the lap over ls 0.5 > l0 carries the
  // same shifted bar force: vRd.ls = 0.9·116.558 = 104.902
  // (v 0.15 leaves 0.102 < lb,min: no anchorage)
  Montak box = Box(32, 0.085, 0.008, 0.2, 0.5);
  box.vist = 0.17;
  auto joint = SlabJoint<CJointWSE>(box, 0.2);
  joint.my = 10.0;
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.126, 1e-12);
  EXPECT_NEAR(joint.GetLeverArm(&box), 0.1134, 1e-12);
  EXPECT_NEAR(joint.GetAvailableAnchorage(&box), 0.122, 1e-12);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 42.699, kTol);
  EXPECT_NEAR(joint.GetLapResistance(&box), 104.902, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 42.699, kTol);
  EXPECT_NEAR(joint.GetMomentFromShear(&box), 42.699 * 0.1134, 1e-3);  // 4.8420 kNm/m
  joint.vz = 50.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), 50.0 / 42.699, 1e-4);  // 1.1710: fails
  // The hook fits below the slab's top: v 0.17 ≤ p2 + hA + B2 − 0.0125 − 2 p2 = 0.43
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "OK");
  joint.hA = 0.0;  // 0.0575 + 0.2 − 0.0125 − 0.115 = 0.13 < 0.17
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "v");
  joint.hA = 0.3;
  // Without the moment the bars anchor with h: vRd.h = 0.9·0.2/0.299729·116.558 = 69.998
  joint.my = 0.0;
  EXPECT_NEAR(joint.GetAvailableAnchorage(&box), 0.2, 1e-12);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 69.998, kTol);
  // With shear reinforcement the depth is that of the box: B − Δ − ds/2 = 0.085 − 0.0125 − 0.004
  joint.ShearReinfType = 2;
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.0685, 1e-12);
}
