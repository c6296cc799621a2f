#pragma once
// Wall–slab joint, DBV case e (system code 5).
#include "model/JointWSC.h"

class CJointWSE : public CJointWSC {
public:
  CJointWSE();
  int GetType() const override { return 5; }
};
