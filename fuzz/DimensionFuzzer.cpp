// Fuzz target: the linear-dimension record of a drawing (it reads its own type word), read,
// written back, drawn and hit-tested.
#include "DrawBench.h"
#include "drawing/DrawLinearDimension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzDrawRecord<DrawLinearDimension>(data, size, /*readsOwnTypeWord=*/true);
  return 0;
}
