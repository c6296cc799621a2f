#pragma once
// What the GUI tests share: letting wx handle what is pending, sending a command as a menu,
// toolbar or ribbon button sends it, reading a tool's output, and keeping a window's picture.
#include <cairo.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/event.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "WidgetPicture.h"
#include "input/ResourceSet.h"
#include "app/SettingsStore.h"
#include "ui/WxStartupHost.h"

// Whether a window is handling an idle event, while the watch lives: it goes in front of the
// window's own handlers (it must go before the window does). A message box shown then runs
// its loop inside the window's idle handlers, which that loop runs again.
class IdleHandlingWatch : public wxEvtHandler {
public:
  explicit IdleHandlingWatch(wxWindow& window) : window_(&window) { window.PushEventHandler(this); }
  ~IdleHandlingWatch() override {
    if (window_) window_->RemoveEventHandler(this);
  }
  IdleHandlingWatch(const IdleHandlingWatch&) = delete;
  IdleHandlingWatch& operator=(const IdleHandlingWatch&) = delete;
  bool ProcessEvent(wxEvent& event) override {
    const int idle = event.GetEventType() == wxEVT_IDLE ? 1 : 0;
    depth_ += idle;
    const bool handled = wxEvtHandler::ProcessEvent(event);
    depth_ -= idle;
    return handled;
  }
  bool Handling() const { return depth_ > 0; }

private:
  wxWeakRef<wxWindow> window_;
  int depth_ = 0;
};

// Keeps the messages shown while it lives and gives every question its answer; the sink
// before it is back when it goes. With a watch of a window's idle handling, each warning
// is kept with whether the window was handling an idle event when it came.
class MessageRecorder : public MessageSink {
public:
  MessageRecorder() : previous_(&Messages()) { SetMessageSink(this); }
  ~MessageRecorder() override { SetMessageSink(previous_); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  void Warning(const std::string& text) override {
    warnings.push_back(text);
    warningsInIdleHandlers.push_back(idleWatch && idleWatch->Handling());
  }
  void Info(const std::string& text) override { infos.push_back(text); }
  bool Question(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  std::vector<std::string> warnings, infos, questions;
  bool answer = false;
  const IdleHandlingWatch* idleWatch = nullptr;
  std::vector<bool> warningsInIdleHandlers;

private:
  MessageSink* previous_;
};

// Lets wx handle what is pending (paints, closes, deletions) without waiting.
inline void Settle() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
  }
}

// One key press and release of keyval sent to the toplevel window of widget, as the X server
// delivers them (GTK hands them to the focused widget), then what they caused is handled.
inline void PressGtkKey(GtkWidget* widget, guint keyval) {
  GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
  GdkDisplay* display = gdk_window_get_display(window);
  GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display));
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    if (count > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      event->key.group = static_cast<guint8>(keys[0].group);
    }
    gdk_event_set_device(event, keyboard);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
  wxTheApp->ProcessPendingEvents();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  wxTheApp->ProcessIdle();
}

// Runs the event loop until done() or the time is up (60 s); done() at the end. Each pass
// returns at a 20 ms tick, having handled what came meanwhile.
inline bool WaitFor(const std::function<bool()>& done, int seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    wxGUIEventLoop loop;
    wxTimer tick;
    tick.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.ScheduleExit(); });
    tick.StartOnce(20);
    loop.Run();
  }
  return done();
}

// wx's own print preview window (the report's) once it shows; null when none showed in 30 s.
inline wxPreviewFrame* ShownPreviewFrame() {
  wxPreviewFrame* preview = nullptr;
  WaitFor([&preview] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* shown = dynamic_cast<wxPreviewFrame*>(window); shown && shown->IsShown()) preview = shown;
    return preview != nullptr;
  }, 30);
  return preview;
}

// The Print button of wx's print preview pressed, as its click sends it; false without one.
inline bool PressPreviewPrint(wxPreviewFrame& preview) {
  for (wxWindow* child : preview.GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) {
      wxCommandEvent print(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
      print.SetEventObject(bar);
      bar->GetEventHandler()->ProcessEvent(print);
      return true;
    }
  return false;
}

// A dialog's text control by its id.
inline wxTextCtrl& Edit(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

// Presses a button of the dialog as the user does, then lets the events settle.
inline void Press(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  if (!button) {
    ADD_FAILURE() << "no button " << id;
    return;
  }
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  Settle();
}

// Types text into an edit of the page and presses Enter, as the engineer does.
inline void TypeInto(wxWindow& page, int id, const std::string& text) {
  auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->ChangeValue(wxString::FromUTF8(text));
  edit->MarkDirty();
  wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
  enter.SetEventObject(edit);
  edit->GetEventHandler()->ProcessEvent(enter);
  Settle();
}

// Picks the entry with that text of a combo of the page, as the engineer does.
inline void PickIn(wxWindow& page, int id, const std::string& text) {
  auto* combo = dynamic_cast<wxChoice*>(page.FindWindow(id));
  ASSERT_NE(combo, nullptr) << id;
  const int entry = combo->FindString(wxString::FromUTF8(text));
  ASSERT_GE(entry, 0) << text;
  combo->SetSelection(entry);
  wxCommandEvent picked(wxEVT_CHOICE, id);
  picked.SetEventObject(combo);
  picked.SetInt(entry);
  combo->GetEventHandler()->ProcessEvent(picked);
  Settle();
}

// Selects a row of a list box of the page, as the engineer's click does.
inline void SelectRowIn(wxWindow& page, int id, int row) {
  auto* list = dynamic_cast<wxListBox*>(page.FindWindow(id));
  ASSERT_NE(list, nullptr) << id;
  list->SetSelection(row);
  wxCommandEvent selected(wxEVT_LISTBOX, id);
  selected.SetEventObject(list);
  selected.SetInt(row);
  list->GetEventHandler()->ProcessEvent(selected);
  Settle();
}

// The program's command as a menu, toolbar or ribbon button sends it; true when handled.
inline bool SendCommand(CMainFrame& frame, int command) {
  wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
  event.SetEventObject(&frame);
  return frame.GetEventHandler()->ProcessEvent(event);
}

// What a command line tool (pdftotext, pdfinfo) writes; it must end well.
inline std::string ToolOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  return text;
}

// The lines of page n of a PDF between its top and bottom margins of 0.75 inch (54 points,
// where the page setup's header and footer lie); blanks trimmed, empty lines left out.
inline std::vector<std::string> PdfPageLines(const std::string& pdf, int n) {
  const std::string text = ToolOutput("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                      " -x 0 -y 54 -W 595 -H 734 '" + pdf + "' -");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    line.erase(0, line.find_first_not_of(" \f"));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The pages of a PDF as pdfinfo counts them; 0 when it cannot read the file.
inline int PdfPageCount(const std::string& pdf) {
  const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("\nPages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 7);
}

// The window as GTK draws it, into the build's pictures folder.
inline void SaveWindowPicture(wxWindow& window, const std::string& name) {
  window.Refresh();
  Settle();
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  WriteWidgetPicture(widget, name);
}

// The English run's resources: the archive the build puts beside the test program, as
// start-up takes it beside the program.
// The program's texts, materials and element catalog from the source tree, as a start loads
// them. False when the materials or the catalog could not be read.
inline bool LoadProgramData() {
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  theApp().LoadLanguageFile();
  return theApp().LoadMaterials(root / "material" / "material.txt") &&
         theApp().LoadElementCatalog(root / "section" / "montak.txt");
}

inline void UseEnglishResources() {
  ASSERT_EQ(UseResourceArchive(AppSettings::ProgramFolder() + "montak.en.xrs"), ResourceSet::Archive);
}

// A test's interface language with the resources of such a run: the English archive for
// English, the German set built in for the others.
inline void UseLanguage(int language) {
  ResetResourceSet();
  theApp().GuiLanguage = language;
  if (language == kLanguageEnglish) UseEnglishResources();
}

// A main window of the classic interface in English ("." as decimal separator) with a new
// document; the save prompt answered No. Null when the document could not be made.
inline CMainFrame* NewEnglishClassicFrame() {
  ResetApp();
  theApp().GuiLanguage = kLanguageEnglish;
  UseEnglishResources();
  theApp().DecimalSeparator = '.';
  theApp().Settings.RibbonMode = false;
  auto* frame = new CMainFrame();
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame->Show();
  Settle();
  if (!frame->NewDocument()) return nullptr;
  Settle();
  return frame;
}

// A test on a classic English main frame with a new document; the frame goes at the end.
class EnglishClassicFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    doc_ = frame_->GetDocument();
    ASSERT_NE(doc_, nullptr);
    Settle();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
  }
  wxWeakRef<CMainFrame> frame_;  // a test may close the frame itself
  CMONTAKDoc* doc_ = nullptr;
};

// Starts the program as from its command line (argument: "-en", "-de" …) with the ribbon
// stored in the settings file and no update check.
inline bool StartWithRibbon(WxStartupHost& host, const std::string& argument) {
  ResetApp();
  SettingsStore store(SettingsStore::DefaultPath());
  store.Load();
  store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 1);
  if (!store.Save()) return false;
  ResetApp();
  host.CheckUpdatesAtStart = false;
  return theApp().InitInstance({argument}, host);
}
