#include "input/PSheetFormView.h"

#include <wx/settings.h>

CPSheetFormView::CPSheetFormView(wxWindow* parent, CMONTAKDoc* document)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), document_(document) {
  SetName("PSheetFormView");
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUBAR));
  Bind(wxEVT_SIZE, &CPSheetFormView::OnSize, this);
}

void CPSheetFormView::EmbedSheet(wxWindow* sheet) {
  sheet_ = sheet;
  if (!sheet_) return;
  if (sheet_->GetParent() != this) sheet_->Reparent(this);
  sheet_->SetSize(GetClientSize());
  sheet_->Show();
}

void CPSheetFormView::OnSize(wxSizeEvent& event) {
  if (sheet_) sheet_->SetSize(GetClientSize());
  event.Skip();
}
