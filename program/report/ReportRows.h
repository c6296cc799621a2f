#pragma once
// Small pieces the verification sections share: a table row of one left cell, the text of a
// roughness class, the element's dimensions and area, the slab–slab systems.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/ElementJoint.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "model/Montak.h"
#include "report/HtmlConstants.h"
#include "report/ReportStream.h"

// A row of one left-aligned cell around what body writes.
template <class Body>
void LeftCellRow(ReportStream& s, Body body) {
  s << html::kTr << html::kTdLeft;
  body();
  s << html::kTdEnd << html::kTrEnd;
}

// Text of a roughness class: 71 very smooth, 72 smooth, 73 rough, 74 indented (and any
// other class).
inline std::string RoughnessText(const ReportContext& c, int surfaceClass) {
  return c.Text(surfaceClass >= 0 && surfaceClass <= 2 ? 71 + static_cast<unsigned>(surfaceClass) : 74);
}

// The element's dimensions h, ls, t, ds, e in mm with the decimals given; ls as given.
inline void ElementDimensions(ReportStream& s, const Montak& el, double ls, int decimals) {
  for (const auto& [label, value] : {std::pair{"h=", el.GetH()}, std::pair{"l<sub>s</sub>=", ls},
                                     std::pair{"t=", el.t}, std::pair{"d<sub>s</sub>=", el.ds},
                                     std::pair{"e=", el.e}}) {
    s << label;
    s.Fixed(value * 1000.0, decimals) << " mm; ";
  }
}

// The element's area as (cm²/m); then the notes of a dynamic load and of a tensile normal
// force.
inline void ElementAreaAndNotes(ReportStream& s, double as, bool dynamic, double nx) {
  s << "a<sub>s</sub>=";
  s.AtLeast(as, 3) << " cm\u00B2/m; ";
  if (dynamic) s << "; " << s.Context().Text(79);
  if (nx < -1e-9) s << "; " << s.Context().Text(80);
}

// A length that a rule gives a minimum, in mm with the decimals given (−1: the report's
// precision): "152.2 mm", or where the minimum governs the length its formula gives, the
// minimum's name and the length taken, "152.2 mm < l<sub>0.min</sub> → 200.0 mm", so that
// the printed factors multiply out.
inline ReportStream& WriteLengthWithMinimum(ReportStream& s, const LengthWithMinimum& length, const char* minimum,
                                            int decimals = 1) {
  const auto mm = [&](double metres) -> ReportStream& {
    return decimals < 0 ? s.Num(metres * 1000.0) : s.Fixed(metres * 1000.0, decimals);
  };
  mm(length.computed) << " mm";
  if (length.MinimumGoverns()) {
    s << " &lt; " << minimum << " \u2192 ";
    mm(length.minimum) << " mm";
  }
  return s;
}
inline constexpr const char* kLapMinimum = "l<sub>0.min</sub>";
// The reductions of a page, each under a name of its own: of an anchorage (lb/lbd), a lap
// (ls/l0), the corbel's loops in the wall (lbh/lbd), the bending design's length factor and
// the least of them that the bars' tension takes.
inline constexpr const char* kRedAnchorage = "red<sub>lb</sub>";
inline constexpr const char* kRedLap = "red<sub>l0</sub>";
inline constexpr const char* kRedLoops = "red<sub>lbh</sub>";
inline constexpr const char* kRedBending = "red<sub>M</sub>";
inline constexpr const char* kRedTension = "red<sub>t</sub>";
inline constexpr const char* kAnchorageMinimum = "l<sub>b.min</sub>";

// l0,min worked out in the bond the lap lies in (EN 1992-1-1, 8.7.3 (1), Eq. (8.11)), lengths
// in m, strengths in N/mm²: "l0.min = max(0.3•α6•ds/4•(fyd/fbd); 15•ds; 200) = … mm; ".
inline ReportStream& WriteLapMinimum(ReportStream& s, double alpha6, double ds, double fyd, double fbd, bool goodBond,
                                     double minimum) {
  s << kLapMinimum << " = max(0.3\u2022&#945;<sub>6</sub>\u2022d<sub>s</sub>/4\u2022("
    << (goodBond ? "f<sub>yd</sub>/f<sub>bd</sub>)" : "f<sub>yd</sub>/(0.7\u2022f<sub>bd</sub>))")
    << "; 15\u2022d<sub>s</sub>; 200) = max(0.3\u2022";
  s.Num(alpha6) << "\u2022";
  s.Num(ds * 1000.0) << "/4\u2022(";
  s.Num(fyd) << "/";
  if (!goodBond) s << "(0.7\u2022";
  s.Num(fbd) << (goodBond ? "); " : ")); ");
  s.Num(15.0 * ds * 1000.0) << "; 200) = ";
  return s.Fixed(minimum * 1000.0, 1) << " mm; ";
}

// lb,min worked out (EN 1992-1-1, 8.4.4 (1), Eq. (8.6) with α1 as DIN EN 1992-1-1/NA (8.6DE)
// has it), in good bond: "lb.min = max(0.3•α1•ds/4•(fyd/fbd); 10•ds) = … mm; ".
inline ReportStream& WriteAnchorageMinimum(ReportStream& s, double alpha1, double ds, double fyd, double fbd,
                                           double minimum) {
  s << kAnchorageMinimum << " = max(0.3\u2022&#945;<sub>1</sub>\u2022d<sub>s</sub>/4\u2022(f<sub>yd</sub>/f<sub>bd</sub>); "
    << "10\u2022d<sub>s</sub>) = max(0.3\u2022";
  s.Num(alpha1) << "\u2022";
  s.Num(ds * 1000.0) << "/4\u2022(";
  s.Num(fyd) << "/";
  s.Num(fbd) << "); ";
  s.Num(10.0 * ds * 1000.0) << ") = ";
  return s.Fixed(minimum * 1000.0, 1) << " mm; ";
}

// After the available length of an anchorage below lb,min or a lap below l0,min, which carry
// nothing (red = 0): "&lt; l<sub>b.min</sub> = 120.0 mm; "; nothing otherwise.
inline ReportStream& WriteBelowMinimum(ReportStream& s, const BondLengthTerms& length, const char* minimum) {
  if (length.belowMinimum) {
    s << "&lt; " << minimum << " = ";
    s.Fixed(length.required.minimum * 1000.0, 1) << " mm; ";
  }
  return s;
}
inline ReportStream& WriteBelowAnchorageMinimum(ReportStream& s, const BondLengthTerms& anchorage) {
  return WriteBelowMinimum(s, anchorage, kAnchorageMinimum);
}
inline ReportStream& WriteBelowLapMinimum(ReportStream& s, const BondLengthTerms& lap) {
  return WriteBelowMinimum(s, lap, kLapMinimum);
}

// The lever arm of the slab systems as the model takes it (CJoint::GetLeverArm), its rule and
// its terms: "z=min(0.9•d; d-c_v-30+a_1)=min(…; …-…-30+…)"; the caller ends it with the
// value or with "≤ 0". One writer for the check section and the shear design's table, so
// that both say the same z.
inline ReportStream& WriteLeverArmTerms(ReportStream& s, const CJoint& j, const Montak& el) {
  const bool plusA1 = HasSystemTrait(j.GetType(), kLeverArmPlusA1);
  const double d = j.GetEffectiveDepth(&el, false);
  // c_v and a_1 by their values before the rule that substitutes them
  s << "c<sub>v</sub>=";
  s.Fixed(j.GetLeverArmCover() * 1000.0, 1) << " mm; ";
  if (plusA1) {
    s << "a<sub>1</sub>=";
    s.Fixed(j.GetLeverArmA1(&el) * 1000.0, 1) << " mm; ";
  }
  s << (plusA1 ? "z=min(0.9\u2022d; d-c<sub>v</sub>-30+a<sub>1</sub>)=" : "z=min(0.9\u2022d; d-c<sub>v</sub>-30)=") << "min(";
  s.Fixed(0.9 * d * 1000.0, 1) << "; ";
  s.Fixed(d * 1000.0, 1) << "-";
  s.Fixed(j.GetLeverArmCover() * 1000.0, 1) << "-" << "30";
  if (plusA1) {
    s << "+";
    s.Fixed(j.GetLeverArmA1(&el) * 1000.0, 1);
  }
  return s << ")";
}

// Language texts of the shear-reinforcement lines: a member whose lever arm z is not above 0
// cannot take shear reinforcement; a load at vRd,c or below needs none (EN 1992-1-1,
// 6.2.1 (3)).
inline constexpr unsigned kTextShearGeometryFails = 300;
inline constexpr unsigned kTextNoShearReinforcement = 301;
// A given asw below the minimum counts as none; reinforcement laid for the bars' anchorage and
// laps (the truss's shift a_l).
inline constexpr unsigned kTextBelowShearMinimum = 321;
inline constexpr unsigned kTextLaidForBars = 322;
// Bars anchored below lb,min or lapped below l0,min carry nothing: the reason a resistance
// is 0.
inline constexpr unsigned kTextNoAnchoredBars = 306;
inline constexpr unsigned kTextNoLappedBars = 307;
// The heading of the bars' tension of moment, shifted shear and normal force.
inline constexpr unsigned kTextBarTension = 308;

// In red, "✘ " and the text that the member's geometry cannot take shear reinforcement.
inline void WriteShearGeometryFails(ReportStream& s) {
  s << html::kRed << html::kCrossHeavy << " " << s.Context().Text(kTextShearGeometryFails) << html::kSpanEnd;
}

// The shift of the tension that the resistances of the bar force take (EN 1992-1-1,
// 9.2.1.3 (2)), its rule and its z/a_l worked out: a_l = d where no shear reinforcement is
// laid, a_l = z·cot θ/2 where it is; over a line laid in part the part that asks most of the
// bars, with v_Ed beside the largest vEd where none is laid.
inline ReportStream& WriteShiftRule(ReportStream& s, const ShearShift& shift) {
  // the bars' strut is at 45° (cot θ = 1); another cot θ is that of the QSR elements laid,
  // under its own name, so that one symbol carries one value on the page
  const bool qsrStrut = std::fabs(shift.cotTheta - 1.0) > 1e-9;
  const char* cot = qsrStrut ? "cot(&#952;<sub>QSR</sub>)" : "cot(&#952;)";
  switch (shift.laid) {
    case ShearShift::Laid::kNone:
      // A section without a lever arm carries no shifted tension at all.
      if (!(shift.z > 0.0) || !(shift.d > 0.0)) return s << "a<sub>l</sub> = d; z \u2264 0: z/a<sub>l</sub> = 0";
      // z by its value: the lever arm of the section the ratio is taken at
      s << "z = ";
      s.Fixed(shift.z * 1000.0, 1) << " mm; a<sub>l</sub> = d; z/a<sub>l</sub> = z/d = ";
      s.Fixed(shift.z * 1000.0, 1) << "/";
      s.Fixed(shift.d * 1000.0, 1) << " = ";
      break;
    case ShearShift::Laid::kWhole:
      s << "a<sub>l</sub> = z\u2022" << cot << "/2; z/a<sub>l</sub> = 2/" << cot << " = 2/";
      s.AtLeast(shift.cotTheta, 3) << " = ";
      break;
    case ShearShift::Laid::kPart:
      if (!(shift.z > 0.0) || !(shift.d > 0.0)) return s << "a<sub>l</sub> = z\u2022" << cot << "/2 | d; z \u2264 0: z/a<sub>l</sub> = 0";
      s << "z = ";
      s.Fixed(shift.z * 1000.0, 1) << " mm; a<sub>l</sub> = z\u2022" << cot << "/2 | d; z/a<sub>l</sub> = min(2/" << cot
        << "; z/d\u2022v<sub>Ed</sub>/v<sub>Ed</sub>(a<sub>l</sub>=d)) = min(2/";
      s.AtLeast(shift.cotTheta, 3) << "; ";
      s.Fixed(shift.z * 1000.0, 1) << "/";
      s.Fixed(shift.d * 1000.0, 1) << "\u2022";
      s.Num(shift.load) << "/";
      s.Num(shift.plainLoad) << ") = ";
      break;
  }
  return s.AtLeast(shift.Ratio(), 3);
}

// σcp = NEd/Ac as the concrete's resistance takes it, over the width it takes (B2, or under
// tension the element's width b1 or b2 where the model takes that), and capped at its limit
// k·fcd where it is: "b2 = 85 mm; σcp = nx.Ed/b2 = -40.00/85 = -0.47 N/mm²; "; 0 without a
// normal force.
inline ReportStream& WriteNormalStress(ReportStream& s, const CJoint& j, const Montak& el, double fcd) {
  const double sigma = j.GetNormalStress(&el);
  if (std::fabs(j.nx) < 1e-9 || sigma == 0.0) {
    s << "&#963;<sub>cp</sub> = ";
    return s.Num(0.0) << " N/mm\u00B2; ";
  }
  struct Width {
    const char* name;
    double metres;
  };
  const Width widths[] = {{"B2", j.B2}, {"b<sub>2</sub>", j.GetElementWidth2(&el)}, {"b<sub>1</sub>", j.GetElementWidth(&el)}};
  const Width* taken = nullptr;
  for (const Width& w : widths)
    if (w.metres > 0.0 && std::fabs(j.nx * 0.001 / w.metres - sigma) <= 1e-9 * std::max(1.0, std::fabs(sigma))) {
      taken = &w;
      break;
    }
  if (taken && taken != &widths[0]) {
    s << taken->name << " = ";
    s.Fixed(taken->metres * 1000.0, 0) << " mm; ";
  }
  s << "&#963;<sub>cp</sub> = ";
  if (taken) {
    s << "n<sub>x.Ed</sub>/" << taken->name << " = ";
    s.Num(j.nx) << "/";
    s.Fixed(taken->metres * 1000.0, 0) << " = ";
  } else if (fcd > 0.0) {
    // capped: min(nx.Ed/B2; k·fcd)
    const double k = sigma / fcd;
    s << "min(n<sub>x.Ed</sub>/B2; ";
    s.Fixed(k, 1) << "\u2022f<sub>cd</sub>) = min(";
    s.Num(j.nx) << "/";
    s.Fixed(j.B2 * 1000.0, 0) << "; ";
    s.Fixed(k, 1) << "\u2022";
    s.AtLeast(fcd, 3) << ") = ";
  }
  return s.Num(sigma) << " N/mm\u00B2; ";
}

// Language texts of a shear reinforcement that could not be designed: none with QSR elements,
// none with bars, and why: no arrangement carries the load within the rules, or the member
// is too thin for QSR elements.
inline constexpr unsigned kTextNoQsrDesign = 204;
inline constexpr unsigned kTextNoBarDesign = 235;
inline constexpr unsigned kTextNoArrangementCarries = 342;
inline constexpr unsigned kTextQsrMemberTooThin = 343;

// Whether the joint's shear reinforcement stands as designed: bars and QSR elements only
// where their design found an arrangement (or the concrete carries the line alone).
inline bool ShearReinforcementDesigned(const CJoint& j) {
  if (j.ShearReinfType == kShearReinfQsr) return j.Shear().QsrValid;
  if (j.ShearReinfType == kShearReinfBars) return j.Shear().BarValid;
  return true;
}

// In red, "✘ No QSR-S design possible (why)" or the same of bars: where nothing is laid,
// nothing is multiplied out. One reason wherever a page names it (the check, its short form,
// the design section and its chosen reinforcement): the load above 0.3 vRd,max, which no
// reinforcement carries; else a member too thin for QSR elements; else no arrangement within
// the rules carries the load.
inline void WriteNoShearDesign(ReportStream& s, const CJoint& j) {
  const ReportContext& c = s.Context();
  const bool qsr = j.ShearReinfType == kShearReinfQsr;
  s << html::kRed << html::kCrossHeavy << " " << c.Text(qsr ? kTextNoQsrDesign : kTextNoBarDesign) << " (";
  if (c.Element && j.GetRequiredAsw(c.Element, c.ShearElement, false) == kAswAboveMaxResistance) {
    s << "v<sub>Ed</sub> &gt; 0.3\u2022v<sub>Rd.max</sub>";
  } else if (qsr && !JointShearDesign::TakesQsrElements(j.B2)) {
    s << "B2 = ";  // the member's depth; h is the element's height
    s.Fixed(j.B2 * 1000.0, 0) << " mm: " << c.Text(kTextQsrMemberTooThin);
  } else {
    s << c.Text(kTextNoArrangementCarries);
  }
  s << ")" << html::kSpanEnd;
}

// The rules a formula takes beyond EN 1992-1-1 are named after it: the values of the German
// National Annex (" (κ1: DIN EN 1992-1-1/NA)") and the DBV guideline's (text 345).
inline constexpr unsigned kTextDbvGuideline = 345;
inline constexpr const char* kNationalAnnex = "DIN EN 1992-1-1/NA";
inline void WriteNationalAnnexNote(ReportStream& s, const char* what) {
  s << " (" << what << ": " << kNationalAnnex << ")";
}

// Why a bond length of a slab takes 0.7 fbd: its bars lie in the upper part of a slab deeper
// than 250 mm while it is concreted (EN 1992-1-1, 8.4.2 (2), Figure 8.2).
inline constexpr unsigned kTextPoorBond = 323;
inline void WritePoorBondNote(ReportStream& s) {
  s << " (" << s.Context().Text(kTextPoorBond) << " \u2192 0.7\u2022f<sub>bd</sub>: EN 1992-1-1, 8.4.2 (2))";
}

// The slab–slab systems d and f: two lap rows, no anchorage row.
inline bool IsSlabSlab(JointSystemCode system) {
  const auto row = FindJointSystem(system);
  return row && row->IsSlabSlab();
}

// The lap rows of the slab systems as the model takes their laps (CJoint::GetLapTerms): one
// for c and e, two for d and f (the first the lap in member 1 over h, which vRd.h takes),
// each with its length, red and resistance. Full form: a row each; short form: the lines of
// the anchorage (c and e) and the laps.
void WriteSlabLapRows(ReportStream& s, const CJoint& j, const Montak& element);
void WriteSlabLapLinesShort(ReportStream& s, const CJoint& j, const Montak& element);
