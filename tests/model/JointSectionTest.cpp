// Branches of the element position and of the bending design that the wall–slab and
// slab–slab joints reach with thick members, normal forces and long laps. Worked by hand
// with C20/25 and B500B: fcd = fcd' = 0.85·20/1.5 = 11.3333, fbd = 2.3209,
// fyd.red = 347.826 (N/mm²); Δ = 0.0125 m, δ = 0.005 m.
#include <gtest/gtest.h>

#include "JointFixture.h"

namespace {

class JointSectionTest : public JointFixture {};

Montak SectionElement(int type, double ds, double e, double b, double h, double ls) {
  Montak m = MakeElement(type, "T", "x", ds, e);
  m.B = 0.115;
  m.b = b;
  m.hist = h;
  m.lueist = ls;
  m.luemax = 0.74;
  return m;
}

TEST_F(JointSectionTest, ElementPositionOfThickMembers) {
  struct Case {
    const char* what;
    JointSystemCode code;
    int type;
    double B2, b;
    double clear, p;  // p1 = p2 (equal covers 0.035)
  };
  const Case cases[] = {
      // clear 0.42 − 0.07 + 2Δ = 0.375, in the band 0.357501 … 0.377999:
      // s = (0.375 − 0.3575)/2 = 0.00875, p = 0.035 − Δ + s = 0.03125
      {"c, second band", kWSC, 11, 0.42, 0.09, 0.375, 0.03125},
      // clear 0.355 lies between the bands: s = 0, p = 0.035 − Δ = 0.0225
      {"c, between the bands", kWSC, 11, 0.40, 0.09, 0.355, 0.0225},
      // d: clear 0.43 − 0.07 + 2δ = 0.37, s = (0.37 − 0.3575)/2 = 0.00625, p = 0.035 − δ + s
      {"d, second band", kSSD, 11, 0.43, 0.09, 0.37, 0.03625},
      // b with a type-3 box (w = b + 0.025 = 0.085) is centred: (0.3 − 0.085)/2 = 0.1075;
      // clear height b + 2Δ = 0.085
      {"b, type 3 centred", kWWB, 3, 0.30, 0.06, 0.085, 0.1075},
      // corbel centred: (0.3 − 0.115)/2 = 0.0925
      {"corbel centred", kCOR, 11, 0.30, 0.09, 0.255, 0.0925},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestJoint joint(c.code);
    joint.B2 = c.B2;
    const Montak m = SectionElement(c.type, 0.01, 0.15, c.b, 0.4, 0.5);
    double p2 = 0.0;
    EXPECT_NEAR(joint.GetClearHeight(&m), c.clear, 1e-9);
    EXPECT_NEAR(joint.GetElementPosition(&m, p2), c.p, 1e-9);
    EXPECT_NEAR(p2, c.p, 1e-9);
  }
}

TEST_F(JointSectionTest, BendingDesignUnderNormalForceAndWithTheLengthFactor) {
  struct Case {
    const char* what;
    JointSystemCode code;
    double nx, ds, e, hl;  // hl: h = ls of the element
    double as1, as2, muEds, nuEd, x;
  };
  const Case cases[] = {
      // d 0.14, M = my.Rd = −24.0137 (ω = 0.182121/(11.3333·0.14) = 0.114782), N = −100,
      // zs = (0.09 − 0.01)/2 = 0.04, e = 0.240137 > zs:
      // MEds = 24.0137 + 0.04·100 = 28.0137; μEds = 0.0280137/(0.14²·11.3333) = 0.126112;
      // ω = 1 − √(1 − 0.252224) = 0.135260;
      // as1 = (0.135260·11.3333·0.14 − 0.1)/347.826·10⁴ = 0.114612·28.75 = 3.29509;
      // x = 0.135260/0.807·0.14 = 0.023465; νEd = −0.1/(0.115·11.3333) = −0.0767263
      {"compression", kSSD, 100.0, 0.01, 0.15, 0.4, 3.29509, 0.0, 0.126112, -0.0767263, 0.023465},
      // N = 3000, e = −24.0137/3000 = −0.0080046, |e| ≤ zs: both layers in tension;
      // as2 = (0.04 + 0.0080046)·10·3000/(0.08·347.826) = 51.755 > 0.04·0.115·10⁴ = 46 → −100;
      // as1 = (0.04 − 0.0080046)·30000/27.8261 = 34.4951; νEd = 3/1.30333 = 2.30179
      {"tension over 4 %", kSSD, -3000.0, 0.01, 0.15, 0.4, 34.4951, -100.0, 0.0, 2.30179, 0.0},
      // Ø14 / 0.1: as = 1.53938e-3, d = 0.2 − 0.055 − 0.007 = 0.138; 8 ds > e − ds: α 1.4,
      // l0 = 0.0035·347.826/2.3209·1.4 = 0.734335 > a = 0.7: D = 1.049050;
      // ω = 1.53938e-3·347.826/1.04905/(11.3333·0.138) = 0.326344,
      // my.Rd = (1 − 0.673656²)/2·0.138²·11333.3 − 0.02 = 58.9223;
      // μEds = 0.0589223/(0.138²·11.3333) = 0.273001, ω = 1 − √0.453998 = 0.326206,
      // as1 = 0.326206·11.3333·0.138/347.826·10⁴·D = 14.6679·1.04905 = 15.3873;
      // x = 0.326206/0.807·0.138 = 0.0557824
      {"length factor", kSSF, 0.0, 0.014, 0.1, 0.7, 15.3873, 0.0, 0.273001, 0.0, 0.0557824},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestJoint joint(c.code);
    joint.B2 = 0.2;
    joint.nx = c.nx;
    const Montak m = SectionElement(26, c.ds, c.e, 0.09, c.hl, c.hl);
    double as2 = 1, mu = 1, nu = 1, x = 1, omega = 1;
    EXPECT_NEAR(joint.DesignBending(&m, as2, mu, nu, x, omega), c.as1, 1e-4);
    EXPECT_NEAR(as2, c.as2, 1e-9);
    EXPECT_NEAR(mu, c.muEds, 1e-6);
    EXPECT_NEAR(nu, c.nuEd, 1e-6);
    EXPECT_NEAR(x, c.x, 1e-6);
  }
}

}  // namespace
