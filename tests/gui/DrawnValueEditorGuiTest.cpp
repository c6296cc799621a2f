// Values edited from the drawing through the editors at the cursor: a value typed into the
// value editor and OK, the message for text that is no number, a value outside the limits
// held as the input page holds it and told, Cancel, the spin control, and the element
// editor.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "inputrules/DrawnValueEdit.h"
#include "document/MONTAKDoc.h"
#include "input/EditOneDlg.h"
#include "input/SystemPage2.h"
#include "input/MontakDlg.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "DrawnValuePoint.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

// Types text into an edit as the user does.
void Type(wxTextCtrl& edit, const wxString& text) {
  edit.SetValue(text);
  Settle();
}
// Shows an editor as the modal run does (its values into the controls), but modeless.
void Open(wxDialog& dialog) {
  dialog.Show();
  Settle();
}
// Presses a button of the open editor: the button's id when the editor closed, 0 while it
// stays open.
int Press(wxDialog& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.GetEventHandler()->ProcessEvent(click);
  Settle();
  return dialog.IsShown() ? 0 : id;
}

class DrawnValueEditorGui : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    theApp().View.DirectInput = true;
    doc_ = frame_->GetDocument();
    doc_->SelectJointSystem(kWWA, SystemSelection::kView);  // wall–wall a
    doc_->SetModifiedFlag(false);
    Settle();
    frame_->ValueEditPoint = wxPoint(300, 200);
  }
  void TearDown() override {
    EditOneDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
  }
  // The object the drawing view picked for a value, with the value's edit code.
  DrawObj& Picked(int code) {
    DrawObj& object = *doc_->GetJointDrawing(kWWA);
    object.EditCode = code;
    object.Selected = true;
    return object;
  }

  wxWeakRef<CMainFrame> frame_;
  CMONTAKDoc* doc_ = nullptr;
  MessageRecorder warnings_;
};

// The B2 dimension: 180 mm between 115 and 500 mm; 250 and OK stores 0.25 m and designs.
// Text that is no number keeps the editor open with a message naming the range.
TEST_F(DrawnValueEditorGui, B2TypedAndAccepted) {
  int shown = 0;
  wxPoint position;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    ++shown;
    position = dialog.GetPosition();
    Open(dialog);
    auto& editor = dynamic_cast<EditOneDlg&>(dialog);
    EXPECT_EQ(editor.GetEdit()->GetValue(), "180");
    EXPECT_EQ(dialog.GetTitle(), "B2 [mm]");  // the caption names the value and its unit
    SaveWindowPicture(dialog, "value-editor.png");
    EXPECT_EQ(editor.Min, 115.0);
    EXPECT_EQ(editor.Max, 500.0);
    // Not a number: messages, the editor stays open.
    for (const char* bad : {"abc", "", "nan", "2,5", "250-"}) {
      SCOPED_TRACE(bad);
      Type(*editor.GetEdit(), bad);
      EXPECT_EQ(Press(dialog, wxID_OK), 0);
    }
    EXPECT_EQ(warnings_.warnings.size(), 5u) << ::testing::PrintToString(warnings_.warnings);
    EXPECT_EQ(warnings_.warnings.front(), "B2: Enter a number, 115 \u2026 500 mm.");
    EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, 0.18);
    Type(*editor.GetEdit(), "250");
    return Press(dialog, wxID_OK);
  };
  EXPECT_EQ(doc_->EditDrawnValue(&Picked(kEditB2)), 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(position, wxPoint(300, 200));  // at the cursor
  EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, 0.25);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_FALSE(doc_->GetJointDrawing(kWWA)->Selected);
}

// Beyond the limits the value is held to them as the input page holds a typed one, and the
// engineer is told what it became, in the page's words.
TEST_F(DrawnValueEditorGui, ABeyondTheLimitIsHeldAsOnThePage) {
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    Open(dialog);
    Type(*dynamic_cast<EditOneDlg&>(dialog).GetEdit(), "501");
    return Press(dialog, wxID_OK);
  };
  EXPECT_EQ(doc_->EditDrawnValue(&Picked(kEditB2)), 1);
  EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, 0.5);
  EXPECT_TRUE(warnings_.warnings.empty());
  EXPECT_EQ(warnings_.infos, std::vector<std::string>{"B2: 115 \u2026 500 mm; 501 became 500."});
}

// A value picked near the screen's corner: the editors open wholly on the screen, as near
// the cursor as that allows.
TEST_F(DrawnValueEditorGui, EditorsAtTheScreensCornerOpenWhollyOnIt) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  frame_->ValueEditPoint = wxPoint(screen.GetRight() - 5, screen.GetBottom() - 5);
  std::vector<wxRect> places;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    places.push_back(dialog.GetRect());
    return static_cast<int>(wxID_CANCEL);
  };
  EXPECT_EQ(doc_->EditDrawnValue(&Picked(kEditB2)), 0);
  int diameter = 0, spacing = 0;
  EXPECT_FALSE(frame_->ChooseElement(diameter, spacing));
  ASSERT_EQ(places.size(), 2u);
  for (const wxRect& place : places) {
    EXPECT_TRUE(screen.Contains(place)) << place.x << "," << place.y << " " << place.width << "x" << place.height;
    EXPECT_EQ(place.GetRight(), screen.GetRight());
    EXPECT_EQ(place.GetBottom(), screen.GetBottom());
  }
}

// A double click on the drawn B2 dimension of the drawing view: the view's hit test picks
// the number, the editor opens with it, and 250 with OK stores 0.25 m.
TEST_F(DrawnValueEditorGui, DoubleClickOnTheDrawnNumber) {
  DrawingWindow* canvas = PaintedDrawingWindow(*frame_);
  ASSERT_NE(canvas, nullptr);
  CMONTAKView& view = canvas->GetView();
  auto* drawing = dynamic_cast<DrawCJoint*>(doc_->GetJointDrawing(kWWA));
  ASSERT_NE(drawing, nullptr);
  // A point of the B2 dimension that the joint drawing picks as B2.
  const std::optional<wxPoint> at = DrawnValuePoint(view, *drawing, drawing->RightSection.DimB2, kEditB2);
  ASSERT_TRUE(at.has_value());
  doc_->UnselectAll();

  int shown = 0;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    ++shown;
    Open(dialog);
    auto& editor = dynamic_cast<EditOneDlg&>(dialog);
    EXPECT_EQ(editor.GetEdit()->GetValue(), "180");
    Type(*editor.GetEdit(), "250");
    return Press(dialog, wxID_OK);
  };
  wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
  dclick.SetEventObject(canvas);
  dclick.SetPosition(*at);
  canvas->GetEventHandler()->ProcessEvent(dclick);
  Settle();
  EXPECT_EQ(shown, 1);
  EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, 0.25);
  EXPECT_TRUE(doc_->IsModified());
  // Accepted, the number is no longer marked: painted again, the dimension is drawn as any
  // other (the joint drawing kept the picked part's code and marked it red at every paint).
  canvas->Refresh();
  canvas->Update();
  Settle();
  EXPECT_LT(drawing->EditCode, 0);
  EXPECT_FALSE(drawing->RightSection.DimB2.Selected);
}

TEST_F(DrawnValueEditorGui, CancelChangesNothing) {
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    Open(dialog);
    Type(*dynamic_cast<EditOneDlg&>(dialog).GetEdit(), "250");
    return Press(dialog, wxID_CANCEL);
  };
  EXPECT_EQ(doc_->EditDrawnValue(&Picked(kEditB2)), 0);
  EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, 0.18);
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_FALSE(doc_->GetJointDrawing(kWWA)->Selected);  // the selection goes all the same
  EXPECT_TRUE(warnings_.warnings.empty());
}

// With the input sheet open, a value from the drawing makes exactly one design run (the
// pages only reload), and a run designs each of the document's joints (one per system) once; Cancel
// designs nothing.
TEST_F(DrawnValueEditorGui, OneDesignPerAcceptedValue) {
  frame_->ShowInputSheet();
  Settle();
  ASSERT_NE(frame_->Sheets().m_pSystemPage->GetWindow(), nullptr);
  doc_->SetModifiedFlag(false);
  struct Case {
    const char* name;
    int button;
    int runs;
    double b2;
  };
  const Case cases[] = {{"Cancel", wxID_CANCEL, 0, 0.18}, {"OK", wxID_OK, 1, 0.25}};
  RequireJointOfEverySystem(*doc_);
  constexpr int kJointsPerRun = kSystemCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditOneDlg::RunModal = [&](wxDialog& dialog) {
      Open(dialog);
      Type(*dynamic_cast<EditOneDlg&>(dialog).GetEdit(), "250");
      return Press(dialog, c.button);
    };
    const int before = doc_->GetDesignRunCount();
    doc_->EditDrawnValue(&Picked(kEditB2));
    Settle();  // nothing pending designs again
    EXPECT_EQ(doc_->GetDesignRunCount(), before + c.runs * kJointsPerRun);
    EXPECT_DOUBLE_EQ(doc_->GetJoint(kWWA)->B2, c.b2);
  }
  auto* b2 = dynamic_cast<wxTextCtrl*>(frame_->Sheets().m_pSystemPage->GetWindow()->FindWindow(1026));
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->GetValue(), "250");
}

// The spin moves by whole steps and never past the limits.
TEST_F(DrawnValueEditorGui, SpinSteps) {
  EditOneDlg editor(frame_);
  editor.Value = 19.5;
  editor.Min = 0;
  editor.Max = 20;
  editor.Step = 1;
  editor.TransferDataToWindow();
  const auto spin = [&](wxEventType type) {
    wxSpinEvent event(type, editor.GetSpin()->GetId());
    event.SetEventObject(editor.GetSpin());
    editor.GetSpin()->GetEventHandler()->ProcessEvent(event);
  };
  spin(wxEVT_SPIN_UP);  // 19.5 < 20 − 1 does not hold: stays
  EXPECT_EQ(editor.GetEdit()->GetValue(), "19.5");
  spin(wxEVT_SPIN_DOWN);
  EXPECT_EQ(editor.GetEdit()->GetValue(), "18.5");
  editor.Value = 0;
  editor.Min = -100000;
  editor.Max = 100000;
  editor.Step = 5;
  editor.TransferDataToWindow();
  for (int i = 0; i < 5; ++i) spin(wxEVT_SPIN_UP);
  EXPECT_EQ(editor.GetEdit()->GetValue(), "25");
}

// Code 201: the element's diameter and spacing, preselected from the element.
TEST_F(DrawnValueEditorGui, ElementEditor) {
  CJoint& joint = *doc_->GetJoint(kWWA);
  joint.Element.ds = 0.012;
  joint.Element.e = 0.25;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    Open(dialog);
    auto& editor = dynamic_cast<MontakDlg&>(dialog);
    SaveWindowPicture(dialog, "element-editor.png");
    EXPECT_EQ(editor.GetDiameterList()->GetStringSelection(), "12");
    EXPECT_EQ(editor.GetSpacingList()->GetStringSelection(), "250");
    editor.GetDiameterList()->SetSelection(0);
    editor.GetSpacingList()->SetSelection(1);
    return Press(dialog, wxID_OK);
  };
  EXPECT_EQ(doc_->EditDrawnValue(&Picked(kEditElementChoice)), 1);
  EXPECT_DOUBLE_EQ(joint.selds, 0.008);
  EXPECT_DOUBLE_EQ(joint.sele, 0.15);
  EXPECT_TRUE(doc_->IsModified());
}

// The element editor has the number dialogs' keys: Enter on the diameter list is taken by
// them (it moves on) and does not reach the default button; the editor stays open.
TEST_F(DrawnValueEditorGui, ElementEditorEnterMovesOn) {
  bool taken = false, stayed = false;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    Open(dialog);
    auto& editor = dynamic_cast<MontakDlg&>(dialog);
    editor.GetDiameterList()->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == editor.GetDiameterList(); }, 30);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(editor.GetDiameterList());
    taken = dialog.GetEventHandler()->ProcessEvent(enter);
    Settle();
    stayed = dialog.IsShown();
    return Press(dialog, wxID_CANCEL);
  };
  doc_->EditDrawnValue(&Picked(kEditElementChoice));
  EXPECT_TRUE(taken);
  EXPECT_TRUE(stayed);
}

}  // namespace
