#include "model/JointSystems.h"

#include "model/JointCOR.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"

std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode) {
  switch (systemCode) {
    case 1: return std::make_unique<CJointWWA>();
    case 2: return std::make_unique<CJointWWB>();
    case 3: return std::make_unique<CJointWSC>();
    case 4: return std::make_unique<CJointSSD>();
    case 5: return std::make_unique<CJointWSE>();
    case 6: return std::make_unique<CJointSSF>();
    case 7: return std::make_unique<CJointCOR>();
    default: return nullptr;
  }
}
