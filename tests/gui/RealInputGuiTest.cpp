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

#include <wx/listctrl.h>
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
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../document/ReportReading.h"
#include "DrawnValuePoint.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/EditOneDlg.h"
#include "input/LoadPage.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "jointdrawing/DrawCJoint.h"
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
    frame_->Systems().SelectJointSystem(system, SystemSelection::kView);
    frame_->ShowInputSheet();
    frame_->Raise();
    if (!WaitFor([this] { return frame_->IsActive(); }, 30)) return nullptr;
    Settle();
    return FindJointSystem(system)->CorbelPage() ? frame_->Sheets().m_pCorbelPage.get() : frame_->Sheets().m_pSystemPage.get();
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
    CScrollDockablePane* pane = frame_->Sheets().m_inputSheet.GetPane();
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
    CScrollDockablePane* pane = frame_->Sheets().m_inputSheet.GetPane();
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
  auto* drawing = dynamic_cast<DrawCJoint*>(doc.GetJointDrawing(doc.GetSelSystem()));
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
  frame_->Bars().PopupContextMenu = [&shown](wxMenu&, int menuId, const wxPoint& clientPoint) {
    shown.emplace_back(menuId, clientPoint);
  };
  wxToolBar* main = frame_->Bars().GetMainToolBar();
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

// A file of an earlier version: wall–slab c with QSR elements along the linear line
// 120 → 30 kN/m over 1.2 m and vEd 0. It opens with vEd 120, the line's largest value, in the
// field (and says so once). vEd 30 typed there and Enter, through the X server, scale the line
// to its new largest value keeping its shape: 30/120 = 0.25 of it, 120 · 0.25 = 30 and
// 30 · 0.25 = 7.5 kN/m over the same 1.2 m. The shear page lists that line, the drawing draws
// it and labels vEd.max = 30, the report designs for 30, and Save writes it where the file had
// the line, with vEd 30 in the joint's row; the rest of the file comes back as it was. (The
// line was rewritten to 30 → 30 without a word, and the field showed 0.)
TEST_F(RealInputGui, TypingVEdScalesTheJointsLine) {
  if (RanInAProcessOfItsOwn()) return;
  ASSERT_NE(Open('.', kWWA), nullptr);
  ASSERT_TRUE(LoadProgramData());  // the materials the report names
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("montak_vedline_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "line.mtk").string();
  std::string original;
  ASSERT_TRUE(ReadFileBytes(std::string(MONTAK_TEST_DATA) + "/document/wall-slab-c-line-120-30.mtk", original));
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(original.data(), 1, original.size(), out), original.size());
    ASSERT_EQ(std::fclose(out), 0);
  }
  ASSERT_TRUE(frame_->OpenDocument(path));
  Settle();
  ASSERT_EQ(messages_.warnings.size(), 1u) << ::testing::PrintToString(messages_.warnings);
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  EXPECT_NE(messages_.warnings[0].find(c), std::string::npos) << messages_.warnings[0];
  EXPECT_NE(messages_.warnings[0].find("120.00"), std::string::npos) << messages_.warnings[0];
  messages_.warnings.clear();
  frame_->Systems().SelectJointSystem(kWSC, SystemSelection::kView);
  frame_->ShowInputSheet();
  frame_->Raise();
  ASSERT_TRUE(WaitFor([this] { return frame_->IsActive(); }, 30));
  Settle();
  SystemPage2* page = frame_->Sheets().m_pSystemPage.get();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(frame_->GetDocument()->GetSelSystem(), kWSC);
  wxTextCtrl* vEd = Edit(*page, kCtlVEdEdit);
  ASSERT_NE(vEd, nullptr);
  ASSERT_TRUE(WaitFor([vEd] { return vEd->GetValue() == "120"; }, 20)) << vEd->GetValue();
  ASSERT_EQ(Joint().ShearReinfType, kShearReinfQsr);
  ASSERT_EQ(Joint().ShearLine.Type, Function::kLinear);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);

  ScrollIntoView(*vEd);
  ASSERT_TRUE(FocusAndSelect(*vEd));
  XdoTool("type --delay 30 30");
  ASSERT_TRUE(WaitFor([vEd] { return vEd->GetValue() == "30"; }, 20)) << vEd->GetValue();
  XdoTool("key Return");
  ASSERT_TRUE(WaitFor([this] { return std::abs(Joint().vz - 30.0) < 1e-12; }, 20)) << Joint().vz;
  Settle();
  EXPECT_EQ(vEd->GetValue(), "30");

  // The joint's line and the line the design takes: 30 → 7.5 kN/m over 1.2 m.
  const Function& line = Joint().ShearLine;
  EXPECT_EQ(line.Type, Function::kLinear);
  EXPECT_DOUBLE_EQ(line.LValue, 30.0);
  EXPECT_DOUBLE_EQ(line.RValue, 7.5);
  EXPECT_DOUBLE_EQ(line.Length, 1.2);
  const Function designed = Joint().GetShearLine();
  ASSERT_EQ(designed.GetPointCount(), 2);
  EXPECT_DOUBLE_EQ(designed.GetPointValue(0), 30.0);
  EXPECT_DOUBLE_EQ(designed.GetPointValue(1), 7.5);
  EXPECT_DOUBLE_EQ(designed.GetPointX(1), 1.2);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 30.0);

  // The shear page: its vEd and its list of the line's points.
  auto* shearPage = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
  ASSERT_NE(shearPage, nullptr);
  const int shearIndex = frame_->Sheets().m_inputSheet.GetPageIndex(shearPage);
  ASSERT_GE(shearIndex, 0);
  ASSERT_TRUE(frame_->Sheets().m_inputSheet.SetActivePage(shearIndex));
  Settle();
  ASSERT_NE(shearPage->GetWindow(), nullptr);
  auto* shearVEd = dynamic_cast<wxTextCtrl*>(shearPage->Control(kShearVEdEdit));
  ASSERT_NE(shearVEd, nullptr);
  EXPECT_EQ(shearVEd->GetValue(), "30");
  auto* points = dynamic_cast<wxListCtrl*>(shearPage->Control(kShearPoints));
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->GetItemCount(), 2);
  EXPECT_EQ(points->GetItemText(0, 0), "0");
  EXPECT_EQ(points->GetItemText(0, 1), "30");
  EXPECT_EQ(points->GetItemText(1, 0), "1.2");
  EXPECT_EQ(points->GetItemText(1, 1), "7.5");

  // The drawing: the diagram runs from 30 down to a quarter of it at 1.2 m, labelled
  // vEd.max = 30, and the load beside the member says 30.
  CMONTAKDoc& doc = *frame_->GetDocument();
  auto* drawing = dynamic_cast<DrawCJoint*>(doc.GetJointDrawing(kWSC));
  ASSERT_NE(drawing, nullptr);
  drawing->Build();
  EXPECT_NE(drawing->VEdMaxText.Content.find("vEd.max = 30.00 kN/m"), std::string::npos) << drawing->VEdMaxText.Content;
  EXPECT_NE(drawing->RightSection.VedText.Content.find("30.00"), std::string::npos) << drawing->RightSection.VedText.Content;
  const auto& curve = drawing->VEdCurve.polyline.Vertices;
  ASSERT_EQ(curve.GetCount(), 4);
  const double base = curve[0].y;
  EXPECT_NEAR(curve[1].x, 0.0, 1e-12);
  EXPECT_NEAR(curve[2].x, 1.2, 1e-12);
  EXPECT_GT(curve[1].y - base, 0.0);
  EXPECT_NEAR((curve[2].y - base) / (curve[1].y - base), 0.25, 1e-12);

  // The report: every vEd it prints is 30.
  const std::string report = ReadableReport(doc);
  const std::vector<double> loads = ReportedLoads(report);
  EXPECT_GE(loads.size(), 3u) << report;
  for (double load : loads) EXPECT_NEAR(load, 30.0, 0.005);

  // Saved: the file as it was, but for vEd 30 in c's row and the scaled line.
  ASSERT_TRUE(doc.OnSaveDocument(path));
  std::string saved;
  ASSERT_TRUE(ReadUtf16File(path, saved));
  std::string expected = DecodeUtf16LE(original);
  const auto replace = [&expected](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(expected.find(from, at + 1), std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  replace("\r\n3 T11 135-08-15\t2.000000 0.220000 0.035000 0.250000 0.035000 0.035000 0.000000 ",
          "\r\n3 T11 135-08-15\t2.000000 0.220000 0.035000 0.250000 0.035000 0.035000 30.000000 ");
  replace("\r\n2  10.000000 120.000000 30.000000 1.200000 1\r\n", "\r\n2  10.000000 30.000000 7.500000 1.200000 1\r\n");
  // The report settings' record names the interface language of the run that wrote it.
  replace("\r\n2 12 11 10 10 10 3 10 3 0 0 0  0 ",
          "\r\n2 12 11 10 10 10 3 10 3 0 0 0  " + std::to_string(theApp().GuiLanguage) + " ");
  // The views' record holds this run's window (its state and sizes): left out of both.
  const auto withoutViews = [](std::string text) {
    const std::string head = "\r\nNumber of views, their size, IsZoomed, IsIconic, position, last zoom and view point\r\n1\r\n";
    const std::size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.erase(at + head.size(), text.find("\r\n", at + head.size()) - at - head.size());
    return text;
  };
  EXPECT_EQ(withoutViews(saved), withoutViews(expected));
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
