#pragma once
// One run of the installer, from its command line to its exit status. Silent runs and
// "-h" write to out and need no display.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "SetupPaths.h"

// Exit statuses of a run.
constexpr int kSetupDone = 0;
constexpr int kSetupFailed = 1;       // nothing or not everything was done; out says why
constexpr int kSetupInvalidLine = 2;  // an invalid command line (text 8)

// args: the arguments after the program name; setupFolder: the folder of the running
// setup program on disk; uid: the effective user (root installs system-wide).
int RunSetup(const std::vector<std::string>& args, const std::filesystem::path& setupFolder, unsigned uid,
             const EnvLookup& env, std::ostream& out);
