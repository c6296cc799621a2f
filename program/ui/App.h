#pragma once
#include <wx/app.h>

#include <memory>

#include "ui/WxMessageSink.h"
#include "ui/WxStartupHost.h"

// The wxWidgets application: runs the start-up of the application object and owns the
// main window.
class MontakWxApp : public wxApp {
public:
  bool OnInit() override;
  int OnExit() override;
  // The main loop's exit code; 1 after a print run that did not print.
  int OnRun() override;

private:
  void LogFirstPaint(wxIdleEvent& event);

  WxMessageSink messages_;
  int exitCode_ = 0;
  WxStartupHost host_;
};
