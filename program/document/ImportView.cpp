#include "document/ImportView.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextFile.h"

namespace {

// Blanks after each of the fifteen integers, as the drawing view writes its record.
constexpr std::array<const char*, 15> kGaps = {"  ", "  ", "  ", "  ", "  ", "  ", " ", "  ",
                                               " ",  "  ", " ",  "  ", " ",  " ",  "  "};

}  // namespace

bool ImportView::operator==(const ImportView& o) const {
  return Values == o.Values && Direction.x == o.Direction.x && Direction.y == o.Direction.y &&
         Direction.z == o.Direction.z && Factor == o.Factor && OffsetX == o.OffsetX && OffsetY == o.OffsetY;
}

void ImportView::WriteText(TextWriter& out) const {
  for (std::size_t i = 0; i < Values.size(); ++i) out << Values[i] << kGaps[i];
  Direction.WriteText(out);
  // The view's offsets are whole device units.
  out << Factor << ' ' << ClampToInt(std::trunc(OffsetX)) << ' ' << ClampToInt(std::trunc(OffsetY));
}

void ImportView::ReadLine(const std::string& line) {
  *this = ImportView();
  TextStream in;
  in.OpenText(line);
  // A failed read leaves the value as it was: neutral.
  for (int& v : Values)
    if (!in.Integer(v)) return;
  for (double* v : {&Direction.x, &Direction.y, &Direction.z, &Factor, &OffsetX, &OffsetY})
    if (!in.Number(*v)) return;
}
