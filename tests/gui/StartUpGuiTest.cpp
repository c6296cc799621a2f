#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/ribbon/bar.h>
#include <wx/webview.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "app/WorkMode.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "document/ProjectSettings.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "ui/BrowserView.h"
#include "ui/CommandIds.h"
#include "ui/IntroDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"
#include "ui/Printers.h"
#include "ui/SystemCommands.h"
#include "ui/WxMessageSink.h"
#include "ui/WxStartupHost.h"
#include "view/MONTAKView.h"
#include "GuiTesting.h"
#include "../ScratchFolder.h"
#include "../TestTimeLimit.h"

namespace {

void StoreRibbonMode(bool on) {
  SettingsStore store(SettingsStore::DefaultPath());
  store.Load();
  store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", on ? 1 : 0);
  ASSERT_TRUE(store.Save());
  ResetApp();
}

void Click(wxWindow* w) {
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

// Runs the start-up with the program's windows, in ribbon or classic mode.
class StartUpGui : public ::testing::Test {
protected:
  void TearDown() override { ResetApp(); }
  wxWeakRef<CMainFrame> Start(const std::vector<std::string>& args, bool ribbon) {
    StoreRibbonMode(ribbon);
    host_.CheckUpdatesAtStart = false;
    EXPECT_TRUE(theApp().InitInstance(args, host_));
    return host_.GetMainFrame();
  }
  WxStartupHost host_;
};

TEST_F(StartUpGui, MainWindowAppearsTitledWithSplashAndClosesCleanly) {
  wxWeakRef<CMainFrame> frame = Start({"-en"}, true);
  ASSERT_TRUE(frame);
  // The program's name, then the document's.
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design - Untitled");
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(wxTheApp->GetTopWindow(), frame.get());
  EXPECT_NE(frame->GetDocument(), nullptr);
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->IsShown());
  EXPECT_GT(splash->GetSteps(), 1);

  // Closing the main window takes the splash window with it.
  EXPECT_TRUE(frame->Close(true));
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_FALSE(splash);
  EXPECT_EQ(theApp().ExitInstance(), 0);
}

// The program keeps a report window's web view ready: made hidden once the main window is
// painted and the program idle, taken by the next report window, and made again once that
// window has its page.
TEST_F(StartUpGui, ProgramKeepsAReportWebViewReady) {
  const std::filesystem::path folder = ScratchPath("ready-report");
  std::filesystem::create_directories(folder);
  wxWeakRef<CMainFrame> frame = Start({"-en"}, true);
  ASSERT_TRUE(frame);
  frame->Reports().ReportFolder = [folder] { return folder.string(); };
  host_.KeepReportViewReady();
  const auto prepared = [&frame]() -> wxWindow* {
    for (wxWindow* child : frame->GetChildren())
      if (child->GetName() == "wxWebView" && !child->IsShown()) return child;
    return nullptr;
  };
  // The program's idle time (its main loop; a test has none).
  const auto idle = [&prepared] {
    Settle();
    return prepared() != nullptr;
  };
  ASSERT_TRUE(WaitFor(idle));
  wxWindow* first = prepared();
  ASSERT_TRUE(SendCommand(*frame, 1010));
  CBrowserView* view = frame->Reports().GetReportView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(static_cast<wxWindow*>(view->GetWebView()), first);
  EXPECT_EQ(prepared(), nullptr);
  ASSERT_TRUE(WaitFor([view] { return view->IsNavigationDone(); }));
  ASSERT_TRUE(WaitFor(idle));
  EXPECT_NE(prepared(), first);
  EXPECT_TRUE(frame->Close(true));
  Settle();
  EXPECT_FALSE(frame);
  std::filesystem::remove_all(folder);
}

TEST_F(StartUpGui, ClassicModeShowsMainWindowWhenSplashIsClicked) {
  wxWeakRef<CMainFrame> frame = Start({"-de"}, false);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->IsShown());
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  Click(splash->GetChildren().front());  // a click closes it whatever the loading state
  Settle();
  EXPECT_FALSE(splash);
  EXPECT_TRUE(frame->IsShown());
  frame->Close(true);
  Settle();
  EXPECT_FALSE(frame);
}

// A slab–slab d project given on the command line whose file keeps a view made for a
// smaller drawing (magnified twice): the start shows its drawing whole.
TEST_F(StartUpGui, AProjectOpenedAtStartShowsItsDrawingWhole) {
  const std::filesystem::path folder = ScratchPath("start-view");
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "slab.mtk").string();
  {
    ResetApp();
    theApp().Settings.RibbonMode = false;
    wxWeakRef<CMainFrame> frame = new CMainFrame();
    frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame->Show();
    Settle();
    ASSERT_TRUE(frame->NewDocument());
    frame->Systems().SelectJointSystem(kSSD, SystemSelection::kView);
    CMONTAKView* view = frame->GetActiveDrawingView();
    ASSERT_NE(view, nullptr);
    view->GetCurrentZoom()->SetScale(2.0);
    view->UpdateTransform(false);
    ASSERT_TRUE(frame->GetDocument()->OnSaveJointSystem(path));
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Close(true);
    Settle();
  }
  wxWeakRef<CMainFrame> frame = Start({"-en", path}, true);
  ASSERT_TRUE(frame);
  ASSERT_NE(frame->GetDocument(), nullptr);
  EXPECT_EQ(frame->GetDocument()->GetSelSystem(), kSSD);
  CMONTAKView* view = frame->GetActiveDrawingView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ShowsWhole());
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Close(true);
  Settle();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// A project named on the command line by a relative path (cd projects && MONTAK -en Wall.mtk)
// is the file in the folder the program started in, whatever the working folder later: the
// document's file and the current file are its whole path, so that the contents page finds
// its folder (it said "save the document first"), and Ctrl+S of the unchanged document with
// the automatic project texts on keeps the file's project and element texts (it wrote project
// "" and element "Wall" in place of "Halle 3" and "Wand A").
TEST_F(StartUpGui, AProjectNamedByARelativePathIsTheSameProject) {
  const std::filesystem::path top = ScratchPath("relative");
  const std::filesystem::path folder = top / "projects";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "Wall.mtk";
  {
    CMONTAKDoc doc;
    doc.Layout.Project = "Halle 3";
    doc.Layout.Element = "Wand A";
    ASSERT_TRUE(WriteFileAtomically(path, EncodeUtf16LE(doc.BuildDocText(nullptr))));
  }
  StoreRibbonMode(true);
  theApp().Settings.AutoProject = true;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  host_.CheckUpdatesAtStart = false;
  const bool started = theApp().InitInstance({"-en", "Wall.mtk"}, host_);
  std::filesystem::current_path(top);  // the working folder moves on; the document stays
  wxWeakRef<CMainFrame> frame = host_.GetMainFrame();
  ASSERT_TRUE(started);
  ASSERT_TRUE(frame);
  CMONTAKDoc* doc = frame->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPathName(), path.string());
  EXPECT_EQ(theApp().Settings.GetCurrentFilePath(), path.string());
  EXPECT_EQ(DocumentFolder(theApp().Settings.GetCurrentFilePath()), folder.string() + "/");
  ASSERT_TRUE(SendCommand(*frame, cmd::kFileSave2));
  EXPECT_EQ(doc->Layout.Project, "Halle 3");
  EXPECT_EQ(doc->Layout.Element, "Wand A");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(top), {}), 1);  // no Wall.mtk written there
  CMONTAKDoc back(nullptr, CMONTAKDoc::Start::kToBeRead);
  ASSERT_TRUE(back.OnOpenDocument(path.string()));
  EXPECT_EQ(back.Layout.Project, "Halle 3");
  EXPECT_EQ(back.Layout.Element, "Wand A");
  std::filesystem::current_path(before);
  frame->Close(true);
  Settle();
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
}

// The program's start shows its main window before the input page is made: the sheet the
// start asked for comes at the first idle time with the window painted, as the start without
// the hold makes it (the pane as wide, the page holding the document, the drawing whole in
// the room the pane leaves). A sheet closed before then, or a window closed before then,
// stays so.
TEST_F(StartUpGui, TheInputSheetComesOnceTheMainWindowIsPainted) {
  struct Shown {
    int paneWidth = 0;
    double scale = 0.0;
    int zoomWidth = 0, zoomHeight = 0;  // the client size the drawing was last fitted whole at
    std::string b2;  // the page's B2
  };
  const auto shown = [](CMainFrame& frame) {
    Shown s;
    if (CPropSheetPane* pane = frame.Sheets().m_inputSheet.GetPane()) s.paneWidth = pane->GetSize().x;
    if (CMONTAKView* view = frame.GetActiveDrawingView()) {
      s.scale = view->GetDisplayScale();
      if (const Zoom* zoom = view->GetCurrentZoom()) {
        s.zoomWidth = zoom->ClientWidth;
        s.zoomHeight = zoom->ClientHeight;
      }
    }
    if (wxWindow* page = frame.Sheets().m_pSystemPage->GetWindow())
      if (auto* b2 = dynamic_cast<wxTextCtrl*>(page->FindWindow(1026))) s.b2 = b2->GetValue().utf8_string();
    return s;
  };
  const auto close = [](wxWeakRef<CMainFrame>& frame) {
    if (!frame) return;
    if (frame->GetDocument()) frame->GetDocument()->SetModifiedFlag(false);
    frame->Close(true);
    Settle();
    ResetApp();
  };

  wxWeakRef<CMainFrame> frame = Start({"-en"}, true);
  ASSERT_TRUE(frame);
  ASSERT_TRUE(WaitFor([&] { Settle(); return host_.MainWindowPaints(); }));
  Settle();
  ASSERT_TRUE(frame->Sheets().m_inputSheet.IsPaneShown());
  const Shown unheld = shown(*frame);
  EXPECT_GT(unheld.paneWidth, 0);
  EXPECT_FALSE(unheld.b2.empty());
  close(frame);

  // The program's own start, which holds the sheet back.
  const auto startHolding = [](WxStartupHost& host) -> wxWeakRef<CMainFrame> {
    host.CheckUpdatesAtStart = false;
    host.HoldInputSheet();
    StoreRibbonMode(true);
    if (!theApp().InitInstance({"-en"}, host)) return nullptr;
    return host.GetMainFrame();
  };
  WxStartupHost held, settings, closed;
  frame = startHolding(held);
  ASSERT_TRUE(frame);
  // The start is over: the window stands with its document, the page is not made yet.
  EXPECT_TRUE(frame->Sheets().HoldsInputSheet());
  EXPECT_EQ(frame->Sheets().m_inputSheet.GetWindow(), nullptr);
  EXPECT_EQ(frame->Sheets().m_pSystemPage->GetWindow(), nullptr);
  ASSERT_NE(frame->GetDocument(), nullptr);
  // Nor at the first idle time with the window painted (the start's figures are taken then).
  bool painted = false, sheetAtFirstPaint = false;
  const auto firstPaint = [&](wxIdleEvent& event) {
    event.Skip();
    if (painted || !held.MainWindowPaints()) return;
    painted = true;
    sheetAtFirstPaint = frame->Sheets().m_inputSheet.GetWindow() != nullptr;
  };
  wxTheApp->Bind(wxEVT_IDLE, firstPaint);
  ASSERT_TRUE(WaitFor([&] { Settle(); return !frame->Sheets().HoldsInputSheet(); }));
  wxTheApp->Unbind(wxEVT_IDLE, firstPaint);
  EXPECT_TRUE(painted);
  EXPECT_FALSE(sheetAtFirstPaint);
  EXPECT_TRUE(held.MainWindowPaints());
  Settle();
  ASSERT_TRUE(frame->Sheets().m_inputSheet.IsPaneShown());
  const Shown after = shown(*frame);
  EXPECT_EQ(after.paneWidth, unheld.paneWidth);
  EXPECT_EQ(after.b2, unheld.b2);
  EXPECT_DOUBLE_EQ(after.scale, unheld.scale);
  EXPECT_EQ(after.zoomWidth, unheld.zoomWidth);
  EXPECT_EQ(after.zoomHeight, unheld.zoomHeight);
  ASSERT_NE(frame->GetActiveDrawingView(), nullptr);
  EXPECT_TRUE(frame->GetActiveDrawingView()->ShowsWhole());
  close(frame);

  // The settings chosen before the window painted: no input sheet comes after it.
  frame = startHolding(settings);
  ASSERT_TRUE(frame);
  frame->Bars().SwitchWorkMode(kCategorySettings);
  ASSERT_TRUE(WaitFor([&] { Settle(); return !frame->Sheets().HoldsInputSheet(); }));
  Settle();
  EXPECT_FALSE(frame->Sheets().m_inputSheet.IsPaneShown());
  EXPECT_EQ(frame->Sheets().m_pSystemPage->GetWindow(), nullptr);
  close(frame);

  // The window closed before it painted: it goes, and nothing is made for it.
  frame = startHolding(closed);
  ASSERT_TRUE(frame);
  frame->GetDocument()->SetModifiedFlag(false);
  EXPECT_TRUE(frame->Close(true));
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_EQ(closed.GetMainFrame(), nullptr);
}

TEST_F(StartUpGui, InitOnlyRunClosesTheMainWindow) {
  wxWeakRef<CMainFrame> frame = Start({"-init"}, true);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetSplash(), nullptr);
  Settle();
  EXPECT_FALSE(frame);
}

namespace {

// Keeps the warnings and, for each, what the main window was when it came.
class StartMessages : public MessageSink {
public:
  StartMessages() : previous_(&Messages()) { SetMessageSink(this); }
  ~StartMessages() override { SetMessageSink(previous_); }
  void Warning(const std::string& text) override {
    warnings.push_back(text);
    states.push_back(state ? state() : std::string());
  }
  void Info(const std::string&) override {}
  std::function<std::string()> state;
  std::vector<std::string> warnings, states;

private:
  MessageSink* previous_;
};

// A corbel project as the program writes it, cut to its first share of bytes.
std::string CutCorbelProject(double share) {
  std::string text;
  {
    CMONTAKDoc doc;
    doc.SelectJointSystem(kCOR, SystemSelection::kView);
    text = doc.BuildDocText(nullptr);
  }
  const std::string bytes = EncodeUtf16LE(text);
  return bytes.substr(0, static_cast<std::size_t>(share * static_cast<double>(bytes.size())) | 1);
}

}  // namespace

// A project cut short, named on the command line as a file manager opens it: the message
// that names what it lost waits until the main window stands (on the screen, painted, the
// splash window gone, its ribbon in the interface language) and comes above it; the document
// carries the change mark.
TEST_F(StartUpGui, DamagedFileOnTheCommandLineIsToldOnceTheMainWindowStands) {
  const std::filesystem::path path = ScratchPath("Corbel.mtk");
  ASSERT_TRUE(WriteFileAtomically(path, CutCorbelProject(0.55)));
  StartMessages messages;
  wxWeakRef<CMainFrame> frame;
  messages.state = [&frame] {
    if (!frame) return std::string("no main window");
    std::string state = frame->IsShownOnScreen() ? "on the screen" : "hidden";
    if (frame->GetSplash()) state += ", splash";
    wxRibbonBar* ribbon = frame->Bars().GetRibbonBar();
    if (ribbon && ribbon->GetPageCount() > 0) state += ", " + ribbon->GetPage(0)->GetLabel().utf8_string();
    return state;
  };
  host_.HoldMessages();
  frame = Start({"-en", path.string()}, true);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(messages.warnings.empty());
  host_.ShowHeldMessages();
  Settle();
  EXPECT_TRUE(messages.warnings.empty());  // the splash window is still there
  ASSERT_TRUE(frame->GetSplash());
  Click(frame->GetSplash()->GetChildren().front());
  ASSERT_TRUE(WaitFor([&] { return !messages.warnings.empty(); }, 30));
  ASSERT_EQ(messages.warnings.size(), 1u);
  EXPECT_NE(messages.warnings[0].find("[CJOINTSYSTEMS]"), std::string::npos) << messages.warnings[0];
  EXPECT_NE(messages.warnings[0].find("[PROTOCOL]"), std::string::npos) << messages.warnings[0];
  // Page 0 is "Bauteil" in German, text 195 in the interface language.
  EXPECT_EQ(messages.states[0], "on the screen, " + theApp().GetText(195)) << messages.warnings[0];
  EXPECT_NE(theApp().GetText(195), "Bauteil");
  EXPECT_FALSE(host_.HoldsMessages());
  // Not the file as it was saved.
  EXPECT_TRUE(frame->GetDocument()->IsModified());
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design - *" + path.filename().string());
  frame->Close(true);
  Settle();
  std::filesystem::remove(path);
}

namespace {

// Shows the warnings in the program's message boxes and keeps them, each with whether the main
// window was handling an idle event when its box came.
class StartBoxes : public WxMessageSink {
public:
  StartBoxes() : previous_(&Messages()) { SetMessageSink(this); }
  ~StartBoxes() override { SetMessageSink(previous_); }
  StartBoxes(const StartBoxes&) = delete;
  StartBoxes& operator=(const StartBoxes&) = delete;
  void Warning(const std::string& text) override {
    warnings.push_back(text);
    inIdleHandlers.push_back(watch && watch->Handling());
    WxMessageSink::Warning(text);
  }
  const IdleHandlingWatch* watch = nullptr;
  std::vector<std::string> warnings;
  std::vector<bool> inIdleHandlers;

private:
  MessageSink* previous_;
};

// GTK's message box on the screen that has not been answered yet; null without one.
GtkDialog* UnansweredMessageBox() {
  GtkDialog* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item && !found; item = item->next)
    if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)) &&
        !g_object_get_data(G_OBJECT(item->data), "montak-answered"))
      found = GTK_DIALOG(item->data);
  g_list_free(windows);
  return found;
}

}  // namespace

// A damaged project named on the command line, as a file manager's double click opens it, in
// the classic interface and with the idle handlers of the program's own start bound (the
// input sheet held, the update check, the report view kept ready): the message box comes
// after an idle time of the main window, not inside its handlers, and its OK answers it
// while the program goes on. Inside them, the box's loop ran the window's idle handlers
// again, and the start's handlers unbound themselves from the table the idle time was still
// going through: past the box, wx read that table past its end (its check "idx < m_size").
TEST_F(StartUpGui, AMessageOfACommandLineOpenComesAfterTheIdleHandlers) {
  const TestTimeLimit limit(180);
  const std::filesystem::path path = ScratchPath("Corbel.mtk");
  ASSERT_TRUE(WriteFileAtomically(path, CutCorbelProject(0.55)));
  const std::filesystem::path kept = ScratchPath("kept");
  std::filesystem::create_directories(kept);
  StartBoxes boxes;
  // As the program's start (MontakWxApp::OnInit) does, with an update server that refuses
  // the connection at once.
  host_.HoldMessages();
  host_.HoldInputSheet();
  StoreRibbonMode(false);
  host_.CheckUpdatesAtStart = true;
  ASSERT_TRUE(theApp().InitInstance({"-en", path.string()}, host_));
  wxWeakRef<CMainFrame> frame = host_.GetMainFrame();
  ASSERT_TRUE(frame);
  for (std::string& base : theApp().Settings.UpdateBase) base = "https://127.0.0.1:9";
  frame->KeptFolder = kept.string();
  {
    const IdleHandlingWatch watch(*frame);
    boxes.watch = &watch;
    host_.ShowHeldMessages();
    host_.KeepReportViewReady();
    // Each box is answered once the start's handlers have had idle times while it waits (the
    // input sheet it held has come), or after 20 s.
    int answered = 0;
    std::chrono::steady_clock::time_point shown;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      GtkDialog* box = UnansweredMessageBox();
      if (!box) {
        shown = {};
        return;
      }
      const auto now = std::chrono::steady_clock::now();
      if (shown == std::chrono::steady_clock::time_point{}) shown = now;
      if (frame && frame->Sheets().HoldsInputSheet() && now - shown < std::chrono::seconds(20)) return;
      g_object_set_data(G_OBJECT(box), "montak-answered", box);
      gtk_dialog_response(box, GTK_RESPONSE_OK);
      ++answered;
    });
    answer.Start(50);
    ASSERT_TRUE(frame->GetSplash());
    Click(frame->GetSplash()->GetChildren().front());
    EXPECT_TRUE(WaitFor([&] { return answered == 1 && !host_.HoldsMessages() && frame && !frame->Sheets().HoldsInputSheet(); }));
    // Idle times after the answer.
    Settle();
    answer.Stop();
    boxes.watch = nullptr;
  }
  ASSERT_EQ(boxes.warnings.size(), 1u);
  EXPECT_NE(boxes.warnings[0].find("[CJOINTSYSTEMS]"), std::string::npos) << boxes.warnings[0];
  EXPECT_FALSE(boxes.inIdleHandlers[0]);
  // The program goes on with the document.
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design - *" + path.filename().string());
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Close(true);
  Settle();
  EXPECT_FALSE(frame);
  std::filesystem::remove(path);
  std::filesystem::remove_all(kept);
}

// Opened from the running program after a whole corbel project, the same project cut short:
// the ribbon's galleries show the system the document shows (wall–wall a: the file lost its
// joint systems), not the corbel of the document before.
TEST_F(StartUpGui, RibbonShowsTheSystemOfADamagedProject) {
  const std::filesystem::path whole = ScratchPath("Whole.mtk");
  const std::filesystem::path cut = ScratchPath("Cut.mtk");
  ASSERT_TRUE(WriteFileAtomically(whole, CutCorbelProject(1.0)));
  ASSERT_TRUE(WriteFileAtomically(cut, CutCorbelProject(0.1)));
  StartMessages messages;
  wxWeakRef<CMainFrame> frame = Start({"-en"}, true);
  ASSERT_TRUE(frame);
  Click(frame->GetSplash()->GetChildren().front());
  Settle();
  const auto shown = [&](JointSystemCode system) {
    const ui::SystemCommand* row = RowOfSystem(ui::kSystemCommands, system);
    return frame->Systems().GetGalleryPicture(row->gallery) == row->command;
  };
  ASSERT_TRUE(frame->OpenDocument(whole.string()));
  Settle();
  ASSERT_EQ(frame->GetDocument()->GetSelSystem(), kCOR);
  EXPECT_TRUE(shown(kCOR));
  EXPECT_TRUE(messages.warnings.empty());
  ASSERT_TRUE(frame->OpenDocument(cut.string()));
  Settle();
  ASSERT_EQ(messages.warnings.size(), 1u);
  EXPECT_NE(messages.warnings[0].find("[CJOINTSYSTEMS]"), std::string::npos);
  EXPECT_EQ(frame->GetDocument()->GetSelSystem(), kWWA);
  EXPECT_TRUE(shown(kWWA));
  EXPECT_FALSE(shown(kCOR));
  EXPECT_TRUE(frame->GetDocument()->IsModified());
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design - *" + cut.filename().string());
  frame->Close(true);
  Settle();
  std::filesystem::remove(whole);
  std::filesystem::remove(cut);
}

// A start that ends without a main window (the file cannot be read) shows its messages at
// once, when the windows have gone.
TEST_F(StartUpGui, FailedStartShowsItsMessagesAfterTheWindows) {
  StartMessages messages;
  messages.state = [] { return std::to_string(wxTopLevelWindows.GetCount()); };
  host_.HoldMessages();
  StoreRibbonMode(true);
  host_.CheckUpdatesAtStart = false;
  const std::filesystem::path folder = ScratchPath("folder.mtk");
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(theApp().InitInstance({"-en", folder.string()}, host_));
  EXPECT_TRUE(messages.warnings.empty());
  if (CMainFrame* frame = host_.GetMainFrame()) frame->Destroy();
  Settle();
  host_.ShowHeldMessages();
  ASSERT_EQ(messages.warnings.size(), 1u);
  std::filesystem::remove_all(folder);
}

// A print run of something that is no document file (a named pipe, a folder, a device) says
// in one message, in the run's language, why it could not be read and that nothing was printed.
TEST_F(StartUpGui, APrintRunOfNoRegularFileSaysNothingWasPrintedInItsLanguage) {
  const std::filesystem::path folder = ScratchPath("print-no-file");
  std::filesystem::create_directories(folder / "Folder.mtk");
  const std::filesystem::path fifo = folder / "Pipe.mtk";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* says;     // the reason and the outcome, in the run's language
    const char* outcome;
  };
  const Case cases[] = {
      {"a named pipe, German", {"-de", "-p", fifo.string()}, "Keine regul\xC3\xA4re Datei", "Es wurde nichts gedruckt."},
      {"a named pipe, English", {"-en", "-p", fifo.string()}, "Not a regular file", "Nothing was printed."},
      {"a device, German", {"-de", "-p", "/dev/zero"}, "Keine regul\xC3\xA4re Datei", "Es wurde nichts gedruckt."},
      {"a folder, German", {"-de", "-pt", (folder / "Folder.mtk").string(), "Laser"}, "",
       "Es wurde nichts gedruckt."},
      {"a folder, English", {"-en", "-p", (folder / "Folder.mtk").string()}, "", "Nothing was printed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartMessages messages;
    WxStartupHost host;
    host.HoldMessages();
    StoreRibbonMode(true);
    host.CheckUpdatesAtStart = false;
    EXPECT_FALSE(theApp().InitInstance(c.args, host));
    EXPECT_FALSE(theApp().PrintRunPrinted);
    if (CMainFrame* frame = host.GetMainFrame()) frame->Destroy();
    Settle();
    host.ShowHeldMessages();
    ASSERT_EQ(messages.warnings.size(), 1u) << ::testing::PrintToString(messages.warnings);
    const std::string& warning = messages.warnings[0];
    EXPECT_NE(warning.find(c.says), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.outcome), std::string::npos) << warning;
    if (c.args[0] == "-de") {
      EXPECT_EQ(warning.find("Not a regular file"), std::string::npos) << warning;
      EXPECT_EQ(warning.find("Nothing was printed"), std::string::npos) << warning;
    }
    theApp().ExitInstance();
    ResetApp();
  }
  std::filesystem::remove_all(folder);
}

// Printing from the file manager. -p: the drawing on the default printer, no window, no
// dialog, then the end; on a machine without one it says so, as for a printer named by -pt
// that the printing system does not have. (The jobs themselves, and the ends of these runs,
// are the program's own in the test print_runs, on a printing system of its own.)
TEST_F(StartUpGui, PrintSwitchesPrintTheDrawingWithoutWindowAndEnd) {
  const std::filesystem::path folder = ScratchPath("print");
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "Wall.mtk";
  {
    CMONTAKDoc doc;
    doc.Layout.Project = "Hall 3 extension";
    ASSERT_TRUE(WriteFileAtomically(path, EncodeUtf16LE(doc.BuildDocText(nullptr))));
  }
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::string defaultPrinter;
  EnumeratePrinters(&defaultPrinter, false);
  // Without a scheduler no printer is set up: the message says that none runs.
  const bool scheduler = PrintingSystemRuns();
  const char* const noScheduler = "Wall.mtk was not printed: no printing system (CUPS) runs on this computer.";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool printed;
    const char* message;  // a text the one message holds, or null for none
  };
  std::vector<Case> cases = {{"print-to a printer that is not there",
                              {"-en", "-pt", path.string(), "No such printer"},
                              false,
                              scheduler ? "the printer \"No such printer\" is not set up" : noScheduler}};
  if (defaultPrinter.empty())
    cases.push_back({"print on a machine without a default printer", {"-en", "-p", path.string()}, false,
                     scheduler ? "Wall.mtk was not printed: no default printer is set up on this computer." : noScheduler});
  // GTK's own file printer is no printer of the printing system: its file is chosen in the
  // print dialog.
  cases.push_back({"print-to the toolkit's file printer", {"-en", "-pt", path.string(), "Print to File"}, false,
                   scheduler ? "the printer \"Print to File\" is not set up" : noScheduler});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder / "output.pdf");
    StartMessages messages;
    WxStartupHost host;
    host.HoldMessages();
    StoreRibbonMode(true);
    host.CheckUpdatesAtStart = false;
    ASSERT_TRUE(theApp().InitInstance(c.args, host));
    wxWeakRef<CMainFrame> frame = host.GetMainFrame();
    EXPECT_EQ(theApp().PrintRunPrinted, c.printed);
    // No window stays and none was shown; the messages come at once.
    EXPECT_TRUE(!frame || !frame->IsShown());
    host.ShowHeldMessages();
    if (c.message) {
      ASSERT_EQ(messages.warnings.size(), 1u);
      EXPECT_NE(messages.warnings[0].find(c.message), std::string::npos) << messages.warnings[0];
    } else {
      EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
    }
    Settle();
    EXPECT_FALSE(frame);
    EXPECT_EQ(std::filesystem::exists(folder / "output.pdf"), c.printed);
    if (c.printed) {
      const std::string info = ToolOutput("pdfinfo '" + (folder / "output.pdf").string() + "'");
      EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
      const std::string text = ToolOutput("pdftotext -q '" + (folder / "output.pdf").string() + "' -");
      EXPECT_NE(text.find("Hall 3 extension"), std::string::npos) << text;
    }
    theApp().ExitInstance();
    ResetApp();
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

TEST(Splash, ClosesOnlyOnceCatalogLoadedAndTimePassed) {
  auto* frame = new CMainFrame();
  frame->ShowSplash();
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  splash->OnTimerTick(3100);  // catalog still loading: stays
  splash->OnMouseMoved(3500);
  EXPECT_TRUE(splash && splash->IsShown());
  frame->CatalogLoaded = true;
  splash->OnTimerTick(3000);  // loaded, but not more than 3000 ms
  splash->OnMouseMoved(2900);
  EXPECT_TRUE(splash && splash->IsShown());
  EXPECT_EQ(splash->GetSteps(), 3);  // 1 + two ticks
  splash->OnMouseMoved(3001);
  Settle();
  EXPECT_FALSE(splash);
  EXPECT_TRUE(frame->IsShown());
  frame->Close(true);
  Settle();
}

TEST(Splash, ProgressIsTheLargerOfStepsAndTime) {
  struct Case {
    int steps;
    long long ms;
    int position;
  };
  const Case cases[] = {
      {6, 2100, 2100},   // 6 × 100 = 600 < 2100
      {25, 1000, 2500},  // 25 × 100 = 2500 > 1000
      {1, 0, 100},
      {40, 0, 3000},     // held in the bar's range 0 to 3000
      {2, 7000, 3000},
  };
  for (const Case& c : cases) EXPECT_EQ(IntroDlg::ProgressPosition(c.steps, c.ms), c.position) << c.steps;
}

TEST(LanguageDialog, StandardOrKeineByUse) {
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered);
    CLanguageDlg dlg(nullptr, offered, 1);
    EXPECT_EQ(dlg.GetStandardBox()->IsShown(), offered);
    EXPECT_EQ(dlg.GetLanguageButton(6)->IsShown(), !offered);  // "Keine"
    for (int i : {0, 1, 2}) EXPECT_TRUE(dlg.GetLanguageButton(i)->IsShown());
    for (int i : {3, 4, 5}) EXPECT_FALSE(dlg.GetLanguageButton(i)->IsShown());
    EXPECT_TRUE(dlg.GetLanguageButton(1)->GetValue());
    dlg.GetLanguageButton(2)->SetValue(true);
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_EQ(dlg.GetChoice(), 2);
  }
}

TEST(LanguageDialog, PreselectedPolishChecksNoVisibleButtonAndOkKeepsIt) {
  CLanguageDlg dlg(nullptr, true, 3);
  for (int i : {0, 1, 2}) EXPECT_FALSE(dlg.GetLanguageButton(i)->GetValue()) << i;
  dlg.GetStandardBox()->SetValue(true);
  ASSERT_TRUE(dlg.TransferDataFromWindow());
  EXPECT_EQ(dlg.GetChoice(), 3);
  EXPECT_TRUE(dlg.IsStandard());
}
