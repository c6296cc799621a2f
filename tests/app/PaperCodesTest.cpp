#include <gtest/gtest.h>

#include "app/PaperCodes.h"

// Driver codes from the printer drivers' tables (DMPAPER_…, DMBIN_…), toolkit ids from the
// order of wxPaperSize and wxPrintBin.
TEST(PaperCodes, PaperBothWays) {
  struct Row {
    const char* name;
    int wxPaper;
    int paperSize;
  };
  const Row rows[] = {
      {"Letter", 1, 1},
      {"Legal", 2, 5},
      {"A4", 3, 9},
      {"C sheet", 4, 24},
      {"Letter small", 7, 2},
      {"Tabloid", 8, 3},
      {"A3", 12, 8},
      {"A4 small", 13, 10},
      {"A5", 14, 11},
      {"envelope #14", 26, 23},
      {"envelope DL", 27, 27},
      {"German legal fanfold", 41, 41},
      {"ISO B4", 42, 42},
      {"envelope Invite", 47, 47},
      {"Letter Extra after the two free codes", 48, 50},
      {"A2", 64, 66},
      {"A6", 68, 70},
      {"PRC envelope #10 rotated", 116, 118},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PaperSizeOfWxPaper(row.wxPaper), row.paperSize);
    EXPECT_EQ(WxPaperOfPaperSize(row.paperSize), row.wxPaper);
  }
}

TEST(PaperCodes, PaperWithoutCounterpart) {
  // No paper, the toolkit's A0 and A1 and ids beyond its list have no driver code.
  for (int wxPaper : {kWxPaperNone, 117, kWxPaperA1, 119, -1}) {
    SCOPED_TRACE(wxPaper);
    EXPECT_EQ(PaperSizeOfWxPaper(wxPaper), 0);
  }
  // The drivers' free codes 48 and 49, 0 and codes beyond 118 have no toolkit paper.
  for (int paperSize : {0, 48, 49, 119, 256, -9}) {
    SCOPED_TRACE(paperSize);
    EXPECT_EQ(WxPaperOfPaperSize(paperSize), kWxPaperNone);
  }
}

TEST(PaperCodes, EveryPaperComesBack) {
  for (int wxPaper = 1; wxPaper <= 116; ++wxPaper) {
    SCOPED_TRACE(wxPaper);
    const int paperSize = PaperSizeOfWxPaper(wxPaper);
    EXPECT_GT(paperSize, 0);
    EXPECT_EQ(WxPaperOfPaperSize(paperSize), wxPaper);
  }
}

TEST(PaperCodes, BinBothWays) {
  struct Row {
    const char* name;
    int wxBin;
    int paperSource;
  };
  const Row rows[] = {
      {"only one (upper)", 1, 1},
      {"lower", 2, 2},
      {"manual", 4, 4},
      {"automatic", kWxBinAuto, 7},
      {"large capacity", 11, 11},
      {"cassette", kWxBinCassette, 14},
      {"form source", kWxBinFormSource, 15},
      {"first printer's own", kWxBinUser, 256},
      {"third printer's own", kWxBinUser + 2, 258},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PaperSourceOfWxBin(row.wxBin), row.paperSource);
    EXPECT_EQ(WxBinOfPaperSource(row.paperSource), row.wxBin);
  }
}

TEST(PaperCodes, BinWithoutCounterpart) {
  // The toolkit's default bin is automatic selection, and so is a bin the drivers' 16 bits
  // cannot hold (256 + 32512 > 32767).
  EXPECT_EQ(PaperSourceOfWxBin(kWxBinDefault), 7);
  EXPECT_EQ(PaperSourceOfWxBin(kWxBinUser + 32512), 7);
  EXPECT_EQ(PaperSourceOfWxBin(kWxBinUser + 32511), 32767);
  EXPECT_EQ(PaperSourceOfWxBin(-1), 7);
  // Source codes no bin stands for: the toolkit's default bin.
  for (int paperSource : {0, 12, 13, 16, 255, -3}) {
    SCOPED_TRACE(paperSource);
    EXPECT_EQ(WxBinOfPaperSource(paperSource), kWxBinDefault);
  }
}
