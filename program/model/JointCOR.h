#pragma once
// Corbel joint (system code 7): a corbel of height B2 and length lc cast against a wall of
// thickness B1, tied by the bars of a corbel element anchored in the wall.
#include "model/Joint.h"

class CJointCOR : public CJoint {
public:
  CJointCOR();
  bool operator==(const CJointCOR& other) const;
  bool operator!=(const CJointCOR& other) const { return !(*this == other); }

  int GetType() const override { return 7; }

  // The joint record followed by cvr, cvu, lc, ac, al and at.
  void WriteText(TextWriter& out) const override;
  bool ReadText(TextStream& in, double fileVersion) override;
  using CJoint::ReadText;

  double lc = 0.23;   // corbel length (projection from the wall face)
  double cvr = 0.035; // cover at the corbel's front end
  double cvu = 0.04;  // cover at the corbel's lower face
  double ac = 0.135;  // distance of the load from the wall face
  double al = 0.05;   // length of the bearing of the load
  double at = 0.01;   // height added to the lever of the horizontal force
};
