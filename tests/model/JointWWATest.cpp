// Wall–wall joints a and b: element choice, interface resistances, limits and utilisation,
// worked by hand with C20/25 and B500B:
// fcd = 0.85·20/1.5 = 11.3333, fctk = 0.7·0.3·20^(2/3) = 1.54729, fctd = 0.85·1.54729/1.5 = 0.876799,
// fbd = 2.25·1.54729/1.5 = 2.32094, fyd.red = 500/1.15·0.8 = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class WallWallTest : public JointFixture {};

// Type 26 box of case a: B 0.115, b 0.09, t 0.03, Ø10 at 0.15, h 0.2, ls 0.5.
Montak CaseABox(double ds = 0.010) { return MakeBox(26, "115-10-15", 0.115, 0.09, 0.03, ds, 0.15, 0.2, 0.5); }

CJointWWA CaseAJoint(const Montak& box) {
  CJointWWA joint;
  joint.B1 = 0.22;
  joint.B2 = 0.2;
  joint.cv1 = joint.cv2 = joint.cv3 = 0.035;
  GiveElement(joint, box);
  return joint;
}

}  // namespace

TEST_F(WallWallTest, ElementCodeFromPerpAndFlag) {
  AddDefaultElements({3, 6, 11, 19, 23, 24, 26});
  struct Case {
    bool caseB, perp;
    int flag, code;
  };
  const Case cases[] = {
      {false, false, 0, 26}, {false, true, 0, 11}, {false, true, 1, 6}, {false, true, 2, 6},
      {true, false, 0, 23},  {true, false, 1, 23}, {true, true, 0, 19},  {true, true, 1, 24},
      {true, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.caseB) + " " + std::to_string(c.perp) + " " + std::to_string(c.flag));
    CJointWWA a;
    CJointWWB b;
    CJointWWA& joint = c.caseB ? b : a;
    joint.Perp = c.perp;
    joint.SelectElement(c.flag, -1, -1);
    EXPECT_EQ(joint.Element.MontakType, c.code);
    EXPECT_EQ(joint.ElementName, joint.Element.GetName());
  }
  // A new case-b joint: B2 0.3 and the element of code 23.
  CJointWWB b;
  EXPECT_DOUBLE_EQ(b.B2, 0.3);
  EXPECT_EQ(b.Element.MontakType, 23);
  EXPECT_DOUBLE_EQ(b.GetMinB2(), 0.18);
  EXPECT_DOUBLE_EQ(b.GetMinB1(), 0.18);
  b.Perp = true;
  EXPECT_DOUBLE_EQ(b.GetMinB1(), 0.12);
}

TEST_F(WallWallTest, CaseAResistancesByNormalForce) {
  // as = 0.01²·π/4/0.15 = 5.23599e-4 m²/m; ρ = 2 as / B = 2·5.23599e-4/0.115 = 0.00910607;
  // roughness class 3 (Ø10 ≤ 13.9 mm): μ 0.9, ν 0.7; c of the 8 mm bar: 0.5.
  // lbd = 0.01/4·347.826/2.32094·α1 1.0·α5 1.0 = 0.374661, available h − t = 0.17: f = 0.453744
  // l0 = 0.374661·α 1.4 (joint a: 8 ds = 0.08 > b − 2 ds = 0.07) = 0.524525, ls 0.5: f = 0.953241
  // vRdi.max = 0.5·0.7·11.3333·0.115·1000 = 456.167
  struct Case {
    double nx;
    double vRdi, vRdh, vRdls, governing, utilisation;  // at vz = 50
    const char* limits;
  };
  const Case cases[] = {
      // vRdi = (0.5·0.876799 + 0.00910607·347.826·1.2·0.9)·0.115·1000 = 443.798
      // vRd.h: f = 0.453744 on the steel term: (0.438400 + 3.420711·0.453744)·115 = 228.911
      // vRd.ls: (0.438400 + 3.420711·0.953241)·115 = 425.405; governing vRd.h; 50/228.911 = 0.218426
      {0.0, 443.798, 228.911, 425.405, 228.911, 0.218426, "OK"},
      // Tension nx −20: c = 0, σn = −20·0.001/0.115 = −0.173913, μ σn = −0.156522:
      // vRdi = (−0.156522 + 3.420711)·115 = 375.382; vRd.h = (−0.156522 + 1.552127)·115 = 160.495;
      // vRd.ls = 356.989; 50/160.495 = 0.311536
      {-20.0, 375.382, 160.495, 356.989, 160.495, 0.311536, "OK"},
      // Compression nx 500: σn = 500·0.001/0.2 = 2.5, μ σn = 2.25: vRdi = 702.548, vRd.h = 487.661,
      // vRd.ls = 684.155; vRdi.max 456.167 governs: 50/456.167 = 0.109609;
      // nx.Ed.max = 0.2·11.3333·0.2·1000 = 453.33 < 500
      {500.0, 702.548, 487.661, 684.155, 456.167, 0.109609, "nx.Ed.max = 453"},
  };
  const Montak box = CaseABox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nx);
    CJointWWA joint = CaseAJoint(box);
    joint.nx = c.nx;
    joint.vz = 50.0;
    EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), c.vRdi, kTol);
    EXPECT_NEAR(joint.GetMaxInterfaceResistance(&box, 1.0), 456.167, kTol);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), c.vRdls, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), c.governing, kTol);
    EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), c.utilisation, 1e-5);
    EXPECT_EQ(box.CheckLimits(&joint, true), c.limits);
    EXPECT_EQ(joint.SFType, 3);
    // The resistances by index: 0 vRdi.max, 1 vRdi, 2 zero, 3 vRd.h, 4 vRd.ls, 5 governing.
    const double byIndex[] = {456.167, c.vRdi, 0.0, c.vRdh, c.vRdls, c.governing, 0.0};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(joint.GetResistance(i, &box, false), byIndex[i], kTol) << i;
  }
}

TEST_F(WallWallTest, CaseAFailsBeyondItsResistance) {
  const Montak box = CaseABox();
  CJointWWA joint = CaseAJoint(box);
  joint.vz = 300.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), 300.0 / 228.911, 1e-5);  // 1.31056 > 1
  // A tension of 250 kN/m leaves the anchored bars nothing: c = 0, μ σn = 0.9·(−0.25/0.115) = −1.956522,
  // vRd.h = (−1.956522 + 1.552127)·115 = −46.505 kN/m; the check fails on vEd and the
  // utilisation reads as failed.
  joint.nx = -250.0;
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), -46.505, kTol);
  EXPECT_EQ(box.CheckLimits(&joint, true), "vEd");
  EXPECT_GT(joint.GetUtilisation(&box, 1, 0), 1.0);
  joint.vz = 0.0;  // no shear force: nothing to carry
  EXPECT_DOUBLE_EQ(joint.GetUtilisation(&box, 1, 0), 0.0);
  RemoveMaterials();  // without materials nothing resists: the check fails
  joint.vz = 50.0;
  EXPECT_DOUBLE_EQ(joint.GetGoverningResistance(&box, 1, 0), 0.0);
  EXPECT_GT(joint.GetUtilisation(&box, 1, 0), 1.0);
}

TEST_F(WallWallTest, CaseARoughSurfaceForThickBarsAndRequiredRatio) {
  // Ø16 at 0.15: as = 1.34041e-3, ρ = 2·1.34041e-3/0.115 = 0.0233114; class 2: μ 0.7, ν 0.5
  // vRdi = (0.5·0.876799 + 0.0233114·347.826·1.2·0.7)·0.115·1000 = 833.683
  // vRdi.max = 0.5·0.5·11.3333·0.115·1000 = 325.833
  // ratio factor r = (325.833/115 − 0.438400)/(1.2·0.7·347.826·0.0233114) = 2.394928/6.810851 = 0.351635
  const Montak box = CaseABox(0.016);
  CJointWWA joint = CaseAJoint(box);
  EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), 833.683, kTol);
  EXPECT_EQ(joint.SFType, 2);
  EXPECT_NEAR(joint.GetMaxInterfaceResistance(&box, 1.0), 325.833, kTol);
  EXPECT_NEAR(joint.GetRequiredRatioFactor(&box, false), 0.351635, 1e-5);
  // With Ø10 vRdi.max is never reached by the bars: the factor is limited to 1.
  const Montak thin = CaseABox();
  CJointWWA thinJoint = CaseAJoint(thin);
  EXPECT_DOUBLE_EQ(thinJoint.GetRequiredRatioFactor(&thin, false), 1.0);
}

TEST_F(WallWallTest, CaseACoversWidthsAndAnchorage) {
  CJointWWA joint;
  joint.cv2 = 0.018;
  joint.cv3 = 0.05;
  Montak m = CaseABox(0.008);
  // c = max(3·0.008, 0.03) − 0.0125 = 0.0175; cv2: 0.018 − 0.005 = 0.013 raised to 0.015 → 0.0175
  EXPECT_NEAR(joint.GetMinElementCover2(&m), 0.0175, 1e-12);
  // cv3: 0.05 − 0.005 = 0.045
  EXPECT_NEAR(joint.GetMinElementCover3(&m), 0.045, 1e-12);
  joint.Perp = true;  // anchored in the wall: max(c, cv − Δ) = max(0.0175, 0.0375)
  EXPECT_NEAR(joint.GetMinElementCover3(&m), 0.0375, 1e-12);
  EXPECT_DOUBLE_EQ(joint.GetAnchorThickness(), joint.B1);
  EXPECT_DOUBLE_EQ(joint.GetAnchorCover(), joint.cv1);
  EXPECT_TRUE(joint.IsAnchoredInB1());
  // h.max with Perp: min(hmax 0.5, B1 − cv1 = 0.22 − 0.035)
  joint.Element.hmax = 0.5;
  EXPECT_NEAR(joint.GetHMax(&m), 0.185, 1e-12);
  // B2.max: 0.115 + 0.018 + 0.05 − 0.025 + 2·(0.032 + 0.008) + 0.0001 = 0.2381
  EXPECT_NEAR(joint.GetMaxB2ForElement(&m), 0.2381, 1e-12);
  // Anchorage h − t, 10 mm less for code 2 than for code 0
  Montak code0 = m, code2 = m;
  code0.MontakType = 0;
  code2.MontakType = 2;
  EXPECT_NEAR(joint.GetAvailableAnchorage(&code0), 0.17, 1e-12);
  EXPECT_NEAR(joint.GetAvailableAnchorage(&code2), 0.16, 1e-12);
}

TEST_F(WallWallTest, CaseBTwoRowsAndTheSmoothInterface) {
  // B2 0.35, covers 0.06, δ 0.005: width w = 0.35 − 2·0.055 = 0.24; type 23, B 0.11:
  // a2 = 0.24 − 0.22 = 0.02 (between 0 and 0.05): w2 = 0.22; rows 0.055 from each face,
  // both above 0.0499: s = 0.11. as = 0.008²·π/4/0.15 = 3.35103e-4.
  const Montak box = MakeBox(23, "110-08-15", 0.11, 0.085, 0.03, 0.008, 0.15, 0.2, 0.4);
  CJointWWB joint;
  joint.B2 = 0.35;
  joint.cv2 = joint.cv3 = 0.06;
  joint.Element = box;
  EXPECT_NEAR(joint.GetElementWidth(&box), 0.24, 1e-12);
  EXPECT_NEAR(joint.GetA2(&box), 0.02, 1e-12);
  EXPECT_NEAR(joint.GetElementWidth2(&box), 0.22, 1e-12);
  // ρ1 = 2 as / (w2 − a2) = 2·3.35103e-4/0.2 = 0.00335103
  EXPECT_NEAR(joint.GetRowReinforcementRatio(&box), 0.00335103, 1e-8);
  // vRdi.1 = (0.5·0.876799 + 0.00335103·347.826·1.2·0.9)·0.2·1000 = 339.444
  EXPECT_NEAR(joint.GetInterfaceResistance1(&box, 1.0), 339.444, kTol);
  // ρ = 2 as / (w2 + s) = 0.00203093; vRdi.2 = (0.2·0.876799 + 0.00203093·347.826·1.2·0.6)·0.33·1000 = 225.712
  EXPECT_NEAR(joint.GetInterfaceResistance2(&box, 1.0), 225.712, kTol);
  EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), 339.444, kTol);
  // vRdi.1 governs: vRdi.max = 0.5·0.7·11.3333·0.2·1000 = 793.333
  EXPECT_NEAR(joint.GetMaxInterfaceResistance(&box, 1.0), 793.333, kTol);
  // vRd.h: lbd = 0.008/4·347.826/2.32094 = 0.299729, f = 0.17/0.299729 = 0.567179:
  // vRdi.1 = (0.438400 + 1.258779·0.567179)·200 = 230.476 (vRdi.2 = (0.175360 + 0.508615·0.567179)·330 = 153.066 is smaller)
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 230.476, kTol);
  // vRd.ls: l0 = 0.299729 (α 1.0 in joint b), ls 0.4 ≥ l0: vRdi itself
  EXPECT_NEAR(joint.GetLapResistance(&box), 339.444, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 230.476, kTol);

  // The element check: two rows need 2·0.11 + 0.06 + 0.06 + 0.02 − 0.025 = 0.335 ≤ 0.35.
  EXPECT_EQ(box.CheckLimits(&joint, true), "OK");
  joint.B2 = 0.33;
  EXPECT_EQ(box.CheckLimits(&joint, true), "B2.min = 335");
  joint.B2 = 0.35;

  // Dynamic loading: the smooth interface has no cohesion any more:
  // vRdi.2 = (0 + 0.00203093·347.826·0.72)·330 = 0.508615·330 = 167.843
  joint.Dynamic = true;
  EXPECT_NEAR(joint.GetInterfaceResistance2(&box, 1.0), 167.843, kTol);
  EXPECT_NEAR(joint.GetInterfaceResistance1(&box, 1.0), 339.444, kTol);  // class 3 keeps c
  // Rows 0.04 from the faces (B2 0.34, covers 0.045): s = 0, the smooth interface uses w2 alone.
  joint.Dynamic = false;
  joint.B2 = 0.34;
  joint.cv2 = joint.cv3 = 0.045;
  double p3 = 0.0;
  EXPECT_NEAR(joint.GetElementPosition(&box, p3), 0.04, 1e-12);
  // w = 0.34 − 0.08 = 0.26, a2 = 0.04: w2 = 0.22; ρ = 2 as / 0.22 = 0.00304639
  // vRdi.2 = (0.175360 + 0.00304639·347.826·0.72)·0.22·1000 = 206.422
  EXPECT_NEAR(joint.GetInterfaceResistance2(&box, 1.0), 206.422, kTol);
}

TEST_F(WallWallTest, CaseAAnchoredInTheWallWithAHookElement) {
  // Perp: anchored in the wall B1 0.25 (cv1 0.03); B2 0.24, cv2 0.04, cv3 0.03, δ 0.01 (bCDev).
  // Code 6: B 0.1, b 0.075, t 0.03, Ø12 at 0.1, h 0.18, ls 0.4, hmax 0.5.
  // as = 0.012²·π/4/0.1 = 1.130973e-3; ρ = 2 as / B = 0.0226195; class 3 (Ø12): μ 0.9, ν 0.7;
  // c of the 8 mm bar 0.5: c fctd = 0.438400; steel term ρ·fyd.red·1.2·μ = 0.0226195·347.826·1.08 = 8.497052
  // vRdi.max = 0.5·0.7·11.3333·0.1·1000 = 396.667
  // vRd.h: α1 (flag set) of code 6 = 0.7: lbd = 0.012/4·347.826/2.32094·0.7 = 0.314715;
  //   available h − t − 0.01 (code 6) = 0.14: f = 0.444847, steel term 3.779892
  // vRd.ls: α1 (flag clear) 1.0, α 1.4 (8 ds = 0.096 > e − ds = 0.088): l0 = 0.449593·1.4 = 0.629430;
  //   f = 0.4/0.62943 = 0.635496, steel term 5.399843
  struct Case {
    double nx;
    double vRdi, vRdh, vRdls, governing, ratio;
  };
  const Case cases[] = {
      // σn = 50·0.001/B2 0.24 = 0.208333, μ σn = 0.1875:
      // vRdi = (0.4384 + 0.1875 + 8.497052)·100 = 912.295; vRd.h = (0.6259 + 3.779892)·100 = 440.579;
      // vRd.ls = (0.6259 + 5.399843)·100 = 602.574; vRdi.max governs;
      // ratio (396.667/100 − 0.6259)/8.497052 = 0.393168
      {50.0, 912.295, 440.579, 602.574, 396.667, 0.393168},
      // tension: c = 0, σn = −30·0.001/B 0.1 = −0.3, μ σn = −0.27: vRdi = 822.705, vRd.h = 350.989 governs,
      // vRd.ls = 512.984; ratio (3.966667 + 0.27)/8.497052 = 0.498604
      {-30.0, 822.705, 350.989, 512.984, 350.989, 0.498604},
  };
  Montak box = MakeBox(6, "100-12-10", 0.1, 0.075, 0.03, 0.012, 0.1, 0.18, 0.4);
  box.hmax = 0.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nx);
    CJointWWA joint;
    joint.Perp = true;
    joint.B1 = 0.25;
    joint.B2 = 0.24;
    joint.cv1 = 0.03;
    joint.cv2 = 0.04;
    joint.cv3 = 0.03;
    joint.bCDev = true;
    joint.nx = c.nx;
    GiveElement(joint, box);
    EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), c.vRdi, kTol);
    EXPECT_NEAR(joint.GetMaxInterfaceResistance(&box, 1.0), 396.667, kTol);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), c.vRdls, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), c.governing, kTol);
    EXPECT_NEAR(joint.GetRequiredRatioFactor(&box, false), c.ratio, 1e-5);
    // covers with Perp: c = max(3·0.012, 0.03) − 0.0125 = 0.0235; cv2: max(0.0235, 0.04 − 0.0125) = 0.0275
    EXPECT_NEAR(joint.GetMinElementCover2(&box), 0.0275, 1e-12);
    EXPECT_NEAR(joint.GetMinElementCover3(&box), 0.0235, 1e-12);
    // B2.max = 0.1 + 0.07 − 0.025 + 2·(0.048 + 0.012) + 0.0001 = 0.2651; h.max = min(0.5, 0.25 − 0.03)
    EXPECT_NEAR(joint.GetMaxB2ForElement(&box), 0.2651, 1e-12);
    EXPECT_NEAR(joint.GetHMax(&box), 0.22, 1e-12);
  }
}

TEST_F(WallWallTest, CaseBRowsOfABroadBoxAndOfThickBars) {
  struct Case {
    const char* what;
    Montak box;
    double B2, cv2, cv3, nx;
    double w2, a2, vRdi1, vRdi2, vRdiMax, vRdh, vRdls, governing, ratio;
  };
  const Case cases[] = {
      // Code 3 (one broad box, b 0.22), B 0.09, Ø10 at 0.125, h 0.2, ls 0.5 in B2 0.3, covers 0.035, nx −30:
      // w = b + 0.025 = 0.245, a2 = 0.245 − 2·0.09 = 0.065 (not below 0.05): w2 = 0.245;
      // centred: max(0.035 − 0.0125, (0.3 − 0.245)/2) = 0.0275 from both faces (below 0.0499: s = 0)
      // as = 6.283185e-4; ρ1 = 2 as / (w2 − a2) = 0.00698132; ρ = 2 as / w2 = 0.00512913; class 3
      // tension: c = c1 = 0, σn = −30·0.001/0.245 = −0.122449
      // vRdi.1 = (0.9·−0.122449 + 0.00698132·347.826·1.08)·0.18·1000 = (−0.110204 + 2.622548)·180 = 452.222
      // vRdi.2 = (0.6·−0.122449 + 0.00512913·347.826·0.72)·0.245·1000 = (−0.073469 + 1.284512)·245 = 296.706
      // vRdi.1 governs: vRdi.max = 0.5·0.7·11.3333·0.18·1000 = 714.0
      // vRd.h: α1 0.7 (code 3): lbd = 0.262263, h − t = 0.17: f = 0.648205: (−0.110204 + 1.699950)·180 = 286.154
      // vRd.ls: l0 = 0.374661 < 0.5: vRdi; ratio (714/245 + 0.110204)/(1.08·347.826·0.00512913) = 1.570 → 1
      {"code 3", MakeBox(3, "090-10-12", 0.09, 0.22, 0.03, 0.010, 0.125, 0.2, 0.5), 0.3, 0.035, 0.035, -30.0, 0.245,
       0.065, 452.222, 296.706, 714.0, 286.154, 452.222, 286.154, 1.0},
      // Code 24, B 0.1, Ø14 at 0.15, h 0.25, ls 0.6 in B2 0.28, cv2 0.04, cv3 0.03, δ 0.005, nx 20:
      // w = 0.28 − 0.035 − 0.025 = 0.22, a2 = 0.02: w2 = 0.2; rows at cv − δ = 0.035 and 0.025 (s = 0)
      // as = 1.026254e-3; ρ1 = 2 as / 0.18 = 0.0114028; ρ = 2 as / 0.2 = 0.0102625
      // class 2 (Ø14 > 13.9 mm): μ 0.7, ν 0.5; c of the 8 mm bar 0.5; σn = 20·0.001/0.28 = 0.0714286
      // vRdi.1 = (0.4384 + 0.05 + 0.0114028·347.826·0.84)·0.18·1000 = (0.4884 + 3.331600)·180 = 687.600
      // vRdi.2 = (0.2·0.876799 + 0.6·0.0714286 + 0.0102625·347.826·0.72)·0.2·1000
      //        = (0.175360 + 0.042857 + 2.570089)·200 = 557.661
      // vRdi.max = 0.5·0.5·11.3333·0.18·1000 = 510.0
      // vRd.h: α1 0.7 (code 24): lbd = 0.014/4·347.826/2.32094·0.7 = 0.367168, h − t = 0.22: f = 0.599181:
      //   (0.4884 + 3.3316·0.599181)·180 = 447.234; vRd.ls: l0 = 0.524525 < 0.6: vRdi
      // ratio (510/200 − 0.4384 − 0.05)/(0.84·347.826·0.0102625) = 2.0616/2.998445 = 0.687556
      {"code 24", MakeBox(24, "100-14-15", 0.1, 0.075, 0.03, 0.014, 0.15, 0.25, 0.6), 0.28, 0.04, 0.03, 20.0, 0.2,
       0.02, 687.600, 557.661, 510.0, 447.234, 687.600, 447.234, 0.687556},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJointWWB joint;
    joint.Perp = true;
    joint.B2 = c.B2;
    joint.cv2 = c.cv2;
    joint.cv3 = c.cv3;
    joint.nx = c.nx;
    GiveElement(joint, c.box);
    const Montak* box = &c.box;
    EXPECT_NEAR(joint.GetElementWidth2(box), c.w2, 1e-12);
    EXPECT_NEAR(joint.GetA2(box), c.a2, 1e-12);
    EXPECT_NEAR(joint.GetInterfaceResistance1(box, 1.0), c.vRdi1, kTol);
    EXPECT_NEAR(joint.GetInterfaceResistance2(box, 1.0), c.vRdi2, kTol);
    EXPECT_NEAR(joint.GetMaxInterfaceResistance(box, 1.0), c.vRdiMax, kTol);
    EXPECT_NEAR(joint.GetAnchorageResistance(box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(box), c.vRdls, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(box, 1, 0), c.governing, kTol);
    EXPECT_NEAR(joint.GetRequiredRatioFactor(box, false), c.ratio, 1e-5);
  }
}
