// Whole report pages of joints on the shipped data: every system's page read by html5lib in
// English and German, the key lines against the model's own values at the decimals of the
// page, values worked by hand, the marks, the forms, user texts and the overview page.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ShearResultEdit.h"
#include "ReportFixture.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "model/JointWSC.h"
#include "model/JointWWB.h"
#include "model/JointWWA.h"
#include "inputrules/SystemPageRules.h"
#include "report/ReportFile.h"
#include "report/ReportStream.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

const std::string kCheck = "\u2714";
const std::string kCross = "\u2718";

std::string Fmt(double value, int decimals, char separator = '.') {
  return FormatNumber(value, decimals, false, separator);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ReportWriterTest : public ReportFixture {
protected:
  // A joint of the system with shear reinforcement of the kind, designed against a constant
  // shear-force line vEd; 10 mm bars at 150 mm in the element.
  std::unique_ptr<CJoint> ShearJoint(JointSystemCode system, int kind, double B2, double vEd) {
    return ShearJointOnLine(system, kind, B2, vEd);
  }
  // The utilisation line as the page writes it.
  static std::string UtilisationLine(const CJoint& j, char separator = '.') {
    const Montak* el = &j.Element;
    return "v<sub>Ed</sub> / v<sub>Rd</sub> = </b>" + Fmt(j.vz, 3, separator) + " / " +
           Fmt(j.GetGoverningResistance(el, 1, 0), 3, separator) + " = <b>" +
           Fmt(j.GetUtilisation(el, 1, 0), 2, separator) + " \u2264 1" + separator + "0&#160;" + kCheck + "</b>";
  }
};

TEST_F(ReportWriterTest, TheCheckerFindsWhatABrowserWouldStumbleOver) {
  const std::string head = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html><body>";
  EXPECT_EQ(Html5libVerdict(head + "<table><tr><td>a</td></tr></table></body></html>", "good.htm").substr(0, 3), "OK ");
  for (const char* bad : {"<table><tr><td>v<sub>x</td></tr></table>", "<table><tr><td>a < b</td></tr></table>",
                          "<table><tr><td><img src=\"a\" alt=\"\"width=\"1\" /></td></tr></table>"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Html5libVerdict(head + bad + "</body></html>", "bad.htm").substr(0, 7), "FAILED ");
  }
}

TEST_F(ReportWriterTest, EverySystemKeyLinesAndHtml5lib) {
  struct Case {
    const char* name;
    JointSystemCode system;
    int kind;
    double B2, vEd;
    bool slabLeft;
  };
  static constexpr Case cases[] = {
      {"a", kWWA, 0, 0.18, 20.0, false},
      {"b", kWWB, 0, 0.25, 20.0, false},  // two rows of T23 085 boxes need B2 ≥ 235 mm
      {"c", kWSC, 0, 0.18, 20.0, false},
      {"d", kSSD, 0, 0.18, 20.0, false},
      {"e", kWSE, 0, 0.18, 20.0, false},
      {"f", kSSF, 0, 0.18, 20.0, false},
      {"corbel", kCOR, 0, 0.30, 20.0, false},
      {"corbel slab left", kCOR, 0, 0.30, 20.0, true},
      {"c bars", kWSC, 1, 0.25, 60.0, false},
      {"d bars", kSSD, 1, 0.25, 60.0, false},
      {"e bars", kWSE, 1, 0.25, 60.0, false},
      {"f bars", kSSF, 1, 0.25, 60.0, false},
      {"c QSR", kWSC, 4, 0.27, 100.0, false},
      {"d QSR", kSSD, 4, 0.27, 100.0, false},
      {"e QSR", kWSE, 4, 0.27, 100.0, false},
      {"f QSR", kSSF, 4, 0.27, 100.0, false},
  };
  static_assert(CoversJointSystems(cases, &Case::system), "the report of every joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CJoint> joint = MadeJoint(c.system);
    joint->SetProject(&project);
    joint->SlabLeft = c.slabLeft;
    joint->B2 = c.B2;
    joint->vz = c.vEd;
    joint->ShearReinfType = c.kind;
    if (c.kind != 0) joint->selds = joint->Element.ds = 0.010;
    joint->SelectElement(c.slabLeft ? 1 : 0, -1, -1);
    joint->Design();
    const CJoint& j = *joint;
    const Montak* el = &j.Element;
    for (int language : {0, 1}) {
      SCOPED_TRACE(language == 0 ? "English" : "German");
      const char sep = language == 0 ? '.' : ',';
      const std::string page = Report(*joint, language);
      const std::string verdict = Html5libVerdict(page, std::string(c.name) + std::to_string(language) + ".htm");
      EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
      const double u = j.GetUtilisation(el, 1, 0);
      ASSERT_LT(u, 1.0001) << "the cases carry their loads";
      EXPECT_TRUE(Has(page, UtilisationLine(j, sep))) << UtilisationLine(j, sep);
      if (c.kind == 0) {
        EXPECT_FALSE(Has(page, "color:red"));
      }
      EXPECT_TRUE(Has(page, "<td class=\"frm\" align=\"center\">" + el->GetName()));  // element table
      const double vRd = j.GetGoverningResistance(el, 1, 0);
      const JointSystem system = *FindJointSystem(c.system);
      if (system.IsWallWall()) {
        EXPECT_TRUE(Has(page, "min(v<sub>Rdi.max</sub>; v<sub>Rdi</sub>; v<sub>Rd.h</sub>; v<sub>Rd.ls</sub>) = <b>" +
                                  Fmt(vRd, 2, sep) + " kN/m</b>"));
      } else if (system.IsCorbel()) {
        EXPECT_TRUE(Has(page, "; h<sub>Rd</sub> = " + Fmt(0.2 * vRd, 2, sep) + " kN/m "));
        EXPECT_TRUE(Has(page, "h<sub>Ed</sub> / h<sub>Rd</sub> = </b>" + Fmt(0.2 * j.vz, 3, sep) + " / " +
                                  Fmt(0.2 * vRd, 3, sep)));
        EXPECT_EQ(Has(page, "z<sub>Rd.lbh</sub>) = "), !(el->OmitsMandrelNote() || el->Is10dsType()));
      } else if (c.kind == 0) {
        const double vRdc = std::max(j.GetConcreteShearResistance(el), j.GetMinConcreteShearResistance(el));
        EXPECT_TRUE(Has(page, "<b>v<sub>Rd.c</sub> = </b><b>" + Fmt(vRdc, 2, sep) + "</b> kN/m"));
        EXPECT_EQ(Has(page, "<b>Anchorage: </b>"), language == 0 && system.family == JointFamily::kWallSlab);
      } else {
        // the design of the shear reinforcement ends the page: its checks of vEd.max, or where
        // the concrete carries the line the note that none is needed, and no failure mark
        const double vRdAsw = j.GetShearReinfResistance(el, nullptr, false);
        if (j.ConcreteCarriesShearLine(el)) {
          EXPECT_TRUE(Has(page, theApp().GetText(301, language)));
          EXPECT_FALSE(Has(page, kCross));
        } else {
          // without a design the model gives no resistance: a failed check, never "inf", and
          // no "≤" between the values of a failed check
          const bool holds = vRdAsw > 0.0 && c.vEd / vRdAsw < 1.00001;
          const std::string ratio = "= " + Fmt(c.vEd, 2, sep) + "/" + Fmt(vRdAsw, 2, sep) + " = " +
                                    (vRdAsw > 0.0 ? Fmt(c.vEd / vRdAsw, 2, sep) : std::string("&#8734;")) +
                                    (holds ? " \u2264 1" : " > 1");
          EXPECT_TRUE(Has(page, ratio)) << ratio;
          if (!(vRdAsw > 0.0)) {
            EXPECT_TRUE(Has(page, "\r\n<td align=\"right\"><span style=\"color:red\">" + kCross));
          }
        }
        EXPECT_FALSE(Has(page, "= inf"));
        EXPECT_TRUE(Has(page, "<h5>" + theApp().GetText(c.kind == 4 ? 205 : 236, language) + ":</h5>"));
        EXPECT_TRUE(Has(page, "<img src=\"./Wall%201.2.jpg\" alt=\"\" width=\"600\" height=\"400\" />"));
      }
    }
  }
}

TEST_F(ReportWriterTest, MaterialValuesWorkedByHand) {
  // C20/25: fcd = 0.85 · 20 / 1.5 = 11.3333; fctm = 0.3 · 20^(2/3) = 2.2104;
  // fctk;0.05 = 0.7 fctm = 1.5473; fctd = 0.85 · 1.5473 / 1.5 = 0.8768;
  // fbd = 2.25 η1 η2 fctk;0.05 / γc = 2.25 · 1.5473 / 1.5 = 2.3210 (EN 1992-1-1, 8.4.2 (8.2),
  // the bond stress without αct); τRd = 0.75 fctd = 0.6576.
  // B500B: fyd = 500 / 1.15 = 434.783; fyd.red = 0.8 fyd = 347.826.
  auto joint = Joint(kWWA);
  const std::string page = Report(*joint);
  for (const char* line : {"f<sub>ck</sub>=20.00 N/mm\u00B2; f<sub>cd</sub>=11.333 N/mm\u00B2; f<sub>ctm</sub>=2.210 N/mm\u00B2; "
                           "f<sub>ctk;0.05</sub>=1.547 N/mm\u00B2; ",
                           "f<sub>bd</sub>=2.321 N/mm\u00B2; ", " f<sub>ctd</sub>=0.877 N/mm\u00B2; &#964;<sub>Rd</sub>=0.658 N/mm\u00B2",
                           "f<sub>yk</sub>=500.00 N/mm\u00B2; f<sub>yd</sub>=434.783 N/mm\u00B2; f<sub>yd.red</sub>=347.826 N/mm\u00B2"}) {
    EXPECT_TRUE(Has(page, line)) << line;
  }
  // With Precision 0 the strengths from fcd on keep three decimals; fck and fyk none.
  report.Precision = 0;
  const std::string p0 = Report(*joint);
  EXPECT_TRUE(Has(p0, "f<sub>ck</sub>=20 N/mm\u00B2; f<sub>cd</sub>=11.333 N/mm\u00B2"));
  EXPECT_TRUE(Has(p0, "f<sub>yk</sub>=500 N/mm\u00B2; f<sub>yd</sub>=434.783"));
}

// A wall–slab joint whose effective depth is 40 mm: k = 1 + √(200/40) = 3.236 > 2.
class ThinSlab : public CJointWSC {
public:
  double GetEffectiveDepth(const Montak*, bool) const override { return 0.04; }
};

TEST_F(ReportWriterTest, SizeFactorLimitedAtFortyMillimetres) {
  ThinSlab joint;
  joint.SetProject(&project);
  joint.vz = 5.0;
  const std::string page = Report(joint);
  // 1 + √(0.2 / 0.04) = 1 + 2.23607 = 3.24 with two decimals, above the limit 2: one k = 2
  EXPECT_TRUE(Has(page, "k=min(1+&#8730;(200/d); 2)=min(3.24; 2)=2.00")) << page;
  // both substitutions take k = 2 and d = 0.0400 m
  EXPECT_TRUE(Has(page, "/1.50\u20222.00\u2022("));
  EXPECT_TRUE(Has(page, "&#8730;(2.00<sup>3</sup>\u202220.0)"));
  EXPECT_TRUE(Has(page, "\u20221.0\u20220.0400\u202210<sup>3</sup>"));
}

// A wall–slab joint whose element box counts with vRd.c.K (no shipped case does: the
// model's surface class is never smooth).
class BoxJoint : public CJointWSC {
public:
  bool HasResistanceK(const Montak*) const override { return true; }
};

TEST_F(ReportWriterTest, BoxConditionsAreEachTested) {
  BoxJoint joint;
  joint.SetProject(&project);
  joint.vz = 5.0;
  const double t = joint.Element.t;  // 30 mm
  ASSERT_NEAR(t, 0.03, 1e-12);
  // hA = p2 + hA: 10 t = 10 · 30 = 300 mm is reached with the default hA = 0.3 m
  std::string page = Report(joint);
  EXPECT_TRUE(Has(page, "&#8805;&#160;10\u2022t=10\u202230=300 mm; <br />")) << page;
  // hA = 0.1 m below 10 t: " < ", and text 104 after the condition, like the others
  joint.hA = 0.1;
  page = Report(joint);
  EXPECT_TRUE(Has(page, " &lt; 10\u2022t=10\u202230=300 mm; " + theApp().GetText(104, 0) + "<br />")) << page;
  // t = 20 mm passes its condition (limit 19.99 mm), 19.9 mm does not
  joint.Element.t = 0.02;
  EXPECT_TRUE(Has(Report(joint), " t=20.00 mm &#8805;&#160;20 mm; "));
  joint.Element.t = 0.0199;
  EXPECT_TRUE(Has(Report(joint), " t=19.90 mm  &lt; 20 mm " + theApp().GetText(104, 0)));
}

TEST_F(ReportWriterTest, QsrStrutFactorIsTheJointsOwn) {
  auto joint = ShearJoint(kWSC, 4, 0.27, 100.0);
  const std::string page = Report(*joint);
  const double strut = joint->GetQsrStrutFactor(&joint->Element);
  EXPECT_NEAR(strut, 1.23815, 1e-5);  // 1/tan(45° · 0.8925 − 1.23625°) = 1/tan(38.926°)
  EXPECT_TRUE(Has(page, "\u2022" + Fmt(strut, 4) + " = <b>"));
}

TEST_F(ReportWriterTest, OverloadedJointIsMarkedRedWithText249) {
  auto joint = Joint(kWWA, 1000.0);
  for (int language : {0, 2}) {
    const char sep = language == 0 ? '.' : ',';
    const std::string page = Report(*joint, language);
    EXPECT_TRUE(Has(page, " ><span style=\"color:red\"> 1" + std::string(1, sep) + "0&#160;" + kCross + "  " +
                              theApp().GetText(249, language) + "</span></b>"));
    EXPECT_FALSE(Has(page, kCheck + "</b>"));
  }
}

// A wall–wall joint whose utilisation and resistance the test sets.
class FixedJoint : public CJointWWA {
public:
  double GetUtilisation(const Montak*, int, int) const override { return utilisation; }
  double GetGoverningResistance(const Montak*, int, int) const override { return resistance; }
  double utilisation = 0.5;
  double resistance = 100.0;
};

// The quotient is the utilisation, or "∞" where the resistance prints as 0.000 or is
// negative: the utilisation of such a check is a failure mark (10.00), not vEd / vRd. A load
// above its resistance fails however little, and its numbers are printed with the digits
// that show it above: 229.277 / 229.258 = 1.0000829 is "1.0001 > 1.0", never "1.000 ≤ 1.0 ✔";
// 100.0001 / 100 = 1.000001 needs four decimals of the loads and six of the quotient.
TEST_F(ReportWriterTest, UtilisationLimitAndNormalForce) {
  struct Case {
    const char* name;
    double vEd, u, vRd, nx;
    bool passed;
    bool note;
    const char* line;
  };
  const Case cases[] = {
      {"1.0 passes", 100.0, 1.0, 100.0, 0.0, true, false, "100.000 / 100.000 = <b>1.00 "},
      {"1.00009 fails", 100.009, 1.00009, 100.0, 0.0, false, false, "100.009 / 100.000 = <b>1.0001 "},
      {"1.0000829 fails", 229.277, 229.277 / 229.258, 229.258, 0.0, false, false, "229.277 / 229.258 = <b>1.0001 "},
      {"1.000001 fails", 100.0001, 1.000001, 100.0, 0.0, false, false, "100.0001 / 100.0000 = <b>1.000001 "},
      {"tension noted", 50.0, 0.5, 100.0, -20.0, true, true, "50.000 / 100.000 = <b>0.50 "},
      {"failed check gets no note", 50.0, 2.0, 100.0, -20.0, false, false, "50.000 / 100.000 = <b>2.00 "},
      {"no resistance fails whatever u says", 50.0, 0.0, 0.0, 0.0, false, false, "50.000 / 0.000 = <b>&#8734; "},
      {"failure mark of no resistance", 50.0, 10.0, 0.0, 0.0, false, false, "50.000 / 0.000 = <b>&#8734; "},
      {"negative resistance", 50.0, 10.0, -0.935, 0.0, false, false, "50.000 / -0.935 = <b>&#8734; "},
      {"vanishing resistance", 50.0, 50.0 / 0.000006, 0.000006, 0.0, false, false, "50.000 / 0.000 = <b>&#8734; "},
      {"least resistance that carries", 50.0, 100000.0, 0.0005, 0.0, false, false, " = <b>100000.00 "},
  };
  report.Language = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedJoint joint;
    joint.SetProject(&project);
    joint.vz = c.vEd;
    joint.nx = c.nx;
    joint.utilisation = c.u;
    joint.resistance = c.vRd;
    doc.joint = &joint;
    const ReportContext context = report.MakeContext();
    ReportStream s(context);
    report.WriteUtilisation(s, false);
    EXPECT_EQ(Has(s.Text(), " \u2264 1.0&#160;" + kCheck + "</b>"), c.passed) << s.Text();
    EXPECT_EQ(Has(s.Text(), "<span style=\"color:red\"> 1.0&#160;" + kCross), !c.passed) << s.Text();
    EXPECT_EQ(Has(s.Text(), "; (n<sub>x.Ed</sub> =-20.00 kN/m)"), c.note) << s.Text();
    EXPECT_TRUE(Has(s.Text(), c.line)) << s.Text();
  }
  // No line below vEd = 0.00001 kN/m.
  FixedJoint idle;
  idle.SetProject(&project);
  idle.vz = 0.00001;
  doc.joint = &idle;
  const ReportContext context = report.MakeContext();
  ReportStream s(context);
  report.WriteUtilisation(s, true);
  EXPECT_TRUE(s.Text().empty());
}

TEST_F(ReportWriterTest, GermanNumbersTakeCommasAndThePageRuleAPoint) {
  auto joint = Joint(kWSC);
  const std::string page = Report(*joint, 1);
  EXPECT_TRUE(Has(page, "@page { margin-left: 1.5cm; margin-right: 1.5cm; margin-top: 1.5cm; margin-bottom: 1.5cm; }"));
  EXPECT_TRUE(Has(page, "L = 2,00 m"));
  EXPECT_TRUE(Has(page, "f<sub>cd</sub>=11,333 N/mm"));
  EXPECT_TRUE(Has(page, " \u2264 1,0&#160;" + kCheck));
  EXPECT_FALSE(Has(page, "2.00 m"));
}

TEST_F(ReportWriterTest, UserTextsAreEscaped) {
  const std::string bad = "<&\"";
  const std::string escaped = "&lt;&amp;&quot;";
  doc.page.Project = "P" + bad;
  doc.page.Element = "E" + bad;
  doc.page.Engineer = "N" + bad;
  doc.page.Contact = "K" + bad;
  doc.page.Description = "D" + bad + "\\nsecond";
  auto joint = Joint(kWSC);
  joint->Element.MainName = "T" + bad;
  for (Material* m : {theApp().FindConcrete("C20/25"), theApp().FindReinforcement("B500B")}) {
    ASSERT_NE(m, nullptr);
    m->Name += bad;
  }
  project.ConcreteName = "C20/25" + bad;
  project.SteelName = "B500B" + bad;
  theApp().Settings.SetLogoPath("/opt/my logo/\"x\".bmp");
  const std::string page = Report(*joint);
  EXPECT_FALSE(Has(page, bad));
  for (const char* text : {"P", "E", "N", "K", "D", "T", "C20/25", "B500B"})
    EXPECT_TRUE(Has(page, std::string(text) + escaped)) << text;
  EXPECT_TRUE(Has(page, "D" + escaped + " second"));  // the user's line break as a blank
  EXPECT_TRUE(Has(page, "<title>E" + escaped + "</title>"));
  // The logo is named by its copy beside the report, encoded as a path ("Wall 1" → "Wall%201"),
  // also in Word mode; the configured logo's own path never shows.
  EXPECT_TRUE(Has(page, "<img src=\"./Wall%201.logo.bmp\""));
  EXPECT_FALSE(Has(page, "my%20logo"));
  const std::string verdict = Html5libVerdict(page, "escaped.htm");
  EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
  report.Browser = Protocol::kWord;
  EXPECT_TRUE(Has(Report(*joint), "<img src=\"./Wall%201.logo.bmp\""));
}

// A report's folder travels whole: in every mode the page names the logo's copy beside it
// relatively, as it names the drawings, never a file of the program folder; the copy holds
// the logo's bytes and follows a changed logo.
TEST_F(ReportWriterTest, LogoIsCopiedBesideTheReportAndNamedRelatively) {
  auto joint = Joint(kWWA);
  for (int browser : {Protocol::kReportView, Protocol::kWord, Protocol::kOfficeWriter}) {
    SCOPED_TRACE(browser);
    report.Browser = browser;
    const std::string page = Report(*joint);
    EXPECT_TRUE(Has(page, "<img src=\"./Wall%201.logo.bmp\" alt=\"\" width=\"64\" height=\"59\" />"));
    EXPECT_FALSE(Has(page, MONTAK_SOURCE_DIR));
  }
  const AppSettings& settings = theApp().Settings;
  const std::filesystem::path copy = settings.GetReportLogoCopyPath(false);
  EXPECT_EQ(copy, folder / "Wall 1.logo.bmp");
  std::string logo, copied;
  ASSERT_TRUE(ReadFileBytes(settings.GetReportLogoPath(), logo));
  ASSERT_TRUE(CopyReportLogo(settings.GetReportLogoPath(), copy));
  ASSERT_TRUE(ReadFileBytes(copy, copied));
  EXPECT_EQ(copied, logo);
  // Another logo replaces the copy; a logo that cannot be read leaves it and says why.
  std::ofstream(folder / "firm.bmp", std::ios::binary) << "BM firm";
  ASSERT_TRUE(CopyReportLogo(folder / "firm.bmp", copy));
  ASSERT_TRUE(ReadFileBytes(copy, copied));
  EXPECT_EQ(copied, "BM firm");
  std::string error;
  EXPECT_FALSE(CopyReportLogo(folder / "none.bmp", copy, &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(ReadFileBytes(copy, copied));
  EXPECT_EQ(copied, "BM firm");
}

// The page (the report's, the project's contents page) and the copy of the logo are made
// anew at their names: a link of the engineer's own there is replaced, not written through,
// also one to a file that holds the logo's bytes already (the page would show whatever the
// link comes to point to). The files the links pointed to stay as they were. (Another user's
// links: DrawingImageTest.AReportRunWritesThroughNoOtherUsersLink.)
TEST_F(ReportWriterTest, ThePageAndTheLogoCopyTakeTheirNamesInPlaceOfALink) {
  const std::filesystem::path logo = std::filesystem::path(MONTAK_SOURCE_DIR) / "bmp" / "logo128.bmp";
  std::string logoBytes;
  ASSERT_TRUE(ReadFileBytes(logo, logoBytes));
  struct Case {
    const char* name;
    std::string pointed;  // the bytes of the file the link points to
    std::function<bool(const std::filesystem::path&)> write;
    std::string written;
  };
  const Case cases[] = {
      {"page", "the engineer's notes",
       [](const std::filesystem::path& p) { return WriteReportFile(p, "<html>Wall 1</html>"); },
       ReportFileBytes("<html>Wall 1</html>")},
      {"logo copy", "the engineer's notes", [&](const std::filesystem::path& p) { return CopyReportLogo(logo, p); },
       logoBytes},
      {"logo copy at a link to the logo's bytes", logoBytes,
       [&](const std::filesystem::path& p) { return CopyReportLogo(logo, p); }, logoBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path pointed = folder / "elsewhere", name = folder / "Wall 1.file";
    std::filesystem::remove(name);
    { std::ofstream(pointed, std::ios::binary) << c.pointed; }
    std::filesystem::create_symlink(pointed, name);
    ASSERT_TRUE(c.write(name));
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(name, bytes));
    EXPECT_TRUE(bytes == c.written);
    ASSERT_TRUE(ReadFileBytes(pointed, bytes));
    EXPECT_TRUE(bytes == c.pointed);
  }
}

// The copy of a report that the program shows and exports: a new folder of the user's alone
// in the private folder, each file new with the bytes written; a copy that cannot be made
// whole leaves nothing; removing it removes only a folder such a copy made.
TEST_F(ReportWriterTest, TheShownCopyHoldsWhatWasWrittenInAFolderOfItsOwn) {
  const std::filesystem::path own = folder / "private";
  std::filesystem::create_directories(own);
  const ReportFiles files = {{"Wall 1.htm", ReportFileBytes("<img src=\"./Wall 1.r3.1.jpg\">")},
                             {"Wall 1.r3.1.jpg", std::string("\xFF\xD8 picture", 10)},
                             {"Wall 1.logo.bmp", "BM logo"}};
  std::string error;
  const std::string page = WriteShownReport(own.string(), files, &error);
  ASSERT_FALSE(page.empty()) << error;
  const std::filesystem::path copy = std::filesystem::path(page).parent_path();
  EXPECT_EQ(copy.parent_path(), own);
  EXPECT_EQ(copy.filename().string().rfind("shown-", 0), 0u) << copy;
  EXPECT_EQ(std::filesystem::path(page).filename(), "Wall 1.htm");
  struct stat st {};
  ASSERT_EQ(::stat(copy.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::string read;
    ASSERT_TRUE(ReadFileBytes(copy / name, read));
    EXPECT_EQ(read, bytes);
    ASSERT_EQ(::lstat((copy / name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
  // Each run has its own copy.
  const std::string again = WriteShownReport(own.string(), files, &error);
  EXPECT_NE(std::filesystem::path(again).parent_path(), copy);
  RemoveShownReport(page);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(std::filesystem::exists(again));
  // A name that is no file name of the folder: nothing stays.
  RemoveShownReport(again);
  EXPECT_TRUE(WriteShownReport(own.string(), {{"Wall 1.htm", "page"}, {"../Wall 1.logo.bmp", "logo"}}, &error).empty());
  EXPECT_NE(error.find("../Wall 1.logo.bmp"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_empty(own));
  EXPECT_TRUE(WriteShownReport((folder / "none").string(), files, &error).empty());
  EXPECT_FALSE(error.empty());
  // Only a folder that a copy made is removed.
  std::filesystem::create_directories(folder / "kept");
  std::ofstream(folder / "kept" / "Wall 1.htm") << "page";
  RemoveShownReport((folder / "kept" / "Wall 1.htm").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "kept" / "Wall 1.htm"));
}

// The copy left by a run of this host that no longer runs (killed before it removed its
// copies) goes when a copy is next made; the copies of a run that still runs, of another host
// and a folder without its maker's mark stay. Before, each killed run left its copy for good.
TEST_F(ReportWriterTest, ACopyOfARunThatEndedGoesWhenTheNextIsMade) {
  const std::filesystem::path own = folder / "private";
  std::filesystem::create_directories(own);
  const ReportFiles files = {{"Wall 1.htm", ReportFileBytes("page")}};
  std::string error;
  const std::string made = WriteShownReport(own.string(), files, &error);
  ASSERT_FALSE(made.empty()) << error;
  // The mark of this run: "shown-<pid>@<host>-" and six characters.
  const std::string mine = std::filesystem::path(made).parent_path().filename().string();
  const std::string mark = "shown-" + std::to_string(::getpid()) + "@";
  ASSERT_EQ(mine.rfind(mark, 0), 0u) << mine;
  const std::string host = mine.substr(mark.size(), mine.size() - mark.size() - 7);
  // A process that has ended (its pid no longer runs).
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  struct Left {
    const char* name;
    std::string folder;
    bool stays;
  };
  const Left left[] = {
      {"a run that ended", "shown-" + std::to_string(ended) + "@" + host + "-a1B2c3", false},
      {"a run that still runs", "shown-1@" + host + "-d4E5f6", true},
      {"a run of another host", "shown-" + std::to_string(ended) + "@another-host-g7H8i9", true},
      {"no maker's mark", "shown-j1K2l3", true},
  };
  for (const Left& l : left) {
    std::filesystem::create_directories(own / l.folder);
    std::ofstream(own / l.folder / "Wall 1.htm") << "page";
  }
  const std::string next = WriteShownReport(own.string(), files, &error);
  ASSERT_FALSE(next.empty()) << error;
  for (const Left& l : left) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(std::filesystem::exists(own / l.folder), l.stays);
  }
  EXPECT_TRUE(std::filesystem::exists(made));
  RemoveShownReport(made);
  RemoveShownReport(next);
}

TEST_F(ReportWriterTest, BetaAndPageHeader) {
  auto joint = Joint(kWWA);
  EXPECT_TRUE(Has(Report(*joint), "MONTAK\u00AE Design R 2021.025<br />"));
  theApp().Settings.Beta = true;
  EXPECT_TRUE(Has(Report(*joint), "MONTAK\u00AE Design R 2021.025 Beta <br />"));
}

TEST_F(ReportWriterTest, PrecisionZeroKeepsTheConstantsDecimals) {
  report.Precision = 0;
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    auto joint = Joint(row.code);
    const std::string page = Report(*joint);
    // A fixed constant (0.3, 0.5, 0.12, 0.15 …) never stands as a bare "0." in a formula.
    for (std::size_t at = page.find("0.\u2022"); at != std::string::npos; at = page.find("0.\u2022", at + 1)) {
      const char before = at > 0 ? page[at - 1] : ' ';
      EXPECT_TRUE(before >= '0' && before <= '9') << page.substr(at > 80 ? at - 80 : 0, 120);
    }
  }
  auto joint = ShearJoint(kWSC, 4, 0.27, 100.0);
  const std::string page = Report(*joint);
  EXPECT_TRUE(Has(page, "0.3\u20220.750\u2022"));            // 0.3, then ν with three decimals
  EXPECT_TRUE(Has(page, "a<sub>s</sub>=5.236 cm\u00B2/m; "));  // as with three decimals
  EXPECT_TRUE(Has(page, "<b>0.3\u2022v<sub>Rd.max</sub> = </b>0.3\u2022"));
}

TEST_F(ReportWriterTest, ShearDesignEndsTheReportWithoutPictures) {
  auto joint = ShearJoint(kSSD, 1, 0.25, 60.0);
  report.Image = false;
  const std::string page = Report(*joint);
  EXPECT_TRUE(Has(page, "<h5>" + theApp().GetText(207, 0) + ":</h5>"));
  EXPECT_FALSE(Has(page, ".jpg"));
  EXPECT_TRUE(Has(page, "v<sub>Ed.max</sub>/v<sub>Rd.asw.")) << "the check rows are there";
}

TEST_F(ReportWriterTest, NothingProgramWideIsSwitched) {
  // An English interface writes a German report: the model's result texts come in German
  // with commas, and the interface keeps its language and separator.
  theApp().GuiLanguage = kLanguageEnglish;
  theApp().DecimalSeparator = '.';
  auto joint = ShearJoint(kSSD, 1, 0.25, 60.0);
  ASSERT_TRUE(joint->Shear().BarValid);
  const std::string page = Report(*joint, 1);
  EXPECT_TRUE(Has(page, "(" + theApp().GetText(254, kLanguageGerman) + ")"));
  EXPECT_TRUE(Has(page, theApp().GetText(255, kLanguageGerman) + " sQ = 200 mm"));
  // bars Ø 8 at s = 150 mm, sQ = 200 mm: asw = π/4 · 0.008² / (0.15 · 0.20) = 1.6755e-3 m²/m
  // = 16.76 cm²/m; (0.5 · 0.2 + 2.0) / 0.2 = 10.5 → 10 lines of 4 bars = 40
  EXPECT_TRUE(Has(page, ", asw = 16,76 cm\u00B2/m"));
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  EXPECT_EQ(theApp().DecimalSeparator, '.');
  EXPECT_EQ(joint->Shear().GetBarAreaText(joint->GetShearFacts(), theDesignContext().InterfaceForm()), "\u03A3 40 \u00D8 8 , asw = 16.76 cm\u00B2/m     ");
}

TEST_F(ReportWriterTest, MinimumShearReinforcementIsTested) {
  // asw,min = 0.16 · fctm / fyk · 0.6 = 0.16 · 2.2104 / 500 · 0.6 = 4.244e-4 m²/m = 4.24 cm²/m
  const std::string row = "\u2265 0.16\u20222.210/500\u20221\u20220.60\u202210<sup>4</sup> = 4.24 cm\u00B2/m\r\n</td>\r\n<td align=\"right\">";
  auto joint = ShearJoint(kSSD, 1, 0.25, 60.0);
  ASSERT_TRUE(joint->Shear().BarValid);
  // the bars provide 16.76 cm²/m (Ø 8 at 150 × 200 mm): the minimum is reached
  EXPECT_TRUE(Has(Report(*joint), row + kCheck));
  // Ø 8 at 1 m × 1 m: π/4 · 0.008² = 0.50 cm²/m, below the minimum
  ChangeShearResult(*joint, [](ShearResult& r) { r.BarS = r.BarSQ = 1.0; });
  EXPECT_TRUE(Has(Report(*joint), row + "<span style=\"color:red\">" + kCross + "</span>"));
}

TEST_F(ReportWriterTest, FormsAndSwitches) {
  auto joint = Joint(kWWA);
  struct Case {
    const char* name;
    int form;
    bool switches;
    bool input, shortInput, verification, table, drawing;
  };
  const Case cases[] = {
      {"full", 2, true, true, false, true, true, true},
      {"full, all off", 2, false, false, false, false, false, false},
      {"short", 0, false, false, true, true, true, false},
      {"short with drawing", 1, false, false, true, true, true, true},
      {"no such form", 5, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    report.ProtocolType = c.form;
    report.InputData = report.MaterialData = report.MONTAKElements = report.BillOfMaterials = report.Image = c.switches;
    const std::string page = Report(*joint);
    EXPECT_EQ(Has(page, "<h5>" + theApp().GetText(62, 0) + ": </h5>"), c.input);
    EXPECT_EQ(Has(page, "<th align=\"left\">" + theApp().GetText(62, 0) + ": "), c.shortInput);
    EXPECT_EQ(Has(page, "<a name=\"montak\"> </a>"), c.verification);
    EXPECT_EQ(Has(page, "<h5>" + theApp().GetText(88, 0) + ":</h5>"), c.table);
    EXPECT_EQ(Has(page, ".1.jpg"), c.drawing);
    EXPECT_TRUE(Has(page, "<a name=\"bottom\"></a>\r\n</body>\r\n</html>\r\n\r\n"));
    const std::string verdict = Html5libVerdict(page, std::string("form") + std::to_string(c.form) + ".htm");
    EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
  }
}

// The page values of the report's loads line (inputrules/SystemPageRules.cpp): typed on the
// page of each system, they stand in the full report's input data as the joint holds them
// (the moment with its system's sign, the corbel's hEd = 0.2 vEd after vEd, no nx or my in
// the corbel), with two decimals (German report).
TEST_F(ReportWriterTest, LoadsLineWritesThePageValuesRows) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double vEd, nx, my;  // vEd designed with, nx and my typed on the page
    std::vector<std::string> written, absent;
  };
  const std::string kNx = " n<sub>x.Ed</sub> = ", kMy = " m<sub>y.Ed</sub> = ";
  const Case cases[] = {
      {"wall-wall a: vEd and nx", JointSystemCode::kWallWallA, 25.0, 5.0, 0.0,
       {" v<sub>Ed</sub> = 25,00 kN/m; " + kNx + "5,00 kN/m; "}, {kMy}},
      {"slab-slab d: hogging moment", JointSystemCode::kSlabSlabD, 40.0, 0.0, 10.0,
       {" v<sub>Ed</sub> = 40,00 kN/m; " + kMy + "-10,00 kNm/m; "}, {kNx}},
      {"slab-slab f: sagging moment", JointSystemCode::kSlabSlabF, 40.0, 0.0, 10.0,
       {" v<sub>Ed</sub> = 40,00 kN/m; " + kMy + "10,00 kNm/m; "}, {kNx}},
      // vEd 25 kN/m: hEd = 0.2 · 25 = 5 kN/m (also the corbel's nx, not written as nx).
      {"corbel: hEd after vEd", JointSystemCode::kCorbel, 25.0, 0.0, 0.0,
       {" v<sub>Ed</sub> = 25,00 kN/m; h<sub>Ed</sub> = 5,00 kN/m; "}, {kNx, kMy}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joint = Joint(c.code, c.vEd);
    if (c.code == JointSystemCode::kCorbel) joint->nx = 0.2 * c.vEd;
    for (const auto& [value, typed] : {std::pair{kValueNx, c.nx}, std::pair{kValueMy, c.my}})
      if (typed != 0.0) ApplyPageEdit(*joint, joint->ShearLine, value, typed, ReadPageValue(*joint, value));
    const std::string page = Report(*joint, 1);
    for (const std::string& text : c.written) EXPECT_TRUE(Has(page, text)) << text;
    for (const std::string& text : c.absent) EXPECT_FALSE(Has(page, text)) << text;
  }
}

TEST_F(ReportWriterTest, ShortFormsOfEverySystem) {
  report.ProtocolType = Protocol::kShortForm;
  for (const JointSystem& row : kJointSystems) {
    SCOPED_TRACE(row.key.text);
    auto joint = Joint(row.code);
    const std::string page = Report(*joint);
    const std::string verdict = Html5libVerdict(page, std::string("short") + row.key.text + ".htm");
    EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
    const double vRd = joint->GetGoverningResistance(&joint->Element, 1, 0);
    EXPECT_TRUE(Has(page, "v<sub>Rd</sub> = " + Fmt(vRd, 2) + " kN/m</b>") ||
                Has(page, "v<sub>Rd</sub> = </b><b>" + Fmt(vRd, 2) + " kN/m</b>"));
    // the wall–wall short form names the element's type in the report's language
    EXPECT_EQ(Has(page, theApp().GetText(69, 0) + ": " + theApp().GetText(83, 0) + " "), row.IsWallWall());
    EXPECT_FALSE(Has(page, "MONTAK\u00AE Typ "));
  }
  // The short wall–wall check writes a reduction of one as the whole number.
  auto joint = Joint(kWSC);
  ASSERT_GE(joint->GetAvailableAnchorage(&joint->Element), 0.0);
}

TEST_F(ReportWriterTest, OverviewPage) {
  report.Language = 0;
  doc.page.Project = "Bridge <A>";
  doc.files["/p/Wall 1.mtk"] = {"Wall 1", "first\\nline"};
  doc.files["/p/Wall 2.mtk"] = {"", "DEFAULT"};
  doc.files["/p/Slab.mtk"] = {"Slab & roof", "x"};
  report.WriteOverviewPage({"/p/Wall 1.mtk", "/p/missing.mtk", "/p/Wall 2.mtk", "/p/Slab.mtk"});
  const std::string& page = report.Buffer;
  EXPECT_TRUE(Has(page, "<title>Bridge &lt;A&gt;</title>"));
  EXPECT_TRUE(Has(page, "<th align=\"left\" colspan=\"2\">" + theApp().GetText(25, 0) + ": Bridge &lt;A&gt;"));
  EXPECT_TRUE(Has(page, "<td class=\"frm\" align=\"left\">Wall 1\r\n</td>"));  // element equals the title
  EXPECT_TRUE(Has(page, "<td class=\"frm\" align=\"left\">firstline\r\n</td>"));
  EXPECT_TRUE(Has(page, "<td class=\"frm\" align=\"left\">Wall 2\r\n</td>\r\n<td class=\"frm\" align=\"left\">&#160;"));
  EXPECT_TRUE(Has(page, "<td class=\"frm\" align=\"left\">Slab &amp; roof (Slab)\r\n</td>"));
  EXPECT_FALSE(Has(page, "missing"));
  const std::string verdict = Html5libVerdict(page, "cont.htm");
  EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
}

}  // namespace

namespace {

// The pages of one joint, compared with golden files read line by line against the format
// of the page. The install folder, should a path name it, is written "@SOURCE@". A page that
// differs is left beside the test as <name>.actual for the diff; nothing rewrites a golden.
class ReportGoldenTest : public ReportWriterTest {
protected:
  void Compare(std::string page, const std::string& name) {
    const std::string source = MONTAK_SOURCE_DIR;
    for (std::size_t at = page.find(source); at != std::string::npos; at = page.find(source, at))
      page.replace(at, source.size(), "@SOURCE@");
    const std::filesystem::path path = std::filesystem::path(MONTAK_SOURCE_DIR) / "tests" / "report" / "golden" / name;
    std::string golden;
    ASSERT_TRUE(ReadFileBytes(path, golden)) << path;
    if (page != golden) {
      std::ofstream(name + ".actual", std::ios::binary) << page;
      ADD_FAILURE() << name << " differs from its golden page; the actual page is "
                    << (std::filesystem::current_path() / (name + ".actual")).string();
    }
  }
};

TEST_F(ReportGoldenTest, FullFormOfAWallWallJoint) {
  auto joint = Joint(kWWA, 35.0);
  joint->nx = -20.0;
  doc.page.Description = "Ground floor\\nAxis A";
  Compare(Report(*joint), "wallwall_full.htm");
}

TEST_F(ReportGoldenTest, ShortFormOfAWallSlabJoint) {
  auto joint = Joint(kWSC, 35.0);
  report.ProtocolType = Protocol::kShortForm;
  Compare(Report(*joint), "wallslab_short.htm");
}

TEST_F(ReportGoldenTest, OverviewPage) {
  report.Language = 0;
  doc.files["/p/Wall 1.mtk"] = {"Wall 1", "Ground floor\\nAxis A"};
  doc.files["/p/Slab.mtk"] = {"Roof", "DEFAULT"};
  report.WriteOverviewPage({"/p/Wall 1.mtk", "/p/Slab.mtk"});
  Compare(report.Buffer, "overview.htm");
}

}  // namespace

namespace {

// A wall–wall joint b whose element lies at the distances and width the test sets.
class OffsetWWB : public CJointWWB {
public:
  double GetElementPosition(const Montak*, double& second) const override {
    second = a1;
    return a1Prime;
  }
  double GetElementWidth2(const Montak*) const override { return 0.2; }
  double a1Prime = 0.055, a1 = 0.06;
};

TEST_F(ReportWriterTest, WallWallCaseBOffsets) {
  struct Case {
    const char* name;
    double a1Prime, a1;
    const char* offsets;  // what follows a2 in the element row
    const char* width;    // the width of vRdi.2 in its substitution, with the report's decimals
  };
  const Case cases[] = {
      // bi' = a1' + a1 + b2 = 55 + 60 + 200 = 315 mm
      {"both offsets", 0.055, 0.060, "a<sub>1</sub>'=55 mm; a<sub>1</sub>=60 mm; b<sub>i</sub>'=315 mm; <br />", "\u2022315.00<br />"},
      // no offset beyond 0.0499 m: no offset items, bi' = b2 = 200 mm
      {"none", 0.03, 0.0, "h=", "\u2022200.00<br />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OffsetWWB joint;
    joint.SetProject(&project);
    joint.a1Prime = c.a1Prime;
    joint.a1 = c.a1;
    joint.vz = 20.0;
    const std::string page = Report(joint);
    const std::string a2 = "a<sub>2</sub>=" + Fmt(joint.GetA2(&joint.Element) * 1000.0, 0) + " mm; ";
    EXPECT_TRUE(Has(page, a2 + c.offsets)) << page.substr(page.find("a<sub>2</sub>="), 200);
    EXPECT_TRUE(Has(page, c.width));
    EXPECT_TRUE(Has(page, "v<sub>Rdi.2</sub>=(")) << "case b writes both surfaces";
  }
}

// The corbel names the length its bars end with as the element and the drawing do: the
// hook v where the slab is not on the left and the bars are not bent at 4 ds, else l_s
// (the element's h − t). Its concrete check, made at the element's resistance vRd, names
// vRd and compares it with vRd.1 by the sign the numbers have.
TEST_F(ReportWriterTest, CorbelNamesItsLapLengthAndItsConcreteComparison) {
  struct Case {
    const char* name;
    bool slabLeft, b4ds;
    const char* label;       // the full form's
    const char* shortLabel;  // the short form's
  };
  const Case cases[] = {
      // beyond the hook the bars lap over h − t, written as what it is (l_s is the element's
      // own length, which the element row names: one symbol, one value)
      {"hook", false, false, "v=", "v="},
      {"slab left", true, false, "h-t=", "h-t="},
      // bars bent at 4 ds are anchored in the wall by their loops over lbh, as the full form names it
      {"4 ds", false, true, "h-t=", "l<sub>bh</sub>="},
  };
  int compared = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CJoint> joint = MakeJointOfSystem(JointSystemCode::kCorbel);
    CJointCOR& corbel = *joint->GetCorbel();
    corbel.SetProject(&project);
    corbel.SlabLeft = c.slabLeft;
    corbel.b4ds = c.b4ds;
    corbel.vz = 40.0;
    corbel.SelectElement(c.slabLeft ? 1 : 0, -1, -1);
    corbel.Design();
    const Montak* el = &corbel.Element;
    const double length = c.slabLeft || c.b4ds ? el->hist - el->t : el->GetHook();
    EXPECT_EQ(corbel.GetAvailableLapLength(el), length);
    const std::string value = Fmt(length * 1000.0, 1) + " mm; ";
    const std::string other = std::string(c.label) == "v=" ? "h-t=" : "v=";
    // the full form works h − t out: "h-t=350-30=320.0 mm; "
    const std::string worked =
        std::string(c.label) == "h-t=" ? Fmt(el->GetH() * 1000.0, 0) + "-" + Fmt(el->t * 1000.0, 0) + "=" : "";
    report.ProtocolType = Protocol::kShortForm;
    const std::string brief = Report(corbel);
    EXPECT_TRUE(Has(brief, std::string(c.shortLabel) + value)) << brief;
    EXPECT_FALSE(Has(brief, " mm; " + other + value));
    report.ProtocolType = Protocol::kFullForm;
    const std::string page = Report(corbel);
    if (el->OmitsMandrelNote() || el->Is10dsType()) {
      EXPECT_TRUE(Has(page, "<br />" + std::string(c.label) + worked + value));
      EXPECT_FALSE(Has(page, "<br />l<sub>s</sub>=" + value));
    }
    const double vRd = corbel.GetGoverningResistance(el, 1, 0);
    // vRd.1 = max(vRd.c; vRd.c.min), worked out on the line before
    const double vRd1 = std::max(corbel.GetConcreteShearResistance(el), corbel.GetMinConcreteShearResistance(el));
    const double hc = corbel.GetEffectiveDepth(el);
    if (!(vRd > corbel.GetResistance(6, el, false) && corbel.ac > 0.5 * hc + 1e-9)) {
      const char* sign = vRd <= vRd1 ? " \u2264 " : " &gt; ";
      EXPECT_TRUE(Has(page, "v<sub>Rd.1</sub> = max(v<sub>Rd.c</sub>; v<sub>Rd.c.min</sub>) = max(" +
                                Fmt(corbel.GetConcreteShearResistance(el), 2) + "; " +
                                Fmt(corbel.GetMinConcreteShearResistance(el), 2) + ") = " + Fmt(vRd1, 2) + " kN/m; "));
      const std::string line = std::string("v<sub>Rd</sub>") + sign + "v<sub>Rd.1</sub>: " + Fmt(vRd, 2) + sign + Fmt(vRd1, 2);
      EXPECT_TRUE(Has(page, line)) << line;
      ++compared;
    }
    EXPECT_FALSE(Has(page, "?; "));
  }
  EXPECT_GT(compared, 0);
}


// Slab–slab d and f, C20/25, B2 400 mm, vEd 120 kN/m, T23 110-14-20 (Ø14/200) with h 250 mm
// and ls 530 mm: each lap row prints the lap the resistance takes and the product it uses,
// without shear reinforcement and with each kind of it (one set of lap terms for every form).
// By hand (EN 1992-1-1, 8.7.3): F = 347.83 · 7.6969 cm²/m · 10⁻¹ = 267.72 kN/m;
//   d: B2 − cv2 > 0.3 m, poor bond: l0 = 14/4 · 347.83/(0.7 · 2.3209) = 749.3 mm, l0,min =
//      0.3 · 14/4 · 434.78/(0.7 · 2.3209) = 281.0 mm; member 1: h 250 < l0,min, no lap, vRd.h = 0;
//      member 2: 530/749.3 = 0.707; stacked boxes 30 mm from the faces: d = 320.5 mm, z =
//      min(320.5 − 65 + 30, 0.9 d) = 285.5 mm
//   f: good bond: l0 = 14/4 · 347.83/2.3209 = 524.5 mm; member 1: 250/524.5 = 0.477; member 2:
//      530 > 524.5, 1; d = min(400 − 12.5 − 7 − 30, 400 − 35 − 7) = 350.5 mm, z = 285.5 mm
// Both laps carry the bar force shifted by a_l: without shear reinforcement a_l = d, z/a_l =
// 0.891 in d (vRd.ls = 0.891 · 0.707 · 267.72 = 168.68) and 0.815 in f (vRd.h = 0.815 · 0.477 ·
// 267.72 = 103.94, vRd.ls = 218.07); with a kind the z/a_l of what its design laid.
TEST_F(ReportWriterTest, SlabSlabLapRowsPrintTheLapsTheResistanceTakes) {
  struct Case {
    const char* name;
    JointSystemCode system;
    const char* l0;
    double red1, red2, plainShift;
    const char *vRdhPlain, *vRdlsPlain;
  };
  const Case cases[] = {
      {"d", kSSD, "749.3", 0.0, 0.707306, 0.890796, "0.00", "168.68"},
      {"f", kSSF, "524.5", 0.476622, 1.0, 0.814551, "103.94", "218.07"},
  };
  const Montak* element = theDesignContext().FindElementByName("T23 110-14-20", 23);
  ASSERT_NE(element, nullptr);
  for (const Case& c : cases) {
    for (int kind = kShearReinfNone; kind <= kShearReinfQsr; ++kind) {
      SCOPED_TRACE(std::string(c.name) + " shear kind " + std::to_string(kind));
      std::unique_ptr<CJoint> joint = Joint(c.system, 120.0, kind);
      joint->B2 = 0.4;
      joint->Element = *element;
      joint->SetElementName(element->GetName());
      joint->selds = element->ds;
      joint->sele = element->e;
      joint->Element.hist = 0.25;
      joint->Element.lueist = 0.53;
      joint->Design();
      const CJoint& j = *joint;
      const double shift = j.GetShearShift(&j.Element).Ratio();
      if (kind == kShearReinfNone) {
        EXPECT_NEAR(shift, c.plainShift, 1e-6);
      }
      const double vRdh = shift * c.red1 * 267.718, vRdls = shift * c.red2 * 267.718;
      const std::string vRdhText = kind == kShearReinfNone ? c.vRdhPlain : Fmt(vRdh, 2);
      const std::string vRdlsText = kind == kShearReinfNone ? c.vRdlsPlain : Fmt(vRdls, 2);
      EXPECT_NEAR(j.GetAnchorageResistance(&j.Element), vRdh, 0.01);
      EXPECT_NEAR(j.GetLapResistance(&j.Element), vRdls, 0.01);
      const double vRd = j.GetGoverningResistance(&j.Element, 1, 0);
      EXPECT_LE(vRd, vRdh + 0.005);
      report.ProtocolType = Protocol::kFullForm;
      const std::string page = Report(*joint);
      std::size_t laps = 0;  // the l0 of both laps
      for (std::size_t at = page.find(") = " + std::string(c.l0) + " mm; "); at != std::string::npos;
           at = page.find(") = " + std::string(c.l0) + " mm; ", at + 1))
        ++laps;
      EXPECT_EQ(laps, 2u);
      // member 1's lap runs over h, and each number of l0 is what its symbol is: in poor bond
      // 0.7 · fbd with fbd of good bond (l0 = 3.5 · 347.83 / (0.7 · 2.32) = 749.3 mm)
      EXPECT_TRUE(Has(page, c.system == kSSD ? "(347.83/(0.7\u20222.32)) = 749.3 mm; "
                                                   : "(347.83/2.32) = 524.5 mm; "));
      EXPECT_FALSE(Has(page, "*d<sub>s</sub>") || Has(page, "10<sup>3</sup>*"));
      // l0,min in the lap's own bond beside each lap
      EXPECT_TRUE(Has(page, c.system == kSSD ? "(434.78/(0.7\u20222.32)); 210.00; 200) = 281.0 mm; "
                                                   : "(434.78/2.32); 210.00; 200) = 210.0 mm; "));
      const std::string product = "<b>v<sub>Rd.h</sub> = </b>" + Fmt(shift * 267.718, 2) + "\u2022" +
                                  (c.red1 > 0.0 ? Fmt(c.red1, 3) : "0.000") + "=<b>" + vRdhText + " kN/m </b>";
      EXPECT_TRUE(Has(page, product)) << product;
      const std::string member1 = c.red1 > 0.0 ? "h=250.0 mm; " + theApp().GetText(77, 0) + " red<sub>l0.1</sub> = min(1; h/l<sub>0</sub>) = " +
                                                     Fmt(c.red1, 3) + "; <br />"
                                               : "h=250.0 mm; &lt; l<sub>0.min</sub> = 281.0 mm; ";
      EXPECT_TRUE(Has(page, member1)) << member1;
      EXPECT_TRUE(Has(page, "=<b>" + vRdlsText + " kN/m </b>")) << vRdlsText;
      if (kind == kShearReinfNone) {
        EXPECT_TRUE(Has(page, "120.000 / " + Fmt(vRd, 3) + " = <b>"));
      }
      report.ProtocolType = Protocol::kShortForm;
      const std::string brief = Report(*joint);
      const std::string short1 = theApp().GetText(195, 0) + "&#160;1: l<sub>0</sub> = " + c.l0 + " mm; h=250.0 mm; ";
      EXPECT_TRUE(Has(brief, short1 + (c.red1 > 0.0 ? "" : "&lt; l<sub>0.min</sub> = 281.0 mm; ") + "v<sub>Rd.h</sub> = " +
                                 vRdhText))
          << short1;
      EXPECT_TRUE(Has(brief, "2: l<sub>0</sub> = " + std::string(c.l0) + " mm; l<sub>s</sub>=530.0 mm; v<sub>Rd.ls</sub> = " +
                                 vRdlsText));
      EXPECT_FALSE(Has(brief, "l<sub>bd</sub>"));
    }
  }
}

// The corbel of C50/60 with bars Ø10 at 150 mm and its default geometry (lc 230, ac 135,
// al 50, cvr 35 mm). By hand: fbd = 2.25 · 0.7 · 0.3 · 50^(2/3) / 1.5 = 4.275 N/mm²,
// lb,rqd = 10/4 · 347.83/4.275 = 203.4 mm; lbd = 0.7 · 2/3 · 203.4 = 94.9 mm < lb,min =
// max(0.3 · 0.7 · 10/4 · 434.78/4.275, 10 · 10) = 100 mm (DIN EN 1992-1-1/NA, 8.4.4 (1)).
// The bars end lb = 230 − 135 + 25 − 35 = 85 mm beyond the load, short of lb,min: they
// anchor nothing (not 85/100 of F = 182.12 kN/m), zRd.lb = 182.12 · 0 = 0 and the check
// fails. The page names that one lb,min and no other; the element's eccentricity and hc
// (B2 − p3) stand by their own names in each language.
TEST_F(ReportWriterTest, CorbelAnchorageBelowItsMinimumAnchorsNothing) {
  project.ConcreteName = "C50/60";
  std::unique_ptr<CJoint> joint = MakeJointOfSystem(kCOR);
  CJointCOR& corbel = *joint->GetCorbel();
  corbel.SetProject(&project);
  corbel.vz = 20.0;
  corbel.selds = corbel.Element.ds = 0.010;
  corbel.sele = corbel.Element.e = 0.15;
  // The element choice takes no element that anchors nothing: chosen at lc 250 mm, then the
  // corbel given its default length back.
  corbel.lc = 0.25;
  corbel.SelectElement(0, 1, 1);
  corbel.lc = 0.23;
  corbel.Element = corbel.WithCorbelLengths(corbel.Element);
  const Montak* el = &corbel.Element;
  ASSERT_DOUBLE_EQ(el->ds, 0.010);
  ASSERT_DOUBLE_EQ(el->e, 0.15);
  EXPECT_DOUBLE_EQ(corbel.GetAnchorageResistance(el), 0.0);
  EXPECT_DOUBLE_EQ(corbel.GetGoverningResistance(el, 1, 0), 0.0);
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    const char sep = language == 0 ? '.' : ',';
    const std::string page = Report(corbel, language);
    EXPECT_TRUE(Has(page, "=" + Fmt(94.9, 1, sep) + " mm &lt; l<sub>b.min</sub>")) << page;
    EXPECT_TRUE(Has(page, "l<sub>b</sub>=" + Fmt(85.0, 1, sep) + " mm; &lt; l<sub>b.min</sub> = " + Fmt(100.0, 1, sep) +
                              " mm; "));
    EXPECT_TRUE(Has(page, "z<sub>Rd.lb</sub> = </b>" + Fmt(182.12, 2, sep) + "\u2022" + Fmt(0.0, 3, sep) + " = <b>" +
                              Fmt(0.0, 2, sep) + "</b>"));
    EXPECT_FALSE(Has(page, "l<sub>b.min</sub> = max["));
    EXPECT_TRUE(Has(page, Fmt(20.0, 3, sep) + " / " + Fmt(0.0, 3, sep) + " = <b>&#8734; >"));
    // the two heights by their names
    EXPECT_FALSE(Has(page, "hc = "));
    EXPECT_TRUE(Has(page, "; " + theApp().GetText(290, language) + " = "));
    EXPECT_TRUE(Has(page, "h<sub>c</sub> = " + Fmt(corbel.GetEffectiveDepth(el) * 1000.0, 1, sep) + " mm (" +
                              theApp().GetText(291, language) + ")"));
    EXPECT_FALSE(Has(page, "= -"));
    EXPECT_FALSE(Has(page, "=-"));
  }
}

// Wall–slab c and wall–wall a with Ø12 bars at 150 mm in an element of h 100 mm (C20/25):
// fbd = 2.32094, fyd = 434.783, fyd.red = 347.826 N/mm², as = 7.53982 cm²/m, F = 262.25 kN/m.
// c (α1 0.7): lb,min = max(0.3·0.7·3·434.783/2.32094 = 118.0, 10 ds = 120) = 120 mm > lb = h
// = 100 mm; a (α1 1.0): lb,min = max(0.3·3·434.783/2.32094 = 168.6, 120) = 168.6 mm > lb = h − t
// = 70 mm. An anchorage below lb,min anchors nothing (DIN EN 1992-1-1/NA, 8.4.4 (1)): red = 0,
// c: vRd.h = 0.9·262.25·0 = 0 (pro rata 0.9·262.25·100/209.8 = 112.50); a (bi 85 mm, ρ = 2·7.54/
// 850 = 0.017741, steel term 0.017741·347.826·1.2·0.9 = 6.664): the interface keeps its
// cohesion, vRd.h = (0.5·0.876799 + 6.664·0)·85 = 37.26 (pro rata 6.664·70/449.6 → 125.46).
// The short form of c prints lb in the report's precision (2).
TEST_F(ReportWriterTest, AnchorageBelowItsMinimumAnchorsNothing) {
  struct Case {
    const char* name;
    JointSystemCode system;
    double lb, lbMin, vRdh;
  };
  const Case cases[] = {
      {"c", kWSC, 100.0, 120.0, 0.0},
      {"a", kWWA, 70.0, 168.6, 37.26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CJoint> joint = Joint(c.system);
    joint->selds = joint->Element.ds = 0.012;
    joint->sele = joint->Element.e = 0.15;
    joint->Element.hist = 0.1;
    const Montak* el = &joint->Element;
    EXPECT_NEAR(joint->GetAnchorageResistance(el), c.vRdh, 0.005);
    for (int form : {Protocol::kFullForm, Protocol::kShortForm}) {
      SCOPED_TRACE(form);
      report.ProtocolType = form;
      const bool brief = form == Protocol::kShortForm;
      const std::string page = Report(*joint);
      const std::string below = std::string(brief && c.system == kWWA ? " = " : "=") +
                                Fmt(c.lb, 1) + " mm; &lt; l<sub>b.min</sub> = " +
                                Fmt(c.lbMin, 1) + " mm; ";
      EXPECT_TRUE(Has(page, "l<sub>b</sub>" + below)) << page;
      EXPECT_TRUE(Has(page, "v<sub>Rd.h</sub> = " + Fmt(c.vRdh, 2) + " kN/m") ||
                  Has(page, "=<b>" + Fmt(c.vRdh, 2) + "</b> kN/m") || Has(page, " = <b>" + Fmt(c.vRdh, 2) + " kN/m"))
          << page;
      if (form == Protocol::kFullForm) {
        EXPECT_TRUE(Has(page, "red<sub>lb</sub> = " + Fmt(0.0, 4) + "; ") || Has(page, "red<sub>lb</sub> =" + Fmt(0.0, 3) + "; "))
            << page;
        EXPECT_TRUE(Has(page, "\u2022" + Fmt(0.0, 3) + (c.system == kWWA ? ")\u2022" : " = <b>")));
      }
    }
  }
}

}  // namespace
