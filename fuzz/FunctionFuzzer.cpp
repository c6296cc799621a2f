// Fuzz target: the shear-force function record. It is read as files of every version and
// unit flag hold it; a record that reads is written back, and the values the design takes
// from it (length, value at a point, length above a value, integral) must be numbers.
#include "FuzzSupport.h"
#include "model/Function.h"

namespace {

// The values the shear design asks of the line; each must be a number when the record's
// own values are plausible.
void CheckResults(const Function& f) {
  bool plausible = fuzz::Plausible({f.Value, f.LValue, f.RValue, f.Length});
  for (double v : f.PointX) plausible = plausible && fuzz::Plausible({v});
  for (double v : f.PointValue) plausible = plausible && fuzz::Plausible({v});
  const double length = f.GetLength();
  const double max = f.GetMaxValue();
  const fuzz::Result results[] = {{"length", length},
                                  {"max vEd", max},
                                  {"max |vEd|", f.GetMaxMagnitude()},
                                  {"integral", f.GetIntegral()},
                                  {"length above 0", f.GetLengthAbove(0.0)},
                                  {"length above max / 2", f.GetLengthAbove(max / 2.0)},
                                  {"vEd(0)", f.GetValueAt(0.0, true)},
                                  {"vEd(0) from the right", f.GetValueAt(0.0, false)},
                                  {"vEd(length / 2)", f.GetValueAt(length / 2.0, true)},
                                  {"vEd(length) from the right", f.GetValueAt(length, false)}};
  for (int i = 0; i < f.GetPointCount() && i < 50; ++i) {
    (void)f.GetPointValue(i);
    const double x = f.GetPointX(i);
    const fuzz::Result atPoint[] = {{"vEd at a point", f.GetValueAt(x, true)},
                                    {"vEd at a point from the right", f.GetValueAt(x, false)}};
    if (plausible) fuzz::CheckFinite(atPoint);
  }
  if (plausible) fuzz::CheckFinite(results);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::AsText(data, size));
  for (int flag : {0, 1}) {
    for (double version : {2.21, 2021.025}) {
      TextStream in;
      in.OpenText(text);
      Function f;
      if (!f.ReadText(in, flag, version)) continue;
      CheckResults(f);
      // The record as the program writes it today: version 2021, values in m and kN/m.
      // With flag 1 the file's mm and kN scale the values, which may move the last decimal.
      if (flag == 0 && version > 2.2101)
        fuzz::CheckRoundTrip(
            f, [](TextStream& s, Function& g) { g.ReadText(s, 0, 2021.025); },
            [](TextWriter& out, Function& g) { g.WriteText(out, 0); });
    }
  }
  return 0;
}
