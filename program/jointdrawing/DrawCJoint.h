#pragma once
// The drawing of one joint system, generated from its joint. The document makes one for
// each of its seven joints and keeps it in its drawing list at the joint's position; the
// drawing holds its joint and draws nothing yet.
#include <memory>
#include <string>

#include "drawing/DrawObj.h"

class CJoint;

class DrawCJoint : public DrawObj {
public:
  // Attaches the joint the drawing is generated from (not owned).
  void SetJoint(CJoint* joint) { joint_ = joint; }
  CJoint* GetJoint() const { return joint_; }
  std::string GetDescription() const override { return "Joint"; }

private:
  CJoint* joint_ = nullptr;
};

// One drawing class for each joint system.
class DrawCJointWWA : public DrawCJoint {};
class DrawCJointWWB : public DrawCJoint {};
class DrawCJointWSC : public DrawCJoint {};
class DrawCJointSSD : public DrawCJoint {};
class DrawCJointWSE : public DrawCJoint {};
class DrawCJointSSF : public DrawCJoint {};
class DrawCJointCOR : public DrawCJoint {};

// The drawing of the joint system with the code (1 wall–wall a … 7 corbel); null for any
// other code.
std::unique_ptr<DrawCJoint> MakeJointDrawing(int systemCode);
