/*
 * Starts other programs with posix_spawn by absolute path and waits for each one;
 * UpdateTypeDatabases runs the two database tools through RunAndWait on the data folders as they
 * lie on disk.
 */
#include "SetupProcess.h"

#include "SetupPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// POSIX has programs declare this themselves; the child gets this process's environment.
extern char** environ;

int RunAndWait(const std::vector<std::string>& argv, bool quiet) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  // The pointers stay valid because argv outlives the spawn.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  // posix_spawn, not posix_spawnp, so argv[0] is not searched along PATH.
  const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  // Waiting resumes when a signal interrupts it.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child ended by a signal gives −1, like a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool UpdateTypeDatabases(const SetupPlaces& places) {
  bool updated = true;
  std::error_code ec;
  const std::filesystem::path mime = places.OnDisk(places.MimeFolder());
  if (std::filesystem::is_directory(mime / "packages", ec))
    updated = RunAndWait({"/usr/bin/update-mime-database", mime.string()}, true) == 0;
  const std::filesystem::path applications = places.OnDisk(places.ApplicationsFolder());
  if (std::filesystem::is_directory(applications, ec))
    updated = RunAndWait({"/usr/bin/update-desktop-database", applications.string()}, true) == 0 && updated;
  return updated;
}
