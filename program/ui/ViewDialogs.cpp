/*
 * Ties the zoom and view-point dialog windows to their view's dialog objects. Each control event
 * runs a step of the object; PutFields then copies the object's values back into the controls, and
 * Applied tells the owner the view changed. Typed numbers go through ReadNumber, which warns and
 * refuses anything ParsePageNumber rejects, so a bad entry changes no value and leaves the dialog
 * open. OK hides the window only after its step succeeded.
 */
#include "ui/ViewDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "view/MONTAKView.h"
#include "input/PageNumbers.h"
#include "ui/SmallDlgResources.h"

namespace {

constexpr DialogDescription kZoomDialog{.resource = "dialog148", .loadResources = LoadSmallDialogResources, .numberFields = true};
constexpr DialogDescription kViewPointDialog{.resource = "dialog136", .loadResources = LoadSmallDialogResources, .numberFields = true};

// Formats with the same page-number format that ParsePageNumber reads back, so an untouched edit
// always parses.
wxString Number(double value) { return wxString::FromUTF8(FormatPageNumber(value)); }

bool ReadNumber(const wxTextCtrl& edit, double& value) {
  if (ParsePageNumber(edit.GetValue().utf8_string(), value)) return true;
  Messages().Warning(PageNumberMessage());
  return false;
}

}  // namespace

// --- Zoom to a scale ---

ZoomDlgWindow::ZoomDlgWindow(wxWindow* parent, CMONTAKView& view)
    : ProgramDlg(parent, kZoomDialog), values_(view.GetZoomDlg()) {
  values_.View = &view;
  edit_ = static_cast<wxTextCtrl*>(FindWindow(kEdit));
  slider_ = static_cast<wxSlider*>(FindWindow(kSlider));
  slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
    values_.OnSlider(slider_->GetValue());
    PutFields();
    if (Applied) Applied();
  });
  // Skip lets the focus move on even when the typed scale is refused; the slider then keeps its
  // old state.
  edit_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    float scale = 0.0f;
    // A false answer from the object means it kept its scale, so the controls are not refreshed
    // and Applied does not run.
    if (!ReadScale(scale) || !values_.OnEditKillFocus(scale)) return;
    PutFields();
    if (Applied) Applied();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    float scale = 0.0f;
    if (!ReadScale(scale) || !values_.OnOK(scale)) return;  // the dialog stays open
    PutFields();
    if (Applied) Applied();
    Hide();
  }, wxID_OK);
}

void ZoomDlgWindow::PutFields() {
  // ChangeValue sends no text event, so filling the edit does not run any handler again.
  edit_->ChangeValue(Number(values_.EnteredScale));
  slider_->SetRange(values_.SliderMin, values_.SliderMax);
  slider_->SetValue(values_.SliderPosition);
  slider_->SetLineSize(values_.LineSize);
  slider_->SetPageSize(values_.PageSize);
  slider_->SetTickFreq(values_.TickFrequency);
}

bool ZoomDlgWindow::ReadScale(float& scale) const {
  double value = 0.0;
  if (!ReadNumber(*edit_, value)) return false;
  // The range test is written negated so that a NaN also fails it.
  if (!(value >= ZoomDlg::kMinScale && value <= ZoomDlg::kMaxScale)) {
    const std::string low = FormatPageNumber(ZoomDlg::kMinScale);
    const std::string high = FormatPageNumber(ZoomDlg::kMaxScale);
    Messages().Warning(theApp().GuiLanguage == kLanguageGerman
                           ? "Geben Sie eine Zahl zwischen " + low + " und " + high + " ein."
                           : "Enter a number between " + low + " and " + high + ".");
    return false;
  }
  scale = static_cast<float>(value);
  return true;
}

// --- View point ---

VPointDlgWindow::VPointDlgWindow(wxWindow* parent, CMONTAKView& view)
    : ProgramDlg(parent, kViewPointDialog), values_(view.GetVPointDlg()) {
  values_.View = &view;
  for (int i = 0; i < 3; ++i) edits_[i] = static_cast<wxTextCtrl*>(FindWindow(kEditX + i));
  horizontal_ = static_cast<wxSlider*>(FindWindow(kHorizontal));
  vertical_ = static_cast<wxSlider*>(FindWindow(kVertical));
  realTime_ = static_cast<wxCheckBox*>(FindWindow(kRealTime));
  // Both steps run before PutFields, so the controls first show the values they set up.
  values_.OnInitDialog();
  values_.OnShowWindow();
  PutFields();
  auto applied = [this] {
    PutFields();
    if (Applied) Applied();
  };
  horizontal_->Bind(wxEVT_SLIDER, [this, applied](wxCommandEvent&) {
    values_.OnHScroll(horizontal_->GetValue());
    applied();
  });
  vertical_->Bind(wxEVT_SLIDER, [this, applied](wxCommandEvent&) {
    values_.OnVScroll(vertical_->GetValue());
    applied();
  });
  realTime_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // RealTime is still false when the box is being ticked on: the edits are read first, and if
    // one is refused, PutFields sets the box back to the unchanged state.
    if (!values_.RealTime && !ReadEdits()) {
      PutFields();
      return;
    }
    values_.OnRealTime();
    PutFields();
  });
  Bind(wxEVT_BUTTON, [this, applied](wxCommandEvent&) {
    if (!ReadEdits()) return;
    values_.OnApply();
    applied();
  }, kApply);
  Bind(wxEVT_BUTTON, [this, applied](wxCommandEvent&) {
    // In real time the edits are not read; OK takes the values the sliders have already set.
    if (!values_.RealTime && !ReadEdits()) return;
    values_.OnOK();
    applied();
    Hide();
  }, wxID_OK);
}

void VPointDlgWindow::PutFields() {
  const float components[3] = {values_.X, values_.Y, values_.Z};
  for (int i = 0; i < 3; ++i) {
    edits_[i]->ChangeValue(Number(components[i]));
    edits_[i]->Enable(values_.EditsEnabled());
  }
  const VPointDlg::Slider* sliders[2] = {&values_.Horizontal, &values_.Vertical};
  wxSlider* controls[2] = {horizontal_, vertical_};
  for (int i = 0; i < 2; ++i) {
    controls[i]->SetRange(sliders[i]->Min, sliders[i]->Max);
    controls[i]->SetValue(sliders[i]->Position);
    controls[i]->SetLineSize(sliders[i]->LineSize);
    controls[i]->SetPageSize(sliders[i]->PageSize);
    controls[i]->SetTickFreq(sliders[i]->TickFrequency);
    controls[i]->Enable(values_.SlidersEnabled());
  }
  realTime_->SetValue(values_.RealTime);
  // Apply is enabled and disabled together with the edits.
  FindWindow(kApply)->Enable(values_.EditsEnabled());
}

// All three are parsed into a local array first, so a bad Z leaves X and Y unchanged too.
bool VPointDlgWindow::ReadEdits() {
  double read[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!ReadNumber(*edits_[i], read[i])) return false;
  values_.X = static_cast<float>(read[0]);
  values_.Y = static_cast<float>(read[1]);
  values_.Z = static_cast<float>(read[2]);
  return true;
}
