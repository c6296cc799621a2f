/*
 * Builds the splash as a borderless frame floating over the main window, with a progress bar over
 * the splash picture, or an empty panel when the picture does not load, and a waiting note
 * beneath. A timer of kPeriodMs drives OnTimerTick, which steps the bar and closes the splash once
 * MayClose allows it. Mouse moves over any of its windows check the same condition, and a left
 * click closes at once. Every close goes through Cancel, which shows and raises the main window
 * before the splash destroys itself.
 */
#include "ui/IntroDlg.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/MONTAK.h"
#include "ui/DlgEx.h"
#include "ui/MainFrm.h"

IntroDlg::IntroDlg(CMainFrame* owner)
    : wxFrame(owner, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), wxDefaultPosition, wxDefaultSize,
              wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | wxBORDER_SIMPLE),
      owner_(owner),
      timer_(this) {
  auto* panel = new wxPanel(this);
  // The bar's range is kPeriodMs, so a position counts milliseconds; it is 6 pixels high and takes
  // the full width.
  gauge_ = new wxGauge(panel, wxID_ANY, kPeriodMs, wxDefaultPosition, wxSize(-1, 6));
  panel->SetBackgroundColour(CDlgEx::LookBackground());
  // The splash picture of the interface language; without it the splash closes at once
  // (ShowSplash), and an empty field stands in meanwhile.
  wxWindow* title = nullptr;
  const wxString picture = wxString::FromUTF8(theApp().Settings.GetSplashImagePath());
  wxImage image;
  {
    // A missing or broken picture file logs nothing here; the picture is then simply left out.
    wxLogNull quiet;
    // The JPEG handler is added only once per run, however many splashes are made.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
    hasPicture_ = wxFileExists(picture) && image.LoadFile(picture) && image.IsOk();
  }
  if (hasPicture_)
    title = new wxStaticBitmap(panel, wxID_ANY, wxBitmap(image));
  else
    title = new wxPanel(panel, wxID_ANY);
  // The English resources read in English; the built-in German ones serve the others.
  const char* waiting = theApp().GuiLanguage == 0 ? "Please wait, the MONTAK\xC2\xAE data base is loaded ..."
                                                  : "Bitte warten, die MONTAK\xC2\xAE Datenbank wird geladen ...";
  auto* note = new wxStaticText(panel, wxID_ANY, wxString::FromUTF8(waiting));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(gauge_, 0, wxEXPAND);
  column->AddStretchSpacer();
  column->Add(title, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 40);
  column->Add(note, 0, wxALIGN_CENTER | wxALL, 20);
  column->AddStretchSpacer();
  panel->SetSizer(column);
  wxSize size = column->GetMinSize();
  // The client area is at least 560 × 220, even when the content needs less.
  size.IncTo(wxSize(560, 220));
  SetClientSize(size);
  for (wxWindow* w : {static_cast<wxWindow*>(panel), static_cast<wxWindow*>(gauge_), title,
                      static_cast<wxWindow*>(note)})
    BindMouse(w);
  // A main window not shown yet gives no place to centre on, so the screen is used instead.
  if (owner && owner->IsShown()) CentreOnParent();
  else CentreOnScreen();

  start_ = std::chrono::steady_clock::now();
  // steps_ starts at 1, so the bar starts at max(100, 0) = 100.
  gauge_->SetValue(ProgressPosition(steps_, 0));
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimerTick(ElapsedMs()); });
  // The timer ticks once per kPeriodMs, so each tick adds one step.
  timer_.Start(kPeriodMs);
}

void IntroDlg::BindMouse(wxWindow* w) {
  w->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Cancel(); });
  w->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    // Skipped so the window under the mouse still gets its own motion handling.
    e.Skip();
    OnMouseMoved(ElapsedMs());
  });
}

int IntroDlg::ProgressPosition(int steps, long long elapsedMs) {
  // With 4 steps after 3200 ms, max(400, 3200) = 3200 is clamped to 3000; with 5 steps after 200
  // ms, the bar stands at 500.
  const long long pos = std::max<long long>(static_cast<long long>(steps) * 100, elapsedMs);
  return static_cast<int>(std::clamp<long long>(pos, 0, kPeriodMs));
}

long long IntroDlg::ElapsedMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

bool IntroDlg::MayClose(long long elapsedMs) const {
  // Without an owner, the timer and mouse moves never close the splash; only a click does. The
  // time must be strictly greater than 3000 ms.
  return owner_ && owner_->CatalogLoaded && elapsedMs > kPeriodMs;
}

void IntroDlg::StepProgress() {
  ++steps_;
  gauge_->SetValue(ProgressPosition(steps_, ElapsedMs()));
  SetFocus();
  Update();
}

void IntroDlg::OnTimerTick(long long elapsedMs) {
  StepProgress();
  if (MayClose(elapsedMs)) Cancel();
}

void IntroDlg::OnMouseMoved(long long elapsedMs) {
  if (MayClose(elapsedMs)) Cancel();
}

void IntroDlg::Cancel() {
  // A click or move arriving after Destroy and before deletion would stop, show and destroy a
  // second time; an object already scheduled for destruction returns here.
  if (wxTheApp && wxTheApp->IsScheduledForDestruction(this)) return;
  timer_.Stop();
  if (owner_) {
    owner_->Show();
    owner_->Raise();
  }
  Destroy();
}
