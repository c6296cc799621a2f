/*
 * FileLineOf chooses the one line [SHEARFUNCTION] stores; JointsWithOwnLines replays, for each
 * joint, what JointLineOfFileLine would restore from it, and keeps the joints whose restored line
 * differs or would raise their vEd.
 */
#include "document/JointShearLines.h"

#include "model/Joint.h"

namespace {

bool IsValueLine(const Function& line) { return line.Type == Function::kValue || line.Type == Function::kConstant; }

bool IsOwnLoadLine(const CJoint& joint) { return joint.UsesShearFunction() && !IsValueLine(joint.ShearLine); }

}  // namespace

Function JointLineOfFileLine(const Function& fileLine, const CJoint& joint) {
  if (IsValueLine(fileLine) || joint.UsesShearFunction()) return fileLine;
  // Any other line, on a joint without a shear function, becomes a default Function whose LValue
  // is the joint's vz.
  Function constant;
  constant.LValue = joint.vz;
  return constant;
}

const Function* FileLineOf(const CJoint* selected, const std::vector<const CJoint*>& joints) {
  if (selected && IsOwnLoadLine(*selected)) return &selected->ShearLine;
  for (const CJoint* joint : joints)
    if (joint && IsOwnLoadLine(*joint)) return &joint->ShearLine;
  if (selected) return &selected->ShearLine;
  // Null only when nothing is selected and the list is empty or starts with null.
  return joints.empty() || !joints.front() ? nullptr : &joints.front()->ShearLine;
}

bool SameJointLine(const Function& a, const Function& b) {
  if (a.Type != b.Type) return false;
  if (a.Type == Function::kValue) return true;
  if (a.Type == Function::kConstant) return a.Length == b.Length;
  return a == b;
}

bool ValueLineAboveShearForce(const Function& line, const CJoint& joint) {
  // For example, vz 10.00 and a line peaking at 10.004 still agree, since 0.004 is below 0.005.
  return joint.UsesShearFunction() && IsValueLine(line) && line.GetMaxMagnitude() - joint.vz >= kSameShearForce;
}

Function JointLineToWrite(const CJoint& joint) {
  Function line = joint.ShearLine;
  if (joint.UsesShearFunction() && IsValueLine(line)) line.ScaleTo(joint.vz);
  return line;
}

std::vector<const CJoint*> JointsWithOwnLines(const Function& fileLine, const std::vector<const CJoint*>& joints) {
  std::vector<const CJoint*> own;
  for (const CJoint* joint : joints) {
    if (!joint) continue;
    const Function given = JointLineOfFileLine(fileLine, *joint);
    if (!SameJointLine(given, joint->ShearLine) || ValueLineAboveShearForce(given, *joint)) own.push_back(joint);
  }
  return own;
}
