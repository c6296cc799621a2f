#pragma once
// The command of each joint system and the ribbon gallery that offers it, one row per system
// of the registry (model/JointSystems.h), in code order. A system's command is said here
// once: its id and its name. The command table takes its row from here (CommandTable.cpp),
// the dialog bar binds the commands, the ribbon fills its galleries and draws the glyphs from
// here. Its strings are the command string tables' (one line in each language's); the items
// of the joint-system menu in both menus.xrc are written from these rows and those strings by
// tools/make_system_menus.py (its --check is a test).
#include <iterator>

#include "model/JointSystems.h"
#include "ui/CommandIds.h"

namespace ui {

// The three galleries of the ribbon.
inline constexpr int kWallWallGallery = cmd::kGalleryAlong;
inline constexpr int kSlabGallery = cmd::kGalleryAcross;
inline constexpr int kCorbelGallery = cmd::kGalleryCorbel;
inline constexpr int kSystemGalleries[] = {kWallWallGallery, kSlabGallery, kCorbelGallery};

struct SystemCommand {
  JointSystemCode system;
  int command;        // its id, which selects the system (menus, string tables, ribbon)
  const char* name;   // its name in the command table
  int gallery;        // the ribbon gallery that offers it
  const char* glyph;  // the glyph of its command without a picture: its case letter
};

inline constexpr SystemCommand kSystemCommands[] = {
    {JointSystemCode::kWallWallA, 32811, "System a", kWallWallGallery, "a"},
    {JointSystemCode::kWallWallB, 32812, "System b", kWallWallGallery, "b"},
    {JointSystemCode::kWallSlabC, 32813, "System c", kSlabGallery, "c"},
    {JointSystemCode::kSlabSlabD, 32818, "System d", kSlabGallery, "d"},
    {JointSystemCode::kWallSlabE, 32815, "System e", kSlabGallery, "e"},
    {JointSystemCode::kSlabSlabF, 32816, "System f", kSlabGallery, "f"},
    {JointSystemCode::kCorbel, 32817, "Corbel", kCorbelGallery, "K"},
};
static_assert(FollowsJointSystems(kSystemCommands), "one command per joint system, in code order");

// The row of a command; null for a command that selects no system.
constexpr const SystemCommand* FindSystemCommand(int command) {
  for (const SystemCommand& row : kSystemCommands)
    if (row.command == command) return &row;
  return nullptr;
}
// The command that selects a system; 0 for kNone.
constexpr int CommandOfSystem(JointSystemCode system) {
  const SystemCommand* row = RowOfSystem(kSystemCommands, system);
  return row ? row->command : 0;
}

}  // namespace ui
