// The report shown and exported is the report of the document as it is: a report window
// follows the changes of its document, its PDF is never made of an earlier input, and its
// drawings follow the report language. The export to LibreOffice Writer gives an office that
// does not answer up in a bounded time while the window goes on answering.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../ScopedEnv.h"
#include "../ScratchFolder.h"
#include "../SmallFileSystem.h"
#include "../StoppedOffice.h"
#include "../TestTimeLimit.h"
#include "base/TextFile.h"
#include "app/AppSettings.h"
#include "app/OfficeWriter.h"
#include "document/MONTAKDoc.h"
#include "input/ImageHandlers.h"
#include "inputrules/SystemPageRules.h"
#include "model/Joint.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/SystemCommands.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::string bytes;
  return ReadFileBytes(path, bytes) ? bytes : std::string();
}

// A classic English main window whose reports go to a scratch folder and whose PDF goes to
// report.pdf there.
class ReportCurrentGui : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = ScratchPath("current");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    doc_ = frame_->GetDocument();
    ASSERT_NE(doc_, nullptr);
    frame_->Reports().ReportFolder = [this] { return folder_.string(); };
    frame_->Printer().AskPdfPath = [this](const std::string&) { return Pdf(); };
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Pdf() const { return (folder_ / "report.pdf").string(); }
  // The report window's view once its page has loaded; null when it did not.
  CBrowserView* LoadedReportView() {
    CBrowserView* view = frame_->Reports().GetReportView();
    if (!view || !WaitFor([&] { return view->IsNavigationDone(); })) return nullptr;
    return view;
  }
  // The text the report view shows.
  static std::string ShownText(CBrowserView& view) {
    wxString text;
    if (!view.GetWebView() || !view.GetWebView()->RunScript("document.body.innerText", &text)) return {};
    return text.utf8_string();
  }
  // The PDF of the active report window (PDF command), as text.
  std::string PdfText() {
    std::filesystem::remove(Pdf());
    if (!SendCommand(*frame_, cmd::kExportPdf) || !std::filesystem::exists(Pdf())) return {};
    return ToolOutput("pdftotext '" + Pdf() + "' -");
  }

  MessageRecorder sink_;
  std::filesystem::path folder_;
  wxWeakRef<CMainFrame> frame_;
  CMONTAKDoc* doc_ = nullptr;
};

// The corbel's ac changed while its report shows beside the input pane: the report window
// shows the new value once the program is idle; changed again and the PDF asked for at once,
// the PDF holds the newest value too.
TEST_F(ReportCurrentGui, TheReportWindowAndItsPdfFollowTheDocument) {
  // The texts, materials and elements of the program, and a document made with them.
  ASSERT_TRUE(LoadProgramData());
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  doc_ = frame_->GetDocument();
  ASSERT_TRUE(SendCommand(*frame_, ui::CommandOfSystem(kCOR)));
  CJoint& corbel = SelectedJoint(*doc_);
  ASSERT_EQ(doc_->EditJointValue(kValueAc, 300.0, ReadPageValue(corbel, kValueAc)).outcome, EditOutcome::Stored);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  CBrowserView* view = LoadedReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(ShownText(*view).find("ac = 300 mm"), std::string::npos) << ShownText(*view);

  ASSERT_EQ(doc_->EditJointValue(kValueAc, 170.0, 300.0).outcome, EditOutcome::Stored);
  EXPECT_TRUE(WaitFor([&] { return ShownText(*view).find("ac = 170 mm") != std::string::npos; }, 20))
      << ShownText(*view);
  EXPECT_EQ(ShownText(*view).find("ac = 300 mm"), std::string::npos);
  std::string text = PdfText();
  EXPECT_NE(text.find("ac = 170 mm"), std::string::npos) << text;

  // No idle time between the change and the PDF command.
  ASSERT_EQ(doc_->EditJointValue(kValueAc, 250.0, 170.0).outcome, EditOutcome::Stored);
  text = PdfText();
  EXPECT_NE(text.find("ac = 250 mm"), std::string::npos) << text;
  EXPECT_EQ(text.find("ac = 170 mm"), std::string::npos) << text;
  EXPECT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
}

// The report's PDF asked for on a full disk: the user is told which file and why, and the PDF
// of before stays whole in its place (never a file cut short).
TEST_F(ReportCurrentGui, APdfOnAFullDiskLeavesThePdfOfBeforeAndSaysSo) {
  const TestTimeLimit limit(300);
  SmallFileSystem disk(folder_ / "disk", 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const std::string pdf = (disk.Folder() / "Wall.pdf").string();
  frame_->Printer().AskPdfPath = [pdf](const std::string&) { return pdf; };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_NE(LoadedReportView(), nullptr);
  SendCommand(*frame_, cmd::kExportPdf);
  ASSERT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
  std::string before;
  ASSERT_TRUE(ReadFileBytes(pdf, before));
  disk.Fill(before.size() / 2);
  SendCommand(*frame_, cmd::kExportPdf);
  ASSERT_EQ(sink_.warnings.size(), 1u);
  EXPECT_NE(sink_.warnings[0].find(pdf), std::string::npos) << sink_.warnings[0];
  // The system's words for a full disk, in the language the run gives them (an earlier test of
  // the same process may have left a German run's).
  EXPECT_NE(sink_.warnings[0].find(std::strerror(ENOSPC)), std::string::npos) << sink_.warnings[0];
  std::string after;
  EXPECT_TRUE(ReadFileBytes(pdf, after));
  EXPECT_TRUE(after == before) << after.size() << " bytes in place of " << before.size();
  const std::string info = ToolOutput("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_EQ(info.find("Error"), std::string::npos) << info;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Folder()), {}), 2);  // and the filler
}

// A report run whose folder is on a full disk: its pictures and its page cannot be written,
// and the engineer is told once, naming the page and the system's reason (before, each
// picture's failure came in a box of its own before the page's). No report window opens.
TEST_F(ReportCurrentGui, AReportRunOnAFullDiskSaysSoOnce) {
  const TestTimeLimit limit(300);
  SmallFileSystem disk(folder_ / "disk", 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  frame_->Reports().ReportFolder = [folder = disk.Folder()] { return folder.string(); };
  ASSERT_TRUE(doc_->Report.UsesPicture(1));  // a picture is written before the page
  disk.Fill(0);
  SendCommand(*frame_, cmd::kResults);
  ASSERT_EQ(sink_.warnings.size(), 1u) << ::testing::PrintToString(sink_.warnings);
  EXPECT_NE(sink_.warnings[0].find(disk.Folder().string()), std::string::npos) << sink_.warnings[0];
  EXPECT_NE(sink_.warnings[0].find(std::strerror(ENOSPC)), std::string::npos) << sink_.warnings[0];
  EXPECT_EQ(frame_->Reports().GetReportView(), nullptr);
}

// The report's files on a small disk (which is also the folder of the shown copies), every
// one but the filler, by name with their bytes.
std::map<std::string, std::string> ReportFilesOn(const SmallFileSystem& disk) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(disk.Folder()))
    if (entry.is_regular_file() && entry.path().filename() != "filler")
      files[entry.path().filename().string()] = FileBytes(entry.path());
  return files;
}

std::string Listing(const std::map<std::string, std::string>& files) {
  std::string listing;
  for (const auto& [name, bytes] : files) listing += name + " (" + std::to_string(bytes.size()) + " bytes) ";
  return listing;
}

// Fills disk, which holds the report files (the page named *.htm and its pictures), until it
// has room for a page as large as that one but for none of its pictures (a tmpfs gives room
// in pages of 4 KiB).
void LeaveRoomForThePageAlone(SmallFileSystem& disk, const std::map<std::string, std::string>& report) {
  std::size_t page = 0, smallestPicture = SIZE_MAX;
  for (const auto& [name, bytes] : report)
    if (name.ends_with(".htm"))
      page = bytes.size();
    else if (name.ends_with(".jpg"))
      smallestPicture = std::min(smallestPicture, bytes.size());
  const std::size_t room = page + 3 * 4096;
  ASSERT_GT(page, 0u) << Listing(report);
  ASSERT_LT(room, smallestPicture) << Listing(report);
  disk.Fill(room);
}

// A report run for the office suite on a disk with room for its page but not for its
// pictures: the report of before stays whole (its page with its pictures), the run says so
// once, and no export follows. Before, each picture had a box of its own, a page that named
// missing pictures replaced the old one and its ODT was stored without drawings.
TEST_F(ReportCurrentGui, AReportRunThatCannotWriteItsPicturesIsNotExported) {
  const TestTimeLimit limit(300);
  theApp().LoadLanguageFile();
  SmallFileSystem disk(folder_ / "disk", 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  frame_->Reports().ReportFolder = [folder = disk.Folder()] { return folder.string(); };
  std::vector<std::string> exported;
  frame_->Reports().OpenInWriter = [&exported](const std::string& path) {
    exported.push_back(path);
    return true;
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kReportWriter));
  ASSERT_EQ(exported.size(), 1u);
  ASSERT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
  const auto before = ReportFilesOn(disk);
  LeaveRoomForThePageAlone(disk, before);
  SendCommand(*frame_, cmd::kReportWriter);
  EXPECT_EQ(exported.size(), 1u);
  ASSERT_EQ(sink_.warnings.size(), 1u) << ::testing::PrintToString(sink_.warnings);
  EXPECT_NE(sink_.warnings[0].find("could not be written"), std::string::npos) << sink_.warnings[0];
  EXPECT_NE(sink_.warnings[0].find(std::strerror(ENOSPC)), std::string::npos) << sink_.warnings[0];
  const auto after = ReportFilesOn(disk);
  EXPECT_TRUE(after == before) << Listing(after) << "in place of " << Listing(before);
}

// A report window's PDF asked for after a change of its document, on a disk with room for the
// page but not for the pictures: the report cannot be made again, which is said, and no PDF
// is written, neither of a page without its pictures nor of the report of before, which
// stays whole in its folder.
TEST_F(ReportCurrentGui, NoPdfIsWrittenOfAReportThatCannotBeMadeAgain) {
  const TestTimeLimit limit(300);
  theApp().LoadLanguageFile();
  SmallFileSystem disk(folder_ / "disk", 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  frame_->Reports().ReportFolder = [folder = disk.Folder()] { return folder.string(); };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_NE(LoadedReportView(), nullptr);
  ASSERT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
  const auto before = ReportFilesOn(disk);
  LeaveRoomForThePageAlone(disk, before);
  doc_->SetModifiedFlag(true);
  SendCommand(*frame_, cmd::kExportPdf);
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
  // The run at an idle time and the one the PDF asked for each say so.
  ASSERT_FALSE(sink_.warnings.empty());
  for (const std::string& warning : sink_.warnings) {
    EXPECT_NE(warning.find("could not be written"), std::string::npos) << warning;
    EXPECT_NE(warning.find(std::strerror(ENOSPC)), std::string::npos) << warning;
  }
  const auto after = ReportFilesOn(disk);
  EXPECT_TRUE(after == before) << Listing(after) << "in place of " << Listing(before);
}

// A report window's report made again after a change while its folder cannot be written (a
// file took its name): the warning that says so comes after an idle time of the main window,
// not inside its handlers, where its box's loop would run them again while they are still
// being gone through.
TEST_F(ReportCurrentGui, AReportMadeAgainTellsItsFailureAfterTheIdleHandlers) {
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_NE(LoadedReportView(), nullptr);
  ASSERT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
  std::filesystem::remove_all(folder_);
  ASSERT_TRUE(WriteFileAtomically(folder_, "not a folder"));
  {
    const IdleHandlingWatch watch(*frame_);
    sink_.idleWatch = &watch;
    doc_->SetModifiedFlag(true);
    EXPECT_TRUE(WaitFor([&] { return !sink_.warnings.empty(); }, 30));
    sink_.idleWatch = nullptr;
  }
  ASSERT_FALSE(sink_.warnings.empty());
  EXPECT_NE(sink_.warnings[0].find(folder_.string()), std::string::npos) << sink_.warnings[0];
  for (std::size_t i = 0; i < sink_.warnings.size(); ++i) EXPECT_FALSE(sink_.warningsInIdleHandlers[i]) << sink_.warnings[i];
  std::filesystem::remove(folder_);
}

// The mean difference of two pictures' grey values (0 to 255); 255 when their sizes differ
// or one did not load.
double PictureDifference(const wxImage& a, const wxImage& b) {
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return 255.0;
  double sum = 0.0;
  const long pixels = static_cast<long>(a.GetWidth()) * a.GetHeight();
  const unsigned char* pa = a.GetData();
  const unsigned char* pb = b.GetData();
  for (long i = 0; i < 3 * pixels; ++i) sum += std::abs(static_cast<int>(pa[i]) - static_cast<int>(pb[i]));
  return sum / (3.0 * pixels);
}

// The report's first drawing in English, then the report language German: the report
// window's PDF carries the German drawing now on disk, not the English one it showed before.
TEST_F(ReportCurrentGui, TheDrawingFollowsTheReportLanguage) {
  AddImageHandlers();
  const wxLogNull quiet;  // a picture that does not load fails the test, not a message box
  doc_->Report.Language = kLanguageEnglish;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_NE(LoadedReportView(), nullptr);
  // Each run's drawing has a name of its own, the page names it.
  const auto picture = [this] {
    return ReportImagePathOf(doc_->Report.DocumentPath, 1, false, doc_->Report.PictureRun);
  };
  const std::string englishPicture = picture();
  ASSERT_TRUE(std::filesystem::exists(englishPicture));
  wxImage english(englishPicture, wxBITMAP_TYPE_JPEG);
  ASSERT_TRUE(english.IsOk());

  ASSERT_TRUE(SendCommand(*frame_, cmd::kReportGerman));
  CBrowserView* view = LoadedReportView();
  ASSERT_NE(view, nullptr);
  wxImage german(picture(), wxBITMAP_TYPE_JPEG);
  ASSERT_TRUE(german.IsOk());
  EXPECT_FALSE(std::filesystem::exists(englishPicture));
  ASSERT_GT(PictureDifference(english, german), 0.5) << "the drawing's texts are the same in both languages";
  ASSERT_FALSE(PdfText().empty());
  // The PDF's pictures (pdfimages: the logo and the drawing, as PNG); the drawing is the
  // one of the picture's size.
  const std::string root = (folder_ / "pdfpicture").string();
  ToolOutput("pdfimages -png '" + Pdf() + "' '" + root + "'");
  wxImage printed;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (entry.path().filename().string().rfind("pdfpicture", 0) != 0) continue;
    wxImage candidate(entry.path().string(), wxBITMAP_TYPE_PNG);
    if (candidate.IsOk() && candidate.GetSize() == german.GetSize()) printed = candidate;
    if (candidate.IsOk() && candidate.GetSize() == english.GetSize() && !printed.IsOk()) printed = candidate;
  }
  ASSERT_TRUE(printed.IsOk()) << "no picture of the drawing's size in the PDF";
  EXPECT_LT(PictureDifference(printed, german), 2.0);
  EXPECT_GT(PictureDifference(printed, english), PictureDifference(printed, german));
  EXPECT_TRUE(sink_.warnings.empty()) << sink_.warnings.front();
}

// Whether a running process holds text in its command line.
bool ProcessWith(const std::string& text) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.find_first_not_of("0123456789") == std::string::npos &&
        FileBytes(entry->path() / "cmdline").find(text) != std::string::npos)
      return true;
  }
  return false;
}

// The Writer command with an office that stops as soon as it listens: the export gives it
// up after its time limit (2 s here), ends it and says so, and all the while the window
// answers (its timer runs).
TEST_F(ReportCurrentGui, AStoppedOfficeIsGivenUpWhileTheWindowAnswers) {
  ScopedEnv runtime{"XDG_RUNTIME_DIR"};
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  const std::filesystem::path office = folder_ / "soffice";
  WriteStoppedOffice(office);
  WriterPrograms programs = FindWriterPrograms();
  ASSERT_FALSE(programs.Python.empty());
  programs.Script = std::string(MONTAK_SOURCE_DIR) + "/office/WriterExport.py";
  programs.Office = office.string();
  frame_->Reports().OpenInWriter = [this, programs](const std::string& path) {
    return frame_->Reports().ExportToWriter(path, programs, 2);
  };
  int ticks = 0;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
  timer.Start(50);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kReportWriter));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  timer.Stop();
  EXPECT_LT(seconds, 2.0 + 15.0);
  // The window went on with its events while the export waited.
  EXPECT_GE(ticks, 10) << seconds << " s";
  // One failure, one message: no "Writer cannot be started" after it.
  ASSERT_EQ(sink_.warnings.size(), 1u) << ::testing::PrintToString(sink_.warnings);
  EXPECT_NE(sink_.warnings[0].find("did not answer within 2 s"), std::string::npos) << sink_.warnings[0];
  EXPECT_NE(sink_.warnings[0].find("the office started for it was ended"), std::string::npos) << sink_.warnings[0];
  // The office started for the export is gone.
  std::string pipe = FileBytes(folder_ / "montak" / "montak-writer-pipe");
  while (!pipe.empty() && pipe.back() == '\n') pipe.pop_back();
  ASSERT_FALSE(pipe.empty());
  EXPECT_TRUE(WaitFor([&] { return !ProcessWith(pipe); }, 30));
  std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe);
}

}  // namespace
