// A classic session driven through the X server (xdotool) with a window manager on the
// display, in a process and on a display of its own (RealInput.h): the steps an engineer takes
// run without a message of the toolkit (a GTK warning fails the test where it is raised).
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>

#include <string>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "model/JointSystems.h"
#include "ui/AboutDlg.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"

namespace {

class ClassicSessionRealInputGui : public ClassicFrameRealInput {
protected:
  ClassicSessionRealInputGui() : ClassicFrameRealInput(760) {}
  // A left click on a control of the dialog bar, as the mouse gives it.
  void ClickDialogBarButton(int id) {
    wxWindow* button = frame_->Bars().GetDialogBar()->FindWindow(WxCommandId(id));
    ASSERT_NE(button, nullptr) << id;
    ClickAt(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
  }
};

// Data Input opens the input pane; Report... with the pane open shows the report window with
// its toolbar beside the page; About and the help open and close over them.
TEST_F(ClassicSessionRealInputGui, ReportWithTheInputPaneOpen) {
  if (RanInAProcessOfItsOwn()) return;
  ClickDialogBarButton(cmd::kSystemDialogBar);
  ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
  ClickDialogBarButton(cmd::kResults);
  CChildFrame* report = nullptr;
  ASSERT_TRUE(WaitFor(
      [this, &report] {
        report = frame_->GetActiveChildFrame();
        return report && report->IsReportMode() && report->GetReportView() && report->GetReportView()->IsNavigationDone();
      },
      60));
  ASSERT_NE(report->ReportToolBar, nullptr);
  ASSERT_TRUE(WaitFor([report] { return report->ReportToolBar->GetSize().y == report->GetClientSize().y; }, 30));
  EXPECT_GE(report->ReportToolBar->GetSize().x, report->ReportToolBar->GetBestSize().x);
  Settle();

  // About and the help, the pane still open: each window shows and goes.
  int abouts = 0;
  CAboutDlg::RunModal = [&abouts](wxDialog& dialog) {
    ++abouts;
    dialog.Show();
    WaitFor([&dialog] { return dialog.IsShownOnScreen() && dialog.GetClientSize().y > 0; }, 30);
    Settle();
    return static_cast<int>(wxID_OK);
  };
  EXPECT_TRUE(SendCommand(*frame_, cmd::kAppAbout));
  CAboutDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
  EXPECT_EQ(abouts, 1);
  Settle();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kHelpTopics));
  wxWindow* help = nullptr;
  ASSERT_TRUE(WaitFor(
      [this, &help] {
        for (wxWindow* top : wxTopLevelWindows)
          if (top != frame_.get() && !top->IsBeingDeleted() && top->IsShownOnScreen()) help = top;
        return help != nullptr;
      },
      30));
  Settle();
  help->Close(true);
  Settle();
  EXPECT_TRUE(frame_->Sheets().IsSystemPageVisible());
}

// The wheel over the dialog bar's joint-system box of a window narrower than the bar: a notch
// turned away from the user and one to the side scroll the bar, and the box keeps the
// corbel (a notch chose slab–slab f above it and marked the document modified, and
// scrolling the bar sideways ran into the box and did the same).
TEST_F(ClassicSessionRealInputGui, TheWheelOverTheSystemBoxScrollsTheBarAndKeepsTheSystem) {
  if (RanInAProcessOfItsOwn()) return;
  CMONTAKDoc& doc = *frame_->GetDocument();
  // The corbel and its entry in the box: a system stands above it.
  int corbel = -1, entry = 0;
  JointSystemCode corbelSystem = JointSystemCode::kNone;
  for (const JointSystem& system : kJointSystems) {
    if (system.IsCorbel()) {
      corbel = entry;
      corbelSystem = system.code;
    }
    ++entry;
  }
  ASSERT_GT(corbel, 0);
  frame_->Systems().SelectJointSystem(corbelSystem, SystemSelection::kView);
  doc.SetModifiedFlag(false);
  frame_->SetSize(520, 600);
  auto* bar = dynamic_cast<wxScrolledWindow*>(frame_->Bars().GetDialogBar());
  auto* box = dynamic_cast<wxChoice*>(bar ? bar->FindWindow(1015) : nullptr);
  ASSERT_NE(box, nullptr);
  // Scrolled to its end, where the box shows whole (the window's new size lays the bar out
  // again, which scrolls it back to its start).
  ASSERT_TRUE(WaitFor(
      [bar] {
        bar->Scroll(bar->GetVirtualSize().x, 0);
        Settle();
        return bar->GetViewStart().x > 0;
      },
      30));
  ASSERT_EQ(box->GetSelection(), corbel);
  const wxPoint at = box->GetScreenRect().GetPosition() + box->GetSize() / 2;
  XdoTool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y));
  // A notch turned away from the user scrolls left, one to the right (button 7) right.
  struct Notch {
    const char* name;
    int button;
    int direction;  // of the view's start
  };
  for (const Notch notch : {Notch{"away from the user", 4, -1}, Notch{"to the right", 7, 1}}) {
    SCOPED_TRACE(notch.name);
    const int before = bar->GetViewStart().x;
    XdoTool("click " + std::to_string(notch.button));
    EXPECT_TRUE(WaitFor([&] { return bar->GetViewStart().x != before || box->GetSelection() != corbel; }, 20));
    Settle();
    EXPECT_GT((bar->GetViewStart().x - before) * notch.direction, 0)
        << "the bar's start went from " << before << " to " << bar->GetViewStart().x;
    EXPECT_EQ(box->GetSelection(), corbel);
    EXPECT_EQ(doc.GetSelSystem(), corbelSystem);
    EXPECT_FALSE(doc.IsModified());
  }
}

}  // namespace
