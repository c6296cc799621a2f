#pragma once
// What a product element asks of the joint it is checked in (Montak::CheckLimits).
// The joint model implements it; tests answer it with a fake joint.
#include <string>

class Montak;

class ElementJoint {
public:
  virtual ~ElementJoint() = default;

  virtual int GetType() const = 0;  // joint system code 1 to 7 (7 the corbel)

  // Joint inputs (m, kN/m).
  virtual double GetB2() const = 0;
  virtual double GetCv2() const = 0;
  virtual double GetCv3() const = 0;
  virtual double GetSele() const = 0;   // chosen bar spacing
  virtual double GetSelds() const = 0;  // chosen bar diameter
  virtual bool IsSlabLeft() const = 0;
  virtual double GetNx() const = 0;     // normal force, positive in compression

  // Joint operations for the given element (m, kN/m).
  virtual double GetAnchorThickness() const = 0;
  virtual double GetAnchorCover() const = 0;
  virtual double GetElementLevelPlusHA(const Montak* element) const = 0;
  virtual double GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const = 0;
  virtual bool IsClearHeightLarge(const Montak* element) const = 0;
  virtual double GetClearHeight(const Montak* element) const = 0;
  virtual void GetElementPosition(const Montak* element, double& p2, double& p3) const = 0;
  virtual double GetMinElementCover2(const Montak* element) const = 0;
  virtual double GetMinElementCover3(const Montak* element) const = 0;
  virtual double GetA2(const Montak* element) const = 0;
  virtual double GetMaxB2ForElement(const Montak* element) const = 0;
  virtual bool IsAnchoredInB1() const = 0;
  virtual bool IsFixed() const = 0;
  virtual double GetMaxNormalForce() const = 0;
  virtual double GetMinNormalForce(const Montak* element) const = 0;
  virtual std::string CheckGeometry(const Montak* element) const = 0;  // corbel only

  // Whether a current document exists, and text n of its report language; the check
  // needs them when the slab lies left.
  virtual bool HasCurrentDocument() const = 0;
  virtual std::string GetReportText(int n) const = 0;
};
