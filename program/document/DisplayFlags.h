#pragma once
// The fifteen display switches of a document: what the joint drawings show. The document
// keeps four sets: the current one (what the drawings show now), the user's own choice
// (changed only by the toggle commands), and the presets of the system page and of the
// shear-reinforcement page. The switches are not stored in the document file.
#include <array>
#include <cstddef>

struct DisplayFlags {
  // Switch indexes, in the order of the fields.
  enum Switch {
    kShowReinforcement = 0,
    kShowShearDiagram,
    kShowElement,
    kShowElementText,
    kShowElementLabel,
    kShowDimensions,
    kShowExtraDimensions,
    kShowExtraText,
    kShowLoads,
    kShowShearHeading,
    kShowShearElements,
    kShowShearElementDims,
    kShowShearPlan,
    kShowShearSpacing,
    kShowShearView,
    kSwitchCount
  };

  // The system preset.
  DisplayFlags() = default;
  bool operator==(const DisplayFlags& other) const = default;

  // The presets of the system page and of the shear-reinforcement page.
  static DisplayFlags SystemPreset() { return DisplayFlags(); }
  static DisplayFlags ShearPreset() {
    DisplayFlags f;
    f.Set({1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    return f;
  }

  // A switch by its index; Get gives false outside 0 … 14, Set changes nothing there.
  bool Get(int index) const { return IsIndex(index) && this->*kFields[static_cast<std::size_t>(index)]; }
  void Set(int index, bool on) {
    if (IsIndex(index)) this->*kFields[static_cast<std::size_t>(index)] = on;
  }
  static bool IsIndex(int index) { return index >= 0 && index < kSwitchCount; }

  bool ShowReinforcement = true;     // reinforcement of both members
  bool ShowShearDiagram = false;     // shear-force diagram (systems with the shear-force line)
  bool ShowElement = true;           // section of the product element (its plan with 14)
  bool ShowElementText = true;       // the ten label texts of the element
  bool ShowElementLabel = false;     // the first three of those labels
  bool ShowDimensions = true;        // main dimensions of both sections
  bool ShowExtraDimensions = true;   // additional dimensions
  bool ShowExtraText = true;         // additional texts (covers, thicknesses)
  bool ShowLoads = true;             // load arrows
  bool ShowShearHeading = false;     // heading of the left section, shear-bar dimensions
  bool ShowShearElements = true;     // section of the shear-reinforcement elements
  bool ShowShearElementDims = false; // their dimensions
  bool ShowShearPlan = false;        // their plan and the rows of shear bars
  bool ShowShearSpacing = false;     // spacing dimension of the shear reinforcement
  bool ShowShearView = false;        // shear-reinforcement view

private:
  void Set(std::array<int, kSwitchCount> values) {
    for (int i = 0; i < kSwitchCount; ++i) Set(i, values[static_cast<std::size_t>(i)] != 0);
  }
  static constexpr std::array<bool DisplayFlags::*, kSwitchCount> kFields = {
      &DisplayFlags::ShowReinforcement,  &DisplayFlags::ShowShearDiagram,    &DisplayFlags::ShowElement,
      &DisplayFlags::ShowElementText,    &DisplayFlags::ShowElementLabel,    &DisplayFlags::ShowDimensions,
      &DisplayFlags::ShowExtraDimensions, &DisplayFlags::ShowExtraText,      &DisplayFlags::ShowLoads,
      &DisplayFlags::ShowShearHeading,   &DisplayFlags::ShowShearElements,   &DisplayFlags::ShowShearElementDims,
      &DisplayFlags::ShowShearPlan,      &DisplayFlags::ShowShearSpacing,    &DisplayFlags::ShowShearView};
};
