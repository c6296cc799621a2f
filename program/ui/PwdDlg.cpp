#include "ui/PwdDlg.h"

#include <wx/textctrl.h>

#include "app/MONTAK.h"
#include "ui/SmallDlgResources.h"

namespace {
constexpr int kEditId = 1127;
constexpr DialogDescription kPasswordDialog{"dialog328", LoadSmallDialogResources};
}  // namespace

std::function<int(wxDialog&)> PwdDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

PwdDlg::PwdDlg(wxWindow* parent) : ProgramDlg(parent, kPasswordDialog) {
  edit_ = static_cast<wxTextCtrl*>(FindWindow(kEditId));
}

bool PwdDlg::TransferDataToWindow() {
  edit_->ChangeValue(wxString::FromUTF8(Text));
  return true;
}

bool PwdDlg::TransferDataFromWindow() {
  Text = edit_->GetValue().utf8_string();
  return true;
}

bool PwdDlg::Ask(wxWindow* parent, std::string& password) {
  PwdDlg dialog(parent);
  dialog.TransferDataToWindow();
  if (RunModal(dialog) != wxID_OK) return false;
  password = dialog.Text;
  return true;
}
