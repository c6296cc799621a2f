#include <gtest/gtest.h>

#include <filesystem>

#include "app/ResourceLibrary.h"

TEST(ResourceLibrary, LoadsOnlyByAbsolutePath) {
  EXPECT_EQ(LoadResourceLibrary("/nonexistent-montak", "montak.en.so"), nullptr);
  EXPECT_EQ(LoadResourceLibrary("", "libc.so.6"), nullptr);  // never the loader's search path
  const std::filesystem::path libFolder = "/lib/x86_64-linux-gnu";
  if (!std::filesystem::exists(libFolder / "libm.so.6")) GTEST_SKIP() << "no libm.so.6 in " << libFolder;
  EXPECT_NE(LoadResourceLibrary(libFolder, "libm.so.6"), nullptr);
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_EQ(LoadResourceLibrary("lib/x86_64-linux-gnu", "libm.so.6"), nullptr);  // not via the current folder
  std::filesystem::current_path(cwd);
}
