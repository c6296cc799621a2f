// Rules of EN 1992-1-1 with DIN EN 1992-1-1/NA that a joint's verdict follows where a formula
// alone would credit more than the code gives, worked by hand with C20/25 and B500B:
// fcd = 11.3333, fctd = 0.876799, fbd = 2.32094, fyd = 434.783, fyd.red = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include "ShearResultEdit.h"
#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/ElementVerdict.h"
#include "model/JointSSF.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class JointCodeRulesTest : public JointFixture {};

}  // namespace

// One vRd,c per joint, whatever shear kind is chosen: the joint surface's share 2c = c/0.5
// applies to the concrete's resistance also where shear reinforcement is chosen but the
// concrete is to carry the load alone. Slab–slab f, type 23, B 0.11, Ø10 at 0.15 in B2 0.25
// (the box of CaseFAdhesionOverTheDepth): d = 0.2025, c = 0.337037,
// max(vRd,c 47.063, vRd,c,min 60.151) = 60.151 kN/m with 2c; without it
// 60.151 / (2·0.337037) = 89.236. vEd 80 lies between: the plain check fails (80 / 60.151 =
// 1.33), and with shear reinforcement chosen the concrete no longer carries it (it passed at
// 80 / 89.236 = 0.90 with "no shear reinforcement required"): the design has to lay some, and
// where none is laid nothing resists.
TEST_F(JointCodeRulesTest, OneConcreteResistanceWhateverShearKindIsChosen) {
  const Montak box = Box(23, 0.11, 0.010, 0.3, 0.6);
  for (const int kind : {kShearReinfNone, kShearReinfBars, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    auto joint = SlabJoint<CJointSSF>(box, 0.25);
    joint.SetProject(&project);
    joint.ShearReinfType = kind;
    joint.vz = 80.0;
    joint.ShearLine.SetLValue(80.0);
    EXPECT_NEAR(joint.GetVRdc(&box), 60.151, kTol);
    EXPECT_FALSE(joint.ConcreteCarriesShearLine(&box));
    const ElementVerdict verdict = JudgeElement(joint, box);
    const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear);
    ASSERT_NE(shear, nullptr);
    EXPECT_FALSE(shear->passed);
    if (kind == kShearReinfNone) {
      EXPECT_NEAR(shear->ratio, 80.0 / 60.151, 1e-4);
    }
    // A load the joint's concrete carries: vRd,c itself, "no shear reinforcement required".
    joint.vz = 55.0;
    joint.ShearLine.SetLValue(55.0);
    joint.Design();
    EXPECT_TRUE(joint.ConcreteCarriesShearLine(&box) || kind == kShearReinfNone);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 60.151, kTol);
  }
}

// A lap shorter than l0,min is no lap (EN 1992-1-1, 8.7.3 (1), Eq. (8.10)), in wall–wall b as
// in the slab systems. The two rows of CaseBTwoRowsAndTheSmoothInterface (Ø8 at 0.15, B2 0.35,
// covers 0.06): l0 = 0.002·347.826/2.32094 = 0.299729, l0,min = max(0.3·0.299729, 15 ds 0.12,
// 0.2) = 0.2. ls 0.15 < 0.2: the bars lap nothing, vRd.ls keeps the cohesion alone:
// max(vRdi.1 = 0.4384·200 = 87.680, vRdi.2 = 0.175360·330 = 57.869) = 87.680 (pro rata
// 0.15/0.299729 = 0.500452: (0.4384 + 1.258779·0.500452)·200 = 213.677). ls 0.2 laps
// 0.2/0.299729 = 0.667270: (0.4384 + 1.258779·0.667270)·200 = 255.671.
TEST_F(JointCodeRulesTest, ALapShorterThanItsMinimumIsNoLap) {
  struct Case {
    double ls, ratio, vRdls;
  };
  for (const Case& c : {Case{0.15, 0.0, 87.680}, Case{0.2, 0.667270, 255.671}}) {
    SCOPED_TRACE(c.ls);
    const Montak box = MakeBox(23, "110-08-15", 0.11, 0.085, 0.03, 0.008, 0.15, 0.2, c.ls);
    CJointWWB joint;
    joint.B2 = 0.35;
    joint.cv2 = joint.cv3 = 0.06;
    GiveElement(joint, box);
    const BondLengthTerms lap = joint.GetLapTerms(&box, LapMember::kSecond);
    EXPECT_NEAR(lap.required.minimum, 0.2, 1e-9);
    EXPECT_EQ(lap.belowMinimum, c.ratio == 0.0);
    EXPECT_NEAR(lap.ratio, c.ratio, 1e-5);
    EXPECT_NEAR(joint.GetLapResistance(&box), c.vRdls, kTol);
  }
}

// No resistance below zero: wall–wall a with Ø16 at 0.15 (class 2: c 0, μ 0.7 under tension),
// h 0.17 in the case-a box: h − t = 0.14 below lb,min = max(0.3·0.004·434.783/2.32094 =
// 0.224797, 10 ds 0.16) = 0.224797: the bars anchor nothing. nx −50 kN/m:
// (0 + 0.7·(−50·0.001/0.115) + 0)·0.115·1000 = −35.00: vRd.h is 0, and so the governing
// resistance; the check fails.
TEST_F(JointCodeRulesTest, NoResistanceBelowZero) {
  const Montak box = MakeBox(26, "115-16-15", 0.115, 0.09, 0.03, 0.016, 0.15, 0.17, 0.5);
  CJointWWA joint;
  joint.B1 = 0.22;
  joint.B2 = 0.2;
  joint.cv1 = joint.cv2 = joint.cv3 = 0.035;
  GiveElement(joint, box);
  joint.nx = -50.0;
  joint.vz = 50.0;
  const BondLengthTerms anchorage = joint.GetAnchorageTerms(&box);
  EXPECT_TRUE(anchorage.belowMinimum);
  EXPECT_NEAR(anchorage.required.minimum, 0.224797, 1e-6);
  EXPECT_DOUBLE_EQ(joint.GetAnchorageResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetGoverningResistance(&box, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetUtilisation(&box, 1, 0), kFailedUtilisation);
  // The interface with the full steel term stays what it was: as = 1.340413e-3, ρ = 2 as / 0.115 =
  // 0.0233115: (−0.304348 + 0.0233115·347.826·0.84)·115 = (−0.304348 + 6.811019)·115 = 748.267
  EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), 748.267, kTol);
}

// The verdict of designed shear reinforcement is the verdict of what is laid, not of the steel
// the load asks for (which gave vRd = vEd, "1.00 ≤ 1.0", whatever was laid). The joint of
// OneConcreteResistanceWhateverShearKindIsChosen with bars designed for vEd 80 (above vRd,c
// 60.151): z = min(0.2025 − 0.035 − 0.03, 0.9·0.2025) = 0.1375, fyd = 434.783; the bars laid,
// Ø ds at s along and sQ across, resist π/4·ds²/(s·sQ)·fyd·z, at most 0.3 vRd,max =
// 0.75·0.3·11.3333·0.1375·0.5·1000 = 175.313 kN/m.
TEST_F(JointCodeRulesTest, TheVerdictOfLaidShearReinforcementIsWhatIsLaid) {
  const Montak box = Box(23, 0.11, 0.010, 0.3, 0.6);
  auto joint = SlabJoint<CJointSSF>(box, 0.25);
  joint.SetProject(&project);
  joint.ShearReinfType = kShearReinfBars;
  joint.vz = 80.0;
  joint.ShearLine.SetLValue(80.0);
  joint.Design();
  ASSERT_TRUE(joint.Shear().BarValid);
  ASSERT_GT(joint.Shear().BarCount, 0);
  EXPECT_NEAR(joint.GetLeverArm(&box), 0.1375, 1e-12);
  EXPECT_NEAR(joint.GetMaxShearResistance(&box), 175.313, kTol);
  const double laid = 3.14159265 / 4.0 * joint.Shear().BarDs * joint.Shear().BarDs / (joint.Shear().BarS * joint.Shear().BarSQ) * 434.783 * 0.1375 * 1000.0;
  EXPECT_NEAR(joint.GetLaidAsw(), 3.14159265 / 4.0 * joint.Shear().BarDs * joint.Shear().BarDs / (joint.Shear().BarS * joint.Shear().BarSQ), 1e-9);
  EXPECT_GT(laid, 80.0);  // the design lays at least what the load asks for
  const double vRd = std::min(laid, 175.313);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), vRd, kTol);
  const ElementVerdict verdict = JudgeElement(joint, box);
  const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear);
  ASSERT_NE(shear, nullptr);
  EXPECT_NEAR(shear->ratio, 80.0 / vRd, 1e-4);
  EXPECT_LT(shear->ratio, 0.999);
  // Nothing laid (no valid design): nothing resists.
  ChangeShearResult(joint, [](ShearResult& r) { r.BarValid = false; });
  EXPECT_DOUBLE_EQ(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 0.0);
}

// Bending and shear draw on the same bars (EN 1992-1-1, 9.2.1.3 (2)): the bars carry at the
// joint the moment's force, the shear shifted by a_l and the tension across the joint together.
// Slab–slab d, C30/37, B2 0.25, box T26 110-12-15 (B 0.11, Ø12 at 0.15), h 0.25, ls 0.5,
// vEd 50, my 14 (hogging): d = 0.11 − 0.0125 − 0.006 = 0.0915; fcd' = 0.85·30/1.5 = 17;
// μEds = 0.014/(0.0915²·17) = 0.098364, ω = 1 − √(1 − 2·0.098364) = 0.103746,
// F_M = 0.103746·17·0.0915·1000 = 161.377 kN/m; the shear shifted by a_l = d (no shear
// reinforcement), z = min(0.0915 − 0.035 − 0.03 + a1 0.07, 0.9·0.0915) = 0.08235: 50/0.9 = 55.556;
// as = 7.539822e-4, F = 347.826·as·1000 = 262.255; fbd = 2.25·0.7·0.3·30^(2/3)/1.5 = 3.04130
// (good bond, B2 − cv2 = 0.215): l0 = 0.003·347.826/3.04130 = 0.343104 (l0,min 0.2);
// the lap in member 1 over h 0.25: r = 0.728642, over ls 0.5: 1; Ft.Rd = 0.728642·262.255 =
// 191.090. Ft.Ed = 161.377 + 55.556 = 216.933: 216.933/191.090 = 1.135, the joint fails, although
// shear and moment each pass. nx −20 adds 20 kN/m: 236.933/191.090 = 1.240.
TEST_F(JointCodeRulesTest, BendingAndShearDrawOnTheSameBars) {
  auto concrete = std::make_unique<Material>();
  concrete->Name = "C30/37";
  concrete->Fck = 30.0;
  context.ConcreteList.Add(std::move(concrete));
  project.ConcreteName = "C30/37";
  const Montak box = MakeBox(26, "110-12-15", 0.11, 0.085, 0.03, 0.012, 0.15, 0.25, 0.5);
  auto joint = SlabJoint<CJointSSD>(box, 0.25);
  joint.SetProject(&project);
  joint.vz = 50.0;
  joint.ShearLine.SetLValue(50.0);
  EXPECT_FALSE(joint.GetBarTension(&box).has_value());  // no moment: the shear check alone
  joint.my = -14.0;  // hogging, as d carries it
  ASSERT_TRUE(joint.IsMomentJoint(&box));
  const std::optional<BarTensionTerms> t = joint.GetBarTension(&box);
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(t->omega, 0.103746, 1e-6);
  EXPECT_NEAR(t->moment, 161.377, kTol);
  EXPECT_NEAR(t->shear, 50.0 / 0.9, 1e-9);
  EXPECT_DOUBLE_EQ(t->normal, 0.0);
  EXPECT_NEAR(t->ratio, 0.728642, 1e-6);
  EXPECT_NEAR(t->Resistance(), 191.090, kTol);
  const ElementVerdict verdict = JudgeElement(joint, box);
  const ElementCheck* tension = verdict.Find(ElementCheckKind::kTension);
  ASSERT_NE(tension, nullptr);
  EXPECT_NEAR(tension->ratio, 216.933 / 191.090, 1e-4);
  EXPECT_FALSE(tension->passed);
  EXPECT_TRUE(verdict.Find(ElementCheckKind::kShear)->passed);
  // my.Rd = −16.391 (hogging, F/D with D = 0.343104/0.25): 14/16.391 = 0.854
  EXPECT_NEAR(verdict.Find(ElementCheckKind::kMoment)->ratio, 14.0 / 16.391, 1e-3);
  EXPECT_TRUE(verdict.Find(ElementCheckKind::kMoment)->passed);
  joint.nx = -20.0;
  EXPECT_NEAR(JudgeElement(joint, box).Find(ElementCheckKind::kTension)->ratio, 236.933 / 191.090, 1e-4);
}
