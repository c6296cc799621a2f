#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/TextFile.h"
#include "ScratchFolder.h"

namespace {

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Utf16Codec, RoundTripsThroughBytes) {
  struct Case { const char* name; std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"utf8 A", "A", std::string("A\0", 2)},
      {"ä, BMP", "\xC3\xA4", std::string("\xE4\0", 2)},
      {"€", "\xE2\x82\xAC", std::string("\xAC\x20", 2)},
      {"U+1F600, surrogate pair", "\xF0\x9F\x98\x80", std::string("\x3D\xD8\x00\xDE", 4)},
      {"CR LF kept", "a\r\nb", std::string("a\0\r\0\n\0b\0", 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeUtf16LE(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(DecodeUtf16LE(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Utf16Codec, UnpairedSurrogateBecomesReplacement) {
  EXPECT_EQ(DecodeUtf16LE(std::string("\x3D\xD8" "A\0", 4)), "\xEF\xBF\xBD" "A");
}

TEST(Utf16Codec, FileWithoutBomHasNoExtraCharacters) {
  const auto p = ScratchPath("nobom.txt");
  TextWriter w;
  w << "[INFO]\r\n" << 1.5 << "\r\n";
  ASSERT_TRUE(w.Save(p));
  EXPECT_EQ(ReadBytes(p).substr(0, 2), std::string("[\0", 2));
  TextStream in(p);
  std::string word;
  double v = 0;
  in >> word >> v;
  EXPECT_EQ(word, "[INFO]");
  EXPECT_DOUBLE_EQ(v, 1.5);
  std::filesystem::remove(p);
}

TEST(Utf16Codec, ByteOrderMarkBecomesPartOfFirstWord) {
  TextStream in;
  in.OpenText(DecodeUtf16LE(std::string("\xFF\xFE" "L\0a\0", 6)));
  std::string word;
  in >> word;
  EXPECT_NE(word, "La");
}

// Documents: a name and "EOF" count only alone on their line.
TEST(FindSection, FindsWholeLineNamesOnly) {
  const std::string text =
      "[INFO]\r\nline2\r\nline3\r\nline4\r\n"
      "a user text with EOF and [LAYERS] in it\r\n"
      "[LAYERS]\r\n0 layer\r\n"
      "EOF\r\n"
      "[AFTER]\r\n";
  struct Case { const char* name; const char* key; int n; bool found; const char* nextLine; };
  const Case cases[] = {
      {"key [INFO], n 0", "[INFO]", 0, true, "line2"},
      {"key [INFO], n 2", "[INFO]", 2, true, "line4"},
      {"not misdirected by the word inside the user text", "[LAYERS]", 0, true, "0 layer"},
      {"stands only after EOF", "[AFTER]", 0, false, ""},
      {"key [MISSING], n 0", "[MISSING]", 0, false, ""},
      {"key INFO, n 0", "INFO", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextStream in;
    in.OpenText(text);
    EXPECT_EQ(FindSection(in, c.key, c.n, SectionLine::kWholeLine), c.found) << c.key;
    if (c.found) {
      EXPECT_EQ(in.ReadLine(), c.nextLine) << c.key;
    }
  }
}

// Data files: a name and "EOF" count as the first word of a line; documents keep the
// whole-line rule.
TEST(FindSection, DataFilesFindTheNameAsFirstWordOfALine) {
  struct Case {
    const char* name;
    std::string text;
    bool firstWord;  // found under the data-file rule
    bool wholeLine;  // found under the document rule
  };
  const Case cases[] = {
      {"alone", "[MK_T06]\r\nnext\r\n", true, true},
      {"white space around", " \t[MK_T06] \r\nnext\r\n", true, true},
      {"words after the name", "[MK_T06] T06 elements\r\nnext\r\n", true, false},
      {"words before the name", "the [MK_T06] list\r\n[MK_T06]\r\nnext\r\n", true, true},
      {"name glued to a word", "[MK_T06]x\r\n", false, false},
      {"carriage return inside the line glues", "[MK_T06]\rx\r\nnext\r\n", false, false},
      {"EOF as first word ends", "EOF of the list\r\n[MK_T06]\r\nnext\r\n", false, true},
      {"EOF inside a line does not", "no EOF here\r\n[MK_T06]\r\nnext\r\n", true, true},
      {"EOF alone ends both", "EOF\r\n[MK_T06]\r\nnext\r\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [rule, found] : {std::pair{SectionLine::kFirstWord, c.firstWord},
                                     std::pair{SectionLine::kWholeLine, c.wholeLine}}) {
      TextStream in;
      in.OpenText(c.text);
      EXPECT_EQ(FindSection(in, "[MK_T06]", 0, rule), found) << (rule == SectionLine::kFirstWord ? "data file" : "document");
      if (found) {
        EXPECT_EQ(in.ReadLine(), "next");
      }
    }
  }
  TextStream in;
  in.OpenText("[MK_T06] T06 elements\r\nnext\r\n");
  EXPECT_TRUE(FindSection(in, "[MK_T06]"));  // the data-file rule unless told otherwise
}

TEST(FindSection, ClosedOrFailedStreamGivesFalse) {
  TextStream closed;
  EXPECT_FALSE(FindSection(closed, "[INFO]"));
  TextStream in;
  in.OpenText("[A]\r\nnot-a-number\r\n[B]\r\n");
  double v = 0;
  ASSERT_TRUE(FindSection(in, "[A]"));
  EXPECT_FALSE(in.Number(v));
  EXPECT_FALSE(FindSection(in, "[B]"));  // ends, does not loop
}

TEST(ReadLine, ReadsLinesOfAnyLengthAndRemovesCarriageReturns) {
  const std::string longLine(1000, 'x');
  TextStream in;
  in.OpenText("a\rb\r\n\r\n" + longLine + "\r\nlast");
  EXPECT_EQ(in.ReadLine(), "ab");
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), longLine);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(in.ReadLine(), "last");
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(in.ReadLine(), "");
}

TEST(TextStream, NumbersUseDecimalPointAndBadNumberFails) {
  TextStream in;
  in.OpenText("0.85 -1.5e-3 12 abc 7");
  double a = 0, b = 0, c = 0;
  int i = 0;
  in >> a >> b >> i;
  EXPECT_DOUBLE_EQ(a, 0.85);
  EXPECT_DOUBLE_EQ(b, -0.0015);
  EXPECT_EQ(i, 12);
  EXPECT_FALSE(in.Number(c));
  EXPECT_TRUE(in.Failed());
  EXPECT_FALSE(in.Integer(i));  // failed state sticks
  EXPECT_EQ(i, 12);
}

TEST(TextStream, NumberBeyondItsTypeFailsTheRead) {
  struct Case {
    const char* name;
    const char* word;
    char type;  // 'd' double, 'f' float, 'i' int
    bool read;
  };
  const Case cases[] = {
      {"word 1e308", "1e308", 'd', true}, {"word 1e400", "1e400", 'd', false}, {"word -1e400", "-1e400", 'd', false},
      {"word nan", "nan", 'd', false}, {"word inf", "inf", 'd', false}, {"word 3.4e38", "3.4e38", 'f', true},
      {"word 1e39", "1e39", 'f', false}, {"word -1e39", "-1e39", 'f', false},
      {"word 2147483647", "2147483647", 'i', true}, {"word -2147483648", "-2147483648", 'i', true},
      {"word 2147483648", "2147483648", 'i', false}, {"word 1e3", "1e3", 'i', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.word);
    TextStream in;
    in.OpenText(c.word);
    double d = 7;
    float f = 7;
    int i = 7;
    const bool read = c.type == 'd' ? in.Number(d) : c.type == 'f' ? in.Number(f) : in.Integer(i);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(in.Failed(), !c.read);
    if (!c.read) {
      EXPECT_EQ(d, 7);  // the value is left as it was
      EXPECT_EQ(f, 7);
      EXPECT_EQ(i, 7);
    }
  }
}

TEST(FormatFixed, WritesWhatPrintfWritesInTheCLocale) {
  // Rows: value and decimals; the text "%.*f" gives (exact ties of the binary value go to
  // the even digit), with "-0" written "0".
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{0.5, 0, "0"},           {2.5, 0, "2"},           {3.5, 0, "4"},
                        {0.125, 2, "0.12"},      {0.375, 2, "0.38"},      {1.005, 2, "1.00"},
                        {-0.0000001, 6, "0.000000"}, {-1.5, 6, "-1.500000"}, {123456.789, 6, "123456.789000"},
                        {0.1, 15, "0.100000000000000"}, {1e21, 1, "1000000000000000000000.0"},
                        {-2.0, -3, "-2"},        {1.25, 40, "1.250000000000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  }
  // And printf's own digits over a sweep of coordinates as the files hold them.
  for (int i = -2000; i <= 2000; ++i) {
    const double v = i * 0.0123456789 + i * i * 1e-7;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.6f", v);
    const std::string want = std::string(expected) == "-0.000000" ? "0.000000" : expected;
    ASSERT_EQ(FormatFixed(v, 6), want) << v;
  }
}

TEST(TextWriter, SaveReplacesFileWholeAndNeverHalfWritten) {
  const auto p = ScratchPath("atomic.txt");
  TextWriter a;
  a << "first";
  ASSERT_TRUE(a.Save(p));
  TextWriter b;
  b << "second";
  std::string error;
  EXPECT_FALSE(b.Save(p / "not-a-dir" / "x.txt", false, &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(b.Save(p, true));
  EXPECT_EQ(ReadBytes(p), "\xFF\xFE" + EncodeUtf16LE("second"));
  EXPECT_FALSE(std::filesystem::exists(p.string() + ".tmp~"));
  std::filesystem::remove(p);
}

TEST(CheckFileAccess, GivesTheSystemReason) {
  struct Capture : MessageSink {
    std::string last;
    void Warning(const std::string& t) override { last = t; }
    void Info(const std::string&) override {}
  } capture;
  SetMessageSink(&capture);
  EXPECT_EQ(CheckFileAccess(ScratchPath("does-not-exist")), "No such file or directory");
  EXPECT_NE(capture.last.find("No such file or directory"), std::string::npos);
  SetMessageSink(nullptr);
}

// Lines come without their CRs wherever they stand (a line end of CR LF, a CR alone inside a
// line), whether read as a copy or as a view; the last line needs no line end.
TEST(TextStreamLines, CarriageReturnsAreDroppedWherever) {
  struct Case { const char* name; std::string text; std::vector<std::string> lines; };
  const Case cases[] = {
      {"LF", "a\nbc\n\nd", {"a", "bc", "", "d"}},
      {"CR LF", "a\r\nbc\r\n\r\nd\r\n", {"a", "bc", "", "d"}},
      {"CR inside", "[MK\r_T06]\r\nx\ry\n\r", {"[MK_T06]", "xy", ""}},
      {"CRs only", "\r\r\n\r", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool view : {false, true}) {
      TextStream in;
      in.OpenText(c.text);
      std::vector<std::string> lines;
      std::string scratch;
      while (!in.Eof()) lines.push_back(view ? std::string(in.ReadLineView(scratch)) : in.ReadLine());
      EXPECT_EQ(lines, c.lines) << (view ? "view" : "copy");
      EXPECT_FALSE(in.Failed());
    }
  }
  // A section name split by a CR is found as the name.
  TextStream in;
  in.OpenText("x\r\n[MK\r_T06] T06\r\nnext\r\n");
  ASSERT_TRUE(FindSection(in, "[MK_T06]", 0));
  EXPECT_EQ(in.ReadLine(), "next");
}
