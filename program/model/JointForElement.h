#pragma once
// A joint as the product element's check asks it (ElementJoint, Montak::CheckLimits): each
// answer read from the joint it is given. It refers to that joint, which must outlive it;
// CJoint::ForElement hands one out for a check.
#include <string>

#include "model/ElementJoint.h"

class CJoint;
class Montak;

class JointForElement final : public ElementJoint {
public:
  explicit JointForElement(const CJoint& joint) : joint_(joint) {}

  JointSystemCode GetType() const override;

  double GetB2() const override;
  double GetCv2() const override;
  double GetCv3() const override;
  double GetSele() const override;
  double GetSelds() const override;
  bool IsSlabLeft() const override;
  double GetNx() const override;

  double GetAnchorThickness() const override;
  double GetAnchorCover() const override;
  double GetElementLevelPlusHA(const Montak* element) const override;
  double GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const override;
  bool IsClearHeightLarge(const Montak* element) const override;
  double GetClearHeight(const Montak* element) const override;
  void GetElementPosition(const Montak* element, double& p2, double& p3) const override;
  double GetMinElementCover2(const Montak* element) const override;
  double GetMinElementCover3(const Montak* element) const override;
  double GetA2(const Montak* element) const override;
  double GetMaxB2ForElement(const Montak* element) const override;
  bool IsAnchoredInB1() const override;
  bool IsFixed() const override;
  double GetMaxNormalForce() const override;
  double GetMinNormalForce(const Montak* element) const override;
  std::string CheckGeometry(const Montak* element) const override;

  bool HasCurrentDocument() const override;
  std::string GetReportText(int n) const override;

private:
  const CJoint& joint_;
};
