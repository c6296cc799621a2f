#include "model/JointWSE.h"

#include "model/PartialFactors.h"

CJointWSE::CJointWSE(const ProjectDesign* project) : CJointWSC(project) { CJointWSE::SelectElement(0, -1, -1); }  // keeps the wall–slab option of case c

void CJointWSE::SelectElement(int flag, int /*dsIndex*/, int /*eIndex*/) {
  const bool large = IsClearHeightLarge(nullptr);
  const bool moment = IsFixed();
  int type = 0;
  if (SlabLeft) {
    if (large)
      type = moment ? 23 : (flag == 0 ? 24 : 3);
    else
      type = flag == 0 ? 26 : flag == 1 ? 11 : 6;
  } else if (moment) {
    type = large ? (flag == 0 ? 48 : 47) : (flag == 0 ? 32 : 6);
  } else {
    type = large ? (flag == 0 ? 24 : 3) : (flag == 0 ? 11 : 6);
  }
  TakeSlabElement(type);
}

double CJointWSE::GetEffectiveDepth(const Montak* element, bool /*toCoverLayer*/) const {
  if (!element) return 0.0;
  double p3 = 0.0;
  const double p2 = GetElementPosition(element, p3);
  // The box below the slab's top by hA: d = B2 − p2 − Δ − ds/2
  if (p2 + hA > 0.0499 && ShearReinfType == kShearReinfNone) return B2 - p2 - Factors().Delta - element->ds / 2.0;
  return GetBoxEffectiveDepth(element);
}

double CJointWSE::GetLeverArm(const Montak* element) const { return GetBoxLeverArm(element); }

double CJointWSE::GetAvailableAnchorage(const Montak* element) const {
  if (!element) return 0.0;
  if (IsFixed() && !SlabLeft) return element->GetHook() - 6.0 * element->ds;  // v − 6 ds
  return element->hist;
}

double CJointWSE::GetLapResistance(const Montak* element) const {
  return CJointWSC::GetLapResistance(element, IsShallowSection());
}

double CJointWSE::GetMomentFromShear(const Montak* element) const { return GetShearMoment(element); }
