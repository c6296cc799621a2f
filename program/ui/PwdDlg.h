#pragma once
// The administrator password: one edit (1127) that shows no characters, OK and Cancel. The
// caller compares the text.
#include "input/ProgramDlg.h"

#include <functional>
#include <string>

class wxTextCtrl;

class PwdDlg : public ProgramDlg {
public:
  explicit PwdDlg(wxWindow* parent);

  std::string Text;  // UTF-8

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  wxTextCtrl* GetEdit() const { return edit_; }

  // Runs the dialog modally and gives its return code; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;
  // The password the user enters; false when cancelled.
  static bool Ask(wxWindow* parent, std::string& password);

private:
  wxTextCtrl* edit_ = nullptr;
};
