/*
 * Tests reading and writing the installer's list of folders and files. A list is a head line, then
 * [SUBDIR] and [FILES] sections in either order, each made of a comment line, a count and that
 * many entries. An optional [UNINSTALL] section follows, whose line after the comment is the
 * version, and then [END]. ReadInstallList fills an InstallList, or returns false with a reason.
 * ListEntryPath turns one entry into a relative path and refuses anything that could leave the
 * install folder, and WriteInstallList writes a list that reads back unchanged.
 */
#include "InstallList.h"

#include <gtest/gtest.h>

namespace {
// Text after the section name on the head line is ignored, the comment line is never read as an
// entry, and the two folder entries share one line.
const char* const kSubdir = "[SUBDIR] rest\ncomment \\not_a_folder\n2\n\\language \\help\n";
// Each file entry is a source relative to the medium and a target rooted with a backslash or a
// slash.
const char* const kFiles = "[FILES]\ncomment 9\n2\nMONTAK \\MONTAK\nlanguage/a.txt /language/a.txt\n";

// A count must be a non-negative number no larger than the number of entries that follow. Sections
// after [END] are not read, and a missing [END] is accepted when both sections were found.
TEST(InstallList, Readers) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    std::size_t folders, files;
    std::optional<std::string> version;
  } cases[] = {
      {"subdir, files, uninstall", std::string("head\n") + kSubdir + kFiles + "[UNINSTALL]\nc\n2021.25\n[END]\n",
       true, 2, 2, "2021.25"},
      {"files before subdir", std::string("head\n") + kFiles + kSubdir + "[END]\n", true, 2, 2, std::nullopt},
      {"no uninstall keeps no version", std::string("h\n") + kSubdir + kFiles + "[END]\n", true, 2, 2, std::nullopt},
      {"uninstall after END is not found",
       std::string("h\n") + kSubdir + kFiles + "[END]\n[UNINSTALL]\nc\n9\n", true, 2, 2, std::nullopt},
      {"counts of 0", "h\n[SUBDIR]\nc\n0\n[FILES]\nc\n0\n[END]\n", true, 0, 0, std::nullopt},
      {"no END, all sections there", std::string("h\n") + kSubdir + kFiles, true, 2, 2, std::nullopt},
      {"no FILES and no END", std::string("h\n") + kSubdir, false, 0, 0, std::nullopt},
      {"FILES after END", std::string("h\n") + kSubdir + "[END]\n" + kFiles, false, 0, 0, std::nullopt},
      {"count no number", "h\n[SUBDIR]\nc\nx\n[FILES]\nc\n0\n[END]\n", false, 0, 0, std::nullopt},
      {"negative count", "h\n[SUBDIR]\nc\n-1\n[FILES]\nc\n0\n[END]\n", false, 0, 0, std::nullopt},
      {"count beyond the list", "h\n[SUBDIR]\nc\n0\n[FILES]\nc\n3\na \\a\n[END]\n", false, 0, 0, std::nullopt},
      {"parent in a target", "h\n[SUBDIR]\nc\n0\n[FILES]\nc\n1\na \\..\\x\n[END]\n", false, 0, 0, std::nullopt},
      {"parent in a folder", "h\n[SUBDIR]\nc\n1\n\\a\\..\\..\\b\n[FILES]\nc\n0\n[END]\n", false, 0, 0, std::nullopt},
      {"absolute source", "h\n[SUBDIR]\nc\n0\n[FILES]\nc\n1\n/etc/passwd \\x\n[END]\n", false, 0, 0, std::nullopt},
      {"unrooted target", "h\n[SUBDIR]\nc\n0\n[FILES]\nc\n1\na x\n[END]\n", false, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallList list;
    std::string reason;
    ASSERT_EQ(ReadInstallList(c.text, list, reason), c.ok) << reason;
    // A refused list must say why; its counts are not checked.
    if (!c.ok) {
      EXPECT_FALSE(reason.empty());
      continue;
    }
    EXPECT_EQ(list.folders.size(), c.folders);
    EXPECT_EQ(list.files.size(), c.files);
    EXPECT_EQ(list.version, c.version);
  }
}

TEST(InstallList, CommentLineIsNoEntry) {
  InstallList list;
  std::string reason;
  ASSERT_TRUE(ReadInstallList(std::string("h\n") + kSubdir + kFiles + "[END]\n", list, reason));
  EXPECT_EQ(list.folders, (std::vector<std::string>{"\\language", "\\help"}));
  EXPECT_EQ(list.files[1].source, "language/a.txt");
  EXPECT_EQ(list.files[1].target, "/language/a.txt");
}

// An empty result means refused. A target must start with exactly one separator and a source with
// none, and "..", ".", a drive, a trailing separator or a root alone are refused. For instance,
// the target "\\language\\de.txt" gives "language/de.txt".
TEST(InstallList, EntryPaths) {
  struct Case {
    const char* name;
    const char* entry;
    bool rooted;
    const char* path;  // "" refused
  } cases[] = {
      {"backslash target", "\\language\\de.txt", true, "language/de.txt"},
      {"slash target", "/help/index.htm", true, "help/index.htm"},
      {"source", "bmp\\logo.bmp", false, "bmp/logo.bmp"},
      {"parent", "\\..\\x", true, ""},
      {"parent inside", "\\a\\..\\..\\x", true, ""},
      {"dot", "\\.\\x", true, ""},
      {"second root", "\\\\etc\\passwd", true, ""},
      {"drive", "\\c:\\x", true, ""},
      {"source rooted", "\\a", false, ""},
      {"target unrooted", "a", true, ""},
      {"trailing separator", "\\a\\", true, ""},
      {"root alone", "\\", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListEntryPath(c.entry, c.rooted).string(), c.path);
  }
}

TEST(InstallList, WrittenListReadsBack) {
  InstallList list;
  list.folders = {"\\language", "\\help"};
  list.files = {{"MONTAK", "\\MONTAK"}, {"files.txt", "\\files.txt"}};
  list.version = "2021";
  const std::string text = WriteInstallList(list);
  // The writer ends lines with CR LF, and the reader accepts them.
  EXPECT_NE(text.find("[SUBDIR]\r\n"), std::string::npos);
  InstallList back;
  std::string reason;
  ASSERT_TRUE(ReadInstallList(text, back, reason)) << reason;
  EXPECT_EQ(back.folders, list.folders);
  ASSERT_EQ(back.files.size(), 2u);
  // Entries are kept as written: the target still holds its backslash after reading.
  EXPECT_EQ(back.files[1].target, "\\files.txt");
  EXPECT_EQ(back.version, list.version);
}
}  // namespace
