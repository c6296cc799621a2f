#include "app/PaperCodes.h"

#include <array>

namespace {

// Driver paper codes of the toolkit's first papers, indexed by the toolkit's id; the
// toolkit lists these in an order of its own.
constexpr std::array<std::int16_t, 42> kPaperSizeOfFirstWxPapers = {
    0,   // none
    1,   // Letter
    5,   // Legal
    9,   // A4
    24,  // C sheet
    25,  // D sheet
    26,  // E sheet
    2,   // Letter small
    3,   // Tabloid
    4,   // Ledger
    6,   // Statement
    7,   // Executive
    8,   // A3
    10,  // A4 small
    11,  // A5
    12,  // B4
    13,  // B5
    14,  // Folio
    15,  // Quarto
    16,  // 10 × 14 in
    17,  // 11 × 17 in
    18,  // Note
    19,  // envelope #9
    20,  // envelope #10
    21,  // envelope #11
    22,  // envelope #12
    23,  // envelope #14
    27,  // envelope DL
    28,  // envelope C5
    29,  // envelope C3
    30,  // envelope C4
    31,  // envelope C6
    32,  // envelope C65
    33,  // envelope B4
    34,  // envelope B5
    35,  // envelope B6
    36,  // envelope Italy
    37,  // envelope Monarch
    38,  // envelope 6 3/4
    39,  // US standard fanfold
    40,  // German standard fanfold
    41,  // German legal fanfold
};

// From ISO B4 on both list the papers in the same order, except that the drivers keep the
// codes 48 and 49 free: toolkit ids 42 to 47 (ISO B4 … envelope Invite) are codes 42 to 47,
// ids 48 to 116 (Letter Extra … PRC envelope #10 rotated) are codes 50 to 118. The toolkit's
// A0 and A1 (117, 118) have no code.
constexpr int kFirstShiftedWxPaper = 48;
constexpr int kLastNumberedWxPaper = 116;
constexpr int kReservedPaperCodes = 2;

// Driver paper source codes that differ from the toolkit's bins.
constexpr std::int16_t kSourceAuto = 7;
constexpr std::int16_t kSourceLargeCapacity = 11;  // the last that both number alike
constexpr std::int16_t kSourceCassette = 14;
constexpr std::int16_t kSourceFormSource = 15;
constexpr int kSourceUser = 256;  // the first of the printer's own sources
constexpr int kLargestSource = 32767;

}  // namespace

std::int16_t PaperSizeOfWxPaper(int wxPaperId) {
  if (wxPaperId < 0 || wxPaperId > kLastNumberedWxPaper) return 0;
  if (wxPaperId < static_cast<int>(kPaperSizeOfFirstWxPapers.size())) return kPaperSizeOfFirstWxPapers[wxPaperId];
  if (wxPaperId < kFirstShiftedWxPaper) return static_cast<std::int16_t>(wxPaperId);
  return static_cast<std::int16_t>(wxPaperId + kReservedPaperCodes);
}

int WxPaperOfPaperSize(int paperSize) {
  if (paperSize <= 0) return kWxPaperNone;
  for (std::size_t id = 1; id < kPaperSizeOfFirstWxPapers.size(); ++id)
    if (kPaperSizeOfFirstWxPapers[id] == paperSize) return static_cast<int>(id);
  if (paperSize < static_cast<int>(kPaperSizeOfFirstWxPapers.size())) return kWxPaperNone;
  if (paperSize < kFirstShiftedWxPaper) return paperSize;
  const int id = paperSize - kReservedPaperCodes;
  if (id < kFirstShiftedWxPaper || id > kLastNumberedWxPaper) return kWxPaperNone;
  return id;
}

std::int16_t PaperSourceOfWxBin(int wxBin) {
  if (wxBin >= 1 && wxBin <= kSourceLargeCapacity) return static_cast<std::int16_t>(wxBin);  // upper … large capacity
  if (wxBin == kWxBinCassette) return kSourceCassette;
  if (wxBin == kWxBinFormSource) return kSourceFormSource;
  if (wxBin >= kWxBinUser && wxBin - kWxBinUser <= kLargestSource - kSourceUser)
    return static_cast<std::int16_t>(kSourceUser + (wxBin - kWxBinUser));
  return kSourceAuto;  // the default bin, or one the drivers cannot hold
}

int WxBinOfPaperSource(int paperSource) {
  if (paperSource >= 1 && paperSource <= kSourceLargeCapacity) return paperSource;
  if (paperSource == kSourceCassette) return kWxBinCassette;
  if (paperSource == kSourceFormSource) return kWxBinFormSource;
  if (paperSource >= kSourceUser && paperSource <= kLargestSource) return kWxBinUser + (paperSource - kSourceUser);
  return kWxBinDefault;
}
