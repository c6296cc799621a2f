// Fuzz target: the dimension-style record of a drawing. The style read is written back and
// made the document's dimension style; a horizontal and an aligned dimension are drawn in
// it, and their texts must show numbers.
#include "DrawBench.h"
#include "drawing/DimensionStyle.h"
#include "drawing/DrawLinearDimension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DimensionStyle style = fuzz::ReadRecord<DimensionStyle>(data, size);

  fuzz::DrawBench bench;
  bench.doc.dimStyles = {style};
  const bool plausible = fuzz::Plausible({style.Factor, style.ArrowSize, style.DimLineExtension,
                                          style.ExtLineExtension, style.ExtLineOffset, style.TextGap,
                                          style.MeasurementFactor});

  DrawLinearDimension horizontal;
  horizontal.SetExtLineOrigin1(Pt(0, 0, 0));
  horizontal.SetExtLineOrigin2(Pt(2.5, 0, 0));
  horizontal.SetDimLineLocation(Pt(1, -0.5, 0));
  DrawLinearDimension aligned;
  aligned.DimOrientation = DrawLinearDimension::kAligned;
  aligned.SetExtLineOrigin1(Pt(0, 0, 0));
  aligned.SetExtLineOrigin2(Pt(1.2, 0.9, 0));
  aligned.SetDimLineLocation(Pt(0, 1, 0));
  for (DrawLinearDimension* dim : {&horizontal, &aligned}) {
    dim->Doc = &bench.doc;
    if (plausible) FUZZ_CHECK(fuzz::ShowsNoNonNumber(dim->GetDimensionText()));
    bench.Exercise(*dim);
  }
  return 0;
}
