#pragma once
// The application object: owns for the whole run everything not tied to one document,
// and holds the program-wide state. It needs no GUI; the wxWidgets program drives it.
// The program-wide state that the model reads (catalogs, materials, factors, design code,
// texts) is its DesignContext part, and the application object is the current design
// context from its creation on. What belongs to one project is its document's. Tests of the application
// reset it with ResetApp() so no test leaks state into another.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppCommands.h"
#include "app/AppSettings.h"
#include "app/BrowserPageSetup.h"
#include "app/OfficeWriter.h"
#include "app/PaperSetup.h"
#include "app/PrinterState.h"
#include "app/ProgramInfo.h"
#include "app/SettingsStore.h"
#include "app/StartupHost.h"
#include "app/ViewSettings.h"
#include "app/WindowPlacement.h"
#include "model/DesignContext.h"

class CMONTAKDoc;
class TextStream;

class CMONTAKApp : public DesignContext {
public:
  CMONTAKApp();
  ~CMONTAKApp();
  CMONTAKApp(const CMONTAKApp&) = delete;
  CMONTAKApp& operator=(const CMONTAKApp&) = delete;

  // Application title (string resource 57344).
  static constexpr const char* kTitle = "MONTAK\xC2\xAE Design";

  // Materials, element catalog, shear-element catalog (LoadMaterials.cpp, LoadCatalog.cpp,
  // LoadQsrsCatalog.cpp) into the lists of the design context. Each loader takes the file's
  // path; a missing file leaves its lists empty.
  bool LoadMaterials(const std::filesystem::path& path);
  // Calls stepProgress (the splash window's progress) before and after each group of
  // sections. True when the splash window may close by itself (catalog read or missing).
  bool LoadElementCatalog(const std::filesystem::path& path, const std::function<void()>& stepProgress = {});
  void ReadCatalogSection(TextStream& in, int typeCode);
  void LoadQsrsCatalog(const std::filesystem::path& path);

  // --- Language texts (the table, GuiLanguage and DecimalSeparator are the context's) ---
  // Empties the table and reads the English, German and Croatian files in this order
  // (the context's ReadLanguageLines reads the lines of each).
  void LoadLanguageFile();

  // The last constructed document (command history); a document that goes clears it.
  CMONTAKDoc* g_undoDocument = nullptr;

  // --- Settings kept between runs ---
  AppSettings Settings;
  ViewSettings View;
  int BrowserZoomScale = 100;             // zoom of the report view in percent
  // The report view's print page setup and the office-suite export's settings, filled from
  // the active document before each print or export (ReportPrintHeader.h).
  BrowserPageSetup PageSetup;
  CWriter Writer;
  std::vector<int> QuickAccessCommands;   // ribbon quick-access toolbar
  bool DockSheets = true;                 // property sheets in docking panes
  bool DockDialogs = true;                // modeless dialogs in docking panes
  // The settings file that stands in for the registry.
  SettingsStore Registry{SettingsStore::DefaultPath()};
  // Key of the section "Settings": "Q-Tan Dededuz GmbH\MONTAK® Design\Settings".
  static std::string SettingsKey();
  // Keys of the recent-file list ("…\Recent File List") and the main window's place
  // ("…\Workspace\WindowPlacement") beside it.
  static std::string RecentFileListKey();
  static std::string WindowPlacementKey();
  // The main window's place: read at start, taken from the window as it closes.
  WindowPlacement MainWindowPlacement;
  // Reads the view settings, the quick-access commands, the settings object, the
  // recent-file list and the main window's place.
  void LoadSettings();
  // Writes them (the recent-file list and the window's place too) back into the settings
  // file as it is now, changing only the values this program changed since it last read
  // or wrote them, so that what another running program put there since stays (a recent
  // file it added, a grip size it set). ribbonQuickAccess: the ribbon's current quick-access commands; null
  // when there is no ribbon (classic mode), which leaves the stored ones as they are. False
  // when the file could not be read or written.
  // Shows a warning the first time a save fails (not again in the same run).
  bool SaveSettings(const std::vector<int>* ribbonQuickAccess = nullptr);
  // The values this program owns as it last read or wrote them: a save writes only what
  // differs from them. Empty before the first LoadSettings, so that everything is written.
  SettingsStore SavedValues;
  bool SettingsSaveFailureShown = false;

  // --- Start-up and the run (StartUp.cpp) ---
  // The start-up sequence; args are the words after the program name. The user interface
  // answers through host. False ends the program (ExitInstance still runs).
  bool InitInstance(const std::vector<std::string>& args, StartupHost& host);
  // Empties the texts, materials and catalogs; gives the program's exit code.
  int ExitInstance();
  // The command line was exactly "-init": texts, materials and a new document, then the end.
  bool InitOnlyRun = false;
  // The run is a print run (-p, -pt): it prints the document's drawing and ends. It writes no
  // settings: it is no session of work (the file printed does not join the recent files, no
  // window is placed), and its status tells the print alone.
  bool PrintRun = false;
  // A print run (-p, -pt) printed the drawing; the run's exit code says so.
  bool PrintRunPrinted = false;
  // Absolute path of the resource archive of the interface language (English, Croatian)
  // in the program's folder; empty for German or when the folder holds none. The interface
  // loads it before the main window exists; when it does not load, the run keeps the German
  // resources built in.
  std::string ResourceModule;

  // --- Help and other programs (MONTAKHelp.cpp, StartProgram.h) ---
  // Set by the user interface while its main window exists.
  bool HasMainWindow = false;
  // The program's own HTML window, set by the user interface: shows the page of a file URI
  // (with its anchor) and gives true when it did. Unset, no page can be shown.
  std::function<bool(const std::string& uri)> OpenInOwnWindow;
  // The desktop's default application for a path (OpenWithShell), set by the user
  // interface; true when it took the path.
  std::function<bool(const std::string& path)> OpenWithDefaultApplication;
  // The help of the interface language at its start page.
  bool OnHelpFinder();
  // The licence agreement of the interface language in the installed browser; only while
  // the main window exists (false without it, nothing shown).
  bool ShowLicenceAgreement();
  // Help topic of a help button: "systems.htm#corbel3" for the corbel's button with joint
  // case 3, "systems.htm#corbel" for it with any other case, "intro.htm" for any other.
  static std::string ContextHelpTopic(int controlId, int jointCase);
  bool ShowContextHelp(int controlId, int jointCase);
  // Title of the design code (DesignCode) from the language texts 37 to 41.
  std::string GetCodeTitle() const;

  bool AdminMode = false;  // administrator mode (password command)
  // The recent-file list: its length and entry i ("" outside the list).
  RecentFileList RecentFiles;
  int GetRecentFileCount() const { return RecentFiles.GetCount(); }
  std::string GetRecentFileName(int i) const { return RecentFiles.GetFileName(i); }
  // The company header of the title block and the report: the stored one, else the default
  // one from the maker's lines.
  std::string GetCompanyHeader() const { return CompanyHeaderOf(Settings.GetCompanyHeader(), Info); }
  // Bars of the main window: the main toolbar, the dialog bar and each document window's
  // zoom toolbar are shown; the first refresh of the bars leaves the child toolbars alone.
  bool ToolBarShown = true;
  bool DialogBarShown = true;
  bool ZoomBarShown = true;
  bool SkipChildToolbarsOnce = true;
  std::string UserPrinter;          // printer the user chose
  std::string SavedDefaultPrinter;  // system default printer to restore
  std::string PdfPrinter = "Microsoft Print to PDF";
  std::string XpsPrinter = "Microsoft XPS Document Writer";
  PaperSetup PrinterSetup;          // the application's printer defaults (TakePrinterDefaults)
  bool PrinterDefaultsAsked = false;  // TakePrinterDefaults has asked the printing system
  // --- Printer state (PrinterState.cpp) ---
  // The application's printer settings, what the printer and the print dialogs use; none
  // while no printer is known (then the orientation and copy operations do nothing).
  std::optional<PrinterSettings> Printer;
  // The system's default printer is never switched here (PDF files are written directly):
  // these change nothing; RestoreDefaultPrinter reports success.
  void SaveDefaultPrinter();
  bool RestoreDefaultPrinter();
  // Orientation 2 (landscape) or 1 of the printer settings, when there are any.
  void SetPrinterOrientation(bool landscape);
  // The active document's orientation, paper size and paper source into the printer
  // settings, which are made (the default printer) when there are none yet: the printer
  // prints the document's page, and the printer defaults, asked later, leave it (a
  // document opened before the first print is printed on its own page, and the print gives
  // it back its own page, no change). Nothing without an active document (null).
  void ApplyDocumentPrinterSettings(const PrinterDocument* active);
  // The active document (null: none) first updates its paper metrics from the printer,
  // then takes the printer settings' orientation, paper size and paper source, when there
  // are printer settings.
  void CopyPrinterSettingsToDocument(PrinterDocument* active);
  // Makes the named printer the application's printer without a dialog. The first time a
  // printer is selected the system's default printer becomes the user's printer. False
  // when the printing system does not know the name: the printer settings stay.
  bool SelectPrinter(const std::string& name, PrinterSystem& system);
  bool SelectUserPrinter(PrinterSystem& system) { return SelectPrinter(UserPrinter, system); }
  // The printer defaults: landscape, with the paper size and paper source the system's
  // default printer prints on; the printer settings take them when there are none yet.
  // Asked once in a run, when a page is first needed (a print, a preview, a page setup, a
  // PDF, a save), not at the start: asking loads the toolkit's printing stack and waits for
  // the printing system's answer. Without a default paper the defaults stay as they are.
  void TakePrinterDefaults(PrinterSystem& system);
  ProgramInfo Info;                 // the maker's lines, from the catalog's [INFO]
  // Set while a New or an Open runs, and from construction until the first one ends; the
  // drawing view ignores mouse selection meanwhile.
  bool DocumentSwitching = true;
  double LastDrawTime = 0.0;    // s, last repaint of a drawing view
  // Screen pixels per logical inch / 96, set whenever a drawing view measures the screen;
  // dialogs and the status bar scale their sizes with them.
  double DpiFactorX = 1.0;
  double DpiFactorY = 1.0;
  double LastDesignTime = 0.0;  // s, last element design run
  // The shear-reinforcement page was the input page shown last (the system page clears it):
  // the drawing's print preview shows the shear preset again when it reopens or prints.
  bool ShearPageActive = false;
};

// The one application object, created at the first call; it is the current design context.
CMONTAKApp& theApp();
// Replaces the application object by a freshly constructed one, which becomes the current
// design context (tests, restart).
void ResetApp();
