// The load of a wall–slab joint c that designs its shear bars along a shear-force line: the
// check, the shear design and the line the drawing draws take one load, the largest the
// joint carries, whatever another joint of the project was given. Worked by hand with C20/25
// and B500B (fcd = 11.3333, fbd = 2.32094, fyd = 434.783, fyd.red = 347.826 N/mm²).
//
// The joint: B2 0.3, covers 0.035, box of code 11 (B 0.085, Ø8 at 0.15, h 0.2, ls 0.5). The
// clear height 0.3 − 0.07 + 2·0.0125 = 0.255 is not large: the box is centred, 0.1075 from
// each face.
//   d = 0.3 − 0.1075 − 0.0125 − 0.004 = 0.176; z = min(0.176 − 0.035 − 0.03; 0.9·0.176) = 0.111
//   ρ = 3.35103e-4/0.176 = 0.00190399; k = 1 + √(0.2/0.176) = 2.07 → 2
//   vRd,c = max(0.15/1.5·2·(100·0.00190399·20)^⅓ = 0.3124; v_min = 0.0525/1.5·2^1.5·√20
//           = 0.442719)·0.176·1000 = 77.919 kN/m                       (EN 1992-1-1, 6.2.2 (1))
//   0.3·vRd,max = 0.75·0.3·11.3333·0.111·0.5·1000 = 141.525 kN/m
//   bar force F = as·fyd.red = 3.35103e-4·347.826·1000 = 116.558 kN/m
//   vRd.ls: l0 = 0.008/4·347.826/2.32094 = 0.2997 m < ls 0.5 m: F = 116.558 kN/m (8.7.3)
//   vRd.h: lbd = 0.2997·0.7·⅔ = 0.1399 m < h 0.2 m: 2.0·F = 233.116 kN/m
// Along the line the reinforcement is designed for vEd, so vRd,asw = vEd and
// vRd = min(vEd, vRd.ls, vRd.h): the lap governs any vEd above 116.558.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"

namespace {

constexpr double kTol = 0.01;  // kN/m
constexpr double kFyd = 500.0 / 1.15;

class JointLoadTest : public JointFixture {
protected:
  void SetUp() override {
    JointFixture::SetUp();
    c = SlabJoint<CJointWSC>(box, 0.3);
    c.SetProject(&project);
    c.ShearReinfType = kShearReinfBars;
  }
  // vEd typed for a joint, as its page stores it.
  void Type(CJoint& joint, double vEd) { joint.SetShearForce(vEd); }

  const Montak box = Box(11, 0.085, 0.008, 0.2, 0.5);
  CJointWSC c;
};

}  // namespace

// A constant line of 120 kN/m over 0.5 m typed for c, then vEd = 50 kN/m typed for wall–slab
// e of the same project. c still carries 120: 120 > vRd,c = 77.919, so bars are laid over the
// line's 0.5 m, with the additional longitudinal reinforcement 0.5·120/434.783 = 1.380 cm²/m
// (EN 1992-1-1, 6.2.3 (7)). d = 0.3 − 0.1075 − 0.0125 − 0.004 = 0.176, z = min(0.176 − 0.065,
// 0.9 d) = 0.111, F = 116.558: before the design nothing is laid, a_l = d: vRd.ls = vRd.h =
// 0.111/0.176·116.558 = 73.511; with the bars laid along the line a_l = z/2: 2·116.558 =
// 233.116 each, so vRd = min(vRd,asw of the bars laid, 0.3 vRd,max 141.525).
// (Designed for the line's last value, 50 < vRd,c, c had no bars and 120 / vRd,c 77.919.)
TEST_F(JointLoadTest, AValueTypedForAnotherJointLeavesTheJointsDesign) {
  EXPECT_NEAR(c.GetVRdc(&box), 77.919, kTol);
  EXPECT_NEAR(c.GetMaxShearResistance(&box), 141.525, kTol);
  EXPECT_NEAR(c.GetLapResistance(&box), 73.511, kTol);
  EXPECT_NEAR(c.GetAnchorageResistance(&box), 73.511, kTol);
  c.ShearLine.SetLength(0.5);
  Type(c, 120.0);
  CJointWSE e;
  e.SetProject(&project);
  Type(e, 50.0);

  c.DesignShearReinforcement();
  ASSERT_TRUE(c.Shear().BarValid);
  EXPECT_DOUBLE_EQ(c.GetDesignShearForce(), 120.0);
  EXPECT_DOUBLE_EQ(c.Shear().ShearReinfLength, 0.5);
  EXPECT_GT(c.Shear().BarCount, 0);
  EXPECT_NEAR(c.Shear().BarExtraAs * 10000.0, 0.5 * 120.0 / kFyd * 10.0, 1e-9);
  EXPECT_GE(c.GetShearReinfResistance(&box, nullptr, true), 120.0);
  EXPECT_NEAR(c.GetLapResistance(&box), 233.116, kTol);
  EXPECT_NEAR(c.GetAnchorageResistance(&box), 233.116, kTol);
  // π/4·ds²/(s·sQ)·fyd·z of the bars laid
  const double laid = std::atan(1.0) * c.Shear().BarDs * c.Shear().BarDs / (c.Shear().BarS * c.Shear().BarSQ) * kFyd * 0.111 * 1000.0;
  EXPECT_NEAR(c.GetUtilisation(&box, 1, 0), 120.0 / std::min(laid, 141.525), 1e-4);
  // e is judged by its own 50.
  EXPECT_DOUBLE_EQ(e.GetDesignShearForce(), 50.0);
}

// The line through points (0, 120), (0.6, 80), (1.2, 30) kN/m typed on c's page: the line is
// the load, and c's vEd is its largest value, 120. With a_l = d the bars carry z/d·F =
// 0.111/0.176·116.558 = 73.511 < vRd,c = 77.919, so the bars are laid where the line exceeds
// 73.511 (their anchorage and lap need the truss's shift there), up to
//   Ls = 0.6 + (80 − 73.511)/(80 − 30)·0.6 = 0.67787 m
// (the line raised to vEd 120 would be a flat 120 over all 1.2 m). The bars laid along Ls shift
// the tension by z/2, the rest of the line by d with its largest vEd 73.511 there:
// z/a_l = min(2, 0.111/0.176·120/73.511) = 1.029523, vRd.ls = vRd.h = 1.029523·116.558 = 120.0:
// the lap carries the line (laid only over vRd,c's 0.62497 m it gave 113.211, 1.06 > 1). Typing
// vEd scales the line to it, keeping its shape:
//   97.5: (0, 97.5), (0.6, 65), (1.2, 24.375); Ls = (97.5 − 73.511)/(97.5 − 65)·0.6 = 0.44287 m
//   60:   (0, 60), (0.6, 40), (1.2, 15): nowhere above 73.511, Ls = 0 and no bars.
// The bars run along Ls at the spacing s their design chose: trunc((Ls − s/2 − 0.001)/s) + 2.
TEST_F(JointLoadTest, TheLineTypedIsTheLoadWithoutARaise) {
  for (const auto& [x, v] : {std::pair{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}}) c.ShearLine.AddPoint(x, v);
  c.ShearLine.Type = Function::kPoints;
  c.FollowShearLine();
  EXPECT_DOUBLE_EQ(c.vz, 120.0);
  struct Case {
    double typed, load, length, middle, end;
  };
  for (const Case& k : std::vector<Case>{{120.0, 120.0, 0.677868, 80.0, 30.0},
                                         {97.5, 97.5, 0.442874, 65.0, 24.375},
                                         {60.0, 60.0, 0.0, 40.0, 15.0}}) {
    SCOPED_TRACE(k.typed);
    Type(c, k.typed);
    EXPECT_DOUBLE_EQ(c.vz, k.load);
    ASSERT_EQ(c.ShearLine.GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(c.ShearLine.GetPointValue(0), k.load);
    EXPECT_NEAR(c.ShearLine.GetPointValue(1), k.middle, 1e-9);
    EXPECT_NEAR(c.ShearLine.GetPointValue(2), k.end, 1e-9);
    EXPECT_DOUBLE_EQ(c.ShearLine.GetPointX(2), 1.2);
    c.DesignShearReinforcement();
    ASSERT_TRUE(c.Shear().BarValid);
    EXPECT_DOUBLE_EQ(c.GetDesignShearForce(), k.load);
    EXPECT_NEAR(c.Shear().ShearReinfLength, k.length, 1e-4);
    EXPECT_NEAR(c.GetShearReinfLength(), k.length, 1e-4);
    if (k.length > 0.0) {
      ASSERT_GT(c.Shear().BarS, 0.0);
      EXPECT_EQ(c.Shear().BarCount, static_cast<int>((k.length - c.Shear().BarS / 2 - 0.001) / c.Shear().BarS) + 2);
      EXPECT_GE(c.GetShearReinfResistance(&box, nullptr, true), k.load);
    } else {
      EXPECT_EQ(c.Shear().BarCount, 0);
    }
    EXPECT_NEAR(c.Shear().BarExtraAs * 10000.0, 0.5 * k.load / kFyd * 10.0, 1e-9);
  }
  Type(c, 120.0);
  c.DesignShearReinforcement();
  ASSERT_TRUE(c.Shear().BarValid);
  EXPECT_NEAR(c.GetLapResistance(&box), 120.0, kTol);
  EXPECT_LE(c.GetUtilisation(&box, 1, 0), 1.0);
}
