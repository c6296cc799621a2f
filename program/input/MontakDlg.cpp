#include "input/MontakDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/MONTAK.h"

namespace {

constexpr int kDiameterId = 1056;
constexpr int kSpacingId = 1057;

wxString Text(const char* german, const char* english) {
  return wxString::FromUTF8(theApp().GuiLanguage == kLanguageEnglish ? english : german);
}

}  // namespace

MontakDlg::MontakDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8("MONTAK\xC2\xAE")) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, Text("Stabdurchmesser \xC3\x98", "Bar diameter \xC3\x98")), 0,
           wxALL | wxALIGN_CENTER_VERTICAL, 4);
  diameters_ = new wxChoice(this, kDiameterId);
  for (const char* d : {"8", "10", "12", "14"}) diameters_->Append(d);
  row->Add(diameters_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  row->Add(new wxStaticText(this, wxID_ANY, Text("Abstand &e =", "Spacing &e =")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
           4);
  spacings_ = new wxChoice(this, kSpacingId);
  for (const char* e : {"100", "150", "200", "250"}) spacings_->Append(e);
  row->Add(spacings_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  row->Add(new wxStaticText(this, wxID_ANY, "mm"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  row->Add(ok, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  row->Add(new wxButton(this, wxID_CANCEL, Text("A&bbrechen", "&Cancel")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  SetSizerAndFit(row);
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
