/*
 * The tests exercise the file-backed key/value store: typed values round-trip through Save and
 * Load, and a value read as the wrong type counts as absent. Loading a saved file and saving it
 * again gives identical bytes even for names and values that need escaping. The default path comes
 * from XDG_CONFIG_HOME, then HOME, then the password database, and ScopedEnv restores the
 * environment afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "app/SettingsStore.h"
#include "base/TextFile.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"

TEST(SettingsStore, RoundTripKeepsTypesAndWrongTypeReadsAbsent) {
  const auto file = ScratchPath("settings") / "settings.conf";
  std::filesystem::remove_all(file.parent_path());
  // Backslashes split the key into nested levels, so removing only the first level further down
  // also removes the values under the full key.
  const std::string key = "Q-Tan Dededuz GmbH\\MONTAK\xC2\xAE Design\\Settings";
  {
    SettingsStore s(file);
    // A missing file loads as an empty store and still reports success.
    ASSERT_TRUE(s.Load());  // missing file: empty store
    s.SetString(key, "Start", "-en");
    // The value contains a line end, an '=' and a backslash, which the file format has to escape
    // and then restore.
    s.SetString(key, "Header", "line 1\nline=2 \\ end");
    s.SetInt(key, "GuiLanguage", -7);
    s.SetBinary(key, "Window", {0x00, 0xAB, 0xFF});
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s(file);
  ASSERT_TRUE(s.Load());
  EXPECT_EQ(s.GetString(key, "Start"), "-en");
  EXPECT_EQ(s.GetString(key, "Header"), "line 1\nline=2 \\ end");
  EXPECT_EQ(s.GetInt(key, "GuiLanguage"), -7);
  EXPECT_EQ(s.GetBinary(key, "Window"), (std::vector<std::uint8_t>{0x00, 0xAB, 0xFF}));
  // Each value keeps its type, and reading it as another type gives nullopt, just like a missing
  // name.
  EXPECT_FALSE(s.GetInt(key, "Start").has_value());      // wrong type
  EXPECT_FALSE(s.GetString(key, "GuiLanguage").has_value());
  EXPECT_FALSE(s.GetString(key, "Missing").has_value());
  s.RemoveKey("Q-Tan Dededuz GmbH");
  EXPECT_FALSE(s.GetString(key, "Start").has_value());
  std::filesystem::remove_all(file.parent_path());
}

// Whatever a file holds, the store saves it so that loading and saving again gives the
// same file: names with '=' or a leading '[', values with line ends or backslashes.
TEST(SettingsStore, WhatItSavesLoadsAndSavesUnchanged) {
  const auto folder = ScratchPath("settings-again");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  struct Case {
    const char* file;
    const char* name;   // a name the first load gives
    const char* value;  // and its text, for a text value
  };
  // The cases cover an escaped '=' inside a name, an escaped leading '[', a CR before the line
  // end, a trailing backslash in binary data and an escaped newline in text.
  const Case cases[] = {
      {"[K]\na\\=b=s:x\n", "a=b", "x"},
      {"[K]\n\\[a]=s:x]\n", "[a]", "x]"},
      {"[K]\nn=i:12\r\r\n", "n", nullptr},
      {"[K]\nw=b:0a\\\n", "w", nullptr},
      {"[K]\nt=s:a\\nb\r\n", "t", "a\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto input = folder / "input.conf", a = folder / "a.conf", b = folder / "b.conf";
    ASSERT_TRUE(WriteFileAtomically(input, c.file));
    SettingsStore first(input);
    ASSERT_TRUE(first.Load());
    first.SetFile(a);
    ASSERT_TRUE(first.Save());
    SettingsStore second(a);
    ASSERT_TRUE(second.Load());
    if (c.value) {
      EXPECT_EQ(second.GetString("K", c.name), c.value);
    }
    second.SetFile(b);
    ASSERT_TRUE(second.Save());
    std::string bytesA, bytesB;
    ASSERT_TRUE(ReadFileBytes(a, bytesA));
    ASSERT_TRUE(ReadFileBytes(b, bytesB));
    // The bytes of the second save match the first, so whatever the store writes is a fixed point
    // of loading and saving.
    EXPECT_EQ(bytesA, bytesB);
    EXPECT_EQ(bytesA.find("\n[a]"), std::string::npos);  // no name turned into a key
  }
  std::filesystem::remove_all(folder);
}

TEST(SettingsStore, DefaultPathFollowsXdgConfigHome) {
  const ScopedEnv env{"XDG_CONFIG_HOME"};
  setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), std::filesystem::path("/tmp/xdg-test/MONTAK/settings.conf"));
  // An empty XDG_CONFIG_HOME is treated as unset, and the path falls back to .config under the
  // home folder.
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_NE(SettingsStore::DefaultPath().string().find(".config/MONTAK/settings.conf"), std::string::npos);
}

TEST(SettingsStore, WithoutHomeOrXdgTheFolderComesFromThePasswordDatabase) {
  const ScopedEnv env{"XDG_CONFIG_HOME", "HOME"};
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  ASSERT_NE(std::string(user->pw_dir), "");
  EXPECT_EQ(SettingsStore::DefaultPath(), std::filesystem::path(user->pw_dir) / ".config/MONTAK/settings.conf");
  // A relative XDG_CONFIG_HOME is ignored, so the home folder from the password database is still
  // used.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(SettingsStore::DefaultPath(), std::filesystem::path(user->pw_dir) / ".config/MONTAK/settings.conf");
}
