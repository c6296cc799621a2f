// The page-setup dialog through its commands and controls: the classic modal dialog for the
// drawing and for the report, the ribbon's pane, the buttons, switches and spins.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/aui/framemanager.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "document/MONTAKDoc.h"
#include "document/PageLayout.h"
#include "input/DockScrollPane.h"
#include "ui/PgSpDlg.h"
#include "GuiTesting.h"

namespace {

wxString Text(wxWindow& dialog, int id) { return Edit(dialog, id).GetValue(); }
bool Shown(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsShown(); }

// Clicks a check box (its value toggled) or a radio button (set) as the user does.
void Click(wxWindow& dialog, int id) {
  wxWindow* control = dialog.FindWindow(id);
  wxEventType type = wxEVT_CHECKBOX;
  if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
    radio->SetValue(true);
    type = wxEVT_RADIOBUTTON;
  } else {
    auto* box = static_cast<wxCheckBox*>(control);
    box->SetValue(!box->GetValue());
  }
  wxCommandEvent click(type, id);
  click.SetEventObject(control);
  click.SetInt(1);
  control->GetEventHandler()->ProcessEvent(click);
  Settle();
}

// One arrow of a spin button.
void Spin(wxWindow& dialog, int id, bool up) {
  wxWindow* spin = dialog.FindWindow(id);
  wxSpinEvent step(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, id);
  step.SetEventObject(spin);
  spin->GetEventHandler()->ProcessEvent(step);
  Settle();
}

class PageSetupGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    // The pictures show the switches' states at once, not part way through GTK's
    // transitions.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    EnglishClassicFrameTest::SetUp();
    PageLayout& layout = doc_->Layout;
    layout.MarginTop = 0.020;
    layout.MarginLeft = 0.012;
    layout.HeaderDistance = 0.008;
    layout.FooterDistance = 0.010;
    layout.HeaderText = "Kopf";
    layout.FooterText = "Fuss";
    layout.Header = true;
    layout.Footer = false;
    layout.Scale = 20;
    layout.TitleBlockBig = true;
    layout.TitleBlockSmall = false;
    layout.CSOrigin = Pt(0.5, 0.0, -0.25);
    layout.HeaderHeight = 0.003;
    doc_->SetModifiedFlag(false);
  }
  void TearDown() override {
    PgSpDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
    EnglishClassicFrameTest::TearDown();
  }
  // Runs the classic dialog of command through test, which gives the dialog's result.
  void RunClassic(int command, std::function<int(wxDialog&)> test) {
    int runs = 0;
    PgSpDlg::RunModal = [&](wxDialog& dialog) {
      ++runs;
      dialog.Show();
      Settle();
      return test(dialog);
    };
    ASSERT_TRUE(SendCommand(*frame_, command));
    EXPECT_EQ(runs, 1);
  }
  MessageRecorder messages_;
};

// The drawing's page setup (57605) in the classic interface: loaded from the document in
// millimetres; a scale out of range keeps the dialog open with the message and stores
// nothing; OK stores in metres and marks the document modified.
TEST_F(PageSetupGui, ClassicDrawingOk) {
  RunClassic(cmd::kPageSetup, [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Page Setup (mm)");
    EXPECT_EQ(Text(dialog, 1068), "20");
    EXPECT_EQ(Text(dialog, 1067), "12");
    EXPECT_EQ(Text(dialog, 1098), "8");
    EXPECT_EQ(Text(dialog, 1071), "20");
    EXPECT_EQ(Text(dialog, 1092), "500");
    EXPECT_EQ(Text(dialog, 1094), "-250");
    EXPECT_EQ(Text(dialog, 1148), "3");
    EXPECT_EQ(Text(dialog, 1090), "Kopf");
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(1078))->GetValue());
    // Header on, footer off: the footer's text, date and page are disabled.
    EXPECT_TRUE(dialog.FindWindow(1090)->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(1091)->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(1097)->IsEnabled());
    // Drawing mode: the bottom row, not the report's.
    EXPECT_TRUE(Shown(dialog, wxID_OK));
    EXPECT_TRUE(Shown(dialog, 1028));
    EXPECT_FALSE(Shown(dialog, 3));
    EXPECT_FALSE(Shown(dialog, 1029));
    EXPECT_FALSE(Shown(dialog, 1399));
    SaveWindowPicture(dialog, "page-setup-classic-drawing.png");

    Click(dialog, 1081);  // footer on
    EXPECT_TRUE(dialog.FindWindow(1091)->IsEnabled());
    Spin(dialog, 1105, true);  // top margin 20 → 21
    EXPECT_EQ(Text(dialog, 1068), "21");
    Click(dialog, 1079);  // small title block
    Edit(dialog, 1071).SetValue("40");
    Press(dialog, wxID_OK);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(messages_.warnings, std::vector<std::string>{"Enter an integer between 2 and 25."});
    EXPECT_EQ(doc_->Layout.MarginTop, 0.020);
    Edit(dialog, 1071).SetValue("25");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
    return static_cast<int>(wxID_OK);
  });
  const PageLayout& layout = doc_->Layout;
  EXPECT_DOUBLE_EQ(layout.MarginTop, 0.021);  // 21 mm ÷ 1000
  EXPECT_DOUBLE_EQ(layout.MarginLeft, 0.012);
  EXPECT_EQ(layout.Scale, 25.0);
  EXPECT_TRUE(layout.Footer);
  EXPECT_FALSE(layout.TitleBlockBig);
  EXPECT_TRUE(layout.TitleBlockSmall);
  EXPECT_DOUBLE_EQ(layout.CSOrigin.x, 0.5);
  EXPECT_DOUBLE_EQ(layout.CSOrigin.z, -0.25);
  EXPECT_DOUBLE_EQ(layout.HeaderHeight, 0.003);
  EXPECT_TRUE(doc_->IsModified());
}

// The German dialog: its texts and the text height with the decimal comma.
TEST_F(PageSetupGui, GermanTextsAndDecimalComma) {
  UseLanguage(kLanguageGerman);
  theApp().DecimalSeparator = ',';
  doc_->Layout.HeaderHeight = 0.0025;
  RunClassic(cmd::kPageSetup, [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Seiteneinstellungen (mm)"));
    EXPECT_EQ(dialog.FindWindow(1072)->GetLabel(), "Einpassen");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), "A&bbrechen");
    EXPECT_EQ(Text(dialog, 1148), "2,5");
    SaveWindowPicture(dialog, "page-setup-german.png");
    Edit(dialog, 1148).SetValue("1,7");
    Press(dialog, wxID_OK);
    EXPECT_EQ(messages_.warnings,
              std::vector<std::string>{"Geben Sie eine Zahl zwischen 1,8 und 5 ein."});
    Edit(dialog, 1148).SetValue("2,8");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
    return static_cast<int>(wxID_OK);
  });
  EXPECT_NEAR(doc_->Layout.HeaderHeight, 0.0028, 1e-9);  // 2.8 mm × 0.001, kept as a float
}

// Cancel stores nothing; the faults of the edits keep the dialog open and store nothing.
TEST_F(PageSetupGui, ClassicCancelAndFaults) {
  struct Case {
    const char* name;
    int edit;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"first page not a number", 1074, "eins", "Enter an integer."},
      {"origin not a number", 1092, "1.5", "Enter an integer."},
      {"text height over 5", 1148, "5.5", "Enter a number between 1.8 and 5."},
      {"text height under 1.8", 1148, "1.7", "Enter a number between 1.8 and 5."},
      {"scale under 2", 1071, "1", "Enter an integer between 2 and 25."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.warnings.clear();
    RunClassic(cmd::kPageSetup, [&](wxDialog& dialog) {
      Click(dialog, 1075);
      Edit(dialog, c.edit).SetValue(c.text);
      Press(dialog, wxID_OK);
      EXPECT_TRUE(dialog.IsShown());
      EXPECT_EQ(messages_.warnings, std::vector<std::string>{c.message});
      Press(dialog, wxID_CANCEL);
      EXPECT_FALSE(dialog.IsShown());
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_TRUE(doc_->Layout.Border);
    EXPECT_EQ(doc_->Layout.Page, 1);
    EXPECT_FALSE(doc_->IsModified());
  }
}

// The report's page setup (32980): header, footer and margins only; its middle row of
// buttons ends the dialog and OK stores.
TEST_F(PageSetupGui, ClassicReportMode) {
  RunClassic(cmd::kPageSetupReport, [&](wxDialog& dialog) {
    for (int id : {3, 4, 1029, 1090, 1068, 1149, 1020}) EXPECT_TRUE(Shown(dialog, id)) << id;
    for (int id : {int{wxID_OK}, int{wxID_CANCEL}, 1028, 1071, 1072, 1078, 1075, 1419, 1074, 1092, 1096, 1498})
      EXPECT_FALSE(Shown(dialog, id)) << id;
    // The dialog ends below the margins: shorter than the drawing's.
    EXPECT_LT(dialog.GetClientSize().y, dialog.FindWindow(3)->GetPosition().y + 80);
    SaveWindowPicture(dialog, "page-setup-classic-report.png");
    Spin(dialog, 1101, false);  // footer distance 10 → 9
    Press(dialog, 3);
    EXPECT_FALSE(dialog.IsShown());
    return static_cast<int>(wxID_OK);
  });
  EXPECT_DOUBLE_EQ(doc_->Layout.FooterDistance, 0.009);
  EXPECT_TRUE(doc_->IsModified());
}

// Default, Center, the scale spin and the preview through the controls.
TEST_F(PageSetupGui, ButtonsSpinsAndPreview) {
  RunClassic(cmd::kPageSetup, [&](wxDialog& dialog) {
    // Default: small title block, 15 mm margins, 5 mm distances, scale 10; texts, origin
    // and text height stay.
    Press(dialog, 1028);
    EXPECT_EQ(Text(dialog, 1068), "15");
    EXPECT_EQ(Text(dialog, 1067), "15");
    EXPECT_EQ(Text(dialog, 1098), "5");
    EXPECT_EQ(Text(dialog, 1100), "5");
    EXPECT_EQ(Text(dialog, 1071), "10");
    EXPECT_EQ(Text(dialog, 1090), "Kopf");
    EXPECT_EQ(Text(dialog, 1092), "500");
    EXPECT_EQ(Text(dialog, 1148), "3");
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(1079))->GetValue());
    EXPECT_FALSE(dialog.FindWindow(1090)->IsEnabled());  // header off
    // Center: origin 0, 0.
    Press(dialog, 1096);
    EXPECT_EQ(Text(dialog, 1092), "0");
    EXPECT_EQ(Text(dialog, 1094), "0");
    // The scale spin snaps from the scale last taken: 10 up → 20, up → 25, up → 25; a
    // typed 3 is not read: down from 25 → 20, down → 10, down → 5.
    for (const char* expected : {"20", "25", "25"}) {
      Spin(dialog, 1073, true);
      EXPECT_EQ(Text(dialog, 1071), expected);
    }
    Edit(dialog, 1071).ChangeValue("3");
    for (const char* expected : {"20", "10", "5"}) {
      Spin(dialog, 1073, false);
      EXPECT_EQ(Text(dialog, 1071), expected);
    }
    SaveWindowPicture(dialog, "page-setup-defaults.png");
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  });
  EXPECT_FALSE(doc_->IsModified());
}

// Fit: the scale the drawing needs on the paper (not clamped), the origin to 0, 0.
TEST_F(PageSetupGui, FitSetsScaleAndOrigin) {
  PageSetupValues values = LoadPageSetup(doc_->Layout);
  FitPageSetup(values, *doc_);
  RunClassic(cmd::kPageSetup, [&](wxDialog& dialog) {
    Press(dialog, 1072);
    EXPECT_EQ(Text(dialog, 1071), wxString::Format("%d", values.Scale));
    EXPECT_EQ(Text(dialog, 1092), "0");
    EXPECT_EQ(Text(dialog, 1094), "0");
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  });
}

// The ribbon interface: a pane made again by each command in its mode; OK applies and
// leaves it open (the document modified even when nothing changed); Cancel closes it.
TEST_F(PageSetupGui, RibbonPane) {
  theApp().Settings.RibbonMode = true;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kPageSetup));
  Settle();
  wxWeakRef<PgSpDlg> first = frame_->Printer().m_pageSetupDlg;
  ASSERT_TRUE(first);
  ASSERT_NE(first->GetHostingPane(), nullptr);
  EXPECT_TRUE(frame_->GetAuiManager().GetPane(first->GetHostingPane()).IsShown());
  EXPECT_EQ(Text(*first, 1068), "20");
  EXPECT_TRUE(Shown(*first, wxID_OK));
  EXPECT_FALSE(Shown(*first, 3));
  EXPECT_TRUE(first->Controls().Preview().Drawn);
  SaveWindowPicture(*first, "page-setup-ribbon-drawing.png");
  Press(*first, wxID_OK);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_TRUE(frame_->GetAuiManager().GetPane(first->GetHostingPane()).IsShown());
  Spin(*first, 1103, false);  // left margin 12 → 11
  Press(*first, wxID_OK);
  EXPECT_DOUBLE_EQ(doc_->Layout.MarginLeft, 0.011);

  doc_->SetModifiedFlag(false);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kPageSetupReport));
  Settle();
  EXPECT_FALSE(first);  // the earlier window went
  PgSpDlg* second = frame_->Printer().m_pageSetupDlg;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Controls().Mode(), PageSetupMode::kReport);
  EXPECT_TRUE(Shown(*second, 3));
  for (int id : {3, 4}) EXPECT_FALSE(second->FindWindow(id)->GetLabel().empty()) << id;
  EXPECT_FALSE(Shown(*second, 1071));
  EXPECT_EQ(Text(*second, 1067), "11");
  SaveWindowPicture(*second, "page-setup-ribbon-report.png");
  Spin(*second, 1103, false);
  Press(*second, 4);
  EXPECT_DOUBLE_EQ(doc_->Layout.MarginLeft, 0.011);
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_FALSE(frame_->GetAuiManager().GetPane(second->GetHostingPane()).IsShown());
}

// The ribbon's pane lower than the dialog (the main window of an 800 × 600 screen; the ribbon's
// window on a 1280 × 1024 screen too) shows its scroll bar, by which OK, Cancel and Default at
// the bottom are reached. GTK's overlay bars showed only while the mouse moved over them: the
// buttons looked cut off, reachable by the wheel alone.
TEST_F(PageSetupGui, TheRibbonPaneShowsItsScrollBar) {
  theApp().Settings.RibbonMode = true;
  frame_->SetSize(800, 600);
  Settle();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kPageSetup));
  Settle();
  PgSpDlg* dialog = frame_->Printer().m_pageSetupDlg;
  ASSERT_NE(dialog, nullptr);
  CScrollDockablePane* pane = dialog->GetHostingPane();
  ASSERT_NE(pane, nullptr);
  const wxRect ok = dialog->FindWindow(wxID_OK)->GetScreenRect();
  const wxRect shown = wxRect(pane->GetScreenPosition(), pane->GetClientSize());
  ASSERT_GT(ok.GetBottom(), shown.GetBottom()) << "the pane holds the whole dialog: nothing to scroll";
  auto* scrolled = GTK_SCROLLED_WINDOW(pane->GetHandle());
  EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(scrolled));
  GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(scrolled);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(gtk_widget_get_mapped(bar));
  EXPECT_GT(gtk_widget_get_allocated_width(bar), 0);
  // Scrolled down to its end, the pane shows the row of buttons from top to bottom.
  pane->ScrollToPosition(wxPoint(0, pane->GetTotalSize().y));
  Settle();
  for (int id : {static_cast<int>(wxID_OK), static_cast<int>(wxID_CANCEL), 1028}) {
    SCOPED_TRACE(id);
    const wxRect button = dialog->FindWindow(id)->GetScreenRect();
    EXPECT_GE(button.GetTop(), shown.GetTop());
    EXPECT_LE(button.GetBottom(), shown.GetBottom());
  }
  SaveWindowPicture(*pane, "page-setup-ribbon-scrolled.png");
}

// Moving or resizing the main window closes the pane without applying it.
TEST_F(PageSetupGui, ResizingTheMainWindowCancelsThePane) {
  theApp().Settings.RibbonMode = true;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kPageSetup));
  Settle();
  PgSpDlg* dialog = frame_->Printer().m_pageSetupDlg;
  ASSERT_NE(dialog, nullptr);
  Spin(*dialog, 1105, true);
  wxSizeEvent resize(frame_->GetSize(), frame_->GetId());
  resize.SetEventObject(frame_);
  frame_->GetEventHandler()->ProcessEvent(resize);
  Settle();
  EXPECT_FALSE(frame_->GetAuiManager().GetPane(dialog->GetHostingPane()).IsShown());
  EXPECT_DOUBLE_EQ(doc_->Layout.MarginTop, 0.020);
  EXPECT_FALSE(doc_->IsModified());
}

// The preview follows the switches: no title block with "none", a dotted margin without
// the drawing frame, no footer line with the footer off.
TEST_F(PageSetupGui, PreviewFollowsTheSwitches) {
  theApp().Settings.RibbonMode = true;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kPageSetup));
  Settle();
  PgSpDlg* dialog = frame_->Printer().m_pageSetupDlg;
  ASSERT_NE(dialog, nullptr);
  PagePreview before = dialog->Controls().Preview();
  ASSERT_TRUE(before.Drawn);
  EXPECT_TRUE(before.ShowTitleBlock);
  EXPECT_TRUE(before.SolidMargins);
  EXPECT_FALSE(before.ShowFooter);
  Click(*dialog, 1077);
  Click(*dialog, 1075);
  Click(*dialog, 1081);
  const PagePreview after = dialog->Controls().Preview();
  EXPECT_FALSE(after.ShowTitleBlock);
  EXPECT_FALSE(after.SolidMargins);
  EXPECT_TRUE(after.ShowFooter);
  // A larger top margin moves the margin rectangle down.
  Spin(*dialog, 1105, true);
  EXPECT_GE(dialog->Controls().Preview().Margins.top, after.Margins.top);
  EXPECT_EQ(dialog->Controls().Values.MarginTop, 21);
}

}  // namespace
