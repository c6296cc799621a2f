#pragma once
#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/WxMessageSink.h"
#include "ui/WxStartupHost.h"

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

private:
  void LogFirstPaint(wxIdleEvent& event);

  WxMessageSink messages_;
  int exitCode_ = 0;
  bool runEnded_ = false;  // a print or init-only run: the start did all there was to do
  WxStartupHost host_;
};
