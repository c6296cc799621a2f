// The tension across the joint and the shear's bar force are one force on the bars
// (EN 1992-1-1, 9.2.1.4 (2), Eq. (9.3): F_E = |vEd|·a_l/z + N_Ed; 9.2.1.3 (2)), checked against
// every bond length that carries it, with or without a moment; the normal force's limits judge
// the slab systems as they judge wall–wall a and b; and one rule of tension takes the cohesion
// of every interface (DIN EN 1992-1-1/NA, 6.2.5 (1)).
//
// Worked by hand with C30/37 and B500B: fck 30, fctk;0.05 = 0.7·0.3·30^(2/3) = 2.02754,
// fbd = 2.25·2.02754/1.5 = 3.04131 (good bond: B2 − cv2 = 0.215 < 0.3), fyd = 434.783,
// fyd.red = 0.8·fyd = 347.826 (N/mm²). Bars Ø12 at 0.15: as = 0.012²·π/4/0.15 = 7.539822e-4
// m²/m, F = fyd.red·as = 262.255 kN/m. lb,rqd = ds/4·fyd.red/fbd = 0.003·347.826/3.04131 =
// 0.343104 m; the lap l0 = α6·α1·lb,rqd = 0.343104 (bars 150 apart: α6 1.0, the lap's α1 1.0),
// l0,min = max(0.3·α6·0.003·434.783/3.04131, 15 ds, 0.2) = 0.2; the anchorage of wall–slab
// (bent bars: α1 0.7) lbd = α1·α5·lb,rqd: c (α5 2/3) 0.160115, e (α5 1) 0.240173, lb,min
// = max(0.3·0.7·0.003·434.783/3.04131, 10 ds, 0.1) = 0.12.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/ElementVerdict.h"
#include "model/JointFormulas.h"
#include "RequiredJoint.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class JointTensionTest : public JointFixture {
protected:
  void SetUp() override {
    JointFixture::SetUp();
    AddConcrete("C30/37", 30.0);
    AddConcrete("C45/55", 45.0);
    project.ConcreteName = "C30/37";
    // QSR elements of the clear height 0.25 − 2·0.035 = 0.18 rounded up to the catalog's 0.185,
    // anchors Ø10 0.1 apart.
    AddShearElement(2);
    AddShearElement(3);
  }
  // The joint of the system with the box, as the page leaves it: B1 0.22, B2 0.25, covers
  // 0.035, a constant line vEd over the joint's 2 m, the shear kind, designed.
  std::unique_ptr<CJoint> SlabJointOf(JointSystemCode system, const Montak& box, int kind, double vEd, double nx) {
    std::unique_ptr<CJoint> joint = MadeJoint(system, &project);
    joint->SetProject(&project);
    joint->B1 = 0.22;
    joint->B2 = 0.25;
    joint->cv1 = joint->cv2 = joint->cv3 = 0.035;
    GiveElement(*joint, box);
    joint->ShearReinfType = kind;
    joint->ShearLine.Reset();
    joint->ShearLine.SetLValue(vEd);
    joint->ShearLine.SetLength(joint->Length);
    joint->vz = vEd;
    joint->nx = nx;
    joint->Design();
    return joint;
  }
};

// The boxes of the catalog: B, inner width, depth 0.03, Ø12 at 0.15, h and ls 0.46 given.
Montak Box12(int type, const char* name, double B, double h) {
  return MakeBox(type, name, B, B - 0.025, 0.03, 0.012, 0.15, h, 0.46);
}

}  // namespace

// One force in every slab system: the bars carry the shear shifted by a_l and the tension
// across the joint at once (F_E = |vEd|·a_l/z + N_Ed), against r·F with r the least of the
// bond lengths that carry it. C30/37, B2 0.25, Ø12/150, vEd 60 with the shear bars designed
// (the tension takes the cohesion, so vRd,c = 0 and the bars are laid along the whole line:
// a_l = z·cot θ/2 with cot θ 1, z/a_l = 2, the shear's share 60/2 = 30), and the tension the
// page holds a typed −300 to, nx.Ed.min = −r·F (the tension the bars carry alone) less the
// page's margin of 0.001:
//   d, T26 110-12-15, h 0.25: the lap in member 1 r1 = 0.25/0.343104 = 0.728642, over ls 0.46
//     r2 = 1: r·F = 0.728642·262.255 = 191.090; F_E = 30 + 191.090 = 221.090: 1.157 ✘
//   c, T11 110-12-15, h 0.185 (B1 − cv1 in the wall of 0.22, the largest the page takes): the
//     anchorage r = min(1, 0.185/0.160115) = 1, the lap 1: r·F = 262.255; F_E = 292.255: 1.114 ✘
//   e, T11 110-12-15, h 0.185: r = 0.185/0.240173 = 0.770278: r·F = 202.009; F_E = 232.009:
//     1.149 ✘
//   f, T23 085-12-15, h 0.25: as d, r1 = 0.728642: 221.090/191.090 = 1.157 ✘
//   e, T11 110-12-15, h 0.12, QSR elements designed for vEd 150, nx −120 from a file: d = B −
//     Δ − ds/2 = 0.0915, θ = 45°·(0.8 + 0.1·0.0915/0.2) − (2.3 − 1.15·0.0915/0.2) = 36.2849°,
//     cot θ = 1.362085, z/a_l = 2/1.362085 = 1.468336; the anchorage r = 0.12/0.240173 =
//     0.499640 (h = lb,min): r·F = 131.033; F_E = 150/1.468336 + 120 = 102.157 + 120 = 222.157:
//     1.695 ✘
// Each of them passed before, the shear alone (vEd ≤ z/a_l·r·F) and the tension alone (nx ≥
// −r·F) being within their limits. Without the tension the same bars carry the shear alone
// (the shear check, the bars' tension no check of its own); with the moment 0.5 kNm/m of d the
// moment's share adds (F_M, ω of the bending block).
TEST_F(JointTensionTest, TheTensionAndTheShearAreOneForceOnTheBars) {
  struct Case {
    const char* name;
    JointSystemCode system;
    Montak box;
    int kind;
    double vEd, nx;
    double shiftRatio, shear, resistance;  // by hand
  };
  const Case cases[] = {
      {"slab-slab d", JointSystemCode::kSlabSlabD, Box12(26, "110-12-15", 0.11, 0.25), kShearReinfBars, 60.0, -191.089,
       2.0, 30.0, 191.090},
      {"wall-slab c", JointSystemCode::kWallSlabC, Box12(11, "110-12-15", 0.11, 0.185), kShearReinfBars, 60.0, -262.254,
       2.0, 30.0, 262.255},
      {"wall-slab e", JointSystemCode::kWallSlabE, Box12(11, "110-12-15", 0.11, 0.185), kShearReinfBars, 60.0, -202.008,
       2.0, 30.0, 202.009},
      {"slab-slab f", JointSystemCode::kSlabSlabF, Box12(23, "085-12-15", 0.085, 0.25), kShearReinfBars, 60.0, -191.089,
       2.0, 30.0, 191.090},
      {"wall-slab e, QSR", JointSystemCode::kWallSlabE, Box12(11, "110-12-15", 0.11, 0.12), kShearReinfQsr, 150.0, -120.0,
       1.468336, 102.157, 131.033},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<CJoint> joint = SlabJointOf(c.system, c.box, c.kind, c.vEd, c.nx);
    const Montak& box = joint->Element;
    ASSERT_EQ(joint->GetShearShift(&box).laid, ShearShift::Laid::kWhole);
    EXPECT_NEAR(joint->GetShearShift(&box).Ratio(), c.shiftRatio, 1e-5);
    // The tension the page holds a typed one to: the bars' own, −r·F.
    EXPECT_NEAR(joint->GetMinNormalForce(&box), -c.resistance, kTol);
    const std::optional<BarTensionTerms> t = joint->GetBarTension(&box);
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->withMoment);
    EXPECT_DOUBLE_EQ(t->moment, 0.0);
    EXPECT_NEAR(t->shear, c.shear, kTol);
    EXPECT_NEAR(t->normal, -c.nx, 1e-9);
    EXPECT_NEAR(t->Resistance(), c.resistance, kTol);
    const double ratio = (c.shear - c.nx) / c.resistance;
    ASSERT_GT(ratio, 1.1);
    const ElementVerdict verdict = JudgeElement(*joint, box);
    EXPECT_TRUE(verdict.Fits()) << verdict.checks.front().name;
    EXPECT_TRUE(verdict.Find(ElementCheckKind::kShear)->passed);
    const ElementCheck* tension = verdict.Find(ElementCheckKind::kTension);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->name, "Ft.Ed");
    EXPECT_NEAR(tension->ratio, ratio, 1e-4);
    EXPECT_FALSE(tension->passed);
    ASSERT_EQ(verdict.NamedFailures().size(), 1u);
    EXPECT_EQ(verdict.NamedFailures().front()->name, "Ft.Ed");
  }
  // Without the tension the shear check alone judges the bars (vEd ≤ z/a_l·r·F).
  {
    const std::unique_ptr<CJoint> joint =
        SlabJointOf(JointSystemCode::kSlabSlabD, Box12(26, "110-12-15", 0.11, 0.25), kShearReinfBars, 60.0, 0.0);
    EXPECT_FALSE(joint->GetBarTension(&joint->Element).has_value());
    EXPECT_TRUE(JudgeElement(*joint, joint->Element).Passes());
  }
}

// The one force in every state of the shear reinforcement: slab–slab d of the table above
// with vEd 40, each state's z/a_l: none chosen (a_l = d: z/d = 0.08235/0.0915 = 0.9, the
// shear's share 40/0.9 = 44.444), a given asw of 20 cm²/m (above the minimum; z/a_l 2: 20), the
// kind for vRd,max (2: 20), and bars chosen under no load (nothing laid, no share). r·F =
// 191.090. At nx −100: F_E = 144.444 (0.756), 120 (0.628), 120 (0.628); at nx −160, which the
// tension alone holds (−160 > −191.09): 204.444 (1.070 ✘), 180 (0.942), 180 (0.942); bars
// chosen, no load, nx −190 and −191: 190 (0.994) and 191 (0.9995), at −191.09 the limit.
TEST_F(JointTensionTest, EveryShearStateShiftsTheOneForce) {
  const Montak box = Box12(26, "110-12-15", 0.11, 0.25);
  struct Case {
    const char* name;
    int kind;
    double vEd, nx, shear;  // the shear's share by hand
    bool passes;
  };
  const Case cases[] = {
      {"no kind, nx -100", kShearReinfNone, 40.0, -100.0, 44.444, true},
      {"given asw, nx -100", kShearReinfGivenAsw, 40.0, -100.0, 20.0, true},
      {"max resistance, nx -100", kShearReinfForMaxResistance, 40.0, -100.0, 20.0, true},
      {"no kind, nx -160", kShearReinfNone, 40.0, -160.0, 44.444, false},
      {"given asw, nx -160", kShearReinfGivenAsw, 40.0, -160.0, 20.0, true},
      {"max resistance, nx -160", kShearReinfForMaxResistance, 40.0, -160.0, 20.0, true},
      {"bars chosen, no load, nx -190", kShearReinfBars, 0.0, -190.0, 0.0, true},
      {"bars chosen, no load, nx -191", kShearReinfBars, 0.0, -191.0, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<CJoint> joint = SlabJointOf(JointSystemCode::kSlabSlabD, box, c.kind, c.vEd, c.nx);
    joint->asw = 20e-4;
    joint->Design();
    const std::optional<BarTensionTerms> t = joint->GetBarTension(&box);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->shear, c.shear, 0.001);
    EXPECT_NEAR(t->Total(), c.shear - c.nx, 0.001);
    EXPECT_NEAR(t->Resistance(), 191.090, kTol);
    const ElementVerdict verdict = JudgeElement(*joint, box);
    const ElementCheck* tension = verdict.Find(ElementCheckKind::kTension);
    ASSERT_NE(tension, nullptr);
    EXPECT_NEAR(tension->ratio, (c.shear - c.nx) / 191.090, 1e-4);
    EXPECT_EQ(tension->passed, c.passes);
  }
}

// The normal force's limits judge the slab systems as they judge wall–wall a and b: a force
// that the page would hold (a file's, an earlier design's) fails the element's fit. Slab–slab
// d of the table: nx −300 below nx.Ed.min = −191.09 ("nx.Ed.min = -191", and the one force
// F_E = 30 + 300 = 330 fails beside it, 1.727); wall–slab c, nx 900 above nx.Ed.max = 0.2·fcd·B2
// = 0.2·17·0.25·1000 = 850 ("nx.Ed.max = 850").
TEST_F(JointTensionTest, TheNormalForceLimitsJudgeTheSlabSystems) {
  const std::unique_ptr<CJoint> d =
      SlabJointOf(JointSystemCode::kSlabSlabD, Box12(26, "110-12-15", 0.11, 0.25), kShearReinfBars, 60.0, -300.0);
  const ElementVerdict below = JudgeElement(*d, d->Element);
  EXPECT_FALSE(below.Fits());
  EXPECT_EQ(below.checks.front().name, "nx.Ed.min = -191");
  EXPECT_NEAR(below.Find(ElementCheckKind::kTension)->ratio, 330.0 / 191.090, 1e-4);
  // At the limit the element fits; the one force still fails.
  d->nx = d->GetMinNormalForce(&d->Element) + 0.001;
  EXPECT_TRUE(JudgeElement(*d, d->Element).Fits());

  const std::unique_ptr<CJoint> c =
      SlabJointOf(JointSystemCode::kWallSlabC, Box12(11, "110-12-15", 0.11, 0.185), kShearReinfNone, 60.0, 900.0);
  EXPECT_NEAR(c->GetMaxNormalForce(), 850.0, 1e-9);
  const ElementVerdict above = JudgeElement(*c, c->Element);
  EXPECT_FALSE(above.Fits());
  EXPECT_EQ(above.checks.front().name, "nx.Ed.max = 850");
}

// No cohesion under tension, one rule for every interface (DIN EN 1992-1-1/NA, 6.2.5 (1)):
// wall–wall b, C45/55, B2 0.347, covers 0.035, T23 085-14-25 (two rows, B 0.085, Ø14 at 0.25:
// a rough surface, c 0.4), ls 0.15, vEd 65.3, nx −0.002 (the tension a typed −16.1 was held to).
// By hand: fctk;0.05 = 0.7·0.3·45^(2/3) = 2.65664, fctd = αct·fctk;0.05/γc = 0.85·2.65664/1.5 =
// 1.50543; fbd = 2.25·2.65664/1.5 = 3.98496; l0,min = max(0.3·α6·0.0035·434.783/3.98496,
// 15 ds = 0.21, 0.2) = 0.21 > ls: the lap carries no bar force (r = 0), vRd.ls = max(vRdi.1,
// vRdi.2) of cohesion and friction alone. The rows' width w = B2 − 2·(cv − δ) = 0.347 − 0.06 =
// 0.287, a2 = 0.287 − 2·0.085 = 0.117, the rows' interface w − a2 = 0.17.
// Without a normal force: vRdi.1 = 0.4·1.50543·0.17·1000 = 102.37, vRdi.2 = 0.2·1.50543·0.287·
// 1000 = 86.41: vRd.ls = 102.37. At nx −0.002 the rows lose c, and the smooth interface kept
// it (its σn = −0.002·10⁻³/0.287 = −6.97·10⁻⁶ N/mm² was compared with −0.00001 kN/m):
// vRd.ls = 86.41, 65.3/86.41 = 0.756 ✔. Under tension c = 0 on both interfaces and the
// friction μ·σn is below 0: vRd.ls = 0, the joint has no resistance ✘ ("vEd").
TEST_F(JointTensionTest, NoCohesionUnderTensionInAnyInterface) {
  project.ConcreteName = "C45/55";
  Montak box = MakeBox(23, "085-14-25", 0.085, 0.06, 0.03, 0.014, 0.25, 0.5, 0.15);
  CJointWWB joint(&project);
  joint.B2 = 0.347;
  joint.cv1 = joint.cv2 = joint.cv3 = 0.035;
  GiveElement(joint, box);
  joint.ShearLine.Reset();
  joint.ShearLine.SetLValue(65.3);
  joint.vz = 65.3;
  ASSERT_NEAR(joint.GetElementWidth(&box), 0.287, 1e-12);
  ASSERT_NEAR(joint.GetConcrete()->GetFctd(), 1.50543, 1e-4);
  const BondLengthTerms lap = joint.GetLapTerms(&box, LapMember::kSecond);
  ASSERT_NEAR(lap.required.minimum, 0.21, 1e-9);
  ASSERT_TRUE(lap.belowMinimum);
  // Without a normal force both interfaces keep their cohesion.
  EXPECT_NEAR(joint.GetLapResistance(&box), 102.37, kTol);
  joint.nx = -0.002;
  EXPECT_DOUBLE_EQ(joint.GetSmoothAdhesion(), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetAdhesion(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetLapResistance(&box), 0.0);
  const ElementVerdict verdict = JudgeElement(joint, box);
  EXPECT_FALSE(verdict.Fits());
  EXPECT_EQ(verdict.checks.front().name, "vEd");
  EXPECT_FALSE(verdict.Find(ElementCheckKind::kShear)->passed);
  EXPECT_TRUE(std::isinf(verdict.Find(ElementCheckKind::kShear)->ratio));
  // The threshold is the joint's force in kN/m: −0.000005 kN/m is no tension.
  joint.nx = -0.000005;
  EXPECT_DOUBLE_EQ(joint.GetSmoothAdhesion(), 0.2);
}
