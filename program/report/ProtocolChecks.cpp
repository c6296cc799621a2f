// The frame and the shared lines of the verification sections (utilisation, bending
// design, caption row) and the verification of the wall–wall joints (systems a and b).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Constants.h"
#include "base/NumberFormat.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportRows.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// Language texts: the head of the message of an element that does not fit, and what stands
// in it when the corbel's geometry fails.
constexpr unsigned kTextElementDoesNotFit = 112;
// "MONTAK® type" in the report's language, before the element's name.
constexpr unsigned kTextElementType = 83;
constexpr unsigned kTextGeometryFails = 262;
// The verdict of every form: the verification fulfilled, or not fulfilled by the checks named.
constexpr unsigned kTextVerdictPasses = 340;
constexpr unsigned kTextVerdictFails = 341;

// The report's name of a check that fails, as the result list names it: the limit with the
// report's separator, the corbel's geometry by its text, a quotient by its load's symbol
// ("my.Ed" as m<sub>y.Ed</sub>).
std::string CheckName(const ReportContext& c, const ElementCheck& check) {
  switch (check.kind) {
    case ElementCheckKind::kGeometry: return HtmlEscape(c.Text(kTextGeometryFails));
    case ElementCheckKind::kFit: return HtmlEscape(c.Formula(check.name));
    default: return HtmlEscape(check.name.substr(0, 1)) + "<sub>" + HtmlEscape(check.name.substr(1)) + "</sub>";
  }
}

// The mark after a utilisation: " ≤ 1.0 ✔" or, in red, " > 1.0 ✘  <text 249>"; a check
// that passes for an element that does not fit gets " ≤ 1.0" without the tick.
void WriteMark(ReportStream& s, bool passed, bool fits) {
  const std::string limit = FormatNumber(1.0, 1, true, s.Context().Separator);
  if (passed && fits)
    s << " \u2264" << limit << kNbsp << kCheckHeavy << kBEnd;
  else if (passed)
    s << " \u2264" << limit << kBEnd;
  else
    s << " >" << kRed << limit << kNbsp << kCrossHeavy << kTwoBlanks << s.Context().Text(249) << kSpanEnd << kBEnd;
}

// value as it is printed with n decimals.
double Printed(double value, int n) { return std::strtod(FormatNumber(value, n, false, '.').c_str(), nullptr); }

// The decimals, n or more (up to 9), with which the printed action and resistance read as
// their check reads: the action above the resistance where the check fails, not above it
// where it passes (rounding keeps an action not above its resistance so).
int DecimalsOfCheck(double action, double resistance, int n, bool passed) {
  if (passed || !(std::fabs(action) > std::fabs(resistance))) return n;
  while (n < 9 && std::fabs(Printed(action, n)) <= std::fabs(Printed(resistance, n))) ++n;
  return n;
}

// "action / resistance = " and the quotient of a check of the element's verdict with its
// mark: the utilisation, or "∞" where the resistance carries nothing (action "∞": a load that
// cannot be worked out). Action and resistance have at least three decimals, the quotient
// the report's; a check that fails gets as many more as show it above the resistance and
// above 1 (1.00008 as 1.0001, never as 1.00 > 1.0).
void WriteQuotientAndMark(ReportStream& s, const ElementCheck& check, bool fits, double action, double resistance,
                          bool actionFinite = true) {
  const int n = DecimalsOfCheck(action, resistance, std::max(s.P(), 3), check.passed || !actionFinite);
  if (actionFinite)
    s.Fixed(action, n);
  else
    s << "&#8734;";
  s << " / ";
  s.Fixed(resistance, n) << " = " << kB;
  if (std::isfinite(check.ratio)) {
    int decimals = s.NumDecimals(check.ratio);
    while (!check.passed && check.ratio > 1.0 && decimals < 9 && Printed(check.ratio, decimals) <= 1.0) ++decimals;
    s.Fixed(check.ratio, decimals);
  } else {
    s << "&#8734;";
  }
  WriteMark(s, check.passed, fits);
}

// The three terms of the interface shear (N/mm²) of one surface: c fctd, μ σn and
// ρ fyd.red (1.2 μ sin α + cos α), α = 90°.
struct InterfaceTerms {
  double cohesion, friction, steel;
};
InterfaceTerms Terms(double c, double mu, double sigma, double rho, double fctd, double fydRed) {
  return {c * fctd, mu * sigma, rho * fydRed * (1.2 * mu * std::sin(kPi / 2.0) + std::cos(kPi / 2.0))};
}

void WriteTerms(ReportStream& s, const InterfaceTerms& t) {
  s.AtLeast(t.cohesion, 3) << "+";
  s.AtLeast(t.friction, 3) << "+";
  s.AtLeast(t.steel, 3);
}

// Language text of the bending design's heading: it is made at the bending resistance, so
// that it restates the resistance; the moment is checked by its utilisation.
constexpr unsigned kTextBendingAtResistance = 344;
// With a normal force the design takes my.Rd, which holds none, together with NEd: the area it
// asks may exceed the one laid; the heading says so.
constexpr unsigned kTextBendingWithNormalForce = 353;

// The terms of the bending design as the model makes it (CJoint::DesignBending): at the
// moment resistance |my.Rd| with the normal force N = −nx (tension positive) about the
// tension layer zs = (b − ds)/2 from the centre, MEds = |my.Rd| − zs N.
struct BendingTerms {
  double myRd, N, zs, MEds;
  bool normalForce;
  // both layers in tension (N ≥ 0, |my.Rd / N| ≤ zs): no compression zone, no μEds
  bool bothInTension;
};
BendingTerms TakeBendingTerms(const CJoint& j, const Montak& el) {
  BendingTerms b{};
  b.myRd = std::fabs(j.GetMomentResistance(&el));
  b.N = -j.nx;
  b.zs = (el.b - el.ds) / 2.0;
  b.MEds = b.myRd - b.zs * b.N;
  b.normalForce = std::fabs(b.N) > 1e-9;
  b.bothInTension = b.normalForce && b.N >= 0.0 && std::fabs(b.myRd / b.N) <= b.zs;
  return b;
}

// The heading of the bending design, d, fcd and fyd,red, the normal force's terms where
// there is one, and the formula of μEds up to its "=".
void WriteBendingStart(ReportStream& s, double d, double fcd, double fydRed, const BendingTerms& b) {
  s << kBr << kB << s.Context().Text(b.normalForce ? kTextBendingWithNormalForce : kTextBendingAtResistance) << kColonBlank << kBEnd << kBr << "d=";
  s.Fixed(d * 1000.0, 1) << " mm; b=";
  s.Fixed(1.0, 1) << " m; " << "f<sub>cd</sub>=";
  s.Num(fcd) << " N/mm\u00B2; " << "f<sub>yd.red</sub>=";
  s.Num(fydRed) << " N/mm\u00B2; ";
  if (b.normalForce) {
    s << kBr << "N<sub>Ed</sub> = -n<sub>x.Ed</sub> = ";
    s.Num(b.N) << " kN/m; z<sub>s</sub> = (b-d<sub>s</sub>)/2 = ";
    s.AtLeast(b.zs, 4) << " m; ";
  }
  if (b.bothInTension) return;
  s << kBr << kMu << "<sub>Rds</sub>="
    << (b.normalForce ? "(|m<sub>y.Rd</sub>|-z<sub>s</sub>\u2022N<sub>Ed</sub>)/(b\u2022d\u00B2\u2022f<sub>cd</sub>)="
                      : "|m<sub>y.Rd</sub>|/(b\u2022d\u00B2\u2022f<sub>cd</sub>)=");
}

// "B", by its name.
constexpr unsigned kTextElementSectionDepth = 354;

// νEd = NEd/(B fcd), the normal force relative to the element's section B, and ω of the
// bending design, each where it is not zero.
void WriteNormalForceAndOmega(ReportStream& s, double nuEd, double omega, double N, double B, double fcd) {
  if (std::fabs(nuEd) > 1e-9) {
    s << "B=";
    s.Fixed(B * 1000.0, 1) << " mm (" << s.Context().Text(kTextElementSectionDepth) << "); ";
    s << kNu << "<sub>Ed</sub>=N<sub>Ed</sub>/(B\u2022f<sub>cd</sub>)=";
    s.Num(N) << "\u202210<sup>-3</sup>/(";
    s.AtLeast(B, 4) << "\u2022";
    s.AtLeast(fcd, 3) << ")=";
    s.AtLeast(nuEd, 4) << "; ";
  }
  if (std::fabs(omega) > 1e-9) {
    s << kOmega << "<sub>Rd</sub>=";
    s.AtLeast(omega, 4) << "; ";
  }
}

// The area of the second layer as2 = as2/f·f where there is one, then "≤ as,prov" (cm²/m),
// or "> as,prov" where the required area asRequired exceeds it.
void WriteSecondLayerAndProvided(ReportStream& s, double as2, double f, double asProvided, double asRequired) {
  if (as2 > 1e-9) {
    s << "; a<sub>s2</sub>=";
    s.Num(as2 / f) << "\u2022";
    s.Num(f) << "=";
    s.Num(as2) << " cm\u00B2/m ";
  }
  s << (asRequired > asProvided + 1e-9 ? ">" : kLessEqual) << " a<sub>s." << s.Context().Text(133) << "</sub>=";
  s.Num(asProvided) << " cm\u00B2/m ";
}

}  // namespace

void Protocol::OpenCheck(ReportStream& s, CheckHead head, unsigned groupText) const {
  const ReportContext& c = s.Context();
  s << kCrLf;
  if (head == CheckHead::kFull) {
    if (PageBreak) WritePageBreak(s);
    else s << kBr;
  }
  s << "<a name=\"montak\"> </a>" << kCrLf;
  if (head == CheckHead::kShortWallWall) {
    s << kBr << TableStart(c, false) << kTHead << kTr << kThLeft << c.Text(69) << kColonBlank << c.Text(kTextElementType) << " "
      << HtmlEscape(c.Element->GetName()) << kThEnd << kTrEnd << kTHeadEnd;
  } else {
    // the heading names the joint's system (the group's name where there is no joint)
    const std::optional<JointSystem> system = c.Joint ? FindJointSystem(c.Joint->GetType()) : std::nullopt;
    s << "<h5>" << c.Text(67) << " (" << c.Text(system ? system->reportNameText : groupText) << ")" << kColonBlank
      << "</h5>" << TableStart(c, false)
      << kTHead << kTHeadEnd;
  }
  s << kTFoot << kTFootEnd << kTBody;
}

void Protocol::CloseCheck(ReportStream& s) const {
  WriteVerdictRow(s);
  WriteCaptionRow(s);
  s << kTBodyEnd << kTableEnd;
}

void Protocol::WriteVerdictRow(ReportStream& s) const {
  // The verdict the result list and the drawing show, in every form: fulfilled, or in red not
  // fulfilled by the checks that fail, named as the list names them and in its order; an
  // element that does not fit says so before the limit it fails.
  const ReportContext& c = s.Context();
  if (!c.Joint || !c.Element) return;
  const ElementVerdict verdict = JudgeElement(*c.Joint, *c.Element);
  s << kTr << kTdLeft << kB;
  if (verdict.Passes()) {
    s << kCheckHeavy << " " << c.Text(kTextVerdictPasses);
  } else {
    const std::vector<const ElementCheck*> failed = verdict.NamedFailures();
    s << kRed << kCrossHeavy << " ";
    std::size_t next = 0;
    if (!verdict.Fits()) {
      s << c.Text(kTextElementDoesNotFit) << " " << CheckName(c, *failed[next++]);
      if (next < failed.size()) s << "; ";
    }
    if (next < failed.size()) {
      s << c.Text(kTextVerdictFails) << kColonBlank;
      for (std::size_t i = next; i < failed.size(); ++i) s << (i > next ? "; " : "") << CheckName(c, *failed[i]);
    }
    s << kSpanEnd;
  }
  s << kBEnd << kTdEnd << kTrEnd;
}

void Protocol::WriteCaptionRow(ReportStream& s) const {
  s << kTr << kTdLeft << kB << s.Context().Text(134) << kBEnd << kTdEnd << kTrEnd;
}

void Protocol::WriteUtilisation(ReportStream& s, bool row) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.Joint) return;
  const CJoint& j = *c.Joint;
  const double vEd = j.GetDesignShearForce();
  if (vEd <= 1e-5) return;
  const double vRd = j.GetGoverningResistance(c.Element, kWithResistanceK, kRequiredReinforcement);
  const ElementVerdict verdict = JudgeElement(j, *c.Element);
  const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear);
  if (!shear) return;
  if (row) s << kTr << kTdLeft;
  else s << kBr;
  s << kB << c.Text(160) << kColonBlank << kBEnd << kBr << kB << "v<sub>Ed</sub>" << " / v<sub>Rd</sub> = " << kBEnd;
  WriteQuotientAndMark(s, *shear, verdict.Fits(), vEd, vRd);
  if (shear->passed && !IsCorbelSystem(j.GetType()) && std::fabs(j.nx) > 1e-5) {
    s << "; (n<sub>x.Ed</sub> =";
    s.Num(j.nx) << " kN/m)";
  }
  if (const ElementCheck* horizontal = verdict.Find(ElementCheckKind::kHorizontal)) {
    s << kBr << kB << "h<sub>Ed</sub>" << " / h<sub>Rd</sub> = " << kBEnd;
    WriteQuotientAndMark(s, *horizontal, verdict.Fits(), 0.2 * vEd, 0.2 * vRd);
  }
  if (row) s << kTdEnd << kTrEnd;
}

void Protocol::WriteMomentResult(ReportStream& s, bool shortForm) const {
  const ReportContext& c = s.Context();
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  if (!(j.IsMomentJoint(el) && std::fabs(j.my) > 1e-9)) {
    WriteBarTension(s);  // a tension across the joint draws on the bars with the shear
    return;
  }
  s << kBr << kB << c.Text(158) << kBEnd << kBr << "m<sub>y.Rd</sub> = ";
  s.Num(j.GetMomentResistance(el)) << " kNm/m";
  if (shortForm)
    WriteBendingDesignShort(s);
  else
    WriteBendingDesign(s);
  // the moment check decides the verdict: both forms show it
  WriteMomentUtilisation(s);
  WriteBarTension(s);
}

void Protocol::WriteBendingDesign(ReportStream& s) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  if (std::fabs(j.my) < 1e-9) return;
  const double myRd = j.GetMomentResistance(el);
  double as2 = 0.0, muEds = 0.0, nEd = 0.0, x = 0.0, omega = 0.0;
  const double asReq = j.DesignBending(el, as2, muEds, nEd, x, omega);
  const double asProv = el->GetAs() * 10000.0;
  const double d = j.GetEffectiveDepth(el, false);
  double lAvailable = 0.0, lRequired = 0.0, extra = 0.0;
  const double f = j.GetBendingFactor(el, lAvailable, lRequired, extra);
  const double fcd = c.Concrete->GetFcd();
  const double fydRed = c.Steel->GetFydRed();
  const JointSystemCode system = j.GetType();
  const BendingTerms b = TakeBendingTerms(j, *el);
  s << "; ";
  if (std::fabs(myRd) >= 1e-9) {
    WriteBendingStart(s, d, fcd, fydRed, b);
    // the design takes the moment's magnitude (a hogging moment resistance is negative)
    if (!b.bothInTension) {
      if (b.normalForce) s << "(";
      s.AtLeast(b.myRd, 2);
      if (b.normalForce) {
        s << "-";
        s.AtLeast(b.zs, 4) << "\u2022";
        s.Num(b.N) << ")";
      }
      s << "\u202210<sup>-3</sup>/(1.0\u2022";
      s.AtLeast(d, 4) << "\u00B2\u2022";
      s.AtLeast(fcd, 3) << "); " << kMu << "<sub>Rds</sub>=";
      s.AtLeast(muEds, 4) << "; ";
    }
    WriteNormalForceAndOmega(s, nEd, omega, b.N, el->B, c.Concrete->GetFcd());
    // red = 1/f: the quotient capped at 1, of the lengths the bending design takes, each by its
    // value and under a name of its own (the lap's l0 and the anchorage's lbd above take their
    // own α and differ from them)
    const char* required = LapsBars(system) ? "l<sub>0.M</sub>" : "l<sub>bd.M</sub>";
    s << kBr << "l<sub>vorh</sub> = ";
    s.AtLeast(lAvailable, 3) << " m; " << required << " = ";
    s.AtLeast(lRequired, 3) << " m; " << c.Text(77) << " " << kRedBending << " = min(1; l<sub>vorh</sub>/" << required
      << ") = min(1; ";
    s.AtLeast(lAvailable, 3) << "/";
    s.AtLeast(lRequired, 3) << ") = ";
    s.AtLeast(1.0 / f, 3) << "; ";
    if (asReq > 1e-9 && !b.bothInTension) {
      // the normal force adds to the tension layer (the model turns it where MEds < 0)
      const double N = b.MEds < 0.0 ? -b.N : b.N;
      s << kBr << "a<sub>s." << c.Text(132) << "</sub>=" << "1/f<sub>yd.red</sub>\u2022(" << kOmega << "<sub>Rd</sub>"
        << "\u2022b\u2022d\u2022f<sub>cd</sub>" << (b.normalForce ? "+N<sub>Ed</sub>" : "") << ")\u20221/" << kRedBending << "=" << "1"
        << "/";
      s.AtLeast(fydRed, 3) << "\u2022(";
      s.AtLeast(omega, 4) << "\u20221.0\u2022";
      s.AtLeast(d, 4) << "\u2022";
      s.AtLeast(fcd, 3);
      if (b.normalForce) {
        s << "+";
        s.Num(N) << "\u202210<sup>-3</sup>";
      }
      s << ")" << "\u2022(1/";
      s.AtLeast(1.0 / f, 3) << ")\u202210<sup>4</sup>" << kBr << "a<sub>s." << c.Text(132) << "</sub>=";
      s.AtLeast(asReq, 2) << " cm\u00B2/m ";
    } else if (asReq > 1e-9) {
      s << kBr << "a<sub>s." << c.Text(132) << "</sub>=";
      s.AtLeast(asReq, 2) << " cm\u00B2/m ";
    }
    WriteSecondLayerAndProvided(s, as2, f, asProv, asReq);
  }
}

void Protocol::WriteMomentUtilisation(ReportStream& s) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.Joint || !c.Element) return;
  const CJoint& j = *c.Joint;
  const ElementVerdict verdict = JudgeElement(j, *c.Element);
  const ElementCheck* moment = verdict.Find(ElementCheckKind::kMoment);
  if (!moment) return;
  s << kBr << kB << c.Text(160) << kColonBlank << kBEnd << kBr << "m<sub>y.Ed</sub> / m<sub>y.Rd</sub> = ";
  WriteQuotientAndMark(s, *moment, verdict.Fits(), j.my, j.GetMomentResistance(c.Element));
}

void Protocol::WriteBendingDesignShort(ReportStream& s) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const double myRd = j.GetMomentResistance(el);
  if (std::fabs(myRd) < 1e-9 || std::fabs(j.my) < 1e-9) return;
  double as2 = 0.0, muEds = 0.0, nEd = 0.0, x = 0.0, omega = 0.0;
  const double asReq = j.DesignBending(el, as2, muEds, nEd, x, omega);
  const double d = j.GetEffectiveDepth(el, false);
  double lAvailable = 0.0, lRequired = 0.0, extra = 0.0;
  const double f = j.GetBendingFactor(el, lAvailable, lRequired, extra);
  const BendingTerms b = TakeBendingTerms(j, *el);
  s << "; ";
  WriteBendingStart(s, d, c.Concrete->GetFcd(), c.Steel->GetFydRed(), b);
  if (!b.bothInTension) s.AtLeast(muEds, 4) << "; ";
  WriteNormalForceAndOmega(s, nEd, omega, b.N, el->B, c.Concrete->GetFcd());
  s << " " << kRedBending
    << (LapsBars(j.GetType()) ? " = min(1; l<sub>vorh</sub>/l<sub>0.M</sub>) = " : " = min(1; l<sub>vorh</sub>/l<sub>bd.M</sub>) = ");
  s.AtLeast(1.0 / f, 3) << "; ";
  if (asReq > 1e-9) {
    s << kBr << "a<sub>s." << c.Text(132) << "</sub>=" << "1/f<sub>yd.red</sub>\u2022(" << kOmega << "<sub>Rd</sub>"
      << "\u2022b\u2022d\u2022f<sub>cd</sub>" << (b.normalForce ? "+N<sub>Ed</sub>" : "") << ")\u20221/" << kRedBending << " = ";
    s.AtLeast(asReq, 2) << " cm\u00B2/m ";
  }
  WriteSecondLayerAndProvided(s, as2, f, el->GetAs() * 10000.0, asReq);
}

void Protocol::WriteWallWallCheck(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const std::optional<TwoRowInterface> rows = j.GetTwoRowInterface(el);
  const bool caseB = rows.has_value();
  const Material& concrete = *c.Concrete;
  const Material& steel = *c.Steel;
  double a1 = 0.0;
  const double a1p = j.GetElementPosition(el, a1);
  const double a2 = j.GetA2(el);
  const double b1 = j.GetElementWidth(el);
  const double b2 = j.GetElementWidth2(el);
  // Offsets from the faces widen the second surface, as the model sums them.
  const double sum = caseB ? rows->outerWidth : 0.0;
  const double bi = b2;
  const double biOuter = sum + b2;
  const int surfaceClass = j.UpdateSurfaceType(el->ds);
  const double cAdh = j.GetAdhesion(el);  // c, μ and ν of the one surface class
  const double mu = j.GetFriction(el);
  const double nu = j.GetStrengthReduction(el);
  const double c2 = j.GetSmoothAdhesion();  // as vRdi.2 takes it
  const double mu2 = RoughnessFriction(kSurfaceSmooth);
  const double nu2 = RoughnessStrengthReduction(kSurfaceSmooth);
  const double rho = j.GetReinforcementRatio(el);
  const double rho1 = caseB ? rows->rowRatio : rho;
  const double sigma = j.GetNormalStress(el);
  const double sigma1 = caseB ? rows->rowSigma : sigma;  // tension on the rows' interface
  const double fctd = concrete.GetFctd();
  const double fcd = concrete.GetFcd();
  const double fbd = concrete.GetFbd(true);
  const double fydRed = steel.GetFydRed();
  const double vRdi = j.GetInterfaceResistance(el, 1.0);
  const double vRdi1 = caseB ? rows->vRdi1 : vRdi;
  const double vRdi2 = caseB ? rows->vRdi2 : 0.0;
  const double vRdiMax = j.GetMaxInterfaceResistance(el, 1.0);
  const double vRdH = j.GetAnchorageResistance(el);
  const double vRdLs = j.GetLapResistance(el);
  const double vRd = j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement);
  // The lengths the resistances take (at least lb,min and l0,min), so that red is theirs.
  const double alpha1 = j.GetAlpha1(true, el);
  const double alpha6 = el->GetLapFactor(j.GetType());
  const BondLengthTerms anchorage = j.GetAnchorageTerms(el);
  const BondLengthTerms lap = j.GetLapTerms(el, LapMember::kSecond);
  // The surface that governs case b: the rough one of the rows when vRdi.1 > vRdi.2.
  const bool firstGoverns = !caseB || vRdi1 > vRdi2;
  const InterfaceTerms terms1 = Terms(cAdh, mu, sigma1, caseB ? rho1 : rho, fctd, fydRed);
  const InterfaceTerms terms2 = Terms(c2, mu2, sigma, rho, fctd, fydRed);
  const double width1 = caseB ? b2 - a2 : bi;
  const InterfaceTerms& governing = firstGoverns ? terms1 : terms2;
  const double governingWidth = firstGoverns ? width1 : biOuter;

  ReportStream s(c);
  OpenCheck(s, CheckHead::kFull, 94);
  // Row 1: the element and the joint surface
  LeftCellRow(s, [&]() {
    s << kB << c.Text(69) << kColonBlank << HtmlEscape(el->GetName()) << kBEnd << kNbsp << kNbsp << kNbsp;
    s << kBr << (std::fabs(b1 - b2) > 0.0009 ? "b<sub>i</sub>'=" : "b<sub>i</sub>=");
    s.Fixed(b2 * 1000.0, 0) << " mm; ";
    if (caseB) {
      s << "a<sub>2</sub>=";
      s.Fixed(a2 * 1000.0, 0) << " mm; ";
      if (sum > 1e-5) {
        if (a1p > 0.0499) {
          s << "a<sub>1</sub>'=";
          s.Fixed(a1p * 1000.0, 0) << " mm; ";
        }
        if (a1 > 0.0499) {
          s << "a<sub>1</sub>=";
          s.Fixed(a1 * 1000.0, 0) << " mm; ";
        }
        s << "b<sub>i</sub>'=";
        s.Fixed(biOuter * 1000.0, 0) << " mm; " << kBr;
      }
    }
    ElementDimensions(s, *el, lap.available, 0);
    s << "a<sub>s</sub>=";
    s.Num(2.0 * el->GetAs() * 10000.0) << " cm\u00B2/m; ";
    const auto surface = [&](const std::string& classText, double cValue, double muValue, double nuValue) {
      s << kBr << c.Text(70) << kColonBlank << classText;
      if (j.Dynamic) s << "; " << c.Text(79);
      if (j.nx < -1e-9) s << "; " << c.Text(80) << kBr << "c=";
      else s << "; c=";
      s.Num(cValue) << "; " << kMu << "=";
      s.Num(muValue) << "; " << kNu << "=";
      s.Num(nuValue) << "; ";
    };
    surface(RoughnessText(c, surfaceClass), cAdh, mu, nu);
    if (caseB) {
      s << kAlpha << "=" << "90" << "\u00B0; " << kRho << "=a<sub>s</sub>/(b<sub>i</sub>-a<sub>2</sub>)=";
      s.AtLeast(100.0 * rho1, 4) << "%";
      // the second surface, smooth, without the leading line break of the first
      s << kBr << c.Text(70) << kColonBlank << c.Text(72);
      if (j.Dynamic) s << "; " << c.Text(79);
      if (j.nx < -1e-9) s << "; " << c.Text(80) << kBr << "c=";
      else s << "; c=";
      s.Num(c2) << "; " << kMu << "=";
      s.Num(mu2) << "; " << kNu << "=";
      s.Num(nu2) << "; ";
    }
    s << kAlpha << "=" << "90" << "\u00B0; " << kRho << "=a<sub>s</sub>/b<sub>i</sub>=";
    s.AtLeast(100.0 * rho, 4) << "%";
    if (std::fabs(sigma) > 0.0) {
      s << "; " << kSigma << "<sub>n</sub>=";
      s.Num(sigma) << " N/mm\u00B2";
    }
    if (std::fabs(sigma1 - sigma) > 1e-12) {
      // The tension across the joint all on the rows' bars: nx / (bi − a2)
      s << "; " << kSigma << "<sub>n.1</sub>=n<sub>x</sub>/(b<sub>i</sub>-a<sub>2</sub>)=";
      s.Num(j.nx) << "/";
      s.Num(width1 * 1000.0) << "=";
      s.Num(sigma1) << " N/mm\u00B2";
    }
  });
  // Rows 2 to 4 write the widths with the report's decimals, as every number (only the
  // element row gives them in whole millimetres).
  // Row 2: interface shear
  LeftCellRow(s, [&]() {
    s << kB << c.Text(68) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rdi</sub>" << kBEnd << "=(c\u2022f<sub>ctd</sub>+"
      << kMu << "\u2022" << kSigma << "<sub>n</sub>+" << kRho << "\u2022f<sub>yd.red</sub>\u2022(1.2\u2022" << kMu
      << "\u2022sin(" << kAlpha << ")+cos(" << kAlpha << ")))\u2022b<sub>i</sub> ";
    if (caseB) s << c.Text(247) << " \u2022(b<sub>i</sub>-a<sub>2</sub>) ";
    WriteNationalAnnexNote(s, "c, &#956;, &#957;, 1.2\u2022&#956;");
    s << kBr;
    const auto substitution = [&](const char* label, double cValue, double muValue, double sigmaValue,
                                  double rhoValue, double width) {
      s << label << "(";
      s.Num(cValue) << "\u2022";
      s.AtLeast(fctd, 3) << "+";
      s.Num(muValue) << "\u2022";
      s.AtLeast(sigmaValue, 3) << "+";
      s.AtLeast(100.0 * rhoValue, 4) << "%\u2022";
      s.Num(fydRed) << "\u2022(";
      s.AtLeast(1.2, 1) << "\u2022";
      s.Num(muValue) << "\u2022";
      s.Num(std::sin(kPi / 2.0)) << "+";
      s.Num(std::cos(kPi / 2.0)) << "))\u2022";
      s.Num(width * 1000.0) << kBr;
    };
    substitution(caseB ? "v<sub>Rdi.1</sub>=" : "v<sub>Rdi</sub>=", cAdh, mu, sigma1, caseB ? rho1 : rho, width1);
    if (caseB) substitution("v<sub>Rdi.2</sub>=", c2, mu2, sigma, rho, biOuter);
    s << (caseB ? "v<sub>Rdi.1</sub>=(" : "v<sub>Rdi</sub>=(");
    WriteTerms(s, terms1);
    s << ")\u2022";
    s.Num(width1 * 1000.0);
    if (caseB) {
      s << "= ";
      s.Num(vRdi1) << " kN/m" << kBr << "v<sub>Rdi.2</sub>=" << "(";
      WriteTerms(s, terms2);
      s << ")\u2022";
      s.Num(biOuter * 1000.0) << "= ";
      s.Num(vRdi2) << " kN/m" << kBr << "v<sub>Rdi</sub> = max(v<sub>Rdi.1</sub>, v<sub>Rdi.2</sub>)";
    }
    s << "= " << kB;
    s.Num(vRdi) << kBEnd << " kN/m";
    s << kBr << kB << "v<sub>Rdi.max</sub> = (" << kBEnd;
    // over the width of the interface that governs: b_i − a_2 of case b's first, else b_i
    s.AtLeast(0.5, 1) << "\u2022" << kNu << "\u2022f<sub>cd</sub>)\u2022"
                      << (caseB && firstGoverns ? "(b<sub>i</sub>-a<sub>2</sub>)" : "b<sub>i</sub>") << " " << kBr
                      << "v<sub>Rdi.max</sub> = " << "(";
    s.AtLeast(0.5, 1) << "\u2022";
    s.Num(firstGoverns ? nu : nu2) << "\u2022";
    s.AtLeast(fcd, 3) << ")\u2022";
    s.Num((caseB ? governingWidth : bi) * 1000.0) << " = " << kB;
    s.Num(vRdiMax) << kBEnd << " kN/m";
  });
  // The rest of the anchorage and the lap row after the start of their formula: the length
  // required and the one available, red, and the resistance over the governing width.
  const auto lengthCheck = [&](const BondLengthTerms& length, const char* minimum, unsigned noBars, const char* available,
                               const char* red, const char* resistance, double value) {
    s.Num(fydRed) << "/";
    s.Num(fbd) << ")=";
    WriteLengthWithMinimum(s, length.required, minimum) << "; " << kBr;
    // the minimum the length takes, worked out (lb,min or l0,min)
    if (minimum == kLapMinimum)
      WriteLapMinimum(s, alpha6, el->ds, steel.GetFyd(), fbd, length.goodBond, length.required.minimum) << kBr;
    else
      WriteAnchorageMinimum(s, alpha1, el->ds, steel.GetFyd(), fbd, length.required.minimum) << kBr;
    s << available;
    s.Fixed(length.available * 1000.0, 1) << " mm; ";
    WriteBelowMinimum(s, length, minimum) << c.Text(77) << " " << red << " =";
    s.AtLeast(length.ratio, 3) << "; " << kBr << kB << resistance << kBEnd;
    // Tension across the joint can take more than the terms give: the resistance is 0, and
    // the line says why.
    const bool nothing = governing.cohesion + governing.friction + governing.steel * length.ratio < 0.0;
    if (nothing) s << "max(0; ";
    s << "(";
    WriteTerms(s, governing);
    s << "\u2022";
    s.AtLeast(length.ratio, 3) << ")\u2022";
    s.Num(governingWidth * 1000.0);
    if (nothing) s << ")";
    s << "=" << kB;
    s.Num(value) << kBEnd << " kN/m";
    if (nothing) {
      s << ": ";
      if (length.belowMinimum) s << c.Text(noBars) << "; ";
      s << c.Text(80);
    }
  };
  // Row 3: anchorage
  LeftCellRow(s, [&]() {
    s << kB << c.Text(75) << kColonBlank << kBEnd << kBr << kAlpha << "<sub>1</sub>=";
    s.Num(alpha1) << "; l<sub>bd</sub>=" << kAlpha
      << "<sub>1</sub>\u2022d<sub>s</sub>/4\u2022(f<sub>yd.red</sub>/f<sub>bd</sub>)=";
    s.Num(alpha1) << "\u2022";
    s.Num(el->ds * 1000.0) << "/" << "4" << " \u2022(";
    lengthCheck(anchorage, kAnchorageMinimum, kTextNoAnchoredBars, "l<sub>b</sub>=", kRedAnchorage, "v<sub>Rd.h</sub>=", vRdH);
  });
  // Row 4: lap
  LeftCellRow(s, [&]() {
    s << kB << c.Text(76) << kColonBlank << kBEnd << kBr << kAlpha << "<sub>6</sub>=";
    s.Num(alpha6) << "; l<sub>0</sub>=" << kAlpha
      << "<sub>6</sub>\u2022d<sub>s</sub>/4\u2022(f<sub>yd.red</sub>/f<sub>bd</sub>)=";
    s.Num(alpha6) << "\u2022";
    s.Num(el->ds * 1000.0) << "/" << "4" << "\u2022(";
    lengthCheck(lap, kLapMinimum, kTextNoLappedBars, "l<sub>s</sub>=", kRedLap, "v<sub>Rd.ls</sub>=", vRdLs);
  });
  // Row 5: result
  LeftCellRow(s, [&]() {
    s << kB << c.Text(78) << kColonBlank << kBEnd << kBr << kB << "v<sub>Rd</sub> = " << kBEnd
      << "min(v<sub>Rdi.max</sub>; v<sub>Rdi</sub>; v<sub>Rd.h</sub>; v<sub>Rd.ls</sub>) = " << kB;
    s.Num(vRd) << " kN/m" << kBEnd;
    if (std::fabs(j.nx) > 1e-5) {
      s << "; (n<sub>x.Ed</sub> =";
      s.Num(j.nx) << " kN/m)";
    }
  });
  WriteUtilisation(s, true);
  CloseCheck(s);
  Buffer += s.Text();
}

void Protocol::WriteWallWallCheckShort(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  // The lengths the resistances take (at least lb,min and l0,min), so that red is theirs.
  const BondLengthTerms anchorage = j.GetAnchorageTerms(el);
  const BondLengthTerms lap = j.GetLapTerms(el, LapMember::kSecond);
  ReportStream s(c);
  // "l = … mm; l,available = … mm; red = …; v = … kN/m; ", a reduction of one written as the
  // whole number.
  const double nx = j.nx;
  const auto lengths = [&s, nx](const char* required, const BondLengthTerms& length, const char* minimum, unsigned noBars,
                                const char* available, const char* red, const char* resistance, double value) {
    s << required << " = ";
    WriteLengthWithMinimum(s, length.required, minimum) << "; " << available << " = ";
    s.Fixed(length.available * 1000.0, 1) << " mm; ";
    WriteBelowMinimum(s, length, minimum) << red << " = ";
    if (1.0 - length.ratio < 1e-9) s << "1";
    else s.AtLeast(length.ratio, 3);
    s << "; " << resistance << " = ";
    s.Num(value) << " kN/m";
    // Tension across the joint that leaves the resistance at 0 says so, as the full form does.
    if (!CarriesLoad(value) && nx < -1e-9) {
      s << ": ";
      if (length.belowMinimum) s << s.Context().Text(noBars) << "; ";
      s << s.Context().Text(80);
    }
    s << "; " << kBr;
  };
  OpenCheck(s, CheckHead::kShortWallWall, 94);
  LeftCellRow(s, [&]() {
    s << "v<sub>Rdi</sub> = ";
    s.Num(j.GetInterfaceResistance(el, 1.0)) << " kN/m; " << kBr << "v<sub>Rdi.max</sub> = ";
    s.Num(j.GetMaxInterfaceResistance(el, 1.0)) << " kN/m; " << kBr;
    lengths("l<sub>bd</sub>", anchorage, kAnchorageMinimum, kTextNoAnchoredBars, "l<sub>b</sub>", kRedAnchorage, "v<sub>Rd.h</sub>",
            j.GetAnchorageResistance(el));
    lengths("l<sub>0</sub>", lap, kLapMinimum, kTextNoLappedBars, "l<sub>s</sub>", kRedLap, "v<sub>Rd.ls</sub>", j.GetLapResistance(el));
    s << kB << "v<sub>Rd</sub> = ";
    s.Num(j.GetGoverningResistance(el, kWithResistanceK, kRequiredReinforcement)) << " kN/m" << kBEnd;
  });
  WriteUtilisation(s, true);
  CloseCheck(s);
  Buffer += s.Text();
}

void Protocol::WriteBarTension(ReportStream& s) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const std::optional<BarTensionTerms> t = j.GetBarTension(el);
  const ElementVerdict verdict = JudgeElement(j, *el);
  const ElementCheck* check = verdict.Find(ElementCheckKind::kTension);
  if (!t || !check) return;
  // Ft.Ed = F_M + |vEd|/(z/a_l) + N_Ed, the shear shifted by a_l and the tension across the
  // joint (F_E of EN 1992-1-1, 9.2.1.4 (2), Eq. (9.3)) with, under a moment, F_M = ω fcd d of
  // the bending block (9.2.1.3 (2)); Ft.Rd = red fyd.red as, red the shortest anchorage or lap.
  s << kBr << kB << c.Text(kTextBarTension) << kColonBlank << kBEnd << kBr;
  if (!t->designable) {
    s << "F<sub>M</sub>: " << kMu << "<sub>Eds</sub> = m<sub>y.Ed</sub>/(d\u00B2\u2022f<sub>cd</sub>) &gt; 0.5; ";
  } else {
    if (t->withMoment) {
      // ω of the load's bending block, by its rule: μEds = ω·(2 − ω)/2 is the μEds it was
      // worked out from (ω = 1 − √(1 − 2 μEds)).
      s << kMu << "<sub>Eds</sub> = m<sub>y.Ed</sub>/(d\u00B2\u2022f<sub>cd</sub>) = ";
      s.AtLeast(t->omega * (2.0 - t->omega) / 2.0, 4) << "; " << kOmega << " = 1-\u221A(1-2\u2022" << kMu
                                                       << "<sub>Eds</sub>) = ";
      s.AtLeast(t->omega, 4) << "; " << kBr;
      s << "F<sub>M</sub> = " << kOmega << "\u2022f<sub>cd</sub>\u2022d = ";
      s.AtLeast(t->omega, 4) << "\u2022";
      s.Num(c.Concrete->GetFcd()) << "\u2022";
      s.Fixed(j.GetEffectiveDepth(el, false) * 1000.0, 1) << " = ";
      s.Num(t->moment) << " kN/m; " << kBr;
    }
    WriteShiftRule(s, j.GetShearShift(el)) << "; " << kBr << "F<sub>t.Ed</sub> = " << (t->withMoment ? "F<sub>M</sub>+" : "")
                     << "v<sub>Ed</sub>/(z/a<sub>l</sub>)" << (t->normal > 0.0 ? "-n<sub>x.Ed</sub>" : "") << " = ";
    if (t->withMoment) s.Num(t->moment) << "+";
    s.Num(std::fabs(j.GetDesignShearForce())) << "/";
    s.AtLeast(t->shiftRatio, 3);
    if (t->normal > 0.0) {
      s << "+";
      s.Num(t->normal);
    }
    s << " = ";
    s.Num(t->Total()) << " kN/m; ";
  }
  // red_t, the least of the reductions the page names: the anchorage's and the lap's (c and e),
  // the laps' in member 1 and member 2 (d and f)
  const bool slabSlab = IsSlabSlab(j.GetType());
  const double first = slabSlab ? j.GetLapTerms(el, LapMember::kFirst).ratio : j.GetAnchorageTerms(el).ratio;
  const double second = j.GetLapTerms(el, LapMember::kSecond).ratio;
  const char* firstName = slabSlab ? "red<sub>l0.1</sub>" : kRedAnchorage;
  const char* secondName = slabSlab ? "red<sub>l0.2</sub>" : kRedLap;
  // the short form names the reductions nowhere else: by their values here
  if (ProtocolType != kFullForm) {
    s << kBr << firstName << " = ";
    s.AtLeast(first, 3) << "; " << secondName << " = ";
    s.AtLeast(second, 3) << "; ";
  }
  s << kBr << kRedTension << " = min(" << (slabSlab ? "red<sub>l0.1</sub>" : kRedAnchorage) << "; "
    << (slabSlab ? "red<sub>l0.2</sub>" : kRedLap) << ") = min(";
  s.AtLeast(first, 3) << "; ";
  s.AtLeast(second, 3) << ") = ";
  s.AtLeast(t->ratio, 3) << "; " << kBr << "F<sub>t.Rd</sub> = " << kRedTension
    << "\u2022f<sub>yd.red</sub>\u2022a<sub>s</sub> = ";
  s.AtLeast(t->ratio, 3) << "\u2022";
  s.Num(t->barForce) << " = ";
  s.Num(t->Resistance()) << " kN/m; " << kBr << kB << "F<sub>t.Ed</sub> / F<sub>t.Rd</sub> = " << kBEnd;
  WriteQuotientAndMark(s, *check, verdict.Fits(), t->Total(), t->Resistance(), t->designable);
}
