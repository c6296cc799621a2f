#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A scratch path of the running test alone. Each test runs in a process of its own and
// many run at once, so the name carries the test's name and the process id.
inline std::filesystem::path ScratchPath(const std::string& what) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "montak_";
  if (info != nullptr) name += std::string(info->test_suite_name()) + "." + info->name() + "_";
  name += std::to_string(::getpid()) + "_" + what;
  return std::filesystem::temp_directory_path() / name;
}
