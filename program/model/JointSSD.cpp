#include "model/JointSSD.h"

#include "model/JointSystems.h"

CJointSSD::CJointSSD(const ProjectDesign* project) : CJointWSC(project) {
  CJointSSD::SelectElement(0, -1, -1);
  WithCorbelResist = false;
}

void CJointSSD::SelectElement(int /*flag*/, int /*dsIndex*/, int /*eIndex*/) {
  TakeSlabElement(IsClearHeightLarge(nullptr) ? 23 : 26);
}

double CJointSSD::GetMinElementCover2(const Montak* element) const { return GetReducedCover(cv2); }

double CJointSSD::GetMinElementCover3(const Montak* element) const { return GetReducedCover(cv3); }

double CJointSSD::GetEffectiveDepth(const Montak* element, bool /*toCoverLayer*/) const {
  return GetBoxEffectiveDepth(element);
}

double CJointSSD::GetAvailableAnchorage(const Montak* element) const { return element ? element->hist : 0.0; }

double CJointSSD::GetAnchorageResistance(const Montak* element) const {
  return GetLapResistanceOf(element, LapMember::kFirst);
}

double CJointSSD::GetMomentFromShear(const Montak* element) const { return GetShearMoment(element); }

// ---------------------------------------------------------------------------------------
// The system's row in the registry: its factory and the element types its pages offer.

template <>
std::unique_ptr<CJoint> MakeJointOf<CJointSSD>(const ProjectDesign* project) {
  return std::make_unique<CJointSSD>(project);
}

namespace {

ElementTypeList TypeList(const ElementTypeFlags& f) { return {{f.large ? "T23" : "T26"}, 0}; }
int TypeCode(const ElementTypeFlags& f, bool smooth, int /*k*/) {
  if (smooth) return 25;
  return f.large ? 23 : 26;
}
ElementTypeList PageTypeList(const ElementTypeFlags&) { return {{"T26"}, 0}; }
int PageTypeCode(const ElementTypeFlags&, bool rough, int l) { return rough && l == 0 ? 26 : 25; }

}  // namespace

const ElementTypeRules kElementTypesSSD = {&TypeList, &TypeCode, &PageTypeList, &PageTypeCode};
