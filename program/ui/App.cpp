#include "ui/App.h"

#include <wx/image.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLineInfo.h"
#include "app/MONTAK.h"
#include "app/ProcessFigures.h"
#include "ui/BrowserView.h"
#include "ui/MainFrm.h"

// With MONTAK_START_LOG set in the environment, one line on standard error when the main
// window is first on the screen and painted: the time since the process started, the
// processor time, the peak memory and the number of shared libraries so far (for measuring the start; nothing else
// changes). With MONTAK_START_EXIT set as well, the run ends right after that line without
// saving anything: the start benchmark (bench/start_bench.py) starts the program this way.
void MontakWxApp::LogFirstPaint(wxIdleEvent& event) {
  event.Skip();
  CMainFrame* frame = host_.GetMainFrame();
  // The start holds the window's painting until it is on the screen.
  if (!frame || !host_.MainWindowPaints()) return;
  frame->Update();
  std::fprintf(stderr,
               "MONTAK: main window painted %.2f s after the start, CPU %.3f s, peak memory %ld MB, %d libraries\n",
               SecondsSinceProcessStart(), CpuSecondsSoFar(), PeakResidentMegabytes(), LoadedLibraryCount());
  Unbind(wxEVT_IDLE, &MontakWxApp::LogFirstPaint, this);
  if (std::getenv("MONTAK_START_EXIT")) {
    std::fflush(stderr);
    std::_Exit(0);
  }
}

std::vector<std::string>& MontakWxApp::Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

bool MontakWxApp::OnInit() {
  SetMessageSink(&messages_);
  // What the start has to say is shown once the main window stands.
  host_.HoldMessages();
  wxInitAllImageHandlers();
  InstallBrowserWindowHooks();
  // A print or init-only run ends with its start. A run that stays shows its main window
  // before the input page is made, and keeps a report view ready from then on.
  const bool stays = !ParseCommandLine(Arguments()).IsPrint() && !IsInitOnlyRun(CommandLineText(Arguments()));
  if (stays) host_.HoldInputSheet();
  if (theApp().InitInstance(Arguments(), host_)) {
    if (host_.MainWindowClosed()) {
      // A print or init-only run: its main window has gone (before its messages: a box must
      // not stand over a window that goes while it waits), its messages are shown, and the
      // run ends here. It is a success only when it did its work and had nothing to say.
      DeletePendingObjects();
      const bool told = host_.HoldsAnyMessage();
      // A print run that printed and yet has something to say (the file holds more than was
      // read) ends with another status: its message says that the drawing was printed.
      if (told && theApp().PrintRun && theApp().PrintRunPrinted)
        host_.AddToLastHeldMessage(theApp().GuiLanguage == kLanguageEnglish ? "The drawing was printed."
                                                                             : "Die Zeichnung wurde gedruckt.");
      host_.ShowHeldMessages();
      const bool done = theApp().InitOnlyRun || theApp().PrintRunPrinted;
      exitCode_ = done && !told ? 0 : 1;
      runEnded_ = true;
      return true;
    }
    theApp().HasMainWindow = true;
    host_.ShowHeldMessages();
    if (stays) {
      host_.KeepReportViewReady();
      // The end of the session sends TERM, and then, some seconds later, KILL: no question
      // can wait for an answer. wx's handler only wakes the main loop, which then keeps a
      // changed document for the next start and writes the settings (EndWithoutQuestion).
      SetSignalHandler(SIGTERM, &MontakWxApp::OnTerminate);
    }
    if (std::getenv("MONTAK_START_LOG")) Bind(wxEVT_IDLE, &MontakWxApp::LogFirstPaint, this);
    return true;
  }
  // A failed start ends the program: the main window goes, the lists are emptied.
  if (CMainFrame* frame = host_.GetMainFrame()) frame->Destroy();
  // The windows go before the messages of the start are shown: a box must not have a window
  // that goes while it waits (the splash) as its parent.
  DeletePendingObjects();
  host_.ShowHeldMessages();
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return false;
}

void MontakWxApp::OnTerminate(int) {
  auto* app = dynamic_cast<MontakWxApp*>(wxTheApp);
  CMainFrame* frame = app ? app->host_.GetMainFrame() : nullptr;
  if (frame && !frame->IsBeingDeleted())
    frame->EndWithoutQuestion();
  else if (app)
    app->ExitMainLoop();
}

int MontakWxApp::OnRun() {
  if (runEnded_) return exitCode_;
  const int code = wxApp::OnRun();
  return code != 0 ? code : exitCode_;
}

int MontakWxApp::OnExit() {
  theApp().HasMainWindow = false;
  theApp().ExitInstance();
  SetMessageSink(nullptr);
  return wxApp::OnExit();
}

void TurnOffToolkitGl() {
  if (std::getenv("WAYLAND_DISPLAY")) return;
  setenv("GDK_GL", "disable", 0);
  setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
}
