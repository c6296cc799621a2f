#pragma once
// The commands the ribbon's quick-access toolbar holds until the engineer changes it: New,
// Open, Save, Save As and Print. The settings fall back to them when a stored entry is
// missing or 0; the command ids of the menus and bars (ui/CommandIds.h) take these names
// from here, so that each number is written once.
namespace cmd {
inline constexpr int kFileNew2 = 33037;
inline constexpr int kFileOpen2 = 33038;
inline constexpr int kFileSave2 = 33039;
inline constexpr int kFileSaveAs2 = 33040;
inline constexpr int kFilePrintReport = 33053;
}  // namespace cmd

inline constexpr int kQuickAccessDefaults[] = {cmd::kFileNew2, cmd::kFileOpen2, cmd::kFileSave2, cmd::kFileSaveAs2,
                                               cmd::kFilePrintReport};
