// The ribbon's folded panels: a pick from the popup of a folded panel closes the popup.
#include <gtest/gtest.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/panel.h>

#include <string>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "app/WorkMode.h"
#include "document/MONTAKDoc.h"
#include "model/JointSystems.h"
#include "ui/MainFrm.h"
#include "ui/SystemCommands.h"

namespace {

// The ribbon's panel of the given label (at any depth).
wxRibbonPanel* RibbonPanel(wxWindow& window, const wxString& label) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child); panel && panel->GetLabel() == label) return panel;
    if (wxRibbonPanel* found = RibbonPanel(*child, label)) return found;
  }
  return nullptr;
}

}  // namespace

// In a narrow window the ribbon folds the "Concrete Joint" panel into a button whose popup
// shows the galleries; a system picked from them closes the popup (it stayed open over the
// input pane).
TEST(RibbonPanelPopupGui, APickFromAFoldedPanelClosesItsPopup) {
  ResetApp();
  UseLanguage(kLanguageEnglish);
  theApp().Settings.RibbonMode = true;
  wxWeakRef<CMainFrame> frame = new CMainFrame();
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame->SetSize(360, 700);
  frame->Show();
  Settle();
  ASSERT_TRUE(frame->NewDocument());
  frame->Bars().ShowRibbonCategory(kCategoryInput);
  Settle();
  ASSERT_NE(frame->Bars().GetRibbonBar(), nullptr);
  wxRibbonPanel* panel = RibbonPanel(*frame->Bars().GetRibbonBar(), "Concrete Joint");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsMinimised());
  ASSERT_TRUE(panel->ShowExpanded());
  ASSERT_TRUE(WaitFor([panel] { return panel->GetExpandedPanel() && panel->GetExpandedPanel()->IsShownOnScreen(); }, 30));
  ASSERT_TRUE(SendCommand(*frame, ui::CommandOfSystem(kCOR)));
  EXPECT_TRUE(WaitFor([panel] { return panel->GetExpandedPanel() == nullptr; }, 30));
  EXPECT_EQ(frame->GetDocument()->GetSelSystem(), JointSystemCode::kCorbel);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
}
