#include "ui/AboutDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/MONTAK.h"
#include "app/SettingsChoices.h"
#include "app/UpdateCheck.h"
#include "ui/SmallDlgResources.h"

namespace {

// The close button ends the box with Cancel, also when its only button is OK.
constexpr DialogDescription kAboutDialog{"dialog100", LoadSmallDialogResources, true, DialogEscape::CloseCancels};

constexpr int kCtlLogo = 1014;
constexpr int kCtlVersion = 1003;
constexpr int kCtlFirm = 1004;
constexpr int kCtlDetail = 1005;
constexpr int kCtlLink = 1142;
constexpr int kCtlLicence = 1010;
constexpr int kCtlUpdate = 1198;
constexpr int kSoftwareDevelopmentTitle = 23;
constexpr int kDevelopedBy = 24;

void SetStatic(wxWindow& dialog, int id, const std::string& text) {
  if (auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(id))) label->SetLabel(wxString::FromUTF8(text));
}

// The picture of a file; false (nothing reported) when the file is missing or unreadable.
bool LoadPicture(const std::string& path, wxImage& image) {
  const wxString file = wxString::FromUTF8(path);
  if (path.empty() || !wxFileExists(file)) return false;
  wxLogNull quiet;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  return image.LoadFile(file) && image.IsOk();
}

}  // namespace

std::function<int(wxDialog&)> CAboutDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

CAboutDlg::CAboutDlg(wxWindow* parent) : ProgramDlg(parent, kAboutDialog) {
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (app_) app_->ShowLicenceAgreement();
  }, kCtlLicence);
  // The main window's check with its message boxes (nothing without a main window).
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { update::CheckForUpdates(true); }, kCtlUpdate);
  // GTK measures the lines anew once the box is on the screen (a few pixels wider than
  // before): the box fits them again, so that no line wraps and the last one is not cut off.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    // Enter presses OK: the box opens with the focus on it, not on the web link (also after
    // the toolkit has given the new window its first focus).
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    CallAfter([this] {
      FitLines();
      if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    });
  });
}

void CAboutDlg::FitLines() {
  const wxSize wanted = GetSizer() ? GetSizer()->GetMinSize() : wxSize();
  const wxSize client = GetClientSize();
  if (wanted.x > client.x || wanted.y > client.y) {
    Layout();
    Fit();
  }
}

bool CAboutDlg::Prepare() {
  if (!app_) return false;
  std::string logo;
  if (aboutMode_) {
    SetStatic(*this, kCtlFirm, app_->Info.GetFirm());
    SetStatic(*this, kCtlDetail, AboutDetailLines(app_->Info));
    logo = app_->Settings.GetLogoPath();
  } else {
    SetTitle(wxString::FromUTF8(app_->GetText(kSoftwareDevelopmentTitle)));
    SetStatic(*this, kCtlFirm, app_->GetText(kDevelopedBy) + " " + developer_ + " Software");
    SetStatic(*this, kCtlDetail, std::string(kDeveloperWeb) + "\n" + kDeveloperEmail);
    logo = app_->Settings.GetVKPLogoPath();
  }
  if (auto* picture = dynamic_cast<wxStaticBitmap*>(FindWindow(kCtlLogo))) {
    wxImage image;
    const bool loaded = LoadPicture(logo, image);
    if (loaded) picture->SetBitmap(wxBitmap(image));
    picture->Show(loaded);
  }
  if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(FindWindow(kCtlLink))) {
    if (aboutMode_) {
      link->SetURL(wxString::FromUTF8(ProductPageAddress(app_->GuiLanguage)));
      link->SetLabel(kProductPageCaption);
      link->SetSize(link->GetBestSize());
      link->Show();
    } else {
      link->Hide();
    }
  }
  SetStatic(*this, kCtlVersion, AboutVersionLine(app_->Settings.GetVersion(), app_->Settings.Beta));
  if (wxWindow* update = FindWindow(kCtlUpdate)) update->Show(app_->Settings.Beta);
  Layout();
  Fit();
  CentreOnParent();
  return true;
}

int CAboutDlg::Run(wxWindow* parent, CMONTAKApp& app, bool aboutMode) {
  CAboutDlg dialog(parent);
  dialog.SetApp(&app);
  dialog.SetAboutMode(aboutMode);
  if (!aboutMode) dialog.SetDeveloperName(kDeveloperName);
  dialog.Prepare();
  return RunModal(dialog);
}
