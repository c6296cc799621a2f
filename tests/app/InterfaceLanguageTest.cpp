/*
 * Checks that the interface language number decides the language code and the decimal separator,
 * and that FormatNumber then uses that separator. Both values are read from the shared application
 * object, so each test resets it before and after.
 */
#include <gtest/gtest.h>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"

namespace {

class InterfaceLanguageTest : public ::testing::Test {
protected:
  void SetUp() override { ResetApp(); }
  void TearDown() override { ResetApp(); }
  static void UseLanguage(int language) {
    theApp().GuiLanguage = language;
    // DecimalSeparator is checked only after SetNumberLocale, so the language is set before
    // calling it.
    SetNumberLocale();
  }
};

TEST_F(InterfaceLanguageTest, CodesAndSeparatorsByLanguage) {
  struct Case {
    const char* name;
    int language;
    const char* code;
    char separator;
  };
  // Languages 3 and 5 get no code but a comma; language 6 gets no code and the point.
  const Case cases[] = {
      {"language 0", 0, "en", '.'}, {"language 1", 1, "de", ','}, {"language 2", 2, "hr", ','},
      {"language 3", 3, "", ','}, {"language 5", 5, "", ','}, {"language 6", 6, "", '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    SetNumberLocale();
    EXPECT_EQ(GetLanguageCode(), c.code) << c.language;
    EXPECT_EQ(theApp().DecimalSeparator, c.separator) << c.language;
  }
}

// FormatNumber without a separator takes the interface language's.
TEST_F(InterfaceLanguageTest, FormatNumberTakesTheSeparatorOfTheInterfaceLanguage) {
  UseLanguage(0);
  EXPECT_EQ(FormatNumber(0.126, 2), "0.13");
  // With the third argument true, -0.125 at two places gives -0.13 with a leading blank.
  EXPECT_EQ(FormatNumber(-0.125, 2, true), " -0.13");
  UseLanguage(1);
  EXPECT_EQ(FormatNumber(0.126, 2), "0,13");
  EXPECT_EQ(FormatNumber(-0.125, 2, true), " -0,13");
  UseLanguage(2);  // Croatian writes a comma too
  EXPECT_EQ(FormatNumber(0.126, 2), "0,13");
  // This forces the point while GuiLanguage is still 2.
  SetEnglishNumberLocale();
  EXPECT_EQ(FormatNumber(0.126, 2), "0.13");
}

}  // namespace
