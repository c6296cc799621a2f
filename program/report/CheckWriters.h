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
  JointSystemCode system;
  Section full;
  Section fullWithShear;
  Section shortForm;
  Section shortWithShear;
};

// clang-format off
inline constexpr CheckWriter kCheckWriters[] = {
  {JointSystemCode::kWallWallA, &Protocol::WriteWallWallCheck, &Protocol::WriteWallWallCheck,  &Protocol::WriteWallWallCheckShort, &Protocol::WriteWallWallCheckShort},
  {JointSystemCode::kWallWallB, &Protocol::WriteWallWallCheck, &Protocol::WriteWallWallCheck,  &Protocol::WriteWallWallCheckShort, &Protocol::WriteWallWallCheckShort},
  {JointSystemCode::kWallSlabC, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {JointSystemCode::kSlabSlabD, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {JointSystemCode::kWallSlabE, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {JointSystemCode::kSlabSlabF, &Protocol::WriteSlabCheck,     &Protocol::WriteSlabShearCheck, &Protocol::WriteSlabCheckShort,     &Protocol::WriteSlabShearCheckShort},
  {JointSystemCode::kCorbel,    &Protocol::WriteCorbelCheck,   &Protocol::WriteCorbelCheck,    &Protocol::WriteCorbelCheckShort,   &Protocol::WriteCorbelCheckShort},
};
// clang-format on

static_assert(FollowsJointSystems(kCheckWriters), "one check writer per joint system, in code order");

// The writer of a system code; kNone is checked as a slab joint (the first wall–slab system).
constexpr const CheckWriter& CheckWriterOf(JointSystemCode system) {
  const CheckWriter* row = RowOfSystem(kCheckWriters, system);
  return row ? *row : *RowOfSystem(kCheckWriters, FirstOfFamily(JointFamily::kWallSlab)->code);
}

// The section of a joint with the shear-reinforcement kind given, full or short form.
constexpr CheckWriter::Section CheckSectionOf(JointSystemCode system, int shearReinfType, bool shortForm) {
  const CheckWriter& w = CheckWriterOf(system);
  const bool shear = shearReinfType != kShearReinfNone;
  if (shortForm) return shear ? w.shortWithShear : w.shortForm;
  return shear ? w.fullWithShear : w.full;
}
