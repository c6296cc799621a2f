#pragma once
// Fault injection for the calls by which a saved file takes its name (FileNaming): while an
// object lives, the rename of a file whose name ends with a suffix fails, or its close after
// the rename fails (the descriptor is closed all the same, as the system does), or the nth
// rename from the object's making on fails, with EIO.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/TextFile.h"

class FailingFileNaming {
public:
  enum Call { kRename, kClose };
  FailingFileNaming(Call call, std::string suffix) : saved_(FileNaming()) {
    Suffix() = std::move(suffix);
    Failures() = 0;
    if (call == kRename)
      FileNaming().rename = [](const char* from, const char* to) {
        if (!EndsWithSuffix(to)) return ::rename(from, to);
        ++Failures();
        errno = EIO;
        return -1;
      };
    else
      FileNaming().close = [](int fd) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char name[4096] = {};
        const bool named = ::readlink(link, name, sizeof name - 1) > 0 && EndsWithSuffix(name);
        const int result = ::close(fd);
        if (!named) return result;
        ++Failures();
        errno = EIO;
        return -1;
      };
  }
  explicit FailingFileNaming(int nthRename) : saved_(FileNaming()) {
    Nth() = nthRename;
    Renames() = 0;
    Failures() = 0;
    FileNaming().rename = [](const char* from, const char* to) {
      if (++Renames() != Nth()) return ::rename(from, to);
      ++Failures();
      errno = EIO;
      return -1;
    };
  }
  ~FailingFileNaming() { FileNaming() = saved_; }
  FailingFileNaming(const FailingFileNaming&) = delete;
  FailingFileNaming& operator=(const FailingFileNaming&) = delete;

  // How often a call failed.
  static int& Failures() {
    static int failures = 0;
    return failures;
  }

private:
  static int& Nth() {
    static int nth = 0;
    return nth;
  }
  static int& Renames() {
    static int renames = 0;
    return renames;
  }
  static std::string& Suffix() {
    static std::string suffix;
    return suffix;
  }
  static bool EndsWithSuffix(const std::string& name) {
    return name.size() >= Suffix().size() && name.compare(name.size() - Suffix().size(), Suffix().size(), Suffix()) == 0;
  }
  FileNamingCalls saved_;
};
