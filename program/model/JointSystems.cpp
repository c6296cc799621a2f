#include "model/JointSystems.h"

#include "model/JointCOR.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"

template <class J>
std::unique_ptr<CJoint> MakeJointOf(const ProjectDesign* project) {
  return std::make_unique<J>(project);
}

template std::unique_ptr<CJoint> MakeJointOf<CJointWWA>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointWWB>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointWSC>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointSSD>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointWSE>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointSSF>(const ProjectDesign*);
template std::unique_ptr<CJoint> MakeJointOf<CJointCOR>(const ProjectDesign*);

std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode, const ProjectDesign* project) {
  const JointSystem* system = FindJointSystem(systemCode);
  return system ? system->make(project) : nullptr;
}
