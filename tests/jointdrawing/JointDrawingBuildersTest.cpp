// Each joint system of the registry has its drawing: the builder of its code makes a drawing
// that belongs to its row and answers while its row is selected; any other code has none.
// Systems drawn alike share one builder; a drawing is made for a system or copied from one,
// never without a system.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "jointdrawing/DrawCJoint.h"
#include "model/JointSystems.h"

namespace {

// Only MakeJointDrawing makes a drawing, always of a system; a copy keeps the system.
static_assert(!std::is_default_constructible_v<DrawCJoint>);
static_assert(!std::is_constructible_v<DrawCJoint, const JointSystem&, const JointDrawingBuilder&>);
static_assert(std::is_copy_constructible_v<DrawCJoint>);

TEST(JointDrawingBuilders, EachSystemHasItsDrawing) {
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const std::unique_ptr<DrawCJoint> drawing = MakeJointDrawing(system.code);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->System(), system);
    EXPECT_EQ(drawing->Builder().system, system.code);
  }
  EXPECT_EQ(MakeJointDrawing(JointSystemCode::kNone), nullptr);
}

// Wall–wall a and the corbel place one box at half the eccentricity and show no plan;
// wall–slab c, slab–slab d and wall–slab e place their boxes by the clear height and show
// the plan; wall–wall b (two boxes) and slab–slab f (at the effective depth) are drawn as no
// other system is.
TEST(JointDrawingBuilders, SystemsDrawnAlikeShareTheirBuilder) {
  struct Case {
    JointSystemCode first, second;
    bool alike;
  };
  const Case cases[] = {
      {kWWA, kCOR, true},  {kWSC, kSSD, true},  {kWSC, kWSE, true},  {kWWA, kWWB, false},
      {kWWA, kWSC, false}, {kWSC, kSSF, false}, {kWWB, kSSF, false}, {kWWB, kCOR, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FindJointSystem(c.first)->key.text + std::string(" and ") + FindJointSystem(c.second)->key.text);
    const JointDrawingBuilder& first = MakeJointDrawing(c.first)->Builder();
    const JointDrawingBuilder& second = MakeJointDrawing(c.second)->Builder();
    EXPECT_EQ(first.placeElement == second.placeElement, c.alike);
    if (c.alike) {
      EXPECT_EQ(first.showsPlan, second.showsPlan);
    }
  }
  EXPECT_FALSE(MakeJointDrawing(kWWA)->Builder().showsPlan);
  EXPECT_TRUE(MakeJointDrawing(kWSC)->Builder().showsPlan);
  EXPECT_TRUE(MakeJointDrawing(kSSF)->Builder().showsPlan);
  EXPECT_FALSE(MakeJointDrawing(kWWB)->Builder().showsPlan);
}

}  // namespace
