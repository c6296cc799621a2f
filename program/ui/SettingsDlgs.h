#pragma once
// The view settings (command 32785), the analysis settings (command 32869) and the file
// settings (command 32783). The classic interface runs each as a modal dialog built for one
// use; the ribbon interface shows it in a pane at the left of the main frame, made anew by
// each command, where OK applies and closes the pane and Cancel closes it.
// wx/window.h first: wx/weakref.h needs the standard traits it brings.
#include <wx/window.h>
#include <wx/weakref.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/SettingsChoices.h"
#include "ui/DlgEx.h"

class wxDialog;

// A settings dialog: the form of its XRC panel, with OK, Cancel and Default.
class SettingsDlg : public CDlgEx {
public:
  // The title is the form panel's caption in the run's resources.
  SettingsDlg(CMainFrame* owner, const char* formName);

  // Ribbon interface: the dialog in a new pane, loaded and given the focus.
  bool CreateInPane();
  // Classic interface: a modal dialog round the form; true when it ended with OK (the
  // values are then stored).
  bool RunClassic(wxWindow* parent);
  // The modal run of the classic interface; tests put their own here.
  static std::function<int(wxDialog& dialog)> RunModal;

  wxWindow* GetForm() const { return form_; }
  CMainFrame* GetOwnerFrame() const { return ownerFrame_; }

  // The buttons OK and Cancel: classic, the modal run ends; ribbon, OK stores and the pane
  // closes, Cancel only closes it.
  void OnOK();
  void OnCancel();

protected:
  // The form's own buttons, bound once the form is made.
  virtual void BindButtons() {}
  // The values as the dialog opens; into the controls and back.
  virtual void Load() = 0;
  virtual void ToControls() = 0;
  virtual void FromControls() = 0;
  // The Default button (none in the file settings).
  virtual void Default() {}
  // OK: the values are stored.
  virtual void Apply() = 0;

private:
  // Makes the form on parent, filling it, and binds its buttons.
  bool MakeForm(wxWindow& parent);

  CMainFrame* ownerFrame_;
  const char* formName_;
  wxWindow* form_ = nullptr;
  wxDialog* modal_ = nullptr;
};

class ViewSettingsDlg : public SettingsDlg {
public:
  explicit ViewSettingsDlg(CMainFrame* owner);
  ViewSettingsChoice Choice;
  // The colour dialog on a colour (red in the lowest byte); false when cancelled. Tests put
  // their own here.
  static std::function<bool(wxWindow* parent, std::uint32_t& colour)> ChooseColour;

protected:
  void BindButtons() override;
  void Load() override;
  void ToControls() override;
  void FromControls() override;
  void Default() override { SetViewSettingsDefaults(Choice); }
  // Stores the five values; a changed ribbon switch asks for the restart; the active
  // document is marked modified and its views repainted.
  void Apply() override;
};

class AnalysisSettingsDlg : public SettingsDlg {
public:
  explicit AnalysisSettingsDlg(CMainFrame* owner);
  AnalysisSettingsChoice Choice;

protected:
  void Load() override;
  void ToControls() override;
  void FromControls() override;
  void Default() override { SetAnalysisSettingsDefaults(Choice); }
  // Stores both switches; the document stays unmodified and nothing is designed again.
  void Apply() override;
};

// The five files of the file settings, chosen only through Browse (the material file, the
// element catalog and the default document after a check of their first words, and only
// while a document is open) or emptied by Reset.
class FileSettingsDlg : public SettingsDlg {
public:
  explicit FileSettingsDlg(CMainFrame* owner);
  FileSettingsChoice Choice;
  // The file-open dialog with a wildcard; an empty path when cancelled. Tests put their own
  // here.
  static std::function<std::string(wxWindow* parent, const char* wildcard)> ChooseFile;

  // The Browse button of a control (1200, 1201, 1194, 1195, 1197).
  void Browse(int button);

protected:
  void BindButtons() override;
  void Load() override;
  void ToControls() override;
  // The edits are read-only: the choice is always what they show.
  void FromControls() override {}
  // Stores the five paths (an installed file's path empty).
  void Apply() override;
};

// The commands: classic, a modal run; ribbon, a new pane in place of the earlier one
// (shown), which moving or resizing the main window cancels.
void OpenViewSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown);
void OpenAnalysisSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown);
void OpenFileSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown);
