// The resistances and limits of the joint base, worked by hand with C20/25 and B500B and
// the initial partial factors: fck 20, fcd = 0.85·20/1.5 = 11.3333, fctm = 0.3·20^(2/3) =
// 2.2104, fctk = 1.5473, fbd = 2.25·1.5473/1.5 = 2.3209 (good bond), fyd = 500/1.15 =
// 434.783, fyd.red = 0.8·434.783 = 347.826 (N/mm²); Δ = 0.0125 m.
#include <gtest/gtest.h>

#include "ShearResultEdit.h"
#include "JointFixture.h"

namespace {

constexpr double kTol = 1e-3;

class JointResistanceTest : public JointFixture {};

TEST_F(JointResistanceTest, GeometryBySystem) {
  struct Case {
    const char* what;
    JointSystemCode code;
    double B2, cv2, cv3;
    Montak element;
    double clear, p1, p2, d, dCover, z;
  };
  const Montak box = TestBox();
  const Montak box23 = TestBox(23, 0.012);
  const Case cases[] = {
      // clear 0.2 − 0.07 + 2·0.0125 = 0.155; centred p = (0.2 − 0.115)/2 = 0.0425;
      // d = 0.2 − (0.2 − 0.09)/2 − 0.005 = 0.14; d to the cover layer 0.2 − 0.005 − 0.035 = 0.16;
      // z = min(0.14 − 0.035 − 0.03, 0.9·0.14) = 0.075
      {"c", kWSC, 0.2, 0.035, 0.035, box, 0.155, 0.0425, 0.0425, 0.14, 0.16, 0.075},
      {"a", kWWA, 0.2, 0.035, 0.035, box, 0.155, 0.0425, 0.0425, 0.14, 0.16, 0.075},
      // centred with unequal covers: p1 = max(0.0175, −0.01 + 0.0425) = 0.0325,
      // p2 = 0.2 − 0.115 − 0.0325 = 0.0525; z with cv3 and, in system e, a1 = p2:
      // min(0.14 − 0.05 − 0.03 + 0.0525, 0.126) = 0.1125
      {"e", kWSE, 0.2, 0.03, 0.05, box, 0.145, 0.0325, 0.0525, 0.14, 0.145, 0.1125},
      // p1 = max(0.0675, 0.01 + 0.0425) = 0.0675, p2 = 0.0175 < cv3 − Δ = 0.0475:
      // p2 = 0.0475, p1 = 0.2 − 0.115 − 0.0475 = 0.0375; z = min(0.14 − 0.06 − 0.03, 0.126)
      {"a tight", kWWA, 0.2, 0.08, 0.06, box, 0.085, 0.0375, 0.0475, 0.14, 0.115, 0.05},
      // case b: p = cv − δ = 0.03; d = 0.3 − 0.105 − 0.006 = 0.189; z = min(0.124, 0.1701)
      {"b", kWWB, 0.3, 0.035, 0.035, box23, 0.255, 0.03, 0.03, 0.189, 0.259, 0.124},
      // large clear height 0.35 − 0.07 + 0.025 = 0.305: p = 0.035 − Δ + (0.305 − 0.27625)/2 = 0.036875;
      // d = 0.35 − 0.13 − 0.005 = 0.215, z = min(0.15, 0.1935)
      {"c large", kWSC, 0.35, 0.035, 0.035, box, 0.305, 0.036875, 0.036875, 0.215, 0.31, 0.15},
      // d with clear 0.35 − 0.07 + 2·0.005 = 0.29: p = 0.035 − δ + (0.29 − 0.27625)/2 = 0.036875;
      // z with a1 = p2: min(0.215 − 0.035 − 0.03 + 0.036875, 0.1935) = 0.186875
      {"d large", kSSD, 0.35, 0.035, 0.035, box, 0.29, 0.036875, 0.036875, 0.215, 0.31, 0.186875},
      // f: p2 = B2 − d − ds/2 − Δ = 0.2 − 0.14 − 0.005 − 0.0125 = 0.0425, p1 = 0.2 − 0.0425 − 0.115
      {"f", kSSF, 0.2, 0.035, 0.035, box, 0.155, 0.0425, 0.0425, 0.14, 0.16, 0.075},
      // base: p = (0.2 − 0.115)/2
      {"base", JointSystemCode::kNone, 0.2, 0.035, 0.035, box, 0.155, 0.0425, 0.0425, 0.14, 0.16, 0.075},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestJoint joint(c.code);
    joint.B2 = c.B2;
    joint.cv2 = c.cv2;
    joint.cv3 = c.cv3;
    double p2 = 0.0;
    EXPECT_NEAR(joint.GetClearHeight(&c.element), c.clear, 1e-9);
    EXPECT_NEAR(joint.GetElementPosition(&c.element, p2), c.p1, 1e-9);
    EXPECT_NEAR(p2, c.p2, 1e-9);
    EXPECT_NEAR(joint.GetElementEccentricity(&c.element), c.p2 - c.p1, 1e-9);
    EXPECT_NEAR(joint.GetElementLevelPlusHA(&c.element), c.p1 + 0.3, 1e-9);
    EXPECT_NEAR(joint.GetEffectiveDepth(&c.element, false), c.d, 1e-9);
    EXPECT_NEAR(joint.GetEffectiveDepth(&c.element, true), c.dCover, 1e-9);
    EXPECT_NEAR(joint.GetLeverArm(&c.element), c.z, 1e-9);
  }
}

TEST_F(JointResistanceTest, ClearHeightOfTheSlabJointDUsesTheCoverDeviation) {
  TestJoint d(JointSystemCode::kSlabSlabD), c(JointSystemCode::kWallSlabC);
  for (TestJoint* j : {&d, &c}) {
    j->B2 = 0.2;
    j->cv2 = j->cv3 = 0.03;
  }
  EXPECT_NEAR(d.GetClearHeight(nullptr), 0.15, 1e-12);  // 0.14 + 2·0.005
  d.bCDev = true;
  EXPECT_NEAR(d.GetClearHeight(nullptr), 0.16, 1e-12);  // 0.14 + 2·0.01
  c.bCDev = true;
  EXPECT_NEAR(c.GetClearHeight(nullptr), 0.165, 1e-12);  // 0.14 + 2·0.0125, δ not used
  const Montak box3 = TestBox(3, 0.010, 0.06);
  EXPECT_NEAR(c.GetClearHeight(&box3), 0.085, 1e-12);   // b + 2Δ
  EXPECT_NEAR(c.GetElementWidth(&box3), 0.085, 1e-12);  // b + 0.025
  EXPECT_FALSE(c.IsClearHeightLarge(nullptr));
  c.B2 = 0.35;  // 0.29 + 0.025 > 0.284999
  EXPECT_TRUE(c.IsClearHeightLarge(nullptr));
  TestJoint a(JointSystemCode::kWallWallA);
  a.B2 = 0.35;
  EXPECT_FALSE(a.IsClearHeightLarge(nullptr));
}

TEST_F(JointResistanceTest, ElementLaidTwice) {
  struct Case {
    const char* name;
    JointSystemCode code;
    int type;
    bool twice;
  };
  const Case cases[] = {
      {"WWB, type 23", kWWB, 23, true}, {"WWB, type 3", kWWB, 3, false}, {"WSC, type 23", kWSC, 23, true},
      {"WSE, type 48", kWSE, 48, true}, {"SSD, type 11", kSSD, 11, false}, {"SSF, type 23", kSSF, 23, false},
      {"WWA, type 23", kWWA, 23, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint(c.code);
    const Montak m = TestBox(c.type);
    EXPECT_EQ(joint.IsElementTypeAllowed(&m), c.twice) << c.name;
  }
  EXPECT_FALSE(TestJoint(JointSystemCode::kWallWallB).IsElementTypeAllowed(nullptr));
}

TEST_F(JointResistanceTest, ReinforcementRatioAndNormalStress) {
  const Montak box = TestBox();
  TestJoint c(JointSystemCode::kWallSlabC);
  c.B2 = 0.2;
  // ρ = 2·5.23599e-4 / 0.115 = 0.0091061
  EXPECT_NEAR(c.GetReinforcementRatio(&box), 0.0091061, 1e-7);
  // σ0 = 100·0.001/0.2 = 0.5 N/mm² (compression over B2)
  c.nx = 100.0;
  EXPECT_NEAR(c.GetNormalStress(&box), 0.5, 1e-12);
  // tension over the element width: −50·0.001/0.115 = −0.434783
  c.nx = -50.0;
  EXPECT_NEAR(c.GetNormalStress(&box), -0.434783, 1e-6);
  // limited to 0.6 fcd = 6.8: 2000·0.001/0.2 = 10
  c.nx = 2000.0;
  EXPECT_NEAR(c.GetNormalStress(&box), 6.8, 1e-9);
  TestJoint corbel(JointSystemCode::kCorbel);
  corbel.nx = 100.0;
  EXPECT_DOUBLE_EQ(corbel.GetNormalStress(&box), 0.0);

  // Case b: 2 as / (w + the distances above 0.04999): as = 0.012²·π/4/0.15 = 7.53982e-4
  const Montak box23 = TestBox(23, 0.012);
  TestJoint b(JointSystemCode::kWallWallB);
  b.B2 = 0.3;
  EXPECT_NEAR(b.GetReinforcementRatio(&box23), 0.0131127, 1e-7);  // /0.115, p = 0.03
  b.cv2 = 0.06;  // p1 = 0.055 counts: /0.17
  EXPECT_NEAR(b.GetReinforcementRatio(&box23), 0.0088704, 1e-7);
  // σs = 100·0.001/0.9/5.23599e-4 = 212.207 N/mm²
  EXPECT_NEAR(c.GetRequiredSteelStress(&box, 100.0), 212.207, kTol);
}

TEST_F(JointResistanceTest, SurfaceClassAndCoefficients) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double ds;  // 0: no element (0.008)
    double nx;
    bool dynamic;
    int cls;
    double c, mu, nu;
  };
  const Case cases[] = {
      {"WWA, ds 0.016, nx 0, dynamic false", kWWA, 0.016, 0, false, 2, 0.4, 0.7, 0.5},
      {"WWB, ds 0.014, nx 0, dynamic false", kWWB, 0.014, 0, false, 2, 0.4, 0.7, 0.5},
      {"WWA, ds 0.012, nx 0, dynamic false", kWWA, 0.012, 0, false, 3, 0.5, 0.9, 0.7},
      {"WSC, ds 0.016, nx 0, dynamic false", kWSC, 0.016, 0, false, 3, 0.5, 0.9, 0.7},
      {"WWA, ds 0.0, nx 0, dynamic false", kWWA, 0.0, 0, false, 3, 0.5, 0.9, 0.7},
      {"WSC, ds 0.012, nx -1.0, dynamic false", kWSC, 0.012, -1.0, false, 3, 0.0, 0.9, 0.7},
      {"WWA, ds 0.016, nx 0, dynamic true", kWWA, 0.016, 0, true, 2, 0.0, 0.7, 0.5},
      {"WSC, ds 0.012, nx 0, dynamic true", kWSC, 0.012, 0, true, 3, 0.5, 0.9, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint(c.code);
    joint.nx = c.nx;
    joint.Dynamic = c.dynamic;
    joint.SFType = 1;
    const Montak box = TestBox(11, c.ds);
    const Montak* element = c.ds > 0 ? &box : nullptr;
    EXPECT_DOUBLE_EQ(joint.GetAdhesion(element), c.c);
    EXPECT_EQ(joint.SFType, c.cls);
    EXPECT_DOUBLE_EQ(joint.GetFriction(element), c.mu);
    EXPECT_DOUBLE_EQ(joint.GetStrengthReduction(element), c.nu);
  }
}

TEST_F(JointResistanceTest, ConcreteShearResistancesOfAWallSlabJoint) {
  struct Case {
    const char* what;
    int kind;
    JointSystemCode code;
    double nx;
    double vRdc, vRdcMin, vRdcDesign;
  };
  // d 0.14, k = min(1 + √(0.2/0.14), 2) = 2, ρ 0.0091061, c 0.5 (2c = 1), z 0.075.
  // Kind 0: 0.15/1.5·2·(100·0.0091061·20)^⅓ = 0.2·18.2121^⅓ = 0.52620 N/mm²
  //   vRd,c = 0.52620·1·0.14·1000 = 73.668
  // v_min = 0.0525/1.5·2^1.5·20^0.5 = 0.44272 → vRd,c,min = 0.44272·0.14·1000 = 61.981
  // With nx 100: σ 0.5 → (0.52620 + 0.06)·140 = 82.068 and (0.44272 + 0.06)·140 = 70.381
  // Kind 1, nx 100: 0.48·20^⅓·0.5·(1 − 1.2·0.5/11.3333)·0.075·1000 = 46.273
  // Tension nx −50: c = 0, so all three are 0: the design's vRd,c is the joint's, with its 2c.
  const Case cases[] = {
      {"kind 0", 0, kWSC, 0.0, 73.668, 61.981, 73.668},
      {"kind 0 compression", 0, kWSC, 100.0, 82.068, 70.381, 82.068},
      {"kind 1 compression", 1, kWSC, 100.0, 46.273, 70.381, 82.068},
      {"tension", 0, kWSC, -50.0, 0.0, 0.0, 0.0},
  };
  const Montak box = TestBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestJoint joint(c.code);
    joint.B2 = 0.2;
    joint.ShearReinfType = c.kind;
    joint.nx = c.nx;
    EXPECT_NEAR(joint.GetSizeFactor(&box), 2.0, 1e-12);
    EXPECT_NEAR(joint.GetKappa1(&box), 0.0525, 1e-12);
    EXPECT_NEAR(joint.GetVMin(&box), 0.44272, 1e-5);
    EXPECT_NEAR(joint.GetConcreteShearResistance(&box), c.vRdc, kTol);
    EXPECT_NEAR(joint.GetMinConcreteShearResistance(&box), c.vRdcMin, kTol);
    EXPECT_NEAR(joint.GetVRdc(&box), c.vRdcDesign, kTol);
  }
}

TEST_F(JointResistanceTest, MaximumShearBarForceAndNormalForceLimits) {
  const Montak box = TestBox();
  TestJoint c(JointSystemCode::kWallSlabC);
  c.B2 = 0.2;
  // ν = min(0.75, 0.75·(1.1 − 20/500)) = 0.75: 0.75·0.3·11.3333·0.075·0.5·1000 = 95.625
  EXPECT_NEAR(c.GetMaxShearResistance(&box), 95.625, kTol);
  // fyd.red · as = 347.826·5.23599e-4·1000 = 182.121
  EXPECT_NEAR(c.GetBarForceResistance(&box), 182.121, kTol);
  // 0.2·11.3333·0.2·1000 = 453.333
  EXPECT_NEAR(c.GetMaxNormalForce(), 453.333, kTol);
  // corbel: ν = max(0.5, 0.7 − 20/200) = 0.6: 0.6·0.15·0.075·11.3333·1000 = 76.5
  TestJoint corbel(JointSystemCode::kCorbel);
  corbel.B2 = 0.2;
  EXPECT_NEAR(corbel.GetMaxShearResistance(&box), 76.5, kTol);
  // spacings of the shear reinforcement: min(0.7·0.2, 0.3) = 0.14, min(0.2, 0.8) = 0.2;
  // for B2 1.2: min(0.84, 0.3) = 0.3, min(1.2, 0.8) = 0.8
  EXPECT_DOUBLE_EQ(c.GetMaxShearSpacing(), 0.14);
  EXPECT_DOUBLE_EQ(c.GetMaxTransverseSpacing(), 0.2);
  TestJoint thick(JointSystemCode::kWallSlabC);
  thick.B2 = 1.2;
  EXPECT_DOUBLE_EQ(thick.GetMaxShearSpacing(), 0.3);
  EXPECT_DOUBLE_EQ(thick.GetMaxTransverseSpacing(), 0.8);
  // nx.Ed.min = max(−500, −vRd.h, −vRd.ls), in a system whose resistances take no shift of the
  // shear (the slab systems take theirs off: JointShearShiftTest)
  TestJoint a(JointSystemCode::kWallWallA);
  a.anchorage = 300.0;
  a.lap = 200.0;
  EXPECT_DOUBLE_EQ(a.GetMinNormalForce(&box), -200.0);
  a.anchorage = 800.0;
  a.lap = 900.0;
  EXPECT_DOUBLE_EQ(a.GetMinNormalForce(&box), -500.0);
}

TEST_F(JointResistanceTest, SiaForms) {
  context.GetDesignSettings().DesignCode = 1;
  const Montak box = TestBox();
  TestJoint c(JointSystemCode::kWallSlabC);
  c.B2 = 0.2;
  c.ShearReinfType = 1;
  // 0.8·11.3333·min(0.115, 0.075)·0.55·0.5·1000 = 187.0
  EXPECT_NEAR(c.GetConcreteShearResistance(&box), 187.0, kTol);
  // without shear reinforcement: 0.3·2.2104/1.5·2c·(0.115 − 0.0125 − 0.005)·1000 = 43.103
  c.ShearReinfType = 0;
  EXPECT_NEAR(c.GetConcreteShearResistance(&box), 43.103, kTol);
}

TEST_F(JointResistanceTest, ResistanceKOnlyWhereTheSystemHasIt) {
  const Montak box = TestBox();
  TestJoint c(JointSystemCode::kWallSlabC);
  EXPECT_DOUBLE_EQ(c.GetResistanceK(&box), 0.0);
  c.hasResistanceK = true;
  // 0.03 / tan 35° · 0.75 · 0.85 · 1.5473 / 1.5 · 1000 = 28.174
  EXPECT_NEAR(c.GetResistanceK(&box), 28.174, kTol);
  EXPECT_TRUE(c.UsesResistanceK(&box));
  // without element: wall–slab c and e, no shear reinforcement, stored class 1
  TestJoint e(JointSystemCode::kWallSlabE);
  e.SFType = 1;
  EXPECT_TRUE(e.UsesResistanceK(nullptr));
  e.SFType = 3;
  EXPECT_FALSE(e.UsesResistanceK(nullptr));
  TestJoint d(JointSystemCode::kSlabSlabD);
  d.SFType = 1;
  EXPECT_FALSE(d.UsesResistanceK(nullptr));
}

TEST_F(JointResistanceTest, ShearReinforcementResistanceByKind) {
  const Montak box = TestBox();
  struct Case {
    const char* what;
    int kind;
    double vEd;  // constant shear-force line, kN/m
    bool provided;
    double vRdAsw, requiredAsw;
  };
  // z 0.075, fyd 434.783; vRd,max 95.625; vRd,c of the design 73.668
  const Case cases[] = {
      {"none", 0, 80.0, false, 0.0, 0.0},
      // 0.001·434.783·0.075·1000 = 32.609
      {"given asw", 2, 80.0, false, 32.609, 0.001},
      // sized for vRd,max: asw = 95.625·0.001/(0.075·434.783) = 0.0029325
      {"for vRd,max", 3, 80.0, false, 95.625, 0.0029325},
      // asw = 80·0.001/(0.075·434.783) = 0.00245333; asw·fyd·z·1000 = 80
      {"bars required", 1, 80.0, false, 80.0, 0.00245333},
      // vEd 10 below vRd,c: nothing needed
      {"bars not needed", 1, 10.0, false, 0.0, 0.0},
      // vEd 200 above vRd,max: −1, which provides no resistance
      {"bars impossible", 1, 200.0, false, 0.0, -1.0},
      // designed bars Ø10 / 0.1 / 0.2: 0.01²·π/4/0.1/0.2 = 3.92699e-3 → ·434.783·0.075·1000 = 128.054
      {"bars provided", 1, 80.0, true, 128.054, 0.00392699},
      // QSR: cot θ for d 0.16: θ = 45·0.88 − (2.3 − 0.92) = 38.22°, cot 1.26986;
      // asw = 80·0.001/(0.075·1.26986·434.783) = 0.00193197; asw·fyd·z·cot θ·1000 = 80
      {"QSR required", 4, 80.0, false, 80.0, 0.00193197},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestJoint joint(JointSystemCode::kWallSlabC);
    joint.SetProject(&project);
    joint.B2 = 0.2;
    joint.ShearReinfType = c.kind;
    ChangeShearResult(joint, [](ShearResult& r) {
      r.BarValid = true;
      r.QsrValid = true;
      r.BarDs = 0.01;
      r.BarS = 0.1;
      r.BarSQ = 0.2;
    });
    joint.SetShearForce(c.vEd);  // typed for the joint: its vz and its line's value
    EXPECT_NEAR(joint.GetShearReinfResistance(&box, nullptr, c.provided), c.vRdAsw, kTol);
    EXPECT_NEAR(joint.GetRequiredAsw(&box, nullptr, c.provided), c.requiredAsw, 1e-7);
    // A design that found nothing resists nothing, whatever reinforcement it would need.
    ChangeShearResult(joint, [](ShearResult& r) { r.BarValid = r.QsrValid = false; });
    if (c.kind == 1 || c.kind == 4) {
      EXPECT_DOUBLE_EQ(joint.GetShearReinfResistance(&box, nullptr, c.provided), 0.0);
    }
  }
  TestJoint joint(JointSystemCode::kWallSlabC);
  joint.ShearReinfType = 1;
  ChangeShearResult(joint, [](ShearResult& r) {
    r.BarValid = true;
    r.BarS = 0.0;  // no spacing: nothing provided
  });
  EXPECT_DOUBLE_EQ(joint.GetShearReinfResistance(&box, nullptr, true), 0.0);
}

TEST_F(JointResistanceTest, StrutFactorOfTheQsrDesign) {
  const Montak box = TestBox();
  TestJoint joint(JointSystemCode::kWallSlabC);
  joint.B2 = 0.25;
  joint.cv2 = joint.cv3 = 0.045;  // d to the cover layer 0.25 − 0.005 − 0.045 = 0.2
  // θ = 45·(0.8 + 0.1) − (2.3 − 1.15) = 39.35°, cot θ = 1.21959
  EXPECT_NEAR(joint.GetQsrStrutFactor(&box), 1.21959, 1e-5);
  joint.B2 = 0.45;
  EXPECT_DOUBLE_EQ(joint.GetQsrStrutFactor(&box), 1.0);
}

TEST_F(JointResistanceTest, MissingMaterialsOrElementGiveNeutralValues) {
  const Montak box = TestBox();
  TestJoint joint(JointSystemCode::kSlabSlabD);
  joint.B2 = 0.2;
  joint.ShearReinfType = 2;
  RemoveMaterials();
  EXPECT_DOUBLE_EQ(joint.GetConcreteShearResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetMinConcreteShearResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetVRdc(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetVMin(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetMaxShearResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetShearReinfResistance(&box, nullptr, false), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetBarForceResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetMaxNormalForce(), 100.0);
  EXPECT_DOUBLE_EQ(joint.GetMomentResistance(&box), 0.0);
  double a = 0, r = 0, x = 0;
  EXPECT_DOUBLE_EQ(joint.GetBendingFactor(&box, a, r, x), 1.0);
  EXPECT_DOUBLE_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(r, 0.0);

  TestJoint bare(JointSystemCode::kWallSlabC);
  EXPECT_DOUBLE_EQ(bare.GetEffectiveDepth(nullptr, false), 0.0);
  EXPECT_DOUBLE_EQ(bare.GetLeverArm(nullptr), 0.0);
  EXPECT_DOUBLE_EQ(bare.GetSizeFactor(nullptr), 0.0);
  EXPECT_DOUBLE_EQ(bare.GetReinforcementRatio(nullptr), 0.0);
  EXPECT_DOUBLE_EQ(bare.GetElementWidth(nullptr), 0.0);
  EXPECT_DOUBLE_EQ(bare.GetAlpha1(true, nullptr), 1.0);
  double p2 = 1.0;
  EXPECT_DOUBLE_EQ(bare.GetElementPosition(nullptr, p2), 0.0);
  EXPECT_DOUBLE_EQ(p2, 0.0);
}

}  // namespace
