/*
 * Builds the install wizard from six pages chained in order, each labelled from the context's
 * setup texts by number. The licence, user and folder pages check or copy their input into the
 * SetupSheet in their page-changing handlers, only on a move forward. The ready page's handler
 * calls Install, whose false result vetoes the move and keeps the wizard open. Install runs the
 * installation with a progress window fed from the log and sets status_, which Run returns once
 * the wizard closes.
 */
#include "SetupWizard.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "InstallList.h"
#include "Installation.h"
#include "SetupApp.h"
#include "SetupTexts.h"

namespace fs = std::filesystem;

namespace {
// Numbers into the setup-text table for the messages and button labels used below.
constexpr int kTextMustAccept = 0;
constexpr int kTextInstalled = 2;
constexpr int kTextListUnreadable = 3;
constexpr int kTextBack = 21;
constexpr int kTextNext = 22;
constexpr int kTextCancel = 23;
constexpr int kTextPickerTitle = 30;
constexpr int kTextFinish = 31;
constexpr std::size_t kCompanyChars = 40;

wxStaticText* Line(wxWindow* parent, wxSizer* sizer, const wxString& text) {
  auto* line = new wxStaticText(parent, wxID_ANY, text);
  // Text wraps at 460 pixels, the width of the page text field, so long setup texts break into
  // several lines.
  line->Wrap(460);
  sizer->Add(line, 0, wxALL | wxEXPAND, 5);
  return line;
}

// A page of the wizard with its lines, given by setup-text number.
class SetupPage : public wxWizardPageSimple {
public:
  // Each number in lines becomes one wrapped static text, top to bottom; derived pages add their
  // own controls to sizer_ below these.
  SetupPage(SetupSheet& sheet, std::initializer_list<int> lines) : wxWizardPageSimple(&sheet), sheet_(sheet) {
    sizer_ = new wxBoxSizer(wxVERTICAL);
    for (int n : lines) Line(this, sizer_, sheet.Context().Text(n));
    SetSizer(sizer_);
  }

protected:
  SetupSheet& sheet_;
  wxBoxSizer* sizer_;
};

// The information or licence text in a read-only field.
wxTextCtrl* PageTextField(wxWindow* parent, wxSizer* sizer, const fs::path& file) {
  auto* field = new wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(LoadPageText(file)), wxDefaultPosition,
                               wxSize(460, 220), wxTE_MULTILINE | wxTE_READONLY);
  sizer->Add(field, 1, wxALL | wxEXPAND, 5);
  return field;
}

// Welcome page.
class SetupIntroDlg : public SetupPage {
public:
  explicit SetupIntroDlg(SetupSheet& sheet) : SetupPage(sheet, {13, 14, 15, 17}) {}
};

// Information page.
class PageOne : public SetupPage {
public:
  explicit PageOne(SetupSheet& sheet) : SetupPage(sheet, {}) {
    const SetupContext& c = sheet.Context();
    PageTextField(this, sizer_, c.setupFolder / InfoFileName(c.language));
  }
};

// Licence page: Next only once the licence is accepted.
class PageTwo : public SetupPage {
public:
  explicit PageTwo(SetupSheet& sheet) : SetupPage(sheet, {}) {
    const SetupContext& c = sheet.Context();
    PageTextField(this, sizer_, c.setupFolder / LicenceFileName(c.language));
    Line(this, sizer_, c.Text(32));
    refuse_ = new wxRadioButton(this, wxID_ANY, c.Text(33), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    accept_ = new wxRadioButton(this, wxID_ANY, c.Text(34));
    refuse_->SetValue(true);
    sizer_->Add(refuse_, 0, wxALL, 3);
    sizer_->Add(accept_, 0, wxALL, 3);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
      // GetDirection is true only for a move forward, so going back needs no acceptance; the veto
      // keeps the licence page showing after the message.
      if (!event.GetDirection() || accept_->GetValue()) return;
      ShowSetupMessage(this, sheet_.Context().Text(kTextMustAccept), wxString::FromUTF8(kSetupCaption), wxOK);
      event.Veto();
    });
  }
  wxRadioButton* Accept() const { return accept_; }

private:
  wxRadioButton *refuse_, *accept_;
};

// User page: name and company, neither required.
class PageThree : public SetupPage {
public:
  explicit PageThree(SetupSheet& sheet) : SetupPage(sheet, {35}) {
    const SetupContext& c = sheet.Context();
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, c.Text(48)), 0, wxALIGN_CENTER_VERTICAL);
    name_ = new wxTextCtrl(this, wxID_ANY);
    grid->Add(name_, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, c.Text(49)), 0, wxALIGN_CENTER_VERTICAL);
    company_ = new wxTextCtrl(this, wxID_ANY);
    company_->SetMaxLength(kCompanyChars);
    grid->Add(company_, 1, wxEXPAND);
    sizer_->Add(grid, 0, wxALL | wxEXPAND, 5);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
      // Values reach the sheet only on a move forward, so going back leaves userName and company
      // as they were.
      if (!event.GetDirection()) return;
      sheet_.userName = name_->GetValue().utf8_string();
      sheet_.company = company_->GetValue().Left(kCompanyChars).utf8_string();
    });
  }

private:
  wxTextCtrl *name_, *company_;
};

// Folder page: the installation folder, typed or picked through Browse.
class PageFour : public SetupPage {
public:
  explicit PageFour(SetupSheet& sheet) : SetupPage(sheet, {36, 37, 38}) {
    const SetupContext& c = sheet.Context();
    Line(this, sizer_, c.Text(39));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The field starts with the sheet's folder, which the constructor takes from the context's
    // places.folder.
    folder_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(sheet.InstallFolder().string()));
    auto* browse = new wxButton(this, wxID_ANY, c.Text(40));
    row->Add(folder_, 1, wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
    row->Add(browse, 0);
    sizer_->Add(row, 0, wxALL | wxEXPAND, 5);
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      // The picker opens at the parent of the context's default folder, and the product folder
      // below the pick goes into the field: picking /opt gives /opt/montak.
      const fs::path start = sheet_.Context().places.folder.parent_path();
      if (const auto picked = SetupSheet::PickFolder(this, sheet_.Context().Text(kTextPickerTitle), start))
        folder_->SetValue(wxString::FromUTF8(FolderBelowPicked(*picked).string()));
    });
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
      // The field's text becomes the sheet's folder on each move forward, whether typed or picked.
      if (event.GetDirection()) sheet_.SetInstallFolder(fs::path(folder_->GetValue().utf8_string()));
    });
  }

private:
  wxTextCtrl* folder_;
};

// Ready page: Finish installs.
class PageFive : public SetupPage {
public:
  explicit PageFive(SetupSheet& sheet) : SetupPage(sheet, {41, 42}) {
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
      // Finish is the forward move from this last page, so Install runs here; its false result
      // vetoes closing and leaves the user on this page.
      if (event.GetDirection() && !sheet_.Install()) event.Veto();
    });
  }
};
}  // namespace

std::function<std::optional<fs::path>(wxWindow*, const wxString&, const fs::path&)> SetupSheet::PickFolder =
    [](wxWindow* parent, const wxString& title, const fs::path& start) -> std::optional<fs::path> {
  // A modal directory dialog opened at start; any result but OK gives nullopt.
  wxDirDialog picker(parent, title, wxString::FromUTF8(start.string()), wxDD_DEFAULT_STYLE);
  if (RunSetupModal(picker) != wxID_OK) return std::nullopt;
  return fs::path(picker.GetPath().utf8_string());
};

fs::path FolderBelowPicked(const fs::path& picked) { return picked / "montak"; }

// status_ starts as kSetupFailed, so a wizard closed by Cancel makes Run report failure.
SetupSheet::SetupSheet(SetupContext& context)
    : wxWizard(nullptr, wxID_ANY, wxString::FromUTF8(kSetupCaption)),
      context_(context),
      folder_(context.places.folder),
      status_(kSetupFailed) {
  pages_ = {new SetupIntroDlg(*this), new PageOne(*this), new PageTwo(*this),
            new PageThree(*this),     new PageFour(*this), new PageFive(*this)};
  // Chain links each page's Next to the following page and its Back to the one before, fixing the
  // order of pages_.
  for (std::size_t i = 1; i < pages_.size(); ++i) wxWizardPageSimple::Chain(pages_[i - 1], pages_[i]);
  // Putting the first page in the page area sizer lets the wizard size its page area to fit that
  // page.
  GetPageAreaSizer()->Add(pages_.front());
  Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& event) {
    event.Skip();
    RelabelButtons();
  });
  Bind(wxEVT_WIZARD_CANCEL, [this](wxWizardEvent& event) {
    // Cancel first asks through CancelDlg; any answer but OK vetoes the cancel and the wizard
    // stays.
    CancelDlg question(this, context_);
    if (RunSetupModal(question) != wxID_OK) event.Veto();
  });
}

void SetupSheet::RelabelButtons() {
  // wx names Next and Finish itself on every page change; the setup texts replace its names.
  const bool last = GetCurrentPage() == pages_.back();
  // On the last page the forward button reads as Finish, elsewhere as Next.
  if (wxWindow* next = FindWindow(wxID_FORWARD)) next->SetLabel(context_.Text(last ? kTextFinish : kTextNext));
  if (wxWindow* back = FindWindow(wxID_BACKWARD)) {
    back->SetLabel(context_.Text(kTextBack));
    // Back is disabled on the welcome page, the first of pages_.
    back->Enable(GetCurrentPage() != pages_.front());
  }
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(context_.Text(kTextCancel));
  // Only the buttons' row: a layout of the whole wizard would lose its page area.
  if (wxWindow* next = FindWindow(wxID_FORWARD))
    if (wxSizer* row = next->GetContainingSizer()) row->Layout();
}

int SetupSheet::Run() {
  RunWizard(pages_.front());
  return status_;
}

bool SetupSheet::Install() {
  // A copy of the context's places with the chosen folder, so the context itself keeps its default
  // folder.
  SetupPlaces places = context_.places;
  places.folder = folder_;
  const wxString caption = wxString::FromUTF8(kSetupCaption);
  Progress progress(this);
  progress.Show();
  InstallList list;
  std::string reason;
  // The list only sizes the progress bars here; when it does not load an empty one is used, and
  // result.listRead below decides how an unreadable list is handled.
  if (!LoadInstallList(context_.setupFolder / "files.txt", list, reason)) list = InstallList();
  std::size_t foldersDone = 0, filesDone = 0;
  SetupLog log;
  // A bar for the subfolders, then one for the files.
  log.shown = [&](std::string_view line) {
    // File lines are copies and errors; folder lines are created directories not ending in a
    // slash; other lines move neither bar.
    const bool fileLine = line.rfind("Copying File:  ", 0) == 0 || line.rfind(" ERROR", 0) == 0;
    const bool folderLine = line.rfind("Making Target Directory:  ", 0) == 0 && line.back() != '/';
    // The first file line resets the bar, turning it from the folder count to the file count.
    if (fileLine && filesDone == 0) progress.ResetBar();
    const int step = fileLine     ? BarStep(filesDone++, list.files.size())
                     : folderLine ? BarStep(foldersDone++, list.folders.size())
                                  : 0;
    progress.ShowLogLine(line, step);
  };
  const InstallOutcome result = RunInstallation(context_.setupFolder, places, log);
  // An unreadable list returns true, so the wizard closes with status_ kSetupFailed for Run.
  if (!result.listRead) {
    ShowSetupMessage(&progress,
                     context_.Text(kTextListUnreadable) + "\n(" + wxString::FromUTF8(result.reason) + ")", caption,
                     wxOK);
    status_ = kSetupFailed;
    return true;
  }
  // A refused installation only shows its reason and keeps the wizard open, so another folder can
  // be chosen.
  if (result.refused) {
    ShowSetupMessage(&progress, wxString::FromUTF8(result.reason), caption, wxOK);
    return false;
  }
  if (!result.Succeeded() || !result.integrated) {
    // Every failed line of the log, then the hints; the wizard stays for another try.
    wxString failed;
    std::size_t pos = 0;
    // Walks log.text in CR LF lines: "a\r\nb" gives "a" then "b", the last taken to the end
    // because find gives npos.
    while (pos < log.text.size()) {
      const std::size_t end = log.text.find("\r\n", pos);
      const std::string line = log.text.substr(pos, end - pos);
      if (line.find("ERROR") != std::string::npos || line.find("(failed)") != std::string::npos)
        failed += wxString::FromUTF8(line) + "\n";
      pos = end == std::string::npos ? log.text.size() : end + 2;
    }
    ShowSetupMessage(&progress, failed + wxString::FromUTF8(InstallErrorHints(context_.language)), "Setup", wxOK);
    return false;
  }
  // After success all three buttons are disabled so nothing can be pressed while the closing
  // message shows; returning true then lets the wizard finish.
  if (wxWindow* back = FindWindow(wxID_BACKWARD)) back->Disable();
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->Disable();
  if (wxWindow* next = FindWindow(wxID_FORWARD)) next->Disable();
  ShowSetupMessage(&progress, context_.Text(kTextInstalled), caption, wxOK);
  status_ = kSetupDone;
  return true;
}
