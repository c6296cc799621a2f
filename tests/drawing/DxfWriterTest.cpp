#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/DxfWriter.h"
#include "ScratchFolder.h"

TEST(DxfWriter, GroupPairsWithCrLf) {
  DxfWriter out;
  out.Group(0, "SECTION");
  out.Group(70, 5);
  out.Group(40, 25.0);
  out.Group(10, -0.0000001);  // rounds to zero: no "-0.000000"
  out.Group(4, "");
  out.Group(1, "two\r\nlines");  // a line break would split the pair
  EXPECT_EQ(out.Text(), "0\r\nSECTION\r\n70\r\n5\r\n40\r\n25.000000\r\n10\r\n0.000000\r\n4\r\n\r\n1\r\ntwo??lines\r\n");
}

TEST(DxfWriter, TextsBecomeWindows1252Once) {
  struct Case { const char* name; const char* utf8; std::string bytes; };
  const Case cases[] = {
      {"ä", "W\xC3\xA4nde", "W\xE4nde"},
      {"€ – Š from the 0x80 block", "\xE2\x82\xAC 5 \xE2\x80\x93 \xC5\xA0", "\x80 5 \x96 \x8A"},
      {"\"Ã¤\" stays two characters", "\xC3\x83\xC2\xA4", "\xC3\xA4"},
      {"outside the code page", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
      {"one character outside the BMP", "\xF0\x9F\x98\x80", "?"},
      {"a C1 control, unused in 1252", "\xC2\x81", "?"},
      {"malformed UTF-8", "a\xFF" "b", "a?b"},
      // The verification marks a DXF reader must still read.
      {"less or equal", "1.00 \xE2\x89\xA4 1.0", "1.00 <= 1.0"},
      {"greater or equal", "a \xE2\x89\xA5 b", "a >= b"},
      {"check mark", "\xE2\x9C\x94", "OK"},
      {"cross mark", "\xE2\x9C\x98", "X"},
      {"other dingbat", "\xE2\x9C\x93", "?"},  // U+2713, not replaced
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
  }

  DxfWriter out;
  out.Group(2, "W\xC3\xA4nde");
  const auto path = ScratchPath("out.dxf");
  ASSERT_TRUE(out.Save(path));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "2\r\nW\xE4nde\r\n");
  std::filesystem::remove(path);
}

TEST(DxfWriter, ValuesAreCutToWhatAnR12ReaderTakes) {
  struct Case { const char* name; std::string value; std::string line; };
  const std::string a255(255, 'a');
  const Case cases[] = {
      {"255 bytes stay", a255, a255},
      {"256 lose the last", a255 + "b", a255},
      // 254 × "a" and "ä" (one byte in the code page, two in UTF-8) fit exactly.
      {"a character of two UTF-8 bytes counts once", std::string(254, 'a') + "\xC3\xA4", std::string(254, 'a') + "\xC3\xA4"},
      // "≤" becomes "<=": at 254 it would need 256 bytes, so it goes whole.
      {"a replacement is not split", std::string(254, 'a') + "\xE2\x89\xA4", std::string(254, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfWriter out;
    out.Group(1, c.value);
    EXPECT_EQ(out.Text(), "1\r\n" + c.line + "\r\n");
    EXPECT_LE(out.Bytes().size(), 3 + 255 + 2u);
  }
}

TEST(DxfWriter, TextsAreEscapedSoAReaderShowsWhatWasTyped) {
  struct Case { const char* name; const char* typed; bool codeFollows; const char* written; };
  const Case cases[] = {
      {"plain", "Wand 12", false, "Wand 12"},
      {"a single percent sign stays", "50 %", false, "50 %"},
      {"a degree code typed", "45%%d", false, "45%%%%%%d"},
      {"three percent signs", "%%%", false, "%%%%%%%%%"},
      {"caret", "x^2", false, "x^ 2"},
      {"a percent sign before the closing code", "50%", true, "50%%%"},
      {"a percent sign inside before the closing code", "5% a", true, "5% a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EscapeDxfText(c.typed, c.codeFollows), c.written);
  }
}
