// Slab–slab joint f: the cohesion over the depth beside the box,
// worked by hand with C20/25 and B500B: fcd = 11.3333, fbd = 2.25·0.7·0.3·20^(2/3)/1.5 = 2.32094
// (poor bond ·0.7 = 1.62466), fyd = 434.783, fyd.red = 347.826 (N/mm²); v_min for k = 2:
// 0.0525/1.5·2^1.5·20^0.5 = 0.442719.
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/JointSSF.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointSSFTest : public JointFixture {};

}  // namespace

TEST_F(CJointSSFTest, CaseFAdhesionOverTheDepth) {
  // Type 23, B 0.11, Ø10 at 0.15 in B2 0.25: c3 = max(0.035 − 0.005, 0.015) = 0.03;
  // d = min(0.25 − 0.0125 − 0.005 − 0.03, 0.25 − 0.035 − 0.005) = min(0.2025, 0.21) = 0.2025
  // box 0.03 from the cv3 face (B2 − d − ds/2 − Δ), a2 = 0.25 − 0.03 − 0.11 = 0.11
  // c = (0.2025 − 0.11)/0.2025·0.5 + 0.11/0.2025·0.2 = 0.337037
  // ρ = 5.23599e-4/0.2025 = 0.00258567, k = 1 + √(0.2/0.2025) = 1.993808
  // vRd,c = 0.1·1.993808·(5.17135)^0.3333333·2·0.337037·0.2025·1000 = 47.063
  // vRd,c,min = 0.0525/1.5·1.993808^1.5·√20·2·0.337037·0.2025·1000 = 60.151
  // lap in good bond: l0 = 0.374661 < ls 0.6: F = 182.121; the lap in member 1 over h 0.3:
  // 0.3/0.374661·182.121 = 145.829
  // z = min(0.2025 − 0.035 − 0.03, 0.9·0.2025) = 0.1375; both laps carry the bar force of the
  // tension shifted by a_l = d (no shear reinforcement), z/d = 0.679012: vRd.ls = 0.679012·
  // 182.121 = 123.663, vRd.h = 0.679012·145.829 = 99.020
  const Montak box = Box(23, 0.11, 0.010, 0.3, 0.6);
  auto joint = SlabJoint<CJointSSF>(box, 0.25);
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.2025, 1e-12);
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, true), 0.21, 1e-12);
  EXPECT_NEAR(joint.GetA2(&box), 0.11, 1e-12);
  EXPECT_NEAR(joint.GetAdhesion(&box), 0.337037, 1e-6);
  EXPECT_EQ(joint.SFType, 3);
  EXPECT_NEAR(joint.GetConcreteShearResistance(&box), 47.063, kTol);
  EXPECT_NEAR(joint.GetMinConcreteShearResistance(&box), 60.151, kTol);
  EXPECT_NEAR(joint.GetLapResistance(&box), 123.663, kTol);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 99.020, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 60.151, kTol);
  EXPECT_NEAR(joint.GetMomentFromShear(&box), 60.151 * 0.1375, 1e-3);  // 8.2707 kNm/m
  // Dynamic loading: the smooth share has no cohesion: c = 0.0925/0.2025·0.5 = 0.228395
  joint.Dynamic = true;
  EXPECT_NEAR(joint.GetAdhesion(&box), 0.228395, 1e-6);
  // A box flush with the depth (a2 = 0) keeps the indented cohesion alone, and fails the
  // element check, which wants a2 of at least 20 mm.
  joint.Dynamic = false;
  Montak deep = box;
  deep.B = 0.22;
  EXPECT_NEAR(joint.GetA2(&deep), 0.0, 1e-12);
  EXPECT_NEAR(joint.GetAdhesion(&deep), 0.5, 1e-12);
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "OK");
  EXPECT_EQ(deep.CheckLimits(joint.ForElement(), true), "a2.min");
  // A box deeper than the slab beside it (B 0.25: B2 − p3 − B = 0.25 − 0.03 − 0.25 = −0.03)
  // leaves no depth beside it: a2 = 0 and the indented cohesion alone, 0.5. A negative a2 gave
  // (0.2025 + 0.03)/0.2025·0.5 − 0.03/0.2025·0.2 = 0.544444, more than the indented surface.
  Montak deeper = box;
  deeper.B = 0.25;
  EXPECT_NEAR(joint.GetA2(&deeper), 0.0, 1e-12);
  EXPECT_NEAR(joint.GetAdhesion(&deeper), 0.5, 1e-12);
  EXPECT_EQ(deeper.CheckLimits(joint.ForElement(), true), "a2.min");
  EXPECT_DOUBLE_EQ(joint.GetResistanceK(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetLimits().minB2, 0.18);
  EXPECT_DOUBLE_EQ(joint.GetMaxB2ForElement(&box), 0.5);
}

// The lap in member 1 over h limits the resistance as the lap over ls does, both in good bond
// (EN 1992-1-1, 8.7.3): Ø14 at 0.2, F = 267.718 kN/m, l0 = 0.014/4·347.826/2.32094 = 0.524525
// (l0,min = max(0.3·0.524525, 15 ds = 0.21, 0.2) = 0.21); h 0.25: 0.25/0.524525·267.718 =
// 127.600 in B2 0.4 (B2 − cv2 = 0.365: no poorer bond in case f); ls 0.6 > l0: 267.718.
// Both carry the bar force of the tension shifted by a_l = d (no shear reinforcement):
// d = min(0.4 − 0.0125 − 0.007 − 0.03, 0.4 − 0.035 − 0.007) = 0.3505, z = min(0.3505 − 0.065,
// 0.9 d) = 0.2855, z/d = 0.814551: vRd.h = 103.937, vRd.ls = 218.070.
// h 0.2 < l0,min is no lap (EN 1992-1-1, 8.7.3 (1), Eq. (8.10)): vRd.h = 0 (0.2/0.524525·
// 267.718 = 102.080 credited pro rata), and the joint carries nothing.
TEST_F(CJointSSFTest, TheLapInMember1TakesH) {
  struct Case {
    double h, vRdh;
  };
  for (const Case& c : {Case{0.25, 103.937}, Case{0.2, 0.0}}) {
    SCOPED_TRACE(c.h);
    const Montak box = MakeBox(23, "110-14-20", 0.11, 0.1, 0.03, 0.014, 0.2, c.h, 0.6);
    auto joint = SlabJoint<CJointSSF>(box, 0.4);
    EXPECT_NEAR(joint.GetLapTerms(&box, LapMember::kFirst).required.minimum, 0.21, 1e-9);
    EXPECT_EQ(joint.GetLapTerms(&box, LapMember::kFirst).belowMinimum, c.vRdh == 0.0);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), 218.070, kTol);
    EXPECT_LE(joint.GetGoverningResistance(&box, 1, 0), c.vRdh + kTol);
  }
}
