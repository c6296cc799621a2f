// Fuzz target: the text record of a drawing, read, written back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawTxt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawTxt>(data, size);
  return 0;
}
