// The element part of the system page driven through the X server (xdotool): a typed h that
// the element cannot take is told, with the element and the length that took its place, and
// the box shows that length; a load typed on a new document before the element part was ever
// shown gets the element the part then shows, which show all, ticked and unticked, leaves as
// it is; a failing row clicked changes nothing and says why; show all keeps the corbel's bars
// chosen in their boxes. In a process and on a display of its own (RealInput.h).
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "base/TextFile.h"
#include "input/DockScrollPane.h"
#include "input/LoadPage.h"
#include "input/PropSheet.h"
#include "inputrules/ShearPageRules.h"
#include "input/SystemPage2.h"
#include "inputrules/SystemPageRules.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/WxMessageSink.h"

namespace {

constexpr int kList = 1044, kShowAll = 1075, kHEdit = 1048, kLsEdit = 1051, kNoElement = 1118;
constexpr int kDiameterCombo = 1056, kSpacingCombo = 1057;

class ElementPartRealInputGui : public ClassicFrameRealInput {
protected:
  // A new document of the system with the input sheet shown, the pane at its top.
  void Select(JointSystemCode system) {
    ASSERT_TRUE(LoadProgramData());
    ASSERT_TRUE(frame_->NewDocument());
    frame_->Systems().SelectJointSystem(system, SystemSelection::kView);
    ASSERT_TRUE(SendCommand(*frame_, cmd::kSystemDialogBar));
    ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().IsSystemPageVisible(); }, 30));
    ASSERT_TRUE(Activate());
    Settle();
  }
  // The system page, or the corbel's.
  wxWindow& Page() {
    const auto system = FindJointSystem(frame_->GetDocument()->GetSelSystem());
    return *(system && system->CorbelPage() ? frame_->Sheets().m_pCorbelPage : frame_->Sheets().m_pSystemPage)->GetWindow();
  }
  template <class T>
  T& Control(int id) {
    T* control = dynamic_cast<T*>(Page().FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
  }
  CJoint& Joint() { return *frame_->GetDocument()->GetCurrentJoint(); }
  // Whether the window lies in the part of the pane the screen shows.
  bool InView(wxWindow& window) {
    wxWindow* pane = frame_->Sheets().m_inputSheet.GetPane();
    const wxRect shown(pane->GetScreenPosition(), pane->GetClientSize());
    return window.IsShownOnScreen() && shown.Contains(window.GetScreenRect().GetTopLeft());
  }
  // Scrolls the pane so that the window lies inside it.
  // A check box clicked on its square through the X server.
  static void ClickBox(const wxCheckBox& box) {
    const wxRect at = box.GetScreenRect();
    ClickAt(wxPoint(at.x + std::min(at.height, at.width) / 2, at.y + at.height / 2));
  }
  // Show all clicked until it shows ticked (or not), and the page settled after it.
  void ClickShowAll(bool ticked) {
    auto& showAll = Control<wxCheckBox>(kShowAll);
    ClickBox(showAll);
    ASSERT_TRUE(WaitFor([&] { return showAll.GetValue() == ticked; }, 20));
    Settle();
  }
  void ScrollIntoView(wxWindow& window) {
    CScrollDockablePane* pane = frame_->Sheets().m_inputSheet.GetPane();
    const wxPoint inPane = pane->ScreenToClient(window.GetScreenPosition());
    const wxPoint at = pane->GetScrollPosition();
    pane->ScrollToPosition(wxPoint(at.x, std::max(0, at.y + inPane.y - pane->GetClientSize().y / 3)));
    Settle();
  }
  // The edit given the keyboard focus with its text selected, the text typed through the X
  // server and Enter pressed.
  void TypeKeys(wxTextCtrl& edit, const std::string& text) {
    edit.SetFocus();
    ASSERT_TRUE(WaitFor([&edit] { return wxWindow::FindFocus() == &edit; }, 30));
    edit.SelectAll();
    XdoTool("type --delay 30 " + text);
    ASSERT_TRUE(WaitFor([&] { return edit.GetValue().utf8_string() == text; }, 20)) << edit.GetValue();
    XdoTool("key Return");
  }
  // The shear page of the input sheet shown, and the system page again.
  LoadPage& ShowShearPage() {
    auto* page = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
    EXPECT_NE(page, nullptr);
    EXPECT_TRUE(frame_->Sheets().m_inputSheet.SetActivePage(frame_->Sheets().m_inputSheet.GetPageIndex(page)));
    Settle();
    return *page;
  }
  // Slab–slab d, C30/37, B2 250 mm, bars of the diameter, spacing 150, vEd 50 kN/m.
  void SlabSlabD(const std::string& diameter) {
    Select(kSSD);
    PickIn(Page(), kCtlConcrete, "C30/37");
    TypeInto(Page(), kCtlB2Edit, "250");
    PickIn(Page(), kDiameterCombo, diameter);
    PickIn(Page(), kSpacingCombo, "150");
    TypeInto(Page(), kCtlVEdEdit, "50");
  }
  // The shear page's kind moved by the arrow keys through the X server, one row at a time,
  // until the joint has it.
  void KindByKeys(LoadPage& page, int kind) {
    auto& kinds = *dynamic_cast<wxListBox*>(page.GetWindow()->FindWindow(1172));
    ScrollIntoView(kinds);
    kinds.SetFocus();
    ASSERT_TRUE(WaitFor([&kinds] { return wxWindow::FindFocus() == &kinds; }, 30));
    while (Joint().ShearReinfType != kind) {
      const int before = Joint().ShearReinfType;
      XdoTool(std::string("key ") + (kind > before ? "Down" : "Up"));
      ASSERT_TRUE(WaitFor([&] { return Joint().ShearReinfType != before; }, 20)) << before;
      Settle();
    }
  }
  // The element the list selects.
  std::string SelectedRow() {
    auto& list = Control<wxListCtrl>(kList);
    const long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? std::string() : list.GetItemText(row).utf8_string();
  }
};

// Slab–slab d, C30/37, B2 250 mm, Ø12/150, vEd 50 kN/m: T26 110-12-15 with h 460 mm. h typed
// 150 mm: with it the element fails, and so does every other of Ø12/150 the page tries; the
// page takes T26 135-12-15 with its own h, says so, and the box shows 460.
TEST_F(ElementPartRealInputGui, AnHTheElementCannotTakeIsToldAndTheBoxShowsWhatTookItsPlace) {
  if (RanInAProcessOfItsOwn()) return;
  Select(kSSD);
  PickIn(Page(), kCtlConcrete, "C30/37");
  TypeInto(Page(), kCtlB2Edit, "250");
  PickIn(Page(), kDiameterCombo, "12");
  PickIn(Page(), kSpacingCombo, "150");
  TypeInto(Page(), kCtlVEdEdit, "50");
  ASSERT_EQ(Joint().Element.GetName(), "T26 110-12-15");
  auto& h = Control<wxTextCtrl>(kHEdit);
  ScrollIntoView(h);
  MessageRecorder messages;
  TypeKeys(h, "150");
  ASSERT_TRUE(WaitFor([&] { return !messages.infos.empty(); }, 30));
  EXPECT_EQ(Joint().Element.GetName(), "T26 135-12-15");
  EXPECT_NEAR(Joint().Element.GetH(), 0.46, 1e-9);
  EXPECT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  ASSERT_EQ(messages.infos.size(), 1u);
  EXPECT_NE(messages.infos[0].find(": the element T26 110-12-15 was replaced by T26 135-12-15, which the input page "
                                   "chooses for the joint's values: h = 150 mm became 460 mm."),
            std::string::npos)
      << messages.infos[0];
  EXPECT_TRUE(WaitFor([&] { return h.GetValue() == "460"; }, 20)) << h.GetValue();
  EXPECT_EQ(SelectedRow(), "T26 135-12-15");
}

// Wall–wall b, new document: T23 110-08-15. vEd typed 300 kN/m with the element part out of
// the pane's view and never shown: the 60 mm box the page tries first fails, the 110 mm box
// carries it. The element part, scrolled into view, shows that element selected with its h
// and ls and no "no suitable element"; show all, ticked and unticked through the X server,
// changes neither the element nor the document.
TEST_F(ElementPartRealInputGui, ALoadTypedBeforeTheElementPartIsShownGetsTheElementItShows) {
  if (RanInAProcessOfItsOwn()) return;
  Select(kWWB);
  ASSERT_EQ(Joint().Element.GetName(), "T23 110-08-15");
  auto& list = Control<wxListCtrl>(kList);
  ASSERT_FALSE(InView(list));
  TypeKeys(Control<wxTextCtrl>(kCtlVEdEdit), "300");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().vz - 300.0) < 1e-9; }, 30)) << Joint().vz;
  EXPECT_EQ(Joint().Element.GetName(), "T23 110-08-15");
  EXPECT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  ScrollIntoView(list);
  ASSERT_TRUE(InView(list));
  EXPECT_EQ(SelectedRow(), "T23 110-08-15");
  EXPECT_FALSE(Control<wxStaticText>(kNoElement).IsShown());
  EXPECT_EQ(Control<wxTextCtrl>(kHEdit).GetValue(), "320");
  EXPECT_EQ(Control<wxTextCtrl>(kLsEdit).GetValue(), "320");
  CMONTAKDoc* doc = frame_->GetDocument();
  doc->SetModifiedFlag(false);
  ScrollIntoView(Control<wxCheckBox>(kShowAll));
  MessageRecorder messages;
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    ASSERT_NO_FATAL_FAILURE(ClickShowAll(ticked));
    EXPECT_EQ(Joint().Element.GetName(), "T23 110-08-15");
    EXPECT_EQ(SelectedRow(), "T23 110-08-15");
    EXPECT_FALSE(Control<wxStaticText>(kNoElement).IsShown());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(list.GetItemCount(), ticked ? 4 : 2);  // every box of Ø8/150, or the two judged
  }
  EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
}

// Wall–wall b, new document, vEd typed 300 kN/m, show all ticked: the list holds every box of
// Ø8/150, and the 60 mm box fails the load that T23 110-08-15 carries. Its row clicked through
// the X server changes neither the element nor the document's mark (the page would choose
// the 110 mm box again in its place); the engineer is told why, and the list selects the
// joint's element again.
TEST_F(ElementPartRealInputGui, AFailingRowClickedChangesNothingAndTellsWhy) {
  if (RanInAProcessOfItsOwn()) return;
  Select(kWWB);
  TypeKeys(Control<wxTextCtrl>(kCtlVEdEdit), "300");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().vz - 300.0) < 1e-9; }, 30)) << Joint().vz;
  ASSERT_EQ(Joint().Element.GetName(), "T23 110-08-15");
  auto& showAll = Control<wxCheckBox>(kShowAll);
  ScrollIntoView(showAll);
  ClickBox(showAll);
  auto& list = Control<wxListCtrl>(kList);
  ASSERT_TRUE(WaitFor([&] { return showAll.GetValue() && list.GetItemCount() == 4; }, 20));
  Settle();
  const long failing = list.FindItem(-1, "T23 060-08-15");
  ASSERT_GE(failing, 0);
  ASSERT_EQ(list.GetItemText(failing, 1), "vEd");  // the check it fails
  ScrollIntoView(list);
  CMONTAKDoc* doc = frame_->GetDocument();
  doc->SetModifiedFlag(false);
  MessageRecorder messages;
  wxRect row;
  ASSERT_TRUE(list.GetItemRect(failing, row));
  ClickAt(list.ClientToScreen(wxPoint(row.x + row.width / 2, row.y + row.height / 2)));
  ASSERT_TRUE(WaitFor([&] { return !messages.infos.empty(); }, 30));
  Settle();
  EXPECT_EQ(Joint().Element.GetName(), "T23 110-08-15");
  EXPECT_EQ(Joint().ElementName, "T23 110-08-15");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(SelectedRow(), "T23 110-08-15");
  ASSERT_EQ(messages.infos.size(), 1u);
  EXPECT_EQ(messages.infos[0],
            "Wall\u2013wall joint b: the element T23 060-08-15 was not taken: with the joint's values it fails (vEd), "
            "and the input page would choose another element in its place. The element T23 110-08-15 stays.");
  EXPECT_TRUE(messages.warnings.empty()) << messages.warnings.front();
}

// The program's message boxes as the engineer sees them (modal, on the screen), each text
// recorded, with how many were open at once; a timer closes each box once it has had the
// focus for a few of its ticks (the focus it takes from the page is what a second edit
// came from).
class ShownBoxes : public MessageSink {
public:
  ShownBoxes() : previous_(&Messages()) {
    SetMessageSink(this);
    close_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      GtkWidget* box = ShownMessageBox();
      if (!box || !gtk_window_is_active(GTK_WINDOW(box))) {
        activeTicks_ = 0;
        return;
      }
      if (++activeTicks_ >= 6) {
        activeTicks_ = 0;
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
      }
    });
    close_.Start(50);
  }
  ~ShownBoxes() override {
    close_.Stop();
    SetMessageSink(previous_);
  }
  void Warning(const std::string& text) override { Show(text, true); }
  void Info(const std::string& text) override { Show(text, false); }
  bool Question(const std::string& text) override { return previous_->Question(text); }
  std::vector<std::string> texts;
  int open = 0, mostOpen = 0;

private:
  void Show(const std::string& text, bool warning) {
    texts.push_back(text);
    mostOpen = std::max(mostOpen, ++open);
    WxMessageSink shown;
    warning ? shown.Warning(text) : shown.Info(text);
    --open;
  }
  MessageSink* previous_;
  wxTimer close_;
  int activeTicks_ = 0;
};

// Slab–slab d, T26 110-12-15 (Ø12/150, vEd 50 kN/m), saved. h typed 150 mm without Enter,
// then Ctrl+S through the X server: one edit, one message, as Enter gives ("… T26 110-12-15
// was replaced by T26 135-12-15 …: h = 150 mm became 460 mm."), and the file holds
// T26 135-12-15 with h 460 mm. The message took the focus from the h box, whose focus loss
// stored the 150 still shown a second time: two boxes at once, the second "T26 135-12-15 was
// replaced by T26 110-12-15", and the file held T26 110-12-15 with h 460 mm.
TEST_F(ElementPartRealInputGui, AnHTypedThenCtrlSIsOneEditWithOneMessage) {
  if (RanInAProcessOfItsOwn()) return;
  SlabSlabD("12");
  ASSERT_EQ(Joint().Element.GetName(), "T26 110-12-15");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("montak_ctrls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "d.mtk").string();
  frame_->AskPath = [path](bool) { return path; };
  ASSERT_TRUE(frame_->SaveDocumentAs());
  const auto written = std::filesystem::last_write_time(path);
  auto& h = Control<wxTextCtrl>(kHEdit);
  ScrollIntoView(h);
  ASSERT_TRUE(Activate());
  h.SetFocus();
  ASSERT_TRUE(WaitFor([&h] { return wxWindow::FindFocus() == &h; }, 30));
  h.SelectAll();
  XdoTool("type --delay 30 150");
  ASSERT_TRUE(WaitFor([&] { return h.GetValue() == "150"; }, 20)) << h.GetValue();
  {
    ShownBoxes boxes;
    XdoTool("key ctrl+s");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::last_write_time(path) != written; }, 60));
    ASSERT_TRUE(WaitFor([&] { return boxes.open == 0 && !ShownMessageBox(); }, 30));
    Settle();
    EXPECT_EQ(boxes.mostOpen, 1);
    ASSERT_EQ(boxes.texts.size(), 1u) << ::testing::PrintToString(boxes.texts);
    EXPECT_NE(boxes.texts[0].find("the element T26 110-12-15 was replaced by T26 135-12-15, which the input page "
                                  "chooses for the joint's values: h = 150 mm became 460 mm."),
              std::string::npos)
        << boxes.texts[0];
  }
  EXPECT_EQ(Joint().Element.GetName(), "T26 135-12-15");
  EXPECT_NEAR(Joint().Element.GetH(), 0.46, 1e-9);
  EXPECT_EQ(h.GetValue(), "460");
  EXPECT_FALSE(frame_->GetDocument()->IsModified());
  std::string saved;
  ASSERT_TRUE(ReadUtf16File(path, saved));
  EXPECT_NE(saved.find("T26 135-12-15"), std::string::npos);
  EXPECT_EQ(saved.find("T26 110-12-15"), std::string::npos);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// Slab–slab d, T26 110-12-15 with h 400 and ls 500 mm typed; on the shear page "Shear bars,
// designed", on the system page vEd 70 kN/m: the element carries it with its bars. Back on
// the shear page "No shear reinforcement" (arrow keys through the X server): the element is
// chosen as the system page's edits choose it, T26 160-12-15, which keeps h 400 and ls 500
// and passes (it stayed T26 110-12-15 at 1.31 ✘). The shear page's "System" button then
// changes nothing (it replaced the element and set h and ls to 460 without a word).
TEST_F(ElementPartRealInputGui, TheShearPagesKindChoosesTheElementAndShowingAPageNothing) {
  if (RanInAProcessOfItsOwn()) return;
  SlabSlabD("12");
  ASSERT_EQ(Joint().Element.GetName(), "T26 110-12-15");
  auto& h = Control<wxTextCtrl>(kHEdit);
  auto& ls = Control<wxTextCtrl>(kLsEdit);
  ScrollIntoView(h);
  TypeKeys(h, "400");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().Element.GetH() - 0.4) < 1e-9; }, 30));
  TypeKeys(ls, "500");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().Element.GetLs() - 0.5) < 1e-9; }, 30));
  Settle();
  LoadPage& shear = ShowShearPage();
  KindByKeys(shear, kShearReinfBars);
  frame_->Sheets().m_inputSheet.SetActivePage(0);
  Settle();
  TypeKeys(Control<wxTextCtrl>(kCtlVEdEdit), "70");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().vz - 70.0) < 1e-9; }, 30));
  Settle();
  ASSERT_EQ(Joint().Element.GetName(), "T26 110-12-15");
  ASSERT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  MessageRecorder messages;
  ShowShearPage();
  KindByKeys(shear, kShearReinfNone);
  EXPECT_EQ(Joint().Element.GetName(), "T26 160-12-15");
  EXPECT_TRUE(JudgeElement(Joint(), Joint().Element).Passes());
  EXPECT_NEAR(Joint().Element.GetH(), 0.4, 1e-9);
  EXPECT_NEAR(Joint().Element.GetLs(), 0.5, 1e-9);
  EXPECT_TRUE(messages.infos.empty()) << ::testing::PrintToString(messages.infos);

  CMONTAKDoc& doc = *frame_->GetDocument();
  const unsigned long long changes = doc.GetChangeCount();
  wxWindow& system = *shear.GetWindow()->FindWindow(1203);
  ScrollIntoView(system);
  ASSERT_TRUE(system.IsShownOnScreen());
  ClickAt(system.GetScreenRect().GetPosition() + system.GetScreenRect().GetSize() / 2);
  ASSERT_TRUE(WaitFor([this] { return frame_->Sheets().m_inputSheet.GetActiveIndex() == 0; }, 20));
  Settle();
  EXPECT_EQ(Joint().Element.GetName(), "T26 160-12-15");
  EXPECT_NEAR(Joint().Element.GetH(), 0.4, 1e-9);
  EXPECT_NEAR(Joint().Element.GetLs(), 0.5, 1e-9);
  EXPECT_EQ(doc.GetChangeCount(), changes);
  EXPECT_EQ(SelectedRow(), "T26 160-12-15");
  EXPECT_EQ(h.GetValue(), "400");
  EXPECT_EQ(ls.GetValue(), "500");
  EXPECT_TRUE(messages.infos.empty()) << ::testing::PrintToString(messages.infos);
}

// The corbel, new document: bar diameter 12 and spacing 150 picked, with which no element of
// the type fits: the joint keeps the bars chosen, the element stays of its own bars and its
// check names them ("e, Ø"). Show all, ticked and unticked through the X server, only lists: the
// boxes still show 12 and 150, the bars the check compares and the file stores, and the
// element, its row and the document stay as they were (the boxes showed the element's own
// Ø8 / 250 while the check and the file kept 12 / 150).
TEST_F(ElementPartRealInputGui, ShowAllKeepsTheBarsChosenThatTheCheckCompares) {
  if (RanInAProcessOfItsOwn()) return;
  Select(kCOR);
  auto& diameter = Control<wxChoice>(kDiameterCombo);
  auto& spacing = Control<wxChoice>(kSpacingCombo);
  PickIn(Page(), kDiameterCombo, "12");
  PickIn(Page(), kSpacingCombo, "150");
  const std::string element = Joint().Element.GetName();
  // No element of the type fits with the bars: the element keeps its own, which the check fails.
  ASSERT_DOUBLE_EQ(Joint().selds, 0.012);
  ASSERT_DOUBLE_EQ(Joint().sele, 0.15);
  ASSERT_GT(std::fabs(Joint().Element.ds - 0.012) + std::fabs(Joint().Element.e - 0.15), 0.001);
  ASSERT_EQ(VerdictText(JudgeElement(Joint(), Joint().Element)).rfind("e, \xC3\x98", 0), 0u)
      << VerdictText(JudgeElement(Joint(), Joint().Element));
  ASSERT_EQ(diameter.GetStringSelection(), "12");
  ASSERT_EQ(spacing.GetStringSelection(), "150");
  CMONTAKDoc* doc = frame_->GetDocument();
  doc->SetModifiedFlag(false);
  auto& list = Control<wxListCtrl>(kList);
  ScrollIntoView(Control<wxCheckBox>(kShowAll));
  MessageRecorder messages;
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    ASSERT_NO_FATAL_FAILURE(ClickShowAll(ticked));
    EXPECT_EQ(diameter.GetStringSelection(), "12");
    EXPECT_EQ(spacing.GetStringSelection(), "150");
    EXPECT_DOUBLE_EQ(Joint().selds, 0.012);
    EXPECT_DOUBLE_EQ(Joint().sele, 0.15);
    EXPECT_EQ(Joint().Element.GetName(), element);
    EXPECT_FALSE(doc->IsModified());
    // The list holds the joint's element, selected, with the verdict the drawing and the
    // report show, and with show all the elements of the bars shown, none of which fits.
    EXPECT_EQ(SelectedRow(), element);
    ASSERT_GE(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0).utf8_string(), element);
    EXPECT_EQ(list.GetItemText(0, 1).utf8_string(), VerdictText(JudgeElement(Joint(), Joint().Element)));
    EXPECT_EQ(list.GetItemCount() > 1, ticked);
    for (int row = 1; row < list.GetItemCount(); ++row)
      EXPECT_NE(list.GetItemText(row).utf8_string().find("-12-15"), std::string::npos) << list.GetItemText(row);
  }
  EXPECT_TRUE(messages.infos.empty()) << messages.infos.front();
}

// Slab–slab d, Ø8/150, vEd 50 kN/m: the engineer picks T26 160-08-15 (it passes), then types
// vEd 55 through the X server: the page chooses again and keeps
// T26 135-08-15 in place of the pick, which still passes; the engineer is told so, once
// (drawing, list and file changed without a word).
TEST_F(ElementPartRealInputGui, APickedElementIsReplacedOnlyWithAWord) {
  if (RanInAProcessOfItsOwn()) return;
  SlabSlabD("8");
  // The pick, as a click on its row takes it.
  CMONTAKDoc& doc = *frame_->GetDocument();
  ASSERT_TRUE(doc.TakeElement("T26 160-08-15", Joint().Element.MontakType, doc.ChooserAsShown()).stored);
  ASSERT_EQ(Joint().Element.GetName(), "T26 160-08-15");
  frame_->RefreshInputPages();
  Settle();
  MessageRecorder messages;
  auto& vEd = Control<wxTextCtrl>(kCtlVEdEdit);
  ScrollIntoView(vEd);
  TypeKeys(vEd, "55");
  ASSERT_TRUE(WaitFor([this] { return std::fabs(Joint().vz - 55.0) < 1e-9; }, 30));
  Settle();
  EXPECT_EQ(Joint().Element.GetName(), "T26 135-08-15");
  EXPECT_EQ(SelectedRow(), "T26 135-08-15");
  ASSERT_EQ(messages.infos.size(), 1u) << ::testing::PrintToString(messages.infos);
  EXPECT_NE(messages.infos[0].find(": the element T26 160-08-15 was replaced by T26 135-08-15, which the input page "
                                   "chooses for the joint's values."),
            std::string::npos)
      << messages.infos[0];
}

}  // namespace
