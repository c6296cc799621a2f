#include "ui/App.h"

#include <unistd.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "ui/BrowserView.h"
#include "ui/MainFrm.h"

namespace {

// Seconds since this process started, from /proc (its start in clock ticks after boot, to
// the hundredth of a second): the loading of the libraries counts too.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The command name (field 2) is in parentheses and may hold blanks: read past its ')'.
  std::getline(stat, field, ')');
  for (int i = 3; i <= 22 && stat; ++i) stat >> field;
  std::ifstream uptime("/proc/uptime");
  double now = 0.0;
  uptime >> now;
  if (!stat || !uptime) return 0.0;
  return now - std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The peak resident memory of this process so far in MB (VmHWM of /proc/self/status).
long PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  return 0;
}

}  // namespace

// With MONTAK_START_LOG set in the environment, one line on standard error when the main
// window is first on the screen and painted: the time since the process started and the
// peak memory so far (for measuring the start; nothing else changes).
void MontakWxApp::LogFirstPaint(wxIdleEvent& event) {
  event.Skip();
  CMainFrame* frame = host_.GetMainFrame();
  if (!frame || !frame->IsShownOnScreen()) return;
  frame->Update();
  std::fprintf(stderr, "MONTAK: main window painted %.2f s after the start, peak memory %ld MB\n",
               SecondsSinceProcessStart(), PeakResidentMegabytes());
  Unbind(wxEVT_IDLE, &MontakWxApp::LogFirstPaint, this);
}

bool MontakWxApp::OnInit() {
  SetMessageSink(&messages_);
  wxInitAllImageHandlers();
  InstallBrowserWindowHooks();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  if (theApp().InitInstance(args, host_)) {
    theApp().HasMainWindow = true;
    if (std::getenv("MONTAK_START_LOG")) Bind(wxEVT_IDLE, &MontakWxApp::LogFirstPaint, this);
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
