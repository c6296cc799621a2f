#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <filesystem>

#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "document/MONTAKDoc.h"
#include "ui/IntroDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"
#include "ui/WxStartupHost.h"
#include "view/MONTAKView.h"
#include "../ScratchFolder.h"

namespace {

// Lets wx destroy the windows closed meanwhile.
void Settle() {
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
}

void StoreRibbonMode(bool on) {
  SettingsStore store(SettingsStore::DefaultPath());
  store.Load();
  store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", on ? 1 : 0);
  ASSERT_TRUE(store.Save());
  ResetApp();
}

void Click(wxWindow* w) {
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

// Runs the start-up with the program's windows, in ribbon or classic mode.
class StartUpGui : public ::testing::Test {
protected:
  void TearDown() override { ResetApp(); }
  wxWeakRef<CMainFrame> Start(const std::vector<std::string>& args, bool ribbon) {
    StoreRibbonMode(ribbon);
    host_.CheckUpdatesAtStart = false;
    EXPECT_TRUE(theApp().InitInstance(args, host_));
    return host_.GetMainFrame();
  }
  WxStartupHost host_;
};

TEST_F(StartUpGui, MainWindowAppearsTitledWithSplashAndClosesCleanly) {
  wxWeakRef<CMainFrame> frame = Start({"-en"}, true);
  ASSERT_TRUE(frame);
  // The program's name, then the document's.
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design - Untitled");
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(wxTheApp->GetTopWindow(), frame.get());
  EXPECT_NE(frame->GetDocument(), nullptr);
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->IsShown());
  EXPECT_GT(splash->GetSteps(), 1);

  // Closing the main window takes the splash window with it.
  EXPECT_TRUE(frame->Close(true));
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_FALSE(splash);
  EXPECT_EQ(theApp().ExitInstance(), 0);
}

TEST_F(StartUpGui, ClassicModeShowsMainWindowWhenSplashIsClicked) {
  wxWeakRef<CMainFrame> frame = Start({"-de"}, false);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->IsShown());
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  Click(splash->GetChildren().front());  // a click closes it whatever the loading state
  Settle();
  EXPECT_FALSE(splash);
  EXPECT_TRUE(frame->IsShown());
  frame->Close(true);
  Settle();
  EXPECT_FALSE(frame);
}

// A slab–slab d project given on the command line whose file keeps a view made for a
// smaller drawing (magnified twice): the start shows its drawing whole.
TEST_F(StartUpGui, AProjectOpenedAtStartShowsItsDrawingWhole) {
  const std::filesystem::path folder = ScratchPath("start-view");
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "slab.mtk").string();
  {
    ResetApp();
    theApp().Settings.RibbonMode = false;
    wxWeakRef<CMainFrame> frame = new CMainFrame();
    frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame->Show();
    Settle();
    ASSERT_TRUE(frame->NewDocument());
    frame->SelectJointSystem(3, false);
    CMONTAKView* view = frame->GetActiveDrawingView();
    ASSERT_NE(view, nullptr);
    view->GetCurrentZoom()->SetScale(2.0);
    view->UpdateTransform(false);
    ASSERT_TRUE(frame->GetDocument()->OnSaveJointSystem(path));
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Close(true);
    Settle();
  }
  wxWeakRef<CMainFrame> frame = Start({"-en", path}, true);
  ASSERT_TRUE(frame);
  ASSERT_NE(frame->GetDocument(), nullptr);
  EXPECT_EQ(frame->GetDocument()->SelJoint, 3);
  CMONTAKView* view = frame->GetActiveDrawingView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ShowsWhole());
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Close(true);
  Settle();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

TEST_F(StartUpGui, InitOnlyRunClosesTheMainWindow) {
  wxWeakRef<CMainFrame> frame = Start({"-init"}, true);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetSplash(), nullptr);
  Settle();
  EXPECT_FALSE(frame);
}

TEST(Splash, ClosesOnlyOnceCatalogLoadedAndTimePassed) {
  auto* frame = new CMainFrame();
  frame->ShowSplash();
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  splash->OnTimerTick(3100);  // catalog still loading: stays
  splash->OnMouseMoved(3500);
  EXPECT_TRUE(splash && splash->IsShown());
  frame->CatalogLoaded = true;
  splash->OnTimerTick(3000);  // loaded, but not more than 3000 ms
  splash->OnMouseMoved(2900);
  EXPECT_TRUE(splash && splash->IsShown());
  EXPECT_EQ(splash->GetSteps(), 3);  // 1 + two ticks
  splash->OnMouseMoved(3001);
  Settle();
  EXPECT_FALSE(splash);
  EXPECT_TRUE(frame->IsShown());
  frame->Close(true);
  Settle();
}

TEST(Splash, ProgressIsTheLargerOfStepsAndTime) {
  struct Case {
    int steps;
    long long ms;
    int position;
  };
  const Case cases[] = {
      {6, 2100, 2100},   // 6 × 100 = 600 < 2100
      {25, 1000, 2500},  // 25 × 100 = 2500 > 1000
      {1, 0, 100},
      {40, 0, 3000},     // held in the bar's range 0 to 3000
      {2, 7000, 3000},
  };
  for (const Case& c : cases) EXPECT_EQ(IntroDlg::ProgressPosition(c.steps, c.ms), c.position) << c.steps;
}

TEST(LanguageDialog, StandardOrKeineByUse) {
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered);
    CLanguageDlg dlg(nullptr, offered, 1);
    EXPECT_EQ(dlg.GetStandardBox()->IsShown(), offered);
    EXPECT_EQ(dlg.GetLanguageButton(6)->IsShown(), !offered);  // "Keine"
    for (int i : {0, 1, 2}) EXPECT_TRUE(dlg.GetLanguageButton(i)->IsShown());
    for (int i : {3, 4, 5}) EXPECT_FALSE(dlg.GetLanguageButton(i)->IsShown());
    EXPECT_TRUE(dlg.GetLanguageButton(1)->GetValue());
    dlg.GetLanguageButton(2)->SetValue(true);
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_EQ(dlg.GetChoice(), 2);
  }
}

TEST(LanguageDialog, PreselectedPolishChecksNoVisibleButtonAndOkKeepsIt) {
  CLanguageDlg dlg(nullptr, true, 3);
  for (int i : {0, 1, 2}) EXPECT_FALSE(dlg.GetLanguageButton(i)->GetValue()) << i;
  dlg.GetStandardBox()->SetValue(true);
  ASSERT_TRUE(dlg.TransferDataFromWindow());
  EXPECT_EQ(dlg.GetChoice(), 3);
  EXPECT_TRUE(dlg.IsStandard());
}
