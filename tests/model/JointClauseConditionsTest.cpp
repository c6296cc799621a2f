// The conditions of the clauses a slab joint's verdict rests on, each with a joint worked by hand
// (EN 1992-1-1 with DIN EN 1992-1-1/NA): a given asw below its minimum is no shear reinforcement;
// each anchorage and lap takes the bond of the place its bars lie in while their member is
// concreted; a chosen shear design lays what the bars' anchorage and laps need; and vRd,c
// carries what it carries whatever kind is chosen. B500B: fyd = 434.783, fyd.red = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/ElementVerdict.h"
#include "RequiredJoint.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class JointClauseConditionsTest : public JointFixture {
protected:
  // A constant line of vEd over the joint's length, as the page leaves it.
  static void Load(CJoint& joint, double vEd) {
    joint.ShearLine.Reset();
    joint.ShearLine.SetLValue(vEd);
    joint.ShearLine.SetLength(joint.Length);
    joint.vz = vEd;
  }
  static const ElementCheck& Shear(const ElementVerdict& verdict) {
    const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear);
    EXPECT_NE(shear, nullptr);
    static const ElementCheck none;
    return shear ? *shear : none;
  }
};

}  // namespace

// A given asw below ρw,min counts as no shear reinforcement (DIN EN 1992-1-1/NA, 9.3.2 (2) with
// EN 1992-1-1, 9.2.2 (5)): neither its truss (vRd,asw = 0) nor its shift (a_l = d, 9.2.1.3 (2)).
// Slab–slab f, C45/55 (fctm = 0.3·45^(2/3) = 3.795462, fbd = 2.25·0.7·3.795462/1.5 = 3.985235),
// B2 0.404, covers 0.035, T23 060-08-25 (B 0.06, b 0.035, Ø8 at 0.25), h 0.253, ls 0.32, vEd 66:
//   c3 = 0.03, d = min(0.404 − 0.0125 − 0.004 − 0.03, 0.404 − 0.035 − 0.004) = 0.3575,
//   z = min(0.3575 − 0.035 − 0.03, 0.9·0.3575) = 0.2925, z/d = 0.818182;
//   as = 2.010619e-4, F = 347.826·as·1000 = 69.934; l0 = 0.002·347.826/3.985235 = 0.174557 <
//   l0,min 0.2 ≤ h 0.253 and ls 0.32: both laps r = 1;
//   ρw,min = 0.16·3.795462/500·0.6 = 7.28729e-4 = 7.29 cm²/m > asw 5.82 cm²/m;
//   vRd,c of the joint: ρ = as/d = 5.62411e-4, k = 1.747958, v_min = 0.035·k^1.5·√45 = 0.542590
//   > 0.1·k·2.530850^0.3333333 = 0.238204; c = (0.3575 − 0.314)/0.3575·0.5 + 0.314/0.3575·0.2 =
//   0.236503 (a2 = 0.404 − 0.03 − 0.06 = 0.314): vRd,c = 0.542590·2·0.236503·357.5 = 91.752;
//   no truss: vRd.h = vRd.ls = 0.818182·69.934 = 57.219 governs: 66/57.219 = 1.153 ✘.
// Counted as laid it passed: vRd,asw = 5.82e-4·434.783·0.2925·1000 = 74.016 and a_l = z/2,
// vRd.h = 139.868: 66/74.016 = 0.89 ✔. At asw 7.3 cm²/m it is laid: vRd,asw = 92.838, a_l = z/2,
// vRd = max(91.752, 92.838) = 92.838: 0.711 ✔.
TEST_F(JointClauseConditionsTest, AGivenAswBelowItsMinimumIsNoShearReinforcement) {
  UseConcrete("C45/55", 45.0);
  const Montak box = MakeBox(23, "060-08-25", 0.06, 0.035, 0.03, 0.008, 0.25, 0.253, 0.32);
  auto joint = SlabJoint<CJointSSF>(box, 0.404);
  joint.SetProject(&project);
  joint.ShearReinfType = kShearReinfGivenAsw;
  joint.asw = 5.82e-4;
  Load(joint, 66.0);
  ASSERT_NEAR(joint.GetEffectiveDepth(&box, false), 0.3575, 1e-12);
  ASSERT_NEAR(joint.GetLeverArm(&box), 0.2925, 1e-12);
  EXPECT_NEAR(joint.GetMinShearReinforcement(), 7.28729e-4, 1e-8);
  EXPECT_TRUE(joint.GivenAswBelowMinimum());
  EXPECT_DOUBLE_EQ(joint.GetShearReinfResistance(&box, nullptr, false), 0.0);
  EXPECT_EQ(joint.GetShearShift(&box).laid, ShearShift::Laid::kNone);
  EXPECT_NEAR(joint.GetVRdc(&box), 91.752, kTol);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 57.219, kTol);
  EXPECT_NEAR(joint.GetLapResistance(&box), 57.219, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 57.219, kTol);
  const ElementCheck shear = Shear(JudgeElement(joint, box));
  EXPECT_NEAR(shear.ratio, 66.0 / 57.219, 1e-4);
  EXPECT_FALSE(shear.passed);
  // At the minimum and above it the truss is laid.
  joint.asw = 7.3e-4;
  EXPECT_FALSE(joint.GivenAswBelowMinimum());
  EXPECT_NEAR(joint.GetShearReinfResistance(&box, nullptr, false), 92.838, kTol);
  EXPECT_EQ(joint.GetShearShift(&box).laid, ShearShift::Laid::kWhole);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 139.868, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 92.838, kTol);
  EXPECT_TRUE(Shear(JudgeElement(joint, box)).passed);
}

// The bond of the member the bars lie in, for anchorages as for laps (EN 1992-1-1, 8.4.2 (2) with
// Figure 8.2; 8.4.3, 8.4.4 (1); DIN EN 1992-1-1/NA, (8.6DE)). Wall–slab e with the slab on both
// sides anchors its element in the slab, where its lap lies too. C20/25 (fbd 2.32094, poor bond
// 0.7·2.32094 = 1.624658), B2 0.338, covers 0.035, T24 085-14-15 (B 0.085, b 0.06, Ø14 at 0.15),
// h 0.167, no shear reinforcement, vEd 81.8: the clear height 0.268 + 2·0.0125 = 0.293 stacks two
// boxes, each 0.035 − 0.0125 + (0.293 − 0.27625)/2 = 0.030875 from its face; e's tension lies at
// the top: the upper bars 0.030875 + 0.0125 + 0.007 = 0.050375 below the top, 0.287625 > 0.25
// above the bottom of a slab deeper than 250 mm: poor bond (Figure 8.2 c)), for the lap and now
// for the anchorage: lb,min = max(0.3·0.7·0.014/4·434.783/1.624658, 10·0.014) = max(0.196697,
// 0.14) = 0.196697 > h 0.167: the bars anchor nothing, vRd.h = 0, no resistance ✘. In good bond
// lb,min was max(0.137688, 0.14) = 0.14 ≤ 0.167 and the anchorage counted (✔ 0.73). Anchored in
// the wall (no slab on the other side) the anchorage keeps good bond.
TEST_F(JointClauseConditionsTest, TheAnchorageTakesTheBondOfTheSlabItLiesIn) {
  const Montak box = MakeBox(24, "085-14-15", 0.085, 0.06, 0.03, 0.014, 0.15, 0.167, 0.53);
  auto joint = SlabJoint<CJointWSE>(box, 0.338);
  joint.SetProject(&project);
  joint.SlabLeft = true;
  Load(joint, 81.8);
  ASSERT_FALSE(joint.IsAnchoredInB1());
  EXPECT_NEAR(joint.GetTensionBarDepth(&box), 0.050375, 1e-9);
  const BondLengthTerms anchorage = joint.GetAnchorageTerms(&box);
  EXPECT_FALSE(anchorage.goodBond);
  EXPECT_NEAR(anchorage.required.minimum, 0.196697, 1e-6);
  EXPECT_TRUE(anchorage.belowMinimum);
  EXPECT_EQ(anchorage.ratio, 0.0);
  EXPECT_FALSE(joint.GetLapTerms(&box, LapMember::kSecond).goodBond);
  EXPECT_DOUBLE_EQ(joint.GetAnchorageResistance(&box), 0.0);
  const ElementCheck shear = Shear(JudgeElement(joint, box));
  EXPECT_FALSE(shear.passed);
  EXPECT_TRUE(std::isinf(shear.ratio));
  // Anchored in the wall.
  joint.SlabLeft = false;
  ASSERT_TRUE(joint.IsAnchoredInB1());
  EXPECT_TRUE(joint.GetAnchorageTerms(&box).goodBond);
  EXPECT_NEAR(joint.GetAnchorageTerms(&box).required.minimum, 0.14, 1e-9);
}

// Which bond each system's bond lengths take, by the place of the bars that carry the bar force
// while their member is concreted (Figure 8.2): in a slab of 400 mm the tension of c and f lies at
// the bottom (good bond), that of d and e at the top, more than 250 mm above the bottom (poor
// bond); the bond lengths in a wall keep good bond. Each system with a box of code 23 or its own
// (B 0.11, Ø10), covers 0.035.
TEST_F(JointClauseConditionsTest, EachSystemsBondLengthsTakeTheBondOfTheirPlace) {
  struct Case {
    JointSystemCode system;
    int type;
    bool slabLeft;
    bool anchorageGood, lapGood;
  };
  const Case cases[] = {
      {kWWA, 26, false, true, true},  {kWWB, 23, false, true, true},  {kWSC, 11, false, true, true},
      {kWSC, 11, true, true, true},   {kSSD, 26, false, false, false}, {kWSE, 11, false, true, false},
      {kWSE, 11, true, false, false}, {kSSF, 23, false, true, true},   {kCOR, 45, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FindJointSystem(c.system)->key.text) + (c.slabLeft ? " with the slab left" : ""));
    std::unique_ptr<CJoint> joint = MadeJoint(c.system, &project);
    const Montak box = Box(c.type, 0.11, 0.010, 0.3, 0.6);
    joint->B1 = 0.4;
    joint->B2 = c.system == kCOR ? 0.3 : 0.4;
    joint->cv1 = joint->cv2 = joint->cv3 = 0.035;
    joint->SlabLeft = c.slabLeft;
    GiveElement(*joint, box);
    EXPECT_EQ(joint->GetAnchorageTerms(&box).goodBond && joint->AnchorageInGoodBond(&box), c.anchorageGood);
    EXPECT_EQ(joint->LapInGoodBond(&box, LapMember::kSecond), c.lapGood);
    EXPECT_EQ(joint->LapInGoodBond(&box, LapMember::kFirst), c.lapGood);
    EXPECT_EQ(joint->HasPoorBond(&box), !(c.anchorageGood && c.lapGood));
  }
}

// A chosen design lays what the joint needs: where the anchorage or the lap needs the truss's
// shift to carry the bar force (EN 1992-1-1, 9.2.1.3 (2)), the bars are designed for it (at least
// ρw,min, DIN EN 1992-1-1/NA 9.2.2 (5)), so that the verdict never turns from ✘ to ✔ as the load
// rises. Wall–slab c, C30/37 (fbd = 3.041291, fcd 17), B2 0.25, covers 0.035, T11 135-08-15
// (B 0.135, b 0.11, Ø8 at 0.15), h 0.17, ls 0.32, "Shear bars, designed":
//   box centred 0.0575 from each face: d = 0.25 − 0.0575 − 0.0125 − 0.004 = 0.176,
//   z = min(0.176 − 0.035 − 0.03, 0.9·0.176) = 0.111, z/d = 0.630682; F = 347.826·3.351032e-4·1000
//   = 116.558; lbd = 0.7·2/3·0.002·347.826/3.041291 = 0.106748 ≤ h, l0 = 0.228736 (l0,min 0.2)
//   ≤ ls: r = 1 both; with a_l = d the bars carry 0.630682·116.558 = 73.511;
//   vRd,c = 0.035·2^1.5·√30·0.176·1000 = 95.430 (k = 2, v_min 0.542218 > 0.1·2·5.711990^0.3333333
//   = 0.357601); 0.3 vRd,max = 0.75·0.3·17·0.111·0.5·1000 = 212.288; ρw,min = 0.16·2.896468/500·0.6
//   = 5.56122e-4.
// vEd 80, 90 and 95.4 stay at vRd,c but above 73.511: before, nothing was laid ("no shear
// reinforcement required"), a_l = d: 80/73.511 = 1.09, 1.22, 1.30 ✘. Now bars are laid for the
// anchorage: Ø8/150 at sQ 200 for 80 (asw = 1.67552e-3 ≥ ρw,min, vRd,asw = 1.67552e-3·434.783·
// 0.111·1000 = 80.862), at sQ 150 for 90 and 95.4 (107.816); a_l = z/2: vRd.h = vRd.ls = 2·116.558
// = 233.115; vRd = max(95.430, vRd,asw): 80/95.430 = 0.838, 90/107.816 = 0.835, 95.4/107.816 =
// 0.885 ✔; 96 and 100 as before: 0.890, 0.927 ✔.
TEST_F(JointClauseConditionsTest, AChosenDesignLaysWhatTheBarsNeed) {
  UseConcrete("C30/37", 30.0);
  const Montak box = MakeBox(11, "135-08-15", 0.135, 0.11, 0.03, 0.008, 0.15, 0.17, 0.32);
  auto joint = SlabJoint<CJointWSC>(box, 0.25);
  joint.SetProject(&project);
  joint.ShearReinfType = kShearReinfBars;
  ASSERT_NEAR(joint.GetEffectiveDepth(&box, false), 0.176, 1e-12);
  ASSERT_NEAR(joint.GetLeverArm(&box), 0.111, 1e-12);
  EXPECT_NEAR(joint.GetBarLimitWithoutTruss(&box), 73.511, kTol);
  EXPECT_NEAR(joint.GetVRdc(&box), 95.430, kTol);
  EXPECT_NEAR(joint.GetMaxShearResistance(&box), 212.288, kTol);
  struct Case {
    double vEd, sQ, vRdAsw, ratio;
    bool forBars;  // laid where vRd,c carries the load
  };
  for (const Case& c : {Case{80.0, 0.2, 80.862, 80.0 / 95.430, true}, Case{90.0, 0.15, 107.816, 90.0 / 107.816, true},
                        Case{95.4, 0.15, 107.816, 95.4 / 107.816, true}, Case{96.0, 0.15, 107.816, 96.0 / 107.816, false},
                        Case{100.0, 0.15, 107.816, 100.0 / 107.816, false}}) {
    SCOPED_TRACE(c.vEd);
    Load(joint, c.vEd);
    joint.Design();
    const JointShearDesign& bars = joint.Shear();
    ASSERT_TRUE(bars.BarValid);
    ASSERT_GT(bars.BarCount, 0);
    EXPECT_DOUBLE_EQ(bars.BarDs, 0.008);
    EXPECT_DOUBLE_EQ(bars.BarS, 0.15);
    EXPECT_DOUBLE_EQ(bars.BarSQ, c.sQ);
    EXPECT_EQ(bars.LaidForBars, c.forBars);
    EXPECT_GE(joint.GetLaidAsw(), 5.56122e-4);
    EXPECT_NEAR(joint.GetShearReinfResistance(&box, nullptr, true), c.vRdAsw, kTol);
    EXPECT_FALSE(joint.ConcreteCarriesShearLine(&box));
    EXPECT_NEAR(joint.GetShearShift(&box).Ratio(), 2.0, 1e-12);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), 233.115, kTol);
    const ElementCheck shear = Shear(JudgeElement(joint, box));
    EXPECT_NEAR(shear.ratio, c.ratio, 1e-4);
    EXPECT_TRUE(shear.passed);
  }
  // Below 73.511 the bars carry their force with a_l = d: nothing is laid.
  Load(joint, 70.0);
  joint.Design();
  EXPECT_EQ(joint.Shear().BarCount, 0);
  EXPECT_TRUE(joint.ConcreteCarriesShearLine(&box));
  EXPECT_NEAR(Shear(JudgeElement(joint, box)).ratio, 70.0 / 73.511, 1e-4);
  // A ladder of loads: once the verdict fails it fails at every larger load.
  bool failed = false;
  for (double vEd = 2.0; vEd <= 260.0; vEd += 0.5) {
    Load(joint, vEd);
    joint.Design();
    const bool passes = Shear(JudgeElement(joint, box)).passed;
    EXPECT_FALSE(failed && passes) << "vEd " << vEd << " passes above a load that failed";
    failed = failed || !passes;
  }
  EXPECT_TRUE(failed);  // above 0.3 vRd,max = 212.288 no bars carry the line
}

// No false ✘ where the code passes: vRd,c carries what it carries whatever kind is chosen
// (EN 1992-1-1, 6.2.1 (3)); 0.3 vRd,max bounds the truss, not the concrete; vEd ≤ vRd,max always
// (6.2.3 (3)). Wall–slab c, C25/30 (fbd 2.693212, fcd 14.1667), B2 0.162, covers 0.035, a box of
// code 11 (B 0.085, b 0.06, Ø14 at 0.10), h 0.2, ls 0.5, vEd 65:
//   box centred 0.0385 from each face: d = 0.162 − 0.0385 − 0.0125 − 0.007 = 0.104,
//   z = min(0.104 − 0.065, 0.0936) = 0.039; 0.3 vRd,max = 0.75·0.3·14.1667·0.039·0.5·1000 = 62.156;
//   as = 1.539380e-3, ρ = as/d = 0.0148017, k = 2: vRd,c = 0.1·2·37.004337^0.3333333·104 = 69.313
//   (v_min 0.494975); F = 535.437; lbd = 0.7·2/3·0.0035·347.826/2.693212 = 0.210944 (lb,min 0.14):
//   r_h = 0.2/0.210944 = 0.948121; the lap (bars close: α6 1.4) l0 = 0.632831 (l0,min 0.237312):
//   r_ls = 0.5/0.632831 = 0.790100; a_l = d (z/d = 0.375): vRd.h = 0.375·0.948121·535.437 = 190.367,
//   vRd.ls = 0.375·0.790100·535.437 = 158.643.
// Bars or QSR chosen: the line of 65 > 62.156 gave vRd = 0 (∞ ✘); the concrete carries it: vRd =
// 69.313, 65/69.313 = 0.938 ✔, nothing laid. A given asw of 10 cm²/m (vRd,asw = 10e-4·434.783·
// 0.039·1000 = 16.957) gave vRd = 16.957 (3.83 ✘), asw for vRd,max 62.156 (1.05 ✘): both 0.938 ✔.
// At 70 > vRd,c every kind fails.
TEST_F(JointClauseConditionsTest, TheConcreteCarriesWhatItCarriesWhateverKindIsChosen) {
  UseConcrete("C25/30", 25.0);
  const Montak box = MakeBox(11, "085-14-10", 0.085, 0.06, 0.03, 0.014, 0.10, 0.2, 0.5);
  for (const int kind : {kShearReinfBars, kShearReinfQsr, kShearReinfGivenAsw, kShearReinfForMaxResistance}) {
    SCOPED_TRACE(kind);
    auto joint = SlabJoint<CJointWSC>(box, 0.162);
    joint.SetProject(&project);
    joint.ShearReinfType = kind;
    joint.asw = 10e-4;
    Load(joint, 65.0);
    joint.Design();
    ASSERT_NEAR(joint.GetEffectiveDepth(&box, false), 0.104, 1e-12);
    ASSERT_NEAR(joint.GetLeverArm(&box), 0.039, 1e-12);
    EXPECT_NEAR(joint.GetMaxShearResistance(&box), 62.156, kTol);
    EXPECT_NEAR(joint.GetVRdc(&box), 69.313, kTol);
    EXPECT_EQ(joint.GetShearShift(&box).laid, ShearShift::Laid::kNone);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), 190.367, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), 158.643, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 69.313, kTol);
    const ElementCheck shear = Shear(JudgeElement(joint, box));
    EXPECT_NEAR(shear.ratio, 65.0 / 69.313, 1e-4);
    EXPECT_TRUE(shear.passed);
    if (joint.UsesShearFunction()) {
      EXPECT_TRUE(joint.ConcreteCarriesShearLine(&box));
      EXPECT_DOUBLE_EQ(joint.GetLaidAsw(), 0.0);
      EXPECT_EQ(joint.GetRequiredAsw(&box, nullptr, false), 0.0);
    }
    Load(joint, 70.0);
    joint.Design();
    EXPECT_FALSE(Shear(JudgeElement(joint, box)).passed);
  }
}
