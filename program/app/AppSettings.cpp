/*
 * Holds the application's settings and derives every data, picture, help and report path from the
 * install folder ExePath and the user's optional overrides; an empty override means the installed
 * default. Load fills ExePath first, from the product key when it names an existing folder, then
 * reads the text values through the kTextValues member-pointer table that Save also writes. The
 * language tables are indexed by interface language, and unknown indexes fall back to English
 * files. Report picture names are derived from CurrentFilePath, and ReportPictureRunOf parses them
 * back. The browser checks compare the lower-cased file name of the browser program.
 */
#include "app/AppSettings.h"

#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "model/JointSystems.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

// Language files by language index: code, help file, licence page, splash picture, logo.
struct LanguageFiles {
  const char* code;
  const char* help;
  const char* licence;
  const char* splash;
  // Empty for the languages without a logo of their own, so their logo path is ExePath alone.
  const char* logo;
};

// The help is shipped as HTML pages in English, German and Croatian; the other languages
// open the English help.
constexpr LanguageFiles kLanguageFiles[] = {
    {"en", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.en.jpg", "bmp/voraus.en.bmp"},
    {"de", "helpger/index.htm", "helpger/lic.de.htm", "bmp/biglogo.jpg", "bmp/voraus.bmp"},
    {"hr", "helphr/index.htm", "help/lic.hr.htm", "bmp/biglogo.hr.jpg", "bmp/voraus.hr.bmp"},
    {"pl", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.pl.jpg", ""},
    {"cz", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.cz.jpg", ""},
    {"it", "help/index.htm", "help/lic.en.htm", "bmp/biglogo.it.jpg", ""},
};
// Files for any index outside the table: English help and licence, no splash and no logo.
constexpr LanguageFiles kOtherLanguage = {"en", "help/index.htm", "help/lic.en.htm", "", ""};

const LanguageFiles& FilesOf(int language) {
  // 6 is the number of rows in kLanguageFiles.
  return language >= 0 && language < 6 ? kLanguageFiles[language] : kOtherLanguage;
}

template <std::size_t N>
bool OneOf(const std::string& name, const char* const (&names)[N]) {
  // The comparison is exact and case-sensitive, so callers pass a lower-cased name.
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Texts of the section "Settings", in the order they are read and written.
struct TextValue {
  const char* name;
  // A pointer to member, so Load and Save walk one table and a new text value needs only a new
  // row.
  std::string AppSettings::*member;
};
const TextValue kTextValues[] = {
    {"Start", &AppSettings::Start},
    {"MaterialPath", &AppSettings::MaterialPath},
    {"SectionPath", &AppSettings::SectionPath},
    {"BrowserPath", &AppSettings::BrowserPath},
    {"VrmlBrowserPath", &AppSettings::VrmlBrowserPath},
    {"DefaultFilePath", &AppSettings::DefaultFilePath},
    {"MONTAKPath", &AppSettings::MONTAKPath},
    {"ProjectFilePath", &AppSettings::ProjectFilePath},
    {"CompanyHeader", &AppSettings::CompanyHeader},
    {"LogoPath", &AppSettings::LogoPath},
    {"UserLogoPath", &AppSettings::UserLogoPath},
    {"BigLogoPath", &AppSettings::BigLogoPath},
    {"VKPLogoPath", &AppSettings::VKPLogoPath},
    {"WarmPath", &AppSettings::WarmPath},
    {"Engineer", &AppSettings::Engineer},
    {"Contact", &AppSettings::Contact},
};

// The detail pictures of the system of the code; null when it has none.
const DetailPictures* DetailPicturesOf(JointSystemCode system) {
  const auto row = FindJointSystem(system);
  // Null both for a system that is not found and for a row without detail pictures.
  return row ? row->details : nullptr;
}

}  // namespace

AppSettings::AppSettings() : ExePath(ProgramFolder()) {
  UpdateBase[0] = "https://update.q-tan-dededuz.example/rqvframe/updates";
  // The key holds Version with two decimals, so it is built from the version the object starts
  // with.
  RegistryKey = "SOFTWARE\\Q-Tan\\MONTAK\\" + FormatFixed(Version, 2) + "\\";
}

std::string AppSettings::ProgramFolder() {
  std::error_code ec;
  // Reading the /proc/self/exe link works on Linux; on failure the working folder is used instead.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? std::filesystem::current_path(ec).string() : exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

void AppSettings::SetExePath(const std::string& folder) {
  ExePath = folder;
  if (ExePath.empty() || ExePath.back() != '/') ExePath += '/';
}

std::string AppSettings::ProductKey() const {
  std::string key = RegistryKey;
  const std::string software = "SOFTWARE\\";
  // Only a leading "SOFTWARE\" is stripped, then every trailing backslash.
  if (key.compare(0, software.size(), software) == 0) key.erase(0, software.size());
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

void AppSettings::Load(const SettingsStore& store, const std::string& settingsKey) {
  // An empty or vanished install folder would turn every data path into a root path:
  // only an existing folder replaces the program's own.
  ExePath = ProgramFolder();
  if (auto stored = store.GetString(ProductKey(), "ExePath"); stored && !stored->empty()) {
    std::error_code ec;
    // SetExePath adds the trailing "/" that a stored folder may lack.
    if (std::filesystem::is_directory(*stored, ec)) SetExePath(*stored);
  }
  // A missing text becomes empty, which the path getters read as "use the installed file".
  for (const TextValue& v : kTextValues) this->*v.member = store.GetString(settingsKey, v.name).value_or("");
  // The look chosen last is kept for the next start (one the program does not know: silver).
  const int look = store.GetInt(settingsKey, "ApplicationLook").value_or(kDefaultLook);
  // Example: a stored 370 lies outside 361 to 368, so the look becomes 366.
  ApplicationLook = look >= kFirstLook && look <= kLastLook ? look : kDefaultLook;
  // Missing means on; any stored value other than 1 means off.
  RibbonMode = store.GetInt(settingsKey, "Ribbons").value_or(1) == 1;
  // A new run has no pending switch, so GetStoredRibbonMode equals RibbonMode until the user
  // changes it.
  RibbonModeNextStart.reset();
  AutoProject = store.GetInt(settingsKey, "AutoProject").value_or(1) == 1;
  AdminPassword = store.GetString(settingsKey, "AdminPassword").value_or(kDefaultAdminPassword);
  DesignCode = kDesignCodeEurocode;  // every start uses Eurocode, whatever was stored under "Code"
}

void AppSettings::Save(SettingsStore& store, const std::string& settingsKey) const {
  for (const TextValue& v : kTextValues) store.SetString(settingsKey, v.name, this->*v.member);
  // Writing the pending switch rather than RibbonMode makes a change made in this run take effect
  // at the next start.
  store.SetInt(settingsKey, "Ribbons", GetStoredRibbonMode() ? 1 : 0);
  store.SetInt(settingsKey, "ApplicationLook", ApplicationLook);
  store.SetInt(settingsKey, "Code", DesignCode);
  store.SetInt(settingsKey, "AutoProject", AutoProject ? 1 : 0);
}

std::string AppSettings::GetBrowserPath() const { return BrowserPath.empty() ? GetDefaultBrowserPath() : BrowserPath; }

std::string AppSettings::GetDefaultBrowserPath() const { return ExePath + "browser"; }

std::string AppSettings::GetMaterialFilePath() const {
  return MaterialPath.empty() ? ExePath + "material/material.txt" : MaterialPath;
}

std::string AppSettings::GetElementCatalogPath() const {
  // A file the user chose is taken as it is; only the installed catalog has country variants.
  if (!MONTAKPath.empty()) return MONTAKPath;
  // Only design codes 2 and 3 have their own installed catalog files; every other code uses
  // montak.txt.
  const char* file = DesignCode == 2 ? "montak.at.txt" : DesignCode == 3 ? "montak.pl.txt" : "montak.txt";
  return ExePath + "section/" + file;
}

std::string AppSettings::GetQsrsCatalogPath() const { return ExePath + "section/qsrs.txt"; }

std::string AppSettings::GetSectionFilePath() const {
  return SectionPath.empty() ? ExePath + "section/section.txt" : SectionPath;
}

std::string AppSettings::GetWarmPath() const { return WarmPath.empty() ? ExePath + "section/warm.htm" : WarmPath; }

std::string AppSettings::GetVersionText() const { return FormatFixed(Version, 3); }

std::string AppSettings::GetUpdateTitle() const { return "Update MONTAK\xC2\xAE Design R " + GetVersionText(); }

std::string AppSettings::GetUpdateUrl(int base, bool slash) const {
  std::string version = GetVersionText();
  std::replace(version.begin(), version.end(), '.', '_');
  // Any base other than 1 uses base 0; a version text "2021.025" becomes "/MONTAK2021_025".
  const std::string& root = UpdateBase[base == 1 ? 1 : 0];
  return root + "/MONTAK" + version + (slash ? "/" : "/update.htm");
}

std::string AppSettings::GetLanguageFilePath(int language) const {
  return ExePath + "language/language." + FilesOf(language).code + ".txt";
}

std::string AppSettings::GetHelpFilePath(int language) const { return ExePath + FilesOf(language).help; }

std::string AppSettings::GetLicenceAgreementPath(int language) const { return ExePath + FilesOf(language).licence; }

std::string AppSettings::GetLanguageLogoPath(int language) const { return ExePath + FilesOf(language).logo; }

std::string AppSettings::GetSplashImagePath() const {
  // The splash follows the interface language at the time of the call.
  return BigLogoPath.empty() ? ExePath + FilesOf(theApp().GuiLanguage).splash : BigLogoPath;
}

std::string AppSettings::GetReportPath() const {
  // The report goes beside the document under the document's name with ".htm"; it must
  // never take the document's own path.
  if (CurrentFilePath.empty()) return {};
  std::filesystem::path report(CurrentFilePath);
  report.replace_extension(".htm");
  std::string path = report.string();
  // A document already ending in ".htm" would give its own path, so ".htm" is appended instead:
  // "a.htm" gives "a.htm.htm".
  if (path == CurrentFilePath) path += ".htm";
  return path;
}

namespace {

// A file beside the document at documentPath: its name with the ending in place of its
// extension; relative: "./" and the name alone.
std::string BesideDocument(const std::string& documentPath, bool relative, const std::string& ending) {
  // A path of four characters or fewer gives an empty result.
  if (documentPath.size() <= 4) return {};
  // replace_extension swaps only the last extension: "Wall.mtk" with ".1.jpg" gives "Wall.1.jpg".
  if (!relative) return std::filesystem::path(documentPath).replace_extension(ending).string();
  const std::size_t slash = documentPath.rfind('/');
  // No "/" or a trailing "/" leaves no file name, so the result is empty.
  if (slash == std::string::npos || slash + 1 == documentPath.size()) return {};
  const std::string name = documentPath.substr(slash + 1);
  // A name of fewer than five characters ("a.mt") gives an empty result.
  if (name.size() < 5) return {};
  return "./" + std::filesystem::path(name).replace_extension(ending).string();
}

}  // namespace

constexpr std::string_view kReportRunMark = ".r";

std::string ReportImagePathOf(const std::string& documentPath, int picture, bool relative, int run) {
  // Picture 1 takes ".1.jpg"; any other value takes ".2.jpg".
  const std::string ending = kReportPictureEndings[picture == 1 ? 0 : 1];
  // Run 2 makes the ending ".r2.1.jpg", so "Wall.mtk" gives "Wall.r2.1.jpg".
  return BesideDocument(documentPath, relative,
                        run > 0 ? std::string(kReportRunMark) + std::to_string(run) + ending : ending);
}

int ReportPictureRunOf(const std::string& documentPath, std::string_view name) {
  if (documentPath.size() <= 4) return -1;
  // The stem is the document's file name without its extension: "/p/Wall.mtk" gives "Wall".
  const std::string stem = std::filesystem::path(documentPath).filename().replace_extension().string();
  if (stem.empty() || name.substr(0, stem.size()) != stem) return -1;
  const std::string_view rest = name.substr(stem.size());
  // At most one ending can match, and a match always returns, so the loop decides on the first
  // ending that fits.
  for (const std::string_view ending : kReportPictureEndings) {
    if (rest.size() < ending.size() || rest.substr(rest.size() - ending.size()) != ending) continue;
    const std::string_view mark = rest.substr(0, rest.size() - ending.size());
    // "Wall.1.jpg" leaves an empty mark, which is run 0.
    if (mark.empty()) return 0;
    // ".r" and a number from 1 on, without leading zeros.
    if (mark.size() <= kReportRunMark.size() || mark.substr(0, kReportRunMark.size()) != kReportRunMark ||
        mark[kReportRunMark.size()] == '0')
      return -1;
    int run = 0;
    const char* const end = mark.data() + mark.size();
    const auto [at, ec] = std::from_chars(mark.data() + kReportRunMark.size(), end, run);
    // from_chars must use the whole mark: "Wall.r12.2.jpg" gives 12, while ".r2x" fails and ".r-3"
    // parses to -3, which run > 0 rejects; an overflow sets ec and also gives -1.
    return ec == std::errc() && at == end && run > 0 ? run : -1;
  }
  return -1;
}

std::string AppSettings::ReportImagePath(bool relative, const std::string& ending) const {
  return BesideDocument(CurrentFilePath, relative, ending);
}

std::string AppSettings::GetReportImage1Path(bool relative) const { return ReportImagePathOf(CurrentFilePath, 1, relative); }

std::string AppSettings::GetReportImage2Path(bool relative) const { return ReportImagePathOf(CurrentFilePath, 2, relative); }

std::string AppSettings::GetReportLogoCopyPath(bool relative) const {
  // A logo without an extension gives the ending ".logo".
  return ReportImagePath(relative, ".logo" + std::filesystem::path(GetReportLogoPath()).extension().string());
}

std::string AppSettings::GetCurrentFolder() const {
  const std::size_t slash = CurrentFilePath.rfind('/');
  // "/p/Wall.mtk" gives "/p/"; "/Wall.mtk", whose only "/" comes first, gives the whole path.
  if (slash == std::string::npos || slash == 0 || slash + 1 == CurrentFilePath.size()) return CurrentFilePath;
  return CurrentFilePath.substr(0, slash + 1);
}

std::string AppSettings::DocumentPathWithout3() const {
  // A path of three characters or fewer gives empty, so the menu and frame pages become the bare
  // names "mnu.htm" and "frm.htm".
  return CurrentFilePath.size() > 3 ? CurrentFilePath.substr(0, CurrentFilePath.size() - 3) : std::string();
}

std::string AppSettings::GetMenuPagePath() const { return DocumentPathWithout3() + "mnu.htm"; }

std::string AppSettings::GetFramePagePath() const { return DocumentPathWithout3() + "frm.htm"; }

// Unlike the menu and frame pages, the VRML path is empty when no document is open.
std::string AppSettings::GetVrmlPath() const { return CurrentFilePath.empty() ? std::string() : DocumentPathWithout3() + "wrl"; }

std::string AppSettings::GetTypeSymbolPath(int typeCode) const {
  static constexpr int kQ[] = {1, 11, 14, 21, 26, 29, 32, 35, 39, 42, 44, 45, 46};
  static constexpr int kL[] = {2, 6, 7, 12, 15, 17, 22, 27, 30, 33, 36, 40};
  // Codes in neither table, unknown ones included, get G.bmp.
  const char* symbol = std::find(std::begin(kQ), std::end(kQ), typeCode) != std::end(kQ)   ? "Q.bmp"
                       : std::find(std::begin(kL), std::end(kL), typeCode) != std::end(kL) ? "L.bmp"
                                                                                           : "G.bmp";
  return ExePath + "bmp/" + symbol;
}

std::string AppSettings::GetLogoPath() const { return LogoPath.empty() ? ExePath + "bmp/logo.bmp" : LogoPath; }

std::string AppSettings::GetReportLogoPath() const {
  return LogoPath.empty() ? ExePath + "bmp/logo128.bmp" : LogoPath;
}

std::string AppSettings::GetVKPLogoPath() const {
  return VKPLogoPath.empty() ? ExePath + "bmp/vkplogo.bmp" : VKPLogoPath;
}

std::string AppSettings::GetCodeLogoPath() const {
  static const char* const kLogos[] = {"eu.bmp", "ch.bmp", "at.bmp", "pl.bmp", "de.bmp"};
  // A design code outside 0 to 4 gives the install folder alone.
  if (DesignCode < 0 || DesignCode > 4) return ExePath;
  return ExePath + "bmp/" + kLogos[DesignCode];
}

std::string AppSettings::GetElementPicturePath(JointSystemCode system, int type, bool small) const {
  const std::string folder = ExePath + "bmp/";
  const auto row = FindJointSystem(system);
  // An unknown system gives bmp/error.jpg; a known one without a picture of this type gives
  // error.jpg in its picture folder.
  if (!row) return folder + "error.jpg";
  for (const ElementPicture& p : row->pictures)
    if (p.type == type) return folder + row->pictureFolder + (small ? "" : "big") + p.key + ".jpg";
  return folder + row->pictureFolder + "error.jpg";
}

std::string AppSettings::GetDetailDrawingPath(JointSystemCode system, int index) const {
  const std::string folder = ExePath + "bmp/";
  const int language = theApp().GuiLanguage;
  const DetailPictures* details = DetailPicturesOf(system);
  // Only languages 0 to 2 have drawings, so any other language, or a system without details, gives
  // the bare bmp folder.
  if (!details || language < 0 || language > 2) return folder;
  // Drawings 1 and 2 by their index, any other index the first.
  const DetailDrawing& drawing = details->drawings[index == 1 || index == 2 ? index : 0];
  static const char* const kEndings[] = {".en.jpg", ".jpg", ".hr.jpg"};
  // A language-dependent drawing takes ".en.jpg", ".jpg" or ".hr.jpg" for language 0, 1 or 2; any
  // other drawing keeps its file name as it is.
  return folder + drawing.file + (drawing.byLanguage ? kEndings[language] : "");
}

std::string AppSettings::GetDetailPdfPath(JointSystemCode system) const {
  const DetailPictures* details = DetailPicturesOf(system);
  // A system without detail pictures gives the bmp folder alone.
  return ExePath + "bmp/" + (details ? details->pdf : "");
}

std::string AppSettings::GetPhotoPath(JointSystemCode system) const {
  const DetailPictures* details = DetailPicturesOf(system);
  return ExePath + "bmp/" + (details ? details->photo : "");
}

std::string AppSettings::BrowserName() const {
  // File name of the browser program in lower case, without a Windows ".exe".
  const std::string path = GetBrowserPath();
  // The last "/" or "\" both count, so a Windows-style path also yields its file name.
  std::string name = AsciiLower(path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1));
  // ".exe" is removed only from a name longer than four characters, so ".exe" alone stays.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
  return name;
}

bool AppSettings::IsBrowserWord() const {
  static const char* const kNames[] = {"winword", "wordview"};
  return OneOf(BrowserName(), kNames);
}

bool AppSettings::IsBrowserWriter() const {
  static const char* const kNames[] = {"swriter", "sweb", "lowriter", "loweb", "soffice", "libreoffice"};
  return OneOf(BrowserName(), kNames);
}

bool AppSettings::IsBrowserNetscape() const {
  static const char* const kNames[] = {"netsc", "netscape"};
  return OneOf(BrowserName(), kNames);
}

bool AppSettings::IsBrowserInternetExplorer() const { return BrowserName() == "iexplore"; }

bool AppSettings::IsBrowserFirefox() const {
  static const char* const kNames[] = {"firefox", "firefox-esr"};
  return OneOf(BrowserName(), kNames);
}

bool AppSettings::IsBrowserHtmlHelp() const { return BrowserName() == "hh"; }

bool AppSettings::IsBrowserOther() const {
  // The Writer names are not excluded here, so a Writer program also counts as other.
  return !IsBrowserFirefox() && !IsBrowserHtmlHelp() && !IsBrowserInternetExplorer() && !IsBrowserNetscape() &&
         !IsBrowserWord();
}
