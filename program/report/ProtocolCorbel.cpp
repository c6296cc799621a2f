// The verification of the corbel (kCorbel): maximum shear resistance, anchorage of the
// element bars, lap or hook anchorage, the strut-and-tie result and the concrete shear
// resistance.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "model/JointCOR.h"
#include "model/JointFormulas.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportRows.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// hc = B2 − p3, by its name (the input data print the element's eccentricity).
constexpr unsigned kTextCorbelHeightToElement = 291;
// aH, by its name.
constexpr unsigned kTextHorizontalForceLever = 352;

// The lbd formula of the anchorage rows with its substitution.
void WriteLbd(ReportStream& s, double alpha1, double alpha5, double ds, double fydRed, double fbd,
              const LengthWithMinimum& lbd) {
  // α1 and α5 by their values before the formula that takes them.
  s << kAlpha << "<sub>1</sub>=";
  s.Num(alpha1) << "; " << kAlpha << "<sub>5</sub>=";
  s.Num(alpha5) << "; ";
  s << "l<sub>bd</sub>=" << kAlpha << "<sub>1</sub>\u2022" << kAlpha << "<sub>5</sub>\u2022"
    << "d<sub>s</sub>/4\u2022(" << "f<sub>yd.red</sub>/f<sub>bd</sub>)=";
  s.Num(alpha1) << "\u2022";
  s.Num(alpha5) << "\u2022";
  s.Num(ds * 1000.0) << "/" << "4" << "\u2022(";
  s.Num(fydRed) << "/";
  s.Num(fbd) << ")=";
  WriteLengthWithMinimum(s, lbd, kAnchorageMinimum) << ";" << kBr;
}

// The available length of an anchorage and its reduction; a length below lb,min says so and
// anchors nothing (red = 0); red under the name given.
void WriteAnchorageReduction(ReportStream& s, const char* name, const char* red, const BondLengthTerms& anchorage) {
  const ReportContext& c = s.Context();
  s << name << "=";
  s.Fixed(anchorage.available * 1000.0, 1) << " mm; ";
  WriteBelowAnchorageMinimum(s, anchorage) << c.Text(77) << " " << red << " =";
  s.AtLeast(anchorage.ratio, 3) << "; " << kBr;
}

}  // namespace

void Protocol::WriteCorbelCheck(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJointCOR* corbel = c.Joint->GetCorbel();
  if (!corbel) return;
  const CJointCOR& j = *corbel;
  const Montak* const el = c.Element;
  const Material& concrete = *c.Concrete;
  const Material& steel = *c.Steel;
  const double sigma = j.GetNormalStress(el);
  const double rho = j.GetReinforcementRatio(el);
  const double kappa1 = j.GetKappa1(el);
  const double fck = concrete.Fck;
  const double vRd = j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement);
  const double d = j.GetEffectiveDepth(el, false);
  const double z = j.GetLeverArm(el);
  const double fydRed = steel.GetFydRed();
  const double fbd = concrete.GetFbd(true);
  const double as = el->GetAs() * 10000.0;
  const bool caseD = !CJointCOR::AnchorsInLoops(*el);
  const bool slabLeft = j.SlabLeft;
  const double maxShear = j.GetMaxShearResistance(el);  // 0.3 vRd,max
  const double alpha1 = j.GetAlpha1(false, el);
  const double alpha5 = j.GetAlpha5();
  const double zRdS = j.GetBarForceResistance(el);
  const BondLengthTerms anchorage = j.GetAnchorageTerms(el, true);
  const LengthWithMinimum& lbdTerms = anchorage.required;
  const double zRdLb = j.GetAnchorageResistance(el);
  const double zRdV = j.GetLapResistance(el);
  const double cotTheta = GetCotThetaBars();

  ReportStream s(c);
  OpenCheck(s, CheckHead::kFull, 95);
  // Row A
  LeftCellRow(s, [&]() {
    s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << (caseD ? "" : " (4ds)") << kBEnd << kNbsp
      << kNbsp << kNbsp << "d=";
    s.Fixed(d * 1000.0, 1) << " mm; " << "z=0.9\u2022d=";
    s.Fixed(z * 1000.0, 0) << " mm; " << kBr;
    ElementDimensions(s, *el, el->GetLs(), 0);
    ElementAreaAndNotes(s, as, j.Dynamic, j.nx);
  });
  // Row B
  LeftCellRow(s, [&]() {
    // per metre of the corbel (its width along the joint is L), and ν by its value, on a line
    // before the formula that substitutes them
    s << kB << c.Text(126) << kColonBlank << kBEnd << kBr << "b<sub>w</sub> = " << "1.0" << " m; " << kNu << " = ";
    s.AtLeast(concrete.GetNu(true), 3) << kBr << kB
      << "v<sub>Rd.MONTAK.max</sub> = 0.3\u2022v<sub>Rd.max</sub> = " << kBEnd << "0.3\u20220.5\u2022" << kNu
      << "\u2022z\u2022f<sub>cd</sub>\u2022b<sub>w</sub>; \u03BD \u2264 0.7-f<sub>ck</sub>/200; \u03BD \u2265 0.5" << kBr
      << kB << "v<sub>Rd.MONTAK.max</sub> = 0.3\u2022v<sub>Rd.max</sub> = " << kBEnd;
    s.AtLeast(0.3, 1) << "\u2022";
    s.AtLeast(0.5, 1) << "\u2022";
    s.AtLeast(concrete.GetNu(true), 3) << "\u2022";
    s.AtLeast(z, 4) << "\u2022";
    s.Num(concrete.GetFcd()) << "\u2022" << "1.0" << "\u202210<sup>3</sup>" << " = " << kB;  // bw = 1.0 m
    s.Num(maxShear) << kBEnd << " kN/m";
  });
  // Row C
  LeftCellRow(s, [&]() {
    s << kB << c.Text(75) << kColonBlank << kBEnd << kBr << "z<sub>Rd.lb.max</sub> " << " = z<sub>Rd.s</sub> " << "=";
    s.Num(zRdS) << " kN/m; " << kBr;
    WriteLbd(s, alpha1, alpha5, el->ds, fydRed, fbd, lbdTerms);
    WriteAnchorageMinimum(s, alpha1, el->ds, steel.GetFyd(), fbd, lbdTerms.minimum) << kBr;
    WriteAnchorageReduction(s, "l<sub>b</sub>", kRedAnchorage, anchorage);
    s << kB << "z<sub>Rd.lb</sub> = " << kBEnd;
    s.Num(zRdS) << "\u2022";
    s.AtLeast(anchorage.ratio, 3) << " = " << kB;
    s.Num(zRdLb) << kBEnd << " kN/m ";
  });
  // Row D or D'
  if (caseD) {
    // The lap as the resistance takes it: none shorter than l0,min.
    const BondLengthTerms lap = j.GetLapTerms(el, LapMember::kSecond);
    const LengthWithMinimum& l0Terms = lap.required;
    const double ls = lap.available;
    const double red = lap.ratio;
    const double force = slabLeft && cotTheta > 0.0 ? j.GetBarForceResistance(el) / cotTheta : j.GetBarForceResistance(el);
    LeftCellRow(s, [&]() {
      s << kB << c.Text(76) << kColonBlank << kBEnd << kBr;
      if (slabLeft)
        s << "z<sub>Rd.ls.max</sub>" << "= z<sub>Rd</sub>" << "/cot" << kTheta << " = f<sub>yd.red</sub>\u2022a<sub>s</sub>"
          << "/cot" << kTheta;
      else
        s << "z<sub>Rd.v.max</sub>" << "= z<sub>Rd</sub>" << " = f<sub>yd.red</sub>\u2022a<sub>s</sub>";
      s << " = ";
      s.Num(fydRed) << "\u202210<sup>3</sup>\u2022";
      s.Num(as) << "\u202210<sup>-4</sup>";
      if (slabLeft) {
        s << "/";
        s.Num(cotTheta);
      }
      s << " = ";
      s.Num(force) << " kN/m; " << kBr;
      s << kAlpha << "<sub>6</sub>=";
      s.Num(el->GetLapFactor(j.GetType())) << "; ";
      s << "l<sub>0</sub>=" << kAlpha << "<sub>6</sub>\u2022d<sub>s</sub>/4\u2022(" << "f<sub>yd.red</sub>/f<sub>bd</sub>)=";
      s.Num(el->GetLapFactor(j.GetType())) << "\u2022";
      s.Num(el->ds * 1000.0) << "/" << "4" << "\u2022(";
      s.Num(fydRed) << "/";
      s.Num(fbd) << ")=";
      // The available length is the hook's where the bars end in it: named v, as the
      // element line and the drawing name it.
      WriteLengthWithMinimum(s, l0Terms, kLapMinimum) << "; " << kBr;
      WriteLapMinimum(s, el->GetLapFactor(j.GetType()), el->ds, steel.GetFyd(), fbd, true, l0Terms.minimum) << kBr;
      // Where the bars lap beyond the hook, over the element's height less its box, that
      // length is written as what it is: l_s is the element's own (the row above names it).
      if (j.LapsWithHook()) {
        s << "v=";
      } else {
        s << "h-t=";
        s.Fixed(el->GetH() * 1000.0, 0) << "-";
        s.Fixed(el->t * 1000.0, 0) << "=";
      }
      s.Fixed(ls * 1000.0, 1) << " mm; ";
      WriteBelowLapMinimum(s, lap) << c.Text(77) << " " << kRedLap << " =";
      s.AtLeast(red, 3) << "; " << kBr << kB << (slabLeft ? "z<sub>Rd.ls</sub> = " : "z<sub>Rd.v</sub> = ") << kBEnd;
      s.Num(force) << "\u2022";
      s.AtLeast(red, 3) << " = " << kB;
      s.Num(zRdV) << kBEnd << " kN/m ";
    });
  } else {
    const BondLengthTerms loops = j.GetAnchorageTerms(el, false);
    LeftCellRow(s, [&]() {
      s << kB << c.Text(75) << ", " << c.Text(195) << " 1" << kColonBlank << kBEnd << kBr << c.Text(251) << c.Text(252)
        << kBr << "z<sub>Rd.h.max</sub> " << " = z<sub>Rd.s</sub> " << "=";
      s.Num(zRdS) << " kN/m; " << kBr;
      WriteLbd(s, alpha1, alpha5, el->ds, fydRed, fbd, loops.required);
      WriteAnchorageReduction(s, "l<sub>bh</sub>", kRedLoops, loops);
      s << kB << "z<sub>Rd.lbh</sub> = " << kBEnd;
      s.Num(zRdS) << "\u2022";
      s.AtLeast(loops.ratio, 3) << " = " << kB;
      s.Num(zRdV) << kBEnd << " kN/m ";
      // Said only where it holds: where the anchorage in the corbel (z_Rd.lb) is smaller, it
      // governs instead, as z_Rd = min(…) below shows.
      if (zRdV <= zRdLb) s << kBr << c.Text(253);
    });
  }
  // Row E: strut and tie. The resistance vRd solves the tie for v, so the tie at vRd is zRd
  // itself; the tie force is worked out at the load vEd, hEd = 0.2 vEd, and set against zRd.
  const double vRdMax = maxShear / 0.3;
  const double vEd = j.GetDesignShearForce();
  const double hEd = 0.2 * vEd;
  const double z0 = j.GetLeverArmZ0(vEd, vRdMax, el);
  const double aH = j.GetAH(el);
  const double zEd = j.GetTieForce(vEd, vRdMax, el);
  const double zRd = std::min(zRdLb, zRdV);
  const double hRd = 0.2 * vRd;
  LeftCellRow(s, [&]() {
    s << kB << c.Text(97) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = " << kBEnd << kB;
    s.Num(vRd) << " kN/m" << kBEnd << "; h<sub>Rd</sub> = ";
    s.Num(hRd) << " kN/m " << "(" << c.Text(159) << ")" << kBr;
    s << c.Text(127) << kColonBlank << kBr;
    s << "z<sub>Rd</sub> = " << "min(z<sub>Rd.lb</sub>; "
      << (caseD ? (slabLeft ? "z<sub>Rd.ls</sub>) = " : "z<sub>Rd.v</sub>) = ") : "z<sub>Rd.lbh</sub>) = ");
    s.Num(zRd) << " kN/m; " << kBr;
    // Without a load the tie carries nothing, and a corbel that resists nothing (its bars
    // anchored nowhere) has no tie to work out: no lever arm and no force to show.
    if (!(vEd > 1e-5) || !CarriesLoad(vRd)) return;
    s << "z<sub>0</sub> = d\u2022(1-0.4\u2022v<sub>Ed</sub>/v<sub>Rd.max</sub>) = ";
    s.Fixed(d * 1000.0, 1) << "\u2022(1-0.4\u2022";
    s.Num(vEd) << "/";
    s.Num(vRdMax) << ") = ";
    s.Fixed(z0 * 1000.0, 1) << " mm; " << kBr;
    // aH = ds/2 + p2 + Δ + at: the height of the horizontal force above the bars, in m as
    // the tie force takes it (below 0 where the element stands above a corbel too thin for it)
    s << "a<sub>H</sub> = ";
    s.AtLeast(aH, 4) << " m (" << c.Text(kTextHorizontalForceLever) << "); " << kBr;
    s << c.Text(161) << kColonBlank << kBr;
    s << kB << "z<sub>Ed</sub> = " << kBEnd
      << "v<sub>Ed</sub>\u2022a<sub>c</sub>/z<sub>0</sub> + h<sub>Ed</sub>\u2022(a<sub>H</sub>+z<sub>0</sub>)/z<sub>0</sub>"
      << kBr << kB << "z<sub>Ed</sub> = " << kBEnd;
    s.Num(vEd) << "\u2022";
    s.AtLeast(j.ac, 3) << "/";
    s.AtLeast(z0, 4) << "+";
    s.Num(hEd) << "\u2022(";
    s.AtLeast(aH, 4) << "+";
    s.AtLeast(z0, 4) << ")/";
    s.AtLeast(z0, 4) << kBr << kB << "z<sub>Ed</sub> = " << kBEnd << kB;
    // a tie force above zRd gets the digits that show it above
    const bool holds = zEd <= zRd;
    int n = s.NumDecimals(zEd);
    while (!holds && n < 9 && FormatNumber(zEd, n, false, '.') == FormatNumber(zRd, n, false, '.')) ++n;
    s.Fixed(zEd, n) << " kN/m " << (holds ? kLessEqual : "&gt;") << " z<sub>Rd</sub> = " << kNbsp;
    s.Fixed(zRd, n) << " kN/m; " << kBEnd;
  });
  WriteUtilisation(s, true);
  // Row F: concrete shear resistance of the corbel
  const double hc = j.GetEffectiveDepth(el);
  const double vRdc1 = j.GetResistance(kResistanceCorbelConcrete, el, false);
  const double vRdcMin = j.GetMinConcreteShearResistance(el);
  LeftCellRow(s, [&]() {
    s << kB << c.Text(257) << kColon << kBEnd << kBr << "h<sub>c</sub> = ";
    s.Fixed(hc * 1000.0, 1) << " mm (" << c.Text(kTextCorbelHeightToElement) << ")";
    if (vRd > vRdc1 && j.ac > 0.5 * hc + 1e-9) {
      const double k = d > 0.0 ? std::min(2.0, 1.0 + std::sqrt(0.2 / d)) : 2.0;
      s << kBr << "a<sub>c</sub>>0.5\u2022h<sub>c</sub>; " << c.Text(143)
        << " v<sub>Rd</sub> > v<sub>Rd.1</sub> = max(v<sub>Rd.c</sub>; v<sub>Rd.c.min</sub>) = ";
      s.Num(vRdc1) << " kN/m" << kBr << c.Text(142) << " 0.7\u2022v<sub>Ed</sub>" << kBr;
      // the width and the normal stress the formulas substitute, by their values
      s << "b<sub>w</sub> = " << "1.0" << " m; ";
      WriteNormalStress(s, j, *el, concrete.GetFcd()) << kBr;
      s << "v<sub>Rd.c</sub> = [C<sub>Rd.c</sub>\u2022k\u2022(100\u2022" << kRho << "\u2022f<sub>ck</sub>)<sup>1/3</sup>+0.12\u2022"
        << kSigma << "<sub>cp</sub>]\u2022b<sub>w</sub>\u2022d" << kBr << kB << "v<sub>Rd.c</sub> = " << kBEnd << "[";
      s.AtLeast(0.15, 2) << "/";
      s.Num(c.GammaC) << "\u2022";
      s.Num(k) << "\u2022(";
      s.AtLeast(rho * 100.0, 4) << "\u2022";
      s.Fixed(fck, 1) << ")<sup>1/3</sup>+";
      s.AtLeast(0.12, 2) << "\u2022";
      s.Num(sigma) << "]\u2022" << "1.0" << "\u2022";  // bw = 1.0 m, as the other sections print it
      s.AtLeast(d, 4) << "\u202210<sup>3</sup>" << " = " << kB;
      s.Num(j.GetConcreteShearResistance(el)) << " kN/m; " << kBEnd << kBr;
      s << "v<sub>Rd.c.min</sub> = " << "[" << kKappa << "<sub>1</sub>/" << kGamma << "<sub>c</sub> \u2022 " << kSqrt
        << "(k<sup>3</sup>" << "\u2022f<sub>ck</sub>)+0.12\u2022" << kSigma << "<sub>cp</sub>]\u2022b<sub>w</sub>\u2022d" << kBr
        << kB << "v<sub>Rd.c.min</sub> = " << kBEnd << "[";
      s.AtLeast(kappa1, 4) << "/";
      s.Num(c.GammaC) << "\u2022" << kSqrt << "(";
      s.Num(k) << "<sup>3</sup>\u2022";
      s.Fixed(fck, 1) << ")+";
      s.AtLeast(0.12, 2) << "\u2022";
      s.Num(sigma) << "]\u2022" << "1.0" << "\u2022";  // bw = 1.0 m, as the other sections print it
      s.AtLeast(d, 4) << "\u202210<sup>3</sup> = " << kB;
      s.Num(vRdcMin) << " kN/m; " << kBEnd;
    } else {
      // The concrete is checked at the element's resistance vRd, as in the detailed form,
      // against vRd.1 = max(vRd.c; vRd.c.min) worked out, with the sign the two numbers have.
      const double vRdc = j.GetConcreteShearResistance(el);
      const double vRd1 = std::max(vRdc, vRdcMin);
      const char* sign = vRd <= vRd1 ? " \u2264 " : " &gt; ";
      // each by its value before the line that takes the larger
      s << kBr << "v<sub>Rd.c</sub> = ";
      s.Num(vRdc) << " kN/m; v<sub>Rd.c.min</sub> = ";
      s.Num(vRdcMin) << " kN/m; ";
      s << kBr << "v<sub>Rd.1</sub> = max(v<sub>Rd.c</sub>; v<sub>Rd.c.min</sub>) = max(";
      s.Num(vRdc) << "; ";
      s.Num(vRdcMin) << ") = ";
      s.Num(vRd1) << " kN/m; " << kBr << "v<sub>Rd</sub>" << sign << "v<sub>Rd.1</sub>: ";
      s.Num(vRd) << sign;
      s.Num(vRd1) << "; "
                  << (j.ac > 0.5 * hc + 1e-9 ? "a<sub>c</sub>>0.5\u2022h<sub>c</sub>"
                                             : "a<sub>c</sub>\u22640.5\u2022h<sub>c</sub>!");
    }
  });
  CloseCheck(s);
  Buffer += s.Text();
}

void Protocol::WriteCorbelCheckShort(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJointCOR* corbel = c.Joint->GetCorbel();
  if (!corbel) return;
  const CJointCOR& j = *corbel;
  const Montak* const el = c.Element;
  const double vRd = j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement);
  const BondLengthTerms anchorage = j.GetAnchorageTerms(el, true);
  const double hc = j.GetEffectiveDepth(el);
  const double vRdc1 = j.GetResistance(kResistanceCorbelConcrete, el, false);
  // The rows of the full form in brief, each under the name the full form gives it: the lap
  // (or the hook it ends in) where the element laps, the loops' anchorage in the wall where
  // its bars are bent at 4 ds.
  const bool caseD = !CJointCOR::AnchorsInLoops(*el);
  const char* lapResistance = caseD ? (j.SlabLeft ? "z<sub>Rd.ls</sub>" : "z<sub>Rd.v</sub>") : "z<sub>Rd.lbh</sub>";
  ReportStream s(c);
  OpenCheck(s, CheckHead::kShort, 95);
  LeftCellRow(s, [&]() { s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd; });
  LeftCellRow(s, [&]() {
    s << "0.3\u2022v<sub>Rd.max</sub> = ";
    s.Num(j.GetMaxShearResistance(el)) << " kN/m; " << "z<sub>Rd.s</sub> = ";
    s.Num(j.GetCorbelBarForce(el)) << " kN/m; " << kBr << "l<sub>bd</sub>=";
    WriteLengthWithMinimum(s, anchorage.required, kAnchorageMinimum) << "; l<sub>b</sub>=";
    s.Fixed(anchorage.available * 1000.0, 1) << " mm; ";
    WriteBelowAnchorageMinimum(s, anchorage) << kRedAnchorage << " = ";
    s.AtLeast(anchorage.ratio, 3) << "; z<sub>Rd.lb</sub> = ";
    s.Num(j.GetAnchorageResistance(el)) << " kN/m; " << kBr;
    if (caseD) {
      const BondLengthTerms lap = j.GetLapTerms(el, LapMember::kSecond);
      s << "l<sub>0</sub>=";
      WriteLengthWithMinimum(s, lap.required, kLapMinimum) << "; " << (j.LapsWithHook() ? "v=" : "h-t=");
      s.Fixed(lap.available * 1000.0, 1) << " mm; ";
      WriteBelowLapMinimum(s, lap) << kRedLap << " = ";
      s.AtLeast(lap.ratio, 3) << "; ";
    } else {
      const BondLengthTerms loops = j.GetAnchorageTerms(el, false);
      s << "l<sub>bh</sub>=";
      s.Fixed(loops.available * 1000.0, 1) << " mm; ";
      WriteBelowAnchorageMinimum(s, loops) << kRedLoops << " = ";
      s.AtLeast(loops.ratio, 3) << "; ";
    }
    s << lapResistance << " = ";
    s.Num(j.GetLapResistance(el)) << " kN/m; " << kBr << kB << "v<sub>Rd</sub> = ";
    s.Num(vRd) << " kN/m" << kBEnd << "; h<sub>Rd</sub> = ";
    s.Num(0.2 * vRd) << " kN/m";
    if (vRd > vRdc1 && j.ac > 0.5 * hc + 1e-9) {
      s << kBr << "a<sub>c</sub>>0.5\u2022h<sub>c</sub>; " << c.Text(143) << " v<sub>Rd</sub> > v<sub>Rd.1</sub> = ";
      s.Num(vRdc1) << " kN/m" << kColonBlank << c.Text(142) << " 0.7\u2022v<sub>Ed</sub>";
    }
  });
  WriteUtilisation(s, true);
  CloseCheck(s);
  Buffer += s.Text();
}
