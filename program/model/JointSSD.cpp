#include "model/JointSSD.h"

CJointSSD::CJointSSD() {
  WithCorbelResist = false;
}
