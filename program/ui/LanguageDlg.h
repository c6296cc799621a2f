#pragma once
#include "input/ProgramDlg.h"

#include <array>

class wxCheckBox;
class wxRadioButton;

// The language dialog: English, Deutsch, Hrvatski (Polski, Cesky and Italiano exist hidden,
// so a preselected one of them leaves no visible button checked and OK keeps it).
// With "Standard" offered (first start) the "Standard" box shows and "Keine" is hidden;
// otherwise (the default-language command) "Keine" shows and the box is hidden.
class CLanguageDlg : public ProgramDlg {
public:
  CLanguageDlg(wxWindow* parent, bool standardOffered, int choice);

  // Index of the checked button: 0 to 5 the languages, 6 "Keine".
  int GetChoice() const { return choice_; }
  bool IsStandard() const;
  bool TransferDataFromWindow() override;

  wxRadioButton* GetLanguageButton(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  wxCheckBox* GetStandardBox() const { return standard_; }

private:
  std::array<wxRadioButton*, 7> buttons_{};
  wxCheckBox* standard_ = nullptr;
  int choice_ = 0;
};
