#include <gtest/gtest.h>

#include "app/Language.h"
#include "app/MONTAK.h"
#include "app/NumberFormat.h"

namespace {

class NumberFormatTest : public ::testing::Test {
protected:
  void SetUp() override { ResetApp(); }
  void TearDown() override { ResetApp(); }
  static void UseLanguage(int language) {
    theApp().GuiLanguage = language;
    SetNumberLocale();
  }
};

TEST_F(NumberFormatTest, FormatNumberInBothSeparators) {
  struct Case {
    double value;
    int decimals;
    bool keepBlank;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {0.126, 2, false, "0.13", "0,13"},
      {0.126, 2, true, " 0.13", " 0,13"},
      {0.126, 12, false, "0.13", "0,13"},      // decimals outside 0..9 give two
      {-3.14159, 4, false, "-3.1416", "-3,1416"},
      {1234.5678, 0, false, "1235", "1235"},
      {2.5, 0, false, "3", "3"},               // exact half away from zero, not to even
      {0.125, 2, false, "0.13", "0,13"},       // 0.125 is exact in binary: a true tie
      {-0.125, 2, false, "-0.13", "-0,13"},
      {9.995, 2, false, "9.99", "9,99"},       // 9.995 is stored as 9.99499999…: no tie
      {99.95, 1, false, "100.0", "100,0"},     // 99.95 is stored as 99.9500000000000028…
      {0.5, 0, false, "1", "1"},
      {9.5, 0, false, "10", "10"},             // a tie that carries into a new digit
      {1.0 / 3.0, 9, false, "0.333333333", "0,333333333"},
  };
  for (const Case& c : cases) {
    UseLanguage(0);
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.keepBlank), c.english) << c.value << " " << c.decimals;
    UseLanguage(1);
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.keepBlank), c.german) << c.value << " " << c.decimals;
  }
  UseLanguage(2);  // Croatian writes a comma too
  EXPECT_EQ(FormatNumber(0.126, 2), "0,13");
  SetEnglishNumberLocale();
  EXPECT_EQ(FormatNumber(0.126, 2), "0.13");
}

TEST_F(NumberFormatTest, IntAndColourTexts) {
  UseLanguage(1);
  EXPECT_EQ(FormatInt(-42), "-42");
  EXPECT_EQ(ColourToText(0x0000FF), "RGB 255.0.0");       // red in the lowest byte
  EXPECT_EQ(ColourToText(0x785A10), "RGB 16.90.120");
}

}  // namespace
