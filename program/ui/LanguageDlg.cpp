/*
 * Lays the dialog out as one row: the OK button, seven language radio buttons and the "Standard"
 * box. It then hides the three unoffered languages and shows either "Keine" or the box, as
 * standardOffered decides, and checks the preselected button. On OK, TransferDataFromWindow reads
 * back the index of the checked button.
 */
#include "ui/LanguageDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>


namespace {
// Button texts in the order of the choice index.
const char* const kLanguageNames[] = {"&English", "&Deutsch", "Hrvatski", "&Polski", "&Cesky", "&Italiano", "Keine"};
// Polski, Cesky and Italiano are not offered.
constexpr int kHiddenFirst = 3;
constexpr int kHiddenLast = 5;
// Made here, on the look's colour; Escape ends it with Cancel although it has no such button.
constexpr DialogDescription kLanguageDialog{nullptr, nullptr, true, DialogEscape::Cancel};
}  // namespace

CLanguageDlg::CLanguageDlg(wxWindow* parent, bool standardOffered, int choice)
    : ProgramDlg(parent, kLanguageDialog, wxString::FromUTF8("MONTAK\xC2\xAE Design - Language - Sprache - Jezik")),
      choice_(choice) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 6);
  // wxRB_GROUP on the first button makes all seven one exclusive group.
  for (int i = 0; i < 7; ++i) {
    auto* b = new wxRadioButton(this, wxID_ANY, kLanguageNames[i], wxDefaultPosition, wxDefaultSize,
                                i == 0 ? wxRB_GROUP : 0);
    buttons_[static_cast<std::size_t>(i)] = b;
    row->Add(b, 0, wxALL | wxALIGN_CENTER_VERTICAL, 6);
  }
  standard_ = new wxCheckBox(this, wxID_ANY, "Standard");
  row->Add(standard_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 6);
  for (int i = kHiddenFirst; i <= kHiddenLast; ++i) buttons_[static_cast<std::size_t>(i)]->Hide();
  buttons_[6]->Show(!standardOffered);
  standard_->Show(standardOffered);
  // A choice outside 0 to 6 leaves no button checked.
  if (choice >= 0 && choice < 7) buttons_[static_cast<std::size_t>(choice)]->SetValue(true);
  SetSizerAndFit(row);
  CentreOnScreen();
}

bool CLanguageDlg::IsStandard() const { return standard_->GetValue(); }

bool CLanguageDlg::TransferDataFromWindow() {
  // If no button is checked, choice_ keeps the value it was constructed with.
  for (int i = 0; i < 7; ++i)
    if (buttons_[static_cast<std::size_t>(i)]->GetValue()) choice_ = i;
  return true;
}
