// The work on the screen is the work kept: a value typed into the input page and not taken yet
// (no Enter, no Tab) counts for every command, and report windows come and go without touching
// the document. The real-input tests type, press keys and click through the X server (xdotool)
// with a window manager on the display, each in a process and on a display of its own
// (RealInput.h); the others send the commands as menus, bars and the ribbon do.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/aui/tabmdi.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/ribbon/bar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <chrono>
#include <map>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandReach.h"
#include "OwnMessageBox.h"
#include "RealInput.h"
#include "app/SettingsChoices.h"
#include "app/WorkMode.h"
#include "base/TextFile.h"
#include "document/KeptDocument.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "inputrules/InputNumbers.h"
#include "inputrules/SystemPageRules.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrmBars.h"
#include "ui/MessageDlg.h"
#include "ui/SystemCommands.h"
#include "ui/WxMessageSink.h"
#include "view/MONTAKView.h"

namespace {

// A saved document "rt.mtk" in a folder of the test's own, with the input page on the screen.
class TypedValueGui : public CommandReachGui {
protected:
  void OpenSaved(bool ribbon) {
    Open(ribbon);
    folder_ = std::filesystem::temp_directory_path() / ("montak_typed_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "rt.mtk").string();
    ownAskPath_ = frame_->AskPath;
    ownDxfDialog_ = frame_->DxfDialog;
    ownAskPdfPath_ = frame_->Printer().AskPdfPath;
    frame_->AskPath = [this](bool) { return path_; };
    ASSERT_TRUE(frame_->SaveDocumentAs());
    written_ = std::filesystem::last_write_time(path_);
    frame_->AskPath = [this](bool) { return ++pathsAsked_, std::string(); };
    frame_->AskSave = [this](const std::string& question) {
      saveQuestions_.push_back(question);
      return saveAnswer_;
    };
    frame_->DxfDialog = [this](const std::string&) { return ++pathsAsked_, std::string(); };
    frame_->Printer().AskPdfPath = [this](const std::string&) { return ++pathsAsked_, std::string(); };
    if (!ribbon) frame_->ShowInputSheet();
    Settle();
    ASSERT_FALSE(Doc().IsModified());
    ASSERT_NE(LengthEdit(), nullptr);
  }
  void TearDown() override {
    CommandReachGui::TearDown();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  CMONTAKDoc& Doc() { return *frame_->GetDocument(); }
  CJoint& Joint() { return *Doc().GetCurrentJoint(); }
  SystemPage2* Page() {
    const auto system = FindJointSystem(Doc().GetSelSystem());
    return system && system->CorbelPage() ? frame_->Sheets().m_pCorbelPage.get() : frame_->Sheets().m_pSystemPage.get();
  }
  // The joint length's edit L on the input page (null while the page has no window).
  wxTextCtrl* LengthEdit() {
    SystemPage2* page = frame_ ? Page() : nullptr;
    wxWindow* window = page ? page->GetWindow() : nullptr;
    return window ? dynamic_cast<wxTextCtrl*>(window->FindWindow(kCtlLengthEdit)) : nullptr;
  }
  // A length one metre longer than the joint's, as the engineer types it.
  double NewLength() { return Joint().GetLength() + 1.0; }
  static std::string Typed(double value) { return FormatInterfaceNumber(value, '.'); }
  // Text typed into L as a program would leave it: shown, not taken (no Enter, no Tab).
  void TypeWithoutEnter(const std::string& text) {
    wxTextCtrl* edit = LengthEdit();
    ASSERT_NE(edit, nullptr);
    edit->ChangeValue(wxString::FromUTF8(text));
    edit->MarkDirty();
  }
  int ReportWindows() {
    int reports = 0;
    for (CChildFrame* child : frame_->GetChildFrames()) reports += child->IsReportMode() ? 1 : 0;
    return reports;
  }

  // The frame's own file dialogs, which OpenSaved replaces.
  void UseOwnFileDialogs() {
    frame_->AskPath = ownAskPath_;
    frame_->DxfDialog = ownDxfDialog_;
    frame_->Printer().AskPdfPath = ownAskPdfPath_;
  }

  std::filesystem::path folder_;
  std::string path_;
  std::function<std::string(bool)> ownAskPath_;
  std::function<std::string(const std::string&)> ownDxfDialog_, ownAskPdfPath_;
  std::filesystem::file_time_type written_;  // when OpenSaved saved it
  int pathsAsked_ = 0;
  std::vector<std::string> saveQuestions_;
  int saveAnswer_ = wxCANCEL;
};

// The real-input tests: a window manager on the display, the main window active.
class TypedValueRealInputGui : public WithWindowManager<TypedValueGui> {
protected:
  bool Activate() {
    frame_->Raise();
    return WaitFor([this] { return frame_ && frame_->IsActive(); }, 30);
  }
  // Clicks L and types text through the X server, without Enter.
  bool TypeIntoLength(const std::string& text) {
    wxTextCtrl* edit = LengthEdit();
    if (!edit || !Activate()) return false;
    edit->SetFocus();
    if (!WaitFor([edit] { return wxWindow::FindFocus() == edit; }, 30)) return false;
    edit->SelectAll();
    std::system(("xdotool type --delay 30 " + text).c_str());
    return WaitFor([&] { return LengthEdit() && LengthEdit()->GetValue().utf8_string() == text; }, 20);
  }
  // Runs command, which opens a save dialog, and types name into the dialog's name field
  // through the X server as the user does (what the field completes by itself deleted), then
  // Enter. The folder the dialog showed.
  std::string SaveThroughTheDialog(const std::function<void()>& command, const std::string& name) {
    std::string folder;
    int step = 0;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      GtkWidget* dialog = ShownFileChooser();
      if (!dialog) return;
      if (++ticks > 400) {
        // A question of the dialog's own (a name typed that exists) goes first.
        ADD_FAILURE() << "the dialog is still open";
        if (GtkWidget* question = ShownMessageBox()) gtk_dialog_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return;
      }
      gchar* current = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
      const std::string shown = current ? current : "";
      g_free(current);
      if (step == 0 && gtk_window_is_active(GTK_WINDOW(dialog))) {
        step = 1;
        if (gchar* at = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog))) {
          folder = at;
          g_free(at);
        }
        XdoTool("key ctrl+a");
        XdoTool("type --delay 30 " + name);
      } else if (step == 1 && shown.rfind(name, 0) == 0) {
        step = 2;
        XdoTool("key Delete");
      } else if (step == 2 && shown == name) {
        step = 3;
        XdoTool("key Return");
      }
    });
    timer.Start(50);
    command();
    timer.Stop();
    EXPECT_EQ(step, 3) << "the name was not typed";
    return folder;
  }
  // The GTK file chooser of a file dialog once it is on the screen.
  static GtkWidget* ShownFileChooser() {
    GtkWidget* shown = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* w = all; w; w = w->next)
      if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) shown = GTK_WIDGET(w->data);
    g_list_free(all);
    return shown;
  }
  // The middle of the close button of a document window's tab on the screen, as the notebook
  // laid it out.
  wxPoint TabCloseButton(CChildFrame& child) {
    struct Access : wxAuiTabCtrl {
      using wxAuiTabContainer::m_tabCloseButtons;
    };
    wxAuiTabCtrl* tabs = nullptr;
    int index = 0;
    if (!frame_->GetClientWindow()->FindTab(&child, &tabs, &index)) return {};
    const wxAuiTabContainerButtonArray& buttons = tabs->*(&Access::m_tabCloseButtons);
    if (index < 0 || static_cast<size_t>(index) >= buttons.size()) return {};
    const wxRect rect = buttons[static_cast<size_t>(index)].rect;
    return tabs->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2);
  }
  // The middle of a tool of a toolbar on the screen, as GTK laid it out.
  static wxPoint ToolCentre(wxToolBar& bar, int id) {
    GtkWidget* toolbar = static_cast<GtkWidget*>(bar.GetHandle());
    if (!GTK_IS_TOOLBAR(toolbar) && GTK_IS_BIN(toolbar)) toolbar = gtk_bin_get_child(GTK_BIN(toolbar));
    if (!GTK_IS_TOOLBAR(toolbar)) return {};
    GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(toolbar), bar.GetToolPos(id));
    return item ? WidgetCentre(GTK_WIDGET(item)) : wxPoint();
  }
  // The middle of a GTK widget on the screen (a tool, a menu's title or item).
  static wxPoint WidgetCentre(GtkWidget* widget) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GtkAllocation size;
    gtk_widget_get_allocation(widget, &size);
    int x = 0, y = 0, left = 0, top_ = 0;
    gtk_widget_translate_coordinates(widget, top, size.width / 2, size.height / 2, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(top), &left, &top_);
    return {left + x, top_ + y};
  }
  static void Click(const wxPoint& at) {
    XdoTool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
  }
  // Chooses a ribbon category as a click on its tab does: the ribbon asks whether the
  // category may change, then changes it and tells so.
  void ClickCategory(int category) {
    wxRibbonBar& ribbon = Ribbon();
    wxRibbonPage* page = ribbon.GetPage(category - 1);
    ASSERT_NE(page, nullptr);
    wxRibbonBarEvent changing(wxEVT_RIBBONBAR_PAGE_CHANGING, ribbon.GetId(), page);
    changing.SetEventObject(&ribbon);
    ribbon.ProcessWindowEvent(changing);
    if (changing.IsAllowed()) {
      ribbon.SetActivePage(page);
      wxRibbonBarEvent changed(wxEVT_RIBBONBAR_PAGE_CHANGED, ribbon.GetId(), page);
      changed.SetEventObject(&ribbon);
      ribbon.ProcessWindowEvent(changed);
    }
    Settle();
  }
};

// L typed, no Enter, then Ctrl+S: the file holds the typed length, and the title no mark.
TEST_F(TypedValueRealInputGui, CtrlSSavesTheValueTypedWithoutEnter) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  const double typed = NewLength();
  ASSERT_TRUE(TypeIntoLength(Typed(typed)));
  EXPECT_FALSE(Doc().IsModified());  // not taken yet
  const auto written = std::filesystem::last_write_time(path_);
  XdoTool("key ctrl+s");
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::last_write_time(path_) != written; }, 20));
  Settle();
  EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(frame_->GetTitle().Find('*'), wxNOT_FOUND) << frame_->GetTitle();
  // The file read again holds it.
  ASSERT_TRUE(frame_->OpenDocument(path_));
  EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
  EXPECT_TRUE(saveQuestions_.empty());
}

// L typed, no Enter, then the window manager's close (Alt+F4): the document is offered for
// saving with the typed length; Cancel keeps the program.
TEST_F(TypedValueRealInputGui, TheWindowManagersCloseAsksToSaveTheTypedValue) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  const double typed = NewLength();
  ASSERT_TRUE(TypeIntoLength(Typed(typed)));
  XdoTool("key alt+F4");
  EXPECT_TRUE(WaitFor([this] { return !frame_ || !saveQuestions_.empty(); }, 30));
  ASSERT_TRUE(frame_) << "the program ended without asking";
  EXPECT_EQ(saveQuestions_, std::vector<std::string>{"Save changes to rt.mtk?"});
  EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
  EXPECT_TRUE(Doc().IsModified());
}

// The end of the session's TERM, taken as the program takes it (wx's handler wakes the main
// loop, which ends the run without a question): L typed through the X server, no Enter. The
// typed length is the document's, so the changed document is kept with it; a refused text
// ("x") is told on the console, no box waits, and the unchanged document is not kept. The
// project file stays as it was, byte for byte.
CMainFrame* g_endedFrame = nullptr;
void EndLikeTheProgram(int) {
  if (g_endedFrame) g_endedFrame->EndWithoutQuestion();
}

TEST_F(TypedValueRealInputGui, TheSessionsEndTakesTheTypedValue) {
  if (RanInAProcessOfItsOwn()) return;
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "taken");
    OpenSaved(true);
    const std::filesystem::path kept = folder_ / "kept";
    frame_->KeptFolder = kept.string();
    std::string project;
    ASSERT_TRUE(ReadFileBytes(path_, project));
    const double stored = Joint().GetLength();
    const double typed = NewLength();
    ASSERT_TRUE(TypeIntoLength(refused ? "x" : Typed(typed)));
    ASSERT_FALSE(Doc().IsModified());
    wxWeakRef<CMainFrame> frame = frame_;
    g_endedFrame = frame_;
    wxTheApp->SetSignalHandler(SIGTERM, &EndLikeTheProgram);
    ASSERT_EQ(kill(getpid(), SIGTERM), 0);
    const bool ended = WaitFor([&frame] { return !frame; }, 30);
    wxTheApp->SetSignalHandler(SIGTERM, SIG_DFL);
    g_endedFrame = nullptr;
    ASSERT_TRUE(ended) << "the run did not end";
    frame_ = nullptr;
    std::string after;
    ASSERT_TRUE(ReadFileBytes(path_, after));
    EXPECT_EQ(after, project) << "the project file changed";
    std::vector<std::filesystem::path> documents;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(kept, none))
      if (entry.path().extension() == ".mtk") documents.push_back(entry.path());
    if (refused) {
      EXPECT_TRUE(documents.empty()) << "an unchanged document was kept";
      continue;
    }
    ASSERT_EQ(documents.size(), 1u);
    CMONTAKDoc read(nullptr, CMONTAKDoc::Start::kToBeRead);
    ASSERT_TRUE(read.OnOpenDocument(documents[0].string()));
    EXPECT_DOUBLE_EQ(read.GetCurrentJoint()->GetLength(), typed) << "stored " << stored;
    std::filesystem::remove_all(kept);
  }
}

// The report category, the report in the document's English and in German, then the input
// category: one report window at a time, the document stays open, nothing is asked. Viewing
// is not editing, but the report language chosen is the document's (Save writes it): German
// marks the document modified, and the window manager's close (Alt+F4) asks to save it (the
// close dropped the language without a question).
TEST_F(TypedValueRealInputGui, ReportWindowsComeAndGoAndTheReportLanguageIsAChange) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  saveAnswer_ = wxNO;
  ClickCategory(kCategoryReport);
  ASSERT_TRUE(WaitFor([this] { return ReportWindows() == 1; }, 30));
  EXPECT_FALSE(Doc().IsModified());
  ASSERT_EQ(Doc().Report.Language, kLanguageEnglish);
  struct Step {
    int command;
    int language;
    bool modified;
  };
  for (const Step step : {Step{cmd::kReportEnglish, kLanguageEnglish, false}, Step{cmd::kReportGerman, kLanguageGerman, true}}) {
    SCOPED_TRACE(step.language);
    ASSERT_TRUE(SendCommand(*frame_, step.command));
    Settle();
    EXPECT_EQ(ReportWindows(), 1) << "the report runs again in its window";
    EXPECT_EQ(Doc().Report.Language, step.language);
    EXPECT_EQ(Doc().IsModified(), step.modified);
  }
  ClickCategory(kCategoryInput);
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_TRUE(saveQuestions_.empty()) << saveQuestions_.front();
  ASSERT_NE(frame_->GetDocument(), nullptr);
  EXPECT_EQ(ReportWindows(), 0);
  EXPECT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_NE(frame_->GetActiveDrawingView(), nullptr);
  saveAnswer_ = wxCANCEL;
  ASSERT_TRUE(Activate());
  XdoTool("key alt+F4");
  EXPECT_TRUE(WaitFor([this] { return !frame_ || !saveQuestions_.empty(); }, 30));
  ASSERT_TRUE(frame_) << "the program ended without asking";
  EXPECT_EQ(saveQuestions_, std::vector<std::string>{"Save changes to rt.mtk?"});
  EXPECT_TRUE(Doc().IsModified());
}

// The report of a saved document, in the ribbon's category and by the classic Results
// command: no change mark.
TEST_F(TypedValueRealInputGui, OpeningTheReportLeavesTheDocumentUnmodified) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  ClickCategory(kCategoryReport);
  ASSERT_TRUE(WaitFor([this] { return ReportWindows() == 1; }, 30));
  Settle();
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(frame_->GetTitle().Find('*'), wxNOT_FOUND) << frame_->GetTitle();
  OpenSaved(false);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_TRUE(WaitFor([this] { return ReportWindows() == 1; }, 30));
  Settle();
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(frame_->GetTitle().Find('*'), wxNOT_FOUND) << frame_->GetTitle();
}

// After Close the input page offers nothing: a click where L was and typing reach no edit of
// the closed document, and the document's commands are disabled; in both interfaces.
TEST_F(TypedValueRealInputGui, AfterCloseThePaneTakesNoTyping) {
  if (RanInAProcessOfItsOwn()) return;
  // The classic interface first: its main window is the first one the window manager frames.
  for (const bool ribbon : {false, true}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    OpenSaved(ribbon);
    wxWeakRef<wxTextCtrl> edit = LengthEdit();
    ASSERT_TRUE(edit);
    ASSERT_TRUE(Activate());
    const wxString shown = edit->GetValue();
    const wxPoint at = edit->GetScreenRect().GetPosition() + edit->GetSize() / 2;
    ASSERT_TRUE(SendCommand(*frame_, cmd::kFileClose2));
    Settle();
    ASSERT_EQ(frame_->GetDocument(), nullptr);
    ASSERT_TRUE(Activate());
    XdoTool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
    XdoTool("type --delay 30 9");
    Settle();
    EXPECT_TRUE(!edit || !edit->IsShownOnScreen() || (!edit->IsEnabled() && edit->GetValue() == shown))
        << "the closed document's L takes " << edit->GetValue();
    EXPECT_FALSE(frame_->RuleA());
  }
}

// The save question takes the underlined letter of its buttons as a user types it, without
// Alt: N closes the document unsaved, Y saves it and closes it; Escape keeps it open.
TEST_F(TypedValueRealInputGui, TheSaveQuestionTakesTheLettersOfItsButtons) {
  if (RanInAProcessOfItsOwn()) return;
  struct Case {
    const char* key;
    int answer;
    bool closed;
  };
  const Case cases[] = {{"n", wxNO, true}, {"y", wxYES, true}, {"Escape", wxCANCEL, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    OpenSaved(true);
    int answer = 0;
    frame_->AskSave = [&answer](const std::string& question) { return answer = YesNoCancelBox(question); };
    ASSERT_TRUE(TypeIntoLength(Typed(NewLength())));
    // The key goes once the box is on the screen and has the keyboard; a box that does not
    // take it is closed after ten seconds.
    bool pressed = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      GtkWidget* box = ShownMessageBox();
      if (!box) return;
      if (++ticks > 200) {
        ADD_FAILURE() << "the box is still open";
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
        return;
      }
      if (pressed || !gtk_window_is_active(GTK_WINDOW(box))) return;
      pressed = true;
      XdoTool(std::string("key ") + c.key);
    });
    timer.Start(50);
    SendCommand(*frame_, cmd::kFileClose2);
    timer.Stop();
    Settle();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(frame_->GetDocument() == nullptr, c.closed);
    EXPECT_EQ(std::filesystem::last_write_time(path_) != written_, c.answer == wxYES);
  }
}

// The program's own question box takes the underlined letters of its buttons without Alt too.
TEST_F(TypedValueRealInputGui, TheProgramsQuestionTakesTheLettersOfItsButtons) {
  if (RanInAProcessOfItsOwn()) return;
  Open(true);
  for (const auto& [key, yes] : {std::pair{"n", false}, std::pair{"y", true}}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(Activate());
    bool pressed = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&, key = key](wxTimerEvent&) {
      MessageDlg* box = nullptr;
      for (wxWindow* top : wxTopLevelWindows)
        if (auto* shown = dynamic_cast<MessageDlg*>(top); shown && shown->IsShown()) box = shown;
      if (!box) return;
      if (++ticks > 200) {
        ADD_FAILURE() << "the box is still open";
        box->EndModal(kMessageCancel);
        return;
      }
      if (pressed || !box->IsActive()) return;
      pressed = true;
      XdoTool(std::string("key ") + key);
    });
    timer.Start(50);
    const bool answer = AskYesNo(frame_, "Restart?");
    timer.Stop();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(answer, yes);
  }
}

// The report language changed twice: the report runs again in the one report window. The
// document holds its English again, changed meanwhile (as a value typed and typed back).
TEST_F(TypedValueRealInputGui, TheReportLanguageRunsTheReportInItsWindow) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  ClickCategory(kCategoryReport);
  ASSERT_TRUE(WaitFor([this] { return ReportWindows() == 1; }, 30));
  CChildFrame* report = frame_->GetActiveChildFrame();
  for (const int language : {cmd::kReportGerman, cmd::kReportEnglish}) {
    ASSERT_TRUE(SendCommand(*frame_, language));
    Settle();
  }
  EXPECT_EQ(ReportWindows(), 1);
  EXPECT_EQ(frame_->GetActiveChildFrame(), report);
  EXPECT_EQ(Doc().Report.Language, kLanguageEnglish);
  EXPECT_TRUE(Doc().IsModified());
}

// A name with a dot typed into the real save dialog, with the automatic project texts on:
// "v1.2" is saved as "v1.2.mtk" (the open dialog's filter hid "v1.2"), with the element text
// "v1.2"; "victim." asks about "victim.mtk", and No keeps every byte of it, writes no file and
// leaves the document's element text and file as they were.
TEST_F(TypedValueRealInputGui, ANameWithADotGetsTheTypesExtension) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(false);
  UseOwnFileDialogs();
  theApp().Settings.AutoProject = true;
  const std::string project = folder_.filename().string();
  ASSERT_TRUE(Activate());
  EXPECT_EQ(SaveThroughTheDialog([this] { SendCommand(*frame_, cmd::kFileSaveAs2); }, "v1.2"), folder_.string());
  Settle();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "v1.2.mtk"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "v1.2"));
  EXPECT_EQ(Doc().GetPathName(), (folder_ / "v1.2.mtk").string());
  EXPECT_EQ(Doc().Layout.Element, "v1.2");
  EXPECT_EQ(Doc().Layout.Project, project);
  CMONTAKDoc back(nullptr, CMONTAKDoc::Start::kToBeRead);
  ASSERT_TRUE(back.OnOpenDocument((folder_ / "v1.2.mtk").string()));
  EXPECT_EQ(back.Layout.Element, "v1.2");

  const std::string victimBytes = "the engineer's victim, B2 = 250 mm\n";
  { std::ofstream(folder_ / "victim.mtk", std::ios::binary) << victimBytes; }
  messages_.questions.clear();
  messages_.answer = false;
  ASSERT_TRUE(Activate());
  SaveThroughTheDialog([this] { SendCommand(*frame_, cmd::kFileSaveAs2); }, "victim.");
  Settle();
  EXPECT_EQ(messages_.questions, std::vector<std::string>{"victim.mtk already exists. Replace it?"});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(folder_ / "victim.mtk", bytes));
  EXPECT_EQ(bytes, victimBytes);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "victim."));
  EXPECT_EQ(Doc().GetPathName(), (folder_ / "v1.2.mtk").string());
  EXPECT_EQ(Doc().Layout.Element, "v1.2");
}

// The classic interface: File > Export > DXF... and the report window's PDF tool, each
// chosen through the X server with the file's name given: the status bar's message pane
// names the file written, and still does once the menu has closed (the frame gives that pane
// back to the text it held before the menu).
TEST_F(TypedValueRealInputGui, AFileWrittenIsNamedInTheStatusBar) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(false);
  ASSERT_TRUE(LoadProgramData());  // the program's texts
  const std::string dxf = (folder_ / "rt.dxf").string(), pdf = (folder_ / "rt.pdf").string();
  frame_->DxfDialog = [&dxf](const std::string&) { return dxf; };
  frame_->Printer().AskPdfPath = [&pdf](const std::string&) { return pdf; };
  wxStatusBar* status = frame_->GetStatusBar();
  ASSERT_NE(status, nullptr);
  const auto shown = [status] { return status->GetStatusText(0).utf8_string(); };
  ASSERT_TRUE(Activate());

  // File > Export > DXF..., each clicked once its menu is on the screen.
  wxMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  const int index = bar->FindMenu("File");
  ASSERT_NE(index, wxNOT_FOUND);
  wxMenu* file = bar->GetMenu(static_cast<size_t>(index));
  wxMenuItem* dxfItem = nullptr;
  wxMenu* exportMenu = nullptr;
  wxMenuItem* exportItem = nullptr;
  for (wxMenuItem* item : file->GetMenuItems())
    if (wxMenu* sub = item->GetSubMenu(); sub && (dxfItem = sub->FindItem(WxCommandId(cmd::kExportDxf)))) {
      exportMenu = sub;
      exportItem = item;
      break;
    }
  ASSERT_NE(dxfItem, nullptr);
  // The pointer moved onto a widget once it is on the screen, and clicked there.
  const auto onto = [](GtkWidget* widget, bool click) {
    wxPoint at;
    if (!WaitFor([&] { return widget && gtk_widget_get_mapped(widget) && (at = WidgetCentre(widget)) != wxPoint(); }, 20))
      return false;
    XdoTool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + (click ? " click 1" : ""));
    return true;
  };
  ASSERT_TRUE(onto(file->m_owner, true)) << "the File menu's title";
  ASSERT_TRUE(onto(exportItem->GetMenuItem(), false)) << "Export";  // opens its menu
  ASSERT_TRUE(WaitFor([&] { return gtk_widget_get_mapped(dxfItem->GetMenuItem()); }, 20)) << "DXF...";
  // Into the Export menu, whose first item DXF... then is selected, and chosen.
  XdoTool("key Right");
  XdoTool("key Return");
  EXPECT_TRUE(WaitFor([&] { return shown() == dxf + " was written."; }, 30)) << shown();
  EXPECT_TRUE(std::filesystem::is_regular_file(dxf));
  ASSERT_TRUE(WaitFor([&] { return !gtk_widget_get_mapped(file->m_menu) && !gtk_widget_get_mapped(exportMenu->m_menu); }, 20));
  Settle();
  EXPECT_EQ(shown(), dxf + " was written.");

  // The PDF tool of the report window's toolbar.
  ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
  ASSERT_TRUE(WaitFor(
      [this] {
        CChildFrame* child = frame_->GetActiveChildFrame();
        return child && child->IsReportMode() && child->GetReportView() && child->GetReportView()->IsNavigationDone();
      },
      60));
  Settle();
  wxToolBar* tools = frame_->GetActiveChildFrame()->ReportToolBar;
  ASSERT_TRUE(tools && tools->IsShownOnScreen());
  ASSERT_TRUE(Activate());
  const wxPoint at = ToolCentre(*tools, WxCommandId(cmd::kExportPdf));
  ASSERT_NE(at, wxPoint());
  Click(at);
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::is_regular_file(pdf); }, 90));
  // The pointer leaves the tool, whose help covered the message pane.
  const wxPoint away = frame_->GetActiveChildFrame()->GetScreenRect().GetPosition() + wxPoint(400, 300);
  XdoTool("mousemove " + std::to_string(away.x) + " " + std::to_string(away.y));
  EXPECT_TRUE(WaitFor([&] { return shown() == pdf + " was written."; }, 30)) << shown();
  EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
  Settle();
  EXPECT_EQ(shown(), pdf + " was written.");
}

// Every road that adds an extension to a name typed without one asks before it replaces the
// file of that name, as the DXF export asked: "victim" typed into the save dialog (which asks
// only about "victim"), "victim.<extension>" there. No keeps every byte of it; Yes replaces it.
TEST_F(TypedValueRealInputGui, EveryRoadThatAddsAnExtensionAsksBeforeReplacing) {
  if (RanInAProcessOfItsOwn()) return;
  struct Road {
    const char* name;
    const char* extension;
    bool report;  // run from the report window
    std::function<void()> run;
  };
  const auto command = [this](int id) { return [this, id] { SendCommand(*frame_, id); }; };
  const std::vector<Road> roads = {
      {"Save As", ".mtk", false, command(cmd::kFileSaveAs2)},
      {"the drawing's PDF", ".pdf", false, command(cmd::kExportPdf)},
      {"DXF", ".dxf", false, command(cmd::kExportDxf)},
      {"the report window's PDF", ".pdf", true, command(cmd::kExportPdf)},
      {"PDF in the report's own menu", ".pdf", true,
       [this] {
         CBrowserView* view = frame_->GetActiveChildFrame()->GetReportView();
         wxCommandEvent event(wxEVT_MENU, WxCommandId(cmd::kExportPdf));
         event.SetEventObject(view);
         view->GetEventHandler()->ProcessEvent(event);
       }},
  };
  const std::string victimBytes = "the engineer's victim, B2 = 250 mm\n";
  for (const Road& road : roads) {
    for (const bool replace : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (replace ? ", Yes" : ", No"));
      OpenSaved(false);
      UseOwnFileDialogs();
      if (road.report) {
        ASSERT_TRUE(SendCommand(*frame_, cmd::kResults));
        ASSERT_TRUE(WaitFor(
            [this] {
              CChildFrame* child = frame_->GetActiveChildFrame();
              return child && child->IsReportMode() && child->GetReportView() &&
                     child->GetReportView()->IsNavigationDone();
            },
            60));
      }
      const std::filesystem::path victim = folder_ / (std::string("victim") + road.extension);
      { std::ofstream(victim, std::ios::binary) << victimBytes; }
      messages_.questions.clear();
      messages_.answer = replace;
      ASSERT_TRUE(Activate());
      EXPECT_EQ(SaveThroughTheDialog(road.run, "victim"), folder_.string());
      Settle();
      EXPECT_EQ(messages_.questions, std::vector<std::string>{"victim" + std::string(road.extension) +
                                                              " already exists. Replace it?"});
      const auto bytes = [&victim] {
        std::ifstream in(victim, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      };
      if (replace)
        EXPECT_TRUE(WaitFor([&] { return bytes() != victimBytes; }, 60)) << "not replaced";
      else
        EXPECT_EQ(bytes(), victimBytes);
    }
  }
}

// L typed, no Enter, then a click on the close button of the document's tab: the typed value
// is taken and the document, unchanged before, is offered for saving; Cancel keeps it.
TEST_F(TypedValueRealInputGui, TheTabsCloseButtonTakesTheTypedValue) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(true);
  const double typed = NewLength();
  ASSERT_TRUE(TypeIntoLength(Typed(typed)));
  const wxPoint at = TabCloseButton(*frame_->GetActiveChildFrame());
  ASSERT_NE(at, wxPoint()) << "the tab shows no close button";
  Click(at);
  EXPECT_TRUE(WaitFor([this] { return !frame_->GetDocument() || !saveQuestions_.empty(); }, 30));
  ASSERT_NE(frame_->GetDocument(), nullptr) << "the document was closed without a question";
  EXPECT_EQ(saveQuestions_, std::vector<std::string>{"Save changes to rt.mtk?"});
  EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
  EXPECT_TRUE(Doc().IsModified());
}

// The classic interface: L typed, no Enter, then a click on Enlarge of the document window's
// own zoom toolbar: the drawing is enlarged with the typed value taken.
TEST_F(TypedValueRealInputGui, TheDocumentWindowsZoomToolbarTakesTheTypedValue) {
  if (RanInAProcessOfItsOwn()) return;
  OpenSaved(false);
  wxToolBar* bar = frame_->GetActiveChildFrame()->ZoomToolBar;
  ASSERT_TRUE(bar && bar->IsShownOnScreen());
  const CMONTAKView* view = frame_->GetActiveDrawingView();
  ASSERT_NE(view, nullptr);
  const double scale = view->GetDisplayScale();
  const double typed = NewLength();
  ASSERT_TRUE(TypeIntoLength(Typed(typed)));
  const wxPoint at = ToolCentre(*bar, CMONTAKView::kZoomEnlarge);
  ASSERT_NE(at, wxPoint());
  Click(at);
  EXPECT_TRUE(WaitFor([&] { return view->GetDisplayScale() != scale; }, 30)) << "not enlarged";
  EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
  EXPECT_TRUE(Doc().IsModified());
}

// Every command takes the typed L first, also one the document window carries out (the
// drawing's zoom, the copy of the drawing); a refused one (no number) stops the command and
// shows the stored length again.
TEST_F(TypedValueGui, EveryCommandTakesTheTypedValueFirst) {
  struct Case {
    const char* name;
    int command;
    // Whether the command did its work.
    std::function<bool()> acted;
  };
  const auto asked = [this] { return pathsAsked_ > 0; };
  const auto offered = [this] { return !saveQuestions_.empty(); };
  const auto scale = [this] {
    const CMONTAKView* view = frame_->GetActiveDrawingView();
    return view ? view->GetDisplayScale() : 0.0;
  };
  double scaleBefore = 0.0;
  const auto copied = [] { return ReadClipboard().picture.IsOk(); };
  const std::vector<Case> cases = {
      {"Save", cmd::kFileSave2, [this] { return std::filesystem::last_write_time(path_) != written_; }},
      {"Save as", cmd::kFileSaveAs2, asked},
      {"Close", cmd::kFileClose2, offered},
      {"New", cmd::kFileNew2, offered},
      {"Open", cmd::kFileOpen2, asked},
      {"DXF", cmd::kExportDxf, asked},
      {"PDF", cmd::kExportPdf, asked},
      {"Report", cmd::kResults, [this] { return ReportWindows() == 1; }},
      {"Corbel", ui::CommandOfSystem(kCOR), [this] { return Doc().GetSelSystem() == kCOR; }},
      {"Enlarge", CMONTAKView::kZoomEnlarge, [&] { return scale() != scaleBefore; }},
      {"Copy", cmd::kEditCopy, copied},
  };
  for (const Case& c : cases) {
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (refused ? ", refused" : ", taken"));
      OpenSaved(true);
      scaleBefore = scale();
      EmptyClipboard();
      CJoint* joint = &Joint();
      const double stored = joint->GetLength();
      const double typed = NewLength();
      TypeWithoutEnter(refused ? "x" : Typed(typed));
      messages_.warnings.clear();
      SendCommand(*frame_, c.command);
      Settle();
      if (refused) {
        EXPECT_FALSE(c.acted());
        EXPECT_EQ(messages_.warnings.size(), 1u);
        EXPECT_DOUBLE_EQ(joint->GetLength(), stored);
        EXPECT_EQ(LengthEdit()->GetValue().utf8_string(), Typed(stored));
      } else {
        EXPECT_TRUE(c.acted());
        EXPECT_TRUE(messages_.warnings.empty());
        EXPECT_DOUBLE_EQ(joint->GetLength(), typed);
      }
      pathsAsked_ = 0;
      saveQuestions_.clear();
    }
  }
}

// Every road that closes the document takes the typed L first: the unchanged document with a
// value typed is offered for saving (Cancel keeps it, with the value), and a refused value
// stops the close with its message, the document kept as stored.
TEST_F(TypedValueGui, EveryCloseTakesTheTypedValueFirst) {
  struct Road {
    const char* name;
    std::function<void()> close;
  };
  std::string other;  // another project, the file opened
  const std::vector<Road> roads = {
      {"the tab's close button",
       [this] {
         // What the notebook sends when its close button is clicked.
         wxAuiMDIClientWindow* client = frame_->GetClientWindow();
         wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, client->GetId());
         close.SetSelection(client->GetPageIndex(frame_->GetActiveChildFrame()));
         close.SetEventObject(client);
         client->GetEventHandler()->ProcessEvent(close);
       }},
      {"Member > Close", [this] { SendCommand(*frame_, cmd::kFileClose2); }},
      {"New", [this] { SendCommand(*frame_, cmd::kFileNew2); }},
      {"Open",
       [this, &other] {
         frame_->AskPath = [&other](bool) { return other; };
         SendCommand(*frame_, cmd::kFileOpen2);
       }},
      {"a file dropped onto the window", [this, &other] { frame_->OpenDroppedFiles({other}); }},
      {"the main window's close box", [this] { frame_->Close(); }},
      {"Exit", [this] { SendCommand(*frame_, cmd::kAppExit); }},
  };
  for (const Road& road : roads) {
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (refused ? ", refused" : ", taken"));
      OpenSaved(true);
      other = (folder_ / "other.mtk").string();
      std::filesystem::copy_file(path_, other, std::filesystem::copy_options::overwrite_existing);
      CMONTAKDoc* document = &Doc();
      const double stored = Joint().GetLength();
      const double typed = NewLength();
      TypeWithoutEnter(refused ? "x" : Typed(typed));
      messages_.warnings.clear();
      saveQuestions_.clear();
      saveAnswer_ = wxCANCEL;
      road.close();
      Settle();
      ASSERT_TRUE(frame_);
      ASSERT_EQ(frame_->GetDocument(), document) << "the document was closed";
      if (refused) {
        EXPECT_TRUE(saveQuestions_.empty());
        EXPECT_EQ(messages_.warnings.size(), 1u);
        EXPECT_DOUBLE_EQ(Joint().GetLength(), stored);
        EXPECT_FALSE(Doc().IsModified());
      } else {
        EXPECT_EQ(saveQuestions_, std::vector<std::string>{"Save changes to rt.mtk?"});
        EXPECT_TRUE(messages_.warnings.empty());
        EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
        EXPECT_TRUE(Doc().IsModified());
      }
    }
  }
}

// A project file of mode 0444 is not replaced by Save (which renames a new file over it and
// needs only the folder's permission): the engineer is told it is read-only and asked for a
// name; no name leaves the file byte for byte, its mode and the document modified, and another
// name takes the document. Root writes any file, so the mode alone says read-only here; the
// check of a plain user (nobody) is the base tests' (ReadOnlyFile).
TEST_F(TypedValueGui, SaveAsksForANameForAReadOnlyProject) {
  OpenSaved(true);
  Joint().SetLength(NewLength());
  Doc().SetModifiedFlag(true);
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  std::string before;
  ASSERT_TRUE(ReadFileBytes(path_, before));
  messages_.infos.clear();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFileSave2));
  Settle();
  EXPECT_EQ(pathsAsked_, 1) << "Save did not ask for another name";
  ASSERT_EQ(messages_.infos.size(), 1u);
  EXPECT_NE(messages_.infos[0].find("read-only"), std::string::npos) << messages_.infos[0];
  EXPECT_NE(messages_.infos[0].find(path_), std::string::npos) << messages_.infos[0];
  std::string after;
  ASSERT_TRUE(ReadFileBytes(path_, after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(std::filesystem::status(path_).permissions(), std::filesystem::perms(0444));
  EXPECT_TRUE(Doc().IsModified());
  // Another name: the document goes there, the read-only file stays as it was.
  const std::string other = (folder_ / "rt copy.mtk").string();
  frame_->AskPath = [&other](bool) { return other; };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFileSave2));
  Settle();
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Doc().GetPathName(), other);
  ASSERT_TRUE(ReadFileBytes(path_, after));
  EXPECT_EQ(after, before);
  CMONTAKDoc back(nullptr, CMONTAKDoc::Start::kToBeRead);
  ASSERT_TRUE(back.OnOpenDocument(other));
  EXPECT_DOUBLE_EQ(back.GetCurrentJoint()->GetLength(), Joint().GetLength());
  std::filesystem::permissions(path_, std::filesystem::perms(0644));
}

// Two documents kept by earlier runs (the older one of another project, the newer of rt.mtk,
// which was saved again after it was kept): each is offered in turn, the newest first, each
// question naming its kept file, the newer telling that its project was saved since. No to
// both leaves every kept file byte for byte; the next start's Yes opens the first offered, and
// its kept files go while the other's stay. A Save of it then asks before replacing rt.mtk
// (No leaves the file byte for byte); Yes replaces it.
TEST_F(TypedValueGui, EveryKeptDocumentIsOfferedHonestly) {
  OpenSaved(true);
  const std::filesystem::path kept = folder_ / "kept";
  frame_->KeptFolder = kept.string();
  const std::string older = (folder_ / "older.mtk").string();
  std::filesystem::copy_file(path_, older);
  {
    CMONTAKDoc other(nullptr, CMONTAKDoc::Start::kToBeRead);
    ASSERT_TRUE(other.OnOpenDocument(older));
    other.GetCurrentJoint()->SetLength(6.25);
    std::string reason;
    ASSERT_TRUE(KeepDocument(other, nullptr, kept.string(), &reason)) << reason;
  }
  const double keptLength = NewLength();
  Joint().SetLength(keptLength);
  Doc().SetModifiedFlag(true);
  std::string reason;
  ASSERT_TRUE(KeepDocument(Doc(), nullptr, kept.string(), &reason)) << reason;
  Doc().SetModifiedFlag(false);
  const std::vector<KeptDocument> documents = FindKeptDocuments(kept.string());
  ASSERT_EQ(documents.size(), 2u);
  // older.mtk written before its document was kept, that one a minute before the newer, and
  // rt.mtk saved again a minute after the newer.
  const auto now = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time(older, now - std::chrono::minutes(3));
  std::filesystem::last_write_time(documents[0].file, now - std::chrono::minutes(1));
  std::filesystem::last_write_time(documents[1].file, now - std::chrono::minutes(2));
  std::filesystem::last_write_time(path_, now);
  std::string project;
  ASSERT_TRUE(ReadFileBytes(path_, project));
  const std::vector<KeptDocument> offered = FindKeptDocuments(kept.string());
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].origin, path_);
  EXPECT_TRUE(offered[0].originChanged);
  EXPECT_EQ(offered[1].origin, older);
  EXPECT_FALSE(offered[1].originChanged);
  const auto keptBytes = [&kept] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
      std::string bytes;
      EXPECT_TRUE(ReadFileBytes(entry.path(), bytes));
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  };
  const std::map<std::string, std::string> before = keptBytes();
  ASSERT_EQ(before.size(), 4u);

  messages_.questions.clear();
  messages_.answer = false;
  frame_->OfferKeptDocument();
  ASSERT_EQ(messages_.questions.size(), 2u);
  EXPECT_NE(messages_.questions[0].find("changes to rt.mtk"), std::string::npos) << messages_.questions[0];
  EXPECT_NE(messages_.questions[0].find(offered[0].file + " (kept document 1 of 2)"), std::string::npos)
      << messages_.questions[0];
  EXPECT_NE(messages_.questions[0].find(path_ + " was saved again after they were kept"), std::string::npos)
      << messages_.questions[0];
  EXPECT_NE(messages_.questions[1].find("changes to older.mtk"), std::string::npos) << messages_.questions[1];
  EXPECT_NE(messages_.questions[1].find(offered[1].file + " (kept document 2 of 2)"), std::string::npos)
      << messages_.questions[1];
  EXPECT_EQ(messages_.questions[1].find("saved again"), std::string::npos) << messages_.questions[1];
  // Each question, with its paths, in the program's own box as high as its lines.
  for (const std::string& question : messages_.questions) ExpectOwnBoxAsHighAsItsText(question, 4);
  EXPECT_EQ(keptBytes(), before);
  EXPECT_FALSE(Doc().IsModified());

  // Yes to the first: rt.mtk's kept document, open and modified; its files go.
  messages_.questions.clear();
  messages_.answer = true;
  frame_->OfferKeptDocument();
  EXPECT_EQ(messages_.questions.size(), 1u);
  Settle();
  EXPECT_EQ(Doc().GetPathName(), path_);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_DOUBLE_EQ(Joint().GetLength(), keptLength);
  std::map<std::string, std::string> left = before;
  left.erase(std::filesystem::path(offered[0].file).filename().string());
  left.erase(std::filesystem::path(offered[0].file).replace_extension(".from").filename().string());
  EXPECT_EQ(keptBytes(), left);

  // Save asks before replacing rt.mtk, which holds other changes: No keeps it.
  messages_.questions.clear();
  messages_.answer = false;
  EXPECT_FALSE(frame_->SaveDocument());
  ASSERT_EQ(messages_.questions.size(), 1u);
  EXPECT_NE(messages_.questions[0].find("changed after the document was kept"), std::string::npos)
      << messages_.questions[0];
  ExpectOwnBoxAsHighAsItsText(messages_.questions[0], 4, "replace-kept-question.png");
  std::string after;
  ASSERT_TRUE(ReadFileBytes(path_, after));
  EXPECT_EQ(after, project);
  EXPECT_TRUE(Doc().IsModified());
  messages_.answer = true;
  EXPECT_TRUE(frame_->SaveDocument());
  EXPECT_FALSE(Doc().IsModified());
  CMONTAKDoc back(nullptr, CMONTAKDoc::Start::kToBeRead);
  ASSERT_TRUE(back.OnOpenDocument(path_));
  EXPECT_DOUBLE_EQ(back.GetCurrentJoint()->GetLength(), keptLength);
  // Saved over once, the file is the document's again: the next save asks nothing.
  messages_.questions.clear();
  Doc().SetModifiedFlag(true);
  EXPECT_TRUE(frame_->SaveDocument());
  EXPECT_TRUE(messages_.questions.empty());
}

// The classic interface: the tools of the document window's own zoom toolbar take the typed L
// first, as the menu's Zoom commands do; a refused value stops the tool and shows the stored
// length again.
TEST_F(TypedValueGui, TheDocumentWindowsToolbarTakesTheTypedValueFirst) {
  const std::pair<const char*, int> tools[] = {{"Zoom All", CMONTAKView::kZoomAll},
                                               {"Enlarge", CMONTAKView::kZoomEnlarge},
                                               {"Shrink", CMONTAKView::kZoomShrink}};
  for (const auto& [name, tool] : tools) {
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(std::string(name) + (refused ? ", refused" : ", taken"));
      OpenSaved(false);
      CChildFrame* child = frame_->GetActiveChildFrame();
      wxToolBar* bar = child->ZoomToolBar;
      ASSERT_NE(bar, nullptr);
      // Enlarged once, so that Zoom All has something to do.
      ASSERT_TRUE(child->GetDrawingWindow()->OnViewCommand(CMONTAKView::kZoomEnlarge));
      const CMONTAKView* view = frame_->GetActiveDrawingView();
      const double scale = view->GetDisplayScale();
      const double stored = Joint().GetLength();
      const double typed = NewLength();
      TypeWithoutEnter(refused ? "x" : Typed(typed));
      messages_.warnings.clear();
      // What a click on the tool sends.
      wxCommandEvent click(wxEVT_TOOL, WxCommandId(tool));
      click.SetEventObject(bar);
      bar->ProcessWindowEvent(click);
      Settle();
      if (refused) {
        EXPECT_EQ(view->GetDisplayScale(), scale);
        EXPECT_EQ(messages_.warnings.size(), 1u);
        EXPECT_DOUBLE_EQ(Joint().GetLength(), stored);
        EXPECT_EQ(LengthEdit()->GetValue().utf8_string(), Typed(stored));
      } else {
        EXPECT_NE(view->GetDisplayScale(), scale);
        EXPECT_TRUE(messages_.warnings.empty());
        EXPECT_DOUBLE_EQ(Joint().GetLength(), typed);
      }
    }
  }
}

// The Toolbars command has nothing to show or hide in the ribbon interface.
TEST_F(TypedValueGui, ToolbarsIsDisabledInTheRibbonInterface) {
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    Open(ribbon);
    wxUpdateUIEvent update(WxCommandId(cmd::kToolBars));
    update.SetEventObject(frame_.get());
    frame_->GetEventHandler()->ProcessEvent(update);
    EXPECT_EQ(update.GetEnabled(), !ribbon);
  }
}

}  // namespace
