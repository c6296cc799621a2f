#pragma once
// The information box: the about box proper (version, the maker's lines from the element
// catalog, logo and a link to the product page) or the software-development box (the
// developer instead). Both offer the licence-agreement page; the update button shows only in
// a Beta release.
#include "input/ProgramDlg.h"

#include <functional>
#include <string>

class CMONTAKApp;

class CAboutDlg : public ProgramDlg {
public:
  explicit CAboutDlg(wxWindow* parent);

  void SetApp(CMONTAKApp* app) { app_ = app; }
  // True: the about box; false: the software-development box.
  void SetAboutMode(bool about) { aboutMode_ = about; }
  void SetDeveloperName(const std::string& name) { developer_ = name; }

  // Fills the controls from the application; false without one (the resource's texts stay).
  bool Prepare();

  // Runs the box modally and gives its return code; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;
  // The about box (33043) or the software-development box (32772) for the application,
  // modal over parent.
  static int Run(wxWindow* parent, CMONTAKApp& app, bool aboutMode);

private:
  // The box made large enough again for its lines as GTK measures them on the screen.
  void FitLines();

  CMONTAKApp* app_ = nullptr;
  bool aboutMode_ = true;
  std::string developer_;
};
