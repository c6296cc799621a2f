#pragma once
// Straight force arrow of the joint drawings: a shaft, a filled head at the tip Position
// and an optional label. Sizes follow the annotation scale: the base size is
// s = N / 100 × 0.1 (doubled when Scale is 0). Angles in degrees.
#include "drawing/DrawLine.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"

class DrawArrow : public DrawObj {
public:
  DrawArrow() = default;

  void SetPosition(const Pt& tip) { Position = tip; }
  void SetText(const std::string& text) { Text = text; }
  // Sets the children from the parameters; nothing without a document.
  virtual void Build();

  Pt GetMaxPoint(const DrawView* view) override { return Pt(); }
  Pt GetMinPoint(const DrawView* view) override { return Pt(); }
  // The union of the children's regions as the last build left them.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  // Builds, then the shaft and the head (ShowArrow) and the label (ShowLabel); nothing on
  // an inactive layer.
  void WriteDxf(DxfWriter& out) override;

  // Draws a label in the colour of its symbol (unless by layer) instead of its style's.
  static void DrawLabel(DrawTxt& label, ColorRef colour, DrawView& view, DrawDevice& device);
  // s = N / 100 × 0.1, doubled when scale is 0.
  static double BaseSize(const DrawDoc& doc, double scale);

  Pt Position;             // the tip
  DrawPolyLine Head;
  DrawLine Shaft;
  DrawTxt Label;
  std::string Text;        // the label text
  double Scale = 1.0;      // length factor of the shaft
  double Angle = 0.0;      // degrees; with Flip, 0 hangs down onto the tip, 90 points in +x
  bool ShowLabel = true;
  bool ShowArrow = true;   // false: the tail is the tip, only the label shows
  bool Flip = true;        // side of the tail
  bool LabelAtTip = false;
  bool OwnLabelAlign = false;  // the label takes LabelVertAlign unchanged
  int LabelHorzAlign = 1;
  int LabelVertAlign = 2;
  // Moves the label from its place at the tail or tip (m); the drawing that keeps its texts
  // apart sets it.
  Pt LabelOffset;
};
