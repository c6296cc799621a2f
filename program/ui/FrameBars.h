#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CChildFrame;
class CMONTAKDoc;
class PropertySheets;
class wxAuiManager;
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxRibbonBar;
class wxRibbonButtonBarEvent;
class wxToolBar;
class wxWindow;

// What the bars ask of the main frame: the frame window they stand in and its pane manager,
// its menu bar taken off, the document and its windows, the typed value taken before a
// category changes, the restart, the recent files of the menus, the settings dialogs
// closed, the joint system's commands, dialog bar and galleries, and the report windows of
// the work modes. The main frame answers.
class BarsFrame {
public:
  virtual ~BarsFrame() = default;
  virtual wxFrame& Window() = 0;
  virtual wxAuiManager& GetAuiManager() = 0;
  virtual void TakeOffMenuBar() = 0;
  virtual CMONTAKDoc* GetDocument() const = 0;
  virtual CMONTAKDoc* GetActiveDoc() const = 0;
  virtual std::vector<CChildFrame*> GetChildFrames() const = 0;
  virtual bool TakeTypedValue() = 0;
  // Restarts the program in the interface language of the run (languageCode empty).
  virtual bool RestartProgram(const std::string& languageCode) = 0;
  virtual void UpdateRecentFileMenus() = 0;
  // The recent-file items in place of the placeholder item of menu.
  virtual void FillRecentFiles(wxMenu& menu, const wxString& placeholder) = 0;
  virtual void CloseSettingsDialogs() = 0;
  virtual void BindSystemCommands() = 0;
  virtual void BindDialogBar() = 0;
  virtual void UpdateSystemGalleries() = 0;
  virtual bool CloseReportWindows() = 0;
  virtual void RunReport(bool inWindow, bool withImages) = 0;
};

// The bars of the main frame: the ribbon with its categories (the work modes), their labels
// in the interface language and the quick-access bar; the classic menu bars, the main
// toolbar and the dialog bar's window; the toolbars of the document windows; the context
// menus of the bars and the looks. The frame owns it for the whole run; the bars' windows
// are the frame's children, docked in its pane manager.
class FrameBars {
public:
  // The sheets' pages follow the work modes and the looks.
  FrameBars(BarsFrame& frame, PropertySheets& sheets) : frame_(frame), sheets_(sheets) {}
  ~FrameBars();
  FrameBars(const FrameBars&) = delete;
  FrameBars& operator=(const FrameBars&) = delete;

  // Ribbon mode: the ribbon replaces the classic bars. False when it could not be made (the
  // classic bars then stay).
  bool CreateRibbon();
  // The ribbon did not load: the stored interface becomes the classic one at once, a
  // warning says why (error) and the program restarts.
  void FallBackToClassicInterface(const std::string& error);
  // The classic bars: menu bar, main toolbar 128 and dialog bar 311, each shown by its switch.
  void ShowClassicBars();
  void ShowBars();
  void HideBars();
  // The main menu bar shown or hidden as the ribbon and the switch want (classic menus
  // 128 or 130).
  void UpdateMenuBar();
  // A bar's pane shown or hidden; ShowPanes lays the frame out once for all of them.
  void ShowPane(wxWindow* window, bool show);
  void ShowPanes(std::initializer_list<std::pair<wxWindow*, bool>> panes);
  // Wanted visibility of the classic menu bar.
  bool MenuBarVisible = true;
  // The zoom toolbar of every document window in drawing mode: shown in classic mode when
  // the zoom bar is switched on; report toolbars hidden. Report windows are not touched.
  void UpdateChildToolbars();
  // The ribbon categories by index: 1 Bauteil, 2 Eingabe, 3 Ergebnisprotokoll,
  // 4 Einstellungen, 5 Hilfe (RibbonCategory), kPrintPreviewCategory the print preview's.
  static constexpr int kPrintPreviewCategory = 6;
  // Activates category index and runs its work mode: once as a category change (the report
  // category runs the report) when it was not active, then always without running the report.
  void ShowRibbonCategory(int index);
  // The active category, -1 without a ribbon.
  int GetActiveCategoryIndex() const;
  // The steps of the work mode of a category (GetWorkModeSteps).
  void SwitchWorkMode(int category, bool runReport = false);
  // The last work mode run and its steps (-1 none yet), and how many ran.
  int LastWorkMode = -1;
  int WorkModeRuns = 0;
  // Labels of the ribbon and its categories in the interface language (German stays).
  void LocalizeRibbon();
  // The label LocalizeRibbon gave the ribbon button of a command (in a category made so
  // far); "" when it gave none.
  wxString GetLocalizedRibbonLabel(int command) const;
  void ShowPrintPreviewCategory(bool show);
  void RefreshQuickAccessToolbar();
  // The context menu (313, 315, 316, 317, 414) at a point on the screen.
  void ShowContextMenu(int menuId, const wxPoint& screenPoint);
  // A right click on a bar (a toolbar or the dialog bar: on its tools, its controls or its
  // free space) opens the bars' context menu: 315 with a document (with Menu Bar, which
  // brings back the menu bar once hidden), else 316.
  void OpenBarsMenuOnRightClick(wxWindow& bar);
  // Shows a context menu at a client point of the frame; tests put their own here.
  std::function<void(wxMenu& menu, int menuId, const wxPoint& clientPoint)> PopupContextMenu;
  // The colours of a look (361 to 368) on the bars, at once.
  void ApplyLook(int look);
  // Text 192: the change takes effect after a restart; Yes restarts (RestartProgram).
  bool AskRestart();
  void OnButtonRecent2();
  // The zoom and report toolbars of a new document window (classic mode).
  void CreateChildToolbars(CChildFrame& child);
  // The shown toolbars of a document window take their strips at its edges (report toolbar
  // left, zoom toolbar right) and its page the room between them.
  void LayoutChildToolbars(CChildFrame& child);
  // The bars, for tests and the frame: null when not made.
  wxRibbonBar* GetRibbonBar() const { return ribbon_; }
  wxToolBar* GetMainToolBar() const { return toolBar_; }
  wxToolBar* GetQuickAccessBar() const { return quickAccess_; }
  wxWindow* GetDialogBar() const { return dialogBar_; }
  // The panel of the dialog bar's controls, inside its pane window.
  wxWindow* GetDialogBarControls() const { return dialogBarControls_; }
  bool IsDialogBarVisible() const;
  bool IsMainToolBarVisible() const;
  // The text of item 57616 of each classic menu bar (the recent files' placeholder).
  const std::map<wxMenuBar*, wxString>& RecentPlaceholders() const { return recentPlaceholders_; }

private:
  void CreateBars();
  void CreateClassicBars();
  void ShowRibbonDropDown(wxRibbonButtonBarEvent& event);
  // A category of the ribbon was made (MakeRibbonPage): its labels, the galleries, the layout.
  void OnRibbonPageMade(size_t page);
  void LocalizeRibbonButtons(wxWindow& scope);

  BarsFrame& frame_;
  PropertySheets& sheets_;
  // Set once LocalizeRibbon has given the ribbon the labels of the interface language.
  bool ribbonLocalized_ = false;
  // Set while ShowRibbonCategory runs the work mode again after a category change.
  bool keepNewInputSheet_ = false;
  // What the bars code owns beside the frame's windows; menu bars not attached to the frame
  // are deleted with it.
  bool created_ = false;
  bool classicCreated_ = false;
  wxRibbonBar* ribbon_ = nullptr;
  wxToolBar* quickAccess_ = nullptr;
  wxToolBar* toolBar_ = nullptr;
  // The dialog bar's pane window, which scrolls sideways over the panel of its controls.
  wxWindow* dialogBar_ = nullptr;
  wxWindow* dialogBarControls_ = nullptr;
  wxMenuBar* menu128_ = nullptr;
  wxMenuBar* menu130_ = nullptr;
  std::map<int, wxString> ribbonLabels_;  // by command
  std::map<wxMenuBar*, wxString> recentPlaceholders_;  // text of item 57616 of each menu bar
};
