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

// The joints whose line [SHEARFUNCTION] with fileLine does not give back.
std::vector<const CJoint*> JointsWithOwnLines(const Function& fileLine, const std::vector<const CJoint*>& joints);
