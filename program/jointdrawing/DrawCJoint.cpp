#include "jointdrawing/DrawCJoint.h"

std::unique_ptr<DrawCJoint> MakeJointDrawing(int systemCode) {
  switch (systemCode) {
    case 1: return std::make_unique<DrawCJointWWA>();
    case 2: return std::make_unique<DrawCJointWWB>();
    case 3: return std::make_unique<DrawCJointWSC>();
    case 4: return std::make_unique<DrawCJointSSD>();
    case 5: return std::make_unique<DrawCJointWSE>();
    case 6: return std::make_unique<DrawCJointSSF>();
    case 7: return std::make_unique<DrawCJointCOR>();
    default: return nullptr;
  }
}
