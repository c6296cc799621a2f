#include "app/AppCommands.h"

#include <gtest/gtest.h>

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
