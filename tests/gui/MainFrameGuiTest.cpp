// The main frame with its document windows, driven by commands and handler calls: close
// decisions, one and four windows, the display switches, the user-text commands, the
// status bar, the paths of New, Open, a language switch and a restart that a cancelled or
// failed save stops, and the systems of a reopened project chosen through their commands.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "cairo/CairoDevice.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "inputrules/SystemPageRules.h"
#include "drawing/DrawUserTxt.h"
#include "input/SystemPage2.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "report/Protocol.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/SystemCommands.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "ui/Printers.h"
#include "GuiTesting.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

// The update rule of a command: enabled and checked.
struct UpdateState {
  bool enabled = false;
  bool checked = false;
};
UpdateState Update(CMainFrame& frame, int command) {
  wxUpdateUIEvent event(WxCommandId(command));
  event.SetEventObject(&frame);
  frame.GetEventHandler()->ProcessEvent(event);
  return {event.GetEnabled(), event.GetChecked()};
}

// The line breaks and blanks around a report cell's text taken away.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

// The number written at text[at] (blanks before it skipped), with "." for the separator;
// empty when none is there.
std::string NumberAt(const std::string& text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  std::string number;
  for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.' || text[at] == ',');
       ++at)
    number += text[at] == ',' ? '.' : text[at];
  return number;
}

// The number after the first marker in text; empty without the marker.
std::string NumberAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  return at == std::string::npos ? std::string() : NumberAt(text, at + marker.size());
}

// The rows of a report's bill of materials (the table whose head ends with L [mm]): row 1
// holds the standard pieces, row 2 the fitting pieces with their length. A row the table
// leaves out counts 0. Of each row the element (second cell) and the piece count (tenth
// cell, after the "2x" of an element laid on both sides) are taken.
struct BillOfMaterials {
  bool found = false;
  int rows = 0;
  std::string element;
  int standard = 0;
  int fitting = 0;
  std::string fittingLength;  // mm
};

BillOfMaterials ReadBillOfMaterials(const std::string& html) {
  BillOfMaterials bill;
  const std::size_t head = html.find("L<br />[mm]");
  const std::size_t body = head == std::string::npos ? head : html.find("<tbody>", head);
  const std::size_t end = body == std::string::npos ? body : html.find("</tbody>", body);
  if (end == std::string::npos) return bill;
  bill.found = true;
  for (std::size_t row = html.find("<tr>", body); row != std::string::npos && row < end;
       row = html.find("<tr>", row + 1)) {
    const std::size_t rowEnd = html.find("</tr>", row);
    std::vector<std::string> cells;
    for (std::size_t cell = html.find("<td", row); cell != std::string::npos && cell < rowEnd;
         cell = html.find("<td", cell + 1)) {
      const std::size_t open = html.find('>', cell) + 1;
      cells.push_back(Trimmed(html.substr(open, html.find("</td>", open) - open)));
    }
    ++bill.rows;
    if (cells.size() < 10) continue;
    std::string count = cells[9];
    if (count.rfind("2x", 0) == 0) count.erase(0, 2);
    const int pieces = std::atoi(count.c_str());
    if (bill.element.empty()) bill.element = cells[1];
    if (cells[0] == "1") {
      bill.standard = pieces;
    } else if (cells[0] == "2") {
      bill.fitting = pieces;
      bill.fittingLength = cells[8];
    }
  }
  return bill;
}

class MainFrameGui : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    theApp().GuiLanguage = kLanguageEnglish;
    SetNumberLocale();
    theApp().Settings.RibbonMode = false;
    folder_ = std::filesystem::temp_directory_path() / ("montak_frame_gui_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    frame_ = new CMainFrame();
    frame_->AskSave = [this](const std::string& question) {
      saveQuestions_.push_back(question);
      return saveAnswer_;
    };
    frame_->AskPath = [this](bool) { return pathAnswer_; };
    frame_->StartProcess = [this](const std::vector<std::string>& arguments) {
      started_.push_back(arguments);
      return startWorks_;
    };
    frame_->Show();
    Settle();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    ResetApp();
  }

  // A new document with one window, modified when asked.
  CMONTAKDoc& NewDocument(bool modified = false) {
    EXPECT_TRUE(frame_->NewDocument());
    CMONTAKDoc* doc = frame_->GetDocument();
    EXPECT_NE(doc, nullptr);
    if (modified) doc->SetModifiedFlag(true);
    Settle();
    return *doc;
  }
  std::string SavedFile() {
    const std::string path = (folder_ / "Wall.mtk").string();
    pathAnswer_ = path;
    EXPECT_TRUE(frame_->SaveDocumentAs());
    pathAnswer_.clear();
    return path;
  }

  MessageRecorder sink_;
  wxWeakRef<CMainFrame> frame_;
  std::filesystem::path folder_;
  std::vector<std::string> saveQuestions_;
  int saveAnswer_ = wxNO;
  std::string pathAnswer_;  // empty: the file dialog is cancelled
  std::vector<std::vector<std::string>> started_;
  bool startWorks_ = true;
};

}  // namespace

TEST_F(MainFrameGui, TheDocumentWindowIsATabOfTheCentrePane) {
  wxAuiPaneInfo& centre = frame_->GetAuiManager().GetPane(frame_->GetClientWindow());
  ASSERT_TRUE(centre.IsOk());
  EXPECT_TRUE(centre.dock_direction == wxAUI_DOCK_CENTER);
  EXPECT_EQ(frame_->GetActiveDoc(), nullptr);
  EXPECT_EQ(frame_->GetActiveDrawingView(), nullptr);
  CMONTAKDoc& doc = NewDocument();
  ASSERT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_EQ(frame_->GetActiveDoc(), &doc);
  ASSERT_NE(frame_->GetActiveDrawingView(), nullptr);
  EXPECT_EQ(doc.DrawingViewCount, 1);
  EXPECT_EQ(frame_->GetClientWindow()->GetPageText(0), "Untitled");
  EXPECT_FALSE(theApp().DocumentSwitching);
}

TEST_F(MainFrameGui, SevenStatusPanes) {
  wxStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetFieldsCount(), 7);
  for (int pane = 0; pane < 7; ++pane) {
    SCOPED_TRACE(pane);
    EXPECT_EQ(bar->GetStatusText(pane), " ");
  }
  // Without a document: no position, the times pane one blank.
  frame_->Status().ShowCursorPosition(Pt(1.0, 2.0, 3.0));
  frame_->Status().ShowTimes();
  EXPECT_EQ(bar->GetStatusText(1), " ");
  EXPECT_EQ(bar->GetStatusText(6), " ");
  NewDocument();
  frame_->Status().ShowCursorPosition(Pt(1.23456, -2.0, 0.0005));
  EXPECT_EQ(bar->GetStatusText(1), "x = 1.235");
  EXPECT_EQ(bar->GetStatusText(2), "y = -2.000");
  EXPECT_EQ(bar->GetStatusText(3), "z = 0.001m");  // 0.0005 is stored just above the tie
  EXPECT_TRUE(bar->GetStatusText(4).StartsWith("1 / "));
  frame_->Status().MeasuredDistance = 2.5;
  frame_->Status().ShowDistance();
  EXPECT_EQ(bar->GetStatusText(5), "2.500");
  theApp().LastDesignTime = 0.0125;
  theApp().LastDrawTime = 0.5;
  frame_->Status().ShowTimes();
  // FormatNumber with three decimals, each keeping its leading blank, English ".".
  EXPECT_EQ(bar->GetStatusText(6), " 0.013  0.500");
}

// A German run writes every number of the status bar with its comma, the scale too (it
// showed "1 / 7.3" beside "x = 1,235"); a closed drawing takes its position, scale,
// distance and times with it.
TEST_F(MainFrameGui, StatusPanesSpeakTheInterfaceAndGoWithTheDrawing) {
  theApp().GuiLanguage = kLanguageGerman;
  SetNumberLocale();
  wxStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  NewDocument();
  frame_->Status().ShowCursorPosition(Pt(1.23456, -2.0, 0.25));
  frame_->Status().MeasuredDistance = 2.5;
  frame_->Status().ShowDistance();
  theApp().LastDesignTime = 0.0125;
  theApp().LastDrawTime = 0.5;
  frame_->Status().ShowTimes();
  EXPECT_EQ(bar->GetStatusText(StatusPanes::kPaneX), "x = 1,235");
  EXPECT_EQ(bar->GetStatusText(StatusPanes::kPaneY), "y = -2,000");
  EXPECT_EQ(bar->GetStatusText(StatusPanes::kPaneZ), "z = 0,250m");
  const wxString scale = bar->GetStatusText(StatusPanes::kPaneScale);
  EXPECT_TRUE(scale.StartsWith("1 / ")) << scale;
  EXPECT_EQ(scale.Find('.'), wxNOT_FOUND) << scale;
  EXPECT_NE(scale.Find(','), wxNOT_FOUND) << scale;
  EXPECT_EQ(bar->GetStatusText(StatusPanes::kPaneDistance), "2,500");
  EXPECT_EQ(bar->GetStatusText(StatusPanes::kPaneTimes), " 0,013  0,500");

  ASSERT_TRUE(frame_->CloseDocument());
  Settle();
  for (int pane = StatusPanes::kPaneX; pane < StatusPanes::kPaneCount; ++pane) {
    SCOPED_TRACE(pane);
    EXPECT_EQ(bar->GetStatusText(pane), " ");
  }
}

// The ribbon interface refuses the close while a report window is in front (it leads back to
// the input); the classic one asks and ends (DialogKeysRealInputGui.TheCloseBoxOnAClassicReportTabAsksAndEnds).
TEST_F(MainFrameGui, CloseIsRefusedWhileAReportWindowIsActive) {
  NewDocument();
  frame_->GetActiveChildFrame()->SetReportMode(true);
  EXPECT_EQ(frame_->GetActiveDrawingView(), nullptr);  // a report window has no drawing view
  theApp().Settings.RibbonMode = true;  // the close request as the ribbon interface takes it
  EXPECT_FALSE(frame_->Close());
  theApp().Settings.RibbonMode = false;
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_NE(frame_->GetDocument(), nullptr);
  // A second switch changes nothing; the report stays until the window closes.
  CChildFrame* child = frame_->GetActiveChildFrame();
  wxWindow* page = child->GetReportPage();
  child->SetReportMode(true);
  EXPECT_EQ(child->GetReportPage(), page);
  EXPECT_EQ(child->GetMode(), CChildFrame::kReportMode);
  // Close report view closes the report window the normal way; the document stays with
  // the drawing window.
  SendCommand(*frame_, cmd::kWindowNew);
  child->Activate();
  Settle();
  ASSERT_EQ(frame_->GetActiveChildFrame(), child);
  SendCommand(*frame_, cmd::kCloseReportView);
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_FALSE(frame_->GetChildFrames()[0]->IsReportMode());
  EXPECT_EQ(frame_->GetDocument()->DrawingViewCount, 1);
}

TEST_F(MainFrameGui, CloseIsRefusedDuringPrintPreviewInBothModes) {
  for (bool ribbon : {true, false}) {
    SCOPED_TRACE(ribbon ? "ribbon" : "classic");
    theApp().Settings.RibbonMode = ribbon;
    if (!frame_->GetDocument()) NewDocument();
    frame_->Printing = true;
    EXPECT_FALSE(frame_->Close());
    Settle();
    ASSERT_TRUE(frame_);
    // No document window closes either while the drawing is printed.
    EXPECT_FALSE(frame_->GetActiveChildFrame()->Close());
    EXPECT_EQ(frame_->GetChildFrames().size(), 1u);
    frame_->Printing = false;
  }
}

TEST_F(MainFrameGui, CloseAsksForTheModifiedDocumentAndCancelKeepsEverything) {
  NewDocument(true);
  saveAnswer_ = wxCANCEL;
  EXPECT_FALSE(frame_->Close());
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_EQ(saveQuestions_.size(), 1u);
  ASSERT_NE(frame_->GetDocument(), nullptr);
  EXPECT_TRUE(frame_->GetDocument()->IsModified());
  // Yes with a save that fails (the file dialog cancelled) keeps it too.
  saveAnswer_ = wxYES;
  EXPECT_FALSE(frame_->Close());
  Settle();
  ASSERT_TRUE(frame_);
  // No lets it go: the frame closes.
  saveAnswer_ = wxNO;
  EXPECT_TRUE(frame_->Close());
  Settle();
  EXPECT_FALSE(frame_);
}

TEST_F(MainFrameGui, FourWindowsShowThreeDXzPlanAndYzAtOnce) {
  CMONTAKDoc& doc = NewDocument();
  EXPECT_TRUE(Update(*frame_, cmd::kWindowNew).enabled);
  SendCommand(*frame_, cmd::kWindowNew);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(Update(*frame_, cmd::kWindowFour).enabled);
  doc.SetModifiedFlag(false);
  SendCommand(*frame_, cmd::kWindowFour);
  Settle();
  const std::vector<CChildFrame*> children = frame_->GetChildFrames();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(doc.DrawingViewCount, 4);
  EXPECT_TRUE(doc.IsModified());
  const int types[] = {kView3D, kViewXZ, kViewPlan, kViewYZ};
  std::vector<wxRect> places;
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(children[i]->GetDrawingView().GetViewType(), types[i]);
    EXPECT_TRUE(children[i]->IsShownOnScreen());
    places.push_back(children[i]->GetScreenRect());
  }
  // The hidden button 1137 steps to the next window and zooms it to the whole drawing.
  CChildFrame* before = frame_->GetActiveChildFrame();
  SendCommand(*frame_, cmd::kNextWindowZoomAll);
  EXPECT_NE(frame_->GetActiveChildFrame(), before);
  SaveWindowPicture(*frame_, "four-windows.png");
  // All four show at once, each in its own place.
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j) EXPECT_FALSE(places[i].Intersects(places[j])) << i << " " << j;
}

// Four windows from the one window a document opens with (no command of the menus or the
// ribbon opens a second window first), and One window back to one.
TEST_F(MainFrameGui, FourWindowsFromOneWindowAndOneWindowBack) {
  CMONTAKDoc& doc = NewDocument();
  ASSERT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_TRUE(Update(*frame_, cmd::kWindowFour).enabled);
  SendCommand(*frame_, cmd::kWindowFour);
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 4u);
  EXPECT_EQ(doc.DrawingViewCount, 4);
  for (CChildFrame* child : frame_->GetChildFrames()) EXPECT_TRUE(child->IsShownOnScreen());
  doc.SetModifiedFlag(false);
  EXPECT_TRUE(Update(*frame_, cmd::kWindowOne).enabled);
  SendCommand(*frame_, cmd::kWindowOne);
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_EQ(doc.DrawingViewCount, 1);
  EXPECT_TRUE(frame_->GetChildFrames()[0]->IsShownOnScreen());
  EXPECT_TRUE(doc.IsModified());
  // The window left is no longer numbered ("*": the document has changes not saved).
  EXPECT_EQ(frame_->GetChildFrames()[0]->GetTitle(), "*Untitled");
  EXPECT_EQ(frame_->GetClientWindow()->GetPageText(0), "*Untitled");
  SaveWindowPicture(*frame_, "one-window-after-four.png");
}

// Redraw (22889) repaints every window of the document, not only the active one.
TEST_F(MainFrameGui, RedrawRepaintsEveryWindowOfTheDocument) {
  NewDocument();
  SendCommand(*frame_, cmd::kWindowFour);
  Settle();
  const std::vector<CChildFrame*> children = frame_->GetChildFrames();
  ASSERT_EQ(children.size(), 4u);
  auto paints = std::make_shared<std::array<int, 4>>();
  auto counting = std::make_shared<bool>(true);
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->GetDrawingWindow()->Bind(wxEVT_PAINT, [paints, counting, i](wxPaintEvent& event) {
      if (*counting) ++(*paints)[i];
      event.Skip();
    });
  SendCommand(*frame_, CMONTAKView::kRedraw);
  EXPECT_TRUE(WaitFor([&] { return std::all_of(paints->begin(), paints->end(), [](int n) { return n > 0; }); }, 20));
  *counting = false;
  for (size_t i = 0; i < children.size(); ++i) EXPECT_GT((*paints)[i], 0) << "window " << i;
}

TEST_F(MainFrameGui, OneWindowClosesTheOthersAndTheReportTheNormalWay) {
  CMONTAKDoc& doc = NewDocument();
  SendCommand(*frame_, cmd::kWindowFour);
  SendCommand(*frame_, cmd::kWindowNew);
  frame_->GetActiveChildFrame()->SetReportMode(true);  // the fifth window shows the report
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 5u);
  doc.SetModifiedFlag(false);
  SendCommand(*frame_, cmd::kWindowOne);
  Settle();
  const std::vector<CChildFrame*> children = frame_->GetChildFrames();
  ASSERT_EQ(children.size(), 1u);
  EXPECT_FALSE(children[0]->IsReportMode());
  EXPECT_EQ(doc.DrawingViewCount, 1);
  ASSERT_NE(frame_->GetActiveDrawingView(), nullptr);
  EXPECT_EQ(frame_->GetActiveDrawingView(), &children[0]->GetDrawingView());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(MainFrameGui, DisplaySwitchesToggleTheirSwitchAndLayer) {
  CMONTAKDoc& doc = NewDocument();
  auto layer = [&doc](const std::string& name) -> Layer* {
    for (int i = 0; i < doc.Layers.GetCount(); ++i)
      if (doc.Layers[i].Name == name) return &doc.Layers[i];
    return nullptr;
  };
  struct Row {
    const char* name;
    int command;
    int flag;
    const char* layer;
  };
  const Row rows[] = {{"reinforcement", cmd::kDrawReinf, DisplayFlags::kReinforcement, "Reinf"},
                      {"shear force", cmd::kDrawVed, DisplayFlags::kShearDiagram, "JointsVEd"},
                      {"element", cmd::kDrawMontak, DisplayFlags::kElement, "Montak"},
                      {"element text", cmd::kDrawMontakText, DisplayFlags::kElementText, "Montak"},
                      {"dimensions", cmd::kDrawDim, DisplayFlags::kDimensions, "DimSection"},
                      {"additional dimensions", cmd::kDrawDimAdd, DisplayFlags::kExtraDimensions, "DimSectionSmall"},
                      {"additional text", cmd::kDrawAddText, DisplayFlags::kExtraText, "DimSectionSmall"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool before = doc.CurrentDisplay.IsOn(row.flag);
    EXPECT_EQ(Update(*frame_, row.command).checked, before);
    SendCommand(*frame_, row.command);
    EXPECT_EQ(doc.CurrentDisplay.IsOn(row.flag), !before);
    EXPECT_TRUE(doc.SavedDisplay == doc.CurrentDisplay);
    EXPECT_EQ(Update(*frame_, row.command).checked, !before);
    if (Layer* l = layer(row.layer)) {
      EXPECT_EQ(l->Active, !before);
    }
    EXPECT_FALSE(doc.IsModified());  // no design run, not modified
  }
  // Reinforcement carries the plan switches 12 and 13 with it.
  EXPECT_EQ(doc.CurrentDisplay.IsOn(DisplayFlags::kShearPlan), doc.CurrentDisplay.IsOn(DisplayFlags::kReinforcement));
  EXPECT_EQ(doc.CurrentDisplay.IsOn(DisplayFlags::kShearSpacing), doc.CurrentDisplay.IsOn(DisplayFlags::kReinforcement));
  // The element and its text share their layer: it follows the one toggled last.
  ASSERT_NE(layer("Montak"), nullptr);
  SendCommand(*frame_, cmd::kDrawMontakText);
  EXPECT_EQ(layer("Montak")->Active, doc.CurrentDisplay.IsOn(DisplayFlags::kElementText));
  EXPECT_NE(doc.CurrentDisplay.IsOn(DisplayFlags::kElementText), doc.CurrentDisplay.IsOn(DisplayFlags::kElement));
  SendCommand(*frame_, cmd::kDrawMontak);
  EXPECT_EQ(layer("Montak")->Active, doc.CurrentDisplay.IsOn(DisplayFlags::kElement));
  // The additional dimensions' layer is not among the document's: only the switch changes.
  EXPECT_EQ(layer("DimSectionSmall"), nullptr);
  // While a zoom window is tracked the switches are disabled; printing does not disable them.
  frame_->ViewTracking = true;
  EXPECT_FALSE(Update(*frame_, cmd::kDrawDim).enabled);
  frame_->ViewTracking = false;
  frame_->Printing = true;
  EXPECT_TRUE(Update(*frame_, cmd::kDrawDim).enabled);
  EXPECT_FALSE(Update(*frame_, cmd::kWindowOne).enabled);  // rule A
  EXPECT_FALSE(Update(*frame_, cmd::kFileNew2).enabled);   // rule B
  frame_->Printing = false;
  EXPECT_TRUE(Update(*frame_, cmd::kFileNew2).enabled);
  // DirectInput toggles the view setting.
  const bool direct = theApp().View.DirectInput;
  SendCommand(*frame_, cmd::kDirectInput);
  EXPECT_EQ(theApp().View.DirectInput, !direct);
  EXPECT_EQ(Update(*frame_, cmd::kDirectInput).checked, !direct);
}

// The shear force distribution is drawn along a joint's shear-force line only: switched on for
// a joint without one (wall-wall a, and wall-slab c without designed shear reinforcement), the
// status bar says why the drawing does not change; for a joint with a line, and when switched
// off, it says nothing. Before, the switch toggled without a word.
TEST_F(MainFrameGui, ShearForceDistributionOfAJointWithoutALineSaysWhy) {
  theApp().LoadLanguageFile();
  const std::string why = theApp().GetText(445);
  ASSERT_NE(why.find("no shear force line"), std::string::npos) << why;
  CMONTAKDoc& doc = NewDocument();
  const auto message = [this] { return frame_->GetStatusBar()->GetStatusText(0).utf8_string(); };
  struct Row {
    const char* name;
    JointSystemCode system;
    int shearReinforcement;
    bool line;
  };
  const Row rows[] = {
      {"wall-wall a", kWWA, kShearReinfNone, false},
      {"wall-slab c without shear reinforcement", kWSC, kShearReinfNone, false},
      {"wall-slab c with bars along its line", kWSC, kShearReinfBars, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doc.SelectJointSystem(row.system, SystemSelection::kView);
    CJoint* joint = doc.GetSelJoint();
    ASSERT_NE(joint, nullptr);
    joint->ShearReinfType = row.shearReinforcement;
    ASSERT_EQ(joint->UsesShearFunction(), row.line);
    if (doc.CurrentDisplay.IsOn(DisplayFlags::kShearDiagram)) SendCommand(*frame_, cmd::kDrawVed);
    Settle();
    ASSERT_FALSE(doc.CurrentDisplay.IsOn(DisplayFlags::kShearDiagram));
    SendCommand(*frame_, cmd::kDrawVed);
    Settle();
    EXPECT_TRUE(doc.CurrentDisplay.IsOn(DisplayFlags::kShearDiagram));
    EXPECT_EQ(message() == why, !row.line) << message();
    SendCommand(*frame_, cmd::kDrawVed);
    Settle();
    EXPECT_NE(message(), why);
  }
}

TEST_F(MainFrameGui, UpdateRulesWithoutADocument) {
  EXPECT_TRUE(Update(*frame_, cmd::kFileNew2).enabled);
  EXPECT_TRUE(Update(*frame_, cmd::kFileOpen2).enabled);
  for (int command : {cmd::kFileSave2, cmd::kSettingsProject, cmd::kSettingsApplication, cmd::kWindowOne,
                      cmd::kWindowNew, cmd::kDrawDim, cmd::kText, cmd::kLanguageGerman}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(Update(*frame_, command).enabled);
  }
  EXPECT_TRUE(Update(*frame_, cmd::kLanguageEnglish).checked);
  EXPECT_FALSE(Update(*frame_, cmd::kLanguageGerman).checked);
}

TEST_F(MainFrameGui, EditAndDeleteActOnTheTextTheMenuWasOpenedOn) {
  CMONTAKDoc& doc = NewDocument();
  // The first joint drawing is selected, as it often is; the menu was opened on a text.
  doc.GetJointDrawing(kWWA)->Selected = true;
  auto* first = new DrawUserTxt;
  auto* second = new DrawUserTxt;
  doc.AddDrawing(std::unique_ptr<DrawObj>(first));
  doc.AddDrawing(std::unique_ptr<DrawObj>(second));
  doc.SetModifiedFlag(false);  // placed before: the menu's command is the change looked at
  const int count = doc.GetDrawings().GetCount();
  DrawObj* edited = nullptr;
  frame_->ShowTextPage = [&edited](DrawObj* text) { edited = text; };
  frame_->ContextMenuObject = second;
  SendCommand(*frame_, cmd::kTextEdit);
  EXPECT_EQ(edited, second);
  SendCommand(*frame_, cmd::kTextDelete);
  ASSERT_EQ(doc.GetDrawings().GetCount(), count - 1);
  EXPECT_EQ(doc.GetDrawings()[count - 2], first);
  EXPECT_TRUE(doc.IsModified());
  // Nothing is left to act on: a second delete does nothing.
  EXPECT_EQ(frame_->ContextMenuObject, nullptr);
  SendCommand(*frame_, cmd::kTextDelete);
  EXPECT_EQ(doc.GetDrawings().GetCount(), count - 1);
  // New text opens the text page for a new text.
  edited = first;
  SendCommand(*frame_, cmd::kText);
  EXPECT_EQ(edited, nullptr);
}

// Edit text and Delete text take the first selected user text, before the text a menu was
// opened on; a selected joint drawing is never taken for a text.
TEST_F(MainFrameGui, EditAndDeleteActOnTheFirstSelectedText) {
  struct Row {
    const char* name;
    bool jointSelected;
    int selected;  // the user text selected: 0 none, 1 the first, 2 the second
    int menu;      // the user text the menu was opened on, the same way
    int acted;     // the text edited and deleted, the same way
  };
  const Row rows[] = {
      {"selected, no menu", false, 2, 0, 2},
      {"selected before the menu's", false, 1, 2, 1},
      {"the menu's when none is selected", true, 0, 2, 2},
      {"a selected joint drawing only", true, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMONTAKDoc& doc = NewDocument();
    doc.GetJointDrawing(doc.GetSelSystem())->Selected = row.jointSelected;
    DrawUserTxt* texts[3] = {nullptr, new DrawUserTxt, new DrawUserTxt};
    doc.AddDrawing(std::unique_ptr<DrawObj>(texts[1]));
    doc.AddDrawing(std::unique_ptr<DrawObj>(texts[2]));
    doc.SetModifiedFlag(false);  // placed before: the menu's command is the change looked at
    if (row.selected) texts[row.selected]->Selected = true;
    frame_->ContextMenuObject = texts[row.menu];
    const int count = doc.GetDrawings().GetCount();
    DrawObj* edited = nullptr;
    frame_->ShowTextPage = [&edited](DrawObj* text) { edited = text; };
    SendCommand(*frame_, cmd::kTextEdit);
    EXPECT_EQ(edited, texts[row.acted]);
    SendCommand(*frame_, cmd::kTextDelete);
    EXPECT_EQ(doc.GetDrawings().GetCount(), row.acted ? count - 1 : count);
    for (int t = 1; t <= 2; ++t) {
      bool held = false;
      for (int i = 0; i < doc.GetDrawings().GetCount(); ++i) held = held || doc.GetDrawings()[i] == texts[t];
      EXPECT_EQ(held, t != row.acted) << "text " << t;
    }
    EXPECT_EQ(doc.IsModified(), row.acted != 0);
    doc.SetModifiedFlag(false);
  }
}

// A ribbon that does not load: the warning says why, the stored interface is the classic
// one at once, and the program restarts.
TEST_F(MainFrameGui, AFailedRibbonStoresTheClassicInterfaceAndRestarts) {
  theApp().Settings.RibbonMode = true;
  frame_->Bars().FallBackToClassicInterface("no ribbon373");
  EXPECT_FALSE(theApp().Settings.RibbonMode);
  ASSERT_EQ(sink_.warnings.size(), 1u);
  EXPECT_EQ(sink_.warnings[0],
            "no ribbon373. Sorry, ribbons are not working correctly on your computer. Restarting with classical "
            "menus and toolbars. ");
  SettingsStore stored(theApp().Registry.File());
  ASSERT_TRUE(stored.Load());
  EXPECT_EQ(stored.GetInt(CMONTAKApp::SettingsKey(), "Ribbons"), 0);
  EXPECT_TRUE(started_.empty());  // the restart waits for the event loop
  EXPECT_TRUE(WaitFor([&] { return !frame_; }, 20));
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0], (std::vector<std::string>{std::filesystem::read_symlink("/proc/self/exe").string(), "-en"}));
}

TEST_F(MainFrameGui, CancelOrAFailedSaveStopsNewAndOpen) {
  NewDocument();
  pathAnswer_ = (folder_ / "Other.mtk").string();
  ASSERT_TRUE(frame_->SaveDocumentAs());
  const std::string other = pathAnswer_;
  const std::string file = SavedFile();  // the document's own file from now on
  CMONTAKDoc* doc = frame_->GetDocument();
  doc->SetModifiedFlag(true);
  // Cancel at the prompt; then Yes with a save that fails (a folder stands where the file
  // is to be written).
  saveAnswer_ = wxCANCEL;
  for (const char* name : {"cancel", "failed save"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(frame_->NewDocument());
    EXPECT_FALSE(theApp().DocumentSwitching);
    EXPECT_EQ(frame_->GetDocument(), doc);
    EXPECT_FALSE(frame_->OpenDocument(other));
    EXPECT_FALSE(theApp().DocumentSwitching);
    EXPECT_EQ(frame_->GetDocument(), doc);
    EXPECT_EQ(frame_->GetChildFrames().size(), 1u);
    EXPECT_TRUE(doc->IsModified());
    saveAnswer_ = wxYES;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }
  // No lets it go; a file that is not there leaves everything, switching cleared.
  saveAnswer_ = wxNO;
  EXPECT_FALSE(frame_->OpenDocument((folder_ / "missing.mtk").string()));
  EXPECT_FALSE(theApp().DocumentSwitching);
  EXPECT_EQ(frame_->GetDocument(), doc);
  EXPECT_TRUE(frame_->OpenDocument(other));
  EXPECT_FALSE(theApp().DocumentSwitching);
  EXPECT_EQ(frame_->GetDocument()->GetPathName(), other);
  EXPECT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_EQ(frame_->GetDocument()->DrawingViewCount, 1);
  // Opened and saved files lead the recent-file list; beyond it the names are empty.
  EXPECT_EQ(theApp().GetRecentFileName(0), other);
  EXPECT_EQ(theApp().GetRecentFileName(1), file);
  EXPECT_EQ(theApp().GetRecentFileName(16), "");
}

TEST_F(MainFrameGui, WindowRecordsOpenAtMostSixteenWindows) {
  CMONTAKDoc& doc = NewDocument();
  doc.ViewRecords.Clear();
  for (int i = 0; i < 20; ++i) {
    ImportView record;
    record.Values[4] = i == 2 ? 1 : 0;  // the third is maximised
    record.Values[14] = kViewXZ;
    doc.ViewRecords.Add(record);
  }
  doc.ViewRecordCount = 20;
  frame_->RestoreWindows();
  Settle();
  const std::vector<CChildFrame*> children = frame_->GetChildFrames();
  ASSERT_EQ(children.size(), 16u);
  EXPECT_EQ(frame_->GetActiveChildFrame(), children[2]);
  EXPECT_EQ(children[5]->GetDrawingView().GetViewType(), kViewXZ);
}

// The language question comes first: No leaves the changed document and its file as they
// are; Yes goes on to the restart's own save question (Yes, No, Cancel), and Cancel there
// keeps this run, its language and the file.
TEST_F(MainFrameGui, LanguageSwitchAsksFirstAndNoLeavesTheFile) {
  CMONTAKDoc& doc = NewDocument();
  const std::string file = SavedFile();
  std::string saved;
  ASSERT_TRUE(ReadFileBytes(file, saved));
  // L typed as 9.9 m and taken (Enter): the document holds a value not saved yet.
  CJoint& joint = SelectedJoint(doc);
  ASSERT_EQ(doc.EditJointValue(kValueLength, 9.9, ReadPageValue(joint, kValueLength)).outcome, EditOutcome::Stored);
  ASSERT_TRUE(doc.IsModified());
  std::vector<std::size_t> languageQuestionsAtSave;
  frame_->AskSave = [&](const std::string& question) {
    saveQuestions_.push_back(question);
    languageQuestionsAtSave.push_back(sink_.questions.size());
    return saveAnswer_;
  };
  auto fileUnchanged = [&] {
    std::string now;
    return ReadFileBytes(file, now) && now == saved;
  };
  // No: nothing saved, nothing asked about saving, the language stays.
  sink_.answer = false;
  SendCommand(*frame_, cmd::kLanguageGerman);
  ASSERT_EQ(sink_.questions.size(), 1u);
  EXPECT_EQ(sink_.questions[0], theApp().GetText(192));
  EXPECT_TRUE(saveQuestions_.empty());
  EXPECT_TRUE(fileUnchanged());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  EXPECT_TRUE(started_.empty());
  // Yes, then Cancel at the save question, asked after the language question.
  sink_.answer = true;
  saveAnswer_ = wxCANCEL;
  EXPECT_FALSE(frame_->SwitchGuiLanguage("-de"));
  EXPECT_EQ(sink_.questions.size(), 2u);
  EXPECT_EQ(languageQuestionsAtSave, std::vector<std::size_t>{2});
  EXPECT_TRUE(fileUnchanged());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  EXPECT_TRUE(started_.empty());
  // Yes and No: the restart leaves the file, but the program does not start: this instance
  // runs on in its language.
  saveAnswer_ = wxNO;
  startWorks_ = false;
  EXPECT_FALSE(frame_->SwitchGuiLanguage("-de"));
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].at(1), "-de");
  EXPECT_TRUE(fileUnchanged());
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  Settle();
  ASSERT_TRUE(frame_);
  // The language in use asks nothing.
  SendCommand(*frame_, cmd::kLanguageEnglish);
  EXPECT_EQ(sink_.questions.size(), 3u);
  // Yes and Yes: saved, the running program started with the switch, and this one closes.
  startWorks_ = true;
  saveAnswer_ = wxYES;
  SendCommand(*frame_, cmd::kLanguageCroatian);
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[1].at(0), std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(started_[1].at(1), "-hr");
  EXPECT_FALSE(fileUnchanged());
  EXPECT_EQ(theApp().GuiLanguage, kLanguageCroatian);
  Settle();
  EXPECT_FALSE(frame_);
}

TEST_F(MainFrameGui, AdministratorModeByPassword) {
  std::string entered;
  bool ok = true;
  frame_->AskPassword = [&](std::string& password) {
    password = entered;
    return ok;
  };
  entered = "840527";
  SendCommand(*frame_, cmd::kAdminMode);
  EXPECT_TRUE(theApp().AdminMode);
  ASSERT_EQ(sink_.infos.size(), 1u);
  EXPECT_EQ(sink_.infos[0], "Kennwort ist richtig. Administratormodus ist eingeschaltet.");
  ok = false;  // cancel changes nothing
  entered = "wrong";
  SendCommand(*frame_, cmd::kAdminMode);
  EXPECT_TRUE(theApp().AdminMode);
  ok = true;
  SendCommand(*frame_, cmd::kAdminMode);
  EXPECT_FALSE(theApp().AdminMode);
  EXPECT_EQ(sink_.infos.back(), "Kennwort ist falsch. Administratormodus ist ausgeschaltet.");
}

TEST_F(MainFrameGui, DefaultLanguageAndCompanyHeader) {
  frame_->AskDefaultLanguage = [](int& choice) {
    choice = 3;
    return true;
  };
  SendCommand(*frame_, cmd::kLanguageStandard);
  EXPECT_EQ(theApp().Settings.Start, "-pl");
  frame_->AskDefaultLanguage = [](int& choice) {
    choice = 6;  // "Keine": ask at every start
    return true;
  };
  SendCommand(*frame_, cmd::kLanguageStandard);
  EXPECT_EQ(theApp().Settings.Start, "");
  frame_->EditText = [](const std::string&, const std::string&, std::string& text) {
    text = "Ingenieurbüro Muster";
    return true;
  };
  SendCommand(*frame_, cmd::kCompanyHeader);
  EXPECT_EQ(theApp().GetCompanyHeader(), "Ingenieurbüro Muster");
}

TEST_F(MainFrameGui, ClosingWindowsTheNormalWayAndTheLastOneClosesTheDocument) {
  CMONTAKDoc& doc = NewDocument();
  SendCommand(*frame_, cmd::kWindowNew);
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 2u);
  EXPECT_TRUE(frame_->GetActiveChildFrame()->Close());
  Settle();
  ASSERT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_EQ(doc.DrawingViewCount, 1);
  // The last window asks for the modified document; Cancel keeps both.
  doc.SetModifiedFlag(true);
  saveAnswer_ = wxCANCEL;
  frame_->GetActiveChildFrame()->Close();
  Settle();
  EXPECT_EQ(frame_->GetChildFrames().size(), 1u);
  EXPECT_EQ(frame_->GetDocument(), &doc);
  saveAnswer_ = wxNO;
  frame_->GetActiveChildFrame()->Close();
  Settle();
  EXPECT_TRUE(frame_->GetChildFrames().empty());
  EXPECT_EQ(frame_->GetDocument(), nullptr);
  EXPECT_EQ(frame_->GetActiveDoc(), nullptr);
}

TEST_F(MainFrameGui, TheDrawingWindowForwardsTheWheelAndHostsTheView) {
  NewDocument();
  CChildFrame* child = frame_->GetActiveChildFrame();
  DrawingWindow* window = child->GetDrawingWindow();
  CMONTAKView& view = window->GetView();
  ASSERT_NE(view.GetCurrentZoom(), nullptr);
  const double before = view.GetCurrentZoom()->Factor;
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.SetEventObject(window);
  wheel.m_wheelRotation = 120;  // away from the user: enlarge
  wheel.m_wheelDelta = 120;
  const wxRect client = window->GetClientRect();
  wheel.SetPosition(client.GetPosition() + client.GetSize() / 2);
  window->GetEventHandler()->ProcessEvent(wheel);
  ASSERT_NE(view.GetCurrentZoom(), nullptr);
  EXPECT_GT(view.GetCurrentZoom()->Factor, before);
  EXPECT_TRUE(frame_->GetStatusBar()->GetStatusText(StatusPanes::kPaneScale).StartsWith("1 / "));
  // The view's commands reach the active window's view through the frame.
  const int entries = view.GetZoomList().GetCount();
  SendCommand(*frame_, CMONTAKView::kZoomAll);
  EXPECT_EQ(view.GetZoomList().GetCount(), entries + 1);
  SendCommand(*frame_, 22772);  // XZ view
  EXPECT_EQ(view.GetViewType(), kViewXZ);
  SendCommand(*frame_, CMONTAKView::kZoomPrevious);
  EXPECT_EQ(view.GetZoomList().GetIndex(), view.GetZoomList().GetCount() - 2);
  // The view reaches the frame through its host.
  ViewHost* host = view.GetHost();
  ASSERT_NE(host, nullptr);
  host->SetViewTracking(true);
  EXPECT_TRUE(frame_->ViewTracking);
  host->SetViewTracking(false);
  host->SetPrinting(true);
  EXPECT_TRUE(frame_->Printing);
  EXPECT_TRUE(host->IsPrinting());
  host->SetPrinting(false);
  host->ShowDistance(1.25);
  EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(StatusPanes::kPaneDistance), "1.250");
  host->ShowZoomFrame(DeviceRect{10, 10, 60, 40}, false);
  ASSERT_TRUE(window->GetZoomFrame().has_value());
  EXPECT_EQ(window->GetZoomFrame()->right, 60);
  host->ShowZoomFrame(std::nullopt, false);
  EXPECT_FALSE(window->GetZoomFrame().has_value());
  // Stock cursors: the arrow for 0, one of its own for each of 1491 to 1496.
  EXPECT_EQ(DrawingWindow::CursorOf(0), wxCURSOR_ARROW);
  for (int id = 1491; id <= 1496; ++id) {
    SCOPED_TRACE(id);
    EXPECT_NE(DrawingWindow::CursorOf(id), wxCURSOR_ARROW);
    for (int other = id + 1; other <= 1496; ++other) EXPECT_NE(DrawingWindow::CursorOf(id), DrawingWindow::CursorOf(other));
  }
}

TEST_F(MainFrameGui, ARestartStopsWhenTheModifiedDocumentIsNotSaved) {
  NewDocument(true);
  // The restart asks as closing does: Cancel, or Yes with Save As cancelled, keep this run.
  saveAnswer_ = wxCANCEL;
  EXPECT_FALSE(frame_->RestartProgram());
  EXPECT_EQ(saveQuestions_.size(), 1u);
  saveAnswer_ = wxYES;
  EXPECT_FALSE(frame_->RestartProgram());  // Save As cancelled
  EXPECT_EQ(saveQuestions_.size(), 2u);
  EXPECT_TRUE(started_.empty());
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_TRUE(frame_->GetDocument()->IsModified());
  // Saved, it starts the running program in the language in use with the document, and
  // closes this one.
  pathAnswer_ = (folder_ / "Restart.mtk").string();
  EXPECT_TRUE(frame_->RestartProgram());
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0], (std::vector<std::string>{std::filesystem::read_symlink("/proc/self/exe").string(), "-en",
                                                   (folder_ / "Restart.mtk").string()}));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Restart.mtk"));
  Settle();
  EXPECT_FALSE(frame_);
}

// The first value line of a document file's [PAGESETTINGS]: Landscape, PaperSize,
// PaperSource, the margins, … (after the section's two key lines).
std::string PageSettingsLine(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes));
  const std::string text = DecodeUtf16LE(bytes);
  std::size_t at = text.find("[PAGESETTINGS]");
  for (int line = 0; line < 3 && at != std::string::npos; ++line) at = text.find('\n', at) + 1;
  if (at == std::string::npos || at == 0) return "";
  return text.substr(at, text.find('\r', at) - at);
}

TEST_F(MainFrameGui, NewTakesThePrintersPaperAndOpenKeepsTheDocumentsPage) {
  // A portrait document on A3 (8) from the lower tray (2), saved.
  NewDocument();
  frame_->GetDocument()->Layout.SetPaperSetup(PaperSetup{false, 8, 2});
  const std::string file = SavedFile();
  ASSERT_EQ(PageSettingsLine(file).substr(0, 6), "0 8 2 ") << PageSettingsLine(file);
  // A printer with A4 (9) from the upper tray (1), portrait; the application's defaults
  // landscape, as the first print or save of the run leaves them: a new document takes the
  // printer's paper in the defaults' orientation at once.
  theApp().Printer = PrinterSettings{};
  theApp().Printer->SetPaperSetup(PaperSetup{false, 9, 1});
  theApp().PrinterSetup.Landscape = true;
  theApp().PrinterDefaultsAsked = true;
  ASSERT_TRUE(frame_->NewDocument());
  PaperSetup paper = frame_->GetDocument()->Layout.GetPaperSetup();
  EXPECT_TRUE(paper.Landscape);
  EXPECT_EQ(paper.PaperSize, 9);
  EXPECT_EQ(paper.PaperSource, 1);
  // The document opened keeps its page, and the printer prints it so; saved again, the
  // file is portrait still.
  ASSERT_TRUE(theApp().Printer->GetPaperSetup().Landscape);
  ASSERT_TRUE(frame_->OpenDocument(file));
  paper = frame_->GetDocument()->Layout.GetPaperSetup();
  EXPECT_FALSE(paper.Landscape);
  EXPECT_EQ(paper.PaperSize, 8);
  EXPECT_EQ(paper.PaperSource, 2);
  const PaperSetup printer = theApp().Printer->GetPaperSetup();
  EXPECT_FALSE(printer.Landscape);
  EXPECT_EQ(printer.PaperSize, 8);
  EXPECT_EQ(printer.PaperSource, 2);
  frame_->GetDocument()->SetModifiedFlag(true);
  ASSERT_TRUE(frame_->SaveDocument());
  EXPECT_EQ(PageSettingsLine(file).substr(0, 6), "0 8 2 ") << PageSettingsLine(file);
}

// A new document waits for its paper, and the start asked the printer nothing: the first
// print takes the printer defaults (landscape, the default printer's paper) as its page, and
// the print dialog opens on them. A page it waited for is no change of the document.
TEST_F(MainFrameGui, TheFirstPrintGivesANewDocumentThePrinterDefaults) {
  CMONTAKDoc& doc = NewDocument();
  EXPECT_TRUE(doc.Layout.PaperAwaited);
  EXPECT_TRUE(doc.Layout.Landscape);
  EXPECT_FALSE(theApp().PrinterDefaultsAsked);
  EXPECT_FALSE(theApp().Printer);
  std::optional<PaperSetup> shown;
  frame_->Printer().RunPrinter = [&shown](wxPrintout&) {
    shown = PrinterSettingsOf(GetApplicationPrintData()).GetPaperSetup();
    return true;
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kFilePrint));
  EXPECT_TRUE(theApp().PrinterDefaultsAsked);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Landscape);
  EXPECT_TRUE(*shown == theApp().PrinterSetup);
  EXPECT_FALSE(doc.Layout.PaperAwaited);
  EXPECT_TRUE(doc.Layout.GetPaperSetup() == theApp().PrinterSetup);
  EXPECT_FALSE(doc.IsModified());
}

// The page set in a print dialog is the document's page, which Save writes: a landscape
// document turned portrait by Print Setup or by the print dialog is modified, Close asks, and
// Yes writes the portrait page ([PAGESETTINGS] 1 became 0 while Close dropped it unasked). A
// dialog that leaves the page as it is changes nothing.
TEST_F(MainFrameGui, APageSetInAPrintDialogIsAChangeOfTheDocument) {
  struct Road {
    const char* name;
    int command;
    std::function<void(CMainFrame&, bool landscape)> dialog;  // answers as the user chose
  };
  const Road roads[] = {
      {"Print Setup", cmd::kFilePrintSetup,
       [](CMainFrame& frame, bool landscape) {
         frame.Printer().PrintSetupDialog = [landscape](wxWindow*, wxPrintData& data) {
           data.SetOrientation(landscape ? wxLANDSCAPE : wxPORTRAIT);
           return true;
         };
       }},
      // The print dialog gives the printer the page it printed on.
      {"print dialog", cmd::kFilePrint,
       [](CMainFrame& frame, bool landscape) {
         frame.Printer().RunPrinter = [landscape](wxPrintout&) {
           wxPrintData data = GetApplicationPrintData();
           data.SetOrientation(landscape ? wxLANDSCAPE : wxPORTRAIT);
           SetApplicationPrintData(data);
           return true;
         };
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    CMONTAKDoc& doc = NewDocument();
    doc.Layout.SetPaperSetup(PaperSetup{true, kPaperA4, kPaperSourceAuto});
    theApp().Printer = PrinterSettings{};
    theApp().Printer->SetPaperSetup(doc.Layout.GetPaperSetup());
    const std::string file = SavedFile();
    ASSERT_EQ(PageSettingsLine(file).substr(0, 2), "1 ");
    ASSERT_FALSE(doc.IsModified());
    road.dialog(*frame_, true);
    ASSERT_TRUE(SendCommand(*frame_, road.command));
    EXPECT_FALSE(doc.IsModified()) << "the page as it was";
    road.dialog(*frame_, false);
    ASSERT_TRUE(SendCommand(*frame_, road.command));
    EXPECT_FALSE(doc.Layout.Landscape);
    EXPECT_TRUE(doc.IsModified());
    saveQuestions_.clear();
    saveAnswer_ = wxYES;
    EXPECT_TRUE(frame_->CloseDocument());
    EXPECT_EQ(saveQuestions_, std::vector<std::string>{"Save changes to Wall.mtk?"});
    EXPECT_EQ(PageSettingsLine(file).substr(0, 2), "0 ") << PageSettingsLine(file);
    saveAnswer_ = wxNO;
  }
}

// The interface-language switch asks its questions, shows the drawing and saves the file in
// the running language: the new one is only the switch of the next run. Cancel at the save
// question keeps the run as it was; Yes writes the file as Save writes it in English (the
// report settings took the new interface language) and starts the German run.
TEST_F(MainFrameGui, TheLanguageSwitchAsksAndSavesInTheRunningLanguage) {
  theApp().Texts.resize(200);
  theApp().Texts[192].SetText("Restart now?", kLanguageEnglish);
  theApp().Texts[192].SetText("Jetzt neu starten?", kLanguageGerman);
  CMONTAKDoc& doc = NewDocument();
  const std::string file = SavedFile();
  std::string saved;
  ASSERT_TRUE(ReadFileBytes(file, saved));
  std::vector<int> languages;  // the interface language while the save question waits
  frame_->AskSave = [this, &languages](const std::string& question) {
    saveQuestions_.push_back(question);
    languages.push_back(theApp().GuiLanguage);
    return saveAnswer_;
  };
  sink_.answer = true;
  saveAnswer_ = wxCANCEL;
  doc.SetModifiedFlag(true);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kLanguageGerman));
  Settle();
  ASSERT_TRUE(frame_);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  EXPECT_TRUE(started_.empty());
  saveAnswer_ = wxYES;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kLanguageGerman));
  Settle();
  EXPECT_EQ(sink_.questions, (std::vector<std::string>{"Restart now?", "Restart now?"}));
  EXPECT_EQ(saveQuestions_, (std::vector<std::string>{"Save changes to Wall.mtk?", "Save changes to Wall.mtk?"}));
  EXPECT_EQ(languages, (std::vector<int>{kLanguageEnglish, kLanguageEnglish}));
  std::string written;
  ASSERT_TRUE(ReadFileBytes(file, written));
  EXPECT_TRUE(written == saved) << "the file saved at the switch differs from the one Save wrote";
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0][1], "-de");
  EXPECT_FALSE(frame_);  // this run has ended
}

TEST_F(MainFrameGui, ARightClickOnAUserTextOpensItsMenuForThatText) {
  CMONTAKDoc& doc = NewDocument();
  CMONTAKView& view = *frame_->GetActiveDrawingView();
  DrawingWindow* window = frame_->GetActiveChildFrame()->GetDrawingWindow();
  auto* text = new DrawUserTxt;
  text->CopyAttributes(doc.AttributeTemplate);
  text->At = doc.GetExtentCentre(&view);
  text->Content = "Hallo Welt";
  doc.AddDrawing(std::unique_ptr<DrawObj>(text));
  doc.GetJointDrawing(kWWA)->Selected = true;  // a joint drawing selected first, as often
  // Where the text lies on the screen, measured on a device of our own.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  std::optional<Region> region;
  {
    CairoDevice device(cr, DeviceCaps{});
    view.SetDevice(&device);
    region = text->GetRegion(view, false, nullptr);
    view.SetDevice(nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  ASSERT_TRUE(region.has_value());
  const DeviceRect box = region->BoundingBox();
  const wxPoint inside((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  std::vector<int> menus;
  frame_->Bars().PopupContextMenu = [&menus](wxMenu&, int menuId, const wxPoint&) { menus.push_back(menuId); };
  wxMouseEvent click(wxEVT_RIGHT_DOWN);
  click.SetEventObject(window);
  click.SetPosition(inside);
  window->GetEventHandler()->ProcessEvent(click);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], 414);
  EXPECT_EQ(frame_->ContextMenuObject, text);
  // Delete from that menu removes the text, never the selected joint drawing.
  const int count = doc.GetDrawings().GetCount();
  DrawObj* joint = doc.GetJointDrawing(kWWA);
  SendCommand(*frame_, cmd::kTextDelete);
  EXPECT_EQ(doc.GetDrawings().GetCount(), count - 1);
  EXPECT_EQ(doc.GetJointDrawing(kWWA), joint);
}

TEST(CommandIds, EveryCommandFitsTheToolkitsRangeAndComesBack) {
  struct Row {
    const char* name;
    int command;
    int wx;
  };
  const Row rows[] = {{"dialog-bar control", 1009, 1009},
                      {"zoom", 22784, 22784},
                      {"first own command", 32768, 8192},
                      {"New", 33037, 8461},
                      {"last own command", 36863, 12287},
                      {"framework New", 57600, 12544},
                      {"New Window", 57648, 12592}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(WxCommandId(row.command), row.wx);
    EXPECT_LT(WxCommandId(row.command), 32767);
    EXPECT_EQ(CommandOfWxId(row.wx), row.command);
  }
}

TEST_F(MainFrameGui, TheDrawingLooksTheSameWithAndWithoutDoubleBuffer) {
  NewDocument();
  DrawingWindow* window = frame_->GetActiveChildFrame()->GetDrawingWindow();
  const wxSize size = window->GetClientSize();
  ASSERT_GT(size.x, 0);
  auto picture = [&](bool doubleBuffer) {
    theApp().View.DoubleBuffer = doubleBuffer;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* cr = cairo_create(image);
    window->Paint(cr, size.x, size.y);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x)
        pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
    cairo_surface_destroy(image);
    return pixels;
  };
  const std::vector<std::uint32_t> buffered = picture(true);
  const std::vector<std::uint32_t> direct = picture(false);
  EXPECT_TRUE(buffered == direct);
  // The drawing is there: not every pixel is the white background.
  const auto drawn = std::count_if(buffered.begin(), buffered.end(), [](std::uint32_t p) { return p != 0xFFFFFF; });
  EXPECT_GT(drawn, 1000);
}

// A project saved with wall–wall a selected and opened again: whichever system is chosen
// first, through the command its menu item, toolbar button and ribbon button send, its
// joint has its element layout and its results. The report's bill of materials counts the
// pieces the joint lays, and the input page, the drawing and the report show the same
// utilisation vEd / vRd: the page as its vEd and the vRd of the selected row of its result
// list, the drawing's verification text and the report with 2 decimals.
//
// Pieces worked by hand: of 1.2 m or 0.8 m, as many as cover L − 0.05 m; fitting pieces,
// below L = 1.25 m one, below 2.5 m two, below 3.75 m three, each L / n rounded down to
// 0.05 m.
TEST_F(MainFrameGui, EverySystemChosenInAReopenedProjectHasItsElementsAndOneUtilisation) {
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  theApp().LoadMaterials(root / "material" / "material.txt");
  theApp().LoadElementCatalog(root / "section" / "montak.txt");
  enum Pieces { k1200, k800, kFitting };
  struct Case {
    const char* name;
    int command;
    double length;  // m; 0 keeps the new document's 2 m
    Pieces pieces;
    double ved;     // kN/m
    int standard;   // pieces of 1.2 m or 0.8 m
    int fitting;
    const char* fittingLength;  // mm
  };
  static constexpr Case cases[] = {
      {"wall-wall a", 32811, 5.0, k1200, 60, 5, 0, ""},   // 4 × 1.2 = 4.8 < 4.95
      {"wall-wall b", 32812, 0.0, k1200, 80, 2, 0, ""},   // 1 × 1.2 < 1.95
      {"wall-slab c", 32813, 3.0, k800, 45, 4, 0, ""},    // 3 × 0.8 = 2.4 < 2.95
      {"slab-slab d", 32818, 2.9, kFitting, 50, 0, 3, "950"},   // 2.9 / 3 = 0.967
      {"wall-slab e", 32815, 1.55, kFitting, 55, 0, 2, "750"},  // 1.55 / 2 = 0.775
      {"slab-slab f", 32816, 6.0, k1200, 40, 5, 0, ""},   // 4 × 1.2 = 4.8 < 5.95
      {"corbel", 32817, 1.6, k1200, 120, 2, 0, ""},       // 1 × 1.2 < 1.55
  };
  static_assert(HasOneRowPerJointSystem(cases, [](const Case& c) { return ui::FindSystemCommand(c.command)->system; }),
                "one case per joint system");

  // The input page of the chosen system, its result list's selected row: the element and
  // vRd (kN/m), and its vEd.
  struct PageResult {
    std::string element;
    double vRd = 0.0;
    double vEd = 0.0;
  };
  const auto readPage = [this](JointSystemCode system, PageResult& result) {
    frame_->ShowInputSheet();
    SystemPage2* page = FindJointSystem(system)->CorbelPage() ? frame_->Sheets().m_pCorbelPage.get() : frame_->Sheets().m_pSystemPage.get();
    ASSERT_NE(page, nullptr);
    wxListCtrl* results = nullptr;
    long row = -1;
    ASSERT_TRUE(WaitFor([&] {
      results = page->GetWindow() ? dynamic_cast<wxListCtrl*>(page->GetWindow()->FindWindow(1044)) : nullptr;
      row = results ? results->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
      return row >= 0;
    }));
    result.element = results->GetItemText(row, 0).utf8_string();
    result.vRd = std::stod(NumberAt(results->GetItemText(row, 2).utf8_string(), 0));
    auto* vedEdit = dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(kCtlVEdEdit));
    ASSERT_NE(vedEdit, nullptr);
    result.vEd = std::stod(NumberAt(vedEdit->GetValue().utf8_string(), 0));
    frame_->Sheets().HideInputSheet();
    Settle();
  };

  // The project: the values of each system stored as its page stores them, the pieces
  // chosen, the element chosen by the page; saved with wall–wall a selected.
  CMONTAKDoc& doc = NewDocument();
  std::map<JointSystemCode, std::string> savedElements;
  for (const Case& c : cases) {
    const JointSystemCode system = ui::FindSystemCommand(c.command)->system;
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SendCommand(*frame_, c.command));
    ASSERT_EQ(doc.GetSelSystem(), system);
    CJoint& joint = SelectedJoint(doc);
    if (c.pieces == k1200) {
      joint.SetStandardLength1200(true);
    } else if (c.pieces == k800) {
      joint.SetSL800(true);
    } else {
      joint.SetStandardLength1200(false);
      joint.SetSL800(false);
    }
    if (c.length > 0.0) {
      ASSERT_EQ(doc.EditJointValue(kValueLength, c.length, ReadPageValue(joint, kValueLength)).outcome,
                EditOutcome::Stored);
    }
    ASSERT_EQ(doc.EditJointValue(kValueVEd, c.ved, ReadPageValue(joint, kValueVEd)).outcome, EditOutcome::Stored);
    PageResult chosen;
    readPage(system, chosen);
    if (HasFatalFailure()) return;
    savedElements[system] = chosen.element;
  }
  ASSERT_TRUE(SendCommand(*frame_, cases[0].command));
  ASSERT_EQ(doc.GetSelSystem(), kWWA);
  const std::string file = SavedFile();

  int reports = 0;
  frame_->Reports().StartBrowser = [&reports](const std::string&, const std::string&) {
    ++reports;
    return true;
  };
  for (const Case& c : cases) {
    const JointSystemCode system = ui::FindSystemCommand(c.command)->system;
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(frame_->OpenDocument(file));
    CMONTAKDoc& opened = *frame_->GetDocument();
    ASSERT_EQ(opened.GetSelSystem(), kWWA);
    ASSERT_TRUE(SendCommand(*frame_, c.command));
    ASSERT_EQ(opened.GetSelSystem(), system);
    const CJoint& joint = SelectedJoint(opened);
    EXPECT_EQ(joint.Layout().CountStandardElements(), c.standard);
    EXPECT_EQ(joint.Layout().CountFittingElements(), c.fitting);

    // The input page: the element saved, the load saved.
    PageResult shown;
    readPage(system, shown);
    if (HasFatalFailure()) return;
    const std::string& pageElement = shown.element;
    EXPECT_EQ(pageElement, savedElements[system]);
    const double pageVEd = shown.vEd, pageVRd = shown.vRd;
    EXPECT_DOUBLE_EQ(pageVEd, c.ved);
    ASSERT_GT(pageVRd, 0.0);
    char pageUtilisation[32];
    std::snprintf(pageUtilisation, sizeof pageUtilisation, "%.2f", pageVEd / pageVRd);

    // The report, handed to the browser program; its numbers with 2 decimals, as the
    // drawing's.
    ASSERT_EQ(opened.Report.Precision, 2);
    opened.Report.Browser = Protocol::kBrowserProgram;
    const int reportsBefore = reports;
    ASSERT_TRUE(SendCommand(*frame_, 1010));
    ASSERT_EQ(reports, reportsBefore + 1);
    const std::string& html = opened.Report.Buffer;
    const BillOfMaterials bill = ReadBillOfMaterials(html);
    ASSERT_TRUE(bill.found);
    EXPECT_EQ(bill.rows, (c.standard > 0 ? 1 : 0) + (c.fitting > 0 ? 1 : 0));
    EXPECT_EQ(bill.standard, joint.Layout().CountStandardElements());
    EXPECT_EQ(bill.fitting, joint.Layout().CountFittingElements());
    EXPECT_EQ(bill.fittingLength, c.fittingLength);
    EXPECT_EQ(bill.element.rfind(pageElement, 0), 0u) << bill.element << " / " << pageElement;
    const std::string utilisationLine = "v<sub>Ed</sub> / v<sub>Rd</sub> = </b>";
    const std::size_t line = html.find(utilisationLine);
    ASSERT_NE(line, std::string::npos);
    const std::size_t quotient = html.find(" = <b>", line + utilisationLine.size());
    ASSERT_NE(quotient, std::string::npos);
    const std::string reportUtilisation = NumberAt(html, quotient + 6);

    // The drawing's verification text, once the drawing shows the page's element.
    auto* drawing = dynamic_cast<DrawCJoint*>(opened.GetJointDrawing(system));
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->GetJoint(), opened.GetJoint(system));
    const std::array<DrawTxt, 10>& texts = drawing->RightSection.ResultTexts;
    EXPECT_TRUE(WaitFor([&] { return texts[0].Content.find(" " + pageElement) != std::string::npos; }))
        << texts[0].Content;
    const std::string drawingUtilisation = NumberAfter(texts[1].Content, "vEd / vRd = ");

    EXPECT_FALSE(drawingUtilisation.empty()) << texts[1].Content;
    EXPECT_EQ(drawingUtilisation, pageUtilisation) << "drawing: " << texts[1].Content << "; page: vEd " << pageVEd
                                                   << ", vRd " << pageVRd;
    EXPECT_EQ(reportUtilisation, pageUtilisation) << "report: " << html.substr(line, 200) << "; page: vEd " << pageVEd
                                                  << ", vRd " << pageVRd;
  }
}
