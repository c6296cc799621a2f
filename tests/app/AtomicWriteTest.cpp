// Every writer of a file saves it atomically through a temporary file of its own: the text
// writer, the settings store and the plain byte writer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

struct Writer {
  const char* name;
  std::function<bool(const std::filesystem::path&)> save;
};

// The writers of the program's files: documents and project settings (text writer), the
// settings file (store), DXF, PDF, pictures and reports (bytes).
const Writer kWriters[] = {
    {"text writer", [](const std::filesystem::path& p) { TextWriter w; w << "mine"; return w.Save(p); }},
    {"settings store", [](const std::filesystem::path& p) {
       SettingsStore s(p);
       s.SetInt("Key", "Value", 1);
       return s.Save();
     }},
    {"bytes", [](const std::filesystem::path& p) { return WriteFileAtomically(p, "mine"); }},
};

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A folder of the running test, empty, removed again at the end.
class SaveFolder : public ::testing::Test {
protected:
  void SetUp() override {
    folder = ScratchPath("save");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::size_t FileCount() const {
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    return files;
  }
  std::filesystem::path folder;
};

}  // namespace

// A save writes a temporary file of its own beside the target: a file that another writer
// keeps under any fixed name is never taken, truncated or renamed into place.
TEST(AtomicWrite, TemporaryFileIsTheWritersOwn) {
  const std::filesystem::path folder = ScratchPath("atomic");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const Writer& c : kWriters) {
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
  EXPECT_EQ(files, 2 * std::size(kWriters));  // the targets and the other writer's files: nothing left behind
  std::filesystem::remove_all(folder);
}

// A save through a symbolic link gives the file it points to the new contents and the link
// stays a link, also through a relative link and a chain of two.
TEST_F(SaveFolder, SaveThroughALinkWritesTheFileItPointsTo) {
  std::filesystem::create_directories(folder / "real");
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    const std::filesystem::path file = folder / "real" / (std::string(w.name) + ".txt");
    { std::ofstream(file, std::ios::binary) << "old contents"; }
    const std::filesystem::path link = folder / (std::string(w.name) + " link");
    const std::filesystem::path chain = folder / (std::string(w.name) + " chain");
    std::filesystem::create_symlink(std::filesystem::path("real") / file.filename(), link);  // relative
    std::filesystem::create_symlink(link, chain);
    for (const std::filesystem::path& through : {link, chain}) {
      { std::ofstream(file, std::ios::binary) << "old contents"; }
      ASSERT_TRUE(w.save(through));
      EXPECT_TRUE(std::filesystem::is_symlink(through));
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      EXPECT_NE(ReadAll(file), "old contents");
      EXPECT_EQ(ReadAll(file), ReadAll(through));
    }
  }
  // A link to a file not yet there makes it.
  const std::filesystem::path dangling = folder / "dangling";
  std::filesystem::create_symlink(folder / "real" / "new.txt", dangling);
  ASSERT_TRUE(WriteFileAtomically(dangling, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(ReadAll(folder / "real" / "new.txt"), "new");
  // Nothing but the files, the links and the folder is left.
  EXPECT_EQ(FileCount(), 2 * std::size(kWriters) + 2);
}

// A save keeps the permissions of the file it replaces; a new file gets 0644 less the umask.
TEST_F(SaveFolder, SaveKeepsThePermissionsOfTheFileItReplaces) {
  for (const Writer& w : kWriters) {
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
      SCOPED_TRACE(std::string(w.name) + " " + std::to_string(mode));
      const std::filesystem::path file = folder / "private.txt";
      std::filesystem::remove(file);
      { std::ofstream(file, std::ios::binary) << "old"; }
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
      ASSERT_TRUE(w.save(file));
      EXPECT_EQ(ModeOf(file), mode);
      EXPECT_NE(ReadAll(file), "old");
    }
    for (mode_t mask : {022, 027, 077}) {
      SCOPED_TRACE(std::string(w.name) + " new file, umask " + std::to_string(mask));
      const std::filesystem::path file = folder / "new.txt";
      std::filesystem::remove(file);
      const mode_t before = ::umask(mask);
      const bool saved = w.save(file);
      ::umask(before);
      ASSERT_TRUE(saved);
      EXPECT_EQ(ModeOf(file), 0644 & ~mask);
    }
  }
}

// Names another user may put beside the target cannot stop a save or be written: the
// temporary file's name cannot be foreseen. Neither the other's files nor a file a planted
// link points to are touched.
TEST_F(SaveFolder, PlantedTemporaryNamesNeitherBlockNorLeadTheSave) {
  const std::filesystem::path victim = folder / "victim";
  { std::ofstream(victim, std::ios::binary) << "victim"; }
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    const std::filesystem::path target = folder / (std::string(w.name) + ".mtk");
    // Every name of the form "<target>.<pid>-<n>.tmp" a save of this process could take.
    for (int n = 0; n < 400; ++n) {
      const std::filesystem::path planted = target.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
      if (n % 2 == 0) {
        std::ofstream(planted, std::ios::binary) << "planted";
      } else {
        std::filesystem::create_symlink(victim, planted);
      }
    }
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(w.save(target));
    EXPECT_EQ(ReadAll(victim), "victim");
    EXPECT_EQ(ReadAll(target.string() + "." + std::to_string(::getpid()) + "-0.tmp"), "planted");
  }
  EXPECT_EQ(FileCount(), 1 + std::size(kWriters) * 401);
}

// Temporary files that an interrupted save of the same target left (a killed program) are
// removed by the next save of that target; nothing else is: not those of another target,
// not one a running save holds, not one of another user, not another program's file.
TEST_F(SaveFolder, NextSaveRemovesWhatAnInterruptedSaveLeft) {
  const std::filesystem::path target = folder / "Wall A.mtk";
  auto place = [&](const std::string& name) {
    std::ofstream(folder / name, std::ios::binary) << "left";
    return folder / name;
  };
  const std::filesystem::path left1 = place(".Wall A.mtk.k3Zq9P.montak-tmp");
  const std::filesystem::path left2 = place(".Wall A.mtk.000000.montak-tmp");
  const std::vector<std::filesystem::path> kept = {
      place(".Wall B.mtk.k3Zq9P.montak-tmp"),        // another target
      place(".Wall A.mtk.x.k3Zq9P.montak-tmp"),      // the temporary of "Wall A.mtk.x"
      place(".Wall A.mtk.k3Zq9.montak-tmp"),         // not six characters
      place("Wall A.mtk.tmp~"),                      // another program's
      place(".Wall A.mtk.k3Zq9P.tmp"),
  };
  // A save that runs now holds its temporary file locked.
  const std::filesystem::path running = place(".Wall A.mtk.Run123.montak-tmp");
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // One of another user's, when the test may give it away.
  std::filesystem::path others;
  if (::geteuid() == 0) {
    others = place(".Wall A.mtk.Other1.montak-tmp");
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
  }
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  ::close(held);
  EXPECT_FALSE(std::filesystem::exists(left1));
  EXPECT_FALSE(std::filesystem::exists(left2));
  for (const std::filesystem::path& p : kept) EXPECT_EQ(ReadAll(p), "left") << p;
  EXPECT_TRUE(std::filesystem::exists(running));
  if (!others.empty()) {
    EXPECT_TRUE(std::filesystem::exists(others));
  }
  EXPECT_EQ(ReadAll(target), "new");
  // The running save's file goes at a later save, once no one holds it.
  ASSERT_TRUE(WriteFileAtomically(target, "newer"));
  EXPECT_FALSE(std::filesystem::exists(running));
}

// What the program saves it can open again: a text beyond the reading limit is refused
// with a message and the file on disk stays as it was.
TEST_F(SaveFolder, SaveRefusesWhatCouldNotBeOpenedAgain) {
  const std::filesystem::path file = folder / "large.mtk";
  { std::ofstream(file, std::ios::binary) << "the last good save"; }
  TextWriter writer;
  writer.Text().assign(kMaxDataFileBytes / 2 + 1, 'x');  // one UTF-16 unit too many
  std::string error;
  EXPECT_FALSE(writer.Save(file, false, &error));
  EXPECT_NE(error.find("257 MB"), std::string::npos) << error;
  EXPECT_NE(error.find("256 MB"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(file), "the last good save");
  EXPECT_EQ(FileCount(), 1u);
  // A byte-order mark counts too.
  writer.Text().resize(kMaxDataFileBytes / 2);
  EXPECT_FALSE(writer.Save(file, true, &error));
  EXPECT_EQ(ReadAll(file), "the last good save");
  // The limit of a save is the limit of the reading, to the byte.
  EXPECT_TRUE(FitsOpenLimit(kMaxDataFileBytes));
  EXPECT_FALSE(FitsOpenLimit(kMaxDataFileBytes + 1));
  EXPECT_EQ(Utf16LESize("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), 2u + 2u + 2u + 4u);
}
