// The shear-reinforcement page and the user-text page in the main window, driven by events:
// the kinds of shear reinforcement with their controls and result texts, a user text made
// and edited through the text page.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "inputrules/SystemPageRules.h"
#include "drawing/DrawUserTxt.h"
#include "input/LoadPage.h"
#include "input/TextPage.h"
#include "model/Joint.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

class InputPagesGui : public EnglishClassicFrameTest {
protected:
  static void Click(wxWindow& page, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(page.FindWindow(id));
    page.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    Settle();
  }

};

TEST_F(InputPagesGui, ShearPageKinds) {
  frame_->Systems().SelectJointSystem(kWSC, SystemSelection::kView);  // wall–slab c has the shear page
  frame_->ShowInputSheet();
  Settle();
  auto* page = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
  ASSERT_NE(page, nullptr);
  const int index = frame_->Sheets().m_inputSheet.GetPageIndex(page);
  ASSERT_GE(index, 0);
  ASSERT_TRUE(frame_->Sheets().m_inputSheet.SetActivePage(index));
  Settle();
  EXPECT_EQ(frame_->Sheets().m_inputSheet.GetActivePage(), page);
  ASSERT_NE(page->GetWindow(), nullptr);
  doc_->SetModifiedFlag(false);
  struct Row {
    const char* name;
    int kind;
    int shown, hidden;  // a control the kind shows and one it hides
    bool result;
  };
  const Row rows[] = {
      {"bars", 1, 1192, 1181, true},
      {"given asw", 2, 1092, 1181, true},  // the result: the asw against its minimum
      {"QSR", 4, 1181, 1192, true},
      {"none", 0, 1172, 1092, false},
  };
  auto* kinds = static_cast<wxListBox*>(page->Control(1172));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    kinds->SetSelection(r.kind);
    wxCommandEvent select(wxEVT_LISTBOX, 1172);
    select.SetEventObject(kinds);
    select.SetInt(r.kind);
    kinds->GetEventHandler()->ProcessEvent(select);
    Settle();
    EXPECT_EQ(SelectedJoint(*doc_).ShearReinfType, r.kind);
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_TRUE(page->Control(r.shown)->IsShown());
    EXPECT_FALSE(page->Control(r.hidden)->IsShown());
    const wxString result = static_cast<wxTextCtrl*>(page->Control(1190))->GetValue();
    if (r.result) {
      EXPECT_FALSE(result.empty());
    }
    doc_->SetModifiedFlag(false);
  }
  // asw typed: 2.5 cm²/m stored as 0.00025 m²/m; letters give the old text back.
  kinds->SetSelection(2);
  wxCommandEvent select(wxEVT_LISTBOX, 1172);
  select.SetEventObject(kinds);
  kinds->GetEventHandler()->ProcessEvent(select);
  auto* asw = static_cast<wxTextCtrl*>(page->Control(1092));
  asw->SetValue("2.5");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, 1092);
  enter.SetEventObject(asw);
  asw->GetEventHandler()->ProcessEvent(enter);
  EXPECT_DOUBLE_EQ(SelectedJoint(*doc_).asw, 0.00025);
  MessageRecorder messages;
  asw->SetValue("abc");
  asw->GetEventHandler()->ProcessEvent(enter);
  EXPECT_EQ(asw->GetValue(), "2.5");
  EXPECT_DOUBLE_EQ(SelectedJoint(*doc_).asw, 0.00025);
  // A point of the shear-force line needs both numbers; the message names the one missing.
  const int points = SelectedJoint(*doc_).ShearLine.GetPointCount();
  for (const auto& [x, vEdX, message] : {std::tuple{"abc", "20", "x: Enter a number."},
                                         std::tuple{"1.5", "", "vEd(x): Enter a number."}}) {
    static_cast<wxTextCtrl*>(page->Control(1000))->ChangeValue(x);
    static_cast<wxTextCtrl*>(page->Control(1054))->ChangeValue(vEdX);
    Click(*page->GetWindow(), 1010);
    EXPECT_EQ(messages.warnings.back(), message);
  }
  EXPECT_EQ(messages.warnings.size(), 3u) << ::testing::PrintToString(messages.warnings);
  EXPECT_EQ(SelectedJoint(*doc_).ShearLine.GetPointCount(), points);
}

TEST_F(InputPagesGui, TextMadeAndEdited) {
  const int count = doc_->GetDrawings().GetCount();
  frame_->ShowTextPage(nullptr);
  Settle();
  auto* page = dynamic_cast<TextPage*>(frame_->Sheets().m_pTextPage.get());
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetWindow(), nullptr);
  static_cast<wxTextCtrl*>(page->Control(1207))->SetValue("Fuge A");
  static_cast<wxTextCtrl*>(page->Control(1000))->SetValue("1.5");
  static_cast<wxTextCtrl*>(page->Control(1001))->SetValue("0.25");
  SaveWindowPicture(*frame_, "text-page.png");
  // A coordinate that is no number is named, and nothing is made.
  {
    MessageRecorder messages;
    static_cast<wxTextCtrl*>(page->Control(1001))->SetValue("0,25");
    Click(*page->GetWindow(), 1206);
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"y: Enter a number."});
    EXPECT_EQ(doc_->GetDrawings().GetCount(), count);
    static_cast<wxTextCtrl*>(page->Control(1001))->SetValue("0.25");
  }
  doc_->SetModifiedFlag(false);
  Click(*page->GetWindow(), 1206);
  ASSERT_EQ(doc_->GetDrawings().GetCount(), count + 1);
  auto* text = dynamic_cast<DrawUserTxt*>(doc_->GetDrawings()[count]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Content, "Fuge A");
  EXPECT_DOUBLE_EQ(text->At.x, 1.5);
  EXPECT_DOUBLE_EQ(text->At.y, 0.25);
  EXPECT_DOUBLE_EQ(text->Height, 0.0035);
  EXPECT_TRUE(doc_->IsModified());

  // Edited: its own height (3.6 mm, no preset) stays.
  text->Height = 0.0036;
  frame_->ShowTextPage(text);
  Settle();
  ASSERT_NE(page->GetWindow(), nullptr);
  EXPECT_EQ(static_cast<wxTextCtrl*>(page->Control(1207))->GetValue(), "Fuge A");
  static_cast<wxTextCtrl*>(page->Control(1207))->SetValue("Fuge B");
  Click(*page->GetWindow(), 1206);
  EXPECT_EQ(doc_->GetDrawings().GetCount(), count + 1);
  EXPECT_EQ(text->Content, "Fuge B");
  EXPECT_DOUBLE_EQ(text->Height, 0.0036);
}

}  // namespace
