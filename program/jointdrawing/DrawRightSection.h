#pragma once
// The member on the right of the concrete joint in cross-section: the concrete in which the
// product element is anchored, the labels of its faces and covers, its dimensions, the load
// symbols, the element designation and the verification texts, and its shear reinforcement
// in section and, below the section, in plan. The joint drawing owns one, sets its joint,
// reference points and section scale and rebuilds it from the joint on every paint, extent
// query and DXF output; it is never stored in the document file. Coordinates in m, x to the
// right (x = 0 the joint face), y upwards.
#include <array>
#include <vector>

#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"
#include "jointdrawing/DrawMemberSection.h"
#include "jointdrawing/DrawQSRS.h"
#include "jointdrawing/DrawQSRSPlan.h"

class CJoint;

class DrawRightSection : public DrawMemberSection {
public:
  static constexpr int kMaxShearElements = 10;  // element rows in section
  static constexpr int kMaxShearBars = 30;

  // The picked children carry the codes of the joint values they stand for (DrawnValueCode).

  DrawRightSection() = default;

  // Refreshes ShearReinfShown, then the upper corners of the outline, the B2 dimension, the
  // result texts (the first one with room for its line), the corbel's lc dimension and,
  // with switch 11, the shear result lines. (0, 0, 0) without a document.
  Pt GetMaxPoint(const DrawView* view) override;
  // The lower corners of the last build: outline, ls dimension, with switch 11 the shear
  // result lines and the first shear element, the plan strip, and outside the corbel the
  // result texts.
  Pt GetMinPoint(const DrawView* view) override;
  // The painted children that stand for a joint value: with a pick point the first that
  // holds it sets the picked code and answers alone; otherwise their union. None before a
  // build; with DirectInput off the picked code goes back to −1.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  DrawObj* GetHitObject() override;
  // The painted children with the DXF file's own conditions, numbers with ".".
  void WriteDxf(DxfWriter& out) override;

  ChildOutputs Children() override;
  // Shear bars drawn in section (and three plan circles each): three, or with the shear-force
  // line up to 30, while the previous bar lies inside the length that needs them.
  int GetShearBarCount() const;

  // --- Derived by the build ---
  double MemberLength = 0.6;  // M
  DrawPolyLine Outline;       // V0 … V3
  DrawPolyLine CorbelPlate;
  std::array<DrawLine, 4> Edges;
  std::array<DrawLine, 3> PlanEdges;
  DrawTxt B2Text;
  bool B2TextOn = false;
  std::array<DrawTxt, 3> FaceTexts;  // 0 lower face, 1 upper face, 2 far end of the corbel
  bool LowerFaceTextOn = false;
  bool UpperFaceTextOn = false;
  DrawLinearDimension DimB2, DimCv, DimBi;
  std::array<DrawLinearDimension, 3> DimLayers;
  std::array<DrawLinearDimension, 2> DimD, DimA1;
  DrawLinearDimension DimA2, DimLs, BarChainDim, DimHU, DimLc, DimAc, DimAl, DimAh, DimB2Star, DimCvCorbel, DimLb,
      DimCv3, DimCv2, DimQSRHeight;
  std::array<DrawLinearDimension, 2> PlanSpacingDims;
  DrawArc LoadCircle;
  std::array<DrawLine, 2> LoadCross;
  DrawTxt VedText;
  DrawTxt AswText;
  std::array<DrawTxt, 10> ResultTexts;
  DrawArrow Marker, VedArrow, CorbelLoadArrow, NormalForceArrow;
  DrawArrowM MomentArrow;
  std::array<DrawArrow, 2> AxisArrows;
  DrawBar BottomBar, TopBar;
  std::array<DrawTxt, 6> ShearTexts;
  // The shear reinforcement's children, held only by a section whose joint has shear
  // reinforcement: made by the first build that places them, as many as it places (at most
  // kMaxShearBars bars, kMaxShearElements element rows); an entry a later build does not
  // place keeps its geometry and is neither painted nor written.
  std::vector<DrawBar> ShearBars;
  std::vector<DrawLinearDimension> BarSpacingDims;  // one per bar
  std::vector<DrawQSRS> ShearElements;
  std::vector<DrawQSRSPlan> PlanShearElements;      // three per element row
  std::vector<DrawArc> PlanBarCircles;              // three per bar
  bool BarReinf = false;
  int ShearElementCount = 0;
  bool TopBarOn = false;
  bool BottomBarOn = false;
  bool MarkerOn = false;
  bool HUDimOn = false;
  bool Corbel = false;
  bool B2StarOn = false;
  bool ShearReinfShown = false;

private:
  // The quantities one build works with.
  struct Quantities;
  void BuildWith(char separator) override;
  void PlaceOutline(const Quantities& q);
  void PlacePlanStrip(const Quantities& q);
  void PlaceLabels(const Quantities& q, char separator);
  void PlaceFarEndDimensions(const Quantities& q, char separator);
  void PlaceShearTexts(const Quantities& q);
  void PlaceAxisArrows(const Quantities& q);
  void PlaceMemberDimensions(const Quantities& q, char separator);
  void PlaceElementDimensions(const Quantities& q, char separator);
  void PlaceCorbelDimensions(const Quantities& q, char separator);
  void PlaceLoadSymbol(const Quantities& q, char separator);
  void PlaceResultTexts(const Quantities& q, char separator);
  void PlaceLoadArrows(const Quantities& q, char separator);
  void PlaceShearBars(const Quantities& q);
  // The joint's QSR elements as the element drawings in section and in plan.
  void PlaceShearElementDrawings(const Quantities& q);
  void PlaceAswText(const Quantities& q, char separator);
  void PlaceBarsAndMarks(const Quantities& q);
  // Regenerates the strokes of the arrows and bars from their parameters.
  void BuildSymbols();
  void MarkPickedChildren(bool directInput) override;
  // The QSR elements are shown: QSR elements and display switch 10.
  bool QsrShown() const;
  // The member carries shear reinforcement: any kind but none, and always the corbel.
  bool HasShear() const;
};
