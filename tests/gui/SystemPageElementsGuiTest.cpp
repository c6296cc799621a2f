// The element part of the system page on a window with its controls: the result list of
// the design run, the clicked row, the element's lengths and the design time.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "inputrules/ElementChoice.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPageElements.h"
#include "model/Joint.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {

class SystemPageElementsGui : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    doc_ = frame_->GetDocument();
    doc_->SelectJointSystem(kWSC, SystemSelection::kView);
    joint_ = doc_->GetSelJoint();
    // A page window with the element controls by their ids.
    page_ = new wxPanel(frame_);
    new wxChoice(page_, 1045);
    new wxChoice(page_, 1056);
    new wxChoice(page_, 1057);
    new wxListCtrl(page_, 1044, wxDefaultPosition, wxSize(400, 120), wxLC_REPORT | wxLC_SINGLE_SEL);
    new wxCheckBox(page_, 1075, "Alle anzeigen");
    for (int id : {1048, 1051, 1054}) new wxTextCtrl(page_, id, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    for (int id : {1085, 1086, 1087}) new wxSpinButton(page_, id);
    for (int id : {1118, 1113, 1194, 1133}) new wxStaticText(page_, id, "");
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
  }
  // Two catalog elements of the type, diameter and spacing the page designs for the joint.
  void AddCandidates() {
    const ElementTypeList types = GetElementTypeList(kWSC, *joint_);
    const ElementChoiceInput in = GetElementChoiceInput(kWSC, *joint_, types.selected, GetDiameterIndex(joint_->Element.ds),
                                                        GetSpacingIndex(joint_->Element.e), true, true);
    for (const char* name : {"X1", "X2"}) {
      auto m = std::make_unique<Montak>(joint_->Element);
      m->MontakType = in.typeCode;
      m->MainName = GetTypeKey(in.typeCode);
      m->Name = name;
      m->ds = in.ds;
      m->e = in.e;
      theApp().ElementCatalog.Add(std::move(m));
    }
  }

  MessageRecorder sink_;
  wxWeakRef<CMainFrame> frame_;
  CMONTAKDoc* doc_ = nullptr;
  CJoint* joint_ = nullptr;
  wxPanel* page_ = nullptr;
};

TEST_F(SystemPageElementsGui, ShowAllListsTheCandidatesAndAClickedRowBecomesTheElement) {
  ASSERT_NE(joint_, nullptr);
  AddCandidates();
  SystemPageElements part([this] { return frame_ ? frame_->GetDocument() : nullptr; }, false);
  part.Attach(page_);
  part.FillDiameterSpacingCombos();
  part.FillElementTypes();
  static_cast<wxCheckBox*>(page_->FindWindow(1075))->SetValue(true);
  theApp().LastDesignTime = -1.0;
  part.SelectElement();
  EXPECT_GE(theApp().LastDesignTime, 0.0);
  auto* list = static_cast<wxListCtrl*>(page_->FindWindow(1044));
  // The joint's own element, which no candidate carries, comes first and is selected; then
  // the two candidates, in the walk's order from the catalog's end.
  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_EQ(list->GetItemText(0).utf8_string(), joint_->Element.GetName());
  EXPECT_EQ(part.GetLastRun().selectedRow, 0);
  const std::string first = list->GetItemText(1).utf8_string();
  EXPECT_NE(first.find("X2"), std::string::npos);
  // A click on another row makes it the joint's element and marks the document.
  doc_->SetModifiedFlag(false);
  const std::string other = list->GetItemText(2).utf8_string();
  part.ClickRow(2);
  EXPECT_EQ(joint_->ElementName, other);
  EXPECT_EQ(joint_->Element.GetName(), other);
  EXPECT_TRUE(doc_->IsModified());
  // The same row again changes nothing.
  doc_->SetModifiedFlag(false);
  const int row = part.GetLastRun().selectedRow;
  part.ClickRow(row);
  EXPECT_FALSE(doc_->IsModified());
}

TEST_F(SystemPageElementsGui, LengthsAreWholeMillimetresWithinTheirBounds) {
  ASSERT_NE(joint_, nullptr);
  SystemPageElements part([this] { return frame_ ? frame_->GetDocument() : nullptr; }, false);
  part.Attach(page_);
  auto* h = static_cast<wxTextCtrl*>(page_->FindWindow(1048));
  const LengthLimits limits = GetElementLengthLimits(*joint_, ElementLength::kAnchorage);
  doc_->SetModifiedFlag(false);
  // Typed below the minimum: held to it, in whole millimetres.
  h->ChangeValue("1");
  const double before = joint_->Element.hist;
  const bool stored = part.CommitLength(1048);
  EXPECT_NEAR(joint_->Element.hist, limits.lo, 1e-9);
  EXPECT_EQ(stored, std::fabs(before - joint_->Element.hist) >= 1e-9);
  // Letters: nothing stored, the old text back, a message.
  doc_->SetModifiedFlag(false);
  const double kept = joint_->Element.hist;
  h->ChangeValue("abc");
  EXPECT_FALSE(part.CommitLength(1048));
  EXPECT_DOUBLE_EQ(joint_->Element.hist, kept);
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_FALSE(sink_.warnings.empty());
  // A spin step up of 10 mm from the minimum, held to the maximum; above the maximum the up
  // arrow leaves the value alone rather than moving it down.
  joint_->Element.hist = limits.lo;
  part.StepLength(1085, true);
  EXPECT_NEAR(joint_->Element.hist, std::min(limits.hi, limits.lo + 0.01), 1e-9);
  joint_->Element.hist = limits.hi + 0.02;
  part.StepLength(1085, true);
  EXPECT_DOUBLE_EQ(joint_->Element.hist, limits.hi + 0.02);
}

TEST_F(SystemPageElementsGui, DetailPdfGoesToTheDefaultApplicationWithItsFullPath) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("montak_pdf_gui_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "bmp" / "Corbel");
  theApp().Settings.ExePath = folder.string() + "/";
  SystemPageElements part([this] { return frame_ ? frame_->GetDocument() : nullptr; }, true);
  std::vector<std::vector<std::string>> started;
  bool works = true;
  const auto start = [&](const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return works;
  };
  struct Case {
    const char* name;
    bool file, works, opened;
    size_t starts, warnings;
  } cases[] = {
      {"missing file: reported, nothing started", false, true, false, 0, 1},
      {"opened by the default application", true, true, true, 1, 1},
      {"a failed start is reported", true, false, false, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) std::ofstream(folder / "bmp" / "Corbel" / "Dwg_T38.pdf") << "%PDF-1.4\n";
    works = c.works;
    EXPECT_EQ(part.OpenDetailPdf(JointSystemCode::kCorbel, start), c.opened);
    EXPECT_EQ(started.size(), c.starts);
    EXPECT_EQ(sink_.warnings.size(), c.warnings);
  }
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", (folder / "bmp" / "Corbel" / "Dwg_T38.pdf").string()}));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
