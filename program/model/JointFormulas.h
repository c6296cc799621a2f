#pragma once
// The formulas that the joint systems share, on plain numbers (EN 1992-1-1, 6.2 and 6.2.5).
// Lengths in m, stresses in N/mm², forces per metre of joint in kN/m.

#include "base/Constants.h"

// The utilisation that a check reports when the resistance is 0 or below (or not a number):
// it reads as failed wherever it is compared with 1.
inline constexpr double kFailedUtilisation = 10.0;

// action / resistance; 0 when the action is below smallestAction; kFailedUtilisation when
// the resistance is not above 0, so that a missing resistance never passes a check.
double Utilisation(double action, double resistance, double smallestAction);

// Roughness classes of a construction joint's surface (EN 1992-1-1, 6.2.5 (2); SFType,
// stored as an int).
enum SurfaceClass { kSurfaceVerySmooth = 0, kSurfaceSmooth = 1, kSurfaceRough = 2, kSurfaceIndented = 3 };

// Surface coefficients of a construction joint by roughness class (any other class as
// very smooth): c and μ of EN 1992-1-1,
// 6.2.5 (2), ν of DIN EN 1992-1-1/NA, 6.2.5 (1) (0, 0.2, 0.5, 0.7).
// Cohesion c: 0 under tension (nx < −0.00001 kN/m, EN 1992-1-1, 6.2.5 (1)) and, except for
// an indented surface, under dynamic loading.
double RoughnessAdhesion(int surfaceClass, double nx, bool dynamic);
// Friction coefficient μ.
double RoughnessFriction(int surfaceClass);
// Strength reduction ν of the interface.
double RoughnessStrengthReduction(int surfaceClass);
// Spreading angle of the resistance vRd.c.K, in degrees.
double GetLoadSpreadAngle();

// k = min(1 + √(0.2 / d), 2), d in m (2 for d ≤ 0, its limit)
double SizeFactor(double d);
// κ1 = 0.0525 for d ≤ 0.6 m, 0.0375 from 0.8 m, linear between (DIN EN 1992-1-1/NA,
// 6.2.2 (1), (6.3aDE))
double Kappa1(double d);
// v_min = κ1 / γc · k^1.5 · fck^0.5, in N/mm² (DIN EN 1992-1-1/NA, (6.3aDE))
double MinShearStress(double kappa1, double gammaC, double k, double fck);
// vRd,c / (b d) = CRd,c · k · (100 ρ fck)^0.3333333 with CRd,c = 0.15 / γc
// (DIN EN 1992-1-1/NA, 6.2.2 (1)), in N/mm² (ρ below 0 counts as 0)
double ConcreteShearStress(double gammaC, double k, double rho, double fck);
// vRd,c with shear reinforcement = 0.48 · fck^0.3333333 · c · (1 − 1.2 σcp / fcd), in N/mm²
// (the concrete part VRd,cc of DIN EN 1992-1-1/NA, (6.7bDE); c = 0.5 in a member, the
// surface's coefficient at a joint)
double ReinforcedConcreteShearStress(double fck, double c, double sigma, double fcd);

// asw of bars of diameter ds at spacing s along and sQ across the joint: ds² π / 4 / s / sQ,
// in m²/m
double BarShearArea(double ds, double s, double sQ);

// Share of a limiting resistance that the governing resistance uses: resistance / limit
// within 0 to 1; 1 when the limit is not above 0 (the bars are all used).
double RatioOfLimit(double resistance, double limit);
