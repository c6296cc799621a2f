#include "model/JointSystems.h"

#include "model/Joint.h"

std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode, const ProjectDesign* project) {
  const JointSystem* system = FindJointSystem(systemCode);
  return system ? system->make(project) : nullptr;
}
