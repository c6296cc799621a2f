// Fuzz target: the layer record of a drawing. The layer read is written back, exported to
// DXF and made the document's first layer, on which a line, a point and a text are drawn.
#include "DrawBench.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawTxt.h"
#include "drawing/Layer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Layer layer = fuzz::ReadRecord<Layer>(data, size);

  fuzz::DrawBench bench;
  DxfWriter dxf;
  layer.WriteDxf(dxf);
  bench.doc.layers[0] = layer;
  (void)LineWeightToWidth(layer.LineThickness);

  DrawLine line;
  line.SetPoints(Pt(0, 0, 0), Pt(1.5, 0.5, 0));
  bench.Exercise(line);
  DrawPoint point;
  point.Mode = 3;
  point.SetPoint(Pt(0.5, 0.5, 0));
  bench.Exercise(point);
  DrawTxt text;
  text.SetText("Layer");
  text.SetPosition(Pt(1, 1, 0));
  bench.Exercise(text);
  return 0;
}
