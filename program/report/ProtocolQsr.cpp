// The design of the shear reinforcement against the shear-force line, with QSR elements
// (QSR mode) or with bars (bar mode): input, concrete shear resistance, required and
// provided reinforcement, longitudinal reinforcement, result, minimum reinforcement,
// spacing rules and notes.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/Constants.h"
#include "model/Function.h"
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

// A check of the design passes below this ratio.
constexpr double kRatioLimit = 1.00001;

void HeadingRow(ReportStream& s, const std::string& text, bool lineBreak = false) {
  s << kTr;
  WriteTdTag(s, 0, 3);
  if (lineBreak) s << kBr;
  s << kB << text << kColon << kBEnd << kTdEnd << kTrEnd;
}

void NoteRow(ReportStream& s, const std::string& text) {
  s << kTr;
  WriteTdTag(s, 0, 3);
  s << text << kTdEnd << kTrEnd;
}

// A value row: the label in a left cell, the value in a cell over two columns.
template <class Body>
void ValueRow(ReportStream& s, const std::string& label, Body value, bool emptyFourth = false) {
  s << kTr << kTdLeft << label << kTdEnd;
  WriteTdTag(s, 0, 2);
  value();
  s << kTdEnd;
  if (emptyFourth) s << kTdEmpty;
  s << kTrEnd;
}

template <class Body>
void ContinuationRow(ReportStream& s, Body value, bool emptyFourth = false) {
  s << kTr << kTdEmpty;
  WriteTdTag(s, 0, 2);
  value();
  s << kTdEnd;
  if (emptyFourth) s << kTdEmpty;
  s << kTrEnd;
}

// The mark of a check: ✔, or a red ✘.
void Mark(ReportStream& s, bool passed) {
  if (passed) s << kCheckHeavy;
  else s << kRed << kCrossHeavy << kSpanEnd;
}

// A check row: label, comparison (which says whether the check holds), mark in a right cell.
template <class Body>
void CheckRow(ReportStream& s, const std::string& label, Body comparison) {
  s << kTr << kTdLeft << label << kTdEnd << kTdLeft;
  const bool passed = comparison();
  s << kTdEnd << kTdRight;
  Mark(s, passed);
  s << kTdEnd << kTrEnd;
}

// The sign between the two sides of a check: "≤" where it holds, ">" where it fails.
const char* Sign(bool holds) { return holds ? " \u2264 " : " > "; }

// A quotient as its check reads it: a failing one above 1 with as many decimals as show it
// above ("1.00004 > 1", never "1.00 > 1"), up to six; else as the page writes numbers.
ReportStream& Quotient(ReportStream& s, double ratio, bool holds) {
  int n = s.NumDecimals(ratio);
  while (!holds && ratio > 1.0 && n < 6 && std::round(ratio * std::pow(10.0, n)) <= std::pow(10.0, n)) ++n;
  return n == s.NumDecimals(ratio) ? s.Num(ratio) : s.Fixed(ratio, n);
}

// "= a / b = a/b ≤ 1", or "> 1" where the check fails: a resistance of nothing or less fails
// the check, and the ratio is then not printed as a number.
bool WriteRatio(ReportStream& s, double action, double resistance, const char* middle) {
  const bool defined = resistance > 0.0;
  const double ratio = defined ? std::fabs(action) / resistance : 0.0;
  const bool holds = defined && ratio < kRatioLimit;
  s << "= ";
  s.Num(action) << middle;
  s.Num(resistance) << " = ";
  if (defined) Quotient(s, ratio, holds);
  else s << "&#8734;";
  s << Sign(holds);
  s.Int(1);
  return holds;
}

// A spacing row: "= s ≤ s,max mm" (s in m), holding while s stays below s,max + 0.01 mm.
void SpacingRow(ReportStream& s, const std::string& label, double spacing, double maxSpacing) {
  CheckRow(s, label, [&]() {
    const bool holds = spacing < maxSpacing + 1e-5;
    s << "= ";
    s.Num(spacing * 1000.0) << Sign(holds);
    s.Num(maxSpacing * 1000.0) << " mm";
    return holds;
  });
}

double Degrees(double cotTheta) { return cotTheta > 0.0 ? RadToDeg(std::atan(1.0 / cotTheta)) : 90.0; }

}  // namespace

void Protocol::WriteQsrDesign(ReportStream& s) const {
  const ReportContext& c = s.Context();
  if (!Document || !c.Joint || !c.ShearElement || !c.Element || !c.Steel || !c.Concrete || !c.ShearFunction) return;
  const CJoint& j = *c.Joint;
  const JointShearDesign& shear = j.Shear();
  const ShearFacts facts = j.GetShearFacts();
  const QSRS& q = *c.ShearElement;
  const Montak* const el = c.Element;
  const Material& concrete = *c.Concrete;
  const Material& steel = *c.Steel;
  if (!j.UsesShearFunction()) return;
  const bool qsrMode = j.ShearReinfType == kShearReinfQsr;
  if (!qsrMode && j.ShearReinfType != kShearReinfBars) return;
  // The largest magnitude of the joint's line, as the design takes it: a line of negative
  // values is designed as its mirror image.
  const double vEdMax = j.GetDesignShearForce();
  const double fyd = steel.GetFyd();
  const double B2 = j.B2;
  const double fck = concrete.Fck;
  const double fcd = concrete.GetFcd();
  const double z = j.GetLeverArm(el);
  const double cotTheta = GetCotThetaBars();
  const double cotThetaQsr = j.GetQsrStrutFactor(el);
  const double strut = qsrMode ? cotThetaQsr : cotTheta;
  const double nu = concrete.GetNu(false);
  const double d = j.GetEffectiveDepth(el, false);
  // Shear reinforcement needs a lever arm: at z ≤ 0 the member cannot take any.
  const bool leverArm = z > 0.0;
  const double rho = j.GetReinforcementRatio(el);
  const int P = s.P();
  const int p2 = std::max(P, 2);
  const TextForm form = c.Form();

  // Table 1: input of the shear design
  WritePageBreak(s);
  s << kBr << TableStart(c, false) << kTHead << kTr;
  WriteThTag(s, 0, 3);
  s << "<h5>" << c.Text(qsrMode ? 205 : 236) << kColon << "</h5>" << kThEnd << kTrEnd << kTHeadEnd << kTFoot
    << kTFootEnd << kTBody;
  HeadingRow(s, c.Text(206), true);
  HeadingRow(s, c.Text(224));
  ValueRow(s, c.Text(225), [&]() {
    // Per metre of the joint, as every resistance of the page takes it (the joint's length
    // stands beside it under its own name).
    s << "b<sub>w</sub> = ";
    s.Fixed(1.0, 1) << " m; L = ";
    s.Fixed(j.GetLength(), p2) << " m";
  });
  ValueRow(s, c.Text(226), [&]() {
    // The member's depth under its own name: h is the element's height on the check's page.
    s << "B2 = ";
    s.Fixed(B2 * 1000.0, 0) << " mm";
  });
  ValueRow(s, c.Text(117), [&]() {
    s << "c<sub>o</sub> = ";
    s.Fixed(j.cv2 * 1000.0, 0) << " mm; " << "c<sub>u</sub> = ";
    s.Fixed(j.cv3 * 1000.0, 0) << " mm";
  });
  ValueRow(s, c.Text(227), [&]() {
    s << "d = ";
    s.Fixed(d * 1000.0, 1) << " mm";
    if (qsrMode) {
      s << "; d<sub>0</sub> = ";
      s.Int(200) << " mm";
    }
    s << "; ";
    WriteLeverArmTerms(s, j, *el);
    if (leverArm) {
      s << "=";
      s.Fixed(z * 1000.0, 1) << " mm; ";
    } else {
      s << " \u2264 0 mm; ";
    }
  });
  ValueRow(s, c.Text(228), [&]() {
    s << "cot(\u03B8) = ";
    s.Num(cotTheta) << "; \u03B8 = ";
    s.Num(Degrees(cotTheta)) << "\u00B0";
  });
  if (qsrMode) {
    ValueRow(s, c.Text(228) + " QSR", [&]() {
      // The rule holds for members 200 to 400 mm thick; outside them cot θQSR is 1.0, and the
      // line says which rule the value follows.
      if (j.B2 <= 0.4001 && j.B2 >= 0.1999) {
        s << "\u03B8<sub>QSR</sub> = " << "(0.8 + 0.1\u2022d/d<sub>0</sub>)\u2022\u03B8 - (2.3-1.15\u2022d/d<sub>0</sub>)" << kBr
          << "200 mm \u2264 B2 \u2264 400 mm: 1.2 \u2264 cot(\u03B8<sub>QSR</sub>) \u2264 4; ";
      } else {
        s << "B2 = ";
        s.Fixed(j.B2 * 1000.0, 0) << " mm " << (j.B2 < 0.1999 ? "&lt; 200 mm" : "&gt; 400 mm") << ": cot(\u03B8<sub>QSR</sub>) = 1.0; ";
      }
      s << "cot(\u03B8<sub>QSR</sub>) = ";
      s.Num(cotThetaQsr) << "; \u03B8<sub>QSR</sub> = ";
      s.Num(Degrees(cotThetaQsr)) << "\u00B0; ";
    });
  }
  ValueRow(s, c.Text(66), [&]() { s << HtmlEscape(concrete.GetName()); });
  HeadingRow(s, c.Text(84));
  ValueRow(s, c.Text(65), [&]() { s << HtmlEscape(steel.GetName()); });
  ValueRow(s, c.Text(231), [&]() {
    s << "\u03C1 = min[a<sub>s</sub>/(b<sub>w</sub>\u2022d); ";
    s.AtLeast(0.02, 2) << "] = " << "min[";
    s.Num(el->GetAs() * 10000.0) << "/(";
    s.Int(100) << "\u2022";
    s.Num(d * 100.0) << "); ";
    s.AtLeast(0.02, 2) << "] = ";
    s.AtLeast(rho * 100.0, 5) << " %";
  });
  HeadingRow(s, c.Text(232));
  ValueRow(s, c.Text(229), [&]() {
    s << "v<sub>Ed.max</sub> = ";
    s.Num(vEdMax) << " kN/m";
  });
  // A line without length (a single value, one point) stands over the joint's length.
  if (j.ShearLineOverJoint()) {
    ValueRow(s, c.Text(112), [&]() {
      s << "l(v<sub>Ed</sub>) = 0 \u2192 L = ";
      s.Fixed(j.GetLength(), p2) << " m";
    });
  }
  if (std::fabs(j.nx) > 1e-5) {
    ValueRow(s, c.Text(233), [&]() {
      s << "n<sub>Ed</sub> = ";
      s.Num(j.nx) << " kN/m; ";
      WriteNormalStress(s, j, *el, fcd);  // the σcp the concrete's resistance substitutes
    });
  }
  s << kTBodyEnd << kTableEnd;

  // Table 2: design
  if (PageBreak) WritePageBreak(s);
  s << TableStart(c, false) << kTHead << kTr;
  WriteThTag(s, 0, 3);
  s << "<h5>" << c.Text(207);
  if (qsrMode) s << " (" << c.Text(237) << ")";
  s << kColon << "</h5>" << kThEnd << kTrEnd << kTHeadEnd << kTFoot << kTFootEnd << kTBody;
  const double vRdc = j.GetVRdc(el);  // with the joint surface's share 2c
  const double adhesion = j.GetAdhesion(el);
  const double vMin = j.GetVMin(el);
  const double kappa1 = j.GetKappa1(el);
  const double k = j.GetSizeFactor(el);
  const double sigmaCp = j.GetNormalStress(el);
  HeadingRow(s, c.Text(209));
  ValueRow(s, "\u03BD<sub>min</sub>", [&]() {
    s << "= 1/\u03B3<sub>c</sub>\u2022\u221A(\u03BA\u00B3\u2022 f<sub>ck</sub>)\u2022";
    s.Fixed(kappa1, 4) << "; \u03BA=1+" << kSqrt << "(200/d) \u2264 ";
    s.Num(2.0);
    WriteNationalAnnexNote(s, "&#954;<sub>1</sub>, C<sub>Rdk</sub>");
  });
  ContinuationRow(s, [&]() {
    s << "= 1/";
    s.Num(c.GammaC) << "\u2022\u221A(";
    s.Fixed(k, 3) << "\u00B3\u2022 ";
    s.Num(fck) << ")\u2022";
    s.Fixed(kappa1, 4) << " =";
    s.AtLeast(vMin, 3) << " MN/m\u00B2";
  });
  ValueRow(s, "v<sub>Rd.c</sub>", [&]() {
    if (sigmaCp != 0.0) s << "= (max[C<sub>Rdk</sub>" << "/\u03B3<sub>c</sub>\u2022\u03BA\u2022(100\u2022\u03C1<sub>l</sub>\u2022f<sub>ck</sub>)<sup>\u2153</sup>; \u03BD<sub>min</sub>] + 0.12\u2022\u03C3<sub>cp</sub>)\u20222c\u2022d";
    else s << "= max[C<sub>Rdk</sub>" << "/\u03B3<sub>c</sub>\u2022\u03BA\u2022(100\u2022\u03C1<sub>l</sub>\u2022f<sub>ck</sub>)<sup>\u2153</sup>; \u03BD<sub>min</sub>]\u20222c\u2022d";
    s << " (2c: " << c.Text(kTextDbvGuideline) << ")";
  });
  ContinuationRow(s, [&]() {
    // the normal stress the resistance takes (a tension lowers it), in the chain too
    if (sigmaCp != 0.0) s << "= (max[";
    else s << "= max[";
    s.AtLeast(0.15, 2) << "/";
    s.Num(c.GammaC) << "\u2022";
    s.AtLeast(k, 3) << "\u2022(";
    s.AtLeast(rho * 100.0, 5) << "\u2022";
    s.Num(fck) << ")<sup>\u2153</sup>; ";
    s.AtLeast(vMin, 3) << "]";
    if (sigmaCp != 0.0) {
      s << "+";
      s.AtLeast(0.12, 2) << "\u2022";
      s.AtLeast(sigmaCp, 3) << ")";
    }
    s << "\u20222\u2022";
    s.AtLeast(adhesion, 3) << "\u2022";
    s.AtLeast(d, 4) << "\u202210<sup>3</sup>";
  });
  ContinuationRow(s, [&]() {
    s << "= ";
    s.Num(vRdc) << " kN/m ";
  });
  // vEd.max against vRd,c: the text of the reinforcement needed instead of a mark.
  const bool below = vRdc > 0.0 && std::fabs(vEdMax) <= vRdc;
  {
    s << kTr << kTdLeft << "v<sub>Ed.max</sub> / v<sub>Rd.c</sub>" << kTdEnd << kTdLeft << "= ";
    s.Num(vEdMax) << " / ";
    s.Num(vRdc) << "= ";
    if (vRdc > 0.0) Quotient(s, std::fabs(vEdMax) / vRdc, below);
    else s << "&#8734;";
    s << (below ? " \u2264 1" : " > 1") << kTdEnd << kTdRight;
    if (below) s << kCheckHeavy;
    else s << c.Text(qsrMode ? 234 : 238);
    s << kTdEnd << kTrEnd;
  }
  // Where the concrete carries the line, no reinforcement is designed: the rows of the
  // required and provided reinforcement and of the chosen one are left out; unless the bars'
  // anchorage and laps need the truss's shift, for which it is laid.
  const bool needed = !j.ConcreteCarriesShearLine(el);
  if (below) NoteRow(s, c.Text(needed ? kTextLaidForBars : kTextNoShearReinforcement));
  const double maxShear = j.GetMaxShearResistance(el);
  if (!leverArm) {
    // Every resistance of the reinforcement takes z: the geometry is named instead.
    CheckRow(s, kNbsp, [&]() {
      WriteLeverArmTerms(s, j, *el) << " \u2264 0 mm: " << c.Text(kTextShearGeometryFails);
      return false;
    });
  } else {
    ValueRow(s, c.Formula("0.3\u2022v<sub>Rd.max</sub>"), [&]() {
      s << "= 0.3\u2022" << kNu << "<sub>1</sub>\u2022f<sub>cd</sub>\u2022b<sub>w</sub>\u2022z/(cot" << kTheta << "+tan" << kTheta
        << ")";
    });
    ContinuationRow(s, [&]() {
      s << "= ";
      s.AtLeast(0.3, 1) << "\u2022";
      s.AtLeast(nu, 3) << "\u2022";
      s.AtLeast(fcd, 3) << "\u202210<sup>3</sup>\u2022" << "1.0" << "\u2022";  // bw = 1.0 m
      s.AtLeast(z, 4) << "/(";
      s.Num(cotTheta) << "+";
      s.Num(1.0 / cotTheta) << ")" << " = ";
      s.Num(maxShear) << " kN/m";
    });
    CheckRow(s, c.Formula("v<sub>Ed.max</sub>/(0.3\u2022v<sub>Rd.max</sub>)"), [&]() { return WriteRatio(s, vEdMax, maxShear, "/"); });
  }
  const std::string providedLabel =
      std::string(qsrMode ? ".QSR" : ".") + (qsrMode ? std::string() : c.Text(244)) + "</sub>";
  // The provided shear elements or bars: anchor (bar) diameter, spacing along and across.
  const double dA = qsrMode ? q.d : shear.BarDs;
  const double sL = qsrMode ? q.s : shear.BarS;
  const double sQ = qsrMode ? q.sQ : shear.BarSQ;
  const double provided = qsrMode ? q.GetShearResistance(cotThetaQsr, z, fyd) : j.GetShearReinfResistance(el, nullptr, true);
  // The design of the reinforcement, and the reinforcement it provides: none where the concrete
  // carries the line or the geometry takes none.
  const bool designed = qsrMode ? shear.QsrValid : shear.BarValid;
  if (leverArm && needed) {
    HeadingRow(s, c.Text(210));
    const double asw = j.GetRequiredAsw(el, nullptr, false);
    const double vRdAsw = j.GetShearReinfResistance(el, nullptr, false);
    ValueRow(
        s, "v<sub>Rd.asw</sub>",  // the subscript closed before the cell ends
        [&]() {
          s << (qsrMode ? "\u2265 a<sub>s.QSR</sub>\u2022cot(\u03B8<sub>QSR</sub>" : "\u2265 a<sub>sw</sub>\u2022cot(\u03B8")
            << ")\u2022z\u2022f<sub>yd</sub> ";
        },
        true);
    ContinuationRow(
        s,
        [&]() {
          // Above the maximum shear resistance no reinforcement carries the line: nothing to
          // multiply out.
          if (asw == kAswAboveMaxResistance) {
            s << "v<sub>Ed.max</sub> > 0.3\u2022v<sub>Rd.max</sub>: ";
            s.Num(vRdAsw) << " kN/m";
            return;
          }
          // Nothing laid: the required asw carries nothing, so no product of it is printed.
          if (!designed) {
            WriteNoShearDesign(s, j);
            s << ": ";
            s.Num(vRdAsw) << " kN/m";
            return;
          }
          s << "\u2265 ";
          s.Num(asw * 10000.0) << "\u202210<sup>-4</sup>\u2022";
          s.Num(strut) << "\u2022";
          s.AtLeast(z, 3) << "\u2022";
          s.Num(fyd) << "\u202210<sup>3</sup> " << " = ";
          s.Num(vRdAsw) << " kN/m";
        },
        true);
    CheckRow(s, "v<sub>Ed.max</sub>/v<sub>Rd.asw</sub>", [&]() { return WriteRatio(s, vEdMax, vRdAsw, "/"); });
    if (designed) {
      ValueRow(s, "v<sub>Rd.asw" + providedLabel, [&]() {
        s << "= \u03C0/4\u2022d<sub>A</sub>\u00B2/(s<sub>Q</sub>\u2022s<sub>L</sub>)\u2022cot(\u03B8" << (qsrMode ? "<sub>QSR</sub>" : "")
          << ")\u2022z\u2022f<sub>yd</sub>";
      });
      ContinuationRow(s, [&]() {
        s << "= \u03C0/4\u2022";
        s.Num(dA * 1000.0) << "\u00B2/(";
        s.Num(sQ * 1000.0) << "\u2022";
        s.Num(sL * 1000.0) << ")\u2022";
        s.Num(strut) << "\u2022";
        s.Num(z * 1000.0) << "\u2022";
        s.Num(fyd) << "= ";
        s.Num(provided) << " kN/m";
      });
      CheckRow(s, "v<sub>Ed.max</sub>/v<sub>Rd.asw" + providedLabel,
               [&]() { return WriteRatio(s, vEdMax, provided, "/"); });
    } else {
      CheckRow(s, "v<sub>Rd.asw" + providedLabel, [&]() {
        s << c.Text(qsrMode ? kTextNoQsrDesign : kTextNoBarDesign);
        return false;
      });
    }
  }
  HeadingRow(s, c.Text(211));
  ValueRow(s, "a<sub>sl</sub>", [&]() {
    s << "= ";
    s.AtLeast(0.5, 1) << "\u2022v<sub>Ed</sub>\u2022cot(\u03B8" << (qsrMode ? "<sub>QSR</sub>" : "") << ") / f<sub>yd</sub>";
  });
  ContinuationRow(s, [&]() {
    s << "= ";
    s.AtLeast(0.5, 1) << "\u2022";
    s.AtLeast(vEdMax * 0.001, 3) << "\u2022(";
    s.Num(strut) << "/";
    s.Num(fyd) << ") \u202210\u2074 = ";
    s.Num((qsrMode ? shear.QsrExtraAs : shear.BarExtraAs) * 10000.0) << " cm\u00B2/m ";
  });
  // The chosen reinforcement where the line needs one; its minimum, spacings and edge distance
  // where a design was found.
  if (needed) {
    if (qsrMode) {
      HeadingRow(s, c.Text(212));
      s << kTr;
      WriteTdTag(s, 0, 3);
      s << kB;
      if (c.Qsr.bTiled && shear.QsrValid) {  // without a design the count text says that none is possible
        if (shear.QsrCount2PerLine > 0 || q.AnchorCount == 2) {
          const std::string two = shear.GetQSR2Text(facts);
          if (!two.empty()) s << HtmlEscape(two) << kBr;
        }
        const std::string three = shear.GetQSR3Text(facts);
        if (!three.empty()) s << HtmlEscape(three) << kBr;
      } else if (!shear.QsrValid) {
        // the reason the page gives wherever it names the failed design
        s << kBEnd;
        WriteNoShearDesign(s, j);
        s << kB << kBr;
      } else {
        s << HtmlEscape(shear.GetQSRCountText(facts, false, form)) << kBr;
      }
      const std::string spacing = shear.GetQSRSpacingText(form);
      if (!spacing.empty()) s << HtmlEscape(spacing) << kBr;
      if (!shear.GetQSRDesignText(facts, false, form).empty())
        s << HtmlEscape(shear.GetQSRDesignText(facts, true, form));
      s << kBEnd << kTdEnd << kTrEnd;
    } else {
      s << kTr;
      WriteTdTag(s, 0, 3);
      s << kBr << kB << c.Text(239) << kColon << kBEnd << kTdEnd << kTrEnd << kTr;
      WriteTdTag(s, 0, 3);
      // Without a design only the text that none is possible, with the reason the page gives
      // wherever it names the failed design: no spacing it did not find.
      if (shear.BarValid) {
        s << kB << HtmlEscape(shear.GetBarCountText(facts, form)) << kBr << HtmlEscape(shear.GetBarSpacingText(form)) << kBr
          << HtmlEscape(shear.GetBarAreaText(facts, form)) << kBEnd;
      } else {
        WriteNoShearDesign(s, j);
      }
      s << kTdEnd << kTrEnd;
    }
  }
  if (needed && designed) {
    NoteRow(s, c.Text(243));
    // Minimum shear reinforcement: ρw,min · bw · 0.6 with ρw,min = 0.16 fctm / fyk
    // (DIN EN 1992-1-1/NA, 9.2.2 (5), 9.3.2 (2)), with the steel strength the design takes
    // for it (Fyk2).
    const double fctm = concrete.GetFctm();
    const double fyk = steel.Fyk2;
    const double aswMin = fyk > 0.0 ? 0.16 * fctm / fyk * 0.6 * 10000.0 : 0.0;
    const double aswProvided =
        qsrMode ? (q.sQ > 0.0 ? q.GetAreaPerLength(1.0) / q.sQ : 0.0) : BarShearArea(shear.BarDs, shear.BarS, shear.BarSQ);
    s << kTr << kTdLeft << "a<sub>sw.min</sub>" << kTdEnd << kTdLeft << "= \u03C1<sub>w.min</sub> \u2022 b<sub>w</sub> \u2022 ";
    s.AtLeast(0.6, 1) << "; \u03C1<sub>w.min</sub>=";
    s.AtLeast(0.16, 2) << " \u2022 f<sub>ctm</sub>/f<sub>yk</sub>";
    WriteNationalAnnexNote(s, "&#961;<sub>w.min</sub>");
    s << kTdEnd << kTdEmpty << kTrEnd;
    CheckRow(s, kNbsp, [&]() {
      s << "\u2265 ";
      s.AtLeast(0.16, 2) << "\u2022";
      s.AtLeast(fctm, 3) << "/";
      s.Fixed(fyk, 0) << "\u2022";
      s.Int(1) << "\u2022";
      s.AtLeast(0.6, 1) << "\u202210<sup>4</sup> = ";
      s.Num(aswMin) << " cm\u00B2/m";
      // the mark tells whether the provided reinforcement reaches the minimum
      return aswProvided * 10000.0 >= aswMin - 1e-9;
    });
    NoteRow(s, c.Text(213));
    ContinuationRow(s, [&]() {
      s << "v<sub>Ed</sub> \u2264 ";
      s.AtLeast(0.3, 1) << "\u2022v<sub>Rd.max</sub>; ";
      if (!qsrMode) {
        s << "s<sub>L</sub> \u2264 ";
        s.AtLeast(0.7, 1) << "\u2022B2 \u2264 30 cm";
      } else if (B2 < 0.40001) {
        s << "B2 \u2264 ";
        s.Int(40) << "cm; " << "s<sub>L.QSR</sub> \u2264 ";
        s.AtLeast(0.8, 1) << "\u2022B2";
      } else {
        s << "B2 > ";
        s.Int(40) << "cm; " << (fck < 45.00001 ? " \u2264 C45/55; " : " \u2265 C50/60; ") << "s<sub>L.QSR</sub> \u2264 ";
        s.AtLeast(0.7, 1) << "\u2022B2; " << (fck > 49.99001 ? " \u2264 20 cm" : " \u2264 30 cm");
      }
    });
    const double sLMax = qsrMode ? q.GetMaxSpacing(B2, fck) : j.GetMaxShearSpacing();
    SpacingRow(s, qsrMode ? "s<sub>L.QSR</sub>" : "s<sub>L</sub>", sL, sLMax);
    NoteRow(s, c.Text(214));
    ContinuationRow(s, [&]() {
      if (!qsrMode) {
        s << "v<sub>Ed</sub> \u2264 ";
        s.AtLeast(0.3, 1) << "\u2022v<sub>Rd.max</sub>; " << "s<sub>Q</sub> \u2264 ";
        s.AtLeast(1.0, 1) << "\u2022B2 \u2264 80 cm";
      } else if (c.Qsr.bReinf50 && B2 < 0.40001) {
        s << "B2 \u2264 ";
        s.Int(40) << "cm; 50%;" << "s<sub>Q.QSR</sub> \u2264 ";
        s.AtLeast(1.5, 1) << "\u2022B2";
      } else {
        if (B2 > 0.4) {
          s << "B2 > ";
          s.Int(40) << "cm; ";
        }
        s << " 20%; ";
        if (!c.Qsr.bReinf50) {
          s << "v<sub>Ed</sub> \u2264 ";
          s.AtLeast(0.3, 1) << "\u2022v<sub>Rd.max</sub>; ";
        }
        s << (fck < 45.00001 ? " \u2264 C45/55; " : " \u2265 C50/60; ") << "s<sub>Q.QSR</sub> \u2264 ";
        s.AtLeast(1.0, 1) << "\u2022B2; " << (fck > 49.99001 ? " \u2264 60 cm" : " \u2264 80 cm");
      }
    });
    const double sQMax = qsrMode ? q.GetMaxTransverseSpacing(B2, fck, c.Qsr) : j.GetMaxTransverseSpacing();
    SpacingRow(s, qsrMode ? "s<sub>Q.QSR</sub>" : "s<sub>Q</sub>", sQ, sQMax);
    if (qsrMode) {
      NoteRow(s, c.Text(215));
      ContinuationRow(s, [&]() {
        s << "d<sub>A</sub> =";
        s.Num(q.d * 1000.0) << " mm; " << HtmlEscape(concrete.GetName());
      });
      s << kTr << kTdLeft << "a<sub>Q.QSR</sub>" << kTdEnd << kTdLeft << "\u2265 ";
      s.Num(q.GetDistanceE2(fck) * 1000.0) << " mm;" << kTdEnd << kTrEnd;
    }
  }
  HeadingRow(s, c.Text(216));
  s << kTr;
  WriteTdTag(s, 0, 3);
  s << kUl;
  if (qsrMode) s << kLi << c.Text(217) << kLiEnd << kLi << c.Text(218) << kNbsp << c.Text(219) << kLiEnd;
  s << kLi << c.Text(220) << kNbsp << c.Text(221) << kLiEnd << kLi << c.Text(222) << kNbsp << c.Text(223) << kLiEnd;
  s << kUlEnd << kTdEnd << kTrEnd << kTBodyEnd << kTableEnd;
}
