#include "jointdrawing/DrawLeftSection.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"

#include "drawing/DisplayFlags.h"
#include "drawing/DrawnValueCode.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "jointdrawing/JointDrawingColours.h"
#include "jointdrawing/SectionParts.h"
#include "jointdrawing/SectionPick.h"
#include "jointdrawing/SectionTexts.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

// The switches on a joint family here name every family: a new one is refused until handled.
#pragma GCC diagnostic error "-Wswitch"

namespace {

constexpr ColorRef kConcreteFill = 0xDDD4D0;
// Diameter of the wall bar (m).
constexpr double kWallBarDiameter = 0.008;
// Below the 75 mm of concrete beyond the anchorage the "cv=" text stands beside the face.
constexpr double kNarrowCover = 0.075;
// Loads and resistances up to these magnitudes count as none.
constexpr double kNoForce = 1e-9;
constexpr double kNoEccentricity = 1e-5;

// Language texts: the header of the shear-reinforcement image and the title of the plan
// strip (a system's header is its name text).
constexpr unsigned kTextShearHeader = 49;
constexpr unsigned kTextPlanTitle = 263;

}  // namespace

DrawLeftSection::DrawLeftSection() { StarText.SetText("**"); }

bool DrawLeftSection::HookDimensioned() const { return Corbel || (Joint && Joint->IsFixed()); }

void DrawLeftSection::BuildWith(char separator) {
  if (!Doc || !Joint) return;
  negativeLengths_.clear();
  const CJoint& joint = *Joint;
  const double s = Doc->GetAnnotationScale();

  // 1. The member and the flags of this build.
  ShearReinfShown = Doc->IsShearReinfShown();
  T_ = joint.GetAnchorThickness();
  h_ = joint.Element.GetH();
  MemberLength = std::max({0.5, h_, 1.8 * joint.B2});  // L = max(0.5, h, 1.8 B2)
  Upright = true;
  ForceArrowOn = DepthDimOn = LeftSlab = WideHDim = HALine = false;
  StirrupsOn = TopBarOn = BottomBarOn = WallBarOn = ExtraBarOn = Corbel = false;
  B1TextOn = Cv1TextOn = LowerFaceTextOn = UpperFaceTextOn = false;
  QSRElements = joint.ShearReinfType == kShearReinfQsr;

  // 2. Settings by the joint system.
  const JointSystemCode system = joint.GetType();
  const auto row = FindJointSystem(system);
  bool raisedB1 = false;
  switch (row ? row->family : JointFamily::kWallWall) {
    case JointFamily::kWallWall:
      if (!row) break;
      Upright = joint.Perp;
      B1TextOn = true;
      if (joint.Perp) {
        DepthDimOn = Cv1TextOn = WallBarOn = true;
      } else {
        WideHDim = raisedB1 = LowerFaceTextOn = UpperFaceTextOn = true;
      }
      break;
    case JointFamily::kWallSlab:
      if (row->Has(kElementBelowHA))  // the level line hA below the slab: 10 t beyond the element level + hA
        HALine = joint.ShearReinfType == kShearReinfNone &&
                 10.0 * joint.Element.t - 1e-9 > joint.GetElementLevelPlusHA(&joint.Element);
      ForceArrowOn = DepthDimOn = B1TextOn = true;
      LeftSlab = joint.SlabLeft;
      if (!joint.SlabLeft) Cv1TextOn = WallBarOn = true;
      break;
    case JointFamily::kSlabSlab:
      if (row->MomentSign() > 0) {  // sagging: the bars at the bottom
        Upright = false;
        if (joint.ShearReinfType != kShearReinfNone) TopBarOn = StirrupsOn = true;
        BottomBarOn = WideHDim = ForceArrowOn = LowerFaceTextOn = true;
        break;
      }
      Upright = false;
      raisedB1 = true;
      StirrupsOn = joint.ShearReinfType != kShearReinfNone;
      TopBarOn = BottomBarOn = WideHDim = ForceArrowOn = B1TextOn = LowerFaceTextOn = UpperFaceTextOn = true;
      break;
    case JointFamily::kCorbel:
      ForceArrowOn = Corbel = DepthDimOn = Cv1TextOn = true;
      LeftSlab = joint.SlabLeft;
      if (!joint.SlabLeft) {
        WallBarOn = true;
        ExtraBarOn = joint.b4ds;
      }
      break;
  }
  unsigned header = row ? row->nameText : 0;
  if (Doc->IsShown(DisplayFlags::kShearHeading)) header = kTextShearHeader;

  // 3. and 4. Header and the "B1" label.
  const Pt& P = Origin;
  const double L = MemberLength, T = T_;
  const double x0 = Upright ? P.x - T : P.x - L;
  const double y0 = Upright ? P.y + L / 2.0 + 1.5 * s : P.y + T / 2.0 + 1.5 * s;
  SetUpText(HeaderText, *this, Pt(x0, y0, P.z), "Header", header ? Doc->GetText(header) : std::string(), 0, 2);
  const Pt b1At = raisedB1 ? Pt(x0 + T / 2.0, P.y + 0.8 * s + 0.2 * L, P.z) : Pt(x0 + T / 2.0, y0 - 0.7 * s, P.z);
  SetUpText(B1Text, *this, b1At, "DimSection", "B1", 1, 2);

  PlaceOutline();
  PlaceLabels(separator);
  PlaceEdges();
  PlacePlanStrip();
  PlaceDimensions(separator);
  PlaceLoads();
  PlaceBars();
  // The symbols' strokes follow their parameters now, so the hit test and the extents work
  // on this build, painted or not.
  for (DrawArrow* arrow : {&Marker, &ForceArrow, &NormalForceArrow}) arrow->Build();
  MomentArrow.Build();
  for (DrawBar* bar : {&StirrupBars[0], &StirrupBars[1], &StirrupBars[2], &BottomBar, &TopBar, &WallBar, &ExtraBar})
    bar->Build();
}

void DrawLeftSection::PlaceOutline() {
  // 5. and 6. The member's face and the continuing slab.
  const Pt& P = Origin;
  const double L = MemberLength, T = T_, B2 = Joint->B2;
  if (Upright)
    SetUpConcrete(Outline, *this, kConcreteFill,
                  {Pt(P.x - T, P.y - L / 2, P.z), Pt(P.x, P.y - L / 2, P.z), Pt(P.x, P.y + L / 2, P.z),
                   Pt(P.x - T, P.y + L / 2, P.z)});
  else
    SetUpConcrete(Outline, *this, kConcreteFill,
                  {Pt(P.x - L, P.y - T / 2, P.z), Pt(P.x, P.y - T / 2, P.z), Pt(P.x, P.y + T / 2, P.z),
                   Pt(P.x - L, P.y + T / 2, P.z)});
  SlabOutline.polyline.Vertices.Clear();
  if (LeftSlab) {
    const double w = std::max(T, h_) + 0.05;
    SetUpConcrete(SlabOutline, *this, kConcreteFill,
                  {Pt(P.x - w, P.y - B2 / 2, P.z), Pt(P.x - T, P.y - B2 / 2, P.z), Pt(P.x - T, P.y + B2 / 2, P.z),
                   Pt(P.x - w, P.y + B2 / 2, P.z)});
  }
}

void DrawLeftSection::PlaceLabels(char separator) {
  // 7. and 8. "cv1" beside the outer face, and below and above a lying member, with the
  // member's cover (the one the report names cv1).
  const double s = Doc->GetAnnotationScale();
  const Pt v0 = Outline.polyline.GetPoint(0), v1 = Outline.polyline.GetPoint(1);
  const Pt v2 = Outline.polyline.GetPoint(2), v3 = Outline.polyline.GetPoint(3);
  Pt at = HasSystemTrait(Joint->GetType(), kElementBelowHA) ? v0.Interpolate(v3, 0.8) : v0.MidPoint(v3);
  at.x -= 0.05 * s;
  const std::string label = CoverLabel("cv1", Joint->GetAnchorCover(), separator);
  SetUpText(Cv1Text, *this, at, "DimSectionSmall", label, 1, 2);
  Cv1Text.Angle = 90.0;
  SetUpText(FaceTexts[0], *this, v0.Interpolate(v1, 0.15) - Pt(0, 0.05 * s, 0), "DimSectionSmall", label, 0, 0);
  SetUpText(FaceTexts[1], *this, v3.Interpolate(v2, 0.15) + Pt(0, 0.05 * s, 0), "DimSectionSmall", label, 0, 2);
}

void DrawLeftSection::PlaceEdges() {
  // 9. The visible edges; an edge this build does not set (the hA line without it) is
  // reset to nothing, so no earlier build's edge is painted.
  for (DrawLine& edge : Edges) {
    edge.CopyAttributes(*this);
    edge.SetPoints(Origin, Origin);
  }
  auto edge = [this](int i, const Pt& a, const Pt& b, bool thick) {
    Edges[i].SetPoints(a, b);
    if (thick) {
      Edges[i].SetThickness(kThickLine);
    } else {
      Edges[i].SetThickness(0);
      Edges[i].SetLineType(kDashed);
    }
  };
  const Pt v0 = Outline.polyline.GetPoint(0), v1 = Outline.polyline.GetPoint(1);
  const Pt v2 = Outline.polyline.GetPoint(2), v3 = Outline.polyline.GetPoint(3);
  const Pt w0 = SlabOutline.polyline.GetPoint(0), w1 = SlabOutline.polyline.GetPoint(1);
  const Pt w2 = SlabOutline.polyline.GetPoint(2), w3 = SlabOutline.polyline.GetPoint(3);
  if (Upright) {
    edge(0, v0, v1, false);  // lower cut
    edge(1, v1, v2, true);   // joint face
    edge(2, v3, v2, false);  // upper cut
    if (LeftSlab) {          // the outer face, interrupted by the slab
      edge(3, v0, w1, true);
      edge(8, v3, w2, true);
    } else {
      edge(3, v0, v3, true);
    }
    if (HALine) {
      const double yh = Origin.y - Joint->B2 / 2.0 - Joint->hA;
      edge(4, Pt(v0.x, yh, Origin.z), Pt(v1.x, yh, Origin.z), false);
    }
  } else {
    edge(0, v0, v1, true);
    edge(1, v1, v2, true);
    edge(2, v2, v3, true);
    edge(3, v0, v3, false);  // left cut
  }
  if (LeftSlab) {
    edge(5, w0, w1, true);
    edge(6, w2, w3, true);
    edge(7, w0, w3, false);
  }
}

void DrawLeftSection::PlacePlanStrip() {
  // 10. The member in plan, 3 sQ wide about Q, while the shear reinforcement is shown.
  if (!ShearReinfShown) {
    PlanTitle.SetText("");
    return;
  }
  const double s = Doc->GetAnnotationScale();
  const double sQ = Joint->GetShearSpacing();
  const Pt& Q = PlanOrigin;
  const double yLow = Q.y - 1.5 * sQ, yHigh = Q.y + 1.5 * sQ;
  const double xa = Edges[0].GetFrom().x, xb = Edges[0].GetTo().x;
  auto planEdge = [&](int i, double xFrom, double yFrom, double xTo, double yTo) {
    DrawLine& e = PlanEdges[i];
    e.CopyAttributes(*this);
    e.SetLayer("ShearPlan");
    e.SetThickness(kThickLine);
    if (i != 1 && i != 3) e.SetLineType(kDashed);
    e.SetPoints(Pt(xFrom, yFrom, Q.z), Pt(xTo, yTo, Q.z));
  };
  planEdge(0, xa, yLow, xb, yLow);
  planEdge(2, xa, yHigh, xb, yHigh);
  planEdge(1, xb, yLow, xb, yHigh);
  planEdge(3, xa, yLow, xa, yHigh);
  if (LeftSlab) {  // the slab beyond the wall, up to the left cut of the section
    const double xs = Edges[7].GetFrom().x;
    planEdge(4, xs, yLow, xa, yLow);
    planEdge(5, xs, yHigh, xa, yHigh);
    planEdge(6, xs, yLow, xs, yHigh);
  }
  SetUpConcrete(PlanOutline, *this, kConcreteFill,
                {Pt(xa, yLow, Q.z), Pt(xb, yLow, Q.z), Pt(xb, yHigh, Q.z), Pt(xa, yHigh, Q.z)});
  PlanOutline.SetLayer("ShearPlan");
  SetUpText(PlanTitle, *this, Pt(xa, yHigh + 0.3 * s, Q.z), "Header", Doc->GetText(kTextPlanTitle), 0, 2);
  PlanTitle.SetLayer("ShearPlan");
}

void DrawLeftSection::PlaceDimensions(char separator) {
  const CJoint& joint = *Joint;
  const Montak& element = joint.Element;
  const double d = SectionScale;
  const Pt v0 = Outline.polyline.GetPoint(0), v1 = Outline.polyline.GetPoint(1);
  const Pt v3 = Outline.polyline.GetPoint(3);
  const Pt& P = Origin;
  auto at = [&](double x, double y) { return Pt(x, y, P.z); };

  // The marker on the joint face of a standing member: a head without a shaft.
  if (Upright) {
    Marker.CopyAttributes(*this);
    Marker.SetPosition(at(P.x, P.y + 0.45 * MemberLength));
    Marker.Angle = -90.0;
    Marker.Scale = 0.0;
    Marker.SetThickness(0);
    Marker.Color = kSteelGrey;
  }

  if (Upright)
    Dimension(DimB1, nullptr, nullptr, DrawLinearDimension::kHorizontal, at(v0.x, v0.y - d / 2),
                   at(v1.x, v0.y - d / 2), at(v1.x, v0.y - d), "B1=");
  else
    Dimension(DimB1, nullptr, nullptr, DrawLinearDimension::kVertical, v0, v3, at(v3.x - d, v3.y), "B1=");

  if (Upright) {
    // c = max(0, T − h): the concrete beyond the anchorage, in whole mm.
    const double c = std::max(0.0, T_ - h_);
    Dimension(DimCv, "DimSection", nullptr, DrawLinearDimension::kHorizontal, v0, at(v0.x + c, v0.y),
                   at(v0.x, v0.y - d / 2), "cv=");
    GiveText(DimCv, FormatRounded(c * 1000.0, 0, separator));
    if (c < kNarrowCover - kZeroTolerance)  // beside the face, right-aligned
      PlaceTextAt(DimCv, at(v0.x - 0.01, v0.y - d / 2), 2);
  }

  Dimension(DimH, "DimSection", nullptr, DrawLinearDimension::kHorizontal, at(v1.x - h_, v1.y), v1,
                 at(v1.x - h_, v1.y - (WideHDim ? d : d / 2)), "h=");

  if (DepthDimOn) {
    const double t = element.t;
    Dimension(DimT, "DimSectionSmall", "DimSectionSmall", DrawLinearDimension::kHorizontal,
                   at(v1.x - t, v1.y + 0.7 * d), at(v1.x, v1.y + 0.7 * d), at(v1.x, v1.y + 0.2 * d), "  t=");
    PlaceTextAt(DimT, at(v1.x, v1.y + 0.2 * d), 0);
  }

  if (HookDimensioned()) {
    // The hook v below the element's upper bar layer: y0 = P.y + B2/2 − e2 − 0.0125
    double p3 = 0.0;
    const double e2 = joint.GetElementPosition(&element, p3);
    const double y0 = P.y + joint.B2 / 2.0 - e2 - kElementAllowance;
    const double v = element.GetHook();
    Dimension(DimV, "DimSection", nullptr, DrawLinearDimension::kVertical, at(v0.x, y0 - v), at(v0.x, y0),
                   at(v0.x - d / 2, y0 - v), "v=");
  }
}

void DrawLeftSection::PlaceLoads() {
  const CJoint& joint = *Joint;
  const Montak& element = joint.Element;
  const double d = SectionScale;
  const Pt& P = Origin;
  const Pt v0 = Outline.polyline.GetPoint(0);
  if (ForceArrowOn) {
    ForceArrow.CopyAttributes(*this);
    ForceArrow.SetPosition(Pt(P.x - 2.0 * element.t, P.y - joint.B2 / 2.0, P.z));
    ForceArrow.Scale = 1.0;
    ForceArrow.ShowArrow = true;
    ForceArrow.Flip = false;
    ForceArrow.Angle = 0.0;
    ForceArrow.SetThickness(kLoadLine);
  }
  if (!Corbel && std::fabs(joint.nx) > kNoForce) {
    NormalForceArrow.CopyAttributes(*this);
    NormalForceArrow.SetThickness(kLoadLine);
    if (joint.nx > 0.0) {  // compression: into the member, pointing up
      NormalForceArrow.SetPosition(Pt(v0.x + d / 2.0, P.y, P.z));
      NormalForceArrow.Angle = 90.0;
    } else {
      NormalForceArrow.SetPosition(Pt(v0.x, P.y, P.z));
      NormalForceArrow.Angle = 270.0;
    }
  }
  if (joint.IsMomentJoint(&element)) {
    MomentArrow.CopyAttributes(*this);
    MomentArrow.SetPosition(Pt(v0.x, P.y, P.z));
    MomentArrow.SetThickness(kLoadLine);
    MomentArrow.Angle = 180.0;
    MomentArrow.Clockwise = joint.GetMomentResistance(&element) > 0.0;
  }
}

void DrawLeftSection::PlaceBars() {
  const CJoint& joint = *Joint;
  const Montak& element = joint.Element;
  const Pt& P = Origin;
  const double L = MemberLength, B2 = joint.B2, ds = element.ds, t = element.t;
  const Pt v0 = Outline.polyline.GetPoint(0), v3 = Outline.polyline.GetPoint(3);
  const double dS = joint.ShearReinfType == kShearReinfBars ? joint.Shear().BarDs : kDefaultShearBarDiameter;
  const ShearFacts facts = joint.GetShearFacts();
  if (StirrupsOn)
    for (int i = 0; i < 3; ++i)
      SetUpBar(StirrupBars[i], *this,
               Pt(P.x - joint.Shear().GetShearReinfPosition(facts, i), P.y + (joint.cv3 - joint.cv2) / 2.0, P.z),
               B2 - joint.cv2 - joint.cv3, dS, 90.0, true, kBarGrey);
  const double a = t + 0.01;  // the bars start 10 mm behind the element's box
  const double xBar = P.x - a - (L - a) / 2.0;
  const double legs = StirrupsOn ? dS : 0.0;
  if (BottomBarOn)
    SetUpBar(BottomBar, *this, Pt(xBar, P.y - B2 / 2.0 + joint.cv3 + ds / 2.0 + legs, P.z), L - a, ds, 0.0, false,
             kBarGrey);
  if (TopBarOn)
    SetUpBar(TopBar, *this, Pt(xBar, P.y + B2 / 2.0 - joint.cv2 - ds / 2.0 - legs, P.z), L - a, ds, 0.0, false,
             kBarGrey);
  if (WallBarOn) {
    const double dW = HookDimensioned() ? ds : kWallBarDiameter;
    SetUpBar(WallBar, *this, Pt(P.x - T_ + joint.GetAnchorCover() + dW / 2.0, P.y, P.z), v0.Distance(v3), dW,
             90.0, false, kBarGrey);
  }
  if (ExtraBarOn) {
    SetUpBar(ExtraBar, *this, Pt(P.x - t - 0.01, P.y, P.z), v0.Distance(v3), kWallBarDiameter, 90.0, false, kBarGrey);
    const double yTop = DimV.GetOrigin2().y;  // the upper end of the v dimension
    SetUpText(StarText, *this, Pt(P.x - h_ + 2.0 * ds, yTop - 2.0 * ds, P.z), nullptr, "**", 0, 0);
  }
}

ChildOutputs DrawLeftSection::Children() {
  ChildOutputs out;
  if (!Doc || !Joint) return out;
  const CJoint& joint = *Joint;
  const Montak& element = joint.Element;
  auto sw = [this](int n) { return Doc->IsShown(n); };
  // DXF places: the head, the section with its marker and B1 and cv dimensions, the labels,
  // then the rest; painting shows the labels before the section.
  enum Rank { kHead = 0, kSection = 1, kLabels = 2, kRest = 3 };
  auto add = [&out](DrawObj& child, bool paint, bool dxf, int rank, bool pick = false) {
    out.push_back({&child, paint, dxf, pick, rank});
  };
  auto both = [&add](DrawObj& child, bool shown, int rank, bool pick = false) { add(child, shown, shown, rank, pick); };

  both(PlanTitle, sw(DisplayFlags::kShearHeading), kHead);
  both(HeaderText, true, kHead);

  const bool texts = sw(DisplayFlags::kExtraText);
  both(B1Text, texts && B1TextOn, kLabels);
  both(Cv1Text, texts && Cv1TextOn, kLabels, true);
  // The label below a lying member shows on the screen only for a centred element.
  const bool lower = texts && LowerFaceTextOn;
  add(FaceTexts[0], lower && std::fabs(joint.GetElementEccentricity(&element)) < kNoEccentricity, lower, kLabels);
  both(FaceTexts[1], texts && UpperFaceTextOn, kLabels);

  both(Outline, true, kSection);
  both(SlabOutline, LeftSlab, kSection);
  for (int i = 0; i < (LeftSlab ? 9 : 5); ++i) both(Edges[i], true, kSection);

  // The member in plan: the DXF file holds the edges the screen shows (the wall's top and
  // bottom edges beside the right member's strip); the fill has no DXF entity.
  add(PlanOutline, ShearReinfShown, false, kRest);
  for (int i = 0; i < (LeftSlab ? 7 : 4); ++i) both(PlanEdges[i], ShearReinfShown, kRest);

  // The DXF file holds the marker and the load arrows whatever switch 8 says.
  const bool loads = sw(DisplayFlags::kLoads);
  add(Marker, Upright && loads, Upright, kSection);
  both(DimB1, Upright && sw(DisplayFlags::kDimensions), kSection, true);
  both(DimCv, Upright && sw(DisplayFlags::kExtraDimensions) && !LeftSlab, kSection);
  add(ForceArrow, loads && ForceArrowOn, ForceArrowOn, kRest);
  const bool normalForce = !Corbel && std::fabs(joint.nx) > kNoForce;
  add(NormalForceArrow, loads && normalForce, normalForce, kRest);
  // The screen asks for a moment resistance, the DXF file for a moment.
  const bool momentJoint = joint.IsMomentJoint(&element);
  add(MomentArrow, loads && momentJoint && std::fabs(joint.GetMomentResistance(&element)) > kNoForce,
      momentJoint && std::fabs(joint.my) > kNoForce, kRest);
  both(DimH, sw(DisplayFlags::kDimensions), kRest, true);
  both(DimT, sw(DisplayFlags::kExtraDimensions) && DepthDimOn, kRest);

  const bool reinf = sw(DisplayFlags::kReinforcement);
  // The QSR elements stand in the right section: the stirrup legs go to DXF only.
  for (DrawBar& bar : StirrupBars) add(bar, reinf && StirrupsOn && !QSRElements, reinf && StirrupsOn, kRest);
  both(BottomBar, reinf && BottomBarOn, kRest);
  both(TopBar, reinf && TopBarOn, kRest);
  both(WallBar, reinf && WallBarOn, kRest);
  both(StarText, reinf && ExtraBarOn, kRest);
  both(ExtraBar, reinf && ExtraBarOn, kRest);
  // The hook dimension of slab–slab d is written to DXF, not painted.
  const auto row = FindJointSystem(joint.GetType());
  const bool slabSlab = row && row->IsSlabSlab();
  const bool sagging = row && row->MomentSign() > 0;
  const bool hook = reinf && HookDimensioned() && !LeftSlab && sw(DisplayFlags::kDimensions);
  add(DimV, hook && !slabSlab, hook && !sagging, kRest, true);
  LeaveOutNegativeLengths(out);
  return out;
}

void DrawLeftSection::MarkPickedChildren(bool directInput) {
  DimB1.Selected = EditCode == kEditAnchorThickness;
  DimH.Selected = EditCode == kEditAnchorageLength;
  DimV.Selected = EditCode == kEditHookLength;
  Cv1Text.Selected = EditCode == kEditAnchorCover;
  DimB1.Highlighted = directInput;
  DimH.Highlighted = directInput && !Corbel;
  DimV.Highlighted = directInput;
  Cv1Text.Highlighted = directInput;
}

void DrawLeftSection::WriteDxf(DxfWriter& out) {
  if (!Doc || !Joint) return;
  if (!BuiltByOwner) BuildWith('.');  // numbers in the DXF file take "."
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawLeftSection::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  EditCode = kEditNone;
  if (!Doc || !Joint) return std::nullopt;
  const ChildOutputs children = Children();
  std::vector<PickChild> candidates{{&DimB1, kEditAnchorThickness}};
  if (!Corbel) candidates.push_back({&DimH, kEditAnchorageLength});
  candidates.push_back({&DimV, kEditHookLength});
  candidates.push_back({&Cv1Text, kEditAnchorCover});
  return PickRegionOf(candidates, children, view, pick, point, EditCode);
}

DrawObj* DrawLeftSection::GetHitObject() {
  DrawObj* child = nullptr;
  switch (EditCode) {
    case kEditNone: return nullptr;
    case kEditAnchorThickness: child = &DimB1; break;
    case kEditAnchorageLength: child = &DimH; break;
    case kEditHookLength: child = &DimV; break;
    case kEditAnchorCover: child = &Cv1Text; break;
    default: return this;
  }
  // The value editor reads the code from the object picked.
  child->EditCode = EditCode;
  return child;
}

Pt DrawLeftSection::GetMaxPoint(const DrawView* view) {
  ShearReinfShown = Doc && Doc->IsShearReinfShown();
  if (!Joint) return Pt();
  return Outline.GetMaxPoint(view).Max(DimB1.GetMaxPoint(view)).Max(HeaderText.GetMaxPoint(view));
}

Pt DrawLeftSection::GetMinPoint(const DrawView* view) {
  if (!Joint) return Pt();
  Pt m = Outline.GetMinPoint(view).Min(DimB1.GetMinPoint(view)).Min(DimH.GetMinPoint(view));
  m = m.Min(HeaderText.GetMinPoint(view)).Min(DimCv.GetMinPoint(view)).Min(Cv1Text.GetMinPoint(view));
  if (LeftSlab)
    m = m.Min(SlabOutline.GetMinPoint(view));
  else if (HookDimensioned())  // the v dimension stands left of the outer face
    m = m.Min(DimV.GetMinPoint(view));
  return m;
}
