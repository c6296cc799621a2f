#include "app/StartProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"

extern char** environ;

namespace {

// The programs started here that have not been collected yet.
std::mutex g_startedMutex;
std::vector<pid_t> g_started;

// 0 when path is an existing regular file this process may execute, else the errno the
// start would meet (ENOENT, EACCES).
int ExecutableError(const std::string& path) {
  struct stat st {};
  if (path.empty()) return ENOENT;
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;  // execve refuses folders and devices with EACCES
  if (::access(path.c_str(), X_OK) != 0) return errno;
  return 0;
}

std::string StartError(int error, const std::string& program, const std::vector<std::string>& arguments) {
  auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
  return "Error " + std::to_string(error) + ", cannot start browser " + program + ", " + argument(0) + ", " +
         argument(1) + ", " + argument(2);
}

// The same program file, however written ("a//b", "a/./b").
bool SameProgram(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace

bool ResolveTopic(const std::string& file, const std::string& topic, std::string& page, std::string& anchor) {
  const std::size_t hash = topic.find('#');
  const std::string name = topic.substr(0, hash);
  anchor = hash == std::string::npos ? std::string() : topic.substr(hash + 1);
  if (file.empty()) return false;
  if (name.empty()) {  // "#anchor": a place in the file itself
    page = file;
    return true;
  }
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..")
    return false;
  page = (std::filesystem::path(file).parent_path() / relative).string();
  return true;
}

ProgramCall MakeProgramCall(const std::string& file, const std::string& program, const std::string& option,
                            const std::string& topic, const std::string& defaultBrowser) {
  ProgramCall call;
  std::string page = file;
  std::string anchor;
  if (!topic.empty() && !ResolveTopic(file, topic, page, anchor)) {
    call.error = "Error, the help topic " + topic + " is not a page of the folder of " + file;
    return call;
  }
  const std::string uri = page.empty() ? std::string() : FileUri(page) + (anchor.empty() ? "" : "#" + anchor);
  if (program.empty() || SameProgram(program, defaultBrowser)) {
    if (page.empty()) {
      call.error = "Error, no page to show";
      return call;
    }
    call.kind = ProgramCall::Kind::OwnWindow;
    call.uri = uri;
    return call;
  }
  // Each text is one argument as it stands: blanks and quotes are the path's own.
  call.arguments.push_back(program);
  if (!option.empty()) call.arguments.push_back(option);
  if (!page.empty()) call.arguments.push_back(anchor.empty() ? page : uri);  // a path has no anchor
  if (const int error = ExecutableError(program); error != 0) {
    call.error = StartError(error, program, call.arguments);
    call.arguments.clear();
    return call;
  }
  call.kind = ProgramCall::Kind::Spawn;
  return call;
}

bool SpawnProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    errno = ENOENT;
    return false;
  }
  ReapStartedPrograms();
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The program starts with no blocked and no ignored signals, in a process group of its
  // own, so that neither this program's signal handling nor a Ctrl+C at its terminal
  // reaches it.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (error != 0) {
    errno = error;
    return false;
  }
  std::lock_guard<std::mutex> lock(g_startedMutex);
  g_started.push_back(pid);
  return true;
}

int ReapStartedPrograms() {
  std::lock_guard<std::mutex> lock(g_startedMutex);
  std::erase_if(g_started, [](pid_t pid) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // Ended (collected now), or already collected elsewhere (ECHILD): forget it.
    return done == pid || (done < 0 && errno == ECHILD);
  });
  return static_cast<int>(g_started.size());
}

bool StartProgram(const std::string& file, const std::string& program, const std::string& option,
                  const std::string& topic) {
  const ProgramCall call = MakeProgramCall(file, program, option, topic, theApp().Settings.GetDefaultBrowserPath());
  switch (call.kind) {
    case ProgramCall::Kind::Refused:
      ShowWarning(call.error);
      return false;
    case ProgramCall::Kind::OwnWindow:
      if (theApp().OpenInOwnWindow && theApp().OpenInOwnWindow(call.uri)) return true;
      ShowWarning("Error, cannot show page " + call.uri);
      return false;
    case ProgramCall::Kind::Spawn: {
      if (SpawnProgram(call.arguments)) return true;
      const int error = errno;
      ShowWarning(StartError(error, program, call.arguments));
      return false;
    }
  }
  return false;
}

bool OpenWithShell(const std::string& path) {
  if (theApp().OpenWithDefaultApplication && theApp().OpenWithDefaultApplication(path)) return true;
  ShowWarning("Error, cannot open file " + path);
  return false;
}

std::string RunningProgramPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}
