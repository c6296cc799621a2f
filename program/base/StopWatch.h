#pragma once
// Duration of one piece of work on the monotonic clock (repaints, design runs), to the
// microsecond. Reading does not stop the watch: each reading measures from the same start.
#include <chrono>
#include <cstdint>

class StopWatch {
public:
  StopWatch() { Restart(); }

  void Restart() { start_ = Clock::now(); }
  // Seconds since the start, truncated to whole microseconds.
  double GetElapsedSeconds() { return static_cast<double>(GetElapsedMicroseconds()) / 1000000.0; }
  std::int64_t GetElapsedMicroseconds();

  // counts × 1000000 / frequency, truncating, without overflow for long runs.
  static std::int64_t CountsToMicroseconds(std::int64_t counts, std::int64_t frequency);

private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
};
