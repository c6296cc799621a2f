#pragma once
// The settings object of the application: install folder, the user's choices of data
// files and pictures, the default interface language, title-block texts, design code,
// interface mode, look, versions, the current document's path and the update addresses.
// It builds every path the program opens below its install folder. Paths use "/";
// ExePath always ends with "/". The design code is the design setting that the model
// reads (DesignSettings).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/DesignSettings.h"

class JointSystemCode;
class SettingsStore;

class AppSettings : public DesignSettings {
public:
  AppSettings();

  // Folder of the running program, with a trailing "/" (from /proc/self/exe).
  static std::string ProgramFolder();

  // Reads the values of the section "Settings" (key settingsKey) and the install folder
  // from the product key; a value that is missing, of another type or out of range keeps
  // its default.
  void Load(const SettingsStore& store, const std::string& settingsKey);
  // Writes the values of the section; the install folder is never written.
  void Save(SettingsStore& store, const std::string& settingsKey) const;
  // Key of the product (RegistryKey without "SOFTWARE\" and the last "\"), which holds "ExePath".
  std::string ProductKey() const;

  void SetExePath(const std::string& folder);  // adds the trailing "/" when missing
  std::string GetBrowserPath() const;
  std::string GetDefaultBrowserPath() const;
  std::string GetMaterialFilePath() const;
  void SetMaterialPath(const std::string& path) { MaterialPath = path; }
  std::string GetElementCatalogPath() const;
  void SetMONTAKPath(const std::string& path) { MONTAKPath = path; }
  std::string GetQsrsCatalogPath() const;
  std::string GetSectionFilePath() const;
  std::string GetWarmPath() const;
  std::string GetUserLogoPath() const { return UserLogoPath; }
  void SetUserLogoPath(const std::string& path) { UserLogoPath = path; }
  void SetLogoPath(const std::string& path) { LogoPath = path; }
  void SetBigLogoPath(const std::string& path) { BigLogoPath = path; }
  std::string GetDefaultFilePath() const { return DefaultFilePath; }
  void SetDefaultFilePath(const std::string& path) { DefaultFilePath = path; }
  std::string GetProjectFilePath() const { return ProjectFilePath; }
  void SetProjectFilePath(const std::string& path) { ProjectFilePath = path; }
  std::string GetCurrentFilePath() const { return CurrentFilePath; }
  void SetCurrentFilePath(const std::string& path) { CurrentFilePath = path; }
  std::string GetCompanyHeader() const { return CompanyHeader; }
  void SetStart(const std::string& start) { Start = start; }
  double GetVersion() const { return Version; }
  void SetVersion(double version) { Version = version; }

  // Version with three decimals and "." whatever the interface language: "2021.025".
  std::string GetVersionText() const;
  // "Update MONTAK® Design R 2021.025": the title the update page must hold.
  std::string GetUpdateTitle() const;
  // UpdateBase[base] + "/MONTAK2021_025/update.htm" ("/" instead of "/update.htm" with slash).
  std::string GetUpdateUrl(int base, bool slash = false) const;

  // Files of the interface languages, by language index 0 to 5 (en, de, hr, pl, cz, it).
  std::string GetLanguageFilePath(int language) const;
  std::string GetHelpFilePath(int language) const;
  std::string GetLicenceAgreementPath(int language) const;
  std::string GetLanguageLogoPath(int language) const;
  std::string GetSplashImagePath() const;  // for GuiLanguage

  // Report files beside the current document (ReportImagePathOf with CurrentFilePath).
  std::string GetReportPath() const;
  std::string GetReportImage1Path(bool relative) const;
  std::string GetReportImage2Path(bool relative) const;
  // The copy of the report logo (GetReportLogoPath) beside the report, which the page names
  // relatively as the drawings: the document's name with ".logo" and the logo's own
  // extension ("Wall.mtk" and logo128.bmp give "Wall.logo.bmp"), so the report's folder
  // travels whole.
  std::string GetReportLogoCopyPath(bool relative) const;

  // Folder of the current document: the path up to and including its last "/", when that
  // "/" is neither its first nor its last character; otherwise the whole path.
  std::string GetCurrentFolder() const;
  // The current document's path without its last three characters (the extension "mtk"),
  // followed by "mnu.htm", "frm.htm" or "wrl"; the VRML path of no document is empty.
  std::string GetMenuPagePath() const;
  std::string GetFramePagePath() const;
  std::string GetVrmlPath() const;

  // Installed files that no command of this version opens.
  std::string GetGuiLanguageFilePath() const { return ExePath + "language/guilang.txt"; }
  std::string GetJpgFolder() const { return ExePath + "jpg/"; }
  std::string GetRconcrtPath() const { return ExePath + "section/rconcrt.txt"; }
  std::string GetStartFilePath() const { return ExePath + "start.mtk.txt"; }
  // Symbol of an element type: bmp/Q.bmp, bmp/L.bmp or bmp/G.bmp by the type's shape.
  std::string GetTypeSymbolPath(int typeCode) const;

  std::string GetLogoPath() const;
  std::string GetReportLogoPath() const;
  std::string GetVKPLogoPath() const;
  std::string GetCodeLogoPath() const;

  // Picture of an element type in a joint system (in its row's picture folder).
  std::string GetElementPicturePath(JointSystemCode system, int type, bool small) const;
  // Corbel detail drawings and photo (only a system whose row has detail pictures).
  std::string GetDetailDrawingPath(JointSystemCode system, int index) const;
  std::string GetDetailPdfPath(JointSystemCode system) const;
  std::string GetPhotoPath(JointSystemCode system) const;

  // Kind of the browser program, by its file name (any case, ".exe" or not).
  bool IsBrowserWord() const;
  bool IsBrowserWriter() const;
  bool IsBrowserNetscape() const;
  bool IsBrowserInternetExplorer() const;
  bool IsBrowserFirefox() const;
  bool IsBrowserHtmlHelp() const;
  bool IsBrowserOther() const;

  std::string ExePath;          // install folder, always with a trailing "/"
  std::string MaterialPath;     // material file chosen by the user; empty: the installed one
  std::string SectionPath;
  std::string BrowserPath;      // program that shows the report; empty: the installed one
  std::string VrmlBrowserPath;
  std::array<std::string, 2> UpdateBase;  // 0 built in, 1 from the catalog's [UPDATES]
  std::array<bool, 2> UpdateFoundAtBase{false, false};
  std::string Start;            // default language switch "-en", "-de", "-hr", "-pl", "-cz", "-it" or empty
  std::string LogoPath;
  std::string UserLogoPath;
  std::string BigLogoPath;
  std::string VKPLogoPath;
  std::string MONTAKPath;       // element catalog chosen by the user; empty: the installed one
  std::string WarmPath;
  std::string ProjectFilePath;
  std::string Engineer;
  std::string Contact;
  double Version = kProgramVersion;
  std::string CurrentFilePath;
  std::string DefaultFilePath;
  std::string RegistryKey;      // "SOFTWARE\Q-Tan\MONTAK\2021.03\"
  bool Beta = false;
  bool UpdateAvailable = false;
  int UpdatePageBase = -1;  // base where the last successful check found the update title
  bool RibbonMode = true;       // the interface of this run
  // The ribbon switch of the view settings: stored at once, it takes effect at the next
  // start while this run keeps RibbonMode. None: as RibbonMode.
  std::optional<bool> RibbonModeNextStart;
  bool GetStoredRibbonMode() const { return RibbonModeNextStart.value_or(RibbonMode); }
  // The look (361 to 368), kept from run to run; silver at first.
  static constexpr int kFirstLook = 361, kLastLook = 368, kDefaultLook = 366;
  int ApplicationLook = kDefaultLook;
  std::string CompanyHeader;
  bool AutoProject = true;
  // The administrator password, compared exactly; the value "AdminPassword" of the section
  // "Settings" when it is there (it is only read, never written).
  static constexpr const char* kDefaultAdminPassword = "840527";
  std::string AdminPassword = kDefaultAdminPassword;
  bool IsAdminPassword(const std::string& entered) const { return entered == AdminPassword; }

private:
  std::string DocumentPathWithout3() const;
  std::string ReportImagePath(bool relative, const std::string& ending) const;
  std::string BrowserName() const;
};

// The report's drawing picture 1 (the sections) or 2 (the shear reinforcement) beside the
// document at documentPath: its name with ".1.jpg" or ".2.jpg"; relative: "./" and the name
// alone, as the report page names it. Empty for a path too short to name a document. A report
// run gives its pictures names of their own: run n (from 1 on) puts ".r" and n before the
// ending ("Wall.r2.1.jpg"), so that the pictures of the page on the disk stay as they are
// until the new page takes its name; run 0 names them without a mark ("Wall.1.jpg").
std::string ReportImagePathOf(const std::string& documentPath, int picture, bool relative, int run = 0);
// The run of a file name in the report's folder when it is one of the drawing pictures of the
// document at documentPath (ReportImagePathOf, of any run); -1 for any other name.
int ReportPictureRunOf(const std::string& documentPath, std::string_view name);
// The endings of those pictures' names, picture 1 first: the report's own JPEG drawings, which
// its printed PDF holds as their files are (the logo, a file of the user's, is printed as
// WebKit shows it).
inline constexpr const char* kReportPictureEndings[] = {".1.jpg", ".2.jpg"};
