#pragma once
// The values of the small settings dialogs and the about box, apart from their windows: what
// a dialog shows when it opens, what Default sets, what OK stores, and which files the file
// settings accept.
#include <cstdint>
#include <string>
#include <vector>

class AppSettings;
class ProgramInfo;
struct ViewSettings;

// --- View settings (double buffer, background, coordinate icon, ribbons, direct input) ---
struct ViewSettingsChoice {
  bool DoubleBuffer = true;
  std::uint32_t BackGroundColor = 0xFFFFFF;
  bool CS = true;
  bool Ribbons = true;
  bool DirectInput = true;
  bool RibbonsWhenLoaded = true;  // the ribbon setting when the dialog was loaded
};

ViewSettingsChoice LoadViewSettingsChoice(const ViewSettings& view, bool ribbonMode);
// Double buffer on, white, no coordinate icon, ribbons on; direct input keeps its value.
void SetViewSettingsDefaults(ViewSettingsChoice& choice);
// Stores the five values (the ribbon switch into ribbonMode, which takes effect at the next
// start). True when the ribbon switch differs from the one loaded: the restart question.
bool ApplyViewSettingsChoice(const ViewSettingsChoice& choice, ViewSettings& view, bool& ribbonMode);

// --- Analysis settings (design exactly one element; all elements when needed) ---
struct AnalysisSettingsChoice {
  bool ExactlyOne = true;
  bool AllWhenNeeded = false;
};

inline AnalysisSettingsChoice LoadAnalysisSettingsChoice(bool exactlyOne, bool allWhenNeeded) {
  return {exactlyOne, allWhenNeeded};
}
// Exactly one on, all when needed off.
inline void SetAnalysisSettingsDefaults(AnalysisSettingsChoice& choice) { choice = AnalysisSettingsChoice(); }
inline void ApplyAnalysisSettingsChoice(const AnalysisSettingsChoice& choice, bool& exactlyOne, bool& allWhenNeeded) {
  exactlyOne = choice.ExactlyOne;
  allWhenNeeded = choice.AllWhenNeeded;
}

// --- Message box: the buttons of a type code and the result of a button ---
struct MessageButtons {
  bool Ok = false;
  bool Cancel = false;
  bool Yes = false;
  bool No = false;
  bool operator==(const MessageButtons&) const = default;
};

// 0 OK; 1 OK, Cancel; 3 Yes, No, Cancel; 4 Yes, No; any other type all four.
MessageButtons MessageButtonsOfType(int type);
// The buttons' ids: 1 OK, 2 Cancel, 6 Yes, 7 No. OK and Yes give 1, Cancel and No give 2
// (a caller tests for 1 to learn "Yes").
int MessageResultOfButton(int buttonId);
inline constexpr int kMessageOk = 1;
inline constexpr int kMessageCancel = 2;
inline constexpr int kMessageYes = 6;
inline constexpr int kMessageNo = 7;

// --- File settings: the kinds of file a Browse button accepts ---
enum class SettingsFileKind { Material, ElementCatalog, DefaultDocument };

// The first words of a file that decide its kind: the material file's first word is
// "Material"; the element catalog's first word is "Q-Tan" or, as in the shipped catalog
// ("Element catalog of the range MONTAK"), "Element", and its sixth "MONTAK" (the catalog
// loader reads no other); the default document's fourth word is "MONTAK" (New reads no
// other). Letter case counts.
bool IsSettingsFileOfKind(SettingsFileKind kind, const std::vector<std::string>& firstWords);
// The message for a file of the wrong kind.
const char* WrongSettingsFileText(SettingsFileKind kind);
// Reads the first words of a file (UTF-16 or UTF-8 as the data files are read), up to
// count. False when it does not open; reason then tells the system's error.
bool ReadFirstWords(const std::string& path, int count, std::vector<std::string>& words, std::string* reason = nullptr);

// The five files of the file settings as the user chose them.
struct FileSettingsChoice {
  std::string BrowserPath;
  std::string MaterialPath;
  std::string CatalogPath;
  std::string DefaultFilePath;
  std::string UserLogoPath;
  bool operator==(const FileSettingsChoice&) const = default;
};

// The paths the dialog shows: the resolved ones (an empty choice shows the installed file).
FileSettingsChoice LoadFileSettingsChoice(const AppSettings& settings);
// Stores the five paths; a path equal to the installed file is stored empty, so that the
// choice follows the installation rather than pinning this install's folder.
void ApplyFileSettingsChoice(const FileSettingsChoice& choice, AppSettings& settings);

// --- About box ---
// "MONTAK® Design R 2021.025" with "." whatever the language, " Beta" appended when set.
std::string AboutVersionLine(double version, bool beta);
// The notice line, web line 0, e-mail line 0 and hotline line 0, one a line.
std::string AboutDetailLines(const ProgramInfo& info);
// The product page of the maker's web site: German for GuiLanguage 1, English otherwise.
std::string ProductPageAddress(int guiLanguage);
// The caption of the product-page link.
inline constexpr const char* kProductPageCaption = "www.montak-design.example";
// The developer of the software-development box (neutral placeholders).
inline constexpr const char* kDeveloperName = "Example Software Developer";
inline constexpr const char* kDeveloperWeb = "https://developer.example/";
inline constexpr const char* kDeveloperEmail = "software@developer.example";
