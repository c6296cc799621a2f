/*
 * Tests the help, context-help and licence pages the application opens, the program call a restart
 * builds, and the titles of the design codes. The fixture resets the application, installs it in
 * /opt/montak and swaps its own-window opener for a recorder, so each test compares the recorded
 * URIs instead of showing a window. The last two tests point the install folder at the source
 * tree, reading the shipped language files and checking the shipped pages with a Python script.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "WarningCapture.h"
#include "app/MONTAK.h"
#include "app/StartProgram.h"

namespace {

namespace fs = std::filesystem;

using Strings = std::vector<std::string>;

// The application installed in /opt/montak, its own HTML window recording the pages.
class MONTAKHelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    theApp().Settings.SetExePath("/opt/montak");
    // Each opened URI is appended, so a test sees every page in order; returning true reports the
    // page as shown.
    theApp().OpenInOwnWindow = [this](const std::string& uri) {
      shown.push_back(uri);
      return true;
    };
  }
  void TearDown() override { ResetApp(); }
  Strings shown;
};

TEST_F(MONTAKHelpTest, TheHelpOfTheInterfaceLanguage) {
  // Languages 0, 1 and 2 select the folders help, helpger and helphr under the install folder,
  // each opening index.htm.
  const std::string expected[] = {"file:///opt/montak/help/index.htm", "file:///opt/montak/helpger/index.htm",
                              "file:///opt/montak/helphr/index.htm"};
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    // Clearing per language makes each check see exactly the one URI that call opened.
    shown.clear();
    theApp().GuiLanguage = language;
    EXPECT_TRUE(theApp().OnHelpFinder());
    EXPECT_EQ(shown, Strings{expected[language]});
  }
}

TEST_F(MONTAKHelpTest, ContextHelpTopics) {
  struct Case {
    const char* name;
    int control, jointCase;
    const char* topic;
  };
  // Only control 1123 leads to systems.htm, and only joint case 3 gives #corbel3; control 1122
  // with case 3 still gives intro.htm.
  const Case cases[] = {
      {"corbel button, other elements", 1123, 3, "systems.htm#corbel3"},
      {"corbel button, base type", 1123, 0, "systems.htm#corbel"},
      {"corbel button, any other case", 1123, 1, "systems.htm#corbel"},
      {"other button, case 3", 1122, 3, "intro.htm"},
      {"other button", 0, 0, "intro.htm"},
  };
  theApp().GuiLanguage = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ContextHelpTopic returns the page without a folder; ShowContextHelp prefixes the folder of
    // language 2, helphr.
    EXPECT_EQ(CMONTAKApp::ContextHelpTopic(c.control, c.jointCase), c.topic);
    shown.clear();
    EXPECT_TRUE(theApp().ShowContextHelp(c.control, c.jointCase));
    EXPECT_EQ(shown, Strings{std::string("file:///opt/montak/helphr/") + c.topic});
  }
}

TEST_F(MONTAKHelpTest, TheLicenceOnlyWithAMainWindow) {
  WarningCapture warnings;
  theApp().GuiLanguage = 2;
  // Without a main window the call fails, opens nothing and warns about nothing.
  EXPECT_FALSE(theApp().ShowLicenceAgreement());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(warnings.warnings.empty());
  // The installed browser is the program's own window.
  theApp().HasMainWindow = true;
  EXPECT_TRUE(theApp().ShowLicenceAgreement());
  // The licence page lies in help/ for language 2 too, marked by the hr in its name rather than by
  // a language folder.
  EXPECT_EQ(shown, Strings{"file:///opt/montak/help/lic.hr.htm"});
}

TEST_F(MONTAKHelpTest, ARestartStartsTheRunningProgramInTheInterfaceLanguage) {
  // A restart passes these texts; the call is made, not started (it would start the
  // test program itself).
  theApp().GuiLanguage = 2;
  const std::string exe = RunningProgramPath();
  EXPECT_EQ(exe, fs::read_symlink("/proc/self/exe").string());
  // Built with the running program and "-hr", the call is a Spawn whose arguments are the program
  // path followed by "-hr".
  const ProgramCall call = MakeProgramCall("", exe, "-hr", "", theApp().Settings.GetDefaultBrowserPath());
  EXPECT_EQ(call.kind, ProgramCall::Kind::Spawn);
  EXPECT_EQ(call.arguments, (Strings{exe, "-hr"}));
}

TEST_F(MONTAKHelpTest, CodeTitlesFromTheShippedLanguageFiles) {
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  theApp().LoadLanguageFile();
  const std::string eurocode = "EN 1992-1-1 / DIN EN 1992-1-1 + NA (Germany)";  // text 41 / text 37
  struct Case {
    const char* name;
    int code;
    std::string title;
  };
  // Codes 7 and -1 lie outside 0 to 4 and fall back to the title of code 0.
  const Case cases[] = {
      {"0 Eurocode", 0, eurocode},
      {"1", 1, "SIA 262 (Switzerland)"},
      {"2", 2, "\xC3\x96NORM B 1992-1-1 (Austria)"},
      {"3", 3, "PN-EN 1992-1-1 (Poland)"},
      {"4", 4, "DIN EN 1992-1-1 + NA (Germany)"},
      {"7 as 0", 7, eurocode},
      {"-1 as 0", -1, eurocode},
  };
  theApp().GuiLanguage = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().Settings.DesignCode = c.code;
    EXPECT_EQ(theApp().GetCodeTitle(), c.title);
  }
  // The titles follow GuiLanguage as well as the design code.
  theApp().GuiLanguage = 1;
  theApp().Settings.DesignCode = 1;
  EXPECT_EQ(theApp().GetCodeTitle(), "SIA 262 (Schweiz)");
  theApp().GuiLanguage = 2;
  theApp().Settings.DesignCode = 0;
  EXPECT_EQ(theApp().GetCodeTitle(), "EN 1992-1-1 / DIN EN 1992-1-1 + NA (Njema\xC4\x8Dka)");
}

TEST_F(MONTAKHelpTest, TheShippedHelpAndLicencePagesReadAsHtml5WithTheirAnchors) {
  // Every help and licence page the program opens exists in the source tree, which the
  // build copies beside the program; html5lib reads each without an error, and every link
  // between them finds its page and anchor (systems.htm#corbel, #corbel3 among them).
  AppSettings& s = theApp().Settings;
  s.SetExePath(MONTAK_SOURCE_DIR);
  std::string pages;
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    const fs::path help = s.GetHelpFilePath(language);
    // Four pages per language: the index, intro.htm and systems.htm beside it, and the licence
    // page.
    for (const fs::path& page : {help, help.parent_path() / "intro.htm", help.parent_path() / "systems.htm",
                                 fs::path(s.GetLicenceAgreementPath(language))}) {
      EXPECT_TRUE(fs::is_regular_file(page)) << page;
      // Paths are quoted and relative to the source tree, each preceded by a space, so they join
      // the command line as separate arguments.
      pages += " \"" + page.lexically_relative(MONTAK_SOURCE_DIR).string() + "\"";
    }
  }
  // 2>&1 sends the script's error output into the pipe, so a failure prints the script's messages.
  const std::string command = std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                              "/tests/app/check_help_html.py \"" + MONTAK_SOURCE_DIR + "\"" + pages + " 2>&1";
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose gives the script's wait status, 0 only for a normal exit with status 0.
  EXPECT_EQ(::pclose(pipe), 0) << output;
  // systems.htm of each language holds both corbel anchors.
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    std::ifstream in(fs::path(s.GetHelpFilePath(language)).parent_path() / "systems.htm");
    // The whole file is read into one string, so the id attributes are found by plain substring
    // search.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("id=\"corbel\""), std::string::npos);
    EXPECT_NE(text.find("id=\"corbel3\""), std::string::npos);
  }
}

}  // namespace
