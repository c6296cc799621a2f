#pragma once
// What the property sheets, their pages and dialogs ask of the window they live in: the
// active document and its drawing view, the docking panes, the other sheets, a program on the
// desktop and the picture window. The main frame implements it and gives itself to each
// sheet (PropSheet::SetOwner); a page reaches it through its sheet.
#include <string>
#include <vector>

class CMONTAKDoc;
class CMONTAKView;
class wxAuiManager;
class wxWindow;

class SheetHost {
public:
  virtual ~SheetHost() = default;

  // The active document, or null.
  virtual CMONTAKDoc* GetActiveDoc() const = 0;
  // The drawing view of the active document window, or null.
  virtual CMONTAKView* GetActiveDrawingView() const = 0;
  // The client height of the active drawing window in pixels; -1 without a drawing view.
  virtual int GetDrawingWindowHeight() const = 0;
  // Whether a print or print preview runs.
  virtual bool IsPrinting() const = 0;

  // The panes docked at the window's edges (the sheets' panes among them); the managed
  // window is the parent of the panes.
  virtual wxAuiManager& GetAuiManager() = 0;
  // Stops (false) and resumes (true) drawing the window while panes change; repaint: once
  // resumed, paint it at once.
  virtual void EnableRedraw(bool redraw, bool repaint) = 0;

  // The ribbon's active category (-1 without a ribbon).
  virtual int GetActiveCategoryIndex() const = 0;
  // Shows the input sheet of the active joint system.
  virtual void ShowInputSheet() = 0;
  // Closes every property sheet's pane.
  virtual void HidePropertySheets() = 0;
  // The report-format sheet in place of the other sheets.
  virtual void ShowReportFormatSheet() = 0;

  // Starts a program on the desktop (arguments[0] the program); false when it did not start.
  virtual bool RunProgram(const std::vector<std::string>& arguments) = 0;
  // The picture window over parent, modal, showing the picture at path at zoom.
  virtual void ShowPictureWindow(wxWindow* parent, const std::string& path, double zoom) = 0;
};

// The host of the window's top-level window; null when that window is no host.
SheetHost* HostOf(wxWindow* window);
