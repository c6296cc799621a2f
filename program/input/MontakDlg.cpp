#include "input/MontakDlg.h"

#include <wx/choice.h>

#include "input/InputResources.h"

namespace {

constexpr int kDiameterId = 1056;
constexpr int kSpacingId = 1057;
// Its lists take the keys of the number dialogs: Enter moves on to the next control.
constexpr DialogDescription kMontakDialog{.resource = "montakdlg410", .loadResources = LoadInputResources, .numberFields = true};

}  // namespace

MontakDlg::MontakDlg(wxWindow* parent) : ProgramDlg(parent, kMontakDialog) {
  diameters_ = static_cast<wxChoice*>(FindWindow(kDiameterId));
  spacings_ = static_cast<wxChoice*>(FindWindow(kSpacingId));
}

bool MontakDlg::TransferDataToWindow() {
  diameters_->SetSelection(DiameterIndex >= 0 && DiameterIndex < 4 ? DiameterIndex : 0);
  spacings_->SetSelection(SpacingIndex >= 0 && SpacingIndex < 4 ? SpacingIndex : 0);
  return true;
}

bool MontakDlg::TransferDataFromWindow() {
  DiameterIndex = diameters_->GetSelection() >= 0 ? diameters_->GetSelection() : 0;
  SpacingIndex = spacings_->GetSelection() >= 0 ? spacings_->GetSelection() : 0;
  return true;
}
