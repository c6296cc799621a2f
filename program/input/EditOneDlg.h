#pragma once
// The modal editor of one number opened at the cursor (values edited from the drawing, the
// text height of the text page).
#include "input/ProgramDlg.h"

#include <functional>
#include <string>

class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

// One number between Min and Max (edit 1112, spin 1205, OK, Cancel). The text is read with
// the interface language's decimal separator; OK keeps the dialog open with a message that
// names the value and its range ("B2: Enter a number, 115 … 500 mm.", "B2: 115 … 500 mm;
// 501 was not taken.") for text that is not a finite number or, unless TakesAnyNumber,
// lies outside the limits.
class EditOneDlg : public ProgramDlg {
public:
  explicit EditOneDlg(wxWindow* parent);

  double Value = 0.0;
  double Min = -100000.0;
  double Max = 100000.0;
  int Step = 5;
  std::string Name;  // the value's symbol or name in the messages
  std::string Unit;
  // Any finite number is taken: the caller holds it to Min … Max by its own rules and says
  // what became of it. The spin steps within Min … Max all the same.
  bool TakesAnyNumber = false;

  // The caption: the name with its unit in brackets ("B2 [mm]"); empty without a name (the
  // dialog keeps its own title then).
  std::string Caption() const;
  // Also sets the caption when the value has a name.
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
