#pragma once
// Moment arrow of the joint drawings: an 80° arc bulging in the direction Angle (degrees)
// with an arrowhead at one end and an optional label just beyond the arc's bulge.
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawTxt.h"

class DrawArrowM : public DrawObj {
public:
  DrawArrowM() = default;

  void SetPosition(const Pt& p) { Position = p; }
  // Sets the children from the parameters; nothing without a document.
  virtual void Build();

  Pt GetMaxPoint(const DrawView* view) override { return Position; }
  Pt GetMinPoint(const DrawView* view) override { return Position; }
  // The union of the arc's, the arrow's and (when shown) the label's regions.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  // Builds, then the arc, the arrow and the label when it shows.
  void WriteDxf(DxfWriter& out) override;

  Pt Position;
  double Scale = 1.0;      // size factor of the arc
  double Angle = 0.0;      // degrees, the direction the arc bulges in
  bool Clockwise = true;   // the head at the clockwise end, pointing clockwise
  bool ShowLabel = false;  // with a non-empty Text
  std::string Text;
  DrawTxt Label;
  DrawArc Arc;
  DrawArrow Arrow;
  // Moves the label from the centre (m); the drawing that keeps its texts apart sets it.
  Pt LabelOffset;

private:
  bool LabelShown() const { return ShowLabel && !Text.empty(); }
};
