#include "ui/MainFrm.h"

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/IntroDlg.h"

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), wxDefaultPosition, wxSize(1200, 800)) {}

// The settings are written when the main window goes.
CMainFrame::~CMainFrame() { theApp().SaveSettings(); }

void CMainFrame::ShowSplash() {
  splash_ = new IntroDlg(this);
  splash_->Show();
  splash_->Raise();
  splash_->Update();
}

bool CMainFrame::NewDocument() {
  auto doc = std::make_unique<CMONTAKDoc>();
  if (!doc->OnNewDocument()) return false;
  documents_.push_back(std::move(doc));
  return true;
}

bool CMainFrame::OpenDocument(const std::string& path) {
  auto doc = std::make_unique<CMONTAKDoc>();
  if (!doc->OnOpenDocument(path)) return false;
  documents_.push_back(std::move(doc));
  return true;
}
