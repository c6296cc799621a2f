// The split document window and the older system and element pages: built, loading the
// selected joint and storing a value.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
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
#include "input/SplitFrame2.h"
#include "input/SystemPage.h"
#include "model/Joint.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {

class OlderPagesGui : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    doc_ = frame_->GetDocument();
    ASSERT_NE(doc_, nullptr);
    Settle();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
  }
  std::function<CMONTAKDoc*()> Source() {
    return [this] { return frame_ ? frame_->GetDocument() : nullptr; };
  }

  MessageRecorder sink_;
  wxWeakRef<CMainFrame> frame_;
  CMONTAKDoc* doc_ = nullptr;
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
  doc_->SetSelJoint(2);  // wall–slab c
  CJoint* joint = doc_->GetSelJoint();
  ASSERT_NE(joint, nullptr);
  auto* page = new SystemPage(frame_, Source());
  page->UpdateLayout();
  ASSERT_NE(page->GetEdit(1024), nullptr);
  EXPECT_EQ(page->GetEdit(1026)->GetValue().utf8_string(), std::to_string(MetresToMillimetres(joint->B2)));
  EXPECT_TRUE(page->GetEdit(1024)->IsShown());
  doc_->SetModifiedOnly(false);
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
    doc_->SetModifiedOnly(false);
    page->GetEdit(1024)->ChangeValue(b.text);
    EXPECT_FALSE(page->CommitEdit(1024));
    EXPECT_DOUBLE_EQ(joint->B1, 0.12);
    EXPECT_EQ(page->GetEdit(1024)->GetValue().utf8_string(), "120");
    EXPECT_FALSE(doc_->IsModified());
  }
  // The same value again stores nothing.
  doc_->SetModifiedOnly(false);
  page->GetEdit(1024)->ChangeValue("120");
  EXPECT_FALSE(page->CommitEdit(1024));
  EXPECT_FALSE(doc_->IsModified());
  page->Destroy();
}

TEST_F(OlderPagesGui, ElementPageRunsTheDesignAndStoresTheLengths) {
  doc_->SetSelJoint(2);
  CJoint* joint = doc_->GetSelJoint();
  ASSERT_NE(joint, nullptr);
  auto* page = new ElementPage(frame_, Source());
  Settle();
  EXPECT_GT(page->GetTypeCode(), 0);
  EXPECT_GT(page->GetResultList()->GetColumnCount(), 0);
  doc_->SetModifiedOnly(false);
  // The anchorage typed in mm is stored in m, in whole millimetres and within its bounds.
  const LengthLimits limits = GetElementLengthLimits(*joint, ElementLength::kAnchorage);
  page->GetEdit(1048)->ChangeValue("250.4");
  EXPECT_TRUE(page->CommitEdit(1048));
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_NEAR(joint->Element.hist, std::max(limits.lo, std::min(limits.hi, 0.25)), 1e-9);
  // Letters store nothing.
  doc_->SetModifiedOnly(false);
  page->GetEdit(1048)->ChangeValue("abc");
  EXPECT_FALSE(page->CommitEdit(1048));
  EXPECT_FALSE(doc_->IsModified());
  page->Destroy();
}

}  // namespace
