// An element length the engineer typed (h, ls, hook) stays unless the engineer changes it
// or is told. A typed moment made slab–slab f choose its element again from the catalog,
// which gave the same element its catalog h: the 200 mm typed became 390 mm without a
// word. A moment that made the slab–slab d element fail chose another element with its own
// h: the 250 mm typed was gone without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPage2.h"
#include "inputrules/SystemPageRules.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {

constexpr int kHEdit = 1048;  // the element's h on the page
constexpr int kDiameterCombo = 1056, kSpacingCombo = 1057;

class KeptLengthsGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LoadProgramData());
  }
  // The system selected in the dialog bar and the input sheet shown.
  void Select(JointSystemCode system) {
    ASSERT_TRUE(frame_->NewDocument());
    frame_->Systems().SelectJointSystem(system, SystemSelection::kView);
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    Settle();
  }
  wxWindow* Page() { return frame_->Sheets().m_pSystemPage ? frame_->Sheets().m_pSystemPage->GetWindow() : nullptr; }
  void Type(int id, const std::string& text) { TypeInto(*Page(), id, text); }
  void Pick(int id, const std::string& text) { PickIn(*Page(), id, text); }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  std::string ShownH() {
    auto* edit = dynamic_cast<wxTextCtrl*>(Page()->FindWindow(kHEdit));
    return edit ? edit->GetValue().utf8_string() : std::string();
  }
};

// Slab–slab f, C25/30, B2 220 mm, Ø10/100, vEd 40 kN/m, h typed 200 mm, then my 25 kNm/m
// typed. The moment chooses the element again; it keeps its name, so it keeps the typed h,
// and the design run after the edit decides: a change of h is told with both values.
TEST_F(KeptLengthsGui, SlabSlabFKeepsTheTypedHThroughATypedMoment) {
  Select(JointSystemCode::kSlabSlabF);
  Pick(kCtlConcrete, "C25/30");
  Type(kCtlB2Edit, "220");
  Pick(kDiameterCombo, "10");
  Pick(kSpacingCombo, "100");
  Type(kCtlVEdEdit, "40");
  Type(kHEdit, "200");
  const std::string element = Joint().Element.GetName();
  ASSERT_NEAR(Joint().Element.GetH(), 0.2, 1e-9) << element;
  MessageRecorder messages;
  Type(kCtlMyEdit, "25");
  ASSERT_NEAR(Joint().my, 25.0, 1e-9);
  // With h = 200 mm the element's bars do not carry the tension of the moment and the shear
  // together (Ft.Ed; my.Rd = 28.16 kNm/m); no other element of Ø10/100 passes, so it keeps
  // its name with its own h = 390 mm (my.Rd = 44.47 kNm/m), and the engineer is told that it
  // stays with another h, not that it was replaced by itself.
  EXPECT_EQ(Joint().Element.GetName(), "T23 060-10-10");
  EXPECT_NEAR(Joint().Element.GetH(), 0.39, 1e-9);
  EXPECT_NEAR(Joint().GetMomentResistance(&Joint().Element), 44.47, 0.005);
  EXPECT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  ASSERT_EQ(messages.infos.size(), 1u);
  EXPECT_NE(messages.infos[0].find(": the element T23 060-10-10 stays, with the lengths the input page chooses for "
                                   "the joint's values: h = 200 mm became 390 mm."),
            std::string::npos)
      << messages.infos[0];
  EXPECT_EQ(ShownH(), "390");
}

// Slab–slab d, C30/37, B2 250 mm, Ø12/150, vEd 50 kN/m, h typed 250 mm, then my 17 kNm/m:
// the element fails the moment and another is chosen. It takes the typed h where it allows
// it and passes with it, else the engineer is told what h became, as for f.
TEST_F(KeptLengthsGui, SlabSlabDTellsWhatBecameOfTheTypedHWhenTheElementChanges) {
  Select(JointSystemCode::kSlabSlabD);
  Pick(kCtlConcrete, "C30/37");
  Type(kCtlB2Edit, "250");
  Pick(kDiameterCombo, "12");
  Pick(kSpacingCombo, "150");
  Type(kCtlVEdEdit, "50");
  Type(kHEdit, "250");
  const std::string element = Joint().Element.GetName();
  ASSERT_NEAR(Joint().Element.GetH(), 0.25, 1e-9) << element;
  MessageRecorder messages;
  Type(kCtlMyEdit, "17");
  ASSERT_NEAR(Joint().my, -17.0, 1e-9);
  // T26 135-12-15 passes the moment, but with the typed 250 mm its bars do not carry the
  // tension of the moment and the shear together (the lap in member 1 over h is too short):
  // it keeps its own h of 460 mm, and the engineer is told.
  EXPECT_EQ(Joint().Element.GetName(), "T26 135-12-15");
  EXPECT_NEAR(Joint().Element.GetH(), 0.46, 1e-9);
  EXPECT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  Montak typed = Joint().Element;
  typed.hist = 0.25;
  EXPECT_FALSE(JudgeElement(Joint(), typed).Passes());
  int told = 0;
  for (const std::string& info : messages.infos)
    if (info.find(": the element T26 110-12-15 was replaced by T26 135-12-15, which the input page chooses for "
                  "the joint's values: h = 250 mm became 460 mm.") != std::string::npos)
      ++told;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(ShownH(), "460");
}

}  // namespace
