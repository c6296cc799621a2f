#pragma once
// The command of each joint system and the ribbon gallery that offers it, one row per system
// of the registry (model/JointSystems.h), in code order. The dialog bar binds the commands,
// the ribbon fills its galleries and draws the glyphs from here.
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
  int command;        // selects the system
  int gallery;        // the ribbon gallery that offers it
  const char* glyph;  // the glyph of its command without a picture: its case letter
};

inline constexpr SystemCommand kSystemCommands[] = {
    {JointSystemCode::kWallWallA, cmd::kSystemA, kWallWallGallery, "a"},
    {JointSystemCode::kWallWallB, cmd::kSystemB, kWallWallGallery, "b"},
    {JointSystemCode::kWallSlabC, cmd::kSystemC, kSlabGallery, "c"},
    {JointSystemCode::kSlabSlabD, cmd::kSystemD, kSlabGallery, "d"},
    {JointSystemCode::kWallSlabE, cmd::kSystemE, kSlabGallery, "e"},
    {JointSystemCode::kSlabSlabF, cmd::kSystemF, kSlabGallery, "f"},
    {JointSystemCode::kCorbel, cmd::kSystemCorbel, kCorbelGallery, "K"},
};
static_assert(FollowsJointSystems(kSystemCommands), "one command per joint system, in code order");

// The row of a command; null for a command that selects no system.
constexpr const SystemCommand* FindSystemCommand(int command) {
  for (const SystemCommand& row : kSystemCommands)
    if (row.command == command) return &row;
  return nullptr;
}

}  // namespace ui
