#pragma once
// What a product element asks of the joint it is checked in (Montak::CheckLimits).
// A joint answers it through JointForElement (CJoint::ForElement); tests answer it with a
// fake joint.
#include <functional>
#include <string>

class Montak;

// Joint system codes (GetType): the cases a to f of the DBV guideline, numbered in this order,
// and the corbel. A type of its own: a code compares only with another code, never with a
// number, and indexes nothing; no number makes a code and no code gives its number. The
// document file stores its number, which the registry (model/JointSystems.h,
// SystemFileNumbers) alone turns into a code and back.
class JointSystemCode {
public:
  static const JointSystemCode kNone;  // the base joint, which the program never makes
  static const JointSystemCode kWallWallA, kWallWallB, kWallSlabC, kSlabSlabD, kWallSlabE, kSlabSlabF, kCorbel;

  constexpr JointSystemCode() = default;  // kNone
  friend constexpr bool operator==(JointSystemCode, JointSystemCode) = default;

private:
  constexpr explicit JointSystemCode(int number) : number_(number) {}
  int number_ = 0;
  friend class SystemFileNumbers;
};
inline constexpr JointSystemCode JointSystemCode::kNone{0};
inline constexpr JointSystemCode JointSystemCode::kWallWallA{1};
inline constexpr JointSystemCode JointSystemCode::kWallWallB{2};
inline constexpr JointSystemCode JointSystemCode::kWallSlabC{3};
inline constexpr JointSystemCode JointSystemCode::kSlabSlabD{4};
inline constexpr JointSystemCode JointSystemCode::kWallSlabE{5};
inline constexpr JointSystemCode JointSystemCode::kSlabSlabF{6};
inline constexpr JointSystemCode JointSystemCode::kCorbel{7};

// The order of the maps keyed by a code: the order of the registry's rows, which defines it
// (model/JointSystems.h); it tells nothing else.
struct JointSystemCodeOrder;
template <>
struct std::less<JointSystemCode>;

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
