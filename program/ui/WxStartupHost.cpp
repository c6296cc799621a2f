#include "ui/WxStartupHost.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/evtloop.h>
#include <wx/math.h>
#include <wx/paper.h>

#include "app/PaperCodes.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/IntroDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"
#include "ui/Printers.h"
#include "ui/ToolkitLanguage.h"
#include "input/ResourceSet.h"

// The core's translation names the toolkit's papers and bins by number.
static_assert(kWxPaperNone == wxPAPER_NONE && kWxPaperLetter == wxPAPER_LETTER && kWxPaperLegal == wxPAPER_LEGAL &&
              kWxPaperA4 == wxPAPER_A4 && kWxPaperA3 == wxPAPER_A3 && kWxPaperA5 == wxPAPER_A5 &&
              kWxPaperA1 == wxPAPER_A1 && wxPAPER_ISO_B4 == 42 && wxPAPER_LETTER_EXTRA == 48 && wxPAPER_A2 == 64 &&
              wxPAPER_PENV_10_ROTATED == 116);
static_assert(kWxBinDefault == wxPRINTBIN_DEFAULT && kWxBinAuto == wxPRINTBIN_AUTO &&
              kWxBinCassette == wxPRINTBIN_CASSETTE && kWxBinFormSource == wxPRINTBIN_FORMSOURCE &&
              kWxBinUser == wxPRINTBIN_USER && wxPRINTBIN_LARGECAPACITY == 11);

bool WxStartupHost::AskLanguage(int& choice, bool& standard) {
  CLanguageDlg dlg(nullptr, true, choice);
  if (dlg.ShowModal() != wxID_OK) return false;
  choice = dlg.GetChoice();
  standard = dlg.IsStandard();
  return true;
}

bool WxStartupHost::CreateMainWindow(bool hidden) {
  frame_ = new CMainFrame();
  frame_->LoadWindowPlacement();
  wxTheApp->SetTopWindow(frame_.get());
  if (holdInputSheet_) {
    frame_->Sheets().HoldInputSheet();
    frame_->Bind(wxEVT_IDLE, &WxStartupHost::ShowInputSheetOnScreen, this);
  }
  if (hidden) return true;
  frame_->Show();
  // Its painting is held until it is on the screen: each size event of the start had the
  // window painted at once (wx's notebook updates its tabs when they are sized); now it is
  // painted once. GDK's hold of the window's updates, not wx's Freeze: that freezes every
  // child too, and children made while it held were at times left without paints.
  held_ = gtk_widget_get_window(static_cast<GtkWidget*>(frame_->GetHandle()));
  if (held_) {
    gdk_window_freeze_updates(held_);
    frame_->Bind(wxEVT_IDLE, &WxStartupHost::ThawOnScreen, this);
  }
  return true;
}

void WxStartupHost::ThawOnScreen(wxIdleEvent& event) {
  event.Skip();
  CMainFrame* frame = frame_.get();
  if (!frame || !frame->IsShownOnScreen()) return;
  frame->Unbind(wxEVT_IDLE, &WxStartupHost::ThawOnScreen, this);
  if (gtk_widget_get_window(static_cast<GtkWidget*>(frame->GetHandle())) == held_) gdk_window_thaw_updates(held_);
  held_ = nullptr;
}

bool WxStartupHost::MainWindowPaints() const { return frame_ && frame_->IsShownOnScreen() && !held_; }

void WxStartupHost::ShowInputSheetOnScreen(wxIdleEvent& event) {
  event.Skip();
  if (!MainWindowPaints()) return;
  // The window painted as it stands at the first idle time it paints, the sheet made in its
  // place at the next (the drawing fits itself to the room the pane leaves it).
  if (!sheetWindowPainted_) {
    sheetWindowPainted_ = true;
    frame_->Update();
    event.RequestMore();
    return;
  }
  frame_->Unbind(wxEVT_IDLE, &WxStartupHost::ShowInputSheetOnScreen, this);
  frame_->Sheets().ReleaseInputSheet();
}

void WxStartupHost::ShowSplash() {
  if (frame_) frame_->ShowSplash();
}

void WxStartupHost::StepProgress() {
  if (frame_ && frame_->GetSplash()) frame_->GetSplash()->StepProgress();
}

void WxStartupHost::SetCatalogLoaded() {
  if (frame_) frame_->CatalogLoaded = true;
}

bool WxStartupHost::NewDocument() { return frame_ && frame_->NewDocument(); }

bool WxStartupHost::OpenDocument(const std::string& path) { return frame_ && frame_->OpenDocument(path); }

bool WxStartupHost::PrintDocument(const std::string& printer) {
  return frame_ && frame_->Printer().PrintDrawingWithoutDialog(printer);
}

void WxStartupHost::RefreshMainWindow() {
  // The first document's drawing whole, whatever view its file kept (one made for a smaller
  // drawing would cut it): the window fits it to its size whenever that changes.
  if (CChildFrame* child = frame_ ? frame_->GetActiveChildFrame() : nullptr; child && !child->IsReportMode()) {
    if (DrawingWindow* window = child->GetDrawingWindow()) {
      window->UpdateClient();
      child->GetDrawingView().OnZoomAll();
      window->ApplyScroll();
      window->Refresh(false);
    }
  }
  if (frame_ && frame_->IsShown()) {
    frame_->Refresh();
    frame_->Update();
  }
}

void WxStartupHost::CloseMainWindow() {
  mainWindowCloses_ = true;
  if (frame_) frame_->Close(true);
}

void WxStartupHost::CheckForUpdates() {
  // The check opens libcurl, and the libraries it brings, on its worker thread: it starts
  // once the main window is on the screen, so that this loading is no part of the start.
  if (frame_ && CheckUpdatesAtStart) frame_->Bind(wxEVT_IDLE, &WxStartupHost::CheckForUpdatesOnScreen, this);
}

void WxStartupHost::CheckForUpdatesOnScreen(wxIdleEvent& event) {
  event.Skip();
  if (!MainWindowPaints()) return;
  frame_->Unbind(wxEVT_IDLE, &WxStartupHost::CheckForUpdatesOnScreen, this);
  frame_->Updates().CheckForUpdates(false);
}

void WxStartupHost::KeepReportViewReady() {
  if (frame_) frame_->Bind(wxEVT_IDLE, &WxStartupHost::PrepareReportViewWhenIdle, this);
}

void WxStartupHost::PrepareReportViewWhenIdle(wxIdleEvent& event) {
  event.Skip();
  // Not while the program waits for something in an event loop of its own (a print, a
  // dialog), nor while a report window's page loads: WebKit's start would compete with them.
  if (!MainWindowPaints() || wxEventLoopBase::GetActive() != wxTheApp->GetMainLoop()) return;
  // The first idle time with the window painted ends the start (MONTAK_START_LOG takes its
  // figures then): WebKit starts at the next.
  if (!paintedBefore_) {
    paintedBefore_ = true;
    event.RequestMore();
    return;
  }
  for (CChildFrame* child : frame_->GetChildFrames())
    if (const CBrowserView* view = child->GetReportView(); view && !view->IsNavigationDone()) return;
  CBrowserView::PrepareWebView(frame_.get());
}

void WxStartupHost::HoldMessages() { held_messages_ = std::make_unique<HeldMessages>(); }

void WxStartupHost::ShowHeldMessages() {
  if (!held_messages_) return;
  CMainFrame* frame = frame_.get();
  if (frame && !frame->IsBeingDeleted() && !mainWindowCloses_) {
    frame->Bind(wxEVT_IDLE, &WxStartupHost::ShowHeldMessagesOnScreen, this);
    return;
  }
  held_messages_->Release();
}

void WxStartupHost::ShowHeldMessagesOnScreen(wxIdleEvent& event) {
  event.Skip();
  CMainFrame* frame = frame_.get();
  if (!frame || !MainWindowPaints() || frame->GetSplash()) return;
  frame->Unbind(wxEVT_IDLE, &WxStartupHost::ShowHeldMessagesOnScreen, this);
  // After this idle time, not in it: each box waits for its answer in a loop of its own,
  // which sends the window idle events again while this one still goes through the window's
  // handlers, and the start's handlers unbind themselves from the table it goes through.
  frame->CallAfter([this] {
    // The main window first, painted whole: the boxes open over it (it is the parent wx
    // gives a box without one).
    if (CMainFrame* shown = frame_.get()) shown->Update();
    if (held_messages_) held_messages_->Release();
    // Then a document kept when an earlier run was ended without a question.
    if (CMainFrame* shown = frame_.get()) shown->OfferKeptDocument();
  });
}

void WxStartupHost::UseResources(const std::string& archive) { UseResourceArchive(archive); }

void WxStartupHost::UseToolkitLanguage(const std::string& code) { ::UseToolkitLanguage(code); }
