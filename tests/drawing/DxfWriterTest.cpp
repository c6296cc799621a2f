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
