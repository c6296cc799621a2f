#pragma once
// Colours as the drawings store them: 0x00BBGGRR, red in the low byte; −1 means by layer.
using ColorRef = int;

inline constexpr ColorRef kByLayer = -1;

constexpr ColorRef Rgb(int r, int g, int b) { return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16; }
constexpr int RedOf(ColorRef c) { return c & 0xFF; }
constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }
