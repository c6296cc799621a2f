/*
 * Checks how the language is chosen at start-up. A switch on the command line comes first, then
 * the stored Start switch, then German. The dialog is shown only on a first start, when both
 * strings are empty. A dialog choice maps to a language and to the switch that is stored. The
 * dialog entry is preselected from the user's locale, which is read from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LanguageChoice.h"
#include "ScopedEnv.h"

namespace {
// Each choice pairs a language number with a resource file name; German's name is empty.
const LanguageChoice kEnglish{0, "montak.en.xrs"};
const LanguageChoice kGerman{1, ""};
const LanguageChoice kCroatian{2, "montak.hr.xrs"};
}  // namespace

TEST(LanguageChoice, CommandLineThenStoredSwitchThenGerman) {
  struct Case {
    const char* name;
    const char* commandLine;
    const char* start;
    bool asks;
    LanguageChoice expected;
  };
  // Only the first three characters of the command line are compared, and case matters: "-enx"
  // gives English, "-EN" gives German. A path or an unknown key hands the decision to Start. Start
  // must match a switch exactly, otherwise German is used. "-us" counts as English.
  const Case cases[] = {
      {"switch and a document", "-en /home/u/wall.mtk", "", false, kEnglish},
      {"commandLine -us", "-us", "", false, kEnglish},
      {"the command line wins over Start", "-hr", "-de", false, kCroatian},
      {"commandLine -de x.mtk", "-de x.mtk", "-en", false, kGerman},
      {"path only: Start decides", "/home/u/wall.mtk", "-hr", false, kCroatian},
      {"path only, no Start: German, no dialog", "/home/u/wall.mtk", "", false, kGerman},
      {"Start not one of the four: German, no dialog", "", "-pl", false, kGerman},
      {"no command line: Start decides", "", "-en", false, kEnglish},
      {"first start: the dialog", "", "", true, kGerman},
      {"key \"-e\" (shorter than three) is no switch", "-e", "-hr", false, kCroatian},
      {"only the first three characters count", "-enx", "", false, kEnglish},
      {"case matters", "-EN", "", false, kGerman},
      {"key \"-in\": Start decides", "-init", "-us", false, kEnglish},
      {"Start must be exactly one of the four", "-init", "-EN", false, kGerman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(std::string(c.commandLine) + " | " + c.start);
    EXPECT_EQ(AsksForLanguage(c.commandLine, c.start), c.asks);
    // A case that opens the dialog takes its language from LanguageFromDialog instead, so
    // LanguageKey is checked only here.
    if (!c.asks) {
      EXPECT_EQ(LanguageFromKey(LanguageKey(c.commandLine, c.start)), c.expected);
    }
  }
}

TEST(LanguageChoice, DialogChoiceGivesLanguageAndStoredSwitch) {
  struct Case {
    const char* name;
    int choice;
    LanguageChoice expected;
    const char* start;
  };
  // Choices 3 to 5 store their own switches but run in German; choices out of range store nothing.
  const Case cases[] = {
      {"choice 0", 0, kEnglish, "-en"}, {"choice 1", 1, kGerman, "-de"}, {"choice 2", 2, kCroatian, "-hr"},
      {"choice 3", 3, kGerman, "-pl"}, {"choice 4", 4, kGerman, "-cz"}, {"choice 5", 5, kGerman, "-it"},
      {"choice 6", 6, kGerman, ""}, {"choice -1", -1, kGerman, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(LanguageFromDialog(c.choice), c.expected);
    EXPECT_EQ(StartSwitchForChoice(c.choice), c.start);
  }
}

TEST(LanguageChoice, PreselectionFromSystemLanguage) {
  struct Case {
    const char* name;
    const char* locale;
    int index;
  };
  // Only the language part before '_', '.' or '@' matters, and it is compared without case, so
  // "PL_pl" gives 3. "sr" counts as Croatian, while "csb" is not "cs". C, POSIX, an empty locale
  // and other languages give 0.
  const Case cases[] = {
      {"locale pl_PL.UTF-8", "pl_PL.UTF-8", 3}, {"locale cs", "cs", 4}, {"locale cs_CZ.UTF-8", "cs_CZ.UTF-8", 4},
      {"locale de", "de", 1}, {"locale de_AT", "de_AT", 1}, {"locale it_IT@euro", "it_IT@euro", 5},
      {"locale hr", "hr", 2}, {"locale hr_HR.UTF-8", "hr_HR.UTF-8", 2}, {"locale sr_RS@latin", "sr_RS@latin", 2},
      {"locale en_US.UTF-8", "en_US.UTF-8", 0}, {"locale fr_FR.UTF-8", "fr_FR.UTF-8", 0}, {"locale C", "C", 0},
      {"locale C.UTF-8", "C.UTF-8", 0}, {"locale POSIX", "POSIX", 0}, {"no locale", "", 0},
      {"locale PL_pl", "PL_pl", 3}, {"locale csb_PL", "csb_PL", 0},  // Kashubian is not Czech
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(PreselectedLanguage(c.locale), c.index);
  }
}

TEST(LanguageChoice, UserLocaleFollowsPosixPrecedence) {
  const ScopedEnv env{"LC_ALL", "LC_MESSAGES", "LANG"};
  // LC_ALL comes before LC_MESSAGES, which comes before LANG. A variable set to empty is passed
  // over, and when all three are unset the result is empty.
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
