// Fuzz target: the force and moment arrows of the joint drawings, built from their
// parameters (tip, scale, angle, switches, attributes, label), drawn, hit-tested and
// exported. The input holds a force arrow's parameters followed by a moment arrow's.
#include "DrawBench.h"
#include "ShapeRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::DrawBench bench;
  TextStream in;
  in.OpenText(std::string(fuzz::AsText(data, size)));
  DrawArrow arrow;
  fuzz::ReadShape(in, arrow);
  in.Clear();
  DrawArrowM moment;
  fuzz::ReadShape(in, moment);
  bench.Exercise(arrow);
  bench.Exercise(moment);
  return 0;
}
