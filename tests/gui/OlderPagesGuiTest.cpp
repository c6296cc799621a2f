// The split document window and the older system and element pages: built, loading the
// selected joint and storing a value.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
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
#include "ui/SplitFrame2.h"
#include "input/SystemPage.h"
#include "input/SystemPageElements.h"
#include "model/JointCOR.h"
#include "model/Joint.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {

class OlderPagesGui : public EnglishClassicFrameTest {
protected:
  std::function<CMONTAKDoc*()> Source() {
    return [this] { return frame_ ? frame_->GetDocument() : nullptr; };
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

TEST_F(OlderPagesGui, SystemPageLoadsTheJointAndStoresClampedMillimetres) {
  doc_->SetSelJoint(kWSC);  // wall–slab c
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
  doc_->SetSelJoint(kWSC);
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
  doc_->SetSelJoint(kWSC);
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
  EXPECT_GE(doc_->GetDesignRunCount() - runs, doc_->Joints.GetCount());
  EXPECT_NEAR(joint->Element.ds, 0.012, 1e-12);
  page->Destroy();
}

// The corbel's rows show on the corbel only; their values are held to the corbel's limits
// and stepped by their spins; the hidden spin steps the length.
TEST_F(OlderPagesGui, SystemPageCorbelRowsAndSpins) {
  const int corbelEdits[] = {1038, 1097, 1101, 1104, 1106};
  auto* page = new SystemPage(frame_, Source());
  doc_->SetSelJoint(kWSC);
  page->UpdateLayout();
  for (int id : corbelEdits) {
    ASSERT_NE(page->GetEdit(id), nullptr) << id;
    EXPECT_FALSE(page->GetEdit(id)->IsShown()) << id;
  }
  doc_->SetSelJoint(kCOR);
  page->UpdateLayout();
  CJointCOR* corbel = doc_->GetSelJoint()->GetCorbel();
  ASSERT_NE(corbel, nullptr);
  for (int id : corbelEdits) {
    EXPECT_TRUE(page->GetEdit(id)->IsShown()) << id;
    ASSERT_NE(page->GetSpin(id), nullptr) << id;
    EXPECT_TRUE(page->GetSpin(id)->IsShown()) << id;
  }
  // lc up to the cut maximum: 0.5001 m cut to 500 mm; at up to 0.02 m = 20 mm.
  page->GetEdit(1097)->ChangeValue("1000");
  EXPECT_TRUE(page->CommitEdit(1097));
  EXPECT_NEAR(corbel->lc, 0.5, 1e-12);
  EXPECT_EQ(page->GetEdit(1097)->GetValue(), "500");
  page->GetEdit(1106)->ChangeValue("30");
  EXPECT_TRUE(page->CommitEdit(1106));
  EXPECT_NEAR(corbel->at, 0.02, 1e-12);
  // The at spin: 1 mm steps within 0 .. 20 mm.
  EXPECT_TRUE(page->StepSpin(1110, true));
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
  doc_->SetSelJoint(kWSC);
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
    int system;
    bool corbel;
  };
  const Case cases[] = {{"wall-slab c", 2, false}, {"corbel", 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_->SetSelJoint(c.system);
    auto* page = new ElementPage(frame_, Source());
    Settle();
    for (int id : {1122, 1123}) EXPECT_EQ(page->FindWindow(id)->IsShown(), c.corbel) << id;
    EXPECT_FALSE(page->FindWindow(1124)->IsShown());
    EXPECT_EQ(page->FindWindow(1126)->IsShown(), doc_->GetSelJoint()->Element.IsCorbelType());
    EXPECT_FALSE(page->GetPicturePath().empty());
    if (c.corbel) {
      shown.clear();
      wxCommandEvent click(wxEVT_BUTTON, 1122);
      page->FindWindow(1122)->GetEventHandler()->ProcessEvent(click);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].first, theApp().Settings.GetDetailDrawingPath(JointSystemCode::kCorbel, DetailDrawingOf(doc_->GetSelJoint()->Element)));
      EXPECT_EQ(shown[0].second, 0.5);
    }
    page->Destroy();
  }
  SystemPageElements::ShowPicture = previous;
}

}  // namespace
