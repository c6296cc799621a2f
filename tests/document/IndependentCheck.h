#pragma once
// A small check of a joint's governing resistances written from the clauses alone: EN 1992-1-1
// with DIN EN 1992-1-1/NA and the DBV guideline on rebent reinforcement (DBV-Merkblatt
// "Rückbiegen von Betonstahl"). It shares no code with the program's model: it is given the
// design as plain numbers (what the engineer typed, the catalog element's data, the strengths
// of the materials named, and what the program's shear design laid) and computes d, z, the
// bond lengths and every resistance itself. The design sweep (DesignSweepTest.cpp) judges the
// program's verdicts by it.
//
// Units: lengths in m, forces per metre of joint in kN/m, moments in kNm/m, strengths in
// N/mm².
#include <string>
#include <vector>

namespace independent {

// The joint systems the check knows: the connections of the guideline, wall–wall (cases a and b,
// b with two rows of boxes), wall–slab (c, e) and slab–slab (d, f), and the corbel.
enum class System { kWallWallA, kWallWallB, kWallSlabC, kSlabSlabD, kWallSlabE, kSlabSlabF, kCorbel };

// The kind of shear reinforcement chosen on the shear page.
enum class ShearKind { kNone, kBars, kGivenAsw, kForMaxResistance, kQsr };

// The catalog element: its type code and its data (m).
struct Element {
  int type = 0;
  double B = 0.0, t = 0.0, e = 0.0, ds = 0.0, b = 0.0;
  double h = 0.0, hmax = 0.0;  // anchorage length h of the element and its largest
  double ls = 0.0;             // lap length ls
  double v = 0.0, vmin = 0.0;  // hook length v and its smallest of the catalog
};

// A point of the shear-force line: x from the start of the joint, vEd(x). Between points the
// line runs straight; beyond the last point there is no load.
struct LinePoint {
  double x = 0.0, v = 0.0;
};

// What the program's shear design laid where the line exceeds the concrete's resistance:
// bars Ø ds at s along the joint and sQ across, or QSR anchors Ø ds at s along and sQ
// across; count pieces along the joint from its start, each covering s. None: count 0.
struct Laid {
  int count = 0;
  double ds = 0.0, s = 0.0, sQ = 0.0;
};

struct Design {
  System system = System::kWallSlabC;
  double fck = 20.0, fyk = 500.0;
  double B1 = 0.0, B2 = 0.0, cv1 = 0.0, cv2 = 0.0, cv3 = 0.0, hA = 0.0;
  bool slabLeft = false, b4ds = false, coverDeviation = false;
  bool perpendicular = false;  // wall–wall: the element anchored in the wall B1 across
  double nx = 0.0;  // across the joint, compression positive
  double my = 0.0;  // as the joint holds it (hogging negative in d and e)
  Element element;
  ShearKind kind = ShearKind::kNone;
  double asw = 0.0;  // given shear reinforcement, m²/m
  std::vector<LinePoint> line;  // the shear-force line along the joint
  Laid laid;
  // The corbel: its length, the cover at its end, the load's distance from the wall face,
  // its bearing length and the height added to the lever of the horizontal force.
  double lc = 0.0, cvr = 0.0, ac = 0.0, al = 0.0, at = 0.0;
};

// The parts of one part of the joint's length (reinforced or not).
struct PartCheck {
  bool reinforced = false;
  double vEd = 0.0;    // the largest load of the part
  double al = 0.0;     // the shift a_l of the tension
  double vRdSection = 0.0;  // vRd,c (max with vRd,c,min) or vRd,s limited by vRd,max
  double vRdh = 0.0, vRdls = 0.0;
  double vRd = 0.0;
  double shear = 0.0;     // vEd / vRd
  double FtEd = 0.0, FtRd = 0.0;
  double tension = 0.0;   // Ft.Ed / Ft.Rd, 0 without a moment
};

struct Result {
  double d = 0.0, z = 0.0;
  double vRdc = 0.0;  // max(vRd,c, vRd,c,min) of the joint's concrete, with the surface's share;
                      // wall–wall: vRdi with the bars' full force, at most vRdi,max
  double vRdh = 0.0, vRdls = 0.0;  // with the shift of the reinforced part where there is one
  double rh = 0.0, rls = 0.0;      // the shares of the bar force anchorage and lap develop
  double F = 0.0;                  // the bar force fyd.red · as
  double vRd = 0.0;
  double shear = 0.0;    // largest vEd / vRd over the parts
  double tension = 0.0;  // largest Ft.Ed / Ft.Rd over the parts (moment joints)
  double utilisation = 0.0;  // the larger of the two
  std::vector<PartCheck> parts;
  std::string Describe() const;
};

Result Check(const Design& design);

}  // namespace independent
