#pragma once
// A test's picture of a shear design: the result the joint keeps, changed as the test gives it
// and kept as the joint keeps a design (CJoint::SetShearResult), for a drawing, a report or a
// check to read without designing.
#include "model/Joint.h"

template <class Change>
void ChangeShearResult(CJoint& joint, Change change) {
  ShearResult result = joint.Shear();
  change(result);
  joint.SetShearResult(result);
}
