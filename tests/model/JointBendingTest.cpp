// The bending of the slab connections: the length factor of the bars, the moment resistance
// and utilisation and the design of the section, worked by hand with C20/25 and B500B and
// the initial partial factors: fck 20, fcd = 0.85·20/1.5 = 11.3333, fctm = 0.3·20^(2/3) =
// 2.2104, fctk = 1.5473, fbd = 2.25·1.5473/1.5 = 2.3209 (good bond), fyd = 500/1.15 =
// 434.783, fyd.red = 0.8·434.783 = 347.826 (N/mm²); Δ = 0.0125 m.
#include <gtest/gtest.h>

#include "JointFixture.h"

namespace {

// Type 26, ds 10 mm at 0.15, b 0.09, h 0.4, ls 0.5 in a slab of 0.2: d = 0.14.
// Lap length l0 = 0.01/4 · 347.826/2.3209 · α 1.0 = 0.374661 (8 ds = 0.08 ≤ e − ds = 0.14).
class JointBendingTest : public JointFixture {
protected:
  Montak element = TestBox(26);
  TestJoint Slab(JointSystemCode code) {
    TestJoint joint(code);
    joint.B2 = 0.2;
    return joint;
  }
};


TEST_F(JointBendingTest, LengthFactor) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double hist, my;
    double available, required, factor;
  };
  const Case cases[] = {
      // a = min(ls 0.5, h 0.4); lap length for the slab systems
      {"d: a = min(ls 0.5, h 0.4), lap length", kSSD, 0.4, 0.0, 0.4, 0.374661, 1.0},
      {"d: h 0.3, factor 0.374661 / 0.3", kSSD, 0.3, 0.0, 0.3, 0.374661, 1.248869},
      // anchorage length lbd = 0.01/4·347.826/2.3209·1·1 = 0.374661 for the others
      {"WSC", kWSC, 0.3, 0.0, 0.3, 0.374661, 1.248869},
      // e fixed with the slab on one side: a = min(ls, hook = max(0, 9 ds) = 0.09)
      {"WSE", kWSE, 0.4, 10.0, 0.09, 0.374661, 4.162898},
      {"no available length: the factor grows, it never falls back to 1",
       kSSD, -0.05, 0.0, -0.05, 0.374661, 0.374661 / 0.00001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint = Slab(c.code);
    joint.my = c.my;
    Montak m = element;
    m.hist = c.hist;
    double a = 0, r = 0, x = 1;
    EXPECT_NEAR(joint.GetBendingFactor(&m, a, r, x), c.factor, 1e-5 * c.factor);
    EXPECT_NEAR(a, c.available, 1e-9);
    EXPECT_NEAR(r, c.required, 1e-6);
    EXPECT_DOUBLE_EQ(x, 0.0);
  }
}

TEST_F(JointBendingTest, MomentResistanceAndUtilisation) {
  // F = as·fyd.red/D = 5.23599e-4·347.826 = 0.182121; fcd' = 11.3333;
  // ω = 0.182121/(11.3333·0.14) = 0.114782;
  // m = (1 − 0.885218²)/2 · 0.14² · 11.3333 · 1000 − 0.02 = 24.0137 kNm/m
  struct Case {
    const char* name;
    JointSystemCode code;
    double hist;
    double myRd;
  };
  const Case cases[] = {
      {"SSD", kSSD, 0.4, -24.0137},
      {"WSE", kWSE, 0.4, -24.0137},
      {"SSF", kSSF, 0.4, 24.0137},
      {"WSC", kWSC, 0.4, 0.0},
      {"D = 1.248869: F = 0.145829, ω = 0.091909, m = 19.4578", kSSD, 0.3, -19.4578},
      {"max(10 ds, 0.3 l0) = 0.1124 > a = 0.1: no resistance", kSSD, 0.1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint = Slab(c.code);
    Montak m = element;
    m.hist = c.hist;
    EXPECT_NEAR(joint.GetMomentResistance(&m), c.myRd, 1e-4);
  }
  struct Utilisation {
    const char* name;
    JointSystemCode code;
    double my, utilisation;
  };
  const Utilisation uses[] = {
      {"d: −12 / −24.0137", kSSD, -12.0, 0.499715},
      {"SSD", kSSD, 0.0, 0.0},
      {"against the direction the element carries", kSSD, 12.0, kFailedUtilisation},
      {"no moment resistance", kWSC, -12.0, kFailedUtilisation},
      {"SSF", kSSF, 12.0, 0.499715},
  };
  for (const Utilisation& u : uses) {
    SCOPED_TRACE(u.name);
    TestJoint joint = Slab(u.code);
    joint.my = u.my;
    EXPECT_NEAR(joint.GetMomentUtilisation(&element), u.utilisation, 1e-5) << u.my;
  }
}

TEST_F(JointBendingTest, DesignOfTheSection) {
  // Slab–slab d, nx 0: M = −24.0137, N = 0, zs = (0.09 − 0.01)/2 = 0.04, e = 2 zs (no N).
  // fcd' = 0.85·20/1.5 = 11.3333 holds αcc once:
  // μEds = 24.0137·0.001/(0.14²·11.3333) = 0.108105 ≤ μlim = (1 − 0.416·0.45)·0.688/0.85·0.45 = 0.296050
  // ω = 1 − √(1 − 2·0.108105) = 0.114681; as1 = 0.114681·11.3333·0.14/347.826·10⁴ = 5.23135 cm²/m
  // x = 0.114681/0.807·0.14 = 0.019895
  TestJoint d = Slab(kSSD);
  double as2 = 1, mu = 1, nu = 1, x = 1, omega = 1;
  EXPECT_NEAR(d.DesignBending(&element, as2, mu, nu, x, omega), 5.23135, 1e-4);
  EXPECT_DOUBLE_EQ(as2, 0.0);
  EXPECT_NEAR(mu, 0.108105, 1e-6);
  EXPECT_DOUBLE_EQ(nu, 0.0);
  EXPECT_NEAR(x, 0.019895, 1e-6);
  EXPECT_NEAR(omega, 0.114681, 1e-6);

  // Wall–slab c (no moment), nx 0: nothing to design, every out 0.
  TestJoint c = Slab(kWSC);
  EXPECT_DOUBLE_EQ(c.DesignBending(&element, as2, mu, nu, x, omega), 0.0);
  EXPECT_DOUBLE_EQ(as2 + mu + nu + x + omega, 0.0);

  // Wall–slab c, tension nx −100 (N 100), e = 0 ≤ zs: as1 = as2 = 0.04·10·100/(0.08·347.826) = 1.4375;
  // νEd = 100·0.001/(0.115·0.85·20/1.5) = 0.0767263; D = 1
  c.nx = -100.0;
  EXPECT_NEAR(c.DesignBending(&element, as2, mu, nu, x, omega), 1.4375, 1e-6);
  EXPECT_NEAR(as2, 1.4375, 1e-6);
  EXPECT_NEAR(nu, 0.0767263, 1e-6);
  EXPECT_DOUBLE_EQ(mu, 0.0);

  // Ø16 at 0.05 with h = ls = 0.9: d = 0.137, as = 0.016²·π/4/0.05 = 4.02124e-3; the bars lie
  // closer than 8 ds (0.128 > e − ds = 0.034) and are 16 mm thick: α6 = 2.0 (NA Table 8.3DE),
  // l0 = 0.016/4·347.826/2.32094·2.0 = 1.198915 > a = 0.9: D = 1.198915/0.9 = 1.332127;
  // F = 4.02124e-3·347.826/1.332127 = 1.049968, ω = 1.049968/(11.3333·0.137) = 0.676236,
  // m = (1 − 0.323764²)/2·0.137²·11.3333·1000 − 0.02 = 95.189,
  // μEds = 95.189·0.001/(0.137²·11.3333) = 0.44749 > μlim: the section cannot be designed
  // and keeps its mark −100.
  Montak heavy = element;
  heavy.ds = 0.016;
  heavy.e = 0.05;
  heavy.hist = 0.9;
  heavy.lueist = 0.9;
  heavy.luemax = 0.9;
  TestJoint d2 = Slab(kSSD);
  EXPECT_DOUBLE_EQ(d2.DesignBending(&heavy, as2, mu, nu, x, omega), -100.0);
  EXPECT_DOUBLE_EQ(as2, -100.0);
  EXPECT_NEAR(mu, 0.44749, 1e-4);
}

}  // namespace
