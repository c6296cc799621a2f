// Fuzz target: the reference-coordinate-system record (name, origin, three angles). The
// system read is written back and turns points between world and local coordinates.
#include "DrawBench.h"
#include "drawing/RCS.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TextStream in;
  in.OpenText(std::string(fuzz::AsText(data, size)));
  RCS rcs;
  rcs.ReadText(in);
  if (!in.Failed())
    fuzz::CheckRoundTrip(
        rcs, [](TextStream& s, RCS& r) { r.ReadText(s); }, [](TextWriter& out, RCS& r) { r.WriteText(out); });

  const Pt world = rcs.LocalToWorld(Pt(1, 2, 3));
  (void)rcs.WorldToLocal(world);
  RCS copy = rcs;
  copy.SetName(rcs.Name + " copy");
  copy.SetFromAxis(rcs.Origin, world);
  copy.SetFromPoints(rcs.Origin, world, Pt(0, 0, 1));
  (void)copy.LocalToWorld(Pt());
  return 0;
}
