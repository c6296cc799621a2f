#include "model/JointWWA.h"

#include <algorithm>
#include <cmath>

#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/Material.h"

CJointWWA::CJointWWA(const ProjectDesign* project) : CJoint(project) { CJointWWA::SelectElement(0, -1, -1); }

void CJointWWA::SelectElement(int flag, int /*dsIndex*/, int /*eIndex*/) {
  TakeElement(Perp ? (flag != 0 ? 6 : 11) : 26);
}

double CJointWWA::MinElementCover(const Montak* element, double cv) const {
  const double delta = Factors().Delta;
  const double ds = ElementDs(element);
  const double c = std::max(3.0 * ds, 0.03) - delta;  // max(3 ds, 30 mm) − Δ
  if (Perp) return std::max(c, cv - delta);
  return std::max(c, GetReducedCover(cv));  // cv − δ, at least 15 mm
}

double CJointWWA::GetMinElementCover2(const Montak* element) const { return MinElementCover(element, cv2); }

double CJointWWA::GetMinElementCover3(const Montak* element) const { return MinElementCover(element, cv3); }

double CJointWWA::GetMaxB2ForElement(const Montak* element) const {
  if (!element) return GetLimits().maxB2;
  // r = w + cv2 + cv3 − 2 Δ + 2 (min(4 ds, 50 mm) + ds) + 0.1 mm
  const double ds = element->ds;
  const double r = GetElementWidth(element) + cv2 + cv3 - 2.0 * Factors().Delta +
                   2.0 * (std::min(4.0 * ds, 0.05) + ds) + 0.0001;
  return r < GetLimits().maxB2 ? r : GetLimits().maxB2;
}

double CJointWWA::GetHMax(const Montak* element) const {
  const double h = Element.hmax;
  return Perp ? std::min(h, B1 - cv1) : h;
}

double CJointWWA::GetAvailableAnchorage(const Montak* element) const {
  if (!element) return 0.0;
  // h − t, 10 mm less for the types whose bars start lower in the box
  const double h = element->hist - element->t;
  return element->IsAnchorReducedType() ? h - 0.01 : h;
}

double CJointWWA::GetUtilisation(const Montak* element, int kFlag, int barFlag) const {
  return Utilisation(vz, GetGoverningResistance(element, kFlag, barFlag), 1e-9);
}

double CJointWWA::GetGoverningResistance(const Montak* element, int /*kFlag*/, int /*barFlag*/) const {
  if (!element) return 0.0;
  return std::min({GetInterfaceResistance(element, 1.0), GetMaxInterfaceResistance(element, 1.0),
                   GetAnchorageResistance(element), GetLapResistance(element)});
}

double CJointWWA::GetInterfaceResistance(const Montak* element, double factor) const {
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!concrete || !steel) return 0.0;
  const double rho = GetReinforcementRatio(element);
  const double sigma = GetNormalStress(element);
  const double c = GetAdhesion(element);  // c, μ and ν of one surface class, by the bars
  const double mu = GetFriction(element);
  // vRdi = (c fctd + μ σn + ρ f fyd.red (1.2 μ sin α + cos α)) bi
  return InterfaceShearResistance(c, concrete->GetFctd(), mu, sigma, rho, std::min(1.0, factor), steel->GetFydRed(),
                                  GetElementWidth2(element));
}

double CJointWWA::GetMaxInterfaceResistance(const Montak* element, double /*factor*/) const {
  const Material* concrete = GetConcrete();
  if (!concrete) return 0.0;
  const double nu = GetStrengthReduction(element);
  return MaxInterfaceShearResistance(nu, concrete->GetFcd(), GetElementWidth2(element));  // vRdi.max = 0.5 ν fcd bi
}

double CJointWWA::GetAnchorageResistance(const Montak* element) const {
  if (!element || !GetConcrete() || !GetSteel()) return 0.0;
  // vRdi with the steel term scaled by r of the anchorage (none below lb,min)
  return GetInterfaceResistance(element, GetAnchorageTerms(element).ratio);
}

BondLengthTerms CJointWWA::GetAnchorageTerms(const Montak* element) const {
  if (!element || !GetConcrete() || !GetSteel()) return {};
  return Bonds().GetAnchorageTerms(*element, GetAlpha1(true, element), GetAlpha5(), GetAvailableAnchorage(element));
}

double CJointWWA::GetLapResistance(const Montak* element) const {
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!element || !concrete || !steel) return 0.0;
  // vRdi with the steel term scaled by r of the lap (none below l0,min)
  return GetInterfaceResistance(element, GetLapTerms(element, LapMember::kSecond).ratio);
}

BondLengthTerms CJointWWA::GetLapTerms(const Montak* element, LapMember /*member*/) const {
  if (!element || !GetConcrete() || !GetSteel()) return {};
  // l0 in good bond, at least l0,min; r = min(1, ls / l0)
  return Bonds().GetLapTerms(*element, GetAlpha1(false, element), true, GetAvailableLapLength(element));
}

double CJointWWA::GetRequiredRatioFactor(const Montak* element, bool /*flag*/) const {
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!concrete || !steel) return 0.0;
  const double rho = GetReinforcementRatio(&Element);
  const double sigma = GetNormalStress(element);
  const double c = GetAdhesion(element);
  const double mu = GetFriction(element);
  const double bi = GetElementWidth2(element);
  const double steelTerm = InterfaceSteelFactor(mu) * steel->GetFydRed() * rho;
  if (!(bi > 0.0) || !(steelTerm > 0.0)) return 0.0;
  // r = (vRdi.max / bi − c fctd − μ σn) / ((1.2 μ sin α + cos α) fyd.red ρ)
  const double r = (GetMaxInterfaceResistance(element, 1.0) / (bi * 1000.0) - c * concrete->GetFctd() - mu * sigma) /
                   steelTerm;
  return std::clamp(r, 0.0, 1.0);
}

double CJointWWA::GetResistance(int index, const Montak* element, bool /*barFlag*/) const {
  switch (index) {
    case kResistanceFirst: return GetMaxInterfaceResistance(element, 1.0);
    case kResistanceSecond: return GetInterfaceResistance(element, 1.0);
    case kResistanceAnchorage: return GetAnchorageResistance(element);
    case kResistanceLap: return GetLapResistance(element);
    case kResistanceGoverning: return GetGoverningResistance(element, kWithResistanceK, kRequiredReinforcement);
    default: return 0.0;
  }
}

// ---------------------------------------------------------------------------------------
// The system's row in the registry: its factory and the element types its pages offer.

template <>
std::unique_ptr<CJoint> MakeJointOf<CJointWWA>(const ProjectDesign* project) {
  return std::make_unique<CJointWWA>(project);
}

namespace {

ElementTypeList TypeList(const ElementTypeFlags& f) {
  if (!f.perp) return {{"T26"}, 0};
  return {{"T11", "T06"}, f.type == 6 ? 1 : 0};
}
int TypeCode(const ElementTypeFlags& f, bool smooth, int k) {
  if (!f.perp) return smooth ? 25 : 26;
  if (smooth) return k == 1 ? 10 : 0;
  return k == 1 ? 6 : 11;
}
ElementTypeList PageTypeList(const ElementTypeFlags& f) {
  if (!f.perp) return {{}, 0};
  return {{"T11", "T06"}, f.type == 6 ? 1 : 0};
}
int PageTypeCode(const ElementTypeFlags& f, bool rough, int l) {
  if (f.perp) return rough ? (l == 1 ? 6 : 11) : (l == 1 ? 10 : 0);
  return rough ? 26 : 25;
}

}  // namespace

const ElementTypeRules kElementTypesWWA = {&TypeList, &TypeCode, &PageTypeList, &PageTypeCode};
