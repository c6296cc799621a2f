// The scrolling docking pane and the modeless dialog base docked in it.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "app/MONTAK.h"
#include "ui/DlgEx.h"
#include "ui/GripperDockArt.h"
#include "input/DockScrollPane.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {
// A dialog of a fixed size.
class FixedDlg : public CDlgEx {
public:
  FixedDlg(CMainFrame* owner) : CDlgEx(owner, "Projekt") {}
  wxSize GetDialogSize() const override { return wxSize(300, 600); }
};
}  // namespace

TEST(ScrollPane, WheelNotchScrollsAsFarUpAsDown) {
  struct Row {
    const char* name;
    int delta, lines, line, page, expected;
  };
  const Row rows[] = {
      {"three lines down", -120, 3, 10, 100, 30},
      {"three lines up", 120, 3, 10, 100, -30},
      {"one line down", -120, 1, 10, 100, 10},
      {"one line up, not a page", 120, 1, 10, 100, -10},
      {"twenty lines down: one page", -120, 20, 10, 100, 100},
      {"twenty lines up: one page too", 120, 20, 10, 100, -100},
      {"page setting down", -120, -1, 10, 100, 100},
      {"page setting up", 120, -1, 10, 100, -100},
      {"half notch rounds", -60, 3, 10, 100, 20},  // MulDiv(60, 3, 120) = 1.5 → 2 lines
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CScrollDockablePane::WheelScrollAmount(row.delta, row.lines, row.line, row.page), row.expected);
  }
}

TEST(ScrollPane, PageAndLineFollowTheTotal) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pane");
  auto* pane = new CScrollDockablePane(frame);
  EXPECT_EQ(pane->GetPageSize(), wxSize(100, 100));
  EXPECT_EQ(pane->GetLineSize(), wxSize(10, 10));
  pane->SetScrollSizes(wxSize(95, 95));
  EXPECT_EQ(pane->GetPageSize(), wxSize(9, 9));
  EXPECT_EQ(pane->GetLineSize(), wxSize(0, 0));
  pane->SetScrollSizes(wxSize(1000, 2000), wxSize(50, 0), wxSize(0, 7));
  EXPECT_EQ(pane->GetPageSize(), wxSize(50, 200));
  EXPECT_EQ(pane->GetLineSize(), wxSize(5, 7));
  // Scrolled down, a resize returns the contents to the origin.
  frame->SetClientSize(200, 200);
  frame->Show();
  Settle();
  pane->ScrollToPosition(wxPoint(0, 5000));  // held at the limit
  EXPECT_EQ(pane->GetScrollPosition().y, 2000 - pane->GetClientSize().y);
  EXPECT_TRUE(pane->OnScrollBy(wxSize(0, -100), true));
  EXPECT_FALSE(pane->OnScrollBy(wxSize(0, 0), true));
  frame->SetClientSize(250, 150);
  Settle();
  EXPECT_EQ(pane->GetScrollPosition(), wxPoint(0, 0));
  frame->Destroy();
  Settle();
}

// The wheel over a list the user only passes while scrolling moves the pane, not the list's
// choice (the list does not have the focus).
TEST(ScrollPane, TheWheelOverAnUnfocusedListScrollsThePane) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pane");
  auto* pane = new CScrollDockablePane(frame);
  auto* content = new wxPanel(pane, wxID_ANY, wxPoint(0, 0), wxSize(200, 2000));
  auto* list = new wxChoice(content, wxID_ANY, wxPoint(10, 10));
  list->Append("C20/25");
  list->Append("C25/30");
  list->SetSelection(0);
  pane->SetScrollSizes(wxSize(200, 2000));
  pane->KeepWheelFromLists(*pane);
  frame->SetClientSize(200, 200);
  frame->Show();
  Settle();
  ASSERT_EQ(pane->GetScrollPosition().y, 0);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 3;
  wheel.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(wheel);
  EXPECT_GT(pane->GetScrollPosition().y, 0);
  EXPECT_EQ(list->GetSelection(), 0);
  frame->Destroy();
  Settle();
}

TEST(DialogBase, DocksAtTheLeftAndASecondCreateReplacesItsPane) {
  ResetApp();
  auto* frame = new CMainFrame();
  frame->Show();
  Settle();
  auto* dialog = new FixedDlg(frame);
  CDlgEx withoutOwner(nullptr, "x");
  EXPECT_FALSE(withoutOwner.Create());
  ASSERT_TRUE(dialog->Create());
  Settle();
  wxAuiManager& panes = frame->GetAuiManager();
  const size_t count = panes.GetAllPanes().GetCount();
  CScrollDockablePane* first = dialog->GetHostingPane();
  ASSERT_NE(first, nullptr);
  wxAuiPaneInfo& info = panes.GetPane(first);
  ASSERT_TRUE(info.IsOk());
  EXPECT_EQ(info.caption, "Projekt");
  EXPECT_EQ(info.dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_TRUE(info.IsShown());
  EXPECT_TRUE(info.HasCloseButton());
  EXPECT_TRUE(info.HasGripper());
  EXPECT_TRUE(info.IsLeftDockable());
  EXPECT_TRUE(info.IsRightDockable());
  EXPECT_FALSE(info.IsTopDockable());
  EXPECT_FALSE(info.IsBottomDockable());
  EXPECT_EQ(first->GetTotalSize(), wxSize(300, 600));
  // The look's background, asked anew: a new look shows at the next paint.
  EXPECT_EQ(CDlgEx::LookBackground(), wxColour(232, 235, 242));  // look 366, variant 0
  theApp().Settings.ApplicationLook = 361;
  EXPECT_EQ(CDlgEx::LookBackground(), wxColour(196, 229, 255));
  theApp().Settings.ApplicationLook = 366;
  ASSERT_TRUE(dialog->Create());
  Settle();
  EXPECT_EQ(panes.GetAllPanes().GetCount(), count);
  EXPECT_NE(dialog->GetHostingPane(), first);
  EXPECT_EQ(dialog->GetParent(), dialog->GetHostingPane());
  dialog->ClosePane();
  EXPECT_FALSE(panes.GetPane(dialog->GetHostingPane()).IsShown());
  frame->Destroy();
  Settle();
  ResetApp();
}

// A size change of the main window lays its docked panes and its documents out again and
// reaches the window's own size handlers (the pane manager's handling stands in for
// wxAuiManager's, which painted the whole window at once).
TEST(MainWindowPanes, FollowASizeChange) {
  ResetApp();
  auto* frame = new CMainFrame();
  frame->Show();
  Settle();
  auto* dialog = new FixedDlg(frame);
  ASSERT_TRUE(dialog->Create());
  Settle();
  int sized = 0;
  frame->Bind(wxEVT_SIZE, [&sized](wxSizeEvent& event) {
    ++sized;
    event.Skip();
  });
  wxWindow* documents = frame->GetClientWindow();
  wxWindow* pane = dialog->GetHostingPane();
  ASSERT_NE(pane, nullptr);
  for (const wxSize size : {wxSize(900, 600), wxSize(1250, 820), wxSize(1000, 700)}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    sized = 0;
    frame->SetSize(size);
    // The documents fill the width right of the pane and most of the height.
    EXPECT_TRUE(WaitFor([&] {
      const wxSize client = frame->GetClientSize();
      const wxRect docs = documents->GetRect();
      const wxRect left = pane->GetRect();
      return frame->GetSize() == size && docs.GetRight() < client.x && docs.GetRight() >= client.x - 8 &&
             left.GetRight() < docs.GetLeft() && docs.GetLeft() - left.GetRight() < 16 &&
             docs.GetHeight() > client.y / 2;
    }, 10));
    EXPECT_GT(sized, 0);
    // The manager's own record of the pane (where it paints the caption and takes the sash)
    // follows the pane.
    const wxRect known = frame->GetAuiManager().GetPane(pane).rect;
    EXPECT_TRUE(known.Contains(pane->GetRect()));
    EXPECT_LT(known.GetHeight(), pane->GetSize().y + 40);
  }
  frame->Destroy();
  Settle();
  ResetApp();
}

// The main window's panes draw a side gripper with the same pixels as wx's own art, for
// grippers of several heights (one dot row, a few, the screen's height).
TEST(PaneArt, SideGripperHasTheDotsOfWxsArt) {
  wxFrame window(nullptr, wxID_ANY, "gripper");
  wxAuiDefaultDockArt wxs;
  GripperDockArt ours(wxs);
  wxAuiPaneInfo pane;
  pane.Gripper(true).GripperTop(false);
  auto draw = [&](wxAuiDockArt& art, int height) {
    wxBitmap bitmap(12, height, 24);
    {
      wxMemoryDC memory(bitmap);
      memory.SetBackground(*wxWHITE_BRUSH);
      memory.Clear();
      wxGCDC dc(memory);
      art.DrawGripper(dc, &window, wxRect(1, 0, 10, height), pane);
    }
    return bitmap.ConvertToImage();
  };
  for (int height : {9, 14, 40, 617}) {
    SCOPED_TRACE(height);
    const wxImage expected = draw(wxs, height);
    const wxImage drawn = draw(ours, height);
    ASSERT_EQ(drawn.GetSize(), expected.GetSize());
    int differing = 0, dark = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 12; ++x) {
        if (drawn.GetRed(x, y) != expected.GetRed(x, y) || drawn.GetGreen(x, y) != expected.GetGreen(x, y) ||
            drawn.GetBlue(x, y) != expected.GetBlue(x, y))
          ++differing;
        if (expected.GetRed(x, y) != wxs.GetColour(wxAUI_DOCKART_GRIPPER_COLOUR).Red()) ++dark;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(dark, 0);  // the comparison saw dots
  }
}
