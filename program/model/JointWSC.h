#pragma once
// Wall–slab joint, DBV case c (system code 3); the base of the further slab systems.
#include "model/Joint.h"

class CJointWSC : public CJoint {
public:
  CJointWSC();
  int GetType() const override { return 3; }
};
