// The joint's shear-force line through the X server (xdotool): wall–slab c with QSR elements
// along the linear line 120 → 30 kN/m over 1.2 m of a file. The shear page's point buttons
// act on the line it lists, and the line modes bring back the line as listed; vEd typed on
// the system page keeps the line's shape and says what became of it. In a process and on a
// display of its own (RealInput.h).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/LoadPage.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/Function.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "ui/MainFrm.h"

namespace {

using PointList = std::vector<std::pair<std::string, std::string>>;

class ShearLineRealInputGui : public WithWindowManager<::testing::Test> {
protected:
  void SetUp() override {
    WithWindowManager::SetUp();
    previousLog_ = wxLog::SetActiveTarget(&log_);
    if (InAProcessOfItsOwn()) {
      folder_ = std::filesystem::temp_directory_path() / ("montak_shearline_" + std::to_string(::getpid()));
      std::filesystem::create_directories(folder_);
    }
  }
  void TearDown() override {
    CloseFrame();
    ResetApp();
    wxLog::SetActiveTarget(previousLog_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  void CloseFrame() {
    if (!frame_) return;
    frame_->GetDocument()->SetModifiedFlag(false);
    frame_->Close(true);
    Settle();
    frame_ = nullptr;
  }

  // The main window, active, with the file of wall–slab c along 120 → 30 kN/m open (opened
  // with its one message, that vEd 0 became the line's 120) and c's system page shown; file:
  // the test data's file of that line.
  void OpenTheLineFile(const std::string& file = "wall-slab-c-line-120-30.mtk") {
    CloseFrame();
    ResetApp();
    theApp().LoadSettings();
    theApp().Settings.RibbonMode = false;
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().DecimalSeparator = '.';
    frame_ = new CMainFrame();
    frame_->SetSize(1280, 1000);
    frame_->Show();
    ASSERT_TRUE(frame_->NewDocument());
    ASSERT_TRUE(LoadProgramData());
    path_ = (folder_ / "line.mtk").string();
    std::string original;
    ASSERT_TRUE(ReadFileBytes(std::string(MONTAK_TEST_DATA) + "/document/" + file, original));
    {
      std::FILE* out = std::fopen(path_.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      ASSERT_EQ(std::fwrite(original.data(), 1, original.size(), out), original.size());
      ASSERT_EQ(std::fclose(out), 0);
    }
    ASSERT_TRUE(frame_->OpenDocument(path_));
    Settle();
    ASSERT_EQ(messages_.warnings.size(), 1u) << ::testing::PrintToString(messages_.warnings);
    messages_.warnings.clear();
    frame_->Systems().SelectJointSystem(kWSC, SystemSelection::kView);
    frame_->ShowInputSheet();
    ASSERT_TRUE(Activate());
    Settle();
    ASSERT_EQ(frame_->GetDocument()->GetSelSystem(), kWSC);
    ASSERT_EQ(Joint().ShearReinfType, kShearReinfQsr);
    ASSERT_EQ(Joint().ShearLine.Type, Function::kLinear);
    ASSERT_DOUBLE_EQ(Joint().vz, 120.0);
    // What opening told (the element the page chooses for the file's values) and changed is
    // the file's, not the line's.
    messages_.infos.clear();
    frame_->GetDocument()->SetModifiedFlag(false);
  }
  // The messages about the joint's shear-force line.
  std::vector<std::string> LineMessages() {
    std::vector<std::string> told;
    for (const std::string& info : messages_.infos)
      if (info.find("shear-force line") != std::string::npos) told.push_back(info);
    return told;
  }
  bool Activate() {
    frame_->Raise();
    return WaitFor([this] { return frame_->IsActive(); }, 30);
  }
  // The shear page of the input sheet, shown.
  LoadPage& ShowShearPage() {
    auto* page = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
    EXPECT_NE(page, nullptr);
    const int index = frame_->Sheets().m_inputSheet.GetPageIndex(page);
    EXPECT_GE(index, 0);
    EXPECT_TRUE(frame_->Sheets().m_inputSheet.SetActivePage(index));
    Settle();
    EXPECT_NE(page->GetWindow(), nullptr);
    return *page;
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  wxTextCtrl& TextOf(CPropPage& page, int id) { return *dynamic_cast<wxTextCtrl*>(page.GetWindow()->FindWindow(id)); }
  wxListCtrl& List(LoadPage& page) { return *dynamic_cast<wxListCtrl*>(page.Control(kShearPoints)); }
  // The rows of the shear page's list, x and vEd(x) as shown.
  PointList Rows(LoadPage& page) {
    PointList rows;
    wxListCtrl& list = List(page);
    for (int i = 0; i < list.GetItemCount(); ++i)
      rows.emplace_back(list.GetItemText(i, 0).utf8_string(), list.GetItemText(i, 1).utf8_string());
    return rows;
  }
  // Scrolls the pane so that the window lies inside it.
  void ScrollIntoView(wxWindow& window) {
    CScrollDockablePane* pane = frame_->Sheets().m_inputSheet.GetPane();
    const wxPoint inPane = pane->ScreenToClient(window.GetScreenPosition());
    const wxPoint at = pane->GetScrollPosition();
    pane->ScrollToPosition(wxPoint(at.x, std::max(0, at.y + inPane.y - pane->GetClientSize().y / 3)));
    Settle();
  }
  // A click of the mouse through the X server in the middle of the rectangle (screen).
  static void ClickAt(const wxRect& screen) {
    const wxPoint at = screen.GetPosition() + wxPoint(screen.width / 2, screen.height / 2);
    XdoTool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
  }
  void Click(wxWindow& control) {
    ScrollIntoView(control);
    ASSERT_TRUE(control.IsShownOnScreen());
    ASSERT_TRUE(control.IsEnabled());
    ClickAt(control.GetScreenRect());
  }
  // A row of the list clicked, and selected once the list has it.
  void ClickRow(LoadPage& page, int row) {
    wxListCtrl& list = List(page);
    ScrollIntoView(list);
    wxRect rect;
    ASSERT_TRUE(list.GetItemRect(row, rect));
    rect.SetPosition(list.ClientToScreen(rect.GetPosition()));
    ClickAt(rect);
    ASSERT_TRUE(WaitFor([&] { return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == row; }, 20)) << row;
    Settle();
  }
  // The text typed into the edit through the X server, all it held before selected.
  void TypeInto(wxTextCtrl& edit, const std::string& text) {
    ScrollIntoView(edit);
    ASSERT_TRUE(Activate());
    edit.SetFocus();
    ASSERT_TRUE(WaitFor([&edit] { return wxWindow::FindFocus() == &edit; }, 30));
    edit.SelectAll();
    XdoTool("type --delay 30 " + text);
    ASSERT_TRUE(WaitFor([&] { return edit.GetValue().utf8_string() == text; }, 20)) << edit.GetValue();
  }
  // The line of c as points, as the joint holds it.
  std::vector<std::pair<double, double>> LinePoints() {
    std::vector<std::pair<double, double>> points;
    const Function& line = Joint().ShearLine;
    for (int i = 0; i < line.GetPointCount(); ++i) points.emplace_back(line.GetPointX(i), line.GetPointValue(i));
    return points;
  }

  CMainFrame* frame_ = nullptr;
  MessageRecorder messages_;
  std::filesystem::path folder_;
  std::string path_;

private:
  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
};

// Each point button on the linear line of the file: the list and the fields show the line's
// two points (0 / 120, 1.2 / 30; the fields the selected point, not "x = 120, vEd(x) = 30"),
// and the button acts on them: the line becomes the line through its points as edited, which
// the list shows, the document designs along (its largest value, 120) and Save writes (a line
// by points). Change (row 1 to 50) was dropped; Add (0.6 / 100) was stored unseen and, after
// "Constant shear force line" and back, became the whole line, designed at 100; Remove did
// nothing. After the edit, the line modes bring back the line as listed.
TEST_F(ShearLineRealInputGui, ThePointButtonsActOnTheLineTheShearPageShows) {
  if (RanInAProcessOfItsOwn()) return;
  struct Case {
    const char* name;
    int row;  // the row clicked first
    const char* x;
    const char* vEdX;  // typed into the fields; null: nothing typed
    int button;
    PointList after;
    std::vector<std::pair<double, double>> line;
    const char* saved;  // the record's point values as Save writes them
  };
  const std::vector<Case> cases = {
      {"Change row 1 to 50", 1, nullptr, "50", kShearPointChange, {{"0", "120"}, {"1.2", "50"}},
       {{0.0, 120.0}, {1.2, 50.0}}, "\r\n2  120.000000 50.000000 \r\n"},
      {"Add 0.6 / 100", 0, "0.6", "100", kShearPointAdd, {{"0", "120"}, {"0.6", "100"}, {"1.2", "30"}},
       {{0.0, 120.0}, {0.6, 100.0}, {1.2, 30.0}}, "\r\n3  120.000000 100.000000 30.000000 \r\n"},
      {"Remove row 1", 1, nullptr, nullptr, kShearPointRemove, {{"0", "120"}}, {{0.0, 120.0}},
       "\r\n1  120.000000 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenTheLineFile();
    LoadPage& page = ShowShearPage();
    wxTextCtrl& x = TextOf(page, kShearXEdit);
    wxTextCtrl& vEdX = TextOf(page, kShearVEdXEdit);
    ASSERT_TRUE(x.IsShownOnScreen());
    EXPECT_EQ(Rows(page), (PointList{{"0", "120"}, {"1.2", "30"}}));
    // The fields show the selected point.
    EXPECT_EQ(x.GetValue(), "0");
    EXPECT_EQ(vEdX.GetValue(), "120");
    ClickRow(page, c.row);
    EXPECT_EQ(x.GetValue(), c.row == 1 ? "1.2" : "0");
    EXPECT_EQ(vEdX.GetValue(), c.row == 1 ? "30" : "120");
    ASSERT_FALSE(frame_->GetDocument()->IsModified());
    if (c.x) TypeInto(x, c.x);
    if (c.vEdX) TypeInto(vEdX, c.vEdX);
    Click(*page.Control(c.button));
    ASSERT_TRUE(WaitFor([&] { return Rows(page) == c.after; }, 20)) << ::testing::PrintToString(Rows(page));
    Settle();
    EXPECT_EQ(Joint().ShearLine.Type, Function::kPoints);
    EXPECT_EQ(LinePoints(), c.line);
    EXPECT_TRUE(frame_->GetDocument()->IsModified());
    EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);
    EXPECT_DOUBLE_EQ(Joint().vz, 120.0);

    // "Constant shear force line" and back: the line as listed.
    Click(*page.Control(kShearLineConstant));
    ASSERT_TRUE(WaitFor([&] { return Joint().ShearLine.Type == Function::kConstant; }, 20));
    Settle();
    Click(*page.Control(kShearLineByPoints));
    ASSERT_TRUE(WaitFor([&] { return Joint().ShearLine.Type == Function::kPoints; }, 20));
    Settle();
    EXPECT_EQ(Rows(page), c.after);
    EXPECT_EQ(LinePoints(), c.line);
    EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);

    // Save writes the line as listed.
    ASSERT_TRUE(frame_->GetDocument()->OnSaveDocument(path_));
    std::string saved;
    ASSERT_TRUE(ReadUtf16File(path_, saved));
    const std::size_t record = saved.find("[SHEARFUNCTION]");
    ASSERT_NE(record, std::string::npos);
    EXPECT_NE(saved.find("\r\n3  ", record), std::string::npos) << saved.substr(record, 300);
    EXPECT_NE(saved.find(c.saved, record), std::string::npos) << saved.substr(record, 300);
    EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
    EXPECT_TRUE(LineMessages().empty()) << ::testing::PrintToString(LineMessages());
  }
}

// The same line from a file whose point arrays also hold 0.6 / 100, as an older version
// stored them unseen (a linear line does not read them): the shear page shows "by points"
// selected and lists 0 / 120, 1.2 / 30. One more click on that radio through the X server
// changes nothing: the line stays linear, the design stays at 120 with the element's verdict,
// the document unmodified, and Save writes the linear line. The click made the unseen point
// the whole line (vEd 100, and the failing joint passed).
TEST_F(ShearLineRealInputGui, AClickOnTheLineModeShownChangesNothing) {
  if (RanInAProcessOfItsOwn()) return;
  OpenTheLineFile("wall-slab-c-line-hidden-point.mtk");
  LoadPage& page = ShowShearPage();
  auto& byPoints = *dynamic_cast<wxRadioButton*>(page.Control(kShearLineByPoints));
  ASSERT_TRUE(byPoints.GetValue());
  ASSERT_EQ(Rows(page), (PointList{{"0", "120"}, {"1.2", "30"}}));
  const Function before = Joint().ShearLine;
  const ElementVerdict verdict = JudgeElement(Joint(), Joint().Element);
  const std::string element = Joint().Element.GetName();
  // The click has come when GTK's radio says it was clicked.
  bool clicked = false;
  const gulong watch = g_signal_connect_swapped(static_cast<GtkWidget*>(byPoints.GetHandle()), "clicked",
                                                G_CALLBACK(+[](gpointer flag) { *static_cast<bool*>(flag) = true; }),
                                                &clicked);
  Click(byPoints);
  ASSERT_TRUE(WaitFor([&clicked] { return clicked; }, 20));
  g_signal_handler_disconnect(byPoints.GetHandle(), watch);
  Settle();
  EXPECT_TRUE(byPoints.GetValue());
  EXPECT_EQ(Rows(page), (PointList{{"0", "120"}, {"1.2", "30"}}));
  EXPECT_TRUE(Joint().ShearLine == before);
  EXPECT_EQ(Joint().ShearLine.Type, Function::kLinear);
  EXPECT_DOUBLE_EQ(Joint().vz, 120.0);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);
  EXPECT_EQ(Joint().Element.GetName(), element);
  EXPECT_EQ(JudgeElement(Joint(), Joint().Element).Passes(), verdict.Passes());
  EXPECT_FALSE(frame_->GetDocument()->IsModified());
  ASSERT_TRUE(frame_->GetDocument()->OnSaveDocument(path_));
  std::string saved;
  ASSERT_TRUE(ReadUtf16File(path_, saved));
  const std::size_t record = saved.find("[SHEARFUNCTION]");
  ASSERT_NE(record, std::string::npos);
  EXPECT_NE(saved.find("\r\n2  ", record), std::string::npos) << saved.substr(record, 300);
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
}

// vEd 0 then 30 typed into the system page's field on the linear line, through the X server.
// 0 is not taken: the field shows 120 again, the line stays 120 → 30 and the design 120, and
// the engineer is told why, naming c and its line. 30 scales the line by 30/120 = 0.25 to
// 30 → 7.5 (0 then 30 flattened it to 30 → 30 without a word), which the shear page lists,
// and the engineer is told so once, naming c and the line before and after.
TEST_F(ShearLineRealInputGui, TypingVEdKeepsTheLinesShapeAndSaysSo) {
  if (RanInAProcessOfItsOwn()) return;
  OpenTheLineFile();
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  SystemPage2* page = frame_->Sheets().m_pSystemPage.get();
  ASSERT_NE(page, nullptr);
  wxTextCtrl& vEd = TextOf(*page, kCtlVEdEdit);
  ASSERT_TRUE(WaitFor([&vEd] { return vEd.GetValue() == "120"; }, 20)) << vEd.GetValue();

  TypeInto(vEd, "0");
  XdoTool("key Return");
  ASSERT_TRUE(WaitFor([this] { return !LineMessages().empty() || !messages_.warnings.empty(); }, 20));
  Settle();
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
  EXPECT_EQ(LineMessages(), std::vector<std::string>{c + ": vEd = 0 was not taken: the joint is designed along its "
                                                         "shear-force line 120 \u2192 30 kN/m, whose shape vEd = 0 "
                                                         "would lose. For no shear force choose the constant "
                                                         "shear-force line."});
  messages_.infos.clear();
  EXPECT_EQ(vEd.GetValue(), "120");
  EXPECT_DOUBLE_EQ(Joint().vz, 120.0);
  EXPECT_EQ(Joint().ShearLine.Type, Function::kLinear);
  EXPECT_DOUBLE_EQ(Joint().ShearLine.LValue, 120.0);
  EXPECT_DOUBLE_EQ(Joint().ShearLine.RValue, 30.0);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);

  TypeInto(vEd, "30");
  XdoTool("key Return");
  ASSERT_TRUE(WaitFor([this] { return std::abs(Joint().vz - 30.0) < 1e-12; }, 20)) << Joint().vz;
  Settle();
  EXPECT_EQ(vEd.GetValue(), "30");
  EXPECT_DOUBLE_EQ(Joint().ShearLine.LValue, 30.0);
  EXPECT_DOUBLE_EQ(Joint().ShearLine.RValue, 7.5);
  EXPECT_DOUBLE_EQ(Joint().ShearLine.Length, 1.2);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 30.0);
  EXPECT_TRUE(messages_.warnings.empty()) << ::testing::PrintToString(messages_.warnings);
  const std::vector<std::string> scaled{c + ": vEd = 30 kN/m scaled its shear-force line, keeping its shape: "
                                            "120 \u2192 30 kN/m became 30 \u2192 7.5 kN/m."};
  EXPECT_EQ(LineMessages(), scaled);
  LoadPage& shear = ShowShearPage();
  EXPECT_EQ(Rows(shear), (PointList{{"0", "30"}, {"1.2", "7.5"}}));
  EXPECT_EQ(LineMessages(), scaled);  // told once
}

}  // namespace
