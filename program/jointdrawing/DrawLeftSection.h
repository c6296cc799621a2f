#pragma once
// The member on the left of the concrete joint in cross-section: its concrete outline (a
// standing wall or a lying slab), a slab that continues beyond the wall, the drawing header,
// the cover labels, the member in plan below the section while the shear reinforcement is
// shown, its dimensions, load arrows and the bars that belong to it. The joint drawing owns
// one, sets its joint, reference points and section scale and rebuilds it from the joint on
// every paint, extent query and DXF output; it is never stored in the document file.
// Coordinates in m, x to the right, y upwards.
#include <array>

#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"
#include "jointdrawing/DrawMemberSection.h"

class CJoint;

class DrawLeftSection : public DrawMemberSection {
public:
  // The picked children carry the codes of the joint values they stand for (DrawnValueCode).

  DrawLeftSection();

  // Refreshes ShearReinfShown, then the upper corners of the outline, the B1 dimension and
  // the header.
  Pt GetMaxPoint(const DrawView* view) override;
  // The lower corners of the last build: outline, B1, h and cv dimensions, header and the
  // cv1 label, with the continuing slab or, where the hook is dimensioned, the v dimension.
  // (0, 0, 0) without a joint.
  Pt GetMinPoint(const DrawView* view) override;
  // The B1, h, v dimensions and the cv1 label, while they are painted: with a pick point the
  // first that holds it sets the picked code and answers alone; otherwise their union.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  DrawObj* GetHitObject() override;
  // The section without its plan strip, numbers with ".".
  void WriteDxf(DxfWriter& out) override;

  ChildOutputs Children() override;

  // --- Derived by the build ---
  double MemberLength = 0.6;  // L
  bool HALine = false;
  bool Upright = true;
  bool ForceArrowOn = false;
  bool DepthDimOn = false;
  bool LeftSlab = false;
  bool WideHDim = false;
  DrawPolyLine Outline;      // V0 … V3
  DrawPolyLine SlabOutline;  // W0 … W3
  std::array<DrawLine, 9> Edges;
  DrawPolyLine PlanOutline;
  std::array<DrawLine, 7> PlanEdges;
  DrawLinearDimension DimB1, DimCv, DimH, DimT, DimV;
  DrawArrow Marker;
  DrawTxt HeaderText;
  DrawTxt PlanTitle;
  DrawTxt B1Text;
  DrawTxt Cv1Text;
  std::array<DrawTxt, 2> FaceTexts;  // 0 below, 1 above a lying member
  DrawArrow ForceArrow, NormalForceArrow;
  DrawArrowM MomentArrow;
  std::array<DrawBar, 3> StirrupBars;
  DrawBar BottomBar, TopBar, WallBar, ExtraBar;
  DrawTxt StarText;
  bool StirrupsOn = false;
  bool QSRElements = false;
  bool TopBarOn = false;
  bool BottomBarOn = false;
  bool WallBarOn = false;
  bool ExtraBarOn = false;
  bool Corbel = false;
  bool B1TextOn = false;
  bool Cv1TextOn = false;
  bool LowerFaceTextOn = false;
  bool UpperFaceTextOn = false;
  bool ShearReinfShown = false;

private:
  void BuildWith(char separator) override;
  void PlaceOutline();
  void PlaceLabels(char separator);
  void PlaceEdges();
  void PlacePlanStrip();
  void PlaceDimensions(char separator);
  void PlaceLoads();
  void PlaceBars();
  void MarkPickedChildren(bool directInput) override;
  // The hook length v is dimensioned: the corbel, or a joint with a moment.
  bool HookDimensioned() const;

  // Quantities of the last build.
  double T_ = 0.0;  // thickness of the member the element is anchored in
  double h_ = 0.0;  // anchorage length of the element
};
