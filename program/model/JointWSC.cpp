#include "model/JointWSC.h"

CJointWSC::CJointWSC() {
  WithCorbelResist = true;
}
