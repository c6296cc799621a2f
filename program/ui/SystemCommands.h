#pragma once
// The command of each joint system and the ribbon gallery that offers it, one row per system
// of the registry (model/JointSystems.h), in code order. The dialog bar binds the commands,
// the ribbon fills its galleries and draws the glyphs from here.
#include <iterator>

#include "model/JointSystems.h"

namespace ui {

// The three galleries of the ribbon.
inline constexpr int kWallWallGallery = 32950;
inline constexpr int kSlabGallery = 33045;
inline constexpr int kCorbelGallery = 33046;
inline constexpr int kSystemGalleries[] = {kWallWallGallery, kSlabGallery, kCorbelGallery};

struct SystemCommand {
  int system;         // code
  int command;        // selects the system
  int gallery;        // the ribbon gallery that offers it
  const char* glyph;  // the glyph of its command without a picture: its case letter
};

inline constexpr SystemCommand kSystemCommands[] = {
    {kSystemWallWallA, 32811, kWallWallGallery, "a"}, {kSystemWallWallB, 32812, kWallWallGallery, "b"},
    {kSystemWallSlabC, 32813, kSlabGallery, "c"},     {kSystemSlabSlabD, 32818, kSlabGallery, "d"},
    {kSystemWallSlabE, 32815, kSlabGallery, "e"},     {kSystemSlabSlabF, 32816, kSlabGallery, "f"},
    {kSystemCorbel, 32817, kCorbelGallery, "K"},
};
static_assert(FollowsJointSystems(kSystemCommands), "one command per joint system, in code order");

// The row of a command; null for a command that selects no system.
constexpr const SystemCommand* FindSystemCommand(int command) {
  for (const SystemCommand& row : kSystemCommands)
    if (row.command == command) return &row;
  return nullptr;
}

}  // namespace ui
