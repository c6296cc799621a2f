#include "model/JointSSF.h"

CJointSSF::CJointSSF() {
  WithCorbelResist = false;
}
