// A value read from a file is held only against the element the joint ends with, and the
// engineer is told only of what changed. A slab–slab d joint under tension: the lap of
// T23 085-08-15 with h = 320 mm (the catalog's) takes nx = -87.11 kN/m, the page's own
// limit stores -87.107494; with h = 200 mm the element takes no more than -54.44 kN/m and
// fails, so the page chooses the catalog's element again. The value was held to -54.44
// against the element that was then replaced, both messages told of changes that were not
// there in the end, and the nx row of slab–slab d stayed disabled, so the value could not
// be typed back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "GuiTesting.h"
#include "../TestPaths.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPage2.h"
#include "inputrules/SystemPageRules.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {

constexpr double kTension = -87.107494;  // kN/m, as the page's limit stored it

class HeldOnOpenGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LoadProgramData());
    folder_ = std::filesystem::temp_directory_path() / ("montak_held_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    EnglishClassicFrameTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // The joint of the file of the issue, written by the program: slab–slab d, B2 400 mm,
  // vEd 60 kN/m, T23 085-08-15 with the given h, nx as the page's limit stored it.
  std::string Written(const std::string& name, double h) {
    CMONTAKDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.SelectJointSystem(JointSystemCode::kSlabSlabD, SystemSelection::kView);
    CJoint& joint = *doc.GetCurrentJoint();
    joint.B2 = 0.4;
    joint.vz = 60.0;
    joint.nx = kTension;
    const Montak* element = theApp().FindElementByName("T23 085-08-15");
    EXPECT_NE(element, nullptr);
    if (element) joint.Element = *element;
    joint.SetElementName("T23 085-08-15");
    joint.Element.hist = h;
    const std::string path = (folder_ / name).string();
    EXPECT_TRUE(doc.WriteDocFile(path, nullptr));
    return path;
  }
  // The start document with its input sheet shown, as an engineer leaves it.
  void ShowSheet() {
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    Settle();
  }
  // Opened with Ctrl+O, the input sheet shown.
  void Open(const std::string& path) {
    frame_->AskPath = [path](bool) { return path; };
    ASSERT_TRUE(SendCommand(*frame_, cmd::kFileOpen));
    ASSERT_EQ(frame_->GetDocument()->GetPathName(), path);
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    Settle();
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  wxTextCtrl* NxEdit() {
    wxWindow* page = frame_->Sheets().m_pSystemPage ? frame_->Sheets().m_pSystemPage->GetWindow() : nullptr;
    return page ? dynamic_cast<wxTextCtrl*>(page->FindWindow(kCtlNxEdit)) : nullptr;
  }

  std::filesystem::path folder_;
};

TEST_F(HeldOnOpenGui, AValueAtThePagesOwnLimitOpensWithoutAWord) {
  const std::string path = Written("d-tension-h320.mtk", 0.32);
  ShowSheet();
  MessageRecorder messages;
  Open(path);
  EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
  EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
  EXPECT_EQ(Joint().Element.GetName(), "T23 085-08-15");
  EXPECT_NEAR(Joint().Element.GetH(), 0.32, 1e-9);
  // Held to the limit it was stored at, below what the file can tell apart.
  EXPECT_NEAR(Joint().nx, kTension, 1e-6);
  EXPECT_FALSE(frame_->GetDocument()->IsModified());
}

// The element with h = 200 mm fails; the page gives the joint the catalog's T23 085-08-15
// (h = 320 mm), whose lap takes the tension read: nx stays, and the message names the
// length that changed. The nx row lets the engineer type another value.
TEST_F(HeldOnOpenGui, AValueIsHeldOnlyAgainstTheElementTheJointEndsWith) {
  struct Case {
    int language;
    char separator;
    const char* replaced;
  };
  const Case cases[] = {
      {kLanguageGerman, ',',
       ": Das Element T23 085-08-15 bleibt, mit den L\xC3\xA4ngen, die die Eingabeseite f\xC3\xBCr die Werte des "
       "Sto\xC3\x9F" "es w\xC3\xA4hlt: h = 200 mm wurde zu 320 mm."},
      {kLanguageCroatian, ',',
       ": element T23 085-08-15 ostaje, s duljinama koje ulazna stranica odabire za vrijednosti spoja: h = 200 mm "
       "promijenjeno u 320 mm."},
      {kLanguageEnglish, '.',
       ": the element T23 085-08-15 stays, with the lengths the input page chooses for the joint's values: h = 200 mm "
       "became 320 mm."},
  };
  const std::string path = Written("d-tension-h200.mtk", 0.2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(frame_->NewDocument());
    ShowSheet();
    theApp().GuiLanguage = c.language;
    theApp().DecimalSeparator = c.separator;
    MessageRecorder messages;
    Open(path);
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().DecimalSeparator = '.';
    // No value was held: the element the joint ends with takes the tension read.
    EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find(c.replaced), std::string::npos) << messages.infos[0];
    EXPECT_EQ(Joint().Element.GetName(), "T23 085-08-15");
    EXPECT_NEAR(Joint().Element.GetH(), 0.32, 1e-9);
    EXPECT_NEAR(Joint().nx, kTension, 1e-6);
    EXPECT_TRUE(frame_->GetDocument()->IsModified());
  }
  // The nx row shows -87.1075 and takes a value typed back.
  wxTextCtrl* nx = NxEdit();
  ASSERT_NE(nx, nullptr);
  EXPECT_EQ(nx->GetValue().utf8_string(), "-87.1075");
  EXPECT_TRUE(nx->IsEnabled());
  MessageRecorder messages;
  nx->ChangeValue("-40");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, kCtlNxEdit);
  enter.SetEventObject(nx);
  nx->GetEventHandler()->ProcessEvent(enter);
  Settle();
  EXPECT_NEAR(Joint().nx, -40.0, 1e-9);
  EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
}

// The file of the issue as it came (written by an earlier run): the same.
TEST_F(HeldOnOpenGui, TheIssuesFileOpensWithTheElementThatTakesItsTension) {
  const std::filesystem::path copy = folder_ / "d-tension-h200.mtk";
  std::filesystem::copy_file(std::string(test_paths::kTestData) + "/document/d-tension-h200.mtk", copy);
  ShowSheet();
  MessageRecorder messages;
  Open(copy.string());
  EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
  ASSERT_EQ(messages.infos.size(), 1u);
  EXPECT_NE(messages.infos[0].find(": the element T23 085-08-15 stays, with the lengths the input page chooses for "
                                   "the joint's values: h = 200 mm became 320 mm."),
            std::string::npos)
      << messages.infos[0];
  EXPECT_NEAR(Joint().nx, kTension, 1e-6);
  EXPECT_NEAR(Joint().Element.GetH(), 0.32, 1e-9);
}

}  // namespace
