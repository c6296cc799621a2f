#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(MONTAKLanguageTest, LineLongerThan254CharactersEndsTheFile) {
  const std::string longest(254, 'x');
  Write("en", "Language-file\r\nA\r\n" + longest + "\r\n" + std::string(255, 'y') + "\r\nafter\r\n");
  Write("de", "Language-file\r\nA-de\r\n" + std::string(255, 'z') + "\r\nafter-de\r\n");
  theApp().LoadLanguageFile();
  ASSERT_EQ(theApp().Texts.size(), 2u);  // "A" and the 254 characters; reading stopped there
  EXPECT_EQ(Text(0, 1), longest);
  EXPECT_EQ(Text(1, 0), "A-de");
  EXPECT_EQ(Text(1, 1), "");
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

}  // namespace
