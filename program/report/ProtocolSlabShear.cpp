// The verification of the wall–slab and slab–slab joints (systems c to f) that carry shear
// reinforcement: bars, a given asw, reinforcement for the maximum resistance or QSR
// elements.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/Joint.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "model/QSRS.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportRows.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// The terms of vRd = min(…) that the joint takes: against the shear-force line vRd,c where
// the concrete carries the line and no reinforcement is laid, else the larger of vRd,c, which
// carries what it carries (EN 1992-1-1, 6.2.1 (3)), and the reinforcement (the one laid, the one
// given or the one for vRd,max) at most 0.3 vRd,max.
const char* GoverningTerms(bool concreteCarries) {
  if (concreteCarries) return "min(v<sub>Rd.c</sub>; v<sub>Rd.h</sub>; v<sub>Rd.ls</sub>) = ";
  return "min(max(v<sub>Rd.c</sub>; min(0.3\u2022v<sub>Rd.max</sub>; v<sub>Rd.asw</sub>)); v<sub>Rd.h</sub>; "
         "v<sub>Rd.ls</sub>) = ";
}

// "a_sw = … cm²/m < a_sw,min = ρw,min·b = … cm²/m: counts as no shear reinforcement": a given
// asw below the minimum of DIN EN 1992-1-1/NA, 9.2.2 (5) with 9.3.2 (2).
void WriteBelowShearMinimum(ReportStream& s, const CJoint& j) {
  s << "a<sub>sw</sub> = ";
  s.Num(j.asw * 10000.0) << " cm\u00B2/m &lt; a<sub>sw.min</sub> = 0.16\u2022f<sub>ctm</sub>/f<sub>yk</sub>\u20220.6 = ";
  s.Num(j.GetMinShearReinforcement() * 10000.0) << " cm\u00B2/m: " << s.Context().Text(kTextBelowShearMinimum);
  WriteNationalAnnexNote(s, "9.2.2 (5), 9.3.2 (2)");
}

}  // namespace

void Protocol::WriteSlabShearCheck(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const Material& concrete = *c.Concrete;
  const Material& steel = *c.Steel;
  const JointSystemCode system = j.GetType();
  const double vRd = j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement);
  const double d = j.GetEffectiveDepth(el, false);
  const double z = j.GetLeverArm(el);
  const double fcd = concrete.GetFcd();
  const double fyd = steel.GetFyd();
  const double fydRed = steel.GetFydRed();
  const double nu = concrete.GetNu(false);
  const double cotTheta = GetCotThetaBars();
  const double as = el->GetAs() * 10000.0;
  const double barForce = j.GetBarForceResistance(el);
  // The strut factor of the joint's own QSR design, asked of the joint (never a value an
  // earlier design left program-wide).
  const bool qsr = j.ShearReinfType == kShearReinfQsr && c.ShearElement;
  const double strut = qsr ? j.GetQsrStrutFactor(el) : cotTheta;
  // Shear reinforcement needs a lever arm: at z ≤ 0 the member cannot take any.
  const bool leverArm = z > 0.0;
  const double maxShear = j.GetMaxShearResistance(el);
  const double vRdc = j.GetVRdc(el);
  const bool concreteCarries = j.ConcreteCarriesShearLine(el);

  ReportStream s(c);
  OpenCheck(s, CheckHead::kFull, 95);
  // Row A: the element
  LeftCellRow(s, [&]() {
    s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd << kNbsp << kNbsp << kNbsp << "d=";
    s.Fixed(d * 1000.0, 1) << " mm; ";
    WriteLeverArmTerms(s, j, *el);
    if (leverArm) {
      s << "=";
      s.Fixed(z * 1000.0, 1) << " mm; ";
    } else {
      s << " \u2264 0 mm: ";
      WriteShearGeometryFails(s);
      s << "; ";
    }
    s << kBr;
    ElementDimensions(s, *el, el->GetLs(), 1);
    ElementAreaAndNotes(s, as, j.Dynamic, j.nx);
  });
  // Row B: shear resistance with shear reinforcement
  LeftCellRow(s, [&]() {
    // the width and the strut the formula substitutes, by their values on a line of their own
    s << kB << c.Text(96) << kColonBlank << kBEnd << kBr << "b<sub>w</sub> = " << "1.0" << " m; cot" << kTheta << " = ";
    s.Num(cotTheta) << kBr << kB << "0.3\u2022v<sub>Rd.max</sub> = " << kBEnd << "0.3\u2022"
      << kNu << "<sub>1</sub>\u2022f<sub>cd</sub>\u2022b<sub>w</sub>\u2022z/(cot" << kTheta << "+tan" << kTheta << ")"
      << kBr << kB << "0.3\u2022v<sub>Rd.max</sub> = " << kBEnd;
    if (leverArm) {
      s.AtLeast(0.3, 1) << "\u2022";
      s.AtLeast(nu, 3) << "\u2022";
      s.AtLeast(fcd, 3) << "\u202210<sup>3</sup>\u2022" << "1.0" << "\u2022";  // bw = 1.0 m
      s.AtLeast(z, 4) << "/(";
      s.Num(cotTheta) << "+";
      s.Num(1.0 / cotTheta) << ")" << " = " << kB;
    } else {
      WriteShearGeometryFails(s);
      s << " (z \u2264 0): " << kB;
    }
    s.Num(maxShear) << kBEnd << " kN/m" << kBr;
    // Where the concrete carries the shear-force line alone, vRd,c is the resistance and no
    // shear reinforcement is designed.
    if (concreteCarries) {
      s << kB << "v<sub>Rd.c</sub> = " << kBEnd << kB;
      s.Num(vRdc) << " kN/m" << kBEnd << ": " << c.Text(kTextNoShearReinforcement);
      return;
    }
    // The joint's concrete carries what it carries whatever is laid.
    s << kB << "v<sub>Rd.c</sub> = " << kBEnd;
    s.Num(vRdc) << " kN/m" << kBr;
    // Designed bars or QSR elements resist with what is laid, as the verdict takes it; a given
    // asw or the reinforcement for vRd,max with the asw of their kind.
    const bool laid = j.UsesShearFunction();
    const double required = j.GetRequiredAsw(el, c.ShearElement, false);
    const double asw = laid ? j.GetLaidAsw() : required;
    const bool qsrStrut = j.ShearReinfType == kShearReinfQsr;
    const double laidStrut = qsrStrut ? j.GetQsrStrutFactor(el) : cotTheta;
    const double usedStrut = laid ? laidStrut : strut;
    // The steel of the reinforcement is the bars' (f_ywd = f_yd, named in the material data);
    // the strut of QSR elements under its own name, each by its value where it is multiplied.
    const bool multiplied = leverArm && !j.GivenAswBelowMinimum() && required != kAswAboveMaxResistance &&
                            ShearReinforcementDesigned(j);
    const char* strutName = qsrStrut && (laid || qsr) ? "cot&#952;<sub>QSR</sub>" : "cot&#952;";
    if (multiplied) {
      s << "a<sub>sw</sub> = ";
      s.Num(asw * 10000.0) << " cm\u00B2/m; " << strutName << " = ";
      s.AtLeast(usedStrut, 4) << kBr;
    }
    s << kB << "v<sub>Rd.asw</sub> = " << kBEnd << "a<sub>sw</sub>\u2022f<sub>yd</sub>\u2022z\u2022" << strutName << kBr << kB
      << "v<sub>Rd.asw</sub> = " << kBEnd;
    // Above the maximum shear resistance no reinforcement carries the load: nothing to
    // multiply out.
    if (!leverArm) {
      WriteShearGeometryFails(s);
      s << " (z \u2264 0): " << kB;
    } else if (j.GivenAswBelowMinimum()) {
      WriteBelowShearMinimum(s, j);
      s << ": " << kB;
    } else if (required == kAswAboveMaxResistance) {
      s << "v<sub>Ed</sub> > 0.3\u2022v<sub>Rd.max</sub>: " << kB;
    } else if (!ShearReinforcementDesigned(j)) {
      WriteNoShearDesign(s, j);
      s << ": " << kB;
    } else {
      s.Num(asw * 10000.0) << "\u202210<sup>-4</sup>\u2022";
      s.Num(fyd) << "\u202210<sup>3</sup>\u2022";
      s.AtLeast(z, 4) << "\u2022";
      s.AtLeast(usedStrut, 4) << " = " << kB;
    }
    s.Num(j.GetShearReinfResistance(el, nullptr, laid)) << " kN/m" << kBEnd;
    // Laid where the concrete carries the load: for the bars' anchorage and laps.
    if (laid && j.Shear().LaidForBars && j.GetLaidAsw() > 0.0) s << kBr << c.Text(kTextLaidForBars);
  });
  // Row C: anchorage, not for the slab–slab systems
  const double alpha1 = j.GetAlpha1(true, el);
  const double alpha5 = j.GetAlpha5();
  const ShearShift shift = j.GetShearShift(el);
  const double k = shift.Ratio();
  const double vRdHMax = barForce * k;
  if (!IsSlabSlab(system)) {
    const BondLengthTerms anchorage = j.GetAnchorageTerms(el);
    LeftCellRow(s, [&]() {
      s << kB << c.Text(75) << kColonBlank << kBEnd << kBr;
      WriteShiftRule(s, shift) << ";" << kBr << "v<sub>Rd.h.max</sub> = " << "F<sub>Rd</sub>\u2022z/a<sub>l</sub>"
        << " = f<sub>yd.red</sub>\u2022a<sub>s</sub>\u2022z/a<sub>l</sub>" << kBr << "v<sub>Rd.h.max</sub> = ";
      s.Num(fydRed) << "\u202210<sup>3</sup>\u2022";
      s.Num(as) << "\u202210<sup>-4</sup>\u2022";
      s.AtLeast(k, 3) << "=";
      s.Num(vRdHMax) << " kN/m; " << kBr;
      // fbd of good bond; in poor bond 0.7 of it (EN 1992-1-1, 8.4.2 (2))
      s << kAlpha << "<sub>1</sub>=";
      s.Num(alpha1) << "; " << kAlpha << "<sub>5</sub>=";
      s.Num(alpha5) << "; ";
      s << "l<sub>bd</sub>=" << kAlpha << "<sub>1</sub>\u2022" << kAlpha << "<sub>5</sub>\u2022" << "d<sub>s</sub>/4\u2022("
        << (anchorage.goodBond ? "f<sub>yd.red</sub>/f<sub>bd</sub>)" : "f<sub>yd.red</sub>/(0.7\u2022f<sub>bd</sub>))");
      if (!anchorage.goodBond) WritePoorBondNote(s);
      s << kBr << "l<sub>bd</sub>=";
      s.Num(alpha1) << "\u2022";
      s.Num(alpha5) << "\u2022";
      s.Num(el->ds * 1000.0) << "/" << "4" << "\u2022(";
      s.Num(fydRed) << "/";
      if (!anchorage.goodBond) s << "(0.7\u2022";
      s.Num(concrete.GetFbd(true)) << (anchorage.goodBond ? ")=" : "))=");
      WriteLengthWithMinimum(s, anchorage.required, kAnchorageMinimum) << "; " << kBr << "l<sub>b</sub>=";
      s.Fixed(anchorage.available * 1000.0, 1) << " mm; ";
      WriteBelowAnchorageMinimum(s, anchorage) << c.Text(77) << " " << kRedAnchorage << " = ";
      if (!anchorage.belowMinimum) s << "min(1; l<sub>b</sub>/l<sub>bd</sub>) = ";
      s.AtLeast(anchorage.ratio, 3) << "; " << kBr << kB << "v<sub>Rd.h</sub> = " << kBEnd;
      s.Num(vRdHMax) << "\u2022";
      s.AtLeast(anchorage.ratio, 3) << "=" << kB;
      s.Num(j.GetAnchorageResistance(el)) << " kN/m " << kBEnd;
    });
  }
  // Row D: the laps as the model takes them
  WriteSlabLapRows(s, j, *el);
  // Row E: result
  LeftCellRow(s, [&]() {
    s << kB << c.Text(97) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = " << kBEnd
      << GoverningTerms(concreteCarries) << kB;
    s.Num(vRd) << " kN/m" << kBEnd;
    WriteUtilisation(s, false);
    WriteMomentResult(s, false);
  });
  CloseCheck(s);
  Buffer += s.Text();
}

void Protocol::WriteSlabShearCheckShort(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  ReportStream s(c);
  OpenCheck(s, CheckHead::kShort, 95);
  LeftCellRow(s, [&]() { s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd; });
  LeftCellRow(s, [&]() {
    s << "0.3\u2022v<sub>Rd.max</sub> = ";
    s.Num(j.GetMaxShearResistance(el)) << " kN/m; " << kBr;
    if (j.ConcreteCarriesShearLine(el)) {
      s << "v<sub>Rd.c</sub> = ";
      s.Num(j.GetVRdc(el)) << " kN/m: " << c.Text(kTextNoShearReinforcement) << "; " << kBr;
    } else {
      s << "v<sub>Rd.c</sub> = ";
      s.Num(j.GetVRdc(el)) << " kN/m; v<sub>Rd.asw</sub> = ";
      if (j.GivenAswBelowMinimum()) {
        WriteBelowShearMinimum(s, j);
        s << ": ";
      } else if (!ShearReinforcementDesigned(j)) {
        WriteNoShearDesign(s, j);
        s << ": ";
      }
      s.Num(j.GetShearReinfResistance(el, nullptr, j.UsesShearFunction())) << " kN/m; " << kBr;
      if (j.UsesShearFunction() && j.Shear().LaidForBars && j.GetLaidAsw() > 0.0)
        s << c.Text(kTextLaidForBars) << "; " << kBr;
    }
    WriteSlabLapLinesShort(s, j, *el);
    s << kBr;
    s << kB << c.Text(97) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = ";
    s.Num(j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement)) << " kN/m" << kBEnd;
    WriteUtilisation(s, false);
    WriteMomentResult(s, true);
  });
  CloseCheck(s);
  Buffer += s.Text();
}
