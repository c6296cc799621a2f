// The documents kept when a run ends without a question (TERM): each under a name of its own,
// none written over, every one there until it is opened or thrown away.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "DocumentFixture.h"
#include "document/KeptDocument.h"
#include "model/Joint.h"

namespace {

class KeptDocumentTest : public DocumentFixture {
protected:
  // Every file of the kept folder with its bytes.
  std::map<std::string, std::string> KeptFiles() const {
    std::map<std::string, std::string> files;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "kept", none)) {
      std::string bytes;
      EXPECT_TRUE(ReadFileBytes(entry.path(), bytes));
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  }
};

// Two runs with the same process id (ids repeat after a reboot and in a sandbox of their own;
// here the same process keeps twice): the second document is kept beside the first, which
// stays byte for byte, with its own origin. A file already at the process id's name (kept
// by a run before the reboot) is never written over either.
TEST_F(KeptDocumentTest, AKeptDocumentIsNeverWrittenOver) {
  const std::string kept = Path("kept");
  CMONTAKDoc first(&host), second(&host);
  first.GetCurrentJoint()->SetLength(3.25);
  first.SetPathName(Path("g1.mtk"));
  second.GetCurrentJoint()->SetLength(4.5);
  second.SetPathName(Path("g2.mtk"));
  std::string reason;
  ASSERT_TRUE(KeepDocument(first, nullptr, kept, &reason)) << reason;
  const std::map<std::string, std::string> before = KeptFiles();
  const std::string pid = std::to_string(::getpid());
  ASSERT_EQ(before.size(), 2u);
  ASSERT_TRUE(before.count(pid + ".mtk") && before.count(pid + ".from"));
  EXPECT_EQ(before.at(pid + ".from"), Path("g1.mtk"));
  ASSERT_TRUE(KeepDocument(second, nullptr, kept, &reason)) << reason;
  const std::map<std::string, std::string> after = KeptFiles();
  ASSERT_EQ(after.size(), 4u) << "a kept document was written over";
  EXPECT_EQ(after.at(pid + ".mtk"), before.at(pid + ".mtk"));
  EXPECT_EQ(after.at(pid + ".from"), Path("g1.mtk"));
  ASSERT_TRUE(after.count(pid + "-2.mtk") && after.count(pid + "-2.from"));
  EXPECT_EQ(after.at(pid + "-2.from"), Path("g2.mtk"));
  // Each reads back as the document it kept.
  for (const auto& [name, length] : {std::pair{pid + ".mtk", 3.25}, std::pair{pid + "-2.mtk", 4.5}}) {
    CMONTAKDoc read(&host, CMONTAKDoc::Start::kToBeRead);
    ASSERT_TRUE(read.OnOpenDocument((folder_ / "kept" / name).string())) << name;
    EXPECT_DOUBLE_EQ(read.GetCurrentJoint()->GetLength(), length) << name;
  }
  // Nothing of the writing stays (the hidden name each keep writes under).
  for (const auto& [name, bytes] : after) EXPECT_NE(name[0], '.') << name;
  // A third keep finds both names taken.
  ASSERT_TRUE(KeepDocument(first, nullptr, kept, &reason)) << reason;
  const std::map<std::string, std::string> third = KeptFiles();
  EXPECT_EQ(third.size(), 6u);
  EXPECT_EQ(third.at(pid + "-3.mtk"), before.at(pid + ".mtk"));
  EXPECT_EQ(third.at(pid + ".mtk"), before.at(pid + ".mtk"));
  EXPECT_EQ(third.at(pid + "-2.mtk"), after.at(pid + "-2.mtk"));
}

}  // namespace
