/*
 * Shows a point as a marker whose shape the mode picks, made of up to six strokes and a circle
 * sized from the drawing scale, and uses the same marker for the hit region and the bounding
 * rectangle. BuildMarker is the one source of geometry: Draw shows only the parts the mode
 * enables, while GetRegion counts all of them. The point itself is the grip, the end-point snap
 * and the DXF coordinate.
 */
#include "drawing/DrawPoint.h"

#include <cstdio>

#include "base/TextFile.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"

DrawPoint::DrawPoint(const DrawPoint& o) : DrawObj(o), Point(o.Point), Mode(o.Mode) {}

DrawPoint& DrawPoint::operator=(const DrawPoint& o) {
  DrawObj::operator=(o);
  Point = o.Point;
  Mode = o.Mode;
  return *this;
}

void DrawPoint::CopyFrom(const DrawObj& other) { CopyAs(*this, other); }

DrawPoint::Marker DrawPoint::BuildMarker(double h) const {
  Marker m;
  for (DrawLine& s : m.strokes) {
    s.CopyAttributes(*this);
    // Every stroke starts as a zero-length line on the point, so a stroke the mode leaves
    // untouched is a dot there.
    s.SetPoints(Point, Point);
  }
  m.circle.CopyAttributes(*this);
  m.circle.Set(Point, h, 0.0, 360.0);  // its angles are never other than the full turn

  // Out-of-range modes fall back to 0. Mode 13 gives group 2 and mark 3: a cross in a square, two
  // marked strokes, k = 2h. Mode 14, a tick in a square, sets strokes[1] and counts two marks, so
  // the dot in strokes[0] is drawn with it.
  const int mode = Mode >= 0 && Mode <= 19 ? Mode : 0;
  const int group = mode / 5;  // 0 plain, 1 circle, 2 square, 3 circle and square
  const int mark = mode % 5;   // 0 dot, 1 none, 2 plus, 3 cross, 4 tick
  m.marks = mark == 1 ? 0 : mark == 2 || mark == 3 ? 2 : mark == 4 && group >= 2 ? 2 : 1;
  m.square = group >= 2;
  m.circled = group == 1 || group == 3;
  const double x = Point.x, y = Point.y, z = Point.z;
  // Plus and cross reach twice as far inside a circle or a square.
  const double k = group == 0 ? h : 2.0 * h;
  std::array<DrawLine, 6>& strokes = m.strokes;
  if (mark == 2) {
    strokes[0].SetPoints(Pt(x, y + k, z), Pt(x, y - k, z));
    strokes[1].SetPoints(Pt(x - k, y, z), Pt(x + k, y, z));
  } else if (mark == 3) {
    strokes[0].SetPoints(Pt(x - k, y + k, z), Pt(x + k, y - k, z));
    strokes[1].SetPoints(Pt(x - k, y - k, z), Pt(x + k, y + k, z));
  } else if (mark == 4) {
    if (group >= 2) strokes[1].SetPoints(Pt(x, y + h, z), Point);  // the square's tick
    else strokes[0].SetPoints(Point, Pt(x, y + h, z));
  }
  // Strokes 2 to 5 are the square's sides, each 2h long, centred on the point.
  if (group >= 2) {
    strokes[2].SetPoints(Pt(x - h, y - h, z), Pt(x + h, y - h, z));
    strokes[3].SetPoints(Pt(x + h, y - h, z), Pt(x + h, y + h, z));
    strokes[4].SetPoints(Pt(x - h, y + h, z), Pt(x + h, y + h, z));
    strokes[5].SetPoints(Pt(x - h, y - h, z), Pt(x - h, y + h, z));
  }
  return m;
}

// At a drawing scale of 100 the half size is 100 × 0.001 × 0.5 = 0.05 m.
double DrawPoint::MarkerHalfSize(const DrawDoc* doc) {
  // Half size: 0.5 mm on paper, N × 0.001 × 0.5 m in the model.
  return (doc ? doc->GetDrawingScale() : 1.0) * 0.001 * 0.5;
}

void DrawPoint::Draw(DrawView& view, DrawDevice& device) {
  Marker m = BuildMarker(MarkerHalfSize(view.GetDocument()));
  // The strokes below marks belong to the mark; the square's sides are drawn separately because
  // they are always strokes 2 to 5, whatever the mark.
  for (int i = 0; i < m.marks; ++i) m.strokes[i].Draw(view, device);
  if (m.square)
    for (int i = 2; i < 6; ++i) m.strokes[i].Draw(view, device);
  if (m.circled) m.circle.Draw(view, device);
}

std::optional<Region> DrawPoint::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  // Every stroke and chord of the marker counts, shown or not, as the marker stands.
  Marker m = BuildMarker(MarkerHalfSize(Doc));
  // The circle's chord region is built with this same width.
  const double h = m.strokes[0].RegionWidth(view);  // every stroke and chord has these attributes
  std::optional<Region> result;
  for (const DrawLine& s : m.strokes) JoinRegion(result, s.BandRegion(view, h));
  JoinRegion(result, m.circle.ChordRegion(view, h));
  return result;
}

DeviceRect DrawPoint::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

std::unique_ptr<DrawObj> DrawPoint::CreateMovedCopy(const Pt& offset) const { return MovedCopyOf(*this, offset); }

std::string DrawPoint::GetDescription() const {
  const char* format = InGerman(Doc) ? "Punkt:  %.2f,%.2f,%2.f" : "Point:  %.2f,%.2f,%2.f";
  char text[128];
  std::snprintf(text, sizeof text, format, Point.x, Point.y, Point.z);
  return text;
}

void DrawPoint::DrawGrips(DrawView& view, DrawDevice& device) {
  view.DrawGrip(device, view.WorldToScreen(Point, true), false);
}

Pt DrawPoint::SnapEndPoint(DevicePoint cursor, bool& found) {
  found = true;
  return Point;
}

void DrawPoint::WriteText(TextWriter& out) {
  out << "DrawPoint" << "  " << Mode << "  ";
  Point.WriteText(out);
  DrawObj::WriteText(out);
}

void DrawPoint::ReadText(TextStream& in) {
  in >> Mode;
  Point.ReadText(in);
  DrawObj::ReadText(in);
}

void DrawPoint::WriteDxf(DxfWriter& out) {
  const ::Layer* layer = GetDxfLayer();
  if (!layer) return;
  // A point is always exported with the BYLAYER line type; without a layer record nothing is
  // written.
  WriteDxfEntityHead(out, "POINT", *layer, true);
  out.Group(100, "AcDbPoint");
  WriteDxfPoint(out, 10, Point);
}
