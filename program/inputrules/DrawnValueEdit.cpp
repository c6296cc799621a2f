#include "inputrules/DrawnValueEdit.h"

#include <cmath>

#include "model/ElementJoint.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"

namespace {

constexpr double kMinCover = 20.0;  // mm
constexpr double kMaxCover = 80.0;
constexpr double kForceLimit = 100000.0;
// Slack for the millimetre values of limits given in metres (0.02 m × 1000 is not exactly 20).
constexpr double kMmSlack = 1e-6;


// A length in metres as shown in millimetres.
double Mm(double metres) { return metres * 1000.0; }
// A length limit in whole millimetres, rounded toward the inside of the range: every value
// the editor allows then lies within the joint's own limit.
double LowerMm(double metres) { return std::ceil(Mm(metres) - kMmSlack); }
double UpperMm(double metres) { return std::floor(Mm(metres) + kMmSlack); }
// An accepted millimetre value in metres.
double Metres(double mm) { return mm / 1000.0; }

DrawnValue Length(const char* name, double metres, double lowerMetres, double upperMetres) {
  return {Mm(metres), LowerMm(lowerMetres), UpperMm(upperMetres), "mm", name};
}
DrawnValue Cover(const char* name, double metres) { return {Mm(metres), kMinCover, kMaxCover, "mm", name}; }

// The joint's anchorage thickness and cover are B2 and cv2 where the element is anchored
// in member 2 (the slab–slab systems; the wall–wall ones unless perpendicular), else B1 and
// cv1: as CJoint::GetAnchorThickness and CJoint::GetAnchorCover of the systems.
bool AnchorsInB2(const CJoint& joint) {
  const JointSystem* system = FindJointSystem(joint.GetType());
  if (!system) return false;
  if (system->IsSlabSlab()) return true;
  return system->IsWallWall() && !joint.IsAnchoredInB1();
}

}  // namespace

bool GetDrawnValue(const CJoint& joint, int selJoint, int code, DrawnValue& value) {
  const Montak& element = joint.Element;
  const auto* corbel = dynamic_cast<const CJointCOR*>(&joint);
  switch (code) {
    case kEditB2:
      value = Length("B2", joint.B2, joint.GetMinB2(), joint.GetMaxB2());
      return true;
    case kEditLapLength:
      value = Length("ls", element.GetLs(), element.GetLsMin(), element.GetLsMax());
      return true;
    case kEditCv2:
      value = Cover("cv2", joint.cv2);
      return true;
    case kEditCv3:
      value = Cover("cv3", joint.cv3);
      return true;
    case kEditShearForce:
      value = {joint.vz, -kForceLimit, kForceLimit, "kN/m", "vEd"};
      return true;
    case kEditNormalForce:
      value = {joint.nx, -kForceLimit, kForceLimit, "kN/m", "nx"};
      return true;
    case kEditMoment: {
      // A system of hogging moments takes no positive one, a system of sagging ones no
      // negative one.
      const JointSystem* system = JointSystemAt(selJoint);
      const int sign = system ? system->MomentSign() : 0;
      value = {joint.my, sign > 0 ? 0.0 : -kForceLimit, sign < 0 ? 0.0 : kForceLimit, "kNm/m", "my"};
      return true;
    }
    case kEditAnchorThickness:
      value = AnchorsInB2(joint) ? Length("B2", joint.B2, joint.GetMinB2(), joint.GetMaxB2())
                                 : Length("B1", joint.B1, joint.GetMinB1(), joint.GetMaxB1());
      return true;
    case kEditAnchorageLength:
      value = Length("h", element.GetH(), element.GetHMin(), element.hmax);
      return true;
    case kEditHookLength:
      value = Length("v", element.GetHook(), element.GetHookMin(), element.vmax);
      return true;
    case kEditAnchorCover:
      value = AnchorsInB2(joint) ? Cover("cv2", joint.cv2) : Cover("cv1", joint.cv1);
      return true;
    case kEditShearSpacing:
      value = {Mm(joint.sQ), 0.0, 500.0, "mm", "sQ"};
      return true;
    default:
      break;
  }
  if (!corbel) return false;  // the corbel's own codes edit nothing in another system
  switch (code) {
    case kEditCorbelLc:
      value = Length("lc", corbel->lc, corbel->GetMinLc(nullptr), corbel->GetMaxLc());
      return true;
    case kEditCorbelAc:
      value = Length("ac", corbel->ac, corbel->GetMinAc(), corbel->GetMaxAc(&element));
      return true;
    case kEditCorbelAl:
      value = Length("al", corbel->al, corbel->GetMinAl(&element), corbel->GetMaxAl());
      return true;
    case kEditCorbelCv2:
      value = Cover("cv2", corbel->cv2);
      return true;
    case kEditCorbelCv3:
      value = Cover("cv3", corbel->cv3);
      return true;
    case kEditCorbelCvr:
      value = Cover("cvr", corbel->cvr);
      return true;
    default:
      return false;
  }
}

bool ApplyDrawnValue(CJoint& joint, int code, double v) {
  Montak& element = joint.Element;
  auto* corbel = dynamic_cast<CJointCOR*>(&joint);
  switch (code) {
    case kEditB2:
      joint.B2 = Metres(v);
      return true;
    case kEditLapLength:
      element.lueist = Metres(v);
      return true;
    case kEditCv2:
      joint.SetCv2(Metres(v));
      return true;
    case kEditCv3:
      joint.SetCv3(Metres(v));
      return true;
    case kEditShearForce:
      joint.vz = std::fabs(v);  // the design shear force is a magnitude
      return true;
    case kEditNormalForce:
      joint.nx = v;
      return true;
    case kEditMoment:
      joint.my = v;
      return true;
    case kEditAnchorThickness:
      (AnchorsInB2(joint) ? joint.B2 : joint.B1) = Metres(v);
      return true;
    case kEditAnchorageLength:
      element.hist = Metres(v);
      return true;
    case kEditHookLength:
      element.vist = Metres(v);
      return true;
    case kEditAnchorCover:
      (AnchorsInB2(joint) ? joint.cv2 : joint.cv1) = Metres(v);
      return true;
    case kEditShearSpacing:
      joint.sQ = Metres(v);
      return true;
    default:
      break;
  }
  if (!corbel) return false;
  switch (code) {
    case kEditCorbelLc:
      corbel->lc = Metres(v);
      return true;
    case kEditCorbelAc:
      corbel->ac = Metres(v);
      return true;
    case kEditCorbelAl:
      corbel->al = Metres(v);
      return true;
    case kEditCorbelCv2:
      corbel->cv2 = Metres(v);  // the lower cover cvu follows cv3, not cv2
      return true;
    case kEditCorbelCv3:
      corbel->cv3 = Metres(v);
      corbel->cvu = Metres(v);
      return true;
    case kEditCorbelCvr:
      corbel->cvr = Metres(v);
      return true;
    default:
      return false;
  }
}

namespace {

int IndexOf(const std::array<double, 4>& table, double value) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (std::fabs(table[i] - value) < 1e-4) return static_cast<int>(i);
  return 0;
}

}  // namespace

int DiameterIndexOf(double ds) { return IndexOf(kElementDiameters, ds); }
int SpacingIndexOf(double e) { return IndexOf(kElementSpacings, e); }

bool ApplyElementChoice(CJoint& joint, int diameterIndex, int spacingIndex) {
  if (diameterIndex < 0 || diameterIndex >= static_cast<int>(kElementDiameters.size())) return false;
  if (spacingIndex < 0 || spacingIndex >= static_cast<int>(kElementSpacings.size())) return false;
  joint.selds = joint.Element.ds = kElementDiameters[static_cast<std::size_t>(diameterIndex)];
  joint.sele = joint.Element.e = kElementSpacings[static_cast<std::size_t>(spacingIndex)];
  // The joint chooses its element type as the model's own re-choices do, and the catalog
  // element of that diameter and spacing.
  joint.SelectElement(0, diameterIndex, spacingIndex);
  return true;
}
