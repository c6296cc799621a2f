// The classic menu bar hidden and brought back with the mouse, through the X server (xdotool),
// with a window manager on the display, in a process and on a display of its own (RealInput.h).
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <string>
#include <vector>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {

class MenuBarRealInputGui : public WithWindowManager<::testing::Test> {};

// View > Menu Bar unticked leaves the classic window without its menus; a right click on a bar
// (a tool of the main toolbar, the dialog bar's free space, the zoom toolbar) opens the bars'
// menu, whose Menu Bar brings the menu bar back, with a document and after the last one closed.
TEST_F(MenuBarRealInputGui, ARightClickOnABarBringsBackTheHiddenMenuBar) {
  if (RanInAProcessOfItsOwn()) return;
  ResetApp();
  UseLanguage(kLanguageEnglish);
  theApp().Settings.RibbonMode = false;
  wxWeakRef<CMainFrame> frame = new CMainFrame();
  // The menu the click opened: its id and whether it offers Menu Bar, unticked.
  struct Opened {
    int id;
    bool offersMenuBar;
  };
  std::vector<Opened> opened;
  frame->Bars().PopupContextMenu = [&opened](wxMenu& menu, int id, const wxPoint&) {
    const wxMenuItem* item = menu.FindItem(WxCommandId(cmd::kMenuBar));
    opened.push_back({id, item != nullptr});
  };
  frame->SetSize(1280, 760);
  frame->Show();
  frame->Raise();
  ASSERT_TRUE(WaitFor([&frame] { return frame->IsActive(); }, 30));
  ASSERT_TRUE(frame->NewDocument());
  Settle();
  ASSERT_NE(frame->GetMenuBar(), nullptr);

  wxToolBar* toolBar = frame->Bars().GetMainToolBar();
  wxWindow* dialogBar = frame->Bars().GetDialogBar();
  ASSERT_NE(toolBar, nullptr);
  ASSERT_NE(dialogBar, nullptr);
  ASSERT_NE(frame->GetActiveChildFrame(), nullptr);
  wxWindow* zoomBar = frame->GetActiveChildFrame()->ZoomToolBar;
  ASSERT_NE(zoomBar, nullptr);
  struct Place {
    const char* name;
    wxWindow* bar;
    wxPoint at;  // in the bar's client area
  };
  // With the menu bar hidden: right-clicks the place and chooses Menu Bar in the menu that
  // opened, which must be the given one.
  auto bringBack = [&frame, &opened](const Place& place, int menu) {
    SCOPED_TRACE(place.name);
    ASSERT_EQ(frame->GetMenuBar(), nullptr);
    opened.clear();
    const wxPoint screen = place.bar->ClientToScreen(place.at);
    XdoTool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 3");
    ASSERT_TRUE(WaitFor([&opened] { return !opened.empty(); }, 20));
    EXPECT_EQ(opened.front().id, menu);
    ASSERT_TRUE(opened.front().offersMenuBar);
    // Menu Bar chosen in that menu.
    ASSERT_TRUE(SendCommand(*frame, cmd::kMenuBar));
    Settle();
    EXPECT_NE(frame->GetMenuBar(), nullptr);
  };
  const Place withDocument[] = {
      {"first tool of the main toolbar", toolBar, wxPoint(12, toolBar->GetSize().y / 2)},
      {"free space of the dialog bar", dialogBar, wxPoint(dialogBar->GetSize().x - 300, 5)},
      {"zoom toolbar", zoomBar, wxPoint(10, 10)},
  };
  auto hide = [&frame] {
    ASSERT_TRUE(SendCommand(*frame, cmd::kMenuBar));
    Settle();
  };
  for (const Place& place : withDocument) {
    hide();
    bringBack(place, 315);
  }

  // Without a document the bars open the file menu, which offers Menu Bar too: the menu bar
  // hidden while the last document was open comes back after it closed, and it can be
  // hidden again there.
  hide();
  frame->GetDocument()->SetModifiedFlag(false);
  ASSERT_TRUE(frame->CloseDocument());
  Settle();
  ASSERT_EQ(frame->GetDocument(), nullptr);
  ASSERT_TRUE(frame->Bars().IsMainToolBarVisible());
  ASSERT_TRUE(frame->Bars().IsDialogBarVisible());
  const Place withoutDocument[] = {
      {"first tool of the main toolbar, no document", toolBar, wxPoint(12, toolBar->GetSize().y / 2)},
      {"free space of the dialog bar, no document", dialogBar, wxPoint(dialogBar->GetSize().x - 300, 5)},
  };
  bringBack(withoutDocument[0], 316);
  hide();
  bringBack(withoutDocument[1], 316);
  frame->Close(true);
  Settle();
  ResetApp();
}

}  // namespace
