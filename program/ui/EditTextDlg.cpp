/*
 * Edits one line of text in a dialog built from a resource. The constructor finds the edit control
 * and caps it at kMaxLength. TransferDataToWindow shows the prompt, the title when one is given,
 * and the text cut to that length, then refits. TransferDataFromWindow reads the text back, cut
 * the same way.
 */
#include "ui/EditTextDlg.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MONTAK.h"
#include "ui/SmallDlgResources.h"

namespace {
constexpr int kEditId = 1112;
constexpr int kPromptId = 1150;
constexpr DialogDescription kEditTextDialog{"dialog388", LoadSmallDialogResources, true};
}  // namespace

// By default the dialog runs modally; the hook can be replaced.
std::function<int(wxDialog&)> EditTextDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

EditTextDlg::EditTextDlg(wxWindow* parent) : ProgramDlg(parent, kEditTextDialog) {
  edit_ = static_cast<wxTextCtrl*>(FindWindow(kEditId));
  edit_->SetMaxLength(kMaxLength);
}

bool EditTextDlg::TransferDataToWindow() {
  static_cast<wxStaticText*>(FindWindow(kPromptId))->SetLabel(wxString::FromUTF8(Prompt));
  if (!Title.empty()) SetTitle(wxString::FromUTF8(Title));
  edit_->ChangeValue(wxString::FromUTF8(Text).Left(kMaxLength));
  Layout();
  Fit();
  return true;
}

bool EditTextDlg::TransferDataFromWindow() {
  Text = edit_->GetValue().Left(kMaxLength).utf8_string();
  return true;
}

bool EditTextDlg::Edit(wxWindow* parent, const std::string& title, const std::string& prompt, std::string& text) {
  EditTextDlg dialog(parent);
  dialog.Title = title;
  dialog.Prompt = prompt;
  dialog.Text = text;
  // The fields are filled before RunModal, so a replaced runner sees them too.
  dialog.TransferDataToWindow();
  if (RunModal(dialog) != wxID_OK) return false;
  // The caller's text changes only after OK.
  text = dialog.Text;
  return true;
}
