// What the command walk (CommandTableGuiTest) cannot show: the commands in the ribbon
// interface without a document, their keys through the X server, the help in the German
// interface, the view settings' interface switch, the drawing on the clipboard, the report
// language and outputs in the ribbon and the report's print preview of Print joint system.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>
#include <wx/printdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/WorkMode.h"
#include "document/MONTAKDoc.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrmBars.h"
#include "ui/SettingsDlgs.h"
#include "../ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// A click on a command's ribbon button, as the mouse makes it: true when the button took
// it (a disabled button takes none). The click itself runs nothing.
bool RibbonButtonTakesClick(wxRibbonBar& ribbon, int command) {
  wxRibbonButtonBar* bar = FindRibbonButtonBar(&ribbon, command);
  if (!bar) {
    ADD_FAILURE() << "no ribbon button " << command;
    return false;
  }
  const wxPoint centre = bar->GetItemRect(WxCommandId(command)).GetPosition() +
                         bar->GetItemRect(WxCommandId(command)).GetSize() / 2;
  bool clicked = false;
  auto taken = [&clicked](wxRibbonButtonBarEvent&) { clicked = true; };  // not passed on
  bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, taken);
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(centre);
    mouse.SetLeftDown(type == wxEVT_LEFT_DOWN);
    mouse.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(mouse);
  }
  bar->Unbind(wxEVT_RIBBONBUTTONBAR_CLICKED, taken);
  return clicked;
}

// The pages of the program's HTML windows (help and licence), each once it has loaded.
std::vector<std::string> ShownHtmlPages(CMainFrame& frame) {
  std::vector<std::string> pages;
  for (wxWindow* top : wxTopLevelWindows)
    if (top != &frame && !top->IsBeingDeleted())
      for (wxWindow* child : top->GetChildren())
        if (auto* view = dynamic_cast<CBrowserView*>(child); view && view->WaitForLoad())
          pages.push_back(view->GetPageUri());
  return pages;
}

// Closes the top-level windows beside the main window (help pages, previews).
void CloseOtherWindows(CMainFrame& frame) {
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
ClipboardContents ReadClipboard() {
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

void EmptyClipboard() {
  wxClipboardLocker clipboard;
  if (!!clipboard) wxTheClipboard->Clear();
}

// The number of colours of a picture, up to limit.
int Colours(const wxBitmap& picture, int limit = 3) {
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
  void Open(bool ribbon, int language = kLanguageEnglish) {
    Close();
    previousLog_ = wxLog::SetActiveTarget(&log_);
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
    if (ribbon) frame_->LocalizeRibbon();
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
    if (previousLog_) wxLog::SetActiveTarget(previousLog_);
    previousLog_ = nullptr;
  }
  void TearDown() override {
    Close();
    ResetApp();
  }
  wxRibbonBar& Ribbon() { return *frame_->GetRibbonBar(); }

  wxWeakRef<CMainFrame> frame_;
  MessageRecorder messages_;

private:
  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
};

// Ribbon without a document: New, Open and the help take their clicks; what needs a document
// takes none. (The buttons of a panel the ribbon shows folded follow when it unfolds.)
TEST_F(CommandReachGui, RibbonWithoutADocumentDisablesWhatNeedsOne) {
  Open(true);
  ASSERT_TRUE(frame_->CloseDocument());
  Settle();
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  struct Case {
    int command;
    bool takes;
  };
  const Case cases[] = {
      {cmd::kFileNew2, true},         {cmd::kFileOpen2, true},          {cmd::kHelpTopics, true},
      {cmd::kAppAbout, true},         {cmd::kLicence, true},            {cmd::kFileSave2, false},
      {cmd::kFileSaveAs2, false},     {cmd::kFileClose2, false},        {cmd::kExportDxf, false},
      {cmd::kFilePrint, false},       {cmd::kFilePrintPreview, false},  {cmd::kFilePrintReport, false},
      {cmd::kPageSetup, false},       {cmd::kCopyDrawing, false},       {cmd::kReportAdd, false},
      {cmd::kSettingsProject, false}, {cmd::kExportPdfReport, false},
      {cmd::kReportBrowser, false},   {cmd::kReportWriter, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(RibbonButtonTakesClick(Ribbon(), c.command), c.takes);
  }
}

}  // namespace
