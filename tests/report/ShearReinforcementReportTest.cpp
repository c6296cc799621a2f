// The shear reinforcement designed against the shear-force line (bars, QSR elements) as the
// report prints it: a load the concrete carries alone, a member too thin for a lever arm,
// degenerate lines, and passing reports without a failure mark. Values worked by hand with
// the shipped materials (C20/25, C30/37, B500B: fyd = 500 / 1.15 = 434.783 N/mm²).
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "base/NumberFormat.h"
#include "model/ElementVerdict.h"
#include "model/JointSystems.h"

namespace {

const std::string kCross = "\u2718";
const std::string kInfinity = "&#8734;";
// The report's English form: its language, separator and the application's texts.
TextForm English() { return {kLanguageEnglish, '.', &theApp().Texts}; }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The shear-reinforcement design section: from its first heading to the end of the page.
std::string ShearSection(const std::string& page, int kind, int language = 0) {
  const std::size_t at = page.find("<h5>" + theApp().GetText(kind == kShearReinfQsr ? 205 : 236, language));
  return at == std::string::npos ? std::string() : page.substr(at);
}

// A number printed as a negative result: "= -4.0", "=-5.10", "= <b>-5.10".
bool HasNegativeResult(const std::string& text) {
  static const std::regex negative("=\\s*(<b>)?\\s*-[0-9]");
  return std::regex_search(text, negative);
}

class ShearReinforcementReportTest : public ReportFixture {
protected:
  // A joint of the system with shear reinforcement of the kind in the concrete (ShearJointOnLine).
  std::unique_ptr<CJoint> ShearJoint(JointSystemCode system, int kind, double B2, double vz,
                                     const char* concrete = "C20/25") {
    project.ConcreteName = concrete;
    return ShearJointOnLine(system, kind, B2, vz);
  }
  void ConstantLine(double vEd) {
    line.Reset();
    line.SetLValue(vEd);
  }
};

// Wall–slab c, C30/37 (fck 30, fcd = 0.85 · 30 / 1.5 = 17.0), B2 = 250 mm, box T11 110-10-15
// (Ø10/150, as = 5.236 cm²/m) 70 mm from the lower face: d = 250 − 70 − 12.5 − 5 = 162.5 mm.
// ρ = 5.236e-4 / 0.1625 = 0.0032222; k = 1 + √(200 / 162.5) = 2.109 → 2;
// 0.15 / 1.5 · 2 · (100 · 0.0032222 · 30)^(1/3) = 0.2 · 2.1304 = 0.4261 N/mm², below
// v_min = 0.0525 / 1.5 · 2^1.5 · 30^0.5 = 0.54222 N/mm²: vRd,c = 0.54222 · 162.5 = 88.11 kN/m
// (EN 1992-1-1, 6.2.2 (1), with CRd,c, κ1 of DIN EN 1992-1-1/NA).
// A line of 60 kN/m stays below it: no shear reinforcement (6.2.1 (3)), the joint's
// resistance is vRd,c (the lap and the anchorage carry more). The longitudinal reinforcement
// for ΔFtd = 0.5 vEd cot θ (6.18): a_sl = 0.5 · 0.060 · (cot θ / 434.78) · 10^4 =
// 0.69 cm²/m with bars (cot θ = 1); with QSR elements θ = 45° · (0.8 + 0.1 · 162.5 / 200) −
// (2.3 − 1.15 · 162.5 / 200) = 38.291°, cot θ = 1.2667: a_sl = 0.87 cm²/m.
TEST_F(ShearReinforcementReportTest, ConcreteCarriesTheLineAlone) {
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    ConstantLine(60.0);
    auto joint = ShearJoint(kWSC, kind, 0.25, 60.0, "C30/37");
    const Montak* el = &joint->Element;
    ASSERT_GT(joint->GetLapResistance(el), 88.11);
    ASSERT_GT(joint->GetAnchorageResistance(el), 88.11);
    const std::string page = Report(*joint);
    const std::string section = ShearSection(page, kind);
    ASSERT_FALSE(section.empty());
    EXPECT_TRUE(Has(section, theApp().GetText(301, 0))) << "no shear reinforcement required";
    EXPECT_TRUE(Has(section, "= 60.00 / 88.11= 0.68 \u2264 1"));
    // a page that passes carries no failure mark and no infinite quotient
    EXPECT_FALSE(Has(page, kCross));
    EXPECT_FALSE(Has(page, kInfinity));
    // no rows of a reinforcement that is not there
    EXPECT_FALSE(Has(section, "v<sub>Ed.max</sub>/v<sub>Rd.asw"));
    EXPECT_FALSE(Has(section, theApp().GetText(243, 0)));  // minimum shear reinforcement
    EXPECT_FALSE(Has(section, theApp().GetText(239, 0)));  // chosen shear bars
    EXPECT_FALSE(Has(section, theApp().GetText(212, 0)));  // chosen QSR elements
    // the check takes vRd,c and names it, with its value above
    EXPECT_TRUE(Has(page, "<b>v<sub>Rd.c</sub> = </b><b>88.11 kN/m</b>"));
    EXPECT_TRUE(Has(page, "min(v<sub>Rd.c</sub>; v<sub>Rd.h</sub>; v<sub>Rd.ls</sub>) = <b>88.11 kN/m</b>"));
    EXPECT_FALSE(Has(page, "v<sub>Rd.asw</sub> = </b>"));
    const std::string asl = kind == kShearReinfBars ? "(1.00/434.78) \u202210\u2074 = 0.69 cm\u00B2/m"
                                                    : "(1.27/434.78) \u202210\u2074 = 0.87 cm\u00B2/m";
    EXPECT_TRUE(Has(section, "= 0.50\u20220.060\u2022" + asl)) << asl;
  }
}

// Wall–slab c, C20/25, B2 = 250 mm, box T11 110-10-15 (d = 162.5 mm, below) under 90 kN/m,
// above vRd,c: bars are designed for the line (asw = 90 · 0.001 / (0.0975 · 434.783) = 21.23
// cm²/m needed); laid are Ø8 at s 0.15 (s,max = min(0.7·0.25, 0.3) = 0.175) and sQ 0.15 (0.25:
// 56.82, 0.2: 71.03 kN/m are short): asw = 0.008²·π/4/0.15/0.15 = 22.34 cm²/m, vRd,asw =
// 22.34 · 10^-4 · 434.78 · 10^3 · 0.0975 · 1 = 94.70 kN/m. The joint takes what is laid, or
// vRd,c where it carries more: min(max(vRd,c; min(0.3 vRd,max = 124.31; vRd,asw)); vRd,h; vRd,ls)
// = 94.70 (90.00 of the steel the line asks for read 1.00 whatever was laid).
TEST_F(ShearReinforcementReportTest, ReinforcementDesignedForTheLineGoverns) {
  ConstantLine(90.0);
  auto joint = ShearJoint(kWSC, kShearReinfBars, 0.25, 90.0);
  const Montak* el = &joint->Element;
  ASSERT_GT(joint->GetLapResistance(el), 90.0);
  ASSERT_GT(joint->GetAnchorageResistance(el), 90.0);
  const std::string page = Report(*joint);
  EXPECT_TRUE(Has(page, "22.34\u202210<sup>-4</sup>\u2022434.78\u202210<sup>3</sup>\u20220.0975\u20221.0000 = <b>94.70 kN/m</b>"));
  EXPECT_TRUE(Has(page, "min(max(v<sub>Rd.c</sub>; min(0.3\u2022v<sub>Rd.max</sub>; v<sub>Rd.asw</sub>)); v<sub>Rd.h</sub>; "
                        "v<sub>Rd.ls</sub>) = <b>94.70 kN/m</b>"));
  EXPECT_TRUE(Has(page, "90.000 / 94.703 = <b>0.95"));
  EXPECT_FALSE(Has(page, kCross));
}

// The same joint with vEd = 40 kN/m, the line's stored value 0 (typed last for another
// system): its constant line carries its own 40, in the shear section as in the check:
// 40 / 88.11 = 0.45 ≤ 1; 40 / 88.110 = 0.45 ✔. Nothing is designed, nothing fails.
TEST_F(ShearReinforcementReportTest, LineOfNothingNeedsNoReinforcement) {
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    ConstantLine(0.0);
    auto joint = ShearJoint(kWSC, kind, 0.25, 40.0, "C30/37");
    const std::string page = Report(*joint);
    EXPECT_TRUE(Has(page, "40.000 / 88.110 = <b>0.45 \u2264 1.0&#160;\u2714"));
    EXPECT_TRUE(Has(page, "= 40.00 / 88.11= 0.45 \u2264 1"));
    EXPECT_FALSE(Has(page, kCross));
    EXPECT_FALSE(Has(page, kInfinity));
  }
}

// Wall–slab c, C20/25, at B2 = 100 mm (the page's least) under 120 kN/m: box T11 085-08-15
// (Ø8) 22.5 mm from the lower face, d = 100 − 22.5 − 12.5 − 4 = 61.0 mm;
// z = min(0.9 · 61.0; 61.0 − 35.0 − 30) = min(54.9; −4.0) ≤ 0: the member leaves no lever arm
// for shear reinforcement. No negative length or resistance stands as a result, the
// geometry is named, and the check fails (vRd = 0).
TEST_F(ShearReinforcementReportTest, MemberWithoutLeverArmNamesItsGeometry) {
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    ConstantLine(120.0);
    auto joint = ShearJoint(kWSC, kind, 0.10, 120.0);
    const std::string page = Report(*joint);
    EXPECT_FALSE(HasNegativeResult(page));
    const std::string verdict = Html5libVerdict(page, "thin" + std::to_string(kind) + ".htm");
    EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
    EXPECT_TRUE(Has(page, "min(54.9; 61.0-35.0-30) \u2264 0 mm: "));
    EXPECT_TRUE(Has(page, "<span style=\"color:red\">" + kCross + " " + theApp().GetText(300, 0)));
    EXPECT_TRUE(Has(ShearSection(page, kind), theApp().GetText(300, 0)));
    EXPECT_FALSE(Has(page, "-0.0040"));  // no product with z ≤ 0
    EXPECT_FALSE(Has(page, "-4.0"));
    EXPECT_FALSE(Has(page, "-5.10"));
    // the verdict fails: nothing carries 120 kN/m
    EXPECT_TRUE(Has(page, "120.000 / 0.000 = <b>&#8734; >"));
    // the input data name the geometry too, not a load above 0.3 vRd,max
    EXPECT_TRUE(Has(page, " asw: z \u2264 0: " + theApp().GetText(300, 0) + "; "));
    EXPECT_FALSE(Has(page, "asw: v<sub>Ed</sub> &gt; 0.3") || Has(page, "asw: v<sub>Ed</sub> > 0.3"));
  }
}

// Where the shear reinforcement cannot be laid, the report says so and why, and multiplies no
// asw out: wall–slab c, C50/60, B2 = 160 mm with QSR elements (which need a member of at least
// 200 mm) at a line between vRd,c and 0.3 vRd,max, which reinforcement would carry.
TEST_F(ShearReinforcementReportTest, NothingLaidIsNotMultipliedOut) {
  ConstantLine(120.0);
  auto qsr = ShearJoint(kWSC, kShearReinfQsr, 0.16, 120.0, "C50/60");
  const double between = 0.5 * (qsr->GetVRdc(&qsr->Element) + qsr->GetMaxShearResistance(&qsr->Element));
  ConstantLine(between);
  qsr = ShearJoint(kWSC, kShearReinfQsr, 0.16, between, "C50/60");
  ASSERT_GT(qsr->GetLeverArm(&qsr->Element), 0.0);
  ASSERT_GT(between, qsr->GetVRdc(&qsr->Element));
  ASSERT_FALSE(qsr->Shear().QsrValid);
  const std::string page = Report(*qsr);
  const std::string noDesign = "<span style=\"color:red\">" + kCross + " " + theApp().GetText(204, 0) +
                               " (B2 = 160 mm: " + theApp().GetText(343, 0) + ")</span>";
  EXPECT_TRUE(Has(page, "v<sub>Rd.asw</sub> = </b>" + noDesign + ": <b>0.00 kN/m</b>")) << page;
  EXPECT_TRUE(Has(page, noDesign + ": 0.00 kN/m"));  // the required reinforcement of the design section
  EXPECT_FALSE(Has(page, "\u202210<sup>-4</sup>\u2022434.78\u202210<sup>3</sup>"));
  const std::string verdict = Html5libVerdict(page, "notlaid.htm");
  EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
}

// A line of one point at the start, ±90 kN/m, on wall–slab c, C20/25 (fcd = 11.333),
// B2 = 250 mm, box T11 110-10-15 (Ø10/150, as = 5.236 cm²/m) 70 mm from the lower face:
// d = 250 − 70 − 12.5 − 5 = 162.5 mm, ρ = 0.0032222, k = 2; 0.15 / 1.5 · 2 · (100 · 0.0032222
// · 20)^(1/3) = 0.3722 < v_min = 0.0525 / 1.5 · 2^1.5 · 20^0.5 = 0.44272 N/mm²:
// vRd,c = 0.44272 · 162.5 = 71.94 kN/m < 90; z = min(146.25; 162.5 − 35 − 30) = 97.5 mm,
// 0.3 vRd,max = 0.3 · 0.75 · 11.333 · 0.0975 · 0.5 · 1000 = 124.31 kN/m > 90. The line has no
// length: it stands over the joint's length L = 2 m, which the report names, and the bars at s
// run along all of it, trunc((2.0 − s/2 − 0.001) / s) + 2 (over no length they were 2).
TEST_F(ShearReinforcementReportTest, OnePointLineAboveVRdcIsDesigned) {
  for (double value : {90.0, -90.0}) {
    SCOPED_TRACE(value);
    line.Reset();
    line.Type = Function::kPoints;
    ASSERT_TRUE(line.AddPoint(0.0, value));
    auto joint = ShearJoint(kWSC, kShearReinfBars, 0.25, 90.0);
    ASSERT_NEAR(joint->GetVRdc(&joint->Element), 71.94, 0.01);
    ASSERT_NEAR(joint->GetMaxShearResistance(&joint->Element), 124.31, 0.01);
    EXPECT_NE(joint->Shear().GetBarResultText(joint->GetShearFacts(), English()), "vEd.max < vRd.c");
    EXPECT_TRUE(joint->Shear().BarValid);
    ASSERT_DOUBLE_EQ(joint->GetLength(), 2.0);
    EXPECT_DOUBLE_EQ(joint->Shear().ShearReinfLength, 2.0);
    EXPECT_EQ(joint->Shear().BarCount, static_cast<int>((2.0 - joint->Shear().BarS / 2 - 0.001) / joint->Shear().BarS) + 2);
    EXPECT_GT(joint->Shear().BarCount, 2);
    const std::string page = Report(*joint);
    EXPECT_FALSE(Has(page, "vEd.max &lt; vRd.c"));
    EXPECT_TRUE(Has(page, "l(v<sub>Ed</sub>) = 0 \u2192 L = 2.00 m")) << page;
  }
}

// A line above the maximum shear resistance: wall–slab c, C20/25, B2 = 250 mm under 400 kN/m
// gets box T11 085-08-15 (Ø8) 82.5 mm from the lower face, d = 250 − 82.5 − 12.5 − 4 =
// 151 mm, z = min(135.9; 151 − 35 − 30) = 86 mm; with ν = 0.75 (DIN EN 1992-1-1/NA, 6.2.3 (3))
// 0.3 vRd,max = 0.3 · 0.75 · 11.333 · 0.086 · 0.5 · 1000 = 109.65 kN/m. 400 kN/m lies above: no bars
// carry it (as no QSR element does), the result says that no design is possible and why, and
// the input data name the reason instead of asw ≥ −10000.
TEST_F(ShearReinforcementReportTest, LineAboveMaxResistanceHasNoDesign) {
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    SCOPED_TRACE(kind);
    ConstantLine(400.0);
    auto joint = ShearJoint(kWSC, kind, 0.25, 400.0);
    EXPECT_NEAR(joint->GetMaxShearResistance(&joint->Element), 109.65, 0.01);
    const bool bars = kind == kShearReinfBars;
    EXPECT_FALSE(bars ? joint->Shear().BarValid : joint->Shear().QsrValid);
    const std::string noDesign = theApp().GetText(bars ? 235 : 204, 0);
    EXPECT_EQ(bars ? joint->Shear().GetBarResultText(joint->GetShearFacts(), English()) : joint->Shear().GetQSRResultText(joint->GetShearFacts(), English()), noDesign);
    const std::string page = Report(*joint);
    const std::string section = ShearSection(page, kind);
    const std::string verdict = Html5libVerdict(page, "above" + std::to_string(kind) + ".htm");
    EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
    // the chosen reinforcement names the reason the design rows name: the load above 0.3 vRd,max
    EXPECT_TRUE(Has(section, "\u2718 " + noDesign + " (v<sub>Ed</sub> &gt; 0.3\u2022v<sub>Rd.max</sub>)</span>"))
        << "the chosen reinforcement";
    EXPECT_FALSE(Has(section, "asw = ")) << "no bars listed";
    EXPECT_FALSE(Has(page, "-10000"));
    EXPECT_TRUE(Has(page, " asw: v<sub>Ed</sub> > 0.3\u2022v<sub>Rd.max</sub>; "));
  }
}

// One failure, one reason: a design that finds nothing because the load lies above 0.3 vRd,max
// (c, C20/25, 400 kN/m: 109.65 kN/m at B2 250 as above; at B2 160 less still, and too thin for
// QSR elements too) is told by that reason wherever the page names it, in the short and the
// full form: the check's v_Rd.asw, the design section and the chosen reinforcement. The short
// form said "no arrangement … carries the load" and the bars' list "B2 < 200 mm" (the QSR
// elements' rule) where the check said v_Ed > 0.3 v_Rd.max.
TEST_F(ShearReinforcementReportTest, OneReasonForAFailedDesign) {
  const std::string reason = " (v<sub>Ed</sub> &gt; 0.3\u2022v<sub>Rd.max</sub>)";
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    for (double B2 : {0.16, 0.25}) {
      SCOPED_TRACE(std::to_string(kind) + " B2 " + std::to_string(B2));
      ConstantLine(400.0);
      auto joint = ShearJoint(kWSC, kind, B2, 400.0);
      ASSERT_EQ(joint->GetRequiredAsw(&joint->Element, nullptr, false), kAswAboveMaxResistance);
      const std::string noDesign = kCross + " " + theApp().GetText(kind == kShearReinfBars ? 235 : 204, 0);
      for (const int form : {Protocol::kShortForm, Protocol::kFullForm}) {
        SCOPED_TRACE(form);
        report.ProtocolType = form;
        const std::string page = Report(*joint);
        int named = 0;
        for (std::size_t at = page.find(noDesign); at != std::string::npos; at = page.find(noDesign, at + 1)) {
          ++named;
          EXPECT_EQ(page.substr(at + noDesign.size(), reason.size()), reason) << page.substr(at, 200);
        }
        EXPECT_GE(named, 1);
        EXPECT_FALSE(Has(page, "B2 &lt; 200 mm")) << "a reason of its own";
        EXPECT_FALSE(Has(page, "B2 < 200 mm")) << "a reason of its own";
        EXPECT_FALSE(Has(page, theApp().GetText(342, 0))) << "no arrangement carries the load";
      }
    }
  }
  report.ProtocolType = Protocol::kFullForm;
}

// Every report of a joint whose verdict passes, over the systems c to f, every kind of shear
// reinforcement and loads below and above vRd,c: no failure mark, no infinite quotient and no
// negative result anywhere.
TEST_F(ShearReinforcementReportTest, PassingReportsCarryNoFailureMark) {
  int passing = 0;
  for (JointSystemCode system : {kWSC, kSSD, kWSE, kSSF}) {
    for (int kind : {kShearReinfNone, kShearReinfBars, kShearReinfGivenAsw, kShearReinfForMaxResistance, kShearReinfQsr}) {
      for (double B2 : {0.22, 0.25, 0.30}) {
        for (double vEd : {0.0, 20.0, 45.0, 60.0, 80.0, 100.0}) {
          const std::string name = FindJointSystem(system)->key.text + std::string(" kind ") + std::to_string(kind) +
                                   " B2 " + std::to_string(B2) + " vEd " + std::to_string(vEd);
          SCOPED_TRACE(name);
          ConstantLine(vEd);
          auto joint = ShearJoint(system, kind, B2, vEd > 0.0 ? vEd : 30.0, "C30/37");
          if (!JudgeElement(*joint, joint->Element).Passes()) continue;
          ++passing;
          for (int language : {0, 1, 2}) {
            const std::string page = Report(*joint, language);
            EXPECT_FALSE(Has(page, kCross)) << page.substr(page.find(kCross) > 300 ? page.find(kCross) - 300 : 0, 400);
            EXPECT_FALSE(Has(page, kInfinity));
            EXPECT_FALSE(HasNegativeResult(page));
          }
        }
      }
    }
  }
  EXPECT_GT(passing, 100);
}

}  // namespace


// The QSR elements chosen, as the report lists them and as the shear page shows them, in both
// ways of counting: two- and three-anchor elements apart per line ("n x …" for each), or one
// element of all the line's anchors ("1 x …"). Wall–slab c, C20/25, B2 = 250 mm, a line of
// 90 kN/m over vRd,c: the same lines on both roads, and the count's form follows the option.
TEST_F(ShearReinforcementReportTest, TheChosenQsrElementsAreThePagesInBothCounts) {
  ConstantLine(90.0);
  for (bool tiled : {true, false}) {
    SCOPED_TRACE(tiled ? "tiled" : "one element per line");
    project.QsrOptions.bTiled = tiled;
    auto joint = ShearJoint(kWSC, kShearReinfQsr, 0.25, 90.0);
    ASSERT_TRUE(joint->Shear().QsrValid);
    ASSERT_GT(joint->Shear().QsrLineCount, 0);
    const std::string section = ShearSection(Report(*joint), kShearReinfQsr);
    ASSERT_FALSE(section.empty());
    // The page's result in the report's language: the count lines, the transverse spacing,
    // then the total (which the report prints with the elements' details).
    const std::string shown = joint->Shear().GetQSRResultText(joint->GetShearFacts(), English());
    std::vector<std::string> lines;
    for (std::size_t from = 0, to; from <= shown.size(); from = to + 2) {
      to = shown.find("\r\n", from);
      if (to == std::string::npos) to = shown.size();
      lines.push_back(shown.substr(from, to - from));
    }
    ASSERT_GE(lines.size(), 3u) << shown;
    EXPECT_EQ(lines.front().rfind("1 x ", 0) == 0, !tiled) << lines.front();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(Has(section, HtmlEscape(lines[i]))) << lines[i];
    EXPECT_TRUE(Has(section, HtmlEscape(lines.back().substr(0, lines.back().find(" x ")))));  // "Σ n"
  }
}
