#pragma once
// The verification section of each joint system, by system code: the full and the short
// form, each without and with shear reinforcement. One row per system of the registry
// (model/JointSystems.h), in code order.
#include <iterator>

#include "model/Joint.h"
#include "model/JointSystems.h"
#include "report/Protocol.h"

struct CheckWriter {
  using Section = void (Protocol::*)(const ReportContext&);
  int system;
  Section full;
  Section fullWithShear;
  Section shortForm;
  Section shortWithShear;
};

// clang-format off
inline constexpr CheckWriter kCheckWriters[] = {
  {kSystemWallWallA, &Protocol::WriteWallWallCheck, &Protocol::WriteWallWallCheck,  &Protocol::WriteWallWallCheckShort, &Protocol::WriteWallWallCheckShort},
  {kSystemWallWallB, &Protocol::WriteWallWallCheck, &Protocol::WriteWallWallCheck,  &Protocol::WriteWallWallCheckShort, &Protocol::WriteWallWallCheckShort},
  {kSystemWallSlabC, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {kSystemSlabSlabD, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {kSystemWallSlabE, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {kSystemSlabSlabF, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {kSystemCorbel,    &Protocol::WriteCorbelCheck,   &Protocol::WriteCorbelCheck,    &Protocol::WriteCorbelCheckShort,   &Protocol::WriteCorbelCheckShort},
};
// clang-format on

static_assert(FollowsJointSystems(kCheckWriters), "one check writer per joint system, in code order");

// The writer of a system code; any other code is checked as a slab joint (system c).
constexpr const CheckWriter& CheckWriterOf(int system) {
  const JointSystem* row = FindJointSystem(system);
  return kCheckWriters[row ? row->index : kWSC];
}

// The section of a joint with the shear-reinforcement kind given, full or short form.
constexpr CheckWriter::Section CheckSectionOf(int system, int shearReinfType, bool shortForm) {
  const CheckWriter& w = CheckWriterOf(system);
  const bool shear = shearReinfType != kShearReinfNone;
  if (shortForm) return shear ? w.shortWithShear : w.shortForm;
  return shear ? w.fullWithShear : w.full;
}
