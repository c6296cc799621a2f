#include "app/ProcessFigures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

// From /proc: the process's start in clock ticks after boot (field 22 of its stat line) and
// the time since boot, to the hundredth of a second.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The command name (field 2) is in parentheses and may hold blanks: read past its ')'.
  std::getline(stat, field, ')');
  for (int i = 3; i <= 22 && stat; ++i) stat >> field;
  std::ifstream uptime("/proc/uptime");
  double now = 0.0;
  uptime >> now;
  if (!stat || !uptime) return 0.0;
  return now - std::strtod(field.c_str(), nullptr) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// VmHWM of /proc/self/status.
long PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  return 0;
}

double CpuSecondsSoFar() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int LoadedLibraryCount() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
  }
  return static_cast<int>(libraries.size());
}
