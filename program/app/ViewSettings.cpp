#include "app/ViewSettings.h"

#include "app/SettingsStore.h"

#include <cmath>
#include <cstring>
#include <limits>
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

void ReadInt(const SettingsStore& store, const std::string& key, const char* name, int& value) {
  const auto stored = store.GetInt(key, name);
  if (stored && *stored >= std::numeric_limits<int>::min() && *stored <= std::numeric_limits<int>::max())
    value = static_cast<int>(*stored);
}

void ReadSwitch(const SettingsStore& store, const std::string& key, const char* name, bool& value) {
  if (const auto stored = store.GetInt(key, name)) value = *stored == 1;
}

}  // namespace

void ViewSettings::Load(const SettingsStore& store, const std::string& key) {
  double calibrate = Calibrate;
  ReadBinary(store, key, "Calibrate", calibrate);
  if (std::isfinite(calibrate) && calibrate > 0) Calibrate = calibrate;  // the view divides by it
  ReadBinary(store, key, "BackGroundColor", BackGroundColor);
  ReadBinary(store, key, "GCSColor", GCSColor);
  ReadBinary(store, key, "RCSColor", RCSColor);
  ReadBinary(store, key, "GripColor", GripColor);
  ReadBinary(store, key, "MagnetColor", MagnetColor);
  ReadInt(store, key, "SelectDist", SelectDist);
  ReadInt(store, key, "GCSIconSize", GCSIconSize);
  ReadInt(store, key, "GripSize", GripSize);
  ReadInt(store, key, "MagnetSize", MagnetSize);
  CircleVertices = 32;  // the stored count is read back but never used
  ReadSwitch(store, key, "DrawMagnet", DrawMagnet);
  ReadSwitch(store, key, "DragLine", DragLine);
  ReadSwitch(store, key, "CS", CS);
  ReadSwitch(store, key, "DrawFEMModel", DrawFEMModel);
  ReadSwitch(store, key, "DrawGrips", DrawGrips);
  ReadSwitch(store, key, "DoubleBuffer", DoubleBuffer);
  ReadSwitch(store, key, "Comma", Comma);
  ReadSwitch(store, key, "DirectInput", DirectInput);
}

void ViewSettings::Save(SettingsStore& store, const std::string& key) const {
  store.SetBinary(key, "Calibrate", ToBytes(Calibrate));
  store.SetBinary(key, "BackGroundColor", ToBytes(BackGroundColor));
  store.SetBinary(key, "GCSColor", ToBytes(GCSColor));
  store.SetBinary(key, "RCSColor", ToBytes(RCSColor));
  store.SetBinary(key, "GripColor", ToBytes(GripColor));
  store.SetBinary(key, "MagnetColor", ToBytes(MagnetColor));
  store.SetInt(key, "SelectDist", SelectDist);
  store.SetInt(key, "GCSIconSize", GCSIconSize);
  store.SetInt(key, "GripSize", GripSize);
  store.SetInt(key, "MagnetSize", MagnetSize);
  store.SetInt(key, "CircleVertices", 32);  // always 32, as it is read
  store.SetInt(key, "DrawMagnet", DrawMagnet ? 1 : 0);
  store.SetInt(key, "DragLine", DragLine ? 1 : 0);
  store.SetInt(key, "CS", CS ? 1 : 0);
  store.SetInt(key, "DrawFEMModel", DrawFEMModel ? 1 : 0);
  store.SetInt(key, "DrawGrips", DrawGrips ? 1 : 0);
  store.SetInt(key, "DoubleBuffer", DoubleBuffer ? 1 : 0);
  store.SetInt(key, "Comma", Comma ? 1 : 0);
  store.SetInt(key, "DirectInput", DirectInput ? 1 : 0);
}
