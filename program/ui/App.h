#pragma once
#include <wx/app.h>

// The wxWidgets application: runs the start-up of the application object and owns the
// main window.
class MontakWxApp : public wxApp {
public:
  bool OnInit() override;
  int OnExit() override;
};
