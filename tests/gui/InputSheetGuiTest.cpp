// The input sheet in the main window: the docked pane, its pages by joint system, and the
// system page typed into through the toolkit's events, one journey per joint system.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "inputrules/SystemPageRules.h"
#include "input/LoadPage.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "inputrules/ShearPageRules.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "ui/MainFrm.h"
#include "RequiredJoint.h"

namespace {

class InputSheetGui : public ::testing::Test {
protected:
  // catalogs: the shipped materials and elements, so that the joints have elements to choose.
  void Open(char separator, bool catalogs = false) {
    if (!logSet_) previousLog_ = wxLog::SetActiveTarget(&log_);
    logSet_ = true;
    ResetApp();
    theApp().LoadSettings();
    if (catalogs) {
      const std::filesystem::path root = MONTAK_SOURCE_DIR;
      ASSERT_TRUE(theApp().LoadMaterials(root / "material" / "material.txt"));
      ASSERT_TRUE(theApp().LoadElementCatalog(root / "section" / "montak.txt"));
    }
    theApp().Settings.RibbonMode = false;
    theApp().DecimalSeparator = separator;
    frame_ = new CMainFrame();
    frame_->SetSize(1280, 900);
    frame_->Show();
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  void TearDown() override {
    CloseFrame();
    ResetApp();
    if (logSet_) wxLog::SetActiveTarget(previousLog_);
    logSet_ = false;
  }
  void CloseFrame() {
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
    }
    frame_ = nullptr;
  }
  // Selects the system from the dialog bar's commands and shows the input sheet.
  SystemPage2* SelectSystem(JointSystemCode system) {
    frame_->Systems().SelectJointSystem(system, SystemSelection::kView);
    frame_->ShowInputSheet();
    Settle();
    frame_->GetDocument()->SetModifiedFlag(false);
    return FindJointSystem(system)->CorbelPage() ? frame_->Sheets().m_pCorbelPage.get() : frame_->Sheets().m_pSystemPage.get();
  }
  wxTextCtrl* Edit(SystemPage2& page, int id) {
    return page.GetWindow() ? dynamic_cast<wxTextCtrl*>(page.GetWindow()->FindWindow(id)) : nullptr;
  }
  // Types text into the edit and presses Enter.
  void Type(SystemPage2& page, int id, const std::string& text) {
    wxTextCtrl* edit = Edit(page, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->ChangeValue(wxString::FromUTF8(text));
    wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
    enter.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(enter);
  }
  void Spin(SystemPage2& page, int id, bool up) {
    auto* spin = dynamic_cast<wxSpinButton*>(page.GetWindow()->FindWindow(id));
    ASSERT_NE(spin, nullptr) << id;
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, id);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  bool Modified() { return frame_->GetDocument()->IsModified(); }

  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
  bool logSet_ = false;
  CMainFrame* frame_ = nullptr;
};

TEST_F(InputSheetGui, TheSheetDocksLeftWithThePagesOfTheSystem) {
  Open('.');
  SystemPage2* page = SelectSystem(kWSC);
  PropSheet& sheet = frame_->Sheets().m_inputSheet;
  ASSERT_NE(sheet.GetWindow(), nullptr);
  EXPECT_TRUE(sheet.IsPaneShown());
  wxAuiPaneInfo& info = frame_->GetAuiManager().GetPane(sheet.GetPane());
  ASSERT_TRUE(info.IsOk());
  EXPECT_EQ(info.dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_EQ(info.caption, wxString::FromUTF8("MONTAK\xC2\xAE Design - ") + wxString::FromUTF8(theApp().GetText(242)));
  EXPECT_EQ(sheet.GetActivePage(), page);
  EXPECT_TRUE(frame_->Sheets().IsSystemPageVisible());
  // The input sheet never has its own default button; the close button exists, hidden.
  EXPECT_EQ(sheet.GetWindow()->FindWindow(PropSheet::kDefaultButtonId), nullptr);
  wxWindow* close = sheet.GetWindow()->FindWindow(PropSheet::kCloseButtonId);
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->IsShown());
  // Every show makes a new pane.
  CPropSheetPane* first = sheet.GetPane();
  frame_->ShowInputSheet();
  Settle();
  EXPECT_NE(sheet.GetPane(), first);
  EXPECT_EQ(sheet.GetDocument(), frame_->GetDocument());
  // The corbel puts its page in place of the system page.
  SystemPage2* corbel = SelectSystem(kCOR);
  EXPECT_EQ(sheet.GetPageIndex(corbel), 0);
  EXPECT_LT(sheet.GetPageIndex(frame_->Sheets().m_pSystemPage.get()), 0);
  frame_->HidePropertySheets();
  Settle();
  EXPECT_EQ(sheet.GetWindow(), nullptr);
  EXPECT_FALSE(frame_->Sheets().IsSystemPageVisible());
}

// The element's h, ls and v show in their edits as soon as the page shows, before any design
// run of the page (wall-slab c with the shipped materials and catalog).
// A page's window is made when the page is first shown: the shear-reinforcement page of
// wall–slab c has none until it becomes the active page, then it shows the joint's values,
// takes a typed one and keeps its spin buttons off the Tab chain like the system page.
TEST_F(InputSheetGui, APageIsMadeWhenFirstShown) {
  Open('.');
  SelectSystem(kWSC);
  PropSheet& sheet = frame_->Sheets().m_inputSheet;
  auto* shear = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
  ASSERT_NE(shear, nullptr);
  const int index = sheet.GetPageIndex(shear);
  ASSERT_GE(index, 0);
  ASSERT_NE(frame_->Sheets().m_pSystemPage->GetWindow(), nullptr);
  EXPECT_EQ(shear->GetWindow(), nullptr);
  ASSERT_TRUE(sheet.SetActivePage(index));
  Settle();
  ASSERT_NE(shear->GetWindow(), nullptr);
  EXPECT_TRUE(frame_->Sheets().IsShearPageVisible());
  EXPECT_FALSE(frame_->Sheets().IsSystemPageVisible());
  for (const ShearPageValueRow& row : ShearPageValueRows()) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(dynamic_cast<wxTextCtrl*>(shear->Control(row.edit)), nullptr);
    if (row.spin) {
      wxWindow* spin = shear->Control(row.spin);
      ASSERT_NE(spin, nullptr);
      EXPECT_FALSE(spin->AcceptsFocusFromKeyboard());
    }
  }
  // Shear reinforcement by bars (kind 1) shows its values, edits that Tab reaches.
  SelectRowIn(*shear->GetWindow(), 1172, 1);
  int reached = 0;
  for (const ShearPageValueRow& row : ShearPageValueRows()) {
    wxWindow* edit = shear->Control(row.edit);
    if (edit && edit->IsShown() && edit->IsEnabled()) reached += edit->AcceptsFocusFromKeyboard();
  }
  EXPECT_GE(reached, 1);
  // A value typed there is taken: the design shear force vEd, in kN/m.
  auto* vEd = dynamic_cast<wxTextCtrl*>(shear->Control(1056));
  ASSERT_NE(vEd, nullptr);
  frame_->GetDocument()->SetModifiedFlag(false);
  vEd->ChangeValue("123");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, 1056);
  enter.SetEventObject(vEd);
  vEd->GetEventHandler()->ProcessEvent(enter);
  Settle();
  EXPECT_TRUE(Modified());
  double shown = 0.0;
  EXPECT_TRUE(vEd->GetValue().ToCDouble(&shown)) << vEd->GetValue();
  EXPECT_NEAR(shown, 123.0, 1e-9);
  SaveWindowPicture(*frame_, "input-sheet-shear-page-made-later.png");
  // Shown again, the sheet makes only the page that is to be seen.
  frame_->ShowInputSheet();
  Settle();
  EXPECT_NE(sheet.GetActivePage(), nullptr);
  for (int i = 0; i < sheet.GetPageCount(); ++i)
    EXPECT_EQ(sheet.GetPage(i)->GetWindow() != nullptr, sheet.GetPage(i) == sheet.GetActivePage()) << i;
}

TEST_F(InputSheetGui, TheElementLengthsShowFromTheFirstShowing) {
  Open('.');
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  theApp().LoadMaterials(root / "material" / "material.txt");
  theApp().LoadElementCatalog(root / "section" / "montak.txt");
  SystemPage2* page = SelectSystem(kWSC);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(Joint().GetConcrete(), nullptr);
  const std::pair<int, ElementLength> edits[] = {{1048, ElementLength::kAnchorage}, {1051, ElementLength::kLap}};
  for (const auto& [id, which] : edits) {
    SCOPED_TRACE(id);
    wxTextCtrl* edit = Edit(*page, id);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetValue().utf8_string(),
              FormatInterfaceNumber(MetresToMillimetres(GetElementLength(Joint(), which)), '.'));
    EXPECT_FALSE(edit->GetValue().IsEmpty());
  }
}

// The pane scrolls over every control the page shows, also after a design run made while the
// pane was scrolled (the corbel's buttons sit at the page's foot).
TEST_F(InputSheetGui, ThePaneScrollsOverTheWholePage) {
  Open('.');
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  theApp().LoadMaterials(root / "material" / "material.txt");
  theApp().LoadElementCatalog(root / "section" / "montak.txt");
  SystemPage2* page = SelectSystem(kCOR);
  ASSERT_NE(page, nullptr);
  CPropSheetPane* pane = frame_->Sheets().m_inputSheet.GetPane();
  wxWindow* hosted = frame_->Sheets().m_inputSheet.GetWindow();
  ASSERT_TRUE(pane && hosted);
  pane->ScrollToPosition(wxPoint(0, 200));
  const int scrolled = pane->GetViewStart().y;
  page->SelectElement();
  pane->AdjustLayout();
  Settle();
  EXPECT_EQ(hosted->GetPosition().y, -pane->GetViewStart().y);  // still at the top of the scrolled area
  EXPECT_EQ(pane->GetViewStart().y, scrolled);
  int lowest = 0;
  for (wxWindow* control : page->GetWindow()->GetChildren())
    if (control->IsShown()) lowest = std::max(lowest, control->GetPosition().y + control->GetSize().y);
  wxWindow* detail = page->GetWindow()->FindWindow(1122);
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsShown());
  EXPECT_GE(pane->GetVirtualSize().y, lowest);
  EXPECT_GE(page->GetWindow()->GetSize().y, lowest);
}

TEST(PropSheetPaneRules, ScrollHeightAndKeys) {
  // A pane taller than the view: H·H / Hv; 800 beside 400 gives 1600.
  EXPECT_EQ(CPropSheetPane::ScrollHeight(800, 400, false), 1600);
  EXPECT_EQ(CPropSheetPane::ScrollHeight(300, 400, false), 300);
  // A view height of 0 means no scaling (no division by zero).
  EXPECT_EQ(CPropSheetPane::ScrollHeight(800, 0, false), 800);
  // Printing, or no drawing view: twice the height.
  EXPECT_EQ(CPropSheetPane::ScrollHeight(800, 400, true), 1600);
  EXPECT_EQ(CPropSheetPane::ScrollHeight(500, -1, false), 1000);
  EXPECT_TRUE(CPropSheetPane::SwallowsKey(WXK_ESCAPE));
  EXPECT_FALSE(CPropSheetPane::SwallowsKey(WXK_RETURN));
  EXPECT_FALSE(CPropSheetPane::SwallowsKey('A'));
}

TEST(PropSheetRules, WithoutOwnerNoDocumentAndNothingTouched) {
  PropSheet sheet;
  EXPECT_EQ(sheet.GetDocument(), nullptr);
  sheet.Mode = PropSheet::kModeText;
  sheet.OnPaneClosed();  // no owner, no document: nothing
  sheet.OnApplyAndClose();
  EXPECT_FALSE(sheet.Create());
}

struct Entry {
  int edit;
  const char* text;
  std::function<double(const CJoint&)> stored;
  double metres;
};

// One journey per joint system: each shown edit typed into, the joint's metres and the
// modified flag checked after every value.
TEST_F(InputSheetGui, OneJourneyPerJointSystem) {
  Open('.');
  const auto length = [](const CJoint& j) { return j.GetLength(); };
  const auto b1 = [](const CJoint& j) { return j.B1; };
  const auto b2 = [](const CJoint& j) { return j.B2; };
  const auto cv1 = [](const CJoint& j) { return j.cv1; };
  const auto cv2 = [](const CJoint& j) { return j.cv2; };
  const auto cv3 = [](const CJoint& j) { return j.cv3; };
  const auto vz = [](const CJoint& j) { return j.vz; };
  const auto nx = [](const CJoint& j) { return j.nx; };
  const auto my = [](const CJoint& j) { return j.my; };
  const auto hA = [](const CJoint& j) { return j.hA; };
  const auto corbel = [](const CJoint& j) -> const CJointCOR& { return *j.GetCorbel(); };
  const std::vector<Entry> common = {
      {kCtlLengthEdit, "3.5", length, 3.5},
      {kCtlB2Edit, "250", b2, 0.25},
      {kCtlCv2Edit, "40", cv2, 0.04},
      {kCtlCv3Edit, "45", cv3, 0.045},
      {kCtlVEdEdit, "-60", vz, 60},
  };
  struct Journey {
    JointSystemCode system;
    std::vector<Entry> own;
  };
  const std::vector<Journey> journeys = {
      {kWWA, {{kCtlNxEdit, "5", nx, 5}}},
      {kWWB, {{kCtlNxEdit, "5", nx, 5}}},
      {kWSC, {{kCtlB1Edit, "300", b1, 0.3}, {kCtlCv1Edit, "30", cv1, 0.03}}},
      {kSSD, {{kCtlMyEdit, "20", my, -20}}},
      {kWSE, {{kCtlB1Edit, "300", b1, 0.3}, {kCtlCv1Edit, "30", cv1, 0.03}, {kCtlMyEdit, "20", my, -20},
           {kCtlHuEdit, "200", hA, 0.2}}},
      {kSSF, {{kCtlMyEdit, "-20", my, 20}}},
      {kCOR, {{kCtlB1Edit, "280", b1, 0.28}, {kCtlCvrEdit, "30", [&](const CJoint& j) { return corbel(j).cvr; }, 0.03},
           {kCtlLcEdit, "300", [&](const CJoint& j) { return corbel(j).lc; }, 0.3},
           {kCtlAcEdit, "150", [&](const CJoint& j) { return corbel(j).ac; }, 0.15},
           {kCtlAlEdit, "60", [&](const CJoint& j) { return corbel(j).al; }, 0.06},
           {kCtlAtEdit, "15", [&](const CJoint& j) { return corbel(j).at; }, 0.015}}},
  };
  for (const JointSystem& system : kJointSystems)  // a journey through every system's page
    ASSERT_TRUE(std::any_of(journeys.begin(), journeys.end(), [&](const Journey& j) { return j.system == system.code; }))
        << system.key.text;
  MessageRecorder sink;
  for (const Journey& journey : journeys) {
    SCOPED_TRACE(FindJointSystem(journey.system)->key.text);
    SystemPage2* page = SelectSystem(journey.system);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetWindow(), nullptr);
    std::vector<Entry> entries = common;
    // The corbel's height within its limits (90 … 360 mm), its covers 40 mm at first.
    if (journey.system == kCOR) {
      entries[1] = {kCtlB2Edit, "320", b2, 0.32};
      entries[2] = {kCtlCv2Edit, "42", cv2, 0.042};
    }
    entries.insert(entries.end(), journey.own.begin(), journey.own.end());
    for (const Entry& entry : entries) {
      SCOPED_TRACE(entry.edit);
      wxTextCtrl* edit = Edit(*page, entry.edit);
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(edit->IsShown());
      EXPECT_TRUE(edit->IsEnabled());
      CMONTAKDoc& document = *frame_->GetDocument();
      document.SetModifiedFlag(false);
      const int runs = document.GetDesignRunCount();
      Type(*page, entry.edit, entry.text);
      EXPECT_NEAR(entry.stored(Joint()), entry.metres, 1e-12);
      EXPECT_TRUE(Modified());
      // One typed value is one design run (each joint of the document, one per system, once),
      // the element chosen before it, whether or not the choice gave the joint another element.
      RequireJointOfEverySystem(document);
      EXPECT_EQ(document.GetDesignRunCount() - runs, kSystemCount) << entry.text;
    }
    // A spin step of B2 (5 mm) designs and marks the document modified as well.
    frame_->GetDocument()->SetModifiedFlag(false);
    const double before = Joint().B2;
    Spin(*page, kCtlB2Spin, false);
    EXPECT_NEAR(Joint().B2, before - 0.005, 1e-12);
    EXPECT_TRUE(Modified());
  }
  EXPECT_TRUE(sink.warnings.empty());
}

// Perp ticked on wall–wall a enables the B1 and cv1 rows and marks the document modified;
// the vEd spin does not go below 0.
TEST_F(InputSheetGui, PerpRelaysTheRowsOfMemberOne) {
  Open('.');
  SystemPage2* page = SelectSystem(kWWA);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Edit(*page, kCtlB1Edit)->IsEnabled());
  auto* perp = dynamic_cast<wxCheckBox*>(page->GetWindow()->FindWindow(kCtlPerp));
  ASSERT_NE(perp, nullptr);
  perp->SetValue(true);
  wxCommandEvent click(wxEVT_CHECKBOX, kCtlPerp);
  click.SetEventObject(perp);
  click.SetInt(1);
  perp->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(Joint().Perp);
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(Edit(*page, kCtlB1Edit)->IsEnabled());
  EXPECT_TRUE(Edit(*page, kCtlCv1Edit)->IsEnabled());
  Joint().vz = 3;
  Spin(*page, kCtlVEdSpin, false);
  EXPECT_DOUBLE_EQ(Joint().vz, 3);
  Spin(*page, kCtlVEdSpin, true);
  EXPECT_DOUBLE_EQ(Joint().vz, 8);
  EXPECT_EQ(Edit(*page, kCtlVEdEdit)->GetValue(), "8");
}

// Every check box and radio button the page shows, on wall–wall a and on the corbel: a
// click stores the option, designs each of the seven joints once (the element chosen before
// the design run, not again by the reload), and the control shows what the joint holds.
TEST_F(InputSheetGui, EachOptionClickedDesignsOnce) {
  Open('.', true);
  int clicked = 0, replaced = 0;
  for (JointSystemCode system : {kWWA, kCOR}) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    SystemPage2* page = SelectSystem(system);
    ASSERT_NE(page, nullptr);
    // Standard 0.80 m first, so that each radio's click switches the lengths.
    for (PageOption option : {kOptionStandard800, kOptionStandard1200, kOptionFitting, kOptionPerp, kOptionSlabLeft,
                              kOptionB4ds, kOptionCDev}) {
      const PageOptionRow& row = RowOf(option);
      SCOPED_TRACE(row.control);
      wxWindow* control = page->GetWindow()->FindWindow(row.control);
      if (!control || !control->IsShown() || !control->IsEnabled()) continue;
      CMONTAKDoc& document = *frame_->GetDocument();
      document.SetModifiedFlag(false);
      const int runs = document.GetDesignRunCount();
      const std::string element = Joint().ElementName;
      bool on = true;
      if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
        on = !box->GetValue();
        box->SetValue(on);
      } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(true);
      }
      wxCommandEvent click(row.radio ? wxEVT_RADIOBUTTON : wxEVT_CHECKBOX, row.control);
      click.SetEventObject(control);
      click.SetInt(on ? 1 : 0);
      control->GetEventHandler()->ProcessEvent(click);
      ++clicked;
      EXPECT_EQ(row.read(Joint()), on);
      EXPECT_TRUE(Modified());
      RequireJointOfEverySystem(document);
      EXPECT_EQ(document.GetDesignRunCount() - runs, kSystemCount);
      if (Joint().ElementName != element) ++replaced;
    }
  }
  EXPECT_GE(clicked, 6);
  // Some clicks gave the joint another element (the reload's second choice designed again).
  EXPECT_GE(replaced, 1);
}

// Bad input: a clamp or a refusal with the old text back, never a stored NaN.
TEST_F(InputSheetGui, BadInputIsClampedOrRefused) {
  struct Case {
    const char* name;
    char separator;
    int edit;
    const char* text;
    bool warned;
    double b2, length;  // the joint afterwards (m)
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"letters", '.', kCtlB2Edit, "abc", true, 0.18, 2.0, "180"},
      {"empty", '.', kCtlB2Edit, "", true, 0.18, 2.0, "180"},
      {"nan", '.', kCtlB2Edit, "nan", true, 0.18, 2.0, "180"},
      {"comma in English", '.', kCtlB2Edit, "200,5", true, 0.18, 2.0, "180"},
      {"point in German", ',', kCtlB2Edit, "200.5", true, 0.18, 2.0, "180"},
      {"comma in German", ',', kCtlLengthEdit, "2,5", false, 0.18, 2.5, "2,5"},
      {"B2 above its range clamps", '.', kCtlB2Edit, "900", false, 0.5, 2.0, "500"},
      {"B2 below its range clamps", '.', kCtlB2Edit, "10", false, 0.115, 2.0, "115"},
      {"length out of range refused", '.', kCtlLengthEdit, "0.2", true, 0.18, 2.0, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.separator);
    MessageRecorder sink;
    SystemPage2* page = SelectSystem(kWWA);
    Type(*page, c.edit, c.text);
    EXPECT_EQ(!sink.warnings.empty(), c.warned);
    EXPECT_DOUBLE_EQ(Joint().B2, c.b2);
    EXPECT_DOUBLE_EQ(Joint().GetLength(), c.length);
    EXPECT_EQ(Edit(*page, c.edit)->GetValue().utf8_string(), c.shown);
    EXPECT_FALSE(std::isnan(Joint().B2) || std::isnan(Joint().GetLength()));
    CloseFrame();
  }
}

// A value the page does not store as typed is told, naming the value and its range: a clamp
// as information (the value is stored), a refusal as a warning.
TEST_F(InputSheetGui, AValueNotStoredAsTypedNamesItsFieldAndRange) {
  struct Case {
    const char* name;
    char separator;
    int edit;
    const char* text;
    const char* warning;  // empty: none
    const char* info;     // empty: none
  };
  const std::vector<Case> cases = {
      {"B2 below its range", '.', kCtlB2Edit, "-50", "", "B2: 115 \u2026 500 mm; -50 became 115."},
      {"B2 above its range, German", ',', kCtlB2Edit, "900", "", "B2: 115 \u2026 500 mm; 900 wurde zu 500."},
      {"length out of range", '.', kCtlLengthEdit, "0.2", "L: 0.6 \u2026 1000 m; 0.2 was not taken.", ""},
      {"B2 no number", '.', kCtlB2Edit, "abc", "B2: Enter a number, 115 \u2026 500 mm.", ""},
      {"B2 within its range", '.', kCtlB2Edit, "200", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.separator);
    theApp().GuiLanguage = c.separator == ',' ? kLanguageGerman : kLanguageEnglish;
    MessageRecorder sink;
    SystemPage2* page = SelectSystem(kWWA);
    Type(*page, c.edit, c.text);
    EXPECT_EQ(sink.warnings, *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    EXPECT_EQ(sink.infos, *c.info ? std::vector<std::string>{c.info} : std::vector<std::string>{});
    CloseFrame();
  }
}

}  // namespace

// The corbel's height is stored as typed, also beyond the corbel's limits (90 … 360 mm): the
// page shows the value and, beside it, the corbel's check naming the limit ("h.max = …").
TEST_F(InputSheetGui, TheCorbelsHeightIsStoredAsTypedAndItsLimitShown) {
  Open('.');
  SystemPage2* page = SelectSystem(kCOR);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetWindow(), nullptr);
  auto* check = dynamic_cast<wxStaticText*>(page->GetWindow()->FindWindow(1194));
  ASSERT_NE(check, nullptr);
  // The default corbel element allows a height up to b + cv2 + cvu + 39.1 mm
  // = 90 + 40 + 40 + 39.1 = 209.1 mm, shown as 209.
  Type(*page, kCtlB2Edit, "200");
  EXPECT_NEAR(Joint().B2, 0.2, 1e-12);
  const std::string within = GetCorbelCheckText(Joint(), 45);
  EXPECT_EQ(within.find("h.max"), std::string::npos) << within;

  Type(*page, kCtlB2Edit, "400");
  EXPECT_NEAR(Joint().B2, 0.4, 1e-12);
  EXPECT_EQ(Edit(*page, kCtlB2Edit)->GetValue(), "400");
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(check->IsShown());
  EXPECT_NE(check->GetLabel().utf8_string().find("h.max = 209"), std::string::npos) << check->GetLabel();
  // The spin goes on past the limit too.
  Spin(*page, kCtlB2Spin, true);
  EXPECT_NEAR(Joint().B2, 0.405, 1e-12);
}

// Every value the page shows, typed through its row's edit: the joint takes it, the edit
// shows what the joint holds, and a value whose row lists the element count text finds the
// count text of the joint as it is now.
TEST_F(InputSheetGui, EveryShownValueIsTypedThroughItsRow) {
  for (JointSystemCode system : {kWWA, kWSE, kCOR}) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    Open('.');
    SystemPage2* page = SelectSystem(system);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetWindow(), nullptr);
    auto* count = dynamic_cast<wxStaticText*>(page->GetWindow()->FindWindow(1113));
    int typedValues = 0;
    for (int v = 0; v < kPageValueCount; ++v) {
      const PageValueRow& row = PageValueRows()[v];
      wxTextCtrl* edit = Edit(*page, row.edit);
      // The page is made without the rows its systems never show, and only without them.
      const std::vector<int> leftOut = RowsNeverShownOn(page->IsCorbelPage());
      if (std::find(leftOut.begin(), leftOut.end(), row.edit) != leftOut.end()) {
        EXPECT_EQ(edit, nullptr) << row.name;
        continue;
      }
      ASSERT_NE(edit, nullptr) << row.name;
      if (!edit->IsShown() || !edit->IsEnabled()) continue;
      SCOPED_TRACE(row.name);
      ++typedValues;
      const double before = ReadPageValue(Joint(), row.value);
      double typed = before + 2.0 * row.step;
      double lower = 0.0, upper = 0.0;
      if (PageValueLimits(Joint(), row.value, lower, upper) && typed > upper) typed = before - 2.0 * row.step;
      Type(*page, row.edit, FormatInterfaceNumber(typed, '.'));
      const double stored = ReadPageValue(Joint(), row.value);
      if (!row.hold) {
        EXPECT_NEAR(stored, typed, 1e-9);
      }
      EXPECT_EQ(Edit(*page, row.edit)->GetValue().utf8_string(), FormatInterfaceNumber(stored, '.'));
      EXPECT_TRUE(Modified());
      frame_->GetDocument()->SetModifiedFlag(false);
      if ((row.afterEdit & kFollowElementCountText) && count) {
        EXPECT_EQ(count->GetLabel().utf8_string(), GetElementCountText(Joint()));
      }
    }
    EXPECT_GT(typedValues, 5);
    CloseFrame();
  }
}

namespace {

// Each row of the result list shows its picture: the tick where the element passes every
// check ("OK"), the cross where it fails one; show all lists failing elements too.
TEST_F(InputSheetGui, EachResultRowShowsWhetherItPasses) {
  Open('.', true);
  SystemPage2* page = SelectSystem(kWSC);
  ASSERT_NE(page, nullptr);
  auto* showAll = dynamic_cast<wxCheckBox*>(page->GetWindow()->FindWindow(1075));
  auto* list = dynamic_cast<wxListCtrl*>(page->GetWindow()->FindWindow(1044));
  ASSERT_NE(showAll, nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetImageList(wxIMAGE_LIST_SMALL), nullptr);
  EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 2);
  // vEd 60 kN/m: some elements of the kind carry it, some do not.
  Type(*page, 1163, "60");
  showAll->SetValue(true);
  wxCommandEvent click(wxEVT_CHECKBOX, 1075);
  click.SetEventObject(showAll);
  showAll->GetEventHandler()->ProcessEvent(click);
  Settle();
  ASSERT_GT(list->GetItemCount(), 1);
  int passing = 0, failing = 0;
  for (long row = 0; row < list->GetItemCount(); ++row) {
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    ASSERT_TRUE(list->GetItem(item));
    const bool ok = list->GetItemText(row, 1) == "OK";
    EXPECT_EQ(item.GetImage(), ok ? 1 : 0) << list->GetItemText(row) << ": " << list->GetItemText(row, 1);
    // The first column has room for the picture and the whole name beside it.
    int pictureWidth = 0, pictureHeight = 0;
    list->GetImageList(wxIMAGE_LIST_SMALL)->GetSize(0, pictureWidth, pictureHeight);
    EXPECT_GE(list->GetColumnWidth(0), pictureWidth + list->GetTextExtent(list->GetItemText(row)).x);
    (ok ? passing : failing) += 1;
  }
  EXPECT_GT(passing, 0);
  EXPECT_GT(failing, 0);
  SaveWindowPicture(*page->GetWindow(), "result-list-pictures.png");
}

}  // namespace
