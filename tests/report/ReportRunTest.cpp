// Where a report run sends the report and which file name it uses for a document that was
// never saved.
#include <gtest/gtest.h>

#include "report/Protocol.h"
#include "report/ReportRun.h"

TEST(ReportRun, OutputTargetTable) {
  using A = ReportAction;
  struct Case {
    const char* name;
    int browser;
    bool inWindow;
    bool ribbon;
    bool internal;
    A action;
  };
  const Case cases[] = {
      {"classic, report window", 0, false, false, true, A::kReportWindow},
      {"classic, browser", 1, false, false, false, A::kBrowserProgram},
      {"classic, Word", 2, false, false, false, A::kWord},
      {"classic, Writer", 3, false, false, false, A::kWriter},
      {"classic, printing window", 4, false, false, false, A::kReportWindowPdf},
      // In ribbon mode the run is external and a target 0 counts as the browser.
      {"ribbon, target 0", 0, false, true, false, A::kBrowserProgram},
      {"ribbon, Writer", 3, false, true, false, A::kWriter},
      // A run in the window (report category, language, reload) shows the report window,
      // except that a stored target 4 still writes its PDF.
      {"in window, browser stored", 1, true, true, true, A::kReportWindow},
      {"in window, Writer stored", 3, true, false, true, A::kReportWindow},
      {"in window, target 4 stored", 4, true, false, true, A::kReportWindowPdf},
      {"unknown target", 7, false, false, false, A::kBrowserProgram},
      {"negative target", -1, false, false, true, A::kBrowserProgram},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportOutput out = ChooseReportOutput(c.browser, c.inWindow, c.ribbon);
    EXPECT_EQ(out.internal, c.internal);
    EXPECT_EQ(out.action, c.action);
  }
}

TEST(ReportRun, DocumentPathOfAnUnsavedDocument) {
  struct Case {
    const char* name;
    const char* document;
    const char* documents;
    const char* install;
    const char* expected;
  };
  const Case cases[] = {
      {"saved document", "/p/Wall A.mtk", "/home/u/Documents", "/opt/montak/", "/p/Wall A.mtk"},
      {"unsaved", "", "/home/u/Documents", "/opt/montak/", "/home/u/Documents/mtktemp.mtk"},
      {"no documents folder", "", "", "/opt/montak/", "/opt/montak/projects/mtktemp.mtk"},
      {"no folder at all", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReportDocumentPath(c.document, c.documents, c.install), c.expected);
  }
}

// MS Word does not exist here: the Word commands' help and a run whose stored target is Word
// say so in the interface language.
TEST(ReportRun, NoWordText) {
  struct Case {
    const char* name;
    bool english;
    const char* expected;
  };
  const Case cases[] = {
      {"English", true, "MS Word does not exist on this system."},
      {"German", false, "MS Word gibt es auf diesem System nicht."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NoWordText(c.english), c.expected);
  }
}
