// The report run through the frame's commands: the report file beside the document, a new
// report window for every run, the viewers of the other targets answered here, the report
// language, the PDF of a report window and output target 4. Waits are bounded event loops
// on the report view's loaded state, never sleeps.
#include <gtest/gtest.h>
#include <wx/ribbon/bar.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/webview.h>
#include <wx/gtk/print.h>
#include <wx/modalhook.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../FailingFileNaming.h"
#include "../ScratchFolder.h"
#include "../SharedFolder.h"
#include "document/MONTAKDoc.h"
#include "model/Joint.h"
#include "report/ReportFile.h"
#include "app/AppSettings.h"
#include "app/OfficeWriter.h"
#include "app/PrinterState.h"
#include "base/TextFile.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/SystemCommands.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReportWindowGui : public ::testing::Test {
protected:
  // The main window again, English, in ribbon mode, with a new document.
  bool ReopenInRibbonMode() {
    frame_->Destroy();
    Settle();
    ResetApp();
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().Settings.RibbonMode = true;
    frame_ = new CMainFrame();
    frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame_->Show();
    const bool made = frame_->NewDocument();
    Settle();
    return made;
  }
  // The report shown again after a description of lines lines; null when it did not load.
  CBrowserView* ShowReportWithDescription(int lines) {
    std::string description;
    for (int i = 0; i < lines; ++i) description += "Line " + std::to_string(i) + " of a long description\\n";
    doc_->Layout.Description = description;
    if (!SendCommand(*frame_, 1010)) return nullptr;
    CBrowserView* view = frame_->Reports().GetReportView();
    if (!view || !WaitFor([&] { return view->IsNavigationDone(); })) return nullptr;
    return view;
  }
  // The report shown in its window (1010) and written as a PDF (32887): the PDF's path, empty
  // when none was written.
  std::string ShowReportAndWritePdf() {
    if (!SendCommand(*frame_, 1010)) return {};
    CBrowserView* view = frame_->Reports().GetReportView();
    if (!view || !WaitFor([&] { return view->IsNavigationDone(); })) return {};
    const std::string pdf = (folder_ / "report.pdf").string();
    std::filesystem::remove(pdf);
    if (!SendCommand(*frame_, 32887) || !std::filesystem::exists(pdf)) return {};
    return pdf;
  }
  void SetUp() override {
    folder_ = ScratchPath("report");
    std::filesystem::create_directories(folder_);
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    doc_ = frame_->GetDocument();
    ASSERT_NE(doc_, nullptr);
    frame_->Reports().ReportFolder = [this] { return folder_.string(); };
    frame_->Reports().StartBrowser = [this](const std::string& file, const std::string& program) {
      started_.emplace_back(file, program);
      return true;
    };
    frame_->Reports().OpenInWriter = [this](const std::string& file) {
      writerFiles_.push_back(file);
      return false;
    };
    frame_->Printer().AskPdfPath = [this](const std::string& proposed) {
      proposedPdf_ = proposed;
      return (folder_ / "report.pdf").string();
    };
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  int ReportWindows() const {
    int n = 0;
    for (CChildFrame* child : frame_->GetChildFrames()) n += child->IsReportMode() ? 1 : 0;
    return n;
  }
  std::string ReportPath() const { return (folder_ / "mtktemp.htm").string(); }

  MessageRecorder sink_;
  std::filesystem::path folder_;
  wxWeakRef<CMainFrame> frame_;
  CMONTAKDoc* doc_ = nullptr;
  std::vector<std::pair<std::string, std::string>> started_;
  std::vector<std::string> writerFiles_;
  std::string proposedPdf_;
};

TEST_F(ReportWindowGui, ReportCommandWritesTheFileAndOpensALoadedReportWindow) {
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  // An unsaved document names its report after "mtktemp.mtk" in its private report folder.
  const std::string bytes = FileBytes(ReportPath());
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
  EXPECT_TRUE(std::filesystem::exists(ReportImagePathOf(doc_->Report.DocumentPath, 1, false, doc_->Report.PictureRun)));
  // The logo lies beside the report as the drawing does, and the page names it so.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "mtktemp.logo.bmp"));
  EXPECT_NE(bytes.find(ReportFileBytes("<img src=\"./mtktemp.logo.bmp\"").substr(2)), std::string::npos);
  EXPECT_EQ(theApp().Settings.GetCurrentFilePath(), (folder_ / "mtktemp.mtk").string());
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->IsReportMode());
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view, child->GetReportView());
  EXPECT_EQ(view->GetReportPath(), ReportPath());
  EXPECT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(sink_.warnings.empty());
  SaveWindowPicture(*child, "report_window.png");
}

// The report command waits in no event loop of its own: the report window's web view starts
// with the command, while the pictures and the page are written, and the window asks for its
// page at once; the page loads afterwards.
TEST_F(ReportWindowGui, ReportCommandWaitsForNothingBeforeTheWindowShows) {
  bool waited = false;
  wxTheApp->CallAfter([&waited] { waited = true; });
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  EXPECT_FALSE(waited);
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsShownOnScreen());
  EXPECT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  EXPECT_GE(view->FindText("MONTAK"), 1);
  EXPECT_TRUE(sink_.warnings.empty());
}

// In the classic interface a report window hides the menu bar, the dialog bar and the main
// toolbar; choosing the drawing's tab shows them again, the report's tab hides them.
TEST_F(ReportWindowGui, ChoosingADrawingTabShowsTheClassicBarsAgain) {
  ASSERT_FALSE(theApp().Settings.RibbonMode);
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  Settle();
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
  wxAuiMDIClientWindow* tabs = frame_->GetClientWindow();
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  const int report = tabs->GetSelection();
  tabs->SetSelection(static_cast<size_t>(1 - report));
  Settle();
  EXPECT_NE(frame_->GetMenuBar(), nullptr);
  EXPECT_TRUE(frame_->Bars().IsMainToolBarVisible());
  tabs->SetSelection(static_cast<size_t>(report));
  Settle();
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
}

TEST_F(ReportWindowGui, EveryRunOpensANewWindowAndTheClassicCommandClosesTheOldOnes) {
  ASSERT_TRUE(SendCommand(*frame_, 32796));
  frame_->GetChildFrames().front()->Activate();
  ASSERT_TRUE(SendCommand(*frame_, 32796));
  Settle();
  EXPECT_EQ(ReportWindows(), 2);
  frame_->GetChildFrames().front()->Activate();
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  Settle();
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_TRUE(frame_->Reports().CloseReportWindows());
  Settle();
  EXPECT_EQ(ReportWindows(), 0);
  EXPECT_FALSE(frame_->GetChildFrames().empty());
}

// The classic Results command whose run fails (the page cannot take its name) leaves the report
// window open with the report it shows, which is still the one on the disk: the windows give
// way only to a report that was written. A run that succeeds then replaces it.
TEST_F(ReportWindowGui, AFailedRunOfTheClassicCommandLeavesTheReportWindowShowingTheValidReport) {
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  wxWeakRef<CChildFrame> shown = frame_->GetActiveChildFrame();
  ASSERT_TRUE(shown && shown->IsReportMode());
  const std::string page = FileBytes(ReportPath());
  frame_->GetChildFrames().front()->Activate();
  SelectedJoint(*doc_).Length += 1.0;
  doc_->DesignChanged();
  {
    const FailingFileNaming failure(FailingFileNaming::kRename, ".htm");
    ASSERT_TRUE(SendCommand(*frame_, 1010));
    EXPECT_GE(FailingFileNaming::Failures(), 1);
  }
  Settle();
  EXPECT_EQ(sink_.warnings.size(), 1u) << ::testing::PrintToString(sink_.warnings);
  EXPECT_TRUE(shown) << "the window of the valid report was closed";
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_EQ(FileBytes(ReportPath()), page);
  sink_.warnings.clear();
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  Settle();
  EXPECT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
  EXPECT_FALSE(shown);
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_NE(FileBytes(ReportPath()), page);
}

// A second user who shares the project folder (setgid, group-writable, not sticky) swaps the
// report's page, its pictures and its logo copy for links to a private file of the engineer's
// (mode 600) as soon as the run has written them: the report window, its PDF, the browser
// program and the office export read what the program wrote, never the private file.
TEST_F(ReportWindowGui, AnotherUsersLinksInASharedFolderAreNeitherShownNorExported) {
  if (::geteuid() != 0) GTEST_SKIP() << "becoming another user (setpriv to the user nobody) needs root";
  const std::filesystem::path shared = folder_ / "shared";
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  shared_folder::Make(shared);
  const shared_folder::PrivateFile secret{folder_ / "notes.txt", "PRIVATE NOTES 4711 of the engineer\n"};
  secret.Write();
  // The other user's own run: every file of the report's folder but the document becomes a
  // link to the private file.
  const std::filesystem::path swap = folder_ / "swap.sh";
  std::ofstream(swap) << "cd '" << shared.string() << "' || exit 1\nfor f in *; do\n  [ \"$f\" = Wall.mtk ] || ln -sfn '"
                      << secret.path.string() << "' \"$f\" || exit 1\ndone\n";
  ASSERT_EQ(::chmod(swap.c_str(), 0644), 0);
  int swaps = 0;
  const auto swapIn = [&] {
    ++swaps;
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups /bin/sh '" + swap.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    struct stat st {};
    ASSERT_EQ(::lstat((shared / "Wall.htm").c_str(), &st), 0);
    ASSERT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(st.st_uid, shared_folder::kOtherUser);
  };
  doc_->SetPathName((shared / "Wall.mtk").string());
  const auto holdsTheReport = [&](const std::string& bytes) {
    return bytes == ReportFileBytes(doc_->Report.Buffer);
  };

  // The report window: the links came after the run wrote its page; the window loads it again.
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  EXPECT_EQ(view->GetReportPath(), (shared / "Wall.htm").string());
  swapIn();
  view->InitialUpdate();
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  EXPECT_EQ(view->GetPageUri().find(shared.string()), std::string::npos) << view->GetPageUri();
  // Its PDF, with the pictures the page names, is the report.
  const std::filesystem::path pdf = folder_ / "report.pdf";
  std::filesystem::remove(pdf);
  ASSERT_TRUE(SendCommand(*frame_, 32887));
  ASSERT_TRUE(std::filesystem::exists(pdf)) << ::testing::PrintToString(sink_.warnings);
  const std::string text = ToolOutput("pdftotext '" + pdf.string() + "' -");
  EXPECT_NE(text.find("MONTAK"), std::string::npos) << text;
  EXPECT_EQ(text.find("4711"), std::string::npos) << text;

  // The browser program and the office export, each a run of its own with the links put in
  // between its write and the start of the program that reads it.
  // Each run's page names its own pictures: what it wrote is taken as it starts its reader.
  std::string browsed, browserRun;
  frame_->Reports().StartBrowser = [&](const std::string& file, const std::string&) {
    swapIn();
    browsed = FileBytes(file);
    browserRun = ReportFileBytes(doc_->Report.Buffer);
    return true;
  };
  const std::filesystem::path loaded = folder_ / "loaded-by-office";
  const std::filesystem::path script = folder_ / "office.py";
  std::ofstream(script) << "import shutil, sys, urllib.parse\n"
                           "shutil.copyfile(urllib.parse.unquote(urllib.parse.urlparse(sys.argv[-1]).path), '"
                        << loaded.string() << "')\n";
  WriterPrograms office;
  office.Python = "/usr/bin/python3";
  office.Script = script.string();
  office.Office = "/bin/true";
  frame_->Reports().OpenInWriter = [&](const std::string& path) {
    swapIn();
    return frame_->Reports().ExportToWriter(path, office, 20);
  };
  ASSERT_TRUE(SendCommand(*frame_, 32959));
  ASSERT_TRUE(SendCommand(*frame_, 32961));
  EXPECT_EQ(swaps, 3);
  EXPECT_TRUE(browsed == browserRun) << browsed.size() << " bytes";
  EXPECT_TRUE(holdsTheReport(FileBytes(loaded))) << FileBytes(loaded).size() << " bytes";
  EXPECT_TRUE(secret.Unchanged());
  EXPECT_TRUE(sink_.warnings.empty()) << ::testing::PrintToString(sink_.warnings);
  doc_->SetModifiedFlag(false);
}

// A logo that cannot be copied beside the report is said once, in the run's language; the
// report is shown without it all the same. Before, nothing was said.
TEST_F(ReportWindowGui, ALogoThatCannotBeCopiedIsSaid) {
  struct Case {
    const char* name;
    int language;
    const char* says;
  };
  const Case cases[] = {
      {"English", kLanguageEnglish, "The report shows no logo: "},
      {"German", kLanguageGerman, "Das Protokoll zeigt kein Logo: "},
  };
  const std::string logo = (folder_ / "no logo.bmp").string();
  theApp().Settings.SetLogoPath(logo);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    sink_.warnings.clear();
    ASSERT_TRUE(SendCommand(*frame_, 1010));
    theApp().GuiLanguage = kLanguageEnglish;
    ASSERT_EQ(sink_.warnings.size(), 1u) << ::testing::PrintToString(sink_.warnings);
    EXPECT_EQ(sink_.warnings[0].rfind(c.says, 0), 0u) << sink_.warnings[0];
    EXPECT_NE(sink_.warnings[0].find(logo), std::string::npos) << sink_.warnings[0];
    CBrowserView* view = frame_->Reports().GetReportView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  }
  doc_->SetModifiedFlag(false);
}

TEST_F(ReportWindowGui, ViewerCommandsUseTheirTargetOnceAndKeepTheStoredOne) {
  doc_->Report.Browser = Protocol::kReportView;
  ASSERT_TRUE(SendCommand(*frame_, 32959));
  ASSERT_EQ(started_.size(), 1u);
  // The browser reads the program's own copy of the page it wrote, in its private folder.
  EXPECT_NE(started_[0].first, ReportPath());
  EXPECT_EQ(std::filesystem::path(started_[0].first).parent_path().parent_path(), folder_);
  EXPECT_EQ(FileBytes(started_[0].first), FileBytes(ReportPath()));
  EXPECT_EQ(started_[0].second, theApp().Settings.GetBrowserPath());
  EXPECT_EQ(doc_->Report.Browser, Protocol::kReportView);
  EXPECT_EQ(ReportWindows(), 0);
  // The viewers' runs draw the pictures the page names as every run does: a report never
  // shows a drawing of an earlier input.
  EXPECT_TRUE(std::filesystem::exists(ReportImagePathOf(doc_->Report.DocumentPath, 1, false, doc_->Report.PictureRun)));

  ASSERT_TRUE(SendCommand(*frame_, 32961));
  ASSERT_EQ(writerFiles_.size(), 1u);
  EXPECT_EQ(writerFiles_[0], ReportPath());
  // The export tells its own failure (this one fails without a word): the report run adds
  // nothing.
  EXPECT_TRUE(sink_.warnings.empty()) << ::testing::PrintToString(sink_.warnings);

  // MS Word does not exist here: the command is disabled and its button says so, a stored
  // target 2 fails.
  ASSERT_NE(frame_->GetActiveChildFrame()->ReportToolBar, nullptr);
  EXPECT_EQ(frame_->GetActiveChildFrame()->ReportToolBar->GetToolShortHelp(WxCommandId(32960)),
            "MS Word does not exist on this system.");
  wxUpdateUIEvent update(WxCommandId(32960));
  frame_->GetEventHandler()->ProcessEvent(update);
  EXPECT_FALSE(update.GetEnabled());
  doc_->Report.Browser = Protocol::kWord;
  sink_.warnings.clear();
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  ASSERT_EQ(sink_.warnings.size(), 1u);
  EXPECT_EQ(sink_.warnings[0], "MS Word does not exist on this system.");
  EXPECT_EQ(ReportWindows(), 0);
}

TEST_F(ReportWindowGui, ReportLanguageRunsTheReportInAWindow) {
  doc_->Report.Browser = Protocol::kBrowserProgram;
  doc_->Report.Language = kLanguageEnglish;
  wxUpdateUIEvent update(WxCommandId(32970));
  frame_->GetEventHandler()->ProcessEvent(update);
  EXPECT_TRUE(update.GetEnabled());
  EXPECT_FALSE(update.GetChecked());
  ASSERT_TRUE(SendCommand(*frame_, 32970));
  EXPECT_EQ(doc_->Report.Language, kLanguageGerman);
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_TRUE(started_.empty());
}

TEST_F(ReportWindowGui, PdfCommandOfAReportWindowWritesTheReportsPdf) {
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  ASSERT_TRUE(SendCommand(*frame_, 32887));
  // A document never saved: its name, not the report file in the cache folder.
  EXPECT_EQ(proposedPdf_, "Untitled.pdf");
  const std::string pdf = (folder_ / "report.pdf").string();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << ::testing::PrintToString(sink_.warnings);
  EXPECT_NE(ToolOutput("pdfinfo '" + pdf + "'").find("Pages:"), std::string::npos);
  EXPECT_NE(ToolOutput("pdftotext '" + pdf + "' -").find("MONTAK"), std::string::npos);
  EXPECT_TRUE(sink_.warnings.empty());
  // The first page as a picture, to be looked at.
  std::filesystem::create_directories(MONTAK_PICTURE_FOLDER);
  ToolOutput("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" + MONTAK_PICTURE_FOLDER + "/report_window_pdf'");
}

// The report's PDF tells its document (pdfinfo: title, author, subject, creator); a document
// never saved, whose report lies in the cache as mtktemp.htm, shows that name nowhere: neither
// as the file name of the page layout's footer nor as the address of the user's own lines.
TEST_F(ReportWindowGui, ReportPdfTellsItsDocumentAndNoTemporaryName) {
  PageLayout& layout = doc_->Layout;
  layout.Project = "Bridge North";
  layout.Element = "Wall axis 3";
  layout.Engineer = "Dipl.-Ing. Weber";
  struct Case {
    const char* name;
    bool footer;  // the layout's footer with the file name, else the user's own lines (&d&b&u)
  };
  for (const Case c : {Case{"footer with the file name", true}, Case{"the user's own lines", false}}) {
    SCOPED_TRACE(c.name);
    layout.Footer = layout.FooterFile = layout.FooterPage = c.footer;
    layout.Header = layout.CompanyHeader = false;
    const std::string pdf = ShowReportAndWritePdf();
    ASSERT_FALSE(pdf.empty());
    const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
    const auto value = [lines = "\n" + info](const std::string& key) {
      const auto at = lines.find("\n" + key + ":");
      if (at == std::string::npos) return std::string();
      const auto start = lines.find_first_not_of(' ', at + key.size() + 2);
      return lines.substr(start, lines.find('\n', start) - start);
    };
    EXPECT_EQ(value("Title"), "Wall axis 3") << info;
    EXPECT_EQ(value("Author"), "Dipl.-Ing. Weber") << info;
    EXPECT_EQ(value("Subject"), "Bridge North - Wall axis 3") << info;
    EXPECT_EQ(value("Creator").rfind("MONTAK\u00AE Design R ", 0), 0u) << info;
    const std::string text = ToolOutput("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Bridge North"), std::string::npos) << text;
    EXPECT_EQ(text.find("mtktemp"), std::string::npos) << text;
    EXPECT_EQ(text.find(folder_.string()), std::string::npos) << text;
    frame_->Reports().CloseReportWindows();
    Settle();
  }
  EXPECT_TRUE(sink_.warnings.empty());
}

// The report's PDF of a saved document goes to others: its footer names the project and the
// report's file, never the folders above it (on the page layout's footer as in the user's own
// lines, "&u").
TEST_F(ReportWindowGui, ReportPdfFooterNamesProjectAndFileOnly) {
  PageLayout& layout = doc_->Layout;
  const std::filesystem::path saved = folder_ / "private folder" / "day1.mtk";
  std::filesystem::create_directories(saved.parent_path());
  frame_->AskPath = [&](bool) { return saved.string(); };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFileSaveAs2));
  ASSERT_EQ(doc_->GetPathName(), saved.string());
  layout.Project = "Bridge North";
  struct Case {
    const char* name;
    bool footer;  // the layout's footer with the file name, else the user's own lines (&d&b&u)
  };
  for (const Case c : {Case{"footer with the file name", true}, Case{"the user's own lines", false}}) {
    SCOPED_TRACE(c.name);
    layout.Footer = layout.FooterFile = c.footer;
    layout.FooterPage = layout.FooterDate = false;
    layout.Header = layout.CompanyHeader = false;
    const std::string pdf = ShowReportAndWritePdf();
    ASSERT_FALSE(pdf.empty());
    const std::string text = ToolOutput("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Bridge North - day1.htm"), std::string::npos) << text;
    EXPECT_EQ(text.find("private folder"), std::string::npos) << text;
    EXPECT_EQ(text.find(folder_.string()), std::string::npos) << text;
    frame_->Reports().CloseReportWindows();
    Settle();
  }
  EXPECT_TRUE(sink_.warnings.empty());
}

TEST_F(ReportWindowGui, TargetFourWritesThePdfAndClosesItsWindow) {
  doc_->Report.Browser = Protocol::kReportViewAndPrint;
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  // A document never saved: its name, not the report file in the cache folder.
  EXPECT_EQ(proposedPdf_, "Untitled.pdf");
  const std::filesystem::path pdf = folder_ / "report.pdf";
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(pdf) && ReportWindows() == 0; }));
  EXPECT_NE(ToolOutput("pdfinfo '" + pdf.string() + "'").find("Pages:"), std::string::npos);
  EXPECT_FALSE(frame_->Reports().m_bPrintReportOnShow);

  // Not written (a folder that does not exist): the report window stays, with the message.
  const std::filesystem::path nowhere = folder_ / "missing folder" / "report.pdf";
  frame_->Printer().AskPdfPath = [&](const std::string&) { return nowhere.string(); };
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  EXPECT_TRUE(WaitFor([&] { return !sink_.warnings.empty(); }));
  ASSERT_EQ(sink_.warnings.size(), 1u);
  EXPECT_NE(sink_.warnings[0].find(nowhere.string()), std::string::npos) << sink_.warnings[0];
  Settle();
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  frame_->Reports().CloseReportWindows();
  Settle();
  sink_.warnings.clear();

  // Cancelled: no PDF, the report window stays.
  std::filesystem::remove(pdf);
  frame_->Printer().AskPdfPath = [](const std::string&) { return std::string(); };
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  Settle();
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The report's PDF is upright on the page setup's paper (A4 here) on every page, even where
// the printer is set up landscape, as it is for the drawing from the start. A description of
// more and more lines makes the report longer.
TEST_F(ReportWindowGui, ReportPdfIsUprightOnEveryPage) {
  theApp().Printer = PrinterSettings{};
  theApp().Printer->Orientation = kOrientationLandscape;
  PageLayout& layout = doc_->Layout;
  layout.Header = layout.CompanyHeader = false;
  int pagesSeen = 0;
  for (int lines = 0; lines <= 240; lines += 16) {
    SCOPED_TRACE(std::to_string(lines) + " description lines");
    CBrowserView* view = ShowReportWithDescription(lines);
    ASSERT_NE(view, nullptr);
    const std::string pdf = (folder_ / "report.pdf").string();
    std::filesystem::remove(pdf);
    ASSERT_TRUE(SendCommand(*frame_, 32887));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = ToolOutput("pdfinfo -f 1 -l 99 '" + pdf + "'");
    int pages = 0;
    for (std::size_t at = info.find("size:"); at != std::string::npos; at = info.find("size:", at + 5)) {
      const std::string size = info.substr(at, info.find('\n', at) - at);
      if (size.find(" x ") == std::string::npos) continue;
      ++pages;
      EXPECT_NE(size.find(" 595 x 842 pts (A4)"), std::string::npos) << size;
    }
    ASSERT_GE(pages, 1) << info;
    pagesSeen = std::max(pagesSeen, pages);
    frame_->Reports().CloseReportWindows();
    Settle();
  }
  EXPECT_GE(pagesSeen, 2);
  EXPECT_TRUE(sink_.warnings.empty());
}

namespace {

// The lowest text of page n of a PDF within the page's body (between the margins of 54
// points), in points from the page's top; 0 without text.
double PdfPageTextBottom(const std::string& pdf, int n) {
  const std::string words =
      ToolOutput("pdftotext -bbox -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
  double lowest = 0.0;
  for (std::size_t at = words.find("<word "); at != std::string::npos; at = words.find("<word ", at + 6)) {
    const auto value = [&](const std::string& key) {
      return std::atof(words.c_str() + words.find(key + "=\"", at) + key.size() + 2);
    };
    if (value("yMin") >= 54.0 && value("yMax") <= 842.0 - 54.0) lowest = std::max(lowest, value("yMax"));
  }
  return lowest;
}

// Whether page n of a PDF (A4) shows anything, text or picture, between y points from its
// top and its bottom margin of 54 points: the page drawn in grey at 72 pixels an inch.
bool PdfPageInkBelow(const std::string& pdf, int n, double y, const std::filesystem::path& folder) {
  const int top = static_cast<int>(y) + 2;
  const int height = 842 - 54 - top;
  if (height <= 0) return false;
  const std::string root = (folder / "ink").string();
  ToolOutput("pdftoppm -f " + std::to_string(n) + " -l " + std::to_string(n) + " -r 72 -gray -singlefile -x 0 -y " +
             std::to_string(top) + " -W 595 -H " + std::to_string(height) + " '" + pdf + "' '" + root + "'");
  const std::string pgm = FileBytes(root + ".pgm");
  // The head of the picture: "P5", its width and height, its largest value.
  std::size_t pixels = 0;
  for (int line = 0; line < 3 && pixels != std::string::npos; ++line) pixels = pgm.find('\n', pixels) + 1;
  if (pgm.rfind("P5", 0) != 0 || pixels == 0 || pixels > pgm.size()) return false;
  return std::any_of(pgm.begin() + static_cast<std::ptrdiff_t>(pixels), pgm.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 160; });
}

}  // namespace

// Every page of the report's PDF begins with the report's page header, and no page ends
// with a heading (its table follows it on the next page); nothing of the report is lost,
// and the report window shows the report as before. The full report of a slab–slab joint
// with its shear design runs over several pages, laid out by the program alone (no page
// breaks of the report's own before its sections) and with the report's page breaks; a
// description of more and more lines moves its sections down the pages.
TEST_F(ReportWindowGui, ReportPdfPagesBeginWithTheHeaderAndNeverEndWithAHeading) {
  // The texts, materials and elements of the program, and a document made with them.
  ASSERT_TRUE(LoadProgramData());
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  doc_ = frame_->GetDocument();
  ASSERT_NE(doc_, nullptr);
  ASSERT_TRUE(SendCommand(*frame_, ui::CommandOfSystem(kSSD)));
  ASSERT_NE(doc_->GetCurrentJoint(), nullptr);
  doc_->GetCurrentJoint()->ShearReinfType = kShearReinfQsr;
  doc_->DesignAllJoints();
  doc_->Report.ProtocolType = Protocol::kFullForm;
  PageLayout& layout = doc_->Layout;
  layout.Header = layout.CompanyHeader = false;
  int pagesSeen = 0;
  // Without the report's own page breaks before its sections in small steps, with them
  // (the report's setting from the start) in larger ones.
  struct Run {
    bool pageBreaks;
    int lines;
  };
  std::vector<Run> runs;
  for (int lines = 0; lines <= 96; lines += 12) runs.push_back({false, lines});
  for (int lines = 0; lines <= 96; lines += 48) runs.push_back({true, lines});
  for (const auto& [pageBreaks, lines] : runs) {
    doc_->Report.PageBreak = pageBreaks;
    SCOPED_TRACE(std::to_string(lines) + " description lines" + (pageBreaks ? ", page breaks" : ""));
    CBrowserView* view = ShowReportWithDescription(lines);
    ASSERT_NE(view, nullptr);
    // The headings of the report, as its page writes them.
    std::vector<std::string> headings;
    const std::string page = DecodeUtf16LE(FileBytes(ReportPath()).substr(2));
    for (std::size_t at = page.find("<h5>"); at != std::string::npos; at = page.find("<h5>", at + 4)) {
      std::string heading = page.substr(at + 4, page.find("</h5>", at) - at - 4);
      while (!heading.empty() && heading.back() == ' ') heading.pop_back();
      headings.push_back(heading);
    }
    ASSERT_GE(headings.size(), 3u);
    wxString shownBefore;
    ASSERT_TRUE(view->GetWebView()->RunScript("document.body.innerHTML", &shownBefore));
    const std::string pdf = (folder_ / "report.pdf").string();
    std::filesystem::remove(pdf);
    ASSERT_TRUE(SendCommand(*frame_, 32887));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
    const int pages = std::atoi(info.substr(info.find("Pages:") + 6).c_str());
    ASSERT_GE(pages, 1) << info;
    pagesSeen = std::max(pagesSeen, pages);
    std::string all;
    for (int n = 1; n <= pages; ++n) {
      SCOPED_TRACE("page " + std::to_string(n));
      const std::vector<std::string> text = PdfPageLines(pdf, n);
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.front().rfind("MONTAK\u00AE Design R ", 0), 0u) << text.front();
      // A heading may end the page's text only above a picture (a drawing of the report).
      if (std::find(headings.begin(), headings.end(), text.back()) != headings.end()) {
        EXPECT_TRUE(PdfPageInkBelow(pdf, n, PdfPageTextBottom(pdf, n), folder_)) << "ends with " << text.back();
      }
      for (const std::string& line : text) all += line + "\n";
    }
    for (const std::string& heading : headings) EXPECT_NE(all.find(heading), std::string::npos) << heading;
    // Every drawing of the report is printed: the pictures wider than the logo (128 pixels)
    // of each page header.
    int drawings = 0;
    for (std::size_t at = page.find(".jpg\""); at != std::string::npos; at = page.find(".jpg\"", at + 1)) ++drawings;
    ASSERT_GE(drawings, 2);
    std::istringstream pictures(ToolOutput("pdfimages -list '" + pdf + "'"));
    int printed = 0;
    std::string row;
    for (int skip = 0; skip < 2; ++skip) std::getline(pictures, row);
    while (std::getline(pictures, row)) {
      std::istringstream fields(row);
      int pageOfPicture = 0, number = 0, width = 0;
      std::string type;
      if (fields >> pageOfPicture >> number >> type >> width && width > 128) ++printed;
    }
    EXPECT_EQ(printed, drawings);
    wxString shownAfter;
    ASSERT_TRUE(view->GetWebView()->RunScript("document.body.innerHTML", &shownAfter));
    EXPECT_TRUE(shownAfter == shownBefore);
    frame_->Reports().CloseReportWindows();
    Settle();
  }
  EXPECT_GE(pagesSeen, 3);
  EXPECT_TRUE(sink_.warnings.empty());
}

namespace {

// Reads the name of the GTK print job that wx's print dialog is about to run, and cancels it
// (nothing is printed).
class PrintJobSpy : public wxModalDialogHook {
public:
  PrintJobSpy() { Register(); }
  ~PrintJobSpy() override { Unregister(); }
  std::vector<std::string> names;

protected:
  int Enter(wxDialog* dialog) override {
    auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
    if (!print) return wxID_NONE;
    auto* native = static_cast<wxGtkPrintNativeData*>(print->GetPrintDialogData().GetPrintData().GetNativeData());
    gchar* name = nullptr;
    if (native && native->GetPrintJob()) g_object_get(native->GetPrintJob(), "job-name", &name, nullptr);
    names.push_back(name ? name : "");
    g_free(name);
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

}  // namespace

// A print job, of the drawing and of the report (also from the report's print preview)
// carries the document's name: "Untitled" before the document is saved, its file name after.
TEST_F(ReportWindowGui, PrintJobsCarryTheDocumentsName) {
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  PrintJobSpy spy;
  view->OnCommand(cmd::kFilePrintDirect);
  doc_->SetPathName((folder_ / "Wall A.mtk").string());
  view->OnCommand(cmd::kFilePrintDirect);
  // The report's print preview printed with its Print button (as after Print joint system).
  view->OnCommand(cmd::kReportPreview);
  wxPreviewFrame* preview = ShownPreviewFrame();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(PressPreviewPrint(*preview));
  preview->Close(true);
  Settle();
  frame_->Reports().CloseReportWindows();
  Settle();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFilePrint));
  EXPECT_EQ(spy.names, (std::vector<std::string>{"Untitled", "Wall A.mtk", "Wall A.mtk", "Wall A.mtk"}));
  doc_->SetModifiedFlag(false);
}

// The report's PDF of each joint system, the systems in turn in German with a project
// description of 18,611 characters and in English without one (both languages, with and
// without the description, each on several systems): every page begins with the report's
// page header and holds a line of the report below it or one of its drawings, and the
// footer's page number of a document never saved stands alone ("1", never ".1").
TEST_F(ReportWindowGui, ReportPdfsOfEverySystemHaveTheHeaderAndTheReportOnEveryPage) {
  ASSERT_TRUE(LoadProgramData());
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  doc_ = frame_->GetDocument();
  ASSERT_NE(doc_, nullptr);
  std::string description;
  for (int i = 0; description.size() < 18611; ++i)
    description += "Sentence " + std::to_string(i) + " of the project's description." + (i % 7 == 6 ? "\\n" : " ");
  description.resize(18611);
  // Every system's command (the table the program's commands are made from), the languages in turn.
  for (size_t turn = 0; const ui::SystemCommand& row : ui::kSystemCommands) {
    const int system = row.command;
    const int language = turn % 2 == 0 ? kLanguageGerman : kLanguageEnglish;
    SCOPED_TRACE(std::string(language == kLanguageGerman ? "German" : "English") + ", the command of " +
                 ::testing::PrintToString(row.system) + " (" + std::to_string(system) + ")");
    ASSERT_TRUE(SendCommand(*frame_, system));
    doc_->Report.Language = language;
    doc_->Layout.Description = language == kLanguageGerman ? description : std::string();
    const std::string pdf = ShowReportAndWritePdf();
    ASSERT_FALSE(pdf.empty()) << ::testing::PrintToString(sink_.warnings);
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, language == kLanguageGerman ? 5 : 2);
    const std::string pictures = ToolOutput("pdfimages -list '" + pdf + "'");
    for (int n = 1; n <= pages; ++n) {
      SCOPED_TRACE("page " + std::to_string(n));
      const std::vector<std::string> lines = PdfPageLines(pdf, n);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front().rfind("MONTAK\u00AE Design R ", 0), 0u) << lines.front();
      const auto project = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Projekt:", 0) == 0 || line.rfind("Project:", 0) == 0;
      });
      ASSERT_NE(project, lines.end());
      // A drawing of the page: a picture wider than the logo (128 pixels).
      bool drawing = false;
      std::istringstream rows(pictures);
      for (std::string row; std::getline(rows, row);) {
        std::istringstream fields(row);
        int page = 0, number = 0, width = 0;
        std::string type;
        if (fields >> page >> number >> type >> width && page == n && width > 128) drawing = true;
      }
      EXPECT_TRUE(project + 1 != lines.end() || drawing) << "only the page header";
      // The footer's last word is the page number itself.
      const std::string page = ToolOutput("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                          " '" + pdf + "' -");
      const std::string footer = page.substr(0, page.find_last_not_of(" \n\f") + 1);
      EXPECT_EQ(footer.substr(footer.find_last_of(" ") + 1), std::to_string(n)) << footer;
    }
    frame_->Reports().CloseReportWindows();
    Settle();
    ++turn;
  }
  EXPECT_TRUE(sink_.warnings.empty()) << ::testing::PrintToString(sink_.warnings);
  doc_->SetModifiedFlag(false);
}

// Ribbon mode: the report command shows the report category, whose report run opens a
// report window even for the stored target 0; the browser button opens the browser program.
TEST_F(ReportWindowGui, RibbonReportCommandShowsTheReportCategory) {
  ASSERT_TRUE(ReopenInRibbonMode());
  doc_ = frame_->GetDocument();
  frame_->Reports().ReportFolder = [this] { return folder_.string(); };
  frame_->Reports().StartBrowser = [this](const std::string& file, const std::string& program) {
    started_.emplace_back(file, program);
    return true;
  };
  doc_->Report.Browser = Protocol::kReportView;
  ASSERT_TRUE(SendCommand(*frame_, 1010));
  Settle();
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), 3);
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_TRUE(started_.empty());
  ASSERT_TRUE(SendCommand(*frame_, 32959));
  EXPECT_EQ(started_.size(), 1u);
  EXPECT_EQ(doc_->Report.Browser, Protocol::kReportView);
  // Leaving the report category closes the loaded report windows; the classic bars stay
  // hidden and the ribbon stays where it was.
  CBrowserView* view = frame_->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  const wxPoint ribbonAt = frame_->Bars().GetRibbonBar()->GetPosition();
  frame_->Bars().ShowRibbonCategory(2);
  Settle();
  EXPECT_EQ(ReportWindows(), 0);
  EXPECT_FALSE(frame_->Bars().IsMainToolBarVisible());
  EXPECT_FALSE(frame_->Bars().IsDialogBarVisible());
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
  EXPECT_EQ(frame_->Bars().GetRibbonBar()->GetPosition(), ribbonAt);
  doc_->SetModifiedFlag(false);
}

// Ribbon mode: a close request on a report window closes nothing; it shows the input
// category only once the report's page has loaded.
TEST_F(ReportWindowGui, RibbonCloseOnAReportWindowShowsTheInputOnlyWhenTheReportHasLoaded) {
  ASSERT_TRUE(ReopenInRibbonMode());
  frame_->Bars().ShowRibbonCategory(4);  // settings: no report window, no input sheet
  ASSERT_EQ(frame_->GetActiveCategoryIndex(), 4);
  SendCommand(*frame_, cmd::kWindowNew);
  CChildFrame* child = frame_->GetActiveChildFrame();
  child->SetReportMode(true);
  CBrowserView* view = child->GetReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->IsNavigationDone());
  EXPECT_FALSE(frame_->Close());
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), 4);
  // The page loads.
  std::ofstream(folder_ / "page.htm") << "<html><body>Report</body></html>";
  view->SetReportPath((folder_ / "page.htm").string());
  view->InitialUpdate();
  ASSERT_TRUE(WaitFor([&] { return view->IsNavigationDone(); }));
  EXPECT_FALSE(frame_->Close());
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), 2);
  frame_->GetDocument()->SetModifiedFlag(false);
}

}  // namespace
