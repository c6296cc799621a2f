#pragma once
// The fifteen display switches of a document (0 off, 1 on): what the joint drawings show.
// The document keeps four sets: the current one (what the drawings show), the user's saved
// one, the system preset and the shear preset. A default set holds the system preset.
#include <array>

struct DisplayFlags {
  // The switches by number, as the display commands and the drawings name them.
  enum Switch {
    kReinforcement = 0,     // reinforcement of the two members
    kShearDiagram = 1,      // shear-force diagram of the joint
    kElement = 2,           // product element in section (and in plan with kShearView)
    kElementText = 3,       // label texts of the product element
    kElementLabel = 4,      // the first three element labels in the shear preset
    kDimensions = 5,        // main dimensions of both sections
    kExtraDimensions = 6,   // additional dimensions
    kExtraText = 7,         // additional texts (covers, thicknesses)
    kLoads = 8,             // load arrows
    kShearHeading = 9,      // shear-reinforcement image: spacing chain, header, plan title
    kShearElements = 10,    // shear elements in section
    kShearElementDims = 11, // dimensions, texts and filled drawing of the shear elements
    kShearPlan = 12,        // bars and shear elements in plan
    kShearSpacing = 13,     // plan dimensions (spacing sQ)
    kShearView = 14,        // shear-reinforcement view
  };
  static constexpr int kCount = 15;

  unsigned char ShowReinforcement = 1;
  unsigned char ShowShearDiagram = 0;
  unsigned char ShowElement = 1;
  unsigned char ShowElementText = 1;
  unsigned char ShowElementLabel = 0;
  unsigned char ShowDimensions = 1;
  unsigned char ShowExtraDimensions = 1;
  unsigned char ShowExtraText = 1;
  unsigned char ShowLoads = 1;
  unsigned char ShowShearHeading = 0;
  unsigned char ShowShearElements = 1;
  unsigned char ShowShearElementDims = 0;
  unsigned char ShowShearPlan = 0;
  unsigned char ShowShearSpacing = 0;
  unsigned char ShowShearView = 0;

  bool operator==(const DisplayFlags&) const = default;

  // Switch n; false for a number outside 0 … 14.
  bool IsOn(int n) const { return n >= 0 && n < kCount && this->*kMembers[n] != 0; }
  // Sets switch n; a number outside 0 … 14 does nothing.
  void Set(int n, bool on) {
    if (n >= 0 && n < kCount) this->*kMembers[n] = on ? 1 : 0;
  }
  // Flips switch n (a display command).
  void Toggle(int n) { Set(n, !IsOn(n)); }

  // The presets: the system preset (the default set) and the shear-reinforcement preset.
  static DisplayFlags SystemPreset() { return DisplayFlags(); }
  static DisplayFlags ShearPreset() {
    DisplayFlags f;
    const std::array<unsigned char, kCount> values{1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    for (int n = 0; n < kCount; ++n) f.Set(n, values[n] != 0);
    return f;
  }

private:
  static constexpr std::array<unsigned char DisplayFlags::*, kCount> kMembers{
      &DisplayFlags::ShowReinforcement,  &DisplayFlags::ShowShearDiagram,    &DisplayFlags::ShowElement,
      &DisplayFlags::ShowElementText,    &DisplayFlags::ShowElementLabel,    &DisplayFlags::ShowDimensions,
      &DisplayFlags::ShowExtraDimensions, &DisplayFlags::ShowExtraText,      &DisplayFlags::ShowLoads,
      &DisplayFlags::ShowShearHeading,   &DisplayFlags::ShowShearElements,   &DisplayFlags::ShowShearElementDims,
      &DisplayFlags::ShowShearPlan,      &DisplayFlags::ShowShearSpacing,    &DisplayFlags::ShowShearView};
};
