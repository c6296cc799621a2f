// The reader of the resource archive: a whole archive reads, and every broken one is refused
// whole, with its reason.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFolder.h"
#include "archive/ResourceArchive.h"

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// Writes each member as a zip entry under its name, with its bytes, in the order given; the
// assertion on Close fails the calling test when the archive cannot be finished.
void WriteZip(const std::filesystem::path& path, const Members& members) {
  wxFFileOutputStream file(path.string());
  wxZipOutputStream zip(file);
  for (const auto& [name, bytes] : members) {
    zip.PutNextEntry(name);
    zip.Write(bytes.data(), bytes.size());
  }
  ASSERT_TRUE(zip.Close());
}

// The smallest document the reader accepts as XRC: a resource root with one object. The broken
// cases use other roots or cut-off markup.
const char kXrc[] = "<?xml version=\"1.0\"?><resource><object class=\"wxMenu\" name=\"menu1\"/></resource>";
// One command string and one accelerator for the same id. The part after the escaped \n is what
// GetRibbonLabel returns, as the first test reads back.
const char kStrings[] = "[STRINGS]\n33037\tCreate a new joint system.\\nNew joint system\n[ACCELERATORS]\nCtrl+N\t33037\n";
const char kVersion[] = "; version\nFileVersion\t2021.0.2.5\n";

class ResourceArchiveTest : public ::testing::Test {
protected:
  // wx is initialised once for the whole suite, before any test opens a stream, and released after
  // the last test.
  static void SetUpTestSuite() { wxInitialize(); }
  static void TearDownTestSuite() { wxUninitialize(); }
  // Each test gets a fresh scratch folder, and TearDown removes it, so no test reads an archive
  // another one wrote.
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_ = ScratchPath("archive");
};

}  // namespace

TEST_F(ResourceArchiveTest, ReadsDocumentsStringsVersionAndMembers) {
  const auto path = folder_ / "montak.en.xrs";
  // The picture lies outside xrc/, so it shows up only in Members. Documents holds only menus.xrc,
  // keyed without its folder.
  WriteZip(path, {{"xrc/menus.xrc", kXrc}, {"strings.txt", kStrings}, {"version.txt", kVersion}, {"pictures/a.png", "png"}});
  ResourceArchive archive;
  std::string error;
  ASSERT_TRUE(ReadResourceArchive(path.string(), archive, error)) << error;
  EXPECT_EQ(archive.Path, path.string());
  ASSERT_EQ(archive.Documents.size(), 1u);
  EXPECT_EQ(archive.Documents.at("menus.xrc"), kXrc);
  EXPECT_EQ(archive.Strings.GetRibbonLabel(33037), "New joint system");
  EXPECT_EQ(archive.Strings.GetAccelerators().size(), 1u);
  EXPECT_EQ(archive.Version.at("FileVersion"), "2021.0.2.5");
  EXPECT_TRUE(archive.Members.count("pictures/a.png"));
}

TEST_F(ResourceArchiveTest, BrokenArchivesAreRefusedWhole) {
  struct Case {
    const char* name;
    Members members;  // empty with raw: the file holds raw instead
    std::string raw;
    const char* reason;
  };
  const Case cases[] = {
      {"not a zip", {}, "MONTAK is no archive", "not a zip archive"},
      {"empty file", {}, "", "not a zip archive"},
      {"a zip cut short", {}, "cut", "not a zip archive"},
      {"broken XRC", {{"xrc/menus.xrc", "<resource><object"}, {"strings.txt", kStrings}, {"version.txt", kVersion}}, "",
       "xrc/menus.xrc: not an XRC document"},
      {"XRC of another root", {{"xrc/menus.xrc", "<menu/>"}, {"strings.txt", kStrings}, {"version.txt", kVersion}}, "",
       "xrc/menus.xrc: not an XRC document"},
      {"no string table", {{"xrc/menus.xrc", kXrc}, {"version.txt", kVersion}}, "", "no strings.txt"},
      {"broken string line", {{"strings.txt", "[STRINGS]\nx\ty\n"}, {"version.txt", kVersion}}, "",
       "strings.txt: line 2: the id is not a number"},
      {"no version entry", {{"xrc/menus.xrc", kXrc}, {"strings.txt", kStrings}}, "", "no version.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder_ / "montak.en.xrs";
    if (!c.members.empty()) {
      WriteZip(path, c.members);
    } else if (c.raw == "cut") {
      WriteZip(path, {{"xrc/menus.xrc", kXrc}, {"strings.txt", kStrings}, {"version.txt", kVersion}});
      std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    } else {
      // The raw text is written as it is. An empty raw gives a file of zero length.
      std::ofstream(path, std::ios::binary) << c.raw;
    }
    ResourceArchive archive;
    std::string error;
    EXPECT_FALSE(ReadResourceArchive(path.string(), archive, error));
    EXPECT_EQ(error, c.reason);
  }
  ResourceArchive archive;
  std::string error;
  // A path with no file behind it has a reason of its own, apart from an empty or non-zip file.
  EXPECT_FALSE(ReadResourceArchive((folder_ / "missing.xrs").string(), archive, error));
  EXPECT_EQ(error, "cannot be read");
}
