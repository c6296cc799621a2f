// The frame's keys after every dialog and pane of the input, settings and report commands,
// through the X server as the user presses them (xdotool), with a window manager that gives the
// main window the keyboard focus, in a process and on a display of its own (RealInput.h).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <vector>

#include "GtkDialogAnswer.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "app/WorkMode.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "input/TextFormat.h"
#include "input/ProtocolDlg.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {

constexpr int kTextContent = 1207, kTextApply = 1206, kTextClose = 1213;  // the text page's
constexpr int kReportOk = 3, kReportCancel = 4;  // the report's page setup's

// A button shown on the screen inside window, by its id; null when none shows.
wxButton* ShownButton(wxWindow& window, int id) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* button = dynamic_cast<wxButton*>(child); button && child->GetId() == id && child->IsShownOnScreen())
      return button;
    if (wxButton* inside = ShownButton(*child, id)) return inside;
  }
  return nullptr;
}

// The modal dialog on the screen, if any.
wxDialog* ShownModalDialog() {
  for (wxWindow* top : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
  return nullptr;
}

// Whether the keyboard focus is on window (GTK's focus widget of its top-level window).
bool HasGtkFocus(wxWindow* window) {
  auto* widget = static_cast<GtkWidget*>(window->GetHandle());
  return widget && gtk_widget_has_focus(widget) && gtk_window_is_active(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
}

class DialogKeysRealInputGui : public ClassicFrameRealInput {
protected:
  // The main window of the interface (Open), its file dialogs recorded in asked_ (true: a
  // path to save to).
  void OpenRecordingPaths(bool ribbon) {
    ASSERT_NO_FATAL_FAILURE(Open(ribbon));
    frame_->AskPath = [this](bool save) { return asked_.push_back(save), std::string(); };
  }
  // Presses the button through the X server: the focus on it, then Space, until done().
  static bool PressButton(wxButton* button, const std::function<bool()>& done) {
    if (!button) return false;
    button->SetFocus();
    if (!WaitFor([button] { return HasGtkFocus(button); }, 30)) return false;
    return PressUntil("space", done);
  }
  // Ctrl+S and Ctrl+O, through the X server, reach the frame: each asks for its file.
  void ExpectTheFramesKeys() {
    for (const auto& [keys, save] : {std::pair{"ctrl+s", true}, std::pair{"ctrl+o", false}}) {
      SCOPED_TRACE(keys);
      asked_.clear();
      EXPECT_TRUE(PressUntil(keys, [this] { return !asked_.empty(); }));
      EXPECT_EQ(asked_, std::vector<bool>{save});
    }
  }
  // The command's dialog answered with its button: a modal dialog from inside its loop (the
  // button pressed through the X server once the dialog is active), or a pane's.
  void RunAndPress(int command, int button) {
    bool pressed = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      wxDialog* dialog = ShownModalDialog();
      if (!dialog || pressed) return;
      if (++ticks > 600) {
        ADD_FAILURE() << "the dialog was not answered";
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      wxButton* ok = ShownButton(*dialog, button);
      if (!ok || !dialog->IsActive()) return;
      if (!HasGtkFocus(ok)) return ok->SetFocus();
      pressed = true;
      XdoTool("key space");
    });
    timer.Start(50);
    ASSERT_TRUE(SendCommand(*frame_, command));
    timer.Stop();
    if (pressed) return;  // a modal dialog, answered
    // A pane: its button.
    Settle();
    wxButton* ok = ShownButton(*frame_, button);
    ASSERT_NE(ok, nullptr) << "no dialog came";
    wxWeakRef<wxButton> watched(ok);
    EXPECT_TRUE(PressButton(ok, [&watched] { return !watched || !watched->IsShownOnScreen(); }));
  }
  // The close box of a pane's caption, clicked through the X server.
  void ClickCloseBox(wxWindow& pane) {
    struct Access : wxAuiManager {
      using wxAuiManager::m_uiParts;
    };
    wxAuiManager& manager = frame_->GetAuiManager();
    const wxAuiDockUIPartArray& parts = manager.*&Access::m_uiParts;
    for (size_t i = 0; i < parts.GetCount(); ++i)
      if (const wxAuiDockUIPart& part = parts.Item(i); part.type == wxAuiDockUIPart::typePaneButton && part.pane && part.pane->window == &pane &&
          part.button == wxAUI_BUTTON_CLOSE) {
        ClickAt(frame_->ClientToScreen(part.rect.GetPosition() + wxPoint(part.rect.width / 2, part.rect.height / 2)));
        return;
      }
    ADD_FAILURE() << "the pane has no close box";
  }

  std::vector<bool> asked_;
};

// After each dialog and pane that closes (the text page's Apply and Close after a text typed,
// the settings dialogs' OK, the close box of the input and report-format
// panes), Ctrl+S and Ctrl+O act at once, in both interfaces. The window that had the focus
// went with its pane and GTK left the focus to no window: in the ribbon interface, whose keys
// are the frame's alone, Ctrl+S and Ctrl+O did nothing until the drawing was clicked.
TEST_F(DialogKeysRealInputGui, TheFramesKeysActAfterEveryDialog) {
  if (RanInAProcessOfItsOwn()) return;
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    OpenRecordingPaths(ribbon);

    {
      SCOPED_TRACE("Text: a text typed, Apply, Close");
      if (ribbon) frame_->Bars().ShowRibbonCategory(kCategoryInput);
      Settle();
      ASSERT_TRUE(SendCommand(*frame_, cmd::kText));
      ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsTextPageVisible(); }, 30));
      wxWindow* page = frame_->Sheets().m_pTextPage->GetWindow();
      ASSERT_NE(page, nullptr);
      wxWindow* content = page->FindWindow(kTextContent);
      content->SetFocus();
      ASSERT_TRUE(WaitFor([content] { return HasGtkFocus(content); }, 30));
      const int drawings = frame_->GetDocument()->GetDrawings().GetCount();
      XdoTool("type --delay 20 Wall");
      ASSERT_TRUE(WaitFor([page] { return Edit(*page, kTextContent).GetValue() == "Wall"; }, 30));
      EXPECT_TRUE(PressButton(ShownButton(*page, kTextApply),
                              [this, drawings] { return frame_->GetDocument()->GetDrawings().GetCount() > drawings; }));
      EXPECT_TRUE(PressButton(ShownButton(*page, kTextClose), [this] { return !frame_->Sheets().IsTextPageVisible(); }));
      Settle();
      ExpectTheFramesKeys();
    }

    // The settings: docked panes of the ribbon, modal dialogs of the classic interface.
    struct Step {
      const char* name;
      int command;
    };
    for (const Step& step : {Step{"View settings", cmd::kSettingsApplication},
                             Step{"Project settings", cmd::kSettingsProject},
                             Step{"Analysis settings", cmd::kSettingsAnalysis},
                             Step{"File settings", cmd::kSettingsFiles}}) {
      SCOPED_TRACE(step.name);
      if (ribbon) frame_->Bars().ShowRibbonCategory(kCategorySettings);
      Settle();
      RunAndPress(step.command, wxID_OK);
      Settle();
      ExpectTheFramesKeys();
    }

    // The page setups, the drawing's and the report's: the classic interface's modal dialog
    // ends with OK; the ribbon's pane applies with OK and stays, and closes with Cancel.
    struct PageSetupStep {
      const char* name;
      int command;
      int ok, cancel;
    };
    for (const PageSetupStep& step :
         {PageSetupStep{"Page setup", cmd::kPageSetup, wxID_OK, wxID_CANCEL},
          PageSetupStep{"Page setup of the report", cmd::kPageSetupReport, kReportOk, kReportCancel}}) {
      SCOPED_TRACE(step.name);
      Settle();
      RunAndPress(step.command, ribbon ? step.cancel : step.ok);
      Settle();
      ExpectTheFramesKeys();
    }

    {
      // GTK's own page-setup dialog, with a printing system or without one: Apply.
      SCOPED_TRACE("Print setup");
      Settle();
      {
        GtkDialogAnswer answer({"GtkPageSetupUnixDialog", GTK_RESPONSE_OK, GTK_RESPONSE_OK, "space", true, 100});
        ASSERT_TRUE(SendCommand(*frame_, cmd::kFilePrintSetup));
        EXPECT_TRUE(answer.Pressed()) << "the print setup was not answered";
      }
      Settle();
      ExpectTheFramesKeys();
    }

    // The panes' close box: the input sheet with the focus on its page, the report format.
    for (PropSheet* sheet : {&frame_->Sheets().m_inputSheet, &frame_->Sheets().m_reportFormatSheet}) {
      SCOPED_TRACE(sheet == &frame_->Sheets().m_inputSheet ? "input pane's close box" : "report format pane's close box");
      if (sheet == &frame_->Sheets().m_inputSheet) {
        if (ribbon)
          frame_->Bars().ShowRibbonCategory(kCategoryInput);
        else
          ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
      } else {
        ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsReport));
      }
      ASSERT_TRUE(WaitFor([sheet] { return sheet->IsPaneShown() && sheet->GetWindow(); }, 30));
      Settle();
      wxWindow* page = sheet->GetActivePage()->GetWindow();
      page->SetFocus();
      ASSERT_TRUE(WaitFor([page] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == page || page->IsDescendant(focus));
      }, 30));
      ClickCloseBox(*sheet->GetPane());
      ASSERT_TRUE(WaitFor([sheet] { return !sheet->IsPaneShown(); }, 30));
      Settle();
      ExpectTheFramesKeys();
    }
  }
}

// The report settings show the report's sections as a tab of their pane, reached by the
// keyboard: Ctrl+Page Down from the text format's first field shows the sections, whose
// switch a file left off is switched on again with Space and applied with the pane's button.
TEST_F(DialogKeysRealInputGui, ReportSectionsAreATabReachedByKeys) {
  if (RanInAProcessOfItsOwn()) return;
  CMONTAKDoc* doc = frame_->GetDocument();
  doc->Report.InputData = false;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsReport));
  PropSheet* sheet = &frame_->Sheets().m_reportFormatSheet;
  ASSERT_TRUE(WaitFor([sheet] { return sheet->IsPaneShown() && sheet->GetWindow(); }, 30));
  Settle();
  ASSERT_EQ(sheet->GetActiveIndex(), 0);
  auto* contents = dynamic_cast<ProtocolPage*>(sheet->GetPage(1));
  ASSERT_NE(contents, nullptr);
  wxWindow* first = sheet->GetPage(0)->GetWindow()->FindWindow(TextFormat::kH4);
  ASSERT_NE(first, nullptr);
  first->SetFocus();
  ASSERT_TRUE(WaitFor([first] { return HasGtkFocus(first); }, 30));
  EXPECT_TRUE(PressUntil("ctrl+Next", [sheet, contents] {
    return sheet->GetActiveIndex() == 1 && contents->GetWindow() && contents->GetWindow()->IsShownOnScreen();
  }));
  auto* inputData = dynamic_cast<wxCheckBox*>(contents->Control(ProtocolPage::kInputData));
  ASSERT_NE(inputData, nullptr);
  EXPECT_FALSE(inputData->GetValue());
  inputData->SetFocus();
  ASSERT_TRUE(WaitFor([inputData] { return HasGtkFocus(inputData); }, 30));
  EXPECT_TRUE(PressUntil("space", [inputData] { return inputData->GetValue(); }));
  wxButton* apply = ShownButton(*sheet->GetWindow(), PropSheet::kDefaultButtonId);
  ASSERT_NE(apply, nullptr);
  EXPECT_TRUE(PressButton(apply, [sheet] { return !sheet->GetWindow(); }));
  EXPECT_TRUE(doc->Report.InputData);
}

// The classic interface with the report tab in front (menus, toolbar and dialog bar hidden): one
// press of the window's close box (Alt+F4 through the X server, as the window manager closes)
// asks to save the changed document and ends, as with the drawing in front. The close was
// refused there, and nothing left in the window led back.
TEST_F(DialogKeysRealInputGui, TheCloseBoxOnAClassicReportTabAsksAndEnds) {
  if (RanInAProcessOfItsOwn()) return;
  std::vector<std::string> asked;
  frame_->AskSave = [&asked](const std::string& question) {
    asked.push_back(question);
    return static_cast<int>(wxNO);
  };
  frame_->GetDocument()->SetModifiedFlag(true);
  frame_->Reports().RunReport(true, false);
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_TRUE(child && child->IsReportMode());
  ASSERT_TRUE(child->GetReportView() && child->GetReportView()->WaitForLoad());
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
  EXPECT_FALSE(frame_->Bars().IsMainToolBarVisible());
  EXPECT_FALSE(frame_->Bars().IsDialogBarVisible());
  SaveWindowPicture(*frame_, "classic_report_tab.png");
  ASSERT_TRUE(Activate());
  XdoTool("key alt+F4");
  EXPECT_TRUE(WaitFor([this] { return !frame_; }, 30)) << "the window stayed";
  EXPECT_EQ(asked, std::vector<std::string>{"Save changes to Untitled?"});
}

}  // namespace
