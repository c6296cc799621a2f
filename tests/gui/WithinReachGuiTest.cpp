// Every control of the input pane can be scrolled to, and the main window fits the screen it
// opens on, at 1280 × 1024 and at 800 × 600, with a window manager.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <functional>
#include <string>

#include "GuiTesting.h"
#include "app/WindowPlacement.h"
#include "RealInput.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/JointSystems.h"
#include "ui/MainFrm.h"

namespace {

constexpr int kShearKinds = 1172;  // the list of the kinds of shear reinforcement

// GTK places the controls wx laid out at its next frame; placed now, so that their places on
// the screen are the ones wx gave them.
void PlaceControlsNow(wxWindow& window) {
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  gtk_widget_get_preferred_size(widget, nullptr, nullptr);
  gtk_widget_size_allocate(widget, &allocation);
}

// Each control the page shows lies within the pane's scrolled area (its virtual size): the
// pane's scroll bars reach it.
void ExpectEveryControlWithinTheScrollRange(CPropSheetPane& pane, wxWindow& page) {
  PlaceControlsNow(pane);
  const wxSize range = pane.GetVirtualSize();
  std::function<void(wxWindow&)> visit = [&](wxWindow& parent) {
    for (wxWindow* child : parent.GetChildren()) {
      if (!child->IsShown()) continue;
      const wxRect rect(pane.CalcUnscrolledPosition(pane.ScreenToClient(child->GetScreenPosition())), child->GetSize());
      EXPECT_TRUE(wxRect(range).Contains(rect))
          << "control " << child->GetId() << " \"" << child->GetLabel().utf8_string() << "\" at " << rect.x << ", "
          << rect.y << ", " << rect.width << " × " << rect.height << " beyond the scroll range " << range.x << " × "
          << range.y;
      visit(*child);
    }
  };
  visit(page);
}

// Switches the shear page's line mode as a click on its radio button does; nothing when the
// kind shows no line.
void ChooseLineMode(wxWindow& page, int radioId) {
  auto* radio = static_cast<wxRadioButton*>(page.FindWindow(radioId));
  if (!radio || !radio->IsShown()) return;
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radioId);
  event.SetEventObject(radio);
  event.SetInt(1);
  radio->GetEventHandler()->ProcessEvent(event);
  Settle();
}

// A main window in the given interface and language with a new document, at the size it
// takes itself (its default fitted to the screen), once the window manager has mapped it.
CMainFrame* DefaultFrame(bool ribbon, int language) {
  ResetApp();
  UseLanguage(language);
  if (!LoadProgramData()) return nullptr;
  theApp().DecimalSeparator = language == kLanguageEnglish ? '.' : ',';
  theApp().Settings.RibbonMode = ribbon;
  auto* frame = new CMainFrame();
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame->Show();
  if (!WaitFor([frame] { return frame->IsShownOnScreen(); }, 30)) return nullptr;
  Settle();
  if (!frame->NewDocument()) return nullptr;
  if (ribbon) {
    frame->Bars().ShowRibbonCategory(kCategoryInput);
  } else {
    SendCommand(*frame, cmd::kSystem);
  }
  Settle();
  return frame;
}

class InputPaneReach : public WithWindowManager<::testing::Test> {
protected:
  // For every joint system, every page of the input pane, and on the shear page every kind
  // of shear reinforcement with either shear-force line (and the system page after each),
  // every control lies within the pane's scroll range, in both interfaces.
  void ExpectEveryControlWithinReach(const char* screenName) {
    for (const bool ribbon : {true, false}) {
      const int language = ribbon ? kLanguageEnglish : kLanguageGerman;
      SCOPED_TRACE(ribbon ? "ribbon, English" : "classic, German");
      wxWeakRef<CMainFrame> frame = DefaultFrame(ribbon, language);
      ASSERT_TRUE(frame);
      const wxRect area = wxDisplay(frame.get()).GetClientArea();
      EXPECT_TRUE(area.Contains(frame->GetRect()))
          << frame->GetRect().x << ", " << frame->GetRect().y << ", " << frame->GetSize().x << " × " << frame->GetSize().y;
      PropSheet& sheet = frame->Sheets().m_inputSheet;
      ASSERT_TRUE(sheet.IsPaneShown());
      for (const JointSystem& system : kJointSystems) {
        SCOPED_TRACE(system.key.text);
        frame->Systems().SelectJointSystem(system.code, SystemSelection::kView);
        Settle();
        ASSERT_TRUE(sheet.SetActivePage(0));
        Settle();
        ExpectEveryControlWithinTheScrollRange(*sheet.GetPane(), *sheet.GetActivePage()->GetWindow());
        if (ribbon && system.code == JointSystemCode::kWallSlabC)
          SaveWindowPicture(*frame, std::string("input_reach_") + screenName + "_wall_slab_c.png");
        for (int index = 1; index < sheet.GetPageCount(); ++index) {
          SCOPED_TRACE(testing::Message() << "page " << index);
          ASSERT_TRUE(sheet.SetActivePage(index));
          Settle();
          wxWindow* page = sheet.GetActivePage()->GetWindow();
          ASSERT_NE(page, nullptr);
          ExpectEveryControlWithinTheScrollRange(*sheet.GetPane(), *page);
          if (page->FindWindow(kShearKinds) == nullptr) continue;
          for (int kind = 0; kind < 5; ++kind)
            for (const int line : {kShearLineByPoints, kShearLineConstant}) {
              SCOPED_TRACE(testing::Message() << "kind " << kind << ", line " << line);
              SelectRowIn(*page, kShearKinds, kind);
              ChooseLineMode(*page, line);
              ExpectEveryControlWithinTheScrollRange(*sheet.GetPane(), *page);
              // The system page shows or hides its rows by the kind (the support height).
              ASSERT_TRUE(sheet.SetActivePage(0));
              Settle();
              ExpectEveryControlWithinTheScrollRange(*sheet.GetPane(), *sheet.GetActivePage()->GetWindow());
              ASSERT_TRUE(sheet.SetActivePage(index));
              Settle();
            }
          SelectRowIn(*page, kShearKinds, 0);
        }
        ASSERT_TRUE(sheet.SetActivePage(0));
      }
      frame->GetDocument()->SetModifiedFlag(false);
      frame->Destroy();
      Settle();
    }
    ResetApp();
  }
};

}  // namespace

// In the default window on a 1280 × 1024 screen (wall–slab c's "Shear reinforcement…" and
// "System…" buttons lay below the pane's scroll range: bars and QSR-S could not be chosen).
TEST_F(InputPaneReach, AtTwelveEightyByTenTwentyFourEveryControlCanBeScrolledTo) {
  if (RanInAProcessOfItsOwn("1280x1024x24")) return;
  ASSERT_EQ(wxGetDisplaySize(), wxSize(1280, 1024));
  ExpectEveryControlWithinReach("1280x1024");
}

TEST_F(InputPaneReach, AtEightHundredBySixHundredEveryControlCanBeScrolledTo) {
  if (RanInAProcessOfItsOwn("800x600x24")) return;
  ASSERT_EQ(wxGetDisplaySize(), wxSize(800, 600));
  ExpectEveryControlWithinReach("800x600");
}

// A control that a page shows after the pane measured the sheet is within the scroll range
// once the page has laid itself out: the sheet's book kept the size it had measured with
// the control hidden (a shown control does not clear it, a new label does), and the pane
// gave the page that height, the buttons below it. Here the wall–slab c page's two buttons
// are hidden while a label changes, as a system's layout does, then shown again alone.
TEST_F(InputPaneReach, ControlsShownAfterTheSheetWasMeasuredCanBeScrolledTo) {
  if (RanInAProcessOfItsOwn("1280x1024x24")) return;
  wxWeakRef<CMainFrame> frame = DefaultFrame(true, kLanguageEnglish);
  ASSERT_TRUE(frame);
  frame->Systems().SelectJointSystem(JointSystemCode::kWallSlabC, SystemSelection::kView);
  Settle();
  PropSheet& sheet = frame->Sheets().m_inputSheet;
  ASSERT_TRUE(sheet.SetActivePage(0));
  Settle();
  CPropPage* page = sheet.GetActivePage();
  wxWindow* window = page->GetWindow();
  ASSERT_NE(window, nullptr);
  auto* label = dynamic_cast<wxStaticText*>(window->FindWindow(kCtlLengthLabel));
  ASSERT_NE(label, nullptr);
  const wxString text = label->GetLabel();
  const int buttons[] = {kCtlShearButton, kCtlSystemButton};
  for (const int id : buttons) {
    ASSERT_NE(window->FindWindow(id), nullptr);
    ASSERT_TRUE(window->FindWindow(id)->IsShown());
    window->FindWindow(id)->Hide();
  }
  label->SetLabel(text + " ");
  window->Layout();
  page->FitPane();
  label->SetLabel(text);
  window->Layout();
  page->FitPane();
  Settle();
  const int shorter = sheet.GetWindow()->GetSize().y;
  for (const int id : buttons) window->FindWindow(id)->Show();
  window->Layout();
  page->FitPane();
  Settle();
  EXPECT_GT(sheet.GetWindow()->GetSize().y, shorter);
  ExpectEveryControlWithinTheScrollRange(*sheet.GetPane(), *window);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
}

namespace {

class MainWindowFit : public WithWindowManager<::testing::Test> {
protected:
  // The window's rectangle on the X server, its frame included.
  static wxRect ServerRect(wxWindow& window) {
    GdkRectangle frame{};
    if (GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle())))
      gdk_window_get_frame_extents(gdk, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
  }
};

}  // namespace

// A window kept at 1198 × 775 at 0, 0 on a 1280 × 1024 screen opens on an 800 × 600 one
// within the screen: its close box and status bar were beyond the screen's edges.
TEST_F(MainWindowFit, AWindowKeptOnALargerScreenFitsAnEightHundredBySixHundredOne) {
  if (RanInAProcessOfItsOwn("800x600x24")) return;
  ASSERT_EQ(wxGetDisplaySize(), wxSize(800, 600));
  ResetApp();
  UseLanguage(kLanguageEnglish);
  ASSERT_TRUE(LoadProgramData());
  theApp().DecimalSeparator = '.';
  theApp().Settings.RibbonMode = true;
  theApp().MainWindowPlacement.Stored = true;
  theApp().MainWindowPlacement.Normal = {0, 0, 1198, 775};
  theApp().MainWindowPlacement.Maximized = false;
  wxWeakRef<CMainFrame> frame = new CMainFrame();
  frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame->LoadWindowPlacement();
  frame->Show();
  ASSERT_TRUE(frame->NewDocument());
  const wxRect area = wxDisplay(0u).GetClientArea();
  // Once the window manager has mapped it and the X server has it where wx put it.
  EXPECT_TRUE(WaitFor([&] {
    const wxRect server = ServerRect(*frame);
    Settle();
    return frame->IsShownOnScreen() && server == frame->GetRect() && area.Contains(server);
  }, 30)) << ServerRect(*frame).x << ", " << ServerRect(*frame).y << ", " << ServerRect(*frame).width << " × "
          << ServerRect(*frame).height;
  EXPECT_EQ(frame->GetRect(), area);
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_TRUE(area.Contains(frame->GetStatusBar()->GetScreenRect()));
  SaveWindowPicture(*frame, "main_window_kept_800x600.png");
  // And it is kept as it is now.
  const WindowPlacement kept = frame->GetWindowPlacement();
  EXPECT_EQ(kept.Normal, (WindowRect{area.x, area.y, area.GetRight() + 1, area.GetBottom() + 1}));
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  ResetApp();
}
