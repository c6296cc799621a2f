// The frame's keys after the input sheet changed its page, the bars' menu on every part of a
// bar, the dialog bar in a narrow window, Print on a report tab and the job of the report's
// print preview, through the X server as the user presses and clicks (xdotool), with a window
// manager that gives the main window the keyboard focus, in a process and on a display of its
// own (RealInput.h).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>
#include <wx/webview.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "../ScratchFolder.h"
#include "GtkDialogAnswer.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "app/WorkMode.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/SystemCommands.h"

namespace {

constexpr int kShearButton = 1010;   // the system page's "Shear reinforcement..."
constexpr int kSystemButton = 1203;  // the shear page's "System"

class FrameKeysRealInputGui : public ClassicFrameRealInput {};

// The page buttons pressed from the keyboard (Space on the focused button), as a click does, in
// both interfaces: the page that shows has the keyboard focus, so the frame's keys act at
// once. The button that was pressed went with its page and left the focus to no window: in
// the ribbon interface, whose keys are the frame's alone (no menu bar carries them), Ctrl+S
// and Ctrl+O did nothing until a field was clicked.
TEST_F(FrameKeysRealInputGui, TheFramesKeysActRightAfterThePageButtons) {
  if (RanInAProcessOfItsOwn()) return;
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    ASSERT_NO_FATAL_FAILURE(Open(ribbon));
    ASSERT_TRUE(SendCommand(*frame_, ui::CommandOfSystem(kWSC)));
    if (ribbon) {
      frame_->Bars().ShowRibbonCategory(kCategoryInput);
    } else {
      ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    }
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    std::vector<bool> asked;  // true: a path to save to, false: a file to open
    frame_->AskPath = [&asked](bool save) { return asked.push_back(save), std::string(); };
    struct Step {
      const char* name;
      CPropPage* page;
      int button;
      bool (PropertySheets::*shows)() const;  // the page the button brings
      const char* keys;
      bool save;
    };
    const Step steps[] = {
        {"Shear reinforcement..., Ctrl+S", frame_->Sheets().m_pSystemPage.get(), kShearButton,
         &PropertySheets::IsShearPageVisible, "ctrl+s", true},
        {"System, Ctrl+O", frame_->Sheets().m_pLoadPage.get(), kSystemButton, &PropertySheets::IsSystemPageVisible, "ctrl+o",
         false},
        {"Shear reinforcement..., Ctrl+O", frame_->Sheets().m_pSystemPage.get(), kShearButton,
         &PropertySheets::IsShearPageVisible, "ctrl+o", false},
        {"System, Ctrl+S", frame_->Sheets().m_pLoadPage.get(), kSystemButton, &PropertySheets::IsSystemPageVisible, "ctrl+s",
         true},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      ASSERT_NE(step.page->GetWindow(), nullptr);
      wxWindow* button = step.page->GetWindow()->FindWindow(step.button);
      ASSERT_NE(button, nullptr);
      button->SetFocus();
      ASSERT_TRUE(WaitFor([button] { return wxWindow::FindFocus() == button; }, 30));
      CMainFrame* frame = frame_;
      ASSERT_TRUE(PressUntil("space", [frame, &step] { return (frame->Sheets().*step.shows)(); }));
      Settle();
      asked.clear();
      EXPECT_TRUE(PressUntil(step.keys, [&asked] { return !asked.empty(); }));
      EXPECT_EQ(asked, std::vector<bool>{step.save});
    }
    frame_->AskPath = [](bool) { return std::string(); };
  }
}

// Where a widget's point (x, y) lies on the screen.
wxPoint OnScreen(GtkWidget* widget, int x, int y) {
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int inTop = 0, downTop = 0, left = 0, up = 0;
  gtk_widget_translate_coordinates(widget, top, x, y, &inTop, &downTop);
  gdk_window_get_origin(gtk_widget_get_window(top), &left, &up);
  return wxPoint(left + inTop, up + downTop);
}

// The bars' menu (315 with a document, 316 without) comes up on a right click anywhere on a
// bar: on a tool, on a separator between tools, on the empty strip of the toolbars' row beside
// the main toolbar, and on a tool that is disabled without a document. Only a click on a tool
// that could be used brought it up.
TEST_F(FrameKeysRealInputGui, TheBarsMenuComesUpAnywhereOnABar) {
  if (RanInAProcessOfItsOwn()) return;
  std::vector<int> opened;
  frame_->Bars().PopupContextMenu = [&opened](wxMenu&, int id, const wxPoint&) { opened.push_back(id); };
  wxToolBar* toolBar = frame_->Bars().GetMainToolBar();
  ASSERT_NE(toolBar, nullptr);
  auto* box = static_cast<GtkWidget*>(toolBar->GetHandle());
  GtkWidget* bar = GTK_IS_BIN(box) ? gtk_bin_get_child(GTK_BIN(box)) : nullptr;
  ASSERT_TRUE(bar && GTK_IS_TOOLBAR(bar));
  // The toolbar's item n: the centre of the item on the screen.
  auto item = [bar](int n) {
    GtkToolItem* tool = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), n);
    if (!tool) return wxPoint(-1, -1);
    GtkAllocation place{};
    gtk_widget_get_allocation(GTK_WIDGET(tool), &place);
    return OnScreen(GTK_WIDGET(tool), place.width / 2, place.height / 2);
  };
  auto sensitive = [bar](int n) {
    GtkToolItem* tool = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), n);
    return tool && gtk_widget_is_sensitive(GTK_WIDGET(tool));
  };
  // The first separator (after New, Open, Save and Save As) and the Save tool.
  constexpr int kSeparator = 4, kSave = 2;
  ASSERT_TRUE(GTK_IS_SEPARATOR_TOOL_ITEM(gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), kSeparator)));
  // The row of the toolbars, 60 pixels right of the main toolbar's end: the bar's row, not the
  // bar (the dialog bar has its own row).
  auto beside = [toolBar] {
    const wxRect bar = toolBar->GetScreenRect();
    return wxPoint(bar.GetRight() + 60, bar.y + bar.height / 2);
  };
  ASSERT_LT(beside().x, frame_->GetScreenRect().GetRight() - 20);
  auto rightClick = [this, &opened](const char* name, const wxPoint& at, int menu) {
    SCOPED_TRACE(name);
    opened.clear();
    ClickAt(at, 3);
    EXPECT_TRUE(WaitFor([&opened] { return !opened.empty(); }, 30)) << at.x << ", " << at.y;
    if (!opened.empty()) {
      EXPECT_EQ(opened.front(), menu);
    }
    Settle();
    EXPECT_EQ(opened.size(), 1u);  // once, not by the tool and by the bar
  };
  rightClick("a tool", item(0), 315);
  rightClick("a separator", item(kSeparator), 315);
  rightClick("beside the toolbar", beside(), 315);

  frame_->GetDocument()->SetModifiedFlag(false);
  ASSERT_TRUE(frame_->CloseDocument());
  ASSERT_TRUE(WaitFor([&] { return !sensitive(kSave); }, 30));
  rightClick("a tool, no document", item(0), 316);
  rightClick("a disabled tool, no document", item(kSave), 316);
  rightClick("a separator, no document", item(kSeparator), 316);
  rightClick("beside the toolbar, no document", beside(), 316);
}

// The dialog bar of a window 700 pixels wide, narrower than its controls: a scroll bar below
// the controls (not over them, and not left out), which the mouse drags to the last control,
// and Tab from the first button brings the joint-system box into view. Before, the bar
// scrolled sideways with a tilt wheel only and drew no scroll bar.
TEST_F(FrameKeysRealInputGui, TheDialogBarOfANarrowWindowHasAScrollBar) {
  if (RanInAProcessOfItsOwn()) return;
  frame_->SetSize(700, 760);
  auto* bar = dynamic_cast<wxScrolledWindow*>(frame_->Bars().GetDialogBar());
  ASSERT_NE(bar, nullptr);
  wxWindow* controls = bar->GetChildren().GetFirst()->GetData();
  // Laid out at the new width: the controls wider than the bar.
  ASSERT_TRUE(WaitFor([bar, controls] {
    const int width = bar->GetClientSize().x;
    return width > 0 && width < 700 && controls->GetSize().x > width;
  }, 30));
  Settle();
  auto* window = static_cast<GtkWidget*>(bar->GetHandle());
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(window));
  GtkWidget* scrollBar = gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(window));
  ASSERT_NE(scrollBar, nullptr);
  // Shown, drawn as a bar (not a fading indicator over the controls) and below them.
  // The bar made high enough for both: a size the manager gives once it lays out again, and
  // GTK places the scroll bar, and wx the controls, once each has heard of it.
  GtkAllocation place{};
  auto laidOut = [&] {
    gtk_widget_get_allocation(scrollBar, &place);
    return gtk_widget_get_mapped(scrollBar) && place.y >= controls->GetSize().y &&
           bar->GetClientSize().y == controls->GetSize().y;
  };
  EXPECT_TRUE(WaitFor(laidOut, 30));
  EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(window)));
  EXPECT_GE(place.height, 8);
  EXPECT_GE(place.y, controls->GetSize().y);
  EXPECT_EQ(bar->GetClientSize().y, controls->GetSize().y);
  SaveWindowPicture(*frame_, "dialogbar_700px");

  // The mouse: a press on the bar's right end scrolls until the last control shows.
  wxWindow* last = controls->FindWindow(1015);  // the joint-system box
  ASSERT_NE(last, nullptr);
  auto shown = [bar, last] {
    const wxRect inBar(bar->ScreenToClient(last->GetScreenPosition()), last->GetSize());
    return wxRect(bar->GetClientSize()).Contains(inBar);
  };
  // At the start of the bar, the box is out of sight.
  bar->Scroll(0, 0);
  ASSERT_TRUE(WaitFor([&] { return !shown(); }, 30));
  // The bar's right end where it is on the screen now (the window manager may still move the
  // window that was made smaller).
  for (int i = 0; i < 20 && !shown(); ++i) {
    gtk_widget_get_allocation(scrollBar, &place);
    ClickAt(OnScreen(scrollBar, place.width - 4, place.height / 2), 1);
    WaitFor(shown, 2);
  }
  GtkAdjustment* sideways = gtk_range_get_adjustment(GTK_RANGE(scrollBar));
  EXPECT_TRUE(shown()) << "scrolled to " << gtk_adjustment_get_value(sideways) << " of "
                       << gtk_adjustment_get_upper(sideways) << " (page " << gtk_adjustment_get_page_size(sideways)
                       << "), scroll bar " << place.width << "x" << place.height << " at "
                       << OnScreen(scrollBar, 0, 0).x << "," << OnScreen(scrollBar, 0, 0).y << ", mapped "
                       << gtk_widget_get_mapped(scrollBar) << ", frame at " << frame_->GetScreenPosition().x << ","
                       << frame_->GetScreenPosition().y;

  // The keyboard: back at the start, Tab from the first button reaches the box and shows it.
  bar->Scroll(0, 0);
  ASSERT_TRUE(WaitFor([&] { return !shown(); }, 30));
  wxWindow* first = controls->FindWindow(1009);
  ASSERT_NE(first, nullptr);
  first->SetFocus();
  ASSERT_TRUE(WaitFor([first] { return wxWindow::FindFocus() == first; }, 30));
  // The keyboard focus in a window (GTK's box has it on a part of its own).
  auto inside = [](wxWindow* window) {
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
  };
  for (int i = 0; i < 6 && !inside(last); ++i) {
    GtkWidget* before = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(static_cast<GtkWidget*>(last->GetHandle()))));
    XdoTool("key Tab");
    WaitFor([last, before] {
      return gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(static_cast<GtkWidget*>(last->GetHandle())))) != before;
    }, 10);
  }
  ASSERT_TRUE(inside(last));
  EXPECT_TRUE(WaitFor(shown, 30));
}

// Print (Ctrl+P, File > Print..., the toolbar's and the ribbon's Print) prints the drawing:
// on a report tab it is off, and Ctrl+P there opens no print dialog (the report prints with
// its own Print); back on the drawing it is on again. Before, it stayed enabled on the report
// tab and did nothing.
TEST_F(FrameKeysRealInputGui, PrintOfTheDrawingIsOffOnAReportTab) {
  if (RanInAProcessOfItsOwn()) return;
  auto printEnabled = [this] {
    wxUpdateUIEvent event(WxCommandId(cmd::kFilePrint));
    event.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(event);
    return !event.GetSetEnabled() || event.GetEnabled();
  };
  ASSERT_TRUE(printEnabled());
  frame_->Reports().RunReport(true, false);
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_TRUE(child && child->IsReportMode());
  CBrowserView* view = child->GetReportView();
  ASSERT_TRUE(view && view->WaitForLoad());
  EXPECT_FALSE(printEnabled());
  // Ctrl+P from the report: no print dialog.
  struct Dialogs : wxModalDialogHook {
    Dialogs() { Register(); }
    ~Dialogs() override { Unregister(); }
    int Enter(wxDialog*) override { return ++shown, wxID_CANCEL; }
    void Exit(wxDialog*) override {}
    int shown = 0;
  } dialogs;
  view->GetWebView()->SetFocus();
  Settle();
  XdoTool("key ctrl+p");
  WaitFor([&dialogs] { return dialogs.shown > 0; }, 5);
  EXPECT_EQ(dialogs.shown, 0);
  frame_->Reports().CloseReportWindows();
  Settle();
  EXPECT_TRUE(printEnabled());
}

// A printing system of the test's own: a cupsd with its configuration, spool and socket in a
// temporary folder (no system service), holding one printer that is stopped, so that every
// job stays in the queue to be read. Runs only as root (cupsd's own rules); Running() says.
class PrivateCups {
public:
  // Its socket is in the test's scratch folder, named after the test: a socket's path holds
  // at most 107 bytes, so the test's name stays short.
  static constexpr const char* kPrinter = "MontakTestQueue";
  PrivateCups() {
    if (geteuid() != 0 || !std::filesystem::exists("/usr/sbin/cupsd") ||
        !std::filesystem::exists("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"))
      return;
    folder_ = ScratchPath("cups");
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log"})
      std::filesystem::create_directories(folder_ / sub);
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    socket_ = (folder_ / "cups.sock").string();
    const std::string f = folder_.string();
    Write("etc/cupsd.conf", "Listen " + socket_ +
                                "\nBrowsing No\nBrowseLocalProtocols none\nWebInterface No\nDefaultAuthType None\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n"
                                "<Location />\nOrder deny,allow\nAllow all\n</Location>\n");
    Write("etc/cups-files.conf", "ServerRoot " + f + "/etc\nRequestRoot " + f + "/spool\nTempDir " + f +
                                     "/spool/tmp\nCacheDir " + f + "/cache\nStateDir " + f + "/state\nErrorLog " + f +
                                     "/log/error_log\nAccessLog " + f + "/log/access_log\nPageLog " + f +
                                     "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                     "SystemGroup root\n");
    Write("etc/printers.conf", std::string("<DefaultPrinter ") + kPrinter +
                                   ">\nDeviceURI cups-pdf:/\nState Stopped\nAccepting Yes\nShared No\n"
                                   "</DefaultPrinter>\n");
    std::filesystem::copy_file("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd",
                               folder_ / "etc/ppd" / (std::string(kPrinter) + ".ppd"));
    pid_ = fork();
    if (pid_ == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (f + "/etc/cupsd.conf").c_str(), "-s",
            (f + "/etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    running_ = pid_ > 0 && WaitFor([this] {
      return Output("lpstat -h '" + socket_ + "' -r 2>/dev/null").find("scheduler is running") != std::string::npos;
    }, 30);
  }
  ~PrivateCups() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;
  bool Running() const { return running_; }
  const std::string& Socket() const { return socket_; }
  // The names of the queued jobs as the scheduler keeps them (the attribute job-name of each
  // job's control file).
  std::vector<std::string> JobNames() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "spool", error)) {
      const std::string file = entry.path().filename().string();
      if (file.size() < 2 || file[0] != 'c' || !std::isdigit(static_cast<unsigned char>(file[1]))) continue;
      std::string bytes;
      if (!ReadFileBytes(entry.path().string(), bytes)) continue;
      const std::string key = std::string("\0\x08job-name", 10);
      const std::size_t at = bytes.find(key);
      if (at == std::string::npos || at + key.size() + 2 > bytes.size()) continue;
      const std::size_t length = static_cast<unsigned char>(bytes[at + key.size()]) * 256u +
                                 static_cast<unsigned char>(bytes[at + key.size() + 1]);
      names.push_back(bytes.substr(at + key.size() + 2, length));
    }
    return names;
  }

private:
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name) << text;
  }
  std::filesystem::path folder_;
  std::string socket_;
  pid_t pid_ = 0;
  bool running_ = false;
};

class ReportPrintRealInputGui : public WithWindowManager<::testing::Test> {};

// GTK's print dialog answered as a user does: Return through the X server once its Print
// button takes it (GTK enables it only when the printing system has named its printers, which
// a busy machine takes a while for); given up after 60 s with the dialog cancelled.
constexpr GtkDialogAnswer::Way kPrintDialogAnswer{"GtkPrintUnixDialog", GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, "Return", false, 200};

// Each print road to a printer that is stopped (its queue takes the job and keeps it): the
// drawing's Print, the report's Print and the Print of the report's preview (as Print joint
// system shows it), each through the print dialog, its Print pressed with Return through the
// X server. The printing system queues each job under the document's name (the preview's was
// queued as "MONTAK job #1"), and each road tells at once that it was not printed, its printer
// stopped. Before, GTK told the job as one waiting for a printer at work: the drawing's and the
// report's Print said nothing, and the preview's Print did not follow its job at all.
TEST_F(ReportPrintRealInputGui, EveryRoadTellsAStoppedPrinter) {
  if (RanInAProcessOfItsOwn()) return;
  PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << "no printing system of the test's own (cupsd runs as root only)";
  // Before GTK asks the printing system anything.
  setenv("CUPS_SERVER", cups.Socket().c_str(), 1);
  wxWeakRef<CMainFrame> frame = NewEnglishClassicFrame();
  ASSERT_NE(frame, nullptr);
  frame->SetSize(1280, 1000);
  frame->Raise();
  ASSERT_TRUE(WaitFor([&frame] { return frame->IsActive(); }, 30));
  const std::filesystem::path folder = ScratchPath("report");
  std::filesystem::create_directories(folder);
  frame->GetDocument()->SetPathName((folder / "Wall A.mtk").string());
  MessageRecorder messages;
  const std::string stopped = "Wall A.mtk was not printed on \"MontakTestQueue\": the printer is stopped";
  // One road: its print through the dialog (the print dialog printed with Return; its printer is
  // the default), then its one warning and its job queued.
  std::size_t roads = 0;
  const auto road = [&](const char* name, const std::function<void()>& print) {
    SCOPED_TRACE(name);
    ++roads;
    const auto started = std::chrono::steady_clock::now();
    {
      GtkDialogAnswer answer(kPrintDialogAnswer);
      print();
      EXPECT_FALSE(answer.GaveUp()) << "the print dialog did not print in 60 s, Return pressed " << answer.Presses()
                                    << " times";
    }
    EXPECT_TRUE(WaitFor([&] { return messages.warnings.size() >= roads; }, 60));
    std::cout << name << ": told "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s after the command, the print dialog's answer within\n";
    ASSERT_EQ(messages.warnings.size(), roads);
    EXPECT_EQ(messages.warnings.back().rfind(stopped, 0), 0u) << messages.warnings.back();
    // The job reaches the queue after the message: the report's pages are rendered and sent by
    // the toolkit's print backend, which took over 60 s beside a full test run.
    EXPECT_TRUE(WaitFor([&cups, roads] { return cups.JobNames().size() >= roads; }, 240));
    EXPECT_EQ(cups.JobNames(), std::vector<std::string>(roads, "Wall A.mtk"));
  };
  road("the drawing's Print", [&frame] { ASSERT_TRUE(SendCommand(*frame, cmd::kFilePrint)); });
  frame->Reports().RunReport(true, false);
  CChildFrame* child = frame->GetActiveChildFrame();
  ASSERT_TRUE(child && child->IsReportMode());
  CBrowserView* view = child->GetReportView();
  ASSERT_TRUE(view && view->WaitForLoad());
  road("the report's Print", [view] { view->OnCommand(cmd::kReportPrint); });
  view->OnCommand(cmd::kReportPreview);
  wxPreviewFrame* preview = ShownPreviewFrame();
  ASSERT_NE(preview, nullptr);
  road("the report preview's Print", [preview] { ASSERT_TRUE(PressPreviewPrint(*preview)); });
  preview->Close(true);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
