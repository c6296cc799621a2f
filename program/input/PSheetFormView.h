#pragma once
// The left pane of the split document window: a form that shows the main frame's input
// sheet as its child, on the menu bar's colour. The sheet fills the form, and the form
// scrolls where a page needs more room than it has.
#include <wx/scrolwin.h>
#include <wx/weakref.h>

class CMONTAKDoc;
class PropSheet;

class CPSheetFormView : public wxScrolledWindow {
public:
  CPSheetFormView(wxWindow* parent, CMONTAKDoc* document);

  CMONTAKDoc* GetDocument() const { return document_; }
  // Takes the input sheet (nothing without one): its window is made anew in the form (from
  // a pane it stood in before), every page is made by showing each once before the active
  // one is shown again, and the first control that takes Tab gets the focus.
  void OnInitialUpdate(PropSheet* sheet);
  // The pages that have windows show the document's selected joint again.
  void OnUpdate();
  // Every page takes the value typed into it; the document is marked modified and its views
  // repaint. False when a page refused its value.
  bool ApplyToDocument();
  // The sheet window to show (null: none); it becomes the form's child and fills it, or is
  // as large as its pages need. The form never destroys a sheet it was given back by a later
  // call.
  void EmbedSheet(wxWindow* sheet);
  wxWindow* GetSheet() const { return sheet_; }
  PropSheet* GetPropSheet() const { return propSheet_; }

private:
  void OnSize(wxSizeEvent& event);
  void PlaceSheet();

  CMONTAKDoc* document_;
  wxWeakRef<wxWindow> sheet_;
  PropSheet* propSheet_ = nullptr;  // the main frame's, while its window stands in the form
};
