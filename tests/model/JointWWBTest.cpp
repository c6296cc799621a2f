// Wall–wall joint b: two rows of boxes, the smooth interface beside them, limits,
// worked by hand with C20/25 and B500B:
// fcd = 0.85·20/1.5 = 11.3333, fctk = 0.7·0.3·20^(2/3) = 1.54729, fctd = 0.85·1.54729/1.5 = 0.876799,
// fbd = 2.25·1.54729/1.5 = 2.32094, fyd.red = 500/1.15·0.8 = 347.826 (N/mm²).
#include <gtest/gtest.h>

#include "JointFixture.h"
#include "model/JointWWB.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class CJointWWBTest : public JointFixture {};

}  // namespace

TEST_F(CJointWWBTest, CaseBTwoRowsAndTheSmoothInterface) {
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
  // Two rows of B 0.13 need 0.26 > w 0.24: no gap between them (a2 = 0, not −0.02), the rows'
  // surface the joint's width, ρ1 = 2·3.35103e-4/0.24 = 0.00279253 (a negative a2 widened it
  // to 0.26), and the element does not fit (its B2.min comes first).
  Montak broad = box;
  broad.B = 0.13;
  EXPECT_NEAR(joint.GetA2(&broad), 0.0, 1e-12);
  EXPECT_NEAR(joint.GetRowReinforcementRatio(&broad), 0.00279253, 1e-8);
  EXPECT_NE(broad.CheckLimits(joint.ForElement(), true), "OK");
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
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "OK");
  joint.B2 = 0.33;
  EXPECT_EQ(box.CheckLimits(joint.ForElement(), true), "B2.min = 335");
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

TEST_F(CJointWWBTest, CaseBRowsOfABroadBoxAndOfThickBars) {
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
      // tension: c = c1 = 0, σn = −30·0.001/0.245 = −0.122449; the rows' bars carry all the
      // tension: σn.1 = −30·0.001/0.18 = −0.166667, μ σn.1 = −0.15 = μ nx / (w2 − a2)
      // vRdi.1 = (0.9·−0.166667 + 0.00698132·347.826·1.08)·0.18·1000 = (−0.15 + 2.622548)·180 = 445.059
      // (−0.110204 over w2 deducted 0.245/0.18 less of the tension: 452.222)
      // vRdi.2 = (0.6·−0.122449 + 0.00512913·347.826·0.72)·0.245·1000 = (−0.073469 + 1.284512)·245 = 296.706
      // vRdi.1 governs: vRdi.max = 0.5·0.7·11.3333·0.18·1000 = 714.0
      // vRd.h: α1 0.7 (code 3): lbd = 0.262263, h − t = 0.17: f = 0.648205: (−0.15 + 1.699950)·180 = 278.991
      // vRd.ls: l0 = 0.374661 < 0.5: vRdi; ratio (714/245 + 0.110204)/(1.08·347.826·0.00512913) = 1.570 → 1
      {"code 3", MakeBox(3, "090-10-12", 0.09, 0.22, 0.03, 0.010, 0.125, 0.2, 0.5), 0.3, 0.035, 0.035, -30.0, 0.245,
       0.065, 445.059, 296.706, 714.0, 278.991, 445.059, 278.991, 1.0},
      // Code 24, B 0.1, Ø14 at 0.15, h 0.25, ls 0.6 in B2 0.28, cv2 0.04, cv3 0.03, δ 0.005, nx 20:
      // w = 0.28 − 0.035 − 0.025 = 0.22, a2 = 0.02: w2 = 0.2; rows at cv − δ = 0.035 and 0.025 (s = 0)
      // as = 1.026254e-3; ρ1 = 2 as / 0.18 = 0.0114028; ρ = 2 as / 0.2 = 0.0102625
      // class 2 (Ø14 > 13.9 mm): c 0.4, μ 0.7, ν 0.5, all of the one class (c 0.5 of the 8 mm bar
      // gave 687.600); σn = 20·0.001/0.28 = 0.0714286
      // vRdi.1 = (0.350720 + 0.05 + 0.0114028·347.826·0.84)·0.18·1000 = (0.400720 + 3.331600)·180 = 671.818
      // vRdi.2 = (0.2·0.876799 + 0.6·0.0714286 + 0.0102625·347.826·0.72)·0.2·1000
      //        = (0.175360 + 0.042857 + 2.570089)·200 = 557.661
      // vRdi.max = 0.5·0.5·11.3333·0.18·1000 = 510.0
      // vRd.h: α1 0.7 (code 24): lbd = 0.014/4·347.826/2.32094·0.7 = 0.367168, h − t = 0.22: f = 0.599181:
      //   (0.40072 + 3.3316·0.599181)·180 = 431.451; vRd.ls: l0 = 0.524525 < 0.6: vRdi
      // ratio (510/200 − 0.350720 − 0.05)/(0.84·347.826·0.0102625) = 2.14928/2.998445 = 0.716798
      {"code 24", MakeBox(24, "100-14-15", 0.1, 0.075, 0.03, 0.014, 0.15, 0.25, 0.6), 0.28, 0.04, 0.03, 20.0, 0.2,
       0.02, 671.818, 557.661, 510.0, 431.451, 671.818, 431.451, 0.716798},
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
