// Corbel joint: element choice, the lengths the corbel gives its element, the strut-and-tie
// resistance and the geometry limits, worked by hand with C20/25 and B500B:
// fcd = 11.3333, fbd = 2.32094, fyd.red = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include <cmath>

#include "JointFixture.h"
#include "model/JointCOR.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

// Corbel element of code 45: B 0.24, b 0.21, t 0.03, Ø10 at 0.15, h 0.35, hook v 0.3.
Montak CorbelBox(int type = 45, double ds = 0.010, double e = 0.15) {
  Montak m = MakeBox(type, "240-" + std::to_string(static_cast<int>(ds * 1000.0 + 0.5)) + "-15", 0.24, 0.21, 0.03, ds,
                     e, 0.35, 0.39);
  m.MainName = "T39";
  m.hmax = 0.5;
  m.vmin = 0.12;
  m.vist = 0.3;
  return m;
}

// The default corbel: B1 = B2 = 0.3, cv1 0.035, cv2 = cv3 = 0.04, lc 0.23, cvr 0.035,
// cvu 0.04, ac 0.135, al 0.05, at 0.01; bound to the project.
CJointCOR Corbel(const Montak& box, const ProjectDesign& project) {
  CJointCOR joint;
  joint.SetProject(&project);
  GiveElement(joint, box);
  return joint;
}

}  // namespace

using CJointCORTest = JointFixture;

TEST_F(CJointCORTest, StrutAndTieResistance) {
  // The default corbel with lc 0.25 (the bars reach lb,min beyond the load):
  // d = B − Δ − ds/2 = 0.24 − 0.0125 − 0.005 = 0.2225, z = 0.9 d = 0.20025
  // ν = max(0.5, 0.7 − 20/200) = 0.6; 0.3 vRd,max = 0.6·0.15·0.20025·11.3333·1000 = 204.255,
  // vRd,max = 680.85; as = 5.23599e-4, F = as·347.826·1000 = 182.121
  // vRd.h: lbd = 0.01/4·347.826/2.32094·0.7·2/3 = 0.174842, lb,min = max(0.3·0.7·0.01/4·434.783/2.32094,
  //   10 ds) = 0.1; available min(lc − ac + al/2 − cvr = 0.105, hook max(0.3, 9 ds)) = 0.105 ≥ lb,min:
  //   0.105/0.174842·F = 109.372
  // vRd.ls: l0 = 0.01/4·347.826/2.32094 = 0.374661 (α1 1.0, α 1.0), hook 0.3: 0.3/0.374661·F = 145.829
  // aH = ds/2 + p2 + Δ + at = 0.005 + 0.03 + 0.0125 + 0.01 = 0.0575 (box 0.03 from the faces)
  // Fm = 5·min(145.829, 109.372, 182.121) = 546.859. The iteration settles at the root of
  // v (5 ac + aH + d (1 − 0.4 v / 680.85)) = Fm d (1 − 0.4 v / 680.85):
  // k = 0.4·0.2225/680.85 = 1.30719e-4, A = 5·0.135 + 0.0575 + 0.2225 = 0.955,
  // k v² − (A + Fm k) v + Fm d = 0 → v = 120.382 (< 204.255)
  const Montak box = CorbelBox();
  CJointCOR joint = Corbel(box, project);
  joint.lc = 0.25;
  EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.2225, 1e-12);
  EXPECT_NEAR(joint.GetLeverArm(&box), 0.20025, 1e-12);
  EXPECT_NEAR(joint.GetMaxShearResistance(&box), 204.255, kTol);
  EXPECT_NEAR(joint.GetCorbelBarForce(&box), 182.121, kTol);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 109.372, kTol);
  EXPECT_NEAR(joint.GetLapResistance(&box), 145.829, kTol);
  EXPECT_NEAR(joint.GetAH(&box), 0.0575, 1e-12);
  const double vRd = joint.GetGoverningResistance(&box, 0, 0);
  EXPECT_NEAR(vRd, 120.382, 0.002);
  // The report's lever arm and tie force at the final v: z0 = 0.2225·(1 − 0.4·120.382/680.85) = 0.206764,
  // Z = 120.382·0.135/z0 + 0.2·120.382·(0.0575 + z0)/z0 = 109.372 = Fm / 5 (the tie is fully used)
  EXPECT_NEAR(joint.GetLeverArmZ0(vRd, 680.85, &box), 0.206764, 1e-6);
  EXPECT_NEAR(joint.GetTieForce(vRd, 680.85, &box), 109.372, 0.002);
  // At a load below vRd the tie carries less: vEd 90, hEd 18: z0 = 0.2225·(1 − 0.4·90/680.85)
  // = 0.2107353, Z = 90·0.135/z0 + 18·(0.0575 + z0)/z0 = 57.6553 + 22.9114 = 80.567
  EXPECT_NEAR(joint.GetLeverArmZ0(90.0, 680.85, &box), 0.2107353, 1e-6);
  EXPECT_NEAR(joint.GetTieForce(90.0, 680.85, &box), 80.567, 0.002);
  // Resistances by index: 0 F, 1 0.3 vRd,max, 2 zero, 3 vRd.h, 4 vRd.ls, 5 vRd,
  // 6 min(max(vRd,c, vRd,c,min), vRd) with ρ = 5.23599e-4/0.2225 = 0.00235325, k = 1.948091:
  // vRd,c = 0.1·1.948091·(4.70651)^0.3333333·0.2225·1000 = 72.639,
  // vRd,c,min = 0.0525/1.5·1.948091^1.5·√20·0.2225·1000 = 94.695 → min(94.695, 120.382)
  const double byIndex[] = {182.121, 204.255, 0.0, 109.372, 145.829, 120.382, 94.695, 0.0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(joint.GetResistance(i, &box, false), byIndex[i], 0.002) << i;
  joint.vz = 80.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 0, 0), 80.0 / 120.382, 1e-4);  // 0.6646
  joint.vz = 130.0;
  EXPECT_GT(joint.GetUtilisation(&box, 0, 0), 1.0);  // 1.0799: fails
  joint.vz = 0.000005;
  EXPECT_DOUBLE_EQ(joint.GetUtilisation(&box, 0, 0), 0.0);
  // Required ratio factor vRd / vRd.h = 120.382/109.372 → limited to 1; vRd / vRd.ls = 0.82550
  EXPECT_DOUBLE_EQ(joint.GetRequiredRatioFactor(&box, false), 1.0);
  EXPECT_NEAR(joint.GetRequiredRatioFactor(&box, true), 120.382 / 145.829, 1e-4);
  // With shear reinforcement vRd,c is the strut's concrete part VRd,cc with c = 0.5
  // (NA (6.7bDE)) and the lever arm: 0.5·0.48·20^0.3333333·0.20025·1000 = 0.5·260.910 = 130.455
  joint.ShearReinfType = 2;
  EXPECT_NEAR(joint.GetConcreteShearResistance(&box), 130.455, kTol);
}

TEST_F(CJointCORTest, ResistanceQueriesNeverChangeTheElementGiven) {
  // A corbel in a wall of 0.2 bent with 4 ds: the loops anchor with h = min(hmax, B1 − cv1)
  // = 0.165: h − t = 0.135; lbd = 0.174842 (α1 0.7, α5 2/3): 0.135/0.174842·182.121 = 140.621
  const Montak box = CorbelBox(39);
  CJointCOR joint = Corbel(box, project);
  joint.B1 = 0.2;
  joint.b4ds = true;
  EXPECT_NEAR(joint.GetLapResistance(&box), 140.621, kTol);
  EXPECT_NEAR(joint.GetCorbelAnchorageResistance(&box), 140.621, kTol);
  joint.GetGoverningResistance(&box, 0, 0);
  joint.GetAnchorageResistance(&box);
  EXPECT_EQ(box, CorbelBox(39));
  // The joint's own element takes the corbel's lengths when it is designed:
  // ls = lc − cvr = 0.195, h = 0.165
  joint.Design();
  EXPECT_NEAR(joint.Element.lueist, 0.195, 1e-12);
  EXPECT_NEAR(joint.Element.hist, 0.165, 1e-12);
  // Without concrete nothing resists and the check fails (no division by a zero vRd,max).
  RemoveMaterials();
  joint.vz = 10.0;
  const double vRd = joint.GetGoverningResistance(&box, 0, 0);
  EXPECT_FALSE(std::isnan(vRd));
  EXPECT_DOUBLE_EQ(vRd, 0.0);
  EXPECT_GT(joint.GetUtilisation(&box, 0, 0), 1.0);
}

TEST_F(CJointCORTest, ElementChoiceByIndexAndCatalogElementsStayUnchanged) {
  // Two catalog elements of code 45 (Ø8 and Ø10 at 0.15) and the defaults of the other codes.
  const Montak* ds8 = AddCatalogElement(CorbelBox(45, 0.008, 0.15));
  const Montak* ds10 = AddCatalogElement(CorbelBox(45, 0.010, 0.15));
  AddDefaultElements({35, 39, 42, 44, 46});
  CJointCOR joint = Corbel(CorbelBox(45, 0.008, 0.15), project);
  joint.selds = 0.010;
  joint.sele = 0.15;
  joint.lc = 0.25;  // the Ø10 bars reach lb,min = 0.1 beyond the load: 0.25 − 0.135 + 0.025 − 0.035
  // Index 1 of the diameters (10 mm) and of the spacings (0.15 m): the Ø10 element fits once it
  // has the corbel's lengths (h 0.35 from the catalog would not fit the wall: 0.035 + 0.35 > 0.3)
  // and replaces the joint's Ø8 element.
  joint.SelectElement(0, 1, 1);
  EXPECT_EQ(joint.Element.MontakType, 45);
  EXPECT_DOUBLE_EQ(joint.Element.ds, 0.010);
  EXPECT_NEAR(joint.Element.hist, 0.265, 1e-12);    // min(0.5, 0.3 − 0.035)
  EXPECT_NEAR(joint.Element.lueist, 0.215, 1e-12);  // 0.25 − 0.035
  EXPECT_EQ(*ds10, CorbelBox(45, 0.010, 0.15));
  EXPECT_EQ(*ds8, CorbelBox(45, 0.008, 0.15));
  // Indices 4 and −1 keep the element's diameter and spacing.
  joint.SelectElement(0, 4, -1);
  EXPECT_DOUBLE_EQ(joint.Element.ds, 0.010);
  // Codes by the flags: slab left 35 / 42, 4 ds bending 39 / 44, else 45 / 46.
  struct Case {
    const char* name;
    bool slabLeft, b4ds;
    int flag, code;
  };
  const Case cases[] = {
      {"slabLeft true, b4ds false, flag 0", true, false, 0, 35},
      {"slabLeft true, b4ds true, flag 1", true, true, 1, 42},
      {"slabLeft false, b4ds true, flag 0", false, true, 0, 39},
      {"slabLeft false, b4ds true, flag 2", false, true, 2, 44},
      {"slabLeft false, b4ds false, flag 1", false, false, 1, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJointCOR other = Corbel(CorbelBox(), project);
    other.SlabLeft = c.slabLeft;
    other.b4ds = c.b4ds;
    other.SelectElement(c.flag, -1, -1);
    EXPECT_EQ(other.Element.MontakType, c.code) << c.slabLeft << c.b4ds << c.flag;
  }
}

// The corbel's check names the least height of its limits: 90 mm (B2 0.085 < 0.09; the low
// corbel also leaves hc = 0.055 < ac, so ac.max is named before it).
TEST_F(CJointCORTest, GeometryNamesTheLeastHeight) {
  const Montak box = CorbelBox();
  CJointCOR joint = Corbel(box, project);
  joint.B2 = 0.085;
  const std::string text = joint.CheckGeometry(&box);
  ASSERT_GE(text.size(), std::string("h.min = 90").size());
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), " h.min = 90") << text;
  joint.B2 = 0.09;
  EXPECT_EQ(joint.CheckGeometry(&box).find("h.min"), std::string::npos);
}

TEST_F(CJointCORTest, GeometryLimitText) {
  // lb.min = max(0.3·0.01/4·347.826/2.32094·0.7, 6.7·0.01) = max(0.078679, 0.067) = 0.078679
  // hc = B2 − p3 = 0.3 − 0.03 = 0.27; ac.min = max(0.3 lc, 0.4 hc); ac.max = min(hc, min(0.7 lc,
  // lc − cvr + al/2 − lb.min)); lc.min = max(0.1, ac + cvr − al/2 + lb.min);
  // al.min = max(0.03, 2 (ac − lc + lb.min + cvr)); al.max = 0.6 lc − 0.02; h.max = b + cv2 + cvu + 0.0391
  const Montak box = CorbelBox();
  struct Case {
    const char* name;
    double ac, lc, B2;
    const char* text;
  };
  const Case cases[] = {
      // available 0.085 ≥ lb.min; ac 0.135 within 0.108 … 0.141321; lc 0.23 ≥ 0.223679;
      // al 0.05 within 0.037358 … 0.118; B2 0.3 ≤ 0.3291
      {"ac 0.135", 0.135, 0.23, 0.3, "OK"},
      {"ac.min = max(0.069, 0.108) = 0.108 > 0.1",
       0.1, 0.23, 0.3, "ac.min =\n Max(0.4\xE2\x80\xA2hc, 0.3\xE2\x80\xA2lc) = 108"},
      {"lc 0.51 > 0.5001 alone (ac 0.16 within 0.153 … 0.27)", 0.16, 0.51, 0.3, "lc.max = 500"},
      {"h.max = 0.21 + 0.04 + 0.04 + 0.039 + 0.0001 = 0.3291 < 0.35", 0.135, 0.23, 0.35, "h.max = 329"},
      // ac 0.15: available min(0.07, 0.3) < lb.min + 0.0001 → lb.min 79; ac.max 0.141321 → 141 (no blank);
      // lc.min = 0.15 + 0.035 − 0.025 + 0.078679 = 0.238679 → 239;
      // al.min = 2·(0.15 − 0.23 + 0.078679 + 0.035) = 0.067358 → 67
      {"ac 0.15", 0.15, 0.23, 0.3, "lb.min = 79\n ac.max =\n Min(hc, lb) =141\n lc.min = 239\n al.min = 67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJointCOR joint = Corbel(box, project);
    joint.ac = c.ac;
    joint.lc = c.lc;
    joint.B2 = c.B2;
    EXPECT_EQ(joint.CheckGeometry(&box), c.text) << c.ac << " " << c.lc << " " << c.B2;
  }
  CJointCOR joint = Corbel(box, project);
  EXPECT_NEAR(joint.GetMinAnchorageLength(&box), 0.078679, 1e-6);
  EXPECT_NEAR(joint.GetEndDistance(&box), 0.041321, 1e-6);  // 0.23 − 0.135 + 0.025 − 0.078679
  EXPECT_NEAR(joint.GetMaxB2ForElement(&box), 0.3291, 1e-12);
  // The element check reports the corbel's limits in place of its own "OK".
  joint.lc = 0.51;
  joint.ac = 0.16;
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), false), "lc.max = 500");
  // Without a document the geometry check gives an empty text.
  project.Document = nullptr;
  EXPECT_EQ(joint.CheckGeometry(&box), "");
}

TEST_F(CJointCORTest, StrutAndTieWithTheSlabLeftAndWithLoops) {
  // Each resistance, then vRd: the root of v (5 ac + aH + z0) = Fm z0 with z0 = d (1 − 0.4 v / vRd,max),
  // k = 0.4 d / vRd,max = 1.307190e-4 (ν 0.6 for C20/25), A = 5 ac + aH + d:
  // k v² − (A + Fm k) v + Fm d = 0.
  struct Case {
    const char* what;
    bool slabLeft, b4ds;
    double B1, lc, ac, al;
    Montak box;
    double vMax, vRdh, vRdls, aH, vRd;
  };
  Montak slab = CorbelBox(35, 0.012, 0.15);
  slab.B = 0.2;
  slab.b = 0.17;
  slab.hist = 0.3;
  slab.lueist = 0.35;
  slab.vmin = 0.1;
  slab.vist = 0.2;
  Montak loops = slab;
  loops.MontakType = 39;
  loops.ds = 0.010;
  loops.e = 0.1;
  Montak tenDs = loops;
  tenDs.MontakType = 45;
  const Case cases[] = {
      // Slab left, B1 0.25, lc 0.3, ac 0.15, al 0.08; code 35, B 0.2, Ø12 at 0.15, h 0.3:
      // d = 0.2 − 0.0125 − 0.006 = 0.1815, z = 0.16335; 0.3 vRd,max = 0.6·0.15·0.16335·11.3333·1000 = 166.617
      // F = 7.539822e-4·347.826·1000 = 262.255
      // vRd.h: lbd = 0.012/4·347.826/2.32094·0.7·2/3 = 0.209810; available min(0.3 − 0.15 + 0.04 − 0.035,
      //   h − t 0.27) = 0.155: 0.738764·F = 193.744
      // vRd.ls: l0 = 0.449593 (α1 1.0, α 1.0, good bond), h − t = 0.27 (h kept with the slab left):
      //   0.600543·F = 157.495
      // aH = 0.006 + 0.05 + 0.0125 + 0.01 = 0.0785 (box centred 0.05 from the faces)
      // Fm = 5·157.495 = 787.476, A = 0.75 + 0.0785 + 0.1815 = 1.01: v = 130.421
      {"slab left", true, false, 0.25, 0.3, 0.15, 0.08, slab, 166.617, 193.744, 157.495, 0.0785, 130.421},
      // 4 ds bending, code 39 (not 10 ds), Ø10 at 0.1, wall B1 0.24, lc 0.25, the default ac 0.135, al 0.05:
      // d = 0.1825, z = 0.16425: 0.3 vRd,max = 167.535; F = 7.853982e-4·347.826·1000 = 273.182
      // vRd.h: lbd = 0.374661·0.7·2/3 = 0.174842 (lb,min 0.1); available min(0.105, hook max(0.2, 0.1, 9 ds))
      //   = 0.105: 0.600543·F = 164.058
      // vRd.ls = the loops in the wall: h = min(0.5, 0.24 − 0.035) = 0.205, h − t = 0.175 ≥ lbd: F = 273.182
      // aH = 0.005 + 0.05 + 0.0125 + 0.01 = 0.0775; Fm = 5·164.058 = 820.288, A = 0.675 + 0.0775 + 0.1825 = 0.935:
      // v = 146.322
      {"4 ds loops", false, true, 0.24, 0.25, 0.135, 0.05, loops, 167.535, 164.058, 273.182, 0.0775, 146.322},
      // The same with code 45 (10 ds): vRd.ls is the lap, l0 = 0.374661 (α1 1.0), h − t = 0.175
      //   below l0,min = max(0.3·0.01/4·434.783/2.32094 = 0.140496, 15 ds 0.15, 0.2) = 0.2: no lap
      //   (EN 1992-1-1, 8.7.3 (1)), vRd.ls = 0 and so the tie and vRd (pro rata it credited
      //   0.467089·F = 127.600 and v = 116.061)
      {"4 ds, 10 ds element", false, true, 0.24, 0.25, 0.135, 0.05, tenDs, 167.535, 164.058, 0.0, 0.0775, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJointCOR joint = Corbel(c.box, project);
    joint.SlabLeft = c.slabLeft;
    joint.b4ds = c.b4ds;
    joint.B1 = c.B1;
    joint.lc = c.lc;
    joint.ac = c.ac;
    joint.al = c.al;
    const Montak* box = &c.box;
    EXPECT_NEAR(joint.GetMaxShearResistance(box), c.vMax, kTol);
    EXPECT_NEAR(joint.GetAnchorageResistance(box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(box), c.vRdls, kTol);
    EXPECT_NEAR(joint.GetAH(box), c.aH, 1e-12);
    EXPECT_NEAR(joint.GetGoverningResistance(box, 0, 0), c.vRd, 0.002);
  }
}

// The least anchorage length is a floor (DIN EN 1992-1-1/NA, 8.4.4 (1)): bars that end
// before lb,min anchor nothing, so the tie and vRd carry nothing; from lb,min on the
// anchorage develops r = min(1, l / lbd) of the bar force. C20/25, the default corbel
// (lc 0.23, ac 0.135, al 0.05, cvr 0.035: l = lc − ac + al/2 − cvr = 0.085, hook 0.3):
//   Ø10 at 0.15: F = 182.121, lbd = 0.01/4·347.826/2.32094·0.7·2/3 = 0.174842,
//     lb,min = max(0.3·0.7·0.01/4·434.783/2.32094 = 0.078679, 10 ds = 0.1) = 0.1
//   Ø8 at 0.15: F = 116.558, lbd = 0.139873, lb,min = max(0.062943, 0.08) = 0.08
TEST_F(CJointCORTest, AnchorageShorterThanItsMinimumAnchorsNothing) {
  struct Case {
    const char* name;
    double ds, lc, B1;
    bool b4ds;
    double vRdh, vRdls;  // kN/m
  };
  const Case cases[] = {
      // 0.085 < 0.1: nothing (not 0.085/0.174842·F = 88.539); the lap with the hook 0.3: 145.829
      {"Ø10 ends before lb,min", 0.010, 0.23, 0.3, false, 0.0, 145.829},
      // lc 0.245: l = 0.1 = lb,min: 0.1/0.174842·F = 104.164
      {"Ø10 reaches lb,min", 0.010, 0.245, 0.3, false, 104.164, 145.829},
      // Ø8: 0.085 ≥ 0.08: 0.085/0.139873·116.558 = 70.831; lap l0 = 0.299729, hook 0.3: F
      {"Ø8 beyond lb,min", 0.008, 0.23, 0.3, false, 70.831, 116.558},
      // Loops in a wall B1 0.16 (4 ds, code 39): h = min(0.5, 0.16 − 0.035) = 0.125, h − t = 0.095 < 0.1:
      // nothing (not 0.095/0.174842·F = 98.955)
      {"loops end before lb,min", 0.010, 0.245, 0.16, true, 104.164, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Montak box = CorbelBox(c.b4ds ? 39 : 45, c.ds);
    CJointCOR joint = Corbel(box, project);
    joint.lc = c.lc;
    joint.B1 = c.B1;
    joint.b4ds = c.b4ds;
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), c.vRdls, kTol);
    const double vRd = joint.GetGoverningResistance(&box, 0, 0);
    EXPECT_EQ(c.vRdh == 0.0 || c.vRdls == 0.0, vRd == 0.0) << vRd;
    joint.vz = 20.0;
    EXPECT_EQ(joint.GetUtilisation(&box, 0, 0) > 1.0, vRd == 0.0);
  }
}
