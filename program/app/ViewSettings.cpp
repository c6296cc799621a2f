#include "app/ViewSettings.h"

#include "app/SettingsStore.h"

#include <cstring>
#include <vector>

namespace {

// Little-endian bytes of a value, as the registry kept them.
template <typename T>
std::vector<std::uint8_t> ToBytes(T value) {
  std::vector<std::uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

template <typename T>
void ReadBinary(const SettingsStore& store, const std::string& key, const char* name, T& value) {
  const auto bytes = store.GetBinary(key, name);
  if (!bytes || bytes->size() != sizeof(T)) return;
  T read;
  std::memcpy(&read, bytes->data(), sizeof(T));
  value = read;
}

// Sizes in pixels kept as integers, by their names in the store, with the range a stored
// value must lie in to be taken: the view and the drawing objects add and multiply them
// in pixel arithmetic, which a size of millions of pixels would overflow.
struct IntValue {
  const char* name;
  int ViewSettings::*member;
  int minPixels;
  int maxPixels;
};
constexpr IntValue kIntValues[] = {{"SelectDist", &ViewSettings::SelectDist, 1, 100},
                                   {"GCSIconSize", &ViewSettings::GCSIconSize, 1, 500},
                                   {"GripSize", &ViewSettings::GripSize, 1, 100},
                                   {"MagnetSize", &ViewSettings::MagnetSize, 1, 100}};

// A screen calibration factor outside this range shows the drawing at less than a tenth
// or more than ten times its size: not a calibration.
constexpr double kMinCalibrate = 0.1;
constexpr double kMaxCalibrate = 10.0;

struct SwitchValue {
  const char* name;
  bool ViewSettings::*member;
};
constexpr SwitchValue kSwitches[] = {
    {"DrawMagnet", &ViewSettings::DrawMagnet}, {"DragLine", &ViewSettings::DragLine},
    {"CS", &ViewSettings::CS},                 {"DrawFEMModel", &ViewSettings::DrawFEMModel},
    {"DrawGrips", &ViewSettings::DrawGrips},   {"DoubleBuffer", &ViewSettings::DoubleBuffer},
    {"Comma", &ViewSettings::Comma},           {"DirectInput", &ViewSettings::DirectInput}};

struct ColourValue {
  const char* name;
  std::uint32_t ViewSettings::*member;
};
constexpr ColourValue kColours[] = {{"BackGroundColor", &ViewSettings::BackGroundColor},
                                    {"GCSColor", &ViewSettings::GCSColor},
                                    {"RCSColor", &ViewSettings::RCSColor},
                                    {"GripColor", &ViewSettings::GripColor},
                                    {"MagnetColor", &ViewSettings::MagnetColor}};

}  // namespace

void ViewSettings::SetDefaults() {
  DoubleBuffer = true;
  DrawGrips = true;
  GripSize = 4;
  DrawMagnet = true;
  MagnetSize = 4;
  DragLine = true;
  SelectDist = 8;
  CS = false;
  DrawFEMModel = false;
  DirectInput = true;
  GCSIconSize = 60;
  CircleVertices = 32;
  GripColor = 0xFF0000;     // (0, 0, 255), red in the lowest byte
  MagnetColor = 0x0000FF;   // (255, 0, 0)
  BackGroundColor = 0xFFFFFF;
  GCSColor = 0x787878;      // (120, 120, 120)
  RCSColor = 0x969696;      // (150, 150, 150)
  Calibrate = 1.0;
}

void ViewSettings::Load(const SettingsStore& store, const std::string& key) {
  double calibrate = Calibrate;
  ReadBinary(store, key, "Calibrate", calibrate);
  if (calibrate >= kMinCalibrate && calibrate <= kMaxCalibrate) Calibrate = calibrate;  // NaN fails too
  for (const ColourValue& c : kColours) ReadBinary(store, key, c.name, this->*c.member);
  for (const IntValue& v : kIntValues) {
    const auto stored = store.GetInt(key, v.name);
    if (stored && *stored >= v.minPixels && *stored <= v.maxPixels) this->*v.member = static_cast<int>(*stored);
  }
  CircleVertices = 32;  // the stored count is read back but never used
  for (const SwitchValue& v : kSwitches)
    if (const auto stored = store.GetInt(key, v.name)) this->*v.member = *stored == 1;
}

void ViewSettings::Save(SettingsStore& store, const std::string& key) const {
  store.SetBinary(key, "Calibrate", ToBytes(Calibrate));
  for (const ColourValue& c : kColours) store.SetBinary(key, c.name, ToBytes(this->*c.member));
  for (const IntValue& v : kIntValues) store.SetInt(key, v.name, this->*v.member);
  store.SetInt(key, "CircleVertices", 32);  // always 32, as it is read
  for (const SwitchValue& v : kSwitches) store.SetInt(key, v.name, this->*v.member ? 1 : 0);
}
