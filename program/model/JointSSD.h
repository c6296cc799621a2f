#pragma once
// Slab–slab joint, DBV case d (kSlabSlabD): the element anchored in the slab of
// thickness B2, lapped with the bars of the other slab.
#include "model/JointWSC.h"

class CJointSSD : public CJointWSC {
public:
  explicit CJointSSD(const ProjectDesign* project = nullptr);
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<CJointSSD>(*this); }

  // Element code 23 with a large clear height, else 26; the flag is not read.
  void SelectElement(int flag, int dsIndex, int eIndex) override;
  JointSystemCode GetType() const override { return JointSystemCode::kSlabSlabD; }
  double GetMinElementCover2(const Montak* element) const override;
  double GetMinElementCover3(const Montak* element) const override;
  double GetHMax(const Montak* element) const override { return Element.hmax; }
  double GetEffectiveDepth(const Montak* element, bool toCoverLayer) const override;
  // z = min(d − cv − 30 mm + p3, 0.9 d)
  double GetAvailableAnchorage(const Montak* element) const override;  // h
  // The lap in member 1 over h; both laps in the bond condition of the section.
  double GetAnchorageResistance(const Montak* element) const override;
  double GetAnchorageRatio(const Montak* element) const override { return GetLapTerms(element, LapMember::kFirst).ratio; }
  // The moment the joint carries with its shear resistance: vRd · z.
  double GetMomentFromShear(const Montak* element) const override;
};
