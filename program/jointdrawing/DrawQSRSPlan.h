#pragma once
// One QSR shear element in plan on layer "ShearQSRSPlan": a circle and a point marker for
// each anchor head and the outline of the rail that joins them. The right member section
// owns thirty by value (three rows, sQ apart, per element), places them end to end along
// each row and marks the first and the last of every row; the drawing regenerates itself
// from its element on every paint, extent query and DXF output. Lengths in m.
#include <array>

#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPoint.h"
#include "jointdrawing/ChildOutput.h"

class QSRS;

class DrawQSRSPlan : public DrawObj {
public:
  static constexpr int kMaxAnchors = 3;

  DrawQSRSPlan() = default;
  // The attributes and the element; AnchorCount 0 and both end flags off.
  DrawQSRSPlan(const DrawQSRSPlan& other);
  DrawQSRSPlan& operator=(const DrawQSRSPlan& other);
  // Both carry the same element.
  bool operator==(const DrawQSRSPlan& other) const { return Element == other.Element; }

  // Rebuilds, then the upper corner of the upper long rail edge.
  Pt GetMaxPoint(const DrawView* view) override;
  // The lower corner of the lower long rail edge of the last build.
  Pt GetMinPoint(const DrawView* view) override { return RailEdges[0].GetMinPoint(view); }
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the painted rail edges and the head circles of the anchors drawn; none
  // when the lower long edge has no region.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void WriteDxf(DxfWriter& out) override;

  void SetElement(const QSRS* element) { Element = element; }
  void SetPosition(const Pt& p) { Position = p; }
  // How the right section places a plan drawing: both end flags cleared (the section then
  // marks the first and last of each row), the element, the owner's attributes, the
  // shear-element colour and the position.
  void Place(const QSRS* element, const DrawObj& owner, const Pt& position);
  // Regenerates the children; without a document, an element, display switch 12, a
  // selected joint or an anchor, nothing is built and AnchorCount is 0.
  void Build();
  // The children with their paint and DXF conditions: the screen shows the rail edges of a
  // tiled element all round and of a row of untiled ones only along the row and at its two
  // ends; the DXF file closes every element's rail.
  ChildOutputs Children();

  const QSRS* Element = nullptr;
  Pt Position;  // R: x where the element starts, y the centre line of its row
  std::array<DrawArc, kMaxAnchors> HeadCircles;
  std::array<DrawPoint, kMaxAnchors> AnchorPoints;
  std::array<DrawLine, 4> RailEdges;  // 0 lower long edge, 1 end, 2 upper long edge, 3 start
  int AnchorCount = 0;
  bool Tiled = true;
  bool FirstElement = false;
  bool LastElement = false;
};
