/*
 * Makes a system code's joint through its row's factory, or null when no row has that code.
 */
#include "model/JointSystems.h"

#include "model/Joint.h"

std::unique_ptr<CJoint> MakeJointOfSystem(JointSystemCode code, const ProjectDesign* project) {
  const auto system = FindJointSystem(code);
  return system ? system->make(project) : nullptr;
}
