#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LanguageChoice.h"
#include "ScopedEnv.h"

namespace {
const LanguageChoice kEnglish{0, "montak.en.so"};
const LanguageChoice kGerman{1, ""};
const LanguageChoice kCroatian{2, "montak.hr.so"};
}  // namespace

TEST(LanguageChoice, CommandLineThenStoredSwitchThenGerman) {
  struct Case {
    const char* commandLine;
    const char* start;
    bool asks;
    LanguageChoice expected;
  };
  const Case cases[] = {
      {"-en /home/u/wall.mtk", "", false, kEnglish},  // switch and a document
      {"-us", "", false, kEnglish},
      {"-hr", "-de", false, kCroatian},            // the command line wins over Start
      {"-de x.mtk", "-en", false, kGerman},
      {"/home/u/wall.mtk", "-hr", false, kCroatian},  // path only: Start decides
      {"/home/u/wall.mtk", "", false, kGerman},       // path only, no Start: German, no dialog
      {"", "-pl", false, kGerman},                    // Start not one of the four: German, no dialog
      {"", "-en", false, kEnglish},
      {"", "", true, kGerman},                        // first start: the dialog
      {"-e", "-hr", false, kCroatian},                // key "-e" (shorter than three) is no switch
      {"-enx", "", false, kEnglish},                  // only the first three characters count
      {"-EN", "", false, kGerman},                    // case matters
      {"-init", "-us", false, kEnglish},              // key "-in": Start decides
      {"-init", "-EN", false, kGerman},               // Start must be exactly one of the four
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.commandLine) + " | " + c.start);
    EXPECT_EQ(AsksForLanguage(c.commandLine, c.start), c.asks);
    if (!c.asks) {
      EXPECT_EQ(LanguageFromKey(LanguageKey(c.commandLine, c.start)), c.expected);
    }
  }
}

TEST(LanguageChoice, DialogChoiceGivesLanguageAndStoredSwitch) {
  struct Case {
    int choice;
    LanguageChoice expected;
    const char* start;
  };
  const Case cases[] = {
      {0, kEnglish, "-en"}, {1, kGerman, "-de"}, {2, kCroatian, "-hr"}, {3, kGerman, "-pl"},
      {4, kGerman, "-cz"},  {5, kGerman, "-it"}, {6, kGerman, ""},      {-1, kGerman, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(LanguageFromDialog(c.choice), c.expected);
    EXPECT_EQ(StartSwitchForChoice(c.choice), c.start);
  }
}

TEST(LanguageChoice, PreselectionFromSystemLanguage) {
  struct Case {
    const char* locale;
    int index;
  };
  const Case cases[] = {
      {"pl_PL.UTF-8", 3}, {"cs", 4},  {"cs_CZ.UTF-8", 4}, {"de", 1},         {"de_AT", 1},
      {"it_IT@euro", 5},  {"hr", 2},  {"hr_HR.UTF-8", 2}, {"sr_RS@latin", 2}, {"en_US.UTF-8", 0},
      {"fr_FR.UTF-8", 0}, {"C", 0},   {"C.UTF-8", 0},     {"POSIX", 0},       {"", 0},
      {"PL_pl", 3},       {"csb_PL", 0},  // Kashubian is not Czech
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(PreselectedLanguage(c.locale), c.index);
  }
}

TEST(LanguageChoice, UserLocaleFollowsPosixPrecedence) {
  const ScopedEnv env{"LC_ALL", "LC_MESSAGES", "LANG"};
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "pl_PL.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(UserLocaleName(), "pl_PL.UTF-8");  // an empty LC_ALL does not count
  setenv("LC_ALL", "cs_CZ", 1);
  EXPECT_EQ(UserLocaleName(), "cs_CZ");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(UserLocaleName(), "de_DE.UTF-8");
  unsetenv("LANG");
  EXPECT_EQ(UserLocaleName(), "");
}
