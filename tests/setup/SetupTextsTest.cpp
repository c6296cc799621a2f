/*
 * Tests the setup's text handling: which file name belongs to a language number, how a text table
 * is read from file text (header line, EOF, CR, line length), what lookup outside the table
 * returns, how a page text is made exactly 150 lines, and that the shipped files are well-formed
 * UTF-16LE and hold every text number used.
 */
#include "SetupTexts.h"

#include <gtest/gtest.h>

#include "base/TextFile.h"

namespace {
TEST(SetupTexts, FileNamesByLanguage) {
  EXPECT_EQ(SetupTextFileName(0), "setuplanguage.en.txt");
  EXPECT_EQ(SetupTextFileName(2), "setuplanguage.hr.txt");
  EXPECT_EQ(SetupTextFileName(9), "setuplanguage.de.txt");
  EXPECT_EQ(InfoFileName(1), "info.de.txt");
  // A negative language number gets the English info file.
  EXPECT_EQ(InfoFileName(-1), "info.en.txt");
  EXPECT_EQ(LicenceFileName(4), "cright.cz.txt");
  EXPECT_EQ(LicenceFileName(6), "cright.en.txt");
}

TEST(SetupTexts, Table) {
  const std::string longLine(300, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> texts;
  } cases[] = {
      {"header skipped, EOF kept", "head\nzero\none\nEOF\nafter\n", {"zero", "one", "EOF"}},
      {"EOF first", "head\nEOF\n", {"EOF"}},
      {"CR dropped anywhere", "head\r\nze\rro\r\nEOF\r\n", {"zero", "EOF"}},
      {"no EOF ends at the end", "head\na\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"long line cut, the next line read", "head\n" + longLine + "\nEOF\n", {std::string(254, 'x'), "EOF"}},
      {"cut counts characters", "head\n" + std::string(253, 'x') + "äö\nEOF\n", {std::string(253, 'x') + "ä", "EOF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSetupTexts(c.text), c.texts);
  }
}

TEST(SetupTexts, NumberOutsideTheTableIsEmpty) {
  const std::vector<std::string> t = ReadSetupTexts("h\nEOF\n");
  // EOF is index 0 here, since the header is skipped; index 1 is past the end.
  EXPECT_EQ(SetupText(t, 0), "EOF");
  EXPECT_EQ(SetupText(t, 1), "");
  EXPECT_EQ(SetupText(t, -1), "");
}

TEST(SetupTexts, PageTextIs150Lines) {
  std::string ten = "header\n";
  for (int i = 2; i <= 10; ++i) ten += "line" + std::to_string(i) + "\n";
  std::string expected;
  for (int i = 2; i <= 10; ++i) expected += "line" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 141; ++i) expected += "\r\n";
  EXPECT_EQ(ReadPageText(ten), expected);

  std::string many = "header\n";
  for (int i = 2; i <= 200; ++i) many += std::to_string(i) + "\n";
  const std::string page = ReadPageText(many);
  EXPECT_EQ(page.rfind("2\r\n3\r\n", 0), 0u);
  EXPECT_EQ(page.substr(page.size() - 5), "151\r\n");
}

// The texts shipped with the installer: UTF-16LE without byte-order mark, a text for every
// number the installer uses, "EOF" after text 63.
TEST(SetupTexts, ShippedTexts) {
  const int used[] = {0, 2, 3, 5, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28,
                      30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 63};
  const std::filesystem::path folder = MONTAK_SETUP_TEXTS;
  for (int language : {kSetupEnglish, kSetupGerman, kSetupCroatian}) {
    for (const std::string& name : {SetupTextFileName(language), InfoFileName(language), LicenceFileName(language)}) {
      SCOPED_TRACE(name);
      std::string bytes;
      ASSERT_TRUE(ReadFileBytes(folder / name, bytes));
      ASSERT_GE(bytes.size(), 2u);
      EXPECT_FALSE(bytes[0] == '\xFF' && bytes[1] == '\xFE') << "byte-order mark";
      EXPECT_EQ(bytes.size() % 2, 0u);
      // The round trip only holds for bytes that decode as UTF-16LE and re-encode identically.
      EXPECT_EQ(EncodeUtf16LE(DecodeUtf16LE(bytes)), bytes);
    }
    const std::vector<std::string> texts = LoadSetupTexts(folder / SetupTextFileName(language));
    // 65 entries: texts 0 to 63, then EOF kept as the last one.
    ASSERT_EQ(texts.size(), 65u);
    EXPECT_EQ(texts[64], "EOF");
    for (int n : used) {
      SCOPED_TRACE(n);
      EXPECT_FALSE(SetupText(texts, n).empty());
    }
    EXPECT_NE(LoadPageText(folder / InfoFileName(language)).find("MONTAK® Design"), std::string::npos);
    EXPECT_NE(LoadPageText(folder / LicenceFileName(language)).find("MONTAK® Design"), std::string::npos);
  }
}
}  // namespace
