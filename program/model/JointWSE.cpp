#include "model/JointWSE.h"

CJointWSE::CJointWSE() = default;  // keeps the wall–slab option of case c
