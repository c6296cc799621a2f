// The panes beside the drawing give way to one another and show their fields whole; the
// result list's headings and height; the titles of message boxes and export dialogs.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/settings.h>
#include <wx/scrolwin.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../ScratchFolder.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "base/TextHelpers.h"
#include "document/MONTAKDoc.h"
#include "input/DockScrollPane.h"
#include "input/TextPage.h"
#include "model/JointSystems.h"
#include "ui/DlgEx.h"
#include "ui/MessageDlg.h"
#include "ui/PgSpDlg.h"
#include "ui/PreviewFrame.h"
#include "ui/SystemCommands.h"
#include "ui/WxMessageSink.h"

namespace {

// Every text field shown in window (and below it).
void ShownFields(wxWindow& window, std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && field->IsShown()) fields.push_back(field);
    ShownFields(*child, fields);
  }
}

// A main window of the given interface in English, of the given size, shown and without a
// document.
CMainFrame* ShownFrame(bool ribbon, const wxSize& size) {
  ResetApp();
  UseLanguage(kLanguageEnglish);
  theApp().DecimalSeparator = '.';
  theApp().Settings.RibbonMode = ribbon;
  auto* frame = new CMainFrame();
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame->SetSize(size);
  frame->Show();
  Settle();
  return frame;
}

// A main window of the ribbon interface in English with a new document, of the given size.
CMainFrame* NewRibbonFrame(const wxSize& size) {
  CMainFrame* frame = ShownFrame(true, size);
  if (!frame->NewDocument()) return nullptr;
  Settle();
  return frame;
}

bool PaneShown(CMainFrame& frame, wxWindow* pane) {
  if (!pane) return false;
  const wxAuiPaneInfo& info = frame.GetAuiManager().GetPane(pane);
  return info.IsOk() && info.IsShown();
}

// The input pane shows each value field whole: within the pane as it is scrolled now (at
// the left edge) and wider than its value.
void ExpectTheInputShowsItsValues(CMainFrame& frame) {
  ASSERT_TRUE(frame.Sheets().m_inputSheet.IsPaneShown());
  wxWindow* sheet = frame.Sheets().m_inputSheet.GetWindow();
  CPropSheetPane* pane = frame.Sheets().m_inputSheet.GetPane();
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(pane, nullptr);
  std::vector<wxTextCtrl*> fields;
  ShownFields(*sheet, fields);
  ASSERT_FALSE(fields.empty());
  const int paneWidth = pane->GetClientSize().x;
  for (wxTextCtrl* field : fields) {
    const wxString value = field->GetValue();
    SCOPED_TRACE(testing::Message() << "field " << field->GetId() << " \"" << value.utf8_string() << "\"");
    const wxPoint at = pane->ScreenToClient(field->GetScreenPosition());
    EXPECT_LE(at.x + field->GetSize().x, paneWidth);
    EXPECT_GT(field->GetSize().x, field->GetTextExtent(value).x);
  }
}

// What GTK's message box of a warning showed: its size, once it has drawn itself (before its
// first draw GTK may not have given it its size yet), the width of its title in the box's
// face and its text; the box is closed as its OK button does. Given up after 20 s.
struct ShownBox {
  wxSize size;
  int titleWidth = 0;
  std::string text;
  std::string whole;  // the whole text offered below a shortened one
};

// The text of the first label inside widget, or empty.
std::string LabelText(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  std::string found;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child && found.empty(); child = child->next)
      found = LabelText(GTK_WIDGET(child->data));
    g_list_free(children);
  }
  return found;
}

// The widget named name inside widget, or null.
GtkWidget* NamedWidget(GtkWidget* widget, const char* name) {
  if (std::string(gtk_widget_get_name(widget)) == name) return widget;
  GtkWidget* found = nullptr;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child && !found; child = child->next)
      found = NamedWidget(GTK_WIDGET(child->data), name);
    g_list_free(children);
  }
  return found;
}

// The box of a warning with text, as it shows; when show is given, it shows the warning in
// the place of Messages().Warning.
ShownBox ShownMessageBox(const std::string& text, const std::function<void()>& show = {}) {
  WxMessageSink sink;
  MessageSink* before = &Messages();
  SetMessageSink(&sink);
  ShownBox shown;
  bool drawn = false;
  bool watching = false;
  bool closed = false;
  int ticks = 0;
  wxTimer look;
  look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
      if (!GTK_IS_MESSAGE_DIALOG(item->data) || !gtk_widget_get_visible(GTK_WIDGET(item->data))) continue;
      GtkWidget* box = GTK_WIDGET(item->data);
      if (!watching) {
        watching = true;
        g_signal_connect_after(box, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer flag) -> gboolean {
                                 *static_cast<bool*>(flag) = true;
                                 return FALSE;
                               }),
                               &drawn);
        gtk_widget_queue_draw(box);
      }
      if (!drawn && ++ticks < 400) continue;
      shown.size = wxSize(gtk_widget_get_allocated_width(box), gtk_widget_get_allocated_height(box));
      PangoLayout* layout = gtk_widget_create_pango_layout(box, gtk_window_get_title(GTK_WINDOW(box)));
      pango_layout_get_pixel_size(layout, &shown.titleWidth, nullptr);
      g_object_unref(layout);
      gchar* said = nullptr;
      g_object_get(box, "text", &said, nullptr);
      shown.text = said ? said : "";
      g_free(said);
      // The whole text, in the folded part below (its own child: the expander's title aside).
      if (GtkWidget* whole = NamedWidget(box, "montak-whole-text"))
        shown.whole = LabelText(gtk_bin_get_child(GTK_BIN(whole)));
      gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
      closed = true;
    }
    g_list_free(windows);
    if (!closed) look.StartOnce(50);
  });
  look.StartOnce(50);
  if (show)
    show();
  else
    Messages().Warning(text);
  SetMessageSink(before);
  return shown;
}

}  // namespace

// The engineer sets the report's format in the report category and goes back to the input:
// the report-format pane has closed, and the input pane is as wide as its page, so that each
// value field shows its whole value (a squeezed pane cut B1's "300" to "30").
TEST(PaneLayoutGui, LeavingTheReportClosesItsFormatPaneAndTheInputShowsItsValues) {
  const std::string folder = ScratchPath("panes").string();
  std::filesystem::create_directories(folder);
  wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1600, 1000));
  ASSERT_TRUE(frame);
  frame->Reports().ReportFolder = [folder] { return folder; };
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  ASSERT_TRUE(frame->Sheets().m_inputSheet.IsPaneShown());
  frame->Bars().ShowRibbonCategory(kCategoryReport);
  Settle();
  ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsReport));
  Settle();
  ASSERT_TRUE(frame->Sheets().m_reportFormatSheet.IsPaneShown());
  for (const int category : {kCategoryInput, kCategorySettings}) {
    SCOPED_TRACE(category);
    frame->Bars().ShowRibbonCategory(category);
    Settle();
    EXPECT_FALSE(frame->Sheets().m_reportFormatSheet.IsPaneShown());
    EXPECT_FALSE(PaneShown(*frame, frame->Sheets().m_reportFormatSheet.GetPane()));
    if (category != kCategoryInput) continue;
    SaveWindowPicture(*frame, "panes_input_after_report.png");
    ExpectTheInputShowsItsValues(*frame);
  }
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// The engineer opens the text page (its pane takes the input pane's place), visits the
// report with it open and comes back to the input, in both interfaces: the input pane takes
// the text pane's place again, alone in the dock and as wide as its page (it stood below
// the text pane, cut to the text's width: labels and minus buttons only). Closed by its own
// Close button, the text page gives the input pane back whole too.
TEST(PaneLayoutGui, AfterTheTextPageTheInputShowsItsValues) {
  const std::string folder = ScratchPath("text-panes").string();
  std::filesystem::create_directories(folder);
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    wxWeakRef<CMainFrame> frame = ShownFrame(ribbon, wxSize(1600, 1000));
    frame->Reports().ReportFolder = [folder] { return folder; };
    ASSERT_TRUE(frame->NewDocument());
    Settle();
    auto showInput = [&] {
      if (ribbon) frame->Bars().ShowRibbonCategory(kCategoryInput);
      else ASSERT_TRUE(SendCommand(*frame, cmd::kSystem));
      Settle();
    };
    showInput();
    ASSERT_TRUE(frame->Sheets().m_inputSheet.IsPaneShown());
    ASSERT_TRUE(SendCommand(*frame, cmd::kText));
    Settle();
    ASSERT_TRUE(frame->Sheets().IsTextPageVisible());
    EXPECT_FALSE(frame->Sheets().m_inputSheet.IsPaneShown());
    if (ribbon) frame->Bars().ShowRibbonCategory(kCategoryReport);
    else ASSERT_TRUE(SendCommand(*frame, cmd::kReportAdd));
    Settle();
    showInput();
    SaveWindowPicture(*frame, ribbon ? "panes_input_after_text_ribbon.png" : "panes_input_after_text_classic.png");
    EXPECT_FALSE(frame->Sheets().m_textSheet.IsPaneShown());
    ExpectTheInputShowsItsValues(*frame);
    // The text page's own Close button.
    ASSERT_TRUE(SendCommand(*frame, cmd::kText));
    Settle();
    ASSERT_TRUE(frame->Sheets().IsTextPageVisible());
    static_cast<TextPage&>(*frame->Sheets().m_pTextPage).OnClose();
    Settle();
    if (!ribbon) showInput();  // the classic interface shows the input again by its command
    EXPECT_FALSE(frame->Sheets().m_textSheet.IsPaneShown());
    ExpectTheInputShowsItsValues(*frame);
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
    Settle();
  }
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// On an 800 × 600 screen the input pane is as wide as its page, the unit column included,
// in English and German.
TEST(PaneLayoutGui, OnASmallScreenTheInputPaneShowsItsUnits) {
  for (const int language : {kLanguageEnglish, kLanguageGerman}) {
    SCOPED_TRACE(language);
    wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(800, 600));
    ASSERT_TRUE(frame);
    if (language == kLanguageGerman) UseLanguage(kLanguageGerman);
    frame->Bars().ShowRibbonCategory(kCategoryInput);
    Settle();
    wxWindow* sheet = frame->Sheets().m_inputSheet.GetWindow();
    CPropSheetPane* pane = frame->Sheets().m_inputSheet.GetPane();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(pane, nullptr);
    EXPECT_LE(sheet->GetBestSize().x, pane->GetClientSize().x);
    SaveWindowPicture(*frame, language == kLanguageGerman ? "panes_800_de.png" : "panes_800_en.png");
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
    Settle();
  }
  ResetApp();
}

// The widths a sheet window in a docking pane is given, from its size events.
class SheetWidths : public wxEventFilter {
public:
  SheetWidths() { wxEvtHandler::AddFilter(this); }
  ~SheetWidths() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_SIZE)
      if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
          window && dynamic_cast<CPropSheetPane*>(window->GetParent()))
        widths.push_back(static_cast<wxSizeEvent&>(event).GetSize().x);
    return Event_Skip;
  }
  std::vector<int> widths;
};

// The input page, shown for a new document, is laid out at the width of its pane only (it
// was laid out at the pane's width less a scroll bar that floats over the pane, and then
// at the pane's width again), in both interfaces.
TEST(PaneLayoutGui, TheInputSheetIsGivenOneWidth) {
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    wxWeakRef<CMainFrame> frame = ShownFrame(ribbon, wxSize(1600, 1000));
    SheetWidths sizes;
    ASSERT_TRUE(frame->NewDocument());
    if (!ribbon) {
      ASSERT_TRUE(SendCommand(*frame, cmd::kSystem));
    }
    Settle();
    ASSERT_TRUE(frame->Sheets().m_inputSheet.IsPaneShown());
    wxWindow* sheet = frame->Sheets().m_inputSheet.GetWindow();
    ASSERT_NE(sheet, nullptr);
    ASSERT_FALSE(sizes.widths.empty());
    for (const int width : sizes.widths) EXPECT_EQ(width, sheet->GetSize().x);
    ExpectTheInputShowsItsValues(*frame);
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
    Settle();
  }
  ResetApp();
}

// Each numeric heading of the result list says its unit, and the list shows six rows below
// its heading before it scrolls.
TEST(PaneLayoutGui, ResultListHeadingsCarryUnitsAndSixRowsShow) {
  wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1600, 1000));
  ASSERT_TRUE(frame);
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  wxWindow* sheet = frame->Sheets().m_inputSheet.GetWindow();
  ASSERT_NE(sheet, nullptr);
  auto* list = dynamic_cast<wxListCtrl*>(sheet->FindWindow(1044));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->GetItemCount(), 0);
  int shown = 0;
  for (int c = 2; c < list->GetColumnCount(); ++c) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    ASSERT_TRUE(list->GetColumn(c, column));
    if (list->GetColumnWidth(c) == 0) continue;
    ++shown;
    const std::string heading = column.GetText().utf8_string();
    EXPECT_TRUE(heading.ends_with("[kN/m]") || heading.ends_with("[kNm/m]")) << heading;
  }
  EXPECT_GE(shown, 4);
  wxRect row;
  ASSERT_TRUE(list->GetItemRect(0, row));
  // Rows from the first row's top (below the heading) to the bottom of the list's client
  // area, a horizontal scroll bar there or not.
  const int rows = (list->GetClientSize().y - std::max(0, row.GetTop()) -
                    wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, list)) / row.height;
  EXPECT_GE(rows, 6) << "row height " << row.height << ", list " << list->GetClientSize().y;
  SaveWindowPicture(*sheet, "panes_result_list.png");
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
}

// The settings' panes, one after the other in the settings category, are as wide as their
// dialogs in English and German (the German view settings came out 130 pixels wide, their
// labels and buttons cut).
TEST(PaneLayoutGui, SettingsPanesShowTheirDialogsWhole) {
  for (const int language : {kLanguageEnglish, kLanguageGerman}) {
    SCOPED_TRACE(language);
    wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1600, 1000));
    ASSERT_TRUE(frame);
    if (language == kLanguageGerman) UseLanguage(kLanguageGerman);
    frame->Bars().ShowRibbonCategory(kCategorySettings);
    Settle();
    ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsAnalysis));
    Settle();
    ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsApplication));
    Settle();
    for (wxWindow* window : {frame->Dialogs().m_analysisSettingsDlg.get(), frame->Dialogs().m_viewSettingsDlg.get()}) {
      auto* dialog = dynamic_cast<CDlgEx*>(window);
      ASSERT_NE(dialog, nullptr);
      SCOPED_TRACE(dialog->GetTitle().utf8_string());
      ASSERT_NE(dialog->GetHostingPane(), nullptr);
      EXPECT_GE(dialog->GetHostingPane()->GetClientSize().x, dialog->GetDialogSize().x);
    }
    SaveWindowPicture(*frame, language == kLanguageGerman ? "panes_settings_de.png" : "panes_settings_en.png");
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
    Settle();
  }
  ResetApp();
}

// The pane a command asks for shows, at a size to work in, though the left dock is full:
// the page setup filled it, and the analysis and file settings that came after it in a
// window of 1400 x 900 got no room at all (their commands did nothing that one could see).
TEST(PaneLayoutGui, EachSettingsPaneShowsBesideThePageSetup) {
  wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1400, 900));
  ASSERT_TRUE(frame);
  UseLanguage(kLanguageGerman);
  struct Step {
    const char* name;
    int category;
    int command;
    std::function<wxWindow*()> dialog;
  };
  const Step steps[] = {
      {"page setup", kCategoryInput, cmd::kPageSetup, [&] { return frame->Printer().m_pageSetupDlg.get(); }},
      {"analysis settings", kCategorySettings, cmd::kSettingsAnalysis,
       [&] { return frame->Dialogs().m_analysisSettingsDlg.get(); }},
      {"file settings", kCategorySettings, cmd::kSettingsFiles, [&] { return frame->Dialogs().m_fileSettingsDlg.get(); }},
  };
  // At least this high, or the whole dialog when it is lower: a few rows to work in.
  constexpr int kUsableHeight = 150;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    frame->Bars().ShowRibbonCategory(step.category);
    Settle();
    ASSERT_TRUE(SendCommand(*frame, step.command));
    Settle();
    auto* dialog = dynamic_cast<CDlgEx*>(step.dialog());
    ASSERT_NE(dialog, nullptr);
    CScrollDockablePane* pane = dialog->GetHostingPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pane->IsShownOnScreen() && pane->GetClientSize().y > 0; }, 10));
    const wxAuiPaneInfo& info = frame->GetAuiManager().GetPane(pane);
    ASSERT_TRUE(info.IsOk());
    EXPECT_TRUE(info.IsShown());
    EXPECT_TRUE(dialog->IsShownOnScreen());
    const wxSize wanted = dialog->GetDialogSize();
    EXPECT_GE(pane->GetClientSize().y, std::min(wanted.y, kUsableHeight));
    EXPECT_GE(pane->GetClientSize().x, wanted.x);
    const wxRect at(frame->ScreenToClient(pane->GetScreenPosition()), pane->GetSize());
    EXPECT_TRUE(wxRect(wxPoint(0, 0), frame->GetClientSize()).Contains(at))
        << "pane at " << at.x << "," << at.y << " " << at.width << "x" << at.height;
  }
  SaveWindowPicture(*frame, "panes_page_setup_and_settings.png");
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
}

// A message box with a short text is still wide enough for its title in the title bar: the
// program's own (questions) and GTK's (warnings and notes).
TEST(PaneLayoutGui, AMessageBoxShowsItsWholeTitle) {
  for (const int language : {kLanguageEnglish, kLanguageGerman}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    MessageDlg dialog(nullptr);
    dialog.SetText("OK");
    dialog.SetType(0);
    dialog.Prepare();
    // The title in the title bar's bolder face, the window manager's icon and three buttons.
    EXPECT_GE(dialog.GetSize().x, dialog.GetTextExtent(dialog.GetTitle()).x * 5 / 4 + dialog.FromDIP(120))
        << dialog.GetTitle().utf8_string();
  }
  ResetResourceSet();
  const ShownBox box = ShownMessageBox("OK");
  ASSERT_GT(box.titleWidth, 0);
  EXPECT_GE(box.size.x, box.titleWidth * 5 / 4 + 120);
}

// A message naming a long path (2,400 bytes: ten folders of names as long as a name may be)
// fits on the screen, the path shortened in the middle and the whole text offered below it:
// GTK's box of a warning and the program's own box (a question). GTK's box was as wide as the
// longest name allows, wider than the screen; the program's box cut the text off.
TEST(PaneLayoutGui, AMessageWithALongPathFitsOnTheScreen) {
  std::string path;
  for (int folder = 0; folder < 10; ++folder) path += "/" + std::string(239, static_cast<char>('a' + folder));
  const std::string text = "The file " + path + "/wall.mtk cannot be read.";
  const wxSize screen = wxGetDisplaySize();
  const ShownBox box = ShownMessageBox(text);
  EXPECT_GT(box.size.x, 0);
  EXPECT_LE(box.size.x, screen.x);
  EXPECT_LE(box.size.y, screen.y);
  EXPECT_EQ(box.text, ShortenLongWords(text, kLongestMessageWord));
  EXPECT_EQ(box.whole, text);

  MessageDlg dialog(nullptr);
  dialog.SetText(text);
  dialog.SetType(0);
  dialog.Prepare();
  EXPECT_LE(dialog.GetSize().x, screen.x);
  EXPECT_LE(dialog.GetSize().y, screen.y);
  // The label holds its lines whole, and they joined again are the text: the breaks took no
  // letter.
  auto* label = static_cast<wxStaticText*>(dialog.FindWindow(1132));
  wxClientDC dc(label);
  dc.SetFont(label->GetFont());
  const wxSize lines = dc.GetMultiLineTextExtent(label->GetLabelText());
  EXPECT_GE(label->GetSize().x, lines.x);
  EXPECT_GE(label->GetSize().y, lines.y);
  wxString shown = label->GetLabelText();
  shown.Replace("\n", "");
  shown.Replace(" ", "");
  wxString letters = wxString::FromUTF8(ShortenLongWords(text, kLongestMessageWord));
  letters.Replace(" ", "");
  EXPECT_EQ(shown, letters);
  // The whole text below, selectable.
  std::vector<wxTextCtrl*> fields;
  ShownFields(dialog, fields);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->GetValue().utf8_string(), text);
}

// On an 800 × 600 screen the message of a project that cannot be opened, its path 2,311 bytes
// long (the road of a file named on the command line), fits the screen with its OK: the path
// shortened in the middle, the whole message folded below. It was 547 × 914 pixels, the reason
// and OK below the screen. So does the program's own box with the same text as a question.
TEST(PaneLayoutGui, AtEightHundredBySixHundredAMessageWithALongPathFitsTheScreen) {
  if (RanInAProcessOfItsOwn("800x600x24")) return;
  ASSERT_EQ(wxGetDisplaySize(), wxSize(800, 600));
  UseLanguage(kLanguageEnglish);
  const std::filesystem::path folder = ScratchPath("long");
  std::string path = folder.string();
  for (char name = 'a'; path.size() < 2300; ++name) path += "/" + std::string(199, name);
  path = path.substr(0, 2300) + "/w.mtk";
  while (path.size() < 2311) path.insert(path.size() - 6, "x");
  ASSERT_EQ(path.size(), 2311u);
  wxWeakRef<CMainFrame> frame = NewEnglishClassicFrame();
  ASSERT_TRUE(frame);
  frame->SetSize(800, 600);
  Settle();
  std::vector<std::string> said;
  const ShownBox box = ShownMessageBox("", [&] {
    // The message the open shows, as it is said (and recorded).
    struct Both : MessageSink {
      MessageSink* shown;
      std::vector<std::string>* texts;
      void Warning(const std::string& text) override { texts->push_back(text), shown->Warning(text); }
      void Info(const std::string& text) override { shown->Info(text); }
      bool Question(const std::string& text) override { return shown->Question(text); }
    } both;
    both.shown = &Messages();
    both.texts = &said;
    SetMessageSink(&both);
    EXPECT_FALSE(frame->OpenDocument(path));
    SetMessageSink(both.shown);
  });
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(path), std::string::npos);
  EXPECT_GT(box.size.x, 0);
  EXPECT_LE(box.size.x, 800);
  EXPECT_LE(box.size.y, 600 - 40);  // with the title bar
  EXPECT_EQ(box.text, ShortenLongWords(said[0], kLongestMessageWord));
  EXPECT_EQ(box.text.find(path), std::string::npos);
  EXPECT_EQ(box.whole, said[0]);

  MessageDlg dialog(nullptr);  // not the window's: it goes before the window
  dialog.SetText(said[0]);
  dialog.SetType(4);
  dialog.Prepare();
  EXPECT_LE(dialog.GetSize().x, 800);
  EXPECT_LE(dialog.GetSize().y, 600 - 40);
  const wxWindow* yes = dialog.FindWindow(wxID_YES);
  EXPECT_LE(yes->GetPosition().y + yes->GetSize().y, dialog.GetClientSize().y);
  dialog.Show();
  ASSERT_TRUE(WaitFor([&dialog] { return gtk_widget_get_mapped(static_cast<GtkWidget*>(dialog.GetHandle())); }));
  Settle();
  EXPECT_LE(dialog.GetSize().y, 600 - 40);
  SaveWindowPicture(dialog, "message_long_path_800x600.png");
  dialog.Hide();
  frame->Destroy();
  Settle();
  ResetApp();
}

namespace {
// Records the title of every modal dialog about to show and answers Cancel in its place.
class TitleRecorder : public wxModalDialogHook {
public:
  TitleRecorder() { Register(); }
  ~TitleRecorder() override { Unregister(); }
  std::vector<std::string> titles;

protected:
  int Enter(wxDialog* dialog) override {
    // The title the window manager shows: the GTK window's.
    const gchar* title = dialog->GetHandle() ? gtk_window_get_title(GTK_WINDOW(dialog->GetHandle())) : nullptr;
    titles.push_back(title ? title : "");
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};
}  // namespace

// The export dialogs are titled by their commands.
TEST(PaneLayoutGui, ExportDialogsHaveTitles) {
  for (const int language : {kLanguageEnglish, kLanguageGerman}) {
    SCOPED_TRACE(language);
    wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1200, 800));
    ASSERT_TRUE(frame);
    if (language == kLanguageGerman) UseLanguage(kLanguageGerman);
    TitleRecorder recorder;
    EXPECT_EQ(frame->DxfDialog("/tmp/drawing.dxf"), "");
    EXPECT_EQ(frame->Printer().AskPdfPath("/tmp/drawing.pdf"), "");
    ASSERT_EQ(recorder.titles.size(), 2u);
    const bool english = language == kLanguageEnglish;
    EXPECT_EQ(recorder.titles[0], english ? "Export DXF" : "DXF-Export");
    EXPECT_EQ(recorder.titles[1], english ? "Export PDF" : "PDF-Export");
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
    Settle();
  }
  ResetApp();
}

// The steps after which GTK warned "Negative content height" and pixman reported an invalid
// rectangle, in the ribbon interface: the report-format pane closed by its close button, Copy
// in the drawing, the DXF export, the print preview opened and closed, the document closed.
// The test program's check fails the test at any such message.
TEST(PaneLayoutGui, TheStepsOfASessionLeaveTheConsoleQuiet) {
  const std::filesystem::path folder = ScratchPath("quiet");
  std::filesystem::create_directories(folder);
  wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1200, 800));
  ASSERT_TRUE(frame);
  frame->Reports().ReportFolder = [folder] { return folder.string(); };
  frame->DxfDialog = [folder](const std::string&) { return (folder / "drawing.dxf").string(); };
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  frame->Bars().ShowRibbonCategory(kCategoryReport);
  Settle();
  ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsReport));
  Settle();
  ASSERT_NE(frame->Sheets().m_reportFormatSheet.GetPane(), nullptr);
  frame->Sheets().m_reportFormatSheet.GetPane()->OnPressCloseButton();
  Settle();
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  SendCommand(*frame, cmd::kEditCopy);
  Settle();
  SendCommand(*frame, cmd::kExportDxf);
  Settle();
  EXPECT_TRUE(std::filesystem::exists(folder / "drawing.dxf"));
  SendCommand(*frame, cmd::kFilePrintPreview);
  Settle();
  if (PreviewFrame* preview = frame->Printer().GetPreviewFrame()) {
    preview->DoCommand(PreviewFrame::kClose);
    Settle();
  }
  frame->GetDocument()->SetModifiedFlag(false);
  SendCommand(*frame, cmd::kFileClose2);
  Settle();
  if (frame) frame->Destroy();
  Settle();
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// The engineer widens the input pane with the sash (as the mouse does it on the main
// window): the width stays when the system changes and after the report was shown.
TEST(PaneLayoutGui, TheWidthGivenWithTheSashStays) {
  const std::filesystem::path folder = ScratchPath("sash");
  std::filesystem::create_directories(folder);
  wxWeakRef<CMainFrame> frame = NewRibbonFrame(wxSize(1600, 1000));
  ASSERT_TRUE(frame);
  frame->Reports().ReportFolder = [folder] { return folder.string(); };
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  CPropSheetPane* pane = frame->Sheets().m_inputSheet.GetPane();
  ASSERT_NE(pane, nullptr);
  const int before = pane->GetSize().x;
  // The sash lies just right of the pane's dock.
  const wxRect rect = frame->GetAuiManager().GetPane(pane).rect;
  const wxPoint sash(rect.GetRight() + 3, rect.GetTop() + rect.GetHeight() / 2);
  auto send = [&](wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = type != wxEVT_LEFT_UP;
    event.SetEventObject(frame.get());
    frame->GetEventHandler()->ProcessEvent(event);
  };
  send(wxEVT_LEFT_DOWN, sash);
  send(wxEVT_MOTION, sash + wxPoint(60, 0));
  send(wxEVT_LEFT_UP, sash + wxPoint(80, 0));
  Settle();
  const int given = frame->Sheets().m_inputSheet.GetPane()->GetSize().x;
  ASSERT_GT(given, before + 40);
  frame->Bars().ShowRibbonCategory(kCategoryReport);
  Settle();
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  ASSERT_NE(frame->Sheets().m_inputSheet.GetPane(), nullptr);
  EXPECT_EQ(frame->Sheets().m_inputSheet.GetPane()->GetSize().x, given);
  ASSERT_TRUE(SendCommand(*frame, ui::CommandOfSystem(kWSC)));
  Settle();
  ASSERT_NE(frame->Sheets().m_inputSheet.GetPane(), nullptr);
  EXPECT_EQ(frame->Sheets().m_inputSheet.GetPane()->GetSize().x, given);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

namespace {

// The desktop's interface font for a test, as GNOME's settings give it (GtkSettings'
// gtk-font-name); the font before is given back at the end.
class DesktopFont {
public:
  explicit DesktopFont(const char* font) {
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &before_, nullptr);
    g_object_set(gtk_settings_get_default(), "gtk-font-name", font, nullptr);
  }
  ~DesktopFont() {
    g_object_set(gtk_settings_get_default(), "gtk-font-name", before_, nullptr);
    g_free(before_);
  }

private:
  gchar* before_ = nullptr;
};

// The pane's sideways scroll bar, when it shows one that stays (not GTK's indicator, which
// shows only while the pointer moves over the pane); null otherwise.
GtkWidget* SidewaysScrollBar(CPropSheetPane& pane) {
  auto* window = GTK_SCROLLED_WINDOW(pane.GetHandle());
  GtkWidget* bar = gtk_scrolled_window_get_hscrollbar(window);
  return bar && gtk_widget_get_mapped(bar) && !gtk_scrolled_window_get_overlay_scrolling(window) ? bar : nullptr;
}

// Each control shown on the page lies within the page (which cuts what reaches past it) and
// within what the pane shows, or what its scroll bar reaches; each label is as wide as its
// text.
void ExpectEveryControlReachable(CPropSheetPane& pane, wxWindow& page) {
  const int shown = pane.GetClientSize().x;
  const int reach = SidewaysScrollBar(pane) ? std::max(shown, pane.GetVirtualSize().x) : shown;
  std::function<void(wxWindow&)> visit = [&](wxWindow& parent) {
    for (wxWindow* child : parent.GetChildren()) {
      if (!child->IsShown()) continue;
      const wxRect onPage(page.ScreenToClient(child->GetScreenPosition()), child->GetSize());
      const wxPoint inPane = pane.CalcUnscrolledPosition(pane.ScreenToClient(child->GetScreenPosition()));
      SCOPED_TRACE(testing::Message() << "control " << child->GetId() << " \"" << child->GetLabel().utf8_string()
                                      << "\" at " << onPage.x << ", " << onPage.y << ", " << onPage.width << " wide");
      EXPECT_LE(onPage.GetRight(), page.GetClientSize().x);
      EXPECT_LE(inPane.x + child->GetSize().x, reach);
      if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty()) {
        EXPECT_GE(label->GetSize().x, label->GetTextExtent(label->GetLabelText()).x);
      }
      visit(*child);
    }
  };
  visit(page);
}

}  // namespace

// On a desktop with a larger interface font (a tester's German page was wider than its pane:
// "kNm/m" cut, the boxes' arrows clipped, no scroll bar) every page of the input sheet, for
// every joint system, shows its controls whole in the pane's default width, or the pane has a
// scroll bar that reaches them (on a small screen), in English, German and Croatian.
TEST(PaneLayoutGui, WithALargerFontEveryInputPageShowsItsControls) {
  DesktopFont font("DejaVu Sans 14");
  for (const wxSize screen : {wxSize(1280, 1000), wxSize(800, 600)})
    for (const int language : {kLanguageEnglish, kLanguageGerman, kLanguageCroatian}) {
      SCOPED_TRACE(testing::Message() << "language " << language << ", window " << screen.x << "×" << screen.y);
      ResetApp();
      UseLanguage(language);
      ASSERT_TRUE(LoadProgramData());
      theApp().DecimalSeparator = language == kLanguageEnglish ? '.' : ',';
      theApp().Settings.RibbonMode = true;
      wxWeakRef<CMainFrame> frame = new CMainFrame();
      frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
      frame->SetSize(screen);
      frame->Show();
      Settle();
      ASSERT_TRUE(frame->NewDocument());
      frame->Bars().ShowRibbonCategory(kCategoryInput);
      Settle();
      PropSheet& sheet = frame->Sheets().m_inputSheet;
      for (const JointSystem& system : kJointSystems) {
        SCOPED_TRACE(system.key.text);
        frame->Systems().SelectJointSystem(system.code, SystemSelection::kView);
        for (int index = 0; index < sheet.GetPageCount(); ++index) {
          SCOPED_TRACE(testing::Message() << "page " << index);
          ASSERT_TRUE(sheet.SetActivePage(index));
          Settle();
          CPropPage* page = sheet.GetActivePage();
          ASSERT_NE(page, nullptr);
          ASSERT_NE(page->GetWindow(), nullptr);
          CPropSheetPane* pane = sheet.GetPane();
          ASSERT_NE(pane, nullptr);
          // The sheet laid out at the pane's last width.
          wxWindow* window = sheet.GetWindow();
          EXPECT_TRUE(WaitFor([pane, window] {
            return window->GetSize().x == std::max(pane->GetClientSize().x, window->GetBestSize().x);
          }, 20));
          if (language == kLanguageGerman)
            SaveWindowPicture(*frame, "panes_large_font_de_" + std::to_string(screen.x) + "_" +
                                          std::string(system.key.text) + "_" + std::to_string(index) + ".png");
          ExpectEveryControlReachable(*pane, *page->GetWindow());
        }
        ASSERT_TRUE(sheet.SetActivePage(0));
      }
      frame->GetDocument()->SetModifiedFlag(false);
      frame->Destroy();
      Settle();
    }
  ResetApp();
}

// The status bar shows each of its panes' numbers whole: at 800 × 600 with the desktop's font
// "DejaVu Sans 14" the timing pane reached past the window's right edge and showed
// "0,000  0,00". Over both fonts, three languages and two window sizes, with the longest
// texts a session shows (x = -1234,567 … and two times of more than ten seconds), every pane
// that shows lies within the bar and is wider than its text with the bar's margins (2 px
// each side of the text), the last one clear of the size grip (the bar's height from the
// right edge); the coordinates always show, and on a wide window every pane does.
TEST(PaneLayoutGui, TheStatusBarShowsItsNumbersWhole) {
  for (const char* fontName : {"", "DejaVu Sans 14"})
    for (const wxSize size : {wxSize(800, 600), wxSize(1280, 1000)})
      for (const int language : {kLanguageEnglish, kLanguageGerman, kLanguageCroatian}) {
        SCOPED_TRACE(testing::Message() << "font \"" << fontName << "\", language " << language << ", window "
                                        << size.x << "×" << size.y);
        std::optional<DesktopFont> font;
        if (*fontName) font.emplace(fontName);
        ResetApp();
        UseLanguage(language);
        ASSERT_TRUE(LoadProgramData());
        theApp().DecimalSeparator = language == kLanguageEnglish ? '.' : ',';
        theApp().Settings.RibbonMode = false;
        wxWeakRef<CMainFrame> frame = new CMainFrame();
        frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
        frame->SetSize(size);
        frame->Show();
        Settle();
        ASSERT_TRUE(frame->NewDocument());
        Settle();
        theApp().LastDesignTime = 12.345;
        theApp().LastDrawTime = 23.456;
        frame->Status().MeasuredDistance = 1234.567;
        frame->Status().ShowCursorPosition(Pt(-1234.567, -1234.567, -1234.567));
        frame->Status().ShowTimes();
        frame->Status().ShowDistance();
        Settle();
        wxStatusBar* bar = frame->GetStatusBar();
        ASSERT_NE(bar, nullptr);
        const int barWidth = bar->GetClientSize().x;
        const int gripLeft = bar->HasFlag(wxSTB_SIZEGRIP) ? barWidth - bar->GetClientSize().y - 2 : barWidth;
        int lastShown = 0;
        for (int pane = 1; pane < bar->GetFieldsCount(); ++pane) {
          wxRect field;
          ASSERT_TRUE(bar->GetFieldRect(pane, field));
          if (field.width > 0) lastShown = pane;
        }
        EXPECT_GE(lastShown, StatusPanes::kPaneZ);
        if (size.x > 1000) {
          EXPECT_EQ(lastShown, StatusPanes::kPaneTimes);
        }
        for (int pane = 1; pane <= lastShown; ++pane) {
          wxRect field;
          ASSERT_TRUE(bar->GetFieldRect(pane, field));
          const wxString text = bar->GetStatusText(pane);
          SCOPED_TRACE(testing::Message() << "pane " << pane << " \"" << text.utf8_string() << "\" at " << field.x
                                          << ", " << field.width << " wide");
          EXPECT_GT(field.width, 0);
          const int textRight = field.x + 2 + bar->GetTextExtent(text).x;
          EXPECT_LE(textRight, field.GetRight() - 2);
          EXPECT_LE(field.GetRight(), barWidth);
          if (pane == lastShown) {
            EXPECT_LE(textRight, gripLeft);
          }
        }
        EXPECT_NE(bar->GetStatusText(StatusPanes::kPaneX).Find("1234"), wxNOT_FOUND);
        if (size.x == 800)
          SaveWindowPicture(*frame, std::string("status-bar-800") + (*fontName ? "-large-font-" : "-") +
                                        std::to_string(language) + ".png");
        frame->GetDocument()->SetModifiedFlag(false);
        frame->Destroy();
        Settle();
      }
  ResetApp();
}

// The classic dialog bar at 800 × 600 shows its texts and pictures whole, in the three
// languages with the language file's texts and with the desktop's fonts: each box is as wide
// as its longest entry needs (at "DejaVu Sans 14" the system box showed "Wand–Wand-F…"), each
// control at least its own best size, and the bar, scrolled to its end, shows the language's
// logo whole.
TEST(PaneLayoutGui, TheDialogBarShowsItsTextsAndLogoWhole) {
  for (const char* fontName : {"", "DejaVu Sans 14"})
    for (const int language : {kLanguageEnglish, kLanguageGerman, kLanguageCroatian}) {
      SCOPED_TRACE(testing::Message() << "font \"" << fontName << "\", language " << language);
      std::optional<DesktopFont> font;
      if (*fontName) font.emplace(fontName);
      ResetApp();
      UseLanguage(language);
      ASSERT_TRUE(LoadProgramData());
      theApp().Settings.RibbonMode = false;
      wxWeakRef<CMainFrame> frame = new CMainFrame();
      frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
      frame->SetSize(800, 600);
      frame->Show();
      Settle();
      ASSERT_TRUE(frame->NewDocument());
      Settle();
      auto* bar = dynamic_cast<wxScrolledWindow*>(frame->Bars().GetDialogBar());
      ASSERT_NE(bar, nullptr);
      std::function<void(wxWindow&)> visit = [&](wxWindow& parent) {
        for (wxWindow* child : parent.GetChildren()) {
          if (!child->IsShown()) continue;
          SCOPED_TRACE(testing::Message() << "control " << child->GetId() << " \"" << child->GetLabel().utf8_string()
                                          << "\"");
          EXPECT_GE(child->GetSize().x, child->GetBestSize().x);
          EXPECT_GE(child->GetSize().y, child->GetBestSize().y);
          if (auto* box = dynamic_cast<wxChoice*>(child)) {
            for (unsigned entry = 0; entry < box->GetCount(); ++entry)
              EXPECT_GT(box->GetSize().x, box->GetTextExtent(box->GetString(entry)).x) << box->GetString(entry);
          }
          visit(*child);
        }
      };
      visit(*bar);
      auto* logo = dynamic_cast<wxStaticBitmap*>(bar->FindWindow(1023));
      ASSERT_NE(logo, nullptr);
      ASSERT_TRUE(logo->IsShown());
      EXPECT_EQ(logo->GetSize(), logo->GetBitmap().GetSize());
      bar->Scroll(bar->GetVirtualSize().x, 0);
      Settle();
      const wxRect shown(bar->ScreenToClient(logo->GetScreenPosition()), logo->GetSize());
      EXPECT_TRUE(wxRect(bar->GetClientSize()).Contains(shown))
          << shown.x << ", " << shown.y << ", " << shown.width << " × " << shown.height << " in "
          << bar->GetClientSize().x << " × " << bar->GetClientSize().y;
      SaveWindowPicture(*frame, std::string("dialog-bar-800-end") + (*fontName ? "-large-font-" : "-") +
                                    std::to_string(language) + ".png");
      frame->GetDocument()->SetModifiedFlag(false);
      frame->Destroy();
      Settle();
    }
  ResetApp();
}
