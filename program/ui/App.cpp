#include "ui/App.h"

#include "ui/MainFrm.h"

bool MontakWxApp::OnInit() {
  auto* frame = new CMainFrame();
  SetTopWindow(frame);
  frame->Show();
  return true;
}

int MontakWxApp::OnExit() { return wxApp::OnExit(); }
