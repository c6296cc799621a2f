// Each joint system of the registry has its check writer: the wall–wall systems the
// wall–wall check, the corbel the corbel check, the slab systems the slab check without and
// the slab-shear check with shear reinforcement; full and short form alike.
#include <gtest/gtest.h>

#include "model/Joint.h"
#include "model/JointSystems.h"
#include "report/CheckWriters.h"

namespace {

TEST(CheckWriters, EachSystemHasTheCheckOfItsFamily) {
  using S = CheckWriter::Section;
  struct Case {
    S full, fullShear, shortForm, shortShear;
  };
  const Case wallWall = {&Protocol::WriteWallWallCheck, &Protocol::WriteWallWallCheck,
                         &Protocol::WriteWallWallCheckShort, &Protocol::WriteWallWallCheckShort};
  const Case slab = {&Protocol::WriteSlabCheck, &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,
                     &Protocol::WriteSlabShearCheckShort};
  const Case corbel = {&Protocol::WriteCorbelCheck, &Protocol::WriteCorbelCheck, &Protocol::WriteCorbelCheckShort,
                       &Protocol::WriteCorbelCheckShort};
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const Case& c = system.IsWallWall() ? wallWall : system.IsCorbel() ? corbel : slab;
    EXPECT_EQ(CheckWriterOf(system.code).system, system.code);
    for (int kind = kShearReinfNone; kind <= kShearReinfQsr; ++kind) {
      SCOPED_TRACE(kind);
      const bool shear = kind != kShearReinfNone;
      EXPECT_TRUE(CheckSectionOf(system.code, kind, false) == (shear ? c.fullShear : c.full));
      EXPECT_TRUE(CheckSectionOf(system.code, kind, true) == (shear ? c.shortShear : c.shortForm));
    }
  }
  // A joint of no system is checked as a slab joint, as the report always did.
  EXPECT_TRUE(CheckSectionOf(JointSystemCode::kNone, kShearReinfNone, false) == slab.full);
  EXPECT_TRUE(CheckSectionOf(JointSystemCode::kNone, kShearReinfBars, true) == slab.shortShear);
}

}  // namespace
