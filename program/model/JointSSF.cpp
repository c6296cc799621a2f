#include "model/JointSSF.h"

#include <algorithm>

#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/PartialFactors.h"

CJointSSF::CJointSSF(const ProjectDesign* project) : CJointWSC(project) {
  CJointSSF::SelectElement(0, -1, -1);
  WithCorbelResist = false;
}

void CJointSSF::SelectElement(int flag, int /*dsIndex*/, int /*eIndex*/) { TakeSlabElement(flag == 0 ? 23 : 26); }

double CJointSSF::GetMinElementCover2(const Montak* element) const { return GetReducedCover(cv2); }

double CJointSSF::GetMinElementCover3(const Montak* element) const { return GetReducedCover(cv3); }

double CJointSSF::GetA2(const Montak* element) const {
  if (!element) return 0.0;
  double p3 = 0.0;
  GetElementPosition(element, p3);
  return B2 - p3 - element->B;  // a2 = B2 − p3 − B
}

double CJointSSF::GetEffectiveDepth(const Montak* element, bool toCoverLayer) const {
  if (!element) return 0.0;
  const double ds = element->ds;
  if (toCoverLayer) return B2 - ds / 2.0 - cv3;  // d = B2 − ds/2 − cv3
  // d = min(B2 − Δ − ds/2 − c3, B2 − cv3 − ds/2), c3 the smallest cover of the box
  return std::min(B2 - Factors().Delta - ds / 2.0 - GetMinElementCover3(element), B2 - cv3 - ds / 2.0);
}

double CJointSSF::GetAvailableAnchorage(const Montak* element) const { return element ? element->hist : 0.0; }

double CJointSSF::GetAnchorageResistance(const Montak* element) const {
  return GetLapResistanceOf(element, LapMember::kFirst);
}

double CJointSSF::GetMomentFromShear(const Montak* element) const { return GetShearMoment(element); }

// ---------------------------------------------------------------------------------------
// The system's row in the registry: its factory and the element types its pages offer.

template <>
std::unique_ptr<CJoint> MakeJointOf<CJointSSF>(const ProjectDesign* project) {
  return std::make_unique<CJointSSF>(project);
}

namespace {

ElementTypeList TypeList(const ElementTypeFlags& f) { return {{"T23", "T26"}, f.type == 26 ? 1 : 0}; }
int TypeCode(const ElementTypeFlags&, bool /*smooth*/, int k) { return k == 1 ? 26 : 23; }
ElementTypeList PageTypeList(const ElementTypeFlags& f) { return TypeList(f); }
int PageTypeCode(const ElementTypeFlags&, bool /*rough*/, int l) { return l == 1 ? 26 : 23; }

}  // namespace

const ElementTypeRules kElementTypesSSF = {&TypeList, &TypeCode, &PageTypeList, &PageTypeCode};
