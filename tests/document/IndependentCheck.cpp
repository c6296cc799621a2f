// The governing resistances of a joint from the clauses, one small function per quantity.
// Nothing here comes from the program's model: the formulas are written again from
// EN 1992-1-1, DIN EN 1992-1-1/NA (NA) and the DBV guideline on rebent reinforcement, with the
// systems' geometry as the joint systems' descriptions give it.
#include "IndependentCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace independent {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Partial factors and coefficients (NA, 2.4.2.4 and 3.1.6): γc, γs, αcc, αct; the guideline's
// reduction of the design stress of rebent bars, 0.8 fyd.
constexpr double kGammaC = 1.5, kGammaS = 1.15, kAlphaCC = 0.85, kAlphaCT = 0.85, kRebentReduction = 0.8;
// The allowance Δ on the element's covers (the box sits 12.5 mm deeper than the bars' cover).
constexpr double kCoverAllowance = 0.0125;

// --- Materials (EN 1992-1-1, Table 3.1, 3.1.6, 3.2.7, 8.4.2) ---

double Fcd(double fck) { return kAlphaCC * fck / kGammaC; }  // 3.1.6 (1), αcc = 0.85 (NA)
// fctm: 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above (Table 3.1)
double Fctm(double fck) { return fck <= 50.0 ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + (fck + 8.0) / 10.0); }
double Fctk005(double fck) { return 0.7 * Fctm(fck); }  // Table 3.1
// fbd = 2.25 η1 η2 fctd, fctd with αct = 1.0 for bond (NA) and fctk,0.05 no higher than that of
// C60/75 (8.4.2 (2)); η1 = 0.7 in poor bond; η2 = 1 for ds ≤ 32 mm
double Fbd(double fck, bool goodBond) { return 2.25 * (goodBond ? 1.0 : 0.7) * Fctk005(std::min(fck, 60.0)) / kGammaC; }
double Fyd(double fyk) { return fyk / kGammaS; }  // 3.2.7 (2)
// The guideline's design stress of rebent bars: 0.8 fyd
double FydRed(double fyk) { return kRebentReduction * Fyd(fyk); }
// ν1 = 0.75 ν2, ν2 = 1.1 − fck/500 ≤ 1.0 (NA, 6.2.3 (3))
double Nu(double fck) { return 0.75 * std::min(1.0, 1.1 - fck / 500.0); }

// --- The element's bars ---

double As(const Element& m) { return m.ds * m.ds * kPi / 4.0 / m.e; }  // m²/m
// The bar force the element's bars carry, fyd.red · as (kN/m)
double BarForce(const Design& j) { return FydRed(j.fyk) * As(j.element) * 1000.0; }

bool In(int type, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), type) != types.end(); }
// α1 of the anchorage (EN 1992-1-1, Table 8.2): 1.0 for the element types whose bars end
// straight, 0.7 for those ending in a hook or bend with the cover the table asks.
double Alpha1Anchorage(int type) {
  const bool straight = In(type, {5, 23, 25, 26, 27, 28, 29, 31, 32, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
  return straight ? 1.0 : 0.7;
}
// α6, all bars lapped in one section (NA, Table 8.3DE): 1.4 below Ø16 and 2.0 from Ø16 on
// where the bars lie closer than 8 ds apart (clear), else 1.0 and 1.4
double Alpha6(const Design& j) {
  const Element& m = j.element;
  // In wall–wall a the two legs of a bar lie b − 2 ds apart across the box as well
  const bool close = 8.0 * m.ds > m.e - m.ds || (j.system == System::kWallWallA && 8.0 * m.ds > m.b - 2.0 * m.ds);
  const bool thick = m.ds > 0.016 - 1e-9;
  if (close) return thick ? 2.0 : 1.4;
  return thick ? 1.4 : 1.0;
}
// The hook length the element's bars give: v of the element, at least the catalog's smallest
// and 8 ds (types 6, 19, 24) or 9 ds
double Hook(const Element& m) { return std::max(m.v, std::max(m.vmin, (In(m.type, {6, 19, 24}) ? 8.0 : 9.0) * m.ds)); }
bool LoopsOf10ds(int type) { return In(type, {7, 45, 46, 47, 48}); }

// lb,rqd = ds/4 · σsd / fbd (8.4.3 (2))
double BasicAnchorageLength(double ds, double sigma, double fbd) { return ds / 4.0 * sigma / fbd; }

// A bond length with its least value.
struct Required {
  double length = 0.0, minimum = 0.0;
};
// The share of the bar force a length develops: min(1, available / required); none where it
// falls short of the least value (8.4.4 (1): below lb,min the bar anchors nothing; 8.7.3 (1):
// a lap shorter than l0,min is no lap).
double Share(const Required& r, double available) {
  if (available < r.minimum - 1e-6) return 0.0;
  const double taken = std::max(r.length, r.minimum);
  return taken > 0.0 ? std::min(1.0, available / taken) : 0.0;
}
// lbd = α1 α5 lb,rqd with σsd = fyd.red (8.4.4 (1), Eq. (8.4)); lb,min = max(0.3 α1 lb,rqd,
// 10 ds) with σsd = fyd (Eq. (8.6), with α1 as NA (8.6DE)), in good bond
Required AnchorageLength(const Design& j, double alpha1, double alpha5) {
  const Element& m = j.element;
  const double fbd = Fbd(j.fck, true);
  return {alpha1 * alpha5 * BasicAnchorageLength(m.ds, FydRed(j.fyk), fbd),
          std::max(0.3 * alpha1 * BasicAnchorageLength(m.ds, Fyd(j.fyk), fbd), 10.0 * m.ds)};
}
// l0 = α6 lb,rqd with σsd = fyd.red (8.7.3 (1), Eq. (8.10); α1 = 1.0: the bars lap straight,
// the corbel's loops in the wall too); l0,min = max(0.3 α6 lb,rqd, 15 ds, 200 mm) with
// σsd = fyd (Eq. (8.11)), both in the bond the lap lies in
Required LapLength(const Design& j, bool goodBond) {
  const Element& m = j.element;
  const double fbd = Fbd(j.fck, goodBond);
  const double a6 = Alpha6(j);
  return {a6 * BasicAnchorageLength(m.ds, FydRed(j.fyk), fbd),
          std::max({0.3 * a6 * BasicAnchorageLength(m.ds, Fyd(j.fyk), fbd), 15.0 * m.ds, 0.2})};
}

// --- Geometry of the slab systems and the corbel ---

double CoverDeviation(const Design& j) { return j.coverDeviation ? 0.01 : 0.005; }  // Δc_dev of the page
bool IsSystem(const Design& j, System s) { return j.system == s; }
// The box's width across the member: the inner width and 25 mm for type 3, else B
double BoxWidth(const Element& m) { return m.type == 3 ? m.b + 0.025 : m.B; }
// The clear height between the covers the box may take
double ClearHeight(const Design& j) {
  if (j.element.type == 3) return j.element.b + 2.0 * kCoverAllowance;
  const double allowance = IsSystem(j, System::kSlabSlabD) ? CoverDeviation(j) : kCoverAllowance;
  return j.B2 - j.cv2 - j.cv3 + 2.0 * allowance;
}
// Two boxes one above the other in the wall–slab systems c and e and the slab–slab system d
bool LargeClearHeight(const Design& j) {
  const bool stacks = IsSystem(j, System::kWallSlabC) || IsSystem(j, System::kSlabSlabD) || IsSystem(j, System::kWallSlabE);
  return stacks && ClearHeight(j) > 0.284999;
}
// The least distance of the box from a face: the cover less Δ (c, e and the corbel), the cover
// less the deviation and at least 15 mm (d, f)
double LeastBoxCover(const Design& j, double cover) {
  if (IsSystem(j, System::kSlabSlabD) || IsSystem(j, System::kSlabSlabF)) return std::max(cover - CoverDeviation(j), 0.015);
  return cover - kCoverAllowance;
}

struct Position {
  double p2 = 0.0, p3 = 0.0;  // the box's distances from the faces of cv2 and cv3
};
Position Centred(const Design& j) {
  const double w = BoxWidth(j.element);
  Position p;
  p.p2 = std::max(LeastBoxCover(j, j.cv2), (j.cv2 - j.cv3) / 2.0 + (j.B2 - w) / 2.0);
  p.p3 = j.B2 - w - p.p2;
  const double least3 = LeastBoxCover(j, j.cv3);
  if (least3 > p.p3) {
    p.p3 = least3;
    p.p2 = j.B2 - w - least3;
  }
  return p;
}

double EffectiveDepthF(const Design& j) {
  const double ds = j.element.ds;
  return std::min(j.B2 - kCoverAllowance - ds / 2.0 - LeastBoxCover(j, j.cv3), j.B2 - j.cv3 - ds / 2.0);
}

Position BoxPosition(const Design& j) {
  const Element& m = j.element;
  if (IsSystem(j, System::kSlabSlabF)) {
    // The box at the bars of the slab's tension face
    Position p;
    p.p3 = j.B2 - EffectiveDepthF(j) - m.ds / 2.0 - kCoverAllowance;
    p.p2 = j.B2 - p.p3 - BoxWidth(m);
    return p;
  }
  if (LargeClearHeight(j) && m.type != 3) {
    // Two boxes at the covers, moved together toward the middle where the clear height
    // lies between the heights of the box pairs
    const double x = IsSystem(j, System::kSlabSlabD) ? CoverDeviation(j) : kCoverAllowance;
    Position p{j.cv2 - x, j.cv3 - x};
    const double h = ClearHeight(j);
    double s = 0.0;
    if (h > 0.276251 && h < 0.307999) s = (h - 0.27625) / 2.0;
    else if (h > 0.357501 && h < 0.377999) s = (h - 0.3575) / 2.0;
    p.p2 += s;
    p.p3 += s;
    return p;
  }
  return Centred(j);
}

// d to the element's bars
double EffectiveDepth(const Design& j) {
  const Element& m = j.element;
  const Position p = BoxPosition(j);
  const double half = m.ds / 2.0;
  switch (j.system) {
    case System::kWallSlabC:
      return j.B2 - p.p3 - kCoverAllowance - half;
    case System::kWallSlabE:
      if (p.p2 + j.hA > 0.0499 && j.kind == ShearKind::kNone) return j.B2 - p.p2 - kCoverAllowance - half;
      [[fallthrough]];
    case System::kSlabSlabD:
      if (LargeClearHeight(j)) return j.B2 - p.p2 - p.p3 - kCoverAllowance - half;
      return m.B - kCoverAllowance - half;
    case System::kSlabSlabF:
      return EffectiveDepthF(j);
    case System::kCorbel:
      return m.B - kCoverAllowance - half;
    case System::kWallWallA:
    case System::kWallWallB:
      break;  // the wall–wall joints check the interface, no section
  }
  return 0.0;
}

// z: the corbel 0.9 d; c and f min(d − cv2 − 30 mm, 0.9 d); d and e min(d − cv3 − 30 mm + p3, 0.9 d)
double LeverArm(const Design& j) {
  const double d = EffectiveDepth(j);
  switch (j.system) {
    case System::kCorbel:
      return 0.9 * d;
    case System::kWallSlabC:
    case System::kSlabSlabF:
      return std::min(d - j.cv2 - 0.03, 0.9 * d);
    case System::kSlabSlabD:
    case System::kWallSlabE:
      return std::min(d - j.cv3 - 0.03 + BoxPosition(j).p3, 0.9 * d);
    case System::kWallWallA:
    case System::kWallWallB:
      break;
  }
  return 0.0;
}

// --- Concrete (EN 1992-1-1, 6.2.2 with NA; the guideline's share of the joint's surface) ---

// σcp = NEd / Ac with Ac = B2 × 1 m, compression positive, at most 0.2 fcd (6.2.2 (1))
double SigmaCp(const Design& j) { return std::min(j.nx * 0.001 / j.B2, 0.2 * Fcd(j.fck)); }
// c of the indented surface (6.2.5 (2)); none where the joint is in tension across; in f the
// depth beside the box (a2) counts as smooth
double SurfaceCohesion(const Design& j) {
  if (j.nx < -0.00001) return 0.0;
  const double indented = 0.5, smooth = 0.2;
  if (!IsSystem(j, System::kSlabSlabF)) return indented;
  const double d = EffectiveDepth(j);
  const double a2 = j.B2 - BoxPosition(j).p3 - j.element.B;
  return (d - a2) / d * indented + a2 / d * smooth;
}
double SizeFactor(double d) { return std::min(1.0 + std::sqrt(0.2 / d), 2.0); }  // k, d in m
double RhoL(const Design& j, double d) { return std::min(0.02, As(j.element) / d); }
// vmin = κ1/γc k^1.5 fck^0.5 with κ1 = 0.0525 for d ≤ 600 mm, 0.0375 from 800 mm on (NA, 6.2.2 (1))
double VMin(double fck, double d) {
  const double kappa1 = d <= 0.6 ? 0.0525 : d >= 0.8 ? 0.0375 : 0.0525 - 0.015 * (d - 0.6) / 0.2;
  return kappa1 / kGammaC * std::pow(SizeFactor(d), 1.5) * std::sqrt(fck);
}
// vRd,c = max(CRd,c k (100 ρl fck)^⅓ + 0.12 σcp, vmin + 0.12 σcp) · d, CRd,c = 0.15/γc (NA),
// Eq. (6.2a), (6.2b); times c / 0.5, the share of a monolithic member's resistance that the
// joint's surface keeps (guideline). The corbel: without the share.
double ConcreteResistance(const Design& j) {
  const double d = EffectiveDepth(j);
  const double sigma = IsSystem(j, System::kCorbel) ? 0.0 : SigmaCp(j);
  const double plain = 0.15 / kGammaC * SizeFactor(d) * std::cbrt(100.0 * RhoL(j, d) * j.fck) + 0.12 * sigma;
  const double least = VMin(j.fck, d) + 0.12 * sigma;
  const double share = IsSystem(j, System::kCorbel) ? 1.0 : SurfaceCohesion(j) / 0.5;
  return std::max(plain, least) * share * d * 1000.0;
}
// 0.3 vRd,max = 0.3 ν1 fcd z / (cot θ + tan θ) with cot θ = 1 (6.2.3 (3), Eq. (6.9), αcw = 1)
double MaxShearResistance(const Design& j) { return 0.3 * Nu(j.fck) * Fcd(j.fck) * LeverArm(j) * 0.5 * 1000.0; }

// --- Shear reinforcement (6.2.3 (3), Eq. (6.8)) ---

// cot θ of the QSR elements in members 0.2 to 0.4 m: θ = 45° (0.8 + 0.1 d/0.2) − (2.3 −
// 1.15 d/0.2)°, cot θ within 1.2 … 4; 1.0 outside those members. d to the layer at the cover.
double CotThetaQsr(const Design& j) {
  if (j.B2 > 0.4001 || j.B2 < 0.1999) return 1.0;
  const double d = IsSystem(j, System::kSlabSlabF) ? j.B2 - j.element.ds / 2.0 - j.cv3 : EffectiveDepth(j);
  const double theta = 45.0 * (0.8 + 0.1 * d / 0.2) - (2.3 - 1.15 * d / 0.2);
  return std::clamp(1.0 / std::tan(theta * kPi / 180.0), 1.2, 4.0);
}
double CotTheta(const Design& j) { return j.kind == ShearKind::kQsr ? CotThetaQsr(j) : 1.0; }
// vRd,s = asw fyd z cot θ
double LaidResistance(const Design& j) {
  const double z = LeverArm(j);
  switch (j.kind) {
    case ShearKind::kGivenAsw:
      return j.asw * Fyd(j.fyk) * z * 1000.0;
    case ShearKind::kForMaxResistance:
      return MaxShearResistance(j);
    case ShearKind::kBars:
    case ShearKind::kQsr: {
      if (j.laid.count <= 0 || !(j.laid.s > 0.0) || !(j.laid.sQ > 0.0)) return 0.0;
      const double asw = j.laid.ds * j.laid.ds * kPi / 4.0 / j.laid.s / j.laid.sQ;
      return asw * Fyd(j.fyk) * z * CotTheta(j) * 1000.0;
    }
    case ShearKind::kNone:
      break;
  }
  return 0.0;
}

// --- The line ---

double LineValueAt(const std::vector<LinePoint>& line, double x) {
  if (line.empty() || x < line.front().x - 1e-12 || x > line.back().x + 1e-12) return 0.0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const LinePoint& a = line[i];
    const LinePoint& b = line[i + 1];
    if (x >= a.x - 1e-12 && x <= b.x + 1e-12) {
      if (b.x - a.x < 1e-9) return std::fabs(a.v) > std::fabs(b.v) ? a.v : b.v;
      return a.v + (b.v - a.v) * (x - a.x) / (b.x - a.x);
    }
  }
  return line.back().v;
}
double LargestLoad(const std::vector<LinePoint>& line) {
  double m = 0.0;
  for (const LinePoint& p : line) m = std::max(m, std::fabs(p.v));
  return m;
}
// The largest load from x on: at x itself or at a point beyond it (the line is straight between)
double LargestLoadFrom(const std::vector<LinePoint>& line, double x) {
  double m = std::fabs(LineValueAt(line, x));
  for (const LinePoint& p : line)
    if (p.x > x) m = std::max(m, std::fabs(p.v));
  return m;
}

// --- Slab systems ---

bool SlabMomentJoint(const Design& j) {
  if (std::fabs(j.my) <= 0.00001) return false;
  const bool momentBox = In(j.element.type, {3, 7, 23, 24, 26, 28, 29, 31, 32, 47, 48});
  switch (j.system) {
    case System::kSlabSlabF: return true;
    case System::kSlabSlabD:
    case System::kWallSlabE: return momentBox;
    default: return false;
  }
}
// The lap's bond: poor in d and e where the slab is thicker than 300 mm above its bars
// (EN 1992-1-1, 8.4.2 (2), Figure 8.2 (c), (d)), good elsewhere. The bound itself counts as
// good (the least conservative reading where the member is exactly 300 mm).
bool LapInGoodBond(const Design& j) {
  const bool asks = IsSystem(j, System::kSlabSlabD) || IsSystem(j, System::kWallSlabE);
  return !asks || j.B2 - j.cv2 < 0.3 + 1e-6;
}
// The share r_ls of the bar force the lap over ls develops
double LapShare(const Design& j) { return Share(LapLength(j, LapInGoodBond(j)), j.element.ls); }
// The share r_h of the bar force the anchorage of the element in member 1 develops: a lap over
// h in d (the system's bond) and f (good bond); an anchorage with α5 = 2/3 in the wall (c,
// transverse pressure) or 1.0 (e) over h, over the hook less 6 ds where e carries a moment
// with the wall's bars
double AnchorageShare(const Design& j) {
  const Element& m = j.element;
  switch (j.system) {
    case System::kSlabSlabD: return Share(LapLength(j, LapInGoodBond(j)), m.h);
    case System::kSlabSlabF: return Share(LapLength(j, true), m.h);
    case System::kWallSlabC: return Share(AnchorageLength(j, Alpha1Anchorage(m.type), 2.0 / 3.0), m.h);
    case System::kWallSlabE: {
      const double available = std::fabs(j.my) > 0.00001 && !j.slabLeft ? Hook(m) - 6.0 * m.ds : m.h;
      return Share(AnchorageLength(j, Alpha1Anchorage(m.type), 1.0), available);
    }
    case System::kCorbel:
    case System::kWallWallA:
    case System::kWallWallB:
      break;  // their own anchorages
  }
  return 0.0;
}
// The bars' force from the moment, F_M = ω fcd d with ω = 1 − √(1 − 2 μ), μ = |my| / (d² fcd)
// (rectangular block); infinite where the block carries no such moment (μ > 0.5)
double MomentBarForce(const Design& j, double d) {
  const double fcd = Fcd(j.fck);
  const double mu = std::fabs(j.my) * 0.001 / (d * d * fcd);
  if (mu > 0.5) return kInfinite;
  return (1.0 - std::sqrt(1.0 - 2.0 * mu)) * fcd * d * 1000.0;
}
double Quotient(double load, double resistance) {
  if (load <= 1e-5) return 0.0;
  return resistance > 0.0 ? load / resistance : kInfinite;
}

// One part of the line: its load, whether it is reinforced, and what it gives.
PartCheck SlabPart(const Design& j, const Result& r, bool reinforced, double vEd) {
  PartCheck p;
  p.reinforced = reinforced;
  p.vEd = vEd;
  // The shift of the tension (EN 1992-1-1, 9.2.1.3 (2), 6.2.2 (5), 9.3.1.1 (4)): a_l = d
  // without shear reinforcement, a_l = z cot θ / 2 with it
  p.al = reinforced ? r.z * CotTheta(j) / 2.0 : r.d;
  const double F = BarForce(j);
  const double shift = r.z / p.al;
  // Every resistance that rests on the bars' force takes the shift: vRd = (z / a_l) r F
  p.vRdh = shift * AnchorageShare(j) * F;
  p.vRdls = shift * LapShare(j) * F;
  p.vRdSection = reinforced ? std::min(LaidResistance(j), MaxShearResistance(j)) : r.vRdc;
  p.vRd = std::min({p.vRdSection, p.vRdh, p.vRdls});
  p.shear = Quotient(vEd, p.vRd);
  if (SlabMomentJoint(j)) {
    // Ft.Ed = F_M + vEd a_l / z + max(0, −nx) against the bars' force the shorter of anchorage
    // and lap develops
    p.FtEd = MomentBarForce(j, r.d) + vEd * p.al / r.z + std::max(0.0, -j.nx);
    p.FtRd = std::min(AnchorageShare(j), LapShare(j)) * F;
    p.tension = p.FtEd > 0.0 ? (p.FtRd > 0.0 ? p.FtEd / p.FtRd : kInfinite) : 0.0;
  }
  return p;
}

Result CheckSlab(const Design& j) {
  Result r;
  r.d = EffectiveDepth(j);
  r.z = LeverArm(j);
  r.vRdc = ConcreteResistance(j);
  r.rh = AnchorageShare(j);
  r.rls = LapShare(j);
  r.F = BarForce(j);
  const double vEd = LargestLoad(j.line);
  // What is laid: the given and the maximum kinds always; the designed ones where the design
  // laid something (a kind chosen with nothing laid is no reinforcement).
  bool laid = j.kind == ShearKind::kGivenAsw || j.kind == ShearKind::kForMaxResistance;
  double covered = kInfinite;
  if (j.kind == ShearKind::kBars || j.kind == ShearKind::kQsr) {
    laid = j.laid.count > 0;
    covered = j.laid.count * j.laid.s;
  }
  if (!laid) {
    r.parts.push_back(SlabPart(j, r, false, vEd));
  } else {
    r.parts.push_back(SlabPart(j, r, true, vEd));
    // Beyond the reinforcement the member is unreinforced: its own largest load with a_l = d
    if (covered < kInfinite) {
      const double rest = LargestLoadFrom(j.line, covered);
      if (rest > 1e-5) r.parts.push_back(SlabPart(j, r, false, rest));
    }
  }
  const PartCheck& first = r.parts.front();
  r.vRdh = first.vRdh;
  r.vRdls = first.vRdls;
  r.vRd = first.vRd;
  for (const PartCheck& p : r.parts) {
    r.shear = std::max(r.shear, p.shear);
    r.tension = std::max(r.tension, p.tension);
  }
  r.utilisation = std::max(r.shear, r.tension);
  return r;
}

// --- The corbel (strut and tie) ---

Result CheckCorbel(const Design& j) {
  Result r;
  const Element& m = j.element;
  r.d = EffectiveDepth(j);
  r.z = LeverArm(j);
  r.vRdc = ConcreteResistance(j);
  const double F = BarForce(j);
  // The bars in the wall: h as far as the wall takes it where the corbel is anchored in it
  const double hInWall = j.slabLeft ? m.h : std::min(m.hmax, j.B1 - j.cv1);
  // vRd.h: the anchorage in the corbel from the load to its end (α1 0.7 of the loop, α5 2/3
  // of the pressure under the bearing), over the hook or the straight length behind the box
  const double inCorbel = std::max(0.0, std::min(j.lc - j.ac + j.al / 2.0 - j.cvr, j.slabLeft ? hInWall - m.t : Hook(m)));
  r.vRdh = Share(AnchorageLength(j, 0.7, 2.0 / 3.0), inCorbel) * F;
  // vRd.ls: the lap in the wall over the straight length or the hook; loops of 4 ds that are not
  // of the 10 ds kind anchor as the anchorage does
  const double lapAvailable = j.slabLeft || j.b4ds ? hInWall - m.t : Hook(m);
  if (j.b4ds && !LoopsOf10ds(m.type))
    r.vRdls = Share(AnchorageLength(j, 0.7, 2.0 / 3.0), lapAvailable) * F;
  else
    r.vRdls = Share(LapLength(j, true), lapAvailable) * F;
  // The tie: Z = v ac / z0 + 0.2 v (aH + z0) / z0 = min(vRd.h, vRd.ls, F) with the lever arm
  // z0 = d (1 − 0.4 v / vRd,max), vRd,max = ν fcd z 0.5 (ν = max(0.5, 0.7 − fck/200) of the
  // corbel): solved for v, the smaller root of
  // 0.4 d / vRd,max · v² − (5 ac + aH + d + 0.4 d Zu / vRd,max) v + Zu d = 0 with Zu = 5 Z.
  const double nuCorbel = std::max(0.5, 0.7 - j.fck / 200.0);
  const double vMax = nuCorbel * 0.15 * r.z * Fcd(j.fck) * 1000.0;
  const double vRdMax = vMax / 0.3;
  const double aH = m.ds / 2.0 + Centred(j).p2 + kCoverAllowance + j.at;
  const double Zu = 5.0 * std::min({r.vRdh, r.vRdls, F});
  const double a = 0.4 * r.d / vRdMax;
  const double b = 5.0 * j.ac + aH + r.d + 0.4 * r.d * Zu / vRdMax;
  const double c = Zu * r.d;
  const double disc = b * b - 4.0 * a * c;
  const double v = disc >= 0.0 ? (b - std::sqrt(disc)) / (2.0 * a) : vMax;
  r.vRd = std::min(v, vMax);
  PartCheck p;
  p.vEd = LargestLoad(j.line);
  p.vRdSection = vMax;
  p.vRdh = r.vRdh;
  p.vRdls = r.vRdls;
  p.vRd = r.vRd;
  p.shear = Quotient(p.vEd, r.vRd);
  r.parts.push_back(p);
  r.shear = p.shear;
  r.utilisation = r.shear;
  return r;
}

// --- The wall–wall systems (interface shear, EN 1992-1-1, 6.2.5 with NA) ---

bool TwoRows(const Design& j) { return j.system == System::kWallWallB; }
// The least distance of a box from a face: 3 ds and 30 mm less Δ, and the cover less Δ (element
// anchored across) or less the deviation, at least 15 mm
double LeastWallBoxCover(const Design& j, double cover) {
  const double bars = std::max(3.0 * j.element.ds, 0.03) - kCoverAllowance;
  return std::max(bars, j.perpendicular ? cover - kCoverAllowance : std::max(cover - CoverDeviation(j), 0.015));
}
// The width the boxes take across the wall: one box (a), or the rows between the covers (b)
double WallBoxesWidth(const Design& j) {
  const Element& m = j.element;
  if (m.type == 3) return m.b + 0.025;
  if (!TwoRows(j)) return m.B;
  return j.B2 - (j.cv2 - CoverDeviation(j)) - (j.cv3 - CoverDeviation(j));
}
// The gap between the two rows (b)
double RowGap(const Design& j) { return TwoRows(j) ? WallBoxesWidth(j) - 2.0 * j.element.B : 0.0; }
// The interface's width: the boxes' width, a gap of less than 50 mm between the rows left out
double InterfaceWidth(const Design& j) {
  const double a2 = RowGap(j);
  return TwoRows(j) && a2 > 0.0 && a2 < 0.05 ? WallBoxesWidth(j) - a2 : WallBoxesWidth(j);
}
Position WallBoxPosition(const Design& j) {
  const double w = WallBoxesWidth(j);
  if (TwoRows(j) && j.element.type != 3) return {j.cv2 - CoverDeviation(j), j.cv3 - CoverDeviation(j)};
  Position p;
  p.p2 = std::max(LeastWallBoxCover(j, j.cv2), (j.cv2 - j.cv3) / 2.0 + (j.B2 - w) / 2.0);
  p.p3 = j.B2 - w - p.p2;
  const double least3 = LeastWallBoxCover(j, j.cv3);
  if (least3 > p.p3) {
    p.p3 = least3;
    p.p2 = j.B2 - w - least3;
  }
  return p;
}
// σn = NEd / Ac across the interface, < 0.6 fcd (6.2.5 (1)): over B2 in compression, over the
// interface in tension
double SigmaN(const Design& j) {
  const double sigma = j.nx * 0.001 / (j.nx > 0.0 ? j.B2 : InterfaceWidth(j));
  return std::min(sigma, 0.6 * Fcd(j.fck));
}
// The interface of the box: indented (c 0.5, μ 0.9, ν 0.7), rough for bars above Ø14 (c 0.4,
// μ 0.7, ν 0.5) (6.2.5 (2) with NA); c = 0 where the joint is in tension across
struct Surface {
  double c, mu, nu;
};
Surface BoxSurface(const Design& j) {
  Surface s = j.element.ds > 0.0139 ? Surface{0.4, 0.7, 0.5} : Surface{0.5, 0.9, 0.7};
  if (j.nx < -0.00001) s.c = 0.0;
  return s;
}
// The smooth interface beside the boxes of b: c 0.2, μ 0.6, ν 0.2
Surface SmoothSurface(const Design& j) { return {j.nx < -0.00001 ? 0.0 : 0.2, 0.6, 0.2}; }
// vRdi = (c fctd + μ σn + ρ r fyd.red (1.2 μ sin α + cos α)) bi, α = 90° (Eq. (6.25) with
// 1.2 μ of the NA), r the share of the bars' force that anchorage or lap develop
double Interface(const Design& j, const Surface& s, double rho, double r, double bi) {
  const double fctd = kAlphaCT * Fctk005(j.fck) / kGammaC;
  return (s.c * fctd + s.mu * SigmaN(j) + rho * r * FydRed(j.fyk) * 1.2 * s.mu) * bi * 1000.0;
}
struct WallInterfaces {
  double boxes = 0.0, smooth = 0.0;  // over the boxes (b: the two rows), beside them (b)
  double smoothWidth = 0.0;
};
WallInterfaces WallInterface(const Design& j, double r) {
  WallInterfaces v;
  const double w = InterfaceWidth(j);
  const double as = As(j.element);
  if (!TwoRows(j)) {
    v.boxes = Interface(j, BoxSurface(j), 2.0 * as / w, r, w);
    return v;
  }
  // b: over the two rows of boxes (the gap left out), or over the smooth joint of the whole
  // wall between its bars, the boxes' distances from the faces where 50 mm or more
  const double bi = w - RowGap(j);
  v.boxes = Interface(j, BoxSurface(j), 2.0 * as / bi, r, bi);
  const Position p = WallBoxPosition(j);
  const double widened = w + (p.p2 > 0.04999 ? p.p2 : 0.0) + (p.p3 > 0.04999 ? p.p3 : 0.0);
  v.smoothWidth = w + (p.p2 > 0.0499 ? p.p2 : 0.0) + (p.p3 > 0.0499 ? p.p3 : 0.0);
  v.smooth = Interface(j, SmoothSurface(j), 2.0 * as / widened, r, v.smoothWidth);
  return v;
}
double WallInterfaceResistance(const Design& j, double r) {
  const WallInterfaces v = WallInterface(j, r);
  return std::max(0.0, std::max(v.boxes, v.smooth));
}
// vRdi,max = 0.5 ν fcd bi (6.2.5 (1), Eq. (6.25)) of the interface that governs
double WallMaxInterface(const Design& j) {
  const WallInterfaces v = WallInterface(j, 1.0);
  if (!TwoRows(j) || v.boxes > v.smooth) {
    const double bi = InterfaceWidth(j) - RowGap(j);
    return 0.5 * BoxSurface(j).nu * Fcd(j.fck) * bi * 1000.0;
  }
  return 0.5 * SmoothSurface(j).nu * Fcd(j.fck) * v.smoothWidth * 1000.0;
}

Result CheckWall(const Design& j) {
  Result r;
  const Element& m = j.element;
  // The anchorage over h − t (10 mm less for the types whose bars end in the box's bend), α5 1.0
  const double reduced = In(m.type, {2, 6, 7, 12, 22, 27}) ? 0.01 : 0.0;
  r.rh = Share(AnchorageLength(j, Alpha1Anchorage(m.type), 1.0), m.h - m.t - reduced);
  r.rls = Share(LapLength(j, true), m.ls);
  r.F = BarForce(j);
  r.vRdc = std::min(WallInterfaceResistance(j, 1.0), WallMaxInterface(j));
  r.vRdh = WallInterfaceResistance(j, r.rh);
  r.vRdls = WallInterfaceResistance(j, r.rls);
  r.vRd = std::min({r.vRdc, r.vRdh, r.vRdls});
  PartCheck p;
  p.vEd = LargestLoad(j.line);
  p.vRdSection = r.vRdc;
  p.vRdh = r.vRdh;
  p.vRdls = r.vRdls;
  p.vRd = r.vRd;
  p.shear = Quotient(p.vEd, r.vRd);
  r.parts.push_back(p);
  r.shear = p.shear;
  r.utilisation = r.shear;
  return r;
}

}  // namespace

Result Check(const Design& design) {
  switch (design.system) {
    case System::kCorbel: return CheckCorbel(design);
    case System::kWallWallA:
    case System::kWallWallB: return CheckWall(design);
    default: return CheckSlab(design);
  }
}

std::string Result::Describe() const {
  char text[400];
  std::snprintf(text, sizeof text, "independent: u = %.4f (vEd/vRd %.4f, Ft %.4f), d = %.4f, z = %.4f, vRd,c = %.2f, "
                "vRd.h = %.2f, vRd.ls = %.2f, vRd = %.2f", utilisation, shear, tension, d, z, vRdc, vRdh, vRdls, vRd);
  std::string s = text;
  for (const PartCheck& p : parts) {
    // The slab systems' parts with their shift; the wall–wall joints and the corbel have one
    // part and no shift.
    if (p.al > 0.0)
      std::snprintf(text, sizeof text, "\n    part %s: vEd %.2f, a_l %.4f, vRd,sec %.2f, vRd.h %.2f, vRd.ls %.2f, vRd %.2f, "
                    "Ft.Ed %.2f, Ft.Rd %.2f", p.reinforced ? "reinforced" : "unreinforced", p.vEd, p.al, p.vRdSection,
                    p.vRdh, p.vRdls, p.vRd, p.FtEd, p.FtRd);
    else
      std::snprintf(text, sizeof text, "\n    vEd %.2f, vRd (interface or strut) %.2f, vRd.h %.2f, vRd.ls %.2f, vRd %.2f",
                    p.vEd, p.vRdSection, p.vRdh, p.vRdls, p.vRd);
    s += text;
  }
  return s;
}

}  // namespace independent
