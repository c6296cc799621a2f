#include "ui/App.h"

#include <wx/image.h>

#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "ui/BrowserView.h"
#include "ui/MainFrm.h"

bool MontakWxApp::OnInit() {
  SetMessageSink(&messages_);
  wxInitAllImageHandlers();
  InstallBrowserWindowHooks();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  if (theApp().InitInstance(args, host_)) return true;
  // A failed start ends the program: the main window goes, the lists are emptied.
  if (CMainFrame* frame = host_.GetMainFrame()) frame->Destroy();
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return false;
}

int MontakWxApp::OnExit() {
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return wxApp::OnExit();
}
