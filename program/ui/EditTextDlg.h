#pragma once
// The editor of one line of text under a prompt (the company header): edit 1112, at most
// 250 characters; a title, when given, replaces the caption "Bearbeiten".
#include "input/ProgramDlg.h"

#include <functional>
#include <string>

class wxTextCtrl;

class EditTextDlg : public ProgramDlg {
public:
  explicit EditTextDlg(wxWindow* parent);

  static constexpr int kMaxLength = 250;
  std::string Text;    // UTF-8
  std::string Prompt;  // shown above the edit
  std::string Title;   // empty: the resource's caption stays

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  wxTextCtrl* GetEdit() const { return edit_; }

  // Runs the editor modally and gives its return code; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;
  // The editor for title, prompt and text; true with the text after OK.
  static bool Edit(wxWindow* parent, const std::string& title, const std::string& prompt, std::string& text);

private:
  wxTextCtrl* edit_ = nullptr;
};
