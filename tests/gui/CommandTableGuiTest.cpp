// The command table against the resources: every command of the menus, ribbon and toolbars
// of both resource sets has a row and a handler, and every enabled command with a handler
// changes something one can see when the frame runs it on an open document.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toolbar.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "GuiTesting.h"
#include "../ScratchFolder.h"
#include "app/CommandStrings.h"
#include "document/MONTAKDoc.h"
#include "document/UserTexts.h"
#include "drawing/DrawUserTxt.h"
#include "view/MONTAKView.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandTable.h"
#include "ui/SystemCommands.h"

namespace {

namespace fs = std::filesystem;

// The command ids of the menus, ribbon buttons and tools of one XRC folder.
std::set<int> CommandsOfResources(const fs::path& folder) {
  std::set<int> ids;
  const std::regex item(R"re(<object class="(wxMenuItem|button|tool)" name="([0-9]+)")re");
  for (const char* file : {"menus.xrc", "ribbon.xrc", "toolbars.xrc"}) {
    std::ifstream in(folder / file);
    EXPECT_TRUE(in) << (folder / file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xrc = text.str();
    for (std::sregex_iterator it(xrc.begin(), xrc.end(), item), end; it != end; ++it) ids.insert(std::stoi((*it)[2]));
  }
  return ids;
}

struct ResourceSetCase {
  const char* name;
  const char* folder;  // below the source folder
  size_t commands;     // distinct command ids of its menus, ribbon and toolbars
};
const ResourceSetCase kResourceSets[] = {
    // One per joint system's command and 94 others.
    {"German, built in", "program/ui/resources", kSystemCount + 94u},
    {"English archive", "resources-en/xrc", kSystemCount + 94u},
};

// Commands of the resources that nothing handles today: they show, and do nothing.
const std::set<int> kNoHandlerToday = {
    cmd::kPopupClose,          // the pop-up window's own close button; the menu item does nothing
    cmd::kInterfaceLanguageMenu, cmd::kDesignCodeMenu, cmd::kReportLanguageMenu,
    cmd::kRecentList,          // the ribbon's lists open by their arrow
    cmd::kRibbonsOrToolbars,   // shows the interface mode only
};

bool HasHandler(const CommandRow& row) {
  return row.run || row.target == CommandTarget::kActiveWindow || row.target == CommandTarget::kJointSystem;
}

TEST(CommandTableTest, IdsAreUniqueAndNamed) {
  std::set<int> seen;
  for (const CommandRow& row : CommandTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    EXPECT_NE(std::string(row.name), "");
    EXPECT_EQ(FindCommandRow(row.id), &row);
  }
}

// Each joint system's command (ui/SystemCommands.h, one per row of the registry) has its row,
// handled as a system's: a new system's command is not left without one.
TEST(CommandTableTest, EverySystemCommandHasARow) {
  for (const ui::SystemCommand& system : ui::kSystemCommands) {
    SCOPED_TRACE(system.glyph);
    const CommandRow* row = FindCommandRow(system.command);
    ASSERT_NE(row, nullptr) << "no row for command " << system.command;
    EXPECT_EQ(row->target, CommandTarget::kJointSystem);
  }
}

// Each joint system's command is offered where the others are: in the menus of both resource
// sets and with its prompt and label in both command string tables. A new system's command
// that lacks one is named with what it lacks.
TEST(CommandTableTest, EverySystemCommandIsInTheMenusAndStringTables) {
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const fs::path source(MONTAK_SOURCE_DIR);
  for (const ui::SystemCommand& system : ui::kSystemCommands) {
    const std::string id = std::to_string(system.command);
    for (const ResourceSetCase& set : kResourceSets) {
      const std::string menus = read(source / set.folder / "menus.xrc");
      EXPECT_NE(menus.find("<object class=\"wxMenuItem\" name=\"" + id + "\""), std::string::npos)
          << "system " << ::testing::PrintToString(system.system) << ": command " << id << " has no menu item in " << set.folder << "/menus.xrc";
    }
    for (const char* table : {"resources-en/strings.txt", "program/app/CommandStrings.de.txt"}) {
      const std::string strings = read(source / table);
      EXPECT_TRUE(strings.starts_with(id + "\t") || strings.find("\n" + id + "\t") != std::string::npos)
          << "system " << ::testing::PrintToString(system.system) << ": command " << id << " has no strings in " << table;
    }
  }
}

TEST(CommandTableTest, EveryResourceCommandHasARowAndAHandler) {
  for (const ResourceSetCase& set : kResourceSets) {
    SCOPED_TRACE(set.name);
    const std::set<int> ids = CommandsOfResources(fs::path(MONTAK_SOURCE_DIR) / set.folder);
    EXPECT_EQ(ids.size(), set.commands);
    for (int id : ids) {
      const CommandRow* row = FindCommandRow(id);
      ASSERT_NE(row, nullptr) << "no row for command " << id;
      if (kNoHandlerToday.count(id)) continue;
      EXPECT_TRUE(HasHandler(*row)) << row->name << " (" << id << ") has no handler";
    }
  }
}

// The accelerators of both language sets are bound from the rows: each key's command has a
// row, so that no key is lost.
TEST(CommandTableTest, EveryAcceleratorHasARow) {
  std::ifstream file(fs::path(MONTAK_SOURCE_DIR) / "resources-en/strings.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  CommandStrings english;
  std::string error;
  ASSERT_TRUE(english.Read(text.str(), error)) << error;
  struct Case {
    const char* name;
    const CommandStrings& set;
    size_t keys;
  };
  const Case cases[] = {{"German, built in", BuiltInCommandStrings(), 24}, {"English archive", english, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.set.GetAccelerators().size(), c.keys);
    for (const Accelerator& accelerator : c.set.GetAccelerators())
      EXPECT_NE(FindCommandRow(accelerator.Command), nullptr) << accelerator.Keys << " " << accelerator.Command;
  }
}

// Records each modal dialog and closes it at once (Cancel).
class DialogRecorder : public wxModalDialogHook {
public:
  DialogRecorder() { Register(); }
  ~DialogRecorder() override { Unregister(); }
  int shown = 0;

protected:
  int Enter(wxDialog*) override {
    ++shown;
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// What a command can change that one sees.
struct Observed {
  bool modified = false;
  JointSystemCode system = JointSystemCode::kNone;
  int drawings = 0, designRuns = 0;
  int children = 0;
  wxWindow* active = nullptr;
  int topWindows = 0;
  double zoom = 0.0;
  DisplayFlags display;
  bool directInput = false;
  int look = 0;
  bool menuBar = false, toolBar = false, dialogBar = false, statusBar = false;
  int reportLanguage = 0;
  int category = -1;
  bool zoomBar = false;
  bool inputSheet = false, reportFormatSheet = false, textSheet = false;
  wxSize clipboardPicture;             // the picture on the clipboard; 0 × 0 without one
  std::vector<std::string> htmlPages;  // the pages of the program's HTML windows (help, licence)
  bool operator==(const Observed&) const = default;
};

// The size of the picture on the clipboard; 0 × 0 when it holds none.
wxSize ClipboardPicture() {
  wxClipboardLocker clipboard;
  wxBitmapDataObject picture;
  if (!clipboard || !wxTheClipboard->IsSupported(picture.GetFormat()) || !wxTheClipboard->GetData(picture))
    return wxSize();
  return picture.GetBitmap().GetSize();
}

// The report views of the top-level windows other than the main window: the program's own
// HTML windows (StartProgram's help and licence pages).
std::vector<CBrowserView*> HtmlWindows(CMainFrame& frame) {
  std::vector<CBrowserView*> views;
  for (wxWindow* top : wxTopLevelWindows)
    if (top != &frame && !top->IsBeingDeleted())
      for (wxWindow* child : top->GetChildren())
        if (auto* view = dynamic_cast<CBrowserView*>(child)) views.push_back(view);
  return views;
}

Observed Observe(CMainFrame& frame) {
  Observed o;
  if (CMONTAKDoc* doc = frame.GetDocument()) {
    o.modified = doc->IsModified();
    o.system = doc->GetSelSystem();
    o.drawings = doc->GetDrawings().GetCount();
    o.designRuns = doc->GetDesignRunCount();
    o.display = doc->CurrentDisplay;
    o.reportLanguage = doc->Report.Language;
  }
  o.children = static_cast<int>(frame.GetChildFrames().size());
  o.active = frame.GetActiveChildFrame();
  o.topWindows = static_cast<int>(wxTopLevelWindows.GetCount());
  if (CMONTAKView* view = frame.GetActiveDrawingView())
    if (const Zoom* zoom = view->GetCurrentZoom()) o.zoom = zoom->Factor;
  o.directInput = theApp().View.DirectInput;
  o.look = theApp().Settings.ApplicationLook;
  o.menuBar = frame.GetMenuBar() != nullptr;
  o.toolBar = frame.Bars().IsMainToolBarVisible();
  o.dialogBar = frame.Bars().IsDialogBarVisible();
  o.statusBar = frame.GetStatusBar() && frame.GetStatusBar()->IsShown();
  o.category = frame.GetActiveCategoryIndex();
  if (CChildFrame* child = frame.GetActiveChildFrame())
    o.zoomBar = child->ZoomToolBar && child->ZoomToolBar->IsShown();
  o.inputSheet = frame.Sheets().m_inputSheet.IsPaneShown();
  o.reportFormatSheet = frame.Sheets().m_reportFormatSheet.IsPaneShown();
  o.textSheet = frame.Sheets().m_textSheet.IsPaneShown();
  o.clipboardPicture = ClipboardPicture();
  for (CBrowserView* view : HtmlWindows(frame)) o.htmlPages.push_back(view->GetPageUri());
  return o;
}

bool Enabled(CMainFrame& frame, int command) {
  wxUpdateUIEvent update(WxCommandId(command));
  update.SetEventObject(&frame);
  frame.GetEventHandler()->ProcessEvent(update);
  return !update.GetSetEnabled() || update.GetEnabled();
}

// Commands the walk leaves out, each for its reason: they end or restart the program, or
// close the document the walk runs on; One window has nothing to close in the walk's one
// drawing window, already zoomed to the whole drawing.
const std::set<int> kNotDriven = {
    cmd::kAppExit,         cmd::kFileClose2,       cmd::kLanguageGerman,
    cmd::kLanguageEnglish, cmd::kLanguageCroatian, cmd::kWindowOne,
};

// Commands that show enabled and change nothing one sees today.
const std::set<int> kDoNothingToday = {
    cmd::kSystemMenu,          // the joint-system menu: its items do the work
};

class CommandTableFrameTest : public EnglishClassicFrameTest {};

TEST_F(CommandTableFrameTest, EveryEnabledCommandChangesWhatOneSees) {
  // A folder of this run alone (runs of other checkouts may walk at the same time).
  const fs::path scratch = ScratchPath("command-table");
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  int written = 0;
  int asked = 0;  // file dialogs and viewers the frame asked for
  auto nextFile = [&](const char* extension) {
    return (scratch / ("file" + std::to_string(++written) + extension)).string();
  };
  frame_->AskPath = [&](bool save) {
    ++asked;
    return save ? nextFile(".mtk") : std::string();
  };
  frame_->DxfDialog = [&](const std::string&) { return nextFile(".dxf"); };
  frame_->Printer().AskPdfPath = [&](const std::string&) { return nextFile(".pdf"); };
  frame_->Reports().OpenInWriter = [&](const std::string&) { return ++asked, true; };
  frame_->Reports().StartBrowser = [&](const std::string&, const std::string&) { return ++asked, true; };
  frame_->StartProcess = [](const std::vector<std::string>&) { return false; };
  frame_->Updates().OpenUpdateAddress = [](const std::string&) { return true; };
  theApp().HasMainWindow = true;  // as the program has it once its main window is up
  MessageRecorder messages;
  DialogRecorder dialogs;
  // The windows a command opens beside the main window (help and licence pages, the report's
  // print preview) close again, and the clipboard is emptied, before the next command.
  auto closeOtherWindows = [&] {
    std::vector<wxWindow*> others;
    for (wxWindow* top : wxTopLevelWindows)
      if (top != frame_.get() && !top->IsBeingDeleted() && top->IsShown()) others.push_back(top);
    for (wxWindow* top : others) top->Close(true);
    Settle();
  };
  auto emptyClipboard = [] {
    wxClipboardLocker clipboard;
    if (!!clipboard) wxTheClipboard->Clear();
  };
  emptyClipboard();

  const std::set<int> ids = CommandsOfResources(fs::path(MONTAK_SOURCE_DIR) / "resources-en/xrc");
  std::vector<std::string> silent;
  for (int id : ids) {
    const CommandRow* row = FindCommandRow(id);
    if (!row || !row->run || kNotDriven.count(id) || !frame_ || !frame_->GetDocument()) continue;
    SCOPED_TRACE(row->name);
    if (id == cmd::kRecentFile1) {
      // The first recent file is a document of another joint system, never the one open
      // (the walk's own saves put that one first).
      const std::string other = nextFile(".mtk");
      CMONTAKDoc copy(nullptr);
      JointSystemCode another = FirstJointSystem();
      for (const JointSystemCode system : JointSystemCodes())
        if (another == frame_->GetDocument()->GetSelSystem()) another = system;
      copy.SelectJointSystem(another, SystemSelection::kView);
      ASSERT_TRUE(copy.OnSaveDocument(other));
      theApp().RecentFiles.Add(other);
    }
    if (!Enabled(*frame_, id)) continue;
    // Edit text and Delete text act on the selected user text: one is placed for them.
    if (id == cmd::kTextEdit || id == cmd::kTextDelete) {
      TextPageValues text;
      text.content = "walk";
      DrawUserTxt* placed = ApplyTextPage(*frame_->GetDocument(), text, nullptr);
      ASSERT_NE(placed, nullptr);
      placed->Selected = true;
      Settle();
    }
    const Observed before = Observe(*frame_);
    const int dialogsBefore = dialogs.shown;
    const size_t messagesBefore = messages.infos.size() + messages.warnings.size() + messages.questions.size();
    const int filesBefore = written;
    const int askedBefore = asked;
    SendCommand(*frame_, id);
    Settle();
    const bool changed = !(Observe(*frame_) == before) || dialogs.shown != dialogsBefore || written != filesBefore || asked != askedBefore ||
                         messages.infos.size() + messages.warnings.size() + messages.questions.size() != messagesBefore;
    if (!changed) silent.push_back(std::to_string(id) + " " + row->name);
    EXPECT_EQ(changed, !kDoNothingToday.count(id)) << row->name << " (" << id << ")";
    // Back to one drawing window for the next command.
    frame_->Printer().ClosePrintPreview();
    frame_->Reports().CloseReportWindows();
    frame_->HidePropertySheets();
    closeOtherWindows();
    emptyClipboard();
    Settle();
  }
  for (const std::string& name : silent) std::printf("[ silent   ] %s\n", name.c_str());
  fs::remove_all(scratch);
}

}  // namespace
