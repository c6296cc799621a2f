// Fuzz target: the reference-coordinate-system record (name, origin, three angles). The
// system read is written back and turns points between world and local coordinates.
#include "DrawBench.h"
#include "drawing/RCS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RCS rcs = fuzz::ReadRecord<RCS>(data, size);

  const Pt world = rcs.LocalToWorld(Pt(1, 2, 3));
  (void)rcs.WorldToLocal(world);
  RCS copy = rcs;
  copy.SetName(rcs.Name + " copy");
  copy.SetFromAxis(rcs.Origin, world);
  copy.SetFromPoints(rcs.Origin, world, Pt(0, 0, 1));
  (void)copy.LocalToWorld(Pt());
  return 0;
}
