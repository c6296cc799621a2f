#pragma once
// Fixture of the data-file loader tests: a fresh application object, the warnings the
// loaders show, and small UTF-16 files written into a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "app/Messages.h"
#include "app/TextFile.h"
#include "ScratchFolder.h"

class DataFileTest : public ::testing::Test {
protected:
  struct Sink : MessageSink {
    std::vector<std::string> warnings;
    void Warning(const std::string& text) override { warnings.push_back(text); }
    void Info(const std::string&) override {}
  };

  void SetUp() override {
    ResetApp();
    SetMessageSink(&sink_);
    folder_ = ScratchPath("data");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    SetMessageSink(nullptr);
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
  const std::vector<std::string>& Warnings() const { return sink_.warnings; }

private:
  Sink sink_;
  std::filesystem::path folder_;
};
