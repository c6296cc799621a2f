/*
 * Tests the DXF helpers: colours between RGB and ACI numbers and onto slots, line type names to
 * indices and back, and recognising and searching a DXF file. Each table of cases runs through a
 * loop whose SCOPED_TRACE names the case that fails. The file test writes a scratch file, reads
 * it, rewrites it and removes it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/DxfHelpers.h"
#include "ScratchFolder.h"

TEST(DxfHelpers, ColourNumbersBothWays) {
  struct Case { const char* name; ColorRef colour; int aci; };
  const Case toAci[] = {
      {"red", Rgb(255, 0, 0), 1},
      {"yellow", Rgb(255, 255, 0), 2},
      {"green", Rgb(0, 255, 0), 3},
      {"cyan", Rgb(0, 255, 255), 4},
      {"blue", Rgb(0, 0, 255), 5},
      {"magenta", Rgb(255, 0, 255), 6},
      {"white", Rgb(255, 255, 255), 7},
      {"dark grey", Rgb(120, 120, 120), 8},
      {"light grey", Rgb(150, 150, 150), 9},
      {"by layer", kByLayer, 256},
      {"black", 0, 7},
      // Outside the table the palette's nearest: squared distances worked from the
      // standard palette (ACI 8 is 808080, 112 00A552, 154 003F7F, 12 A50000, 251 656565).
      {"the palette's grey", Rgb(128, 128, 128), 8},
      {"next to red (1, before 10)", Rgb(254, 0, 0), 1},
      {"element green 00975F (14² + 13² = 365 to 112)", Rgb(0, 151, 95), 112},
      {"shear blue 004689 (7² + 10² = 149 to 154)", Rgb(0, 70, 137), 154},
      {"failed red C00000 (27² = 729 to 12)", Rgb(192, 0, 0), 12},
      {"steel grey 5A5A5A (3 × 11² = 363 to 251)", Rgb(90, 90, 90), 251},
      {"near white EBEBEB: 255, not 7", Rgb(235, 235, 235), 255},
  };
  for (const auto& c : toAci) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RgbToAci(c.colour), c.aci) << std::hex << c.colour;
  }
  // Each table colour must round-trip: ACI 1 to 9 through AciToRgb and back to RgbToAci gives the
  // same number.
  for (int aci = 1; aci <= 9; ++aci) EXPECT_EQ(RgbToAci(AciToRgb(aci)), aci);
  // ACI 0 and 256 both map back to kByLayer.
  EXPECT_EQ(AciToRgb(0), kByLayer);
  EXPECT_EQ(AciToRgb(256), kByLayer);
  EXPECT_EQ(AciToRgb(12), 12);

  // ACI 1, 6 and 9 share slot 1, while 2 and 5 keep their own number; 0, 10 and 256 have no slot
  // and give -1.
  struct Slot { const char* name; int aci, slot; };
  const Slot slots[] = {
      {"aci 1", 1, 1}, {"aci 6", 6, 1}, {"aci 9", 9, 1}, {"aci 2", 2, 2}, {"aci 5", 5, 5}, {"aci 0", 0, -1},
      {"aci 10", 10, -1}, {"aci 256", 256, -1},
  };
  for (const auto& s : slots) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(AciToSlot(s.aci), s.slot) << s.aci;
  }
}

TEST(DxfHelpers, LineTypeNames) {
  struct Case { const char* name; int index; };
  const Case cases[] = {
      {"CONTINUOUS", 0}, {"Continuous", 0}, {"DASH", 1}, {"DOT", 2}, {"DASHDOT", 3}, {"DASHDOTDOT", 4},
      {"dashdotdot", 4}, {"hidden2", 1}, {"DASHED", 1}, {"ACAD_ISO07W100", 2}, {"dashdot", 3},
      {"Strichpunkt", 3}, {"phantom2", 4}, {"ACAD_ISO15W100", 4}, {"BYLAYER", -1}, {"", -1},
      {"CONTINUOUSLY", -1},  // only the whole word counts for a solid line
  };
  for (const auto& c : cases) EXPECT_EQ(LineTypeNameToIndex(c.name), c.index) << c.name;
  // Each line type 0 to 4 round-trips through its DXF name.
  for (int type = 0; type <= 4; ++type) EXPECT_EQ(LineTypeNameToIndex(LineTypeToDxfName(type)), type);
  // Type -1 is written as BYLAYER, and an unknown type such as 5 falls back to CONTINUOUS.
  EXPECT_STREQ(LineTypeToDxfName(-1), "BYLAYER");
  EXPECT_STREQ(LineTypeToDxfName(5), "CONTINUOUS");
}

TEST(DxfHelpers, RecognisesADxfFile) {
  const auto path = ScratchPath("in.dxf");
  // Binary mode keeps the CRLF line ends unchanged, and each call truncates the file to the new
  // text.
  auto write = [&](const char* text) { std::ofstream(path, std::ios::binary) << text; };

  write("0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  std::ifstream in(path);
  EXPECT_TRUE(IsDxfFile(in));
  ASSERT_TRUE(DxfSeekKey(in, "ENTITIES", 1));  // skips the rest of its line and the "0" line
  std::string next;
  in >> next;
  EXPECT_EQ(next, "LINE");
  EXPECT_FALSE(DxfSeekKey(in, "BLOCKS", 0));  // "EOF" ends the search
  // Closed so that the next write replaces a file no stream is reading.
  in.close();

  // Every section key is present but the EOF pair is not, which is enough to reject the file.
  write("0\r\nSECTION\r\n2\r\nHEADER\r\n2\r\nTABLES\r\n2\r\nENTITIES\r\n");  // no EOF
  std::ifstream noEof(path);
  EXPECT_FALSE(IsDxfFile(noEof));

  // A stream that was never opened must make both calls fail.
  std::ifstream closed;
  EXPECT_FALSE(IsDxfFile(closed));
  EXPECT_FALSE(DxfFindToken(closed, ""));
  std::filesystem::remove(path);
}
