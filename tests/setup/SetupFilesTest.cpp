// The installer's copies and written files go through the program's safe save: a temporary
// name no one can foresee, a link at the target replaced and never followed, the mode the
// installer gives.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "SetupFiles.h"
#include "base/TextFile.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& p) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(p, bytes)) << p;
  return bytes;
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class SetupFiles : public ::testing::Test {
protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder / "medium");
    fs::create_directories(folder / "install");
    Put(source, "new program file");
    fs::permissions(source, fs::perms(0555));
    Put(victim, "someone else's file");
    fs::permissions(victim, fs::perms(0600));
  }
  void TearDown() override { fs::remove_all(folder); }

  // Names in the install folder besides the target's.
  int OthersInInstallFolder() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder / "install"))
      if (e.path() != target && e.path().filename() != ".MONTAK.setup-" + std::to_string(::getpid())) ++n;
    return n;
  }

  fs::path folder = ScratchPath("setup");
  fs::path source = folder / "medium" / "MONTAK";
  fs::path target = folder / "install" / "MONTAK";
  fs::path victim = folder / "victim";
};

}  // namespace

// What another user may have put in the install folder before the copy: a link at the
// target, a folder or a link at the name the installer used to take for its temporary file.
// Each copy arrives whole, with the source's mode, and leaves what was planted elsewhere as
// it was and no temporary file.
TEST_F(SetupFiles, CopiesThroughTheSafeSave) {
  const fs::path predictable = folder / "install" / (".MONTAK.setup-" + std::to_string(::getpid()));
  struct Row {
    const char* name;
    void (*plant)(const fs::path& target, const fs::path& predictable, const fs::path& victim);
  };
  const Row rows[] = {
      {"nothing planted", [](const fs::path&, const fs::path&, const fs::path&) {}},
      {"a link at the target", [](const fs::path& t, const fs::path&, const fs::path& v) { fs::create_symlink(v, t); }},
      {"a folder at the old temporary name",
       [](const fs::path&, const fs::path& p, const fs::path&) {
         fs::create_directories(p / "inside");
       }},
      {"a link at the old temporary name",
       [](const fs::path&, const fs::path& p, const fs::path& v) { fs::create_symlink(v, p); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(predictable);
    fs::remove(target);
    row.plant(target, predictable, victim);
    std::string reason;
    ASSERT_TRUE(CopyInstalledFile(source, target, reason)) << reason;
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target)));
    EXPECT_EQ(Contents(target), "new program file");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0755));
    EXPECT_EQ(Contents(victim), "someone else's file");
    EXPECT_EQ(fs::status(victim).permissions(), fs::perms(0600));
    EXPECT_EQ(OthersInInstallFolder(), 0);
  }
  // A written file (the install record, a desktop entry) the same way, with its own mode.
  fs::remove(target);
  fs::create_symlink(victim, target);
  ASSERT_TRUE(WriteInstalledFile(target, "[Desktop Entry]\n", fs::perms(0644)));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target)));
  EXPECT_EQ(Contents(target), "[Desktop Entry]\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_EQ(Contents(victim), "someone else's file");
  EXPECT_EQ(fs::status(victim).permissions(), fs::perms(0600));
}

// A source that is no file, or a folder that cannot be written: false with the reason, the
// old target as it was.
TEST_F(SetupFiles, FailedCopyLeavesTheOldFile) {
  Put(target, "old program file");
  std::string reason;
  EXPECT_FALSE(CopyInstalledFile(folder / "medium", target, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(CopyInstalledFile(folder / "medium" / "missing", target, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Contents(target), "old program file");
  if (::geteuid() == 0) return;  // root writes any folder
  fs::permissions(folder / "install", fs::perms(0555));
  reason.clear();
  EXPECT_FALSE(CopyInstalledFile(source, target, reason));
  EXPECT_FALSE(reason.empty());
  fs::permissions(folder / "install", fs::perms(0755));
  EXPECT_EQ(Contents(target), "old program file");
  EXPECT_EQ(OthersInInstallFolder(), 0);
}
