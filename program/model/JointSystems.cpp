#include "model/JointSystems.h"

#include "model/JointCOR.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"

std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode, const ProjectDesign* project) {
  switch (systemCode) {
    case 1: return std::make_unique<CJointWWA>(project);
    case 2: return std::make_unique<CJointWWB>(project);
    case 3: return std::make_unique<CJointWSC>(project);
    case 4: return std::make_unique<CJointSSD>(project);
    case 5: return std::make_unique<CJointWSE>(project);
    case 6: return std::make_unique<CJointSSF>(project);
    case 7: return std::make_unique<CJointCOR>(project);
    default: return nullptr;
  }
}
