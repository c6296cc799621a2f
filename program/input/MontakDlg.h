#pragma once
// The modal editor of a product element's bar diameter and spacing, opened at the cursor
// (values edited from the drawing).
#include "input/ProgramDlg.h"

class wxChoice;

// The bar diameter (8, 10, 12, 14 mm; combo 1056) and spacing (100, 150, 200, 250 mm; combo
// 1057) of the element, by index.
class MontakDlg : public ProgramDlg {
public:
  explicit MontakDlg(wxWindow* parent);

  int DiameterIndex = 0;
  int SpacingIndex = 0;

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  wxChoice* GetDiameterList() const { return diameters_; }
  wxChoice* GetSpacingList() const { return spacings_; }

private:
  wxChoice* diameters_ = nullptr;
  wxChoice* spacings_ = nullptr;
};
