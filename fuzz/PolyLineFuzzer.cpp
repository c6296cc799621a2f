// Fuzz target: the polyline record of a drawing (vertices, widths, fill), read, written back,
// drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawPolyLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawPolyLine>(data, size);
  return 0;
}
