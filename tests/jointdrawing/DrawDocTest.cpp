// What the joint drawings ask of their document: the selected joint and the shear view.
#include "JointDrawingFixture.h"

namespace {

using DrawDocTest = JointDrawingFixture;

TEST_F(DrawDocTest, SelectedJointIsTheJointAtSelJoint) {
  EXPECT_EQ(doc.GetSelJoint(), joints[kWSC].get());
  EXPECT_EQ(doc.GetCurrentJoint(), joints[kWSC].get());
  EXPECT_EQ(doc.GetSelJoint()->GetType(), JointSystemCode::kWallSlabC);
  doc.selJoint = kCOR;
  EXPECT_EQ(doc.GetSelJoint()->GetType(), JointSystemCode::kCorbel);
}

TEST_F(DrawDocTest, SelJointOutsideTheListSelectsNone) {
  for (int index : {-1, 7, 100}) {
    SCOPED_TRACE(index);
    doc.selJoint = index;
    EXPECT_EQ(doc.GetSelJoint(), nullptr);
    EXPECT_EQ(doc.GetCurrentJoint(), nullptr);
  }
  doc.selJoint = kWWA;
  doc.joints.clear();
  EXPECT_EQ(doc.GetCurrentJoint(), nullptr);
}

TEST_F(DrawDocTest, ShearReinforcementIsShownForBarsAndElementsUnderSwitch14) {
  struct Case {
    const char* name;
    int selJoint;
    int shearReinfType;
    bool switch14;
    bool shown;
  };
  const Case cases[] = {
      {"bars", 2, 1, true, true},
      {"QSR elements", 3, 4, true, true},
      {"no shear reinforcement", 2, 0, true, false},
      {"given asw", 2, 2, true, false},
      {"sized for vRd,max", 2, 3, true, false},
      {"switch 14 off", 2, 4, false, false},
      {"no selected joint", 7, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& j : joints) j->ShearReinfType = c.shearReinfType;
    doc.selJoint = c.selJoint;
    doc.displayFlags.Set(DisplayFlags::kShearView, c.switch14);
    EXPECT_EQ(doc.IsShearReinfShown(), c.shown);
  }
}

}  // namespace
