#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "document/MONTAKDoc.h"
#include "ui/DockScrollPane.h"
#include "ui/PrInfo.h"
#include "GuiTesting.h"

namespace {

wxTextCtrl& Edit(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

// Presses a button of the dialog as the user does.
void Press(wxWindow& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
  Settle();
}

class ProjectSettingsGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    doc_->Layout.Company = "Alt";
    doc_->Layout.Description = "eins\\nzwei";
    doc_->SetModifiedOnly(false);
    theApp().Settings.AutoProject = false;
  }
  void TearDown() override {
    PrInfo::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
    EnglishClassicFrameTest::TearDown();
  }
  MessageRecorder messages_;
};

// Classic interface: a modal dialog loaded from the document; OK stores the description
// with "\n" and marks the document modified, Cancel stores nothing.
TEST_F(ProjectSettingsGui, ClassicOkAndCancel) {
  int runs = 0;
  PrInfo::RunModal = [&](wxDialog& dialog) {
    ++runs;
    dialog.Show();
    Settle();
    EXPECT_EQ(Edit(dialog, 1086).GetValue(), "Alt");
    EXPECT_EQ(Edit(dialog, 1090).GetValue(), "eins\nzwei");
    EXPECT_TRUE(Edit(dialog, 1088).IsEnabled());  // automatic off
    SaveWindowPicture(dialog, "project-settings-classic.png");
    Edit(dialog, 1086).SetValue("Neu GmbH");
    // A description over 3072 characters keeps the dialog open with the limit message.
    Edit(dialog, 1090).ChangeValue(wxString(3073, 'x'));
    Press(dialog, wxID_OK);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(messages_.warnings, std::vector<std::string>{"Enter no more than 3072 characters."});
    Edit(dialog, 1090).SetValue("Zeile 1\nZeile 2");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
    return static_cast<int>(wxID_OK);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsProject));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(doc_->Layout.Company, "Neu GmbH");
  EXPECT_EQ(doc_->Layout.Description, "Zeile 1\\nZeile 2");
  EXPECT_TRUE(doc_->IsModified());

  doc_->SetModifiedOnly(false);
  PrInfo::RunModal = [&](wxDialog& dialog) {
    dialog.Show();
    Settle();
    Edit(dialog, 1086).SetValue("Verworfen");
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsProject));
  EXPECT_EQ(doc_->Layout.Company, "Neu GmbH");
  EXPECT_FALSE(doc_->IsModified());
}

// Ribbon interface: a pane made again by each command; OK stores and closes the pane,
// Cancel closes it and stores nothing.
TEST_F(ProjectSettingsGui, RibbonOkAndCancel) {
  theApp().Settings.RibbonMode = true;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsProject));
  Settle();
  wxWeakRef<PrInfo> first = frame_->m_projectInfoDlg;
  ASSERT_TRUE(first);
  ASSERT_NE(first->GetHostingPane(), nullptr);
  EXPECT_TRUE(frame_->GetAuiManager().GetPane(first->GetHostingPane()).IsShown());
  EXPECT_EQ(Edit(*first, 1090).GetValue(), "eins\nzwei");
  Edit(*first, 1086).SetValue("Band AG");
  Edit(*first, 1090).SetValue("a\nb");
  Press(*first, wxID_OK);
  EXPECT_EQ(doc_->Layout.Company, "Band AG");
  EXPECT_EQ(doc_->Layout.Description, "a\\nb");
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_FALSE(frame_->GetAuiManager().GetPane(first->GetHostingPane()).IsShown());

  doc_->SetModifiedOnly(false);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsProject));
  Settle();
  EXPECT_FALSE(first);  // the earlier window went
  PrInfo* second = frame_->m_projectInfoDlg;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Edit(*second, 1086).GetValue(), "Band AG");
  Edit(*second, 1086).SetValue("Verworfen");
  Press(*second, wxID_CANCEL);
  EXPECT_EQ(doc_->Layout.Company, "Band AG");
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_FALSE(frame_->GetAuiManager().GetPane(second->GetHostingPane()).IsShown());
}

}  // namespace
