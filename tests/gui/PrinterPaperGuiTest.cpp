// The paper of a new document is the default printer's: when the page is first needed (here a
// save) the printing system's default printer is asked for the paper it prints on by default
// (wx on GTK names none before a print job), not the locale, whose paper here is A4. The start
// itself asks nothing. The test runs in a process of its own on a
// display of its own, with a private CUPS scheduler (under_private_cups.py) whose default
// printer prints on US Letter; as another user than root it is skipped.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/paper.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/PaperSetup.h"
#include "document/MONTAKDoc.h"
#include "ui/MainFrm.h"
#include "ui/Printers.h"
#include "ui/WxStartupHost.h"
#include "../ScratchFolder.h"

namespace {

constexpr std::int16_t kLetter = 1;  // the drivers' code of US Letter

// Whether this process is the one RunUnderLetterPrinter started.
bool UnderPrivateCups() { return std::getenv("MONTAK_PRIVATE_CUPS") != nullptr; }

// Runs the current test in a process of its own, on a display of its own, with the private
// scheduler, and checks that it passed there; skipped when the scheduler cannot be set up.
void RunUnderLetterPrinter() {
  const std::string name = CurrentTestName(), program = TestProgramPath();
  if (program.empty()) return;
  const std::string gui = std::string(MONTAK_SOURCE_DIR) + "/tests/gui/";
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX MONTAK_PRIVATE_CUPS=1 " +
                              std::string(MONTAK_PYTHON) + " '" + gui + "under_private_cups.py' Letter '" + gui +
                              "own-display.sh' '" + program +
                              "' --gtest_filter='" + name + "' 2>&1";
  int status = -1;
  const std::string output = Output(command, &status);
  std::fputs(output.c_str(), stdout);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private printing system: " << output;
  EXPECT_EQ(status, 0) << name << " with the private printing system";
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << name << " did not run";
}

}  // namespace

TEST(PrinterPaper, ANewDocumentTakesTheDefaultPrintersLetter) {
  if (!UnderPrivateCups()) return RunUnderLetterPrinter();
  ASSERT_NE(std::getenv("CUPS_SERVER"), nullptr);
  // The default printer's paper, as GTK's print backend reads it from the printer's PPD.
  EXPECT_EQ(DefaultPrinterPaper(), wxPAPER_LETTER);

  // The start asks the printer nothing: the first document is landscape and waits for its
  // paper. Its save takes the printer defaults, landscape on the printer's Letter (1) from its
  // automatic tray (7), and writes them ("1 1 7", not A4's "1 9 7"), the document unchanged.
  const std::filesystem::path folder = ScratchPath("printer-paper");
  std::filesystem::create_directories(folder);
  WxStartupHost host;
  host.CheckUpdatesAtStart = false;
  ASSERT_TRUE(theApp().InitInstance({"-en"}, host));
  wxWeakRef<CMainFrame> frame = host.GetMainFrame();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(theApp().PrinterDefaultsAsked);
  EXPECT_FALSE(theApp().Printer);
  CMONTAKDoc* doc = frame->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->Layout.PaperAwaited);
  EXPECT_TRUE(doc->Layout.Landscape);
  const std::string path = (folder / "letter.mtk").string();
  frame->AskPath = [path](bool) { return path; };
  ASSERT_TRUE(frame->SaveDocumentAs());
  EXPECT_TRUE(theApp().PrinterSetup == (PaperSetup{true, kLetter, kPaperSourceAuto}));
  EXPECT_FALSE(doc->IsModified());
  ASSERT_TRUE(frame->OpenDocument(path));
  doc = frame->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->Layout.GetPaperSetup() == (PaperSetup{true, kLetter, kPaperSourceAuto}));
  // Asked once: the next new document takes the Letter page at once.
  ASSERT_TRUE(frame->NewDocument());
  doc = frame->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->Layout.PaperAwaited);
  EXPECT_TRUE(doc->Layout.GetPaperSetup() == (PaperSetup{true, kLetter, kPaperSourceAuto}));
  frame->Close(true);
  Settle();
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
