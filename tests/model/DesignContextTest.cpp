// The design context: a test builds one without the application object and designs with it;
// contexts are current one at a time.
#include <gtest/gtest.h>

#include <memory>

#include "JointFixture.h"
#include "model/DesignContext.h"
#include "model/JointWSC.h"
#include "TestDesignContext.h"

namespace {

// A wall–slab joint c designed in a context of its own: the materials are the context's, the
// document and the shear-force line those of the project the joint is bound to, and nothing
// else is needed.
//
// B2 0.25, covers 0.035, length 2.0 (standard pieces of 1.2 m), box of code 11 (B 0.085,
// Ø8 at 0.15) centred 0.0825 from each face; shear bars against 80 kN/m over the first 0.5 m:
// d = 0.25 − 0.0825 − 0.0125 − 0.004 = 0.151, z = min(0.151 − 0.035 − 0.03, 0.9·0.151) = 0.086,
// fyd = 500/1.15 = 434.783. Bars Ø8 at s = 0.15 (s,max = min(0.7·0.25, 0.3) = 0.175) and
// sQ = 0.15: asw = 0.008²·π/4/0.15/0.15 = 2.23402e-3 m²/m, 2.23402e-3·0.086·434.783·1000 =
// 83.53 kN/m ≥ 80 (sQ 0.25 and 0.20 give 50.12 and 62.65); bars along 0.5 m:
// trunc((0.5 − 0.075 − 0.001)/0.15) + 2 = 4. Pieces: 1 − trunc((2.0 − 0.0499)/−1.2) = 2.
TEST(DesignContextTest, AContextWithoutTheApplicationDesignsAJoint) {
  TestDesignContext context;
  AddTestMaterials(context);
  FakeDocument document;
  ProjectDesign project;
  project.Document = &document;

  CJointWSC joint;
  joint.SetProject(&project);
  joint.ShearLine.SetLValue(80.0);
  joint.ShearLine.SetLength(0.5);
  joint.B2 = 0.25;
  joint.Length = 2.0;
  joint.ShearReinfType = 1;
  joint.vz = 80.0;  // typed for the joint: its vz and the line's value
  GiveElement(joint, MakeBox(11, "085-08-15", 0.085, 0.06, 0.03, 0.008, 0.15, 0.2, 0.5));
  joint.Design();

  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 2);
  EXPECT_DOUBLE_EQ(joint.Layout().ElementLengths[0], 1.2);
  ASSERT_TRUE(joint.Shear().BarValid);
  EXPECT_DOUBLE_EQ(joint.Shear().BarDs, 0.008);
  EXPECT_DOUBLE_EQ(joint.Shear().BarS, 0.15);
  EXPECT_DOUBLE_EQ(joint.Shear().BarSQ, 0.15);
  EXPECT_EQ(joint.Shear().BarCount, 4);
  EXPECT_NEAR(joint.GetShearReinfResistance(&joint.Element, nullptr, true), 83.533, 0.01);
}

TEST(DesignContextTest, ContextsAreCurrentOneAtATime) {
  TestDesignContext outer;
  EXPECT_EQ(&theDesignContext(), &outer);
  {
    TestDesignContext inner;
    EXPECT_EQ(&theDesignContext(), &inner);
    inner.GetDesignSettings().DesignCode = kDesignCodeSia;
    EXPECT_EQ(outer.GetDesignSettings().DesignCode, kDesignCodeEurocode);  // each holds its own
  }
  EXPECT_EQ(&theDesignContext(), &outer);

  // A context that ends while it is current leaves the default context current, never a
  // context that no longer exists.
  auto ending = std::make_unique<DesignContext>();
  DesignContext* before = SetDesignContext(ending.get());
  EXPECT_EQ(before, &outer);
  ending.reset();
  EXPECT_NE(&theDesignContext(), &outer);
  EXPECT_EQ(theDesignContext().ConcreteList.GetCount(), 0);
  SetDesignContext(&outer);
}

}  // namespace
