// The input sheet driven as an engineer drives it: the mouse wheel, Tab, typing and Enter come
// through the X server (xdotool), with a window manager on the display so that the main window
// has the keyboard focus. Each step waits for the state it needs, never for a time. Each test runs
// in a process and on a display of its own (RealInput.h).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DrawnValuePoint.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/EditOneDlg.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/SystemPageRules.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"

extern char** environ;

namespace {

class RealInputGui : public WithWindowManager<::testing::Test> {
protected:
  void SetUp() override {
    WithWindowManager::SetUp();
    previousLog_ = wxLog::SetActiveTarget(&log_);
  }
  void TearDown() override {
    CloseFrame();
    ResetApp();
    wxLog::SetActiveTarget(previousLog_);
  }

  // A new document in the main window with the system's page, the window active.
  SystemPage2* Open(char separator, JointSystemCode system) {
    ResetApp();
    theApp().LoadSettings();
    theApp().Settings.RibbonMode = false;
    theApp().DecimalSeparator = separator;
    frame_ = new CMainFrame();
    frame_->SetSize(1280, 700);
    frame_->Show();
    if (!frame_->NewDocument()) return nullptr;
    frame_->SelectJointSystem(system, false);
    frame_->ShowInputSheet();
    frame_->Raise();
    if (!WaitFor([this] { return frame_->IsActive(); }, 30)) return nullptr;
    Settle();
    return FindJointSystem(system)->CorbelPage() ? frame_->m_pCorbelPage.get() : frame_->m_pSystemPage.get();
  }
  void CloseFrame() {
    if (!frame_) return;
    frame_->GetDocument()->SetModifiedFlag(false);
    frame_->Close(true);
    Settle();
    frame_ = nullptr;
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  wxTextCtrl* Edit(SystemPage2& page, int id) { return dynamic_cast<wxTextCtrl*>(page.GetWindow()->FindWindow(id)); }

  // The value edits the page shows and takes, in reading order (top to bottom, left to right).
  std::vector<wxWindow*> ValueEdits(SystemPage2& page) {
    std::vector<wxWindow*> edits;
    for (int v = 0; v < kPageValueCount; ++v)
      if (wxWindow* edit = page.GetWindow()->FindWindow(PageValueRows()[v].edit); edit && edit->IsShownOnScreen() && edit->IsEnabled())
        edits.push_back(edit);
    std::sort(edits.begin(), edits.end(), [](wxWindow* a, wxWindow* b) {
      const wxPoint pa = a->GetScreenPosition(), pb = b->GetScreenPosition();
      return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return edits;
  }
  // Gives the edit the keyboard focus with its text selected, as a click and a double-click do.
  bool FocusAndSelect(wxTextCtrl& edit) {
    edit.SetFocus();
    if (!WaitFor([&edit] { return wxWindow::FindFocus() == &edit; }, 30)) return false;
    edit.SelectAll();
    return true;
  }
  // Scrolls the pane so that the window lies inside it.
  void ScrollIntoView(wxWindow& window) {
    CScrollDockablePane* pane = frame_->m_inputSheet.GetPane();
    const wxPoint inPane = pane->ScreenToClient(window.GetScreenPosition());
    const wxPoint at = pane->GetScrollPosition();
    pane->ScrollToPosition(wxPoint(at.x, std::max(0, at.y + inPane.y - pane->GetClientSize().y / 3)));
    Settle();
  }
  // Every value of the page as the joint holds it.
  std::vector<double> PageValues() {
    std::vector<double> values;
    for (int v = 0; v < kPageValueCount; ++v)
      values.push_back(HasPageValue(Joint(), static_cast<PageValue>(v)) ? ReadPageValue(Joint(), static_cast<PageValue>(v)) : 0.0);
    return values;
  }

  CMainFrame* frame_ = nullptr;
  MessageRecorder messages_;

private:
  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
};

// The wheel over a spin button scrolls the pane and leaves every value as it was.
TEST_F(RealInputGui, TheWheelOverASpinScrollsThePaneAndLeavesTheValue) {
  if (RanInAProcessOfItsOwn()) return;
  struct Case {
    const char* name;
    JointSystemCode system; int spin;
    int button;  // 4: the wheel away from the user, 5: towards
  };
  const std::vector<Case> cases = {
      {"corbel vEd, down", kCOR, kCtlVEdSpin, 5},
      {"corbel vEd, up", kCOR, kCtlVEdSpin, 4},
      {"wall-wall B2, down", kWWA, kCtlB2Spin, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SystemPage2* page = Open('.', c.system);
    ASSERT_NE(page, nullptr);
    wxWindow* spin = page->GetWindow()->FindWindow(c.spin);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->IsShownOnScreen());
    ScrollIntoView(*spin);
    CScrollDockablePane* pane = frame_->m_inputSheet.GetPane();
    int wheels = 0;
    pane->Bind(wxEVT_MOUSEWHEEL, [&wheels](wxMouseEvent& event) {
      ++wheels;
      event.Skip();
    });
    const std::vector<double> before = PageValues();
    const wxPoint centre = spin->GetScreenRect().GetPosition() + spin->GetSize() / 2;
    // The server moves the pointer before it clicks: the wheel turns over the spin.
    XdoTool("mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " click --repeat 3 --delay 30 " +
            std::to_string(c.button));
    EXPECT_TRUE(WaitFor([&wheels] { return wheels >= 3; }, 20)) << "the pane had " << wheels << " wheel events";
    Settle();
    EXPECT_EQ(PageValues(), before);
    CloseFrame();
  }
}

// Tab goes from value edit to value edit in reading order, past the spin buttons, and a
// value typed there stays as typed.
TEST_F(RealInputGui, TabVisitsTheEditsInReadingOrder) {
  if (RanInAProcessOfItsOwn()) return;
  for (const JointSystemCode system : {kWWA, kWSC, kCOR}) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    SystemPage2* page = Open('.', system);
    ASSERT_NE(page, nullptr);
    const std::vector<wxWindow*> edits = ValueEdits(*page);
    ASSERT_GE(edits.size(), 3u);
    ASSERT_TRUE(FocusAndSelect(*static_cast<wxTextCtrl*>(edits.front())));
    for (size_t i = 1; i < edits.size(); ++i) {
      wxWindow* from = wxWindow::FindFocus();
      XdoTool("key Tab");
      ASSERT_TRUE(WaitFor([from] { return wxWindow::FindFocus() != from; }, 20)) << i;
      wxWindow* focus = wxWindow::FindFocus();
      EXPECT_EQ(focus, edits[i]) << "after " << (from ? from->GetId() : 0) << " came "
                                 << (focus ? focus->GetId() : 0) << ", not " << edits[i]->GetId();
    }
    Settle();
    CloseFrame();
  }
}

// Enter stores the typed value and moves on to the next edit.
TEST_F(RealInputGui, EnterStoresTheValueAndMovesOn) {
  if (RanInAProcessOfItsOwn()) return;
  SystemPage2* page = Open('.', kWWA);
  ASSERT_NE(page, nullptr);
  const std::vector<wxWindow*> edits = ValueEdits(*page);
  wxTextCtrl* b2 = Edit(*page, kCtlB2Edit);
  ASSERT_NE(b2, nullptr);
  const auto at = std::find(edits.begin(), edits.end(), b2);
  ASSERT_TRUE(at != edits.end() && at + 1 != edits.end());
  wxWindow* next = *(at + 1);
  ASSERT_TRUE(FocusAndSelect(*b2));
  XdoTool("type --delay 30 250");
  ASSERT_TRUE(WaitFor([b2] { return b2->GetValue() == "250"; }, 20)) << b2->GetValue();
  XdoTool("key Return");
  EXPECT_TRUE(WaitFor([this] { return std::abs(Joint().B2 - 0.25) < 1e-12; }, 20)) << Joint().B2;
  EXPECT_TRUE(WaitFor([next] { return wxWindow::FindFocus() == next; }, 20));
  EXPECT_EQ(b2->GetValue(), "250");
  EXPECT_TRUE(messages_.warnings.empty());
}

// The keypad's decimal key types the interface's separator, whatever the keyboard's is.
TEST_F(RealInputGui, TheKeypadDecimalKeyTypesTheSeparator) {
  if (RanInAProcessOfItsOwn()) return;
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    SystemPage2* page = Open(separator, kWWA);
    ASSERT_NE(page, nullptr);
    wxTextCtrl* length = Edit(*page, kCtlLengthEdit);
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(FocusAndSelect(*length));
    XdoTool("type 2");
    XdoTool("key KP_Decimal");
    XdoTool("type 5");
    const wxString typed = wxString("2") + separator + "5";
    ASSERT_TRUE(WaitFor([&] { return length->GetValue() == typed; }, 20)) << length->GetValue();
    XdoTool("key Return");
    EXPECT_TRUE(WaitFor([this] { return std::abs(Joint().GetLength() - 2.5) < 1e-12; }, 20)) << Joint().GetLength();
    EXPECT_TRUE(messages_.warnings.empty());
    CloseFrame();
  }
}

// A value edited in the drawing: a double click on the drawn B1 of wall-slab c opens the
// editor, 300 typed and Enter twice (Enter moves on to OK, then presses it) store B1 = 0.3 m,
// and the whole drawing is painted again with the new value, without a Redraw.
TEST_F(RealInputGui, AValueEditedInTheDrawingIsDrawnAtOnce) {
  if (RanInAProcessOfItsOwn()) return;
  ASSERT_NE(Open('.', kWSC), nullptr);
  theApp().View.DirectInput = true;
  DrawingWindow* canvas = PaintedDrawingWindow(*frame_);
  ASSERT_NE(canvas, nullptr);
  CMONTAKDoc& doc = *frame_->GetDocument();
  doc.UpdateViews();
  Settle();
  auto* drawing = dynamic_cast<DrawCJoint*>(doc.GetJointDrawing(doc.SelJoint));
  ASSERT_NE(drawing, nullptr);
  ASSERT_DOUBLE_EQ(Joint().B1, 0.22);
  const std::optional<wxPoint> at = DrawnValuePoint(canvas->GetView(), *drawing, drawing->LeftSection.DimB1, kEditAnchorThickness);
  ASSERT_TRUE(at.has_value());
  doc.UnselectAll();

  // Paints of the whole drawing after B1 became 0.3 m, counted while the test runs (the
  // window outlives it).
  auto paintedAfter = std::make_shared<int>(0);
  auto counting = std::make_shared<bool>(true);
  canvas->Bind(wxEVT_PAINT, [this, canvas, paintedAfter, counting](wxPaintEvent& event) {
    if (*counting && std::abs(Joint().B1 - 0.3) < 1e-12 &&
        canvas->GetUpdateRegion().Contains(canvas->GetClientRect()) == wxInRegion)
      ++*paintedAfter;
    event.Skip();
  });
  // The editor runs modally: its own timer types into it through the server once its edit
  // has the keyboard focus, and gives up (Cancel) after a minute.
  bool typed = false;
  wxString shown;
  EditOneDlg::RunModal = [&](wxDialog& dialog) {
    auto& editor = dynamic_cast<EditOneDlg&>(dialog);
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (++ticks > 1200) {
        dialog.EndModal(wxID_CANCEL);
        return;
      }
      if (typed || !dialog.IsActive() || wxWindow::FindFocus() != editor.GetEdit()) return;
      typed = true;
      shown = editor.GetEdit()->GetValue();
      editor.GetEdit()->SelectAll();
      std::system("xdotool type --delay 30 300 && xdotool key --delay 50 Return Return");
    });
    timer.Start(50);
    const int result = dialog.ShowModal();
    timer.Stop();
    return result;
  };
  const wxPoint screen = canvas->ClientToScreen(*at);
  XdoTool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click --repeat 2 --delay 80 1");
  EXPECT_TRUE(WaitFor([&] { return typed && std::abs(Joint().B1 - 0.3) < 1e-12; }, 60)) << Joint().B1;
  EditOneDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
  EXPECT_EQ(shown, "220");
  EXPECT_TRUE(WaitFor([&] { return *paintedAfter > 0; }, 20));
  *counting = false;
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
}

// A right click through the server on a tool of the main toolbar, on the main toolbar
// beside its tools and on a tool of the drawing window's zoom toolbar opens the bars'
// context menu (315 with a document) where the mouse is.
TEST_F(RealInputGui, ARightClickOnAToolbarOpensTheContextMenuThere) {
  if (RanInAProcessOfItsOwn()) return;
  ASSERT_NE(Open('.', kWWA), nullptr);
  std::vector<std::pair<int, wxPoint>> shown;
  frame_->PopupContextMenu = [&shown](wxMenu&, int menuId, const wxPoint& clientPoint) {
    shown.emplace_back(menuId, clientPoint);
  };
  wxToolBar* main = frame_->GetMainToolBar();
  CChildFrame* child = frame_->GetActiveChildFrame();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(child, nullptr);
  wxToolBar* zoom = child->ZoomToolBar;
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(main->IsShownOnScreen());
  ASSERT_TRUE(zoom->IsShownOnScreen());
  const wxRect mainBar = main->GetScreenRect();
  const wxRect zoomBar = zoom->GetScreenRect();
  const struct {
    const char* name;
    wxPoint at;
  } cases[] = {
      {"a tool of the main toolbar", {mainBar.x + 12, mainBar.y + mainBar.height / 2}},
      {"the main toolbar beside its tools", {mainBar.GetRight() - 3, mainBar.y + mainBar.height / 2}},
      {"a tool of the zoom toolbar", {zoomBar.x + zoomBar.width / 2, zoomBar.y + 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    XdoTool("mousemove " + std::to_string(c.at.x) + " " + std::to_string(c.at.y) + " click 3");
    ASSERT_TRUE(WaitFor([&shown] { return !shown.empty(); }, 20)) << "no context menu";
    Settle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 315);
    const wxPoint where = frame_->ClientToScreen(shown[0].second);
    EXPECT_LE(std::abs(where.x - c.at.x), 1) << where.x;
    EXPECT_LE(std::abs(where.y - c.at.y), 1) << where.y;
  }
}

}  // namespace
