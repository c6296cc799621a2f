#pragma once
#include <memory>

#include "app/WorkMode.h"
#include "input/PropSheet.h"

class CMainFrame;
class CPropPage;
class DrawObj;
class SystemPage2;

// The property sheets of the main frame: the input sheet with the system (or corbel) page and
// the shear-reinforcement page, the report-format sheet with its pages and the text sheet with
// the user-text page. The sheets and their pages live as long as the frame, which owns this;
// their windows are made at every show (in a new pane docked left) and destroyed when the
// sheet closes.
class PropertySheets {
public:
  // Makes the sheets (owned by the frame), their modes and pages.
  explicit PropertySheets(CMainFrame& frame);
  ~PropertySheets();
  PropertySheets(const PropertySheets&) = delete;
  PropertySheets& operator=(const PropertySheets&) = delete;

  PropSheet m_inputSheet;
  PropSheet m_reportFormatSheet;
  PropSheet m_textSheet;
  std::unique_ptr<SystemPage2> m_pSystemPage;
  std::unique_ptr<SystemPage2> m_pCorbelPage;
  // The shear-reinforcement page of the input sheet and the text page of the text sheet.
  std::unique_ptr<CPropPage> m_pLoadPage;
  std::unique_ptr<CPropPage> m_pTextPage;
  // The report-format page of the report-format sheet, and its contents page: the sections
  // of the full report (a report that leaves some out names them), language and target.
  std::unique_ptr<CPropPage> m_pTextFormat;
  std::unique_ptr<CPropPage> m_pContents;

  // The input sheet anew (old window and pane gone first) with the pages of the active
  // document's system; HideInputSheet closes it.
  void ShowInputSheet();
  void HideInputSheet();
  // The start holds the input sheet back (HoldInputSheet) until the main window is on the
  // screen and painted: its page's controls are the larger part of the start. The sheet the
  // start asked for in the meantime is shown then (ReleaseInputSheet); one closed in the
  // meantime is not.
  void HoldInputSheet() { inputSheetHeld_ = true; }
  void ReleaseInputSheet();
  bool HoldsInputSheet() const { return inputSheetHeld_; }
  // The input, report-format and text sheets close (those that exist).
  void HidePropertySheets();
  // The report-format sheet in place of the other sheets.
  void ShowReportFormatSheet();
  // The text sheet in place of the input sheet, its page on a new text (null) or on the
  // user text given; nothing without an active document.
  void ShowTextSheet(DrawObj* text);

  // The system (or corbel) page and the shear-reinforcement page as the system's pages say.
  void ShowSystemPage(bool corbel);
  void ShowInputPages(const InputPages& pages);
  void AddLoadPage();
  void RemoveLoadPage();
  // The sheet's pages as the frame last put them (corbel page, shear-reinforcement page).
  InputPages GetSheetPages() const;
  // Whether the input sheet's system (or corbel), shear-reinforcement or text page is
  // visible.
  bool IsSystemPageVisible() const;
  bool IsShearPageVisible() const;
  bool IsTextPageVisible() const;
  // Every input page whose window exists reloads from the joint.
  void RefreshInputPages();

  // The input and report-format sheets take a value typed and not taken yet (stored and
  // designed, or refused with its message); false when it was refused.
  bool CommitPendingEdits();
  // The sheets' panes scroll back to the top.
  void ScrollPanesToTop();
  // The sheets take the colours of the look now set.
  void ApplyLook();

private:
  CMainFrame& frame_;
  // Until the shear-reinforcement page is made: whether the sheet would hold it.
  bool loadPageWanted_ = false;
  // While the start holds the input sheet back: whether it was asked for since.
  bool inputSheetHeld_ = false;
  bool inputSheetAsked_ = false;
};
