/*
 * Checks the section drawing's text helpers as pure functions: the load line, with the corbel's
 * horizontal load added, the verification line of a ratio against 1.0, and the split of a QSR
 * design text into three lines. Each call passes its decimal separator, so no document is needed.
 */
#include "jointdrawing/SectionTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoadLine, NamesTheLoadAndItsValue) {
  // A zero load gives the name alone, with no value or unit.
  EXPECT_EQ(LoadLine(false, 0.0, '.'), " vEd");
  // 12.345 is shown with two decimals, as 12.35.
  EXPECT_EQ(LoadLine(false, 12.345, '.'), " vEd = 12.35 kN/m");
  // corbel: hEd = 0.2 · 50 = 10 kN/m
  EXPECT_EQ(LoadLine(true, 50.0, ','), "       vEd = 50,00 kN/m, hEd  = 10,00 kN/m");
  // The corbel at zero load names both loads without values.
  EXPECT_EQ(LoadLine(true, 0.0, '.'), "       vEd, hEd ");
}

TEST(RatioLine, OneFailsFromOnePointZeroZeroZeroOne) {
  struct Case {
    const char* name;
    double ratio;
    bool failed;
    const char* text;
  };
  // Exactly 1.0 passes. A ratio above 1 that would print as 1.00 fails and shows enough digits to
  // stand above 1.
  const Case cases[] = {
      {"1.0000 passes", 1.0, false, "vEd / vRd = 1.00 \xE2\x89\xA4 1.0 \xE2\x9C\x94"},
      // above 1, however little, fails, with the digits that show it above 1
      {"1.0001 fails", 1.0001, true, "vEd / vRd = 1.0001 > 1.0 \xE2\x9C\x98  too high"},
      {"1.000004 fails", 1.000004, true, "vEd / vRd = 1.000004 > 1.0 \xE2\x9C\x98  too high"},
      {"1.004 fails", 1.004, true, "vEd / vRd = 1.004 > 1.0 \xE2\x9C\x98  too high"},
      {"1.02 fails", 1.02, true, "vEd / vRd = 1.02 > 1.0 \xE2\x9C\x98  too high"},
      {"half", 0.5, false, "vEd / vRd = 0.50 \xE2\x89\xA4 1.0 \xE2\x9C\x94"},
      // No resistance: no quotient.
      {"infinite", HUGE_VAL, true, "vEd / vRd = \xE2\x88\x9E > 1.0 \xE2\x9C\x98  too high"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VerificationLine line = RatioLine("vEd / vRd", c.ratio, "too high", '.');
    EXPECT_EQ(line.failed, c.failed);
    EXPECT_EQ(line.text, c.text);
  }
}

TEST(SplitQsrDesignText, PlusAndTheAreaGoToLinesOfTheirOwn) {
  struct Case {
    const char* name;
    const char* text;
    std::array<const char*, 3> lines;
  };
  // The first line keeps the text before " + ". The second line runs up to the area. The area,
  // whether the text names asw or as.QSR first, goes to the third line behind three blanks. A part
  // that is missing leaves its line empty.
  const Case cases[] = {
      {"two kinds", "\xCE\xA3 12 x QSR-2/10/135-200 + 6 x QSR-3/10/135-300, as.QSR = 3.93 cm\xC2\xB2/m",
       {"\xCE\xA3 12 x QSR-2/10/135-200 ", "+ 6 x QSR-3/10/135-300, ", "   as.QSR = 3.93 cm\xC2\xB2/m"}},
      {"one kind", "\xCE\xA3 5 x QSR-3/10/135-300, as.QSR = 2.62 cm\xC2\xB2/m",
       {"\xCE\xA3 5 x QSR-3/10/135-300, ", "", "   as.QSR = 2.62 cm\xC2\xB2/m"}},
      {"asw before as.QSR", "a + b, asw = 1 as.QSR", {"a ", "+ b, ", "   asw = 1 as.QSR"}},
      {"neither", "no design", {"no design", "", ""}},
      {"empty", "", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<std::string, 3> lines = SplitQsrDesignText(c.text);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], c.lines[i]) << i;
  }
}

}  // namespace
