#pragma once
// The installer's windows around the wizard: the setup-language question, the cancel
// question, the progress window of an installation or uninstallation, the uninstall
// question and the message boxes. Every text is a setup text by number.
#include <wx/dialog.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SetupPaths.h"

class wxGauge;
class wxStaticText;
class wxTextCtrl;
class wxButton;

// Caption of the installer's windows and message boxes.
extern const char* const kSetupCaption;

// What the installer's windows share: the texts of the chosen language and where to install.
struct SetupContext {
  std::vector<std::string> texts;  // the setup texts of the chosen language
  int language = 1;                // setup language: 0 English, 1 German, 2 Croatian
  std::filesystem::path setupFolder;
  SetupPlaces places;
  unsigned uid = 0;
  wxString Text(int n) const;
};

// Shows a modal dialog and gives its result; tests replace it to answer without a click.
extern std::function<int(wxDialog& dialog)> RunSetupModal;

// A message box through RunSetupModal (style: wxOK, wxYES_NO, ...); its answer.
int ShowSetupMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style);

// The setup language, German preselected; closed without OK (Escape, the close box) it
// leaves German.
class CLanguage : public wxDialog {
public:
  CLanguage();
  int Selected() const;

private:
  class wxRadioBox* choice_;
};
// Asks for the setup language with RunSetupModal.
int AskSetupLanguage();

// The question after Cancel: wxID_OK to quit, wxID_CANCEL (also Escape) to resume.
class CancelDlg : public wxDialog {
public:
  CancelDlg(wxWindow* parent, const SetupContext& context);
};

// The progress window of one installation or uninstallation: action line, file line, a bar
// from 0 to 100 and the log.
class Progress : public wxDialog {
public:
  explicit Progress(wxWindow* parent);
  void SetActionText(const wxString& text);
  void SetFileText(const wxString& text);
  // Appends "\r\n", the action line, two blanks and the file line to the log; with advance
  // the bar moves on by step (never past 100).
  void AppendLog(int step, bool advance);
  void ResetBar();
  int BarPosition() const;
  wxString LogText() const;
  // Shows a line of the installation's or uninstallation's log; step is the bar's step of
  // the section that line belongs to.
  void ShowLogLine(std::string_view line, int step);

private:
  wxStaticText* action_;
  wxStaticText* file_;
  wxGauge* bar_;
  wxTextCtrl* log_;
  wxString actionText_, fileText_;
};

// The step after entry done (from 0) of a section of count entries on a bar from 0 to 100:
// the steps of a section add up to 100, also with more than 100 entries; 0 for an empty
// section or past its end.
int BarStep(std::size_t done, std::size_t count);

// The uninstall question; Yes uninstalls with a progress window and reports the result.
class UninstallDlg : public wxDialog {
public:
  UninstallDlg(const SetupContext& context);
  // The uninstallation itself; its exit status.
  int Uninstall();
  int Status() const { return status_; }

private:
  const SetupContext& context_;
  int status_;
};
