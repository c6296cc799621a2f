// What the command walk (CommandTableGuiTest) cannot show: the commands in the ribbon
// interface without a document, the help in the German interface, the view settings'
// interface switch, the drawing on the clipboard, the report language and outputs in the
// ribbon and the report's print preview of Print joint system. Their keys through the X
// server: RealInputKeysGuiTest.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>
#include <wx/printdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/webview.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "GuiTesting.h"
#include "CommandReach.h"
#include "app/CommandStrings.h"
#include "app/WorkMode.h"
#include "document/MONTAKDoc.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrmBars.h"
#include "ui/PreviewFrame.h"
#include "ui/SettingsDlgs.h"
#include "ui/CommandTable.h"
#include "ui/SystemCommands.h"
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

// The help topics and the licence open the pages of the interface language in the program's
// HTML window, in both interfaces.
TEST_F(CommandReachGui, HelpAndLicenceShowThePagesOfTheInterfaceLanguage) {
  struct Case {
    const char* name;
    int language;
    bool ribbon;
    const char* help;
    const char* licence;
  };
  const Case cases[] = {
      {"English, classic", kLanguageEnglish, false, "/help/index.htm", "/help/lic.en.htm"},
      {"English, ribbon", kLanguageEnglish, true, "/help/index.htm", "/help/lic.en.htm"},
      {"German, classic", kLanguageGerman, false, "/helpger/index.htm", "/helpger/lic.de.htm"},
      {"German, ribbon", kLanguageGerman, true, "/helpger/index.htm", "/helpger/lic.de.htm"},
  };
  auto endsWith = [](const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.ribbon, c.language);
    ASSERT_TRUE(SendCommand(*frame_, cmd::kHelpTopics));
    std::vector<std::string> pages = ShownHtmlPages(*frame_);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(endsWith(pages[0], c.help)) << pages[0];
    CloseOtherWindows(*frame_);
    ASSERT_TRUE(SendCommand(*frame_, cmd::kLicence));
    pages = ShownHtmlPages(*frame_);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(endsWith(pages[0], c.licence)) << pages[0];
    EXPECT_TRUE(messages_.warnings.empty());
  }
}

// Each joint system's command, as its row gives it, is reached from the classic menu of
// either interface language: one checkable item per system, the systems' items together in
// the rows' order, each labelled with the title of its command's string in that language and
// choosing its system; the command table holds its row by the row's name. The labels of the
// first and last system are the menus' own.
TEST_F(CommandReachGui, EverySystemsCommandIsInTheMenuWithItsTitle) {
  struct Case {
    const char* name;
    int language;
    const char* first;  // the label of the first system's item
    const char* last;   // … and of the last's
  };
  const Case cases[] = {
      {"English", kLanguageEnglish, "Wall-Wall (Case a)", "Corbel"},
      {"German", kLanguageGerman, "Wand-Wand (Fall a)", "Konsole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(false, c.language);
    wxMenuBar* menus = frame_->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    wxMenu* systemMenu = nullptr;
    size_t place = 0;  // the first system's place in its menu
    std::vector<std::string> labels;
    for (const ui::SystemCommand& row : ui::kSystemCommands) {
      SCOPED_TRACE(row.name);
      wxMenu* menu = nullptr;
      wxMenuItem* item = menus->FindItem(WxCommandId(row.command), &menu);
      ASSERT_NE(item, nullptr) << "no menu item for the command of " << ::testing::PrintToString(row.system) << " ("
                               << row.command << ")";
      if (!systemMenu) {
        systemMenu = menu;
        const wxMenuItemList& items = menu->GetMenuItems();
        place = static_cast<size_t>(std::distance(items.begin(), std::find(items.begin(), items.end(), item)));
      }
      ASSERT_EQ(menu, systemMenu);
      EXPECT_EQ(menu->FindItemByPosition(place + labels.size()), item);
      EXPECT_TRUE(item->IsCheckable());
      const std::string* text = InterfaceStrings().Find(row.command);
      ASSERT_NE(text, nullptr) << "no string for command " << row.command;
      const size_t lineBreak = text->find('\n');
      ASSERT_NE(lineBreak, std::string::npos) << *text;
      EXPECT_NE(InterfaceStrings().GetPrompt(row.command), "");
      labels.push_back(item->GetItemLabelText().utf8_string());
      EXPECT_EQ(labels.back(), text->substr(lineBreak + 1));
      const CommandRow* command = FindCommandRow(row.command);
      ASSERT_NE(command, nullptr) << "no command table row for " << row.command;
      EXPECT_EQ(std::string(command->name), row.name);
      EXPECT_EQ(command->target, CommandTarget::kJointSystem);
      ASSERT_TRUE(SendCommand(*frame_, row.command));
      EXPECT_EQ(frame_->GetDocument()->GetSelSystem(), row.system);
    }
    ASSERT_EQ(labels.size(), static_cast<size_t>(kSystemCount));
    EXPECT_EQ(labels.front(), c.first);
    EXPECT_EQ(labels.back(), c.last);
  }
}

// Escape closes the help window.
TEST_F(CommandReachGui, EscapeClosesTheHelpWindow) {
  Open(false);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kHelpTopics));
  ASSERT_EQ(ShownHtmlPages(*frame_).size(), 1u);
  wxWindow* help = nullptr;
  for (wxWindow* top : wxTopLevelWindows)
    if (top != frame_.get() && !top->IsBeingDeleted() && top->IsShown()) help = top;
  ASSERT_NE(help, nullptr);
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(help);
  help->GetEventHandler()->ProcessEvent(escape);
  Settle();
  EXPECT_TRUE(ShownHtmlPages(*frame_).empty());
}

// Copy: the drawing window's picture of its size, not blank, and the same drawing as SVG; the
// framework's copy (Ctrl+C) in a drawing window copies the drawing too.
TEST_F(CommandReachGui, CopyPutsTheDrawingOnTheClipboard) {
  Open(false);
  DrawingWindow* drawing = frame_->GetActiveChildFrame()->GetDrawingWindow();
  for (int command : {cmd::kCopyDrawing, cmd::kEditCopy}) {
    SCOPED_TRACE(command);
    EmptyClipboard();
    ASSERT_FALSE(ReadClipboard().picture.IsOk());
    ASSERT_TRUE(SendCommand(*frame_, command));
    const ClipboardContents contents = ReadClipboard();
    ASSERT_TRUE(contents.picture.IsOk());
    EXPECT_EQ(contents.picture.GetSize(), drawing->GetClientSize());
    EXPECT_GE(Colours(contents.picture), 3);  // background, lines, fills: not blank
    EXPECT_TRUE(contents.svg);
  }
  EXPECT_TRUE(messages_.warnings.empty());
}

// The view settings' Ribbons box keeps what the user sets while the window updates its
// commands; OK asks the restart question and Yes restarts in the other interface; and back.
TEST_F(CommandReachGui, TheViewSettingsSwitchTheInterfaceAndRestart) {
  const auto runModal = SettingsDlg::RunModal;
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon to classic" : "classic to ribbon");
    Open(ribbon);
    std::vector<std::string> restarted;
    frame_->StartProcess = [&restarted](const std::vector<std::string>& arguments) {
      restarted = arguments;
      return true;
    };
    messages_.questions.clear();
    messages_.answer = true;
    bool kept = false;
    auto choose = [&kept, ribbon](wxWindow& dialog) {
      auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(WxCommandId(cmd::kRibbonsOrToolbars)));
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->GetValue(), ribbon);
      box->SetValue(!ribbon);
      // The main window updates its commands' states as it does when idle.
      wxTheApp->GetTopWindow()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
      dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
      kept = box->GetValue() == !ribbon;
    };
    if (ribbon) {
      ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
      Settle();
      wxWindow* view = frame_->Dialogs().m_viewSettingsDlg.get();
      ASSERT_NE(view, nullptr);
      choose(*view);
      Settle();
      Press(*view, wxID_OK);
    } else {
      SettingsDlg::RunModal = [&choose](wxDialog& dialog) {
        choose(dialog);
        return static_cast<int>(wxID_OK);
      };
      ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
      SettingsDlg::RunModal = runModal;
    }
    Settle();
    EXPECT_TRUE(kept);
    EXPECT_EQ(messages_.questions, std::vector<std::string>{theApp().GetText(192)});
    ASSERT_EQ(restarted.size(), 2u);
    EXPECT_EQ(restarted[1], "-en");
    EXPECT_EQ(theApp().Settings.GetStoredRibbonMode(), !ribbon);
    EXPECT_FALSE(frame_);  // this instance has closed
  }
  SettingsDlg::RunModal = runModal;
}

// The ribbon's report category holds the report language and the outputs; the language runs
// the report in it, and the document keeps it in its file. "Print joint system" is one
// button of its panel in the English ribbon.
TEST_F(CommandReachGui, TheRibbonsReportCategoryHoldsTheLanguageAndTheOutputs) {
  Open(true);
  wxRibbonPage* report = Ribbon().GetPage(kCategoryReport - 1);
  for (int command : {cmd::kReportLanguageMenu, cmd::kReportBrowser, cmd::kReportWord, cmd::kReportWriter,
                      cmd::kExportPdfReport}) {
    SCOPED_TRACE(command);
    wxWindow* bar = FindRibbonButtonBar(&Ribbon(), command);
    ASSERT_NE(bar, nullptr);
    while (bar && !dynamic_cast<wxRibbonPage*>(bar)) bar = bar->GetParent();
    EXPECT_EQ(bar, report);
  }
  wxRibbonButtonBar* print = FindRibbonButtonBar(&Ribbon(), cmd::kFilePrintReport);
  ASSERT_NE(print, nullptr);
  int printJointSystem = 0;
  for (size_t i = 0; i < print->GetButtonCount(); ++i)
    if (frame_->Bars().GetLocalizedRibbonLabel(CommandOfWxId(print->GetItemId(print->GetItem(i)))) ==
        "Print joint system")
      ++printJointSystem;
  EXPECT_EQ(printJointSystem, 1);

  CMONTAKDoc* doc = frame_->GetDocument();
  ASSERT_EQ(doc->Report.Language, kLanguageEnglish);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kReportGerman));
  Settle();
  EXPECT_EQ(doc->Report.Language, kLanguageGerman);
  ASSERT_NE(frame_->GetActiveChildFrame(), nullptr);
  EXPECT_TRUE(frame_->GetActiveChildFrame()->IsReportMode());
  const fs::path file = ScratchPath("report-language.mtk");
  frame_->AskPath = [&file](bool) { return file.string(); };
  frame_->Reports().CloseReportWindows();
  Settle();
  ASSERT_TRUE(frame_->SaveDocument());
  ASSERT_TRUE(frame_->NewDocument());
  EXPECT_EQ(frame_->GetDocument()->Report.Language, kLanguageEnglish);
  ASSERT_TRUE(frame_->OpenDocument(file.string()));
  Settle();
  EXPECT_EQ(frame_->GetDocument()->Report.Language, kLanguageGerman);
  wxUpdateUIEvent german(WxCommandId(cmd::kReportGerman));
  german.SetEventObject(frame_.get());
  frame_->GetEventHandler()->ProcessEvent(german);
  EXPECT_TRUE(german.GetChecked());
  fs::remove(file);
}

// Print joint system runs the report into a report window and then shows the report's print
// preview, in both interfaces.
TEST_F(CommandReachGui, PrintJointSystemPreviewsTheReport) {
  for (const bool ribbon : {false, true}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    Open(ribbon);
    if (ribbon) frame_->Bars().ShowRibbonCategory(kCategoryFile);
    ASSERT_TRUE(SendCommand(*frame_, cmd::kFilePrintReport));
    auto reportPreview = [this]() -> wxPreviewFrame* {
      for (wxWindow* top : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(top); preview && preview != frame_->Printer().GetPreviewFrame())
          return preview;
      return nullptr;
    };
    ASSERT_TRUE(WaitFor([&] { return reportPreview() != nullptr; }));
    ASSERT_NE(frame_->GetActiveChildFrame(), nullptr);
    EXPECT_TRUE(frame_->GetActiveChildFrame()->IsReportMode());
    EXPECT_TRUE(messages_.warnings.empty());
  }
}

}  // namespace
