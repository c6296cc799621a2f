/*
 * Checks the desktop entries and MIME package the installer writes, by reading them back with the
 * code's own reader and by running the system tools on them. QuoteExecArgument escapes one path
 * for an Exec line, and the entry builders use it. ExecArguments parses an Exec line back into
 * words, so a test can show that a written entry reads back as the same program and switches. The
 * validator and MIME database tests run desktop-file-validate, xmllint and update-mime-database,
 * and each one works in a scratch folder that it removes at the end.
 */
#include "DesktopIntegration.h"

#include <gtest/gtest.h>

#include <fstream>

#include "CommandOutput.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {
// A path holding a blank, a quote, a dollar or a backslash, or an empty one, gets double quotes;
// inside them each quote, dollar and backslash gets a backslash in front. A plain path stays bare.
// A percent sign is doubled whether or not quotes are added, so "/x/100%" becomes "/x/100%%".
TEST(DesktopIntegration, ExecArgumentQuoting) {
  struct Case {
    const char* name;
    const char* arg;
    const char* quoted;
  } cases[] = {
      {"plain", "/opt/montak/MONTAK", "/opt/montak/MONTAK"},
      {"blank", "/home/a b/MONTAK", "\"/home/a b/MONTAK\""},
      {"quote and dollar", "/x/\"$y", "\"/x/\\\"\\$y\""},
      {"backslash", "/x\\y", "\"/x\\\\y\""},
      {"percent doubled", "/x/100%", "/x/100%%"},
      {"empty", "", "\"\""},
  };
  for (const Case& c : cases) {
    // Names the failing case in the message, since all cases share one EXPECT.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteExecArgument(c.arg), c.quoted);
  }
}

TEST(DesktopIntegration, ExecReadsBackWhatWasWritten) {
  // A path holding "-u" is never cut there.
  const char* const paths[] = {"/opt/montak/setup", "/opt/old-u -u/setup", "/home/a b/.local/share/montak/setup",
                               "/x/\"q\"/$v`/s\\t/100%/setup"};
  for (const char* p : paths) {
    SCOPED_TRACE(p);
    // Each path must come back as exactly two words, the path and "-u", however its blanks, quotes
    // and "-u" would split if left unquoted.
    const auto args = ExecArguments(UninstallDesktopEntry(p));
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(*args, (std::vector<std::string>{p, "-u"}));
    // The program entry ends its Exec line with the file code, which the reader drops, so only the
    // program path is left.
    const auto program = ExecArguments(ProgramDesktopEntry(fs::path(p).parent_path() / "MONTAK", std::nullopt));
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(*program, (std::vector<std::string>{(fs::path(p).parent_path() / "MONTAK").string()}));  // %f left out
    // The file manager's Print: the program's print switch before the document, in the
    // service menu (the menu entry has no action: a launcher gives an action no file).
    const fs::path montak = fs::path(p).parent_path() / "MONTAK";
    // The second argument names the group to read; the program entry has no Print group, so there
    // is no Exec to find.
    EXPECT_FALSE(ExecArguments(ProgramDesktopEntry(montak, std::nullopt), "Desktop Action Print").has_value());
    const auto print = ExecArguments(PrintServiceMenuEntry(montak), "Desktop Action Print");
    ASSERT_TRUE(print.has_value());
    EXPECT_EQ(*print, (std::vector<std::string>{montak.string(), "-p"}));
  }
  // An unclosed quote, and an Exec outside the Desktop Entry group, both read as no arguments.
  EXPECT_FALSE(ExecArguments("[Desktop Entry]\nExec=\"open\n").has_value());
  EXPECT_FALSE(ExecArguments("[Other]\nExec=x -u\n").has_value());
}

TEST(DesktopIntegration, EntriesPassTheValidator) {
  const fs::path folder = ScratchPath("entries");
  fs::create_directories(folder);
  const struct {
    const char* file;
    std::string text;
  } entries[] = {
      {"montak.desktop", ProgramDesktopEntry("/opt/montak/MONTAK", fs::path("/opt/montak/projects"))},
      {"montak-uninstall.desktop", UninstallDesktopEntry("/opt/montak/setup")},
      {"odd.desktop", ProgramDesktopEntry("/home/a b/$x\\y/MONTAK", fs::path("/home/a b/$x\\y"))},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.file);
    std::ofstream(folder / e.file) << e.text;
    // The validator's warnings go to the same output, so "status=0" alone means it exited with 0
    // and printed nothing.
    const std::string out = RunCommand("desktop-file-validate '" + (folder / e.file).string() + "' 2>&1; echo status=$?");
    EXPECT_EQ(out, "status=0\n");
  }
  const std::string program = ProgramDesktopEntry("/opt/montak/MONTAK", fs::path("/opt/montak/projects"));
  EXPECT_NE(program.find("\nName=MONTAK Design\n"), std::string::npos);
  EXPECT_NE(program.find("\nExec=/opt/montak/MONTAK %f\n"), std::string::npos);
  EXPECT_NE(program.find("\nPath=/opt/montak/projects\n"), std::string::npos);
  EXPECT_NE(program.find("\nMimeType=application/x-montak;\n"), std::string::npos);
  // The menu entry has no Actions line at all.
  EXPECT_EQ(program.find("Actions="), std::string::npos);
  // KDE's service menu is no entry of the validator's kinds: its keys are looked at here.
  const std::string print = PrintServiceMenuEntry("/opt/montak/MONTAK");
  // rfind at position 0 checks that the text starts with these lines.
  EXPECT_EQ(print.rfind("[Desktop Entry]\nType=Service\n", 0), 0u);
  EXPECT_NE(print.find("\nMimeType=application/x-montak;\n"), std::string::npos);
  EXPECT_NE(print.find("\nActions=Print;\n\n[Desktop Action Print]\nName=Print drawing\n"), std::string::npos);
  EXPECT_NE(print.find("\nExec=/opt/montak/MONTAK -p %f\n"), std::string::npos);
  EXPECT_NE(UninstallDesktopEntry("/opt/montak/setup").find("\nName=MONTAK Design - Deinstallieren Uninstall\n"),
            std::string::npos);
  fs::remove_all(folder);
}

TEST(DesktopIntegration, MimePackageIsWellFormed) {
  const fs::path folder = ScratchPath("mime");
  fs::create_directories(folder / "packages");
  std::ofstream(folder / "packages" / "montak.xml") << MimePackageXml();
  EXPECT_EQ(RunCommand("xmllint --noout '" + (folder / "packages/montak.xml").string() + "' 2>&1; echo status=$?"),
            "status=0\n");
  // update-mime-database builds its files, globs among them, into the scratch folder.
  EXPECT_EQ(RunCommand("update-mime-database '" + folder.string() + "' >/dev/null 2>&1; echo status=$?"), "status=0\n");
  std::string globs;
  // A NUL delimiter reads the whole text file in one call.
  std::getline(std::ifstream(folder / "globs"), globs, '\0');
  EXPECT_NE(globs.find("application/x-montak:*.mtk"), std::string::npos);
  fs::remove_all(folder);
}
}  // namespace
