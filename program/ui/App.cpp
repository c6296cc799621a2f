#include "ui/App.h"

#include <wx/image.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "ui/MainFrm.h"

bool MontakWxApp::OnInit() {
  SetMessageSink(&messages_);
  wxInitAllImageHandlers();
  // Pages and files the program hands on: until the program has a window of its own for
  // HTML pages, the desktop's browser shows them.
  theApp().OpenInOwnWindow = [](const std::string& uri) { return wxLaunchDefaultBrowser(wxString::FromUTF8(uri)); };
  theApp().OpenWithDefaultApplication = [](const std::string& path) {
    return wxLaunchDefaultApplication(wxString::FromUTF8(path));
  };
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  if (theApp().InitInstance(args, host_)) {
    theApp().HasMainWindow = true;
    return true;
  }
  // A failed start ends the program: the main window goes, the lists are emptied.
  if (CMainFrame* frame = host_.GetMainFrame()) frame->Destroy();
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return false;
}

int MontakWxApp::OnExit() {
  theApp().HasMainWindow = false;
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return wxApp::OnExit();
}
