// What the report writer reads of the document: the selected joint, the page layout's texts
// and margins, the page settings of other document files, and what a report-format change
// does to the document.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

class ReportDocumentTest : public DocumentFixture {};

TEST_F(ReportDocumentTest, SelectedJointAndPage) {
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kWSC, SystemSelection::kView);
  EXPECT_EQ(doc.GetReportJoint(), doc.GetJoint(kWSC));
  const CMONTAKDoc unread(&host, CMONTAKDoc::Start::kToBeRead);  // no joint yet
  EXPECT_EQ(unread.GetReportJoint(), nullptr);
  doc.Layout.Project = "Bridge";
  doc.Layout.Element = "";
  doc.Layout.Description = "a\\nb";
  doc.Layout.MarginLeft = 0.02;
  doc.Layout.MarginBottom = 0.03;
  theApp().Settings.SetCurrentFilePath("/p/Wall A.mtk");
  doc.SetPathName("/p/Wall A.mtk");
  const ReportPage page = doc.GetReportPage();
  EXPECT_EQ(page.Project, "Bridge");
  EXPECT_EQ(page.Element, "Wall_A");  // the file name stands in for an empty element text
  EXPECT_EQ(page.Description, "a\\nb");
  EXPECT_DOUBLE_EQ(page.MarginLeft, 0.02);
  EXPECT_DOUBLE_EQ(page.MarginBottom, 0.03);
  EXPECT_EQ(doc.Report.Document, &doc);
}

TEST_F(ReportDocumentTest, PageSettingsOfOtherFiles) {
  CMONTAKDoc saved(&host);
  saved.Layout.Element = "Wall 7";
  saved.Layout.Description = "first\\nsecond";
  const std::string path = Path("Wall 7.mtk");
  ASSERT_TRUE(saved.WriteDocFile(path, nullptr));
  CMONTAKDoc none(&host);
  none.Layout.Element = "";
  const std::string empty = Path("empty.mtk");
  ASSERT_TRUE(none.WriteDocFile(empty, nullptr));

  theApp().GuiLanguage = kLanguageGerman;  // numbers are read with "." all the same
  theApp().DecimalSeparator = ',';
  CMONTAKDoc doc(&host);
  ReportFileEntry entry;
  ASSERT_TRUE(doc.ReadReportFileEntry(path, entry));
  EXPECT_EQ(entry.Element, "Wall 7");
  EXPECT_EQ(entry.Description, "first\\nsecond");
  ASSERT_TRUE(doc.ReadReportFileEntry(empty, entry));
  EXPECT_EQ(entry.Element, "");  // no fallback to the file name

  EXPECT_FALSE(doc.ReadReportFileEntry(Path("missing.mtk"), entry));
  EXPECT_FALSE(doc.ReadReportFileEntry(WriteFile("no version.mtk", "[PAGESETTINGS]\r\n"), entry));
  EXPECT_FALSE(doc.ReadReportFileEntry(WriteFile("no page.mtk", "[VERSION]\r\nVersion\r\n2021.025\r\n"), entry));
}

// The report's format is no input of the design: the document is modified, nothing is
// designed.
TEST_F(ReportDocumentTest, ReportFormatChangeModifiesTheDocument) {
  CMONTAKDoc doc(&host);
  doc.SetModifiedFlag(false);
  doc.Report.Generated = true;
  const int runs = doc.GetDesignRunCount();
  doc.Report.SetModified(true);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetDesignRunCount(), runs);
  EXPECT_TRUE(doc.Report.Outdated);
  EXPECT_FALSE(doc.Report.Generated);
}

}  // namespace
