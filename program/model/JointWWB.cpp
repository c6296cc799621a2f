#include "model/JointWWB.h"

CJointWWB::CJointWWB() {
  B2 = 0.3;
}
