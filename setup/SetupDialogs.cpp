/*
 * Builds the installer's dialogs with wxWidgets and shows each modal one through RunSetupModal, so
 * a test can answer it without a click. A run first asks for the language with CLanguage. That
 * choice selects the texts that SetupContext::Text later hands to CancelDlg and UninstallDlg.
 * UninstallDlg does its work inside the Yes click: it opens a non-modal Progress window, sends it
 * every line the uninstallation logs through SetupLog::shown, reports the outcome in a message box
 * and keeps the exit status for Status(). Progress holds the action and file texts apart from its
 * labels until AppendLog copies them over.
 */
#include "SetupDialogs.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "InstallRecord.h"
#include "SetupApp.h"
#include "SetupTexts.h"
#include "Uninstallation.h"

namespace {
constexpr int kTextUninstalled = 9;
constexpr int kTextNotUninstalled = 10;
constexpr int kTextUninstallCaption = 11;
constexpr int kTextYes = 24;
constexpr int kTextNo = 25;
constexpr int kTextQuit = 27;
constexpr int kTextResume = 28;
constexpr int kTextUninstallFirst = 43;
constexpr int kTextUninstallQuestion = 44;
constexpr int kTextCancelFirst = 45;

// Takes the length explicitly because a string_view cut from a log line need not end in a NUL.
wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// A static line of a dialog, wrapped to the dialog's width.
wxStaticText* Line(wxWindow* parent, wxSizer* sizer, const wxString& text) {
  auto* line = new wxStaticText(parent, wxID_ANY, text);
  // Wraps at 440 pixels, so a long text breaks into lines instead of widening the dialog.
  line->Wrap(440);
  sizer->Add(line, 0, wxALL | wxEXPAND, 6);
  return line;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
}  // namespace

const char* const kSetupCaption = "MONTAK\xC2\xAE Design Setup";

wxString SetupContext::Text(int n) const { return wxString::FromUTF8(SetupText(texts, n)); }

// The default only shows the dialog modally; a replacement returns an id without showing anything.
std::function<int(wxDialog&)> RunSetupModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

int ShowSetupMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) {
  wxMessageDialog box(owner, text, caption, style);
  return RunSetupModal(box);
}

CLanguage::CLanguage()
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8("Setup: Language - Sprache - Jezik - Mowa - Jazyk - Lingua")) {
  const wxString names[] = {"English", "Deutsch", "Hrvatski", "Polski", "Cesky", "Italiano"};
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Six choices in one column, so a name's index is its position in names.
  choice_ = new wxRadioBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 6, names, 1);
  // Only English, German and Croatian texts are shipped.
  for (unsigned i = 3; i < 6; ++i) choice_->Enable(i, false);
  // Preselects German, so OK without a click gives the same language as closing the dialog.
  choice_->SetSelection(kSetupGerman);
  sizer->Add(choice_, 0, wxALL | wxEXPAND, 8);
  sizer->Add(CreateButtonSizer(wxOK), 0, wxALL | wxALIGN_CENTER, 8);
  SetSizerAndFit(sizer);
  // Escape and the close box end the dialog without OK (it has no Cancel button that the
  // toolkit's Escape could press).
  SetEscapeId(wxID_CANCEL);
  // Escape is caught before any control handles it, so the dialog ends with wxID_CANCEL even while
  // OK has the focus.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      EndModal(wxID_CANCEL);
    else
      event.Skip();
  });
  // The close box also ends with wxID_CANCEL, which AskSetupLanguage turns into German.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
}

int CLanguage::Selected() const { return choice_->GetSelection(); }

int AskSetupLanguage() {
  CLanguage dialog;
  // Only OK takes the choice; closed any other way the setup speaks German.
  return RunSetupModal(dialog) == wxID_OK ? dialog.Selected() : kSetupGerman;
}

CancelDlg::CancelDlg(wxWindow* parent, const SetupContext& context)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(kSetupCaption)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Three consecutive texts from kTextCancelFirst, each a wrapped line of its own.
  for (int n = kTextCancelFirst; n < kTextCancelFirst + 3; ++n) Line(this, sizer, context.Text(n));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* quit = new wxButton(this, wxID_OK, context.Text(kTextQuit));
  buttons->Add(quit, 0, wxALL, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, context.Text(kTextResume)), 0, wxALL, 6);
  sizer->Add(buttons, 0, wxALIGN_CENTER);
  // Quit is the default, so Enter quits; Escape presses the wxID_CANCEL button and resumes.
  quit->SetDefault();
  SetSizerAndFit(sizer);
}

Progress::Progress(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8(kSetupCaption)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Fixed width 520 with the middle ellipsized, so a long path shortens in the label instead of
  // widening the window.
  action_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(520, -1),
                             wxST_ELLIPSIZE_MIDDLE);
  file_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(520, -1), wxST_ELLIPSIZE_MIDDLE);
  bar_ = new wxGauge(this, wxID_ANY, 100);
  log_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(520, 220),
                        wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
  for (wxWindow* w : std::initializer_list<wxWindow*>{action_, file_, bar_})
    sizer->Add(w, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 8);
  sizer->Add(log_, 1, wxALL | wxEXPAND, 8);
  SetSizerAndFit(sizer);
  ResetBar();
}

void Progress::SetActionText(const wxString& text) { actionText_ = text; }
void Progress::SetFileText(const wxString& text) { fileText_ = text; }

void Progress::AppendLog(int step, bool advance) {
  // Each entry begins with CR LF, so the log starts with an empty line before its first entry.
  log_->AppendText("\r\n" + actionText_ + "  " + fileText_);
  // A negative step counts as 0 and the sum stops at 100: at 97 a step of 5 gives 100.
  if (advance) bar_->SetValue(std::min(100, bar_->GetValue() + std::max(0, step)));
  action_->SetLabel(actionText_);
  file_->SetLabel(fileText_);
  // Repaints now, because the uninstallation runs inside a click handler and the event loop gets
  // no turn between lines.
  Update();
}

void Progress::ResetBar() { bar_->SetValue(0); }
int Progress::BarPosition() const { return bar_->GetValue(); }
wxString Progress::LogText() const { return log_->GetValue(); }

void Progress::ShowLogLine(std::string_view line, int step) {
  // "Copying File:  <source>  to:  <target>" shows the source as action, the target below.
  constexpr std::string_view copying = "Copying File:  ", to = "  to:  ";
  // Only copies, errors, removals and made folders whose line does not end in '/' move the bar;
  // the prefix match also keeps line.back() from running on an empty line.
  const bool advance = StartsWith(line, copying) || StartsWith(line, " ERROR") ||
                       (StartsWith(line, "Making Target Directory:  ") && line.back() != '/') ||
                       StartsWith(line, "Deleting File:  ") || StartsWith(line, "Removing Directory:  ");
  // Example: "Copying File:  a  to:  b" gives the action "Copying File:  a" and, skipping the two
  // blanks before it, the file "to:  b".
  const std::size_t split = line.find(to);
  if (StartsWith(line, copying) && split != std::string_view::npos) {
    SetActionText(Utf8(line.substr(0, split)));
    SetFileText(Utf8(line.substr(split + 2)));
  } else {
    std::string text(line);
    // The product's name with its sign in the window, as the wizard names it.
    for (const char* plain : {"Installing MONTAK Design", "Uninstalling MONTAK Design"})
      if (text == plain) text.replace(text.find("MONTAK") + 6, 0, "\xC2\xAE");
    SetActionText(wxString::FromUTF8(text));
    // A line that does not move the bar clears the file line; one that moves it keeps the file
    // text shown before.
    if (!advance) SetFileText(wxString());
  }
  AppendLog(step, advance);
}

int BarStep(std::size_t done, std::size_t count) {
  if (done >= count) return 0;
  // Rounding down at both ends makes the steps add up: with count 3 they are 33, 33 and 34; with
  // count 250 they begin 0, 0, 1, 0, 1.
  return static_cast<int>(100 * (done + 1) / count - 100 * done / count);
}

UninstallDlg::UninstallDlg(const SetupContext& context)
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8(kSetupCaption)), context_(context), status_(kSetupFailed) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  Line(this, sizer, context.Text(kTextUninstallFirst));
  Line(this, sizer, context.Text(kTextUninstallQuestion));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* yes = new wxButton(this, wxID_YES, context.Text(kTextYes));
  auto* no = new wxButton(this, wxID_NO, context.Text(kTextNo));
  buttons->Add(yes, 0, wxALL, 6);
  buttons->Add(no, 0, wxALL, 6);
  sizer->Add(buttons, 0, wxALIGN_CENTER);
  // No is the default and has the focus, so Enter or Escape alone never uninstalls.
  no->SetDefault();
  no->SetFocus();
  SetEscapeId(wxID_NO);
  SetSizerAndFit(sizer);
  yes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The modal loop ends only after the uninstallation and its result message are done.
    status_ = Uninstall();
    EndModal(wxID_OK);
  });
  no->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_NO); });
}

int UninstallDlg::Uninstall() {
  // The buttons stay disabled through the run, so no click during the result message starts a
  // second uninstallation.
  for (int id : {wxID_YES, wxID_NO})
    if (wxWindow* button = FindWindow(id)) button->Disable();
  Progress progress(this);
  progress.Show();
  // The record is read here only to count the bar's steps; without it count is 0 and the bar stays
  // at 0.
  InstallRecord record;
  std::string ignored;
  const bool recordThere = LoadInstallRecord(context_.setupFolder / kRecordFileName, record, ignored);
  const std::size_t count = recordThere ? record.created.size() : 0;
  std::size_t done = 0;
  SetupLog log;
  // One bar over every recorded path; removed files and folders move it.
  log.shown = [&](std::string_view line) {
    // rfind from position 0 tests for a prefix only; done keeps counting past count, where BarStep
    // gives 0.
    const bool moves = line.rfind("Deleting File:  ", 0) == 0 || line.rfind("Removing Directory:  ", 0) == 0;
    progress.ShowLogLine(line, moves ? BarStep(done++, count) : 0);
  };
  const UninstallOutcome result = RunUninstallation(context_.setupFolder, context_.places, log);
  wxString message = context_.Text(result.Succeeded() ? kTextUninstalled : kTextNotUninstalled);
  // The reason is added only when the record could not be read and a reason was given.
  if (!result.recordRead && !result.reason.empty()) message += "\n(" + wxString::FromUTF8(result.reason) + ")";
  // The box is owned by the progress window, which stays visible until the box is answered.
  ShowSetupMessage(&progress, message, context_.Text(kTextUninstallCaption), wxOK);
  return result.Succeeded() ? kSetupDone : kSetupFailed;
}
