#pragma once
// The drawable polyline: a chain of lines, optionally with its band outlines, a solid or
// hatched fill and a wall of Height standing on it.
#include "drawing/DrawObj.h"
#include "drawing/PolyLine.h"

class DrawPolyLine : public DrawObj {
public:
  DrawPolyLine() = default;
  DrawPolyLine(const DrawPolyLine& other) = default;
  DrawPolyLine& operator=(const DrawPolyLine& other) = default;
  // Attributes and vertices equal.
  bool operator==(const DrawPolyLine& other) const { return IsEqual(other) && polyline == other.polyline; }

  // true also clears Pattern.
  void SetSolid(bool solid);
  // A non-zero pattern clears Solid.
  void SetPattern(int pattern);

  void CopyFrom(const DrawObj& other) override;
  Pt GetMaxPoint(const DrawView* view) override { return Extreme(view, true); }
  Pt GetMinPoint(const DrawView* view) override { return Extreme(view, false); }
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override { polyline.Move(offset); }
  void Rotate(int axis, const Pt& centre, double angle) override { polyline.Rotate(axis, centre, angle); }
  void Mirror(const Pt& a, const Pt& b) override { polyline.Mirror(a, b); }
  void Scale(const Pt& base, double fx, double fy, double fz) override { polyline.Scale(base, fx, fy, fz); }
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the chain segments' line regions (outlines, fill and wall not included).
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  std::string GetDescription() const override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  // The vertex nearest the cursor in the active view (the earlier on a tie).
  Pt SnapEndPoint(DevicePoint cursor, bool& found) override;
  // The segment mid-point nearest the cursor, the closing segment included.
  Pt SnapMidPoint(DevicePoint cursor, bool& found) override;
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override {
    return SnapEndPoint(cursor, found);
  }
  // [POLYLINES] record: "DrawPolyLine", the polyline's part, Solid, Hideline, Pattern,
  // Transparent, the attribute part.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // POLYLINE entity with its VERTEX entities and SEQEND, in mm. The file holds no fills: a
  // solid fill in a colour of its own is written in that colour, the colour the screen shows
  // it in. A fill without lines (Hideline) is written only with OutlineInDxf, as its outline.
  void WriteDxf(DxfWriter& out) override;

  int Pattern = 0;         // hatch 1 … 6 (other non-zero values: cross); 0 none
  bool Solid = false;      // solid fill of FillColor
  bool Hideline = false;   // no lines: the fill alone
  bool Transparent = true; // background mode while filling
  ColorRef FillColor = Rgb(255, 255, 255);  // white or by layer: the line colour
  // A fill without lines that is a part of its own (a rail, an anchor, a bearing plate): the
  // DXF file has its outline. A fill under lines of their own (a concrete section under its
  // edges, a bar's band between its edges) has none: the file gets no outline twice.
  bool OutlineInDxf = false;
  PolyLine polyline;

private:
  // White, and by layer, stand for the line colour.
  bool HasFillColourOfItsOwn() const { return FillColor != Rgb(255, 255, 255) && FillColor != kByLayer; }
  // Largest (upper) or smallest x and y of the projected vertices and of their raised copies.
  Pt Extreme(const DrawView* view, bool upper) const;
  void DrawFill(DrawView& view, DrawDevice& device, ColorRef fill, ColorRef line);
  void DrawLines(DrawView& view, DrawDevice& device, int width, int lineType, double lineTypeScale, ColorRef colour);
  // The nearest of the points to the cursor in the active view.
  Pt SnapNearestOf(const std::vector<Pt>& candidates, DevicePoint cursor, bool& found);
};
