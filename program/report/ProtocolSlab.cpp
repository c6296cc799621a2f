// The verification of the wall–slab and slab–slab joints (systems c to f), without shear
// reinforcement (concrete shear resistance) and with it (bars, a given asw, QSR elements).
#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "model/Joint.h"
#include "model/DesignSettings.h"
#include "model/JointFormulas.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportRows.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// The values both forms print, taken once from the model.
struct SlabValues {
  // Every field is filled by TakeSlabValues; ls is the available lap length, and barForce is the
  // bar force resistance that each vRd.max multiplies by the shift ratio.
  double d, ls, fydRed, fbd, alpha1, alpha5, alpha6, barForce;
  ShearShift shift;           // a_l of the resistances of the bar force
  BondLengthTerms anchorage;  // vRd.h of c and e
};

// Reads each value once from the joint, the element and the two materials, so WriteSlabLapRows and
// WriteSlabCheck print from the same calls. el is dereferenced (GetLapFactor), so it must not be
// null; the anchorage is taken whole so its required length, available length, ratio and bond flag
// stay together.
SlabValues TakeSlabValues(const CJoint& j, const Montak* el, const Material& concrete, const Material& steel) {
  SlabValues v{};
  v.d = j.GetEffectiveDepth(el, false);
  v.fydRed = steel.GetFydRed();
  v.fbd = concrete.GetFbd(true);
  v.alpha1 = j.GetAlpha1(true, el);
  v.alpha5 = j.GetAlpha5();
  v.alpha6 = el->GetLapFactor(j.GetType());
  // The anchorage the resistance takes (lbd at least lb,min), so that red is its own.
  v.anchorage = j.GetAnchorageTerms(el);
  v.ls = j.GetAvailableLapLength(el);
  v.barForce = j.GetBarForceResistance(el);
  v.shift = j.GetShearShift(el);
  return v;
}

// A reduction factor: one decimal when it is 1, else at least n.
void Reduction(ReportStream& s, double red, int n) {
  // Any factor of 1 or more prints as a plain "1.0" style value with one decimal, while a real
  // reduction keeps at least n digits. For example, a ratio of 1.0 prints "1.0", and 0.8734 with n
  // = 3 goes through AtLeast.
  if (red >= 1.0) s.Fixed(red, 1);
  else s.AtLeast(red, n);
}

}  // namespace

// Writes one table row per lap and writes nothing when the context lacks concrete or steel.
// WriteSlabCheck and WriteSlabShearCheck both call it between their anchorage row and their result
// row.
void WriteSlabLapRows(ReportStream& s, const CJoint& j, const Montak& element) {
  const ReportContext& c = s.Context();
  if (!c.Concrete || !c.Steel) return;
  const Montak* const el = &element;
  const Material& concrete = *c.Concrete;
  const JointSystemCode system = j.GetType();
  const SlabValues v = TakeSlabValues(j, el, concrete, *c.Steel);
  // Uses the same product as vRdHMax in WriteSlabCheck: for example, a bar force of 200 kN/m and a
  // shift ratio of 0.8 give 160 kN/m.
  const double vRdLsMax = v.barForce * v.shift.Ratio();
  // Slab–slab systems need two rows, one for the lap in each member. The wall–slab systems need
  // only one, and it shows the lap in member 2.
  const int passes = IsSlabSlab(system) ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    // Only the first pass of a slab–slab joint describes the lap in member 1, which the result
    // uses as vRd.h. Every other pass describes member 2's lap over ls.
    const bool anchorPass = IsSlabSlab(system) && pass == 0;
    const BondLengthTerms lap = j.GetLapTerms(el, anchorPass ? LapMember::kFirst : LapMember::kSecond);
    LeftCellRow(s, [&]() {
      // The heading takes text 195 and the member number (pass + 1) only for slab–slab, so the two
      // rows can be told apart.
      s << kB << c.Text(76);
      if (IsSlabSlab(system)) {
        s << ", " << c.Text(195) << kNbsp;
        s.Int(pass + 1);
      }
      // The laps carry the bar force the shifted tension asks, as the anchorage does.
      s << kColonBlank << kBEnd << kBr;
      WriteShiftRule(s, v.shift) << ";" << kBr << "v<sub>Rd.ls.max</sub> = " << "F<sub>Rd</sub>\u2022z/a<sub>l</sub>"
        << " = f<sub>yd.red</sub>\u2022a<sub>s</sub>\u2022z/a<sub>l</sub>" << kBr << "v<sub>Rd.ls.max</sub> = ";
      // as is converted from m²/m to cm²/m (×10000) and printed with its 10⁻⁴, and fyd.red is
      // printed with its 10³, so the printed numbers match the symbols.
      s.Num(v.fydRed) << "\u202210<sup>3</sup>\u2022";
      s.Num(el->GetAs() * 10000.0) << "\u202210<sup>-4</sup>\u2022";
      s.AtLeast(v.shift.Ratio(), 3) << " = ";
      s.Num(vRdLsMax) << " kN/m; ";
      // fbd of good bond; in poor bond 0.7 of it, each number standing for what its symbol is
      s << kBr << kAlpha << "<sub>6</sub> = ";
      s.Num(v.alpha6) << "; l<sub>0</sub> = " << kAlpha << "<sub>6</sub>\u2022d<sub>s</sub>/4\u2022("
        << (lap.goodBond ? "f<sub>yd.red</sub> / f<sub>bd</sub>)" : "f<sub>yd.red</sub> / (0.7\u2022f<sub>bd</sub>))");
      WriteNationalAnnexNote(s, "&#945;<sub>6</sub>");
      if (!lap.goodBond) WritePoorBondNote(s);
      s << kBr << "l<sub>0</sub> = ";
      s.Num(v.alpha6) << "\u2022";
      // ds is stored in metres and printed in millimetres.
      s.Num(el->ds * 1000.0) << "/" << "4" << "\u2022(";
      s.Num(v.fydRed) << "/";
      // Poor bond opens an extra "(0.7•" here, which the "))" on the next line closes, so the
      // parentheses balance in both cases.
      if (!lap.goodBond) s << "(0.7\u2022";
      s.Num(v.fbd) << (lap.goodBond ? ") = " : ")) = ");
      WriteLengthWithMinimum(s, lap.required, kLapMinimum) << "; ";
      // l0,min in the bond the lap lies in (EN 1992-1-1, 8.7.3 (1), Eq. (8.11))
      s << kBr;
      // The minimum lap length is computed with the unreduced fyd, not fydRed, and takes the
      // minimum the model returned with the lap terms.
      WriteLapMinimum(s, v.alpha6, el->ds, c.Steel->GetFyd(), v.fbd, lap.goodBond, lap.required.minimum);
      // the lap in member 1 runs over the available anchorage h, the one in member 2 over ls
      const char* available = anchorPass ? "h" : "l<sub>s</sub>";
      s << kBr << available << "=";
      // The available length (h or ls) is stored in metres and printed in millimetres with one
      // decimal.
      s.Fixed(lap.available * 1000.0, 1) << " mm; ";
      // each lap's reduction under a name of its own: d and f have one in each member
      const char* red = !IsSlabSlab(system) ? kRedLap : anchorPass ? "red<sub>l0.1</sub>" : "red<sub>l0.2</sub>";
      WriteBelowLapMinimum(s, lap) << c.Text(77) << " " << red << " = ";
      // The min(1; available/l0) form is shown only when the lap reaches its minimum. Below it,
      // WriteBelowLapMinimum's text stands in front of the ratio instead.
      if (!lap.belowMinimum) s << "min(1; " << available << "/l<sub>0</sub>) = ";
      Reduction(s, lap.ratio, 3);
      // The lap in member 1 is the vRd.h that the result takes.
      s << "; " << kBr << kB << (anchorPass ? "v<sub>Rd.h</sub> = " : "v<sub>Rd.ls</sub> = ") << kBEnd;
      // The bold result is the model's resistance: GetAnchorageResistance for member 1 of
      // slab–slab, GetLapResistance otherwise. It is not recomputed from the two printed factors.
      s.Num(vRdLsMax) << "\u2022";
      s.AtLeast(lap.ratio, 3) << "=" << kB;
      s.Num(anchorPass ? j.GetAnchorageResistance(el) : j.GetLapResistance(el)) << " kN/m " << kBEnd;
    });
  }
}

// Gives the short form's summary of the bar force checks and writes nothing without concrete and
// steel. A slab–slab joint gets its member 1 lap and then its member 2 lap; other systems get the
// anchorage and then the member 2 lap. Each branch ends with a line break before the common last
// line.
void WriteSlabLapLinesShort(ReportStream& s, const CJoint& j, const Montak& element) {
  const ReportContext& c = s.Context();
  if (!c.Concrete || !c.Steel) return;
  const Montak* const el = &element;
  // "l0 = …; ls = … mm; v = … kN/m; " of one lap as the model takes it
  const auto lapLine = [&](const BondLengthTerms& lap, const char* available, const char* resistance, double value) {
    s << "l<sub>0</sub> = ";
    WriteLengthWithMinimum(s, lap.required, kLapMinimum) << "; " << available << "=";
    s.Fixed(lap.available * 1000.0, 1) << " mm; ";
    WriteBelowLapMinimum(s, lap) << resistance;
    s.Num(value) << " kN/m; ";
  };
  // Slab–slab d and f: vRd.h is the lap in member 1 over h, beside the lap in member 2.
  if (IsSlabSlab(j.GetType())) {
    s << c.Text(195) << kNbsp << "1: ";
    lapLine(j.GetLapTerms(el, LapMember::kFirst), "h", "v<sub>Rd.h</sub> = ", j.GetAnchorageResistance(el));
    s << kBr << c.Text(195) << kNbsp << "2: ";
  } else {
    // Wall–slab systems list the anchorage as lbd against lb, as row 3 of the full form does.
    const BondLengthTerms anchorage = j.GetAnchorageTerms(el);
    s << "l<sub>bd</sub>=";
    WriteLengthWithMinimum(s, anchorage.required, kAnchorageMinimum) << "; l<sub>b</sub>=";
    s.Fixed(anchorage.available * 1000.0, 1) << " mm; ";
    WriteBelowAnchorageMinimum(s, anchorage) << "v<sub>Rd.h</sub> = ";
    s.Num(j.GetAnchorageResistance(el)) << " kN/m; " << kBr;
  }
  // The lap in member 2 over ls closes the summary for every system.
  lapLine(j.GetLapTerms(el, LapMember::kSecond), "l<sub>s</sub>", "v<sub>Rd.ls</sub> = ", j.GetLapResistance(el));
}

// Writes the full check for a joint without shear reinforcement. It writes nothing without a
// Document or without the joint and materials, and it appends to Buffer only once the check is
// closed. The rows follow a fixed order: element, concrete shear, anchorage (wall–slab only), laps
// and result.
void Protocol::WriteSlabCheck(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const Material& concrete = *c.Concrete;
  const JointSystemCode system = j.GetType();
  const SlabValues v = TakeSlabValues(j, el, concrete, *c.Steel);
  const double d = v.d;
  // The class returned for the bar diameter is the one row 1 names through RoughnessText.
  const int surfaceClass = j.UpdateSurfaceType(el->ds);
  const double cAdh = j.GetAdhesion(el);
  const double rho = j.GetReinforcementRatio(el);
  const double sigma = j.GetNormalStress(el);
  const double kappa1 = j.GetKappa1(el);
  const double vRdcPrime = j.GetConcreteShearResistance(el);
  const double vRdcMin = j.GetMinConcreteShearResistance(el);
  const bool kApplies = j.HasResistanceK(el);
  const bool kUsed = j.UsesResistanceK(el);
  const double vRdcK = kApplies ? j.GetResistanceK(el) : 0.0;
  // Takes the larger of the two concrete resistances and adds K. For example, 40 and 35 kN/m with
  // K = 12 give 52 kN/m. Where K does not apply, vRdcK is 0, so the sum is just the larger value.
  const double vRdc = std::max(vRdcPrime, vRdcMin) + vRdcK;
  // The result row prints this governing value from the model. It is not computed from the terms
  // printed above it.
  const double vRd = j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement);
  const double coefficient = v.shift.Ratio();
  const double vRdHMax = coefficient * v.barForce;
  const bool smoothBesideBox = HasSystemTrait(system, kSmoothBesideBox);  // the cohesion over a2
  // d is in metres, so 0.2/d equals 200/d with d in millimetres. For example, d = 0.25 gives
  // 1.894, and d = 0.15 gives 2.155, which is then capped. A d of 0 or less gives 2 directly.
  double kFactor = d > 0.0 ? 1.0 + std::sqrt(0.2 / d) : 2.0;
  // Computed before the rows are written, so row 1 still knows the root exceeded 2 when it prints
  // the uncapped value.
  const bool kLimited = !(kFactor <= 2.0);

  ReportStream s(c);
  OpenCheck(s, CheckHead::kFull, 95);
  // Row 1: element and section
  LeftCellRow(s, [&]() {
    // The element name is escaped before it enters the HTML.
    s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd << kNbsp << kNbsp << kNbsp << "d=";
    s.Fixed(d * 1000.0, 1) << " mm; ";
    ElementDimensions(s, *el, v.ls, 0);
    s << kBr << "a<sub>s</sub>=";
    s.AtLeast(el->GetAs() * 10000.0, 3) << " cm\u00B2/m; ";
    s << c.Text(70) << kColonBlank << RoughnessText(c, surfaceClass);
    if (j.Dynamic) s << "; " << c.Text(79);
    // A negative nx, beyond a 1e-9 tolerance, is tested first: text 80 and c are printed, and the
    // smooth-beside-box mix is not shown even for those systems.
    if (j.nx < -1e-9) {
      s << "; " << c.Text(80) << kBr << "c=";
      s.Num(cAdh);
    } else if (smoothBesideBox) {
      // c is weighted over d between the element's surface adhesion and the smooth one. For
      // example, with d = 200 mm, a2 = 50 mm, c1 = 0.4 and c2 = 0.2: 150/200·0.4 + 50/200·0.2 =
      // 0.35. The bold value printed is the model's cAdh with four decimals.
      const double a2 = j.GetA2(el);
      const double c1 = j.GetSurfaceAdhesion(el);  // of the element's surface class
      const double c2 = j.GetSmoothAdhesion();
      s << "/" << c.Text(72) << "; a<sub>2</sub>=";
      s.AtLeast(a2 * 1000.0, 1) << " mm; " << kBr << "c=" << "(d-a<sub>2</sub>)/d\u2022";
      s.Fixed(c1, 1) << "+a<sub>2</sub>/d\u2022";
      s.Fixed(c2, 1) << "=(";
      s.Fixed(d * 1000.0, 1) << "-";
      s.Fixed(a2 * 1000.0, 1) << ")/";
      s.Fixed(d * 1000.0, 1) << "\u2022";
      s.Fixed(c1, 1) << "+";
      s.Fixed(a2 * 1000.0, 1) << "/";
      s.Fixed(d * 1000.0, 1) << "\u2022";
      s.Fixed(c2, 1) << "=";
      s.AtLeast(cAdh, 4);
    } else {
      s << "; c=";
      s.Num(cAdh);
    }
    s << "; " << kBr << kRho << " = a<sub>s</sub>/(d[cm]\u2022100)= ";
    // k = 1 + √(200/d) ≤ 2 (EN 1992-1-1, 6.2.2 (1)): one k, capped where the root exceeds 2
    s.AtLeast(100.0 * rho, 5) << "%; " << "k=min(1+" << kSqrt << "(200/d); 2)=";
    // The uncapped k is shown inside min(…; 2) and then kFactor is set to 2. Row 2's formulas,
    // which print the same captured kFactor, therefore substitute the capped value, provided this
    // row's lambda has run first.
    if (kLimited) {
      s << "min(";
      s.Num(kFactor) << "; 2)=";
      kFactor = 2.0;
    }
    s.Num(kFactor);
    if (kApplies) {
      double a1 = 0.0;
      const double p2 = j.GetElementPosition(el, a1);
      (void)a1;
      const double hA = j.GetElementLevelPlusHA(el);
      const double bA = j.GetLength();
      // A length passes when it exceeds 19.999 mm, so exactly 20 mm stored in metres is not failed
      // by rounding. A failing length gets "< 20 mm" and text 104.
      const auto atLeast20 = [&](double metres) {
        if (metres * 1000.0 > 19.999) s << kGreaterEqual << kNbsp << "20" << " mm; ";
        else s << " &lt; " << "20" << " mm " << c.Text(104);
      };
      s << kBr << c.Text(98) << kBr << c.Text(99) << " t=";
      s.Num(el->t * 1000.0) << " mm ";
      atLeast20(el->t);
      s << c.Text(100) << " a<sub>1</sub>=";
      s.Num(p2 * 1000.0) << " mm ";
      atLeast20(p2);
      // t and 10·t are printed as whole millimetres through MetresToMillimetres.
      const int tMm = MetresToMillimetres(el->t);
      const int tenT = MetresToMillimetres(10.0 * el->t);
      s << kBr << c.Text(101) << " h<sub>A</sub> = ";
      s.Num(hA * 1000.0) << " mm; ";
      // tested like the other conditions (the model's limit: hA ≥ 10 t − 0.1 mm)
      if (hA >= 10.0 * el->t - 0.0001) s << kGreaterEqual << kNbsp;
      else s << " &lt; ";
      s << "10" << "\u2022t=" << "10" << "\u2022";
      s.Int(tMm) << "=";
      s.Int(tenT) << " mm; ";
      // Uses the same 0.1 mm tolerance as the test above, so text 104 is written exactly when "<"
      // was printed. For example, with t = 0.02 m, any hA of at least 0.1999 m passes.
      if (hA < 10.0 * el->t - 0.0001) s << c.Text(104);
      s << kBr << c.Text(102) << " b<sub>A</sub>=";
      s.Num(bA) << " m ";
      // bA and B2 are compared in metres with a 1e-9 tolerance, so bA equal to 5·B2 passes.
      if (bA > 5.0 * j.B2 - 1e-9) {
        s << kGreaterEqual << kNbsp << "5" << "\u2022B2=";
        s.Num(5.0 * j.B2) << " m; ";
      } else {
        s << " &lt; ";
        s.Num(5.0 * j.B2) << " m " << c.Text(104);
      }
      s << kNbsp << c.Text(103);
    }
  });
  // Row 2: concrete shear resistance
  LeftCellRow(s, [&]() {
    s << kB << c.Text(96) << kColonBlank << kBEnd << kBr << kB;
    // Under SIA the row prints its own formula and returns, so the c/0.5 formulas, vRd.c.min and
    // the K term are not printed for that design code.
    if (c.DesignCode == kDesignCodeSia) {
      s << "SIA (Experiment): " << "v<sub>Rd.x</sub> = " << kBEnd
        << "k<sub>d</sub>\u2022\u03C4<sub>cd.X</sub>\u2022d<sub>vX</sub> = ";
      s.AtLeast(1.0, 1) << "\u2022";
      s.AtLeast(1.0, 1) << "\u2022";
      // dvX is printed from the element's B less the cover allowance and half of ds, not taken
      // from the model.
      s.Num(el->B - c.CoverAllowance - el->ds / 2.0) << " = " << kB;
      s.Num(vRdcPrime) << " kN/m" << kBEnd;
      return;
    }
    // c from the smooth-beside-box mix needs four decimals to be readable. The 0.5 beside it is
    // printed with the same count so the fraction reads consistently.
    const int cDecimals = smoothBesideBox ? 4 : 1;
    // the width and the normal stress the formulas below substitute, each by its value
    s << kBEnd << "b<sub>w</sub> = " << "1.0" << " m; ";
    WriteNormalStress(s, j, *el, concrete.GetFcd()) << kBr << kB;
    s << "v<sub>Rd.c</sub>' = " << kBEnd << "(c/0.5)\u2022[C<sub>Rd.c</sub>\u2022k\u2022(100\u2022" << kRho
      << "\u2022f<sub>ck</sub>)<sup>1/3</sup>+0.12\u2022" << kSigma << "<sub>cp</sub>]\u2022b<sub>w</sub>\u2022d"
      << " (c/0.5: " << c.Text(kTextDbvGuideline) << "; C<sub>Rd.c</sub> = 0.15/" << kGamma << "<sub>c</sub>, k<sub>1</sub> = 0.12, "
      << kKappa << "<sub>1</sub>: " << kNationalAnnex << ")" << kBr
      << kB << "v<sub>Rd.c</sub>' = " << kBEnd << "(";
    s.Fixed(cAdh, cDecimals) << "/";
    s.Fixed(0.5, cDecimals) << ")\u2022[";
    s.AtLeast(0.15, 2) << "/";
    s.Num(c.GammaC) << "\u2022";
    s.Num(kFactor) << "\u2022(";
    s.AtLeast(100.0 * rho, 4) << "\u2022";
    s.Fixed(concrete.Fck, 1) << ")<sup>1/3</sup>+";
    s.AtLeast(0.12, 2) << "\u2022";
    s.Num(sigma) << "]\u2022";
    s.Fixed(1.0, 1) << "\u2022";
    s.AtLeast(d, 4) << "\u202210<sup>3</sup>" << " = " << kB;
    s.Num(vRdcPrime) << " kN/m" << kBEnd;
    s << kBr << kB << "v<sub>Rd.c.min</sub> = " << kBEnd << "(c/0.5" << ")\u2022[" << kKappa << "<sub>1</sub>/" << kGamma
      << "<sub>c</sub> \u2022 " << kSqrt << "(k<sup>3</sup>" << "\u2022f<sub>ck</sub>)+0.12\u2022" << kSigma
      << "<sub>cp</sub>]\u2022b<sub>w</sub>\u2022d" << kBr << kB << "v<sub>Rd.c.min</sub> = " << kBEnd << "(";
    s.Fixed(cAdh, cDecimals) << "/";
    s.Fixed(0.5, cDecimals) << ")\u2022[";
    s.AtLeast(kappa1, 4) << "/";
    s.Num(c.GammaC) << "\u2022" << kSqrt << "(";
    s.Num(kFactor) << "<sup>3</sup>\u2022";
    s.Fixed(concrete.Fck, 1) << ")+";
    s.AtLeast(0.12, 2) << "\u2022";
    s.Num(sigma) << "]\u2022";
    s.Fixed(1.0, 1) << "\u2022";
    s.AtLeast(d, 4) << "\u202210<sup>3</sup> = " << kB;
    s.Num(vRdcMin) << " kN/m; " << kBEnd;
    if (kApplies) {
      s << kBr << kB << "v<sub>Rd.c.K</sub> = " << kBEnd << "t/tan" << kPhi << "\u2022" << kTau << "<sub>Rd</sub>" << kBr
        << kB << "v<sub>Rd.c.K</sub> = " << kBEnd;
      s.AtLeast(el->t, 3) << "/tan";
      // The load spread angle is rounded to whole degrees only for display.
      s.Int(static_cast<long long>(std::lround(GetLoadSpreadAngle()))) << "\u2022";
      s.AtLeast(concrete.GetFctdReduced(), 3) << "\u202210<sup>3</sup> = " << kB;
      s.Num(vRdcK) << " kN/m; " << kBEnd;
    }
    s << kBr << kB << "v<sub>Rd.c</sub> = " << kBEnd;
    if (kApplies) {
      // The breakdown max + K is printed only where K applies, matching the sum formed for vRdc.
      s.Num(std::max(vRdcPrime, vRdcMin)) << "+";
      s.Num(vRdcK) << " = ";
    }
    s << kB;
    s.Num(vRdc) << kBEnd << " kN/m";
    // The partner's resistance, when it is used, is shown here and again as a fourth term of the
    // min in the result row.
    if (kUsed) {
      s << "; (v<sub>Rd.c." << c.Text(140) << "</sub> = ";
      s.Num(j.GetPartnerResistance(el)) << " kN/m);";
    }
  });
  // Row 3: anchorage, systems c and e
  if (!IsSlabSlab(system)) {
    LeftCellRow(s, [&]() {
      s << kB << c.Text(75) << kColonBlank << kBEnd << kBr;
      WriteShiftRule(s, v.shift) << ";" << kBr << "v<sub>Rd.h.max</sub> = " << "F<sub>Rd</sub>\u2022z/a<sub>l</sub>"
        << " = f<sub>yd.red</sub>\u2022a<sub>s</sub>\u2022z/a<sub>l</sub>" << kBr << "v<sub>Rd.h.max</sub> = ";
      s.Num(v.fydRed) << "\u202210<sup>3</sup>\u2022";
      s.Num(el->GetAs() * 10000.0) << "\u202210<sup>-4</sup>\u2022";
      s.AtLeast(coefficient, 3) << " = ";
      s.Num(vRdHMax) << " kN/m; ";
      // fbd of good bond; in poor bond 0.7 of it (EN 1992-1-1, 8.4.2 (2))
      const bool good = v.anchorage.goodBond;
      // α1 and α5 by their values before the formula that substitutes them
      s << kBr << kAlpha << "<sub>1</sub>=";
      s.Num(v.alpha1) << "; " << kAlpha << "<sub>5</sub>=";
      s.Num(v.alpha5) << "; ";
      s << "l<sub>bd</sub> = " << kAlpha << "<sub>1</sub>\u2022" << kAlpha << "<sub>5</sub>"
        << "\u2022d<sub>s</sub>/4\u2022(" << (good ? "f<sub>yd.red</sub>/f<sub>bd</sub>)" : "f<sub>yd.red</sub>/(0.7\u2022f<sub>bd</sub>))");
      if (!good) WritePoorBondNote(s);
      s << kBr << "l<sub>bd</sub> = ";
      s.Num(v.alpha1) << "\u2022";
      s.Num(v.alpha5) << "\u2022";
      s.Num(el->ds * 1000.0) << "/" << "4" << "\u2022(";
      s.Num(v.fydRed) << "/";
      if (!good) s << "(0.7\u2022";
      s.Num(v.fbd) << (good ? ") = " : ")) = ");
      WriteLengthWithMinimum(s, v.anchorage.required, kAnchorageMinimum) << ";" << kBr << "l<sub>b</sub>=";
      s.Fixed(v.anchorage.available * 1000.0, 1) << " mm; ";
      WriteBelowAnchorageMinimum(s, v.anchorage) << c.Text(77) << " " << kRedAnchorage << " = ";
      if (!v.anchorage.belowMinimum) s << "min(1; l<sub>b</sub>/l<sub>bd</sub>) = ";
      Reduction(s, v.anchorage.ratio, 4);
      s << "; " << kBr << kB << "v<sub>Rd.h</sub> = " << kBEnd;
      s.Num(vRdHMax) << "\u2022";
      s.AtLeast(v.anchorage.ratio, 3) << " = " << kB;
      s.Num(j.GetAnchorageResistance(el)) << " kN/m " << kBEnd;
    });
  }
  // The lap rows come after the anchorage row, which wall–slab systems alone have, and before the
  // result.
  WriteSlabLapRows(s, j, *el);
  // Row 5: result
  LeftCellRow(s, [&]() {
    s << kB << c.Text(97) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = " << kBEnd
      << "min(v<sub>Rd.c</sub>; v<sub>Rd.h</sub>; v<sub>Rd.ls</sub>";
    // The partner term joins the min only when UsesResistanceK holds, as in row 2.
    if (kUsed) s << "; v<sub>Rd.c." << c.Text(140) << "</sub>";
    s << ") = " << kB;
    s.Num(vRd) << " kN/m" << kBEnd;
    WriteUtilisation(s, false);
    // The full form passes false here, while the short form passes true.
    WriteMomentResult(s, false);
  });
  CloseCheck(s);
  // The check becomes part of the protocol only after CloseCheck, so an early return leaves Buffer
  // unchanged.
  Buffer += s.Text();
}

// Gives the short form of the same check with the same guard. It prints the three concrete terms,
// the lap summary and the model's governing resistance without the formulas.
void Protocol::WriteSlabCheckShort(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const bool kApplies = j.HasResistanceK(el);
  const double vRdcPrime = j.GetConcreteShearResistance(el);
  const double vRdcMin = j.GetMinConcreteShearResistance(el);
  const double vRdcK = kApplies ? j.GetResistanceK(el) : 0.0;
  ReportStream s(c);
  OpenCheck(s, CheckHead::kShort, 95);
  LeftCellRow(s, [&]() { s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd; });
  LeftCellRow(s, [&]() {
    s << "v<sub>Rd.c</sub>' = ";
    s.Num(vRdcPrime) << " kN/m; " << kBr << "v<sub>Rd.c.min</sub> = ";
    s.Num(vRdcMin) << " kN/m; ";
    if (kApplies) {
      s << kBr << "v<sub>Rd.c.K</sub> = ";
      s.Num(vRdcK) << " kN/m; ";
    }
    s << kBr << "v<sub>Rd.c</sub> = ";
    // Uses the same sum as vRdc in WriteSlabCheck, so the two forms print the same vRd.c.
    s.Num(std::max(vRdcPrime, vRdcMin) + vRdcK) << " kN/m; " << kBr;
    WriteSlabLapLinesShort(s, j, *el);
    if (j.UsesResistanceK(el)) {
      s << kBr << " v<sub>Rd.c." << c.Text(140) << "</sub> = ";
      s.Num(j.GetPartnerResistance(el)) << " kN/m; ";
    }
    s << kBr << kB << c.Text(97) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = " << kBEnd << kB;
    // Uses the same arguments as the full form, so both print one governing value.
    s.Num(j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement)) << " kN/m" << kBEnd;
    WriteUtilisation(s, false);
    WriteMomentResult(s, true);
  });
  CloseCheck(s);
  Buffer += s.Text();
}
