#pragma once
// Command ids of the menus, toolbars, ribbon and accelerators. The program's commands keep
// their numbers (33037 New, 32843 Reinforcement, 57648 New Window …), but wx's menu and tool
// ids stop below 32767: WxCommandId moves the numbers from 32768 up into a free band of wx's
// range, one to one, and CommandOfWxId takes them back. Numbers below 8192 stay as they are.
//
//   32768 … 36863 → 8192 … 12287    (the program's own commands)
//   57344 … 61439 → 12288 … 16383   (the framework's commands: 57600 New, 57648 New Window …)

#include "app/QuickAccessDefaults.h"

// The two bands of command numbers and where wx's ids take them (see above).
namespace cmd_band {
inline constexpr int kOwnFirst = 32768;       // the program's own commands …
inline constexpr int kOwnEnd = 36864;         // … below this
inline constexpr int kOwnWxFirst = 8192;      // their wx ids
inline constexpr int kFrameworkFirst = 57344; // the framework's commands …
inline constexpr int kFrameworkEnd = 61440;   // … below this
inline constexpr int kFrameworkWxFirst = kOwnWxFirst + (kOwnEnd - kOwnFirst);
inline constexpr int kFrameworkWxEnd = kFrameworkWxFirst + (kFrameworkEnd - kFrameworkFirst);
}  // namespace cmd_band

constexpr int WxCommandId(int command) {
  using namespace cmd_band;
  if (command >= kOwnFirst && command < kOwnEnd) return command - kOwnFirst + kOwnWxFirst;
  if (command >= kFrameworkFirst && command < kFrameworkEnd) return command - kFrameworkFirst + kFrameworkWxFirst;
  return command;
}

constexpr int CommandOfWxId(int id) {
  using namespace cmd_band;
  if (id >= kOwnWxFirst && id < kFrameworkWxFirst) return id - kOwnWxFirst + kOwnFirst;
  if (id >= kFrameworkWxFirst && id < kFrameworkWxEnd) return id - kFrameworkWxFirst + kFrameworkFirst;
  return id;
}

// Every command of the menus, toolbars, ribbon, dialog bar and accelerators, by its number,
// named once here; the command table (CommandTable.h) gives each its handler and rules.
namespace cmd {
// File and program (New, Open, Save, Save As and Print Report: app/QuickAccessDefaults.h)
inline constexpr int kFileClose2 = 33041;
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFilePrintSetup = 57606;
// The first recent file; entry i is kRecentFile1 + i (8 entries).
inline constexpr int kRecentFile1 = 57616;
inline constexpr int kExportDxf = 32853;
inline constexpr int kSettingsFiles = 32783;
inline constexpr int kAppExit = 57665;
// The framework's edit and pane commands: only accelerators send them.
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
// Enter in the German accelerator table.
inline constexpr int kEnter = 33047;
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
// Printing and export (Print Report: app/QuickAccessDefaults.h)
inline constexpr int kFilePrint = 33042;
inline constexpr int kFilePrintPreview = 33050;
inline constexpr int kPageSetupButton = 1144;
inline constexpr int kExportPdf = 32887;
inline constexpr int kExportPdfReport = 32909;
inline constexpr int kCopyDrawing = 33051;
// The print preview's page of the ribbon
inline constexpr int kPreviewClose = 58112;
inline constexpr int kPreviewZoomIn = 58117;
inline constexpr int kPreviewZoomOut = 58118;
inline constexpr int kPreviewPrintSetup = 1011;
// Report runs and viewers
inline constexpr int kResults = 1010;
inline constexpr int kResultsHidden = 1141;
inline constexpr int kReportAdd = 32796;
inline constexpr int kReportAddHidden = 32865;
inline constexpr int kReportBrowser = 32959;
inline constexpr int kReportWord = 32960;
inline constexpr int kReportWriter = 32961;
inline constexpr int kReportLanguageMenu = 32969;
inline constexpr int kReportGerman = 32970;
inline constexpr int kReportEnglish = 32974;
inline constexpr int kReportCroatian = 32973;
// The report view's own commands
inline constexpr int kReportReload = 32885;
inline constexpr int kReportPrint = 32886;
inline constexpr int kReportPlain = 32888;
inline constexpr int kReportFramed = 32889;
inline constexpr int kReportSelectAll = 32890;
inline constexpr int kReportSource = 32891;
inline constexpr int kReportPreview = 33052;
inline constexpr int kFilePrintFramework = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditFind = 57636;
// About, help, updates
inline constexpr int kAppAbout = 33043;
inline constexpr int kAppAboutRibbon = 33006;
inline constexpr int kDialogBarLogo = 1014;
// The dialog bar's code and language logos: pictures of their own, no commands.
inline constexpr int kDialogBarCodeLogo = 1017;
inline constexpr int kDialogBarLanguageLogo = 1023;
inline constexpr int kSoftwareDevelopment = 32772;
inline constexpr int kSoftwareDevelopmentHidden = 1002;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kLicence = 32855;
inline constexpr int kUpdates = 33036;
inline constexpr int kTestUpdatePages = 1198;
// Bars and looks
inline constexpr int kMenuBar = 32800;
inline constexpr int kZoomBar = 32801;
inline constexpr int kDialogBarSwitch = 32804;
inline constexpr int kToolBars = 32794;
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kLookFirst = 361;  // 361 … 368
inline constexpr int kLookLast = 368;
inline constexpr int kInterfaceLanguageMenu = 32930;
inline constexpr int kRecentList = 33069;
inline constexpr int kPopupClose = 32861;
// Design code
inline constexpr int kDesignCodeMenu = 33078;
inline constexpr int kDesignEurocode = 33079;
inline constexpr int kDesignSia = 33080;
// Joint systems: each system's command is its row's (ui/SystemCommands.h); the menu button
// and the galleries that offer them
inline constexpr int kSystemMenu = 32948;
inline constexpr int kGalleryAlong = 32950;
inline constexpr int kGalleryAcross = 33045;
inline constexpr int kGalleryCorbel = 33046;
// The drawing view's commands (CMONTAKView's numbers, routed by the document window)
inline constexpr int kViewFirst = 22771;
inline constexpr int kViewLast = 22893;
}  // namespace cmd
