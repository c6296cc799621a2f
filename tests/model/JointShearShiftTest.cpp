// The shift a_l of the bars' tension by the shear, one rule for every state of the slab
// systems (EN 1992-1-1, 9.2.1.3 (2) with 6.2.2 (5) and 9.2.1.4; 9.3.1.1 (4) in slabs): a_l = d
// where no shear reinforcement is laid, a_l = z·cot θ/2 where it is, cot θ of the truss laid;
// every resistance that carries the bar force takes it (vRd.h, vRd.ls, Ft.Ed). With it the
// other rules a verdict rests on: l0,min in the bond the lap lies in, the corbel's lap below
// l0,min, σcp over the section. Worked by hand with C20/25 and B500B: fcd = 11.3333,
// fbd = 2.32094 (good bond), fyd = 434.783, fyd.red = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/ElementVerdict.h"
#include "model/JointCOR.h"
#include "model/JointFormulas.h"
#include "RequiredJoint.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class JointShearShiftTest : public JointFixture {
protected:
  // The line as the page leaves it: a constant vEd over the length, or a straight line.
  static void Constant(CJoint& joint, double v, double length) {
    joint.ShearLine.Reset();
    joint.ShearLine.SetLValue(v);
    joint.ShearLine.SetLength(length);
    joint.vz = v;
  }
  static void Linear(CJoint& joint, double left, double right, double length) {
    joint.ShearLine.Reset();
    joint.ShearLine.Type = Function::kLinear;
    joint.ShearLine.LValue = left;
    joint.ShearLine.RValue = right;
    joint.ShearLine.Length = length;
    joint.vz = std::max(left, right);
  }
};

}  // namespace

// Slab–slab f, box of code 23 (B 0.11, Ø10 at 0.15, h 0.3, ls 0.6) in B2 0.25, covers 0.035:
// d = 0.2025, z = min(0.2025 − 0.035 − 0.03, 0.9·0.2025) = 0.1375, z/d = 0.679012;
// F = fyd.red·as = 347.826·5.23599e-4·1000 = 182.121 kN/m; the lap in member 1 over h:
// l0 = 0.01/4·347.826/2.32094 = 0.374661 (α6 1.0), l0,min 0.2: r1 = 0.3/0.374661 = 0.800724;
// over ls 0.6: r2 = 1. vRd,c of the design 60.151 kN/m (c/0.5 counted).
// Without shear reinforcement a_l = d: vRd.h = 0.679012·0.800724·182.121 = 99.020 and
// vRd.ls = 0.679012·182.121 = 123.663 (before, with z/a_l = 1: 145.829 and 182.121).
// Bars laid for vEd 80 along the line: a_l = z/2, z/a_l = 2. QSR elements laid: d to the layer
// at the cover 0.25 − 0.005 − 0.035 = 0.21, θ = 45·(0.8 + 0.105) − (2.3 − 1.2075) = 39.6325°,
// cot θ = 1.207397, z/a_l = 2/1.207397 = 1.656456. A line 80 → 20 over 1 m, bars: they are laid
// where the line exceeds 60.151, the rest keeps a_l = d with its largest vEd 60.151:
// z/a_l = min(2, 0.679012·80/60.151) = 0.903077, vRd.h = 0.903077·0.800724·182.121 = 131.695.
// (The bars' tension alone is not shifted: nx.Ed.min stays −r1·F = −145.829 in every state.)
TEST_F(JointShearShiftTest, SlabSlabFByTheStateOfItsShearReinforcement) {
  AddShearElement(2);
  AddShearElement(3);
  const Montak box = Box(23, 0.11, 0.010, 0.3, 0.6);
  struct Case {
    const char* name;
    int kind;
    double left, right;  // the line, kN/m over 1 m
    ShearShift::Laid laid;
    double ratio, vRdH, vRdLs;
  };
  const Case cases[] = {
      {"no kind", kShearReinfNone, 55.0, 55.0, ShearShift::Laid::kNone, 0.679012, 99.020, 123.663},
      {"bars chosen, the concrete carries", kShearReinfBars, 55.0, 55.0, ShearShift::Laid::kNone, 0.679012, 99.020, 123.663},
      {"QSR chosen, the concrete carries", kShearReinfQsr, 55.0, 55.0, ShearShift::Laid::kNone, 0.679012, 99.020, 123.663},
      {"bars laid", kShearReinfBars, 80.0, 80.0, ShearShift::Laid::kWhole, 2.0, 291.658, 364.243},
      {"QSR laid", kShearReinfQsr, 80.0, 80.0, ShearShift::Laid::kWhole, 1.656456, 241.559, 301.676},
      {"bars laid over part of the line", kShearReinfBars, 80.0, 20.0, ShearShift::Laid::kPart, 0.903077, 131.695, 164.470},
      {"a given asw", kShearReinfGivenAsw, 55.0, 55.0, ShearShift::Laid::kWhole, 2.0, 291.658, 364.243},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joint = SlabJoint<CJointSSF>(box, 0.25);
    joint.SetProject(&project);
    joint.Length = 1.0;
    joint.ShearReinfType = c.kind;
    joint.asw = 10e-4;  // m²/m, for the given asw
    if (c.left == c.right) Constant(joint, c.left, 1.0);
    else Linear(joint, c.left, c.right, 1.0);
    joint.Design();
    ASSERT_NEAR(joint.GetVRdc(&box), 60.151, kTol);
    const ShearShift shift = joint.GetShearShift(&box);
    EXPECT_EQ(shift.laid, c.laid);
    EXPECT_NEAR(shift.Ratio(), c.ratio, 1e-5);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdH, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), c.vRdLs, kTol);
    // A tension across the joint is carried by the bars unshifted, in every state: nx.Ed.min =
    // −min(r1, r2)·F = −0.800724·182.121 = −145.829 (with z/a_l = 2 it allowed −291.658).
    EXPECT_NEAR(joint.GetMinNormalForce(&box), -145.829, kTol);
  }
}

// The same rule in every slab system and state: vRd.h, vRd.ls and the shear's share of Ft.Ed
// change together, each with the z/a_l that what is laid where gives: z/d with nothing laid,
// 2/cot θ laid along the whole line, the part that asks most of the bars over a line laid in
// part. Each system with its own box, B2 0.25, a moment where the system carries one.
TEST_F(JointShearShiftTest, EverySlabSystemAndStateShiftsItsResistancesTogether) {
  AddShearElement(2);
  AddShearElement(3);
  struct System {
    JointSystemCode code;
    int type;      // the code of its box
    bool sagging;  // the moment it carries
  };
  const System systems[] = {
      {JointSystemCode::kWallSlabC, 11, false},
      {JointSystemCode::kSlabSlabD, 26, false},
      {JointSystemCode::kWallSlabE, 11, false},
      {JointSystemCode::kSlabSlabF, 23, true},
  };
  struct State {
    const char* name;
    int kind;
    double left, right;  // the line over 1 m, as shares of the concrete's resistance
  };
  const State states[] = {
      {"no kind", kShearReinfNone, 0.9, 0.9},
      {"kind chosen, nothing laid", kShearReinfBars, 0.9, 0.9},
      {"bars laid", kShearReinfBars, 1.3, 1.3},
      {"QSR laid", kShearReinfQsr, 1.3, 1.3},
      {"laid over part of a line", kShearReinfBars, 1.3, 0.4},
  };
  for (const System& system : systems) {
    for (const State& state : states) {
      const JointSystem row = *FindJointSystem(system.code);
      SCOPED_TRACE(std::string(row.key.text) + ", " + state.name);
      std::unique_ptr<CJoint> joint = MadeJoint(system.code, &project);
      const Montak box = Box(system.type, 0.11, 0.010, 0.3, 0.6);
      joint->SetProject(&project);
      joint->B1 = 0.3;
      joint->B2 = 0.25;
      joint->cv1 = joint->cv2 = joint->cv3 = 0.035;
      joint->Length = 1.0;
      GiveElement(*joint, box);
      joint->my = system.sagging ? 5.0 : -5.0;
      joint->ShearReinfType = state.kind;
      const double vRdc = joint->GetVRdc(&box);
      ASSERT_GT(vRdc, 0.0);
      Linear(*joint, state.left * vRdc, state.right * vRdc, 1.0);
      joint->Design();
      const double z = joint->GetLeverArm(&box), d = joint->GetEffectiveDepth(&box, false);
      const double vEd = state.left * vRdc;
      // The design lays where the line exceeds vRd,c, or where it exceeds what the bars carry
      // with a_l = d, z/d·r·F, below it (then for the bars' sake).
      const double F = joint->GetBarForceResistance(&box);
      const double rLs = joint->GetLapTerms(&box, LapMember::kSecond).ratio;
      const double rH = row.IsSlabSlab() ? joint->GetLapTerms(&box, LapMember::kFirst).ratio
                                         : joint->GetAnchorageTerms(&box).ratio;
      const double layAbove = std::min(vRdc, z / d * std::min(rLs, rH) * F);
      const bool laid = state.kind != kShearReinfNone && joint->GetLaidAsw() > 0.0;
      ASSERT_EQ(laid, state.kind != kShearReinfNone && vEd > layAbove) << "the design lays where the line asks it";
      const double cot = state.kind == kShearReinfQsr ? joint->GetQsrStrutFactor(&box) : 1.0;
      double ratio = z / d;
      if (laid) ratio = state.right * vRdc > layAbove ? 2.0 / cot : std::min(2.0 / cot, z / d * vEd / layAbove);
      const ShearShift shift = joint->GetShearShift(&box);
      EXPECT_NEAR(shift.Ratio(), ratio, 1e-9);
      EXPECT_NEAR(joint->GetLapResistance(&box), ratio * rLs * F, 1e-6);
      // vRd.h of slab–slab d and f is the lap in member 1.
      EXPECT_NEAR(joint->GetAnchorageResistance(&box), ratio * rH * F, 1e-6);
      if (const auto t = joint->GetBarTension(&box)) {
        EXPECT_NEAR(t->shear, vEd / ratio, 1e-6);
      }
    }
  }
}

// The tension of slab–slab d's bars carries the shear shifted by a_l = d, not by the lever arm
// alone (z/a_l was 1 in d): the joint of BendingAndShearDrawOnTheSameBars, C30/37, B2 0.25, box
// T26 110-12-15 (B 0.11, Ø12 at 0.15, centred: p3 0.07), h 0.25, ls 0.5, vEd 50, my −14:
// d = 0.0915, z = min(0.0915 − 0.035 − 0.03 + 0.07, 0.9·0.0915) = 0.08235, z/a_l = 0.9;
// Ft.Ed = 161.377 + 50/0.9 = 216.933 against Ft.Rd 191.090: 1.135 (1.106 with z/a_l = 1).
TEST_F(JointShearShiftTest, SlabSlabDTensionTakesTheShiftWithoutReinforcement) {
  auto concrete = std::make_unique<Material>();
  concrete->Name = "C30/37";
  concrete->Fck = 30.0;
  context.ConcreteList.Add(std::move(concrete));
  project.ConcreteName = "C30/37";
  const Montak box = MakeBox(26, "110-12-15", 0.11, 0.085, 0.03, 0.012, 0.15, 0.25, 0.5);
  auto joint = SlabJoint<CJointSSD>(box, 0.25);
  joint.SetProject(&project);
  Constant(joint, 50.0, 0.5);
  joint.my = -14.0;
  EXPECT_NEAR(joint.GetShearShift(&box).Ratio(), 0.9, 1e-9);
  const std::optional<BarTensionTerms> t = joint.GetBarTension(&box);
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(t->Total(), 216.933, kTol);
  EXPECT_NEAR(t->Resistance(), 191.090, kTol);
  const ElementVerdict verdict = JudgeElement(joint, box);
  const ElementCheck* tension = verdict.Find(ElementCheckKind::kTension);
  ASSERT_NE(tension, nullptr);
  EXPECT_NEAR(tension->ratio, 216.933 / 191.090, 1e-4);
  EXPECT_FALSE(tension->passed);
}

// Wall–slab c: the lap over ls carries the same shifted bar force as the anchorage. Box of
// code 11 (B 0.085, Ø8 at 0.15, h 0.2, ls 0.5) centred in B2 0.25 (covers 0.035):
// d = 0.25 − 0.0825 − 0.0125 − 0.004 = 0.151, z = min(0.151 − 0.035 − 0.03, 0.9·0.151) = 0.086,
// z/a_l = z/d = 0.569536; F = 347.826·3.35103e-4·1000 = 116.558; l0 = 1.0·0.008/4·347.826/2.32094
// = 0.299729 (bars apart: α6 1.0; the wall–slab lap's α1 1.0), ls 0.5: r = 1: vRd.ls =
// 0.569536·116.558 = 66.384 kN/m, where it was the whole 116.558. A load of 70 kN/m that the
// concrete would carry (with vRd.c.K) now fails at the lap.
TEST_F(JointShearShiftTest, WallSlabCLapCarriesTheShiftedBarForce) {
  const Montak box = MakeBox(11, "085-08-15", 0.085, 0.06, 0.03, 0.008, 0.15, 0.2, 0.5);
  CJointWSC joint;
  joint.SetProject(&project);
  joint.B2 = 0.25;
  GiveElement(joint, box);
  Constant(joint, 70.0, 0.5);
  ASSERT_NEAR(joint.GetEffectiveDepth(&box, false), 0.151, 1e-12);
  ASSERT_NEAR(joint.GetLeverArm(&box), 0.086, 1e-12);
  EXPECT_NEAR(joint.GetLapTerms(&box, LapMember::kSecond).ratio, 1.0, 1e-12);
  EXPECT_NEAR(joint.GetLapResistance(&box), 66.384, kTol);
  EXPECT_LE(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 66.384 + kTol);
  EXPECT_GT(joint.GetUtilisation(&box, kWithResistanceK, kRequiredReinforcement), 1.0);
}

// l0,min in the bond the lap lies in (EN 1992-1-1, 8.7.3 (1), Eq. (8.11)). Slab–slab d, B2 0.4
// (its upper bars 0.03 + 0.0125 + 0.006 = 0.0485 below the top, 0.3515 > 0.25 above the bottom:
// poor bond, fbd = 0.7·2.32094 = 1.624658), stacked boxes of code 23
// with Ø12 at 0.1 (8 ds 0.096 > e − ds 0.088: α6 1.4), h 0.3: l0 = 1.4·0.012/4·347.826/1.624658
// = 0.899186; l0,min = max(0.3·1.4·0.012/4·434.783/1.624658 = 0.337195, 0.18, 0.2) = 0.337195 >
// h: the bars lap nothing in member 1, vRd.h = 0. Good bond's l0,min 0.236037 let the lap count
// 0.3/0.899186 = 0.333635 of the bar force.
TEST_F(JointShearShiftTest, LapMinimumInPoorBond) {
  const Montak box = MakeBox(23, "110-12-10", 0.11, 0.085, 0.03, 0.012, 0.10, 0.3, 0.6);
  auto joint = SlabJoint<CJointSSD>(box, 0.4);
  joint.SetProject(&project);
  Constant(joint, 100.0, 0.5);
  ASSERT_FALSE(joint.LapInGoodBond(&box, LapMember::kFirst));
  const BondLengthTerms lap = joint.GetLapTerms(&box, LapMember::kFirst);
  EXPECT_FALSE(lap.goodBond);
  EXPECT_NEAR(lap.required.computed, 0.899186, 1e-6);
  EXPECT_NEAR(lap.required.minimum, 0.337195, 1e-6);
  EXPECT_TRUE(lap.belowMinimum);
  EXPECT_EQ(lap.ratio, 0.0);
  EXPECT_EQ(joint.GetAnchorageResistance(&box), 0.0);
  EXPECT_EQ(joint.GetUtilisation(&box, kWithResistanceK, kRequiredReinforcement), kFailedUtilisation);
  // In good bond (B2 0.3) the least lap is the good bond's.
  joint.B2 = 0.3;
  EXPECT_NEAR(joint.GetLapTerms(&box, LapMember::kFirst).required.minimum, 0.236037, 1e-6);
}

// The corbel's lap shorter than l0,min is no lap. The default corbel with Ø8 at 0.25 (bars
// apart: α6 1.0, α1 1.0) ending in a hook v 0.15: l0 = 0.008/4·347.826/2.32094 = 0.299729,
// l0,min = max(0.3·0.008/4·434.783/2.32094 = 0.112398, 15 ds 0.12, 0.2) = 0.2 > 0.15: vRd.ls = 0
// (pro rata it was 0.15/0.299729·69.935 = 35.00 kN/m).
TEST_F(JointShearShiftTest, CorbelLapBelowItsMinimumIsNoLap) {
  Montak box = MakeBox(45, "240-08-25", 0.24, 0.21, 0.03, 0.008, 0.25, 0.35, 0.39);
  box.MainName = "T39";
  box.hmax = 0.5;
  box.vmin = 0.12;
  box.vist = 0.15;
  CJointCOR joint;
  joint.SetProject(&project);
  GiveElement(joint, box);
  joint.vz = 30.0;
  ASSERT_TRUE(joint.LapsWithHook());
  const BondLengthTerms lap = joint.GetLapTerms(&box, LapMember::kSecond);
  EXPECT_NEAR(lap.available, 0.15, 1e-12);
  EXPECT_NEAR(lap.required.computed, 0.299729, 1e-6);
  EXPECT_NEAR(lap.required.minimum, 0.2, 1e-12);
  EXPECT_TRUE(lap.belowMinimum);
  EXPECT_EQ(joint.GetLapResistance(&box), 0.0);
  EXPECT_EQ(joint.GetGoverningResistance(&box, kWithResistanceK, kRequiredReinforcement), 0.0);
  // A hook of 0.2 laps 0.2/0.299729 of F = 69.935: 46.666 kN/m.
  box.vist = 0.2;
  GiveElement(joint, box);
  EXPECT_NEAR(joint.GetLapResistance(&box), 46.666, kTol);
}

// σcp = NEd/Ac over the section (EN 1992-1-1, 6.2.2 (1)) in the slab systems without shear
// reinforcement: wall–slab c, B2 0.25, nx 400 kN/m: 400·0.001/0.25 = 1.6 N/mm² (it was nx/d =
// 0.4/0.151 = 2.649, capped at 0.2 fcd = 2.2667). Under tension the box width stays (the larger
// stress): −100/0.085 = −1.17647.
TEST_F(JointShearShiftTest, NormalStressOverTheSection) {
  const Montak box = MakeBox(11, "085-08-15", 0.085, 0.06, 0.03, 0.008, 0.15, 0.2, 0.5);
  CJointWSC joint;
  joint.SetProject(&project);
  joint.B2 = 0.25;
  GiveElement(joint, box);
  joint.nx = 400.0;
  EXPECT_NEAR(joint.GetNormalStress(&box), 1.6, 1e-12);
  joint.nx = 1000.0;
  EXPECT_NEAR(joint.GetNormalStress(&box), 0.2 * 20.0 * 0.85 / 1.5, 1e-9);
  joint.nx = -100.0;
  EXPECT_NEAR(joint.GetNormalStress(&box), -1.176471, 1e-6);
}
