#include <gtest/gtest.h>

#include <fstream>

#include "ReportFixture.h"

namespace {

class ReportWriterTest : public ReportFixture {};

TEST_F(ReportWriterTest, EverySystemWritesAPageHtml5libReads) {
  for (int system = 1; system <= 7; ++system) {
    for (int language : {0, 1}) {
      SCOPED_TRACE("system " + std::to_string(system) + " language " + std::to_string(language));
      auto joint = Joint(system);
      const std::string page = Report(*joint, language);
      const std::string verdict =
          Html5libVerdict(page, "s" + std::to_string(system) + "_" + std::to_string(language) + ".htm");
      EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
      if (const char* dump = std::getenv("MONTAK_REPORT_DUMP")) {
        std::ofstream(std::string(dump) + "/s" + std::to_string(system) + "_" + std::to_string(language) + ".htm") << page;
      }
    }
  }
}

}  // namespace

namespace {
TEST_F(ReportWriterTest, DumpShear) {
  const char* dump = std::getenv("MONTAK_REPORT_DUMP");
  if (!dump) GTEST_SKIP();
  struct Case { int system, kind; double B2, vEd; const char* name; };
  for (const Case& c : {Case{3, 4, 0.27, 100.0, "qsr"}, Case{4, 1, 0.25, 60.0, "bars"}}) {
    std::unique_ptr<CJoint> joint = MakeJoint(c.system);
    theApp().g_shearFunction.SetLValue(c.vEd);
    joint->ShearReinfType = c.kind;
    joint->B2 = c.B2;
    joint->vz = c.vEd;
    joint->selds = joint->Element.ds = 0.010;
    joint->sele = joint->Element.e = 0.15;
    joint->SelectElement(0, -1, -1);
    joint->Design();
    const std::string page = Report(*joint, 0);
    std::ofstream(std::string(dump) + "/" + c.name + ".htm") << page;
    const std::string verdict = Html5libVerdict(page, std::string(c.name) + ".htm");
    EXPECT_EQ(verdict.substr(0, 3), "OK ") << verdict;
  }
}
}  // namespace
