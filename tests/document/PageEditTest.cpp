// The edits of the main input page through the document: each kind stores, chooses the
// element once, designs every joint once and says what changed; the result is the one of
// storing, designing and choosing one after the other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "inputrules/ElementChoice.h"
#include "model/ElementVerdict.h"
#include "RequiredJoint.h"

namespace {

constexpr int kJoints = kSystemCount;  // every system's joint is designed once a run

class PageEditTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
  std::unique_ptr<CMONTAKDoc> NewDocument(JointSystemCode system) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    RequireJointOfEverySystem(*doc);  // the tests count the designs of every joint
    doc->SelectJointSystem(system, SystemSelection::kView);
    doc->DesignAllJoints();
    doc->SetModifiedFlag(false);
    return doc;
  }
  // The page's combos as they stand after a refill from the joint.
  static ElementChoiceInput InputOf(JointSystemCode system, const CJoint& joint) {
    return GetElementChoiceInput(system, joint, GetElementTypeList(system, joint).selected,
                                 GetDiameterIndex(joint.Element.ds), GetSpacingIndex(joint.Element.e), false, true);
  }
};

struct EditCase {
  const char* name;
  JointSystemCode system;
  // The edit through its document call, with the chooser the page gives.
  std::function<JointEditResult(CMONTAKDoc&, const ElementChooser&)> edit;
  // The same edit stored by hand, as the page once wrote it.
  std::function<void(CMONTAKDoc&, CJoint&)> store;
  // The stored edit, as the joint or the project shows it.
  std::function<bool(const CMONTAKDoc&, const CJoint&)> stored;
};

std::vector<EditCase> EditCases() {
  return {
      {"typed B1", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) {
         JointEditResult change;
         const CJoint& joint = SelectedJoint(doc);
         EXPECT_EQ(doc.EditJointValue(kValueB1, 300, ReadPageValue(joint, kValueB1), choose, &change).outcome,
                   EditOutcome::Stored);
         return change;
       },
       [](CMONTAKDoc& doc, CJoint& joint) {
         ApplyPageEdit(joint, joint.ShearLine, kValueB1, 300, ReadPageValue(joint, kValueB1));
       },
       [](const CMONTAKDoc&, const CJoint& joint) { return joint.B1 == 0.3; }},
      {"spin step of B2", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) { return doc.StepJointValue(kValueB2, true, choose); },
       [](CMONTAKDoc& doc, CJoint& joint) { ApplyPageSpin(joint, joint.ShearLine, kValueB2, true); },
       [](const CMONTAKDoc&, const CJoint& joint) { return std::abs(joint.B2 - 0.185) < 1e-12; }},
      {"check box perpendicular", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) { return doc.EditJointOption(kOptionPerp, true, choose); },
       [](CMONTAKDoc&, CJoint& joint) { ApplyPageOption(joint, kOptionPerp, true); },
       [](const CMONTAKDoc&, const CJoint& joint) { return joint.Perp; }},
      {"check box b4ds of the corbel", kCOR,
       [](CMONTAKDoc& doc, const ElementChooser& choose) { return doc.EditJointOption(kOptionB4ds, true, choose); },
       [](CMONTAKDoc&, CJoint& joint) { ApplyPageOption(joint, kOptionB4ds, true); },
       [](const CMONTAKDoc&, const CJoint& joint) { return joint.b4ds; }},
      {"radio standard 0.80 m", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) {
         return doc.EditJointOption(kOptionStandard800, true, choose);
       },
       [](CMONTAKDoc&, CJoint& joint) { ApplyPageOption(joint, kOptionStandard800, true); },
       [](const CMONTAKDoc&, const CJoint& joint) { return joint.Layout().SL800 && !joint.Layout().StandardLength1200; }},
      {"concrete", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) { return doc.EditMaterial(false, "C50/60", choose); },
       [](CMONTAKDoc& doc, CJoint&) { doc.Project.ConcreteName = "C50/60"; },
       [](const CMONTAKDoc& doc, const CJoint&) { return doc.Project.ConcreteName == "C50/60"; }},
      {"element lap length", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) {
         const double ls = GetElementLength(SelectedJoint(doc), ElementLength::kLap);
         return doc.EditElementLength(ElementLength::kLap, ls + 0.005, choose);
       },
       [](CMONTAKDoc&, CJoint& joint) {
         SetElementLength(joint, ElementLength::kLap, GetElementLength(joint, ElementLength::kLap) + 0.005);
       },
       [](const CMONTAKDoc&, const CJoint&) { return true; }},
      {"bar diameter", kWWA,
       [](CMONTAKDoc& doc, const ElementChooser& choose) {
         return doc.PickElement(ElementPick::kDiameter, 0, 2, 0, choose);
       },
       [](CMONTAKDoc&, CJoint& joint) {
         joint.Element.ds = GetDiameterOfIndex(2);
         joint.selds = joint.Element.ds;
       },
       [](const CMONTAKDoc&, const CJoint& joint) { return joint.selds == GetDiameterOfIndex(2); }},
      {"design again", kWWA, [](CMONTAKDoc& doc, const ElementChooser& choose) { return doc.DesignAgain(choose); },
       [](CMONTAKDoc&, CJoint&) {}, [](const CMONTAKDoc&, const CJoint&) { return true; }},
  };
}

// Each kind of edit: one element choice, one design of every joint, the document modified,
// the result list's row of the joint's element with the joint's designed numbers, and the
// same element and list as storing, designing and choosing one after the other (the page's
// road before).
TEST_F(PageEditTest, EachKindStoresChoosesAndDesignsOnce) {
  for (const EditCase& c : EditCases()) {
    SCOPED_TRACE(c.name);
    auto doc = NewDocument(c.system);
    int choices = 0;
    const ElementChooser choose = [&](const CJoint& joint) {
      ++choices;
      return InputOf(c.system, joint);
    };
    const int runs = doc->GetDesignRunCount();
    const JointEditResult change = c.edit(*doc, choose);
    EXPECT_EQ(doc->GetDesignRunCount() - runs, kJoints);
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(change.stored);
    EXPECT_TRUE(change.chosen);
    EXPECT_TRUE(doc->IsModified());
    const CJoint& joint = SelectedJoint(*doc);
    EXPECT_TRUE(c.stored(*doc, joint));
    ASSERT_GE(change.run.selectedRow, 0);
    EXPECT_EQ(change.run.rows[change.run.selectedRow].cells[0], joint.ElementName);

    auto before = NewDocument(c.system);
    CJoint& old = SelectedJoint(*before);
    c.store(*before, old);
    before->DesignChanged();
    const ElementChoiceResult run = before->ChooseElement(InputOf(c.system, old));
    EXPECT_EQ(joint.ElementName, old.ElementName);
    ASSERT_EQ(change.run.rows.size(), run.rows.size());
    for (size_t r = 0; r < run.rows.size(); ++r) EXPECT_EQ(change.run.rows[r].cells, run.rows[r].cells) << r;
    EXPECT_EQ(change.run.selectedRow, run.selectedRow);
    EXPECT_EQ(change.run.noElementText, run.noElementText);
  }
}

// An edit that stores nothing designs nothing and chooses nothing: a radio switched off, a
// typed value or an element length equal to the one shown, a spin step at its bound.
TEST_F(PageEditTest, NothingStoredNothingDesigned) {
  auto doc = NewDocument(kWWA);
  EXPECT_FALSE(doc->EditElementLength(ElementLength::kLap, GetElementLength(SelectedJoint(*doc), ElementLength::kLap),
                                      nullptr)
                   .stored);
  int choices = 0;
  const ElementChooser choose = [&](const CJoint& joint) {
    ++choices;
    return InputOf(kWWA, joint);
  };
  const int runs = doc->GetDesignRunCount();
  EXPECT_FALSE(doc->EditJointOption(kOptionStandard800, false, choose).stored);
  JointEditResult change;
  const double b1 = ReadPageValue(SelectedJoint(*doc), kValueB1);
  EXPECT_EQ(doc->EditJointValue(kValueB1, b1, b1, choose, &change).outcome, EditOutcome::Unchanged);
  EXPECT_FALSE(change.stored);
  double lower = 0.0, upper = 0.0;
  ASSERT_TRUE(PageValueLimits(SelectedJoint(*doc), kValueB2, lower, upper));
  ASSERT_EQ(doc->EditJointValue(kValueB2, lower, ReadPageValue(SelectedJoint(*doc), kValueB2)).outcome,
            EditOutcome::Stored);
  doc->SetModifiedFlag(false);
  const int atBound = doc->GetDesignRunCount();
  EXPECT_FALSE(doc->StepJointValue(kValueB2, false, choose).stored);
  EXPECT_EQ(doc->GetDesignRunCount(), atBound);
  EXPECT_EQ(atBound - runs, kJoints);  // only the stored value designed
  EXPECT_EQ(choices, 0);
  EXPECT_FALSE(doc->IsModified());
}

// Wall–wall b, vEd 300 kN/m, the list showing every box of Ø8/150: T23 110-08-15 and the 85 mm
// box carry the load, the 60 mm box fails it (vEd), the 135 mm box needs a B2 of 335 mm at
// least (B2.min). A click on a row whose element the page would not keep
// (the choice after it takes the 110 mm box again) changes neither the element nor the mark,
// designs nothing and says why; a click on a row that passes takes its element and marks the
// document; the joint's own row changes nothing and says nothing.
TEST_F(PageEditTest, AClickedRowThePageWouldNotKeepChangesNothing) {
  struct Case {
    const char* name;
    const char* row;
    const char* element;  // the joint's element afterwards
    bool stored;
    const char* told;  // null: nothing said
  };
  const Case cases[] = {
      {"failing 60 mm box", "T23 060-08-15", "T23 110-08-15", false,
       "Wall\u2013wall joint b: the element T23 060-08-15 was not taken: with the joint's values it fails (vEd), and "
       "the input page would choose another element in its place. The element T23 110-08-15 stays."},
      {"135 mm box beyond its limits", "T23 135-08-15", "T23 110-08-15", false,
       "Wall\u2013wall joint b: the element T23 135-08-15 was not taken: with the joint's values it fails (B2.min = "
       "335), and the input page would choose another element in its place. The element T23 110-08-15 stays."},
      {"passing 85 mm box", "T23 085-08-15", "T23 085-08-15", true, nullptr},
      {"the joint's own row", "T23 110-08-15", "T23 110-08-15", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = NewDocument(kWWB);
    CJoint& joint = SelectedJoint(*doc);
    const ElementChooser showAll = [](const CJoint& j) {
      ElementChoiceInput in = InputOf(kWWB, j);
      in.showAll = true;
      return in;
    };
    JointEditResult load;
    ASSERT_EQ(doc->EditJointValue(kValueVEd, 300, 0, showAll, &load).outcome, EditOutcome::Stored);
    ASSERT_EQ(joint.Element.GetName(), "T23 110-08-15");
    ASSERT_EQ(load.run.rows.size(), 4u);
    doc->SetModifiedFlag(false);
    const int runs = doc->GetDesignRunCount();
    WarningCapture messages;
    const JointEditResult change = doc->TakeElement(c.row, InputOf(kWWB, joint).typeCode, showAll);
    EXPECT_EQ(change.stored, c.stored);
    EXPECT_EQ(doc->IsModified(), c.stored);
    EXPECT_EQ(doc->GetDesignRunCount() - runs, c.stored ? kJoints : 0);
    EXPECT_EQ(joint.Element.GetName(), c.element);
    EXPECT_EQ(joint.ElementName, c.element);
    EXPECT_TRUE(JudgeElement(joint, joint.Element).Passes());
    if (c.told) {
      ASSERT_EQ(messages.infos.size(), 1u) << ::testing::PrintToString(messages.infos);
      EXPECT_EQ(messages.infos[0], c.told);
    } else {
      EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
    }
  }
}

}  // namespace
