#pragma once
// Wall–wall joint, DBV case a (system code 1).
#include "model/Joint.h"

class CJointWWA : public CJoint {
public:
  CJointWWA();
  int GetType() const override { return 1; }
};
