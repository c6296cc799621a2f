#pragma once
// Wall–wall joint with double-row attachment, DBV case b (kWallWallB): two element rows
// side by side over the member's width. Its interface is the larger of the rough interface
// of the two rows (vRdi.1) and the smooth interface over the whole width (vRdi.2).
#include "model/JointWWA.h"

class CJointWWB : public CJointWWA {
public:
  explicit CJointWWB(const ProjectDesign* project = nullptr);
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<CJointWWB>(*this); }

  // Element code: with Perp 19, 24 or 3 for the flags 0, 1 and any other, else 23.
  void SelectElement(int flag, int dsIndex, int eIndex) override;
  JointSystemCode GetType() const override { return JointSystemCode::kWallWallB; }
  // Element code 3: b + 25 mm; else the width between the covers B2 − (cv2 − δ) − (cv3 − δ).
  double GetElementWidth(const Montak* element) const override;
  // The width less a2 when a2 lies between 0 and 50 mm.
  double GetElementWidth2(const Montak* element) const override;
  // a2 = width − 2 B, the gap between the two rows.
  double GetA2(const Montak* element) const override;
  double GetInterfaceResistance(const Montak* element, double factor) const override;
  double GetMaxInterfaceResistance(const Montak* element, double factor) const override;
  std::optional<TwoRowInterface> GetTwoRowInterface(const Montak* element) const override;

  // vRdi.1: the rough interface of the two rows, width bi = w2 − a2.
  double GetInterfaceResistance1(const Montak* element, double factor) const;
  // vRdi.2: the smooth interface over w2 and the distances of the rows from the faces.
  double GetInterfaceResistance2(const Montak* element, double factor) const;
  // ρ of the two rows = 2 as / (w2 − a2), printed by the report beside vRdi.1.
  double GetRowReinforcementRatio(const Montak* element) const;
  // σn of the rows' interface: compression as the joint's σn; tension across the joint all
  // on the rows' bars, nx / (w2 − a2), so that vRdi.1 takes the whole μ · nx as case a does.
  double GetRowNormalStress(const Montak* element) const;
  // The distances of the rows from the faces that exceed 0.0499 m, summed (the report
  // prints the width of vRdi.2 with it).
  double GetOuterWidth(const Montak* element) const;
};
