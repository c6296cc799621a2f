#pragma once
// The modal editor of one number opened at the cursor (values edited from the drawing, the
// text height of the text page).
#include "input/ProgramDlg.h"

#include <functional>

class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

// One number between Min and Max (edit 1112, spin 1205, OK, Cancel). The text is read with
// the interface language's decimal separator; OK keeps the dialog open with the number
// message for text that is not a finite number, with the range message outside the limits.
class EditOneDlg : public ProgramDlg {
public:
  explicit EditOneDlg(wxWindow* parent);

  double Value = 0.0;
  double Min = -100000.0;
  double Max = 100000.0;
  int Step = 5;

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  // One spin step: the upper arrow adds Step while the value stays at most Max, the lower
  // arrow takes it off while it stays at least Min; the value is shown.
  void SpinStep(bool upArrow);

  wxTextCtrl* GetEdit() const { return edit_; }
  wxSpinButton* GetSpin() const { return spin_; }

  // Runs an editor modally and gives its return code; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;

private:
  void OnSpin(wxSpinEvent& event, bool upArrow);

  wxTextCtrl* edit_ = nullptr;
  wxSpinButton* spin_ = nullptr;
};
