/*
 * Keeps the main window's normal rectangle and maximised state in the settings store, as a 16-byte
 * little-endian record plus a show command. It also fits a stored rectangle onto the current
 * displays. Load rejects a record of the wrong size or an implausible extent, leaving nothing
 * stored. PlaceOnScreen picks a display by overlap, falling back to distance, then shrinks and
 * moves the rectangle onto it.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/SettingsStore.h"

namespace {

constexpr int kShowNormal = 1;     // the show commands of the stored placement
constexpr int kShowMaximized = 3;
constexpr int kMaxExtent = 32767;  // larger is no window

void PutInt32(std::vector<std::uint8_t>& bytes, int value) {
  // Negative coordinates pass through the unsigned cast as two's complement and come back from
  // GetInt32 unchanged.
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(u >> shift));
}

int GetInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t u = 0;
  // Reads the bytes at to at + 3, low byte first; the caller guarantees they exist by checking the
  // size.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Width and height of the part of a that lies on b (0 when none).
long long Overlap(int aLow, int aHigh, int bLow, int bHigh) {
  // Example: 0..100 on 50..200 gives 100 - 50 = 50. Disjoint ranges give a negative difference,
  // which is kept at 0.
  return std::max(0LL, static_cast<long long>(std::min(aHigh, bHigh)) - std::max(aLow, bLow));
}

// Squared distance of a point from a rectangle (0 inside it).
long long DistanceSquared(long long x, long long y, const WindowRect& r) {
  // Example: the point (-10, 5) against 0..100 × 0..100 gives dx 10 and dy 0, so 100.
  const long long dx = x < r.left ? r.left - x : x > r.right ? x - r.right : 0;
  const long long dy = y < r.top ? r.top - y : y > r.bottom ? y - r.bottom : 0;
  return dx * dx + dy * dy;
}

}  // namespace

std::string WindowPlacement::Key(const std::string& programKey) { return programKey + "\\Workspace\\WindowPlacement"; }

void WindowPlacement::Load(const SettingsStore& store, const std::string& key) {
  *this = WindowPlacement{};
  const auto bytes = store.GetBinary(key, "MainWindowRect");
  if (!bytes || bytes->size() != 16) return;
  const WindowRect rect{GetInt32(*bytes, 0), GetInt32(*bytes, 4), GetInt32(*bytes, 8), GetInt32(*bytes, 12)};
  // Computed wide, since a damaged file may hold any four numbers.
  const long long width = static_cast<long long>(rect.right) - rect.left;
  const long long height = static_cast<long long>(rect.bottom) - rect.top;
  if (width < kMinWidth || height < kMinHeight || width > kMaxExtent || height > kMaxExtent) return;
  Stored = true;
  Normal = rect;
  Maximized = store.GetInt(key, "ShowCmd").value_or(kShowNormal) == kShowMaximized;
}

void WindowPlacement::Save(SettingsStore& store, const std::string& key) const {
  if (!Stored) return;
  std::vector<std::uint8_t> bytes;
  for (int value : {Normal.left, Normal.top, Normal.right, Normal.bottom}) PutInt32(bytes, value);
  store.SetBinary(key, "MainWindowRect", bytes);
  store.SetInt(key, "Flags", 0);
  store.SetInt(key, "ShowCmd", Maximized ? kShowMaximized : kShowNormal);
}

WindowRect PlaceOnScreen(const WindowRect& stored, const std::vector<WindowRect>& displays) {
  if (displays.empty()) return stored;
  // The display that holds the most of it, or, when none holds any, the one nearest its centre.
  const WindowRect* chosen = nullptr;
  long long most = 0;
  for (const WindowRect& display : displays) {
    const long long area = Overlap(stored.left, stored.right, display.left, display.right) *
                           Overlap(stored.top, stored.bottom, display.top, display.bottom);
    // The test is strictly greater, so a tie keeps the earlier display, and a rectangle touching
    // no display leaves chosen null.
    if (area > most) {
      most = area;
      chosen = &display;
    }
  }
  if (!chosen) {
    const long long cx = (static_cast<long long>(stored.left) + stored.right) / 2;
    const long long cy = (static_cast<long long>(stored.top) + stored.bottom) / 2;
    long long best = std::numeric_limits<long long>::max();
    for (const WindowRect& display : displays) {
      const long long d = DistanceSquared(cx, cy, display);
      if (d < best) {
        best = d;
        chosen = &display;
      }
    }
  }
  const WindowRect& d = *chosen;
  // Example: 2000 × 1200 at (0, 0) on a 1600 × 900 display at (0, 0) becomes 1600 × 900. The
  // rectangle -300, 50, 700, 650 on 0, 0, 1920, 1080 keeps its size and moves to left 0. width
  // never exceeds the display's, so d.right - width never falls below d.left, as clamp requires.
  const int width = std::min(stored.Width(), d.Width());
  const int height = std::min(stored.Height(), d.Height());
  const int left = std::clamp(stored.left, d.left, d.right - width);
  const int top = std::clamp(stored.top, d.top, d.bottom - height);
  return WindowRect{left, top, left + width, top + height};
}
