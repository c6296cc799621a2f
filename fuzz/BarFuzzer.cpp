// Fuzz target: the reinforcing bar of the joint drawings, built from its parameters (centre,
// length, diameter, angle, end shapes, attributes), drawn, hit-tested and exported.
#include "DrawBench.h"
#include "ShapeRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::DrawBench bench;
  TextStream in;
  in.OpenText(std::string(fuzz::AsText(data, size)));
  DrawBar bar;
  fuzz::ReadShape(in, bar);
  bench.Exercise(bar);
  return 0;
}
