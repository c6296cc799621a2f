// The joint model: defaults of the seven systems, setters, record, layout and element choice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/TextFile.h"
#include "model/JointCOR.h"
#include "model/JointRecord.h"
#include "model/JointSystems.h"
#include "JointFixture.h"
#include "ShearResultEdit.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

// Adds nothing to JointFixture, so every test below works on the fixture's project and context and
// on its helpers, such as MadeJoint, TestJoint, MakeElement and AddCatalogElement.
class CJointTest : public JointFixture {};

// Two joints compare equal by their inputs, the element's name, the standard lengths and the
// bar results; the bar diameter and spacing chosen for the element, the cover deviation, the
// shear-force line and the element itself take no part.
TEST_F(CJointTest, ComparesItsInputsAndBarResults) {
  // Each case names one member, gives a function that changes only that member, and says whether
  // operator== must notice the change.
  struct Case {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, so the table can be a const
    // array of aggregates.
    void (*change)(CJoint&);
    // True means the changed copy must compare unequal; false means the change must leave the two
    // joints equal.
    bool compared;
  };
  // The two standard-length flags go through SetStandardPieces, which takes the 1.2 m flag first
  // and then the 0.8 m flag. Each row passes the other flag's current value, so only one flag
  // moves. The bar results are reached through ChangeShearResult rather than as fields of the
  // joint.
  const Case cases[] = {
      {"Length", [](CJoint& j) { j.Length = 3.0; }, true},
      {"B1", [](CJoint& j) { j.B1 = 0.3; }, true},
      {"cv1", [](CJoint& j) { j.cv1 = 0.04; }, true},
      {"B2", [](CJoint& j) { j.B2 = 0.3; }, true},
      {"cv2", [](CJoint& j) { j.cv2 = 0.04; }, true},
      {"cv3", [](CJoint& j) { j.cv3 = 0.04; }, true},
      {"vz", [](CJoint& j) { j.vz = 10.0; }, true},
      {"nx", [](CJoint& j) { j.nx = 10.0; }, true},
      {"my", [](CJoint& j) { j.my = -1.0; }, true},
      {"hA", [](CJoint& j) { j.hA = 0.2; }, true},
      {"asw", [](CJoint& j) { j.asw = 0.002; }, true},
      {"ALType", [](CJoint& j) { j.ALType = 1; }, true},
      {"SFType", [](CJoint& j) { j.SFType = kSurfaceRough; }, true},
      {"ShearReinfType", [](CJoint& j) { j.ShearReinfType = kShearReinfGivenAsw; }, true},
      {"Perp", [](CJoint& j) { j.Perp = true; }, true},
      {"SlabLeft", [](CJoint& j) { j.SlabLeft = true; }, true},
      {"b4ds", [](CJoint& j) { j.b4ds = true; }, true},
      {"Dynamic", [](CJoint& j) { j.Dynamic = true; }, true},
      {"WithCorbelResist", [](CJoint& j) { j.WithCorbelResist = true; }, true},
      {"SL800", [](CJoint& j) { j.SetStandardPieces(j.Layout().StandardLength1200, true); }, true},
      {"StandardLength1200", [](CJoint& j) { j.SetStandardPieces(false, j.Layout().SL800); }, true},
      {"ElementName", [](CJoint& j) { j.ElementName = "T23 12-10"; }, true},
      {"SeldA", [](CJoint& j) { j.SetSeldA(0.01); }, true},
      {"BarCount", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarCount = 4; }); }, true},
      {"BarLineCount", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarLineCount = 2; }); }, true},
      {"sQ", [](CJoint& j) { j.SetSQ(0.1); }, true},
      {"BarSQ", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarSQ = 0.1; }); }, true},
      {"BarS", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarS = 0.1; }); }, true},
      {"BarDs", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarDs = 0.01; }); }, true},
      {"BarExtraAs", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarExtraAs = 0.0001; }); }, true},
      {"BarDsGiven", [](CJoint& j) { j.SetBarDsGiven(0.01); }, true},
      {"BarValid", [](CJoint& j) { ChangeShearResult(j, [](ShearResult& r) { r.BarValid = !r.BarValid; }); }, true},
      {"sele", [](CJoint& j) { j.sele = 0.1; }, false},
      {"selds", [](CJoint& j) { j.selds = 0.012; }, false},
      {"bCDev", [](CJoint& j) { j.bCDev = true; }, false},
      {"ShearLine", [](CJoint& j) { j.ShearLine.LValue = 55.0; }, false},
      {"Element", [](CJoint& j) { j.Element.ds = 0.02; }, false},
  };
  // The reference joint is bound to the fixture's project and is never changed, so each inequality
  // below comes from exactly one change.
  const CJoint joint(&project);
  // A plain copy must compare equal, which shows the copy constructor carries every compared
  // member.
  EXPECT_TRUE(joint == CJoint(joint));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a fresh copy, so changes never pile up from one case to the next.
    CJoint other(joint);
    c.change(other);
    // Both operators are checked, so != must stay the exact negation of == for every member.
    EXPECT_EQ(joint == other, !c.compared);
    EXPECT_EQ(joint != other, c.compared);
  }
}

// The default name for type 26 is set before the joint is built, because the constructor takes its
// element from that name; the type 11 entry shows the lookup picks by type.
TEST_F(CJointTest, NewJointHasTheDefaultsAndTheDefaultElementOfType26) {
  AddCatalogElement(MakeElement(11, "T11", "08-15", 0.008, 0.15));
  AddCatalogElement(MakeElement(26, "T26", "10-15", 0.010, 0.15));
  SetDefaultElementName(26, "T26 10-15");
  // A default-constructed joint belongs to no system, which is why GetType gives kNone.
  CJoint joint;
  EXPECT_EQ(joint.GetType(), JointSystemCode::kNone);
  EXPECT_DOUBLE_EQ(joint.Length, 2.0);
  EXPECT_DOUBLE_EQ(joint.B1, 0.22);
  EXPECT_DOUBLE_EQ(joint.B2, 0.18);
  EXPECT_DOUBLE_EQ(joint.hA, 0.3);
  EXPECT_DOUBLE_EQ(joint.asw, 0.001);
  EXPECT_EQ(joint.SFType, 3);
  EXPECT_TRUE(joint.Layout().StandardLength1200);
  EXPECT_FALSE(joint.Layout().SL800);
  EXPECT_FALSE(joint.WithCorbelResist);
  // The default spacing BarSQ of 0.2 is the value GetShearSpacing reports for kind 1 in
  // PlainQueriesBySystem.
  EXPECT_DOUBLE_EQ(joint.Shear().BarSQ, 0.2);
  // The base joint's check has no resistance, so the default element by name is taken.
  EXPECT_EQ(joint.Element.MontakType, 26);
  EXPECT_EQ(joint.ElementName, "T26 10-15");
}

// Three catalog entries of diameter 0.012, 0.014 and 0.016; the constructor copies only the first
// two.
TEST_F(CJointTest, NewJointTakesTheFirstTwoShearElementsOfTheCatalog) {
  for (double d : {0.012, 0.014, 0.016}) {
    auto q = std::make_unique<QSRS>();
    q->d = d;
    // The catalog takes ownership of each entry through the unique_ptr.
    context.QsrsCatalog.Add(std::move(q));
  }
  CJoint joint;
  EXPECT_DOUBLE_EQ(joint.Shear().GetQSRS(0)->d, 0.012);
  EXPECT_DOUBLE_EQ(joint.Shear().GetQSRS(1)->d, 0.014);
  // Place 2 keeps a default-constructed element, so the third catalog entry, 0.016, is not taken.
  EXPECT_DOUBLE_EQ(joint.Shear().GetQSRS(2)->d, QSRS().d);
}

TEST_F(CJointTest, SevenSystemsWithTheirCodesAndDefaults) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double B1, B2, cv2;
    bool withCorbelResist, wall, wallWall;
  };
  // Declared static constexpr so that the static_assert below can inspect the table at compile
  // time.
  static constexpr Case cases[] = {
      {"code 1", kWWA, 0.22, 0.18, 0.035, false, true, true},
      {"code 2", kWWB, 0.22, 0.30, 0.035, false, true, true},
      {"code 3", kWSC, 0.22, 0.18, 0.035, true, true, false},
      {"code 4", kSSD, 0.22, 0.18, 0.035, false, false, false},
      {"code 5", kWSE, 0.22, 0.18, 0.035, true, true, false},
      {"code 6", kSSF, 0.22, 0.18, 0.035, false, false, false},
      {"code 7", kCOR, 0.30, 0.30, 0.04, false, true, false},
  };
  // The check runs while compiling, so a table that HasOneRowPerJointSystem rejects stops the
  // build instead of failing a test.
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "the defaults of every joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MadeJoint returns an owning pointer to the joint of the given system, hence the -> access
    // below.
    const auto joint = MadeJoint(c.code);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(joint->GetType(), c.code);
    EXPECT_DOUBLE_EQ(joint->B1, c.B1);
    EXPECT_DOUBLE_EQ(joint->B2, c.B2);
    EXPECT_DOUBLE_EQ(joint->cv2, c.cv2);
    EXPECT_EQ(joint->WithCorbelResist, c.withCorbelResist);
    // By the table, kWWA, kWWB, kWSC, kWSE and kCOR are wall joints, and only kWWA and kWWB are
    // also wall–wall joints.
    EXPECT_EQ(IsWallJoint(c.code), c.wall);
    EXPECT_EQ(IsWallWallJoint(c.code), c.wallWall);
  }
  EXPECT_FALSE(IsWallJoint(JointSystemCode::kNone));
  // The corbel type has defaults of its own for cv3, sele, lc and cvu, on top of its row above.
  CJointCOR corbel;
  EXPECT_DOUBLE_EQ(corbel.cv3, 0.04);
  EXPECT_DOUBLE_EQ(corbel.sele, 0.25);
  EXPECT_DOUBLE_EQ(corbel.lc, 0.23);
  EXPECT_DOUBLE_EQ(corbel.cvu, 0.04);
}

// Switching one standard length on switches the other off and sets the element length to match.
TEST_F(CJointTest, StandardLengthSwitchesExcludeEachOther) {
  CJoint joint;
  joint.SetSL800(true);
  EXPECT_TRUE(joint.Layout().SL800);
  EXPECT_FALSE(joint.Layout().StandardLength1200);
  EXPECT_DOUBLE_EQ(joint.Element.L, 0.8);
  // Clearing SL800 does not switch the 1.2 m length back on, and the element keeps its 0.8 m.
  joint.SetSL800(false);  // changes nothing else
  EXPECT_FALSE(joint.Layout().StandardLength1200);
  EXPECT_DOUBLE_EQ(joint.Element.L, 0.8);
  joint.SetSL800(true);
  // Setting 1.2 m clears SL800 and sets the element length to 1.2.
  joint.SetStandardLength1200(true);
  EXPECT_FALSE(joint.Layout().SL800);
  EXPECT_DOUBLE_EQ(joint.Element.L, 1.2);
}

TEST_F(CJointTest, ShearElementPlacesZeroToNine) {
  CJoint joint;
  QSRS q;
  q.d = 0.02;
  // Place 9 is the highest valid index.
  joint.SetQSRS(9, q);
  EXPECT_DOUBLE_EQ(joint.Shear().GetQSRS(9)->d, 0.02);
  // Writes to indices outside 0 to 9 are dropped, and the loop below shows places 0 to 8 keep
  // their default elements.
  joint.SetQSRS(10, q);
  joint.SetQSRS(-1, q);
  EXPECT_EQ(joint.Shear().GetQSRS(10), nullptr);
  EXPECT_EQ(joint.Shear().GetQSRS(-1), nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(joint.Shear().GetQSRS(i)->d, QSRS().d);
}

TEST_F(CJointTest, PlainQueriesBySystem) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double my;
    int shearKind;
    bool fixed;
    double leverArmCover;
  };
  // kWSC counts as fixed with my 10 but not with my 0.000005. kSSD is fixed with a negative my,
  // while kWWA and kCOR are not fixed even with my 10. The lever-arm cover is cv2 (0.03) for kWSC
  // and kSSF and cv3 (0.04) for kWWA, kSSD and kCOR.
  const Case cases[] = {
      {"code 1, my 10.0", kWWA, 10.0, 0, false, 0.04}, {"code 3, my 10.0", kWSC, 10.0, 0, true, 0.03},
      {"code 3, my 0.000005", kWSC, 0.000005, 0, false, 0.03}, {"code 4, my -10.0", kSSD, -10.0, 0, true, 0.04},
      {"code 6, my 10.0", kSSF, 10.0, 0, true, 0.03}, {"code 7, my 10.0", kCOR, 10.0, 0, false, 0.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint(c.code);
    // cv2 and cv3 are given different values, so each row shows which cover GetLeverArmCover
    // takes.
    joint.cv2 = 0.03;
    joint.cv3 = 0.04;
    joint.my = c.my;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(joint.IsFixed(), c.fixed);
    EXPECT_DOUBLE_EQ(joint.GetLeverArmCover(), c.leverArmCover);
  }
  TestJoint joint(JointSystemCode::kWallWallA);
  // The cover allowance is 0.005 by default and becomes 0.01 once bCDev is set.
  EXPECT_DOUBLE_EQ(joint.GetCoverAllowance(), 0.005);
  joint.bCDev = true;
  EXPECT_DOUBLE_EQ(joint.GetCoverAllowance(), 0.01);
  // Kind 1 takes its spacing from the bar result BarSQ.
  joint.ShearReinfType = 1;
  EXPECT_DOUBLE_EQ(joint.GetShearSpacing(), 0.2);  // BarSQ
  // Kind 4 takes sQ from shear element place 0. The element is copied out, given sQ 0.35 and
  // written back with SetQSRS, and the spacing then reports that value.
  joint.ShearReinfType = 4;
  QSRS first = *joint.Shear().GetQSRS(0);
  first.sQ = 0.35;
  joint.SetQSRS(0, first);
  EXPECT_DOUBLE_EQ(joint.GetShearSpacing(), 0.35);
  // Kind 2 reports no spacing at all.
  joint.ShearReinfType = 2;
  EXPECT_DOUBLE_EQ(joint.GetShearSpacing(), 0.0);
}

// The answer depends on the system, on the element type passed in and, for kWSE, on whether the
// joint is fixed.
TEST_F(CJointTest, MomentJointBySystemAndElement) {
  const Montak momentType = MakeElement(26, "T26", "x", 0.01, 0.15);  // 26: a moment type
  const Montak plainType = MakeElement(11, "T11", "x", 0.01, 0.15);
  TestJoint d(kSSD), e(kWSE), f(kSSF), c(kWSC);
  // kSSF is a moment joint even with the plain type 11.
  EXPECT_TRUE(f.IsMomentJoint(&plainType));
  // kSSD needs a moment type: 26 qualifies, 11 does not, and with no element at all (nullptr) it
  // counts as a moment joint.
  EXPECT_TRUE(d.IsMomentJoint(&momentType));
  EXPECT_FALSE(d.IsMomentJoint(&plainType));
  EXPECT_TRUE(d.IsMomentJoint(nullptr));
  EXPECT_FALSE(e.IsMomentJoint(&momentType));  // not fixed
  e.my = 10.0;
  // A moment of 10 makes the kWSE joint fixed, and the moment type then makes it a moment joint.
  EXPECT_TRUE(e.IsMomentJoint(&momentType));
  c.my = 10.0;
  // kWSC stays no moment joint even when it is fixed and has a moment type.
  EXPECT_FALSE(c.IsMomentJoint(&momentType));
}

// ---------------------------------------------------------------------------------------
// Layout

TEST_F(CJointTest, LayoutTablesAtTheirBorders) {
  struct Case {
    const char* name;
    double L;
    bool sl800, standard1200;
    std::vector<double> pieces;
  };
  // The rows sit on both sides of each border where the piece count changes. With 0.8 m pieces,
  // 1.649 gives (1.649 − 0.0499)/0.8 = 1.9989 and two pieces, while 1.65 gives 2.0001 and three.
  // For a fitting piece, 0.6499 plus the 0.0001 tolerance reaches 0.65, but 0.6498 falls back to
  // the 0.6 minimum.
  const Case cases[] = {
      // 0.8 m: n = 1 + ⌊(L − 0.0499) / 0.8⌋
      {"1 + ⌊2.4376⌋ = 3", 2.0, true, false, {0.8, 0.8, 0.8}},
      {"1 + ⌊1.9989⌋ = 2", 1.649, true, false, {0.8, 0.8}},
      {"1 + ⌊2.0001⌋ = 3", 1.65, true, false, {0.8, 0.8, 0.8}},
      // 1.2 m: n = 1 + ⌊(L − 0.0499) / 1.2⌋
      {"1 + ⌊1.625⌋ = 2", 2.0, false, true, {1.2, 1.2}},
      {"1 + ⌊0.958⌋ = 1", 1.2, false, true, {1.2}},
      {"1 − trunc(0.0332) = 1", 0.01, false, true, {1.2}},
      // one fitting piece: cut down to 0.05 m with 0.1 mm tolerance, at least 0.6 m
      {"L 0.3", 0.3, false, false, {0.6}},
      {"L 0.62", 0.62, false, false, {0.6}},
      {"L 0.6498", 0.6498, false, false, {0.6}},
      {"L 0.6499", 0.6499, false, false, {0.65}},
      {"L 1.0", 1.0, false, false, {1.0}},
      {"L 1.2498", 1.2498, false, false, {1.2}},
      {"two equal pieces", 1.2499, false, false, {0.65, 0.65}},
      {"L 1.25", 1.25, false, false, {0.65, 0.65}},
      {"L 1.3999", 1.3999, false, false, {0.7, 0.7}},
      {"L 2.45", 2.45, false, false, {1.2, 1.2}},
      {"L 2.4998", 2.4998, false, false, {1.2, 1.2}},
      {"three equal pieces", 2.4999, false, false, {0.85, 0.85, 0.85}},
      {"L 3.0", 3.0, false, false, {1.0, 1.0, 1.0}},
      {"L 3.7498", 3.7498, false, false, {1.2, 1.2, 1.2}},
      // 1.2 m pieces first: n = 1 − trunc((L − 3.6001) / −1.2)
      {"n = 1, rest 2.55", 3.75, false, false, {1.2, 0.85, 0.85, 0.85}},
      {"n = 2, rest 2.5", 4.9, false, false, {1.2, 1.2, 0.85, 0.85, 0.85}},
      {"n = 1 − trunc(−1.1666) = 2, rest 2.6", 5.0, false, false, {1.2, 1.2, 0.85, 0.85, 0.85}},
      {"n = 1 − trunc(−1.9999) = 2, rest 3.6", 6.0, false, false, {1.2, 1.2, 1.2, 1.2, 1.2}},
  };
  // Each row builds a fresh joint bound to the fixture's project, since LayoutElements needs that
  // project's document.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.L);
    TestJoint joint;
    joint.SetProject(&project);
    joint.Length = c.L;
    joint.SetStandardPieces(c.standard1200, c.sl800);
    // ASSERT ends the row before piece lengths are read from a failed layout.
    ASSERT_TRUE(joint.LayoutElements());
    // The count is checked first, so the loop cannot index past the expected vector.
    ASSERT_EQ(joint.Layout().ElementLengths.GetCount(), static_cast<int>(c.pieces.size()));
    for (int i = 0; i < joint.Layout().ElementLengths.GetCount(); ++i)
      EXPECT_DOUBLE_EQ(joint.Layout().ElementLengths[i], c.pieces[static_cast<std::size_t>(i)]);
  }
}

TEST_F(CJointTest, LayoutCounts) {
  struct Case {
    const char* name;
    double L;
    bool sl800, standard1200;
    int standard, fitting;
    double last;
  };
  // The third row lays the same 1.2 m first piece as a standard layout, but without either flag
  // all four pieces count as fitting.
  const Case cases[] = {
      {"1.2, 1.2", 2.0, false, true, 2, 0, 1.2},
      {"0.8 × 3", 2.0, true, false, 3, 0, 0.8},
      {"1.2, 0.85 × 3: no standard pieces without the flags", 3.75, false, false, 0, 4, 0.85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint;
    joint.SetProject(&project);
    joint.Length = c.L;
    joint.SetStandardPieces(c.standard1200, c.sl800);
    joint.LayoutElements();
    EXPECT_EQ(joint.Layout().CountStandardElements(), c.standard);
    EXPECT_EQ(joint.Layout().CountFittingElements(), c.fitting);
    EXPECT_DOUBLE_EQ(joint.Layout().GetLastElementLength(), c.last);
  }
  // A joint that was never laid out has no standard pieces, and its last length is 0.0.
  TestJoint empty;
  EXPECT_EQ(empty.Layout().CountStandardElements(), 0);
  EXPECT_DOUBLE_EQ(empty.Layout().GetLastElementLength(), 0.0);
}

TEST_F(CJointTest, NoLayoutWithoutADocument) {
  TestJoint joint;
  joint.SetProject(&project);
  ASSERT_TRUE(joint.LayoutElements());
  // The document is removed after a first successful layout, and then the length is changed.
  project.Document = nullptr;
  joint.Length = 5.0;
  EXPECT_FALSE(joint.LayoutElements());
  // These two pieces come from the first layout of the default 2.0 m with 1.2 m pieces (1 +
  // ⌊1.625⌋ = 2), not from the 5.0 m set afterwards.
  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 2);  // the last layout stays
  // A joint bound to no project has no document either.
  TestJoint unbound;
  // With no project bound, the call fails and the layout stays empty.
  EXPECT_FALSE(unbound.LayoutElements());
  EXPECT_EQ(unbound.Layout().ElementLengths.GetCount(), 0);
}

TEST_F(CJointTest, AbsurdLengthsLayNoEndlessPieces) {
  TestJoint joint;
  joint.SetProject(&project);
  // A length of 1e12 m must not produce an unbounded number of pieces, with 1.2 m pieces here and
  // with fitting pieces below.
  joint.Length = 1.0e12;
  ASSERT_TRUE(joint.LayoutElements());
  EXPECT_LE(joint.Layout().ElementLengths.GetCount(), 10000);
  // Clearing the 1.2 m flag, with SL800 still at its default false, moves the layout onto the
  // fitting-piece path.
  joint.SetStandardPieces(false, joint.Layout().SL800);
  joint.LayoutElements();
  EXPECT_LE(joint.Layout().ElementLengths.GetCount(), 10000);
  joint.Length = -3.0;
  joint.LayoutElements();
  // A negative length falls back to a single piece, like the 0.3 m row in the table.
  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 1);  // one piece of at least 0.6 m
}

TEST_F(CJointTest, DesignLaysTheElements) {
  TestJoint joint;
  joint.SetProject(&project);
  joint.Length = 3.0;
  joint.SetStandardPieces(false, joint.Layout().SL800);
  // Design lays out the elements itself: 3.0 m without flags gives the three 1.0 m fitting pieces
  // of the table row for L 3.0.
  joint.Design();
  EXPECT_EQ(joint.Layout().CountFittingElements(), 3);
}

TEST_F(CJointTest, NameWithHeightRoundsToMillimetresBeforeCuttingToCentimetres) {
  struct Case {
    double B2;  // covers 0.035 and 0.035
    const char* name;
  };
  // The clear height is B2 less both covers, e.g. 0.18 − 0.07 = 0.11 m. Rounding to millimetres
  // first keeps floating-point error such as 0.10999… from costing a whole centimetre.
  const Case cases[] = {
      {0.18, "T03 x-110"},    // 0.10999… m: 110 mm, not 109 → 110
      {0.1849, "T03 x-110"},  // 0.1149 m: 114.9 mm → 115 mm → 110
      {0.30, "T03 x-230"},    // 0.23 m
      {0.2399, "T03 x-170"},  // 0.1699 m: 169.9 mm → 170 mm → 170
      {0.2348, "T03 x-160"},  // 0.1648 m: 164.8 mm → 165 mm → 160
  };
  for (const Case& c : cases) {
    // Only B2 is set, so the default covers of 0.035 decide the clear height.
    TestJoint joint;
    joint.B2 = c.B2;
    EXPECT_EQ(joint.GetNameWithHeight("T03 x"), c.name);
  }
}

// ---------------------------------------------------------------------------------------
// Element choice

class CJointElementChoiceTest : public JointFixture {
protected:
  // Type 26 gets two Ø8/150 elements, A and B, plus C with a different diameter; a type 11 element
  // named B has the same size. The default for type 26 is "T26 A".
  void SetUp() override {
    JointFixture::SetUp();
    first = AddCatalogElement(MakeElement(26, "T26", "A", 0.008, 0.15));
    AddCatalogElement(MakeElement(26, "T26", "C", 0.010, 0.15));  // other diameter
    last = AddCatalogElement(MakeElement(26, "T26", "B", 0.008, 0.15));
    AddCatalogElement(MakeElement(11, "T11", "B", 0.008, 0.15));  // other type
    SetDefaultElementName(26, "T26 A");
  }
  // A wall–slab joint of the project in which every element of 0.115 m passes its check.
  TestJoint MakeJoint() {
    // The joint's own element Z has the same type and size as A and B but is not in the catalog.
    TestJoint joint(JointSystemCode::kWallSlabC);
    joint.SetProject(&project);
    joint.Element = MakeElement(26, "T26", "Z", 0.008, 0.15);
    joint.ElementName = "T26 Z";
    return joint;
  }
  // Pointers into the catalog returned by AddCatalogElement, so results of FindElement can be
  // compared by address.
  Montak* first = nullptr;
  Montak* last = nullptr;
};

TEST_F(CJointElementChoiceTest, TheLastFittingCatalogElementWinsAndItsOwnNameIsStored) {
  TestJoint joint = MakeJoint();
  // Type, diameter and spacing leave A and B as candidates, and the one added last, B, is
  // returned.
  EXPECT_EQ(joint.FindElement(26, 0.008, 0.15, 0.32), last);
  // The selected element's own name is stored in ElementName.
  joint.SelectElement(0, 0, 0);
  EXPECT_EQ(joint.Element.Name, "B");
  // the name of the element taken, not the type's default "T26 A"
  EXPECT_EQ(joint.ElementName, "T26 B");
}

TEST_F(CJointElementChoiceTest, TheUsersOwnElementStaysWhileItFits) {
  TestJoint joint = MakeJoint();
  // The joint's own element is a copy of B with a changed lueist, so it can be told apart from the
  // catalog entry.
  joint.Element = *last;
  joint.Element.lueist = 0.45;  // the lap length the input page wrote in
  joint.ElementName = "T26 B";
  // The own element is returned by its own address, not the catalog's B, which is why its lueist
  // of 0.45 survives SelectElement.
  EXPECT_EQ(joint.FindElement(26, 0.008, 0.15, 0.45), &joint.Element);
  joint.SelectElement(0, 0, 0);
  EXPECT_DOUBLE_EQ(joint.Element.lueist, 0.45);
  EXPECT_EQ(joint.ElementName, "T26 B");
}

TEST_F(CJointElementChoiceTest, AnOwnElementThatNoLongerFitsGivesWayToTheNextCandidate) {
  TestJoint joint = MakeJoint();
  joint.Element = *last;
  joint.Element.lueist = 0.8;  // above luemax 0.7: "ls.max = 700"
  joint.ElementName = "T26 B";
  // Once the own element fails, the result is A, the first catalog element.
  EXPECT_EQ(joint.FindElement(26, 0.008, 0.15, 0.8), first);
}

TEST_F(CJointElementChoiceTest, AnOwnElementOfAnotherTypeIsNoCandidate) {
  TestJoint joint = MakeJoint();
  joint.Element = *last;
  // The own element keeps the name B but has type 11, so it is skipped and the catalog's B is
  // returned.
  joint.Element.MontakType = 11;
  joint.Element.lueist = 0.45;
  joint.ElementName = "T26 B";
  EXPECT_EQ(joint.FindElement(26, 0.008, 0.15, 0.45), last);
}

TEST_F(CJointElementChoiceTest, FallsBackToTheDefaultElementAndElseKeepsTheElement) {
  TestJoint joint = MakeJoint();
  joint.resistance = 0.0;  // no element passes ("vEd")
  // With no candidate passing, FindElement returns nullptr and SelectElement falls back to the
  // type's default name.
  EXPECT_EQ(joint.FindElement(26, 0.008, 0.15, 0.32), nullptr);
  joint.SelectElement(0, 0, 0);
  EXPECT_EQ(joint.ElementName, "T26 A");
  EXPECT_EQ(joint.Element.Name, "A");

  // The new default name matches no catalog entry, so the second joint has nothing to fall back to
  // and keeps its own element Z.
  SetDefaultElementName(26, "T26 missing");
  TestJoint other = MakeJoint();
  other.resistance = 0.0;
  other.SelectElement(0, 0, 0);
  EXPECT_EQ(other.ElementName, "T26 Z");
  EXPECT_EQ(other.Element.Name, "Z");
}

TEST_F(CJointElementChoiceTest, ElementForJointByTypeKeyAndSize) {
  TestJoint joint(JointSystemCode::kWallSlabC);
  const Montak element = MakeElement(26, "T26", "B", 0.008, 0.15);
  // The match is by type, name and size among catalog entries: B is found, while Q, which is not
  // in the catalog, gives nullptr.
  EXPECT_EQ(context.FindElementForJoint(element, joint), last);
  const Montak unknown = MakeElement(26, "T26", "Q", 0.008, 0.15);
  EXPECT_EQ(context.FindElementForJoint(unknown, joint), nullptr);
}

// ---------------------------------------------------------------------------------------
// Record

class CJointRecordTest : public JointFixture {
protected:
  // Writes only the joint record and returns its text, so whole lines can be compared.
  static std::string Line(const CJoint& joint) {
    TextWriter out;
    WriteJointRecord(joint, out);
    return out.Text();
  }
  // Opens a stream over the given text so that a record can be read back from it.
  static TextStream Stream(const std::string& text) {
    TextStream in;
    in.OpenText(text);
    return in;
  }
};

TEST_F(CJointRecordTest, WritesTheRecordLine) {
  TestJoint joint(JointSystemCode::kWallSlabC);
  joint.Element.MainName = "T26";
  joint.Element.Name = "12-10-15";
  joint.WithCorbelResist = true;
  // The line holds the system code, main name and name, then a tab, then values with six decimals
  // and flags as integers, each followed by a space.
  EXPECT_EQ(Line(joint),
            "3 T26 12-10-15\t2.000000 0.220000 0.035000 0.180000 0.035000 0.035000 0.000000 "
            "0.000000 0.000000 0.300000 10.000000 0.150000 0.008000 0 3 0 0 0 0 1 0 0 1 0 0 0 "
            "0.000000 ");
  // The expected tail differs from the line above only in its fifth integer, 0 becoming 1, once my
  // is 5.
  joint.my = 5.0;  // Fixed is written from my
  EXPECT_NE(Line(joint).find(" 0 3 0 0 1 0 1 0 0 1 0 0 0 "), std::string::npos);
}

TEST_F(CJointRecordTest, EmptyNamePartsAreWrittenAsNullEach) {
  TestJoint joint(JointSystemCode::kWallWallA);
  joint.Element.MainName = "T26";
  joint.Element.Name = "";
  // An empty part is written as Null, so the words after the name keep their places.
  EXPECT_EQ(Line(joint).substr(0, 11), "1 T26 Null\t");
  joint.Element.MainName = "";
  joint.Element.Name = "08-15";
  EXPECT_EQ(Line(joint).substr(0, 13), "1 Null 08-15\t");
  joint.Element.Name = "";
  joint.Length = 3.5;
  const std::string line = Line(joint);
  EXPECT_EQ(line.substr(0, 12), "1 Null Null\t");
  // read back, the words after the name stay in place
  TestJoint back(JointSystemCode::kWallWallA);
  // substr(2) drops the system code and its space, because ReadJointRecord starts at the name; the
  // other round trips do the same.
  TextStream in = Stream(line.substr(2));
  ASSERT_TRUE(ReadJointRecord(back, in, 2021.025));
  EXPECT_DOUBLE_EQ(back.Length, 3.5);
  // The placeholders come back literally as the name "Null Null", not as empty parts.
  EXPECT_EQ(back.ElementName, "Null Null");
}

// Every member is moved off its default, so == after reading back shows that each compared value
// survived.
TEST_F(CJointRecordTest, RoundTripKeepsEveryValue) {
  TestJoint joint(JointSystemCode::kWallSlabE);
  joint.Element.MainName = "T48";
  joint.Element.Name = "14-20-x";
  joint.ElementName = "T48 14-20-x";
  joint.Length = 4.25;
  joint.B1 = 0.3;
  joint.cv1 = 0.04;
  joint.B2 = 0.26;
  joint.cv2 = 0.03;
  joint.cv3 = 0.045;
  joint.vz = 55.5;
  joint.nx = -20.0;
  joint.my = -12.5;
  joint.hA = 0.15;
  joint.asw = 0.00125;
  joint.sele = 0.2;
  joint.selds = 0.014;
  joint.ALType = 2;
  joint.SFType = 1;
  joint.Perp = true;
  joint.SlabLeft = true;
  joint.Dynamic = true;
  joint.SetStandardPieces(false, true);
  joint.WithCorbelResist = true;
  joint.bCDev = true;
  joint.b4ds = true;
  joint.ShearReinfType = 4;
  joint.SetSQ(0.25);
  // The record of kWSE starts with its code 5.
  const std::string line = Line(joint);
  ASSERT_EQ(line.substr(0, 2), "5 ");
  TestJoint back(JointSystemCode::kWallSlabE);
  TextStream in = Stream(line.substr(2));
  ASSERT_TRUE(ReadJointRecord(back, in, 2021.025));
  EXPECT_TRUE(back == joint);
  EXPECT_EQ(back.ElementName, "T48 14-20-x");
  EXPECT_EQ(back.Element.MainName, "T48");
  // Written in cm²/m: 0.00125 m²/m × 10000 = 12.5.
  EXPECT_DOUBLE_EQ(back.asw, 0.00125);  // written 12.500000 cm²/m
  EXPECT_DOUBLE_EQ(back.sele, 0.2);
  EXPECT_DOUBLE_EQ(back.selds, 0.014);
  // sele, selds and bCDev are checked one by one because operator== leaves them out.
  EXPECT_TRUE(back.bCDev);
}

TEST_F(CJointRecordTest, OldFileVersionsSkipTheValuesTheyDidNotHave) {
  // Version 2020.0061: no cv3, vz, sele, selds, b4ds, sQ; SL800 and Conical present;
  // kind 1 of that time is kind 2 (given asw) now.
  const std::string record =
      "T26 A\t1.5 0.2 0.03 0.25 0.04 5 6 0.25 12 0 3 1 0 1 0 1 0 0 1 1 1";
  TestJoint joint(JointSystemCode::kWallSlabC);
  // b4ds is set before reading and ends false even though this version has no b4ds word, so the
  // reader sets it rather than keeping the old value.
  joint.b4ds = true;
  TextStream in = Stream(record);
  ASSERT_TRUE(ReadJointRecord(joint, in, 2020.0061));
  EXPECT_DOUBLE_EQ(joint.Length, 1.5);
  EXPECT_DOUBLE_EQ(joint.B1, 0.2);
  EXPECT_DOUBLE_EQ(joint.cv1, 0.03);
  EXPECT_DOUBLE_EQ(joint.B2, 0.25);
  EXPECT_DOUBLE_EQ(joint.cv2, 0.04);
  // Unlike b4ds, cv3 keeps its prior value when its word is missing.
  EXPECT_DOUBLE_EQ(joint.cv3, 0.035);  // default kept
  EXPECT_DOUBLE_EQ(joint.vz, 0.0);
  EXPECT_DOUBLE_EQ(joint.nx, 5.0);
  EXPECT_DOUBLE_EQ(joint.my, 6.0);
  EXPECT_DOUBLE_EQ(joint.hA, 0.25);
  EXPECT_DOUBLE_EQ(joint.asw, 0.0012);  // 12 cm²/m
  EXPECT_DOUBLE_EQ(joint.sele, 0.15);
  EXPECT_EQ(joint.SFType, 3);
  EXPECT_TRUE(joint.Perp);
  EXPECT_FALSE(joint.SlabLeft);
  EXPECT_FALSE(joint.Dynamic);
  // The record's SL800 word is 0 here, so only the 1.2 m flag stays on.
  EXPECT_TRUE(joint.Layout().StandardLength1200);
  EXPECT_FALSE(joint.Layout().SL800);
  EXPECT_TRUE(joint.WithCorbelResist);
  EXPECT_TRUE(joint.bCDev);
  EXPECT_FALSE(joint.b4ds);
  EXPECT_EQ(joint.ShearReinfType, 2);
}

TEST_F(CJointRecordTest, VersionGatesOfTheFlags) {
  struct Case {
    const char* name;
    double version;
    const char* tail;  // from Perp on
    bool sl800, bCDev;
    int kind;
  };
  const Case cases[] = {
      {"2020.0031: no SL800, the next word is Conical; kind 0 stays 0", 2020.0031, "0 0 0 0 1 1 1 1 0", false, true, 0},
      {"1.1: Conical but neither SL800 nor bCDev; kind 3 becomes 4", 1.1, "0 0 0 0 1 0 1 3", false, false, 4},
      {"1.02: no Conical either", 1.02, "0 0 0 0 1 1 3", false, false, 4},
      {"2021.025: everything, SL800 set", 2021.025, "0 0 0 0 0 1 0 1 1 0 3 0.3", true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.version);
    TestJoint joint(JointSystemCode::kWallSlabC);
    // SL800 and bCDev are set before reading, so each row shows whether the reader overwrites them
    // or leaves them.
    joint.SetStandardPieces(joint.Layout().StandardLength1200, true);
    joint.bCDev = true;
    // Versions above 2020.0151 write cv3, vz and two more values, so the head differs in length
    // and the same tail lands on the same members.
    const std::string head = c.version > 2020.0151 ? "T26 A 2 0.22 0.035 0.18 0.035 0.035 0 0 0 0.3 10 0.15 0.008 0 3 "
                                                   : "T26 A 2 0.22 0.035 0.18 0.035 0 0 0.3 10 0 3 ";
    TextStream in = Stream(head + c.tail);
    ASSERT_TRUE(ReadJointRecord(joint, in, c.version));
    EXPECT_EQ(joint.Layout().SL800, c.sl800);
    EXPECT_EQ(joint.bCDev, c.bCDev);
    EXPECT_EQ(joint.ShearReinfType, c.kind);
    // The record's corbel word is 1 in every head, so this holds whatever the version.
    EXPECT_TRUE(joint.WithCorbelResist);
  }
}

TEST_F(CJointRecordTest, ARecordThatEndsEarlyKeepsWhatWasRead) {
  TestJoint joint(JointSystemCode::kWallSlabC);
  TextStream in = Stream("T26 A 1.75 0.3");
  // Reading stops at the first missing word and returns false. Values read before that point stay;
  // the rest keep their defaults.
  EXPECT_FALSE(ReadJointRecord(joint, in, 2021.025));
  EXPECT_DOUBLE_EQ(joint.Length, 1.75);
  EXPECT_DOUBLE_EQ(joint.B1, 0.3);
  EXPECT_DOUBLE_EQ(joint.B2, 0.18);
  TestJoint broken(JointSystemCode::kWallSlabC);
  // The unreadable "x" stands where B1 belongs, so neither B1 nor cv1 is taken from the text.
  TextStream bad = Stream("T26 A 1.75 x 0.5");
  EXPECT_FALSE(ReadJointRecord(broken, bad, 2021.025));
  EXPECT_DOUBLE_EQ(broken.B1, 0.22);
  EXPECT_DOUBLE_EQ(broken.cv1, 0.035);
}

TEST_F(CJointRecordTest, CorbelAppendsItsSixValues) {
  CJointCOR corbel;
  corbel.Element.MainName = "T45";
  corbel.Element.Name = "8-25";
  corbel.ElementName = "T45 8-25";
  corbel.lc = 0.3;
  corbel.cvr = 0.03;
  corbel.cvu = 0.045;
  corbel.ac = 0.15;
  corbel.al = 0.06;
  corbel.at = 0.02;
  const std::string line = Line(corbel);
  // 63 characters are seven values of nine: the last base value, then cvr, cvu, lc, ac, al and at
  // in that order.
  EXPECT_EQ(line.substr(line.size() - 63),
            "0.000000 0.030000 0.045000 0.300000 0.150000 0.060000 0.020000 ");
  CJointCOR back;
  TextStream in = Stream(line.substr(2));
  ASSERT_TRUE(ReadJointRecord(back, in, 2021.025));
  EXPECT_TRUE(back == corbel);
  // A change to at after the round trip makes the corbels unequal, so at takes part in their
  // equality.
  corbel.at = 0.0;
  EXPECT_FALSE(back == corbel);

  // Version 0.9: no lc; ac, al, at follow cvu.
  CJointCOR old;
  TextStream oldIn = Stream("T45 x 2 0.3 0.035 0.3 0.04 0 0 0.3 10 0 3 0 0 0 0 1 0 0 0.03 0.045 0.15 0.06 0.02");
  ASSERT_TRUE(ReadJointRecord(old, oldIn, 0.9));
  // Version 0.9 has no lc, so lc keeps the corbel default of 0.23 while the other values are read.
  EXPECT_DOUBLE_EQ(old.lc, 0.23);
  EXPECT_DOUBLE_EQ(old.cvr, 0.03);
  EXPECT_DOUBLE_EQ(old.ac, 0.15);
  EXPECT_DOUBLE_EQ(old.at, 0.02);
}

// Differences in sele, selds and bCDev leave the joints equal, while a different ElementName or a
// given bar diameter does not.
TEST_F(CJointRecordTest, EqualityLeavesOutSpacingDiameterAndCoverDeviation) {
  TestJoint a(kWSC), b(kWSC);
  b.sele = 0.25;
  b.selds = 0.012;
  b.bCDev = true;
  EXPECT_TRUE(a == b);
  b.ElementName = "other";
  EXPECT_FALSE(a == b);
  TestJoint c(JointSystemCode::kWallSlabC);
  c.SetBarDsGiven(0.01);
  EXPECT_FALSE(a == c);
}

}  // namespace
