// The tables of the input pages' values, walked row by row: every row's controls in both
// resource sets, a typed value read back as stored on every system that shows it, the limits
// as the rows hold them, and the follow-ups each row lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PageRulesFixture.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/QSROptions.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The named controls of one top-level panel of an XRC file: name → class.
std::map<std::string, std::string> PanelControls(const std::string& file, const std::string& panel) {
  const std::string text = ReadFile(fs::path(MONTAK_SOURCE_DIR) / file);
  const std::size_t start = text.find("name=\"" + panel + "\"");
  EXPECT_NE(start, std::string::npos) << file << " " << panel;
  if (start == std::string::npos) return {};
  // The panel reaches to the next top-level panel (or the end of the file).
  std::size_t end = text.find("name=\"" + panel.substr(0, panel.size() - 3), start + 1);
  const std::regex object(R"re(<object class="(\w+)" name="(\w+)")re");
  std::map<std::string, std::string> controls;
  const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  for (std::sregex_iterator m(part.begin(), part.end(), object), stop; m != stop; ++m) controls[(*m)[2]] = (*m)[1];
  return controls;
}

// The German resources the program embeds and the English archive's.
const char* const kSystemPageFiles[] = {"program/input/resources/systempage.xrc", "resources-en/xrc/systempage.xrc"};
const char* const kLoadPageFiles[] = {"program/input/resources/loadpage.xrc", "resources-en/xrc/loadpage.xrc"};

void ExpectControl(const std::map<std::string, std::string>& controls, int id, const char* kind) {
  if (id == 0) return;
  const auto found = controls.find(std::to_string(id));
  ASSERT_NE(found, controls.end()) << id;
  EXPECT_EQ(found->second, kind) << id;
}

TEST(PageValueTableTest, RowsAreInPageValueOrderAndNameTheirControls) {
  for (int v = 0; v < kPageValueCount; ++v) {
    const PageValueRow& row = PageValueRows()[v];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value, v);
    EXPECT_EQ(EditOf(row.value), row.edit);
    PageValue found;
    ASSERT_TRUE(PageValueOfControl(row.edit, found));
    EXPECT_EQ(found, row.value);
    ASSERT_TRUE(PageValueOfControl(row.spin, found));
    EXPECT_EQ(found, row.value);
  }
}

TEST(PageValueTableTest, EveryRowsControlsAreInBothResourceSets) {
  for (const char* file : kSystemPageFiles) {
    for (const char* panel : {"systempage325", "systempage395"}) {
      SCOPED_TRACE(std::string(file) + " " + panel);
      const auto controls = PanelControls(file, panel);
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValueRow& row = PageValueRows()[v];
        SCOPED_TRACE(row.name);
        ExpectControl(controls, row.edit, "wxTextCtrl");
        ExpectControl(controls, row.spin, "wxSpinButton");
        ExpectControl(controls, row.label, "wxStaticText");
        ExpectControl(controls, row.unit, "wxStaticText");
      }
      // The options: a check box or a radio button as the row says, in option order.
      for (int o = 0; o < kPageOptionCount; ++o) {
        const PageOptionRow& row = PageOptionRows()[o];
        SCOPED_TRACE(row.control);
        EXPECT_EQ(row.option, o);
        ExpectControl(controls, row.control, row.radio ? "wxRadioButton" : "wxCheckBox");
      }
    }
  }
  for (const char* file : kLoadPageFiles) {
    SCOPED_TRACE(file);
    const auto controls = PanelControls(file, "loadpage391");
    for (const ShearPageValueRow& row : ShearPageValueRows()) {
      SCOPED_TRACE(row.name);
      ExpectControl(controls, row.edit, "wxTextCtrl");
      ExpectControl(controls, row.spin, "wxSpinButton");
      ExpectControl(controls, row.label, "wxStaticText");
      ExpectControl(controls, row.unit, "wxStaticText");
    }
  }
}

std::string Text(unsigned n) { return "<" + std::to_string(n) + ">"; }

class PageValueTableJointTest : public PageRulesFixture {};

// On every system whose page shows a value's edit, a typed value inside the limits is stored
// and read back; the shear-force line starts with vEd, the moment takes the system's sign.
TEST_F(PageValueTableJointTest, TypedValuesReadBackOnEverySystemThatShowsThem) {
  // The values each system's page lets be typed: L, B2, cv2, cv3, vEd in every system; B1,
  // cv1 in c, e and the corbel; the corbel's five; hU in e (c needs a smooth surface); nx
  // in a and b; my in d, e, f.
  struct Shown {
    JointSystemCode system;
    int values;
  };
  static constexpr Shown kShown[] = {{kWWA, 5 + 1},         {kWWB, 5 + 1}, {kWSC, 5 + 2}, {kSSD, 5 + 1},
                                     {kWSE, 5 + 2 + 1 + 1}, {kSSF, 5 + 1}, {kCOR, 5 + 2 + 5}};
  static_assert(HasOneRowPerJointSystem(kShown, &Shown::system), "the values of every joint system's page");
  for (const JointSystem& each : kJointSystems) {
    int walked = 0;
    const JointSystemCode system = each.code;
    for (int v = 0; v < kPageValueCount; ++v) {
      const PageValueRow& row = PageValueRows()[v];
      NewJoints joints;
      CJoint& joint = RequiredJoint(joints, system);
      const ControlState state = layoutFor(system, LayoutFlagsOf(joint, system), &Text).at(row.edit);
      if (!state.shown || !state.enabled) continue;
      SCOPED_TRACE(std::string(row.name) + " in system " + each.key.text);
      ++walked;
      ASSERT_TRUE(HasPageValue(joint, row.value));
      const double before = ReadPageValue(joint, row.value);
      double typed = before + 2.0 * row.step;
      double lower = 0.0, upper = 0.0;
      if (PageValueLimits(joint, row.value, lower, upper) && typed > upper) typed = before - 2.0 * row.step;
      const EditResult result = ApplyPageEdit(joint, joint.ShearLine, row.value, typed, before);
      ASSERT_EQ(result.outcome, EditOutcome::Stored);
      EXPECT_NEAR(ReadPageValue(joint, row.value), result.shown, 1e-9);
      if (!row.hold) { EXPECT_NEAR(result.shown, typed, 1e-9); }
      if (row.value == kValueVEd) { EXPECT_DOUBLE_EQ(joint.ShearLine.LValue, typed); }
      if (row.value == kValueMy) { EXPECT_DOUBLE_EQ(result.shown, system == kSSF ? typed : -typed); }
      // The same value again stores nothing.
      EXPECT_EQ(ApplyPageEdit(joint, joint.ShearLine, row.value, typed, result.shown).outcome,
                EditOutcome::Unchanged);
    }
    const Shown* shown =
        std::find_if(std::begin(kShown), std::end(kShown), [&](const Shown& s) { return s.system == system; });
    EXPECT_EQ(walked, shown->values) << each.key.text;
  }
}

// Default joints: B2 0.18 m (WWA's GetLimits().minB2 0.115 m), covers from 20 to 80 mm in WSC, the
// corbel's at 0 … 20 mm, hU 0 … 1000 mm.
TEST_F(PageValueTableJointTest, LimitsHoldAsTheRowsSay) {
  struct Case {
    const char* name;
    JointSystemCode system;
    PageValue value;
    double typed;
    EditOutcome outcome;
    double shown;
    bool clamped;
  };
  const std::vector<Case> cases = {
      {"B2 below its minimum takes it", kWWA, kValueB2, 100, EditOutcome::Stored, 115, true},
      {"cv1 below 20 mm takes 20", kWSC, kValueCv1, 10, EditOutcome::Stored, 20, true},
      {"cv2 inside", kWSC, kValueCv2, 40, EditOutcome::Stored, 40, false},
      {"hU below 0 takes 0", kWSE, kValueHu, -5, EditOutcome::Stored, 0, true},
      {"corbel at below 0 takes 0", kCOR, kValueAt, -3, EditOutcome::Stored, 0, true},
      {"corbel lc below 1 mm takes 1", kCOR, kValueLc, -1, EditOutcome::Stored, 1, true},
      {"length outside is refused, not held", kWWA, kValueLength, 1200, EditOutcome::Refused, 2, false},
      {"vEd is held as its magnitude", kWSC, kValueVEd, -12, EditOutcome::Stored, 12, true},
      {"my in slab–slab d hogs", kSSD, kValueMy, 8, EditOutcome::Stored, -8, true},
      {"my in wall–slab c stores nothing", kWSC, kValueMy, 8, EditOutcome::Unchanged, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewJoints joints;
    CJoint& joint = RequiredJoint(joints, c.system);
    const EditResult result =
        ApplyPageEdit(joint, joint.ShearLine, c.value, c.typed, ReadPageValue(joint, c.value));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_DOUBLE_EQ(result.shown, c.shown);
    EXPECT_EQ(result.clamped, c.clamped);
    EXPECT_DOUBLE_EQ(ReadPageValue(joint, c.value), c.shown);
  }
}

// What follows a typed value and a spin step, by row (the page runs these; the document
// designs either way). A spin step refills the element types after any value that moved
// the clear height across its bound.
TEST(PageValueTableTest, FollowUpsAsEachValueLists) {
  constexpr unsigned kCount = kFollowElementCountText, kCheck = kFollowCorbelCheckText,
                     kHeight = kFollowTypesOnClearHeight, kMoment = kFollowTypesForMoment;
  struct Case {
    PageValue value;
    unsigned afterEdit, afterSpin;
  };
  const Case cases[] = {
      {kValueLength, kCount, kCount | kHeight},
      {kValueB1, 0, kHeight},
      {kValueB2, kCheck | kHeight | kCount, kCheck | kHeight | kCount},
      {kValueCv1, 0, kHeight},
      {kValueCv2, kHeight | kCount, kHeight | kCount},
      {kValueCv3, 0, kHeight},
      {kValueCvr, kCheck | kHeight | kCount, kHeight | kCount},
      {kValueLc, kCheck, kCheck | kHeight},
      {kValueAc, kCheck, kCheck | kHeight},
      {kValueAl, kCheck, kCheck | kHeight},
      {kValueAt, 0, kHeight},
      {kValueHu, 0, kHeight},
      {kValueVEd, 0, kHeight},
      {kValueNx, 0, kHeight},
      {kValueMy, kMoment, kMoment | kHeight},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kPageValueCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(RowOf(c.value).name);
    EXPECT_EQ(RowOf(c.value).afterEdit, c.afterEdit);
    EXPECT_EQ(RowOf(c.value).afterSpin, c.afterSpin);
  }
}

class ShearPageValueTableTest : public PageRulesFixture {};

// Each value of the shear page: a typed value stored through its row shows again when the
// page loads; x and vEd(x) wait for a point button; asw is refused outside 0.1 … 1000.
TEST_F(ShearPageValueTableTest, TypedValuesShowAgainWhenThePageLoads) {
  struct Case {
    const char* name;
    double typed;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"asw", 2.5, true}, {"vEd", 30, true}, {"l", 3, true}, {"x", 1, false}, {"vEd(x)", 20, false}, {"sQ", 150, true},
  };
  ASSERT_EQ(cases.size(), ShearPageValueRows().size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const ShearPageValueRow& row = ShearPageValueRows()[i];
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(ShearPageValueOfControl(row.edit), &row);
    if (row.spin) { EXPECT_EQ(ShearPageValueOfControl(row.spin), &row); }
    NewJoints joints;
    CJoint& joint = *joints.GetJoint(kWSC);
    if (row.systemPageValue >= 0) {
      // The system page's value: typed through the edit of that page's row.
      const auto value = static_cast<PageValue>(row.systemPageValue);
      ASSERT_EQ(ApplyPageEdit(joint, joint.ShearLine, value, c.typed, ReadPageValue(joint, value)).outcome,
                EditOutcome::Stored);
      const ShearPageValues page = LoadShearPage(joint, joint.ShearLine, joints.Project.QsrOptions, 0);
      EXPECT_DOUBLE_EQ(page.*row.shown, c.typed);
      continue;
    }
    ASSERT_EQ(row.store != nullptr, c.stored);
    if (!row.store) continue;
    EXPECT_TRUE(row.store(joint, joint.ShearLine, c.typed));
    const ShearPageValues page = LoadShearPage(joint, joint.ShearLine, joints.Project.QsrOptions, 0);
    EXPECT_DOUBLE_EQ(page.*row.shown, c.typed);
    // The same value again changes nothing.
    EXPECT_FALSE(row.store(joint, joint.ShearLine, c.typed));
  }
  const ShearPageValueRow& asw = ShearPageValueRows().front();
  EXPECT_TRUE(asw.refuseOutside);
  EXPECT_DOUBLE_EQ(asw.lower, 0.1);
  EXPECT_DOUBLE_EQ(asw.upper, 1000);
}

TEST_F(ShearPageValueTableTest, SpinsStepThroughTheirRows) {
  NewJoints joints;
  CJoint& joint = *joints.GetJoint(kWSC);
  const ShearPageValueRow* vEd = ShearPageValueOfControl(1088);
  ASSERT_NE(vEd, nullptr);
  // vEd is the system page's: typed there or here, then stepped by that page's row, it is
  // the joint's vz and the line's start alike.
  ASSERT_EQ(vEd->systemPageValue, kValueVEd);
  ASSERT_EQ(ApplyPageEdit(joint, joint.ShearLine, kValueVEd, 30, ReadPageValue(joint, kValueVEd)).outcome,
            EditOutcome::Stored);
  ASSERT_TRUE(ApplyPageSpin(joint, joint.ShearLine, kValueVEd, true));
  EXPECT_DOUBLE_EQ(joint.ShearLine.LValue, 35);
  EXPECT_DOUBLE_EQ(joint.vz, 35);
  // sQ: automatic (0) steps up to 100 mm.
  const ShearPageValueRow* sQ = ShearPageValueOfControl(1074);
  ASSERT_NE(sQ, nullptr);
  joint.SetSQ(0.0);
  ASSERT_TRUE(sQ->step(joint, joint.ShearLine, true));
  EXPECT_DOUBLE_EQ(joint.Shear().GetSQ(), 0.1);
  EXPECT_EQ(ShearPageValueOfControl(1000)->step, nullptr);  // x has no spin
}

}  // namespace
