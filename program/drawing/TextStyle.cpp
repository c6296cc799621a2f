#include "drawing/TextStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/DxfWriter.h"

namespace {

// Drawing-scale denominator N of a document; 1 without one.
double DrawingScaleOf(const DrawDoc* doc) {
  const double n = doc ? doc->GetDrawingScale() : 1.0;
  return n != 0.0 ? n : 1.0;
}

}  // namespace

double CellToCapitalRatio(const TextMetrics& tm) {
  const int capitals = tm.height - tm.descent - tm.externalLeading - tm.internalLeading;
  return capitals > 0 ? static_cast<double>(tm.height) / capitals : 1.0;
}

bool TextStyle::operator==(const TextStyle& o) const {
  return Name == o.Name && Height == o.Height && Width == o.Width && Angle == o.Angle &&
         Italic == o.Italic && Underline == o.Underline && Strikeout == o.Strikeout &&
         Color == o.Color && BackgroundColor == o.BackgroundColor && Weight == o.Weight && ModelSpace == o.ModelSpace &&
         Application == o.Application;
}

void TextStyle::CreateFont(const DrawView* view, DrawDevice& device) {
  if (!view) return;
  const DeviceCaps caps = device.GetCaps();
  // Pixels per metre of the device's physical size; 0 when the device does not know it.
  const double px = caps.horzSizeMm > 0 ? 1000.0 / caps.horzSizeMm * caps.horzRes : 0.0;
  const double py = caps.vertSizeMm > 0 ? 1000.0 / caps.vertSizeMm * caps.vertRes : 0.0;
  const double n = DrawingScaleOf(view->GetDocument());

  // Device units per model metre: one metre of paper divided by N when printing, the
  // view's projection of two model points one metre apart on screen.
  double ux = 0.0, uy = 0.0;
  if (device.IsPrinting()) {
    ux = DeviceUnitsPerPaperMetre(caps.logPixelsX) / n;
    uy = DeviceUnitsPerPaperMetre(caps.logPixelsY) / n;
  } else {
    const DevicePoint a = view->WorldToScreen(Pt(1, 1, 0), true);
    const DevicePoint b = view->WorldToScreen(Pt(2, 2, 0), true);
    ux = std::fabs(static_cast<double>(b.x) - a.x);
    uy = std::fabs(static_cast<double>(b.y) - a.y);
  }

  LogicalFont.escapement = LogicalFont.orientation = ClampToInt(Angle * 10.0);  // tenths of a degree
  const double ratio = CellToCapitalRatio(device.GetTextMetrics());

  // Character width and capital height on the device. In model space on screen the text
  // has the model size Height × N and follows the zoom; in print N cancels.
  if (ModelSpace) {
    const double fx = Width * ux * n;
    const double fy = Height * uy * n;
    LogicalFont.height = std::max(1, ClampToInt(ratio * fy));
    LogicalFont.width = std::max(1, ClampToInt(fx));
  } else {
    // Without a physical size the device cannot give these; the previous sizes stay.
    if (py > 0.0) LogicalFont.height = std::max(1, ClampToInt(ratio * (Height * py)));
    if (px > 0.0) LogicalFont.width = std::max(1, ClampToInt(Width * px));
  }
  LogicalFont.italic = Italic;
  LogicalFont.underline = Underline;
  LogicalFont.strikeout = Strikeout;
  LogicalFont.weight = Weight;
  CachedFont.font = LogicalFont;
}

void TextStyle::WriteText(TextWriter& out) const {
  out << Name << "  " << Height << "  " << Width << "  " << Angle << "  " << Color << "  " << Weight
      << "  " << Italic << "  " << Underline << "  " << Strikeout << "  " << ModelSpace << "  "
      << Application << "  " << EscapeLine(LogicalFont.faceName) << "\r\n";  // the face stays on its line
}

void TextStyle::ReadText(TextStream& in) {
  in >> Name >> Height >> Width >> Angle >> Color >> Weight >> Italic >> Underline >> Strikeout >>
      ModelSpace >> Application;
  if (in.Failed()) return;
  // The rest of the line is the face, which may hold blanks.
  std::string face = in.ReadLine();
  face.erase(0, face.find_first_not_of(" \t"));
  SetFaceName(UnescapeLine(face));
}

void TextStyle::WriteDxf(DxfWriter& out) const {
  if (!document) return;
  const double h = Height * 1000.0 * document->GetDrawingScale();  // text height in drawing mm
  // Width factor; a style without height (read from a damaged file) keeps the face's own.
  const double widthFactor = Height != 0.0 ? Width / Height : 1.0;
  // An R12 table record: no handle, no subclass markers.
  out.Group(0, "STYLE");
  out.Group(2, Name);
  out.Group(70, 0);
  out.Group(40, h);
  out.Group(41, widthFactor);
  // Group 50 of a style is its oblique angle (the slant of the letters), not the direction
  // of the text: each TEXT carries its own rotation.
  out.Group(50, 0.0);
  out.Group(71, 0);
  out.Group(42, h);
  out.Group(3, "txt");
  out.Group(4, "");
}
