// The joint-system registry: one row per system, numbered without gaps, each making a joint
// of its own code, and traits that agree with what the joints answer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/Joint.h"
#include "model/JointSystems.h"
#include "JointFixture.h"
#include "RequiredJoint.h"
#include "SystemTables.h"

namespace {

class JointSystemsTest : public JointFixture {};

// Each code finds its own row and no other code does; none has no row. (The numbers the
// document file stores for the codes: DocumentReaderTest.)
TEST_F(JointSystemsTest, CodesFindTheirRow) {
  int count = 0;
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    EXPECT_EQ(FindJointSystem(row.code), row);
    EXPECT_STREQ(FindJointSystem(row.code)->key.text, row.key.text);
    EXPECT_NE(row.code, JointSystemCode::kNone);
    int same = 0;
    for (const JointSystem& other : kJointSystems) same += other == row;
    EXPECT_EQ(same, 1);
    ++count;
  }
  EXPECT_EQ(count, kSystemCount);
  EXPECT_EQ(FirstJointSystem(), (*kJointSystems.begin()).code);
  EXPECT_EQ(JointSystemCode(), JointSystemCode::kNone);  // a code not given is none
  EXPECT_FALSE(FindJointSystem(JointSystemCode::kNone));
  EXPECT_EQ(MakeJointOfSystem(JointSystemCode::kNone), nullptr);
}

// A map or set keyed by a code keeps the rows' order, none before every row, whatever order
// the codes came in; the order is strict (no code before itself, never both ways).
// A test's message names a system by its row's short name, not by the bytes of its code;
// a joint a test requires of a document that lacks it fails the test naming the system and
// stops it (MissingJoint), where the null joint used ended the whole test program.
TEST(JointSystemsInTests, ACodePrintsAsItsShortName) {
  for (const JointSystem& system : kJointSystems) EXPECT_EQ(::testing::PrintToString(system.code), system.key.text);
  EXPECT_EQ(::testing::PrintToString(JointSystemCode::kNone), "none");
  EXPECT_EQ(::testing::PrintToString(*FindJointSystem(kCOR)), "COR");
}

TEST(JointSystemsInTests, AMissingJointFailsNamingItsSystem) {
  struct Holder {
    CJoint* GetJoint(JointSystemCode system) const { return system == kWSC ? joint.get() : nullptr; }
    JointSystemCode GetSelSystem() const { return selected; }
    std::unique_ptr<CJoint> joint = MakeJointOfSystem(kWSC);
    JointSystemCode selected = kWSC;
  } holder;
  EXPECT_EQ(&RequiredJoint(holder, kWSC), holder.joint.get());
  EXPECT_EQ(&SelectedJoint(holder), holder.joint.get());
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(RequiredJoint(holder, kCOR), MissingJoint), "no joint of the system COR");
  holder.selected = kCOR;
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(SelectedJoint(holder), MissingJoint), "no joint of the system COR");
  // Every system but the one the holder has, in row order.
  std::string others;
  for (const JointSystem& system : kJointSystems)
    if (system.code != kWSC) others += (others.empty() ? "" : ", ") + std::string(system.key.text);
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(RequireJointOfEverySystem(holder), MissingJoint), others.c_str());
  // A factory's joint: a code of no system has none.
  EXPECT_EQ(MadeJoint(kCOR)->GetType(), kCOR);
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(MadeJoint(JointSystemCode::kNone), MissingJoint), "no joint of the system none");
}

TEST_F(JointSystemsTest, MapsKeyedByACodeFollowTheRows) {
  std::vector<JointSystemCode> inRowOrder = {JointSystemCode::kNone};
  for (const JointSystem& row : kJointSystems) inRowOrder.push_back(row.code);
  std::map<JointSystemCode, int> places;
  std::set<JointSystemCode> codes;
  for (auto code = inRowOrder.rbegin(); code != inRowOrder.rend(); ++code) {
    places.emplace(*code, static_cast<int>(places.size()));
    codes.insert(*code);
  }
  std::vector<JointSystemCode> mapOrder, setOrder(codes.begin(), codes.end());
  for (const auto& [code, place] : places) mapOrder.push_back(code);
  EXPECT_EQ(mapOrder, inRowOrder);
  EXPECT_EQ(setOrder, inRowOrder);
  const std::less<JointSystemCode> before;
  for (std::size_t i = 0; i < inRowOrder.size(); ++i)
    for (std::size_t j = 0; j < inRowOrder.size(); ++j) {
      EXPECT_EQ(before(inRowOrder[i], inRowOrder[j]), i < j) << i << " " << j;
    }
  static_assert(std::less<JointSystemCode>()(JointSystemCode::kNone, FirstJointSystem()));
}

TEST_F(JointSystemsTest, EachSystemMakesAJointOfItsOwnCode) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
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
    JointSystemCode code;
    const char* key;
    JointFamily family;
    bool wall, moment, laps, stacks, shearPage, corbel;
    unsigned nameText, reportNameText;
  };
  static constexpr Case cases[] = {
      {JointSystemCode::kWallWallA, "WWA", JointFamily::kWallWall, true, false, false, false, false, false, 42, 152},
      {JointSystemCode::kWallWallB, "WWB", JointFamily::kWallWall, true, false, false, false, false, false, 43, 153},
      {JointSystemCode::kWallSlabC, "WSC", JointFamily::kWallSlab, true, true, false, true, true, false, 44, 154},
      {JointSystemCode::kSlabSlabD, "SSD", JointFamily::kSlabSlab, false, true, true, true, true, false, 45, 155},
      {JointSystemCode::kWallSlabE, "WSE", JointFamily::kWallSlab, true, true, true, true, true, false, 46, 156},
      {JointSystemCode::kSlabSlabF, "SSF", JointFamily::kSlabSlab, false, true, true, false, true, false, 47, 157},
      {JointSystemCode::kCorbel, "COR", JointFamily::kCorbel, true, false, false, false, false, true, 48, 48},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "one case per joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto row = FindJointSystem(c.code);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(std::string(row->key.text), c.key);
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
  EXPECT_FALSE(IsWallJoint(JointSystemCode::kNone));
  EXPECT_FALSE(IsWallWallJoint(JointSystemCode::kNone));
  EXPECT_FALSE(LapsBars(JointSystemCode::kNone));
  EXPECT_FALSE(IsBesideWallWall(JointSystemCode::kNone));
}

// What only some systems have is asked of the joint, and each answer follows the system's row:
// the corbel's own part for the corbel family, the interface of two element rows where the
// boxes lie at the covers, the lever arm's a1 and the cohesion over a2 where the traits say so.
TEST_F(JointSystemsTest, WhatOnlySomeSystemsHaveFollowsTheirRow) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    const std::unique_ptr<CJoint> joint = MadeJoint(row.code, &project);
    const CJoint& constJoint = *joint;
    EXPECT_EQ(joint->GetCorbel() != nullptr, row.IsCorbel());
    EXPECT_EQ(constJoint.GetCorbel(), joint->GetCorbel());
    const Montak& element = joint->Element;
    EXPECT_EQ(joint->GetTwoRowInterface(&element).has_value(), row.Has(kBoxesAtCovers));
    double p3 = 0.0;
    joint->GetElementPosition(&element, p3);
    EXPECT_EQ(joint->GetLeverArmA1(&element), row.Has(kLeverArmPlusA1) ? p3 : 0.0);
    EXPECT_EQ(joint->GetAdhesion(&element) != joint->GetSurfaceAdhesion(&element) ,
              row.Has(kSmoothBesideBox) && joint->GetA2(&element) > 0.0);
  }
}

// A moment fixes a joint only where the system takes one; a joint without moment is free.
// The limits of the members and covers, as the systems' definitions give them (m): B1 from
// 0.12 to 0.5, B2 from 0.115 to 0.5 and the covers from 0.02 to 0.08, except where a system
// says otherwise: wall–wall a B1 ≥ 0.115 (0.12 with a perpendicular member 1); wall–wall b
// B1 ≥ 0.18 (0.12 with it) and B2 ≥ 0.18; the wall–slab and slab–slab systems B1 ≤ 0.4, with
// B2 ≥ 0.1 for c and e and ≥ 0.18 for f (d keeps 0.115); the corbel B1 from 0.14 and its
// height B2 from 0.09 to 0.3601.
TEST_F(JointSystemsTest, LimitsOfEachSystem) {
  struct Case {
    JointSystemCode code;
    bool perp;
    double minB1, maxB1, minB2, maxB2;
  };
  constexpr Case cases[] = {
      {kWWA, false, 0.115, 0.5, 0.115, 0.5}, {kWWA, true, 0.12, 0.5, 0.115, 0.5},
      {kWWB, false, 0.18, 0.5, 0.18, 0.5},   {kWWB, true, 0.12, 0.5, 0.18, 0.5},
      {kWSC, false, 0.12, 0.4, 0.1, 0.5},    {kSSD, false, 0.12, 0.4, 0.115, 0.5},
      {kWSE, false, 0.12, 0.4, 0.1, 0.5},    {kSSF, false, 0.12, 0.4, 0.18, 0.5},
      {kCOR, false, 0.14, 0.5, 0.09, 0.3601}, {kCOR, true, 0.14, 0.5, 0.09, 0.3601},
  };
  static_assert(CoversJointSystems(cases, [](const Case& c) { return c.perp ? JointSystemCode::kNone : c.code; }),
                "every joint system without Perp");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FindJointSystem(c.code)->key.text) + (c.perp ? " Perp" : ""));
    const std::unique_ptr<CJoint> joint = MadeJoint(c.code, &project);
    joint->Perp = c.perp;
    const JointLimits limits = joint->GetLimits();
    EXPECT_EQ(limits.minB1, c.minB1);
    EXPECT_EQ(limits.maxB1, c.maxB1);
    EXPECT_EQ(limits.minB2, c.minB2);
    EXPECT_EQ(limits.maxB2, c.maxB2);
    EXPECT_EQ(limits.minCover, 0.02);
    EXPECT_EQ(limits.maxCover, 0.08);
    // Without an element the largest B2 is the system's (a small clear height: one box).
    joint->B2 = c.minB2;
    EXPECT_EQ(joint->GetMaxB2ForElement(nullptr), c.maxB2);
  }
  // A joint of no system: the base limits.
  const CJoint bare(&project);
  EXPECT_EQ(bare.GetLimits().minB1, 0.12);
  EXPECT_EQ(bare.GetLimits().minB2, 0.115);
  EXPECT_EQ(bare.GetLimits().maxB2, 0.5);
}

// What each system fixes of its anchorage, as the systems' definitions give it: the member
// the element is anchored in (wall–wall in member 2, in member 1 where it stands
// perpendicular; wall–slab and corbel in the wall, member 1, which the element's check counts
// only while the slab does not continue on both sides; slab–slab in member 2); α5 of lbd (2/3
// for wall–slab c while anchored in the wall, 1 where the slab continues beyond it; 2/3 for the
// corbel, which anchors in the corbel itself; else 1); z/a_l of vRd.h (wall–slab c and e: 0.9 without
// shear reinforcement, 2.0 with it; else 1); the laps of the slab systems in the bond their
// place in the slab gives, those in a wall in good bond; a size of 650 for every system.
TEST_F(JointSystemsTest, AnchorageFactsOfEachSystem) {
  struct Case {
    JointSystemCode code;
    bool inB2, inB2Perp;         // the anchorage's member is member 2 (AnchorsInB2)
    bool inB1, inB1SlabLeft;     // IsAnchoredInB1, plain and with SlabLeft
    bool inB1Perp;               // IsAnchoredInB1 with Perp
    double alpha5, alpha5SlabLeft;
    bool shifts;  // the resistances of the bar force take the shift a_l (GetShearShift)
    bool slabBond;  // its laps lie in a slab, in the bond their place gives
  };
  constexpr double kTwoThirds = 0.6666666666666666;
  constexpr Case cases[] = {
      {kWWA, true, false, false, false, true, 1.0, 1.0, false, false},
      {kWWB, true, false, false, false, true, 1.0, 1.0, false, false},
      {kWSC, false, false, true, false, true, kTwoThirds, 1.0, true, true},
      {kSSD, true, true, false, false, false, 1.0, 1.0, true, true},
      {kWSE, false, false, true, false, true, 1.0, 1.0, true, true},
      {kSSF, true, true, false, false, false, 1.0, 1.0, true, true},
      {kCOR, false, false, true, false, true, kTwoThirds, kTwoThirds, false, false},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "one case per joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(FindJointSystem(c.code)->key.text);
    const std::unique_ptr<CJoint> joint = MadeJoint(c.code, &project);
    joint->B1 = 0.3, joint->cv1 = 0.04, joint->B2 = 0.25, joint->cv2 = 0.03;
    EXPECT_EQ(joint->AnchorsInB2(), c.inB2);
    EXPECT_EQ(joint->GetAnchorThickness(), c.inB2 ? 0.25 : 0.3);
    EXPECT_EQ(joint->GetAnchorCover(), c.inB2 ? 0.03 : 0.04);
    EXPECT_EQ(joint->IsAnchoredInB1(), c.inB1);
    EXPECT_EQ(joint->GetAlpha5(), c.alpha5);
    // Without shear reinforcement a_l = d: z/a_l = z/d; a system without the shift takes 1.
    const ShearShift plain = joint->GetShearShift(&joint->Element);
    EXPECT_EQ(plain.applies, c.shifts);
    EXPECT_EQ(plain.laid, ShearShift::Laid::kNone);
    if (c.shifts) {
      EXPECT_GT(plain.d, 0.0);
      EXPECT_DOUBLE_EQ(plain.Ratio(), joint->GetLeverArm(&joint->Element) / joint->GetEffectiveDepth(&joint->Element, false));
    } else {
      EXPECT_EQ(plain.Ratio(), 1.0);
    }
    EXPECT_EQ(joint->GetSizeHint(), 650);
    // A slab of 250 mm: good bond wherever its bars lie (EN 1992-1-1, 8.4.2 (2), Figure 8.2 b));
    // the bond lengths in a wall keep good bond however thick it is.
    const Montak* element = &joint->Element;
    EXPECT_FALSE(joint->HasPoorBond(element));
    joint->B2 = 0.5;
    if (!c.slabBond) {
      EXPECT_FALSE(joint->HasPoorBond(element));
    }
    joint->B2 = 0.25;
    // A given asw lies along the whole joint, its truss at cot θ = 1: a_l = z/2.
    joint->ShearReinfType = kShearReinfGivenAsw;
    EXPECT_EQ(joint->GetShearShift(&joint->Element).Ratio(), c.shifts ? 2.0 : 1.0);
    joint->ShearReinfType = kShearReinfNone;
    joint->SlabLeft = true;
    EXPECT_EQ(joint->IsAnchoredInB1(), c.inB1SlabLeft);
    EXPECT_EQ(joint->GetAlpha5(), c.alpha5SlabLeft);
    joint->SlabLeft = false;
    joint->Perp = true;
    EXPECT_EQ(joint->AnchorsInB2(), c.inB2Perp);
    EXPECT_EQ(joint->IsAnchoredInB1(), c.inB1Perp);
  }
  // A joint of no system: anchored in member 1, not counted as anchored in B1, α5 = 1.
  const CJoint bare(&project);
  EXPECT_FALSE(bare.AnchorsInB2());
  EXPECT_FALSE(bare.IsAnchoredInB1());
  EXPECT_EQ(bare.GetAlpha5(), 1.0);
  EXPECT_EQ(bare.GetShearShift(nullptr).Ratio(), 1.0);
  EXPECT_FALSE(bare.HasPoorBond(nullptr));
}

TEST_F(JointSystemsTest, IsFixedFollowsTheMomentTrait) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    const std::unique_ptr<CJoint> joint = MadeJoint(row.code, &project);
    for (double my : {-5.0, 0.0, 0.000001, 12.5}) {
      SCOPED_TRACE(my);
      joint->my = my;
      EXPECT_EQ(joint->IsFixed(), row.takesMoment && std::fabs(my) > 0.00001);
    }
  }
  TestJoint unknown(JointSystemCode::kNone);
  unknown.my = 10.0;
  EXPECT_FALSE(unknown.IsFixed());
}

// The shear-reinforcement kinds a system allows: the systems with the shear page allow all
// five and design bars and QSR elements against the shear-force line; the others allow none
// and never use the line.
TEST_F(JointSystemsTest, ShearKindsAgreeWithTheJointsShearFunction) {
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    EXPECT_TRUE(row.AllowsShearKind(kShearReinfNone));
    EXPECT_FALSE(row.AllowsShearKind(-1));
    EXPECT_FALSE(row.AllowsShearKind(5));
    const std::unique_ptr<CJoint> joint = MadeJoint(row.code, &project);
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
    JointSystemCode code;
    const char* key;
    bool perp, slabLeft, b1, hogging, sagging, momentUnit, momentElement, support, supportSmooth, slabLabels;
  };
  static constexpr Case cases[] = {
      {JointSystemCode::kWallWallA, "WWA", true, false, true, false, false, false, false, false, false, false},
      {JointSystemCode::kWallWallB, "WWB", true, false, true, false, false, false, false, false, false, false},
      {JointSystemCode::kWallSlabC, "WSC", false, true, true, false, false, false, false, true, true, false},
      {JointSystemCode::kSlabSlabD, "SSD", false, false, false, true, false, false, false, false, false, false},
      {JointSystemCode::kWallSlabE, "WSE", false, true, true, true, false, true, true, true, false, false},
      {JointSystemCode::kSlabSlabF, "SSF", false, false, false, false, true, true, true, false, false, true},
      {JointSystemCode::kCorbel, "COR", false, true, true, false, false, false, false, false, false, false},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "one case per joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const JointSystem row = *FindJointSystem(c.code);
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
    JointSystemCode code;
    const char* entries;
    int firstCode;   // rough, entry 0
    int secondCode;  // rough, entry 1
  };
  static constexpr Case cases[] = {
      {JointSystemCode::kWallWallA, "T26", 26, 26},     {JointSystemCode::kWallWallB, "T23", 23, 23},
      {JointSystemCode::kWallSlabC, "T11,T06", 11, 6},  {JointSystemCode::kSlabSlabD, "T26", 26, 26},
      {JointSystemCode::kWallSlabE, "T11,T06", 11, 6},  {JointSystemCode::kSlabSlabF, "T23,T26", 23, 26},
      {JointSystemCode::kCorbel, "T39,T44", 45, 46},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "one case per joint system");
  for (const Case& c : cases) {
    const JointSystem row = *FindJointSystem(c.code);
    SCOPED_TRACE(row.key.text);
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
