#include "model/JointWWA.h"

CJointWWA::CJointWWA() = default;
