// The shear reinforcement of the member that holds the element box: its strut factor,
// the reinforcement it needs, and the designs with QSR elements or bars.
#include <algorithm>
#include <cmath>

#include "app/MONTAK.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/Material.h"

double CJoint::GetCotThetaQSR(const Montak* element) const {
  if (B2 > 0.4001 || B2 < 0.1999) return 1.0;
  // θ = 45° · (0.8 + 0.1 d / 0.2) − (2.3 − 1.15 d / 0.2), d to the layer at the cover
  const double d = GetEffectiveDepth(element, true);
  const double deg45 = std::atan(1.0) * 57.29577951308402;
  const double theta = deg45 * (0.8 + 0.1 * d / 0.2) - (2.3 - 1.15 * d / 0.2);
  const double cot = std::clamp(1.0 / std::tan(theta * 0.01745329251994278), 1.2, 4.0);
  theApp().QsrOptions.CotThetaQSR = cot;
  return cot;
}

double CJoint::GetRequiredAsw(const Montak* element, const QSRS* shearElement, bool provided) const {
  switch (ShearReinfType) {
    case 0:
      return 0.0;
    case 2:
      return asw;
    case 1:
    case 3:
    case 4:
      break;
    default:
      return 0.0;
  }
  const Material* steel = GetSteel();
  if (!steel) return 0.0;
  const double z = GetLeverArm(element);
  const double fyd = steel->GetFyd();
  if (ShearReinfType == 3) {
    // asw = vRd,max / (z fyd): sized for the maximum shear resistance
    if (!(z * fyd > 0.0)) return -1.0;
    return GetMaxShearResistance(element) * 0.001 / (z * fyd);
  }
  const double vEd = GetDesignShearForce();
  if (vEd > std::fabs(GetMaxShearResistance(element))) return -1.0;
  if (GetVRdc(element) > vEd) return 0.0;
  if (ShearReinfType == 4 && shearElement) {
    if (provided && QsrValid) {
      if (!(shearElement->sQ > 0.0)) return 0.0;
      return shearElement->GetAreaPerLength(GetCotThetaQSR(element)) / shearElement->sQ;
    }
  } else if (provided && BarValid) {
    if (!(BarS > 0.00001) || !(BarSQ > 0.00001)) return 0.0;
    return BarDs * BarDs * kPi / 4.0 / BarS / BarSQ;
  }
  // asw = vEd / (z · cot θ · fyd)
  const double cot = ShearReinfType == 4 ? GetCotThetaQSR(element) : 1.0;
  if (!(z * fyd > 0.0)) return -1.0;
  return vEd * 0.001 / (z * cot * fyd);
}

bool CJoint::DesignShearQSR() {
  // The QSR design is built on this joint model next; until then no design is found.
  return false;
}

bool CJoint::DesignShearBars() {
  // The bar design is built on this joint model next; until then no design is found.
  return false;
}
