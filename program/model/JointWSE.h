#pragma once
// Wall–slab joint, DBV case e (kWallSlabE): as case c, with the element choice of a
// fixed (moment) joint and the lap of case d.
#include "model/JointWSC.h"

class CJointWSE : public CJointWSC {
public:
  explicit CJointWSE(const ProjectDesign* project = nullptr);
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<CJointWSE>(*this); }

  // Element code by SlabLeft, moment joint, clear height and flag.
  void SelectElement(int flag, int dsIndex, int eIndex) override;
  JointSystemCode GetType() const override { return JointSystemCode::kWallSlabE; }
  double GetEffectiveDepth(const Montak* element, bool toCoverLayer) const override;
  // z = min(d − cv − 30 mm + p3, 0.9 d)
  // A moment joint anchored in the wall: hook length − 6 ds; otherwise h.
  double GetAvailableAnchorage(const Montak* element) const override;
  double GetMomentFromShear(const Montak* element) const override;  // vRd · z
};
