// The ribbon and the classic bars of the main window, driven through events and commands:
// both interface modes build, the ribbon's categories run their work modes, the joint
// systems come from the dialog bar and from the commands, the bars switch. Pictures of the
// window in both modes are left in the build's pictures folder.
#include <gtest/gtest.h>

#include <functional>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/dcclient.h>
#include <wx/aui/framemanager.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "app/CommandStrings.h"
#include "app/LookColor.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "document/MONTAKDoc.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"
#include "ui/MainFrmBars.h"
#include "ui/RibbonPages.h"
#include "input/DockScrollPane.h"
#include "input/PropSheet.h"

namespace {

// The update rule of a command: enabled and checked.
struct UpdateState {
  bool enabled = true;
  bool checked = false;
};
UpdateState Update(CMainFrame& frame, int command) {
  wxUpdateUIEvent event(WxCommandId(command));
  event.SetEventObject(&frame);
  frame.GetEventHandler()->ProcessEvent(event);
  UpdateState state;
  if (event.GetSetEnabled()) state.enabled = event.GetEnabled();
  if (event.GetSetChecked()) state.checked = event.GetChecked();
  return state;
}

// A main window in one interface mode with a new document.
class BarsGui : public ::testing::TestWithParam<bool> {
protected:
  // The language file's texts, or a few of them (the others missing).
  void Open(bool ribbon, int language = kLanguageGerman, bool languageFile = false) {
    // What wx logs goes to the test's output, never into a message box that waits.
    previousLog_ = wxLog::SetActiveTarget(&log_);
    ResetApp();
    theApp().LoadSettings();  // the quick-access commands and the settings' defaults
    theApp().GuiLanguage = language;
    if (language == kLanguageEnglish) UseEnglishResources();
    theApp().Settings.RibbonMode = ribbon;
    // A few language texts: the systems, the design codes and the category names.
    std::size_t texts = 200;
    for (const JointSystem& system : kJointSystems) texts = std::max<std::size_t>(texts, system.nameText + 1);
    theApp().Texts.resize(texts);
    char letter = 'a';
    for (const JointSystem& system : kJointSystems)
      theApp().Texts[system.nameText].SetText(std::string("system ") + letter++, language);
    theApp().Texts[36].SetText("Eurocode 2", language);
    theApp().Texts[33].SetText("SIA 262", language);
    theApp().Texts[184].SetText("Input", language);
    if (languageFile) theApp().LoadLanguageFile();
    frame_ = new CMainFrame();
    frame_->Bars().PopupContextMenu = [this](wxMenu& menu, int id, const wxPoint&) {
      menus_.push_back(id);
      items_ = static_cast<int>(menu.GetMenuItemCount());
    };
    frame_->SetSize(1280, 760);
    frame_->Show();
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  void TearDown() override {
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
    }
    ResetApp();
    wxLog::SetActiveTarget(previousLog_);
  }
  wxChoice* SystemCombo() const { return dynamic_cast<wxChoice*>(frame_->Bars().GetDialogBar()->FindWindow(1015)); }

  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
  CMainFrame* frame_ = nullptr;
  std::vector<int> menus_;
  int items_ = 0;
};

}  // namespace

TEST_F(BarsGui, RibbonModeBuildsTheRibbonAndHidesTheClassicBars) {
  Open(true);
  wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar();
  ASSERT_NE(ribbon, nullptr);
  ASSERT_EQ(ribbon->GetPageCount(), 6u);
  const char* names[] = {"Bauteil", "Eingabe", "Ergebnisprotokoll", "Einstellungen", "Hilfe", "Druckvorschau"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ribbon->GetPage(static_cast<int>(i))->GetLabel().utf8_string(), names[i]);
  // The print preview's page only during the preview.
  EXPECT_FALSE(ribbon->IsPageShown(5));
  frame_->Bars().ShowPrintPreviewCategory(true);
  EXPECT_TRUE(ribbon->IsPageShown(5));
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), FrameBars::kPrintPreviewCategory);
  frame_->Bars().ShowPrintPreviewCategory(false);
  EXPECT_FALSE(ribbon->IsPageShown(5));
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
  EXPECT_FALSE(frame_->Bars().IsDialogBarVisible());
  EXPECT_FALSE(frame_->Bars().IsMainToolBarVisible());
  // A ribbon start does not make the classic bars only to hide them.
  EXPECT_EQ(frame_->Bars().GetMainToolBar(), nullptr);
  EXPECT_EQ(frame_->Bars().GetDialogBar(), nullptr);
  // The quick-access bar holds the stored commands (the five defaults: New, Open, Save,
  // Save As and Print Report, in this order).
  ASSERT_NE(frame_->Bars().GetQuickAccessBar(), nullptr);
  ASSERT_EQ(frame_->Bars().GetQuickAccessBar()->GetToolsCount(), 5u);
  const int defaults[] = {cmd::kFileNew2, cmd::kFileOpen2, cmd::kFileSave2, cmd::kFileSaveAs2, cmd::kFilePrintReport};
  for (size_t i = 0; i < std::size(defaults); ++i)
    EXPECT_EQ(frame_->Bars().GetQuickAccessBar()->GetToolByPos(static_cast<int>(i))->GetId(), WxCommandId(defaults[i]))
        << i;
  // A ribbon button sends its command: the joint system d from its gallery's list.
  wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, WxCommandId(32818));
  ribbon->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(frame_->GetDocument()->GetSelSystem(), kSSD);
  Settle();
  SaveWindowPicture(*frame_, "main-window-ribbon.png");
}

TEST_F(BarsGui, ClassicModeBuildsMenusToolbarAndDialogBar) {
  Open(false);
  EXPECT_EQ(frame_->Bars().GetRibbonBar(), nullptr);
  wxMenuBar* menus = frame_->GetMenuBar();
  ASSERT_NE(menus, nullptr);
  // Menu 130 (a document is open): Datei, Betonierfuge, Bearbeiten, Ansicht, Einstellungen, Hilfe.
  ASSERT_EQ(menus->GetMenuCount(), 6u);
  EXPECT_EQ(menus->GetMenuLabelText(1).utf8_string(), "Betonierfuge");
  wxMenuItem* save = menus->FindItem(WxCommandId(33039));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetHelp().utf8_string(), "Aktives Bauteil speichern.");
  // Toolbar 128, German: page setup 1144 in the ninth place.
  wxToolBar* bar = frame_->Bars().GetMainToolBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetToolsCount(), 20u);
  EXPECT_EQ(bar->GetToolByPos(8)->GetId(), 1144);
  EXPECT_EQ(bar->GetToolShortHelp(WxCommandId(33037)).utf8_string(), "Neues Bauteil");
  EXPECT_TRUE(frame_->Bars().IsMainToolBarVisible());
  EXPECT_TRUE(frame_->Bars().IsDialogBarVisible());
  // Dialog bar: the systems of the language texts, the document's system chosen; the design
  // code cannot be changed.
  wxChoice* combo = SystemCombo();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetCount(), static_cast<unsigned>(kSystemCount));
  unsigned entryOfE = 0;  // the list follows the rows
  for (const JointSystem& system : kJointSystems) {
    if (system.code == kWSE) break;
    ++entryOfE;
  }
  EXPECT_EQ(combo->GetString(entryOfE).utf8_string(), "system e");
  EXPECT_EQ(combo->GetSelection(), 0);  // the new document's first system
  EXPECT_TRUE(combo->IsEnabled());
  auto* code = dynamic_cast<wxChoice*>(frame_->Bars().GetDialogBar()->FindWindow(1018));
  ASSERT_NE(code, nullptr);
  EXPECT_FALSE(code->IsEnabled());
  EXPECT_EQ(code->GetString(0).utf8_string(), "Eurocode 2");
  // Every document window has its zoom toolbar (German: a separator after its first tool).
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_NE(child, nullptr);
  ASSERT_NE(child->ZoomToolBar, nullptr);
  EXPECT_TRUE(child->ZoomToolBar->IsShown());
  EXPECT_TRUE(child->ZoomToolBar->GetToolByPos(1)->IsSeparator());
  // The toolbar takes its strip at the right of the drawing.
  EXPECT_EQ(child->ZoomToolBar->GetRect().GetRight() + 1, child->GetClientSize().x);
  EXPECT_LE(child->GetDrawingWindow()->GetRect().GetRight(), child->ZoomToolBar->GetRect().GetLeft());
  SaveWindowPicture(*frame_, "main-window-classic.png");
}

// The last document closed, by File > Close or by its window's close box: the classic window
// shows the menus without a document (menu 128: File, View, Help), and the next document
// brings the document window's menus back.
TEST_F(BarsGui, ClosingTheLastDocumentShowsTheMenusWithoutADocument) {
  Open(false);
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"File > Close", [this] { SendCommand(*frame_, 33041); }},
      {"close box of the document window", [this] { frame_->GetActiveChildFrame()->Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(frame_->GetMenuBar()->GetMenuCount(), 6u);
    frame_->GetDocument()->SetModifiedFlag(false);
    c.close();
    Settle();
    ASSERT_EQ(frame_->GetDocument(), nullptr);
    ASSERT_NE(frame_->GetMenuBar(), nullptr);
    EXPECT_EQ(frame_->GetMenuBar()->GetMenuCount(), 3u);
    EXPECT_EQ(frame_->GetMenuBar()->FindItem(WxCommandId(33039)), nullptr);  // no Save
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  EXPECT_EQ(frame_->GetMenuBar()->GetMenuCount(), 6u);
}

// The ribbon's categories are made when they are first shown: after the start only the input
// category (which New shows) has its panels; a category the user picks is made before it
// shows, and one whose button is looked for is made then, with the labels of the interface
// language.
TEST_F(BarsGui, RibbonCategoriesAreMadeWhenFirstShown) {
  Open(true, kLanguageEnglish);
  frame_->Bars().LocalizeRibbon();
  wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar();
  ASSERT_NE(ribbon, nullptr);
  ASSERT_EQ(ribbon->GetPageCount(), 6u);
  auto panels = [ribbon](size_t page) {
    int count = 0;
    for (wxWindow* child : ribbon->GetPage(static_cast<int>(page))->GetChildren()) count += wxDynamicCast(child, wxRibbonPanel) != nullptr;
    return count;
  };
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), kCategoryInput);
  for (size_t page = 0; page < ribbon->GetPageCount(); ++page)
    EXPECT_EQ(panels(page) > 0, page == static_cast<size_t>(kCategoryInput - 1)) << page;
  // The user picks "Hilfe" (category 5): the ribbon asks first, the category is made.
  wxRibbonBarEvent changing(wxEVT_RIBBONBAR_PAGE_CHANGING, ribbon->GetId(), ribbon->GetPage(4));
  changing.SetEventObject(ribbon);
  ribbon->GetEventHandler()->ProcessEvent(changing);
  EXPECT_GT(panels(4), 0);
  // A button of the settings category, looked for: its category is made, in English.
  EXPECT_EQ(panels(3), 0);
  wxRibbonButtonBar* bar = FindRibbonButtonBar(ribbon, cmd::kInterfaceLanguageMenu);
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(panels(3), 0);
  EXPECT_EQ(frame_->Bars().GetLocalizedRibbonLabel(cmd::kInterfaceLanguageMenu).utf8_string(),
            InterfaceStrings().GetRibbonLabel(cmd::kInterfaceLanguageMenu).value_or("?"));
  // Made once: looking again makes nothing new.
  const int made = panels(3);
  EXPECT_EQ(FindRibbonButtonBar(ribbon, cmd::kInterfaceLanguageMenu), bar);
  EXPECT_EQ(panels(3), made);
  // The program's own change to the report category makes it too.
  EXPECT_EQ(panels(2), 0);
  frame_->Bars().ShowRibbonCategory(kCategorySettings);
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), kCategorySettings);
  frame_->Bars().ShowRibbonCategory(1);
  EXPECT_GT(panels(0), 0);
  Settle();
  SaveWindowPicture(*frame_, "main-window-ribbon-category-1.png");
}

TEST_F(BarsGui, RibbonPageChangesRunTheirWorkModes) {
  Open(true);
  wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar();
  ASSERT_NE(ribbon, nullptr);
  // The user picks "Ergebnisprotokoll": the ribbon tells, the report category runs.
  const int before = frame_->Bars().WorkModeRuns;
  ribbon->SetActivePage(static_cast<size_t>(2));
  wxRibbonBarEvent changed(wxEVT_RIBBONBAR_PAGE_CHANGED, ribbon->GetId(), ribbon->GetPage(2));
  changed.SetEventObject(ribbon);
  ribbon->GetEventHandler()->ProcessEvent(changed);
  EXPECT_EQ(frame_->Bars().LastWorkMode, 3);
  EXPECT_EQ(frame_->Bars().WorkModeRuns, before + 1);
  // The program shows "Einstellungen": wx tells nothing, the work mode runs all the same,
  // once as a change and once more.
  frame_->Bars().ShowRibbonCategory(4);
  EXPECT_EQ(frame_->GetActiveCategoryIndex(), 4);
  EXPECT_EQ(frame_->Bars().LastWorkMode, 4);
  EXPECT_EQ(frame_->Bars().WorkModeRuns, before + 3);
  // The active category again: once, without the report run.
  frame_->Bars().ShowRibbonCategory(4);
  EXPECT_EQ(frame_->Bars().WorkModeRuns, before + 4);
  // No category beyond the ribbon's.
  frame_->Bars().ShowRibbonCategory(9);
  EXPECT_EQ(frame_->Bars().WorkModeRuns, before + 4);
}

TEST_F(BarsGui, SevenSystemsFromTheDialogBarAndFromTheCommands) {
  Open(false);
  CMONTAKDoc* doc = frame_->GetDocument();
  wxChoice* combo = SystemCombo();
  ASSERT_NE(combo, nullptr);
  int entry = 0;  // the systems' entries in row order
  for (const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    doc->SetModifiedFlag(false);
    combo->SetSelection(entry);
    wxCommandEvent event(wxEVT_CHOICE, combo->GetId());
    event.SetInt(entry++);
    event.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(doc->GetSelSystem(), system);
    EXPECT_TRUE(doc->IsModified());  // the combo box designs the joint anew
  }
  const int commands[] = {32811, 32812, 32813, 32818, 32815, 32816, 32817};
  static_assert(std::extent_v<decltype(commands)> == kSystemCount, "one command per joint system");
  entry = 0;
  for (const JointSystemCode system : JointSystemCodes()) {
    const int command = commands[entry];
    SCOPED_TRACE(command);
    doc->SetModifiedFlag(false);
    SendCommand(*frame_, command);
    EXPECT_EQ(doc->GetSelSystem(), system);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(combo->GetSelection(), entry++);
    EXPECT_TRUE(Update(*frame_, command).checked);
    EXPECT_FALSE(Update(*frame_, commands[entry % kSystemCount]).checked);
  }
  // While printing the system combo box is disabled.
  frame_->Printing = true;
  frame_->Systems().RefreshDialogBar();
  EXPECT_FALSE(combo->IsEnabled());
  EXPECT_FALSE(Update(*frame_, 32811).enabled);
  frame_->Printing = false;
  frame_->Systems().RefreshDialogBar();
  EXPECT_TRUE(combo->IsEnabled());
}

TEST_F(BarsGui, BarCommandsSwitchTheBars) {
  Open(false);
  // Dialog bar: the switch follows.
  SendCommand(*frame_, 32804);
  EXPECT_FALSE(frame_->Bars().IsDialogBarVisible());
  EXPECT_FALSE(theApp().DialogBarShown);
  EXPECT_FALSE(Update(*frame_, 32804).checked);
  SendCommand(*frame_, 32804);
  EXPECT_TRUE(frame_->Bars().IsDialogBarVisible());
  EXPECT_TRUE(theApp().DialogBarShown);
  // Toolbar: hidden, the switch kept, so ShowBars brings it back.
  SendCommand(*frame_, 32794);
  EXPECT_FALSE(frame_->Bars().IsMainToolBarVisible());
  EXPECT_FALSE(Update(*frame_, 32794).checked);
  frame_->Bars().ShowBars();
  EXPECT_TRUE(frame_->Bars().IsMainToolBarVisible());
  // Zoom bar of the document windows.
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_NE(child, nullptr);
  SendCommand(*frame_, 32801);
  EXPECT_FALSE(child->ZoomToolBar->IsShown());
  EXPECT_FALSE(Update(*frame_, 32801).checked);
  SendCommand(*frame_, 32801);
  EXPECT_TRUE(child->ZoomToolBar->IsShown());
  // Menu bar, and back through the bars' context menu.
  SendCommand(*frame_, 32800);
  EXPECT_EQ(frame_->GetMenuBar(), nullptr);
  EXPECT_FALSE(Update(*frame_, 32800).checked);
  SendCommand(*frame_, 32800);
  EXPECT_NE(frame_->GetMenuBar(), nullptr);
  // Status bar.
  SendCommand(*frame_, 59393);
  EXPECT_FALSE(frame_->GetStatusBar()->IsShown());
  SendCommand(*frame_, 59393);
  EXPECT_TRUE(frame_->GetStatusBar()->IsShown());
}

TEST_F(BarsGui, LooksSwitchThePaletteAtOnce) {
  Open(false);
  EXPECT_EQ(theApp().Settings.ApplicationLook, 366);
  EXPECT_FALSE(Update(*frame_, 366).enabled);
  EXPECT_TRUE(Update(*frame_, 366).checked);
  MessageRecorder sink;
  SendCommand(*frame_, 361);
  EXPECT_EQ(theApp().Settings.ApplicationLook, 361);
  EXPECT_EQ(GetLookColor(1), Rgb(143, 193, 232));
  EXPECT_EQ(frame_->Bars().GetDialogBar()->GetBackgroundColour(), wxColour(143, 193, 232));
  EXPECT_TRUE(sink.questions.empty());  // no restart needed
  EXPECT_TRUE(Update(*frame_, 366).enabled);
  // Silver again: the look is kept for the next start (the tests after this one).
  SendCommand(*frame_, 366);
}

// The look chosen is kept for the next start: the window of the next run (the settings read
// again) shows it in its dialog bar and checks it in the menu. Every start showed silver (366).
TEST_F(BarsGui, TheChosenLookIsKeptForTheNextStart) {
  Open(false);
  SendCommand(*frame_, 361);
  // The end of the run writes the settings.
  frame_->GetDocument()->SetModifiedFlag(false);
  frame_->Close(true);
  Settle();
  frame_ = nullptr;
  // The next start (Open takes the log again).
  wxLog::SetActiveTarget(previousLog_);
  Open(false);
  EXPECT_EQ(theApp().Settings.ApplicationLook, 361);
  EXPECT_EQ(frame_->Bars().GetDialogBar()->GetBackgroundColour(), wxColour(143, 193, 232));
  EXPECT_TRUE(Update(*frame_, 361).checked);
  SendCommand(*frame_, 366);
}

TEST_F(BarsGui, ContextMenusOfTheBars) {
  Open(false);
  frame_->Bars().ShowContextMenu(315, wxPoint(10, 10));
  frame_->Bars().ShowContextMenu(313, wxPoint(10, 10));
  frame_->Bars().ShowContextMenu(414, wxPoint(10, 10));
  EXPECT_EQ(menus_, (std::vector<int>{315, 313, 414}));
  EXPECT_EQ(items_, 2);  // 414: edit, delete
  // A right click on a tool of the main toolbar and of the zoom toolbar, as the toolkit
  // reports it: 315 with a document (RealInputGuiTest clicks through the server).
  menus_.clear();
  for (wxToolBar* bar : {frame_->Bars().GetMainToolBar(), frame_->GetActiveChildFrame()->ZoomToolBar}) {
    wxCommandEvent right(wxEVT_TOOL_RCLICKED, bar->GetToolByPos(0)->GetId());
    right.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(right);
  }
  EXPECT_EQ(menus_, (std::vector<int>{315, 315}));
  for (int id : {128, 130}) {
    std::unique_ptr<wxMenuBar> bar(LoadMenuBar(id));
    EXPECT_NE(bar, nullptr) << id;
  }
  for (int id : {135, 313, 315, 316, 317, 327, 414}) {
    std::unique_ptr<wxMenu> menu(LoadPopupMenu(id));
    EXPECT_NE(menu, nullptr) << id;
  }
}

TEST_F(BarsGui, AcceleratorsAndEnglishRibbonLabels) {
  Open(true, kLanguageEnglish);
  // Every entry of the table is one the toolkit takes.
  const std::vector<wxAcceleratorEntry> entries = AcceleratorEntries();
  EXPECT_EQ(entries.size(), 23u);
  // Arrows, "-", "+" and the keypad's two are the document windows' (8 keys); the others,
  // F1 and F6 among them, the main window's.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), IsPlainKey), 8);
  EXPECT_TRUE(LoadAccelerators(false).IsOk());
  EXPECT_TRUE(LoadAccelerators(true).IsOk());
  frame_->Bars().LocalizeRibbon();
  wxRibbonButtonBar* bar = FindRibbonButtonBar(frame_->Bars().GetRibbonBar(), 33039);
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GetItemById(WxCommandId(33039)), nullptr);
  EXPECT_EQ(frame_->Bars().GetLocalizedRibbonLabel(33039).utf8_string(), "Save joint system");
  EXPECT_EQ(frame_->Bars().GetLocalizedRibbonLabel(33053).utf8_string(), "Print joint system");
  EXPECT_EQ(frame_->Bars().GetLocalizedRibbonLabel(33037).utf8_string(), "New joint system");
  EXPECT_EQ(frame_->Bars().GetRibbonBar()->GetPage(1)->GetLabel().utf8_string(), "Input");
  Settle();
  SaveWindowPicture(*frame_, "main-window-ribbon-english.png");
}

// The English classic interface from the English archive: English menus, prompts and
// tooltips, and the main toolbar's page-setup button sends the main window's page setup.
TEST_F(BarsGui, EnglishClassicBarsComeFromTheEnglishSet) {
  Open(false, kLanguageEnglish);
  wxMenuBar* menus = frame_->GetMenuBar();
  ASSERT_NE(menus, nullptr);
  ASSERT_EQ(menus->GetMenuCount(), 6u);
  EXPECT_EQ(menus->GetMenuLabelText(1).utf8_string(), "Concrete Joint");
  wxMenuItem* save = menus->FindItem(WxCommandId(33039));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetHelp().utf8_string(), "Save the active joint system.");
  wxToolBar* bar = frame_->Bars().GetMainToolBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetToolsCount(), 20u);
  EXPECT_EQ(bar->GetToolByPos(8)->GetId(), WxCommandId(57605));
  EXPECT_EQ(bar->GetToolShortHelp(WxCommandId(33037)).utf8_string(), "New joint system");
  int pageSetups = 0;
  frame_->Printer().ShowPageSetup = [&pageSetups] { ++pageSetups; };
  wxCommandEvent click(wxEVT_TOOL, WxCommandId(57605));
  click.SetEventObject(bar);
  frame_->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(pageSetups, 1);
  Settle();
  SaveWindowPicture(*frame_, "main-window-classic-english.png");
}

// "Updates" (33036) stands in the member category (the first), not among the help, in
// German and English, labelled "Updates" in both.
TEST_F(BarsGui, UpdatesStandsInTheMemberCategory) {
  for (const int language : {kLanguageGerman, kLanguageEnglish}) {
    SCOPED_TRACE(language == kLanguageEnglish ? "English" : "German");
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
      wxLog::SetActiveTarget(previousLog_);  // Open takes it again
    }
    Open(true, language);
    frame_->Bars().LocalizeRibbon();
    wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(RibbonPageOfCommand(*ribbon, WxCommandId(cmd::kUpdates)), 0);
    EXPECT_NE(FindRibbonButtonBar(ribbon, cmd::kUpdates), nullptr);
    EXPECT_EQ(InterfaceStrings().GetRibbonLabel(cmd::kUpdates).value_or(""), "Updates");
    if (language == kLanguageEnglish) {
      EXPECT_EQ(frame_->Bars().GetLocalizedRibbonLabel(cmd::kUpdates).utf8_string(), "Updates");
    }
    frame_->Bars().ShowRibbonCategory(1);
    Settle();
    SaveWindowPicture(*frame_, language == kLanguageEnglish ? "ribbon-member-en.png" : "ribbon-member-de.png");
  }
}

// The dialog bar names the design code by its title, and its box shows the code's row: SIA
// its own, every other code (Eurocode with a national annex) Eurocode's; never a row the box
// does not have.
TEST_F(BarsGui, DialogBarShowsTheDesignCodesTitle) {
  Open(false);
  const char* names[] = {"DIN EN 1992-1-1 + NA (Deutschland)", "SIA 262 (Schweiz)", "\xC3\x96NORM B 1992-1-1 (\xC3\x96sterreich)",
                         "PN-EN 1992-1-1 (Polen)", "EN 1992-1-1"};
  for (unsigned n = 0; n < 5; ++n) theApp().Texts[37 + n].SetText(names[n], kLanguageGerman);
  const struct {
    int code;
    const char* title;
    int row;
  } cases[] = {
      {0, "EN 1992-1-1 / DIN EN 1992-1-1 + NA (Deutschland)", 0},
      {1, "SIA 262 (Schweiz)", 1},
      {2, "\xC3\x96NORM B 1992-1-1 (\xC3\x96sterreich)", 0},
      {3, "PN-EN 1992-1-1 (Polen)", 0},
      {4, "DIN EN 1992-1-1 + NA (Deutschland)", 0},
      {7, "EN 1992-1-1 / DIN EN 1992-1-1 + NA (Deutschland)", 0},
  };
  auto* title = dynamic_cast<wxStaticText*>(frame_->Bars().GetDialogBar()->FindWindow(1016));
  auto* box = dynamic_cast<wxChoice*>(frame_->Bars().GetDialogBar()->FindWindow(1018));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(box, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    theApp().Settings.DesignCode = c.code;
    frame_->Systems().RefreshDialogBar();
    EXPECT_EQ(title->GetLabel().utf8_string(), c.title);
    ASSERT_EQ(box->GetCount(), 2u);
    EXPECT_EQ(box->GetSelection(), c.row);
  }
  theApp().Settings.DesignCode = 0;
  frame_->Systems().RefreshDialogBar();
  Settle();
  SaveWindowPicture(*frame_->Bars().GetDialogBar(), "dialog-bar-code-title.png");
}

// A window narrower than the dialog bar's controls: the bar keeps every control at its full
// width (the joint-system box does not shrink to "…") and scrolls sideways to reach them;
// a wide window needs no scrolling.
TEST_F(BarsGui, TheDialogBarScrollsWhenNarrowerThanItsControls) {
  Open(false);
  theApp().Texts[37].SetText("DIN EN 1992-1-1 + NA (Deutschland)", kLanguageGerman);
  theApp().Texts[41].SetText("EN 1992-1-1", kLanguageGerman);
  frame_->Systems().RefreshDialogBar();
  auto* bar = dynamic_cast<wxScrolledWindow*>(frame_->Bars().GetDialogBar());
  ASSERT_NE(bar, nullptr);
  wxChoice* systems = SystemCombo();
  ASSERT_NE(systems, nullptr);
  const int needed = bar->GetSizer()->CalcMin().x;
  const int systemsWidth = systems->GetBestSize().x;
  for (const int width : {1280, 700}) {
    SCOPED_TRACE(width);
    frame_->SetSize(width, 600);
    Settle();
    ASSERT_EQ(frame_->GetSize().x, width);
    const int shown = bar->GetClientSize().x;
    EXPECT_GE(bar->GetVirtualSize().x, needed);
    EXPECT_GE(systems->GetSize().x, systemsWidth);  // never squeezed
    EXPECT_EQ(bar->HasScrollbar(wxHORIZONTAL), needed > shown) << needed << " needed, " << shown << " shown";
    // Scrolled to its end, the bar shows the joint-system box whole.
    bar->Scroll(bar->GetVirtualSize().x, 0);
    Settle();
    const wxRect box(bar->ScreenToClient(systems->GetScreenPosition()), systems->GetSize());
    EXPECT_GE(box.GetLeft(), 0);
    EXPECT_LE(box.GetRight(), shown);
    SaveWindowPicture(*frame_, "dialog-bar-" + std::to_string(width) + ".png");
    bar->Scroll(0, 0);
  }
  EXPECT_GT(needed, 700);  // the test's narrow window is narrower than the controls
}

TEST_F(BarsGui, AChangedInterfaceModeAsksForTheRestart) {
  Open(true);
  theApp().Texts[192].SetText("Jetzt neu starten?", kLanguageGerman);
  std::vector<std::vector<std::string>> started;
  frame_->StartProcess = [&started](const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return false;  // the program does not start: this one runs on
  };
  MessageRecorder sink;
  // No: nothing starts.
  EXPECT_FALSE(frame_->Bars().AskRestart());
  EXPECT_EQ(sink.questions, std::vector<std::string>{"Jetzt neu starten?"});
  EXPECT_TRUE(started.empty());
  // Yes: the program is started again with the switch of the interface language.
  sink.answer = true;
  EXPECT_FALSE(frame_->Bars().AskRestart());
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].back(), "-de");
}

TEST_F(BarsGui, InputPagesFollowTheSystemWithTheDialogBarHidden) {
  Open(false);
  SendCommand(*frame_, 32804);
  ASSERT_FALSE(frame_->Bars().IsDialogBarVisible());
  SendCommand(*frame_, 32817);  // corbel: the corbel page, no shear page
  EXPECT_EQ(frame_->Sheets().GetSheetPages(), (InputPages{true, false}));
  SendCommand(*frame_, 32813);  // case c: the system page and the shear page
  EXPECT_EQ(frame_->Sheets().GetSheetPages(), (InputPages{false, true}));
  SendCommand(*frame_, 32811);  // case a: the system page only
  EXPECT_EQ(frame_->Sheets().GetSheetPages(), (InputPages{false, false}));
}

// The tabs the ribbon draws for its categories (wxRibbonBar keeps them to itself).
struct RibbonTabs : wxRibbonBar {
  static const wxRibbonPageTabInfoArray& Of(const wxRibbonBar& bar) { return bar.*(&RibbonTabs::m_pages); }
};

// Every category's tab shows its whole name at the common window sizes, in English and German,
// and a category whose text the language file lacks keeps the name it has (five blank tabs
// were drawn when none was found).
TEST_F(BarsGui, EveryCategoryTabShowsItsWholeName) {
  struct Case {
    int language;
    bool texts;  // the language file's texts, or the fixture's few (only "Input" of the categories)
  };
  const Case cases[] = {{kLanguageEnglish, true}, {kLanguageGerman, true}, {kLanguageEnglish, false}};
  const wxSize sizes[] = {{1280, 700}, {1024, 768}, {1366, 768}, {800, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language == kLanguageEnglish ? "English" : "German") +
                 (c.texts ? "" : ", the category texts missing"));
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
      wxLog::SetActiveTarget(previousLog_);  // Open takes it again
    }
    Open(true, c.language, c.texts);
    wxRibbonBar* bar = frame_->Bars().GetRibbonBar();
    ASSERT_NE(bar, nullptr);
    for (const wxSize& size : sizes) {
      SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
      frame_->SetSize(size);
      Settle();
      ASSERT_EQ(frame_->GetSize(), size);
      wxClientDC dc(bar);
      dc.SetFont(bar->GetFont());
      std::vector<std::string> labels;
      const wxRibbonPageTabInfoArray& tabs = RibbonTabs::Of(*bar);
      for (size_t i = 0; i < tabs.GetCount(); ++i) {
        const wxRibbonPageTabInfo& tab = tabs.Item(i);
        if (!tab.shown) continue;
        const wxString label = tab.page->GetLabel();
        labels.push_back(label.utf8_string());
        EXPECT_FALSE(label.empty()) << "a tab without a name";
        // At its full width, the name within it, the tab within the bar.
        EXPECT_GE(tab.rect.width, tab.ideal_width) << label;
        EXPECT_GT(tab.rect.width, dc.GetTextExtent(label).x) << label;
        EXPECT_LE(tab.rect.GetRight(), bar->GetClientSize().x) << label;
      }
      ASSERT_EQ(labels.size(), 5u);
      const bool english = c.language == kLanguageEnglish;
      EXPECT_EQ(labels[1], english ? "Input" : "Eingabe");
      EXPECT_EQ(labels[4], english && c.texts ? "Help" : "Hilfe");
    }
    SaveWindowPicture(*frame_, std::string("ribbon-tabs-") + (c.language == kLanguageEnglish ? "en" : "de") +
                                   (c.texts ? "" : "-no-texts") + ".png");
  }
}

// At 800 × 600 the main window stays usable in both interfaces: the bars span the whole
// window (every category of the ribbon shows its whole name), the input pane leaves the
// drawing most of the width and can be narrowed further; its pages then scroll sideways.
TEST_F(BarsGui, AtEightHundredBySixHundredTheWindowStaysUsable) {
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
      wxLog::SetActiveTarget(previousLog_);  // Open takes it again
    }
    Open(ribbon);
    frame_->SetSize(800, 600);
    Settle();
    frame_->ShowInputSheet();
    Settle();
    const int width = frame_->GetClientSize().x;
    if (wxRibbonBar* bar = frame_->Bars().GetRibbonBar()) {
      EXPECT_EQ(bar->GetSize().x, width);
      // The room the tabs need at their full width (wxRibbonBar's own sum).
      wxRibbonArtProvider* art = bar->GetArtProvider();
      wxClientDC dc(bar);
      // The bar keeps 50 pixels left of its tabs and 20 right of them, 20 more for each of
      // its toggle and help buttons.
      int needed = 50 + 20 + 2 * 20;
      int shown = 0;
      for (size_t i = 0; i < bar->GetPageCount(); ++i) {
        if (!bar->IsPageShown(i)) continue;
        int ideal = 0, smallBegin = 0, smallMust = 0, minimum = 0;
        wxRibbonPage* page = bar->GetPage(static_cast<int>(i));
        art->GetBarTabWidth(dc, bar, page->GetLabel(), wxNullBitmap, &ideal, &smallBegin, &smallMust, &minimum);
        needed += ideal;
        ++shown;
      }
      needed += (shown - 1) * art->GetMetric(wxRIBBON_ART_TAB_SEPARATION_SIZE);
      EXPECT_LE(needed, bar->GetSize().x);
    }
    if (wxWindow* dialogBar = frame_->Bars().GetDialogBar(); dialogBar && dialogBar->IsShown()) {
      EXPECT_GE(dialogBar->GetSize().x, width - 2);  // within its border
    }
    CPropSheetPane* pane = frame_->Sheets().m_inputSheet.GetPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsShown());
    EXPECT_LE(pane->GetSize().x, width / 2);
    SaveWindowPicture(*frame_, ribbon ? "small-screen-ribbon-pane.png" : "small-screen-classic-pane.png");
    wxAuiPaneInfo& info = frame_->GetAuiManager().GetPane(pane);
    EXPECT_LE(info.min_size.x, CScrollDockablePane::kMinPaneWidth);
    // Narrowed to its least, as dragging its edge does: the pages keep their width and
    // scroll sideways.
    wxAuiManager& panes = frame_->GetAuiManager();
    const std::string layout = panes.SavePerspective().utf8_string();
    const std::regex leftDock(R"(dock_size\(4,1,0\)=\d+)");
    ASSERT_TRUE(std::regex_search(layout, leftDock)) << layout;
    const std::string narrowed =
        std::regex_replace(layout, leftDock, "dock_size(4,1,0)=" + std::to_string(CScrollDockablePane::kMinPaneWidth));
    ASSERT_TRUE(panes.LoadPerspective(wxString::FromUTF8(narrowed), true));
    Settle();
    EXPECT_LE(pane->GetSize().x, CScrollDockablePane::kMinPaneWidth + 10);
    wxWindow* sheet = frame_->Sheets().m_inputSheet.GetWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_GE(sheet->GetSize().x, sheet->GetBestSize().x);
    EXPECT_GT(pane->GetVirtualSize().x, pane->GetClientSize().x);
    SaveWindowPicture(*frame_, ribbon ? "small-screen-ribbon.png" : "small-screen-classic.png");
  }
}
