// The main window and the files of the user, driven through events: the recent-file list in
// the classic menus and between runs, the window's place between runs, and files dropped
// onto the window.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/menu.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"
#include "../ScratchFolder.h"

namespace {

constexpr int kRecent = 57616;

// A run of the program on a settings file of its own: each Start is a new run that reads
// the file, each End closes the main window as the user does, which writes it.
class MainWindowFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = ScratchPath("files");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (frame_) {
      frame_->Printer().ClosePrintPreview();
      if (CMONTAKDoc* doc = frame_->GetDocument()) doc->SetModifiedFlag(false);
      frame_->Destroy();
    }
    Settle();
    ResetApp();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void Start() {
    ResetApp();
    theApp().Registry.SetFile(folder_ / "settings.conf");
    theApp().LoadSettings();
    theApp().GuiLanguage = kLanguageGerman;
    theApp().Settings.RibbonMode = false;
    frame_ = new CMainFrame();
    frame_->AskPath = [this](bool) { return pathAnswer_; };
    frame_->AskSave = [](const std::string&) { return wxNO; };
    frame_->Show();
    Settle();
  }
  void End() {
    if (CMONTAKDoc* doc = frame_->GetDocument()) doc->SetModifiedFlag(false);
    ASSERT_TRUE(frame_->Close());
    Settle();
    EXPECT_FALSE(frame_);
  }
  std::string SaveAs(const std::string& name) {
    pathAnswer_ = (folder_ / name).string();
    EXPECT_TRUE(frame_->SaveDocumentAs());
    return pathAnswer_;
  }
  // The items of the menu that holds the recent files: text and enabled, in their order
  // from the placeholder's place on.
  struct Item {
    std::string label;
    bool enabled;
  };
  static std::vector<Item> RecentItems(wxMenuBar& bar) {
    wxMenu* menu = nullptr;
    std::vector<Item> items;
    if (!bar.FindItem(WxCommandId(kRecent), &menu) || !menu) return items;
    bar.UpdateMenus();
    for (wxMenuItem* item : menu->GetMenuItems()) {
      const int command = CommandOfWxId(item->GetId());
      if (command >= kRecent && command < kRecent + 8) items.push_back({item->GetItemLabel().utf8_string(), item->IsEnabled()});
    }
    return items;
  }

  // The window's rectangle as the X server holds it (a round trip; without a window manager
  // the window is its own frame).
  static wxRect ServerRect(wxWindow& window) {
    GdkRectangle frame{};
    if (GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle())))
      gdk_window_get_frame_extents(gdk, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
  }
  // Waits until the X server has put the window where wx says it is and place() holds for it:
  // wx keeps the rectangle it asked for at once, and takes the server's from the configure
  // events that follow, which may come a while later on a loaded machine. The round trip
  // brings every event sent before it, and Settle hands them to wx.
  static bool WaitForPlace(wxWindow& window, const std::function<bool(const wxRect&)>& place) {
    return WaitFor([&] {
      const wxRect server = ServerRect(window);
      Settle();
      return server == window.GetRect() && place(server);
    }, 20);
  }

  MessageRecorder messages_;
  std::filesystem::path folder_;
  wxWeakRef<CMainFrame> frame_;
  std::string pathAnswer_;
};

}  // namespace

TEST_F(MainWindowFiles, RecentFilesFillTheClassicMenusAndAreKeptBetweenRuns) {
  Start();
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  wxMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  // No recent file: the placeholder, disabled (before, it was enabled and did nothing).
  std::vector<Item> items = RecentItems(*bar);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].label, "Letzte Datei");
  EXPECT_FALSE(items[0].enabled);

  const std::string first = SaveAs("first.mtk");
  const std::string second = SaveAs("second & last.mtk");
  items = RecentItems(*frame_->GetMenuBar());
  ASSERT_EQ(items.size(), 2u);
  // The newest first; "&" doubled so that the menu shows it; paths cut to 30 characters.
  EXPECT_EQ(items[0].label, RecentFileMenuLabel(0, second));
  EXPECT_NE(items[0].label.find("second && last.mtk"), std::string::npos) << items[0].label;
  EXPECT_EQ(items[1].label, RecentFileMenuLabel(1, first));
  EXPECT_TRUE(items[0].enabled && items[1].enabled);

  // Item 2 opens the first file.
  EXPECT_TRUE(SendCommand(*frame_, kRecent + 1));
  Settle();
  ASSERT_NE(frame_->GetDocument(), nullptr);
  EXPECT_EQ(frame_->GetDocument()->GetPathName(), first);

  // The context menu without a document (316) lists them too.
  ASSERT_TRUE(frame_->CloseDocument());
  Settle();
  std::vector<std::string> contextLabels;
  frame_->Bars().PopupContextMenu = [&contextLabels](wxMenu& menu, int, const wxPoint&) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (CommandOfWxId(item->GetId()) >= kRecent && CommandOfWxId(item->GetId()) < kRecent + 8)
        contextLabels.push_back(item->GetItemLabel().utf8_string());
  };
  frame_->Bars().ShowContextMenu(316, wxPoint(10, 10));
  EXPECT_EQ(contextLabels, (std::vector<std::string>{RecentFileMenuLabel(0, first), RecentFileMenuLabel(1, second)}));
  End();

  // The next run: the list is back, in the menus of the window without a document.
  Start();
  ASSERT_EQ(theApp().GetRecentFileCount(), 2);
  items = RecentItems(*frame_->GetMenuBar());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].label, RecentFileMenuLabel(0, first));
  EXPECT_EQ(items[1].label, RecentFileMenuLabel(1, second));

  // A file that is gone: the open says so and the entry leaves the list and the menu.
  std::filesystem::remove(second);
  const std::size_t warned = messages_.warnings.size();
  EXPECT_TRUE(SendCommand(*frame_, kRecent + 1));
  Settle();
  EXPECT_EQ(messages_.warnings.size(), warned + 1);
  ASSERT_EQ(theApp().GetRecentFileCount(), 1);
  EXPECT_EQ(theApp().GetRecentFileName(0), first);
  items = RecentItems(*frame_->GetMenuBar());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].label, RecentFileMenuLabel(0, first));
  End();
}

TEST_F(MainWindowFiles, TheWindowsPlaceIsKeptAndPutBackOnTheScreen) {
  Start();
  EXPECT_FALSE(theApp().MainWindowPlacement.Stored);  // nothing stored: the default size
  const wxRect chosen(40, 50, 900, 640);
  const auto atChosen = [&chosen](const wxRect& rect) { return rect == chosen; };
  frame_->SetSize(chosen);
  EXPECT_TRUE(WaitForPlace(*frame_, atChosen)) << ServerRect(*frame_).x << "," << ServerRect(*frame_).y;
  ASSERT_EQ(frame_->GetRect(), chosen);
  End();

  Start();
  ASSERT_TRUE(theApp().MainWindowPlacement.Stored);
  EXPECT_EQ(theApp().MainWindowPlacement.Normal, (WindowRect{40, 50, 940, 690}));
  EXPECT_FALSE(theApp().MainWindowPlacement.Maximized);
  frame_->LoadWindowPlacement();
  EXPECT_TRUE(WaitForPlace(*frame_, atChosen)) << ServerRect(*frame_).x << "," << ServerRect(*frame_).y;
  EXPECT_EQ(frame_->GetRect(), chosen);

  // A place on a display that is no longer there comes back onto the screen.
  theApp().MainWindowPlacement.Normal = {20000, 15000, 20900, 15640};
  frame_->LoadWindowPlacement();
  const wxRect screen = wxDisplay(0u).GetClientArea();
  EXPECT_TRUE(WaitForPlace(*frame_, [&screen](const wxRect& rect) { return screen.Contains(rect); }));
  EXPECT_TRUE(screen.Contains(frame_->GetRect())) << frame_->GetRect().x << "," << frame_->GetRect().y;
  EXPECT_EQ(frame_->GetSize(), wxSize(std::min(900, screen.width), std::min(640, screen.height)));
  End();
}

TEST_F(MainWindowFiles, DroppedFilesOpenLikeOpenButNotDuringThePrintPreview) {
  Start();
  ASSERT_TRUE(frame_->NewDocument());
  const std::string saved = SaveAs("dropped.mtk");
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  ASSERT_TRUE(frame_->AcceptsDroppedFiles());
  auto* target = dynamic_cast<wxFileDropTarget*>(frame_->GetDropTarget());
  ASSERT_NE(target, nullptr);

  // Only files that exist open; a folder and a missing file are passed by without a word.
  const std::size_t warned = messages_.warnings.size();
  wxArrayString names;
  names.Add(wxString::FromUTF8((folder_ / "missing.mtk").string()));
  names.Add(wxString::FromUTF8(folder_.string()));
  EXPECT_TRUE(target->OnDropFiles(5, 5, names));
  Settle();
  EXPECT_TRUE(frame_->GetDocument()->GetPathName().empty());
  names.Add(wxString::FromUTF8(saved));
  EXPECT_TRUE(target->OnDropFiles(5, 5, names));
  Settle();
  ASSERT_NE(frame_->GetDocument(), nullptr);
  EXPECT_EQ(frame_->GetDocument()->GetPathName(), saved);
  EXPECT_EQ(theApp().GetRecentFileName(0), saved);  // like Open: it joins the recent files
  EXPECT_EQ(messages_.warnings.size(), warned);

  // The print preview switches dropping off; closing it switches it on again.
  EXPECT_TRUE(SendCommand(*frame_, 33050));
  Settle();
  ASSERT_NE(frame_->Printer().GetPreviewFrame(), nullptr);
  EXPECT_FALSE(frame_->AcceptsDroppedFiles());
  EXPECT_EQ(frame_->GetDropTarget(), nullptr);
  EXPECT_TRUE(SendCommand(*frame_, 58112));  // Close of the preview
  Settle();
  EXPECT_EQ(frame_->Printer().GetPreviewFrame(), nullptr);
  EXPECT_TRUE(frame_->AcceptsDroppedFiles());
  End();
}
