// The values of the view, analysis and file settings dialogs, the message box's buttons and
// the about box's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AppSettings.h"
#include "app/ProgramInfo.h"
#include "app/SettingsStore.h"
#include "app/SettingsChoices.h"
#include "app/ViewSettings.h"
#include "base/TextFile.h"
#include "ScratchFolder.h"

// Each view field is copied into the choice, and the ribbon flag passed in, false here, appears as
// both Ribbons and RibbonsWhenLoaded.
TEST(ViewSettingsChoice, LoadTakesTheSettingsAndRemembersTheRibbonSwitch) {
  ViewSettings view;
  view.DoubleBuffer = false;
  view.BackGroundColor = 0x123456;
  view.CS = true;
  view.DirectInput = false;
  const ViewSettingsChoice choice = LoadViewSettingsChoice(view, false);
  EXPECT_FALSE(choice.DoubleBuffer);
  EXPECT_EQ(choice.BackGroundColor, 0x123456u);
  EXPECT_TRUE(choice.CS);
  EXPECT_FALSE(choice.DirectInput);
  EXPECT_FALSE(choice.Ribbons);
  EXPECT_FALSE(choice.RibbonsWhenLoaded);
}

TEST(ViewSettingsChoice, DefaultLeavesDirectInputAsItWas) {
  for (const bool directInput : {false, true}) {
    SCOPED_TRACE(directInput ? "direct input on" : "direct input off");
    // Every value except the fifth, DirectInput, starts away from the defaults checked below, so
    // each assertion proves the reset wrote it. DirectInput is run with both values to show that
    // the reset leaves it alone.
    ViewSettingsChoice choice{false, 0x00FF00, true, false, directInput, false};
    SetViewSettingsDefaults(choice);
    EXPECT_TRUE(choice.DoubleBuffer);
    EXPECT_EQ(choice.BackGroundColor, 0xFFFFFFu);
    EXPECT_FALSE(choice.CS);
    EXPECT_TRUE(choice.Ribbons);
    EXPECT_EQ(choice.DirectInput, directInput);
  }
}

// OK stores all five values; only a changed ribbon switch asks for the restart, and the new
// switch stays stored whatever the answer.
TEST(ViewSettingsChoice, OkStoresAndAsksForARestartOnlyWhenTheRibbonSwitchChanged) {
  // Loaded is the ribbon mode given to Load and chosen is the one set before OK. A restart is
  // expected exactly when the two differ.
  struct Row {
    const char* name;
    bool loaded;
    bool chosen;
    bool restart;
  };
  const Row rows[] = {
      {"ribbons off", true, false, true},
      {"ribbons on", false, true, true},
      {"ribbons stay on", true, true, false},
      {"classic stays", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ViewSettings view;
    bool ribbonMode = row.loaded;
    // The ribbon mode is passed by reference. Load reads it, and Apply overwrites it with the
    // chosen switch even when no restart follows.
    ViewSettingsChoice choice = LoadViewSettingsChoice(view, ribbonMode);
    choice.Ribbons = row.chosen;
    choice.DoubleBuffer = false;
    choice.CS = true;
    choice.DirectInput = false;
    choice.BackGroundColor = 0x0000FF;
    // The return value is the request for a restart, and the other four values are stored in every
    // row.
    EXPECT_EQ(ApplyViewSettingsChoice(choice, view, ribbonMode), row.restart);
    EXPECT_EQ(ribbonMode, row.chosen);
    EXPECT_FALSE(view.DoubleBuffer);
    EXPECT_TRUE(view.CS);
    EXPECT_FALSE(view.DirectInput);
    EXPECT_EQ(view.BackGroundColor, 0x0000FFu);
  }
}

TEST(AnalysisSettingsChoice, LoadDefaultAndOk) {
  // The two arguments become ExactlyOne and AllWhenNeeded in that order, and Apply writes them
  // back through the references.
  AnalysisSettingsChoice choice = LoadAnalysisSettingsChoice(false, true);
  EXPECT_FALSE(choice.ExactlyOne);
  EXPECT_TRUE(choice.AllWhenNeeded);
  bool one = true, all = false;
  ApplyAnalysisSettingsChoice(choice, one, all);
  EXPECT_FALSE(one);
  EXPECT_TRUE(all);
  // The defaults turn ExactlyOne on and AllWhenNeeded off, which the second Apply shows on the
  // same two variables.
  SetAnalysisSettingsDefaults(choice);
  ApplyAnalysisSettingsChoice(choice, one, all);
  EXPECT_TRUE(one);
  EXPECT_FALSE(all);
}

TEST(MessageButtons, TypeGivesButtonsAndButtonsGiveOneOrTwo) {
  struct Row {
    const char* name;
    int type;
    MessageButtons buttons;
  };
  // Designated initializers name only the buttons that are set. The last row is positional with
  // all four set, which is what a type outside the listed ones gives.
  const Row rows[] = {
      {"0: OK", 0, {.Ok = true}},
      {"1: OK, Cancel", 1, {.Ok = true, .Cancel = true}},
      {"3: Yes, No, Cancel", 3, {.Cancel = true, .Yes = true, .No = true}},
      {"4: Yes, No", 4, {.Yes = true, .No = true}},
      {"7: any other, all four", 7, {true, true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MessageButtonsOfType(row.type), row.buttons);
  }
  // Buttons reduce to a two-way answer: OK and Yes give 1, Cancel and No give 2.
  EXPECT_EQ(MessageResultOfButton(kMessageOk), 1);
  EXPECT_EQ(MessageResultOfButton(kMessageYes), 1);
  EXPECT_EQ(MessageResultOfButton(kMessageCancel), 2);
  EXPECT_EQ(MessageResultOfButton(kMessageNo), 2);
}

TEST(SettingsFileKind, FirstWordsDecide) {
  using K = SettingsFileKind;
  struct Row {
    const char* name;
    K kind;
    std::vector<std::string> words;
    bool accepted;
  };
  // The words are compared exactly and case-sensitively. A material file needs its exact first
  // word. A catalog needs one of two first words, six words in all, and the program's name as the
  // sixth. A document needs four words ending in that name.
  const Row rows[] = {
      {"material", K::Material, {"Material", "file"}, true},
      {"Materials", K::Material, {"Materials", "file"}, false},
      {"empty material file", K::Material, {}, false},
      {"catalog", K::ElementCatalog, {"Q-Tan", "a", "b", "c", "d", "MONTAK"}, true},
      {"q-tan in other case", K::ElementCatalog, {"q-tan", "a", "b", "c", "d", "MONTAK"}, false},
      {"catalog without MONTAK as sixth word", K::ElementCatalog, {"Q-Tan", "a", "b", "c", "d", "e"}, false},
      {"catalog of five words", K::ElementCatalog, {"Q-Tan", "a", "b", "c", "MONTAK"}, false},
      {"our catalog", K::ElementCatalog, {"Element", "catalog", "of", "the", "range", "MONTAK"}, true},
      {"element in other case", K::ElementCatalog, {"element", "catalog", "of", "the", "range", "MONTAK"}, false},
      {"another range", K::ElementCatalog, {"Element", "catalog", "of", "the", "range", "QSR-S"}, false},
      {"document", K::DefaultDocument, {"Document", "file", "of", "MONTAK"}, true},
      {"three words", K::DefaultDocument, {"Document", "file", "MONTAK"}, false},
      {"another maker's document", K::DefaultDocument, {"Document", "file", "of", "Korvendal"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsSettingsFileOfKind(row.kind, row.words), row.accepted);
  }
}

TEST(SettingsFileKind, ReadsTheFirstWordsOfAUtf16File) {
  const std::filesystem::path path = ScratchPath("material.txt");
  {
    std::ofstream out(path, std::ios::binary);
    // The text is written as UTF-16LE with CRLF line ends, so ReadFirstWords has to decode it and
    // split on line ends as well as on spaces, stopping after the requested count.
    out << EncodeUtf16LE("Material file\r\nof MONTAK\r\n");
  }
  std::vector<std::string> words;
  ASSERT_TRUE(ReadFirstWords(path.string(), 3, words));
  EXPECT_EQ(words, (std::vector<std::string>{"Material", "file", "of"}));
  std::filesystem::remove(path);
  std::string reason;
  // With the file gone the read fails, and the optional reason pointer receives a non-empty
  // explanation.
  EXPECT_FALSE(ReadFirstWords(path.string(), 1, words, &reason));
  EXPECT_FALSE(reason.empty());
}

// The files this program ships pass the check of their kind.
TEST(SettingsFileKind, AcceptsTheShippedFiles) {
  struct Row {
    const char* file;
    SettingsFileKind kind;
    int words;
  };
  const Row rows[] = {
      {"material/material.txt", SettingsFileKind::Material, 1},
      {"section/montak.txt", SettingsFileKind::ElementCatalog, 6},
      {"tests/data/document/new.mtk", SettingsFileKind::DefaultDocument, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    std::vector<std::string> words;
    // The word count in each row is how many leading words the check of that kind reads. The files
    // are taken from the source tree named by MONTAK_SOURCE_DIR.
    ASSERT_TRUE(ReadFirstWords(std::string(MONTAK_SOURCE_DIR) + "/" + row.file, row.words, words));
    EXPECT_TRUE(IsSettingsFileOfKind(row.kind, words));
  }
  // The shear-element catalog is no element catalog.
  std::vector<std::string> words;
  // The shear-element catalog's six words differ from the accepted catalog heading, so it is
  // rejected.
  ASSERT_TRUE(ReadFirstWords(std::string(MONTAK_SOURCE_DIR) + "/section/qsrs.txt", 6, words));
  EXPECT_FALSE(IsSettingsFileOfKind(SettingsFileKind::ElementCatalog, words));
}

// The dialog shows the resolved paths; OK stores the installed ones empty so that they
// follow the installation.
TEST(FileSettingsChoice, InstalledPathsAreStoredEmpty) {
  AppSettings settings;
  settings.SetExePath("/opt/montak");
  // An empty stored path is shown resolved against the executable folder set above, for example
  // /opt/montak plus material/material.txt.
  FileSettingsChoice choice = LoadFileSettingsChoice(settings);
  EXPECT_EQ(choice.BrowserPath, "/opt/montak/browser");
  EXPECT_EQ(choice.MaterialPath, "/opt/montak/material/material.txt");
  EXPECT_EQ(choice.CatalogPath, "/opt/montak/section/montak.txt");
  // A choice equal to the installed path is stored empty, so a moved installation is still
  // followed.
  ApplyFileSettingsChoice(choice, settings);
  EXPECT_EQ(settings.BrowserPath, "");
  EXPECT_EQ(settings.MaterialPath, "");
  EXPECT_EQ(settings.MONTAKPath, "");

  // Paths outside the installation are stored as given and load back unchanged.
  choice = {"/usr/bin/firefox", "/home/u/mat.txt", "/home/u/cat.txt", "/home/u/new.mtk", "/home/u/logo.bmp"};
  ApplyFileSettingsChoice(choice, settings);
  EXPECT_EQ(LoadFileSettingsChoice(settings), choice);
  EXPECT_EQ(settings.BrowserPath, "/usr/bin/firefox");

  // Reset, then OK: every choice empty, the installed files come back.
  ApplyFileSettingsChoice(FileSettingsChoice(), settings);
  // The getters fall back to the installed files for the browser and material. The default
  // document has no installed fallback, so it stays empty.
  EXPECT_EQ(settings.GetBrowserPath(), "/opt/montak/browser");
  EXPECT_EQ(settings.GetMaterialFilePath(), "/opt/montak/material/material.txt");
  EXPECT_EQ(settings.GetDefaultFilePath(), "");
}

TEST(AboutBox, VersionLineHasAPointAndBetaWhenSet) {
  // The version is printed with three decimals, and Beta is appended only when the flag is set.
  EXPECT_EQ(AboutVersionLine(2021.025, false), "MONTAK\xC2\xAE Design R 2021.025");
  EXPECT_EQ(AboutVersionLine(2021.025, true), "MONTAK\xC2\xAE Design R 2021.025 Beta");
}

TEST(AboutBox, DetailLinesAndProductPage) {
  ProgramInfo info;
  info.SetNotice("notice");
  info.SetWeb(0, "web0");
  info.SetWeb(1, "web1");
  info.SetEmail(0, "mail0");
  info.SetHotline(0, "hot0");
  // Only index 0 of web, mail and hotline joins the notice, one per line, so web1 does not appear.
  EXPECT_EQ(AboutDetailLines(info), "notice\nweb0\nmail0\nhot0");
  EXPECT_NE(ProductPageAddress(1), ProductPageAddress(0));
  EXPECT_EQ(ProductPageAddress(0), ProductPageAddress(2));
  EXPECT_EQ(ProductPageAddress(0).rfind("https://", 0), 0u);
}

// Ribbons switched off and the restart declined: this run keeps the ribbon interface, the
// stored switch starts classic next time.
TEST(ViewSettingsChoice, DeclinedRestartKeepsThisRunsInterfaceAndStoresTheNewOne) {
  AppSettings settings;
  settings.RibbonMode = true;
  ViewSettings view;
  ViewSettingsChoice choice = LoadViewSettingsChoice(view, settings.GetStoredRibbonMode());
  choice.Ribbons = false;
  bool ribbons = true;
  EXPECT_TRUE(ApplyViewSettingsChoice(choice, view, ribbons));
  // RibbonMode stays as this run's interface, and the choice goes into RibbonModeNextStart.
  settings.RibbonModeNextStart = ribbons;
  EXPECT_TRUE(settings.RibbonMode);
  SettingsStore store;
  settings.Save(store, "S");
  // Save writes the next-start value, 0, under Ribbons instead of this run's true.
  EXPECT_EQ(store.GetInt("S", "Ribbons"), 0);
  AppSettings next;
  next.Load(store, "S");
  // Load takes the stored switch as the current mode and leaves the next-start value unset.
  EXPECT_FALSE(next.RibbonMode);
  EXPECT_FALSE(next.RibbonModeNextStart.has_value());
}
