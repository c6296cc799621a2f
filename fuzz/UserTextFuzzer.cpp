// Fuzz target: the user-text record of a drawing (own height and font flags), read, written
// back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawUserTxt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawUserTxt>(data, size);
  return 0;
}
