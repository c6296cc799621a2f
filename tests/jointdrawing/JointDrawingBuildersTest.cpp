// Each joint system of the registry has its drawing: the builder of its code makes the
// drawing of its index; any other code has none.
#include <gtest/gtest.h>

#include <memory>

#include "jointdrawing/DrawCJoint.h"
#include "model/JointSystems.h"

namespace {

TEST(JointDrawingBuilders, EachSystemHasItsDrawing) {
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const std::unique_ptr<DrawCJoint> drawing = MakeJointDrawing(system.code);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->JointIndex(), system.index);
  }
  EXPECT_EQ(MakeJointDrawing(JointSystemCode::kNone), nullptr);
}

}  // namespace
