/*
 * Checks Material's design strengths against hand-worked values for the default C20/25 concrete
 * and B500B steel. It then shows how the design code setting, the partial factors and fck change
 * them, and how a text record is read and written. Each test owns a TestDesignContext. Changing
 * DesignCode or Factors on it changes what the Material getters return, so the context is set
 * before any value is asserted.
 */
#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "model/Material.h"
#include "TestDesignContext.h"

namespace {

// gtest builds a new fixture for every test, so a design code or gamma factor changed in one test
// never reaches another.
class MaterialTest : public ::testing::Test {
protected:
  TestDesignContext context;

  // Only Name and Kind are set, so the steel strengths come from the Material defaults; the record
  // test below shows fyk 500 as that default.
  static Material Steel() {
    Material m;
    m.Name = "B500B";
    m.Kind = Material::kReinforcement;
    return m;
  }
};

}  // namespace

TEST_F(MaterialTest, ConcreteC20StrengthsByEurocode) {
  const Material c;  // C20/25 by default
  // fctm = 0.3 · 20^(2/3) = 0.3 · 7.368063 = 2.210419
  EXPECT_NEAR(c.GetFctm(), 2.210419, 1e-6);
  // fctk = 0.7 · 2.210419 = 1.547293
  EXPECT_NEAR(c.GetFctk(), 1.547293, 1e-6);
  // fcd = 20 · 0.85 / 1.5 = 11.333333
  EXPECT_NEAR(c.GetFcd(), 11.333333, 1e-6);
  // fctd = 0.85 · 1.547293 / 1.5 = 0.876800
  EXPECT_NEAR(c.GetFctd(), 0.876800, 1e-6);
  // reduced fctd = 0.75 · 0.876800 = 0.657600
  EXPECT_NEAR(c.GetFctdReduced(), 0.657600, 1e-6);
  // fbd = 2.25 · 1.547293 / 1.5 = 2.320940; poor bond · 0.7 = 1.624658
  EXPECT_NEAR(c.GetFbd(true), 2.320940, 1e-6);
  EXPECT_NEAR(c.GetFbd(false), 1.624658, 1e-6);
  // lb = 0.01/4 · (500/1.15 · 0.8) / 2.320940 = 0.0025 · 347.826087 / 2.320940 = 0.374661
  EXPECT_NEAR(c.GetAnchorageLength(0.01), 0.374661, 1e-6);
}

// With DesignCode 1, fbd becomes 1.4·fctm/1.5 and the bond-condition flag no longer matters. The
// Eurocode path above takes 0.7 of fbd for poor bond instead.
TEST_F(MaterialTest, ConcreteC20BondBySia) {
  context.GetDesignSettings().DesignCode = 1;
  const Material c;
  // fbd = 1.4 · 2.210419 / 1.5 = 2.063058, whatever the bond condition
  EXPECT_NEAR(c.GetFbd(true), 2.063058, 1e-6);
  EXPECT_NEAR(c.GetFbd(false), 2.063058, 1e-6);
  // the other strengths do not depend on the code
  EXPECT_NEAR(c.GetFcd(), 11.333333, 1e-6);
  EXPECT_NEAR(c.GetFctd(), 0.876800, 1e-6);
}

// A fresh Steel is built after each code change. Both passes give the same fyd and fyd.red, so the
// code switch only reaches concrete bond.
TEST_F(MaterialTest, SteelB500BStrengthsUnderBothCodes) {
  for (int code : {0, 1}) {
    context.GetDesignSettings().DesignCode = code;
    const Material s = Steel();
    // fyd = 500 / 1.15 = 434.782609; fyd.red = 434.782609 · 0.8 = 347.826087
    EXPECT_NEAR(s.GetFyd(), 434.782609, 1e-6);
    EXPECT_NEAR(s.GetFydRed(), 347.826087, 1e-6);
  }
}

// Up to fck 50, fctm is 0.3·fck^(2/3). Above that it is 2.12·ln(1 + (fck + 8)/10), so fck 60 uses
// 68/10. fck 0 takes the power branch and gives 0.
TEST_F(MaterialTest, TensileStrengthAboveC50UsesTheLogarithm) {
  struct Case { const char* name; double fck, fctm; };
  const Case cases[] = {
      {"0.3 · 50^(2/3) = 0.3 · 13.572088", 50.0, 4.071626},
      {"2.12 · ln(1 + 68/10) = 2.12 · 2.054124", 60.0, 4.354742},
      {"2.12 · ln(1 + 98/10) = 2.12 · 2.379546", 90.0, 5.044638},
      {"fck 0.0", 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Material m;
    m.Fck = c.fck;
    EXPECT_NEAR(m.GetFctm(), c.fctm, 1e-6) << c.fck;
  }
}

// The flag true gives max(0.5, 0.7 − fck/200): 20 → 0.6 and 60 → 0.4, which is raised to 0.5. The
// flag false gives 0.75·min(1, 1.1 − fck/500): 20 → 1.06 capped to 1, so 0.75; 60 → 0.98, so
// 0.735.
TEST_F(MaterialTest, StrengthReductionNu) {
  struct Case { const char* name; double fck, corbel, other; };
  const Case cases[] = {
      {"max(0.5, 0.7 − 0.1); min(0.75, 0.75 · 1.06)", 20.0, 0.6, 0.75},
      {"max(0.5, 0.4); 0.75 · (1.1 − 0.12)", 60.0, 0.5, 0.735},
      {"0.75 · (1.1 − 0.18)", 90.0, 0.5, 0.69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Material m;
    m.Fck = c.fck;
    EXPECT_NEAR(m.GetNu(true), c.corbel, 1e-12) << c.fck;
    EXPECT_NEAR(m.GetNu(false), c.other, 1e-12) << c.fck;
  }
}

// GammaC 1.3 replaces 1.5 in fcd, fctd and fbd alike, so each scales by 1.5/1.3. fyd stays
// 500/1.15, showing that the steel strength does not use GammaC.
TEST_F(MaterialTest, PartialFactorsChangeEveryConcreteStrength) {
  context.Factors.GammaC = 1.3;
  const Material c;
  EXPECT_NEAR(c.GetFcd(), 20.0 * 0.85 / 1.3, 1e-9);
  EXPECT_NEAR(c.GetFctd(), 0.85 * 1.547293 / 1.3, 1e-6);
  EXPECT_NEAR(c.GetFbd(true), 2.25 * 1.547293 / 1.3, 1e-6);
  EXPECT_NEAR(Steel().GetFyd(), 434.782609, 1e-6);  // steel unaffected
}

// A record starts with its kind and name; a kind-2 record then has two numbers, the last being
// Fck, and a kind-4 record three, the last two being Fyk and Fyk2. Reading fills only the fields
// its kind carries, so the others keep their defaults. WriteText prints six decimals and ends with
// CRLF, and its output reads back equal. A non-numeric value makes ReadText return false.
TEST_F(MaterialTest, RecordRoundTripByKind) {
  TextStream in;
  in.OpenText("2 C30/37 33000000 30\r\n4 B500A 200000000 500 450\r\n");
  Material c, s;
  ASSERT_TRUE(c.ReadText(in));
  ASSERT_TRUE(s.ReadText(in));
  EXPECT_EQ(c.Name, "C30/37");
  EXPECT_EQ(c.Fck, 30.0);
  EXPECT_EQ(c.Fyk, 500.0);  // a concrete record leaves the steel values
  EXPECT_EQ(s.Kind, Material::kReinforcement);
  EXPECT_EQ(s.Fyk, 500.0);
  EXPECT_EQ(s.Fyk2, 450.0);
  EXPECT_EQ(s.Fck, 20.0);

  TextWriter out;
  s.WriteText(out);
  EXPECT_EQ(out.Text(), "4 B500A 200000000.000000 500.000000 450.000000\r\n");
  TextStream back;
  back.OpenText(out.Text());
  Material s2;
  ASSERT_TRUE(s2.ReadText(back));
  EXPECT_TRUE(s2 == s);

  TextStream broken;
  broken.OpenText("2 C25/30 x 25");
  Material m;
  EXPECT_FALSE(m.ReadText(broken));
}
