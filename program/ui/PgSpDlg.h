#pragma once
// The page-setup dialog: the page layout of the active document (header and footer lines,
// margins, drawing frame, title block, drawing origin, printing scale, output switches)
// with a small preview of the page. Drawing mode shows every control; report mode only the
// header, footer and margins. Classic interface: a modal dialog built for one use, OK
// stores. Ribbon interface: a pane at the left made again by each command; OK applies and
// leaves it open, Cancel closes it.
#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

#include "view/PageSetupValues.h"
#include "ui/DlgEx.h"

class wxDialog;
class wxSpinEvent;
class wxWindow;

// The controls of the dialog on a window of their own (the modal dialog or the pane's
// dialog), their exchange with the values and the buttons' work.
class PageSetupControls {
public:
  PageSetupControls(wxWindow& host, CMainFrame& frame, PageSetupMode mode, bool ribbon);
  // The values into the controls.
  void ToControls();
  // The controls into the values with the checks of OK; false, with the message shown and
  // the values unchanged, when an edit holds no integer, the scale is outside 2 to 25 or
  // the text height outside 1.8 to 5.0.
  bool FromControls();
  // The controls into the values without the range checks (the buttons and switches take
  // the values so); an edit that holds no number keeps its value.
  void TakeControls();
  // Header and footer controls enabled with their switches; in report mode the first page
  // and the title block hidden.
  void UpdateControlStates();
  // The button texts of the ribbon interface and the controls the mode does not show.
  void ArrangeControls();
  // The preview as it is painted now (the document's paper, the values, the preview's size).
  PagePreview Preview() const;
  // The preview painted again.
  void RefreshPreview();
  PageSetupMode Mode() const { return mode_; }
  PageSetupValues Values;

private:
  void OnSwitch(bool updateStates);
  void OnMarginSpin(wxSpinEvent& event, int edit);
  void OnScaleSpin(bool up);
  void OnCenter();
  void OnDefault();
  void OnFit();
  void PaintPreview();
  wxWindow& host_;
  CMainFrame& frame_;
  PageSetupMode mode_;
  bool ribbon_;
};

class PgSpDlg : public CDlgEx {
public:
  explicit PgSpDlg(CMainFrame* owner);

  // The page-setup commands in the classic interface, and the print preview's in both: the
  // modal dialog on the active document, over the window given (null: the main window); OK
  // stores and marks the document modified, Cancel stores nothing. The dialog's return code
  // (wxID_CANCEL without document).
  static int RunClassic(CMainFrame& frame, PageSetupMode mode, wxWindow* over = nullptr);
  // Runs the modal dialog; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;
  // The page-setup commands in the ribbon interface: the dialog in the mode in a new pane
  // (an earlier one goes), loaded from the active document.
  static PgSpDlg* ShowInPane(CMainFrame& frame, wxWeakRef<PgSpDlg>& current, PageSetupMode mode);

  PageSetupControls& Controls() { return *controls_; }
  // The values of the active document into the controls.
  void LoadFromDocument();
  // OK (1, 3) applies to the active document and leaves the pane open; Cancel (2, 4)
  // closes the pane.
  void OnOK();
  void OnCancel();

private:
  CMainFrame* owner_;
  std::unique_ptr<PageSetupControls> controls_;
};
