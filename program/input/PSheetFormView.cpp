#include "input/PSheetFormView.h"

#include <wx/settings.h>

#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"

CPSheetFormView::CPSheetFormView(wxWindow* parent, CMONTAKDoc* document)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), document_(document) {
  SetName("PSheetFormView");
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
  Layout();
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
  document_->SetModifiedFlag(true);
  document_->UpdateViews();
  return true;
}

void CPSheetFormView::EmbedSheet(wxWindow* sheet) {
  sheet_ = sheet;
  if (!sheet) return;
  if (sheet->GetParent() != this) sheet->Reparent(this);
  sheet->SetSize(GetClientSize());
  sheet->Show();
}

void CPSheetFormView::OnSize(wxSizeEvent& event) {
  if (sheet_) sheet_->SetSize(GetClientSize());
  event.Skip();
}
