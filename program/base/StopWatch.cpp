#include "base/StopWatch.h"

std::int64_t StopWatch::GetElapsedMicroseconds() {
  const auto counts = (Clock::now() - start_).count();
  return CountsToMicroseconds(counts, Clock::period::den / Clock::period::num);
}

std::int64_t StopWatch::CountsToMicroseconds(std::int64_t counts, std::int64_t frequency) {
  // Whole seconds and the rest apart, so that counts × 1000000 never overflows.
  return counts / frequency * 1000000 + counts % frequency * 1000000 / frequency;
}
