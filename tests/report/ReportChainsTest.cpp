// Every chain the reports print multiplies out: the pages of every system, without and with
// shear reinforcement, in both forms, three languages and precisions 0 and 2, over a few
// concrete classes, thicknesses and loads (designs that pass and designs that fail), read by
// check_report_chains.py, which works out each printed chain and comparison again from the
// printed numbers. Every form of every page also shows the joint's verdict: its loads, the
// utilisation of each check that decides it with its mark, and the verdict itself, whose
// row names the failed checks the result list names, in its order; the full form with its
// sections switched off still states the loads and the verdict and names what it leaves out
// (verdicts.tsv, read by the checker with html5lib). The checker also reads every page's
// labels (report_labels.py): each symbol a line substitutes carries the value the page names
// it by and is defined on the page, one symbol one value on a page (named or substituted),
// the corbel's tie force at the load, z and cot θ_QSR by the rule they follow, and the short
// form's values those of its full form. A seeded sweep of random designs of every system is
// read by the same checker.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ReportFixture.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/SystemPageRules.h"
#include "model/DesignContext.h"
#include "model/ElementVerdict.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "report/ReportContext.h"
#include "report/ReportStream.h"
#include "RequiredJoint.h"

namespace {

std::string VerdictShown(const std::string& page, const CJoint& joint, int language);

// The full form's section switches of a page: a name, the switches left on, and the language
// texts of the sections they leave out (in report order), as the line of the page names them.
struct Switches {
  const char* name;
  bool image, inputData, materialData, check, billOfMaterials;
  const char* leftOut;
};
constexpr Switches kAllSections{"", true, true, true, true, true, ""};
constexpr Switches kSectionsLeftOut[] = {
    {"-none", false, false, false, false, false, "350,62,64,67,88"},
    {"-nocheck", true, true, true, false, true, "67"},
    {"-noinput", true, false, true, true, true, "62"},
};

class ReportChainsTest : public ReportFixture {
protected:
  void SetSwitches(const Switches& on) {
    report.Image = on.image;
    report.InputData = on.inputData;
    report.MaterialData = on.materialData;
    report.MONTAKElements = on.check;
    report.BillOfMaterials = on.billOfMaterials;
  }

  // Writes the joint's page in the form, precision, language and switches as pages/<page>.htm
  // and its line of verdicts.tsv: the page, the result list's text of the joint's verdict in
  // the interface of the page's language (what the page's verdict row must name), whether the
  // joint carries a load (the page states it), and the texts of the sections left out.
  std::string WritePage(CJoint& joint, const std::filesystem::path& pages, const std::string& page, int form,
                        int precision, int language, const Switches& switches) {
    report.ProtocolType = form;
    report.Precision = precision;
    SetSwitches(switches);
    const std::string text = Report(joint, language);
    SetSwitches(kAllSections);
    std::ofstream(pages / (page + ".htm"), std::ios::binary) << text;
    DesignContext& context = theDesignContext();
    const int interfaceLanguage = context.GuiLanguage;
    const char separator = context.DecimalSeparator;
    context.GuiLanguage = language;
    context.DecimalSeparator = language == 0 ? '.' : ',';
    const std::string list = VerdictText(JudgeElement(joint, joint.Element));
    context.GuiLanguage = interfaceLanguage;
    context.DecimalSeparator = separator;
    std::ofstream(pages / "verdicts.tsv", std::ios::binary | std::ios::app)
        << page << "\t" << list << "\t" << (joint.GetDesignShearForce() > 1e-5 ? 1 : 0) << "\t"
        << (form == Protocol::kFullForm ? switches.leftOut : "") << "\n";
    return text;
  }

  // The joint's pages in both forms, precisions 0 and 2 and the three languages, named
  // "<name>-full-p0-en.htm" and so on, and its full form with sections left out, one set of
  // switches in each language ("<name>-none-p2-en.htm", "-nocheck-p2-de", "-noinput-p2-hr");
  // written counts them.
  void WritePages(CJoint& joint, const std::filesystem::path& pages, const std::string& name, int& written,
                  int& hidden) {
    const char* const languages[] = {"en", "de", "hr"};
    for (const int form : {Protocol::kFullForm, Protocol::kShortForm}) {
      for (const int precision : {0, 2}) {
        for (int language = 0; language < 3; ++language) {
          const std::string page = name + (form == Protocol::kFullForm ? "-full" : "-short") + "-p" +
                                   std::to_string(precision) + "-" + languages[language];
          const std::string text = WritePage(joint, pages, page, form, precision, language, kAllSections);
          ++written;
          if (precision == 0) {
            const std::string missing = VerdictShown(text, joint, language);
            EXPECT_EQ(missing, "") << page;
            if (!missing.empty()) ++hidden;
          }
        }
      }
    }
    for (int language = 0; language < 3; ++language) {
      const Switches& switches = kSectionsLeftOut[language];
      WritePage(joint, pages, name + switches.name + "-p2-" + languages[language], Protocol::kFullForm, 2, language,
                switches);
      ++written;
    }
  }

  // Runs the chain checker over the pages of folder: its exit status and what it printed.
  std::pair<int, std::string> CheckChains(const std::filesystem::path& pages) {
    const std::string command = std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                                "/tests/report/check_report_chains.py \"" + pages.string() + "\" 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "checker not started"};
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return {::pclose(pipe), output};
  }
};

// A few designs per system: the concrete class, member 2's thickness (0: the system's own),
// the shear force, the moment and the normal force (d, e and f only: a moment joint) and an
// element of the slab–slab systems (only they get the design; none: the system's first).
struct Design {
  const char* name;
  const char* concrete;
  double B2, vEd, my, nx;
  const char* slabSlabElement;
};
constexpr Design kDesigns[] = {
    {"low", "C20/25", 0.0, 20.0, 0.0, 0.0, nullptr},
    {"mid", "C30/37", 0.25, 90.0, 10.0, 0.0, nullptr},
    {"high", "C50/60", 0.30, 400.0, 25.0, 0.0, nullptr},
    {"thin", "C25/30", 0.10, 120.0, 0.0, 0.0, nullptr},
    // a lap in member 1 shorter than l0
    {"lap", "C20/25", 0.40, 120.0, 0.0, 0.0, "T23 110-14-20"},
    // joints that fail: wall–wall b's vRd is 580.56 below 700, and d's moment resistance is
    // far below 40 kNm/m
    {"fail", "C30/37", 0.0, 700.0, 0.0, 0.0, nullptr},
    {"moment", "C30/37", 0.0, 20.0, 40.0, 0.0, nullptr},
    // a moment with a normal force (tension), which the bending design takes
    {"momentnx", "C30/37", 0.25, 90.0, 10.0, -60.0, nullptr},
    // a thick member: the elements of c, d and e do not fit it, and their limit is printed
    // with the language's separator
    {"b500", "C30/37", 0.50, 100.0, 0.0, 0.0, nullptr},
    // members where no shear reinforcement can be laid: QSR elements at 90 kN/m in c to f
    // (the corbel's 38.70 fails 90 too), in a member of 160 mm, and at 500 kN/m in 500 mm
    {"fail90", "C30/37", 0.0, 90.0, 0.0, 0.0, nullptr},
    {"b160", "C30/37", 0.16, 150.0, 0.0, 0.0, nullptr},
    {"b500high", "C30/37", 0.50, 500.0, 0.0, 0.0, nullptr},
};

// The joints of each design: without and with shear reinforcement (bars, a given asw, asw
// for the maximum resistance, QSR elements) where the system takes it, and the corbel also
// with the slab on the left and with bars bent at 4 ds (the hook row of its anchorage).
struct JointForm {
  const char* name;
  int shearKind;
  bool corbelOnly, slabLeft, bentAt4ds;
};
constexpr JointForm kJointForms[] = {
    {"shear0", kShearReinfNone, false, false, false},
    {"shear1", kShearReinfBars, false, false, false},
    {"shear2", kShearReinfGivenAsw, false, false, false},
    {"shear3", kShearReinfForMaxResistance, false, false, false},
    {"shear4", kShearReinfQsr, false, false, false},
    {"slableft", kShearReinfNone, true, true, false},
    {"4ds", kShearReinfNone, true, false, true},
    // an older file's corbel with the slab on the left whose hidden 4 ds box stayed set: the
    // element laps, in the check as on the page
    {"slableft4ds", kShearReinfNone, true, true, true},
};

// Designs of the rules a verdict follows (EN 1992-1-1 with DIN EN 1992-1-1/NA), each at the
// load where the rule decides: the system, concrete, member 2's thickness, vEd, my, nx, the
// element with its h and ls (0: as the element has them), the shear kind, and whether the
// checks of the verdict pass (the fit aside). Their pages are written with the others.
struct CodeRuleDesign {
  const char* name;
  JointSystemCode system;
  const char* concrete;
  double B2, vEd, my, nx;
  const char* element;
  double h, ls;
  int shearKind;
  bool passes;
  bool slabLeft = false;
  double hook = 0.0;  // the element's hook v (0: as the element has it)
  double asw = 0.0;   // the given asw, m²/m (0: the joint's)
  bool bentAt4ds = false;  // the corbel's 4 ds box, set (hidden with the slab on the left)
};
const CodeRuleDesign kCodeRuleDesigns[] = {
    // One vRd,c per joint: f, C20/25, B2 400, T23 085-14-20, h 250, vEd 120 fails without
    // shear reinforcement (vRd,c 65.34 with 2c = c/0.5); with a shear kind chosen the design
    // lays reinforcement, and the joint resists with what is laid
    {"onevrdc0", JointSystemCode::kSlabSlabF, "C20/25", 0.40, 120.0, 0.0, 0.0, "T23 085-14-20", 0.25, 0.0,
     kShearReinfNone, false},
    {"onevrdc4", JointSystemCode::kSlabSlabF, "C20/25", 0.40, 120.0, 0.0, 0.0, "T23 085-14-20", 0.25, 0.0,
     kShearReinfQsr, true},
    {"onevrdc1", JointSystemCode::kSlabSlabF, "C20/25", 0.40, 120.0, 0.0, 0.0, "T23 085-14-20", 0.25, 0.0,
     kShearReinfBars, true},
    // Laps shorter than l0,min: d and f over h 150, e and b over ls 150
    {"lapd", JointSystemCode::kSlabSlabD, "C30/37", 0.25, 50.0, 0.0, 0.0, "T26 110-12-15", 0.15, 0.0,
     kShearReinfNone, false},
    {"lapf", JointSystemCode::kSlabSlabF, "C30/37", 0.25, 50.0, 0.0, 0.0, "T23 110-12-15", 0.15, 0.0,
     kShearReinfNone, false},
    {"lape", JointSystemCode::kWallSlabE, "C20/25", 0.0, 30.0, 0.0, 0.0, nullptr, 0.0, 0.15, kShearReinfNone, false},
    {"lapb", JointSystemCode::kWallWallB, "C20/25", 0.0, 100.0, 0.0, 0.0, nullptr, 0.0, 0.15, kShearReinfNone, false},
    // One surface class: b, C30/37, B2 250, T23 085-14-10, h 250, vEd 570 with c 0.40
    {"rough", JointSystemCode::kWallWallB, "C30/37", 0.25, 570.0, 0.0, 0.0, "T23 085-14-10", 0.25, 0.0,
     kShearReinfNone, false},
    // The shift of the shear in e as in c: e, B2 250, h 120, vEd 62, z/a_l = z/d (a_l = d)
    {"shift", JointSystemCode::kWallSlabE, "C20/25", 0.25, 62.0, 0.0, 0.0, nullptr, 0.12, 0.0, kShearReinfNone, false},
    // The shift by what is laid where: c with QSR elements chosen where the concrete carries 150
    // but the bars with a_l = d only 0.9·0.5666·182.12 = 92.87 (1.62 while none was laid): the
    // design lays QSR elements for the anchorage, their shift carries it (0.87). Anchored in the
    // wall, α5 = 2/3: lbd = 1.0·2/3·0.0025·347.826/3.041291 = 0.190613, r = 0.108/0.190613 =
    // 0.5666, vRd.h = 1.671·0.5666·182.12 = 172.4 (z/a_l of the QSR's truss 1.671): 0.87 ✔
    {"shiftwall", JointSystemCode::kWallSlabC, "C30/37", 0.385, 150.0, 0.0, 0.0, "T23 110-10-15", 0.108, 0.453,
     kShearReinfQsr, true, false},
    // The same with the slab on both sides: h anchors in the slab beyond the wall, no support
    // pressure across the bars, α5 = 1.0 (EN 1992-1-1 Table 8.2): lbd = 0.285919, r = 0.108/
    // 0.285919 = 0.37773, vRd.h = 1.671·0.37773·182.12 = 114.9: 1.31 ✘; even a truss at
    // cot θ = 1 (z/a_l = 2) carries only 2·0.37773·182.12 = 137.6 < 150
    {"shiftnone", JointSystemCode::kWallSlabC, "C30/37", 0.385, 150.0, 0.0, 0.0, "T23 110-10-15", 0.108, 0.453,
     kShearReinfQsr, false, true},
    // QSR elements laid in e: a_l = z·cot θ/2 with their cot θ 1.32, not z/2: 1.14 (0.99 with 2.0)
    {"shiftqsr", JointSystemCode::kWallSlabE, "C20/25", 0.25, 115.0, 0.0, 0.0, nullptr, 0.12, 0.0, kShearReinfQsr,
     false},
    // f without shear reinforcement: a_l = d as in c and e: vRd.h = vRd.ls = 0.9·69.93 = 62.94
    // against 69.4 (1.0 gave 69.93, 0.996)
    {"shiftf", JointSystemCode::kSlabSlabF, "C35/45", 0.31, 69.4, 0.0, 0.0, "T23 110-08-25", 0.0, 0.0,
     kShearReinfNone, false},
    // The lap over ls in c carries the shifted bar force: B2 360, Ø12/250, h 158, ls 259,
    // vEd 116.9: 106.90 (1.09), unshifted 118.78 (0.98)
    {"shiftlap", JointSystemCode::kWallSlabC, "C30/37", 0.36, 116.9, 0.0, 0.0, "T23 110-12-25", 0.158, 0.259,
     kShearReinfNone, false},
    // l0,min in the bond the lap lies in: d, B2 400 (poor bond), Ø12/100, h 300 < l0,min 337
    {"lapminpoor", JointSystemCode::kSlabSlabD, "C20/25", 0.40, 100.0, 0.0, 0.0, "T23 110-12-10", 0.30, 0.0,
     kShearReinfNone, false},
    // The corbel's lap below l0,min: Ø8/250 ending in a hook of 150 < l0,min 200: no lap
    {"corbellap", JointSystemCode::kCorbel, "C30/37", 0.0, 30.0, 0.0, 0.0, nullptr, 0.0, 0.0, kShearReinfNone, false,
     false, 0.15},
    // The corbel with the slab on the left laps whatever the hidden 4 ds box of an older file
    // holds: C12/15 (fbd = 2.25·1.1/1.5 = 1.65), T35 285-10-15, l0 = 1.0·10/4·(347.83/1.65) =
    // 527 mm over ls 390 mm: red = 0.741 and zRd.ls = 182.12·0.741 = 134.9 kN/m (the loops'
    // anchorage, lbd = 0.7·2/3·527 = 246 mm within 390, gave 182.12, and the page read
    // "182.12•0.741 = 182.12"); its bars anchor too short in the corbel (lb 85 < lb,min 138 mm):
    // it fails
    {"corbelslableft4ds", JointSystemCode::kCorbel, "C12/15", 0.0, 30.0, 0.0, 0.0, "T35 285-10-15", 0.0, 0.0,
     kShearReinfNone, false, true, 0.0, 0.0, true},
    // σcp = NEd/Ac: c, B2 250, T11 110-12-10, h 400, ls 600, nx 598, vEd 150: σcp = 2.39,
    // vRd,c 135.48, 1.11 (nx/d gave 3.40, 155.02, 0.97)
    {"sigmacp", JointSystemCode::kWallSlabC, "C30/37", 0.25, 150.0, 0.0, 598.0, "T11 110-12-10", 0.40, 0.60,
     kShearReinfNone, false},
    // Tension across b on the rows' bars: b defaults, nx −50, vEd 210
    {"tensionb", JointSystemCode::kWallWallB, "C20/25", 0.0, 210.0, 0.0, -50.0, nullptr, 0.0, 0.0, kShearReinfNone,
     false},
    // No resistance below 0: a with Ø14 anchored 130 mm (below lb,min 140) and 50 kN/m of tension
    {"zero", JointSystemCode::kWallWallA, "C30/37", 0.0, 20.0, 0.0, -50.0, "T26 110-14-15", 0.16, 0.0,
     kShearReinfNone, false},
    // Bending and shear on the same bars: d, C30/37, B2 250, T26 110-12-15, h 250, vEd 50, my 14:
    // shear and moment pass, the bars' tension 161.4 + 50/0.9 = 216.9 against 191.09 fails (1.14)
    {"tension", JointSystemCode::kSlabSlabD, "C30/37", 0.25, 50.0, 14.0, 0.0, "T26 110-12-15", 0.25, 0.0,
     kShearReinfNone, false},
    // Joints at their defaults where the bars' tension alone fails or fails with the moment:
    // e with my 7 and vEd 50, f with my 12 and vEd 25
    {"tensione", JointSystemCode::kWallSlabE, "C20/25", 0.0, 50.0, 7.0, 0.0, nullptr, 0.0, 0.0, kShearReinfNone, false},
    {"tensionf", JointSystemCode::kSlabSlabF, "C20/25", 0.0, 25.0, 12.0, 0.0, nullptr, 0.0, 0.0, kShearReinfNone, false},
    // A given asw below ρw,min is no shear reinforcement: f, C45/55, B2 404, T23 060-08-25, h 253,
    // asw 5.82 < 7.29 cm²/m, vEd 66: a_l = d, vRd.h = 0.818·69.93 = 57.22, 1.15 (0.89 with its truss)
    {"aswmin", JointSystemCode::kSlabSlabF, "C45/55", 0.404, 66.0, 0.0, 0.0, "T23 060-08-25", 0.253, 0.0,
     kShearReinfGivenAsw, false, false, 0.0, 5.82e-4},
    // The anchorage in the bond of the slab it lies in: e with the slab on both sides, C20/25,
    // B2 338, T24 085-14-15, h 167, vEd 81.8: poor bond, lb,min 196.7 > 167: no anchorage
    {"bondanchor", JointSystemCode::kWallSlabE, "C20/25", 0.338, 81.8, 0.0, 0.0, "T24 085-14-15", 0.167, 0.0,
     kShearReinfNone, false, true},
    // A chosen design lays what the bars need: c, C30/37, B2 250, T11 135-08-15, bars, vEd 80 at
    // vRd,c (95.43) but above what the bars carry with a_l = d (73.51): bars laid, 0.84
    {"laidforbars", JointSystemCode::kWallSlabC, "C30/37", 0.25, 80.0, 0.0, 0.0, "T11 135-08-15", 0.0, 0.0,
     kShearReinfBars, true},
    // vRd,c carries what it carries: c, C25/30, B2 150, T11 110-14-10, vEd 70 above 0.3 vRd,max
    // (68.53) within vRd,c (71.08), bars or QSR chosen: nothing laid, 0.98 (vRd was 0)
    {"concretebars", JointSystemCode::kWallSlabC, "C25/30", 0.15, 70.0, 0.0, 0.0, "T11 110-14-10", 0.0, 0.0,
     kShearReinfBars, true},
    {"concreteqsr", JointSystemCode::kWallSlabC, "C25/30", 0.15, 70.0, 0.0, 0.0, "T11 110-14-10", 0.0, 0.0,
     kShearReinfQsr, true},
    // The tension across the joint and the shear's bar force are one force, F_E = |vEd|·a_l/z +
    // N_Ed (EN 1992-1-1, Eq. (9.3)), without a moment: C30/37, B2 250, Ø12/150, the shear bars
    // designed for vEd 60 (z/a_l = 2), the tension at nx.Ed.min = −r·F: d over h 250 r = 0.7286,
    // (30 + 191.09)/191.09 = 1.16; c over h 185 r = 1, (30 + 262.25)/262.25 = 1.11; e over h 185
    // r = 0.7703, (30 + 202.01)/202.01 = 1.15; f as d, 1.16; e with QSR elements for vEd 150
    // (z/a_l = 1.4683) over h 120 (r = 0.4996) and nx −120: (102.16 + 120)/131.03 = 1.70
    {"tensionnxd", JointSystemCode::kSlabSlabD, "C30/37", 0.25, 60.0, 0.0, -191.089, "T26 110-12-15", 0.25, 0.0,
     kShearReinfBars, false},
    {"tensionnxc", JointSystemCode::kWallSlabC, "C30/37", 0.25, 60.0, 0.0, -262.254, "T11 110-12-15", 0.185, 0.0,
     kShearReinfBars, false},
    {"tensionnxe", JointSystemCode::kWallSlabE, "C30/37", 0.25, 60.0, 0.0, -202.008, "T11 110-12-15", 0.185, 0.0,
     kShearReinfBars, false},
    {"tensionnxf", JointSystemCode::kSlabSlabF, "C30/37", 0.25, 60.0, 0.0, -191.089, "T23 085-12-15", 0.25, 0.0,
     kShearReinfBars, false},
    {"tensionnxqsr", JointSystemCode::kWallSlabE, "C30/37", 0.25, 150.0, 0.0, -120.0, "T11 110-12-15", 0.12, 0.0,
     kShearReinfQsr, false},
    // No cohesion under tension in any interface: b, C45/55, B2 347, T23 085-14-25, ls 150
    // (below l0,min 210: no lap), nx −0.002, vEd 65.3: no resistance (it passed 0.76 on the
    // smooth interface's cohesion)
    {"cohesionb", JointSystemCode::kWallWallB, "C45/55", 0.347, 65.3, 0.0, -0.002, "T23 085-14-25", 0.0, 0.15,
     kShearReinfNone, false},
};

// What every form of a page must show of its joint's verdict: the loads, the utilisation of
// each check that decides it with its mark, and the verdict itself. Empty when it does.
std::string VerdictShown(const std::string& page, const CJoint& joint, int language) {
  const ElementVerdict verdict = JudgeElement(joint, joint.Element);
  std::string missing;
  const auto need = [&](bool shown, const std::string& what) {
    if (!shown) missing += (missing.empty() ? "" : ", ") + what;
  };
  if (joint.GetDesignShearForce() > 1e-5)
    need(page.find("<b>" + theApp().GetText(250, language) + ":</b> v<sub>Ed</sub> = ") != std::string::npos, "loads");
  if (std::fabs(joint.my) > 1e-5 && joint.IsMomentJoint(&joint.Element))
    need(page.find("m<sub>y.Ed</sub> = ") != std::string::npos, "my.Ed among the loads");
  for (const ElementCheck& check : verdict.checks) {
    const char* label = check.kind == ElementCheckKind::kShear        ? "v<sub>Ed</sub> / v<sub>Rd</sub> = "
                        : check.kind == ElementCheckKind::kHorizontal ? "h<sub>Ed</sub> / h<sub>Rd</sub> = "
                        : check.kind == ElementCheckKind::kMoment     ? "m<sub>y.Ed</sub> / m<sub>y.Rd</sub> = "
                        : check.kind == ElementCheckKind::kTension    ? "F<sub>t.Ed</sub> / F<sub>t.Rd</sub> = "
                                                                      : nullptr;
    if (!label) continue;
    const std::size_t at = page.find(label);
    need(at != std::string::npos, check.name + " / its resistance");
    if (at == std::string::npos) continue;
    const std::size_t end = page.find("<br />", at) < page.find("</td>", at) ? page.find("<br />", at) : page.find("</td>", at);
    const std::string line = page.substr(at, end - at);
    if (verdict.Fits()) need(line.find(check.passed ? "\u2714" : "\u2718") != std::string::npos, check.name + "'s mark");
  }
  if (!verdict.Passes()) need(page.find("\u2718") != std::string::npos, "a \u2718");
  if (verdict.Fits())
    need(page.find(theApp().GetText(verdict.Passes() ? 340 : 341, language)) != std::string::npos, "the verdict");
  else
    need(page.find(theApp().GetText(112, language)) != std::string::npos, "the element's fit");
  return missing;
}

TEST_F(ReportChainsTest, EveryPrintedChainMultipliesOut) {
  const std::filesystem::path pages = folder / "chains";
  std::filesystem::create_directories(pages);
  int written = 0, hidden = 0;
  for (const Design& design : kDesigns) {
    for (const JointSystem& system : kJointSystems) {
      for (const JointForm& jointForm : kJointForms) {
        if (!system.AllowsShearKind(jointForm.shearKind) || (jointForm.corbelOnly && !system.IsCorbel()) ||
            (design.slabSlabElement && !system.IsSlabSlab()))
          continue;
        std::unique_ptr<CJoint> joint = MadeJoint(system.code);
        project.ConcreteName = design.concrete;
        joint->SetProject(&project);
        if (design.B2 > 0.0) joint->B2 = design.B2;
        joint->vz = design.vEd;
        joint->ShearReinfType = jointForm.shearKind;
        joint->SlabLeft = jointForm.slabLeft;
        if (CJointCOR* corbel = joint->GetCorbel()) corbel->b4ds = jointForm.bentAt4ds;
        joint->SelectElement(jointForm.slabLeft ? 1 : 0, -1, -1);
        if (design.slabSlabElement) {
          const Montak* element = theDesignContext().FindElementByName(design.slabSlabElement);
          ASSERT_NE(element, nullptr) << design.slabSlabElement;
          joint->Element = *element;
          joint->ElementName = element->GetName();
        }
        joint->Design();
        if (design.my != 0.0 && joint->IsMomentJoint(&joint->Element)) {
          ApplyPageEdit(*joint, joint->ShearLine, kValueMy, design.my, ReadPageValue(*joint, kValueMy));
          if (design.nx != 0.0)
            ApplyPageEdit(*joint, joint->ShearLine, kValueNx, design.nx, ReadPageValue(*joint, kValueNx));
        }
        WritePages(*joint, pages, std::string(system.key.text) + "-" + jointForm.name + "-" + design.name, written,
                   hidden);
      }
    }
  }
  for (const CodeRuleDesign& design : kCodeRuleDesigns) {
    SCOPED_TRACE(design.name);
    std::unique_ptr<CJoint> joint = MadeJoint(design.system);
    project.ConcreteName = design.concrete;
    joint->SetProject(&project);
    if (design.B2 > 0.0) joint->B2 = design.B2;
    joint->ShearLine.SetLValue(design.vEd);
    joint->vz = design.vEd;
    joint->ShearReinfType = design.shearKind;
    joint->SlabLeft = design.slabLeft;
    if (CJointCOR* corbel = joint->GetCorbel()) corbel->b4ds = design.bentAt4ds;
    joint->SelectElement(0, -1, -1);
    if (design.element) {
      const Montak* element = theDesignContext().FindElementByName(design.element);
      ASSERT_NE(element, nullptr) << design.element;
      joint->Element = *element;
      joint->ElementName = element->GetName();
    }
    if (design.h > 0.0) joint->Element.hist = design.h;
    if (design.ls > 0.0) joint->Element.lueist = design.ls;
    if (design.hook > 0.0) joint->Element.vist = design.hook;
    if (design.asw > 0.0) joint->asw = design.asw;
    joint->nx = design.nx;
    joint->Design();
    if (design.my != 0.0) ApplyPageEdit(*joint, joint->ShearLine, kValueMy, design.my, ReadPageValue(*joint, kValueMy));
    const ElementVerdict verdict = JudgeElement(*joint, joint->Element);
    ASSERT_NE(verdict.Find(ElementCheckKind::kShear), nullptr);
    bool passes = true;
    for (const ElementCheck& check : verdict.checks)
      if (check.kind != ElementCheckKind::kFit && check.kind != ElementCheckKind::kGeometry)
        passes = passes && check.passed;
    EXPECT_EQ(passes, design.passes) << verdict.Find(ElementCheckKind::kShear)->ratio;
    WritePages(*joint, pages, std::string("rule-") + design.name, written, hidden);
  }
  // Every system loaded at its resistance and a hair above it: vEd = vRd passes (1.00 ≤ 1.0),
  // vEd = 1.00005 vRd fails, and its printed numbers show the load above the resistance.
  for (const JointSystem& system : kJointSystems) {
    for (const double factor : {1.0, 1.00005}) {
      SCOPED_TRACE(std::string(system.key.text) + " at " + std::to_string(factor) + " vRd");
      std::unique_ptr<CJoint> joint = MadeJoint(system.code);
      project.ConcreteName = "C25/30";
      joint->SetProject(&project);
      joint->vz = 20.0;
      joint->SelectElement(0, -1, -1);
      joint->Design();
      const double vRd = joint->GetGoverningResistance(&joint->Element, kWithResistanceK, kRequiredReinforcement);
      joint->ShearLine.SetLValue(vRd * factor);
      joint->vz = vRd * factor;
      joint->Design();
      const ElementVerdict verdict = JudgeElement(*joint, joint->Element);
      const ElementCheck* shear = verdict.Find(ElementCheckKind::kShear);
      ASSERT_NE(shear, nullptr);
      EXPECT_NEAR(shear->ratio, factor, 1e-9);
      EXPECT_EQ(shear->passed, factor == 1.0);
      WritePages(*joint, pages, std::string("edge-") + system.key.text + (factor == 1.0 ? "-at" : "-above"), written,
                 hidden);
    }
  }
  ASSERT_GT(written, 300);
  EXPECT_EQ(hidden, 0);
  // KEEP_CHAIN_PAGES names a folder the pages are copied to, for the checker to be run on
  // them by hand.
  if (const char* keep = std::getenv("KEEP_CHAIN_PAGES"))
    std::filesystem::copy(pages, keep,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const auto [status, output] = CheckChains(pages);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find(std::to_string(written) + " pages"), std::string::npos) << output;
}

// Designs drawn at random (a fixed seed) over every system: the concrete class, member 2's
// thickness, the load, the shear kind the system allows, the slab on both sides (c, e and the
// corbel) and the corbel's 4 ds box, a moment and a normal force where the joint takes them;
// the element chosen by the program. Each is written in the full form (precision 2, English;
// precision 0, German) and the short form, and read by the same checker: every chain
// multiplies out, and one symbol carries one value on a page and is defined on it.
TEST_F(ReportChainsTest, RandomDesignsOneValuePerSymbol) {
  const std::filesystem::path pages = folder / "random";
  std::filesystem::create_directories(pages);
  std::mt19937 random(20261217);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
  const char* const concretes[] = {"C20/25", "C25/30", "C30/37", "C35/45", "C45/55", "C50/60"};
  constexpr int kDesignsPerSystem = 40;
  int written = 0;
  for (const JointSystem& system : kJointSystems) {
    for (int n = 0; n < kDesignsPerSystem; ++n) {
      std::unique_ptr<CJoint> joint = MadeJoint(system.code);
      project.ConcreteName = concretes[std::uniform_int_distribution<int>(0, 5)(random)];
      joint->SetProject(&project);
      joint->B2 = std::round(uniform(system.IsCorbel() ? 0.25 : 0.12, 0.50) * 1000.0) / 1000.0;
      const double vEd = std::round(uniform(5.0, 400.0) * 10.0) / 10.0;
      joint->ShearLine.SetLValue(vEd);
      joint->vz = vEd;
      int kind = std::uniform_int_distribution<int>(0, 4)(random);
      if (!system.AllowsShearKind(kind)) kind = kShearReinfNone;
      joint->ShearReinfType = kind;
      const bool slabSide = system.IsCorbel() || system.code == JointSystemCode::kWallSlabC ||
                            system.code == JointSystemCode::kWallSlabE;
      joint->SlabLeft = slabSide && chance(0.3);
      if (CJointCOR* corbel = joint->GetCorbel()) corbel->b4ds = chance(0.3);
      if (!system.IsCorbel() && chance(0.3)) joint->nx = std::round(uniform(-80.0, 600.0));
      joint->SelectElement(system.IsCorbel() && joint->SlabLeft ? 1 : 0, -1, -1);
      joint->Design();
      if (joint->IsMomentJoint(&joint->Element) && chance(0.4))
        ApplyPageEdit(*joint, joint->ShearLine, kValueMy, std::round(uniform(1.0, 30.0)), ReadPageValue(*joint, kValueMy));
      const std::string name = std::string("random-") + system.key.text + "-" + std::to_string(n);
      WritePage(*joint, pages, name + "-full-p2-en", Protocol::kFullForm, 2, 0, kAllSections);
      WritePage(*joint, pages, name + "-full-p0-de", Protocol::kFullForm, 0, 1, kAllSections);
      WritePage(*joint, pages, name + "-short-p2-en", Protocol::kShortForm, 2, 0, kAllSections);
      written += 3;
    }
  }
  // KEEP_CHAIN_PAGES: copied beside the other pages, into random/
  if (const char* keep = std::getenv("KEEP_CHAIN_PAGES"))
    std::filesystem::copy(pages, std::filesystem::path(keep) / "random",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const auto [status, output] = CheckChains(pages);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find(std::to_string(written) + " pages"), std::string::npos) << output;
}

}  // namespace

// Precision 0 and 1 keep three significant digits of a factor that is not whole, up to two
// decimals (0.7 · 0.67 · 8 / 4 · (347.83 / 4.57) = 71.3 needs 0.70, 0.67, 348 and 4.57: with
// "1", "1", "348" and "5" the factors give 139); precision 2 and whole numbers are as they
// were, and no number ends in its separator.
TEST(ReportStreamTest, FactorsKeepTheDigitsTheirChainNeeds) {
  struct Case {
    int precision;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, 0.7, "0.70"},      {0, 0.665, "0.67"},   {0, 4.5714, "4.57"}, {0, 11.333, "11.3"},
      {0, 347.826, "348"},   {0, 8.0, "8"},        {0, 120.0, "120"},   {0, 0.0, "0"},
      {0, -0.235, "-0.23"},  {1, 4.5714, "4.57"},  {1, 47.667, "47.7"}, {2, 0.7, "0.70"},
      {2, 347.826, "347.83"}, {2, 0.0525, "0.05"}, {3, 0.7, "0.700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.precision) + " " + c.text);
    ReportContext context;
    context.Precision = c.precision;
    ReportStream s(context);
    s.Num(c.value);
    EXPECT_EQ(s.Text(), c.text);
  }
}

// The program's formulas write their constants with the report language's separator; texts
// of the language files and names stand as they are.
TEST(ReportStreamTest, FormulaConstantsTakeTheLanguagesSeparator) {
  ReportContext german;
  german.Separator = ',';
  ReportStream s(german);
  s << "z<sub>0</sub> = d\u2022(1-0.4\u2022v<sub>Ed</sub>) = ";
  s.Fixed(218.5, 1) << "\u2022(1-0.4\u2022" << std::string("EN 1992-1-1 6.2.1");
  EXPECT_EQ(s.Text(), "z<sub>0</sub> = d\u2022(1-0,4\u2022v<sub>Ed</sub>) = 218,5\u2022(1-0,4\u2022EN 1992-1-1 6.2.1");
  ReportContext english;
  ReportStream e(english);
  e << "1-0.4\u2022";
  EXPECT_EQ(e.Text(), "1-0.4\u2022");
}

// The corbel's full form heads its utilisation once; its short form writes the four lengths
// with one decimal, as l0 and ls always were.
TEST_F(ReportChainsTest, CorbelUtilisationOnceAndLengthsAlike) {
  std::unique_ptr<CJoint> joint = MakeJointOfSystem(JointSystemCode::kCorbel);
  joint->SetProject(&project);
  joint->vz = 40.0;
  joint->SelectElement(0, -1, -1);
  joint->Design();
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    report.ProtocolType = Protocol::kFullForm;
    const std::string page = Report(*joint, language);
    const std::string heading = "<b>" + theApp().GetText(160, language) + ": </b>";
    const std::size_t first = page.find(heading);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(page.find(heading, first + 1), std::string::npos);
    EXPECT_EQ(page.find(theApp().GetText(160, language) + ":</b>"), std::string::npos);
    report.ProtocolType = Protocol::kShortForm;
    const std::string brief = Report(*joint, language);
    const char separator = language == 0 ? '.' : ',';
    for (const char* label : {"l<sub>bd</sub>=", "l<sub>b</sub>=", "l<sub>0</sub>="}) {
      SCOPED_TRACE(label);
      const std::size_t at = brief.find(label);
      ASSERT_NE(at, std::string::npos);
      const std::size_t mm = brief.find(" mm", at);
      const std::string number = brief.substr(at + std::string(label).size(), mm - at - std::string(label).size());
      ASSERT_GE(number.size(), 2u) << number;
      EXPECT_EQ(number[number.size() - 2], separator) << number;
    }
  }
}

// The short forms of a failing joint read as failing, as its full form does: wall–wall b at
// vEd 700 kN/m (vRd 580.56: 700 / 580.56 = 1.21), the corbel at 90 kN/m (vRd 38.70: 2.33
// for vEd and hEd alike) and slab–slab d with my.Ed 40 kNm/m, far above its my.Rd, each
// print the loads, the utilisation with its ✘ and the verdict that names the failing check,
// on a page an HTML5 parser reads without an error.
TEST_F(ReportChainsTest, EveryFormOfAFailingJointSaysSo) {
  struct Case {
    JointSystemCode system;
    double vEd, my;
    const char* failing;  // the verdict's name of the failing check
  };
  const Case cases[] = {
      {JointSystemCode::kWallWallB, 700.0, 0.0, "v<sub>Ed</sub>"},
      {JointSystemCode::kCorbel, 90.0, 0.0, "v<sub>Ed</sub>; h<sub>Ed</sub>"},
      {JointSystemCode::kSlabSlabD, 20.0, 40.0, "m<sub>y.Ed</sub>"},
  };
  for (const Case& k : cases) {
    std::unique_ptr<CJoint> joint = MadeJoint(k.system);
    joint->SetProject(&project);
    joint->ShearLine.SetLValue(k.vEd);
    joint->vz = k.vEd;
    joint->SelectElement(0, -1, -1);
    joint->Design();
    if (k.my != 0.0) ApplyPageEdit(*joint, joint->ShearLine, kValueMy, k.my, ReadPageValue(*joint, kValueMy));
    ASSERT_TRUE(JudgeElement(*joint, joint->Element).Fits());
    for (const int form : {Protocol::kShortForm, Protocol::kShortFormWithDrawing, Protocol::kFullForm}) {
      for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(std::string(FindJointSystem(k.system)->key.text) + " form " + std::to_string(form) +
                     " language " + std::to_string(language));
        report.ProtocolType = form;
        const std::string page = Report(*joint, language);
        EXPECT_EQ(VerdictShown(page, *joint, language), "");
        EXPECT_NE(page.find("\u2718 " + theApp().GetText(341, language) + ": " + k.failing), std::string::npos);
        EXPECT_EQ(page.find(theApp().GetText(340, language)), std::string::npos);
        // every form names the rules it applies: the caption, and in the full form of d the
        // guideline's factor c/0.5 and the values of the National Annex beside their formula
        EXPECT_NE(page.find("DIN EN 1992-1-1/NA, "), std::string::npos);
        if (form == Protocol::kFullForm && k.system == JointSystemCode::kSlabSlabD) {
          EXPECT_NE(page.find(std::string(" (c/0") + (language == 0 ? "." : ",") + "5: " + theApp().GetText(345, language) +
                              "; C<sub>Rd.c</sub> = 0"),
                    std::string::npos);
          EXPECT_NE(page.find("&#945;<sub>6</sub>: DIN EN 1992-1-1/NA)"), std::string::npos);
        }
        const std::string verdict = Html5libVerdict(page, "failing.htm");
        EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
      }
    }
  }
}

// The corbel's tie force is worked out at the load, against the tie's resistance: the default
// corbel (C20/25, T39 235-08-25, B2 300, ac 135, at 10) at vEd 90 kN/m, hEd = 0.2·90 = 18:
// d = B − Δ − ds/2 = 235 − 12.5 − 4 = 218.5 mm, z = 0.9 d = 196.65 mm, ν = 0.7 − 20/200 = 0.6,
// fcd = 0.85·20/1.5 = 11.333, 0.3 vRd,max = 0.3·0.5·0.6·0.19665·11.333·10³ = 200.583,
// vRd,max = 668.61; z0 = 218.5·(1 − 0.4·90/668.61) = 206.735 mm;
// aH = ds/2 + p2 + Δ + at = 4 + 32.5 + 12.5 + 10 = 59.0 mm (the element centred: p2 = (300 − 235)/2);
// zEd = 90·0.135/0.206735 + 18·(0.059 + 0.206735)/0.206735 = 58.771 + 23.137 = 81.908 kN/m,
// above zRd = min(zRd.lb 42.50, zRd.v 69.93) = 42.50 (the line substituted vRd 38.70 and
// printed 42.50 ≤ 42.50, the tie at its own resistance).
TEST_F(ReportChainsTest, CorbelTieForceAtTheLoad) {
  std::unique_ptr<CJoint> joint = MakeJointOfSystem(JointSystemCode::kCorbel);
  joint->SetProject(&project);
  joint->ShearLine.SetLValue(90.0);
  joint->vz = 90.0;
  joint->SelectElement(0, -1, -1);
  joint->Design();
  const CJointCOR& corbel = *joint->GetCorbel();
  const Montak* el = &joint->Element;
  ASSERT_EQ(el->GetName(), "T39 235-08-25");
  EXPECT_NEAR(corbel.GetMaxShearResistance(el), 200.583, 0.001);
  EXPECT_NEAR(corbel.GetAH(el), 0.059, 1e-9);
  EXPECT_NEAR(corbel.GetTieForce(90.0, 668.61, el), 81.908, 0.002);
  report.ProtocolType = Protocol::kFullForm;
  report.Precision = 2;
  const std::string page = Report(*joint, 0);
  for (const std::string line :
       {"z<sub>0</sub> = d\u2022(1-0.4\u2022v<sub>Ed</sub>/v<sub>Rd.max</sub>) = 218.5\u2022(1-0.4\u202290.00/668.61) = 206.7 mm; ",
        "a<sub>H</sub> = 0.0590 m (",
        "<b>z<sub>Ed</sub> = </b>90.00\u20220.135/0.2067+18.00\u2022(0.0590+0.2067)/0.2067",
        "<b>z<sub>Ed</sub> = </b><b>81.91 kN/m &gt; z<sub>Rd</sub> = &#160;42.50 kN/m; </b>"}) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
}
