#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/MONTAK.h"
#include "ui/MainFrm.h"

// The GUI tests run under xvfb-run with one wx application for the whole executable.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) return 1;
  wxTheApp->CallOnInit();
  const int rc = RUN_ALL_TESTS();
  wxEntryCleanup();
  return rc;
}

TEST(MainWindow, OpensTitledAndClosesCleanly) {
  auto* frame = new CMainFrame();
  frame->Show();
  EXPECT_EQ(frame->GetTitle().utf8_string(), "MONTAK\xC2\xAE Design");
  EXPECT_TRUE(frame->IsShown());
  EXPECT_TRUE(frame->Close(true));
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
}
