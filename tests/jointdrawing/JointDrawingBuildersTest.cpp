// Each joint system of the registry has its drawing: the builder of its code makes a drawing
// that belongs to its row and answers while its row is selected; any other code has none.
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
    EXPECT_EQ(drawing->System(), &system);
  }
  EXPECT_EQ(MakeJointDrawing(JointSystemCode::kNone), nullptr);
}

}  // namespace
