#pragma once
// The user-text page, the only page of the text sheet: places a new text on the drawing or
// edits the text it was opened for. Apply repaints and marks the document modified without
// designing. The page keeps its values between uses.
#include <wx/string.h>

#include <memory>

#include "document/UserTexts.h"
#include "input/PropSheet.h"

class DrawObj;
class DrawUserTxt;

class TextPage : public CPropPage {
public:
  explicit TextPage(PropSheet* sheet = nullptr);

  wxWindow* CreateWindow(wxWindow* parent) override;
  bool OnSetActive() override;
  wxString GetTitle() const override;

  // Edit mode with the text to edit (a user text of the document), or create mode (null, or
  // an object that is no user text).
  void SetText(DrawObj* text);
  // The text being edited: the one the page was opened for, as long as the active document
  // holds it; null once it is gone (deleted, or its document closed), and the page then
  // places a new text.
  DrawUserTxt* EditedText() const;
  // Apply (1206; also the drawing view's right click while the page shows).
  void OnApply();
  // Close (1213): the text loses its picked part; the sheet closes.
  void OnClose();
  // Enter on Apply applies; elsewhere it moves on as Tab does.
  int EnterButton() const override;
  // The sheet's own Apply, which closes the sheet after it: what was typed since the page
  // opened or since the last Apply is applied first, nothing twice. False (the sheet stays)
  // when the insertion point is not a number.
  bool OnSheetApply() override;

  wxWindow* Control(int id) const;
  TextPageValues Values;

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
  // The text the page was opened for (not owned: read only through EditedText) and the
  // mark that tells whether it still lives.
  DrawObj* text_ = nullptr;
  std::weak_ptr<const void> textAlive_;
};
