#pragma once
// Fixture of the data-file loader tests: a fresh application object, the warnings the
// loaders show, and small UTF-16 files written into a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "ScratchFolder.h"
#include "WarningCapture.h"

class DataFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    folder_ = ScratchPath("data");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ResetApp();
  }

  // Writes text (lines joined with CR LF) as a UTF-16LE file in the scratch folder.
  std::filesystem::path File(const std::string& name, const std::vector<std::string>& lines) {
    TextWriter w;
    for (const std::string& line : lines) w << line << "\r\n";
    const std::filesystem::path path = folder_ / name;
    EXPECT_TRUE(w.Save(path));
    return path;
  }
  static std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(MONTAK_TEST_DATA) / "app" / name;
  }
  static std::filesystem::path Shipped(const std::string& relative) {
    return std::filesystem::path(MONTAK_SOURCE_DIR) / relative;
  }
  const std::vector<std::string>& Warnings() const { return capture_.warnings; }
  const std::filesystem::path& Folder() const { return folder_; }

private:
  WarningCapture capture_;
  std::filesystem::path folder_;
};
