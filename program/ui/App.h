#pragma once
#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/WxMessageSink.h"
#include "ui/WxStartupHost.h"

// The program draws with cairo and needs no OpenGL of GTK's. Without this, GTK on X11 opens
// the GL driver when it opens the display, only to choose its visuals: on a machine without
// a GPU (Xvfb, a remote desktop) Mesa's software driver with LLVM, some 45 MB of the process
// and a tenth of the start. WebKit is told as well: it would try GTK's GL for its compositing,
// find it disabled and say so on the console at each start. Only on X11 (the report view's
// WebKit may draw through GTK's GL on Wayland); a value set by the user is kept. Called
// before wx starts.
void TurnOffToolkitGl();

// The wxWidgets application: runs the start-up of the application object and owns the
// main window.
class MontakWxApp : public wxApp {
public:
  // The words after the program name as the bytes the program was given (main sets them
  // before wx starts; wx would convert them with the locale's encoding and leave out, with a
  // note on standard error only, one that does not convert).
  static std::vector<std::string>& Arguments();

  bool OnInit() override;
  int OnExit() override;
  // The main loop's exit code. A print or init-only run ends with its start and runs no
  // loop: 0 when it did its work without a message, else 1.
  int OnRun() override;
  // Every interface language of the program is written left to right. wx would otherwise
  // build its table of all the world's languages to look it up, at the start, for the first
  // window that asks (the ribbon's first button).
  wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

private:
  void LogFirstPaint(wxIdleEvent& event);
  // TERM, called in the main loop (wx's signal handler wakes it).
  static void OnTerminate(int signal);

  WxMessageSink messages_;
  int exitCode_ = 0;
  bool runEnded_ = false;  // a print or init-only run: the start did all there was to do
  WxStartupHost host_;
};
