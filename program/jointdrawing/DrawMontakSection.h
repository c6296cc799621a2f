#pragma once
// The product element of the selected joint in cross-section: the steel box (or one box at
// each face of the member), the bar folded inside each box, the bar ends that lead out to
// the joint face, the element's reinforcement and, when the element does not fit the joint,
// a check message on green. A child of the joint drawing, which links the element, gives it
// its attributes and lets the system's builder set the flags and position before Build.
// Lengths in m.
#include <array>

#include "drawing/DrawLine.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"
#include "jointdrawing/ChildOutput.h"
#include "jointdrawing/DrawReinf.h"

class Montak;

class DrawMontakSection : public DrawObj {
public:

  // Layer and styles "Montak", no element, CheckText " " + text 112 + " " (middle left,
  // on an opaque background).
  DrawMontakSection();
  DrawMontakSection(const DrawMontakSection&) = delete;
  DrawMontakSection& operator=(const DrawMontakSection&) = delete;

  // Rebuilds, then the upper corner of the box outlines.
  Pt GetMaxPoint(const DrawView* view) override;
  // The lower corner of the box outlines of the last build.
  Pt GetMinPoint(const DrawView* view) override;
  // Rebuilds; the union of the shown bars and reinforcement, with edit code 201 when the
  // point lies in it (kept only with DirectInput).
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void WriteDxf(DxfWriter& out) override;

  // Regenerates every child from the element and the selected joint; without a document,
  // an element or a selected joint every child keeps what it holds.
  void Build();
  // The children with their paint and DXF conditions, in painting order (the DXF file has
  // the bars before their legs).
  ChildOutputs Children();

  // The bar path folded n times at the back x0 of a box, from height ys upward (s = +1) or
  // downward (s = −1); the back line runs from ys to the height reached.
  static void FoldPath(ObjectVector<Pt>& path, double x0, double ys, double s, int folds, double z,
                       double& yEnd);
  // Folds of a bar in a box of width B: B − 0.01 m in steps of 0.025 m, a half going down.
  static int FoldCount(double B);

  const Montak* Element = nullptr;
  bool TwoBoxes = false;
  bool LType = false;
  bool QType = false;
  bool ElementOK = false;
  bool ReinfShowFirst = true;
  bool ReinfShowSecond = true;
  Pt Position;  // x of the joint face; y of the box centre (of the member with two boxes)
  std::array<DrawPolyLine, 2> Boxes;
  std::array<DrawPolyLine, 2> Bars;
  std::array<DrawLine, 2> BarBacks;
  std::array<DrawLine, 4> BarLegs;
  DrawReinf Reinf;
  DrawTxt CheckText;
  // The joint drawing builds the section itself and then keeps its texts apart: painting and
  // writing take that build as it stands. A section on its own builds first.
  bool BuiltByOwner = false;
};
