#pragma once
// Slab–slab joint, DBV case f (system code 6).
#include "model/JointWSC.h"

class CJointSSF : public CJointWSC {
public:
  CJointSSF();
  int GetType() const override { return 6; }
};
