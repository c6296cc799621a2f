#pragma once
// What a product element asks of the joint it is checked in (Montak::CheckLimits).
// The joint model implements it; tests answer it with a fake joint.
#include <string>

class Montak;

// Joint system codes (GetType): the cases a to f of the DBV guideline, numbered in this order,
// and the corbel. A type of its own: a code compares only with another code, never with a
// number, and indexes nothing; the document file stores its number, which the registry
// (model/JointSystems.h) alone turns into a code and back.
enum class JointSystemCode : int {
  kNone = 0,  // the base joint, which the program never makes
  kWallWallA = 1,
  kWallWallB = 2,
  kWallSlabC = 3,
  kSlabSlabD = 4,
  kWallSlabE = 5,
  kSlabSlabF = 6,
  kCorbel = 7,
};

// The flags of GetGoverningResistance and CJoint::GetUtilisation, passed as ints.
// kFlag: whether the resistance vRd.c.K of the load spreading from the box is added (the
// slab systems without shear reinforcement where it applies; the other systems ignore it).
inline constexpr int kWithoutResistanceK = 0;
inline constexpr int kWithResistanceK = 1;
// barFlag (also CJoint::GetResistance's): the shear reinforcement resists with the area that
// vEd requires, or with the area the design provides (the bars or QSR elements laid).
inline constexpr int kRequiredReinforcement = 0;
inline constexpr int kProvidedReinforcement = 1;

class ElementJoint {
public:
  virtual ~ElementJoint() = default;

  virtual JointSystemCode GetType() const = 0;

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
