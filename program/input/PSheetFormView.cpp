#include "input/PSheetFormView.h"

#include <wx/settings.h>

#include <algorithm>

#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"

CPSheetFormView::CPSheetFormView(wxWindow* parent, CMONTAKDoc* document)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxHSCROLL | wxVSCROLL),
      document_(document) {
  SetName("PSheetFormView");
  SetScrollRate(10, 10);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUBAR));
  Bind(wxEVT_SIZE, &CPSheetFormView::OnSize, this);
}

void CPSheetFormView::OnInitialUpdate(PropSheet* sheet) {
  if (!sheet || !sheet->CreateIn(this)) return;
  propSheet_ = sheet;
  EmbedSheet(sheet->GetWindow());
  // Every page is made once, then the page that was active is shown again.
  const int active = sheet->GetActiveIndex();
  for (int i = 0; i < sheet->GetPageCount(); ++i) sheet->SetActivePage(i);
  sheet->SetActivePage(active);
  PlaceSheet();
  // The sheet passes the focus on to its first control that takes Tab.
  if (sheet_) sheet_->SetFocus();
}

void CPSheetFormView::OnUpdate() {
  if (!propSheet_ || !sheet_ || propSheet_->GetWindow() != sheet_) return;
  for (int i = 0; i < propSheet_->GetPageCount(); ++i)
    if (CPropPage* page = propSheet_->GetPage(i); page && page->GetWindow()) page->Refresh();
}

bool CPSheetFormView::ApplyToDocument() {
  if (!propSheet_ || !document_) return false;
  if (!propSheet_->CommitPendingEdits()) return false;
  document_->MarkEdited(CMONTAKDoc::EditReach::kViews);
  return true;
}

void CPSheetFormView::EmbedSheet(wxWindow* sheet) {
  sheet_ = sheet;
  if (!sheet) return;
  if (sheet->GetParent() != this) sheet->Reparent(this);
  sheet->Show();
  PlaceSheet();
}

// The sheet at the top of the scrolled area, at the form's size or the size its pages need:
// a form shorter than a page scrolls to its last control instead of squeezing the page.
void CPSheetFormView::PlaceSheet() {
  if (!sheet_) return;
  const wxSize client = GetClientSize();
  const wxSize needed = SheetNeededSize(*sheet_);
  const wxSize size(std::max(client.x, needed.x), std::max(client.y, needed.y));
  const wxPoint top = CalcScrolledPosition(wxPoint(0, 0));
  sheet_->SetSize(top.x, top.y, size.x, size.y);
  SetVirtualSize(size);
}

void CPSheetFormView::OnSize(wxSizeEvent& event) {
  PlaceSheet();
  event.Skip();
}
