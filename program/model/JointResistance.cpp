// The resistances and limits that all joint systems share (EN 1992-1-1, 6.2), and the
// bending of the slab connections.
#include <algorithm>
#include <cmath>

#include "base/Constants.h"
#include "model/DesignSettings.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/Material.h"

namespace {

// The lowest normal force any joint takes, kN/m (a tension of 500 kN/m).
constexpr double kNormalForceFloor = -500.0;

}  // namespace

// ---------------------------------------------------------------------------------------
// Material-dependent values

double CJoint::GetSizeFactor(const Montak* element) const {
  if (!element) return 0.0;
  return SizeFactor(GetEffectiveDepth(element, false));  // k = min(1 + √(0.2/d), 2)
}

double CJoint::GetKappa1(const Montak* element) const { return Kappa1(GetEffectiveDepth(element, false)); }

double CJoint::GetVMin(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!concrete) return 0.0;
  // v_min = κ1 / γc · k^1.5 · fck^0.5, in N/mm²
  return MinShearStress(GetKappa1(element), Factors().GammaC, GetSizeFactor(element), concrete->Fck);
}

double CJoint::GetReinforcementRatio(const Montak* element) const {
  if (!element) return 0.0;
  // ρ = 2 as / w; boxes at the covers widen w by their distances from the faces
  double w = GetElementWidth2(element);
  if (HasSystemTrait(GetType(), kBoxesAtCovers)) {
    double p2 = 0.0;
    const double p1 = GetElementPosition(element, p2);
    if (p1 > 0.04999) w += p1;
    if (p2 > 0.04999) w += p2;
  }
  if (!(w > 0.0)) return 0.0;
  return 2.0 * element->GetAs() / w;
}

double CJoint::GetNormalStress(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (IsCorbelSystem(GetType()) || !concrete || std::fabs(nx) < 1e-9) return 0.0;
  // σ0 = nx / B2 under compression, nx / element width under tension (kN/m · 0.001 / m = N/mm²)
  const double width = nx > 0.0 ? B2 : GetElementWidth2(element);
  if (!(width > 0.0)) return 0.0;
  const double sigma0 = nx * 0.001 / width;
  return std::min(sigma0, 0.6 * concrete->GetFcd());  // σcp = min(σ0, 0.6 fcd), EN 1992-1-1, 6.2.5 (1)
}

double CJoint::GetRequiredSteelStress(const Montak* element, double force) const {
  if (!element) return 0.0;
  const double as = element->GetAs();
  if (!(as > 0.0)) return 0.0;
  return force * 0.001 / 0.9 / as;  // σs = v / (0.9 as), N/mm²
}

double CJoint::GetAlpha1(bool flag, const Montak* element) const {
  return element ? element->GetAlpha1(flag) : 1.0;
}

// ---------------------------------------------------------------------------------------
// Concrete shear resistances

bool CJoint::UsesResistanceK(const Montak* element) const {
  if (element) return HasResistanceK(element);
  return HasSystemTrait(GetType(), kResistanceK) && ShearReinfType == kShearReinfNone && SFType == kSurfaceSmooth;
}

bool CJoint::HasResistanceK(const Montak* element) const {
  if (!HasSystemTrait(GetType(), kResistanceK)) return false;
  if (!element || ShearReinfType != kShearReinfNone) return false;
  // Only a smooth surface leaves the load to spread from the box; the class
  // derived from the bars is never smooth, so this stays off as the product rules have it.
  if (UpdateSurfaceType(element->ds) != kSurfaceSmooth) return false;
  double p3 = 0.0;
  const double p2 = GetElementPosition(element, p3);
  return element->t >= 0.01999 && 10.0 * element->t - 0.0001 <= p2 + hA && p3 >= 0.01999 &&
         5.0 * B2 - 0.0001 <= Length;
}

double CJoint::GetConcreteShearResistance(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!concrete || !element) return 0.0;
  const PartialFactors& f = Factors();
  const double fck = concrete->Fck;
  const double fcd = concrete->GetFcd();
  const double c = GetAdhesion(element);
  const double sigma = GetNormalStress(element);
  if (DesignCode() == kDesignCodeSia) {
    if (ShearReinfType == kShearReinfNone) {
      // SIA without shear reinforcement (experimental): τcd = 0.3 fctm / γc over the depth
      // B − Δ − ds/2 of the element, with the surface factor 2c as for Eurocode.
      const double depth = element->B - f.Delta - element->ds / 2.0;
      if (!(f.GammaC > 0.0)) return 0.0;
      return 0.3 * concrete->GetFctm() / f.GammaC * 2.0 * c * depth * 1000.0;
    }
    // SIA with shear reinforcement: 0.8 fcd · min(B, z) · 0.55 · 0.5
    return 0.8 * fcd * std::min(element->B, GetLeverArm(element)) * 0.55 * 0.5 * 1000.0;
  }
  if (ShearReinfType == kShearReinfNone) {
    // vRd,c = (0.15/γc · k · (100 ρ fck)^⅓ + 0.12 σcp) · 2c · d (EN 1992-1-1, 6.2.2 (1),
    // Eq. (6.2a), with CRd,c = 0.15/γc and k1 = 0.12 of DIN EN 1992-1-1/NA where EN 1992-1-1
    // recommends 0.18/γc and 0.15); 2c stands for c / 0.5, the share of a monolithic member's
    // resistance that the joint's surface keeps (DBV guideline on rebent reinforcement,
    // DBV-Merkblatt "Rückbiegen von Betonstahl")
    const double d = GetEffectiveDepth(element, false);
    const double stress = ConcreteShearStress(f.GammaC, GetSizeFactor(element), GetReinforcementRatio(element), fck);
    return (stress + 0.12 * sigma) * 2.0 * c * d * 1000.0;
  }
  // vRd,c = 0.48 · fck^⅓ · c · (1 − 1.2 σcp / fcd) · z (VRd,cc of DIN EN 1992-1-1/NA, 6.2.3 (2),
  // Eq. (6.7bDE))
  return ReinforcedConcreteShearStress(fck, c, sigma, fcd) * GetLeverArm(element) * 1000.0;
}

double CJoint::GetMinConcreteShearResistance(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!concrete || !element) return 0.0;
  // vRd,c,min = (v_min + 0.12 σcp) · 2c · d (EN 1992-1-1, 6.2.2 (1), Eq. (6.2b), k1 = 0.12)
  const double d = GetEffectiveDepth(element, false);
  const double c = GetAdhesion(element);
  return (GetVMin(element) + 0.12 * GetNormalStress(element)) * 2.0 * c * d * 1000.0;
}

double CJoint::GetVRdc(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!concrete || !element) return 0.0;
  // vRd,c = max(0.15/γc · k · (100 ρ fck)^⅓ + 0.12 σcp, v_min + 0.12 σcp) · 2c · d (EN 1992-1-1,
  // 6.2.2 (1), Eq. (6.2a) and (6.2b), with the values of DIN EN 1992-1-1/NA): the resistance of
  // the plain check, with the joint surface's share 2c = c / 0.5, whatever shear kind is
  // chosen. The member's own vRd,c (without 2c) would let the design lay nothing where the
  // joint's concrete does not carry the load.
  const double d = GetEffectiveDepth(element, false);
  const double sigma = GetNormalStress(element);
  const double stress = ConcreteShearStress(Factors().GammaC, GetSizeFactor(element),
                                            GetReinforcementRatio(element), concrete->Fck);
  return std::max(stress + 0.12 * sigma, GetVMin(element) + 0.12 * sigma) * 2.0 * GetAdhesion(element) * d * 1000.0;
}

double CJoint::GetResistanceK(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!element || !concrete || !HasResistanceK(element)) return 0.0;
  const PartialFactors& f = Factors();
  if (!(f.GammaC > 0.0)) return 0.0;
  // vRd.c.K = t / tan 35° · 0.75 · αct · fctk / γc
  const double angle = DegToRad(GetLoadSpreadAngle());
  return element->t / std::tan(angle) * 0.75 * f.AlphaCT * concrete->GetFctk() / f.GammaC * 1000.0;
}

double CJoint::GetMaxShearResistance(const Montak* element) const {
  const Material* concrete = GetConcrete();
  if (!concrete || !element) return 0.0;
  const bool corbel = IsCorbelSystem(GetType());
  const double nu = concrete->GetNu(corbel);
  const double z = std::max(0.0, GetLeverArm(element));  // a section without a lever arm carries nothing
  const double fcd = concrete->GetFcd();
  // vRd,max = ν fcd z / (cot θ + tan θ) = 0.5 ν fcd z with cot θ = 1 (EN 1992-1-1, 6.2.3 (3),
  // Eq. (6.9), αcw = 1), of which 0.3 is taken; the corbel with its own ν.
  if (corbel) return nu * 0.15 * z * fcd * 1000.0;  // ν · 0.15 · z · fcd
  return nu * kJointShareOfMaxShear * fcd * z * 0.5 * 1000.0;  // 0.3 vRd,max = ν · 0.3 · fcd · z · 0.5
}

// ---------------------------------------------------------------------------------------
// Shear reinforcement, bar force, normal force

double CJoint::GetShearReinfResistance(const Montak* element, const QSRS* shearElement, bool provided) const {
  if (ShearReinfType == kShearReinfNone) return 0.0;
  const Material* steel = GetSteel();
  if (!steel) return 0.0;
  const double z = std::max(0.0, GetLeverArm(element));  // a section without a lever arm carries nothing
  const double fyd = steel->GetFyd();
  const JointShearDesign& shear = Shear();
  switch (ShearReinfType) {
    case kShearReinfGivenAsw:
      // Below ρw,min it is no shear reinforcement (DIN EN 1992-1-1/NA, 9.3.2 (2)).
      if (GivenAswBelowMinimum()) return 0.0;
      return asw * fyd * z * 1000.0;  // vRd,asw = asw · fyd · z (EN 1992-1-1, 6.2.3 (3), Eq. (6.8), cot θ = 1)
    case kShearReinfBars: {
      // Without a valid bar design there is no reinforcement to resist anything.
      if (!shear.BarValid) return 0.0;
      double a = 0.0;
      if (provided) {
        if (shear.BarS > 0.00001 && shear.BarSQ > 0.00001) a = BarShearArea(shear.BarDs, shear.BarS, shear.BarSQ);
      } else {
        a = GetRequiredAsw(element, nullptr, false);
      }
      return std::max(0.0, a) * fyd * z * 1000.0;  // kAswAboveMaxResistance provides nothing
    }
    case kShearReinfForMaxResistance:
      return GetMaxShearResistance(element);  // sized for vRd,max
    case kShearReinfQsr: {
      if (!shear.QsrValid) return 0.0;  // no valid QSR design: nothing resists
      const double a = GetRequiredAsw(element, shearElement, false);
      if (std::fabs(a) < 0.00001) return 0.0;
      const double cot = GetQsrStrutFactor(element);
      if (provided) return shear.GetQSRS(0)->GetShearResistance(cot, z, fyd);
      return std::max(0.0, a) * fyd * z * cot * 1000.0;  // asw · fyd · z · cot θ, Eq. (6.8)
    }
    default:
      return 0.0;
  }
}

double CJoint::GetBarForceResistance(const Montak* element) const {
  const Material* steel = GetSteel();
  if (!steel || !element) return 0.0;
  return steel->GetFydRed() * element->GetAs() * 1000.0;  // fyd.red · as
}

double CJoint::GetMaxShearSpacing() const { return std::min(0.7 * B2, 0.3); }

double CJoint::GetMaxTransverseSpacing() const { return std::min(B2, 0.8); }

double CJoint::GetMaxNormalForce() const {
  const Material* concrete = GetConcrete();
  if (!concrete) return 100.0;
  return 0.2 * concrete->GetFcd() * B2 * 1000.0;  // nx.Ed.max = 0.2 fcd B2
}

double CJoint::GetMinNormalForce(const Montak* element) const {
  // nx.Ed.min = max(−500, −vRd.h, −vRd.ls), the anchorage and the lap as they carry a tension
  // across the joint: the shear's shift a_l of the slab systems takes no part in it (z/a_l taken
  // off; a section without a lever arm is given none). In the slab systems it is the tension the
  // bars carry alone, −r·fyd.red·as: the limit of the input, which lowers a typed tension the
  // least. The shear and the moment drawing on the same bars are judged with the tension in
  // the bars' force F_E (GetBarTension, EN 1992-1-1, Eq. (9.3)), never by a limit that would
  // lower the tension further.
  const double shift = GetShearShift(element).Ratio();
  if (!(shift > 0.0)) return 0.0;
  return std::max({kNormalForceFloor, -GetAnchorageResistance(element) / shift, -GetLapResistance(element) / shift});
}

double CJoint::GetLowestNormalForce(const Montak* element) const {
  // nx.Ed.min falls as nx rises (compression raises the resistances it rests on; the
  // cohesion of the surface is lost under any tension), so nx − nx.Ed.min(nx) rises with nx:
  // it is at most 0 at the floor of nx.Ed.min and at least 0 at nx = 0, where the
  // resistances are not negative. The lowest nx that holds is found by halving between them.
  constexpr double kSettled = 1e-9;  // kN/m
  const std::unique_ptr<CJoint> trial = Clone();
  const auto holds = [&](double nx) {
    trial->nx = nx;
    return nx >= trial->GetMinNormalForce(element);
  };
  double lower = kNormalForceFloor, upper = 0.0;
  if (holds(lower)) return lower;
  if (!holds(upper)) return GetMinNormalForce(element);
  while (upper - lower > kSettled) {
    const double middle = 0.5 * (lower + upper);
    (holds(middle) ? upper : lower) = middle;
  }
  return upper;
}

double CJoint::GetUtilisation(const Montak* element, int kFlag, int barFlag) const { return 0.0; }

double CJoint::GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const { return 0.0; }

double CJoint::GetSectionUtilisation(const Montak* element, int kFlag, int barFlag) const {
  return Utilisation(GetDesignShearForce(), GetGoverningResistance(element, kFlag, barFlag), 1e-5);
}

double CJoint::GetBarLimitRatio(const Montak* element, bool flag) const {
  if (!element || !GetConcrete() || !GetSteel()) return 0.0;
  // q = vRd / vRd.ls or vRd / vRd.h
  const double limit = flag ? GetLapResistance(element) : GetAnchorageResistance(element);
  return RatioOfLimit(GetGoverningResistance(element, kWithResistanceK, kRequiredReinforcement), limit);
}

double CJoint::GetResistance(int index, const Montak* element, bool barFlag) const { return 0.0; }

double CJoint::GetInterfaceResistance(const Montak* element, double factor) const { return 0.0; }

double CJoint::GetMaxInterfaceResistance(const Montak* element, double factor) const { return 0.0; }

// ---------------------------------------------------------------------------------------
// Bending of the slab connections

double CJoint::GetBendingFactor(const Montak* element, double& available, double& required,
                                double& extra) const {
  available = 1.0;
  required = 0.0;
  extra = 0.0;
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!element || !concrete || !steel) return 1.0;
  const JointSystemCode t = GetType();
  const auto system = FindJointSystem(t);
  const double ls = element->GetLs();
  const bool hookInSlab = system && system->Has(kHookInSlab) && IsFixed() && !SlabLeft;
  const double a = hookInSlab ? std::min(ls, element->GetHook()) : std::min(ls, GetAvailableAnchorage(element));
  // The length the bars need is the one vRd.ls and vRd.h take: at least the minimum lap
  // length l0,min (EN 1992-1-1, 8.7.3 (1) (8.11)) and anchorage length lb,min (8.4.4 (1) (8.6)).
  const double r = LapsBars(t) ? Bonds().GetRequiredLapLength(*element, 1.0, LapInGoodBond(element, LapMember::kSecond))
                               : Bonds().GetRequiredAnchorageLength(*element, 1.0, 1.0, AnchorageInGoodBond(element));
  available = a;
  required = r;
  // An available length of nothing or less counts as 0.00001 m, so the factor grows
  // instead of turning negative.
  return std::max(1.0, r / std::max(a, 0.00001));
}

double CJoint::GetMomentResistance(const Montak* element) const {
  const auto system = FindJointSystem(GetType());
  const int sign = system ? system->MomentSign() : 0;
  if (sign == 0 || !element) return 0.0;
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!concrete || !steel) return 0.0;
  const PartialFactors& f = Factors();
  if (!(f.GammaC > 0.0)) return 0.0;
  const double d = GetEffectiveDepth(element, false);
  const double fcd = concrete->GetFcd();  // fcd' = αcc fck / γc
  double available = 0.0, required = 0.0, extra = 0.0;
  const double D = GetBendingFactor(element, available, required, extra);
  if (std::max(10.0 * element->ds, 0.3 * required) > available || D < 1e-9) return 0.0;
  if (!(d > 0.0) || !(fcd > 0.0)) return 0.0;
  const double F = element->GetAs() * steel->GetFydRed() / D;  // bar force over the length factor
  const double omega = F / (fcd * d);                            // ω = F / (fcd' d)
  // m = (1 − (1 − ω)²) / 2 · d² · fcd' − 0.02, in kNm/m
  const double m = RectangularBlockMoment(omega, d, fcd) - 0.02;
  if (!(m > 0.0)) return 0.0;  // no resistance: never a resistance of the other sign
  return sign > 0 ? m : -m;
}

double CJoint::GetMomentUtilisation(const Montak* element) const {
  if (std::fabs(my) < 0.00001) return 0.0;
  const double resistance = GetMomentResistance(element);
  if (std::fabs(resistance) <= 0.00001) return kFailedUtilisation;
  const double u = my / resistance;
  // A moment against the direction the element resists is not carried.
  return u >= 0.0 ? u : kFailedUtilisation;
}

double CJoint::DesignBending(const Montak* element, double& as2Cm2PerM, double& muEds, double& nuEd,
                             double& x, double& omega) const {
  as2Cm2PerM = muEds = nuEd = x = omega = 0.0;
  if (!element) return 0.0;
  double N = -nx;  // tension positive
  const double M = GetMomentResistance(element);
  if (std::fabs(N) < 0.00001 && std::fabs(M) < 0.00001) return 0.0;
  const Material* concrete = GetConcrete();
  const Material* steel = GetSteel();
  if (!concrete || !steel) return 0.0;
  const PartialFactors& f = Factors();
  const double fck = concrete->Fck;
  const double zs = (element->b - element->ds) / 2.0;
  const double d = GetEffectiveDepth(element, false);
  const double fcd = fck / f.GammaC * f.AlphaCC;  // fcd' = fck / γc · αcc
  const double fydRed = steel->GetFydRed();
  const double B = element->B;
  if (!(zs > 0.0) || !(d > 0.0) || !(fcd > 0.0) || !(fydRed > 0.0) || !(B > 0.0)) {
    as2Cm2PerM = kSectionNotDesignable;  // no section to design: never "no reinforcement needed"
    return kSectionNotDesignable;
  }

  nuEd = RelativeNormalForce(N, B, f.AlphaCC, fck, f.GammaC);
  const double xiLim = LimitCompressionZoneRatio(fck);
  const double e = std::fabs(N) > 1e-9 ? M / N : 2.0 * zs;
  double as1Cm2PerM = 0.0;
  if (N >= 0.0 && std::fabs(e) <= zs) {
    // Tension with small eccentricity: both layers in tension
    as2Cm2PerM = TensionLayerAreaCm2PerM(zs, -e, N, fydRed);
    as1Cm2PerM = TensionLayerAreaCm2PerM(zs, e, N, fydRed);
  } else {
    const double MEds = MomentAboutTensionLayer(M, N, zs);
    if (MEds < 0.0) N = -N;
    muEds = RelativeMoment(MEds, d, fcd);  // fcd' holds αcc
    if (muEds <= LimitRelativeMoment(xiLim, f.AlphaCC)) {
      omega = MechanicalReinforcementRatio(muEds);
      as2Cm2PerM = 0.0;
      as1Cm2PerM = BendingTensionAreaCm2PerM(omega, fcd, d, N, fydRed);
      x = CompressionZoneDepth(omega, d);
    } else {
      as1Cm2PerM = as2Cm2PerM = kSectionNotDesignable;
    }
    if (x / d > 0.5001) as1Cm2PerM = as2Cm2PerM = kSectionNotDesignable;
  }
  // The length factor of the bars; a section that cannot be designed keeps its mark.
  double available = 0.0, required = 0.0, extra = 0.0;
  const double D = GetBendingFactor(element, available, required, extra);
  const double asMaxCm2PerM = MaxReinforcementAreaCm2PerM(B);
  for (double* as : {&as1Cm2PerM, &as2Cm2PerM}) {
    if (*as == kSectionNotDesignable) continue;
    *as *= D;
    if (*as > asMaxCm2PerM) *as = kSectionNotDesignable;
  }
  return as1Cm2PerM;
}

// ---------------------------------------------------------------------------------------
// Shear reinforcement required

double CJoint::GetQsrStrutFactor(const Montak* element) const {
  // The rule holds for members 0.2 to 0.4 m thick; d to the layer at the cover.
  if (B2 <= 0.4001 && B2 >= 0.1999) return QsrStrutFactor(GetEffectiveDepth(element, true));
  return 1.0;
}

double CJoint::GetRequiredAsw(const Montak* element, const QSRS* shearElement, bool provided) const {
  switch (ShearReinfType) {
    case kShearReinfNone:
      return 0.0;
    case kShearReinfGivenAsw:
      return asw;
    case kShearReinfBars:
    case kShearReinfForMaxResistance:
    case kShearReinfQsr:
      break;
    default:
      return 0.0;
  }
  const Material* steel = GetSteel();
  if (!steel) return 0.0;
  const double z = GetLeverArm(element);
  const double fyd = steel->GetFyd();
  if (ShearReinfType == kShearReinfForMaxResistance) {
    // asw = vRd,max / (z fyd): sized for the maximum shear resistance
    if (!(z * fyd > 0.0)) return kAswAboveMaxResistance;
    return GetMaxShearResistance(element) * 0.001 / (z * fyd);
  }
  // None where the concrete carries vEd and the bars their force without the truss's shift
  // (also above 0.3 vRd,max, which bounds the truss only); above 0.3 vRd,max no reinforcement
  // carries it.
  const double vEd = GetDesignShearForce();
  if (ConcreteCarries(vEd, GetShearLayThreshold(element))) return 0.0;
  if (vEd > std::fabs(GetMaxShearResistance(element))) return kAswAboveMaxResistance;
  const JointShearDesign& shear = Shear();
  if (ShearReinfType == kShearReinfQsr && shearElement) {
    if (provided && shear.QsrValid) {
      if (!(shearElement->sQ > 0.0)) return 0.0;
      return shearElement->GetAreaPerLength(GetQsrStrutFactor(element)) / shearElement->sQ;
    }
  } else if (provided && shear.BarValid) {
    if (!(shear.BarS > 0.00001) || !(shear.BarSQ > 0.00001)) return 0.0;
    return BarShearArea(shear.BarDs, shear.BarS, shear.BarSQ);
  }
  // asw = vEd / (z · cot θ · fyd): EN 1992-1-1, 6.2.3 (3), Eq. (6.8) solved for Asw / s
  const double cot = ShearReinfType == kShearReinfQsr ? GetQsrStrutFactor(element) : 1.0;
  if (!(z * fyd > 0.0)) return kAswAboveMaxResistance;
  return vEd * 0.001 / (z * cot * fyd);
}
