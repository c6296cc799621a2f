#pragma once
// The left pane of the split document window: a form that shows the main frame's input
// sheet as its child, fitted to the form, on the menu bar's colour.
#include <wx/panel.h>

class CMONTAKDoc;

class CPSheetFormView : public wxPanel {
public:
  CPSheetFormView(wxWindow* parent, CMONTAKDoc* document);

  CMONTAKDoc* GetDocument() const { return document_; }
  // The sheet window to show (null: none); it becomes the form's child and fills it. The
  // form never destroys a sheet it was given back by a later call.
  void EmbedSheet(wxWindow* sheet);
  wxWindow* GetSheet() const { return sheet_; }

private:
  void OnSize(wxSizeEvent& event);

  CMONTAKDoc* document_;
  wxWindow* sheet_ = nullptr;
};
