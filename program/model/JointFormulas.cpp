#include "model/JointFormulas.h"

#include <algorithm>
#include <cmath>

double Utilisation(double action, double resistance, double smallestAction) {
  if (!(action >= smallestAction)) return 0.0;
  if (!(resistance > 0.0)) return kFailedUtilisation;
  const double u = action / resistance;
  return std::isfinite(u) ? u : kFailedUtilisation;
}

double RoughnessAdhesion(int surfaceClass, double nx, bool dynamic) {
  if (dynamic && surfaceClass != kSurfaceIndented) return 0.0;
  if (nx < -0.00001) return 0.0;  // tension across the joint
  switch (surfaceClass) {
    case kSurfaceSmooth: return 0.2;
    case kSurfaceRough: return 0.4;
    case kSurfaceIndented: return 0.5;
    default: return 0.0;
  }
}

double RoughnessFriction(int surfaceClass) {
  switch (surfaceClass) {
    case kSurfaceSmooth: return 0.6;
    case kSurfaceRough: return 0.7;
    case kSurfaceIndented: return 0.9;
    default: return 0.5;
  }
}

double RoughnessStrengthReduction(int surfaceClass) {
  switch (surfaceClass) {
    case kSurfaceSmooth: return 0.2;
    case kSurfaceRough: return 0.5;
    case kSurfaceIndented: return 0.7;
    default: return 0.0;
  }
}

double GetLoadSpreadAngle() { return 35.0; }

double SizeFactor(double d) {
  if (!(d > 0.0)) return 2.0;
  return std::min(1.0 + std::sqrt(0.2 / d), 2.0);
}

double Kappa1(double d) {
  if (d <= 0.6) return 0.0525;
  if (d > 0.79999) return 0.0375;
  return 0.0525 - 0.015 * (d - 0.6) / 0.2;
}

double MinShearStress(double kappa1, double gammaC, double k, double fck) {
  if (!(gammaC > 0.0) || !(fck > 0.0) || !(k > 0.0)) return 0.0;
  return kappa1 / gammaC * std::pow(k, 1.5) * std::sqrt(fck);
}

double ConcreteShearStress(double gammaC, double k, double rho, double fck) {
  if (!(gammaC > 0.0)) return 0.0;
  const double base = std::max(0.0, 100.0 * rho * fck);
  return 0.15 / gammaC * k * std::pow(base, 0.3333333);
}

double ReinforcedConcreteShearStress(double fck, double c, double sigma, double fcd) {
  if (!(fcd > 0.0) || !(fck > 0.0)) return 0.0;
  return 0.48 * std::pow(fck, 0.3333333) * c * (1.0 - 1.2 * sigma / fcd);
}

double BarShearArea(double ds, double s, double sQ) { return ds * ds * kPi / 4.0 / s / sQ; }

double RatioOfLimit(double resistance, double limit) {
  if (!(limit > 0.0)) return 1.0;
  return std::clamp(resistance / limit, 0.0, 1.0);
}
