// Fuzz target: the arc record of a drawing, read, written back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawArc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawArc>(data, size);
  return 0;
}
