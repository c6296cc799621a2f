// Fuzz target: the point record of a drawing, read, written back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawPoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawPoint>(data, size);
  return 0;
}
