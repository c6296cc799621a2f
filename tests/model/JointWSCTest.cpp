// Wall–slab joint c, the base of the slab systems: effective depth, lever arm, bond,
// governing resistance and limits; and the element choice and complete joints of all four
// slab systems (c, d, e, f). Worked by hand with C20/25 and B500B:
// fcd = 11.3333, fbd = 2.25·0.7·0.3·20^(2/3)/1.5 = 2.32094 (poor bond ·0.7 = 1.62466),
// fyd = 434.783, fyd.red = 347.826 (N/mm²); v_min for k = 2: 0.0525/1.5·2^1.5·20^0.5 = 0.442719.
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "SlabJoints.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointSystems.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "RequiredJoint.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointWSCTest : public JointFixture {};

}  // namespace

TEST_F(CJointWSCTest, ElementCodesOfTheSlabSystems) {
  // B2 0.35 with covers 0.035: clear height 0.28 + 2·0.0125 = 0.305 > 0.284999 (large);
  // B2 0.2: 0.155 (not large). Code 3 falls back to "T03 x-280" (clear width 280 mm).
  AddDefaultElements({3, 6, 11, 23, 24, 26, 32, 47, 48}, "-280");
  struct Case {
    JointSystemCode system;
    bool slabLeft, moment;
    double B2;
    int flag, code;
  };
  const Case cases[] = {
      // case c
      {kWSC, true, false, 0.35, 0, 23}, {kWSC, true, false, 0.35, 1, 24}, {kWSC, true, false, 0.35, 2, 3},
      {kWSC, true, false, 0.2, 0, 26},  {kWSC, true, false, 0.2, 1, 11},  {kWSC, true, false, 0.2, 2, 11},
      {kWSC, false, false, 0.35, 0, 24}, {kWSC, false, false, 0.35, 1, 3}, {kWSC, false, false, 0.2, 0, 11},
      {kWSC, false, false, 0.2, 1, 6},
      // case d: the clear height alone
      {kSSD, false, false, 0.35, 1, 23}, {kSSD, false, false, 0.2, 1, 26},
      // case e
      {kWSE, true, true, 0.35, 0, 23},   {kWSE, true, true, 0.35, 2, 23},  {kWSE, true, false, 0.35, 0, 24},
      {kWSE, true, false, 0.35, 1, 3},   {kWSE, true, true, 0.2, 0, 26},   {kWSE, true, false, 0.2, 1, 11},
      {kWSE, true, false, 0.2, 2, 6},    {kWSE, false, true, 0.35, 0, 48}, {kWSE, false, true, 0.35, 1, 47},
      {kWSE, false, true, 0.2, 0, 32},   {kWSE, false, true, 0.2, 1, 6},   {kWSE, false, false, 0.35, 0, 24},
      {kWSE, false, false, 0.35, 2, 3},  {kWSE, false, false, 0.2, 0, 11}, {kWSE, false, false, 0.2, 2, 6},
      // case f
      {kSSF, false, false, 0.2, 0, 23},  {kSSF, false, false, 0.2, 1, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FindJointSystem(c.system)->key.text) + " " + std::to_string(c.slabLeft) + std::to_string(c.moment) + " " +
                 std::to_string(c.B2) + " " + std::to_string(c.flag));
    const std::unique_ptr<CJoint> joint = MadeJoint(c.system);
    joint->SetProject(&project);
    joint->SlabLeft = c.slabLeft;
    joint->my = c.moment ? 10.0 : 0.0;
    joint->B2 = c.B2;
    joint->SelectElement(c.flag, -1, -1);
    EXPECT_EQ(joint->Element.MontakType, c.code);
    if (c.code == 3) {
      EXPECT_EQ(joint->ElementName, "T03 x-280");
    }
  }
  // The wall–slab option: set for c and e, cleared for d and f.
  EXPECT_TRUE(CJointWSC().WithCorbelResist);
  EXPECT_TRUE(CJointWSE().WithCorbelResist);
  EXPECT_FALSE(CJointSSD().WithCorbelResist);
  EXPECT_FALSE(CJointSSF().WithCorbelResist);
}

TEST_F(CJointWSCTest, CaseCWithoutShearReinforcement) {
  // Type 11, B 0.085, Ø8 at 0.15, h 0.2, ls 0.5 in B2 0.2: box centred 0.0575 from each face;
  // d = 0.2 − 0.0575 − 0.0125 − 0.004 = 0.126; as = 3.35103e-4, ρ = as/d = 0.00265955; k = 2; c = 0.5
  // vRd,c = 0.1·2·(100·0.00265955·20)^0.3333333·2·0.5·0.126·1000 = 43.989
  // vRd,c,min = 0.442719·0.126·1000 = 55.783
  // bar force F = 3.35103e-4·347.826·1000 = 116.558
  // Both carry the bar force of the tension shifted by a_l = d (no shear reinforcement):
  // z = min(0.126 − 0.035 − 0.03, 0.9·0.126) = 0.061, z/a_l = 0.061/0.126 = 0.484127
  // vRd.h: lbd = 0.008/4·347.826/2.32094·α1 0.7·α5 2/3 = 0.139873 < h 0.2: 0.484127·F = 56.429
  // vRd.ls: l0 = 0.299729 < ls 0.5: 0.484127·F = 56.429
  struct Case {
    const char* name;
    double nx;
    double sigma, vRdc, vRdcMin, governing;
  };
  const Case cases[] = {
      {"no normal force", 0.0, 0.0, 43.989, 55.783, 55.783},
      // σcp = NEd/Ac = 100·0.001/0.2 = 0.5 (EN 1992-1-1, 6.2.2 (1)): + 0.12·σcp·d·1000 = + 7.56
      // on both; the laps 56.429 govern
      {"compression 100", 100.0, 0.5, 51.549, 63.343, 56.429},
      // 500·0.001/0.2 = 2.5 limited to 0.2·11.3333 = 2.26667: + 34.272
      {"compression 500, σcp limited", 500.0, 2.266667, 78.261, 90.055, 56.429},
      // tension −50: no cohesion (c = 0), so the surface carries nothing
      {"tension 50", -50.0, -0.588235, 0.0, 0.0, 0.0},
  };
  const Montak box = Box(11, 0.085, 0.008, 0.2, 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.nx);
    auto joint = SlabJoint<CJointWSC>(box, 0.2);
    joint.nx = c.nx;
    EXPECT_NEAR(joint.GetEffectiveDepth(&box, false), 0.126, 1e-12);
    EXPECT_NEAR(joint.GetNormalStress(&box), c.sigma, 1e-6);
    EXPECT_NEAR(joint.GetConcreteShearResistance(&box), c.vRdc, kTol);
    EXPECT_NEAR(joint.GetMinConcreteShearResistance(&box), c.vRdcMin, kTol);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), 56.429, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), 56.429, kTol);
    EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), c.governing, kTol);
    const double byIndex[] = {c.vRdc, c.vRdcMin, 0.0, 56.429, 56.429, c.governing, 0.0};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(joint.GetResistance(i, &box, false), byIndex[i], kTol) << i;
  }
  auto joint = SlabJoint<CJointWSC>(box, 0.2);
  joint.vz = 40.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), 40.0 / 55.783, 1e-5);  // 0.717066
  EXPECT_NEAR(joint.GetRequiredRatioFactor(&box, false), 55.783 / 56.429, 1e-4);
  EXPECT_NEAR(joint.GetPartnerResistance(&box), 55.783, kTol);  // partner code 1, same box
  EXPECT_FALSE(joint.HasResistanceK(&box));                     // the derived class is never smooth
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "OK");
  joint.vz = 0.000005;
  EXPECT_DOUBLE_EQ(joint.GetUtilisation(&box, 1, 0), 0.0);
}

// α5 = 2/3 takes the transverse pressure of the direct support across the bars along lbd
// (EN 1992-1-1, Table 8.2; DIN EN 1992-1-1/NA, 8.4.4 (2)): it holds while the element is
// anchored in the wall. With the slab on both sides the anchorage h lies in the slab beyond the
// wall, where no support pressure acts: α5 = 1.0. The box of case c above (type 11, α1 0.7,
// Ø8/150, h 0.2, ls 0.5, B2 0.2: good bond; F = 116.558, z/a_l = 0.484127), vEd 55:
//   lbd = α1·α5·ds/4·fyd.red/fbd, r = min(1, h/lbd), vRd.h = z/a_l·r·F
//   in the wall:  0.7·2/3·0.002·347.826/2.32094 = 0.139873 ≤ h 0.2: r = 1, vRd.h = 56.429;
//                 vRd = min(vRd,c,min 55.783, vRd.h 56.429, vRd.ls 56.429) = 55.783: 55/55.783 = 0.986 ✔
//   slab left:    0.7·1.0·0.002·347.826/2.32094 = 0.209810 > h 0.2: r = 0.2/0.209810 = 0.953243,
//                 vRd.h = 0.484127·0.953243·116.558 = 53.790 governs: 55/53.790 = 1.0225 ✘
TEST_F(CJointWSCTest, CaseCTakesAlpha5OnlyInTheWall) {
  struct Case {
    const char* name;
    bool slabLeft;
    double alpha5, lbd, ratio, vRdH, utilisation;
  };
  const Case cases[] = {
      {"anchored in the wall", false, 2.0 / 3.0, 0.139873, 1.0, 56.429, 55.0 / 55.783},
      {"slab on both sides", true, 1.0, 0.209810, 0.953243, 53.790, 55.0 / 53.790},
  };
  const Montak box = Box(11, 0.085, 0.008, 0.2, 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joint = SlabJoint<CJointWSC>(box, 0.2);
    joint.SlabLeft = c.slabLeft;
    joint.vz = 55.0;
    EXPECT_NEAR(joint.GetAlpha5(), c.alpha5, 1e-12);
    const BondLengthTerms anchorage = joint.GetAnchorageTerms(&box);
    EXPECT_TRUE(anchorage.goodBond);
    EXPECT_NEAR(anchorage.required.Taken(), c.lbd, 1e-6);
    EXPECT_NEAR(anchorage.ratio, c.ratio, 1e-6);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdH, kTol);
    EXPECT_NEAR(joint.GetLapResistance(&box), 56.429, kTol);
    EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), c.utilisation, 2e-4);
  }
}

TEST_F(CJointWSCTest, CaseCFailsItsLimits) {
  const Montak box = Box(11, 0.085, 0.008, 0.2, 0.5);
  auto joint = SlabJoint<CJointWSC>(box, 0.2);
  joint.vz = 60.0;
  EXPECT_NEAR(joint.GetUtilisation(&box, 1, 0), 60.0 / 55.783, 1e-5);  // 1.07560 > 1
  // The box anchored in a wall of 0.22: cv1 + h = 0.235 > 0.22
  joint.B1 = 0.22;
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "h");
  // B2.max = 0.085 + 0.07 − 0.025 + 2·(0.032 + 0.008) + 0.0001 = 0.2101
  joint.B1 = 0.3;
  joint.B2 = 0.22;
  EXPECT_NEAR(joint.GetMaxB2ForElement(&box), 0.2101, 1e-12);
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "B2.max = 210");
  // Two boxes (large clear height): cv2 + 0.43875 + cv3 − 2 Δ = 0.48375
  joint.B2 = 0.35;
  EXPECT_NEAR(joint.GetMaxB2ForElement(&box), 0.48375, 1e-12);
}

TEST_F(CJointWSCTest, CaseCWithGivenShearReinforcement) {
  // Kind 2, asw 0.001: z = min(0.126 − 0.035 − 0.03, 0.9·0.126) = 0.061;
  // ν = min(0.75, 0.75·(1.1 − 20/500)) = 0.75; vRd,max = 0.75·0.3·11.3333·0.061·0.5·1000 = 77.775;
  // vRd,asw = 0.001·434.783·0.061·1000 = 26.522 (the reinforcement along the joint shifts the
  // tension by a_l = z/2: vRd.h = vRd.ls = 2.0·F = 233.115); the concrete alone carries vRd,c =
  // 55.783 (CaseCFailsItsLimits), which governs: vRd = max(vRd,c, min(vRd,max, vRd,asw))
  // (EN 1992-1-1, 6.2.1 (3)); it printed 26.522 before
  const Montak box = Box(11, 0.085, 0.008, 0.2, 0.5);
  auto joint = SlabJoint<CJointWSC>(box, 0.2);
  joint.ShearReinfType = 2;
  EXPECT_NEAR(joint.GetMaxShearResistance(&box), 77.775, kTol);
  EXPECT_NEAR(joint.GetAnchorageResistance(&box), 233.115, kTol);
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 55.783, kTol);
  const double byIndex[] = {26.522, 77.775, 0.0, 233.115, 233.115, 55.783};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(joint.GetResistance(i, &box, false), byIndex[i], kTol) << i;
  // σcp = nx / B2 without the 0.2 fcd limit: 50·0.001/0.25 = 0.2
  joint.B2 = 0.25;
  joint.nx = 50.0;
  EXPECT_NEAR(joint.GetNormalStress(&box), 0.2, 1e-12);
  // Kind 3, sized for vRd,max: the governing resistance is vRd,max itself
  joint.B2 = 0.2;
  joint.nx = 0.0;
  joint.ShearReinfType = 3;
  EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), 77.775, kTol);
}

TEST_F(CJointWSCTest, CompleteJointsOfEverySlabSystem) {
  // Resistances by index: 0 vRd,c (kind 0) or vRd,asw, 1 vRd,c,min or vRd,max, 3 vRd.h, 4 vRd.ls, 5 vRd.
  struct Case {
    const char* what;
    JointSystemCode system;
    int kind;
    double B2, cv2, cv3, nx, my;
    Montak box;
    double d, z, sigma, r0, r1, vRdh, vRdls, vRd;
  };
  Montak hook48 = Box(48, 0.11, 0.010, 0.3, 0.5);
  hook48.e = 0.125;
  hook48.vmin = 0.1;
  hook48.vist = 0.25;
  const Case cases[] = {
      // c: B2 0.36, clear height 0.29 + 0.025 = 0.315 (large, no shift): boxes 0.0225 from the faces;
      // d = 0.36 − 0.0225 − 0.0125 − 0.005 = 0.32; z = min(0.32 − 0.035 − 0.03, 0.288) = 0.255
      // ρ = 5.235988e-4/0.32 = 0.00163625, k = 1 + √(0.2/0.32) = 1.790569; σcp = 80·0.001/0.36 = 0.222222
      // vRd,c = (0.1·1.790569·3.272492^0.3333333 + 0.026667)·2·0.5·0.32·1000 = (0.265838 + 0.026667)·320 = 93.601
      // v_min = 0.0525/1.5·1.790569^1.5·√20 = 0.375033: vRd,c,min = 0.401700·320 = 128.544
      // a_l = d (no shear reinforcement): z/a_l = 0.255/0.32 = 0.796875
      // vRd.h: α1 0.7 (code 24), α5 2/3: lbd = 0.174842 < h 0.25: 0.796875·F 182.121 = 145.128;
      // vRd.ls: l0 0.374661 < 0.5: 0.796875·F = 145.128
      {"c", kWSC, 0, 0.36, 0.035, 0.035, 80.0, 0.0, Box(24, 0.115, 0.010, 0.25, 0.5), 0.32, 0.255, 0.222222, 93.601,
       128.544, 145.128, 145.128, 128.544},
      // c with given asw 0.001 (kind 2): σcp = 80·0.001/0.36 = 0.222222 (not limited);
      // vRd,asw = 0.001·434.783·0.255·1000 = 110.870; vRd,max = 0.75·0.3·11.3333·0.255·0.5·1000 = 325.125;
      // vRd.h = vRd.ls = 2.0·F = 364.243 (a_l = z/2); the concrete alone carries what vRd,c of the
      // joint carries (EN 1992-1-1, 6.2.1 (3)): vRd = max(vRd,c 128.544, min(325.125, 110.870))
      {"c kind 2", kWSC, 2, 0.36, 0.035, 0.035, 80.0, 0.0, Box(24, 0.115, 0.010, 0.25, 0.5), 0.32, 0.255, 0.222222,
       110.870, 325.125, 364.243, 364.243, 128.544},
      // d: B2 0.4, cv2 0.03, cv3 0.04: clear height 0.33 + 2·0.005 = 0.34 (large, no shift); boxes at cv − δ:
      // p2 = 0.025, p3 = 0.035; d = 0.4 − 0.025 − 0.035 − 0.0125 − 0.006 = 0.3215;
      // z = min(0.3215 − 0.04 − 0.03 + 0.035, 0.28935) = 0.2865
      // ρ = 7.539822e-4/0.3215 = 0.0023452, k = 1.788723; σcp = 40·0.001/0.4 = 0.1
      // vRd,c = (0.1·1.788723·4.690403^0.3333333 + 0.012)·0.3215·1000 = (0.299419 + 0.012)·321.5 = 100.121
      // vRd,c,min = (0.374453 + 0.012)·321.5 = 124.245
      // poor bond (B2 − cv2 = 0.37): fbd 1.62466, l0 = 0.012/4·347.826/1.62466 = 0.642276 > ls 0.5
      // (l0,min = max(0.3·0.003·434.783/1.62466 = 0.240854, 0.18, 0.2)); a_l = d: z/a_l = 0.2865/0.3215
      // = 0.891135; vRd.ls = 0.891135·0.5/0.642276·F 262.255 = 181.935; vRd.h, the lap in member 1
      // over h 0.3: 0.891135·0.467089·F = 109.161 governs
      {"d", kSSD, 0, 0.4, 0.03, 0.04, 40.0, 0.0, Box(23, 0.11, 0.012, 0.3, 0.5), 0.3215, 0.2865, 0.1, 100.121,
       124.245, 109.161, 181.935, 109.161},
      // e, moment joint (my 5) with kind 2: B2 0.34, clear height 0.295: shift (0.295 − 0.27625)/2 = 0.009375,
      // boxes 0.031875 from the faces; d = 0.34 − 0.06375 − 0.0125 − 0.005 = 0.25875;
      // z = min(0.25875 − 0.035 − 0.03 + 0.031875, 0.232875) = 0.225625
      // vRd,asw = 0.001·434.783·0.225625·1000 = 98.098; vRd,max = 0.75·0.3·11.3333·0.225625·0.5·1000 = 287.672
      // vRd.h: hook max(0.25, 0.1, 9 ds) − 6 ds = 0.19; lbd = 0.374661 (α1 1.0, α5 1.0):
      //   0.19/0.374661·F 218.546 = 110.830, times z/a_l = 2.0 with shear reinforcement as in case c
      //   (a_l = z/2, EN 1992-1-1, 9.2.1.3 (2)): 221.660; vRd.ls: poor bond (0.305), l0 = 0.535230:
      //   2.0·0.5/0.53523·F = 408.322; vRd,c of the joint (EN 1992-1-1, 6.2.1 (3)) with d 0.25875:
      //   ρ = 6.283185e-4/0.25875 = 0.00242828, k = 1.879164, v_min = 0.035·k^1.5·√20 = 0.403211 >
      //   0.1·k·4.856560^0.3333333 = 0.318248: (0.403211 + 0.12·0.176471)·258.75 = 109.810 > 98.098
      {"e kind 2", kWSE, 2, 0.34, 0.035, 0.035, 60.0, 5.0, hook48, 0.25875, 0.225625, 60.0 * 0.001 / 0.34, 98.098,
       287.672, 221.660, 408.322, 109.810},
      // e, the same without shear reinforcement: d = B2 − p2 − Δ − ds/2 = 0.290625 (p2 + hA > 0.0499);
      // z = min(0.290625 − 0.065 + 0.031875, 0.2615625) = 0.2575; σcp = 60·0.001/0.34 = 0.176471
      // ρ = 6.283185e-4/0.290625 = 0.00216196, k = 1.829561:
      // vRd,c = (0.1·1.829561·4.323912^0.3333333 + 0.021176)·290.625 = (0.298062 + 0.021176)·290.625 = 92.779
      // vRd,c,min = (0.387350 + 0.021176)·290.625 = 118.728; a_l = d: z/a_l = 0.2575/0.290625 =
      // 0.886022; vRd.h = 0.886022·110.830 = 98.198 governs, vRd.ls = 0.886022·204.161 = 180.891
      {"e", kWSE, 0, 0.34, 0.035, 0.035, 60.0, 5.0, hook48, 0.290625, 0.2575, 0.176471, 92.779, 118.728, 98.198,
       180.891, 98.198},
      // f: B2 0.3, cv3 0.045: c3 = 0.04; d = min(0.3 − 0.0125 − 0.006 − 0.04, 0.3 − 0.045 − 0.006) = 0.2415;
      // box 0.3 − 0.2415 − 0.006 − 0.0125 = 0.04 from the cv3 face: a2 = 0.3 − 0.04 − 0.115 = 0.145
      // c = 0.0965/0.2415·0.5 + 0.145/0.2415·0.2 = 0.319876; z = min(0.2415 − 0.035 − 0.03, 0.21735) = 0.1765
      // σcp = 100·0.001/0.3 = 0.333333; ρ = 7.539822e-4/0.2415 = 0.00312208, k = 1.910032
      // vRd,c = (0.1·1.910032·6.244159^0.3333333 + 0.04)·2·0.319876·241.5 = 0.391721·154.500 = 60.521
      // vRd,c,min = (0.413184 + 0.04)·154.500 = 70.017; a_l = d: z/a_l = 0.1765/0.2415 = 0.730849;
      // lap in good bond: l0 0.449593 < 0.6: 0.730849·F 262.255 = 191.669; vRd.h, the lap in member 1
      // over h 0.3: 0.730849·0.667270·F = 127.895
      {"f", kSSF, 0, 0.3, 0.035, 0.045, 100.0, 0.0, Box(26, 0.115, 0.012, 0.3, 0.6), 0.2415, 0.1765, 0.333333, 60.521,
       70.017, 127.895, 191.669, 70.017},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<CJoint> joint = MadeJoint(c.system);
    joint->B1 = 0.3;
    joint->B2 = c.B2;
    joint->cv1 = 0.035;
    joint->cv2 = c.cv2;
    joint->cv3 = c.cv3;
    joint->nx = c.nx;
    joint->my = c.my;
    joint->ShearReinfType = c.kind;
    GiveElement(*joint, c.box);
    const Montak* box = &c.box;
    EXPECT_NEAR(joint->GetEffectiveDepth(box, false), c.d, 1e-12);
    EXPECT_NEAR(joint->GetLeverArm(box), c.z, 1e-12);
    EXPECT_NEAR(joint->GetNormalStress(box), c.sigma, 1e-6);
    const double byIndex[] = {c.r0, c.r1, 0.0, c.vRdh, c.vRdls, c.vRd};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(joint->GetResistance(i, box, false), byIndex[i], kTol) << i;
  }
}

TEST_F(CJointWSCTest, CaseCCreditsNoAnchorageBelowItsMinimum) {
  // Type 11, B 0.085, Ø12 at 0.15 in B2 0.2, ls 0.5: as = 0.012²·π/4/0.15 = 7.53982e-4,
  // F = 7.53982e-4·347.826·1000 = 262.255; lbd = 0.003·347.826/2.32094·α1 0.7·α5 2/3 = 0.209810;
  // lb,min = max(0.3·0.7·0.003·434.783/2.32094 = 0.118016, 10 ds = 0.12) = 0.12 (EN 1992-1-1,
  // 8.4.4 (1)). Below lb,min the bars anchor nothing (DIN EN 1992-1-1/NA, 8.4.4 (1)).
  struct Case {
    const char* name;
    double h, ratio, vRdh;
  };
  const Case cases[] = {
      // h 0.15 ≥ 0.12: r = 0.15/0.209810 = 0.714932; a_l = d: d = 0.2 − 0.0575 − 0.0125 − 0.006 =
      // 0.124, z = min(0.124 − 0.065, 0.9 d) = 0.059: vRd.h = 0.059/0.124·0.714932·262.255 = 89.211
      {"h 150 mm", 0.15, 0.714932, 89.211},
      // h 0.1 < 0.12: r = 0, vRd.h = 0 (pro rata it would be 0.475806·0.1/0.209810·262.255 = 59.474)
      {"h 100 mm, below lb,min", 0.1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Montak box = Box(11, 0.085, 0.012, c.h, 0.5);
    auto joint = SlabJoint<CJointWSC>(box, 0.2);
    const BondLengthTerms anchorage = joint.GetAnchorageTerms(&box);
    EXPECT_NEAR(anchorage.required.minimum, 0.12, 1e-6);
    EXPECT_EQ(anchorage.belowMinimum, c.ratio == 0.0);
    EXPECT_NEAR(anchorage.ratio, c.ratio, 1e-6);
    EXPECT_NEAR(joint.GetAnchorageResistance(&box), c.vRdh, kTol);
    EXPECT_NEAR(joint.GetResistance(kResistanceAnchorage, &box, false), c.vRdh, kTol);
    // vRd,c,min = 55.783 governs the shallow anchorage no longer
    EXPECT_NEAR(joint.GetGoverningResistance(&box, 1, 0), std::min(c.vRdh, joint.GetVRdc(&box)), kTol);
  }
}
