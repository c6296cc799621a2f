// Fuzz target: the line record of a drawing, read, written back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawLine>(data, size);
  return 0;
}
