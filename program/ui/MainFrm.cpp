#include "ui/MainFrm.h"

#include "app/MONTAK.h"

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), wxDefaultPosition, wxSize(1200, 800)) {}
