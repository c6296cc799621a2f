// Wall–wall joint a (and the element choice of b): interface resistances, limits and utilisation,
// worked by hand with C20/25 and B500B:
// fcd = 0.85·20/1.5 = 11.3333, fctk = 0.7·0.3·20^(2/3) = 1.54729, fctd = 0.85·1.54729/1.5 = 0.876799,
// fbd = 2.25·1.54729/1.5 = 2.32094, fyd.red = 500/1.15·0.8 = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"  // the element choice of case b

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointWWATest : public JointFixture {};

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

TEST_F(CJointWWATest, ElementCodeFromPerpAndFlag) {
  AddDefaultElements({3, 6, 11, 19, 23, 24, 26});
  struct Case {
    const char* name;
    bool caseB, perp;
    int flag, code;
  };
  const Case cases[] = {
      {"caseB false, perp false, flag 0", false, false, 0, 26}, {"caseB false, perp true, flag 0", false, true, 0, 11},
      {"caseB false, perp true, flag 1", false, true, 1, 6}, {"caseB false, perp true, flag 2", false, true, 2, 6},
      {"caseB true, perp false, flag 0", true, false, 0, 23}, {"caseB true, perp false, flag 1", true, false, 1, 23},
      {"caseB true, perp true, flag 0", true, true, 0, 19}, {"caseB true, perp true, flag 1", true, true, 1, 24},
      {"caseB true, perp true, flag 2", true, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(std::to_string(c.caseB) + " " + std::to_string(c.perp) + " " + std::to_string(c.flag));
    CJointWWA a;
    CJointWWB b;
    CJointWWA& joint = c.caseB ? b : a;
    joint.SetProject(&project);
    joint.Perp = c.perp;
    joint.SelectElement(c.flag, -1, -1);
    EXPECT_EQ(joint.Element.MontakType, c.code);
    EXPECT_EQ(joint.ElementName, joint.Element.GetName());
  }
  // A new case-b joint: B2 0.3 and the element of code 23.
  CJointWWB b;
  EXPECT_DOUBLE_EQ(b.B2, 0.3);
  EXPECT_EQ(b.Element.MontakType, 23);
  EXPECT_DOUBLE_EQ(b.GetLimits().minB2, 0.18);
  EXPECT_DOUBLE_EQ(b.GetLimits().minB1, 0.18);
  b.Perp = true;
  EXPECT_DOUBLE_EQ(b.GetLimits().minB1, 0.12);
}

TEST_F(CJointWWATest, CaseAResistancesByNormalForce) {
  // as = 0.01²·π/4/0.15 = 5.23599e-4 m²/m; ρ = 2 as / B = 2·5.23599e-4/0.115 = 0.00910607;
  // roughness class 3 (Ø10 ≤ 13.9 mm): μ 0.9, ν 0.7; c of the 8 mm bar: 0.5.
  // lbd = 0.01/4·347.826/2.32094·α1 1.0·α5 1.0 = 0.374661, available h − t = 0.17: f = 0.453744
  // l0 = 0.374661·α 1.4 (joint a: 8 ds = 0.08 > b − 2 ds = 0.07) = 0.524525, ls 0.5: f = 0.953241
  // vRdi.max = 0.5·0.7·11.3333·0.115·1000 = 456.167
  struct Case {
    const char* name;
    double nx;
    double vRdi, vRdh, vRdls, governing, utilisation;  // at vz = 50
    const char* limits;
  };
  const Case cases[] = {
      // vRdi = (0.5·0.876799 + 0.00910607·347.826·1.2·0.9)·0.115·1000 = 443.798
      // vRd.h: f = 0.453744 on the steel term: (0.438400 + 3.420711·0.453744)·115 = 228.911
      // vRd.ls: (0.438400 + 3.420711·0.953241)·115 = 425.405; governing vRd.h; 50/228.911 = 0.218426
      {"nx 0.0", 0.0, 443.798, 228.911, 425.405, 228.911, 0.218426, "OK"},
      // Tension nx −20: c = 0, σn = −20·0.001/0.115 = −0.173913, μ σn = −0.156522:
      // vRdi = (−0.156522 + 3.420711)·115 = 375.382; vRd.h = (−0.156522 + 1.552127)·115 = 160.495;
      // vRd.ls = 356.989; 50/160.495 = 0.311536
      {"nx -20.0", -20.0, 375.382, 160.495, 356.989, 160.495, 0.311536, "OK"},
      // Compression nx 500: σn = 500·0.001/0.2 = 2.5, μ σn = 2.25: vRdi = 702.548, vRd.h = 487.661,
      // vRd.ls = 684.155; vRdi.max 456.167 governs: 50/456.167 = 0.109609;
      // nx.Ed.max = 0.2·11.3333·0.2·1000 = 453.33 < 500
      {"nx 500.0", 500.0, 702.548, 487.661, 684.155, 456.167, 0.109609, "nx.Ed.max = 453"},
  };
  const Montak box = CaseABox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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
    EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), c.limits);
    EXPECT_EQ(joint.SFType, 3);
    // The resistances by index: 0 vRdi.max, 1 vRdi, 2 zero, 3 vRd.h, 4 vRd.ls, 5 governing.
    const double byIndex[] = {456.167, c.vRdi, 0.0, c.vRdh, c.vRdls, c.governing, 0.0};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(joint.GetResistance(i, &box, false), byIndex[i], kTol) << i;
  }
}

TEST_F(CJointWWATest, CaseAFailsBeyondItsResistance) {
  const Montak box = CaseABox();
  CJointWWA joint = CaseAJoint(box);
  joint.vz = 300.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), 300.0 / 228.911, 1e-5);  // 1.31056 > 1
  // A tension of 250 kN/m leaves the anchored bars nothing: c = 0, μ σn = 0.9·(−0.25/0.115) = −1.956522,
  // (−1.956522 + 1.552127)·115 = −46.505 kN/m: no resistance, vRd.h = 0 (never below 0); the
  // check fails on vEd and the utilisation reads as failed.
  joint.nx = -250.0;
  EXPECT_DOUBLE_EQ(joint.GetAnchorageResistance(&box), 0.0);
  EXPECT_DOUBLE_EQ(joint.GetGoverningResistance(&box, 1, 0), 0.0);
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "vEd");
  EXPECT_GT(joint.GetUtilisation(&box, 1, 0), 1.0);
  joint.vz = 0.0;  // no shear force: nothing to carry
  EXPECT_DOUBLE_EQ(joint.GetUtilisation(&box, 1, 0), 0.0);
  RemoveMaterials();  // without materials nothing resists: the check fails
  joint.vz = 50.0;
  EXPECT_DOUBLE_EQ(joint.GetGoverningResistance(&box, 1, 0), 0.0);
  EXPECT_GT(joint.GetUtilisation(&box, 1, 0), 1.0);
}

TEST_F(CJointWWATest, CaseARoughSurfaceForThickBarsAndRequiredRatio) {
  // Ø16 at 0.15: as = 1.34041e-3, ρ = 2·1.34041e-3/0.115 = 0.0233114; class 2, one class for
  // all three: c 0.4 (DIN EN 1992-1-1/NA, 6.2.5 (2), not the indented 0.5 of the 8 mm bar),
  // μ 0.7, ν 0.5
  // vRdi = (0.4·0.876799 + 0.0233114·347.826·1.2·0.7)·0.115·1000 = (0.350720 + 6.810851)·115 = 823.600
  // vRdi.max = 0.5·0.5·11.3333·0.115·1000 = 325.833
  // ratio factor r = (325.833/115 − 0.350720)/(1.2·0.7·347.826·0.0233114) = 2.482610/6.810851 = 0.364500
  const Montak box = CaseABox(0.016);
  CJointWWA joint = CaseAJoint(box);
  EXPECT_NEAR(joint.GetInterfaceResistance(&box, 1.0), 823.600, kTol);
  EXPECT_DOUBLE_EQ(joint.GetAdhesion(&box), 0.4);
  EXPECT_EQ(joint.SFType, 2);
  EXPECT_NEAR(joint.GetMaxInterfaceResistance(&box, 1.0), 325.833, kTol);
  EXPECT_NEAR(joint.GetRequiredRatioFactor(&box, false), 0.364500, 1e-5);
  // With Ø10 vRdi.max is never reached by the bars: the factor is limited to 1.
  const Montak thin = CaseABox();
  CJointWWA thinJoint = CaseAJoint(thin);
  EXPECT_DOUBLE_EQ(thinJoint.GetRequiredRatioFactor(&thin, false), 1.0);
}

TEST_F(CJointWWATest, CaseACoversWidthsAndAnchorage) {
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

TEST_F(CJointWWATest, CaseAAnchoredInTheWallWithAHookElement) {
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
    const char* name;
    double nx;
    double vRdi, vRdh, vRdls, governing, ratio;
  };
  const Case cases[] = {
      // σn = 50·0.001/B2 0.24 = 0.208333, μ σn = 0.1875:
      // vRdi = (0.4384 + 0.1875 + 8.497052)·100 = 912.295; vRd.h = (0.6259 + 3.779892)·100 = 440.579;
      // vRd.ls = (0.6259 + 5.399843)·100 = 602.574; vRdi.max governs;
      // ratio (396.667/100 − 0.6259)/8.497052 = 0.393168
      {"nx 50.0", 50.0, 912.295, 440.579, 602.574, 396.667, 0.393168},
      // tension: c = 0, σn = −30·0.001/B 0.1 = −0.3, μ σn = −0.27: vRdi = 822.705, vRd.h = 350.989 governs,
      // vRd.ls = 512.984; ratio (3.966667 + 0.27)/8.497052 = 0.498604
      {"nx -30.0", -30.0, 822.705, 350.989, 512.984, 350.989, 0.498604},
  };
  Montak box = MakeBox(6, "100-12-10", 0.1, 0.075, 0.03, 0.012, 0.1, 0.18, 0.4);
  box.hmax = 0.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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


TEST_F(CJointWWATest, CaseACreditsNoAnchorageBelowItsMinimum) {
  // The case-a box with Ø12 at 0.15: as = 7.53982e-4, ρ = 2·7.53982e-4/0.115 = 0.0131127; steel
  // term ρ·fyd.red·1.2·μ 0.9 = 4.925827; c fctd = 0.5·0.876799 = 0.438400 (nx 0).
  // lbd = 0.003·347.826/2.32094 = 0.449593 (α1 1.0, α5 1.0); lb,min = max(0.3·0.003·434.783/
  // 2.32094 = 0.168597, 10 ds = 0.12) = 0.168597 (EN 1992-1-1, 8.4.4 (1)). Below lb,min the bars
  // anchor nothing (DIN EN 1992-1-1/NA, 8.4.4 (1)), the interface keeps its cohesion.
  struct Case {
    const char* name;
    double h, ratio, vRdh;
  };
  const Case cases[] = {
      // h − t = 0.17 ≥ 0.168597: r = 0.17/0.449593 = 0.378120; (0.4384 + 4.925827·0.378120)·115 = 264.610
      {"h 200 mm", 0.2, 0.378120, 264.610},
      // h − t = 0.07 < 0.168597: r = 0; 0.4384·115 = 50.416 (pro rata: 0.07/0.449593 → 138.613)
      {"h 100 mm, below lb,min", 0.1, 0.0, 50.416},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Montak box = MakeBox(26, "115-12-15", 0.115, 0.09, 0.03, 0.012, 0.15, c.h, 0.5);
    CJointWWA joint = CaseAJoint(box);
    const BondLengthTerms anchorage = joint.GetAnchorageTerms(&box);
    EXPECT_NEAR(anchorage.required.minimum, 0.168597, 1e-6);
    EXPECT_EQ(anchorage.belowMinimum, c.ratio == 0.0);
    EXPECT_NEAR(anchorage.ratio, c.ratio, 1e-6);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), c.vRdh, kTol);
  }
}
