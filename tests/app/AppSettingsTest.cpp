#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSettings.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "model/JointSystems.h"

namespace {

class AppSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    s.SetExePath("/opt/montak");
  }
  void TearDown() override { ResetApp(); }
  AppSettings s;
};

TEST_F(AppSettingsTest, DefaultsAndVersionTexts) {
  const AppSettings fresh;
  EXPECT_EQ(fresh.ExePath, AppSettings::ProgramFolder());
  EXPECT_EQ(fresh.ExePath.back(), '/');
  EXPECT_EQ(fresh.RegistryKey, "SOFTWARE\\Q-Tan\\MONTAK\\2021.03\\");  // version with two decimals
  EXPECT_EQ(fresh.ProductKey(), "Q-Tan\\MONTAK\\2021.03");
  EXPECT_EQ(fresh.ApplicationLook, 366);
  EXPECT_TRUE(fresh.RibbonMode);
  EXPECT_TRUE(fresh.AutoProject);
  EXPECT_EQ(fresh.DesignCode, 0);
  theApp().GuiLanguage = 1;  // a German interface does not change the version's "."
  EXPECT_EQ(s.GetVersionText(), "2021.025");
  EXPECT_EQ(s.GetUpdateTitle(), "Update MONTAK\xC2\xAE Design R 2021.025");
  EXPECT_EQ(s.GetUpdateUrl(0), s.UpdateBase[0] + "/MONTAK2021_025/update.htm");
  EXPECT_NE(s.UpdateBase[0].find("https://"), std::string::npos);
  EXPECT_NE(s.UpdateBase[0].find("/rqvframe/updates"), std::string::npos);
  EXPECT_EQ(s.GetUpdateUrl(1), "/MONTAK2021_025/update.htm");  // base 1 empty
  EXPECT_EQ(s.GetUpdateUrl(1, true), "/MONTAK2021_025/");
}

TEST_F(AppSettingsTest, DataFilePaths) {
  EXPECT_EQ(s.GetBrowserPath(), "/opt/montak/browser");
  EXPECT_EQ(s.GetMaterialFilePath(), "/opt/montak/material/material.txt");
  EXPECT_EQ(s.GetQsrsCatalogPath(), "/opt/montak/section/qsrs.txt");
  EXPECT_EQ(s.GetSectionFilePath(), "/opt/montak/section/section.txt");
  EXPECT_EQ(s.GetWarmPath(), "/opt/montak/section/warm.htm");
  EXPECT_EQ(s.GetLogoPath(), "/opt/montak/bmp/logo.bmp");
  EXPECT_EQ(s.GetReportLogoPath(), "/opt/montak/bmp/logo128.bmp");
  EXPECT_EQ(s.GetVKPLogoPath(), "/opt/montak/bmp/vkplogo.bmp");
  s.MaterialPath = "/home/u/m.txt";
  s.LogoPath = "/home/u/logo.bmp";
  s.BrowserPath = "/usr/bin/firefox";
  EXPECT_EQ(s.GetMaterialFilePath(), "/home/u/m.txt");
  EXPECT_EQ(s.GetLogoPath(), "/home/u/logo.bmp");
  EXPECT_EQ(s.GetReportLogoPath(), "/home/u/logo.bmp");
  EXPECT_EQ(s.GetBrowserPath(), "/usr/bin/firefox");
  EXPECT_EQ(s.GetDefaultBrowserPath(), "/opt/montak/browser");
}

TEST_F(AppSettingsTest, CatalogVariantOnlyForTheInstalledCatalog) {
  struct Case {
    const char* name;
    int code;
    const char* installed;
    const char* logo;
  };
  const Case cases[] = {{"code 0", 0, "montak.txt", "bmp/eu.bmp"},    {"code 1", 1, "montak.txt", "bmp/ch.bmp"},
                        {"code 2", 2, "montak.at.txt", "bmp/at.bmp"}, {"code 3", 3, "montak.pl.txt", "bmp/pl.bmp"},
                        {"code 4", 4, "montak.txt", "bmp/de.bmp"},    {"code 5", 5, "montak.txt", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.DesignCode = c.code;
    s.MONTAKPath.clear();
    EXPECT_EQ(s.GetElementCatalogPath(), std::string("/opt/montak/section/") + c.installed) << c.code;
    EXPECT_EQ(s.GetCodeLogoPath(), std::string("/opt/montak/") + c.logo) << c.code;
    s.MONTAKPath = "/data/montak.pl.txt";  // the user's own file is never renamed
    EXPECT_EQ(s.GetElementCatalogPath(), "/data/montak.pl.txt") << c.code;
  }
}

TEST_F(AppSettingsTest, LanguageFiles) {
  struct Case {
    const char* name;
    int language;
    const char* text;
    const char* help;
    const char* licence;
    const char* splash;
    const char* logo;
  };
  const Case cases[] = {
      {"language 0",
       0, "language/language.en.txt", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.en.jpg", "bmp/voraus.en.bmp"},
      {"language 1",
       1, "language/language.de.txt", "helpger/index.htm", "helpger/lic.de.htm", "bmp/biglogo.jpg", "bmp/voraus.bmp"},
      {"language 2",
       2, "language/language.hr.txt", "helphr/index.htm", "help/lic.hr.htm", "bmp/biglogo.hr.jpg", "bmp/voraus.hr.bmp"},
      {"language 3", 3, "language/language.pl.txt", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.pl.jpg", ""},
      {"language 4", 4, "language/language.cz.txt", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.cz.jpg", ""},
      {"language 5", 5, "language/language.it.txt", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.it.jpg", ""},
      {"language 9", 9, "language/language.en.txt", "help/index.htm", "help/lic.en.htm", "", ""},
  };
  const std::string exe = "/opt/montak/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.GetLanguageFilePath(c.language), exe + c.text);
    EXPECT_EQ(s.GetHelpFilePath(c.language), exe + c.help);
    EXPECT_EQ(s.GetLicenceAgreementPath(c.language), exe + c.licence);
    EXPECT_EQ(s.GetLanguageLogoPath(c.language), exe + c.logo);
    theApp().GuiLanguage = c.language;
    EXPECT_EQ(s.GetSplashImagePath(), exe + c.splash);
  }
  s.BigLogoPath = "/home/u/splash.jpg";
  EXPECT_EQ(s.GetSplashImagePath(), "/home/u/splash.jpg");
}

TEST_F(AppSettingsTest, ReportFilesBesideTheDocument) {
  s.CurrentFilePath = "/p/Wall.mtk";
  EXPECT_EQ(s.GetReportPath(), "/p/Wall.htm");
  EXPECT_EQ(s.GetReportImage1Path(false), "/p/Wall.1.jpg");
  EXPECT_EQ(s.GetReportImage1Path(true), "./Wall.1.jpg");
  EXPECT_EQ(s.GetReportImage2Path(false), "/p/Wall.2.jpg");
  EXPECT_EQ(s.GetReportImage2Path(true), "./Wall.2.jpg");
  // The logo's copy keeps the logo's own extension.
  EXPECT_EQ(s.GetReportLogoCopyPath(false), "/p/Wall.logo.bmp");
  EXPECT_EQ(s.GetReportLogoCopyPath(true), "./Wall.logo.bmp");
  s.LogoPath = "/home/u/Firm.Logo.PNG";
  EXPECT_EQ(s.GetReportLogoCopyPath(true), "./Wall.logo.PNG");
  s.LogoPath.clear();
  // The report never takes the document's own path, and no extension is cut blindly.
  s.CurrentFilePath = "/p/Report.htm";
  EXPECT_EQ(s.GetReportPath(), "/p/Report.htm.htm");
  s.CurrentFilePath = "/p.v2/joint";
  EXPECT_EQ(s.GetReportPath(), "/p.v2/joint.htm");
  s.CurrentFilePath = "/p/Wall.mtkx";
  EXPECT_EQ(s.GetReportPath(), "/p/Wall.htm");
  s.CurrentFilePath.clear();
  EXPECT_EQ(s.GetReportPath(), "");
  // Image paths need more than 4 characters; the relative one a folder and a name of 5.
  s.CurrentFilePath = "/a.m";
  EXPECT_EQ(s.GetReportImage1Path(false), "");
  s.CurrentFilePath = "x.mtk";
  EXPECT_EQ(s.GetReportImage1Path(true), "");
  s.CurrentFilePath = "/p/a.mt";
  EXPECT_EQ(s.GetReportImage2Path(true), "");
  EXPECT_EQ(s.GetReportLogoCopyPath(true), "");
}

// A report run's pictures carry its mark before their endings; the names of the folder tell
// which are the pictures of the document (of which run) and which are not, also beside the
// pictures of documents whose names begin as this one's.
TEST_F(AppSettingsTest, ReportPicturesOfARun) {
  EXPECT_EQ(ReportImagePathOf("/p/Wall.mtk", 1, false, 2), "/p/Wall.r2.1.jpg");
  EXPECT_EQ(ReportImagePathOf("/p/Wall.mtk", 2, true, 12), "./Wall.r12.2.jpg");
  EXPECT_EQ(ReportImagePathOf("/p/Wall.mtk", 2, true, 0), "./Wall.2.jpg");
  struct Case {
    const char* name;
    int run;
  };
  const Case cases[] = {
      {"Wall.1.jpg", 0},       {"Wall.2.jpg", 0},          {"Wall.r1.1.jpg", 1},  {"Wall.r27.2.jpg", 27},
      {"Wall.htm", -1},        {"Wall.logo.bmp", -1},      {"Wall.3.jpg", -1},    {"Wall.r0.1.jpg", -1},
      {"Wall.r01.1.jpg", -1},  {"Wall.r-1.1.jpg", -1},     {"Wall.r.1.jpg", -1},  {"Wall.x1.1.jpg", -1},
      {"Wall.r2.r1.1.jpg", -1},  // a run of "Wall.r2.mtk"
      {"Wall A.r1.1.jpg", -1},   // of "Wall A.mtk"
      {"Wal.r1.1.jpg", -1},      {"Wall.r99999999999.1.jpg", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReportPictureRunOf("/p/Wall.mtk", c.name), c.run);
  }
  EXPECT_EQ(ReportPictureRunOf("/p/Wall.r2.mtk", "Wall.r2.r1.1.jpg"), 1);
  EXPECT_EQ(ReportPictureRunOf("/a.m", "a.1.jpg"), -1);
}

TEST_F(AppSettingsTest, CurrentDocumentFolderAndPagesBesideIt) {
  struct Case {
    const char* name;
    const char* document;
    const char* folder;
    const char* menu;
    const char* frame;
    const char* vrml;
  };
  const Case cases[] = {
      {"document in a folder", "/p/Wall.mtk", "/p/", "/p/Wall.mnu.htm", "/p/Wall.frm.htm", "/p/Wall.wrl"},
      {"its only slash first", "/Wall.mtk", "/Wall.mtk", "/Wall.mnu.htm", "/Wall.frm.htm", "/Wall.wrl"},
      {"slash last", "/p/", "/p/", "mnu.htm", "frm.htm", "wrl"},
      {"no slash", "Wall.mtk", "Wall.mtk", "Wall.mnu.htm", "Wall.frm.htm", "Wall.wrl"},
      {"no document", "", "", "mnu.htm", "frm.htm", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.SetCurrentFilePath(c.document);
    EXPECT_EQ(s.GetCurrentFolder(), c.folder);
    EXPECT_EQ(s.GetMenuPagePath(), c.menu);
    EXPECT_EQ(s.GetFramePagePath(), c.frame);
    EXPECT_EQ(s.GetVrmlPath(), c.vrml);
  }
}

TEST_F(AppSettingsTest, InstalledFilesNoCommandOpensAndTheVersion) {
  EXPECT_EQ(s.GetGuiLanguageFilePath(), "/opt/montak/language/guilang.txt");
  EXPECT_EQ(s.GetJpgFolder(), "/opt/montak/jpg/");
  EXPECT_EQ(s.GetRconcrtPath(), "/opt/montak/section/rconcrt.txt");
  EXPECT_EQ(s.GetStartFilePath(), "/opt/montak/start.mtk.txt");
  struct Case {
    const char* name;
    int type;
    const char* symbol;
  };
  const Case cases[] = {
      {"type 1", 1, "Q"}, {"type 11", 11, "Q"}, {"type 14", 14, "Q"}, {"type 21", 21, "Q"}, {"type 26", 26, "Q"},
      {"type 29", 29, "Q"}, {"type 32", 32, "Q"}, {"type 35", 35, "Q"}, {"type 39", 39, "Q"}, {"type 42", 42, "Q"},
      {"type 44", 44, "Q"}, {"type 45", 45, "Q"}, {"type 46", 46, "Q"}, {"type 2", 2, "L"}, {"type 6", 6, "L"},
      {"type 7", 7, "L"}, {"type 12", 12, "L"}, {"type 15", 15, "L"}, {"type 17", 17, "L"}, {"type 22", 22, "L"},
      {"type 27", 27, "L"}, {"type 30", 30, "L"}, {"type 33", 33, "L"}, {"type 36", 36, "L"}, {"type 40", 40, "L"},
      {"type 0", 0, "G"}, {"type 3", 3, "G"}, {"type 24", 24, "G"}, {"type 47", 47, "G"}, {"type 48", 48, "G"},
      {"type -1", -1, "G"}, {"type 99", 99, "G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.GetTypeSymbolPath(c.type), std::string("/opt/montak/bmp/") + c.symbol + ".bmp") << c.type;
  }
  s.SetVersion(2022.1);
  EXPECT_EQ(s.GetVersion(), 2022.1);
  EXPECT_EQ(s.GetVersionText(), "2022.100");
}

TEST_F(AppSettingsTest, PicturesAndCorbelDetails) {
  EXPECT_EQ(s.GetElementPicturePath(JointSystemCode::kWallSlabE, 47, false), "/opt/montak/bmp/E/bigT24T24.jpg");
  EXPECT_EQ(s.GetElementPicturePath(JointSystemCode::kWallWallA, 6, true), "/opt/montak/bmp/A/T06.jpg");
  EXPECT_EQ(s.GetElementPicturePath(JointSystemCode::kCorbel, 44, false), "/opt/montak/bmp/Corbel/bigT39.jpg");
  EXPECT_EQ(s.GetElementPicturePath(JointSystemCode::kWallWallA, 3, false), "/opt/montak/bmp/A/error.jpg");
  EXPECT_EQ(s.GetElementPicturePath(JointSystemCode::kNone, 3, false), "/opt/montak/bmp/error.jpg");
  struct Case {
    const char* name;
    int language;
    int index;
    const char* file;
  };
  const Case cases[] = {
      {"language 0, index 0", 0, 0, "Corbel/Dwg_T34_1.en.jpg"},
      {"language 0, index 1", 0, 1, "Corbel/Dwg_T34_2.en.jpg"}, {"language 1, index 1", 1, 1, "Corbel/Dwg_T34_2.jpg"},
      {"language 2, index 2", 2, 2, "Corbel/Dwg_T43_3.jpg"}, {"language 2, index 5", 2, 5, "Corbel/Dwg_T34_1.hr.jpg"},
      {"language 3, index 0", 3, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    EXPECT_EQ(s.GetDetailDrawingPath(JointSystemCode::kCorbel, c.index), std::string("/opt/montak/bmp/") + c.file);
  }
  EXPECT_EQ(s.GetDetailDrawingPath(JointSystemCode::kSlabSlabF, 0), "/opt/montak/bmp/");
  EXPECT_EQ(s.GetDetailPdfPath(JointSystemCode::kCorbel), "/opt/montak/bmp/Corbel/Dwg_T38.pdf");
  EXPECT_EQ(s.GetPhotoPath(JointSystemCode::kCorbel), "/opt/montak/bmp/Corbel/Pic_T41.jpg");
  EXPECT_EQ(s.GetPhotoPath(JointSystemCode::kWallWallA), "/opt/montak/bmp/");
  // Each system's detail pictures are its row's own files; a system without them has none.
  theApp().GuiLanguage = 1;
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    const std::string folder = "/opt/montak/bmp/";
    if (!row.details) {
      EXPECT_EQ(s.GetDetailDrawingPath(row.code, 0), folder);
      EXPECT_EQ(s.GetDetailPdfPath(row.code), folder);
      EXPECT_EQ(s.GetPhotoPath(row.code), folder);
      continue;
    }
    EXPECT_EQ(s.GetDetailDrawingPath(row.code, 0).rfind(folder + row.details->drawings[0].file, 0), 0u);
    EXPECT_EQ(s.GetDetailPdfPath(row.code), folder + row.details->pdf);
    EXPECT_EQ(s.GetPhotoPath(row.code), folder + row.details->photo);
  }
}

TEST_F(AppSettingsTest, BrowserKinds) {
  struct Case {
    const char* name;
    const char* path;
    const char* kind;
  };
  const Case cases[] = {
      {"path /opt/office/WINWORD.EXE", "/opt/office/WINWORD.EXE", "word"},
      {"path /x/wordview.exe", "/x/wordview.exe", "word"}, {"path /usr/bin/lowriter", "/usr/bin/lowriter", "writer"},
      {"path /usr/lib/libreoffice/program/so…", "/usr/lib/libreoffice/program/soffice", "writer"},
      {"path /opt/sweb.exe", "/opt/sweb.exe", "writer"},
      {"path /usr/bin/firefox-esr", "/usr/bin/firefox-esr", "firefox"},
      {"path /usr/bin/Firefox", "/usr/bin/Firefox", "firefox"}, {"path /opt/netscape", "/opt/netscape", "netscape"},
      {"path /opt/iexplore.exe", "/opt/iexplore.exe", "ie"}, {"path /opt/hh.exe", "/opt/hh.exe", "htmlhelp"},
      {"path /usr/bin/chromium", "/usr/bin/chromium", "other"}, {"no browser", "", "other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.BrowserPath = c.path;
    const std::string kind = s.IsBrowserWord()                ? "word"
                             : s.IsBrowserWriter()            ? "writer"
                             : s.IsBrowserFirefox()           ? "firefox"
                             : s.IsBrowserNetscape()          ? "netscape"
                             : s.IsBrowserInternetExplorer()  ? "ie"
                             : s.IsBrowserHtmlHelp()          ? "htmlhelp"
                                                              : "other";
    EXPECT_EQ(kind, c.kind) << c.path;
    EXPECT_EQ(s.IsBrowserOther(), kind == "other" || kind == "writer") << c.path;
  }
}

}  // namespace
