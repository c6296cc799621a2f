#pragma once
// Each joint holds its own shear-force line; the document file carries one, in
// [SHEARFUNCTION], as files always have, and the lines of the joints that one cannot give
// back, in [JOINTSHEARFUNCTIONS] (written only when there are such lines).
#include <vector>

#include "model/Function.h"

class CJoint;

// The line a joint takes from the file's [SHEARFUNCTION] when the file gives it none of its
// own. A single value or a constant line is every joint's (it carries the joint's vEd); a
// linear line or one through points is the line of the joints that design along a line, as
// it was before each joint held its own; every other joint takes a new joint's constant line,
// at its vEd.
Function JointLineOfFileLine(const Function& fileLine, const CJoint& joint);

// The line [SHEARFUNCTION] carries: the first linear line or line through points of a joint
// that designs along its line, the selected joint asked first; without one the selected
// joint's line (the joints' first without a selected joint).
const Function* FileLineOf(const CJoint* selected, const std::vector<const CJoint*>& joints);

// The line loads the joint as the other does: equal, or both single values or both constant
// lines of one length (such a line carries the joint's vEd, not its stored value).
bool SameJointLine(const Function& a, const Function& b);

// Values of vEd closer than this (kN/m) show the same with two decimals: a line and a vEd
// that close agree.
inline constexpr double kSameShearForce = 0.005;

// A single value or a constant line above the vEd of a joint that designs along its line: a
// file whose joint was designed for that line (its one line typed on another joint, or an
// earlier design that raised the line to vEd). Read, the joint takes the line's value as its
// vEd. Below it, the line carries the joint's vEd, as such a line does.
bool ValueLineAboveShearForce(const Function& line, const CJoint& joint);

// The joint's own line as the file holds it: a single value or a constant line of a joint
// that designs along its line carries its vEd.
Function JointLineToWrite(const CJoint& joint);

// The joints whose line [SHEARFUNCTION] with fileLine does not give back: another line, or
// a single value or constant line that would raise their vEd when read.
std::vector<const CJoint*> JointsWithOwnLines(const Function& fileLine, const std::vector<const CJoint*>& joints);
