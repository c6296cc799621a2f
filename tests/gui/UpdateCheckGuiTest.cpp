// The update check of the main window: the result of the worker thread comes back through
// the event queue and enables Updates (33036); 33036 opens only the page where the last check
// found the update.

#include <chrono>
#include <string>
#include <vector>

#include "../LocalHttpsServer.h"
#include "../ScratchFolder.h"
#include "GuiTesting.h"
#include "app/UpdateCheck.h"

namespace {

constexpr int kUpdates = 33036;

class UpdateCheckGui : public EnglishClassicFrameTest {
protected:
  void SetUp() override {
    EnglishClassicFrameTest::SetUp();
    ASSERT_TRUE(server_.Start(ScratchPath("https")));
    frame_->Updates().UpdateFetchOptions.caFile = server_.CaFile();
    frame_->Updates().OnUpdateCheckApplied = [this] { ++applied_; };
    frame_->Updates().OpenUpdateAddress = [this](const std::string& url) {
      opened_.push_back(url);
      return true;
    };
  }
  // Runs a check and handles events until its result was applied. The bound only keeps a
  // broken check from hanging the test run.
  void Check(bool show) {
    const int before = applied_;
    frame_->Updates().CheckForUpdates(show);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (applied_ == before && std::chrono::steady_clock::now() < end) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
    }
    ASSERT_GT(applied_, before);
  }
  bool UpdatesEnabled() {
    wxUpdateUIEvent event(WxCommandId(kUpdates));
    event.SetEventObject(frame_.get());
    frame_->GetEventHandler()->ProcessEvent(event);
    return event.GetEnabled();
  }

  LocalHttpsServer server_;
  int applied_ = 0;
  std::vector<std::string> opened_;
};

TEST_F(UpdateCheckGui, PostedResultEnablesUpdatesWhichOpensThePageFound) {
  AppSettings& settings = theApp().Settings;
  settings.UpdateBase[0] = server_.Base("nomatch");
  settings.UpdateBase[1] = server_.Base("match");
  EXPECT_FALSE(UpdatesEnabled());
  Check(false);
  EXPECT_TRUE(settings.UpdateAvailable);
  EXPECT_TRUE(UpdatesEnabled());
  ASSERT_TRUE(SendCommand(*frame_, kUpdates));
  EXPECT_EQ(opened_, std::vector<std::string>{server_.Url("match")});

  // A later check that finds nothing disables the button again.
  settings.UpdateBase[1] = server_.Base("nomatch");
  Check(false);
  EXPECT_FALSE(UpdatesEnabled());
}

TEST_F(UpdateCheckGui, DiagnosticCheckShowsItsBoxesAndHttpBasesAreNeverFetched) {
  AppSettings& settings = theApp().Settings;
  settings.UpdateBase[0] = server_.Base("match", "http");
  settings.UpdateBase[1] = "";
  MessageRecorder messages;
  Check(true);
  EXPECT_EQ(messages.warnings, std::vector<std::string>{"Update = false"});
  EXPECT_FALSE(UpdatesEnabled());

  // Base 1 cannot be opened (not https); base 0 announces the update.
  settings.UpdateBase[0] = server_.Base("match");
  messages.warnings.clear();
  Check(true);
  ASSERT_EQ(messages.warnings.size(), 2u);
  EXPECT_NE(messages.warnings[0].find("Update MONTAK\xC2\xAE Design R 2021.025"), std::string::npos);
  EXPECT_EQ(messages.warnings[1], "Update0 = true");
  EXPECT_TRUE(UpdatesEnabled());
}

// A page found under an address that is no longer https is not handed to the browser.
TEST_F(UpdateCheckGui, UpdatesRefusesAnAddressThatIsNotHttps) {
  AppSettings& settings = theApp().Settings;
  settings.UpdateBase[1] = "file:///tmp";
  settings.UpdatePageBase = 1;
  MessageRecorder messages;
  ASSERT_TRUE(SendCommand(*frame_, kUpdates));
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(messages.warnings,
            std::vector<std::string>{"Error, cannot open file file:///tmp/MONTAK2021_025/update.htm"});
}

// Closing the window while a check waits on a server that never answers does not wait for it.
TEST_F(UpdateCheckGui, ClosingDoesNotWaitForARunningCheck) {
  const SilentListener listener;
  theApp().Settings.UpdateBase[1] = listener.Base();
  theApp().Settings.UpdateBase[0] = theApp().Settings.UpdateBase[1];
  frame_->Updates().UpdateFetchOptions.totalTimeoutMs = 600000;
  frame_->Updates().CheckForUpdates(false);
  frame_->Destroy();
  Settle();
  EXPECT_EQ(applied_, 0);
}

}  // namespace

// The check of a normal start begins once the main window is on the screen (it opens libcurl
// on its worker thread, which is then no part of the start): it reads the addresses of that
// moment, here those set after the start, and its result enables Updates as before.
TEST(UpdateCheckAtStart, BeginsOnceTheMainWindowIsOnTheScreen) {
  LocalHttpsServer server;
  ASSERT_TRUE(server.Start(ScratchPath("https-start")));
  ResetApp();
  SettingsStore store(SettingsStore::DefaultPath());
  store.Load();
  store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 1);
  ASSERT_TRUE(store.Save());
  ResetApp();
  WxStartupHost host;  // the start's update check stays on
  ASSERT_TRUE(theApp().InitInstance({"-en"}, host));
  wxWeakRef<CMainFrame> frame = host.GetMainFrame();
  ASSERT_TRUE(frame);
  int applied = 0;
  // The start holds the window's painting until it is on the screen; the check waits until
  // the window paints.
  bool painting = false;
  frame->Updates().OnUpdateCheckApplied = [&] {
    ++applied;
    painting = frame->IsShownOnScreen() && !frame->IsFrozen();
  };
  frame->Updates().UpdateFetchOptions.caFile = server.CaFile();
  AppSettings& settings = theApp().Settings;
  settings.UpdateBase[0] = server.Base("nomatch");
  settings.UpdateBase[1] = server.Base("match");
  ASSERT_TRUE(WaitFor([&] { return applied > 0; }));
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(painting);
  EXPECT_TRUE(settings.UpdateAvailable);
  EXPECT_EQ(settings.UpdatePageBase, 1);
  frame->Close(true);
  Settle();
  EXPECT_FALSE(frame);
  ResetApp();
}
