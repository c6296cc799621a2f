// setup: installs and uninstalls MONTAK Design (see "setup -h").
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "SetupApp.h"
#include "SetupCommandLine.h"
#include "SetupInteractive.h"

int main(int argc, char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path setupFolder = ec ? std::filesystem::path(".") : self.parent_path();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Silent runs and "-h" stay on the console and never start the GUI; without a display
  // the other runs report on the console what they would have asked.
  const SetupSwitches sw = ReadSetupSwitches(args);
  if (!sw.silent && ChooseSetupRun(sw) != SetupRun::kHelp)
    if (const std::optional<int> status = RunSetupWithWindows(argv[0], sw, setupFolder, ::geteuid(),
                                                              ProcessEnvironment()))
      return *status;
  const int status = RunSetup(args, setupFolder, ::geteuid(), ProcessEnvironment(), std::cout);
  std::cout.flush();
  return status;
}
