#include "ui/LeftBarDlg.h"

#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "input/PropSheet.h"
#include "ui/SmallDlgResources.h"

namespace {
constexpr int kSheetFrame = 1136;
}  // namespace

LeftBarDlg::LeftBarDlg(wxWindow* parent) {
  LoadSmallDialogResources();
  wxXmlResource::Get()->LoadPanel(this, parent, "dialog332");
}

void LeftBarDlg::SetSheet(std::vector<CPropPage*> pages, int activePage) {
  pages_ = std::move(pages);
  activePage_ = activePage;
}

bool LeftBarDlg::EmbedSheet() { return Embed(*this); }

bool LeftBarDlg::EmbedSheetInParent() { return GetParent() && Embed(*GetParent()); }

bool LeftBarDlg::Embed(wxWindow& host) {
  wxWindow* frame = FindWindow(kSheetFrame);
  if (pages_.empty() || !frame) {
    wxLogDebug("Embedded property sheet creation failed");
    return false;
  }
  if (sheet_) sheet_->Destroy();
  windows_.clear();
  activations_ = 0;
  auto* sheet = new wxNotebook(&host, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  host.SetWindowStyleFlag(host.GetWindowStyleFlag() | wxTAB_TRAVERSAL);
  for (CPropPage* page : pages_) {
    wxWindow* window = page->CreateWindow(sheet);
    if (!window) continue;
    windows_.push_back(window);
    sheet->AddPage(window, page->GetTitle());
  }
  // The frame's rectangle in the host's coordinates; the sheet takes it (its tabs keep their
  // margins inside it, as the notebook lays them out).
  wxRect place = frame->GetRect();
  if (&host != this) place.Offset(GetPosition());
  sheet->SetSize(place);
  // Every page once, so that all page windows are laid out, then the page active before.
  for (size_t i = 0; i < sheet->GetPageCount(); ++i) {
    sheet->ChangeSelection(i);
    ++activations_;
  }
  if (activePage_ >= 0 && static_cast<size_t>(activePage_) < sheet->GetPageCount()) {
    sheet->ChangeSelection(static_cast<size_t>(activePage_));
    ++activations_;
  }
  sheet->Show();
  sheet_ = sheet;
  return true;
}
