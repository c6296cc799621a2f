// The element part on the input sheet's system page: showing the page runs the design (design
// time, the list's columns); every accepted value runs it again; h typed with Enter is stored.
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "pages/ElementChoice.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {

TEST(SystemPage2Elements, ThePageRunsTheDesignAndStoresTheAnchorage) {
  ResetApp();
  theApp().Settings.RibbonMode = false;
  theApp().DecimalSeparator = '.';
  auto* frame = new CMainFrame();
  frame->SetSize(1280, 900);
  frame->Show();
  ASSERT_TRUE(frame->NewDocument());
  Settle();
  theApp().LastDesignTime = -1.0;
  frame->SelectJointSystem(2, false);
  frame->ShowInputSheet();
  Settle();
  SystemPage2* page = frame->m_pSystemPage.get();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetWindow(), nullptr);
  EXPECT_GE(theApp().LastDesignTime, 0.0);
  auto* list = dynamic_cast<wxListCtrl*>(page->GetWindow()->FindWindow(1044));
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->GetColumnCount(), 8);
  CJoint& joint = *frame->GetDocument()->GetCurrentJoint();
  // An accepted B2 runs the design again.
  theApp().LastDesignTime = -1.0;
  auto* b2 = dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(1026));
  ASSERT_NE(b2, nullptr);
  b2->ChangeValue("300");
  wxCommandEvent enterB2(wxEVT_TEXT_ENTER, 1026);
  enterB2.SetEventObject(b2);
  b2->GetEventHandler()->ProcessEvent(enterB2);
  EXPECT_NEAR(joint.B2, 0.3, 1e-9);
  EXPECT_GE(theApp().LastDesignTime, 0.0);
  frame->GetDocument()->SetModifiedFlag(false);
  auto* h = dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(1048));
  ASSERT_NE(h, nullptr);
  const LengthLimits limits = GetElementLengthLimits(joint, ElementLength::kAnchorage);
  const double wanted = std::max(limits.lo, std::min(limits.hi, 0.15));
  const bool changes = std::abs(joint.Element.hist - wanted) >= 1e-9;
  h->ChangeValue("150");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, 1048);
  enter.SetEventObject(h);
  h->GetEventHandler()->ProcessEvent(enter);
  EXPECT_NEAR(joint.Element.hist, wanted, 1e-9);
  EXPECT_EQ(frame->GetDocument()->IsModified(), changes);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Close(true);
  Settle();
  ResetApp();
}

}  // namespace
