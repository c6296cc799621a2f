// What the joint drawings ask of their document: the selected joint and the shear view.
#include "JointDrawingFixture.h"

namespace {

using DrawDocTest = JointDrawingFixture;

TEST_F(DrawDocTest, SelectedJointIsTheJointAtSelJoint) {
  // GetSelJoint and GetCurrentJoint both resolve to the same joint object that GetJoint returns
  // for the fixture's selected system kWSC.
  EXPECT_EQ(doc.GetSelJoint(), doc.GetJoint(kWSC));
  EXPECT_EQ(doc.GetCurrentJoint(), doc.GetJoint(kWSC));
  EXPECT_EQ(doc.GetJoint(kWSC)->GetType(), JointSystemCode::kWallSlabC);
  EXPECT_EQ(doc.GetSelJoint()->GetType(), JointSystemCode::kWallSlabC);
  // Changing selJoint alone changes what GetSelJoint returns.
  doc.selJoint = kCOR;
  EXPECT_EQ(doc.GetSelJoint()->GetType(), JointSystemCode::kCorbel);
}

TEST_F(DrawDocTest, NoSelectedSystemOrAListWithoutItSelectsNone) {
  doc.selJoint = JointSystemCode::kNone;
  EXPECT_EQ(doc.GetSelJoint(), nullptr);
  EXPECT_EQ(doc.GetCurrentJoint(), nullptr);
  // A real system code now, yet the joint list is emptied, so the lookup finds nothing and yields
  // null.
  doc.selJoint = kWWA;
  doc.joints.clear();
  EXPECT_EQ(doc.GetCurrentJoint(), nullptr);
}

TEST_F(DrawDocTest, ShearReinforcementIsShownForBarsAndElementsUnderSwitch14) {
  struct Case {
    const char* name;
    JointSystemCode selJoint;
    int shearReinfType;
    bool switch14;
    bool shown;
  };
  // Only types 1 (bars) and 4 (QSR elements) show, and only with the shear view on and a joint
  // selected.
  const Case cases[] = {
      {"bars", kWSC, 1, true, true},
      {"QSR elements", kSSD, 4, true, true},
      {"no shear reinforcement", kWSC, 0, true, false},
      {"given asw", kWSC, 2, true, false},
      {"sized for vRd,max", kWSC, 3, true, false},
      {"switch 14 off", kWSC, 4, false, false},
      {"no selected joint", JointSystemCode::kNone, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every fixture joint gets the case's type, so the type holds whichever joint the case
    // selects.
    for (auto& j : joints) j->ShearReinfType = c.shearReinfType;
    doc.selJoint = c.selJoint;
    // The shear view flag is set per case, so no value carries over from the previous case.
    doc.displayFlags.Set(DisplayFlags::kShearView, c.switch14);
    EXPECT_EQ(doc.IsShearReinfShown(), c.shown);
  }
}

}  // namespace
