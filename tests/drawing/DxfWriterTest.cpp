#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "base/TextFile.h"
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
  // Codes of one to four digits, and below zero.
  DxfWriter codes;
  for (const int code : {9, 10, 99, 100, 101, 999, 1000, 1071, -1, -10})
    codes.Group(code, code == 1071 ? "x" : "");
  EXPECT_EQ(codes.Text(), "9\r\n\r\n10\r\n\r\n99\r\n\r\n100\r\n\r\n101\r\n\r\n999\r\n\r\n1000\r\n\r\n"
                          "1071\r\nx\r\n-1\r\n\r\n-10\r\n\r\n");
  // A constant pair as the pair of its code and value, the longest that fits too.
  static constexpr DxfConstantPair kLongest{999, "ABCDEFGHIJKLMNOPQRSTUVWXY"};
  DxfWriter constants;
  for (const DxfConstantPair* pair : {&kDxfEntityMarker, &kDxfTextMarker, &kDxfByLayerLineType, &kLongest})
    constants.Group(*pair);
  EXPECT_EQ(constants.Text(), "100\r\nAcDbEntity\r\n100\r\nAcDbText\r\n6\r\nBYLAYER\r\n999\r\nABCDEFGHIJKLMNOPQRSTUVWXY\r\n");
}

TEST(DxfWriter, TextsBecomeWindows1252OnceWithEscapesForTheRest) {
  struct Case { const char* name; const char* utf8; std::string bytes; };
  const Case cases[] = {
      {"ä", "W\xC3\xA4nde", "W\xE4nde"},
      {"€ – Š from the 0x80 block", "\xE2\x82\xAC 5 \xE2\x80\x93 \xC5\xA0", "\x80 5 \x96 \x8A"},
      {"\"Ã¤\" stays two characters", "\xC3\x83\xC2\xA4", "\xC3\xA4"},
      // Outside the code page: the escape DXF readers decode, four upper-case hex digits.
      {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", "\\U+65E5\\U+672C"},
      {"the sum sign of a bar count", "\xCE\xA3 30 \xC3\x98 10", "\\U+03A3 30 \xD8 10"},
      {"Greek mu, not the micro sign of the code page", "5 \xCE\xBCm \xC2\xB5m", "5 \\U+03BCm \xB5m"},
      {"one character outside the BMP", "\xF0\x9F\x98\x80", "?"},
      {"a C1 control, unused in 1252", "\xC2\x81", "?"},
      {"malformed UTF-8", "a\xFF" "b", "a?b"},
      // The verification marks a DXF reader must still read.
      {"less or equal", "1.00 \xE2\x89\xA4 1.0", "1.00 <= 1.0"},
      {"greater or equal", "a \xE2\x89\xA5 b", "a >= b"},
      {"check mark", "\xE2\x9C\x94", "OK"},
      {"cross mark", "\xE2\x9C\x98", "X"},
      {"other dingbat", "\xE2\x9C\x93", "\\U+2713"},  // not replaced: escaped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToDxfBytes(c.utf8), c.bytes) << c.utf8;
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

// A value of any length, with a line break or a character beyond ASCII at any place: the
// line holds it with the break replaced, and the file the character in the code page.
TEST(DxfWriter, AValueStandsInItsLineWhateverItsLengthAndWhereverItsOddCharacter) {
  const auto path = ScratchPath("value.dxf");
  for (std::size_t length = 0; length <= 20; ++length)
    for (const std::string odd : {"", "\r", "\n", "\xC3\xA4", "\xE2\x89\xA4", "\x7F"})
      for (std::size_t at = 0; at <= length; ++at) {
        if (odd.empty() && at > 0) break;
        std::string value(length, 'a');
        for (std::size_t i = 0; i < length; ++i) value[i] = static_cast<char>('a' + i);
        value.insert(at, odd);
        SCOPED_TRACE(testing::PrintToString(value));
        std::string line = value;
        for (char& c : line)
          if (c == '\r' || c == '\n') c = '?';
        DxfWriter out;
        out.Group(1, value);
        ASSERT_EQ(out.Text(), "1\r\n" + line + "\r\n");
        if (odd.size() < 2) continue;  // the file as the text
        ASSERT_TRUE(out.Save(path));
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        ASSERT_EQ(bytes, "1\r\n" + Utf8ToDxfBytes(line) + "\r\n");
      }
  std::filesystem::remove(path);
}

// A writer holds its text in blocks that pairs are written into: a text of megabytes, with
// characters beyond ASCII here and there (some where a block fills) and values that are cut,
// is taken, saved, moved and appended as the one text of its pairs, each written alone.
TEST(DxfWriter, ALargeTextIsTheTextOfItsPairsWhereverItsBlocksEnd) {
  DxfWriter head, entities, tail;
  head.Group(0, "SECTION");
  std::string expected;
  for (int i = 0; i < 150000; ++i) {
    std::string value = "Text " + std::to_string(i);
    if (i % 997 == 0) value += " W\xC3\xA4nde \xE2\x89\xA4 \xCE\xA3";
    if (i % 4999 == 0) value = std::string(300, 'x') + "\xC3\xA4";  // cut after 255 bytes
    // Each kind of pair, so that each meets the end of a block.
    DxfWriter alone;
    alone.Group(1, value);
    alone.Group(10, i * 0.25);
    alone.Group(kDxfTextMarker);
    alone.Group(73, i % 4);
    expected += alone.Text();
    entities.Group(1, value);
    entities.Group(10, i * 0.25);
    entities.Group(kDxfTextMarker);
    entities.Group(73, i % 4);
  }
  ASSERT_GT(expected.size(), std::size_t{4} << 20);
  ASSERT_EQ(entities.Text(), expected);

  const auto path = ScratchPath("large.dxf");
  ASSERT_TRUE(DxfWriter::Save(path, {&head, &entities, &tail}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, Utf8ToDxfBytes("0\r\nSECTION\r\n" + expected));
  std::filesystem::remove(path);

  // Moved, the text goes along and the writer left behind starts anew; both go on writing.
  DxfWriter moved(std::move(entities));
  EXPECT_EQ(entities.Text(), "");
  entities.Group(0, "EOF");
  EXPECT_EQ(entities.Text(), "0\r\nEOF\r\n");
  tail = std::move(moved);
  EXPECT_EQ(moved.Text(), "");
  tail.Group(0, "EOF");
  EXPECT_EQ(tail.Text(), expected + "0\r\nEOF\r\n");
  EXPECT_TRUE(tail.Extents());
  head.Append(tail);
  EXPECT_EQ(head.Bytes(), Utf8ToDxfBytes("0\r\nSECTION\r\n" + expected + "0\r\nEOF\r\n"));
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
      // "Σ" becomes the seven bytes "\U+03A3": at 249 they would need 256.
      {"an escape is not split", std::string(248, 'a') + "\xCE\xA3\xCE\xA3", std::string(248, 'a') + "\xCE\xA3"},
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

TEST(DxfWriter, ExtentsAreTheBoxOfTheEntities) {
  DxfWriter none;
  none.Group(0, "SECTION");
  EXPECT_FALSE(none.Extents());
  DxfWriter empty;
  empty.ExtentVariables(none);
  EXPECT_EQ(empty.Text(), "");

  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> pairs;
    DxfWriter::Box box;
  };
  const Case cases[] = {
      {"a line", {{0, "LINE"}, {10, "1.5"}, {20, "-2"}, {11, "-3"}, {21, "4"}}, {-3, -2, 1.5, 4}},
      // The head of a polyline holds its elevation, not a point; its vertices count.
      {"a polyline", {{0, "POLYLINE"}, {10, "0.0"}, {20, "0.0"}, {0, "VERTEX"}, {10, "5"}, {20, "6"},
                      {0, "VERTEX"}, {10, "7"}, {20, "9"}, {0, "SEQEND"}}, {5, 6, 7, 9}},
      // A quarter arc from 0 to 90 degrees about (10, 10), radius 2.
      {"an arc", {{0, "ARC"}, {10, "10"}, {20, "10"}, {40, "2"}, {50, "0"}, {51, "90"}}, {10, 10, 12, 12}},
      {"an arc across 0 degrees", {{0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "270"}, {51, "90"}},
       {0, -1, 1, 1}},
      // Angles of many turns (1e20 degrees is 280 degrees and whole turns): a whole circle,
      // found without counting the turns.
      {"an arc of huge angles", {{0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "1e20"}, {51, "1e20"}},
       {-1, -1, 1, 1}},
      {"an arc of negative angles", {{0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "-90"}, {51, "-360"}},
       {0, -1, 1, 0}},
      // Four characters 10 high at width factor 0.5: 20 long, centred on the x and on the
      // middle of the height (72 = 1, 73 = 2).
      {"a centred text", {{0, "TEXT"}, {10, "100"}, {20, "50"}, {40, "10"}, {41, "0.5"}, {50, "0"},
                          {72, "1"}, {11, "100"}, {21, "50"}, {1, "\xCE\xA3" "abc"}, {73, "2"}}, {90, 45, 110, 55}},
      {"an upright text", {{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "10"}, {41, "1"}, {50, "90"}, {1, "ab"}},
       {-10, 0, 0, 20}},
      // Flat texts: 8 long, ending at the point (72 = 2) and hanging below it (73 = 3); a
      // negative height, which lays the box left of and below the point; a far end beyond the
      // numbers, which leaves the box to the near corners.
      {"a text to the left of and below its point",
       {{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "2"}, {41, "1"}, {50, "0"}, {72, "2"}, {1, "abcd"}, {73, "3"}},
       {-8, -2, 0, 0}},
      {"a text of negative height", {{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "-2"}, {41, "1"}, {1, "ab"}},
       {-4, -2, 0, 0}},
      {"a text whose far end is beyond the numbers",
       {{0, "TEXT"}, {10, "1e308"}, {20, "0"}, {40, "1e308"}, {41, "1"}, {1, "abcd"}}, {1e308, 0, 1e308, 1e308}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfWriter out;
    for (const auto& [code, value] : c.pairs) out.Group(code, value);
    const std::optional<DxfWriter::Box> box = out.Extents();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->minX, c.box.minX, 1e-9);
    EXPECT_NEAR(box->minY, c.box.minY, 1e-9);
    EXPECT_NEAR(box->maxX, c.box.maxX, 1e-9);
    EXPECT_NEAR(box->maxY, c.box.maxY, 1e-9);
  }

  DxfWriter entities, header;
  entities.Group(0, "LINE");
  for (const auto& [code, value] : {std::pair{10, 1.0}, {20, 2.0}, {11, 3.0}, {21, -4.0}}) entities.Group(code, value);
  header.ExtentVariables(entities);
  EXPECT_EQ(header.Text(), "9\r\n$EXTMIN\r\n10\r\n1.000000\r\n20\r\n-4.000000\r\n30\r\n0.000000\r\n"
                           "9\r\n$EXTMAX\r\n10\r\n3.000000\r\n20\r\n2.000000\r\n30\r\n0.000000\r\n");
}

// A number is written as its text, FormatFixed with six decimals, would be, and the extents
// take what a reader finds in the file: the same pairs given as texts (which are read back
// for the extents) make the same bytes and the same box, to the last bit. Texts at any angle
// and alignment, arcs and lines, with values that round at the sixth decimal, of either sign,
// "-0", tiny and huge (one too long for a value line), and none at all.
TEST(DxfWriter, NumbersAreWrittenAsTheirSixDecimalTextsAndTheExtentsReadThem) {
  std::mt19937_64 random(49);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0), angle(-800.0, 800.0), size(1e-7, 50.0);
  const double special[] = {0.0, -0.0, 0.0000005, -0.0000005, 2.0000005, -1e-9, 1e-300, 4503599627.370495,
                            1e15, -1e300, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  auto pick = [&](std::uniform_real_distribution<double>& d, int i) {
    return i % 17 == 0 ? special[static_cast<std::size_t>(i / 17) % std::size(special)] : d(random);
  };
  // Each entity alone, so that every one decides its box, and all in one writer, which
  // meets the numbers again; some are the last entity's.
  DxfWriter allNumbers, allTexts;
  double previous = 0.0;
  for (int i = 0; i < 6000; ++i) {
    SCOPED_TRACE(i);
    DxfWriter numbers, texts;
    auto both = [&](int code, double value) {
      if (i % 7 == 3) value = previous;
      previous = value;
      numbers.Group(code, value);
      texts.Group(code, FormatFixed(value, 6));
      allNumbers.Group(code, value);
      allTexts.Group(code, FormatFixed(value, 6));
    };
    auto pair = [&](int code, const std::string& value) {
      numbers.Group(code, value);
      texts.Group(code, value);
    };
    const int kind = i % 3;
    pair(0, kind == 0 ? "TEXT" : kind == 1 ? "ARC" : "LINE");
    pair(8, i % 5 ? "Layer" : "Other");
    both(10, pick(coordinate, i));
    both(20, pick(coordinate, i + 1));
    both(30, pick(coordinate, i + 2));
    if (kind == 0) {
      both(40, pick(size, i + 3));
      both(41, pick(size, i + 4) / 10.0);
      both(50, pick(angle, i + 5));
      numbers.Group(72, i % 3);
      texts.Group(72, std::to_string(i % 3));
      pair(1, "Text " + std::to_string(i));
      numbers.Group(73, i % 4);
      texts.Group(73, std::to_string(i % 4));
    } else if (kind == 1) {
      both(40, pick(size, i + 3));
      both(50, pick(angle, i + 4));
      both(51, pick(angle, i + 5));
    } else {
      both(11, pick(coordinate, i + 3));
      both(21, pick(coordinate, i + 4));
    }
    ASSERT_EQ(numbers.Text(), texts.Text());
    ASSERT_EQ(numbers.Layers(), texts.Layers());
    const std::optional<DxfWriter::Box> a = numbers.Extents(), b = texts.Extents();
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) continue;
    ASSERT_EQ(a->minX, b->minX);
    ASSERT_EQ(a->minY, b->minY);
    ASSERT_EQ(a->maxX, b->maxX);
    ASSERT_EQ(a->maxY, b->maxY);
    DxfWriter headerOfNumbers, headerOfTexts;
    headerOfNumbers.ExtentVariables(numbers);
    headerOfTexts.ExtentVariables(texts);
    ASSERT_EQ(headerOfNumbers.Text(), headerOfTexts.Text());
  }
  EXPECT_EQ(allNumbers.Text(), allTexts.Text());
}

// The bits of a box's numbers, which compare a zero's sign too.
std::array<std::uint64_t, 4> BitsOf(const DxfWriter::Box& box) {
  return {std::bit_cast<std::uint64_t>(box.minX), std::bit_cast<std::uint64_t>(box.minY),
          std::bit_cast<std::uint64_t>(box.maxX), std::bit_cast<std::uint64_t>(box.maxY)};
}

// The pairs of a TEXT entity one by one, as Text stands for them.
void TextAsPairs(DxfWriter& out, const DxfText& t) {
  out.Group(0, "TEXT");
  out.Group(kDxfEntityMarker);
  out.Group(8, t.layer);
  out.Group(kDxfByLayerLineType);
  out.Group(62, t.colour);
  out.Group(kDxfTextMarker);
  out.Group(10, t.x);
  out.Group(20, t.y);
  out.Group(30, t.z);
  out.Group(40, t.height);
  out.Group(41, t.widthFactor);
  out.Group(50, t.angle);
  out.Group(7, t.style);
  out.Group(72, t.horizontal);
  out.Group(11, t.x);
  out.Group(21, t.y);
  out.Group(31, t.z);
  out.Group(1, t.content);
  out.Group(kDxfTextMarker);
  out.Group(73, t.vertical);
}

// A TEXT entity written whole is its pairs written one by one: the same bytes, layers and
// extents to the last bit, whether its values stand as they are or must be mended (a line
// break, a character beyond ASCII, a value too long, a number no drawing holds), among
// other entities and across the writer's blocks.
TEST(DxfWriter, ATextEntityIsThePairsItStandsFor) {
  DxfText plain;
  plain.layer = "Notes";
  plain.colour = 256;
  plain.x = 1250.5;
  plain.y = -300.0000005;
  plain.height = 3.5;
  plain.widthFactor = 0.4;
  plain.style = "Standard";
  plain.content = "Text 12";
  DxfWriter one;
  one.Text(plain);
  EXPECT_EQ(one.Text(),
            "0\r\nTEXT\r\n100\r\nAcDbEntity\r\n8\r\nNotes\r\n6\r\nBYLAYER\r\n62\r\n256\r\n100\r\nAcDbText\r\n"
            "10\r\n1250.500000\r\n20\r\n-300.000000\r\n30\r\n0.000000\r\n40\r\n3.500000\r\n41\r\n0.400000\r\n"
            "50\r\n0.000000\r\n7\r\nStandard\r\n72\r\n0\r\n11\r\n1250.500000\r\n21\r\n-300.000000\r\n"
            "31\r\n0.000000\r\n1\r\nText 12\r\n100\r\nAcDbText\r\n73\r\n0\r\n");

  const std::string longText(300, 'L');
  struct Case {
    const char* name;
    const char* layer;
    const char* style;
    std::string content;
    double x, angle;
    int colour, horizontal, vertical;
  };
  const Case cases[] = {
      {"plain", "Notes", "Standard", "Text 1", 10.0, 0.0, 256, 0, 3},
      {"the same runs again", "Notes", "Standard", "Text 2", 11.0, 0.0, 256, 0, 1},
      {"turned and aligned", "0", "Standard", "%%uA%%u", -12.5, 371.5, 1, 1, 2},
      {"the same layer again", "0", "Standard", "x", 1e-7, -33.3333333, 7, 2, 1},
      {"a layer beyond ASCII", "W\xC3\xA4nde", "Standard", "y", 5.0, 90.0, 256, 0, 0},
      {"a text beyond ASCII", "Notes", "Standard", "Stra\xC3\x9F" "e \xE2\x89\xA4 3", 0.0, 0.0, 256, 1, 3},
      {"a line break", "Notes", "Style\r1", "a\nb", 3.0, -0.0, 256, 2, 3},
      {"a text too long", "Notes", "Standard", longText, 4.0, 0.0, 300, 0, 3},
      {"a number no drawing holds", "Far", "Standard", "far", 1e20, 1e15, 256, 0, 3},
      {"a code of four digits", "Notes", "Standard", "big", 2.0, 0.0, 1234, -1, 3},
      {"an empty layer and text", "", "", "", 0.0, 0.0, 256, 0, 0},
  };
  DxfWriter whole, pairs;
  for (int i = 0; i < 30000; ++i) {
    const Case& c = cases[static_cast<std::size_t>(i) % std::size(cases)];
    SCOPED_TRACE(c.name);
    DxfText t;
    t.layer = c.layer;
    t.colour = c.colour;
    t.x = c.x + i * 0.1;
    t.y = -0.05 * (i / 100);
    t.z = i % 5 == 0 ? -0.0 : 0.0;
    t.height = 2.5 + 0.0000005 * (i / 10 % 3);
    t.widthFactor = 0.4;
    t.angle = c.angle;
    t.style = c.style;
    t.horizontal = c.horizontal;
    t.content = c.content;
    t.vertical = c.vertical;
    whole.Text(t);
    TextAsPairs(pairs, t);
    if (i % 7 == 0) {  // an arc after the text, whose box the extents hold as well
      for (DxfWriter* out : {&whole, &pairs}) {
        out->Group(0, "ARC");
        out->Group(8, "Arcs");
        out->Group(10, -i * 0.5);
        out->Group(20, i * 0.25);
        out->Group(40, 3.0);
        out->Group(50, 10.0);
        out->Group(51, 200.0);
      }
    }
    if (i < static_cast<int>(std::size(cases)) || i % 9973 == 0) {
      ASSERT_EQ(whole.Text(), pairs.Text());
      ASSERT_EQ(whole.Layers(), pairs.Layers());
      const std::optional<DxfWriter::Box> a = whole.Extents(), b = pairs.Extents();
      ASSERT_TRUE(a && b);
      ASSERT_EQ(BitsOf(*a), BitsOf(*b));
    }
  }
  ASSERT_GT(whole.Text().size(), std::size_t{4} << 20);
  EXPECT_EQ(whole.Text(), pairs.Text());
  EXPECT_EQ(whole.Bytes(), pairs.Bytes());
  EXPECT_EQ(whole.Layers(), pairs.Layers());
  const std::optional<DxfWriter::Box> a = whole.Extents(), b = pairs.Extents();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(BitsOf(*a), BitsOf(*b));

  // Moved, what the writer kept of its texts goes along: the one left behind starts anew.
  DxfWriter moved(std::move(one));
  one.Text(plain);
  EXPECT_EQ(one.Text(), moved.Text());
  EXPECT_EQ(one.Layers(), moved.Layers());
}
