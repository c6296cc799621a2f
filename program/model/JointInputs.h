#pragma once
// What the engineer gives a joint: the members' thicknesses and covers, the loads, the
// surface and the option flags. A joint compares by these (with its element's name, its
// standard lengths and its bar results); the bar diameter and spacing chosen for the
// element, the cover deviation and the shear-force line take no part (CJoint::operator==).
//
// Units: lengths in m, line forces in kN/m, moments in kNm/m, asw in m²/m.
#include "model/JointFormulas.h"

// Kinds of shear reinforcement of the member that holds the element box (ShearReinfType;
// the document file stores them as ints).
enum ShearReinfKind {
  kShearReinfNone = 0,
  kShearReinfBars = 1,              // bars, designed against the shear-force line
  kShearReinfGivenAsw = 2,          // the given asw
  kShearReinfForMaxResistance = 3,  // sized for the maximum shear resistance vRd,max
  kShearReinfQsr = 4,               // QSR elements, designed against the shear-force line
};

struct JointInputs {
  bool operator==(const JointInputs& other) const = default;

  // --- Fields (in the order of the joint model) ---
  double Length = 2.0;   // m
  double B1 = 0.22;      // thickness of member 1
  double B2 = 0.18;      // thickness of member 2 (holds the element box)
  double cv1 = 0.035;    // cover in member 1
  double cv2 = 0.035;    // cover on the first face of member 2
  double cv3 = 0.035;    // cover on the second face of member 2
  double vz = 0.0;       // design shear force vEd, kN/m
  double nx = 0.0;       // normal force across the joint, kN/m, compression positive
  double my = 0.0;       // moment at the joint, kNm/m
  double hA = 0.3;       // height added to the element position
  double asw = 0.001;    // given shear reinforcement, m²/m
  // Roughness class (SurfaceClass); rewritten by every computation of the surface
  // coefficients.
  mutable int SFType = kSurfaceIndented;
  int ALType = 0;          // stored only
  int ShearReinfType = kShearReinfNone;  // ShearReinfKind
  bool Perp = false;       // member 1 stands perpendicular
  bool SlabLeft = false;   // the slab continues on both sides of the wall
  bool b4ds = false;       // bending-roller diameter 4 ds
  bool Dynamic = false;    // dynamic loading
  bool WithCorbelResist = false;
};
