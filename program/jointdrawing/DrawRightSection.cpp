#include "jointdrawing/DrawRightSection.h"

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
#include "model/DesignContext.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"

// The switches on a joint family here name every family: a new one is refused until handled.
#pragma GCC diagnostic error "-Wswitch"

namespace {

constexpr ColorRef kConcreteFill = 0xF2EBE8;
constexpr ColorRef kFailedColour = 0x0000C0;
constexpr int kPlanCircleLine = 2;
// From this transverse spacing on the plan dimensions take the larger text (m).
constexpr double kWideSpacing = 0.149;
// Loads, forces and resistances up to these magnitudes count as none.
constexpr double kNoLoad = 1e-5;
constexpr double kNoForce = 1e-9;

// Language texts.
constexpr unsigned kTextVerificationFailed = 249;
constexpr unsigned kTextResultNote = 135;
constexpr unsigned kTextWallWallNote1 = 137;
constexpr unsigned kTextWallWallNote2 = 138;
constexpr unsigned kTextCorbelNote = 148;
constexpr unsigned kTextCorbelBaseNote = 149;
constexpr unsigned kTextCorbelNote2 = 150;
constexpr unsigned kTextCorbelNote3 = 151;

// U+00AE, U+2264, U+2265, U+2718 and U+00B2 in UTF-8.
constexpr const char* kRegistered = "\xC2\xAE";
constexpr const char* kLessOrEqual = "\xE2\x89\xA4";
constexpr const char* kCrossMark = "\xE2\x9C\x98";
constexpr const char* kGreaterOrEqual = "\xE2\x89\xA5";
constexpr const char* kSquared = "\xC2\xB2";

void SetUpArrow(DrawArrow& arrow, const DrawObj& owner, const Pt& tip, const std::string& label) {
  arrow.CopyAttributes(owner);
  arrow.SetPosition(tip);
  arrow.SetText(label);
  arrow.SetThickness(kLoadLine);
  arrow.Scale = 1.0;
}

// The shear reinforcement's lists grow to what a build places and never shrink.
template <class T>
void HoldAtLeast(std::vector<T>& list, int count) {
  if (count > 0 && list.size() < static_cast<std::size_t>(count)) list.resize(static_cast<std::size_t>(count));
}
template <class T>
int HeldCount(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

}  // namespace

// The quantities of one build (m, kN/m, kNm/m).
struct DrawRightSection::Quantities {
  const CJoint* joint = nullptr;
  const Montak* element = nullptr;
  JointSystemCode system = JointSystemCode::kNone;
  std::optional<JointSystem> row;  // of the system; none for a code of none
  int shearKind = 0;
  double s = 0, d = 0;                // annotation and section scale
  double B2 = 0, cv2 = 0, cv3 = 0, hA = 0;
  double B = 0, t = 0, b = 0, ls = 0, ds = 0;  // of the element
  double p = 0, p3 = 0, pA = 0;       // element position from the cv2 and cv3 faces; p + allowance
  double w1 = 0, w2 = 0, dE = 0, myRd = 0;
  double L0 = 0, M = 0, L = 0;        // member lengths
  double lc = 0, ac = 0.16, al = 0.05, at = 0.01, avail = 0.1, aH = 0.05;  // corbel
  double g = 0.01;                    // marker below the upper face
  double sQ = 0, Ls = 0, dsb = 0;     // transverse spacing, length with shear reinforcement, bar diameter
  double qH = 0, sq = 0;              // height and anchor spacing of the first QSR element
  int mm = 0;                         // decimals of the element's millimetre dimensions
  bool hasShear = false;
  bool highRow = false;               // the label row of walls and the corbel
  Pt A, Q, V0, V1, V2, V3;
};

bool DrawRightSection::QsrShown() const {
  return Doc && Joint && Joint->ShearReinfType == kShearReinfQsr && Doc->IsShown(DisplayFlags::kShearElements);
}

bool DrawRightSection::HasShear() const {
  return Joint && (Joint->ShearReinfType != kShearReinfNone || IsCorbelSystem(Joint->GetType()));
}

int DrawRightSection::GetShearBarCount() const {
  if (!Joint) return 0;
  // Designed shear bars: the bars the design lays in a line, as its label counts them
  // ("2 Ø 8 / 100") and the bill of materials lists them (none where none are needed or
  // none could be designed), never three drawn for two laid.
  if (Joint->ShearReinfType == kShearReinfBars && !Corbel) {
    const JointShearDesign& shear = Joint->Shear();
    return shear.BarValid ? std::clamp(shear.BarCount, 0, kMaxShearBars) : 0;
  }
  // Otherwise the bars stand for the reinforcement area: along the shear-force line up to 30
  // bars, each after the third only while the previous one lies inside the length that needs
  // reinforcement; else three.
  const bool alongLine = Joint->UsesShearFunction();
  const int n = alongLine ? kMaxShearBars : 3;
  const double Ls = Joint->GetShearReinfLength();
  const ShearFacts facts = Joint->GetShearFacts();
  int i = 0;
  for (; i < n; ++i)
    if (alongLine && i > 2 && Joint->Shear().GetShearReinfPosition(facts, i - 1) > Ls - 0.001) break;
  return i;
}

void DrawRightSection::BuildWith(char separator) {
  if (!Doc || !Joint) return;
  negativeLengths_.clear();
  const CJoint& joint = *Joint;
  Quantities q;
  q.joint = &joint;
  q.element = &joint.Element;
  q.system = joint.GetType();
  q.row = FindJointSystem(q.system);
  q.shearKind = joint.ShearReinfType;
  q.s = Doc->GetAnnotationScale();
  q.d = SectionScale;
  q.B2 = joint.B2;
  q.cv2 = joint.cv2;
  q.cv3 = joint.cv3;
  q.hA = joint.hA;
  const Montak& e = *q.element;
  q.B = e.B;
  q.t = e.t;
  q.b = e.b;
  q.ls = e.GetLs();
  q.ds = e.ds;
  q.p = joint.GetElementPosition(q.element, q.p3);
  q.pA = q.p + kElementAllowance;
  q.w1 = joint.GetElementWidth(q.element);
  q.w2 = joint.GetElementWidth2(q.element);
  q.dE = joint.GetEffectiveDepth(q.element, false);
  q.myRd = joint.GetMomentResistance(q.element);
  // The covers, the element's position and widths and its depth are dimensions of one kind:
  // those shown are alike in their decimals.
  const bool elementDims = Doc->IsShown(DisplayFlags::kExtraDimensions);
  const bool coverDims = Doc->IsShown(DisplayFlags::kShearElementDims);
  q.mm = std::max(elementDims ? MillimetreDecimals({q.pA, q.p, q.p3, q.w2, q.dE, q.B2 - q.p - q.p3 - 2.0 * q.B}) : 0,
                  coverDims ? MillimetreDecimals({q.cv2, q.cv3}) : 0);
  q.L0 = std::max({0.5, q.ls, 1.8 * q.B2});  // L0 = max(0.5, ls, 1.8 B2)
  q.Ls = joint.GetShearReinfLength();
  q.M = std::max(q.L0, q.Ls + 0.7 * q.B2);  // room for the shear reinforcement
  q.L = q.M;
  q.sQ = joint.GetShearSpacing();
  q.dsb = q.shearKind == kShearReinfBars ? joint.Shear().BarDs : kDefaultShearBarDiameter;
  if (q.shearKind == kShearReinfQsr) {
    const QSRS* first = joint.Shear().GetQSRS(0);
    q.qH = first ? first->h : 0.0;
    q.sq = first ? first->s : 0.0;
  }
  q.A = Origin;
  q.Q = PlanOrigin;

  ShearReinfShown = Doc->IsShearReinfShown();
  Corbel = TopBarOn = BottomBarOn = MarkerOn = HUDimOn = B2TextOn = false;
  LowerFaceTextOn = UpperFaceTextOn = true;
  BarReinf = q.shearKind != kShearReinfNone && q.shearKind != kShearReinfQsr;
  // Shear elements only where their design exists: a design that failed (no element fits,
  // or a member below 0.2 m) leaves its elements undrawn, in section and plan.
  ShearElementCount = joint.Shear().QsrValid ? std::clamp(joint.Shear().QsrElementsPerLine, 0, kMaxShearElements) : 0;
  switch (q.row ? q.row->family : JointFamily::kWallWall) {
    case JointFamily::kWallWall:
      if (!q.row) break;
      TopBarOn = BottomBarOn = B2TextOn = true;
      if (joint.Perp)
        q.highRow = true;
      else
        MarkerOn = true;
      break;
    case JointFamily::kWallSlab:
      TopBarOn = BottomBarOn = B2TextOn = q.highRow = true;
      HUDimOn = joint.HasResistanceK(q.element);
      break;
    case JointFamily::kSlabSlab:
      if (q.row->MomentSign() <= 0) {
        TopBarOn = BottomBarOn = MarkerOn = B2TextOn = true;
        break;
      }
      // Sagging: the bars at the bottom.
      TopBarOn = q.shearKind != kShearReinfNone;
      BottomBarOn = MarkerOn = B2TextOn = true;
      UpperFaceTextOn = false;
      BarReinf = q.shearKind != kShearReinfNone;
      q.g = 0.03;
      break;
    case JointFamily::kCorbel:
      Corbel = q.highRow = BarReinf = true;
      if (const CJointCOR* corbel = joint.GetCorbel()) {
        q.lc = corbel->lc;
        q.ac = corbel->ac;
        q.al = corbel->al;
        q.at = corbel->at;
        q.aH = corbel->GetAH(q.element);
      }
      q.avail = joint.GetAvailableAnchorage(q.element);
      q.L = q.lc;
      q.g = q.at;
      break;
  }
  q.hasShear = q.shearKind != kShearReinfNone || Corbel;
  MemberLength = q.M;
  q.V0 = Pt(q.A.x, q.A.y - q.B2 / 2, q.A.z);
  q.V1 = Pt(q.A.x + q.L, q.A.y - q.B2 / 2, q.A.z);
  q.V2 = Pt(q.A.x + q.L, q.A.y + q.B2 / 2, q.A.z);
  q.V3 = Pt(q.A.x, q.A.y + q.B2 / 2, q.A.z);

  PlaceOutline(q);
  if (ShearReinfShown) PlacePlanStrip(q);
  PlaceLabels(q, separator);
  PlaceFarEndDimensions(q, separator);
  PlaceShearTexts(q);
  PlaceAxisArrows(q);
  PlaceMemberDimensions(q, separator);
  PlaceElementDimensions(q, separator);
  PlaceCorbelDimensions(q, separator);
  PlaceLoadSymbol(q, separator);
  PlaceResultTexts(q, separator);
  PlaceLoadArrows(q, separator);
  PlaceShearBars(q);
  PlaceShearElementDrawings(q);
  PlaceAswText(q, separator);
  PlaceBarsAndMarks(q);
  BuildSymbols();
}

void DrawRightSection::BuildSymbols() {
  // The symbols' strokes follow their parameters now, so the hit test and the extents work
  // on this build, painted or not.
  for (DrawArrow* arrow : {&Marker, &VedArrow, &CorbelLoadArrow, &NormalForceArrow, &AxisArrows[0], &AxisArrows[1]})
    arrow->Build();
  MomentArrow.Build();
  for (DrawBar* bar : {&BottomBar, &TopBar}) bar->Build();
  for (DrawBar& bar : ShearBars) bar.Build();
}

void DrawRightSection::PlaceOutline(const Quantities& q) {
  SetUpConcrete(Outline, *this, kConcreteFill, {q.V0, q.V1, q.V2, q.V3});
  const std::array<std::pair<Pt, Pt>, 4> ends{{{q.V0, q.V1}, {q.V1, q.V2}, {q.V2, q.V3}, {q.V0, q.V3}}};
  for (int i = 0; i < 4; ++i) {
    Edges[i].CopyAttributes(*this);
    Edges[i].SetThickness(kThickLine);
    Edges[i].SetPoints(ends[i].first, ends[i].second);
  }
  if (!Corbel) {  // the member is cut at its far end
    Edges[1].SetThickness(0);
    Edges[1].SetLineType(kDashed);
  }
}

void DrawRightSection::PlacePlanStrip(const Quantities& q) {
  const double yLow = q.Q.y - 1.5 * q.sQ, yHigh = q.Q.y + 1.5 * q.sQ;
  const std::array<std::pair<Pt, Pt>, 3> ends{{{Pt(q.V0.x, yLow, q.Q.z), Pt(q.V1.x, yLow, q.Q.z)},
                                               {Pt(q.V1.x, yLow, q.Q.z), Pt(q.V1.x, yHigh, q.Q.z)},
                                               {Pt(q.V0.x, yHigh, q.Q.z), Pt(q.V1.x, yHigh, q.Q.z)}}};
  for (int i = 0; i < 3; ++i) {
    PlanEdges[i].CopyAttributes(*this);
    PlanEdges[i].SetLayer("ShearPlan");
    PlanEdges[i].SetThickness(1);
    PlanEdges[i].SetLineType(kDashed);
    PlanEdges[i].SetPoints(ends[i].first, ends[i].second);
  }
  const char* style = q.sQ < kWideSpacing ? "DimSectionSmall" : "DimSection";
  const Pt line(q.V1.x + 0.8 * q.d, q.Q.y + q.sQ, q.Q.z);
  for (int i = 0; i < 2; ++i) {
    DrawLinearDimension& dim = PlanSpacingDims[i];
    const double y0 = q.Q.y + (i - 1) * q.sQ;
    Dimension(dim, style, nullptr, DrawLinearDimension::kVertical, Pt(q.V1.x, y0, q.Q.z),
                   Pt(q.V1.x, y0 + q.sQ, q.Q.z), line, "sQ=");
    dim.SetLayer("ShearDimPlan");
    dim.Highlighted = true;
  }
}

void DrawRightSection::PlaceLabels(const Quantities& q, char separator) {
  const double s = q.s;
  // "B2" names the member's thickness: it stands just above the member's upper face.
  SetUpText(B2Text, *this, Pt(q.A.x + 0.6 * q.M, q.V2.y + 0.8 * s, q.A.z), "DimSection", "B2", 0, 2);
  // The face labels stand at 85 % of the faces of a member without shear reinforcement,
  // else at its far corners.
  const bool near = !Corbel && q.shearKind == kShearReinfNone;
  const Pt lower = near ? q.V0.Interpolate(q.V1, 0.85) : q.V1;
  const Pt upper = near ? q.V3.Interpolate(q.V2, 0.85) : q.V2;
  // Each cover label names its value: cv2 and cv3, on the corbel cvo (cv2), cvu and cvr.
  const CJointCOR* corbel = Joint->GetCorbel();
  const std::string lowerText = corbel ? CoverLabel("cvu", corbel->cvu, separator) : CoverLabel("cv3", q.cv3, separator);
  const std::string upperText = CoverLabel(Corbel ? "cvo" : "cv2", q.cv2, separator);
  SetUpText(FaceTexts[0], *this, lower - Pt(0, 0.05 * s, 0), "DimSectionSmall", lowerText, 2, 0);
  SetUpText(FaceTexts[1], *this, upper + Pt(0, 0.05 * s, 0), "DimSectionSmall", upperText, 2, 2);
  // The corbel's cvr begins where cvu ends, a small text's height (0.25 s) and a little to
  // the right of it: 0.05 s alone put the two labels 0.5 mm apart on paper, read as one word.
  if (corbel)
    SetUpText(FaceTexts[2], *this, lower + Pt(0.3 * s, -0.05 * s, 0), "DimSectionSmall",
              CoverLabel("cvr", corbel->cvr, separator), 0, 0);
}

void DrawRightSection::PlaceFarEndDimensions(const Quantities& q, char separator) {
  const double d = q.d;
  const Pt &V1 = q.V1, &V2 = q.V2;
  auto at = [&q](double x, double y) { return Pt(x, y, q.A.z); };
  Dimension(DimB2, nullptr, nullptr, DrawLinearDimension::kVertical, V1, V2, at(V2.x + 2 * d, V2.y),
                 Corbel ? "h=" : "B2=");
  struct Cover {
    DrawLinearDimension& dim;
    const char* label;
    Pt o1, o2, text;
    double length;
    int align;
  };
  const Cover covers[] = {
      {DimCv, "cv=", at(V2.x + 0.3 * d, V2.y - q.pA), at(V2.x + 0.3 * d, V2.y), at(V2.x + 0.7 * d, V2.y + 0.01), q.pA, 0},
      {DimCv2, "cv2=", at(V2.x + d, V2.y - q.cv2), at(V2.x + d, V2.y), at(V2.x + 1.5 * d, V2.y + 0.01), q.cv2, 0},
      {DimCv3, "cv3=", at(V1.x + d, V1.y), at(V1.x + d, V1.y + q.cv3), at(V1.x + 1.5 * d, V1.y - 0.01), q.cv3, 2},
  };
  for (const Cover& c : covers) {
    Dimension(c.dim, "DimSectionSmall", nullptr, DrawLinearDimension::kVertical, c.o1, c.o2, c.text,
                   c.label);
    GiveText(c.dim, Millimetres(c.length, q.mm, separator));
    PlaceTextAt(c.dim, c.text, c.align);
  }
  if (q.shearKind == kShearReinfQsr) {
    // The height of the QSR elements: hanging from the upper face or standing on the lower.
    const double y0 = Joint->GetProject().QsrOptions.bTop ? V1.y + q.B2 - q.cv2 - q.qH : V1.y + q.cv3;
    Dimension(DimQSRHeight, "DimSectionSmall", nullptr, DrawLinearDimension::kVertical,
                   at(V1.x + 0.5 * d, y0), at(V1.x + 0.5 * d, y0 + q.qH), at(V1.x + d, y0 + q.qH), "");
  }
}

void DrawRightSection::PlaceShearTexts(const Quantities& q) {
  const JointShearDesign& shear = Joint->Shear();
  const ShearFacts facts = Joint->GetShearFacts();
  // The drawing's texts in the interface language.
  const TextForm form = theDesignContext().InterfaceForm();
  std::array<std::string, 6> lines;
  if (q.shearKind == kShearReinfBars) {
    lines[0] = shear.GetBarCountText(facts, form);
    lines[2] = shear.GetBarSpacingText(form);
    lines[3] = shear.GetBarAreaText(facts, form);
  } else {
    if (facts.qsr.bTiled) {
      if (shear.QsrCount2PerLine > 0) lines[0] = shear.GetQSR2Text(facts);
      if (shear.QsrCount3PerLine > 0) lines[1] = shear.GetQSR3Text(facts);
    } else {
      lines[0] = shear.GetQSRCountText(facts, false, form);
    }
    lines[2] = shear.GetQSRSpacingText(form);
    const std::array<std::string, 3> design = SplitQsrDesignText(shear.GetQSRDesignText(facts, false, form));
    std::copy(design.begin(), design.end(), lines.begin() + 3);
  }
  // Each line 0.5 s below the one before; an empty line takes no room.
  Pt at(q.V1.x + 0.5 * q.sq, q.V1.y - 0.8 * q.d, q.A.z);
  for (int i = 0; i < 6; ++i) {
    SetUpText(ShearTexts[i], *this, at, nullptr, lines[i], 0, 2);
    if (!lines[i].empty()) at.y -= 0.5 * q.s;
  }
}

void DrawRightSection::PlaceAxisArrows(const Quantities& q) {
  // " x " along the joint and " vEd(x) " across it, from the upper joint corner.
  DrawArrow& along = AxisArrows[0];
  SetUpArrow(along, *this, Pt(q.A.x + q.s, q.A.y + q.B2 / 2, q.A.z), " x ");
  along.Angle = 270.0;
  along.ShowArrow = true;
  along.Flip = false;
  along.LabelAtTip = true;
  along.OwnLabelAlign = true;
  along.LabelHorzAlign = 2;
  along.LabelVertAlign = 0;
  DrawArrow& across = AxisArrows[1];
  SetUpArrow(across, *this, Pt(q.A.x, q.A.y + q.B2 / 2 + q.s, q.A.z), " vEd(x) ");
  across.Angle = 180.0;
  across.ShowArrow = true;
  across.Flip = true;
  across.LabelAtTip = true;
  across.LabelVertAlign = 0;
  for (DrawArrow& arrow : AxisArrows) {
    arrow.SetThickness(kThickLine);
    arrow.SetTextStyle("SectionSmall");
  }
}

void DrawRightSection::PlaceMemberDimensions(const Quantities& q, char separator) {
  const double d = q.d;
  const Pt &V0 = q.V0, &V1 = q.V1, &V2 = q.V2;
  auto at = [&q](double x, double y) { return Pt(x, y, q.A.z); };
  // ls along the lower face; with the high label row raised into the member.
  double raise = 0.0, lineY = V0.y - d;
  if (q.highRow) {
    raise = Corbel ? (q.B2 - q.M) / 2.0 : 0.6 * Joint->GetAnchorThickness();
    lineY = V0.y + raise - 0.5 * d;
  }
  const Pt lapEnd = at(V0.x + q.ls, V0.y + raise);
  Dimension(DimLs, "DimSection", nullptr, DrawLinearDimension::kHorizontal, at(V0.x, V0.y + raise), lapEnd,
                 at(V0.x, lineY), "ls=");
  // The corbel's front cover: from the end of the lap to the far end.
  Dimension(DimCvCorbel, "DimSection", nullptr, DrawLinearDimension::kHorizontal, lapEnd,
                 at(V1.x, lapEnd.y), at(V1.x, lineY), "  cv=");
  PlaceTextAt(DimCvCorbel, at(V1.x + 0.05 * q.s, lineY), 0);
  if (HasSystemTrait(q.system, kElementA2)) {
    const Pt upper = HasSystemTrait(q.system, kBoxesAtCovers) ? at(V2.x, V2.y - q.p - q.B) : V2;
    Dimension(DimA2, "DimSectionSmall", "DimSectionSmall", DrawLinearDimension::kVertical,
                   at(V1.x, V1.y + q.p3 + q.B), upper, at(V2.x + 0.5 * d, V2.y), "*a2=");
    GiveText(DimA2, Millimetres(std::fabs(upper.y - (V1.y + q.p3 + q.B)), q.mm, separator));
  }
  if (HUDimOn) {
    Dimension(DimHU, "DimSectionSmall", "DimSectionSmall", DrawLinearDimension::kVertical,
                   at(V1.x - 0.7 * d, V1.y - (0.5 * q.M - 0.5 * q.B2)), at(V1.x - 0.7 * d, V1.y),
                   at(V1.x - 0.1 * d, V1.y), "");
    GiveText(DimHU, std::string("hU ") + kGreaterOrEqual + " " + FormatRounded(q.hA * 1000.0, 0, separator));
  }
}

void DrawRightSection::PlaceElementDimensions(const Quantities& q, char separator) {
  const double d = q.d;
  const Pt &V1 = q.V1, &V2 = q.V2;
  auto at = [&q](double x, double y) { return Pt(x, y, q.A.z); };
  auto element = [&](DrawLinearDimension& dim, const Pt& o1, const Pt& o2, double lineX) {
    Dimension(dim, "DimSectionSmall", "DimSectionSmall", DrawLinearDimension::kVertical, o1, o2,
                   at(lineX, o2.y), "");
  };
  const std::string a1Lower = "a1=" + Millimetres(q.p3, q.mm, separator);
  if (q.row && q.row->IsWallWall()) {
    element(DimBi, at(V1.x, V1.y + q.p3), at(V2.x, V2.y - q.p), V2.x + d);
    GiveText(DimBi, (std::fabs(q.w1 - q.w2) <= 0.0009 ? "bi=" : "bi'=") + Millimetres(q.w2, q.mm, separator));
    element(DimA1[0], V1, at(V1.x, V1.y + q.p3), V1.x + d);
    GiveText(DimA1[0], a1Lower);
    PlaceTextAt(DimA1[0], at(V1.x + d, V1.y - 0.01), 2);
    element(DimA1[1], at(V2.x, V2.y - q.p), V2, V2.x + d);
    GiveText(DimA1[1], (std::fabs(q.p - q.p3) <= 1e-9 ? "a1=" : "a1'=") + Millimetres(q.p, q.mm, separator));
    PlaceTextAt(DimA1[1], at(V2.x + d, V2.y + 0.01), 0);
    return;
  }
  if (!IsBesideWallWall(q.system)) return;

  // d of the element's bars, and for c and e the rest of the thickness below.
  Pt low;
  if (HasSystemTrait(q.system, kDepthFromCv2Face))
    low = at(V2.x, V2.y - q.dE);
  else if (HasSystemTrait(q.system, kElementBelowHA) && !(q.hA + q.p < 0.0499 || q.shearKind != kShearReinfNone))
    low = V1;
  else
    low = at(V1.x, V1.y + q.p3);
  const Pt high = at(low.x, low.y + q.dE);
  element(DimD[0], low, high, high.x + d);
  GiveText(DimD[0], "d=" + Millimetres(q.dE, q.mm, separator));
  if (q.row && q.row->family == JointFamily::kWallSlab) {
    element(DimD[1], V1, low, high.x + d);
    GiveText(DimD[1], Millimetres(low.y - V1.y, q.mm, separator));
    PlaceTextAt(DimD[1], at(high.x + d, V1.y - 0.01), 2);
  }
  element(DimA1[0], at(V1.x + d, V1.y), at(V1.x + d, V1.y + q.p3), V1.x + 1.5 * d);
  GiveText(DimA1[0], a1Lower);
  PlaceTextAt(DimA1[0], at(V1.x + 1.5 * d, V1.y - 0.01), 2);
  element(DimA1[1], at(V2.x + d, V2.y - q.p), at(V2.x + d, V2.y), V2.x + 1.5 * d);
  GiveText(DimA1[1], (std::fabs(q.p - q.p3) < 1e-5 ? "a1=" : "a1'=") + Millimetres(q.p, q.mm, separator));
  PlaceTextAt(DimA1[1], at(V2.x + 1.5 * d, V2.y + 0.01), 0);

  if (Joint->IsClearHeightLarge(q.element)) {  // two bar layers and the gap between them
    const Pt lowerTop = at(V1.x + d, V1.y + q.p3 + q.B);
    const Pt upperBottom = at(V2.x + d, V2.y - q.p - q.B);
    element(DimLayers[0], at(V1.x + d, V1.y + q.p3), lowerTop, V1.x + 1.5 * d);
    element(DimLayers[2], upperBottom, at(V2.x + d, V2.y - q.p), V2.x + 1.5 * d);
    element(DimLayers[1], lowerTop, upperBottom, V1.x + 1.5 * d);
    GiveText(DimLayers[0], Millimetres(q.B, q.mm, separator));
    GiveText(DimLayers[2], Millimetres(q.B, q.mm, separator));
    GiveText(DimLayers[1], Millimetres(std::fabs(upperBottom.y - lowerTop.y), q.mm, separator));
  }
}

void DrawRightSection::PlaceCorbelDimensions(const Quantities& q, char separator) {
  B2StarOn = false;
  if (!Corbel) return;
  const double d = q.d, M = q.M;
  const Pt &A = q.A, &V0 = q.V0, &V2 = q.V2, &V3 = q.V3;
  auto at = [&q](double x, double y) { return Pt(x, y, q.A.z); };
  const int horizontal = DrawLinearDimension::kHorizontal, vertical = DrawLinearDimension::kVertical;
  const double yLc = A.y - 0.5 * M;
  Dimension(DimLc, "DimSection", nullptr, horizontal, at(V0.x, yLc), at(q.V1.x, yLc), at(V0.x, yLc - d),
                 "lc=");
  const double yAc = A.y + 0.6 * M;
  Dimension(DimAc, "DimSection", nullptr, horizontal, at(V3.x, yAc), at(V3.x + q.ac, yAc),
                 at(V3.x, yAc + 0.3 * d), "ac=");
  const Pt bearing = at(A.x + q.ac - q.al / 2, A.y + 0.5 * M);
  const Pt alLine = at(bearing.x + q.al, bearing.y + 0.3 * d);
  Dimension(DimAl, "DimSection", nullptr, horizontal, bearing, at(bearing.x + q.al, bearing.y), alLine,
                 " al=");
  PlaceTextAt(DimAl, alLine + Pt(0.05 * q.s, 0, 0), 0);
  const Pt lb = at(V0.x + q.ac - q.al / 2, yLc + 0.3 * d);
  Dimension(DimLb, "DimSectionSmall", "DimSectionSmall", horizontal, lb, at(lb.x + q.avail, lb.y),
                 at(lb.x, lb.y - 0.3 * d), "lb=");
  const Pt ahTop = at(V2.x, V2.y + q.at);
  Dimension(DimAh, "DimSectionSmall", "DimSectionSmall", vertical, at(V2.x, V2.y + q.at - q.aH), ahTop,
                 at(V2.x + d, ahTop.y), "ah=");
  PlaceTextAt(DimAh, at(V2.x + d, ahTop.y), 0);
  // b2 of a corbel base type whose bars shorten its d5.
  const double e5 = q.element->GetEffectiveD5();
  if (q.element->IsCorbelBaseType() && q.b - e5 > 0.001) {
    const double Y = A.y + 0.5 * e5 + Joint->GetElementEccentricity(q.element);
    Dimension(DimB2Star, "DimSectionSmall", "DimSectionSmall", vertical, at(V2.x, Y - e5), at(V2.x, Y),
                   at(V2.x + 0.5 * d, Y), "");
    GiveText(DimB2Star, "*b2=" + FormatRounded(e5 * 1000.0, 0, separator));
    PlaceTextAt(DimB2Star, at(V2.x + 0.5 * d, Y), 1);
    B2StarOn = true;
  }
}

void DrawRightSection::PlaceLoadSymbol(const Quantities& q, char separator) {
  // vEd along the joint of the wall–wall systems: a crossed circle at the element.
  const double r = 0.35 * q.t;
  const Pt C(q.A.x + q.t, q.A.y + 0.5 * (q.p3 - q.p), q.A.z);
  LoadCircle.CopyAttributes(*this);
  LoadCircle.SetThickness(kLoadLine);
  LoadCircle.Set(C, r, 0.0, 360.0);
  LoadCross[0].CopyAttributes(*this);
  LoadCross[0].SetThickness(kLoadLine);
  LoadCross[0].SetPoints(C - Pt(r, 0, 0), C + Pt(r, 0, 0));
  LoadCross[1].CopyAttributes(*this);
  LoadCross[1].SetThickness(kLoadLine);
  LoadCross[1].SetPoints(C - Pt(0, r, 0), C + Pt(0, r, 0));
  SetUpText(VedText, *this, C + Pt(r, 0, 0), nullptr, LoadLine(Corbel, Joint->vz, separator), 0, 1);
}

void DrawRightSection::PlaceResultTexts(const Quantities& q, char separator) {
  const CJoint& joint = *Joint;
  const Montak& e = *q.element;
  const std::string failure = Doc->GetText(kTextVerificationFailed);
  std::array<std::string, 10> lines;
  std::array<bool, 10> failed{};

  lines[0] = std::string("MONTAK") + kRegistered + " " + e.GetName();
  if (Corbel && !e.OmitsMandrelNote() && !e.Is10dsType()) lines[0] += " (4ds)";
  // 1, 2 and 4: the checks of the element's verdict, each with its own mark; no tick while
  // the element does not fit.
  const ElementVerdict verdict = JudgeElement(joint, e);
  const double vRd = joint.GetGoverningResistance(q.element, 1, 0);
  auto ratio = [&](int i, const char* head, const ElementCheck& check) {
    const VerificationLine line = RatioLine(head, check.ratio, check.passed, verdict.Fits(), failure, separator);
    lines[i] = line.text;
    failed[i] = line.failed;
  };
  // 1 and 2: shear force, and on the corbel the horizontal force hEd = 0.2 vEd. Without a
  // load the line gives the resistance; one that carries nothing fails, as the element's
  // limits fail it ("vEd").
  const auto bound = [&](int i, const char* head, double resistance) {
    const std::string value = FormatNumber(resistance, 2, false, separator) + " kN/m ";
    failed[i] = !CarriesLoad(vRd);
    lines[i] = failed[i] ? std::string(head) + "Rd = " + value + kCrossMark + "  " + failure
                         : std::string(head) + "Ed " + kLessOrEqual + " " + value;
  };
  if (const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear))
    ratio(1, "vEd / vRd", *shear);
  else
    bound(1, "v", vRd);
  if (Corbel) {
    if (const ElementCheck* horizontal = verdict.Find(ElementCheckKind::kHorizontal))
      ratio(2, "hEd / hRd", *horizontal);  // hEd / hRd equals vEd / vRd
    else
      bound(2, "h", 0.2 * vRd);
  }
  // 3: normal force
  if (!Corbel && std::fabs(joint.nx) > kNoForce)
    lines[3] = "nx.Ed =" + FormatNumber(joint.nx, 2, true, separator) + " kN/m ";
  // 4: moment
  if (const ElementCheck* moment = verdict.Find(ElementCheckKind::kMoment)) ratio(4, "my.Ed / my.Rd", *moment);
  // The bars' tension of moment, shifted shear and normal force, on the moment's line.
  if (const ElementCheck* tension = verdict.Find(ElementCheckKind::kTension)) {
    const VerificationLine line =
        RatioLine("Ft.Ed / Ft.Rd", tension->ratio, tension->passed, verdict.Fits(), failure, separator);
    lines[4] += (lines[4].empty() ? "" : "; ") + line.text;
    failed[4] = failed[4] || line.failed;
  }
  lines[5] = Doc->GetText(kTextResultNote);
  // 6 to 8: footnotes
  if (HasSystemTrait(q.system, kElementA2)) {
    lines[6] = "* " + Doc->GetText(kTextWallWallNote1);
    lines[7] = "   " + Doc->GetText(kTextWallWallNote2);
  } else if (Corbel && Doc->IsShown(DisplayFlags::kExtraDimensions)) {
    lines[6] = "* " + Doc->GetText(kTextCorbelNote);
    if (e.IsCorbelBaseType() && B2StarOn) {
      lines[7] = "  " + Doc->GetText(kTextCorbelBaseNote);
    } else {
      lines[7] = "  " + Doc->GetText(kTextCorbelNote2);
      lines[8] = "  " + Doc->GetText(kTextCorbelNote3);
    }
  }

  // Placement: below the far end, or for the corbel beside its h dimension; each further
  // text that is not empty 0.7 s lower.
  Pt at = Corbel ? Pt(DimB2.GetDimLineStart().x + 0.3 * q.d, DimB2.GetDimLineEnd().y, q.A.z)
                 : Pt(q.V1.x + 0.1 * q.d, q.V1.y - 0.6 * q.d, q.A.z);
  for (int i = 0; i < 10; ++i) {
    DrawTxt& text = ResultTexts[i];
    text.CopyAttributes(*this);  // also takes away the colour of a failed verification
    text.VertAlign = 0;
    text.SetText(lines[i]);
    if (failed[i]) text.Color = kFailedColour;
    if (i > 0 && lines[i].empty()) continue;  // keeps its place
    if (i > 0) at.y -= 0.7 * q.s;
    text.SetPosition(at);
  }
}

void DrawRightSection::PlaceLoadArrows(const Quantities& q, char separator) {
  const Pt &A = q.A, &V1 = q.V1;
  const std::string loadLine = LoadLine(Corbel, Joint->vz, separator);
  const Pt loadAt = Corbel ? Pt(A.x + q.ac, A.y + q.B2 / 2 + q.at, A.z) : Pt(A.x + q.B2, A.y + q.B2 / 2, A.z);
  SetUpArrow(VedArrow, *this, loadAt, loadLine);
  VedArrow.ShowArrow = true;
  VedArrow.LabelVertAlign = 0;
  if (Corbel) {
    // The load stands over the corbel: its line begins at the arrow, never over the wall.
    VedArrow.LabelHorzAlign = 0;
    SetUpArrow(CorbelLoadArrow, *this, loadAt, " ");
    CorbelLoadArrow.Angle = 90.0;
    CorbelLoadArrow.LabelVertAlign = 0;
  }
  if (!Corbel && std::fabs(Joint->nx) > kNoForce) {
    SetUpArrow(NormalForceArrow, *this, Pt(V1.x, A.y, A.z), "nx.Ed ");
    NormalForceArrow.SetTextStyle("SectionSmall");
    if (Joint->nx > 0.0) {  // compression: into the member from the far end
      NormalForceArrow.Position.x -= 0.5 * q.d;
      NormalForceArrow.Angle = 270.0;
      NormalForceArrow.LabelVertAlign = 2;
    } else {
      NormalForceArrow.Angle = 90.0;
      NormalForceArrow.LabelVertAlign = 0;
    }
  }
  if (Joint->IsMomentJoint(q.element) || HasSystemTrait(q.system, kHookInSlab)) {
    MomentArrow.CopyAttributes(*this);
    MomentArrow.SetPosition(Pt(V1.x, A.y, A.z));
    MomentArrow.SetThickness(kLoadLine);
    MomentArrow.Clockwise = q.myRd <= 0.0;
    MomentArrow.Angle = 0.0;
    MomentArrow.Text = "my.Rd  ";
    MomentArrow.ShowLabel = true;
    MomentArrow.SetTextStyle("SectionSmall");
  }
}

void DrawRightSection::PlaceShearBars(const Quantities& q) {
  if (!q.hasShear) return;
  const CJoint& joint = *Joint;
  const ShearFacts facts = joint.GetShearFacts();
  const int count = GetShearBarCount();
  HoldAtLeast(ShearBars, count);
  HoldAtLeast(BarSpacingDims, count);
  HoldAtLeast(PlanBarCircles, 3 * count);
  const double c = q.ac - q.al / 2.0;  // the corbel's bearing centre
  Pt chain(q.A.x, q.V1.y - 0.4 * q.d, q.A.z);
  for (int i = 0; i < count; ++i) {
    const double x = Corbel ? q.A.x + 0.2 * c + 0.4 * i * c : q.A.x + joint.Shear().GetShearReinfPosition(facts, i);
    const Pt centre(x, q.A.y + 0.5 * (q.cv3 - q.cv2), q.A.z);
    DrawBar& bar = ShearBars[i];
    if (Corbel) {
      SetUpBar(bar, *this, centre, 2.0 * q.dsb + q.b, q.dsb, 90.0, true, kConcreteFill);
      bar.SetLineType(kDashed);
    } else {
      SetUpBar(bar, *this, centre, q.B2 - q.cv2 - q.cv3, q.dsb, 90.0, true, kBarGrey);
    }
    DrawLinearDimension& dim = BarSpacingDims[i];
    const Pt next(x, chain.y, q.A.z);
    dim.CopyAttributes(*this);
    dim.DimOrientation = DrawLinearDimension::kHorizontal;
    dim.AutoText = true;
    dim.CenteredText = true;
    dim.TextHorzAlign = 1;
    dim.SetLabel("");
    dim.SetExtLineOrigin1(chain);
    dim.SetExtLineOrigin2(next);
    dim.SetDimLineLocation(Pt(x, q.V1.y - 0.8 * q.d, q.A.z));
    chain = next;
  }
  if (!ShearReinfShown) return;
  // The bars in plan: three circles each, sQ apart.
  for (int i = 0; i < count; ++i) {
    const double x = q.A.x + joint.Shear().GetShearReinfPosition(facts, i);
    for (int k = 0; k < 3; ++k) {
      DrawArc& circle = PlanBarCircles[3 * i + k];
      circle.CopyAttributes(*this);
      circle.SetLayer("ShearQSRSPlan");
      circle.SetThickness(kPlanCircleLine);
      circle.Set(Pt(x, q.Q.y + (k - 1) * q.sQ, q.Q.z), 0.5 * q.dsb, 0.0, 360.0);
    }
  }
}

void DrawRightSection::PlaceShearElementDrawings(const Quantities& q) {
  if (q.shearKind != kShearReinfQsr) return;
  const CJoint& joint = *Joint;
  // In section: the elements of one row end to end from the joint face.
  HoldAtLeast(ShearElements, ShearElementCount);
  HoldAtLeast(PlanShearElements, 3 * ShearElementCount);
  double x = q.A.x;
  bool any = false;
  for (int i = 0; i < ShearElementCount; ++i) {
    const QSRS* element = joint.Shear().GetQSRS(i);
    if (!element) continue;
    DrawQSRS& drawing = ShearElements[i];
    drawing.FirstElement = false;
    drawing.SetElement(element);
    drawing.CopyAttributes(*this);
    drawing.Color = kShearElementBlue;
    drawing.SetPosition(Pt(x, q.A.y, q.A.z));
    x += element->l;
    any = true;
  }
  if (any) ShearElements[0].FirstElement = true;
  if (!ShearReinfShown) return;
  // In plan: the same row three times, sQ apart; the first and the last drawing of each
  // row close its rail. Both end flags are cleared before an element is placed, so no
  // drawing keeps the flag of an earlier, longer row.
  x = q.Q.x;
  int lastRow = -1;
  for (int i = 0; i < ShearElementCount; ++i) {
    const QSRS* element = joint.Shear().GetQSRS(i);
    if (!element) continue;
    for (int k = 0; k < 3; ++k) {
      DrawQSRSPlan& drawing = PlanShearElements[3 * i + k];
      drawing.FirstElement = false;
      drawing.LastElement = false;
      drawing.SetElement(element);
      drawing.CopyAttributes(*this);
      drawing.Color = kShearElementBlue;
      drawing.SetPosition(Pt(x, q.Q.y - q.sQ + k * q.sQ, q.Q.z));
    }
    x += element->l;
    lastRow = i;
  }
  if (lastRow < 0) return;
  for (int k = 0; k < 3; ++k) {
    PlanShearElements[k].FirstElement = true;
    PlanShearElements[3 * lastRow + k].LastElement = true;
  }
}

void DrawRightSection::PlaceAswText(const Quantities& q, char separator) {
  if (!q.hasShear && ShearElementCount == 0) return;
  // asw in m²/m, shown in cm²/m
  const double asw = Joint->GetRequiredAsw(q.element, nullptr, false);
  std::string text;
  if (asw > kNoLoad) {
    const std::string relation = q.shearKind == kShearReinfQsr ? std::string(" as.QSR ") + kGreaterOrEqual + " "
                                 : q.shearKind == kShearReinfBars ? std::string(" asw ") + kGreaterOrEqual + " "
                                                             : std::string(" asw = ");
    text = relation + FormatNumber(asw * 10000.0, 2, false, separator) + " cm" + kSquared + "/m";
  }
  SetUpText(AswText, *this, Pt(q.A.x + 1.2 * q.B2, q.A.y + q.B2 / 2 + 0.1 * q.s, q.A.z), nullptr, text, 0, 2);
  AswText.Transparent = false;
}

void DrawRightSection::PlaceBarsAndMarks(const Quantities& q) {
  const Pt& A = q.A;
  // The longitudinal bars lie inside the shear bars (not inside QSR elements).
  const double legs = q.hasShear && q.shearKind != kShearReinfQsr ? q.dsb : 0.0;
  const double x = A.x + 0.01 + (q.M - 0.01) / 2.0;
  if (BottomBarOn)
    SetUpBar(BottomBar, *this, Pt(x, A.y - q.B2 / 2 + q.cv3 + q.ds / 2 + legs, A.z), q.M - 0.01, q.ds, 0.0, false,
             kBarGrey);
  if (TopBarOn)
    SetUpBar(TopBar, *this, Pt(x, A.y + q.B2 / 2 - q.cv2 - q.ds / 2 - legs, A.z), q.M - 0.01, q.ds, 0.0, false,
             kBarGrey);
  if (MarkerOn) {  // a head without a shaft on the upper face
    Marker.CopyAttributes(*this);
    Marker.SetPosition(Pt(A.x, A.y + q.B2 / 2 - q.g, A.z));
    Marker.Angle = -90.0;
    Marker.Scale = 0.0;
    Marker.SetThickness(0);
    Marker.Color = kSteelGrey;
  }
  if (Corbel) {  // the bearing plate: al wide, at high, ac from the joint face
    CorbelPlate.CopyAttributes(*this);
    CorbelPlate.SetThickness(0);
    CorbelPlate.SetSolid(true);
    CorbelPlate.Hideline = true;
    CorbelPlate.OutlineInDxf = true;
    CorbelPlate.FillColor = kSteelGrey;
    CorbelPlate.polyline.Vertices.Clear();
    const Pt p0(A.x + q.ac - q.al / 2, A.y + q.B2 / 2, A.z);
    for (const Pt& v : {p0, p0 + Pt(q.al, 0, 0), p0 + Pt(q.al, q.at, 0), p0 + Pt(0, q.at, 0)})
      CorbelPlate.polyline.Vertices.Add(v);
  }
}

ChildOutputs DrawRightSection::Children() {
  ChildOutputs out;
  if (!Doc || !Joint) return out;
  const CJoint& joint = *Joint;
  const Montak* element = &joint.Element;
  auto sw = [this](int n) { return Doc->IsShown(n); };
  auto add = [&out](DrawObj& child, bool paint, bool dxf, bool pick = false) {
    out.push_back({&child, paint, dxf, pick, 0});
  };
  auto both = [&add](DrawObj& child, bool shown, bool pick = false) { add(child, shown, shown, pick); };
  const JointSystemCode system = joint.GetType();
  const int kind = joint.ShearReinfType;
  const bool qsr = QsrShown();
  const bool hasShear = HasShear();
  const auto row = FindJointSystem(system);
  const bool wallWall = row && row->IsWallWall();
  const bool wallSlab = row && row->family == JointFamily::kWallSlab;

  both(Outline, true);
  for (DrawLine& edge : Edges) both(edge, true);
  const bool texts = sw(DisplayFlags::kExtraText);
  both(B2Text, B2TextOn && texts);
  both(FaceTexts[0], LowerFaceTextOn && texts, true);
  const bool upper = UpperFaceTextOn && texts && (!hasShear || Corbel);
  both(FaceTexts[1], upper, true);
  add(FaceTexts[2], upper && Corbel, false, true);  // the corbel's "cvr" is not written to DXF
  both(DimB2, sw(DisplayFlags::kDimensions) || sw(DisplayFlags::kShearElementDims), true);

  const bool shearDims = sw(DisplayFlags::kShearElementDims);
  const bool reinf = sw(DisplayFlags::kReinforcement);
  both(DimCv2, shearDims);
  both(DimCv3, shearDims);
  both(DimQSRHeight, shearDims && qsr && reinf && ShearElementCount > 0);
  for (DrawTxt& line : ShearTexts) both(line, shearDims && qsr && reinf);
  for (DrawTxt& line : ShearTexts) both(line, shearDims && kind == kShearReinfBars);

  const bool extraDims = sw(DisplayFlags::kExtraDimensions);
  const bool twoLayers = joint.IsClearHeightLarge(element);
  if (wallWall) {
    both(DimBi, extraDims);
    both(DimA1[0], extraDims);
    // The chain a1 + bi + a1 closes on B2: its upper piece shows also for a centred element.
    both(DimA1[1], extraDims);
  } else if (IsBesideWallWall(system)) {
    if (wallSlab) both(DimHU, extraDims && HUDimOn);
    both(DimD[0], extraDims);
    if (wallSlab) both(DimD[1], extraDims);
    both(DimA1[0], extraDims);
    for (DrawLinearDimension& dim : DimLayers) both(dim, extraDims && twoLayers);
    both(DimA1[1], extraDims);
  }

  const bool dims = sw(DisplayFlags::kDimensions);
  const bool corbelDims = Corbel && dims;
  both(DimLc, corbelDims, true);
  both(DimAc, corbelDims, true);
  both(DimAl, corbelDims, true);
  both(DimAh, Corbel && extraDims);
  both(DimB2Star, Corbel && extraDims && B2StarOn);
  both(DimLb, Corbel && extraDims);
  both(DimLs, dims, true);
  both(DimCvCorbel, dims && Corbel, true);
  both(DimCv, extraDims && !(row && row->MomentSign() > 0));  // not in the sagging slab
  both(DimA2, extraDims && HasSystemTrait(system, kElementA2));

  both(LoadCircle, wallWall, true);
  both(LoadCross[0], wallWall, true);
  both(LoadCross[1], wallWall, true);
  both(VedText, wallWall, true);
  // The DXF file holds the vEd arrow of c, e and the corbel, whatever switch 8 says.
  const bool loads = sw(DisplayFlags::kLoads);
  add(VedArrow, IsBesideWallWall(system) && loads,
      wallSlab || (row && row->IsCorbel()), true);

  for (DrawTxt& text : ResultTexts) both(text, sw(DisplayFlags::kElementText));
  for (int i = 0; i < 3; ++i)
    both(ResultTexts[i], sw(DisplayFlags::kElementLabel) && !qsr && kind != kShearReinfBars);

  // The axis arrows " x " and " vEd(x) " go to the file whenever the shear reinforcement is
  // drawn, also while switch 1 hides them with the diagram on the screen: the file keeps them.
  const bool axes = qsr || kind == kShearReinfBars;
  for (DrawArrow& arrow : AxisArrows)
    add(arrow, joint.UsesShearFunction() && sw(DisplayFlags::kShearDiagram) && axes, axes);
  both(NormalForceArrow, !Corbel && std::fabs(joint.nx) > kNoForce, true);
  // The screen shows the placed moment arrow under switch 8; the DXF file holds it for a
  // moment.
  const bool momentPlaced = joint.IsMomentJoint(element) || HasSystemTrait(system, kHookInSlab);
  add(MomentArrow, momentPlaced && loads, momentPlaced && std::fabs(joint.my) > kNoForce, true);
  both(CorbelPlate, Corbel);
  both(CorbelLoadArrow, Corbel);

  // Only what the section holds: a build that placed no shear reinforcement made none.
  const int barCount = std::min(GetShearBarCount(), HeldCount(ShearBars));
  const bool bars = reinf && hasShear && !qsr;
  // Spacing chain of the bars along the shear-force line: the screen under switch 9, the
  // DXF file under switch 1.
  const bool chain = joint.UsesShearFunction() && kind == kShearReinfBars;
  for (int i = 0; i < barCount; ++i) {
    both(ShearBars[i], bars);
    add(BarSpacingDims[i], bars && chain && sw(DisplayFlags::kShearHeading),
        bars && chain && sw(DisplayFlags::kShearDiagram));
  }
  both(AswText, bars && !Corbel);
  both(BottomBar, reinf && BottomBarOn);
  both(TopBar, reinf && TopBarOn);
  const bool elements = reinf && qsr && ShearElementCount > 0;
  const int elementCount = std::min(ShearElementCount, HeldCount(ShearElements));
  for (int i = 0; i < elementCount; ++i) both(ShearElements[i], elements);
  both(AswText, elements);
  both(Marker, MarkerOn);

  const bool plan = ShearReinfShown;
  for (DrawLine& edge : PlanEdges) both(edge, plan);
  // sQ is dimensioned only between shear reinforcement the plan shows.
  const bool planReinf = qsr ? ShearElementCount > 0 : hasShear;
  for (DrawLinearDimension& dim : PlanSpacingDims) both(dim, plan && planReinf && sw(DisplayFlags::kShearSpacing), true);
  for (int i = 0; i < std::min(3 * ShearElementCount, HeldCount(PlanShearElements)); ++i)
    both(PlanShearElements[i], plan && qsr);
  // The plan circles: on the screen under switch 12, in the DXF file for bar reinforcement.
  for (int i = 0; i < std::min(3 * barCount, HeldCount(PlanBarCircles)); ++i)
    add(PlanBarCircles[i], plan && hasShear && !qsr && sw(DisplayFlags::kShearPlan), plan && BarReinf && !qsr);
  LeaveOutNegativeLengths(out);
  return out;
}

void DrawRightSection::MarkPickedChildren(bool directInput) {
  const std::pair<DrawObj*, int> coded[] = {
      {&FaceTexts[0], kEditCv3}, {&FaceTexts[1], kEditCv2},   {&FaceTexts[2], kEditCorbelCvr},
      {&DimB2, kEditB2},         {&DimLc, kEditCorbelLc},           {&DimAc, kEditCorbelAc},
      {&DimAl, kEditCorbelAl},         {&DimLs, kEditLapLength},           {&DimCvCorbel, kEditCorbelCvr},
      {&DimCv, kEditCv2},        {&LoadCircle, kEditShearForce},     {&LoadCross[0], kEditShearForce},
      {&LoadCross[1], kEditShearForce}, {&VedText, kEditShearForce},        {&VedArrow, kEditShearForce},
      {&NormalForceArrow, kEditNormalForce}, {&MomentArrow, kEditMoment},  {&PlanSpacingDims[0], kEditShearSpacing},
      {&PlanSpacingDims[1], kEditShearSpacing}};
  for (const auto& [child, code] : coded) child->Selected = EditCode == code;
  for (DrawObj* child : std::initializer_list<DrawObj*>{&FaceTexts[0], &FaceTexts[1], &FaceTexts[2], &DimB2, &DimLc,
                                                        &DimAc, &DimAl, &DimCvCorbel, &VedArrow, &PlanSpacingDims[0],
                                                        &PlanSpacingDims[1]})
    child->Highlighted = directInput;
  DimLs.Highlighted = directInput && !Corbel;
}

void DrawRightSection::WriteDxf(DxfWriter& out) {
  if (!Doc || !Joint) return;
  if (!BuiltByOwner) BuildWith('.');  // numbers in the DXF file take "."
  if (EditCode == kEditB2 || EditCode == kEditNone) DimB2.EditCode = EditCode;
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawRightSection::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  EditCode = kEditNone;
  // Before the first build there is nothing to pick.
  if (!Doc || !Joint || !DimB2.HasLength()) return std::nullopt;
  const ChildOutputs children = Children();
  std::vector<PickChild> candidates{{&DimB2, kEditB2}, {&DimLc, kEditCorbelLc}, {&DimAc, kEditCorbelAc}, {&DimAl, kEditCorbelAl}};
  if (!Corbel) candidates.push_back({&DimLs, kEditLapLength});
  candidates.insert(candidates.end(), {{&FaceTexts[0], kEditCv3},
                                       {&FaceTexts[1], kEditCv2},
                                       {&FaceTexts[2], kEditCorbelCvr},
                                       {&DimCvCorbel, kEditCorbelCvr}});
  const JointSystemCode system = Doc->GetSelSystem();
  const auto row = FindJointSystem(system);
  const bool wallWall = row && row->IsWallWall();
  if (wallWall)
    candidates.insert(candidates.end(), {{&VedText, kEditShearForce},
                                         {&LoadCross[0], kEditShearForce},
                                         {&LoadCross[1], kEditShearForce},
                                         {&LoadCircle, kEditShearForce}});
  // The arrow for every other selection (none without a selection).
  if (!wallWall && system != JointSystemCode::kNone) candidates.push_back({&VedArrow, kEditShearForce});
  candidates.push_back({&NormalForceArrow, kEditNormalForce});
  if (row && row->MomentSign() != 0) candidates.push_back({&MomentArrow, kEditMoment});
  if (row && row->shearPage && Joint->UsesShearFunction())
    candidates.insert(candidates.end(), {{&PlanSpacingDims[0], kEditShearSpacing}, {&PlanSpacingDims[1], kEditShearSpacing}});
  std::optional<Region> region = PickRegionOf(candidates, children, view, pick, point, EditCode);
  if (!view.IsDirectInput()) EditCode = kEditNone;
  return region;
}

DrawObj* DrawRightSection::GetHitObject() {
  DrawObj* child = nullptr;
  switch (EditCode) {
    case kEditNone: return nullptr;
    case kEditB2: child = &DimB2; break;
    case kEditCorbelLc: child = &DimLc; break;
    case kEditCorbelAc: child = &DimAc; break;
    case kEditCorbelAl: child = &DimAl; break;
    case kEditLapLength: child = &DimLs; break;
    case kEditCv2: child = &FaceTexts[1]; break;
    case kEditCv3: child = &FaceTexts[0]; break;
    case kEditCorbelCvr: child = &FaceTexts[2]; break;
    case kEditShearForce: child = &VedText; break;
    case kEditShearSpacing: child = &PlanSpacingDims[0]; break;
    default: return this;
  }
  // The value editor reads the code from the object picked (for the corbel covers and the
  // load the child answering for the one hit).
  child->EditCode = EditCode;
  return child;
}

Pt DrawRightSection::GetMaxPoint(const DrawView* view) {
  if (!Doc) return Pt();
  ShearReinfShown = Doc->IsShearReinfShown();
  if (!Joint) return Pt();
  // The first result text with room for the element's name.
  const Pt nameEnd = ResultTexts[0].At + Pt(4.5 * Doc->GetAnnotationScale(), 0, 0);
  Pt m = Outline.GetMaxPoint(view).Max(DimB2.GetMaxPoint(view)).Max(Project(view, nameEnd));
  if (Corbel) m = m.Max(DimLc.GetMaxPoint(view));
  for (DrawTxt& text : ResultTexts) m = m.Max(text.GetMaxPoint(view));
  if (Doc->IsShown(DisplayFlags::kShearElementDims))
    for (DrawTxt& line : ShearTexts) m = m.Max(line.GetMaxPoint(view));
  return m;
}

Pt DrawRightSection::GetMinPoint(const DrawView* view) {
  if (!Doc || !Joint) return Pt();
  Pt m = Outline.GetMinPoint(view).Min(DimLs.GetMinPoint(view));
  if (Doc->IsShown(DisplayFlags::kShearElementDims)) {
    for (int i = 1; i < 6; ++i) m = m.Min(ShearTexts[i].GetMinPoint(view));
    // The first element drawing only where the build placed one.
    if (Joint->ShearReinfType == kShearReinfQsr && ShearElementCount > 0 && !ShearElements.empty())
      m = m.Min(ShearElements[0].GetMinPoint(view));
  }
  if (ShearReinfShown) m = m.Min(PlanEdges[0].GetMinPoint(view));
  if (!Corbel)
    for (DrawTxt& text : ResultTexts) m = m.Min(text.GetMinPoint(view));
  return m;
}
