// Every writer of a file saves it atomically through a temporary file of its own: the text
// writer, the settings store and the plain byte writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/SettingsStore.h"
#include "base/TextFile.h"
#include "ScratchFolder.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// A save writes a temporary file of its own beside the target: a file that another writer
// keeps under any fixed name is never taken, truncated or renamed into place.
TEST(AtomicWrite, TemporaryFileIsTheWritersOwn) {
  const std::filesystem::path folder = ScratchPath("atomic");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    std::function<bool(const std::filesystem::path&)> save;
  };
  const Case cases[] = {
      {"text writer", [](const std::filesystem::path& p) { TextWriter w; w << "mine"; return w.Save(p); }},
      {"settings store", [](const std::filesystem::path& p) {
         SettingsStore s(p);
         s.SetInt("Key", "Value", 1);
         return s.Save();
       }},
      {"bytes", [](const std::filesystem::path& p) { return WriteFileAtomically(p, "mine"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path target = folder / (std::string(c.name) + ".txt");
    const std::filesystem::path others = target.string() + ".tmp~";  // another writer's file
    { std::ofstream(others, std::ios::binary) << "another writer's half"; }
    ASSERT_TRUE(c.save(target));
    ASSERT_TRUE(c.save(target));  // again over the existing file
    EXPECT_EQ(ReadAll(others), "another writer's half");
    EXPECT_FALSE(ReadAll(target).empty());
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2 * std::size(cases));  // the targets and the other writer's files: nothing left behind
  std::filesystem::remove_all(folder);
}
