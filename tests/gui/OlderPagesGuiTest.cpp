// The split document window and the older system and element pages: built, loading the
// selected joint and storing a value.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "input/ElementPage.h"
#include "input/PSheetFormView.h"
#include "input/PageNumbers.h"
#include "input/ProgramDlg.h"
#include "input/PropSheet.h"
#include "inputrules/SystemPageRules.h"
#include "model/JointSystems.h"
#include "ui/SplitFrame2.h"
#include "input/SystemPage.h"
#include "input/SystemPageElements.h"
#include "model/JointCOR.h"
#include "model/Joint.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

class OlderPagesGui : public EnglishClassicFrameTest {
protected:
  std::function<CMONTAKDoc*()> Source() {
    return [this] { return frame_ ? frame_->GetDocument() : nullptr; };
  }
  // The shipped materials and elements, and a new document whose joints choose from them.
  void LoadCatalogs() {
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    ASSERT_TRUE(theApp().LoadMaterials(root / "material" / "material.txt"));
    ASSERT_TRUE(theApp().LoadElementCatalog(root / "section" / "montak.txt"));
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
    doc_ = frame_->GetDocument();
  }

  MessageRecorder sink_;
};

TEST_F(OlderPagesGui, SplitWindowShowsTheSheetLeftAndTheDrawingRight) {
  EXPECT_EQ(CSplitFrame2::LeftPaneWidth(301), 150);
  auto* split = new CSplitFrame2(frame_, doc_, "split");
  split->Activate();
  Settle();
  wxSplitterWindow* splitter = split->GetSplitter();
  ASSERT_NE(splitter, nullptr);
  EXPECT_TRUE(splitter->IsSplit());
  EXPECT_EQ(splitter->GetWindow1(), split->GetSheetView());
  EXPECT_EQ(splitter->GetWindow2(), split->GetDrawingWindow());
  // The frame's view lookup gives the right pane's drawing view.
  EXPECT_EQ(frame_->GetActiveChildFrame(), split);
  EXPECT_EQ(frame_->GetActiveDrawingView(), &split->GetDrawingWindow()->GetView());
  // A sheet window given to the form fills it.
  auto* sheet = new wxPanel(frame_);
  split->GetSheetView()->EmbedSheet(sheet);
  EXPECT_EQ(sheet->GetParent(), split->GetSheetView());
  EXPECT_EQ(sheet->GetSize(), split->GetSheetView()->GetClientSize());
  split->Close(true);
  Settle();
}

// The dialog bar's hidden command steps to the split window and gives its left half the input
// sheet: the sheet leaves its pane, fills the form with every page made and the first one
// shown; the form's pages follow the document, and the form's apply stores what was typed.
TEST_F(OlderPagesGui, SplitWindowTakesTheInputSheet) {
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);  // wall-slab c: the system page and the shear-reinforcement page
  frame_->ShowInputSheet();
  Settle();
  PropSheet& sheet = frame_->Sheets().m_inputSheet;
  ASSERT_EQ(sheet.GetPageCount(), 2);
  ASSERT_NE(sheet.GetPane(), nullptr);
  CChildFrame* first = frame_->GetActiveChildFrame();
  auto* split = new CSplitFrame2(frame_, doc_, "split");
  first->Activate();
  Settle();
  SendCommand(*frame_, cmd::kNextWindowZoomAll);
  Settle();
  ASSERT_EQ(frame_->GetActiveChildFrame(), split);
  CPSheetFormView* form = split->GetSheetView();
  ASSERT_NE(sheet.GetWindow(), nullptr);
  EXPECT_EQ(form->GetPropSheet(), &sheet);
  EXPECT_EQ(sheet.GetWindow()->GetParent(), form);
  // The sheet fills the form, and a page taller than the form scrolls in it: no control of
  // the page is squeezed below the height it needs (the element list stood 0 pixels high, the
  // element box 5, with the sheet held to the form's height).
  const wxSize sheetSize = sheet.GetWindow()->GetSize();
  EXPECT_GE(sheetSize.x, form->GetClientSize().x);
  EXPECT_GE(sheetSize.y, form->GetClientSize().y);
  for (wxWindow* control : sheet.GetPage(0)->GetWindow()->GetChildren()) {
    if (!control->IsShown() || control->GetBestSize().y <= 0) continue;
    EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << control->GetId();
  }
  int unitX = 0, unitY = 0, virtualWidth = 0, virtualHeight = 0;
  form->GetScrollPixelsPerUnit(&unitX, &unitY);
  form->GetVirtualSize(&virtualWidth, &virtualHeight);
  EXPECT_EQ(virtualHeight, sheetSize.y);
  EXPECT_GT(unitY, 0);
  EXPECT_EQ(sheet.GetPane(), nullptr);
  for (int i = 0; i < sheet.GetPageCount(); ++i) EXPECT_NE(sheet.GetPage(i)->GetWindow(), nullptr) << i;
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  SaveWindowPicture(*split, "split-window-sheet.png");

  auto* length = dynamic_cast<wxTextCtrl*>(sheet.GetPage(0)->GetWindow()->FindWindow(PageValueRows()[kValueLength].edit));
  ASSERT_NE(length, nullptr);
  // The document changed elsewhere: the form's page shows it.
  SelectedJoint(*doc_).SetLength(3.25);
  doc_->UpdateViews();
  EXPECT_NE(length->GetValue().Find("3.25"), wxNOT_FOUND) << length->GetValue();
  // Typed into the form and applied: stored, the document modified.
  doc_->SetModifiedFlag(false);
  length->ChangeValue("4.5");
  length->MarkDirty();  // as typing leaves it
  EXPECT_TRUE(form->ApplyToDocument());
  EXPECT_NEAR(SelectedJoint(*doc_).GetLength(), 4.5, 1e-12);
  EXPECT_TRUE(doc_->IsModified());
  split->Close(true);
  Settle();
}

TEST_F(OlderPagesGui, SystemPageLoadsTheJointAndStoresClampedMillimetres) {
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);  // wall–slab c
  CJoint* joint = doc_->GetSelJoint();
  ASSERT_NE(joint, nullptr);
  auto* page = new SystemPage(frame_, Source());
  page->UpdateLayout();
  ASSERT_NE(page->GetEdit(1024), nullptr);
  EXPECT_EQ(page->GetEdit(1026)->GetValue().utf8_string(), std::to_string(MetresToMillimetres(joint->B2)));
  EXPECT_TRUE(page->GetEdit(1024)->IsShown());
  doc_->SetModifiedFlag(false);
  // B1 typed as 100 mm: held to the joint's minimum 120 mm, stored as 0.12 m.
  page->GetEdit(1024)->ChangeValue("100");
  EXPECT_TRUE(page->CommitEdit(1024));
  EXPECT_DOUBLE_EQ(joint->B1, 0.12);
  EXPECT_EQ(page->GetEdit(1024)->GetValue().utf8_string(), "120");
  EXPECT_TRUE(doc_->IsModified());
  // Not a number: the old text back, nothing stored.
  struct Bad {
    const char* name;
    const char* text;
  } bad[] = {{"letters", "abc"}, {"empty", ""}, {"nan", "nan"}, {"comma in English", "1,5"}, {"trailing sign", "150-"}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    doc_->SetModifiedFlag(false);
    page->GetEdit(1024)->ChangeValue(b.text);
    EXPECT_FALSE(page->CommitEdit(1024));
    EXPECT_DOUBLE_EQ(joint->B1, 0.12);
    EXPECT_EQ(page->GetEdit(1024)->GetValue().utf8_string(), "120");
    EXPECT_FALSE(doc_->IsModified());
  }
  // The same value again stores nothing.
  doc_->SetModifiedFlag(false);
  page->GetEdit(1024)->ChangeValue("120");
  EXPECT_FALSE(page->CommitEdit(1024));
  EXPECT_FALSE(doc_->IsModified());
  page->Destroy();
}

TEST_F(OlderPagesGui, ElementPageRunsTheDesignAndStoresTheLengths) {
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  CJoint* joint = doc_->GetSelJoint();
  ASSERT_NE(joint, nullptr);
  auto* page = new ElementPage(frame_, Source());
  Settle();
  EXPECT_GT(page->GetTypeCode(), 0);
  EXPECT_GT(page->GetResultList()->GetColumnCount(), 0);
  doc_->SetModifiedFlag(false);
  // The anchorage typed in mm is stored in m, in whole millimetres and within its bounds.
  const LengthLimits limits = GetElementLengthLimits(*joint, ElementLength::kAnchorage);
  page->GetEdit(1048)->ChangeValue("250.4");
  EXPECT_TRUE(page->CommitEdit(1048));
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_NEAR(joint->Element.hist, std::max(limits.lo, std::min(limits.hi, 0.25)), 1e-9);
  // Letters store nothing.
  doc_->SetModifiedFlag(false);
  page->GetEdit(1048)->ChangeValue("abc");
  EXPECT_FALSE(page->CommitEdit(1048));
  EXPECT_FALSE(doc_->IsModified());
  page->Destroy();
}

// The older element page edits through the document too: a bar diameter picked in its combo
// is stored into the joint's element by the document, which marks itself modified and
// designs every joint; the page's design run then lists the elements of that diameter.
TEST_F(OlderPagesGui, ElementPageDiameterIsAnEditOfTheDocument) {
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  CJoint* joint = doc_->GetSelJoint();
  ASSERT_NE(joint, nullptr);
  auto* page = new ElementPage(frame_, Source());
  Settle();
  auto* diameter = dynamic_cast<wxChoice*>(page->FindWindow(1056));
  ASSERT_NE(diameter, nullptr);
  ASSERT_GT(diameter->GetCount(), 2u);
  doc_->SetModifiedFlag(false);
  const int runs = doc_->GetDesignRunCount();
  diameter->SetSelection(2);  // 12 mm
  wxCommandEvent pick(wxEVT_CHOICE, 1056);
  pick.SetEventObject(diameter);
  pick.SetInt(2);
  diameter->GetEventHandler()->ProcessEvent(pick);
  EXPECT_TRUE(doc_->IsModified());
  int joints = 0;
  for (const JointSystem& system : kJointSystems) joints += doc_->GetJoint(system.code) != nullptr;
  EXPECT_GE(doc_->GetDesignRunCount() - runs, joints);
  EXPECT_NEAR(joint->Element.ds, 0.012, 1e-12);
  page->Destroy();
}

// The corbel's rows show on the corbel only; their values are held as the system page holds
// them (lc has no upper limit there: the corbel's geometry check names it) and stepped by
// their spins; the hidden spin steps the length.
TEST_F(OlderPagesGui, SystemPageCorbelRowsAndSpins) {
  const int corbelEdits[] = {1038, 1097, 1101, 1104, 1106};
  auto* page = new SystemPage(frame_, Source());
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  page->UpdateLayout();
  for (int id : corbelEdits) {
    ASSERT_NE(page->GetEdit(id), nullptr) << id;
    EXPECT_FALSE(page->GetEdit(id)->IsShown()) << id;
  }
  doc_->SelectJointSystem(kCOR, SystemSelection::kView);
  page->UpdateLayout();
  CJointCOR* corbel = SelectedJoint(*doc_).GetCorbel();
  ASSERT_NE(corbel, nullptr);
  for (int id : corbelEdits) {
    EXPECT_TRUE(page->GetEdit(id)->IsShown()) << id;
    ASSERT_NE(page->GetSpin(id), nullptr) << id;
    EXPECT_TRUE(page->GetSpin(id)->IsShown()) << id;
  }
  // lc as typed; at up to 0.02 m = 20 mm.
  page->GetEdit(1097)->ChangeValue("1000");
  EXPECT_TRUE(page->CommitEdit(1097));
  EXPECT_NEAR(corbel->lc, 1.0, 1e-12);
  EXPECT_EQ(page->GetEdit(1097)->GetValue(), "1000");
  page->GetEdit(1106)->ChangeValue("30");
  EXPECT_TRUE(page->CommitEdit(1106));
  EXPECT_NEAR(corbel->at, 0.02, 1e-12);
  // The at spin: 1 mm steps within 0 .. 20 mm; at the bound the up arrow stores nothing.
  EXPECT_FALSE(page->StepSpin(1110, true));
  EXPECT_NEAR(corbel->at, 0.02, 1e-12);
  EXPECT_TRUE(page->StepSpin(1110, false));
  EXPECT_NEAR(corbel->at, 0.019, 1e-12);
  EXPECT_EQ(page->GetEdit(1106)->GetValue(), "19");
  // The hidden spin steps L by 0.1 m.
  ASSERT_NE(page->FindWindow(1078), nullptr);
  EXPECT_FALSE(page->FindWindow(1078)->IsShown());
  corbel->SetLength(2.0);
  EXPECT_TRUE(page->StepSpin(1078, true));
  EXPECT_NEAR(corbel->GetLength(), 2.1, 1e-9);
  // A corbel spin does nothing for another joint.
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  page->UpdateLayout();
  EXPECT_FALSE(page->StepSpin(1110, true));
  page->Destroy();
}

// Detail and Help belong to the corbel, PDF stays hidden, Photo comes with a corbel
// element; Detail opens its drawing at zoom 0.5.
TEST_F(OlderPagesGui, ElementPageButtons) {
  std::vector<std::pair<std::string, double>> shown;
  const auto previous = SystemPageElements::ShowPicture;
  SystemPageElements::ShowPicture = [&](wxWindow*, const std::string& path, double zoom) {
    shown.emplace_back(path, zoom);
  };
  struct Case {
    const char* name;
    JointSystemCode system;
    bool corbel;
  };
  const Case cases[] = {{"wall-slab c", kWSC, false}, {"corbel", kCOR, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_->SelectJointSystem(c.system, SystemSelection::kView);
    auto* page = new ElementPage(frame_, Source());
    Settle();
    for (int id : {1122, 1123}) EXPECT_EQ(page->FindWindow(id)->IsShown(), c.corbel) << id;
    EXPECT_FALSE(page->FindWindow(1124)->IsShown());
    EXPECT_EQ(page->FindWindow(1126)->IsShown(), SelectedJoint(*doc_).Element.IsCorbelType());
    EXPECT_FALSE(page->GetPicturePath().empty());
    if (c.corbel) {
      shown.clear();
      wxCommandEvent click(wxEVT_BUTTON, 1122);
      page->FindWindow(1122)->GetEventHandler()->ProcessEvent(click);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].first, theApp().Settings.GetDetailDrawingPath(JointSystemCode::kCorbel, DetailDrawingOf(SelectedJoint(*doc_).Element)));
      EXPECT_EQ(shown[0].second, 0.5);
    }
    page->Destroy();
  }
  SystemPageElements::ShowPicture = previous;
}

}  // namespace

namespace {

// The older system page has no rules of its own: for every system it shows exactly the
// values the system page lets be typed, and values typed on it (beyond their limits too)
// leave the document as the system page's edits leave another new document.
TEST_F(OlderPagesGui, SystemPageIsTheSystemPagesCatalogue) {
  LoadCatalogs();
  auto* page = new SystemPage(frame_, Source());
  CMONTAKDoc other;
  ASSERT_TRUE(other.OnNewDocument());
  struct Typed {
    PageValue value;
    double typed;
  };
  const Typed typed[] = {{kValueB2, 250}, {kValueCv2, 45}, {kValueB1, 90}, {kValueNx, -1000},
                         {kValueMy, 30},  {kValueLc, 300}, {kValueAt, 30}};
  int compared = 0;
  for (const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    doc_->SelectJointSystem(system, SystemSelection::kView);
    other.SelectJointSystem(system, SystemSelection::kView);
    page->UpdateLayout();
    const CJoint& joint = SelectedJoint(*doc_);
    const ControlLayout layout = layoutFor(system, LayoutFlagsOf(joint, system), [](unsigned) { return std::string(); });
    for (int v = 0; v < kPageValueCount; ++v) {
      const PageValueRow& row = PageValueRows()[v];
      if (row.value == kValueVEd) continue;
      const auto it = layout.find(row.edit);
      const bool typeable = HasPageValue(joint, row.value) &&
                            (it == layout.end() || (it->second.shown && it->second.enabled));
      ASSERT_NE(page->GetEdit(row.edit), nullptr) << row.name;
      EXPECT_EQ(page->GetEdit(row.edit)->IsShown(), typeable) << row.name;
    }
    for (const Typed& t : typed) {
      wxTextCtrl* edit = page->GetEdit(RowOf(t.value).edit);
      if (!edit->IsShown()) continue;
      edit->ChangeValue(FormatPageNumber(t.typed));
      page->CommitEdit(edit->GetId());
      CJoint& same = SelectedJoint(other);
      other.EditJointValue(t.value, t.typed, ReadPageValue(same, t.value), other.ChooserAsShown());
      EXPECT_TRUE(SelectedJoint(*doc_) == same) << RowOf(t.value).name;
      EXPECT_EQ(SelectedJoint(*doc_).ElementName, same.ElementName) << RowOf(t.value).name;
      EXPECT_EQ(edit->GetValue().utf8_string(), FormatPageNumber(ReadPageValue(same, t.value)));
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
  page->Destroy();
}

// The older element page's own controls: concrete and steel, the spins of h, ls and v, free
// input, conical, the picture click, the keys of number fields and the look's colour; each
// edit goes to the document, which designs.
TEST_F(OlderPagesGui, ElementPageControls) {
  std::vector<std::pair<std::string, double>> shown;
  const auto previous = SystemPageElements::ShowPicture;
  SystemPageElements::ShowPicture = [&](wxWindow*, const std::string& path, double zoom) {
    shown.emplace_back(path, zoom);
  };
  LoadCatalogs();
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  CJoint& joint = SelectedJoint(*doc_);
  auto* page = new ElementPage(frame_, Source());
  page->SetSize(page->GetBestSize());
  Settle();
  SaveWindowPicture(*page, "older-element-page.png");
  EXPECT_EQ(page->GetBackgroundColour(), ProgramDlg::LookBackground());
  const auto choose = [&](int id, int row) {
    auto* combo = dynamic_cast<wxChoice*>(page->FindWindow(id));
    ASSERT_NE(combo, nullptr);
    combo->SetSelection(row);
    wxCommandEvent pick(wxEVT_CHOICE, id);
    pick.SetEventObject(combo);
    pick.SetInt(row);
    combo->GetEventHandler()->ProcessEvent(pick);
  };
  // Concrete and steel: the project's names, the document modified and designed.
  auto* concrete = dynamic_cast<wxChoice*>(page->FindWindow(1021));
  auto* steel = dynamic_cast<wxChoice*>(page->FindWindow(1022));
  ASSERT_NE(concrete, nullptr);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(concrete->GetStringSelection().utf8_string(), doc_->Project.ConcreteName);
  EXPECT_TRUE(concrete->IsEnabled());
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(page->FindWindow(1035))->GetValue());  // indented
  ASSERT_GT(concrete->GetCount(), 2u);
  doc_->SetModifiedFlag(false);
  int runs = doc_->GetDesignRunCount();
  choose(1021, 2);
  EXPECT_EQ(doc_->Project.ConcreteName, concrete->GetString(2).utf8_string());
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_GT(doc_->GetDesignRunCount(), runs);
  choose(1022, 0);
  EXPECT_EQ(doc_->Project.SteelName, steel->GetString(0).utf8_string());
  // The spins: 10 mm steps of the element's lengths within their limits.
  for (const auto& [spin, length] : {std::pair{1085, ElementLength::kAnchorage}, std::pair{1084, ElementLength::kLap}}) {
    SCOPED_TRACE(spin);
    const LengthLimits limits = GetElementLengthLimits(joint, length);
    const double before = GetElementLength(joint, length);
    const bool up = before + 0.01 <= limits.hi;
    runs = doc_->GetDesignRunCount();
    EXPECT_TRUE(page->StepLength(spin, up));
    EXPECT_NEAR(GetElementLength(joint, length), before + (up ? 0.01 : -0.01), 1e-9);
    EXPECT_GT(doc_->GetDesignRunCount(), runs);
  }
  // Free input cleared: the element takes the catalog's lengths of its name again.
  const Montak* listed = theApp().FindElementByName(joint.Element.GetName());
  ASSERT_NE(listed, nullptr);
  auto* freeInput = dynamic_cast<wxCheckBox*>(page->FindWindow(1116));
  ASSERT_NE(freeInput, nullptr);
  freeInput->SetValue(false);
  wxCommandEvent box(wxEVT_CHECKBOX, 1116);
  box.SetEventObject(freeInput);
  freeInput->GetEventHandler()->ProcessEvent(box);
  EXPECT_DOUBLE_EQ(joint.Element.hist, listed->hist);
  EXPECT_DOUBLE_EQ(joint.Element.lueist, listed->lueist);
  // Conical designs again.
  auto* conical = dynamic_cast<wxCheckBox*>(page->FindWindow(1125));
  ASSERT_NE(conical, nullptr);
  doc_->SetModifiedFlag(false);
  wxCommandEvent cone(wxEVT_CHECKBOX, 1125);
  cone.SetEventObject(conical);
  conical->GetEventHandler()->ProcessEvent(cone);
  EXPECT_TRUE(doc_->IsModified());
  // The picture opens at zoom 1.
  page->OnPictureClick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, theApp().Settings.GetElementPicturePath(joint.GetType(), page->GetTypeCode(), true));
  EXPECT_EQ(shown[0].second, 1.0);
  // The keypad's decimal key types the interface's separator into a number field.
  wxTextCtrl* h = page->GetEdit(1048);
  h->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == h; }, 30));
  h->ChangeValue("12");
  h->SetInsertionPointEnd();
  wxKeyEvent decimal(wxEVT_CHAR_HOOK);
  decimal.m_keyCode = WXK_NUMPAD_DECIMAL;
  decimal.SetEventObject(h);
  page->GetEventHandler()->ProcessEvent(decimal);
  EXPECT_EQ(h->GetValue(), "12.");
  page->Destroy();
  SystemPageElements::ShowPicture = previous;
}

}  // namespace
