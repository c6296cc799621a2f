// Every chain the reports print multiplies out: the pages of every system, without and with
// shear reinforcement, in both forms, three languages and precisions 0 and 2, over a few
// concrete classes, thicknesses and loads (designs that pass and designs that fail), read by
// check_report_chains.py, which works out each printed chain and comparison again from the
// printed numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReportFixture.h"
#include "inputrules/SystemPageRules.h"
#include "model/DesignContext.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "report/ReportContext.h"
#include "report/ReportStream.h"

namespace {

class ReportChainsTest : public ReportFixture {
protected:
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
// the shear force, the moment (d, e and f only) and an element of the slab–slab systems
// (only they get the design; none: the system's first).
struct Design {
  const char* name;
  const char* concrete;
  double B2, vEd, my;
  const char* slabSlabElement;
};
constexpr Design kDesigns[] = {
    {"low", "C20/25", 0.0, 20.0, 0.0, nullptr},
    {"mid", "C30/37", 0.25, 90.0, 10.0, nullptr},
    {"high", "C50/60", 0.30, 400.0, 25.0, nullptr},
    {"thin", "C25/30", 0.10, 120.0, 0.0, nullptr},
    // a lap in member 1 shorter than l0
    {"lap", "C20/25", 0.40, 120.0, 0.0, "T23 110-14-20"},
};

// The joints of each design: without and with shear reinforcement (bars, QSR elements) where
// the system takes it, and the corbel also with the slab on the left and with bars bent at
// 4 ds (the hook row of its anchorage).
struct JointForm {
  const char* name;
  int shearKind;
  bool corbelOnly, slabLeft, bentAt4ds;
};
constexpr JointForm kJointForms[] = {
    {"shear0", kShearReinfNone, false, false, false}, {"shear1", kShearReinfBars, false, false, false},
    {"shear4", kShearReinfQsr, false, false, false},  {"slableft", kShearReinfNone, true, true, false},
    {"4ds", kShearReinfNone, true, false, true},
};

TEST_F(ReportChainsTest, EveryPrintedChainMultipliesOut) {
  const std::filesystem::path pages = folder / "chains";
  std::filesystem::create_directories(pages);
  const char* const languages[] = {"en", "de", "hr"};
  int written = 0;
  for (const Design& design : kDesigns) {
    for (const JointSystem& system : kJointSystems) {
      for (const JointForm& jointForm : kJointForms) {
        if (!system.AllowsShearKind(jointForm.shearKind) || (jointForm.corbelOnly && !system.IsCorbel()) ||
            (design.slabSlabElement && !system.IsSlabSlab()))
          continue;
        std::unique_ptr<CJoint> joint = MakeJointOfSystem(system.code);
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
        if (design.my != 0.0 && joint->IsMomentJoint(&joint->Element))
          ApplyPageEdit(*joint, joint->ShearLine, kValueMy, design.my, ReadPageValue(*joint, kValueMy));
        for (const int form : {Protocol::kFullForm, Protocol::kShortForm}) {
          for (const int precision : {0, 2}) {
            for (int language = 0; language < 3; ++language) {
              report.ProtocolType = form;
              report.Precision = precision;
              const std::string name = std::string(system.key.text) + "-" + jointForm.name + "-" + design.name +
                                       (form == Protocol::kFullForm ? "-full" : "-short") + "-p" +
                                       std::to_string(precision) + "-" + languages[language];
              std::ofstream(pages / (name + ".htm"), std::ios::binary) << Report(*joint, language);
              ++written;
            }
          }
        }
      }
    }
  }
  ASSERT_GT(written, 300);
  // KEEP_CHAIN_PAGES names a folder the pages are copied to, for the checker to be run on
  // them by hand.
  if (const char* keep = std::getenv("KEEP_CHAIN_PAGES"))
    std::filesystem::copy(pages, keep,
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
