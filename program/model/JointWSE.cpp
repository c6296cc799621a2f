#include "model/JointWSE.h"

#include "model/JointSystems.h"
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

double CJointWSE::GetAvailableAnchorage(const Montak* element) const {
  if (!element) return 0.0;
  if (IsFixed() && !SlabLeft) return element->GetHook() - 6.0 * element->ds;  // v − 6 ds
  return element->hist;
}

double CJointWSE::GetMomentFromShear(const Montak* element) const { return GetShearMoment(element); }

// ---------------------------------------------------------------------------------------
// The system's row in the registry: its factory and the element types its pages offer.

template <>
std::unique_ptr<CJoint> MakeJointOf<CJointWSE>(const ProjectDesign* project) {
  return std::make_unique<CJointWSE>(project);
}

namespace {

ElementTypeList TypeList(const ElementTypeFlags& f) {
  const int t = f.type;
  if (f.slabLeft) {
    if (f.large) return f.fixed ? ElementTypeList{{"T23"}, 0} : ElementTypeList{{"T24", "T03"}, t == 3 ? 1 : 0};
    if (f.fixed) return {{"T26"}, 0};
    return {{"T26", "T11", "T06"}, t == 6 ? 2 : t == 11 ? 1 : 0};
  }
  if (!f.fixed) return f.large ? ElementTypeList{{"T24", "T03"}, t == 3 ? 1 : 0}
                               : ElementTypeList{{"T11", "T06"}, t == 6 ? 1 : 0};
  if (!f.large) return {{"T32", "T06"}, t == 7 ? 1 : 0};
  return {{"T24+T23", "T24+T24"}, t == 47 ? 1 : 0};
}
int TypeCode(const ElementTypeFlags& f, bool smooth, int k) {
  if (f.slabLeft) {
    if (smooth) return 25;
    if (f.fixed) return f.large ? 23 : 26;
    if (f.large) return k == 1 ? 3 : 24;
    return k == 1 ? 11 : k == 2 ? 6 : 26;
  }
  if (f.fixed) {
    if (smooth) return k == 1 ? 7 : 31;
    if (f.large) return k == 1 ? 47 : 48;
    return k == 1 ? 7 : 32;
  }
  if (smooth) return 10;
  if (f.large) return k == 1 ? 3 : 24;
  return k == 1 ? 6 : 11;
}
ElementTypeList PageTypeList(const ElementTypeFlags& f) {
  const int t = f.type;
  if (f.slabLeft) return {{"T26", "T11", "T06"}, t == 11 ? 1 : t == 6 ? 2 : 0};
  if (f.fixed) return {{"T32", "T06"}, t == 7 ? 1 : 0};
  return {{"T11", "T06"}, t == 6 ? 1 : 0};
}
int PageTypeCode(const ElementTypeFlags& f, bool rough, int l) {
  if (f.slabLeft) return rough ? (l == 1 ? 11 : l == 2 ? 6 : 26) : 25;
  if (!f.fixed) return rough ? 11 : 10;
  return rough ? (l == 1 ? 6 : 32) : 31;
}

}  // namespace

const ElementTypeRules kElementTypesWSE = {&TypeList, &TypeCode, &PageTypeList, &PageTypeCode};
