#pragma once
// Input through the X server as the keyboard and mouse send it (xdotool), and the window
// manager that gives the main window the keyboard focus: what the real-input tests share.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GuiTesting.h"

extern char** environ;

// What a command writes to its standard output.
inline std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    pclose(pipe);
  }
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

// Ends the window manager StartWindowManager started, if any. Windows placed after it has
// run may stand elsewhere than on a display that never had one: the suites that run one come
// last (their files' names sort after the others').
inline void StopWindowManager(pid_t& manager) {
  if (manager <= 0) return;
  kill(manager, SIGTERM);
  waitpid(manager, nullptr, 0);
  manager = 0;
}
