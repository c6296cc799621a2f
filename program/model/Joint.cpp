#include "model/Joint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/NumberFormat.h"
#include "base/Pt.h"
#include "model/DesignContext.h"
#include "model/JointDocument.h"
#include "model/JointFormulas.h"
#include "model/JointLayout.h"
#include "model/JointSystems.h"
#include "model/Material.h"

bool IsWallJoint(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && system->HasWall();
}

bool IsWallWallJoint(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && system->IsWallWall();
}

namespace {
// Whether the joint's system takes two element boxes in a large clear height.
bool StacksElements(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && system->stacksElements;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Construction, copy and compare

CJoint::CJoint(const ProjectDesign* project) : project_(project) {
  ElementName = GetDefaultElementName(26);
  TakeElement(26);
  const auto& catalog = theDesignContext().QsrsCatalog;
  for (int i = 0; i < 2; ++i)
    if (const QSRS* q = catalog.GetAt(i)) shear_.SetQSRS(i, *q);
}

CJoint::~CJoint() = default;

bool CJoint::operator==(const CJoint& o) const {
  const ShearResult& r = shear_;
  const ShearResult& s = o.shear_;
  return static_cast<const JointInputs&>(*this) == static_cast<const JointInputs&>(o) &&
         layout_.SL800 == o.layout_.SL800 && layout_.StandardLength1200 == o.layout_.StandardLength1200 &&
         ElementName == o.ElementName &&
         shear_.GetSeldA() == o.shear_.GetSeldA() && r.BarCount == s.BarCount && r.BarLineCount == s.BarLineCount &&
         shear_.GetSQ() == o.shear_.GetSQ() && r.BarSQ == s.BarSQ && r.BarS == s.BarS && r.BarDs == s.BarDs &&
         r.BarExtraAs == s.BarExtraAs && shear_.GetBarDsGiven() == o.shear_.GetBarDsGiven() && r.BarValid == s.BarValid;
}

// ---------------------------------------------------------------------------------------
// Setters and plain queries

void CJoint::SetSL800(bool value) {
  layout_.SL800 = value;
  if (value) {
    layout_.StandardLength1200 = false;
    Element.L = 0.8;
  }
}

void CJoint::SetStandardLength1200(bool value) {
  layout_.StandardLength1200 = value;
  if (value) {
    layout_.SL800 = false;
    Element.L = 1.2;
  }
}

double CJoint::GetLeverArmCover() const {
  const auto system = FindJointSystem(GetType());
  return system && system->Has(kDepthFromCv2Face) ? cv2 : cv3;
}

JointLimits CJoint::GetLimits() const {
  const auto system = FindJointSystem(GetType());
  const SystemLimits& limits = system ? system->limits : kLimitsOfNoSystem;
  return {Perp ? limits.minB1Perp : limits.minB1, limits.maxB1, limits.minB2, limits.maxB2,
          limits.minCover, limits.maxCover};
}

bool CJoint::AnchorsInB2() const {
  const auto system = FindJointSystem(GetType());
  if (!system) return false;
  switch (system->anchor) {
    case AnchorMember::kB2UnlessPerp: return !Perp;
    case AnchorMember::kB1UnlessSlabLeft: return false;
    case AnchorMember::kB2: return true;
  }
  return false;
}

bool CJoint::IsAnchoredInB1() const {
  const auto system = FindJointSystem(GetType());
  if (!system) return false;
  switch (system->anchor) {
    case AnchorMember::kB2UnlessPerp: return Perp;
    case AnchorMember::kB1UnlessSlabLeft: return !SlabLeft;
    case AnchorMember::kB2: return false;
  }
  return false;
}

double CJoint::GetAlpha5() const {
  // α5 < 1 takes the transverse pressure p of a direct support across the bars along lbd
  // (EN 1992-1-1, Table 8.2; DIN EN 1992-1-1/NA, 8.4.4 (2)). In wall–slab it holds only while the
  // element is anchored in the supporting wall: with the slab continuing beyond the wall the
  // anchorage lies in that slab, where no support pressure acts, α5 = 1.0 there. (The corbel
  // anchors in the corbel itself whatever lies beyond the wall.)
  const auto system = FindJointSystem(GetType());
  if (!system) return 1.0;
  if (system->family == JointFamily::kWallSlab && !IsAnchoredInB1()) return 1.0;
  return system->alpha5;
}

double ShearShift::Ratio() const {
  if (!applies) return 1.0;
  switch (laid) {
    case Laid::kNone: return PlainRatio();
    case Laid::kWhole: return LaidRatio();
    case Laid::kPart: break;
  }
  const double plain = PlainRatio(), whole = LaidRatio();
  if (!(plain > 0.0) || !(whole > 0.0)) return 0.0;
  const double asked = std::max(load / whole, plainLoad / plain);  // vEd·a_l/z of each part
  return asked > 0.0 ? load / asked : std::min(plain, whole);
}

ShearShift CJoint::GetShearShift(const Montak* element) const {
  ShearShift shift;
  shift.applies = HasSystemTrait(GetType(), kAnchorageShift);
  if (!shift.applies) return shift;
  shift.z = GetLeverArm(element);
  shift.d = GetEffectiveDepth(element, false);
  shift.load = std::fabs(GetDesignShearForce());
  switch (ShearReinfType) {
    case kShearReinfGivenAsw:
    case kShearReinfForMaxResistance: {
      // Reinforcement along the whole joint, its truss at cot θ = 1, where the truss carries
      // the load. A given asw below ρw,min is none (GetShearReinfResistance gives it 0); where
      // the truss does not carry vEd, the concrete alone does (EN 1992-1-1, 6.2.2): a_l = d
      // (6.2.2 (5)), the safe side of a member that needs no reinforcement.
      const double truss = std::min(GetMaxShearResistance(element), GetShearReinfResistance(element, nullptr, false));
      if (!(truss > 0.0) || shift.load > truss) return shift;
      shift.laid = ShearShift::Laid::kWhole;
      shift.cotTheta = GetCotThetaBars();
      return shift;
    }
    case kShearReinfBars:
    case kShearReinfQsr: {
      // What the design laid, from the start of the line over the length where the line
      // exceeds the load it lays above (vRd,c, or less where the bars need the truss's shift);
      // nothing where it laid none.
      if (!(GetLaidAsw() > 0.0)) return shift;
      shift.cotTheta = ShearReinfType == kShearReinfQsr ? GetQsrStrutFactor(element) : GetCotThetaBars();
      const Function line = GetShearLine();
      const double laidLength = line.GetLengthAbove(GetShearLayThreshold(element));
      if (laidLength < line.GetLength() - 1e-9) {
        shift.laid = ShearShift::Laid::kPart;
        shift.plainLoad = line.GetMaxMagnitudeFrom(laidLength);
      } else {
        shift.laid = ShearShift::Laid::kWhole;
      }
      return shift;
    }
    default:
      return shift;  // none laid: a_l = d
  }
}

namespace {
// Good bond of a bar lying horizontal while its member of depth h is concreted, fromTop below
// the member's top (EN 1992-1-1, 8.4.2 (2), Figure 8.2 b) to d)): all bars of a member at most
// 250 mm deep; in a deeper one the bars at most 250 mm above its bottom, and in one deeper than
// 600 mm also those at least 300 mm below its top.
bool GoodBondAt(double h, double fromTop) {
  constexpr double kLengthTolerance = 1e-6;  // m
  return h <= 0.25 + kLengthTolerance || h - fromTop <= 0.25 + kLengthTolerance ||
         (h > 0.6 && fromTop >= 0.3 - kLengthTolerance);
}
}  // namespace

double CJoint::GetTensionBarDepth(const Montak* element) const {
  if (!element) return 0.0;
  double p3 = 0.0;
  const double p2 = GetElementPosition(element, p3);
  // The bar's axis inside its box: the box's wall and half the bar.
  const double inset = (GetElementWidth(element) - element->b) / 2.0 + element->ds / 2.0;
  return HasSystemTrait(GetType(), kDepthFromCv2Face) ? B2 - p3 - inset : p2 + inset;
}

bool CJoint::LapInGoodBond(const Montak* element, LapMember /*member*/) const {
  // Both laps of d and f, and the lap of c and e, lie in a slab of depth B2.
  const auto system = FindJointSystem(GetType());
  if (!system || !system->HasSlab() || !element) return true;
  return GoodBondAt(B2, GetTensionBarDepth(element));
}

bool CJoint::AnchorageInGoodBond(const Montak* element) const {
  // In a slab: that of d and f (the lap in member 1), and that of c and e where the slab lies
  // on both sides of the wall; in the wall it keeps good bond.
  const auto system = FindJointSystem(GetType());
  if (!system || !system->HasSlab() || !element || IsAnchoredInB1()) return true;
  return GoodBondAt(B2, GetTensionBarDepth(element));
}

bool CJoint::HasPoorBond(const Montak* element) const {
  return !AnchorageInGoodBond(element) || !LapInGoodBond(element, LapMember::kFirst) ||
         !LapInGoodBond(element, LapMember::kSecond);
}

bool CJoint::IsMomentJoint(const Montak* element) const {
  const auto system = FindJointSystem(GetType());
  if (!system) return false;
  if (system->Has(kMomentAlways)) return true;
  if (system->Has(kMomentByElement) && (!system->Has(kMomentWhenFixed) || IsFixed()))
    return element ? element->IsMomentType() : true;
  return false;
}

bool CJoint::IsFixed() const {
  const auto system = FindJointSystem(GetType());
  return system && system->takesMoment && std::fabs(my) > 0.00001;
}

bool CJoint::HasCurrentDocument() const { return GetProject().Document != nullptr; }

std::string CJoint::GetReportText(int n) const {
  const JointDocument* doc = GetProject().Document;
  return doc ? doc->GetReportText(n) : std::string();
}

const Material* CJoint::GetConcrete() const { return theDesignContext().FindConcrete(GetProject().ConcreteName); }

const Material* CJoint::GetSteel() const { return theDesignContext().FindReinforcement(GetProject().SteelName); }

const PartialFactors& CJoint::Factors() const { return theDesignContext().Factors; }

int CJoint::DesignCode() const { return theDesignContext().GetDesignSettings().DesignCode; }

namespace {
// Lengths below this are a line without length (m).
constexpr double kNoLineLength = 1e-6;
}  // namespace

Function CJoint::GetShearLine() const {
  Function line = ShearLine;
  // A single value or a constant line stands for the joint's own vEd: before the joints held
  // their own lines, its stored value was the last vEd typed on any system.
  if (line.Type == Function::kValue) line.Value = vz;
  if (line.Type == Function::kConstant) line.LValue = vz;
  if (line.GetLength() > kNoLineLength) return line;
  Function along;
  along.Type = Function::kConstant;
  along.LValue = line.GetMaxValue();
  along.Length = GetLength();
  return along;
}

bool CJoint::ShearLineOverJoint() const { return ShearLine.GetLength() <= kNoLineLength; }

double CJoint::GetDesignShearForce() const { return UsesShearFunction() ? GetShearLine().GetMaxMagnitude() : vz; }

void CJoint::SetShearForce(double v) {
  vz = std::fabs(v);
  ShearLine.ScaleTo(vz);
}

void CJoint::FollowShearLine() {
  if (ShearLine.Type == Function::kLinear || ShearLine.Type == Function::kPoints) vz = ShearLine.GetMaxMagnitude();
}

// ---------------------------------------------------------------------------------------
// Element choice and layout

void CJoint::SelectElement(int /*flag*/, int /*dsIndex*/, int /*eIndex*/) { TakeElement(26); }

bool CJoint::TakeElement(int type) { return TakeElement(type, GetDefaultElementName(type)); }

bool CJoint::TakeElement(int type, const std::string& fallbackName) {
  return TakeElement(type, Element.ds, Element.e, fallbackName);
}

bool CJoint::TakeElement(int type, double ds, double e, const std::string& fallbackName) {
  const Montak* found = FindElement(type, ds, e, Element.GetLs());
  if (!found) found = theDesignContext().FindElementByName(fallbackName, type);
  if (!found) return false;
  const Montak taken = *found;  // found may be the joint's own element
  Element = taken;
  ElementName = taken.GetName();
  // The results of the shear design belong to the element they were designed for.
  if (UsesShearFunction()) DesignShearReinforcement();
  return true;
}

const Montak* CJoint::FindElement(int type, double ds, double e, double lapLength) const {
  // Where the check reads the shear design, each candidate gets its own design on a copy of
  // the joint, which keeps nothing program-wide.
  const std::unique_ptr<CJoint> trial = UsesShearFunction() ? Clone() : nullptr;
  return FindCandidate(type, ds, e, lapLength, trial.get());
}

std::string CJoint::JudgeCandidate(const Montak& candidate, CJoint* trial) const {
  if (!trial) return CheckCandidate(candidate);
  trial->Element = candidate;
  trial->ElementName = candidate.GetName();
  trial->DesignShearReinforcement();
  return trial->CheckCandidate(candidate);
}

const Montak* CJoint::FindCandidate(int type, double ds, double e, double lapLength, CJoint* trial) const {
  const bool ownIsCandidate = Element.MontakType == type;
  const auto& catalog = theDesignContext().ElementCatalog;
  for (int i = catalog.GetCount() - 1; i >= 0; --i) {
    const Montak* m = catalog.GetAt(i);
    if (!m || m->MontakType != type) continue;
    if (std::fabs(m->ds - ds) > 0.001 || std::fabs(m->e - e) > 0.001) continue;
    // The user's own element (with the lengths the input page wrote into it) in place of
    // the catalog element of its name, as long as it still fits.
    const Montak* w = m;
    if (ownIsCandidate && m->GetName() == ElementName && m->Is10dsType() == Element.Is10dsType())
      w = &Element;
    if (IsClearHeightLarge(w)) {
      if (std::fabs(w->B - 0.06) < 0.0001) continue;
    } else if (w->IsEType()) {
      bool outOfRange = false;
      const double height = w->CheckLsRange(lapLength, outOfRange);
      if (outOfRange && std::fabs(w->B - height) > 0.001) continue;
    }
    if (JudgeCandidate(*w, trial) == "OK") return w;
  }
  return nullptr;
}

std::string CJoint::CheckCandidate(const Montak& element) const { return element.CheckLimits(ForElement(), true); }

bool CJoint::LayoutElements() {
  if (!HasCurrentDocument()) return false;
  layout_.LayoutElements(Length);
  return true;
}

void CJoint::Design() {
  LayoutElements();
  DesignShearReinforcement();
}

ShearFacts CJoint::GetShearFacts() const {
  ShearFacts facts;
  facts.kind = ShearReinfType;
  facts.B2 = B2;
  facts.cv2 = cv2;
  facts.cv3 = cv3;
  facts.length = Length;
  facts.sMax = GetMaxShearSpacing();
  facts.sQmax = GetMaxTransverseSpacing();
  facts.qsr = GetProject().QsrOptions;
  facts.concrete = GetConcrete();
  facts.steel = GetSteel();
  return facts;
}

ShearLoads CJoint::GetShearLoads(const Montak* element) const {
  ShearLoads loads;
  loads.line = GetShearLine();
  loads.vEd = GetDesignShearForce();
  loads.vRdc = GetVRdc(element);
  loads.vRdBars = GetShearLayThreshold(element) < loads.vRdc ? GetShearLayThreshold(element) : loads.vRdBars;
  loads.vRdMax = GetMaxShearResistance(element);
  loads.z = GetLeverArm(element);
  loads.cotQsr = GetQsrStrutFactor(element);
  return loads;
}

void CJoint::DesignShearReinforcement() {
  if (ShearReinfType == kShearReinfQsr || ShearReinfType == kShearReinfBars)
    shear_.Keep(shear_.Design(GetShearFacts(), GetShearLoads(&Element), theDesignContext().QsrsCatalog));
}

bool CJoint::ConcreteCarriesShearLine(const Montak* element) const {
  return UsesShearFunction() && ConcreteCarries(GetDesignShearForce(), GetShearLayThreshold(element));
}

namespace {
// The bars are laid a hair before the load reaches what they carry with a_l = d, so that the
// line beyond the reinforcement stays within that limit rather than on it.
constexpr double kLayBeforeBarLimit = 1.0 - 1e-9;
}  // namespace

double CJoint::GetShearLayThreshold(const Montak* element) const {
  return std::min(GetVRdc(element), kLayBeforeBarLimit * GetBarLimitWithoutTruss(element));
}

double CJoint::GetBarLimitWithoutTruss(const Montak* /*element*/) const { return std::numeric_limits<double>::infinity(); }

double CJoint::GetShearReinfLength() const {
  if (!UsesShearFunction()) return 0.0;
  return GetShearLine().GetLengthAbove(GetShearLayThreshold(&Element));
}

double CJoint::GetMinShearReinforcement() const {
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  return concrete && steel ? MinShearReinforcementRatio(*concrete, *steel) : 0.0;
}

bool CJoint::GivenAswBelowMinimum() const {
  return ShearReinfType == kShearReinfGivenAsw && asw < GetMinShearReinforcement() - 1e-12;
}

Pt CJoint::GetShearDiagramOrigin() const {
  const JointDocument* document = GetProject().Document;
  if (!document) return Pt(0.0, 0.0, 0.0);
  // Below the section: y = −(B2/2 + 1.5 sQ + 2.5 f), f the section scale of the document
  return Pt(0.0, -(B2 / 2.0 + 1.5 * GetShearSpacing() + 2.5 * document->GetSectionScale()), 0.0);
}

std::string CJoint::GetNameWithHeight(const std::string& text) const {
  // Clear height in whole mm first (0.18 − 0.035 − 0.035 = 0.10999… is 110 mm), then cut
  // to whole cm.
  const int mm = ClampToInt(std::round((B2 - cv2 - cv3) * 1000.0));
  return text + "-" + std::to_string(mm / 10 * 10);
}

// ---------------------------------------------------------------------------------------
// Surface class and coefficients

int CJoint::UpdateSurfaceType(double ds) const {
  SFType = IsWallWallJoint(GetType()) && ds > 0.0139 ? kSurfaceRough : kSurfaceIndented;
  return SFType;
}

double CJoint::GetAdhesion(const Montak* element) const {
  const double c = GetSurfaceAdhesion(element);
  if (!HasSystemTrait(GetType(), kSmoothBesideBox)) return c;
  const double c1 = GetSmoothAdhesion();
  const double a2 = GetA2(element);
  const double d = GetEffectiveDepth(element, false);
  if (!(d > 0.0)) return c;
  return (d - a2) / d * c + a2 / d * c1;  // the depth beside the box counts as smooth
}

double CJoint::GetSurfaceAdhesion(const Montak* element) const {
  return RoughnessAdhesion(UpdateSurfaceType(ElementDs(element)), nx, Dynamic);
}

double CJoint::GetSmoothAdhesion() const { return RoughnessAdhesion(kSurfaceSmooth, nx, Dynamic); }

double CJoint::GetFriction(const Montak* element) const {
  return RoughnessFriction(UpdateSurfaceType(ElementDs(element)));
}

double CJoint::GetStrengthReduction(const Montak* element) const {
  return RoughnessStrengthReduction(UpdateSurfaceType(ElementDs(element)));
}

// ---------------------------------------------------------------------------------------
// Geometry

double CJoint::GetClearHeight(const Montak* element) const {
  const double delta = Factors().Delta;
  if (element && element->MontakType == 3) return element->b + 2.0 * delta;  // b + 2 Δ
  return B2 - cv2 - cv3 + 2.0 * GetClearHeightAllowance();  // B2 − cv2 − cv3 + 2 Δ
}

double CJoint::GetClearHeightAllowance() const {
  const auto system = FindJointSystem(GetType());
  return system && system->Has(kClearHeightByDelta) ? GetCoverAllowance() : Factors().Delta;
}

bool CJoint::IsClearHeightLarge(const Montak* element) const {
  return StacksElements(GetType()) && GetClearHeight(element) > 0.284999;
}

bool CJoint::IsElementTypeAllowed(const Montak* element) const {
  if (!element) return false;
  const int code = element->MontakType;
  const auto system = FindJointSystem(GetType());
  if (system && system->Has(kBoxesAtCovers)) return code != 3;
  if (StacksElements(GetType())) return code == 23 || code == 24 || code == 47 || code == 48;
  return false;
}

double CJoint::GetCentredElementPosition(const Montak* element, double& second) const {
  const double w = GetElementWidth(element);
  double p1 = std::max(GetMinElementCover2(element), (cv2 - cv3) / 2.0 + (B2 - w) / 2.0);
  double p2 = B2 - w - p1;
  const double m = GetMinElementCover3(element);
  if (m > p2) {
    p2 = m;
    p1 = B2 - w - m;
  }
  second = p2;
  return p1;
}

double CJoint::GetElementPosition(const Montak* element, double& second) const {
  second = 0.0;
  if (!element) return 0.0;
  const auto system = FindJointSystem(GetType());
  const bool box3 = element->MontakType == 3;
  const double w = GetElementWidth(element);
  if (system && system->Has(kBoxesAtCovers)) {
    if (box3) return GetCentredElementPosition(element, second);
    second = cv3 - GetCoverAllowance();
    return cv2 - GetCoverAllowance();
  }
  if (StacksElements(GetType()) && IsClearHeightLarge(element)) {
    if (box3) return GetCentredElementPosition(element, second);
    const double x = GetClearHeightAllowance();
    // Two boxes one above the other: the shift s centres them in the clear heights
    // between the box sizes.
    const double h = GetClearHeight(element);
    double s = 0.0;
    if (h > 0.276251 && h < 0.307999)
      s = (h - 0.27625) / 2.0;
    else if (h > 0.357501 && h < 0.377999)
      s = (h - 0.3575) / 2.0;
    second = cv3 - x + s;
    return cv2 - x + s;
  }
  if (system && system->Has(kElementByDepth)) {
    // p2 = B2 − d − ds/2 − Δ, p1 = B2 − p2 − w
    const double d = GetEffectiveDepth(element, false);
    second = B2 - d - element->ds / 2.0 - Factors().Delta;
    return B2 - second - w;
  }
  if (system) return GetCentredElementPosition(element, second);
  second = (B2 - w) / 2.0;
  return second;
}

double CJoint::GetElementEccentricity(const Montak* element) const {
  double second = 0.0;
  const double first = GetElementPosition(element, second);
  return second - first;
}

double CJoint::GetElementLevelPlusHA(const Montak* element) const {
  double second = 0.0;
  return GetElementPosition(element, second) + hA;
}

double CJoint::GetMinElementCover2(const Montak* element) const { return cv2 - Factors().Delta; }

double CJoint::GetMinElementCover3(const Montak* element) const { return cv3 - Factors().Delta; }

double CJoint::GetReducedCover(double cv) const { return std::max(cv - GetCoverAllowance(), 0.015); }

double CJoint::GetElementWidth(const Montak* element) const {
  if (!element) return 0.0;
  return element->MontakType == 3 ? element->b + 0.025 : element->B;
}

double CJoint::GetElementWidth2(const Montak* element) const { return GetElementWidth(element); }

double CJoint::GetEffectiveDepth(const Montak* element, bool toCoverLayer) const {
  if (!element) return 0.0;
  if (toCoverLayer) return B2 - element->ds / 2.0 - std::max(cv2, cv3);  // B2 − ds/2 − max(cv2, cv3)
  return B2 - (B2 - element->b) / 2.0 - element->ds / 2.0;              // B2 − (B2 − b)/2 − ds/2
}

double CJoint::GetLeverArm(const Montak* element) const {
  if (!element) return 0.0;
  // z = min(d − cv − 30 mm + a1, 0.9 d), in m
  const double d = GetEffectiveDepth(element, false);
  return std::min(d - GetLeverArmCover() - 0.03 + GetLeverArmA1(element), 0.9 * d);
}

double CJoint::GetLeverArmA1(const Montak* element) const {
  if (!element || !HasSystemTrait(GetType(), kLeverArmPlusA1)) return 0.0;
  double p3 = 0.0;
  GetElementPosition(element, p3);
  return p3;
}

double CJoint::GetHMax(const Montak* element) const { return element ? element->hmax : 0.0; }

double CJoint::GetAvailableAnchorage(const Montak* element) const { return element ? element->GetH() : 0.0; }

double CJoint::GetAvailableLapLength(const Montak* element) const { return element ? element->GetLs() : 0.0; }

const ProjectDesign& DefaultProjectDesign() {
  static const ProjectDesign defaults;
  return defaults;
}
