// The report view's zoom steps, its framed and plain variants and the address it loads.
#include <gtest/gtest.h>

#include "report/ReportContext.h"
#include "report/ReportViewRules.h"

TEST(ReportViewRules, ZoomLadders) {
  struct Case {
    int from;
    int in;
    int out;
  };
  // Zoom in: the next of 75 … 300, 400 above; zoom out: the next of 300 … 75, 50 below.
  const Case cases[] = {
      {10, 75, 50},   {50, 75, 50},    {74, 75, 50},    {75, 100, 50},   {76, 100, 75},  {100, 125, 75},
      {110, 125, 100}, {200, 250, 175}, {250, 300, 200}, {299, 300, 250}, {300, 400, 250}, {310, 400, 300},
      {400, 400, 300}, {500, 400, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(ReportZoomIn(c.from), c.in);
    EXPECT_EQ(ReportZoomOut(c.from), c.out);
  }
}

TEST(ReportViewRules, ZoomCommandsEnabled) {
  EXPECT_FALSE(CanReportZoomAll(100));
  EXPECT_TRUE(CanReportZoomAll(125));
  EXPECT_TRUE(CanReportZoomIn(399));
  EXPECT_FALSE(CanReportZoomIn(400));
  EXPECT_TRUE(CanReportZoomOut(51));
  EXPECT_FALSE(CanReportZoomOut(50));
  EXPECT_EQ(kReportZoomAll, 100);
}

// ".frm" counts in the file name only; the plain variant loses it there only.
TEST(ReportViewRules, FramedVariant) {
  struct Case {
    const char* name;
    const char* path;
    bool framed;
    const char* plain;
  };
  const Case cases[] = {
      {"plain report", "/home/a/Wall A.htm", false, "/home/a/Wall A.htm"},
      {"framed report", "/home/a/Wall A.frm.htm", true, "/home/a/Wall A.htm"},
      {"folder named .frm", "/home/a.frm/Wall A.htm", false, "/home/a.frm/Wall A.htm"},
      {"both", "/home/a.frm/b.frm.htm", true, "/home/a.frm/b.htm"},
      {"twice in the name", "x.frm.frm.htm", true, "x.htm"},
      {"no folder", "r.frm.htm", true, "r.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsFramedReportPath(c.path), c.framed);
    EXPECT_EQ(PlainReportPath(c.path), c.plain);
  }
}

// The report view loads the report by its file URI.
TEST(ReportViewRules, FileUriIsPercentEncoded) {
  struct Case {
    const char* name;
    const char* path;
    const char* uri;
  };
  const Case cases[] = {
      {"plain", "/home/a/report.htm", "file:///home/a/report.htm"},
      {"blank", "/home/a/Wall A.htm", "file:///home/a/Wall%20A.htm"},
      {"hash", "/home/a/#1.htm", "file:///home/a/%231.htm"},
      {"percent", "/home/a/100%.htm", "file:///home/a/100%25.htm"},
      {"question mark", "/home/a/what?.htm", "file:///home/a/what%3F.htm"},
      {"umlaut", "/home/a/Br\xC3\xBC" "cke.htm", "file:///home/a/Br%C3%BCcke.htm"},
      {"unreserved kept", "/a-b_c.d~e", "file:///a-b_c.d~e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileUri(c.path), c.uri);
  }
}
