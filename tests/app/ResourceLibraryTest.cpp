/*
 * The test sets up a scratch folder holding one real archive file and a directory named like
 * another archive, then moves into that folder. It checks that FindResourceArchive returns a path
 * only for a readable regular file named directly inside an absolute folder. For a relative
 * folder, an empty folder or a name that contains a path, it returns empty, even though the file
 * can be reached from the current folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "app/ResourceLibrary.h"

TEST(ResourceLibrary, FindsTheArchiveOnlyByAbsolutePathInTheFolder) {
  const std::filesystem::path folder = ScratchPath("program");
  std::filesystem::create_directories(folder / "montak.hr.xrs");  // a folder of the archive's name
  std::ofstream(folder / "montak.en.xrs") << "PK";
  const auto cwd = std::filesystem::current_path();
  // Being inside the folder puts the archive within reach of "." and of a bare name, so the empty
  // results below show that relative lookups are refused, not that the file was missing.
  std::filesystem::current_path(folder);
  struct Case {
    const char* name;
    std::filesystem::path folder;
    std::string file;
    std::string expected;
  };
  const Case cases[] = {
      {"there and readable", folder, "montak.en.xrs", (folder / "montak.en.xrs").string()},
      {"missing", folder, "montak.de.xrs", ""},
      {"a folder, not a file", folder, "montak.hr.xrs", ""},
      {"relative folder: never the current folder", ".", "montak.en.xrs", ""},
      {"empty folder: never a search path", "", "montak.en.xrs", ""},
      {"a path in place of the name", folder.parent_path(), folder.filename().string() + "/montak.en.xrs", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindResourceArchive(c.folder, c.file), c.expected);
  }
  std::filesystem::current_path(cwd);
  if (geteuid() != 0) {  // root reads every file
    // Once every permission bit is cleared, a non-root process cannot open the file, so the empty
    // result comes from the readability check alone.
    std::filesystem::permissions(folder / "montak.en.xrs", std::filesystem::perms::none);
    EXPECT_EQ(FindResourceArchive(folder, "montak.en.xrs"), "");
  }
  std::filesystem::remove_all(folder);
}
