#pragma once
// A reinforcing bar seen from the side, on the layer "Reinf": a filled body of Length and
// Diameter (m) about Position along the direction Angle (degrees), with straight or
// semicircular ends or with full circles at the ends.
#include <array>

#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPolyLine.h"

class DrawBar : public DrawObj {
public:
  DrawBar();
  // The attributes and the bar's parameters; the children wait for the next build.
  DrawBar(const DrawBar& other);
  DrawBar& operator=(const DrawBar& other);

  void SetPosition(const Pt& centre) { Position = centre; }
  // Sets the corners, the body and the edges from the parameters.
  virtual void Build();

  void CopyFrom(const DrawObj& other) override;
  Pt GetMaxPoint(const DrawView* view) override;
  Pt GetMinPoint(const DrawView* view) override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  // Builds, then the edges and end arcs (the body is a fill without lines and is not written).
  void WriteDxf(DxfWriter& out) override;

  Pt Position;              // centre
  double Length = 1.0;      // m, along the axis
  double Diameter = 0.008;  // m
  double Angle = 0.0;       // degrees, counter-clockwise from x
  bool RoundEnds = false;   // semicircular ends
  bool EndCircles = false;  // full circles at the ends
  std::array<DrawLine, 4> Lines;
  std::array<DrawArc, 2> Arcs;
  DrawPolyLine Outline;
  int LineCount = 4;
  int ArcCount = 0;
  ColorRef FillColor = Rgb(210, 210, 210);
  std::array<Pt, 16> Corners{};  // construction points of the last build

private:
  void AssignParameters(const DrawBar& other);
};
