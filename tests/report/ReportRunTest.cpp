// Where a report run sends the report and which file name it uses for a document that was
// never saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"

#include "app/MONTAK.h"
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
    const char* reportFolder;
    const char* expected;
  };
  const Case cases[] = {
      {"saved document", "/p/Wall A.mtk", "/home/u/.cache/montak", "/p/Wall A.mtk"},
      {"unsaved: the private report folder", "", "/home/u/.cache/montak", "/home/u/.cache/montak/mtktemp.mtk"},
      {"no report folder", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReportDocumentPath(c.document, c.reportFolder), c.expected);
  }
}

// The cache folder: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
TEST(ReportRun, UserCacheFolder) {
  struct Case {
    const char* name;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_CACHE_HOME", "/x/cache", "/home/u", "/x/cache/montak"},
      {"unset", nullptr, "/home/u", "/home/u/.cache/montak"},
      {"empty", "", "/home/u", "/home/u/.cache/montak"},
      {"relative, not taken", "cache", "/home/u", "/home/u/.cache/montak"},
      {"no home either", nullptr, nullptr, ""},
      {"empty home", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserCacheFolder(c.xdg, c.home), c.expected);
  }
}

// The report folder is the user's alone: made 0700 with its parents, a wider mode taken
// back, a link or a file in its place refused (nothing is written through them).
TEST(ReportRun, PrivateReportFolder) {
  namespace fs = std::filesystem;
  const fs::path scratch = ScratchPath("private");
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  auto mode = [](const fs::path& p) {
    struct stat info {};
    EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
    return info.st_mode & 07777;
  };
  std::string reason;
  // New, with a missing parent.
  const fs::path made = scratch / "cache" / "montak";
  EXPECT_TRUE(MakePrivateFolder(made.string(), &reason)) << reason;
  EXPECT_EQ(mode(made), 0700u);
  EXPECT_EQ(mode(scratch / "cache"), 0700u);
  // Again: nothing to do.
  EXPECT_TRUE(MakePrivateFolder(made.string(), &reason)) << reason;
  // Existing with a mode others can read and enter.
  const fs::path open = scratch / "open";
  fs::create_directory(open);
  ::chmod(open.c_str(), 0755);
  EXPECT_TRUE(MakePrivateFolder(open.string(), &reason)) << reason;
  EXPECT_EQ(mode(open), 0700u);
  // A link to a folder and a file in the folder's place.
  const fs::path target = scratch / "target";
  fs::create_directory(target);
  ::chmod(target.c_str(), 0755);
  fs::create_directory_symlink(target, scratch / "link");
  std::ofstream(scratch / "file") << "x";
  // The reason in the interface language (a German run's message was English).
  struct Refused {
    const char* name;
    fs::path path;
    const char* english;
    const char* german;
  };
  const Refused refused[] = {{"link", scratch / "link", "not a folder of its own", "kein eigener Ordner"},
                             {"file", scratch / "file", "not a folder of its own", "kein eigener Ordner"},
                             {"relative", "cache/montak", "not an absolute path", "kein absoluter Pfad"}};
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    for (const int language : {kLanguageEnglish, kLanguageGerman}) {
      theApp().GuiLanguage = language;
      reason.clear();
      EXPECT_FALSE(MakePrivateFolder(r.path.string(), &reason));
      EXPECT_EQ(reason, language == kLanguageEnglish ? r.english : r.german);
    }
  }
  ResetApp();
  EXPECT_EQ(mode(target), 0755u);
  fs::remove_all(scratch);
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
