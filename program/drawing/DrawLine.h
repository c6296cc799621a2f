#pragma once
// The drawable straight line between two model points; the stroke of every other drawing.
// A line whose ends coincide is valid, draws nothing and writes no DXF entity.
#include "drawing/DrawObj.h"
#include "drawing/Line.h"

class DrawLine : public DrawObj {
public:
  DrawLine() = default;
  DrawLine(const DrawLine& other) = default;
  DrawLine& operator=(const DrawLine& other) = default;
  bool operator==(const DrawLine& other) const;

  void SetPoints(const Pt& from, const Pt& to) { line.From = from; line.To = to; }
  Pt GetFrom() const { return line.From; }
  Pt GetTo() const { return line.To; }
  Pt GetMidPoint() const { return line.From.MidPoint(line.To); }

  void CopyFrom(const DrawObj& other) override;
  Pt GetMaxPoint(const DrawView* view) override;
  Pt GetMinPoint(const DrawView* view) override;
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override { line.Move(offset); }
  void Rotate(int axis, const Pt& centre, double angle) override { line.Rotate(axis, centre, angle); }
  void Mirror(const Pt& a, const Pt& b) override { line.Mirror(a, b); }
  void Scale(const Pt& base, double fx, double fy, double fz) override { line.Scale(base, fx, fy, fz); }
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The segment widened by max(pen width, grip size) + 1 pixels on both sides and beyond
  // both ends.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  // GetRegion in two steps, so that a line of many segments with the same attributes finds
  // the widening once: max(pen width, grip size) + 1 in device units, then the band.
  double RegionWidth(DrawView& view);
  Region BandRegion(const DrawView& view, double h) const;
  std::string GetDescription() const override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  // The end nearer the cursor in the active view (To on a tie); found always.
  Pt SnapEndPoint(DevicePoint cursor, bool& found) override;
  Pt SnapMidPoint(DevicePoint cursor, bool& found) override;
  // Of the end and the mid-point snap, the one nearer the reference point.
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override;
  // [LINES] record: "DrawLine", From, To, the attribute part.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // LINE entity, coordinates in mm.
  void WriteDxf(DxfWriter& out) override;

  Line line;

private:
  // Hit band width in device units: the pen width of the object's (or its layer's) line
  // weight on the view's device.
  double BandWidth(DrawView& view);
};
