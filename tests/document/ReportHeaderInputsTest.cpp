// The inputs of the report's header and footer gathered from a document and the application.
#include <gtest/gtest.h>

#include <memory>

#include "DocumentFixture.h"
#include "app/BrowserPageSetup.h"
#include "app/OfficeWriter.h"
#include "document/PageLayout.h"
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

// A document never saved has its report in the user's cache under a temporary name
// (mtktemp.htm): no footer or page number of the print shows it, on any road.
TEST_F(ReportHeaderInputsTest, ADocumentNeverSavedNamesNoTemporaryFile) {
  auto doc = std::make_unique<CMONTAKDoc>(&host);
  theApp().Settings.SetCurrentFilePath("/home/a/.cache/montak/mtktemp.mtk");
  PageLayout& layout = doc->Layout;
  layout.Footer = layout.FooterFile = layout.FooterPage = layout.DotPage = true;
  layout.Header = layout.HeaderPage = true;
  layout.FooterDate = false;
  layout.FooterText = "Statik";
  const ReportHeaderInputs in = ReportHeaderInputsOf(*doc, std::tm{});
  EXPECT_EQ(in.ReportPath, "");
  EXPECT_EQ(in.ElementText, "");
  BrowserPageSetup setup;
  ASSERT_TRUE(SetupBrowserPrintHeader(layout, in, setup));
  CWriter writer;
  SetupWriterPrintHeader(layout, in, writer);
  for (const std::string& text : {setup.Header, setup.Footer, writer.HeaderText, writer.HeaderRightText,
                                  writer.FooterLeftText, writer.FooterRightText}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find("mtktemp"), std::string::npos);
    EXPECT_EQ(text.find(".cache"), std::string::npos);
  }
  // No element text: the page number stands alone, without a point before it.
  EXPECT_EQ(setup.Footer, "Statik&b&p");
  EXPECT_EQ(writer.FooterLeftText, "Statik");
  EXPECT_EQ(writer.FooterRightText, "\t\t");
  EXPECT_EQ(writer.HeaderRightText, "");
}

// The PDF files' document information: the element text (falling back to the file name) as
// title, the engineer as author, project and element as subject, the program as creator.
TEST_F(ReportHeaderInputsTest, PdfMetadataOfTheDocument) {
  auto doc = std::make_unique<CMONTAKDoc>(&host);
  doc->SetPathName("/home/a/Wall A.mtk");
  doc->Layout.Project = "Bridge North";
  doc->Layout.Engineer = "Dipl.-Ing. M\xC3\xBCller";
  EXPECT_EQ(PdfMetadataOf(*doc), (PdfMetadata{"Wall_A", "Dipl.-Ing. M\xC3\xBCller", "Bridge North - Wall_A",
                                               "MONTAK\u00AE Design R 2021.025"}));
  doc->Layout.Element = "Wall axis 3";
  EXPECT_EQ(PdfMetadataOf(*doc).Subject, "Bridge North - Wall axis 3");
  doc->Layout.Project.clear();
  EXPECT_EQ(PdfMetadataOf(*doc).Subject, "Wall axis 3");
  // Never saved and without an element: the window's name as title, after the project in
  // the subject; never the name of the report's temporary file.
  auto unsaved = std::make_unique<CMONTAKDoc>(&host);
  unsaved->Layout.Project = "Bridge North";
  theApp().Settings.SetCurrentFilePath("/home/a/.cache/montak/mtktemp.mtk");
  EXPECT_EQ(PdfMetadataOf(*unsaved).Title, "Untitled");
  EXPECT_EQ(PdfMetadataOf(*unsaved).Subject, "Bridge North - Untitled");
  theApp().GuiLanguage = kLanguageGerman;
  EXPECT_EQ(PdfMetadataOf(*unsaved).Title, "Unbenannt");
}
