// setup: installs and uninstalls MONTAK Design (see "setup -h").
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "SetupApp.h"

int main(int argc, char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = RunSetup(args, ec ? std::filesystem::path(".") : self.parent_path(), ::geteuid(),
                              ProcessEnvironment(), std::cout);
  std::cout.flush();
  return status;
}
