#pragma once
// The user-text page, the only page of the text sheet: places a new text on the drawing or
// edits the text it was opened for. Apply repaints and marks the document modified without
// designing. The page keeps its values between uses.
#include <wx/string.h>

#include "document/UserTexts.h"
#include "input/PropSheet.h"

class DrawObj;

class TextPage : public CPropPage {
public:
  explicit TextPage(PropSheet* sheet = nullptr);

  wxWindow* CreateWindow(wxWindow* parent) override;
  bool OnSetActive() override;
  wxString GetTitle() const override;

  // Edit mode with the text to edit (a user text of the document), or create mode (null).
  void SetText(DrawObj* text);
  // Apply (1206; also the drawing view's right click while the page shows).
  void OnApply();
  // Close (1213): the text loses its picked part; the sheet closes.
  void OnClose();
  // The sheet's own Apply, which closes the sheet after it: what was typed since the page
  // opened or since the last Apply is applied first, nothing twice. False (the sheet stays)
  // when the insertion point is not a number.
  bool OnSheetApply() override;

  wxWindow* Control(int id) const;
  TextPageValues Values;
  DrawObj* EditedText = nullptr;
  int EditMode = 0;

private:
  void Bind();
  void ShowValues();
  void FillColourCombo();
  void FillHeightCombo();
  // The controls into the values; false (with the number message) when the insertion point
  // is not a number.
  bool ReadValues();
  void OnHeightButton();

  // The values as the controls held them when the page opened or at the last Apply.
  TextPageValues applied_;
};
