// Numbers typed into the input pages and shown there, with the interface language's
// separator and never the process locale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "inputrules/InputNumbers.h"

namespace {

struct ParseCase {
  const char* text;
  char separator;
  bool accepted;
  double value;
};

TEST(InputNumbersTest, ParsesFiniteNumbersWithTheLanguagesSeparatorOnly) {
  const std::vector<ParseCase> cases = {
      {"12.5", '.', true, 12.5},
      {"12,5", ',', true, 12.5},
      {" 7 ", '.', true, 7.0},
      {"-5", '.', true, -5.0},
      {"+5", '.', true, 5.0},
      {"1e3", '.', true, 1000.0},
      {"2,5E-1", ',', true, 0.25},
      {",5", ',', true, 0.5},
      {"5.", '.', true, 5.0},
      {"-0", '.', true, 0.0},
      // The other separator: "," in English, "." in German.
      {"12,5", '.', false, 0},
      {"12.5", ',', false, 0},
      {"", '.', false, 0},
      {"   ", '.', false, 0},
      {"abc", '.', false, 0},
      {"12a", '.', false, 0},
      {"nan", '.', false, 0},
      {"NaN", ',', false, 0},
      {"inf", '.', false, 0},
      {"-inf", '.', false, 0},
      {"infinity", '.', false, 0},
      {"5-", '.', false, 0},
      {"5+", '.', false, 0},
      {"-", '.', false, 0},
      {".", '.', false, 0},
      {"1.2.3", '.', false, 0},
      {"0x10", '.', false, 0},
      {"1e", '.', false, 0},
      {"1e999", '.', false, 0},  // beyond double: not finite
      {"--5", '.', false, 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" with '" + c.separator + "'");
    double value = 99.0;
    EXPECT_EQ(ParseInterfaceNumber(c.text, c.separator, value), c.accepted);
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(value, c.value);
      EXPECT_FALSE(std::signbit(value) && value == 0.0);
    } else {
      EXPECT_EQ(value, 99.0);  // untouched
    }
  }
}

TEST(InputNumbersTest, FormatsSixSignificantDigitsWithTheSeparator) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  const std::vector<Case> cases = {
      {120.0, '.', "120"},
      {0.6, ',', "0,6"},
      {0.12, '.', "0.12"},
      {12.3456789, '.', "12.3457"},
      {-50.0, ',', "-50"},
      {-0.0, '.', "0"},
      {1000.0, ',', "1000"},
      {1234567.0, '.', "1.23457e+06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatInterfaceNumber(c.value, c.separator), c.text);
  }
}

TEST(InputNumbersTest, WhatIsShownReadsBack) {
  for (double value : {0.6, 2.0, 115.0, 12.3457, -30.0, 999.999})
    for (char separator : {'.', ','}) {
      double read = 0.0;
      ASSERT_TRUE(ParseInterfaceNumber(FormatInterfaceNumber(value, separator), separator, read));
      EXPECT_DOUBLE_EQ(read, value);
    }
}

}  // namespace
