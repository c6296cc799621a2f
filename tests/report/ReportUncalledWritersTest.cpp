// The report writers no command reaches: the framed-variant test, the error mark, the
// empty page, the verification alone and the design loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFixture.h"

namespace {

// True when part occurs anywhere in text; an empty part always counts as found, since find of an
// empty string returns 0.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Uses ReportFixture unchanged; doc and report used below belong to it.
class ReportUncalledWriters : public ReportFixture {};

TEST_F(ReportUncalledWriters, FramesOnlyForBrowsersThatShowThem) {
  struct Case {
    const char* browser;
    bool framed;
    bool expected;
  };
  // Only chromium with FramedReport on expects frames. The same path with it off, and every other
  // program with it on, expect none, so each of the two inputs is shown to matter.
  const Case cases[] = {
      {"/usr/bin/chromium", true, true},  {"/usr/bin/chromium", false, false}, {"/usr/bin/firefox", true, false},
      {"C:/x/netsc.exe", true, false},    {"/usr/bin/lowriter", true, false},  {"WINWORD.EXE", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.browser);
    // The path goes into the app-wide settings, so each case overwrites the one before it.
    theApp().Settings.BrowserPath = c.browser;
    report.FramedReport = c.framed;
    EXPECT_EQ(report.CanUseFrames(), c.expected);
  }
}

TEST_F(ReportUncalledWriters, ErrorTextIsText19InRed) {
  theApp().GuiLanguage = kLanguageEnglish;
  const std::string text19 = Protocol::GetText(19);
  ASSERT_FALSE(text19.empty());
  // Text 19 sits in a red bold span, with a non-breaking space before it and "!" after it.
  EXPECT_EQ(report.WriteErrorText(), "<span style=\"color:red\"><b>&#160;" + text19 + "!</b></span>");
}

TEST_F(ReportUncalledWriters, EmptyReportIsAWholePageWithoutSections) {
  auto joint = Joint(JointSystemCode::kWallSlabC);
  doc.joint = joint.get();
  report.Language = kLanguageEnglish;
  // The marker shows that WriteEmptyReport replaces what the buffer held rather than appending to
  // it.
  report.Buffer = "@@earlier@@";
  report.WriteEmptyReport();
  EXPECT_FALSE(Has(report.Buffer, "@@earlier@@"));
  EXPECT_FALSE(Has(report.Buffer, "materialdata"));
  // rfind("OK", 0) == 0 holds only when the verdict begins with "OK".
  EXPECT_EQ(Html5libVerdict(report.Buffer, "empty.htm").rfind("OK", 0), 0u);
  // Without a document the buffer stays empty.
  Protocol alone;
  // The stale text proves the buffer is emptied, not merely left unwritten.
  alone.Buffer = "old";
  alone.WriteEmptyReport();
  EXPECT_TRUE(alone.Buffer.empty());
}

TEST_F(ReportUncalledWriters, VerificationAloneIsTheFullCheckOfTheGroup) {
  auto joint = Joint(JointSystemCode::kWallSlabC);
  doc.joint = joint.get();
  report.Language = kLanguageEnglish;
  // The whole report is written first and the buffer cleared after it, so the check below can find
  // the standalone section inside the full page.
  const std::string whole = Report(*joint);
  report.Buffer.clear();
  report.WriteVerification();
  ASSERT_FALSE(report.Buffer.empty());
  // No page head and no material section: only the verification itself is written.
  EXPECT_FALSE(Has(report.Buffer, "<html"));
  EXPECT_FALSE(Has(report.Buffer, "materialdata"));
  // The same section as in the whole report.
  EXPECT_TRUE(Has(whole, report.Buffer));
}

TEST_F(ReportUncalledWriters, LoadDataWorkedByHand) {
  report.Language = kLanguageEnglish;
  theApp().GuiLanguage = kLanguageEnglish;
  // Precision 2 gives the two decimals in the expected texts, e.g. 20 is written as 20.00.
  report.Precision = 2;
  struct Case {
    const char* name;
    JointSystemCode system;
    double vEd, nx, my;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      // vEd 20 kN/m, nx 15 kN/m, no moment.
      {"wall-slab c", JointSystemCode::kWallSlabC, 20.0, 15.0, 0.0,
       {"<a name=\"loaddata\"> </a>", "v<sub>Ed</sub> = 20.00 kN/m; ", "n<sub>x.Ed</sub> = 15.00 kN/m; ", "&#160;"},
       {"m<sub>y.Ed</sub>", "h<sub>Ed</sub>"}},
      // A moment of -7.5 kNm/m is written with its sign.
      {"moment", JointSystemCode::kWallSlabC, 20.0, 0.0, -7.5,
       {"m<sub>y.Ed</sub> = -7.50 kNm/m; "}, {"n<sub>x.Ed</sub>"}},
      // Corbel: hEd = 0.2 · 50 = 10.00 kN/m; no normal force or moment lines.
      {"corbel", JointSystemCode::kCorbel, 50.0, 15.0, 3.0,
       {"v<sub>Ed</sub> = 50.00 kN/m; ", "h<sub>Ed</sub> = 10.00 kN/m; "}, {"n<sub>x.Ed</sub>", "m<sub>y.Ed</sub>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joint = Joint(c.system, c.vEd);
    // nx and my are set after Joint builds the joint with vEd, so each case sets all three loads.
    joint->nx = c.nx;
    joint->my = c.my;
    doc.joint = joint.get();
    report.Buffer.clear();
    // The context is made after doc.joint points at this case's joint.
    report.WriteLoadData(report.MakeContext());
    // The heading with text 250 is expected in every case, whichever loads follow it.
    EXPECT_TRUE(Has(report.Buffer, "<h5>" + Protocol::GetText(250) + ":</h5>"));
    for (const std::string& part : c.present) EXPECT_TRUE(Has(report.Buffer, part)) << part;
    for (const std::string& part : c.absent) EXPECT_FALSE(Has(report.Buffer, part)) << part;
  }
  // Below 1e-5 kN/m nothing is written.
  auto joint = Joint(JointSystemCode::kWallSlabC, 0.0);
  doc.joint = joint.get();
  report.Buffer.clear();
  report.WriteLoadData(report.MakeContext());
  // With a zero vEd not even the heading is written.
  EXPECT_TRUE(report.Buffer.empty());
}

}  // namespace
