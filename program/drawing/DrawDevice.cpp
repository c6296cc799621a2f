#include "drawing/DrawDevice.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextFile.h"

int ToDeviceUnits(double v) { return ClampDevice(ClampToInt(v)); }

int ClampDevice(long long v) { return static_cast<int>(std::clamp<long long>(v, -kDeviceLimit, kDeviceLimit)); }

DeviceRect DeviceRect::Normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

std::string LimitFaceName(std::string_view face) {
  // The face field holds 31 UTF-16 units and a terminator; a pair is never split.
  std::u16string units = Utf8ToUtf16(face);
  if (units.size() <= LogFont::kMaxFaceName) return std::string(face);
  units.resize(LogFont::kMaxFaceName);
  if (units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
  return Utf16ToUtf8(units);
}

int DeviceUnitsPerPaperMetre(int dpi) {
  // 100000 × dpi / 2540, rounded half away from zero.
  const long long num = 100000LL * dpi;
  const long long q = (2 * (num < 0 ? -num : num) + 2540) / 5080;
  return static_cast<int>(num < 0 ? -q : q);
}
