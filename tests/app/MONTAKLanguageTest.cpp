#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "DataFileFixture.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "WarningCapture.h"

namespace {

// Language files written into a folder of their own, which becomes the install folder.
class MONTAKLanguageTest : public DataFileTest {
protected:
  void SetUp() override {
    DataFileTest::SetUp();
    std::filesystem::create_directories(Folder() / "language");
    theApp().Settings.SetExePath(Folder().string());
  }
  void Write(const char* code, const std::string& utf8) {
    std::ofstream out(Folder() / "language" / (std::string("language.") + code + ".txt"), std::ios::binary);
    out << EncodeUtf16LE(utf8);
  }
  std::string Text(int language, unsigned n) {
    theApp().GuiLanguage = language;
    return theApp().GetText(n);
  }
};

TEST_F(MONTAKLanguageTest, EnglishDecidesTheRowsOthersFillThem) {
  Write("en", "Language-file English\r\nA\r\nB\r\nC\r\n");
  Write("de", "Language-file Deutsch\r\nA-de\r\nB-de\r\n");
  Write("hr", "Language-file Hrvatski\r\nA-hr\r\nB-hr\r\nC-hr\r\nextra\r\nmore\r\n");
  theApp().LoadLanguageFile();
  EXPECT_EQ(theApp().Texts.size(), 4u);  // three lines and the empty one after the final line end
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(Text(0, 2), "C");
  EXPECT_EQ(Text(0, 3), "");
  EXPECT_EQ(Text(0, 4), "");
  EXPECT_EQ(Text(1, 0), "A-de");
  EXPECT_EQ(Text(1, 2), "");             // the German file has only two texts
  EXPECT_EQ(Text(2, 2), "C-hr");
  EXPECT_EQ(Text(2, 4), "");             // extra Croatian lines are dropped
  EXPECT_EQ(Text(0, 4000000000u), "");
  EXPECT_EQ(Text(7, 0), "");             // a language without a column
}

TEST_F(MONTAKLanguageTest, TextsKeepBlanksLoseCarriageReturnsAndEndWithoutLineEnd) {
  Write("en", "Language-file\r\n  two blanks first\r\nin\rside\r\n\r\nÄöü – €\r\nlast");
  theApp().LoadLanguageFile();
  ASSERT_EQ(theApp().Texts.size(), 5u);  // no final line end: no extra row
  EXPECT_EQ(Text(0, 0), "  two blanks first");
  EXPECT_EQ(Text(0, 1), "inside");
  EXPECT_EQ(Text(0, 2), "");
  EXPECT_EQ(Text(0, 3), "Äöü – €");
  EXPECT_EQ(Text(0, 4), "last");
}

TEST_F(MONTAKLanguageTest, MissingFileWarnsAndWrongHeaderIsSkipped) {
  Write("en", "Language-file\r\nA\r\nB\r\n");
  Write("de", "\xEF\xBB\xBFLanguage-file\r\nA-de\r\n");  // a byte-order mark spoils the header word
  theApp().LoadLanguageFile();                          // no Croatian file
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("language.hr.txt"), std::string::npos);
  EXPECT_EQ(Text(0, 0), "A");
  EXPECT_EQ(Text(1, 0), "");
  EXPECT_EQ(Text(2, 1), "");
}

TEST_F(MONTAKLanguageTest, FolderInPlaceOfAFileWarnsWithTheSystemsReason) {
  std::filesystem::create_directories(Folder() / "language" / "language.de.txt");
  Write("en", "Language-file\r\nA\r\n");
  Write("hr", "Language-file\r\nA-hr\r\n");
  EXPECT_NO_THROW(theApp().LoadLanguageFile());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("language.de.txt"), std::string::npos) << Warnings()[0];
  EXPECT_NE(Warnings()[0].find("Is a directory"), std::string::npos) << Warnings()[0];
  EXPECT_EQ(Text(0, 0), "A");
  EXPECT_EQ(Text(2, 0), "A-hr");  // the file after the folder is still read
}

TEST_F(MONTAKLanguageTest, NoEnglishFileLeavesTheTableEmpty) {
  Write("de", "Language-file\r\nA-de\r\n");
  theApp().LoadLanguageFile();
  EXPECT_TRUE(theApp().Texts.empty());
  EXPECT_EQ(Text(1, 0), "");
}

// A text is its whole line, however long: a long line in the middle of each file neither
// ends that file nor shifts the texts after it, in any language (not even one beyond the
// BMP, whose characters take two UTF-16 units).
TEST_F(MONTAKLanguageTest, LongLinesAreReadWholeInEveryLanguage) {
  const struct {
    const char* code;
    std::string longest;
  } files[] = {{"en", std::string(300, 'x')},
               {"de", std::string(255, 'z')},
               {"hr", "\xC5\xBE" + std::string(150, 'y') + "\xF0\x9F\x98\x80"}};
  for (int language = 0; language < 3; ++language) {
    const std::string suffix = language == 0 ? "" : std::string("-") + files[language].code;
    Write(files[language].code, "Language-file\r\nA" + suffix + "\r\n" + files[language].longest + "\r\nafter" +
                                    suffix + "\r\nlast" + suffix + "\r\n");
  }
  theApp().LoadLanguageFile();
  EXPECT_TRUE(Warnings().empty());
  ASSERT_EQ(theApp().Texts.size(), 5u);  // four lines and the empty one after the final line end
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(files[language].code);
    const std::string suffix = language == 0 ? "" : std::string("-") + files[language].code;
    EXPECT_EQ(Text(language, 0), "A" + suffix);
    EXPECT_EQ(Text(language, 1), files[language].longest);
    EXPECT_EQ(Text(language, 2), "after" + suffix);
    EXPECT_EQ(Text(language, 3), "last" + suffix);
  }
}

}  // namespace

namespace {

// The language files shipped with the program: every text that English has, German and
// Croatian have as well, and the numbered texts land where the program looks for them.
TEST(ShippedLanguageFiles, AllThreeLanguagesHoldEveryText) {
  ResetApp();
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  WarningCapture capture;
  theApp().LoadLanguageFile();
  EXPECT_TRUE(capture.warnings.empty());
  const auto& texts = theApp().Texts;
  ASSERT_GT(texts.size(), 428u);
  for (std::size_t n = 0; n < texts.size(); ++n) {
    if (texts[n].GetText(0).empty()) continue;
    EXPECT_FALSE(texts[n].GetText(1).empty()) << "German text " << n;
    EXPECT_FALSE(texts[n].GetText(2).empty()) << "Croatian text " << n;
  }
  theApp().GuiLanguage = 0;
  EXPECT_EQ(theApp().GetText(5), "Croatian");
  EXPECT_EQ(theApp().GetText(48), "Corbel");
  theApp().GuiLanguage = 1;
  EXPECT_EQ(theApp().GetText(113), "Fugenlänge");
  theApp().GuiLanguage = 2;
  EXPECT_EQ(theApp().GetText(187), "Pomoć");
  ResetApp();
}

// The shipped files with 300 characters added to text 1 of each: every other text stays
// what and where it was ("Joint length" before "L =", the drawing titles, the ribbon's
// category names), in all three languages.
TEST(ShippedLanguageFiles, ALongTextKeepsEveryTextAfterIt) {
  ResetApp();
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  theApp().LoadLanguageFile();
  const std::vector<Language> shipped = theApp().Texts;
  ASSERT_GT(shipped.size(), 428u);

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("montak_long_texts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "language");
  const std::string added(300, '-');
  for (const char* code : {"en", "de", "hr"}) {
    const std::string name = std::string("language.") + code + ".txt";
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes((std::filesystem::path(MONTAK_SOURCE_DIR) / "language" / name).string(), bytes));
    std::string text = DecodeUtf16LE(bytes);
    // Text 1 is the third line, after the header and text 0.
    const std::size_t first = text.find('\n');
    const std::size_t end = text.find('\r', text.find('\n', first + 1) + 1);
    ASSERT_NE(end, std::string::npos) << code;
    text.insert(end, added);
    std::ofstream(folder / "language" / name, std::ios::binary) << EncodeUtf16LE(text);
  }
  ResetApp();
  theApp().Settings.SetExePath(folder.string());
  WarningCapture capture;
  theApp().LoadLanguageFile();
  EXPECT_TRUE(capture.warnings.empty());
  ASSERT_EQ(theApp().Texts.size(), shipped.size());
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    theApp().GuiLanguage = language;
    EXPECT_EQ(theApp().GetText(1), shipped[1].GetText(language) + added);
    for (unsigned n = 2; n < shipped.size(); ++n) EXPECT_EQ(theApp().GetText(n), shipped[n].GetText(language)) << n;
  }
  theApp().GuiLanguage = 0;
  EXPECT_EQ(theApp().GetText(113), "Joint length");
  std::filesystem::remove_all(folder);
  ResetApp();
}

}  // namespace
