#pragma once
// One QSR shear element in the cross-section of the member that carries it: up to three
// headed anchors side by side (a shank with a head at each end), the rail that joins them,
// a light start line between neighbouring elements and a chain of dimensions with the
// element's length below the member. The right member section owns ten by value, attaches
// the joint's shear elements and places them end to end; the drawing regenerates itself from
// its element on every paint, extent query and DXF output. Lengths in m.
#include <array>

#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPolyLine.h"
#include "jointdrawing/ChildOutput.h"

class QSRS;

class DrawQSRS : public DrawObj {
public:
  static constexpr int kMaxAnchors = 3;

  DrawQSRS() = default;
  // The attributes and the element; AnchorCount 0, FirstElement off, the numbers over the
  // middle of their lines.
  DrawQSRS(const DrawQSRS& other);
  DrawQSRS& operator=(const DrawQSRS& other);
  // Both carry the same element.
  bool operator==(const DrawQSRS& other) const { return Element == other.Element; }

  // Rebuilds, then the upper corner of the rail.
  Pt GetMaxPoint(const DrawView* view) override;
  // The minimum of the lower corners of the first lower head, the rail and the length
  // dimension of the last build.
  Pt GetMinPoint(const DrawView* view) override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the rail and the shanks of the anchors drawn, while they are painted; none
  // when the rail has no region.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void WriteDxf(DxfWriter& out) override;

  void SetElement(const QSRS* element) { Element = element; }
  void SetPosition(const Pt& p) { Position = p; }
  // How the right section places an element drawing: the element, the owner's attributes,
  // the shear-element colour and the position; the first-element flag cleared.
  void Place(const QSRS* element, const DrawObj& owner, const Pt& position);
  // Regenerates the children; without a document, an element, a selected joint or an
  // anchor, nothing is built and AnchorCount is 0 (nothing is painted or written).
  void Build();
  // The children with their paint and DXF conditions (the same for both): anchors, rail and
  // start line with switch 10, the dimensions with switch 11.
  ChildOutputs Children();
  // The place of a dimension of this drawing in NumberOffsets: the length 0, the chain 1 … 4.
  std::size_t NumberIndex(const DrawLinearDimension& dim) const;

  const QSRS* Element = nullptr;
  Pt Position;  // R: x where the element starts, y the middle of the member
  std::array<DrawPolyLine, kMaxAnchors> Shanks;
  std::array<DrawPolyLine, 2 * kMaxAnchors> Heads;  // n lower heads, then n upper heads
  DrawPolyLine Rail;
  DrawLine StartLine;
  std::array<DrawLinearDimension, 4> ChainDims;
  DrawLinearDimension LengthDim;
  // How far the drawing's text layout moved each dimension's number from over the middle of
  // its line (length, then the chain); every build puts the numbers there.
  std::array<Pt, 5> NumberOffsets{};
  int AnchorCount = 0;
  bool Tiled = true;
  bool FirstElement = false;
  double DimScale = 0.0;  // the document's section scale at the last build
};
