#pragma once
// Slab–slab joint, DBV case d (system code 4).
#include "model/JointWSC.h"

class CJointSSD : public CJointWSC {
public:
  CJointSSD();
  int GetType() const override { return 4; }
};
