#pragma once
// Circular arc or full circle in its own plane: a local system with the origin at Center,
// turned by phiXX and phiYY (radians). StartAngle and EndAngle are degrees in that plane,
// counter-clockwise from the local x axis; an arc whose end angle is below its start runs
// through 0°. A full circle runs from 0 to 360.
#include <array>

#include "drawing/DrawObj.h"
#include "drawing/RCS.h"

class DrawArc : public DrawObj {
public:
  DrawArc() = default;
  // Copies every field and rebuilds the local system from the copied centre and angles.
  DrawArc(const DrawArc& other);
  DrawArc& operator=(const DrawArc& other);
  bool operator==(const DrawArc& other) const;

  // Stores the centre and recalculates with the current radius.
  void SetCenter(const Pt& centre);
  // Stores the radius and recomputes StartPoint, EndPoint and Extremes.
  void Recalculate(double radius);
  // Brought once into [0, 360] (one addition or subtraction of 360); then recalculates.
  void SetStartAngle(double degrees);
  // As SetStartAngle; a result within 1e-4 of 0 becomes 360.
  void SetEndAngle(double degrees);
  // SetCenter, Recalculate(radius), SetStartAngle and SetEndAngle in one, recalculating once.
  void Set(const Pt& centre, double radius, double startDegrees, double endDegrees);
  double GetStartAngle() const;
  // phiZZ = 0 and LocalRcs = Center, phiXX, phiYY, 0.
  void RebuildRcs();
  // With a document and a normal that is not along the z axis: turns the arc's plane so that
  // its local z axis follows the normal (RCS::SetFromAxis from Center towards Center +
  // normal), recalculates, and answers the point p of the new plane (local coordinates about
  // Center) in the document's current reference system. Otherwise p unchanged, nothing set.
  Pt SetPlaneFromNormal(DrawDoc* doc, const Pt& normal, const Pt& p);

  // The full circle's box in the view (z of the first extreme); the centre without a view.
  Pt GetMaxPoint(const DrawView* view) override { return Extreme(view, true); }
  Pt GetMinPoint(const DrawView* view) override { return Extreme(view, false); }
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override;
  void Rotate(int axis, const Pt& centre, double angle) override;
  void Mirror(const Pt& a, const Pt& b) override;
  void Scale(const Pt& base, double fx, double fy, double fz) override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the line regions of the 15° chords from the start to the end.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  // The same union with the chords widened by h (DrawLine::RegionWidth of the arc's attributes).
  std::optional<Region> ChordRegion(const DrawView& view, double h);
  std::string GetDescription() const override;
  // Chords of the CircleVertices-gon, cut at the exact start and end points.
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  Pt SnapEndPoint(DevicePoint cursor, bool& found) override;
  Pt SnapMidPoint(DevicePoint cursor, bool& found) override;
  Pt SnapCenter(DevicePoint cursor, bool& found) override;
  Pt SnapQuadrant(DevicePoint cursor, bool& found) override;
  Pt SnapNode(DevicePoint cursor, bool& found) override { return SnapDefault(cursor, found); }
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override;
  // [ARCS] record: "DrawArc", Center, Radius, StartAngle, EndAngle, phiXX, phiYY, phiZZ,
  // the attribute part. Reading takes both angles within one turn, [0, 360), and an end
  // angle within 1e-4 of 0 as 360.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // ARC entity in the XY plane at the centre's height, in mm.
  void WriteDxf(DxfWriter& out) override;

  Pt Center;
  Pt StartPoint;                 // derived: the point at StartAngle
  Pt EndPoint;                   // derived: the point at EndAngle
  std::array<Pt, 4> Extremes{};  // derived: the full circle's points at 0°, 90°, 180°, 270°
  double Radius = 0.0;           // m
  double StartAngle = 0.0;       // degrees
  double EndAngle = 360.0;       // degrees
  double phiXX = 0.0;            // rotation of the plane, radians
  double phiYY = 0.0;
  double phiZZ = 0.0;            // set back to 0 whenever recalculated or drawn
  RCS LocalRcs;

private:
  Pt Extreme(const DrawView* view, bool upper) const;
  // The circle's point at an angle in radians, in model coordinates.
  Pt PointAt(double radians);
  // Angles in radians from the start through the end (an end below the start is taken one
  // turn on; equal angles give the full turn), with the multiples of step in between. An
  // angle beyond one turn is taken within it, so the arc runs one turn at most.
  std::vector<double> ChordAngles(double step) const;
};
