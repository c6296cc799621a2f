#pragma once
// What the tests of the commands' reach share (CommandReachGuiTest, RealInputKeysGuiTest): the
// clipboard, the program's HTML windows beside the main window, and a main window of either
// interface and language with a new document.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>
#include <wx/weakref.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "document/MONTAKDoc.h"
#include "ui/BrowserView.h"
#include "ui/MainFrm.h"

// The pages of the program's HTML windows (help and licence), each once it has loaded.
inline std::vector<std::string> ShownHtmlPages(CMainFrame& frame) {
  std::vector<std::string> pages;
  for (wxWindow* top : wxTopLevelWindows)
    if (top != &frame && !top->IsBeingDeleted())
      for (wxWindow* child : top->GetChildren())
        if (auto* view = dynamic_cast<CBrowserView*>(child); view && view->WaitForLoad())
          pages.push_back(view->GetPageUri());
  return pages;
}

// Closes the top-level windows beside the main window (help pages, previews).
inline void CloseOtherWindows(CMainFrame& frame) {
  std::vector<wxWindow*> others;
  for (wxWindow* top : wxTopLevelWindows)
    if (top != &frame && !top->IsBeingDeleted() && top->IsShown()) others.push_back(top);
  for (wxWindow* top : others) top->Close(true);
  Settle();
}

// The picture on the clipboard (invalid without one) and whether an SVG drawing comes with it.
struct ClipboardContents {
  wxBitmap picture;
  bool svg = false;
  std::string text;
};
inline ClipboardContents ReadClipboard() {
  ClipboardContents contents;
  wxClipboardLocker clipboard;
  if (!clipboard) return contents;
  wxBitmapDataObject picture;
  if (wxTheClipboard->IsSupported(picture.GetFormat()) && wxTheClipboard->GetData(picture))
    contents.picture = picture.GetBitmap();
  contents.svg = wxTheClipboard->IsSupported(wxDataFormat("image/svg+xml"));
  wxTextDataObject text;
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text))
    contents.text = text.GetText().utf8_string();
  return contents;
}

inline void EmptyClipboard() {
  wxClipboardLocker clipboard;
  if (!!clipboard) wxTheClipboard->Clear();
}

// The number of colours of a picture, up to limit.
inline int Colours(const wxBitmap& picture, int limit = 3) {
  const wxImage image = picture.ConvertToImage();
  std::vector<unsigned long> seen;
  const unsigned char* rgb = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight() && static_cast<int>(seen.size()) < limit; ++i) {
    const unsigned long colour = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
  }
  return static_cast<int>(seen.size());
}

// A main window of either interface in English or German with a new document; the program's
// main window is up (the licence page needs it).
class CommandReachGui : public ::testing::Test {
protected:
  // What wx logs goes to the test's output, never into a message box that waits.
  void SetUp() override { previousLog_ = wxLog::SetActiveTarget(&log_); }
  void Open(bool ribbon, int language = kLanguageEnglish) {
    Close();
    ResetApp();
    theApp().LoadSettings();
    UseLanguage(language);
    theApp().DecimalSeparator = language == kLanguageEnglish ? '.' : ',';
    theApp().Settings.RibbonMode = ribbon;
    theApp().HasMainWindow = true;
    frame_ = new CMainFrame();
    frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame_->SetSize(1280, 760);
    frame_->Show();
    if (ribbon) frame_->Bars().LocalizeRibbon();
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  void Close() {
    if (frame_) {
      CloseOtherWindows(*frame_);
      if (frame_->GetDocument()) frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Destroy();
      Settle();
    }
    frame_ = nullptr;
  }
  void TearDown() override {
    Close();
    ResetApp();
    wxLog::SetActiveTarget(previousLog_);
  }
  wxRibbonBar& Ribbon() { return *frame_->Bars().GetRibbonBar(); }

  wxWeakRef<CMainFrame> frame_;
  MessageRecorder messages_;

private:
  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
};

