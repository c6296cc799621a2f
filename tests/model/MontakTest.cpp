/*
 * Tests Montak in four areas. The first is reading catalog records and selected-element records,
 * with their derived defaults and plausibility limits. The second is the free helpers that split
 * names, map codes to keys and short names and keep default element names. The third is the bar
 * formulas: bar area, lap and anchorage lengths, factors, hook and effective inner width. The
 * fourth is CheckLimits, which queries an ElementJoint for geometry, forces and resistance and
 * returns "OK" or the text of the first failing limit. FakeJoint answers every query from a public
 * field, so each case can move one answer off a passing setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/TextFile.h"
#include "model/ElementJoint.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "TestDesignContext.h"

namespace {

// Each test gets its own TestDesignContext; the Material objects built in BarFormulas take their
// strengths from it.
class MontakTest : public ::testing::Test {
protected:
  TestDesignContext context;
};

// Reads one catalog record of the given code.
Montak Catalog(int code, const std::string& record) {
  // The code is set before reading because the columns depend on it: the code 0, 4 and 24 records
  // below have other layouts than codes 3, 26 or 45.
  Montak m;
  m.MontakType = code;
  TextStream in;
  in.OpenText(record);
  // A failed read is recorded as a test failure, but the partly read element is still returned, so
  // the caller's field checks show what went wrong.
  EXPECT_TRUE(m.ReadCatalog(in)) << record;
  return m;
}

// A joint whose every answer is a field, set so that the default element passes.
struct FakeJoint : ElementJoint {
  // These defaults let a default Montak pass CheckLimits. They describe joint c, B2 0.3 with
  // covers of 0.03, sele 0.15 and selds 0.008 matching the element, governing resistance 100, and
  // nx limits of ±1000 around nx 0.
  JointSystemCode type = JointSystemCode::kWallSlabC;
  double B2 = 0.3, cv2 = 0.03, cv3 = 0.03, sele = 0.15, selds = 0.008, nx = 0.0;
  bool slabLeft = false;
  double anchorThickness = 1.0, anchorCover = 0.03, levelPlusHA = 0.0, governing = 100.0;
  bool clearHeightLarge = false;
  double clearHeight = 0.2, p2 = 0.05, p3 = 0.05, c2 = 0.04, c3 = 0.04, a2 = 0.05, maxB2 = 1.0;
  bool anchoredInB1 = false, fixed = false;
  double maxNx = 1000.0, minNx = -1000.0;
  std::string geometry = "OK";
  bool hasDocument = true;

  JointSystemCode GetType() const override { return type; }
  double GetB2() const override { return B2; }
  double GetCv2() const override { return cv2; }
  double GetCv3() const override { return cv3; }
  double GetSele() const override { return sele; }
  double GetSelds() const override { return selds; }
  bool IsSlabLeft() const override { return slabLeft; }
  double GetNx() const override { return nx; }
  double GetAnchorThickness() const override { return anchorThickness; }
  double GetAnchorCover() const override { return anchorCover; }
  double GetElementLevelPlusHA(const Montak*) const override { return levelPlusHA; }
  double GetGoverningResistance(const Montak*, int, int) const override { return governing; }
  bool IsClearHeightLarge(const Montak*) const override { return clearHeightLarge; }
  double GetClearHeight(const Montak*) const override { return clearHeight; }
  // Both positions come from p2 and p3; the "code 3 position" case lowers p2 to 0.03 to make the
  // width check fail.
  void GetElementPosition(const Montak*, double& x2, double& x3) const override { x2 = p2, x3 = p3; }
  double GetMinElementCover2(const Montak*) const override { return c2; }
  double GetMinElementCover3(const Montak*) const override { return c3; }
  double GetA2(const Montak*) const override { return a2; }
  double GetMaxB2ForElement(const Montak*) const override { return maxB2; }
  bool IsAnchoredInB1() const override { return anchoredInB1; }
  bool IsFixed() const override { return fixed; }
  double GetMaxNormalForce() const override { return maxNx; }
  double GetMinNormalForce(const Montak*) const override { return minNx; }
  std::string CheckGeometry(const Montak*) const override { return geometry; }
  bool HasCurrentDocument() const override { return hasDocument; }
  // Echoes the index, so a case can see which report text CheckLimits picked; for example, the
  // slab-left code check gives "text 83".
  std::string GetReportText(int n) const override { return "text " + std::to_string(n); }
};

}  // namespace

// Derived fields follow the rules in the case names. luemin can be raised (0.08 to 0.14 for code
// 0). hist comes from ls0 or t plus a lap length and is then bounded by hmin and hmax. In the
// fifth case, hmin 0.3 and hmax 0.2 give hist 0.2, and hmax is then reset to 0.74. ds picks lap
// and hook lengths from a table; an unlisted diameter such as 16 or 9 mm falls back to 0.32 for
// the lap.
TEST_F(MontakTest, CatalogRecordsByColumnsDefaultsAndClamps) {
  struct Case {
    const char* name;
    int code;
    const char* record;
    double hmin, hist, hmax, luemin, lueist, luemax, vist, b;
  };
  const Case cases[] = {
      {"code 0: hmin = 10 ds + t = 0.11, luemin = 10 ds = 0.08 raised to 0.14",
       0, "T00 09-08-15 115 30 150 8 90 170 320", 0.11, 0.17, 0.5, 0.14, 0.32, 0.7, 0.0, 0.09},
      {"code 3, ds 10: lueist = ls0 = 0.39, hist = 0.17",
       3, "T03 25-150 115 30 150 10 90 100 500 140 700", 0.1, 0.17, 0.5, 0.14, 0.39, 0.7, 0.0, 0.09},
      {"code 45, ds 12: lueist 0.46, hist t + 0.46, vist by band 0.46",
       45, "T39 12-15 115 30 150 12 90 100 740 70 740 100 500", 0.1, 0.49, 0.74, 0.07, 0.46, 0.74, 0.46, 0.09},
      {"code 45, ds 16: the defaults of an unlisted diameter, 0.32",
       45, "T39 16-15 115 30 150 16 90 100 740 70 740 100 500", 0.1, 0.35, 0.74, 0.07, 0.32, 0.74, 0.32, 0.09},
      // code 7, hmin column 50 stored as 0.07; ds 9 mm: lap 0.32 (no exact match), hook 0.39 (band)
      {"code 7", 7, "T06 09-15 115 30 150 9 90 50 500 70 700 100 500", 0.07, 0.17, 0.5, 0.07, 0.32, 0.7, 0.39, 0.09},
      // hmin above hmax: hist = min(max(0.17, 0.3), 0.2) = 0.2, then hmax = 0.74
      {"code 3", 3, "T03 30-20 115 30 150 8 90 300 200 140 700", 0.3, 0.2, 0.74, 0.14, 0.32, 0.7, 0.0, 0.09},
      {"code 24: no b column (b = B − 0.025), vist = vmin",
       24, "T24 08-15 110 30 150 8 100 500 140 700 120 400", 0.1, 0.17, 0.5, 0.14, 0.32, 0.7, 0.12, 0.085},
      {"code 26: hist = ls0 = 0.32, limited by lueist and luemin",
       26, "T26 08-15 115 30 150 8 90 100 500 140 700", 0.1, 0.32, 0.5, 0.14, 0.32, 0.7, 0.0, 0.09},
      {"code 4: B t e ds hist lueist vist",
       4, "T04 08-15 110 30 150 8 200 400 150", 0.11, 0.2, 0.5, 0.14, 0.4, 0.7, 0.15, 0.085},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.record);
    const Montak m = Catalog(c.code, c.record);
    // Every record, whatever its code, leaves L at 1.2.
    EXPECT_DOUBLE_EQ(m.L, 1.2);
    EXPECT_NEAR(m.hmin, c.hmin, 1e-12);
    EXPECT_NEAR(m.hist, c.hist, 1e-12);
    EXPECT_NEAR(m.hmax, c.hmax, 1e-12);
    EXPECT_NEAR(m.luemin, c.luemin, 1e-12);
    EXPECT_NEAR(m.lueist, c.lueist, 1e-12);
    EXPECT_NEAR(m.luemax, c.luemax, 1e-12);
    EXPECT_NEAR(m.vist, c.vist, 1e-12);
    EXPECT_NEAR(m.b, c.b, 1e-12);
  }
}

// The letter O inside the fourth field cannot be read as a number. The read fails and the stream
// itself is left failed, unlike the parsed-but-refused records in the next test.
TEST_F(MontakTest, CatalogRecordWithBrokenNumberFails) {
  Montak m;
  m.MontakType = 26;
  TextStream in;
  in.OpenText("T26 08-15 115 3O 150 8 90 100 500 140 700");
  EXPECT_FALSE(m.ReadCatalog(in));
  EXPECT_TRUE(in.Failed());
}

// 10 m is an inclusive bound: 10000 mm is read but 10001 mm is not. A hook of 0 is accepted while
// a negative hook is refused, and the E-type check on b = B − 0.025 refuses a box of 20 mm.
TEST_F(MontakTest, CatalogRecordsWithImplausibleLengthsAreRefused) {
  // Every length above 0 and at most 10 m (hook lengths may be 0); anything else makes the
  // record unusable, while the stream stays in step for the next record.
  struct Case {
    const char* name;
    int code;
    const char* record;
    bool read;
  };
  const Case cases[] = {
      {"plausible", 3, "T03 08-150 115 30 150 8 90 100 500 140 700", true},
      {"b 1e300 mm", 3, "T03 08-150 115 30 150 8 1e300 100 500 140 700", false},
      {"b 10 m", 3, "T03 08-150 115 30 150 8 10000 100 500 140 700", true},
      {"b above 10 m", 3, "T03 08-150 115 30 150 8 10001 100 500 140 700", false},
      {"spacing 0", 26, "T26 08-15 115 30 0 8 90 100 500 140 700", false},
      {"negative diameter", 26, "T26 08-15 115 30 150 -8 90 100 500 140 700", false},
      {"box depth 0", 26, "T26 08-15 115 0 150 8 90 100 500 140 700", false},
      {"hmin 0", 26, "T26 08-15 115 30 150 8 90 0 500 140 700", false},
      {"luemax 1e300 mm", 26, "T26 08-15 115 30 150 8 90 100 500 140 1e300", false},
      {"code 0 lap 0", 0, "T00 09-08-15 115 30 150 8 90 170 0", false},
      // the E types take b = B − 25 mm: a box of 20 mm has no inner width
      {"E box narrower than its walls", 24, "T24 08-15 20 30 150 8 100 500 140 700 120 400", false},
      {"hook 0", 24, "T24 08-15 110 30 150 8 100 500 140 700 0 0", true},
      {"negative hook", 24, "T24 08-15 110 30 150 8 100 500 140 700 -1 400", false},
      {"code 4 hook beyond 10 m", 4, "T04 08-15 110 30 150 8 200 400 20000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Montak m;
    m.MontakType = c.code;
    TextStream in;
    // " next" is appended after each record so the test can check that the reader used exactly the
    // record's fields.
    in.OpenText(std::string(c.record) + " next");
    EXPECT_EQ(m.ReadCatalog(in), c.read);
    // Even a refused record leaves the stream unfailed and positioned on the following word.
    EXPECT_FALSE(in.Failed());
    std::string word;
    EXPECT_TRUE(in.Word(word));
    EXPECT_EQ(word, "next");
  }
}

// These records are in metres, in the order that WriteText produces. Each one is refused, and the
// element still equals a default Montak, so nothing from a rejected record is kept.
TEST_F(MontakTest, SelectedElementRecordWithImplausibleLengthsIsRefused) {
  // The [SELMONTAK] record of a document: a spacing of 0 would make as = ds² π / 4 / e
  // infinite. The record is refused whole and the element keeps its lengths.
  const char* records[] = {
      "26 T26 08-15 1.2 0.115 0.03 0 0.008 0.09 0.1 0.17 0.5 0.1 0.32 0.7 0 0 0",
      "26 T26 08-15 1.2 0.115 0.03 0.15 0.008 1e300 0.1 0.17 0.5 0.1 0.32 0.7 0 0 0",
      "26 T26 08-15 1.2 0.115 0.03 0.15 0.008 0.09 0.1 0.17 0.5 0.1 0.32 0.7 0 -0.1 0",
      "26 T26 08-15 1.2 0.115 0.03 0.15 0.008 0.09 0.1 0.17 0.5 0.1 0.32",  // ends early
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    TextStream in;
    in.OpenText(record);
    Montak m;
    EXPECT_FALSE(m.ReadText(in));
    EXPECT_TRUE(m == Montak());
  }
  // An element that has no spacing all the same (set by hand) carries no bar area, so its
  // resistances are 0 and its checks fail instead of reading inf or NaN.
  Montak m;
  // With e set to 0 by hand, GetAs returns 0 rather than an infinite area.
  m.e = 0.0;
  EXPECT_EQ(m.GetAs(), 0.0);
}

// The name helpers split a name at its space, and names without a space give two empty parts.
// GetSectionKey gives "MK_T" plus two digits for codes with a section and an empty string for
// others such as 8 and 37. ParseTypeKey accepts keys with an "a" or "/" suffix where listed and
// returns 0 for unknown keys, including T10 without its slash.
TEST_F(MontakTest, NamesAndKeys) {
  EXPECT_EQ(GetNameFirstPart("T06 12-10-20"), "T06");
  EXPECT_EQ(GetNameSecondPart("T06 12-10-20"), "12-10-20");
  for (const char* name : {"T0", "T06", "T06x12"}) {
    EXPECT_EQ(GetNameFirstPart(name), "") << name;
    EXPECT_EQ(GetNameSecondPart(name), "") << name;
  }
  EXPECT_EQ(GetSectionKey(6), "MK_T06");
  EXPECT_EQ(GetSectionKey(48), "MK_T48");
  EXPECT_EQ(GetSectionKey(8), "");
  EXPECT_EQ(GetSectionKey(37), "");

  struct Key { const char* name; const char* key; int code; };
  const Key keys[] = {
      {"key T11", "T11", 11}, {"key T10/", "T10/", 10}, {"key T10", "T10", 0}, {"key T35a/", "T35a/", 35},
      {"key T42a/", "T42a/", 42}, {"key T37a/", "T37a/", 37}, {"key T06", "T06", 6}, {"key T38/", "T38/", 38},
      {"key T39", "T39", 39}, {"key T48", "T48", 48}, {"key T08", "T08", 0}, {"key x", "x", 0},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(ParseTypeKey(k.key), k.code) << k.key;
  }

  // The short name depends on the code and the wall–wall flag together: code 0 gives T02 or T01,
  // and 38 gives T39 or T38/. Pairs with no entry, such as 25 with true or 37 and 49 with false,
  // give T00.
  struct Short { const char* name; int code; bool wallWall; const char* key; };
  const Short shorts[] = {
      {"code 0, wallWall true", 0, true, "T02"}, {"code 0, wallWall false", 0, false, "T01"},
      {"code 10, wallWall false", 10, false, "T10a/"}, {"code 12, wallWall true", 12, true, "T11"},
      {"code 38, wallWall true", 38, true, "T39"}, {"code 38, wallWall false", 38, false, "T38/"},
      {"code 26, wallWall false", 26, false, "T26"}, {"code 25, wallWall true", 25, true, "T00"},
      {"code 13, wallWall false", 13, false, "T13/"}, {"code 37, wallWall false", 37, false, "T00"},
      {"code 49, wallWall false", 49, false, "T00"},
  };
  for (const Short& s : shorts) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(GetTypeShortName(s.code, s.wallWall), s.key) << s.code;
  }

  // 38 maps to 45 and 6 maps to 1, while 26 is its own partner.
  EXPECT_EQ(GetPartnerType(38), 45);
  EXPECT_EQ(GetPartnerType(26), 26);
  EXPECT_EQ(GetPartnerType(6), 1);

  // A name given for a code without an entry is ignored, so GetDefaultElementName(8) stays empty.
  SetDefaultElementName(26, "T26 08-15");
  SetDefaultElementName(8, "T08 x");  // no such code: ignored
  EXPECT_EQ(GetDefaultElementName(26), "T26 08-15");
  EXPECT_EQ(GetDefaultElementName(8), "");
}

// Lengths are written in metres with six decimals. An empty Name is written as the word Null and
// reads back as "Null", so the test clears it before comparing.
TEST_F(MontakTest, SelectedElementRecordRoundTrip) {
  Montak m;
  m.MontakType = 26;
  m.MainName = "T26";
  m.Name = "";
  TextWriter out;
  m.WriteText(out);
  EXPECT_EQ(out.Text(),
            "26 T26 Null 1.200000 0.115000 0.030000 0.150000 0.008000 0.090000 0.100000 0.170000 0.500000 "
            "0.100000 0.320000 0.700000 0.000000 0.000000 0.000000\r\n");
  TextStream in;
  in.OpenText(out.Text());
  Montak back;
  ASSERT_TRUE(back.ReadText(in));
  EXPECT_EQ(back.Name, "Null");
  back.Name = "";
  EXPECT_TRUE(back == m);
}

// A project keeps its element in six decimals of a metre; the catalog gives millimetres
// times 0.001. Read back, the element is the catalog's: the last bits of 0.085 differ,
// a micrometre does not.
TEST_F(MontakTest, AnElementReadBackFromItsFileIsTheCatalogsElement) {
  // 85 mm times 0.001 and the six-decimal 0.085 read back differ in their last bits, so operator==
  // fails. IsSameElement accepts that rounding in both directions but rejects a 1e-6 change of B
  // or a different Name.
  const Montak catalog = Catalog(11, "T11 085-08-15 85 30 150 8 60 100 500 140 700");
  TextWriter out;
  catalog.WriteText(out);
  TextStream in;
  in.OpenText(out.Text());
  Montak back;
  ASSERT_TRUE(back.ReadText(in));
  EXPECT_FALSE(back == catalog) << "the test needs a length whose bits differ";
  EXPECT_TRUE(back.IsSameElement(catalog));
  EXPECT_TRUE(catalog.IsSameElement(back));

  Montak wider = back;
  wider.B += 1e-6;
  EXPECT_FALSE(wider.IsSameElement(catalog));
  Montak renamed = back;
  renamed.Name = "085-08-20";
  EXPECT_FALSE(renamed.IsSameElement(catalog));
}

TEST_F(MontakTest, BarFormulas) {
  Material concrete;  // C20/25: fbd = 2.320940
  Material steel;
  steel.Kind = Material::kReinforcement;  // fyd.red = 347.826087
  Montak m;  // ds 8 mm, e 0.15, b 0.09
  // as = 0.008² · π / 4 / 0.15 = 3.351032e-4 m²/m
  EXPECT_NEAR(m.GetAs(), 3.351032e-4, 1e-10);
  // α = 1.0 (8 ds = 0.064 ≤ e − ds = 0.142); l0 = 0.002 · 347.826087 / 2.320940 = 0.299729
  EXPECT_NEAR(m.GetLapLength(&concrete, &steel, 1.0, 0, JointSystemCode::kWallSlabC, true), 0.299729, 1e-6);
  m.e = 0.06;  // 8 ds = 0.064 > 0.052: α = 1.4, l0 = 0.419621
  EXPECT_NEAR(m.GetLapFactor(JointSystemCode::kWallSlabC), 1.4, 1e-12);
  EXPECT_NEAR(m.GetLapLength(&concrete, &steel, 1.0, 0, JointSystemCode::kWallSlabC, true), 0.419621, 1e-6);
  // Without a concrete there is no bond strength, and the lap length comes back as 0.
  EXPECT_EQ(m.GetLapLength(nullptr, &steel, 1.0, 0, JointSystemCode::kWallSlabC, true), 0.0);
  m.e = 0.15;
  // The b − 2·ds test only applies to joint a, so with the same element joint c keeps α at 1.0.
  m.b = 0.07;  // joint a: 8 ds = 0.064 > b − 2 ds = 0.054
  EXPECT_NEAR(m.GetLapFactor(JointSystemCode::kWallWallA), 1.4, 1e-12);
  EXPECT_NEAR(m.GetLapFactor(JointSystemCode::kWallSlabC), 1.0, 1e-12);
  // lbd = 0.299729 · α1 0.7 · α5 1.0 = 0.209811
  EXPECT_NEAR(m.GetAnchorageLength(&concrete, &steel, 0.7, 1.0), 0.209811, 1e-6);

  // Code 26 gives 1.0 for either flag, while 35 with false and 6 with true both give 0.7.
  m.MontakType = 26;
  EXPECT_EQ(m.GetAlpha1(true), 1.0);
  EXPECT_EQ(m.GetAlpha1(false), 1.0);
  m.MontakType = 35;
  EXPECT_EQ(m.GetAlpha1(false), 0.7);
  m.MontakType = 6;
  EXPECT_EQ(m.GetAlpha1(true), 0.7);
  // hook: max(vmin, 8 ds) for code 6
  m.vmin = 0.05;
  // With vist at 0 the hook falls back to the rule: 8·0.008 = 0.064 exceeds vmin 0.05.
  m.vist = 0.0;
  EXPECT_NEAR(m.GetHook(), 0.064, 1e-12);
}

TEST_F(MontakTest, EffectiveInnerWidthOfCorbelBaseTypes) {
  Montak m;
  m.MontakType = 39;
  m.b = 0.2;
  m.ds = 0.010;
  m.e = 0.1;
  m.lueist = 0.4;
  // r = 0.2 − 2 · 0.015 / 0.1 · (0.4 + 0.03) = 0.2 − 0.129 = 0.071, raised to m = 0.095
  EXPECT_NEAR(m.GetEffectiveD5(), 0.095, 1e-12);
  m.lueist = 0.05;  // e − c1 + 0.0001 = 0.0801 > ls: b itself
  EXPECT_NEAR(m.GetEffectiveD5(), 0.2, 1e-12);
  // Code 26 gets no reduction: b is returned even with ls 0.4, which cut b to 0.071 for code 39.
  m.MontakType = 26;
  m.lueist = 0.4;
  EXPECT_NEAR(m.GetEffectiveD5(), 0.2, 1e-12);
}

// Checks run in a fixed order and only the first failing limit's text is returned. A case
// therefore fails exactly one check, and the exact string is compared, spacing included. With full
// false the anchorage check is skipped: the same joint that gives "h" with full true gives "OK".
// The corbel joint reports h.min and h.max where other joints report B2.min and B2.max.
TEST_F(MontakTest, CheckLimitsNamesTheFirstFailingLimit) {
  struct Case {
    const char* what;
    std::function<void(FakeJoint&, Montak&)> change;
    bool full;
    std::string expected;
  };
  const Case cases[] = {
      {"passes", [](FakeJoint&, Montak&) {}, true, "OK"},
      {"no resistance", [](FakeJoint& j, Montak&) { j.governing = 0.0; }, true, "vEd"},
      // clear height 0.30 asks for B = 0.085
      {"box width, 8 mm", [](FakeJoint& j, Montak& m) { j.clearHeightLarge = true, j.clearHeight = 0.3, m.B = 0.11; }, true, "Ø, B"},
      {"box width, 12 mm", [](FakeJoint& j, Montak& m) { j.clearHeightLarge = true, j.clearHeight = 0.3, m.B = 0.11, m.ds = j.selds = 0.012; }, true, "B"},
      {"box width fits", [](FakeJoint& j, Montak& m) { j.clearHeightLarge = true, j.clearHeight = 0.3, m.B = 0.085; }, true, "OK"},
      {"clear height too large", [](FakeJoint& j, Montak&) { j.clearHeightLarge = true, j.clearHeight = 0.45; }, true, "b.max = 438.75"},
      // code 3: 0.3 − 0.06 − 0.064 − 0.016 + 0.025 = 0.185 > b 0.09
      {"code 3 width", [](FakeJoint& j, Montak& m) { j.clearHeightLarge = true, j.clearHeight = 0.3, m.MontakType = 3; }, true, "Ø, B"},
      // h2 = 0.3 − 0.23 = 0.07 < 0.8 · 0.115 = 0.092
      {"code 3 heights", [](FakeJoint& j, Montak& m) { j.clearHeightLarge = true, j.clearHeight = 0.3, m.MontakType = 3, m.b = 0.19; }, true, "Ø, B, h1/h2"},
      {"spacing", [](FakeJoint& j, Montak&) { j.sele = 0.2; }, true, "e, Ø"},
      {"diameter", [](FakeJoint& j, Montak&) { j.selds = 0.01; }, true, "Ø, e"},
      {"slab left without document", [](FakeJoint& j, Montak&) { j.slabLeft = true, j.hasDocument = false; }, true, "pDoc"},
      {"slab left, code not allowed", [](FakeJoint& j, Montak&) { j.slabLeft = true; }, true, "text 83"},
      {"slab left, code 26", [](FakeJoint& j, Montak& m) { j.slabLeft = true, m.MontakType = 26; }, true, "OK"},
      // code 3 in joint c: w = 0.04 + 0.04 + 0.09 + 0.025 = 0.195
      {"code 3 joint width", [](FakeJoint& j, Montak& m) { j.B2 = 0.19, m.MontakType = 3; }, true, "B2.min =  195"},
      {"code 3 position", [](FakeJoint& j, Montak& m) { j.p2 = 0.03, m.MontakType = 3; }, true, "B"},
      // joint b, two rows: w = 0.23 + 0.06 + 0.02 − 0.025 = 0.285
      {"two rows", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kWallWallB, j.B2 = 0.28; }, true, "B2.min = 285"},
      {"a2", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kSlabSlabF, j.a2 = 0.01; }, true, "a2.min"},
      // w = 0.04 + 0.115 + 0.04 = 0.195
      {"covers", [](FakeJoint& j, Montak&) { j.B2 = 0.19; }, true, "B2.min = 195"},
      {"covers, corbel", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kCorbel, j.B2 = 0.19; }, true, "h.min = 195"},
      // w = 0.05 + 0.115 + 0.05 = 0.215
      {"positions", [](FakeJoint& j, Montak&) { j.c2 = j.c3 = 0.01, j.B2 = 0.2; }, true, "B2.min = 215"},
      {"largest B2", [](FakeJoint& j, Montak&) { j.maxB2 = 0.25; }, true, "B2.max = 250"},
      {"largest h, corbel", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kCorbel, j.maxB2 = 0.25; }, true, "h.max = 250"},
      // 0.03 + 0.17 − 0.0001 > 0.15
      {"anchorage", [](FakeJoint& j, Montak&) { j.anchoredInB1 = true, j.anchorThickness = 0.15; }, true, "h"},
      {"anchorage, no full check", [](FakeJoint& j, Montak&) { j.anchoredInB1 = true, j.anchorThickness = 0.15; }, false, "OK"},
      // vist 0.5 > 0 + 0.3 − 0.0125 − 0.1 = 0.1875
      {"hook", [](FakeJoint& j, Montak& m) { j.type = JointSystemCode::kWallSlabE, j.fixed = true, m.vist = 0.5; }, true, "v"},
      {"largest nx", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kWallWallA, j.nx = 10.0, j.maxNx = 5.0; }, true, "nx.Ed.max = 5"},
      {"smallest nx", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kWallWallA, j.nx = 10.0, j.minNx = 20.0; }, true, "nx.Ed.min = 20"},
      {"largest ls", [](FakeJoint&, Montak& m) { m.lueist = 0.701; }, true, "ls.max = 700"},
      {"smallest ls", [](FakeJoint&, Montak& m) { m.lueist = 0.05; }, true, "ls.min = 100"},
      {"corbel geometry", [](FakeJoint& j, Montak&) { j.type = JointSystemCode::kCorbel, j.geometry = "lc.min"; }, true, "lc.min"},
  };
  // A fresh FakeJoint and a default Montak are built for each case, so one case's changes never
  // carry into the next.
  for (const Case& c : cases) {
    FakeJoint joint;
    Montak element;
    c.change(joint, element);
    EXPECT_EQ(element.CheckLimits(joint, c.full), c.expected) << c.what;
  }
}

// The constant is compared as raw bytes, so the check does not depend on how the source file is
// encoded.
TEST(Montak, CheckMarkIsTheHeavyCheckMark) {
  // U+2714 in UTF-8: 1110 0010, 10 011100, 10 010100.
  EXPECT_EQ(std::string(CheckMark), "\xE2\x9C\x94");
}
