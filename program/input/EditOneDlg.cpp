#include "input/EditOneDlg.h"

#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <cmath>
#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "input/InputResources.h"
#include "inputrules/InputNumbers.h"

namespace {

constexpr int kEditId = 1112;
constexpr int kSpinId = 1205;
// Slack of the spin's bounds, as the editor compares them.
constexpr double kSpinSlack = 0.0001;
constexpr DialogDescription kEditOneDialog{.resource = "editonedlg394", .loadResources = LoadInputResources, .numberFields = true};

char Separator() { return theApp().DecimalSeparator; }

}  // namespace

std::function<int(wxDialog& dialog)> EditOneDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

EditOneDlg::EditOneDlg(wxWindow* parent) : ProgramDlg(parent, kEditOneDialog) {
  edit_ = static_cast<wxTextCtrl*>(FindWindow(kEditId));
  spin_ = static_cast<wxSpinButton*>(FindWindow(kSpinId));
  spin_->SetRange(-1000000, 1000000);  // the steps are the editor's own; the control never stops
  spin_->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) { OnSpin(e, true); });
  spin_->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) { OnSpin(e, false); });
  // An Enter that the edit reports itself is OK, as the dialog's default button (the Enter
  // key moves on to OK: MapDialogKeys).
  edit_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(this);
    GetEventHandler()->ProcessEvent(ok);
  });
}

std::string EditOneDlg::Caption() const {
  if (Name.empty()) return {};
  return Unit.empty() ? Name : Name + " [" + Unit + "]";
}

bool EditOneDlg::TransferDataToWindow() {
  // The caption names the value edited and its unit ("B2 [mm]").
  if (!Name.empty()) SetTitle(wxString::FromUTF8(Caption()));
  edit_->ChangeValue(wxString::FromUTF8(FormatInterfaceNumber(Value, Separator())));
  return true;
}

bool EditOneDlg::TransferDataFromWindow() {
  double value = 0.0;
  const bool number = ParseInterfaceNumber(edit_->GetValue().utf8_string(), Separator(), value);
  if (!number || (!TakesAnyNumber && (value < Min || value > Max))) {
    ValueNotice notice{.kind = number ? ValueNoticeKind::Refused : ValueNoticeKind::NotANumber,
                       .limited = true, .lower = Min, .upper = Max, .typed = value,
                       .german = theApp().GuiLanguage != kLanguageEnglish, .separator = Separator()};
    ShowWarning(ValueMessage(Name, Unit, notice));
    edit_->SetFocus();
    return false;
  }
  Value = value;
  return true;
}

void EditOneDlg::SpinStep(bool upArrow) {
  // A number typed before the step is where the step starts.
  double typed = 0.0;
  if (ParseInterfaceNumber(edit_->GetValue().utf8_string(), Separator(), typed)) Value = typed;
  const double s = Step;
  if (upArrow) {
    if (Value < Max - s + kSpinSlack) Value += s;
  } else if (Value > Min + s - kSpinSlack) {
    Value -= s;
  }
  TransferDataToWindow();
}

void EditOneDlg::OnSpin(wxSpinEvent& event, bool upArrow) {
  SpinStep(upArrow);
  event.Veto();  // the control's own position never matters
}
