#pragma once
// Command ids of the menus, toolbars, ribbon and accelerators. The program's commands keep
// their numbers (33037 New, 32843 Reinforcement, 57648 New Window …), but wx's menu and tool
// ids stop below 32767: WxCommandId moves the numbers from 32768 up into a free band of wx's
// range, one to one, and CommandOfWxId takes them back. Numbers below 8192 stay as they are.
//
//   32768 … 36863 → 8192 … 12287    (the program's own commands)
//   57344 … 61439 → 12288 … 16383   (the framework's commands: 57600 New, 57648 New Window …)

constexpr int WxCommandId(int command) {
  if (command >= 32768 && command < 36864) return command - 32768 + 8192;
  if (command >= 57344 && command < 61440) return command - 57344 + 12288;
  return command;
}

constexpr int CommandOfWxId(int id) {
  if (id >= 8192 && id < 12288) return id - 8192 + 32768;
  if (id >= 12288 && id < 16384) return id - 12288 + 57344;
  return id;
}

// The commands the main frame handles or gives an update rule, by their numbers.
namespace cmd {
// File and program
inline constexpr int kFileNew2 = 33037;
inline constexpr int kFileOpen2 = 33038;
inline constexpr int kFileSave2 = 33039;
inline constexpr int kFileSaveAs2 = 33040;
inline constexpr int kFileClose2 = 33041;
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFilePrintSetup = 57606;
// The first recent file; entry i is kRecentFile1 + i (8 entries).
inline constexpr int kRecentFile1 = 57616;
inline constexpr int kExportDxf = 32853;
inline constexpr int kSettingsFiles = 32783;
inline constexpr int kAppExit = 57665;
inline constexpr int kAdminMode = 1126;
inline constexpr int kCompanyHeader = 32981;
// Input and settings windows
inline constexpr int kSystem = 32827;
inline constexpr int kSystemDialogBar = 1009;
inline constexpr int kSettingsReport = 32798;
inline constexpr int kSettingsApplication = 32785;
inline constexpr int kSettingsProject = 32787;
inline constexpr int kSettingsAnalysis = 32869;
inline constexpr int kPageSetup = 57605;
inline constexpr int kPageSetupReport = 32980;
// Windows
inline constexpr int kWindowNew = 57648;
inline constexpr int kWindowOne = 32790;
inline constexpr int kWindowFour = 32792;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;
inline constexpr int kWindowTileVert = 57652;
inline constexpr int kNextWindowZoomAll = 1137;
// Display switches
inline constexpr int kDrawReinf = 32843;
inline constexpr int kDrawVed = 33003;
inline constexpr int kDrawMontak = 32845;
inline constexpr int kDrawMontakText = 33019;
inline constexpr int kDrawDim = 32841;
inline constexpr int kDrawDimAdd = 32856;
inline constexpr int kDrawAddText = 32867;
inline constexpr int kDirectInput = 33020;
// Interface language
inline constexpr int kLanguageGerman = 32872;
inline constexpr int kLanguageEnglish = 32873;
inline constexpr int kLanguageCroatian = 32877;
inline constexpr int kLanguageStandard = 32874;
// User texts
inline constexpr int kText = 33072;
inline constexpr int kTextEdit = 33075;
inline constexpr int kTextDelete = 33076;
// Child frame
inline constexpr int kCloseReportView = 32892;
inline constexpr int kRibbonsOrToolbars = 32901;
}  // namespace cmd
