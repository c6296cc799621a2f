// The keys of the commands through the X server, as the user presses them (xdotool), with a
// window manager that gives the main window the keyboard focus, in a process and on a display of
// its own (RealInput.h).
#include <gtest/gtest.h>
#include <wx/webview.h>

#include <functional>
#include <string>

#include "CommandReach.h"
#include "RealInput.h"
#include "app/WorkMode.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"

namespace {

// The keys through the X server, as the user presses them, in both interfaces: Ctrl+C in a
// drawing window copies the drawing, in a report window the selected text; F1 opens the help;
// without a document Ctrl+O asks for a file and Ctrl+N makes a document.
class CommandKeysGui : public WithWindowManager<CommandReachGui> {
protected:
  bool Activate() {
    frame_->Raise();
    return WaitFor([this] { return frame_->IsActive(); }, 30);
  }
};

TEST_F(CommandKeysGui, KeysOfTheCommandsInBothInterfaces) {
  if (RanInAProcessOfItsOwn()) return;
  for (const bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    Open(ribbon);
    // The file category: the input sheet, which would take the keyboard focus, closes.
    if (ribbon) frame_->Bars().ShowRibbonCategory(kCategoryFile);
    Settle();
    ASSERT_TRUE(Activate());
    DrawingWindow* drawing = frame_->GetActiveChildFrame()->GetDrawingWindow();
    drawing->SetFocus();
    ASSERT_TRUE(WaitFor([drawing] { return wxWindow::FindFocus() == drawing; }, 30));
    EmptyClipboard();
    EXPECT_TRUE(PressUntil("ctrl+c", [] { return ReadClipboard().picture.IsOk(); }));

    // The report window: its selected text.
    frame_->Reports().RunReport(true, false);
    CChildFrame* child = frame_->GetActiveChildFrame();
    ASSERT_TRUE(child && child->IsReportMode());
    CBrowserView* view = child->GetReportView();
    ASSERT_TRUE(view && view->WaitForLoad());
    view->OnCommand(cmd::kReportSelectAll);
    view->GetWebView()->SetFocus();
    Settle();
    EmptyClipboard();
    EXPECT_TRUE(PressUntil("ctrl+c", [] { return !ReadClipboard().text.empty(); }));
    EXPECT_FALSE(ReadClipboard().picture.IsOk());
    frame_->Reports().CloseReportWindows();
    Settle();

    EXPECT_TRUE(PressUntil("F1", [this] { return ShownHtmlPages(*frame_).size() == 1; }));
    CloseOtherWindows(*frame_);
    ASSERT_TRUE(Activate());

    ASSERT_TRUE(frame_->CloseDocument());
    Settle();
    int asked = 0;
    frame_->AskPath = [&asked](bool) { return ++asked, std::string(); };
    EXPECT_TRUE(PressUntil("ctrl+o", [&asked] { return asked == 1; }));
    EXPECT_TRUE(PressUntil("ctrl+n", [this] { return frame_->GetDocument() != nullptr; }));
  }
}

}  // namespace
