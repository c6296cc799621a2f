#pragma once
// Wall–wall joint, DBV case a (kWallWallA). Its resistance is the interface shear
// resistance of the joint (EN 1992-1-1, 6.2.5, with 1.2 μ as DIN EN 1992-1-1/NA (6.25DE) has
// it, and a connection angle of 90°), limited by its upper value and by the anchorage and
// the lap of the element bars.
#include "model/Joint.h"

class CJointWWA : public CJoint {
public:
  explicit CJointWWA(const ProjectDesign* project = nullptr);
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<CJointWWA>(*this); }

  // Element code: with Perp 6 (flag not 0) or 11, else 26.
  void SelectElement(int flag, int dsIndex, int eIndex) override;
  JointSystemCode GetType() const override { return JointSystemCode::kWallWallA; }

  double GetMaxB2ForElement(const Montak* element) const override;
  double GetMinElementCover2(const Montak* element) const override;
  double GetMinElementCover3(const Montak* element) const override;
  double GetHMax(const Montak* element) const override;
  double GetAvailableAnchorage(const Montak* element) const override;

  double GetUtilisation(const Montak* element, int kFlag, int barFlag) const override;
  // min(vRdi, vRdi.max, vRd.h, vRd.ls); the flags are not read.
  double GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const override;
  // vRdi with the steel term scaled by min(1, factor).
  double GetInterfaceResistance(const Montak* element, double factor) const override;
  // vRdi.max = 0.5 ν fcd bi; the factor is not read.
  double GetMaxInterfaceResistance(const Montak* element, double factor) const override;
  double GetAnchorageResistance(const Montak* element) const override;  // vRd.h
  BondLengthTerms GetAnchorageTerms(const Montak* element) const override;
  double GetLapResistance(const Montak* element) const override;        // vRd.ls
  // l0 in good bond (at least l0,min) over the available ls; the member is not read.
  BondLengthTerms GetLapTerms(const Montak* element, LapMember member) const override;
  // Share of the bars' strength that vRdi.max leaves usable, 0 to 1; the flag is not read.
  double GetRequiredRatioFactor(const Montak* element, bool flag) const override;
  // 0 vRdi.max, 1 vRdi, 2 zero, 3 vRd.h, 4 vRd.ls, 5 the governing resistance.
  double GetResistance(int index, const Montak* element, bool barFlag) const override;

protected:
  // Smallest distance of the element from the face with cover cv.
  double MinElementCover(const Montak* element, double cv) const;
};
