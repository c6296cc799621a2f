// The inputs of the report's header and footer gathered from a document and the application.
#include <gtest/gtest.h>

#include <memory>

#include "DocumentFixture.h"
#include "document/ReportPrintHeader.h"

namespace {
class ReportHeaderInputsTest : public DocumentFixture {};
}  // namespace

TEST_F(ReportHeaderInputsTest, OfTheDocument) {
  auto doc = std::make_unique<CMONTAKDoc>(&host);
  theApp().Settings.CompanyHeader = "Q-Tan Consult";
  theApp().Settings.SetCurrentFilePath("/home/a/Wall A.mtk");
  doc->SetPathName("/home/a/Wall A.mtk");
  doc->Report.Language = kLanguageCroatian;
  doc->Report.CssPageMargins = false;
  std::tm today{};
  today.tm_mday = 2;
  today.tm_mon = 0;
  today.tm_year = 127;
  const ReportHeaderInputs in = ReportHeaderInputsOf(*doc, today);
  EXPECT_FALSE(in.UsePageLayout);
  EXPECT_EQ(in.CompanyHeader, "Q-Tan Consult");
  EXPECT_EQ(in.ReportPath, "/home/a/Wall A.htm");
  EXPECT_EQ(in.ElementText, "Wall_A");  // the file name without extension, blanks made "_"
  EXPECT_EQ(in.ReportLanguage, kLanguageCroatian);
  EXPECT_EQ(in.Today.tm_year, 127);
  EXPECT_EQ(in.Today.tm_mday, 2);
}
