#include "app/AppCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSettings.h"
#include "app/ProgramInfo.h"
#include "app/SettingsStore.h"
#include "model/Language.h"

TEST(RecentFiles, NewestFirstAtMostEightAndEmptyOutsideTheList) {
  RecentFileList list;
  EXPECT_EQ(list.GetFileName(0), "");
  for (int i = 1; i <= 9; ++i) list.Add("/p/" + std::to_string(i) + ".mtk");
  ASSERT_EQ(list.GetCount(), 8);
  EXPECT_EQ(list.GetFileName(0), "/p/9.mtk");
  EXPECT_EQ(list.GetFileName(7), "/p/2.mtk");
  // Outside the list, below 16 as above it: an empty text, never an error.
  for (int i : {-1, 8, 15, 16, 100}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.GetFileName(i), "");
  }
  // A file opened again moves to the top instead of appearing twice.
  list.Add("/p/5.mtk");
  EXPECT_EQ(list.GetCount(), 8);
  EXPECT_EQ(list.GetFileName(0), "/p/5.mtk");
  EXPECT_EQ(list.GetFileName(1), "/p/9.mtk");
}

TEST(CompanyHeader, StoredOrDefaultAndLimitedTo250Characters) {
  ProgramInfo info;
  info.SetFirm("Firm");
  info.SetHotline(0, "Hot");
  info.SetEmail(0, "mail@x");
  info.SetWeb(0, "www.x");
  EXPECT_EQ(CompanyHeaderOf("", info), "Firm \xE2\x96\xAA Hot \xE2\x96\xAA mail@x \xE2\x96\xAA www.x");
  EXPECT_EQ(CompanyHeaderOf("Own header", info), "Own header");
  // 250 characters stay; the 251st goes, counted in characters (ä is two bytes).
  std::string umlauts;
  for (int i = 0; i < 251; ++i) umlauts += "\xC3\xA4";
  const std::string limited = LimitCompanyHeader(umlauts);
  EXPECT_EQ(limited.size(), 500u);
  EXPECT_EQ(LimitCompanyHeader("short"), "short");
}

TEST(LanguageSwitch, GuiLanguageAndRestartArguments) {
  struct Row {
    const char* name;
    const char* sw;
    int expected;
  };
  const Row rows[] = {{"German", "-de", kLanguageGerman},
                      {"English", "-en", kLanguageEnglish},
                      {"Croatian", "-hr", kLanguageCroatian},
                      {"other keeps", "-pl", kLanguageCroatian}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GuiLanguageOfSwitch(row.sw, kLanguageCroatian), row.expected);
  }
  EXPECT_EQ(RestartArguments("/opt/montak/MONTAK", "en"), (std::vector<std::string>{"/opt/montak/MONTAK", "-en"}));
  // The document open before the restart opens again.
  EXPECT_EQ(RestartArguments("/opt/montak/MONTAK", "de", "/home/e/rt.mtk"),
            (std::vector<std::string>{"/opt/montak/MONTAK", "-de", "/home/e/rt.mtk"}));
}

TEST(AdminPassword, BuiltInDefaultComparedExactly) {
  AppSettings settings;
  EXPECT_TRUE(settings.IsAdminPassword("840527"));
  for (const char* wrong : {"", "840527 ", "84052", "0840527"}) {
    SCOPED_TRACE(wrong);
    EXPECT_FALSE(settings.IsAdminPassword(wrong));
  }
}

TEST(AdminPassword, StoredSettingReplacesTheDefault) {
  SettingsStore store;
  AppSettings settings;
  settings.Load(store, "S");
  EXPECT_EQ(settings.AdminPassword, "840527");  // nothing stored: the built-in value
  store.SetString("S", "AdminPassword", "s3cret");
  settings.Load(store, "S");
  EXPECT_TRUE(settings.IsAdminPassword("s3cret"));
  EXPECT_FALSE(settings.IsAdminPassword("840527"));
}

TEST(RecentFiles, RelativePathsAreMadeWholeAndEntriesCanLeave) {
  RecentFileList list;
  list.Add("joint.mtk");
  EXPECT_EQ(list.GetFileName(0), (std::filesystem::current_path() / "joint.mtk").string());
  list.Add("/p/./a/../b.mtk");
  EXPECT_EQ(list.GetFileName(0), "/p/b.mtk");
  list.Add("/p/c.mtk");
  list.Remove(1);  // the middle one
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetFileName(0), "/p/c.mtk");
  EXPECT_EQ(list.GetFileName(1), (std::filesystem::current_path() / "joint.mtk").string());
  list.Remove(2);  // outside: nothing
  list.Remove(-1);
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(RecentFiles, KeptInTheStoreAsFile1ToFile8) {
  const std::string key = "Firm\\Program\\Recent File List";
  SettingsStore store;
  store.SetString(key, "File9", "/old/ninth.mtk");  // beyond the list: gone after the save
  RecentFileList list;
  for (int i = 1; i <= 3; ++i) list.Add("/p/" + std::to_string(i) + ".mtk");
  list.Save(store, key);
  EXPECT_EQ(store.GetString(key, "File1"), "/p/3.mtk");
  EXPECT_EQ(store.GetString(key, "File3"), "/p/1.mtk");
  EXPECT_FALSE(store.GetString(key, "File4"));
  EXPECT_FALSE(store.GetString(key, "File9"));
  RecentFileList read;
  read.Load(store, key);
  ASSERT_EQ(read.GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.GetFileName(i), list.GetFileName(i));

  // A store edited by hand: empty entries, a gap, a path twice, a value of another type.
  SettingsStore edited;
  edited.SetString(key, "File1", "/q/a.mtk");
  edited.SetString(key, "File2", "");
  edited.SetString(key, "File4", "/q/b.mtk");
  edited.SetString(key, "File5", "/q/a.mtk");
  edited.SetInt(key, "File6", 7);
  edited.SetString(key, "File8", "/q/c.mtk");
  read.Load(edited, key);
  ASSERT_EQ(read.GetCount(), 3);
  EXPECT_EQ(read.GetFileName(0), "/q/a.mtk");
  EXPECT_EQ(read.GetFileName(1), "/q/b.mtk");
  EXPECT_EQ(read.GetFileName(2), "/q/c.mtk");
  read.Load(SettingsStore{}, key);  // nothing stored: an empty list
  EXPECT_EQ(read.GetCount(), 0);
}

TEST(RecentFiles, MenuLabelsNumberAndShortenThePath) {
  struct Case {
    const char* name;
    int index;
    std::string path;
    std::string label;
  };
  const Case cases[] = {
      {"fits in 30 characters", 0, "/home/ana/joint.mtk", "&1 /home/ana/joint.mtk"},
      // "/home/ana/projects/2026/hall/joint.mtk" is 38 characters: "/.../projects/2026/hall/
      // joint.mtk" is 34, "/.../2026/hall/joint.mtk" 24.
      {"leading folders give way", 1, "/home/ana/projects/2026/hall/joint.mtk", "&2 /.../2026/hall/joint.mtk"},
      {"an ampersand shows as itself", 2, "/home/ana/A&B/joint.mtk", "&3 /home/ana/A&&B/joint.mtk"},
      // Characters, not bytes: 29 characters with ä (two bytes each) still fit.
      {"characters counted", 7, "/h/\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4/1234567890123.mtk",
       "&8 /h/\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4/1234567890123.mtk"},
      // "/.../" and the 33-character name do not fit: the name alone.
      {"long name alone", 0, "/home/ana/a-very-long-file-name-for-a-joint.mtk", "&1 a-very-long-file-name-for-a-joint.mtk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecentFileMenuLabel(c.index, c.path), c.label);
  }
}
