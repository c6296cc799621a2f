#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLineInfo.h"

TEST(CommandLineInfo, FirstWordThatIsNoSwitchIsTheDocument) {
  using Cmd = CommandLineInfo::ShellCommand;
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Cmd command;
    const char* file;
    const char* printer = "";
  };
  const Case cases[] = {
      {"args {}", {}, Cmd::FileNew, ""},
      {"args {'-en'}", {"-en"}, Cmd::FileNew, ""},
      {"args {'-init'}", {"-init"}, Cmd::FileNew, ""},
      {"\"/\" starts a path", {"-en", "/home/u/wall.mtk"}, Cmd::FileOpen, "/home/u/wall.mtk"},
      {"two documents: the first", {"/home/u/a b.mtk", "/home/u/c.mtk"}, Cmd::FileOpen, "/home/u/a b.mtk"},
      {"args {'-init', 'x'}", {"-init", "x"}, Cmd::FileOpen, "x"},
      // Printing from the file manager: the document, and after -pt the printer.
      {"print", {"-p", "/home/u/wall.mtk"}, Cmd::FilePrint, "/home/u/wall.mtk"},
      {"print after the language", {"-en", "-p", "/home/u/wall.mtk"}, Cmd::FilePrint, "/home/u/wall.mtk"},
      {"print-to", {"-pt", "/home/u/wall.mtk", "Office Laser"}, Cmd::FilePrintTo, "/home/u/wall.mtk", "Office Laser"},
      {"print-to without a printer: the default one", {"-pt", "/home/u/wall.mtk"}, Cmd::FilePrint, "/home/u/wall.mtk"},
      {"print without a document: a plain start", {"-p"}, Cmd::FileNew, ""},
      {"-print is no print switch", {"-print", "/home/u/wall.mtk"}, Cmd::FileOpen, "/home/u/wall.mtk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(CommandLineText(c.args));
    const CommandLineInfo info = ParseCommandLine(c.args);
    EXPECT_EQ(info.Command, c.command);
    EXPECT_EQ(info.FileName, c.file);
    EXPECT_EQ(info.PrinterName, c.printer);
  }
}

TEST(CommandLineInfo, InitOnlyRunIsExactlyInit) {
  EXPECT_EQ(CommandLineText({"-en", "/home/u/wall.mtk"}), "-en /home/u/wall.mtk");
  EXPECT_TRUE(IsInitOnlyRun(CommandLineText({"-init"})));
  EXPECT_FALSE(IsInitOnlyRun(CommandLineText({"-INIT"})));
  EXPECT_FALSE(IsInitOnlyRun(CommandLineText({"-init", "x"})));
  EXPECT_FALSE(IsInitOnlyRun(CommandLineText({"-init "})));
  EXPECT_FALSE(IsInitOnlyRun(CommandLineText({})));
}
