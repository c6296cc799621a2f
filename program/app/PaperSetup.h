#pragma once
// A printer setup as the application and each document keep it: orientation, paper size
// and paper source, the two codes numbered as the printer drivers number them
// (paper size 9 is A4, paper source 7 is automatic selection).
#include <cstdint>

class TextStream;
class TextWriter;

inline constexpr std::int16_t kPaperA4 = 9;
inline constexpr std::int16_t kPaperSourceAuto = 7;

struct PaperSetup {
  bool Landscape = false;
  std::int16_t PaperSize = kPaperA4;
  std::int16_t PaperSource = kPaperSourceAuto;

  bool operator==(const PaperSetup&) const = default;

  // Landscape, PaperSize and PaperSource, each followed by one blank.
  void WriteText(TextWriter& out) const;
  // The three in that order; a value that is not a number, a landscape flag other than
  // 0 or 1, or a code outside 16 bits leaves the setup as it was. False then.
  bool ReadText(TextStream& in);
};
