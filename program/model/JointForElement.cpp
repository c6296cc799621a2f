#include "model/JointForElement.h"

#include "model/Joint.h"

JointSystemCode JointForElement::GetType() const { return joint_.GetType(); }

double JointForElement::GetB2() const { return joint_.B2; }
double JointForElement::GetCv2() const { return joint_.cv2; }
double JointForElement::GetCv3() const { return joint_.cv3; }
double JointForElement::GetSele() const { return joint_.sele; }
double JointForElement::GetSelds() const { return joint_.selds; }
bool JointForElement::IsSlabLeft() const { return joint_.SlabLeft; }
double JointForElement::GetNx() const { return joint_.nx; }

double JointForElement::GetAnchorThickness() const { return joint_.GetAnchorThickness(); }
double JointForElement::GetAnchorCover() const { return joint_.GetAnchorCover(); }

double JointForElement::GetElementLevelPlusHA(const Montak* element) const {
  return joint_.GetElementLevelPlusHA(element);
}

double JointForElement::GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const {
  return joint_.GetGoverningResistance(element, kFlag, barFlag);
}

bool JointForElement::IsClearHeightLarge(const Montak* element) const { return joint_.IsClearHeightLarge(element); }
double JointForElement::GetClearHeight(const Montak* element) const { return joint_.GetClearHeight(element); }

void JointForElement::GetElementPosition(const Montak* element, double& p2, double& p3) const {
  p2 = joint_.GetElementPosition(element, p3);
}

double JointForElement::GetMinElementCover2(const Montak* element) const { return joint_.GetMinElementCover2(element); }
double JointForElement::GetMinElementCover3(const Montak* element) const { return joint_.GetMinElementCover3(element); }
double JointForElement::GetA2(const Montak* element) const { return joint_.GetA2(element); }
double JointForElement::GetMaxB2ForElement(const Montak* element) const { return joint_.GetMaxB2ForElement(element); }
bool JointForElement::IsAnchoredInB1() const { return joint_.IsAnchoredInB1(); }
bool JointForElement::IsFixed() const { return joint_.IsFixed(); }
double JointForElement::GetMaxNormalForce() const { return joint_.GetMaxNormalForce(); }
double JointForElement::GetMinNormalForce(const Montak* element) const { return joint_.GetMinNormalForce(element); }
std::string JointForElement::CheckGeometry(const Montak* element) const { return joint_.CheckGeometry(element); }

bool JointForElement::HasCurrentDocument() const { return joint_.HasCurrentDocument(); }
std::string JointForElement::GetReportText(int n) const { return joint_.GetReportText(n); }
