// The formulas the joint systems share, on plain numbers, each worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/JointFormulas.h"

namespace {

TEST(JointFormulasTest, Kappa1AndSizeFactor) {
  struct Case {
    const char* name;
    double d, kappa1, k;
  };
  const Case cases[] = {
      {"d 0.2: k = 1 + √1", 0.2, 0.0525, 2.0},
      {"d 0.5: k = 1 + √0.4", 0.5, 0.0525, 1.632456},
      {"d 0.6", 0.6, 0.0525, 1.577350},
      {"d 0.7: κ1 = 0.0525 − 0.015·0.5", 0.7, 0.045, 1.534522},
      {"d 0.8", 0.8, 0.0375, 1.5},
      {"d 1.0", 1.0, 0.0375, 1.447214},
      {"d 0.0", 0.0, 0.0525, 2.0},
      {"d -0.1", -0.1, 0.0525, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Kappa1(c.d), c.kappa1, 1e-12) << c.d;
    EXPECT_NEAR(SizeFactor(c.d), c.k, 1e-6) << c.d;
  }
}

TEST(JointFormulasTest, ConcreteShearStressOfTheWorkedExample) {
  // 0.15/1.5·2·(100·0.005·20)^0.3333333 = 0.2·2.154434 = 0.430887; ·2c(1.0)·0.1·1000 = 43.089
  EXPECT_NEAR(ConcreteShearStress(1.5, 2.0, 0.005, 20.0) * 1.0 * 0.1 * 1000.0, 43.089, 1e-3);
  EXPECT_DOUBLE_EQ(ConcreteShearStress(1.5, 2.0, -0.005, 20.0), 0.0);  // never NaN
  // 0.0525/1.5·2^1.5·√20 = 0.442719
  EXPECT_NEAR(MinShearStress(0.0525, 1.5, 2.0, 20.0), 0.442719, 1e-6);
}

TEST(JointFormulasTest, RoughnessTables) {
  struct Case {
    const char* name;
    int cls;
    double c, mu, nu;
  };
  const Case cases[] = {{"cls 0", 0, 0.0, 0.5, 0.0}, {"cls 1", 1, 0.2, 0.6, 0.2}, {"cls 2", 2, 0.4, 0.7, 0.5},
                        {"cls 3", 3, 0.5, 0.9, 0.7}, {"cls 7", 7, 0.0, 0.5, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(RoughnessAdhesion(c.cls, 0.0, false), c.c);
    EXPECT_DOUBLE_EQ(RoughnessFriction(c.cls), c.mu);
    EXPECT_DOUBLE_EQ(RoughnessStrengthReduction(c.cls), c.nu);
    EXPECT_DOUBLE_EQ(RoughnessAdhesion(c.cls, -1.0, false), 0.0);  // tension
  }
  EXPECT_DOUBLE_EQ(RoughnessAdhesion(2, 0.0, true), 0.0);
  EXPECT_DOUBLE_EQ(RoughnessAdhesion(3, 0.0, true), 0.5);
  EXPECT_DOUBLE_EQ(RoughnessAdhesion(3, -0.000009, false), 0.5);
}

TEST(JointFormulasTest, AResistanceOfNothingNeverPasses) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double action, resistance, utilisation;
  };
  const Case cases[] = {
      {"action 50.0, resistance 100.0", 50.0, 100.0, 0.5},
      {"action 50.0, resistance 0.0", 50.0, 0.0, kFailedUtilisation},
      {"action 50.0, resistance -20.0", 50.0, -20.0, kFailedUtilisation},
      {"action 50.0, resistance nan", 50.0, nan, kFailedUtilisation},
      {"below the smallest action", 0.000005, 100.0, 0.0},
      {"action -5.0, resistance 100.0", -5.0, 100.0, 0.0},
      {"action 0.000005, resistance 0.0", 0.000005, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double u = Utilisation(c.action, c.resistance, 0.00001);
    EXPECT_TRUE(std::isfinite(u));
    EXPECT_DOUBLE_EQ(u, c.utilisation) << c.action << " / " << c.resistance;
  }
  EXPECT_GT(Utilisation(50.0, 0.0, 1e-9), 1.0);
}

// The interface of a construction joint, C20/25 and B500B: fctd = 0.85·0.7·0.3·20^(2/3)/1.5 =
// 0.876799, fcd = 11.3333, fyd.red = 347.826 (N/mm²); indented surface c 0.5, μ 0.9, ν 0.7.
TEST(JointFormulasTest, InterfaceShearOfTheWorkedExample) {
  // 1.2 μ sin 90° + cos 90° = 1.2·0.9 = 1.08
  EXPECT_NEAR(InterfaceSteelFactor(0.9), 1.08, 1e-12);
  struct Case {
    const char* name;
    double f;         // share of the steel term
    double expected;  // kN/m
  };
  const Case cases[] = {
      // (0.5·0.876799 + 0.9·0.1 + 0.005·347.826·1.08)·0.2·1000 = (0.438400 + 0.09 + 1.878260)·200
      {"bars fully anchored", 1.0, 481.332},
      // (0.438400 + 0.09 + 0.5·1.878260)·200
      {"half the steel term", 0.5, 293.506},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(InterfaceShearResistance(0.5, 0.876799, 0.9, 0.1, 0.005, c.f, 347.826, 0.2), c.expected, 1e-3);
  }
  // vRdi,max = 0.5·0.7·11.3333·0.2·1000 = 793.331
  EXPECT_NEAR(MaxInterfaceShearResistance(0.7, 11.3333, 0.2), 793.331, 1e-3);
}

TEST(JointFormulasTest, QsrStrutFactorWithinItsLimits) {
  struct Case {
    const char* name;
    double d;    // m
    double cot;  // θ = 45·(0.8 + 0.1 d/0.2) − (2.3 − 1.15 d/0.2) = 33.7 + 28.25 d (degrees)
  };
  const Case cases[] = {
      {"d 0.2: θ 39.35°", 0.2, 1.219588},
      {"d 0.151: θ 37.96575°", 0.151, 1.281520},
      {"d 0: θ 33.7°", 0.0, 1.499437},
      {"d 0.4: θ 45°, at least 1.2", 0.4, 1.2},
      {"d −1: θ 5.45°, at most 4", -1.0, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(QsrStrutFactor(c.d), c.cot, 1e-6);
  }
}

// The bending design's equations, C20/25 and B500B: fcd' = 0.85·20/1.5 = 11.3333,
// fyd.red = 347.826 (N/mm²); a box B 0.115 with d 0.14 and the layers zs = 0.03 from its centre.
TEST(JointFormulasTest, BendingDesignEquations) {
  const double fcd = 0.85 * 20.0 / 1.5;
  // νEd = 100·0.001/(0.115·0.85·20/1.5) = 0.1/1.303333 = 0.0767263
  EXPECT_NEAR(RelativeNormalForce(100.0, 0.115, 0.85, 20.0, 1.5), 0.0767263, 1e-7);
  EXPECT_DOUBLE_EQ(LimitCompressionZoneRatio(50.0), 0.45);  // C50/60 still 0.45
  EXPECT_DOUBLE_EQ(LimitCompressionZoneRatio(55.0), 0.35);
  // MEds = |−20| − 0.03·50 = 18.5 kNm/m
  EXPECT_NEAR(MomentAboutTensionLayer(-20.0, 50.0, 0.03), 18.5, 1e-12);
  // μEds = 18.5·0.001/(0.14²·11.3333) = 0.0832833
  const double mu = RelativeMoment(18.5, 0.14, fcd);
  EXPECT_NEAR(mu, 0.0832833, 1e-7);
  // μlim = (1 − 0.416·0.45)·0.688/0.85·0.45 = 0.296050; with ξlim 0.35: 0.242046
  EXPECT_NEAR(LimitRelativeMoment(0.45, 0.85), 0.296050, 1e-6);
  EXPECT_NEAR(LimitRelativeMoment(0.35, 0.85), 0.242046, 1e-6);
  // ω = 1 − √(1 − 2·0.0832833) = 0.0870743; x = 0.0870743/0.807·0.14 = 0.0151058 m
  const double omega = MechanicalReinforcementRatio(mu);
  EXPECT_NEAR(omega, 0.0870743, 1e-7);
  EXPECT_NEAR(CompressionZoneDepth(omega, 0.14), 0.0151058, 1e-7);
  // as1 = (0.0870743·11.3333·0.14 + 0.05)/347.826·10⁴ = 5.40954 cm²/m; a compression of
  // 300 kN/m that outweighs the block needs none (never a negative area)
  EXPECT_NEAR(BendingTensionAreaCm2PerM(omega, fcd, 0.14, 50.0, 347.826), 5.40954, 1e-5);
  EXPECT_DOUBLE_EQ(BendingTensionAreaCm2PerM(omega, fcd, 0.14, -300.0, 347.826), 0.0);
  // Tension 100 kN/m at e 0.01: 0.04·10·100/(0.06·347.826) = 1.916667 and 0.02·…= 0.958333 cm²/m,
  // together N/fyd.red = 2.875 cm²/m
  EXPECT_NEAR(TensionLayerAreaCm2PerM(0.03, 0.01, 100.0, 347.826), 1.916667, 1e-6);
  EXPECT_NEAR(TensionLayerAreaCm2PerM(0.03, -0.01, 100.0, 347.826), 0.958334, 1e-6);
  // as,max = 0.04·0.115 m²·10⁴ = 46 cm²/m
  EXPECT_NEAR(MaxReinforcementAreaCm2PerM(0.115), 46.0, 1e-9);
  // m = (1 − 0.9²)/2·0.14²·11.3333·1000 = 21.1027 kNm/m; the block's μ = ω (1 − ω/2) = 0.095
  EXPECT_NEAR(RectangularBlockMoment(0.1, 0.14, fcd), 21.1027, 1e-4);
  EXPECT_NEAR(RelativeMoment(RectangularBlockMoment(0.1, 0.14, fcd), 0.14, fcd), 0.095, 1e-12);
}

}  // namespace
