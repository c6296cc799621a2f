#pragma once
// The project-settings dialog: the project texts of the active document (company, project,
// structural element, description, engineer, contact), the project-settings file new
// documents read, and the buttons that save, read and choose such files and write the
// project's contents page. Classic interface: a modal dialog built for one use, OK stores.
// Ribbon interface: a pane at the left made again by each command; OK stores and closes it.
#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>

#include "document/ProjectSettings.h"
#include "ui/DlgEx.h"

class wxDialog;
class wxWindow;

// The controls of the dialog on a window of their own (the modal dialog or the pane's
// dialog) and the buttons' work.
class ProjectInfoControls {
public:
  ProjectInfoControls(wxWindow& host, CMainFrame& frame);
  void ToControls();
  // False, with the limit message shown, when a text is over its limit.
  bool FromControls();
  ProjectTexts Texts;

  // The file the user chooses (save: a file to write, proposed: the name offered); empty
  // when cancelled. Tests put their own here.
  static std::function<std::string(bool save, const std::string& proposed)> ChooseFile;

private:
  void EnableAutomatic();
  void OnSave();
  void OnRead();
  void OnDefaults();
  void OnContents();
  void ReadInto(const std::string& path);
  wxWindow& host_;
  CMainFrame& frame_;
};

class PrInfo : public CDlgEx {
public:
  explicit PrInfo(CMainFrame* owner);

  // Command 32787 in the classic interface: the modal dialog on the active document; OK
  // stores, Cancel stores nothing. The dialog's return code (wxID_CANCEL without document).
  static int RunClassic(CMainFrame& frame);
  // Runs the modal dialog; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;
  // Command 32787 in the ribbon interface: the dialog in a new pane (an earlier one goes),
  // loaded from the active document.
  static PrInfo* ShowInPane(CMainFrame& frame, wxWeakRef<PrInfo>& current);

  ProjectInfoControls& Controls() { return *controls_; }
  // OK and Cancel of the pane.
  void OnOK();
  void OnCancel();

private:
  CMainFrame* owner_;
  std::unique_ptr<ProjectInfoControls> controls_;
};
