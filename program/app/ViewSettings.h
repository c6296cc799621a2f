#pragma once
// View settings of the drawing view, kept in the section "Settings": colours (red in the
// lowest byte), grip and snap-marker sizes and switches. The drawing objects read GripSize
// and CircleVertices.
#include <cstdint>
#include <string>

class SettingsStore;

struct ViewSettings {
  double Calibrate = 1.0;                 // screen calibration factor of the view transform
  std::uint32_t BackGroundColor = 0xFFFFFF;
  std::uint32_t GCSColor = 0x787878;      // (120, 120, 120)
  std::uint32_t RCSColor = 0x969696;      // (150, 150, 150)
  std::uint32_t GripColor = 0xFF0000;     // (0, 0, 255)
  std::uint32_t MagnetColor = 0x0000FF;   // (255, 0, 0)
  int SelectDist = 8;
  int GCSIconSize = 60;
  int GripSize = 4;
  int MagnetSize = 4;
  int CircleVertices = 32;                // always 32, whatever was stored
  bool DrawMagnet = true;
  bool DragLine = true;
  bool CS = false;
  bool DrawFEMModel = false;
  bool DrawGrips = true;
  bool DoubleBuffer = true;
  bool Comma = true;
  bool DirectInput = true;

  // The program's values: double buffer, grips, magnet and drag line on, grips and magnet
  // 4 px, selection distance 8 px, no coordinate icon, no FEM model, direct input on, icon
  // 60 px, 32 circle vertices, grips blue, magnet red, background white, global system grey
  // (120), reference systems grey (150), calibration 1.
  void SetDefaults();

  // Reads the values under key; a missing value, a binary of another size or a value of
  // another type keeps the default, and so does a size outside its range of pixels
  // (SelectDist, GripSize, MagnetSize 1 to 100, GCSIconSize 1 to 500) and a calibration
  // factor outside 0.1 to 10; a switch is on only when stored as 1.
  void Load(const SettingsStore& store, const std::string& key);
  void Save(SettingsStore& store, const std::string& key) const;
};
