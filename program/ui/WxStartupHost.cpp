#include "ui/WxStartupHost.h"

#include <wx/app.h>
#include <wx/cmndata.h>

#include "ui/IntroDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"

bool WxStartupHost::AskLanguage(int& choice, bool& standard) {
  CLanguageDlg dlg(nullptr, true, choice);
  if (dlg.ShowModal() != wxID_OK) return false;
  choice = dlg.GetChoice();
  standard = dlg.IsStandard();
  return true;
}

bool WxStartupHost::CreateMainWindow(bool hidden) {
  frame_ = new CMainFrame();
  wxTheApp->SetTopWindow(frame_.get());
  if (!hidden) frame_->Show();
  return true;
}

bool WxStartupHost::GetDefaultPrinterPaper(std::int16_t& paperSize, std::int16_t& paperSource) {
  wxPrintData defaults;
  if (!defaults.IsOk() || defaults.GetPaperId() == wxPAPER_NONE) return false;
  // wx numbers paper sizes and sources as the printer drivers do (9 A4, 7 automatic).
  paperSize = static_cast<std::int16_t>(defaults.GetPaperId());
  paperSource = static_cast<std::int16_t>(defaults.GetBin());
  return true;
}

void WxStartupHost::ShowSplash() {
  if (frame_) frame_->ShowSplash();
}

void WxStartupHost::StepProgress() {
  if (frame_ && frame_->GetSplash()) frame_->GetSplash()->StepProgress();
}

void WxStartupHost::SetCatalogLoaded() {
  if (frame_) frame_->CatalogLoaded = true;
}

bool WxStartupHost::NewDocument() { return frame_ && frame_->NewDocument(); }

bool WxStartupHost::OpenDocument(const std::string& path) { return frame_ && frame_->OpenDocument(path); }

void WxStartupHost::RefreshMainWindow() {
  if (frame_ && frame_->IsShown()) {
    frame_->Refresh();
    frame_->Update();
  }
}

void WxStartupHost::CloseMainWindow() {
  if (frame_) frame_->Close(true);
}
