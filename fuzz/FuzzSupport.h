#pragma once
// What every fuzz target shares: warnings go nowhere, the settings store and every file a
// target writes live in a scratch folder of the process, and FUZZ_CHECK ends the run with a
// report when a reader breaks a promise that no sanitizer sees (a record that does not
// read back, a result that is not a number).
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Messages.h"
#include "base/TextFile.h"

#define FUZZ_CHECK(cond)                                                                 \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);      \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

namespace fuzz {

class QuietSink : public MessageSink {
public:
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};

// The scratch folder of this process, in $MONTAK_FUZZ_SCRATCH (run-fuzzers.sh makes and
// removes one per run) or else in memory where the system offers it (the atomic saves call
// fsync). A crashed target leaves its folder behind: the folders of processes that no longer
// run are removed when the next target starts.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (const char* given = std::getenv("MONTAK_FUZZ_SCRATCH"); given && *given) base = given;
    else if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    const std::string prefix = "montak_fuzz_";
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        std::filesystem::remove_all(entry.path(), ec);
    }
    std::filesystem::path f = base / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return f;
  }();
  return folder;
}

// Called once from LLVMFuzzerInitialize: no warning reaches the terminal, and the settings
// store of an application object (created by the targets that need one) points into the
// scratch folder, never at the user's.
inline void Setup() {
  static QuietSink sink;
  SetMessageSink(&sink);
  ::setenv("XDG_CONFIG_HOME", (ScratchFolder() / "config").c_str(), 1);
}

// Writes bytes to a file of the scratch folder (its folders made) and gives its path.
inline std::filesystem::path WriteScratch(const std::filesystem::path& name, const std::uint8_t* data,
                                          std::size_t size) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Quantities read from a file that the program may take as sound: each finite, and 0 or
// of a magnitude between 1 / limit and limit. Results are checked only for such inputs, so
// that an overflow of absurd sizes is not mistaken for a division by a zero spacing.
inline bool Plausible(std::initializer_list<double> values, double limit = 1e6) {
  for (double v : values)
    if (!std::isfinite(v) || std::fabs(v) > limit || (v != 0.0 && std::fabs(v) < 1.0 / limit)) return false;
  return true;
}

// A quantity the program derives from what it read, named for the report of a failure.
struct Result {
  const char* name;
  double value;
};

// Ends the run naming the first result that is not a number.
template <std::size_t N>
void CheckFinite(const Result (&results)[N]) {
  for (const Result& r : results) {
    if (!std::isfinite(r.value)) std::fprintf(stderr, "%s is %g\n", r.name, r.value);
    FUZZ_CHECK(std::isfinite(r.value));
  }
}

// A text the user sees holds no "inf" or "nan" from a number that was not one.
inline bool ShowsNoNonNumber(const std::string& text) {
  return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

// What a record reader must promise: the record it writes reads back whole, and stops where
// the record ends (the sentinel after it is the next word), and writing what was read again
// gives the same text. The first generation may still mend (an angle brought into one turn,
// a value rounded to the six decimals of the file); after that the text must stand.
// read(stream, object) reads one record the way the document does, write(writer, object)
// writes it.
template <class T, class Read, class Write>
void CheckRoundTrip(T& original, Read read, Write write) {
  auto cycle = [&](const std::string& text, T& into) {
    TextStream in;
    in.OpenText(text + "\r\nNEXT-RECORD 1\r\n");
    read(in, into);
    FUZZ_CHECK(!in.Failed());
    std::string next;
    FUZZ_CHECK(in.Word(next) && next == "NEXT-RECORD");
    TextWriter out;
    write(out, into);
    return out.Text();
  };
  TextWriter first;
  write(first, original);
  T second, third;
  const std::string secondText = cycle(first.Text(), second);
  const std::string thirdText = cycle(secondText, third);
  if (thirdText != secondText) {
    std::fprintf(stderr, "record written:\n%s\nread and written again:\n%s\n", secondText.c_str(), thirdText.c_str());
    FUZZ_CHECK(thirdText == secondText);
  }
}

// CheckRoundTrip of a record with its own ReadText and WriteText.
template <class T>
void CheckRecordRoundTrip(T& record) {
  CheckRoundTrip(
      record, [](TextStream& in, T& r) { r.ReadText(in); }, [](TextWriter& out, T& r) { r.WriteText(out); });
}

// The fuzzer's input (UTF-8 text) read as one record of T; a record that reads must write
// back (CheckRecordRoundTrip).
template <class T>
T ReadRecord(const std::uint8_t* data, std::size_t size) {
  TextStream in;
  in.OpenText(std::string(AsText(data, size)));
  T record;
  record.ReadText(in);
  if (!in.Failed()) CheckRecordRoundTrip(record);
  return record;
}

}  // namespace fuzz
