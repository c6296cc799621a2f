/*
 * Tests the two steps of reading setup's command line: ReadSetupSwitches records each switch it
 * knows, and ChooseSetupRun picks what to do from those switches. Switches are whole,
 * case-sensitive words. An unknown word makes the run invalid, while the known switches around it
 * are still recorded.
 */
#include "SetupCommandLine.h"

#include <gtest/gtest.h>

namespace {
// One command line, with the run and switches it must give; waitMs is 3000 when no -t switch is
// read.
struct Case {
  const char* name;
  std::vector<std::string> args;
  SetupRun run;
  bool silent, uninstall, autoUninstall, remoteUninstall;
  int waitMs;
};

// Without -s, -u gives an interactive uninstall, while -ru chooses a remote uninstall even alone.
// -au and -t lead to an install only when -s is given, and -h chooses help even with an unknown
// word after it. With two waits, "-t10 -t5" gives 10000 and "-t40 -t20" gives 40000.
TEST(SetupCommandLine, SwitchesRunAndWait) {
  const Case cases[] = {
      {"empty line installs", {}, SetupRun::kInstall, false, false, false, false, 3000},
      {"silent install", {"-s"}, SetupRun::kInstall, true, false, false, false, 3000},
      {"silent uninstall", {"-s", "-u"}, SetupRun::kUninstall, true, true, false, false, 3000},
      {"uninstall either order", {"-u", "-s"}, SetupRun::kUninstall, true, true, false, false, 3000},
      {"interactive uninstall", {"-u"}, SetupRun::kUninstall, false, true, false, false, 3000},
      {"remote uninstall wins", {"-s", "-u", "-ru"}, SetupRun::kRemoteUninstall, true, true, false, true, 3000},
      {"auto uninstall, t20", {"-s", "-au", "-t20"}, SetupRun::kInstall, true, false, true, false, 20000},
      {"-au is no -u", {"-au"}, SetupRun::kInvalid, false, false, true, false, 3000},
      {"-ru is no -u", {"-ru"}, SetupRun::kRemoteUninstall, false, false, false, true, 3000},
      {"last wait of the order wins", {"-s", "-t10", "-t5"}, SetupRun::kInstall, true, false, false, false, 10000},
      {"t40", {"-s", "-t40", "-t20"}, SetupRun::kInstall, true, false, false, false, 40000},
      {"wait alone is invalid", {"-t5"}, SetupRun::kInvalid, false, false, false, false, 5000},
      // Whole words: "-t50" is no "-t5", a path holding "-u" is no uninstall.
      {"t50 unknown", {"-s", "-t50"}, SetupRun::kInvalid, true, false, false, false, 3000},
      {"path with -u", {"-s", "/tmp/a-u"}, SetupRun::kInvalid, true, false, false, false, 3000},
      {"glued switches", {"-s-u"}, SetupRun::kInvalid, false, false, false, false, 3000},
      {"case matters", {"-S"}, SetupRun::kInvalid, false, false, false, false, 3000},
      {"help first", {"-s", "-h", "-x"}, SetupRun::kHelp, true, false, false, false, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SetupSwitches s = ReadSetupSwitches(c.args);
    EXPECT_EQ(ChooseSetupRun(s), c.run);
    EXPECT_EQ(s.silent, c.silent);
    EXPECT_EQ(s.uninstall, c.uninstall);
    EXPECT_EQ(s.autoUninstall, c.autoUninstall);
    EXPECT_EQ(s.remoteUninstall, c.remoteUninstall);
    EXPECT_EQ(s.waitMs, c.waitMs);
  }
}

// The help text opens with a blank line and the title, and names a system folder such as
// /opt/montak rather than program files.
TEST(SetupCommandLine, HelpTextNamesTheSystemFolder) {
  const std::string help = SetupHelpText();
  EXPECT_EQ(help.rfind("\nInstalls or uninstalls MONTAK Design\nsetup -h         help", 0), 0u);
  EXPECT_NE(help.find("(e.g. /opt/montak)\n"), std::string::npos);
  EXPECT_EQ(help.find("program files"), std::string::npos);
}
}  // namespace
