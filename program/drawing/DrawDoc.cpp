/*
 * Tells whether the selected joint's shear reinforcement view is drawn.
 */
#include "drawing/DrawDoc.h"

#include "model/Joint.h"

bool DrawDoc::IsShearReinfShown() const {
  const CJoint* joint = GetSelJoint();
  return joint && IsShown(DisplayFlags::kShearView) &&
         (joint->ShearReinfType == 1 || joint->ShearReinfType == 4);
}
