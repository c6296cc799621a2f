#pragma once
// The paper size and paper source codes a document and the printer setup keep are the
// printer drivers' numbers (DMPAPER_…, DMBIN_…: 9 A4, 8 A3, 11 A5, 1 Letter, 5 Legal; source
// 7 automatic). The GUI toolkit numbers its papers and bins in an order of its own
// (wxPaperSize, wxPrintBin); these functions translate both ways, the toolkit's numbers
// taken as plain integers so that the core needs no GUI header.
#include <cstdint>

// Toolkit paper ids and bins named here (their values are checked against the toolkit's
// headers where the GUI uses them).
inline constexpr int kWxPaperNone = 0;
inline constexpr int kWxPaperLetter = 1;
inline constexpr int kWxPaperLegal = 2;
inline constexpr int kWxPaperA4 = 3;
inline constexpr int kWxPaperA3 = 12;
inline constexpr int kWxPaperA5 = 14;
inline constexpr int kWxPaperA1 = 118;  // the last paper the toolkit knows

inline constexpr int kWxBinDefault = 0;
inline constexpr int kWxBinAuto = 7;
inline constexpr int kWxBinCassette = 12;
inline constexpr int kWxBinFormSource = 13;
inline constexpr int kWxBinUser = 14;  // the first of the printer's own bins

// The driver's paper size code of a toolkit paper id; 0 for none (no paper, or a paper such
// as A0 that the drivers do not number).
std::int16_t PaperSizeOfWxPaper(int wxPaperId);
// The toolkit paper id of a driver's paper size code; kWxPaperNone for a code it does not know.
int WxPaperOfPaperSize(int paperSize);

// The driver's paper source code of a toolkit bin: the toolkit's default bin is automatic
// selection (7); a bin the drivers do not number gives 7 too.
std::int16_t PaperSourceOfWxBin(int wxBin);
// The toolkit bin of a driver's paper source code; kWxBinDefault for a code it does not know.
int WxBinOfPaperSource(int paperSource);
