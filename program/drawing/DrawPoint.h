#pragma once
// A model point drawn as a marker chosen by Mode (0 to 19): strokes, a square and a circle
// 1 mm across on paper at every drawing scale. The point holds the point and its mode only:
// the marker's strokes and circle are made where it is drawn or hit-tested, and are not
// copied, compared or stored.
#include <array>

#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"

class DrawPoint : public DrawObj {
public:
  DrawPoint() = default;
  DrawPoint(const DrawPoint& other);
  DrawPoint& operator=(const DrawPoint& other);
  // Attributes and Point (Mode is not compared).
  bool operator==(const DrawPoint& other) const { return IsEqual(other) && Point == other.Point; }

  void SetPoint(const Pt& p) { Point = p; }

  // The marker of Mode with half size h (m): strokes 0 and 1 the marks, 2 to 5 the square,
  // and the circle, each with the point's attributes; which of them the mode shows is
  // Shown's.
  struct Marker {
    std::array<DrawLine, 6> strokes;
    DrawArc circle;
    int marks = 0;       // strokes 0 … marks − 1 are shown
    bool square = false;  // strokes 2 to 5
    bool circled = false;
  };
  Marker BuildMarker(double h) const;
  // Half size of the marker at the document's drawing scale: 1 mm across on paper (N = 1
  // without a document).
  static double MarkerHalfSize(const DrawDoc* doc);

  void CopyFrom(const DrawObj& other) override;
  Pt GetMaxPoint(const DrawView* view) override { return Project(view, Point); }
  Pt GetMinPoint(const DrawView* view) override { return Project(view, Point); }
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override { Point.Move(offset); }
  void Rotate(int axis, const Pt& centre, double angle) override { Point.Rotate(axis, centre, angle); }
  void Mirror(const Pt& a, const Pt& b) override { Point.Mirror(a, b); }
  void Scale(const Pt& base, double fx, double fy, double fz) override { Point.Scale(base, fx, fy, fz); }
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the regions of the marker's strokes and circle at the drawing scale of the
  // point's document.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  std::string GetDescription() const override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  Pt SnapEndPoint(DevicePoint cursor, bool& found) override;
  Pt SnapNode(DevicePoint cursor, bool& found) override { return SnapEndPoint(cursor, found); }
  Pt SnapInsertion(DevicePoint cursor, bool& found) override { return SnapEndPoint(cursor, found); }
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override { return SnapEndPoint(cursor, found); }
  // [POINTS] record: "DrawPoint", Mode, Point, the attribute part.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // POINT entity (the point only, not its marker), in mm.
  void WriteDxf(DxfWriter& out) override;

  Pt Point;
  int Mode = 0;  // 0 dot, 1 none, 2 plus, 3 cross, 4 tick, +5 circle, +10 square, +15 both
};
