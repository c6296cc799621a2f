#pragma once
// Input through the X server as the keyboard and mouse send it (xdotool), and the window
// manager that gives the main window the keyboard focus: what the real-input tests share.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "GuiTesting.h"
#include "document/MONTAKDoc.h"

extern char** environ;

// What a command writes to its standard output; status, when given, takes its wait status
// (-1 when it could not be started).
inline std::string Output(const std::string& command, int* status = nullptr) {
  std::string text;
  int ended = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    ended = pclose(pipe);
  }
  if (status) *status = ended;
  return text;
}

// Whether a window manager runs on the display: it names its check window on the root, and
// that window, still there, names itself (a manager that ended may leave the root's name).
inline bool WindowManagerRuns() {
  const std::string root = Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
  const size_t id = root.find("# ");
  if (root.find("window id") == std::string::npos || id == std::string::npos) return false;
  const std::string window = root.substr(id + 2, root.find_first_of(" \n", id + 2) - id - 2);
  return Output("xprop -id " + window + " _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
}

// Sends input through the X server as the keyboard and mouse do.
inline void XdoTool(const std::string& arguments) {
  ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// Presses the keys through the X server until done() holds, three times at most, 10 s each:
// the window manager may hand the X server's focus to the window a moment after the toolkit
// saw it active.
inline bool PressUntil(const std::string& keys, const std::function<bool()>& done) {
  for (int i = 0; i < 3; ++i) {
    XdoTool("key " + keys);
    if (WaitFor(done, 10)) return true;
  }
  return false;
}

// A window manager for a suite's display: openbox, started when none runs; its process, or 0
// when one ran already (or none could start).
inline pid_t StartWindowManager() {
  if (WindowManagerRuns()) return 0;
  pid_t manager = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "openbox";
  char noSession[] = "--sm-disable";
  char* arguments[] = {program, noSession, nullptr};
  if (posix_spawnp(&manager, program, &actions, nullptr, arguments, environ) != 0) manager = 0;
  posix_spawn_file_actions_destroy(&actions);
  if (manager > 0) WaitFor(&WindowManagerRuns, 30);
  return manager;
}

// Ends the window manager StartWindowManager started, if any. openbox now and then takes the
// TERM and goes on running (seen under load): it is killed when it has not ended in 10 s.
inline void StopWindowManager(pid_t& manager) {
  if (manager <= 0) return;
  kill(manager, SIGTERM);
  const pid_t ending = manager;
  if (!WaitFor([ending] { return waitpid(ending, nullptr, WNOHANG) != 0; }, 10)) {
    kill(manager, SIGKILL);
    waitpid(manager, nullptr, 0);
  }
  manager = 0;
}

// Whether this process is one that RanInAProcessOfItsOwn started for its test.
inline bool InAProcessOfItsOwn() { return std::getenv("MONTAK_GUI_OWN_PROCESS") != nullptr; }

// A fixture on Base whose tests have a window manager on their display: started for the suite
// in the process of its own (RanInAProcessOfItsOwn), and there before each test.
template <class Base>
class WithWindowManager : public Base {
protected:
  static void SetUpTestSuite() {
    if (InAProcessOfItsOwn()) windowManager_ = StartWindowManager();
  }
  static void TearDownTestSuite() { StopWindowManager(windowManager_); }
  void SetUp() override {
    Base::SetUp();
    if (InAProcessOfItsOwn()) {
      ASSERT_TRUE(WindowManagerRuns()) << "no window manager on the display";
    }
  }

private:
  static inline pid_t windowManager_ = 0;
};

// The running test's name as --gtest_filter takes it ("Suite.Test").
inline std::string CurrentTestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// The path of the running test program; empty, with the test failed, when it is unknown.
inline std::string TestProgramPath() {
  std::array<char, 4096> program{};
  const ssize_t length = readlink("/proc/self/exe", program.data(), program.size() - 1);
  if (length <= 0) {
    ADD_FAILURE() << "the test program's path is unknown";
    return {};
  }
  return std::string(program.data(), static_cast<std::size_t>(length));
}

// The failures a test's own process reported, each from its "Failure" line to the next
// result line: the parent's failure then says what failed (and for which system).
inline std::string FailuresOf(const std::string& output) {
  std::string failures;
  bool in = false;
  for (std::size_t at = 0; at < output.size();) {
    const std::size_t end = std::min(output.find('\n', at), output.size());
    const std::string line = output.substr(at, end - at);
    at = end + 1;
    if (line.ends_with(": Failure")) in = true;
    else if (line.starts_with("[")) in = false;
    if (in) failures += "\n  " + line;
  }
  return failures;
}

// A test with a window manager runs in a process of the test program, on an X server and in a
// home of its own (own-display.sh): wx keeps the window frames a manager reported for the rest
// of the process and takes every later window's place and size from them, so a manager that
// came and went would move the windows of the tests after it by its frame (in a repeated run,
// those of the next round). In the test program's own process this runs the current test that
// way, passes its output on and checks that it ran and passed: true, the test is done there. In
// the process of its own: false, the test runs. screen: the screen of that display ("800x600x24"),
// 1280 × 1024 when empty.
inline bool RanInAProcessOfItsOwn(const std::string& screen = {}) {
  if (InAProcessOfItsOwn()) return false;
  const std::string name = CurrentTestName(), program = TestProgramPath();
  if (program.empty()) return true;
  // The shards' variables would leave the one test to another shard.
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX MONTAK_GUI_OWN_PROCESS=1 " +
                              (screen.empty() ? std::string() : "MONTAK_GUI_SCREEN=" + screen + " ") + "'" +
                              std::string(MONTAK_SOURCE_DIR) + "/tests/gui/own-display.sh' '" + program +
                              "' --gtest_filter='" + name + "' 2>&1";
  int status = -1;
  const std::string output = Output(command, &status);
  std::fputs(output.c_str(), stdout);
  EXPECT_EQ(status, 0) << name << " in a process of its own:" << FailuresOf(output);
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << name << " did not run in a process of its own";
  return true;
}

// A test through the X server with an English classic main window of its own, 1280 pixels wide
// and height high, raised and active (in the test's process of its own); after the test it goes
// unmodified, and the program's state with it.
class ClassicFrameRealInput : public WithWindowManager<::testing::Test> {
protected:
  explicit ClassicFrameRealInput(int height = 1000) : height_(height) {}
  void SetUp() override {
    WithWindowManager::SetUp();
    if (!InAProcessOfItsOwn()) return;
    frame_ = NewEnglishClassicFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->SetSize(1280, height_);
    ASSERT_TRUE(Activate());
    Settle();
  }
  void TearDown() override {
    if (frame_) {
      if (CMONTAKDoc* doc = frame_->GetDocument()) doc->SetModifiedFlag(false);
      frame_->Destroy();
    }
    Settle();
    ResetApp();
  }
  // The main window made again in the interface (ribbon or classic), English, with a new
  // document, raised and active; its save questions answered No. The window before goes
  // unmodified.
  void Open(bool ribbon) {
    if (frame_) {
      if (CMONTAKDoc* doc = frame_->GetDocument()) doc->SetModifiedFlag(false);
      frame_->Destroy();
      Settle();
    }
    ResetApp();
    UseLanguage(kLanguageEnglish);
    theApp().DecimalSeparator = '.';
    theApp().Settings.RibbonMode = ribbon;
    frame_ = new CMainFrame();
    frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame_->SetSize(1280, height_);
    frame_->Show();
    if (ribbon) frame_->Bars().LocalizeRibbon();
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
    ASSERT_TRUE(Activate());
  }
  // The main window raised, and active within 30 s.
  bool Activate() {
    frame_->Raise();
    return WaitFor([this] { return frame_->IsActive(); }, 30);
  }
  // A click of the mouse's button at a point of the screen.
  static void ClickAt(const wxPoint& screen, int button = 1) {
    XdoTool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click " +
            std::to_string(button));
  }

  wxWeakRef<CMainFrame> frame_;

private:
  int height_;
};

// The message box GTK shows, once it is on the screen.
inline GtkWidget* ShownMessageBox() {
  GtkWidget* shown = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) shown = GTK_WIDGET(w->data);
  g_list_free(all);
  return shown;
}
