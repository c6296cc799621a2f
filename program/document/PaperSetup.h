#pragma once
// A printer setup as the application and each document keep it: orientation, paper size
// and paper source, the two codes numbered as the printer drivers number them
// (paper size 9 is A4, paper source 7 is automatic selection).
#include <cstdint>

struct PaperSetup {
  bool Landscape = false;
  std::int16_t PaperSize = 9;
  std::int16_t PaperSource = 7;
};
