#pragma once
// The product element of the selected joint in plan, over the strip of the joint that the
// shear-reinforcement view shows (three transverse spacings sQ, centred on Position): the
// element box as a filled strip along the joint face, the joint face as a line and the bars
// crossing the joint from the end of their anchorage to the end of their lap. A child of
// the joint drawing on layer "ShearPlan"; painted only in the shear-reinforcement view.
// Lengths in m.
#include <array>

#include "drawing/DrawLine.h"
#include "drawing/DrawPolyLine.h"
#include "jointdrawing/ChildOutput.h"

class Montak;

class DrawMontakPlan : public DrawObj {
public:
  static constexpr int kMaxBars = 20;

  // Layer "ShearPlan", styles "Montak", no element, Position at the origin.
  DrawMontakPlan();
  DrawMontakPlan(const DrawMontakPlan&) = delete;
  DrawMontakPlan& operator=(const DrawMontakPlan&) = delete;

  // Rebuilds, then the upper corner of the strip.
  Pt GetMaxPoint(const DrawView* view) override;
  // The lower corner of the strip of the last build.
  Pt GetMinPoint(const DrawView* view) override { return Strip.GetMinPoint(view); }
  // Rebuilds; the strip's region while it is painted, with edit code 201 when the point lies
  // in it (kept only with DirectInput).
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void WriteDxf(DxfWriter& out) override;

  // Bars over the strip: (3 sQ + 0.001) / e cut to a whole number, an odd one raised by 1,
  // at most 20; 0 for a bar spacing e of 0 or less; 3 without a document, an element or a
  // selected joint.
  int GetBarCount() const;
  // Regenerates the strip, the joint line and the bars; without a document, an element or a
  // selected joint every child keeps what it holds.
  void Build();
  // The children with their paint and DXF conditions: painted with switches 14 and 2,
  // written with switch 14 alone.
  ChildOutputs Children();

  const Montak* Element = nullptr;
  Pt Position;  // x of the joint face, y of the middle of the strip
  DrawPolyLine Strip;
  DrawLine JointLine;
  std::array<DrawPolyLine, kMaxBars> Bars;
  int BuiltBarCount = 0;  // bars placed by the last build
};
