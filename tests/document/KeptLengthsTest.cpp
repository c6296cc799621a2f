// The element lengths the engineer types (h, ls) and the element a load gets, through the
// document as the system page drives it: a typed length stays wherever the element chosen
// takes it, by every road; where it cannot, the engineer is told which element took which
// lengths in its place. The element chosen for a load is the same whatever the page's list
// shows (show all), and "no suitable element" is said only where none of the kind fits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "base/Messages.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "model/QSROptions.h"
#include "model/ElementVerdict.h"
#include "RequiredJoint.h"

namespace {

// Collects the information messages shown while it lives.
class InfoCapture : public MessageSink {
public:
  InfoCapture() { SetMessageSink(this); }
  ~InfoCapture() override { SetMessageSink(nullptr); }
  InfoCapture(const InfoCapture&) = delete;
  InfoCapture& operator=(const InfoCapture&) = delete;
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Info(const std::string& text) override { infos.push_back(text); }
  std::vector<std::string> warnings, infos;
};

class KeptLengthsTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
  std::unique_ptr<CMONTAKDoc> NewDocument(JointSystemCode system) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    doc->SelectJointSystem(system, SystemSelection::kView);
    doc->DesignAllJoints();
    doc->SetModifiedFlag(false);
    return doc;
  }
  // The page's value typed, the element chosen as the page chooses it.
  static void Type(CMONTAKDoc& doc, PageValue value, double typed) {
    ASSERT_EQ(doc.EditJointValue(value, typed, ReadPageValue(SelectedJoint(doc), value), doc.ChooserAsShown()).outcome,
              EditOutcome::Stored);
  }
  // Whether the joint's element takes the length: within its limits, and passing every
  // check with it on a copy of the joint designed for it.
  static bool Takes(const CJoint& joint, ElementLength which, double length) {
    const LengthLimits limits = GetElementLengthLimits(joint, which);
    if (length < limits.lo - 0.5e-6 || length > limits.hi + 0.5e-6) return false;
    std::unique_ptr<CJoint> trial = joint.Clone();
    SetElementLength(*trial, which, length);
    trial->Design();
    return std::fabs(GetElementLength(*trial, which) - length) <= 0.5e-6 && JudgeElement(*trial, trial->Element).Passes();
  }
  static std::string Mm(double metres) { return std::to_string(static_cast<int>(std::lround(metres * 1000.0))); }
  // After an edit that started from the element named before with the length typed (m): the
  // joint's element has the length, or it cannot take it and the engineer was told, once,
  // which element took which length in its place. No element is named as replaced by itself.
  static void ExpectKeptOrTold(const CMONTAKDoc& doc, const JointEditResult& change, const InfoCapture& messages,
                               const std::string& before, ElementLength which, double typed) {
    const CJoint& joint = RequiredJoint(doc, doc.GetSelSystem());
    const std::string now = joint.Element.GetName();
    const double length = GetElementLength(joint, which);
    EXPECT_TRUE(JudgeElement(joint, joint.Element).Passes()) << now;
    for (const std::string& info : messages.infos)
      EXPECT_EQ(info.find("the element " + now + " was replaced by " + now), std::string::npos) << info;
    if (std::fabs(length - typed) <= 0.5e-6) {
      EXPECT_TRUE(change.lengthsNotKept.empty());
      EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
      return;
    }
    EXPECT_FALSE(Takes(joint, which, typed)) << now << " takes " << typed;
    ASSERT_EQ(change.lengthsNotKept.size(), 1u);
    EXPECT_EQ(change.lengthsNotKept[0].which, which);
    EXPECT_NEAR(change.lengthsNotKept[0].from, typed, 1e-9);
    EXPECT_NEAR(change.lengthsNotKept[0].to, length, 1e-9);
    ASSERT_EQ(messages.infos.size(), 1u);
    const std::string& told = messages.infos[0];
    const std::string name = which == ElementLength::kAnchorage ? "h" : "ls";
    EXPECT_NE(told.find(": " + name + " = " + Mm(typed) + " mm became " + Mm(length) + " mm."), std::string::npos)
        << told;
    if (before == now)
      EXPECT_NE(told.find(": the element " + now + " stays, with the lengths"), std::string::npos) << told;
    else
      EXPECT_NE(told.find(": the element " + before + " was replaced by " + now + ", "), std::string::npos) << told;
  }
};

// In every system a length at the page's lower bound that the held element cannot take
// under the load: the element chosen for it takes it, or another element or the same one
// with its catalog length carries the load and the engineer is told. The corbel's h follows
// from its geometry (min(h.max, B1 − cv1)): a typed h is told as not kept.
TEST_F(KeptLengthsTest, ALengthTheHeldElementCannotTakeIsKeptElsewhereOrTold) {
  struct Case {
    const char* name;
    JointSystemCode system;
    double vEd;  // kN/m
    ElementLength which;
  };
  const Case cases[] = {
      {"wall-wall a, h", kWWA, 40, ElementLength::kAnchorage},
      {"wall-wall a, ls", kWWA, 40, ElementLength::kLap},
      {"wall-wall b, h", kWWB, 60, ElementLength::kAnchorage},
      {"wall-wall b, ls", kWWB, 60, ElementLength::kLap},
      {"wall-slab c, h", kWSC, 40, ElementLength::kAnchorage},
      {"wall-slab c, ls", kWSC, 10, ElementLength::kLap},
      {"slab-slab d, h", kSSD, 10, ElementLength::kAnchorage},
      {"slab-slab d, ls", kSSD, 10, ElementLength::kLap},
      {"wall-slab e, h", kWSE, 60, ElementLength::kAnchorage},
      {"wall-slab e, ls", kWSE, 10, ElementLength::kLap},
      {"slab-slab f, h", kSSF, 10, ElementLength::kAnchorage},
      {"slab-slab f, ls", kSSF, 10, ElementLength::kLap},
      {"corbel, h", kCOR, 10, ElementLength::kAnchorage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = NewDocument(c.system);
    Type(*doc, kValueVEd, c.vEd);
    const CJoint& joint = SelectedJoint(*doc);
    ASSERT_TRUE(JudgeElement(joint, joint.Element).Passes());
    const double typed = GetElementLengthLimits(joint, c.which).lo;
    ASSERT_FALSE(Takes(joint, c.which, typed));  // the held element cannot take it
    const std::string before = joint.Element.GetName();
    InfoCapture messages;
    const JointEditResult change = doc->EditElementLength(c.which, typed, doc->ChooserAsShown());
    ASSERT_TRUE(change.stored);
    ExpectKeptOrTold(*doc, change, messages, before, c.which, typed);
  }
}

// Slab-slab d, C30/37, B2 250 mm, Ø10/150, vEd 50 kN/m: T26 110-10-15, ls typed 450 mm or
// 200 mm. Each road that chooses the element again keeps the typed ls where the element
// chosen takes it, else tells what took its place (Ø14 does not take 200 mm, nor does the
// element a moment of 10 kNm/m needs).
TEST_F(KeptLengthsTest, EveryRoadKeepsTheTypedLapOrTellsWhatTookItsPlace) {
  struct Road {
    const char* name;
    std::function<JointEditResult(CMONTAKDoc&)> edit;
  };
  const std::vector<Road> roads = {
      {"bar diameter 12", [](CMONTAKDoc& d) { return d.PickElement(ElementPick::kDiameter, 0, 2, 0, d.ChooserAsShown()); }},
      {"bar diameter 14", [](CMONTAKDoc& d) { return d.PickElement(ElementPick::kDiameter, 0, 3, 0, d.ChooserAsShown()); }},
      {"spacing 250", [](CMONTAKDoc& d) { return d.PickElement(ElementPick::kSpacing, 0, 0, 3, d.ChooserAsShown()); }},
      {"spacing 100", [](CMONTAKDoc& d) { return d.PickElement(ElementPick::kSpacing, 0, 0, 0, d.ChooserAsShown()); }},
      {"element type", [](CMONTAKDoc& d) { return d.PickElement(ElementPick::kType, 0, 1, 1, d.ChooserAsShown()); }},
      {"row clicked", [](CMONTAKDoc& d) { return d.TakeElement("T26 135-10-15", 26, d.ChooserAsShown()); }},
      {"h typed", [](CMONTAKDoc& d) { return d.EditElementLength(ElementLength::kAnchorage, 0.4, d.ChooserAsShown()); }},
      {"moment", [](CMONTAKDoc& d) {
         JointEditResult change;
         d.EditJointValue(kValueMy, 10, ReadPageValue(SelectedJoint(d), kValueMy), d.ChooserAsShown(), &change);
         return change;
       }},
      {"load", [](CMONTAKDoc& d) {
         JointEditResult change;
         d.EditJointValue(kValueVEd, 60, ReadPageValue(SelectedJoint(d), kValueVEd), d.ChooserAsShown(), &change);
         return change;
       }},
      {"design again", [](CMONTAKDoc& d) { return d.DesignAgain(d.ChooserAsShown()); }},
  };
  int kept = 0, told = 0;
  for (const double typed : {0.45, 0.2})
    for (const Road& road : roads) {
      SCOPED_TRACE(testing::Message() << road.name << ", ls " << typed);
      auto doc = NewDocument(kSSD);
      ASSERT_TRUE(doc->EditMaterial(false, "C30/37", doc->ChooserAsShown()).stored);
      Type(*doc, kValueB2, 250);
      doc->PickElement(ElementPick::kDiameter, 0, 1, 0, doc->ChooserAsShown());
      doc->PickElement(ElementPick::kSpacing, 0, 0, 1, doc->ChooserAsShown());
      Type(*doc, kValueVEd, 50);
      ASSERT_EQ(SelectedJoint(*doc).Element.GetName(), "T26 110-10-15");
      ASSERT_TRUE(doc->EditElementLength(ElementLength::kLap, typed, doc->ChooserAsShown()).stored);
      ASSERT_NEAR(SelectedJoint(*doc).Element.GetLs(), typed, 1e-9);
      const std::string before = SelectedJoint(*doc).Element.GetName();
      InfoCapture messages;
      const JointEditResult change = road.edit(*doc);
      ASSERT_TRUE(change.stored);
      ASSERT_TRUE(change.chosen);
      ExpectKeptOrTold(*doc, change, messages, before, ElementLength::kLap, typed);
      (std::fabs(SelectedJoint(*doc).Element.GetLs() - typed) <= 0.5e-6 ? kept : told)++;
    }
  // Both happen.
  EXPECT_GT(kept, 0);
  EXPECT_GT(told, 0);
}

// Wall-wall b, new document: the page tries the 60 mm box (the height that suits the lap of
// Ø8), which does not carry vEd 300 kN/m; the 110 mm box the joint holds does. The load keeps
// it, whether the page's list shows every element or not, and whether the page was shown
// before or after; "no suitable element" is not said.
TEST_F(KeptLengthsTest, ALoadGetsTheElementThePageChoosesWhateverTheListShows) {
  for (const bool showAll : {false, true}) {
    SCOPED_TRACE(showAll ? "show all" : "the page's list");
    auto doc = NewDocument(kWWB);
    CJoint& joint = SelectedJoint(*doc);
    ASSERT_EQ(joint.Element.GetName(), "T23 110-08-15");
    const ElementChooser page = [&](const CJoint& j) {
      return GetElementChoiceInput(kWWB, j, GetElementTypeList(kWWB, j).selected, GetDiameterIndex(j.Element.ds),
                                   GetSpacingIndex(j.Element.e), showAll, true);
    };
    JointEditResult change;
    ASSERT_EQ(doc->EditJointValue(kValueVEd, 300, 0, page, &change).outcome, EditOutcome::Stored);
    EXPECT_EQ(joint.Element.GetName(), "T23 110-08-15");
    EXPECT_TRUE(JudgeElement(joint, joint.Element).Passes());
    // The 60 mm box fails the load.
    Montak box60 = *theApp().FindElementByName("T23 060-08-15");
    std::unique_ptr<CJoint> trial = joint.Clone();
    trial->Element = box60;
    trial->Design();
    EXPECT_FALSE(JudgeElement(*trial, box60).Passes());
    ASSERT_GE(change.run.selectedRow, 0);
    EXPECT_EQ(change.run.rows[change.run.selectedRow].cells[0], "T23 110-08-15");
    EXPECT_EQ(change.run.rows[change.run.selectedRow].image, 1);
    EXPECT_EQ(change.run.noElementText, "");
    // The road where the page is not at hand (the drawing, another page) chooses the same.
    auto other = NewDocument(kWWB);
    Type(*other, kValueVEd, 300);
    EXPECT_EQ(SelectedJoint(*other).Element.GetName(), "T23 110-08-15");
    // The page shown (show all ticked or not) changes nothing and says nothing is missing.
    doc->SetModifiedFlag(false);
    for (const bool shownWithAll : {false, true}) {
      ElementChoiceInput in = page(joint);
      in.showAll = shownWithAll;
      in.keepOwnOfKind = true;
      InfoCapture messages;
      const ElementChoiceResult shown = doc->ChooseElement(in);
      EXPECT_FALSE(shown.replaced);
      EXPECT_EQ(shown.noElementText, "");
      EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
      EXPECT_EQ(joint.Element.GetName(), "T23 110-08-15");
      EXPECT_FALSE(doc->IsModified());
    }
  }
}

// Slab-slab d, C30/37, B2 250 mm, Ø12/150, vEd 50 kN/m: T26 110-12-15, with h 400 mm and ls
// 500 mm typed; shear bars designed, then vEd 70: the element carries it with the bars. Each
// edit of the shear page that leaves the element failing chooses it as the system page's
// edits do: "no shear reinforcement" left T26 110-12-15 at vEd / vRd = 1.31 ✘ (saved so)
// until a page was shown. The element chosen passes and keeps the typed h and ls where it
// takes them, else the engineer is told which lengths it has in their place.
TEST_F(KeptLengthsTest, AnEditOfTheShearPageChoosesTheElementAsTheSystemPagesEdits) {
  struct Road {
    const char* name;
    std::function<bool(CJoint&, Function&, QSROptions&)> edit;
  };
  const std::vector<Road> roads = {
      {"no shear reinforcement", [](CJoint& j, Function&, QSROptions&) { return SetShearKind(j, kShearReinfNone); }},
      {"constant line of vEd 70 over 1.2 m",
       [](CJoint& j, Function& line, QSROptions&) {
         return SetShearKind(j, kShearReinfNone) && SetLineLength(line, 1.2);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    auto doc = NewDocument(kSSD);
    ASSERT_TRUE(doc->EditMaterial(false, "C30/37", doc->ChooserAsShown()).stored);
    Type(*doc, kValueB2, 250);
    doc->PickElement(ElementPick::kDiameter, 0, 2, 0, doc->ChooserAsShown());
    doc->PickElement(ElementPick::kSpacing, 0, 0, 1, doc->ChooserAsShown());
    Type(*doc, kValueVEd, 50);
    CJoint& joint = SelectedJoint(*doc);
    ASSERT_EQ(joint.Element.GetName(), "T26 110-12-15");
    ASSERT_TRUE(doc->EditElementLength(ElementLength::kAnchorage, 0.4, doc->ChooserAsShown()).stored);
    ASSERT_TRUE(doc->EditElementLength(ElementLength::kLap, 0.5, doc->ChooserAsShown()).stored);
    ASSERT_TRUE(
        doc->EditShearInputs([](CJoint& j, Function&, QSROptions&) { return SetShearKind(j, kShearReinfBars); }).stored);
    Type(*doc, kValueVEd, 70);
    ASSERT_EQ(joint.Element.GetName(), "T26 110-12-15");
    ASSERT_TRUE(JudgeElement(joint, joint.Element).Passes());
    InfoCapture messages;
    const JointEditResult change = doc->EditShearInputs(road.edit);
    ASSERT_TRUE(change.stored);
    EXPECT_TRUE(change.chosen);
    EXPECT_TRUE(JudgeElement(joint, joint.Element).Passes()) << joint.Element.GetName();
    EXPECT_NE(joint.Element.GetName(), "T26 110-12-15");
    ExpectKeptOrTold(*doc, change, messages, "T26 110-12-15", ElementLength::kAnchorage, 0.4);
    EXPECT_NEAR(joint.Element.GetLs(), 0.5, 1e-9);
    EXPECT_TRUE(doc->IsModified());
  }
}

// The file of that joint saved while it failed (T26 110-12-15, h 400, ls 500, vEd 70, no
// shear reinforcement): it opens as saved, its element failing, without a word (showing the
// page gave it T26 160-12-15 with h and ls 460 mm and a message that named only the
// element). The next edit chooses the element, which keeps the typed h and ls where it takes
// them: T26 160-12-15 takes both.
TEST_F(KeptLengthsTest, AFileOpensAsSavedAndItsNextEditKeepsTheTypedLengths) {
  CMONTAKDoc doc(&host);
  InfoCapture messages;
  ASSERT_TRUE(doc.OnOpenDocument(std::string(MONTAK_TEST_DATA) + "/document/slab-slab-d-typed-lengths.mtk"));
  ASSERT_EQ(doc.GetSelSystem(), kSSD);
  CJoint& joint = SelectedJoint(doc);
  EXPECT_EQ(joint.Element.GetName(), "T26 110-12-15");
  EXPECT_NEAR(joint.Element.GetH(), 0.4, 1e-9);
  EXPECT_NEAR(joint.Element.GetLs(), 0.5, 1e-9);
  EXPECT_FALSE(JudgeElement(joint, joint.Element).Passes());
  EXPECT_TRUE(messages.infos.empty()) << ::testing::PrintToString(messages.infos);
  EXPECT_FALSE(doc.IsModified());
  // The page shown lists the element with its verdict and keeps it.
  ElementChoiceInput shown = doc.ChooserAsShown()(joint);
  shown.listOnly = true;
  const ElementChoiceResult listed = doc.ChooseElement(shown);
  EXPECT_FALSE(listed.replaced);
  EXPECT_NE(listed.noElementText, "");
  EXPECT_EQ(joint.Element.GetName(), "T26 110-12-15");
  EXPECT_FALSE(doc.IsModified());
  const JointEditResult change = doc.DesignAgain(doc.ChooserAsShown());
  EXPECT_EQ(joint.Element.GetName(), "T26 160-12-15");
  EXPECT_TRUE(JudgeElement(joint, joint.Element).Passes());
  ExpectKeptOrTold(doc, change, messages, "T26 110-12-15", ElementLength::kAnchorage, 0.4);
  EXPECT_NEAR(joint.Element.GetLs(), 0.5, 1e-9);
}

// Slab-slab d, C30/37, B2 250 mm, Ø8/150, vEd 50 kN/m: the engineer picks T26 160-08-15 from
// the list (it passes). vEd 55 then: the page chooses again, and T26 160-08-15, which still
// passes, is not in the list the page keeps an element from: it becomes T26 135-08-15, and
// the engineer is told so (it changed without a word). A load that keeps the pick says
// nothing.
TEST_F(KeptLengthsTest, APickedElementIsReplacedOnlyWithAWord) {
  auto doc = NewDocument(kSSD);
  ASSERT_TRUE(doc->EditMaterial(false, "C30/37", doc->ChooserAsShown()).stored);
  Type(*doc, kValueB2, 250);
  doc->PickElement(ElementPick::kDiameter, 0, 0, 0, doc->ChooserAsShown());
  doc->PickElement(ElementPick::kSpacing, 0, 0, 1, doc->ChooserAsShown());
  Type(*doc, kValueVEd, 50);
  CJoint& joint = SelectedJoint(*doc);
  ASSERT_TRUE(doc->TakeElement("T26 160-08-15", 26, doc->ChooserAsShown()).stored);
  ASSERT_EQ(joint.Element.GetName(), "T26 160-08-15");
  InfoCapture messages;
  Type(*doc, kValueVEd, 55);
  ASSERT_EQ(joint.Element.GetName(), "T26 135-08-15");
  // T26 160-08-15 still passes at vEd 55.
  std::unique_ptr<CJoint> trial = joint.Clone();
  trial->Element = *theApp().FindElementByName("T26 160-08-15");
  trial->ElementName = "T26 160-08-15";
  trial->Design();
  EXPECT_TRUE(JudgeElement(*trial, trial->Element).Passes());
  ASSERT_EQ(messages.infos.size(), 1u) << ::testing::PrintToString(messages.infos);
  EXPECT_NE(messages.infos[0].find(": the element T26 160-08-15 was replaced by T26 135-08-15, which the input page "
                                   "chooses for the joint's values."),
            std::string::npos)
      << messages.infos[0];
  // The pick told once: the element the page chose is no pick, and a load after it says nothing.
  messages.infos.clear();
  Type(*doc, kValueVEd, 45);
  EXPECT_TRUE(messages.infos.empty()) << ::testing::PrintToString(messages.infos);
}

}  // namespace
