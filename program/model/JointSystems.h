#pragma once
// The joint of a system code, as the document file and the input page name the systems.
#include <memory>

class CJoint;

struct ProjectDesign;

// The joint of a system code (1 wall–wall a … 7 corbel) in the project given (null: none);
// null for any other code.
std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode, const ProjectDesign* project = nullptr);
