#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/MONTAK.h"
#include "app/QuickAccessDefaults.h"
#include "base/Messages.h"
#include "ScratchFolder.h"
#include "WarningCapture.h"

namespace {

// The settings file lives in a folder of its own; the application object is fresh.
class MONTAKSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    folder_ = ScratchPath("settings");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    theApp().Registry.SetFile(folder_ / "settings.conf");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ResetApp();
  }
  // Starts the program again: a fresh object that reads the same file.
  CMONTAKApp& Restart() {
    ResetApp();
    theApp().Registry.SetFile(folder_ / "settings.conf");
    theApp().LoadSettings();
    return theApp();
  }
  const std::string key = CMONTAKApp::SettingsKey();
  std::filesystem::path folder_;
};

TEST_F(MONTAKSettingsTest, EmptyStoreGivesTheDefaults) {
  CMONTAKApp& app = Restart();
  EXPECT_EQ(key, "Q-Tan Dededuz GmbH\\MONTAK\xC2\xAE Design\\Settings");
  // New, Open, Save, Save As and Print Report, by the numbers the settings file holds.
  EXPECT_EQ(app.QuickAccessCommands, (std::vector<int>{33037, 33038, 33039, 33040, 33053}));
  EXPECT_EQ(app.QuickAccessCommands, (std::vector<int>{cmd::kFileNew2, cmd::kFileOpen2, cmd::kFileSave2,
                                                       cmd::kFileSaveAs2, cmd::kFilePrintReport}));
  EXPECT_DOUBLE_EQ(app.View.Calibrate, 1.0);
  EXPECT_EQ(app.View.BackGroundColor, 0xFFFFFFu);
  EXPECT_EQ(app.View.GripColor, 0xFF0000u);  // blue: red in the lowest byte
  EXPECT_EQ(app.View.GripSize, 4);
  EXPECT_EQ(app.View.CircleVertices, 32);
  EXPECT_TRUE(app.View.DirectInput);
  EXPECT_FALSE(app.View.CS);
  EXPECT_EQ(app.BrowserZoomScale, 100);
  EXPECT_EQ(app.Settings.ExePath, AppSettings::ProgramFolder());
  EXPECT_TRUE(app.DockSheets);
  EXPECT_TRUE(app.DockDialogs);
}

TEST_F(MONTAKSettingsTest, RoundTripThroughTheStore) {
  {
    CMONTAKApp& app = theApp();
    app.View.Calibrate = 1.25;
    app.View.BackGroundColor = 0x102030;
    app.View.GripSize = 7;
    app.View.DrawMagnet = false;
    app.View.CS = true;
    app.View.CircleVertices = 64;
    app.BrowserZoomScale = 150;
    app.Settings.Start = "-hr";
    app.Settings.MaterialPath = "/home/u/material.txt";
    app.Settings.CompanyHeader = "Line 1\nLine 2";
    app.Settings.Engineer = "Ana Horvat";
    app.Settings.RibbonMode = false;
    app.Settings.AutoProject = false;
    app.Settings.ApplicationLook = 361;
    app.Settings.DesignCode = 1;
    const std::vector<int> ribbon = {33037, 33039, 32772};  // a quick-access bar of 3 commands
    app.SaveSettings(&ribbon);
  }
  CMONTAKApp& app = Restart();
  EXPECT_DOUBLE_EQ(app.View.Calibrate, 1.25);
  EXPECT_EQ(app.View.BackGroundColor, 0x102030u);
  EXPECT_EQ(app.View.GripSize, 7);
  EXPECT_FALSE(app.View.DrawMagnet);  // a switch set off stays off
  EXPECT_TRUE(app.View.CS);
  EXPECT_EQ(app.View.CircleVertices, 32);
  EXPECT_EQ(app.Registry.GetInt(key, "CircleVertices"), 32);  // 32 was written back
  EXPECT_EQ(app.BrowserZoomScale, 150);
  EXPECT_EQ(app.Settings.Start, "-hr");
  EXPECT_EQ(app.Settings.MaterialPath, "/home/u/material.txt");
  EXPECT_EQ(app.Settings.CompanyHeader, "Line 1\nLine 2");
  EXPECT_EQ(app.Settings.Engineer, "Ana Horvat");
  EXPECT_FALSE(app.Settings.RibbonMode);
  EXPECT_FALSE(app.Settings.AutoProject);
  // The look chosen is kept for the next start (it was stored and forgotten); the design
  // code is stored but every start uses Eurocode.
  EXPECT_EQ(app.Registry.GetInt(key, "ApplicationLook"), 361);
  EXPECT_EQ(app.Registry.GetInt(key, "Code"), 1);
  EXPECT_EQ(app.Settings.ApplicationLook, 361);
  EXPECT_EQ(app.Settings.DesignCode, 0);
  // RibbonQA4 and RibbonQA5 were written as 0 and come back as their defaults.
  EXPECT_EQ(app.QuickAccessCommands, (std::vector<int>{33037, 33039, 32772, 33040, 33053}));
  EXPECT_FALSE(app.Registry.GetString(key, "ExePath").has_value());  // never written
}

TEST_F(MONTAKSettingsTest, WrongTypesAndSizesReadAsDefaults) {
  SettingsStore& r = theApp().Registry;
  r.SetString(key, "GripSize", "9");                     // a text where an integer belongs
  r.SetBinary(key, "BackGroundColor", {1, 2, 3});        // 3 bytes instead of 4
  r.SetInt(key, "Calibrate", 2);                          // an integer where 8 bytes belong
  r.SetInt(key, "DoubleBuffer", 2);                       // a switch is on only for 1
  r.SetInt(key, "MagnetSize", 1LL << 40);                 // beyond 32 bits
  r.SetInt(key, "Start", 5);                              // an integer where a text belongs
  r.SetInt(key, "RibbonQA2", 0);                          // 0: the default command
  r.SetInt(key, "RibbonQA7", 0);                          // 0 beyond the fifth: nothing
  r.SetInt(key, "RibbonQA8", 33100);
  r.SetInt(key, "Ribbons", 2);                            // not 1: classic mode
  r.SetInt(key, "ApplicationLook", 369);                  // no look of the program: silver
  ASSERT_TRUE(r.Save());
  CMONTAKApp& app = Restart();
  EXPECT_EQ(app.View.GripSize, 4);
  EXPECT_EQ(app.View.BackGroundColor, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(app.View.Calibrate, 1.0);
  EXPECT_FALSE(app.View.DoubleBuffer);
  EXPECT_EQ(app.View.MagnetSize, 4);
  EXPECT_EQ(app.Settings.Start, "");
  EXPECT_EQ(app.QuickAccessCommands, (std::vector<int>{33037, 33038, 33039, 33040, 33053, 33100}));
  EXPECT_FALSE(app.Settings.RibbonMode);
  EXPECT_EQ(app.Settings.ApplicationLook, 366);
}

// Sizes in pixels go into the pixel arithmetic of the view and the hit regions: a stored
// size outside its range keeps the default.
TEST_F(MONTAKSettingsTest, ViewSizesOutsideTheirPixelRangeKeepTheDefault) {
  struct Case {
    const char* name;
    std::int64_t stored;
    int expected;
  };
  struct Setting {
    const char* name;
    int ViewSettings::*member;
    int defaultValue;
    int maxPixels;
  };
  const Setting settings[] = {{"GripSize", &ViewSettings::GripSize, 4, 100},
                              {"MagnetSize", &ViewSettings::MagnetSize, 4, 100},
                              {"SelectDist", &ViewSettings::SelectDist, 8, 100},
                              {"GCSIconSize", &ViewSettings::GCSIconSize, 60, 500}};
  for (const Setting& setting : settings) {
    const Case cases[] = {{"largest int", 2147483647, setting.defaultValue},
                          {"negative", -3, setting.defaultValue},
                          {"zero", 0, setting.defaultValue},
                          {"one pixel", 1, 1},
                          {"largest", setting.maxPixels, setting.maxPixels},
                          {"one above", setting.maxPixels + 1, setting.defaultValue}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(setting.name) + " " + c.name);
      theApp().Registry.SetInt(key, setting.name, c.stored);
      ASSERT_TRUE(theApp().Registry.Save());
      EXPECT_EQ(Restart().View.*setting.member, c.expected);
    }
  }
  struct Calibration {
    const char* name;
    double stored;
    double expected;
  };
  const Calibration calibrations[] = {
      {"stored 1e300", 1e300, 1.0}, {"stored -1.0", -1.0, 1.0}, {"stored 0.05", 0.05, 1.0}, {"stored 0.1", 0.1, 0.1},
      {"stored 10.0", 10.0, 10.0}, {"stored 10.5", 10.5, 1.0},
  };
  for (const Calibration& c : calibrations) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.stored);
    std::vector<std::uint8_t> bytes(sizeof(double));
    std::memcpy(bytes.data(), &c.stored, sizeof(double));
    theApp().Registry.SetBinary(key, "Calibrate", bytes);
    ASSERT_TRUE(theApp().Registry.Save());
    EXPECT_DOUBLE_EQ(Restart().View.Calibrate, c.expected);
  }
}

TEST_F(MONTAKSettingsTest, GripSizeOfTheLargestIntFromAFile) {
  std::filesystem::copy_file(std::filesystem::path(MONTAK_TEST_DATA) / "app" / "settings-gripsize.conf",
                             folder_ / "settings.conf", std::filesystem::copy_options::overwrite_existing);
  CMONTAKApp& app = Restart();
  ASSERT_EQ(app.Registry.GetInt(key, "GripSize"), 2147483647);
  EXPECT_EQ(app.View.GripSize, 4);
}

TEST_F(MONTAKSettingsTest, ClassicModeLeavesTheStoredQuickAccessCommands) {
  theApp().Registry.SetInt(key, "RibbonQA6", 33100);
  ASSERT_TRUE(theApp().Registry.Save());
  theApp().SaveSettings();  // no ribbon
  CMONTAKApp& app = Restart();
  EXPECT_EQ(app.QuickAccessCommands.back(), 33100);
  const std::vector<int> twenty(20, 33001);
  app.SaveSettings(&twenty);
  EXPECT_EQ(Restart().QuickAccessCommands, twenty);  // a bar of 20 commands survives unchanged
}

// Between start and save the installer or a second running program writes the file: the
// save reads it again and changes only the values this program owns.
TEST_F(MONTAKSettingsTest, SaveKeepsWhatAnotherWriterWroteSinceStart) {
  CMONTAKApp& app = Restart();
  app.View.GripSize = 6;
  app.Settings.Engineer = "Ana Horvat";
  const std::string product = app.Settings.ProductKey();
  {
    SettingsStore other(folder_ / "settings.conf");
    ASSERT_TRUE(other.Load());
    other.SetString(product, "ExePath", "/opt/montak");       // the installer
    other.SetString(key, "LastTip", "7");                      // a value this program does not own
    other.SetString("Q-Tan Dededuz GmbH\\Other", "Name", "x");  // another key
    other.SetInt(key, "GripSize", 9);                          // owned: this program's value wins
    ASSERT_TRUE(other.Save());
  }
  EXPECT_TRUE(app.SaveSettings());
  SettingsStore saved(folder_ / "settings.conf");
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(saved.GetString(product, "ExePath"), "/opt/montak");
  EXPECT_EQ(saved.GetString(key, "LastTip"), "7");
  EXPECT_EQ(saved.GetString("Q-Tan Dededuz GmbH\\Other", "Name"), "x");
  EXPECT_EQ(saved.GetInt(key, "GripSize"), 6);
  EXPECT_EQ(saved.GetString(key, "Engineer"), "Ana Horvat");
  EXPECT_EQ(app.Registry.GetString(key, "LastTip"), "7");  // the program's store follows the file
}

// Two running programs with the same settings file: each writes back only what it changed
// since it read the file, whichever closes last; a value both changed is the last one's.
TEST_F(MONTAKSettingsTest, TwoProgramsKeepEachOthersChanges) {
  {
    CMONTAKApp& app = theApp();
    app.RecentFiles.Add("/p/old.mtk");
    app.View.SelectDist = 10;
    ASSERT_TRUE(app.SaveSettings());
  }
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst ? "first closes first" : "second closes first");
    CMONTAKApp first, second;
    for (CMONTAKApp* app : {&first, &second}) {
      app->Registry.SetFile(folder_ / "settings.conf");
      app->LoadSettings();
    }
    first.RecentFiles.Add("/p/first.mtk");
    first.View.GripSize = 9;
    first.Settings.Engineer = "Ana Horvat";
    first.View.SelectDist = 12;
    second.RecentFiles.Add("/p/second.mtk");
    second.RecentFiles.Remove(1);  // "/p/old.mtk"
    second.View.MagnetSize = 7;
    second.Settings.Contact = "Ivo";
    second.View.SelectDist = 14;
    CMONTAKApp& last = firstClosesFirst ? second : first;
    CMONTAKApp& earlier = firstClosesFirst ? first : second;
    ASSERT_TRUE(earlier.SaveSettings());
    ASSERT_TRUE(last.SaveSettings());

    CMONTAKApp& app = Restart();
    EXPECT_EQ(app.View.GripSize, 9);
    EXPECT_EQ(app.View.MagnetSize, 7);
    EXPECT_EQ(app.Settings.Engineer, "Ana Horvat");
    EXPECT_EQ(app.Settings.Contact, "Ivo");
    EXPECT_EQ(app.View.SelectDist, last.View.SelectDist);
    std::vector<std::string> recent;
    for (int i = 0; i < app.GetRecentFileCount(); ++i) recent.push_back(app.GetRecentFileName(i));
    const std::string newest = firstClosesFirst ? "/p/second.mtk" : "/p/first.mtk";
    const std::string older = firstClosesFirst ? "/p/first.mtk" : "/p/second.mtk";
    EXPECT_EQ(recent, (std::vector<std::string>{newest, older}));
    // The one that closed last shows the list as the file holds it now.
    EXPECT_EQ(last.GetRecentFileCount(), 2);

    // A later save of the one that closed last (a restart) keeps the other's values too.
    ASSERT_TRUE(last.SaveSettings());
    EXPECT_EQ(Restart().View.GripSize, 9);
    EXPECT_EQ(theApp().View.MagnetSize, 7);
    // Back to the start for the other order.
    ResetApp();
    std::filesystem::remove(folder_ / "settings.conf");
    theApp().Registry.SetFile(folder_ / "settings.conf");
    theApp().RecentFiles.Add("/p/old.mtk");
    theApp().View.SelectDist = 10;
    ASSERT_TRUE(theApp().SaveSettings());
  }
}

// A settings save that fails says so, once a run; the file stays as it was.
TEST_F(MONTAKSettingsTest, AFailingSaveSaysSoOnce) {
  CMONTAKApp& app = Restart();
  // The settings file's place is taken by a folder: it can be neither read nor replaced.
  std::filesystem::create_directories(folder_ / "settings.conf" / "inside");
  WarningCapture warnings;
  app.View.GripSize = 9;
  EXPECT_FALSE(app.SaveSettings());
  EXPECT_FALSE(app.SaveSettings());
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find((folder_ / "settings.conf").string()), std::string::npos) << warnings.warnings[0];
  EXPECT_NE(warnings.warnings[0].find("directory"), std::string::npos) << warnings.warnings[0];
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "settings.conf" / "inside"));
}

TEST_F(MONTAKSettingsTest, InstallFolderOnlyFromAnExistingFolder) {
  const std::string product = theApp().Settings.ProductKey();
  const std::string own = AppSettings::ProgramFolder();
  struct Case {
    const char* name;
    std::string stored;
    std::string expected;
  };
  const std::string existing = folder_.string();
  const Case cases[] = {{"nothing stored", "", own},                       // empty: not the root folder
                        {"stored /no/such/folder", "/no/such/folder", own},
                        {"a trailing \"/\" is added", existing, existing + "/"},
                        {"stored existing + '/'", existing + "/", existing + "/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().Registry.SetString(product, "ExePath", c.stored);
    ASSERT_TRUE(theApp().Registry.Save());
    EXPECT_EQ(Restart().Settings.ExePath, c.expected) << c.stored;
  }
  theApp().Registry.SetInt(product, "ExePath", 1);  // of another type
  ASSERT_TRUE(theApp().Registry.Save());
  EXPECT_EQ(Restart().Settings.ExePath, own);
}

}  // namespace

// The recent-file list and the main window's place are kept between runs beside the
// settings, and a save with an empty list leaves none of the old entries.
TEST_F(MONTAKSettingsTest, RecentFilesAndWindowPlaceSurviveARestart) {
  {
    CMONTAKApp& app = theApp();
    app.RecentFiles.Add("/p/first.mtk");
    app.RecentFiles.Add("/p/second.mtk");
    app.MainWindowPlacement.Stored = true;
    app.MainWindowPlacement.Normal = {50, 60, 1050, 860};
    ASSERT_TRUE(app.SaveSettings());
  }
  SettingsStore saved(folder_ / "settings.conf");
  ASSERT_TRUE(saved.Load());
  const std::string recent = "Q-Tan Dededuz GmbH\\MONTAK\xC2\xAE Design\\Recent File List";
  EXPECT_EQ(CMONTAKApp::RecentFileListKey(), recent);
  EXPECT_EQ(saved.GetString(recent, "File1"), "/p/second.mtk");
  EXPECT_EQ(CMONTAKApp::WindowPlacementKey(), "Q-Tan Dededuz GmbH\\MONTAK\xC2\xAE Design\\Workspace\\WindowPlacement");

  CMONTAKApp& app = Restart();
  ASSERT_EQ(app.GetRecentFileCount(), 2);
  EXPECT_EQ(app.GetRecentFileName(0), "/p/second.mtk");
  EXPECT_EQ(app.GetRecentFileName(1), "/p/first.mtk");
  EXPECT_TRUE(app.MainWindowPlacement.Stored);
  EXPECT_EQ(app.MainWindowPlacement.Normal, (WindowRect{50, 60, 1050, 860}));
  EXPECT_FALSE(app.MainWindowPlacement.Maximized);

  app.RecentFiles.Remove(1);
  app.RecentFiles.Remove(0);
  ASSERT_TRUE(app.SaveSettings());
  EXPECT_EQ(Restart().GetRecentFileCount(), 0);
}

// Programs that save at the same moment: each reads, merges and writes the file under its
// lock, so every program's new recent file is kept (six programs, ten rounds).
TEST_F(MONTAKSettingsTest, SavesAtTheSameMomentKeepEveryRecentFile) {
  constexpr int kPrograms = 6;
  const std::filesystem::path file = folder_ / "settings.conf";
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::filesystem::remove(file);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kPrograms; ++i) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        // A program of its own: it starts, opens a file, and saves when the others do.
        ::close(ready[0]);
        ::close(go[1]);
        CMONTAKApp app;
        app.Registry.SetFile(file);
        app.LoadSettings();
        app.RecentFiles.Add("/p/" + std::to_string(i) + ".mtk");
        char byte = 'r';
        bool ok = ::write(ready[1], &byte, 1) == 1;
        ok = ::read(go[0], &byte, 1) == 0 && ok;  // the end of the pipe lets all go at once
        ok = app.SaveSettings() && ok;
        ::_exit(ok ? 0 : 1);
      }
      children.push_back(pid);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char byte;
    for (int i = 0; i < kPrograms; ++i) ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(go[1]);
    ::close(ready[0]);
    for (pid_t pid : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CMONTAKApp& app = Restart();
    std::vector<std::string> recent;
    for (int i = 0; i < app.GetRecentFileCount(); ++i) recent.push_back(app.GetRecentFileName(i));
    std::sort(recent.begin(), recent.end());
    EXPECT_EQ(recent, (std::vector<std::string>{"/p/0.mtk", "/p/1.mtk", "/p/2.mtk", "/p/3.mtk", "/p/4.mtk",
                                                "/p/5.mtk"}));
  }
}

// A settings folder that cannot be made: the warning names the folder and the system's
// reason for it (/sys takes no new folder), not a missing file.
TEST_F(MONTAKSettingsTest, AFolderThatCannotBeMadeSaysWhy) {
  const std::filesystem::path place = "/sys/montak-settings-test";
  ASSERT_NE(::mkdir(place.c_str(), 0700), 0);
  const std::string reason = std::strerror(errno);
  ASSERT_NE(reason, std::strerror(ENOENT));
  theApp().Registry.SetFile(place / "settings.conf");
  WarningCapture warnings;
  EXPECT_FALSE(theApp().SaveSettings());
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find(place.string() + ": " + reason), std::string::npos) << warnings.warnings[0];
}

// A settings file larger than settings take is not read: one warning, the default settings,
// and the file kept beside under a name of its own (an older one kept so stays); the next
// save writes a settings file of the usual size. A file of exactly the limit is read.
TEST_F(MONTAKSettingsTest, AFileAboveTheLimitWarnsOnceAndStartsWithTheDefaults) {
  const std::filesystem::path file = folder_ / "settings.conf";
  // The grip size 9 first, then lines of filler up to the size asked for.
  auto write = [&](std::uintmax_t size) {
    std::string text = "[" + key + "]\nGripSize=i:9\n";
    while (text.size() < size) text += "x=s:" + std::string(std::min<std::uintmax_t>(60, size - text.size()), 'x') + "\n";
    text.resize(size);
    std::ofstream(file, std::ios::binary) << text;
  };
  {
    write(SettingsStore::kMaxBytes);
    WarningCapture warnings;
    EXPECT_EQ(Restart().View.GripSize, 9);
    EXPECT_TRUE(warnings.warnings.empty());
  }
  for (const char* aside : {"settings.conf.too-large", "settings.conf.too-large.2"}) {
    SCOPED_TRACE(aside);
    write(SettingsStore::kMaxBytes + 1);
    WarningCapture warnings;
    CMONTAKApp& app = Restart();
    EXPECT_EQ(app.View.GripSize, 4);
    ASSERT_EQ(warnings.warnings.size(), 1u);
    EXPECT_NE(warnings.warnings[0].find("larger than the 2 MB"), std::string::npos) << warnings.warnings[0];
    EXPECT_NE(warnings.warnings[0].find((folder_ / aside).string()), std::string::npos) << warnings.warnings[0];
    EXPECT_EQ(std::filesystem::file_size(folder_ / aside), SettingsStore::kMaxBytes + 1);
    app.View.MagnetSize = 7;
    EXPECT_TRUE(app.SaveSettings());
    EXPECT_EQ(warnings.warnings.size(), 1u);
    EXPECT_LT(std::filesystem::file_size(file), 4096u);
    EXPECT_EQ(Restart().View.MagnetSize, 7);
  }
  EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.conf.too-large"));
}
