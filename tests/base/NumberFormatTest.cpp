/*
 * Checks the number-to-text and number-to-int helpers: formatting with a chosen decimal separator,
 * the three rounding rules, metre-to-millimetre conversion and the clamping of any double, NaN and
 * infinities included, into the range of int. Each test walks a table of named rows, and
 * SCOPED_TRACE makes a failure report its row's name. The expected texts show that the helpers
 * round in different ways. FormatNumber rounds the stored binary value, while FormatRounded also
 * treats a value a hair below a half as that half.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/NumberFormat.h"

namespace {

// Each row is formatted twice, with '.' and with ',', and only the separator differs between the
// two expected texts. Rounding is away from zero on true ties, but on the stored value: 9.995 is
// held just below the tie and prints as 9.99. keepBlank true adds one leading space.
TEST(NumberFormatTest, FormatNumberInBothSeparators) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    bool keepBlank;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {"value 0.126, decimals 2, keepBlank false", 0.126, 2, false, "0.13", "0,13"},
      {"value 0.126, decimals 2, keepBlank true", 0.126, 2, true, " 0.13", " 0,13"},
      {"decimals outside 0..9 give two", 0.126, 12, false, "0.13", "0,13"},
      {"value -3.14159, decimals 4, keepBlank false", -3.14159, 4, false, "-3.1416", "-3,1416"},
      {"value 1234.5678, decimals 0, keepBlank false", 1234.5678, 0, false, "1235", "1235"},
      {"exact half away from zero, not to even", 2.5, 0, false, "3", "3"},
      {"0.125 is exact in binary: a true tie", 0.125, 2, false, "0.13", "0,13"},
      {"value -0.125, decimals 2, keepBlank false", -0.125, 2, false, "-0.13", "-0,13"},
      {"9.995 is stored as 9.99499999…: no tie", 9.995, 2, false, "9.99", "9,99"},
      {"99.95 is stored as 99.9500000000000028…", 99.95, 1, false, "100.0", "100,0"},
      {"value 0.5, decimals 0, keepBlank false", 0.5, 0, false, "1", "1"},
      {"a tie that carries into a new digit", 9.5, 0, false, "10", "10"},
      {"value 1.0 / 3.0, decimals 9, keepBlank false", 1.0 / 3.0, 9, false, "0.333333333", "0,333333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value and decimals are streamed into the failure message, because a row name alone does
    // not show the double that was actually stored.
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.keepBlank, '.'), c.english) << c.value << " " << c.decimals;
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.keepBlank, ','), c.german) << c.value << " " << c.decimals;
  }
}

// ColourToText prints the lowest byte first: 0x785A10 gives 0x10 = 16, then 0x5A = 90, then 0x78 =
// 120.
TEST(NumberFormatTest, IntAndColourTexts) {
  // Whatever the interface language: a colour text has no decimal separator to take.
  EXPECT_EQ(FormatInt(-42), "-42");
  EXPECT_EQ(ColourToText(0x0000FF), "RGB 255.0.0");       // red in the lowest byte
  EXPECT_EQ(ColourToText(0x785A10), "RGB 16.90.120");
}

// RoundToInt breaks an exact half toward zero (2.5 gives 2, -2.5 gives -2), unlike FormatNumber.
// Round2 and Round3 scale by 100 or 1000, add 0.5 only when the flag is set, then cut toward zero,
// so -1.236 gives -1.23.
TEST(NumberFormatTest, RoundToIntRound2Round3) {
  struct Case {
    const char* name;
    double x;
    int expected;
  };
  // Nearest integer, an exact half toward zero; negatives mirror the positives.
  const Case ints[] = {
      {"x 2.5", 2.5, 2}, {"x 2.51", 2.51, 3}, {"x 2.9999999", 2.9999999, 3}, {"x 2.49", 2.49, 2}, {"x 0.0", 0.0, 0},
      {"x -2.5", -2.5, -2}, {"x -2.51", -2.51, -3},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
  }

  EXPECT_DOUBLE_EQ(Round2(1.236, false), 1.23);  // 123.6 cut to 123
  EXPECT_DOUBLE_EQ(Round2(1.236, true), 1.24);   // 123.6 + 0.5 = 124.1, cut to 124
  EXPECT_DOUBLE_EQ(Round2(1.234, true), 1.23);   // 123.4 + 0.5 = 123.9, cut to 123
  EXPECT_DOUBLE_EQ(Round2(-1.236, false), -1.23);
  EXPECT_DOUBLE_EQ(Round3(0.12345, false), 0.123);
  EXPECT_DOUBLE_EQ(Round3(0.1236, true), 0.124);  // 123.6 + 0.5 = 124.1, cut to 124
}

// Positive lengths round a half millimetre up (0.0005 m gives 1). Negative lengths are cut toward
// zero, so -0.0004 m gives 0 and not -0.
TEST(NumberFormatTest, MetresToMillimetres) {
  struct Case {
    const char* name;
    double metres;
    int millimetres;
  };
  const Case cases[] = {
      {"below half a millimetre", 0.0004, 0},
      {"half a millimetre goes up", 0.0005, 1},
      {"metres 0.1234", 0.1234, 123},
      {"123.5 mm: the half goes up", 0.1235, 124},
      {"123.49 mm", 0.12349, 123},
      {"metres 0.3", 0.3, 300},
      {"from 2 m up a single-precision step lost a millimetre here", 2.008, 2008},
      {"metres 2.018", 2.018, 2018},
      {"4094.5 mm goes up", 4.0945, 4095},
      {"8123.5 mm goes up", 8.1235, 8124},
      {"metres 12.345", 12.345, 12345},
      {"metres -0.0004", -0.0004, 0},
      {"negative lengths are cut toward zero: -123.6 mm gives -123", -0.1236, -123},
      {"metres -0.123", -0.123, -123},
      {"metres -2.5", -2.5, -2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MetresToMillimetres(c.metres), c.millimetres) << c.metres;
  }
}

// Values read from files reach these conversions: whatever comes, the result is an int
// held to its range, never undefined behaviour.
TEST(NumberFormatTest, ConversionsToIntAreHeldToTheRangeOfInt) {
  // These limits are the saturation targets that every conversion below must reach rather than
  // overflow.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double x;
    int clamped;     // ClampToInt: cut toward zero
    int rounded;     // RoundToInt
    int millimetres; // MetresToMillimetres of x metres
  };
  // NaN gives 0 from all three conversions. Values past either end saturate, and 2147483647.6
  // stays kMax even though rounding would go past it.
  const Case cases[] = {
      {"NaN", nan, 0, 0, 0},
      {"+inf", inf, kMax, kMax, kMax},
      {"-inf", -inf, kMin, kMin, kMin},
      {"1e300", 1e300, kMax, kMax, kMax},
      {"-1e300", -1e300, kMin, kMin, kMin},
      {"just above the largest int", 2147483647.6, kMax, kMax, kMax},
      {"just below the smallest int", -2147483648.6, kMin, kMin, kMin},
      {"largest int", 2147483647.0, kMax, kMax, kMax},
      {"smallest int", -2147483648.0, kMin, kMin, kMin},
      {"ordinary", 2.7, 2, 3, 2700},
      {"ordinary negative", -2.7, -2, -3, -2700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClampToInt(c.x), c.clamped);
    EXPECT_EQ(RoundToInt(c.x), c.rounded);
    EXPECT_EQ(MetresToMillimetres(c.x), c.millimetres);
  }
}

// FormatRounded lets a value held just below a half, such as (0.03 + 0.0125) * 1000, round as the
// half. 42.4996 still gives 42, so the allowance is far narrower than 4e-4. Zero, negative zero
// and tiny negatives print with no minus sign.
TEST(NumberFormat, RoundedHalvesGoAwayFromZeroDespiteRoundingNoise) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      // p = cv2 − 5 mm = 30 mm, plus the element allowance 12.5 mm: 42.5 mm, held a hair
      // below by the machine, is shown as 43.
      {"p + 12.5 mm with p = 30 mm", (0.03 + 0.0125) * 1000.0, 0, '.', "43"},
      {"cv of p = 30 mm from the cover", ((0.035 - 0.005) + 0.0125) * 1000.0, 0, '.', "43"},
      {"exact half", 42.5, 0, '.', "43"},
      {"noise above a half", 52.50000000000001, 0, '.', "53"},
      {"a true value below the half", 42.4996, 0, '.', "42"},
      {"below the half", 42.49, 0, '.', "42"},
      {"cover 35 mm", 35.0, 0, '.', "35"},
      {"two decimals", 0.1 + 0.025 - 1e-15, 2, '.', "0.13"},
      {"tenths", 31.25, 1, '.', "31.3"},
      {"tenths, German", 30.5, 1, ',', "30,5"},
      {"0.15 with one decimal", 0.15, 1, '.', "0.2"},  // held as 0.1499999999999999944
      {"zero", 0.0, 0, '.', "0"},
      {"negative zero", -0.0, 1, '.', "0.0"},
      {"small negative is no -0", -0.0004, 0, '.', "0"},
      {"negative", -42.49999999999999, 0, '.', "-43"},
      {"negative half", -42.5, 0, '.', "-43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatRounded(c.value, c.decimals, c.separator), c.text);
  }
  // The test fixes no text for NaN. It only requires FormatRounded to agree with FormatNumber
  // there.
  EXPECT_EQ(FormatRounded(std::nan(""), 0, '.'), FormatNumber(std::nan(""), 0, false, '.'));
}

}  // namespace
