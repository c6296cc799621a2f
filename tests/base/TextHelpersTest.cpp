#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/TextHelpers.h"
#include "ScratchFolder.h"

namespace {

TEST(TextHelpers, FileAndFolderNames) {
  EXPECT_EQ(GetFileName("/data/project/x.mtk"), "x.mtk");
  EXPECT_EQ(GetFileName("x.mtk"), "x.mtk");
  EXPECT_EQ(GetFileName("/data/project/"), "/data/project/");
  EXPECT_EQ(GetLastFolderName("/data/project/x.mtk"), "project");
  EXPECT_EQ(GetLastFolderName("project/x.mtk"), "project");
  EXPECT_EQ(GetLastFolderName("x.mtk"), "");
  EXPECT_EQ(BackslashToSlash("C:\\p\\a.jpg"), "C:/p/a.jpg");
}

TEST(TextHelpers, CompactPath) {
  const std::string path = "/home/engineer/projects/bridge/abutment/wall-joint-12.mtk";  // 57 characters
  ASSERT_EQ(path.size(), 57u);
  EXPECT_EQ(CompactPath(path, 58), path);  // shorter than the maximum: unchanged
  // 57 - 40 + 6 = 23: the first "/" at or after position 23 is the one before "bridge".
  EXPECT_EQ(CompactPath(path, 40), "/ho.../bridge/abutment/wall-joint-12.mtk");
  // No "/" at or after position 57 - 20 + 6 = 43: the tail starts at the cut itself.
  EXPECT_EQ(CompactPath(path, 20), "/ho...l-joint-12.mtk");
  // Characters, not bytes: the umlauts count once.
  EXPECT_EQ(CompactPath("/ä/öööööööö/ü.mtk", 12), "/ä/.../ü.mtk");
}

// A message's long words (paths) are shortened in the middle to the longest length, "…"
// counted; blanks and line breaks stay; characters, not bytes, are counted.
TEST(TextHelpers, ShortenLongWords) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t longest;
    std::string shown;
  };
  const Case cases[] = {
      {"short words stay", "The file a.mtk cannot be read.", 10, "The file a.mtk cannot be read."},
      {"a word of the longest length stays", "0123456789", 10, "0123456789"},
      // 11 characters to 10: 4 in front ((10 - 1) / 2), the ellipsis, the last 5.
      {"one longer", "x 0123456789A.", 10, "x 0123\u2026789A."},
      {"each long word, breaks kept", "/aaaaaaaaaa/b\n\n/cccccccccc/d end", 7,
       "/aa\u2026a/b\n\n/cc\u2026c/d end"},
      {"umlauts count once", "/\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4.mtk", 9,
       "/\u00e4\u00e4\u00e4\u2026.mtk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShortenLongWords(c.text, c.longest), c.shown);
  }
  // A path of 2,311 bytes to 80 characters.
  std::string path;
  while (path.size() < 2300) path += "/" + std::string(99, 'p');
  path = path.substr(0, 2300) + "/w.mtk.txt";
  ASSERT_EQ(path.size(), 2310u);
  const std::string shown = ShortenLongWords("Cannot open " + path + ".", 80);
  EXPECT_EQ(shown, "Cannot open " + path.substr(0, 39) + "\u2026" + path.substr(path.size() - 39) + ".");
}

TEST(TextHelpers, NaturalOrderSortsAShuffledList) {
  const std::vector<std::string> sorted = {"a",     "A1",    "a2",   "a9b",  "a10",  "a10b", "a011", "B",
                                           "c",     "x9y",   "x10y", "xy",   "xyz",  "Z0",   "z00",  "z1"};
  std::vector<std::string> list = sorted;
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(list.begin(), list.end(), random);
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    EXPECT_EQ(list, sorted);
  }
  // The cases that broke the order: "9" < "9a" < "11" must give "9" < "11".
  EXPECT_TRUE(NaturalLess("9", "9a"));
  EXPECT_TRUE(NaturalLess("9a", "11"));
  EXPECT_TRUE(NaturalLess("9", "11"));
  EXPECT_FALSE(NaturalLess("11", "9"));
  EXPECT_TRUE(NaturalLess("B", "c"));
  EXPECT_FALSE(NaturalLess("c", "B"));
  EXPECT_FALSE(NaturalLess("same", "same"));
}

TEST(TextHelpers, ListFilesByExtension) {
  const auto folder = ScratchPath("list");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sub.mtk");
  for (const char* name : {"a.mtk", "b.MTK", "c.txt", "d.mtk"}) std::ofstream(folder / name) << "x";
  std::vector<std::string> list = {"kept"};
  ListFilesByExtension(folder.string() + "/", "mtk", list);
  std::sort(list.begin() + 1, list.end());
  EXPECT_EQ(list, (std::vector<std::string>{"kept", folder.string() + "/a.mtk", folder.string() + "/d.mtk"}));
  std::vector<std::string> none;
  ListFilesByExtension(folder.string() + "/missing/", "mtk", none);
  EXPECT_TRUE(none.empty());
  std::filesystem::remove_all(folder);
}

TEST(TextHelpers, SwappedString) {
  EXPECT_EQ(LoadSwappedString("Prompt\nLabel"), "Label\nPrompt");
  EXPECT_EQ(LoadSwappedString("no line feed"), "");
  EXPECT_EQ(LoadSwappedString("ends with\n"), "");
  EXPECT_EQ(LoadSwappedString(""), "");
}

}  // namespace

TEST(TextHelpers, FreeTextOnOneLine) {
  struct Case { const char* name; std::string text, line, back; };
  const Case cases[] = {
      {"plain", "Wand Süd", "Wand Süd", "Wand Süd"},
      {"backslash", "C:\\Temp\\x", "C:\\\\Temp\\\\x", "C:\\Temp\\x"},
      {"LF", "a\nb", "a\\nb", "a\nb"},
      {"CR LF is one break", "a\r\nb", "a\\nb", "a\nb"},
      {"CR alone", "a\rb", "a\\nb", "a\nb"},
      {"backslash before n", "\\n", "\\\\n", "\\n"},
      {"break at the ends", "\r\n\n", "\\n\\n", "\n\n"},
      {"empty", "", "", ""},
      {"backslash at the end", "Text 1\\", "Text 1\\\\", "Text 1\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EscapeLine(c.text), c.line);
    EXPECT_EQ(UnescapeLine(c.line), c.back);
    EXPECT_EQ(NeedsEscaping(c.text), c.line != c.text);  // a text written as it stands
  }
  // A line written without the escape keeps other backslashes as they stand.
  EXPECT_EQ(UnescapeLine("C:\\Temp\\x\\"), "C:\\Temp\\x\\");
}
