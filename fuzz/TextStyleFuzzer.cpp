// Fuzz target: the text-style record of a drawing. The style read is written back,
// exported to DXF and made the document's text style, in which a text, a user text and a
// dimension text are drawn.
#include "DrawBench.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawTxt.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/TextStyle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TextStyle style = fuzz::ReadRecord<TextStyle>(data, size);

  fuzz::DrawBench bench;
  style.document = &bench.doc;
  DxfWriter dxf;
  style.WriteDxf(dxf);
  bench.doc.textStyles = {style};

  DrawTxt text;
  text.SetText("Wand S\xC3\xBC" "d");
  text.SetPosition(Pt(1, 1, 0));
  text.HorzAlign = 1;
  text.VertAlign = 1;
  bench.Exercise(text);
  DrawUserTxt user;
  user.SetText("B2=0.25");
  user.SetPosition(Pt(-1, 0.5, 0));
  bench.Exercise(user);
  DrawLinearDimension dim;
  dim.SetExtLineOrigin1(Pt(0, 0, 0));
  dim.SetExtLineOrigin2(Pt(2.5, 0, 0));
  dim.SetDimLineLocation(Pt(1, -0.5, 0));
  bench.Exercise(dim);
  return 0;
}
