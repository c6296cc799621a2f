// The system page's rules without a window: which controls each joint system shows, enables
// and labels, and what a typed value or a spin step stores in the joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PageRulesFixture.h"
#include "inputrules/SystemPageRules.h"
#include "model/JointCOR.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

// Language texts as "<n>", so that a label shows which text it took.
std::string Text(unsigned n) { return "<" + std::to_string(n) + ">"; }

ControlLayout Layout(JointSystemCode system, LayoutFlags flags = {}) { return layoutFor(system, flags, &Text); }

bool Enabled(const ControlLayout& layout, std::initializer_list<int> ids) {
  for (int id : ids)
    if (!layout.at(id).enabled) return false;
  return true;
}
bool Disabled(const ControlLayout& layout, std::initializer_list<int> ids) {
  for (int id : ids)
    if (layout.at(id).enabled) return false;
  return true;
}

TEST(SystemPageLayoutTest, WallWallRowsOfMemberOneFollowPerp) {
  for (JointSystemCode system : {kWWA, kWWB}) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    const ControlLayout off = Layout(system);
    EXPECT_TRUE(Disabled(off, {kCtlB1Label, kCtlB1Spin, kCtlB1Edit, kCtlCv1Label, kCtlCv1Spin, kCtlCv1Edit}));
    EXPECT_TRUE(Enabled(off, {kCtlB2Edit, kCtlCv2Edit, kCtlCv3Edit, kCtlNxEdit, kCtlVEdEdit, kCtlSignPicture}));
    EXPECT_TRUE(off.at(kCtlPerp).shown);
    EXPECT_TRUE(Disabled(off, {kCtlMyEdit}));
    LayoutFlags perp;
    perp.perp = true;
    EXPECT_TRUE(Enabled(Layout(system, perp), {kCtlB1Label, kCtlB1Spin, kCtlB1Edit, kCtlCv1Spin, kCtlCv1Edit}));
  }
}

TEST(SystemPageLayoutTest, WhatEachSystemShows) {
  struct Case {
    const char* name;
    JointSystemCode system;
    bool b1Row, perp, slabLeft, myEdit, mySpin, shearButton, corbelRows, nx;
  };
  static constexpr Case cases[] = {
      {"WWA", kWWA, false, true, false, false, false, false, false, true},
      {"WWB", kWWB, false, true, false, false, false, false, false, true},
      {"WSC", kWSC, true, false, true, false, false, true, false, false},
      {"SSD", kSSD, false, false, false, true, true, true, false, false},
      {"WSE", kWSE, true, false, true, true, true, true, false, false},
      {"SSF", kSSF, false, false, false, true, true, true, false, false},
      {"corbel", kCOR, true, false, true, false, false, false, true, false},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::system), "what every joint system shows");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlLayout layout = Layout(c.system);
    EXPECT_EQ(layout.at(kCtlB1Edit).enabled, c.b1Row);
    EXPECT_EQ(layout.at(kCtlCv1Edit).enabled, c.b1Row);
    EXPECT_EQ(layout.at(kCtlPerp).shown, c.perp);
    EXPECT_EQ(layout.at(kCtlSlabLeft).shown, c.slabLeft);
    EXPECT_EQ(layout.at(kCtlMyEdit).enabled, c.myEdit);
    EXPECT_EQ(layout.at(kCtlMySpin).shown, c.mySpin);
    EXPECT_EQ(layout.at(kCtlShearButton).shown, c.shearButton);
    EXPECT_EQ(layout.at(kCtlLcEdit).shown, c.corbelRows);
    EXPECT_EQ(layout.at(kCtlCvrEdit).shown, c.corbelRows);
    EXPECT_EQ(layout.at(kCtlNxEdit).enabled, c.nx);
    // Always: the length edit, B2, cv2, cv3 and vEd.
    EXPECT_TRUE(Enabled(layout, {kCtlLengthEdit, kCtlLengthSpin, kCtlB2Edit, kCtlCv2Edit, kCtlCv3Edit, kCtlVEdEdit}));
    // Never: the recalculate button, the surface radios, the sign labels.
    for (int id : {kCtlDesignAgain, kCtlSmooth, kCtlIndented, kCtlPositive, kCtlNegative}) EXPECT_FALSE(layout.at(id).shown);
  }
  // SSD's moment unit stays disabled; WSE's and SSF's is enabled.
  EXPECT_FALSE(Layout(kSSD).at(kCtlMyUnit).enabled);
  EXPECT_TRUE(Layout(kWSE).at(kCtlMyUnit).enabled);
  EXPECT_TRUE(Layout(kSSF).at(kCtlMyUnit).enabled);
}

TEST(SystemPageLayoutTest, SupportHeightRowByShearReinforcementKind) {
  LayoutFlags flags;
  flags.shearReinfType = kShearReinfNone;
  EXPECT_TRUE(Layout(kWSE, flags).at(kCtlHuEdit).shown);
  // Wall–slab c needs a smooth surface too, which the joints never report.
  EXPECT_FALSE(Layout(kWSC, flags).at(kCtlHuEdit).shown);
  flags.surfaceSmooth = true;
  EXPECT_TRUE(Layout(kWSC, flags).at(kCtlHuEdit).shown);
  for (int kind : {kShearReinfBars, kShearReinfGivenAsw, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    flags.shearReinfType = kind;
    EXPECT_FALSE(Layout(kWSE, flags).at(kCtlHuEdit).shown);
    EXPECT_FALSE(Layout(kWSC, flags).at(kCtlHuEdit).shown);
  }
  for (JointSystemCode system : {kWWA, kSSD, kSSF, kCOR}) EXPECT_FALSE(Layout(system).at(kCtlHuEdit).shown);
}

TEST(SystemPageLayoutTest, EverySystemSetsEveryLabel) {
  const TemplateLabels labels;
  struct Case {
    JointSystemCode system;
    std::string b1, b2, length, cv2, cv3;
  };
  const std::vector<Case> cases = {
      {kWWA, labels.b1, labels.b2, "<113> L =", "<117> c&v2 \u2265 ", "<117> c&v3 \u2265 "},
      {kWSC, labels.b1, labels.b2, "<113> L =", "<117> c&v2 \u2265 ", "<117> c&v3 \u2265 "},
      {kSSF, "<110> B1 =", "<110> B2 =", "<113> L =", "<117> c&v2 \u2265 ", "<117> c&v3 \u2265 "},
      {kCOR, "<109> B1 =", "<111> h =", "<120> bw =", "<117> c&vo \u2265 ", "<117> c&vu \u2265 "},
      // No system is laid out as the first row's.
      {JointSystemCode::kNone, labels.b1, labels.b2, "<113> L =", "<117> c&v2 \u2265 ", "<117> c&v3 \u2265 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FindJointSystem(c.system) ? FindJointSystem(c.system)->key.text : "none");
    const ControlLayout layout = Layout(c.system);
    EXPECT_EQ(layout.at(kCtlB1Label).label, c.b1);
    EXPECT_EQ(layout.at(kCtlB2Label).label, c.b2);
    EXPECT_EQ(layout.at(kCtlLengthLabel).label, c.length);
    EXPECT_EQ(layout.at(kCtlCv2Label).label, c.cv2);
    EXPECT_EQ(layout.at(kCtlCv3Label).label, c.cv3);
  }
  // After slab–slab f, wall–slab c sets the template's labels again (not SSF's).
  EXPECT_NE(Layout(kSSF).at(kCtlB1Label).label, Layout(kWSC).at(kCtlB1Label).label);
  for (const JointSystemCode system : JointSystemCodes())
    for (int id : {kCtlB1Label, kCtlB2Label, kCtlLengthLabel, kCtlCv2Label, kCtlCv3Label})
      EXPECT_FALSE(Layout(system).at(id).label.empty()) << FindJointSystem(system)->key.text << " " << id;
  EXPECT_EQ(Layout(JointSystemCode::kNone), Layout(FirstJointSystem()));
}

TEST(SystemPageLayoutTest, MandrelBoxOnlyForTheCorbelWithoutSlabLeft) {
  LayoutFlags flags;
  EXPECT_TRUE(Layout(kCOR, flags).at(kCtlB4ds).shown);
  flags.slabLeft = true;
  EXPECT_FALSE(Layout(kCOR, flags).at(kCtlB4ds).shown);
  for (const JointSystem& system : kJointSystems) {
    if (system.CorbelPage()) continue;
    flags.slabLeft = false;
    EXPECT_FALSE(Layout(system.code, flags).at(kCtlB4ds).shown) << system.key.text;
  }
}

class SystemPageRulesTest : public PageRulesFixture {};

// The corbel's "4 ds" box hides when the slab lies on the left, and holds no value while
// hidden: ticking the slab clears it.
TEST_F(SystemPageRulesTest, HiddenMandrelBoxHoldsNothing) {
  NewJoints joints;
  CJoint& joint = *joints.GetJoint(kCOR);
  ASSERT_TRUE(ApplyPageOption(joint, kOptionB4ds, true));
  EXPECT_TRUE(joint.b4ds);
  ASSERT_TRUE(ApplyPageOption(joint, kOptionSlabLeft, true));
  EXPECT_FALSE(joint.b4ds);
  EXPECT_FALSE(RowOf(kOptionB4ds).read(joint));
  ASSERT_TRUE(ApplyPageOption(joint, kOptionSlabLeft, false));
  EXPECT_FALSE(joint.b4ds);
}

// Each page is made without the rows its systems never show: the page of the six wall and
// slab systems without the corbel's cover cvr and geometry lc, ac, al, at; the corbel's page
// without the support height hU, which the slab systems show only without shear
// reinforcement.
TEST(SystemPageLayoutTest, RowsNeverShownOnAPage) {
  struct Case {
    const char* name;
    bool corbelPage;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"walls and slabs", false,
       {kCtlCvrLabel, kCtlCvrSpin, kCtlCvrEdit, kCtlCvrUnit, kCtlLcLabel, kCtlLcSpin, kCtlLcEdit, kCtlLcUnit,
        kCtlAcLabel, kCtlAcSpin, kCtlAcEdit, kCtlAcUnit, kCtlAlLabel, kCtlAlSpin, kCtlAlEdit, kCtlAlUnit,
        kCtlAtLabel, kCtlAtSpin, kCtlAtEdit, kCtlAtUnit}},
      {"corbel", true, {kCtlHuLabel, kCtlHuSpin, kCtlHuEdit, kCtlHuUnit}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> got = RowsNeverShownOn(c.corbelPage);
    std::vector<int> expected = c.expected;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
  }
}

// The edits' limits of the members and covers of every system, in mm as the systems'
// definitions give them: B1 from 120 to 500 and B2 from 115 to 500, covers from 20 to 80,
// except wall–wall a B1 ≥ 115 (120 with a perpendicular member 1), wall–wall b B1 ≥ 180 (120
// with it) and B2 ≥ 180, the wall–slab and slab–slab systems B1 ≤ 400 with B2 ≥ 100 for c and
// e and ≥ 180 for f; the corbel B1 from 140, its height kept only above 0 (its check names 90
// and 360) and cvr from 20.
TEST_F(SystemPageRulesTest, MembersAndCoversKeepTheirSystemsLimits) {
  struct Case {
    JointSystemCode code;
    bool perp;
    double b1[2], b2[2];
  };
  constexpr double kAboveZero[2] = {1.0, 1e9};
  constexpr Case cases[] = {
      {kWWA, false, {115, 500}, {115, 500}}, {kWWA, true, {120, 500}, {115, 500}},
      {kWWB, false, {180, 500}, {180, 500}}, {kWWB, true, {120, 500}, {180, 500}},
      {kWSC, false, {120, 400}, {100, 500}}, {kSSD, false, {120, 400}, {115, 500}},
      {kWSE, false, {120, 400}, {100, 500}}, {kSSF, false, {120, 400}, {180, 500}},
      {kCOR, false, {140, 500}, {kAboveZero[0], kAboveZero[1]}},
  };
  static_assert(CoversJointSystems(cases, [](const Case& c) { return c.perp ? JointSystemCode::kNone : c.code; }),
                "every joint system without Perp");
  NewJoints joints;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FindJointSystem(c.code)->key.text) + (c.perp ? " Perp" : ""));
    CJoint& joint = RequiredJoint(joints, c.code);
    joint.Perp = c.perp;
    const auto limits = [&](PageValue value) {
      std::pair<double, double> bounds{-1.0, -1.0};
      EXPECT_TRUE(PageValueLimits(joint, value, bounds.first, bounds.second)) << value;
      return bounds;
    };
    EXPECT_EQ(limits(kValueB1), std::make_pair(c.b1[0], c.b1[1]));
    EXPECT_EQ(limits(kValueB2), std::make_pair(c.b2[0], c.b2[1]));
    for (PageValue cover : {kValueCv1, kValueCv2, kValueCv3}) EXPECT_EQ(limits(cover), std::make_pair(20.0, 80.0)) << cover;
    double lower = 0.0, upper = 0.0;
    EXPECT_EQ(PageValueLimits(joint, kValueCvr, lower, upper), c.code == kCOR);
    if (c.code == kCOR) {
      EXPECT_EQ(lower, 20.0);
    }
  }
}

TEST_F(SystemPageRulesTest, LayoutReadsTheJointsFlags) {
  NewJoints joints;
  CJoint& wwa = *joints.GetJoint(kWWA);
  wwa.Perp = true;
  EXPECT_TRUE(LayoutFlagsOf(wwa, kWWA).perp);
  // Perp counts for the wall–wall systems only.
  CJoint& wsc = *joints.GetJoint(kWSC);
  wsc.Perp = true;
  EXPECT_FALSE(LayoutFlagsOf(wsc, kWSC).perp);
  CJoint& wse = *joints.GetJoint(kWSE);
  wse.ShearReinfType = kShearReinfBars;
  EXPECT_EQ(LayoutFlagsOf(wse, kWSE).shearReinfType, kShearReinfBars);
}

struct EditCase {
  const char* name;
  JointSystemCode system;
  PageValue value;
  double typed;
  EditOutcome outcome;
  double shown;
  std::function<double(const CJoint&)> stored;
  double expected;
};

const CJointCOR& Corbel(const CJoint& joint) { return *joint.GetCorbel(); }

// Default joints: B1 0.22, B2 0.18, covers 0.035 m, length 2 m; the corbel's B2 limits
// 0.09 … 0.3601 m (90 … 360 mm, rounded inward), at 0 … 0.02 m.
TEST_F(SystemPageRulesTest, TypedValuesClampStoreOrAreRefused) {
  const auto b1 = [](const CJoint& j) { return j.B1; };
  const auto b2 = [](const CJoint& j) { return j.B2; };
  const auto cv1 = [](const CJoint& j) { return j.cv1; };
  const auto length = [](const CJoint& j) { return j.GetLength(); };
  const auto my = [](const CJoint& j) { return j.my; };
  const auto vz = [](const CJoint& j) { return j.vz; };
  const std::vector<EditCase> cases = {
      // WSC's GetLimits().minB1 is 0.12 m: 100 mm shows 120 and stores 0.12.
      {"B1 below its minimum", kWSC, kValueB1, 100, EditOutcome::Stored, 120, b1, 0.12},
      // 115 mm is GetLimits().minB2 itself (0.115 m × 1000 is not exactly 115): inside, stored as typed.
      {"B2 typed at its bound", kWWA, kValueB2, 115, EditOutcome::Stored, 115, b2, 0.115},
      {"B2", kWWA, kValueB2, 250, EditOutcome::Stored, 250, b2, 0.25},
      {"the same B2 again", kWWA, kValueB2, 180, EditOutcome::Unchanged, 180, b2, 0.18},
      {"cv1 above the largest cover", kWSC, kValueCv1, 85, EditOutcome::Stored, 80, cv1, 0.08},
      {"length", kWWA, kValueLength, 3.5, EditOutcome::Stored, 3.5, length, 3.5},
      {"length at 0.6", kWWA, kValueLength, 0.6, EditOutcome::Stored, 0.6, length, 0.6},
      {"length below 0.6 refused", kWWA, kValueLength, 0.5, EditOutcome::Refused, 2, length, 2.0},
      {"length above 1000 refused", kWWA, kValueLength, 1001, EditOutcome::Refused, 2, length, 2.0},
      {"length 0 refused", kWWA, kValueLength, 0, EditOutcome::Refused, 2, length, 2.0},
      {"NaN refused", kWWA, kValueB2, std::nan(""), EditOutcome::Refused, 180, b2, 0.18},
      {"vEd is a magnitude", kWSC, kValueVEd, -50, EditOutcome::Stored, 50, vz, 50},
      // The sign rule: d and e hogging (−|my|), f sagging (+|my|), c none.
      {"my slab–slab d", kSSD, kValueMy, 30, EditOutcome::Stored, -30, my, -30},
      {"my wall–slab e", kWSE, kValueMy, 30, EditOutcome::Stored, -30, my, -30},
      {"my slab–slab f", kSSF, kValueMy, -30, EditOutcome::Stored, 30, my, 30},
      {"my wall–slab c stores nothing", kWSC, kValueMy, 30, EditOutcome::Unchanged, 0, my, 0},
      // The corbel's height is stored as typed beyond GetLimits().minB2 … maxB2 (90 … 360 mm): the
      // corbel's geometry check names the limit. It stays above 0 (1 mm).
      {"corbel h above", kCOR, kValueB2, 400, EditOutcome::Stored, 400, b2, 0.4},
      {"corbel h below", kCOR, kValueB2, 50, EditOutcome::Stored, 50, b2, 0.05},
      {"corbel h 0", kCOR, kValueB2, 0, EditOutcome::Stored, 1, b2, 0.001},
      // lc, ac, al stay above 0 (1 mm).
      {"corbel lc 0", kCOR, kValueLc, 0, EditOutcome::Stored, 1, [](const CJoint& j) { return Corbel(j).lc; }, 0.001},
      {"corbel ac negative", kCOR, kValueAc, -5, EditOutcome::Stored, 1,
       [](const CJoint& j) { return Corbel(j).ac; }, 0.001},
      {"corbel al", kCOR, kValueAl, 60, EditOutcome::Stored, 60, [](const CJoint& j) { return Corbel(j).al; }, 0.06},
      {"corbel at above 20 mm", kCOR, kValueAt, 25, EditOutcome::Stored, 20,
       [](const CJoint& j) { return Corbel(j).at; }, 0.02},
      {"corbel cv3 and cvu together", kCOR, kValueCv3, 45, EditOutcome::Stored, 45,
       [](const CJoint& j) { return Corbel(j).cvu; }, 0.045},
      {"hU up to 1000 mm", kWSE, kValueHu, 1200, EditOutcome::Stored, 1000, [](const CJoint& j) { return j.hA; }, 1.0},
      {"hU not in slab–slab d", kSSD, kValueHu, 100, EditOutcome::Refused, 300, [](const CJoint& j) { return j.hA; }, 0.3},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewJoints joints;
    CJoint& joint = RequiredJoint(joints, c.system);
    const double before = ReadPageValue(joint, c.value);
    const EditResult result = ApplyPageEdit(joint, joint.ShearLine, c.value, c.typed, before);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_DOUBLE_EQ(result.shown, c.shown);
    EXPECT_DOUBLE_EQ(c.stored(joint), c.expected);
  }
}

TEST_F(SystemPageRulesTest, ShearForceStartsTheLineAndSetsTheCorbelsHorizontalForce) {
  NewJoints joints;
  CJoint& corbel = *joints.GetJoint(kCOR);
  ApplyPageEdit(corbel, corbel.ShearLine, kValueVEd, -50, 0);
  EXPECT_DOUBLE_EQ(corbel.vz, 50);
  EXPECT_DOUBLE_EQ(corbel.ShearLine.LValue, 50);
  EXPECT_DOUBLE_EQ(corbel.nx, 10);  // |0.2 × −50|
  // A spin step keeps them with vz.
  ASSERT_TRUE(ApplyPageSpin(corbel, corbel.ShearLine, kValueVEd, true));
  EXPECT_DOUBLE_EQ(corbel.vz, 55);
  EXPECT_DOUBLE_EQ(corbel.ShearLine.LValue, 55);
  EXPECT_DOUBLE_EQ(corbel.nx, 11);
}

TEST_F(SystemPageRulesTest, NormalForceStaysInsideItsLimits) {
  NewJoints joints;
  CJoint& joint = *joints.GetJoint(kWWA);
  const double upper = joint.GetMaxNormalForce();
  const double lower = joint.GetMinNormalForce(&joint.Element);
  ApplyPageEdit(joint, joint.ShearLine, kValueNx, upper + 100, 0);
  EXPECT_DOUBLE_EQ(joint.nx, upper - 0.001);
  // Below the minimum the page's lowest: the minimum plus 0.001, but no normal force at all
  // where the element carries no tension (minimum 0, the wall's cohesion lost under tension).
  const double lowest = lower <= 0.0 ? std::min(0.0, lower + 0.001) : lower + 0.001;
  ApplyPageEdit(joint, joint.ShearLine, kValueNx, lower - 100, joint.nx);
  EXPECT_DOUBLE_EQ(joint.nx, lowest);
  // The spin keeps the same bounds and does not move against its arrow.
  EXPECT_FALSE(ApplyPageSpin(joint, joint.ShearLine, kValueNx, false));
  EXPECT_DOUBLE_EQ(joint.nx, lowest);
}

struct SpinCase {
  const char* name;
  JointSystemCode system;
  PageValue value;
  std::function<void(CJoint&)> prepare;
  bool up;
  bool changed;
  std::function<double(const CJoint&)> stored;
  double expected;
};

TEST_F(SystemPageRulesTest, SpinsStepInWholeMillimetresWithinTheEditsBounds) {
  const auto b2 = [](const CJoint& j) { return j.B2; };
  const auto cv1 = [](const CJoint& j) { return j.cv1; };
  const auto cv2 = [](const CJoint& j) { return j.cv2; };
  const auto vz = [](const CJoint& j) { return j.vz; };
  const auto my = [](const CJoint& j) { return j.my; };
  const auto length = [](const CJoint& j) { return j.GetLength(); };
  const std::vector<SpinCase> cases = {
      {"B2 up", kWWA, kValueB2, [](CJoint&) {}, true, true, b2, 0.185},
      // 117.3 mm rounds to 117 before the step: 122 mm.
      {"B2 rounds first", kWWA, kValueB2, [](CJoint& j) { j.B2 = 0.1173; }, true, true, b2, 0.122},
      {"B2 stops at its minimum", kWWA, kValueB2, [](CJoint& j) { j.B2 = 0.117; }, false, true, b2, 0.115},
      // cv1 spins over the edit's range 20 … 80 mm (not 20 … 50).
      {"cv1 above 50", kWSC, kValueCv1, [](CJoint& j) { j.cv1 = 0.05; }, true, true, cv1, 0.055},
      {"cv1 at 80", kWSC, kValueCv1, [](CJoint& j) { j.cv1 = 0.08; }, true, false, cv1, 0.08},
      {"cv1 at 20", kWSC, kValueCv1, [](CJoint& j) { j.cv1 = 0.02; }, false, false, cv1, 0.02},
      // A value beyond the bound (from a file) never moves against the arrow.
      {"cv1 beyond, up", kWSC, kValueCv1, [](CJoint& j) { j.cv1 = 0.09; }, true, false, cv1, 0.09},
      {"cv1 beyond, down", kWSC, kValueCv1, [](CJoint& j) { j.cv1 = 0.09; }, false, true, cv1, 0.08},
      // cv2 up to GetLimits().maxCover (80 mm).
      {"cv2 at 78", kWSC, kValueCv2, [](CJoint& j) { j.cv2 = 0.078; }, true, true, cv2, 0.08},
      {"cv2 at 80", kWSC, kValueCv2, [](CJoint& j) { j.cv2 = 0.08; }, true, false, cv2, 0.08},
      {"corbel h up past 360", kCOR, kValueB2, [](CJoint& j) { j.B2 = 0.36; }, true, true, b2, 0.365},
      {"corbel h down past 90", kCOR, kValueB2, [](CJoint& j) { j.B2 = 0.09; }, false, true, b2, 0.085},
      {"length down to 0.6", kWWA, kValueLength, [](CJoint& j) { j.SetLength(0.65); }, false, true, length, 0.6},
      {"length up to 1000", kWWA, kValueLength, [](CJoint& j) { j.SetLength(999.95); }, true, true, length, 1000},
      {"corbel at 20", kCOR, kValueAt, [](CJoint& j) { j.GetCorbel()->at = 0.02; }, true, false,
       [](const CJoint& j) { return Corbel(j).at; }, 0.02},
      {"hU up", kWSE, kValueHu, [](CJoint&) {}, true, true, [](const CJoint& j) { return j.hA; }, 0.31},
      // vEd does not go below 0: from 3 the down arrow leaves 3.
      {"vEd from 3 down", kWSC, kValueVEd, [](CJoint& j) { j.vz = 3; }, false, false, vz, 3},
      {"vEd from 10 down", kWSC, kValueVEd, [](CJoint& j) { j.vz = 10; }, false, true, vz, 5},
      // The moment keeps its sign: f stops below 2, d and e above −2.
      {"my f down from 1", kSSF, kValueMy, [](CJoint& j) { j.my = 1; }, false, false, my, 1},
      {"my f down from 3", kSSF, kValueMy, [](CJoint& j) { j.my = 3; }, false, true, my, 1},
      {"my d up from -1", kSSD, kValueMy, [](CJoint& j) { j.my = -1; }, true, false, my, -1},
      {"my e up from -1", kWSE, kValueMy, [](CJoint& j) { j.my = -1; }, true, false, my, -1},
      {"my d down from -1", kSSD, kValueMy, [](CJoint& j) { j.my = -1; }, false, true, my, -3},
      {"corbel value in another system", kWWA, kValueLc, [](CJoint&) {}, true, false, b2, 0.18},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewJoints joints;
    CJoint& joint = RequiredJoint(joints, c.system);
    c.prepare(joint);
    EXPECT_EQ(ApplyPageSpin(joint, joint.ShearLine, c.value, c.up), c.changed);
    EXPECT_NEAR(c.stored(joint), c.expected, 1e-12);
  }
}

TEST(SystemPageStepTest, RoundsBeforeItSteps) {
  // An anchorage length of 0.57 m (570.4 mm) stepped up by 10 mm gives 580 mm.
  EXPECT_DOUBLE_EQ(StepValue(570.4, 10, true, 0, 1000, 1), 580);
  EXPECT_DOUBLE_EQ(StepValue(570.6, 10, false, 0, 1000, 1), 561);
  EXPECT_DOUBLE_EQ(StepValue(995, 10, true, 0, 1000, 1), 1000);
  EXPECT_DOUBLE_EQ(StepValue(1200, 10, true, 0, 1000, 1), 1200);
}

TEST(SystemPageControlsTest, EditsAndSpinsNameTheirValue) {
  PageValue value;
  ASSERT_TRUE(PageValueOfControl(kCtlB2Spin, value));
  EXPECT_EQ(value, kValueB2);
  ASSERT_TRUE(PageValueOfControl(kCtlMyEdit, value));
  EXPECT_EQ(value, kValueMy);
  EXPECT_EQ(EditOf(kValueCvr), kCtlCvrEdit);
  EXPECT_FALSE(PageValueOfControl(kCtlPerp, value));
}

// What the page says of a value it did not store as typed names the value and its range.
TEST(SystemPageMessageTest, NamesTheValueAndItsRange) {
  struct Case {
    const char* name;
    PageValue value;
    ValueNotice text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"B2 clamped", kValueB2, {ValueNoticeKind::Clamped, true, 115, 500, -50, 115, false, '.'},
       "B2: 115 \u2026 500 mm; -50 became 115."},
      {"B2 clamped, German", kValueB2, {ValueNoticeKind::Clamped, true, 115, 500, 900, 500, true, ','},
       "B2: 115 \u2026 500 mm; 900 wurde zu 500."},
      {"L refused", kValueLength, {ValueNoticeKind::Refused, true, 0.6, 1000, 0.2, 0, false, '.'},
       "L: 0.6 \u2026 1000 m; 0.2 was not taken."},
      {"L refused, German", kValueLength, {ValueNoticeKind::Refused, true, 0.6, 1000, 0.2, 0, true, ','},
       "L: 0,6 \u2026 1000 m; 0,2 wurde nicht \u00fcbernommen."},
      {"no number", kValueB2, {ValueNoticeKind::NotANumber, true, 115, 500, 0, 0, false, '.'},
       "B2: Enter a number, 115 \u2026 500 mm."},
      {"no number, no limits", kValueVEd, {ValueNoticeKind::NotANumber, false, 0, 0, 0, 0, true, ','},
       "vEd: Geben Sie eine Zahl ein."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageValueMessage(c.value, c.text), c.expected);
  }
}

}  // namespace
