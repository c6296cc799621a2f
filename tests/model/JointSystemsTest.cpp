// The joint-system registry: one row per system, numbered without gaps, each making a joint
// of its own code, and traits that agree with what the joints answer.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "model/Joint.h"
#include "model/JointSystems.h"
#include "JointFixture.h"

namespace {

class JointSystemsTest : public JointFixture {};

TEST_F(JointSystemsTest, CodesAndIndexesRunWithoutGapsAndFindTheirRow) {
  ASSERT_EQ(kSystemCount, 7);
  for (int i = 0; i < kSystemCount; ++i) {
    const JointSystem& row = kJointSystems[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.index, i);
    EXPECT_EQ(row.code, i + 1);
    EXPECT_EQ(FindJointSystem(row.code), &row);
    EXPECT_EQ(JointSystemAt(row.index), &row);
    EXPECT_EQ(SystemIndexOfCode(row.code), row.index);
  }
  for (int other : {-1, 0, kSystemCount + 1, 100}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(FindJointSystem(other), nullptr);
    EXPECT_EQ(MakeJointOfSystem(other), nullptr);
  }
  EXPECT_EQ(JointSystemAt(-1), nullptr);
  EXPECT_EQ(JointSystemAt(kSystemCount), nullptr);
}

TEST_F(JointSystemsTest, EachSystemMakesAJointOfItsOwnCode) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key);
    ASSERT_NE(row.make, nullptr);
    const std::unique_ptr<CJoint> made = row.make(&project);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), row.code);
    const std::unique_ptr<CJoint> byCode = MakeJointOfSystem(row.code);
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode->GetType(), row.code);
    EXPECT_NE(std::string(row.pictureFolder), "");
    EXPECT_EQ(std::string(row.pictureFolder).back(), '/');
    EXPECT_NE(std::string(row.helpTopic), "");
  }
}

// The traits, worked by hand from the systems' definitions (DBV cases a to f, the corbel).
TEST_F(JointSystemsTest, TraitsOfEachSystem) {
  struct Case {
    int code;
    const char* key;
    JointFamily family;
    bool wall, moment, laps, stacks, shearPage, corbel;
    unsigned nameText, reportNameText;
  };
  const Case cases[] = {
      {kSystemWallWallA, "WWA", JointFamily::kWallWall, true, false, false, false, false, false, 42, 152},
      {kSystemWallWallB, "WWB", JointFamily::kWallWall, true, false, false, false, false, false, 43, 153},
      {kSystemWallSlabC, "WSC", JointFamily::kWallSlab, true, true, false, true, true, false, 44, 154},
      {kSystemSlabSlabD, "SSD", JointFamily::kSlabSlab, false, true, true, true, true, false, 45, 155},
      {kSystemWallSlabE, "WSE", JointFamily::kWallSlab, true, true, true, true, true, false, 46, 156},
      {kSystemSlabSlabF, "SSF", JointFamily::kSlabSlab, false, true, true, false, true, false, 47, 157},
      {kSystemCorbel, "COR", JointFamily::kCorbel, true, false, false, false, false, true, 48, 48},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kSystemCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const JointSystem* row = FindJointSystem(c.code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->key), c.key);
    EXPECT_EQ(row->family, c.family);
    EXPECT_EQ(row->HasWall(), c.wall);
    EXPECT_EQ(IsWallJoint(c.code), c.wall);
    EXPECT_EQ(IsWallWallJoint(c.code), c.family == JointFamily::kWallWall);
    EXPECT_EQ(row->takesMoment, c.moment);
    EXPECT_EQ(row->lapsBars, c.laps);
    EXPECT_EQ(LapsBars(c.code), c.laps);
    EXPECT_EQ(row->stacksElements, c.stacks);
    EXPECT_EQ(row->shearPage, c.shearPage);
    EXPECT_EQ(row->IsCorbel(), c.corbel);
    EXPECT_EQ(row->CorbelPage(), c.corbel);
    EXPECT_EQ(row->nameText, c.nameText);
    EXPECT_EQ(row->reportNameText, c.reportNameText);
    EXPECT_EQ(IsBesideWallWall(c.code), c.family != JointFamily::kWallWall);
  }
  EXPECT_FALSE(IsWallJoint(0));
  EXPECT_FALSE(IsWallWallJoint(0));
  EXPECT_FALSE(LapsBars(0));
  EXPECT_FALSE(IsBesideWallWall(0));
}

// A moment fixes a joint only where the system takes one; a joint without moment is free.
TEST_F(JointSystemsTest, IsFixedFollowsTheMomentTrait) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key);
    const std::unique_ptr<CJoint> joint = row.make(&project);
    for (double my : {-5.0, 0.0, 0.000001, 12.5}) {
      SCOPED_TRACE(my);
      joint->my = my;
      EXPECT_EQ(joint->IsFixed(), row.takesMoment && std::fabs(my) > 0.00001);
    }
  }
  TestJoint unknown(0);
  unknown.my = 10.0;
  EXPECT_FALSE(unknown.IsFixed());
}

// The shear-reinforcement kinds a system allows: the systems with the shear page allow all
// five and design bars and QSR elements against the shear-force line; the others allow none
// and never use the line.
TEST_F(JointSystemsTest, ShearKindsAgreeWithTheJointsShearFunction) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(row.AllowsShearKind(kShearReinfNone));
    EXPECT_FALSE(row.AllowsShearKind(-1));
    EXPECT_FALSE(row.AllowsShearKind(5));
    const std::unique_ptr<CJoint> joint = row.make(&project);
    for (int kind = kShearReinfNone; kind <= kShearReinfQsr; ++kind) {
      SCOPED_TRACE(kind);
      EXPECT_EQ(row.AllowsShearKind(kind), kind == kShearReinfNone || row.shearPage);
      joint->ShearReinfType = kind;
      const bool lineKind = kind == kShearReinfBars || kind == kShearReinfQsr;
      EXPECT_EQ(joint->UsesShearFunction(), row.AllowsShearKind(kind) && lineKind);
    }
  }
}

// What each system's input page shows, worked by hand from the systems: the wall–wall
// systems a perpendicular member (and with it B1), the wall–slab systems and the corbel the
// slab-left box and B1, the moment joints the moment with its sign (d, e hogging; f sagging),
// the wall–slab systems the support height. The bits agree with the family and the traits.
TEST_F(JointSystemsTest, PageRowsOfEachSystem) {
  struct Case {
    int code;
    const char* key;
    bool perp, slabLeft, b1, hogging, sagging, momentUnit, momentElement, support, supportSmooth, slabLabels;
  };
  const Case cases[] = {
      {kSystemWallWallA, "WWA", true, false, true, false, false, false, false, false, false, false},
      {kSystemWallWallB, "WWB", true, false, true, false, false, false, false, false, false, false},
      {kSystemWallSlabC, "WSC", false, true, true, false, false, false, false, true, true, false},
      {kSystemSlabSlabD, "SSD", false, false, false, true, false, false, false, false, false, false},
      {kSystemWallSlabE, "WSE", false, true, true, true, false, true, true, true, false, false},
      {kSystemSlabSlabF, "SSF", false, false, false, false, true, true, true, false, false, true},
      {kSystemCorbel, "COR", false, true, true, false, false, false, false, false, false, false},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kSystemCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const JointSystem& row = *FindJointSystem(c.code);
    EXPECT_EQ(row.Shows(kPagePerp), c.perp);
    EXPECT_EQ(row.Shows(kPageSlabLeft), c.slabLeft);
    EXPECT_EQ(row.Shows(kPageB1), c.b1);
    EXPECT_EQ(row.Shows(kPageHogging), c.hogging);
    EXPECT_EQ(row.Shows(kPageSagging), c.sagging);
    EXPECT_EQ(row.Shows(kPageMomentUnit), c.momentUnit);
    EXPECT_EQ(row.Shows(kPageMomentElement), c.momentElement);
    EXPECT_EQ(row.Shows(kPageSupportHeight), c.support);
    EXPECT_EQ(row.Shows(kPageSupportSmooth), c.supportSmooth);
    EXPECT_EQ(row.Shows(kPageSlabLabels), c.slabLabels);
    // Agreement with the family and the traits.
    EXPECT_EQ(row.Shows(kPagePerp), row.IsWallWall());
    EXPECT_EQ(row.Shows(kPageB1), row.HasWall());
    if (c.hogging || c.sagging) {
      EXPECT_TRUE(row.takesMoment);
    }
    EXPECT_FALSE(c.hogging && c.sagging);
    if (c.support) {
      EXPECT_EQ(row.family, JointFamily::kWallSlab);
    }
    // Its element pictures and element types.
    EXPECT_FALSE(row.pictures.empty());
    ASSERT_NE(row.elementTypes, nullptr);
  }
}

// The element types each row's rules offer for a joint whose flags are all off: the first
// entry preselected, the code of each entry as the page designs it (rough surface), worked
// by hand from the systems' catalogs.
TEST_F(JointSystemsTest, ElementTypesOfEachRowForAPlainJoint) {
  struct Case {
    int code;
    const char* entries;
    int firstCode;   // rough, entry 0
    int secondCode;  // rough, entry 1
  };
  const Case cases[] = {
      {kSystemWallWallA, "T26", 26, 26},     {kSystemWallWallB, "T23", 23, 23},
      {kSystemWallSlabC, "T11,T06", 11, 6},  {kSystemSlabSlabD, "T26", 26, 26},
      {kSystemWallSlabE, "T11,T06", 11, 6},  {kSystemSlabSlabF, "T23,T26", 23, 26},
      {kSystemCorbel, "T39,T44", 45, 46},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kSystemCount));
  for (const Case& c : cases) {
    const JointSystem& row = *FindJointSystem(c.code);
    SCOPED_TRACE(row.key);
    const ElementTypeFlags plain;
    const ElementTypeList list = row.elementTypes->list(plain);
    std::string entries;
    for (const std::string& key : list.keys) entries += (entries.empty() ? "" : ",") + key;
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(row.elementTypes->code(plain, false, 0), c.firstCode);
    EXPECT_EQ(row.elementTypes->code(plain, false, 1), c.secondCode);
  }
}

}  // namespace
