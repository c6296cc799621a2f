#pragma once
// The main window's place between runs, kept in the settings store, and the rule that fits
// a stored place to the display it opens on.
#include <string>
#include <vector>

class SettingsStore;

// A rectangle in screen pixels; right and bottom lie just outside it.
struct WindowRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
  // The smallest window kept: a smaller stored one counts as none.
  static constexpr int kMinWidth = 100;
  static constexpr int kMinHeight = 100;
  // Key "…\Workspace\WindowPlacement": "MainWindowRect" (16 bytes: left, top, right,
  // bottom as 32-bit little-endian integers), "Flags" (0) and "ShowCmd" (3 maximised,
  // 1 normal).
  static std::string Key(const std::string& programKey);

  bool Stored = false;    // a place was read or taken from the window
  WindowRect Normal;      // the window's rectangle when not maximised
  bool Maximized = false;

  // Reads the place; Stored stays false when the rectangle is missing, not 16 bytes, or
  // smaller than kMinWidth × kMinHeight or larger than 32767 in either direction.
  void Load(const SettingsStore& store, const std::string& key);
  // Writes the place; nothing when none is stored.
  void Save(SettingsStore& store, const std::string& key) const;
};

// Where a window of the stored rectangle goes on the displays (their work areas): onto the
// display that holds the most of it (the one nearest its centre when none holds any), no
// larger than that display and moved the least so that it lies wholly on it: a place kept on
// a larger screen has its title bar, close box and status bar on a smaller one. Without
// displays it stays.
WindowRect PlaceOnScreen(const WindowRect& stored, const std::vector<WindowRect>& displays);
