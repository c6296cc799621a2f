#pragma once
// Wall–wall joint with double-row attachment, DBV case b (system code 2).
#include "model/JointWWA.h"

class CJointWWB : public CJointWWA {
public:
  CJointWWB();
  int GetType() const override { return 2; }
};
