#pragma once
// The reinforcing bars of a product element in the element section of a joint drawing: each
// bar a filled band of its diameter (outline) with its edges as lines and its bends as arcs,
// in the section shape of the element's type (straight bars, 90° and 180° hooks, closed
// loops, cranked corbel loops). The bars are regenerated from the element and the document's
// selected joint at every paint, DXF output and upper-extent query; nothing is stored.
// Lengths in m.
#include <array>

#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPolyLine.h"
#include "jointdrawing/ChildOutput.h"
#include "model/ElementJoint.h"

class Montak;

class DrawReinf : public DrawObj {
public:
  static constexpr int kMaxLines = 16;
  static constexpr int kMaxArcs = 8;
  static constexpr int kMaxOutlines = 2;

  // Layer, text style and dimension style "Reinf", no element, both halves shown.
  DrawReinf();
  // The attributes, the element and the show flags; fresh primitives, RefPoint at the origin.
  DrawReinf(const DrawReinf& other);
  DrawReinf& operator=(const DrawReinf& other);
  // The attributes equal and the same element.
  bool operator==(const DrawReinf& other) const { return IsEqual(other) && Element == other.Element; }

  void CopyFrom(const DrawObj& other) override { CopyAs(*this, other); }
  // Rebuilds, then the maximum of the origin and the outlines' upper corners.
  Pt GetMaxPoint(const DrawView* view) override;
  // The minimum of the origin and the outlines' lower corners, without rebuilding.
  Pt GetMinPoint(const DrawView* view) override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The union of the shown outlines of the last build; none when no outline is shown.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  // Nothing without an element; else rebuilds and paints the shown halves.
  void Draw(DrawView& view, DrawDevice& device) override;
  // Rebuilds and writes the shown halves, each bar's edges in the colour of its band.
  void WriteDxf(DxfWriter& out) override;

  // Keeps the element (not owned, not copied).
  void SetElement(const Montak* element) { Element = element; }
  // Regenerates the primitives from the element and the selected joint.
  void Build();
  // The primitives of the last build in output order (outlines, lines, arcs), each shown
  // with its bar, so a bar is always whole: of two bars the upper one with ShowFirst and the
  // lower one with ShowSecond; a single bar (the closed and corbel loops) with ShowSecond.
  // Only the outlines take part in the hit region.
  ChildOutputs Children();
  bool IsBarShown(int bar) const;

  const Montak* Element = nullptr;
  Pt RefPoint;  // where the bars are placed: x of the joint face, y of the element's middle
  std::array<DrawLine, kMaxLines> Lines;
  std::array<DrawArc, kMaxArcs> Arcs;
  std::array<DrawPolyLine, kMaxOutlines> Outlines;
  std::array<int, kMaxLines> LineBars{};  // the bar (outline index) of each line
  std::array<int, kMaxArcs> ArcBars{};    // the bar of each arc
  int LineCount = 0;
  int ArcCount = 0;
  int PolyLineCount = 0;
  bool ShowFirst = true;
  bool ShowSecond = true;
};

// The bar family of an element type code (A … K, K' as 'L'), or 0 for a code without bars.
char ReinfFamilyOf(int typeCode);
// Whether the family's bars lie at the width levels of the element (else at its position
// levels) for the type code in joint system jointType.
bool UsesWidthLevels(int typeCode, JointSystemCode jointType);
