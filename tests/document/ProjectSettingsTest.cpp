#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "DocumentFixture.h"
#include "SharedFolder.h"
#include "document/PageLayout.h"
#include "document/ProjectSettings.h"
#include "report/ReportFile.h"

namespace {

class ProjectSettingsTest : public DocumentFixture {};

TEST_F(ProjectSettingsTest, DescriptionBothWays) {
  struct Case {
    const char* name;
    const char* edited;
    const char* stored;
  };
  const Case cases[] = {
      {"two lines", "Zeile 1\nZeile 2", "Zeile 1\\nZeile 2"},
      {"empty line between", "a\n\nb", "a\\n\\nb"},
      {"one line", "Wand", "Wand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DescriptionForStoring(c.edited), c.stored);
    EXPECT_EQ(DescriptionForEditing(c.stored), c.edited);
  }
  // Whatever line end the edit gives, the stored text stays on one line.
  EXPECT_EQ(DescriptionForStoring("a\r\nb\rc\nd"), "a\\nb\\nc\\nd");
}

TEST_F(ProjectSettingsTest, ProposedNameChangesOnlyTheExtension) {
  struct Case {
    const char* name;
    const char* projectFile;
    const char* document;
    const char* expected;
  };
  const Case cases[] = {
      {"lower case", "", "/p/wall.mtk", "/p/wall.txt"},
      {"upper case", "", "/p/WALL.MTK", "/p/WALL.txt"},
      {"folder x.mtk", "", "/p/x.mtk/wall.mtk", "/p/x.mtk/wall.txt"},
      {"no extension", "", "/p/x.mtk/wall", "/p/x.mtk/wall"},
      {"file set", "/q/firm.txt", "/p/wall.mtk", "/q/firm.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProposedProjectFileName(c.projectFile, c.document), c.expected);
  }
}

TEST_F(ProjectSettingsTest, LoadAndStoreTexts) {
  theApp().Settings.SetProjectFilePath("/q/firm.txt");
  theApp().Settings.AutoProject = false;
  PageLayout layout;
  layout.Company = "Firma";
  layout.Project = "Halle";
  layout.Element = "Wand";
  layout.Description = "Zeile 1\\nZeile 2";
  ProjectTexts t = LoadProjectTexts(layout, theApp().Settings);
  EXPECT_EQ(t.Company, "Firma");
  EXPECT_EQ(t.Description, "Zeile 1\nZeile 2");
  EXPECT_EQ(t.ProjectFile, "/q/firm.txt");
  EXPECT_FALSE(t.AutoProject);

  t.Description = "A\nB";
  t.Engineer = "Ing";
  t.ProjectFile.clear();  // X, then OK
  t.AutoProject = true;
  StoreProjectTexts(t, layout);
  StoreProjectSettings(t, theApp().Settings);
  EXPECT_EQ(layout.Description, "A\\nB");
  EXPECT_EQ(layout.Engineer, "Ing");
  EXPECT_EQ(theApp().Settings.GetProjectFilePath(), "");
  EXPECT_TRUE(theApp().Settings.AutoProject);
}

// OK stores on every road the description with "\n" and marks the document modified; a
// text over its limit stores nothing.
TEST_F(ProjectSettingsTest, ApplyAndSaveStoreTheTexts) {
  CMONTAKDoc doc(&host);
  doc.SetModifiedFlag(false);
  ProjectTexts t = LoadProjectTexts(doc.Layout, theApp().Settings);
  t.Company = "Firma";
  t.Description = "Zeile 1\r\nZeile 2";
  t.ProjectFile = "/q/firm.txt";
  ASSERT_TRUE(ApplyProjectTexts(t, doc, theApp().Settings));
  EXPECT_EQ(doc.Layout.Company, "Firma");
  EXPECT_EQ(doc.Layout.Description, "Zeile 1\\nZeile 2");
  EXPECT_EQ(theApp().Settings.GetProjectFilePath(), "/q/firm.txt");
  EXPECT_TRUE(doc.IsModified());

  doc.SetModifiedFlag(false);
  t.Company = std::string(37, 'x');
  EXPECT_FALSE(ApplyProjectTexts(t, doc, theApp().Settings));
  EXPECT_EQ(doc.Layout.Company, "Firma");
  EXPECT_FALSE(doc.IsModified());

  t.Company = "Neu";
  const std::string path = Path("saved.txt");
  ASSERT_TRUE(SaveProjectTexts(t, doc, path, nullptr));
  EXPECT_TRUE(doc.IsModified());
  PageLayout read;
  ASSERT_EQ(ReadProjectSettingsFile(path, read, nullptr), ProjectFileRead::kRead);
  EXPECT_EQ(read.Company, "Neu");
  EXPECT_EQ(read.Description, "Zeile 1\\nZeile 2");
}

TEST_F(ProjectSettingsTest, LimitsInCharacters) {
  ProjectTexts t;
  t.Company = std::string(36, 'x');
  t.Element = "Ü" + std::string(21, 'x');  // 22 characters, 23 bytes
  EXPECT_EQ(ProjectTextOverLimit(t), 0);
  t.Project = std::string(31, 'x');
  EXPECT_EQ(ProjectTextOverLimit(t), kProjectLimit);
  t.Project.clear();
  t.Description = std::string(3073, 'x');
  EXPECT_EQ(ProjectTextOverLimit(t), kDescriptionLimit);
}

// The block as the dialog saves it, byte for byte (UTF-16LE, no byte-order mark), and read
// back into a document, which is then marked modified.
TEST_F(ProjectSettingsTest, FileWrittenAndReadByteForByte) {
  const std::string text =
      "[PROJECTSETTINGS]\r\n"
      "Company, Engineer, Title, Element, Description\r\n"
      "Bau GmbH\r\n"
      "Dr. Łukasiewicz\r\n"
      "0301234\r\n"
      "Halle 3\r\n"
      "Wand A\r\n"
      "Zeile 1\\nZeile 2\r\n";
  const std::string fixture = WriteFile("fixture.txt", text);
  CMONTAKDoc doc(&host);
  doc.SetModifiedFlag(false);
  ASSERT_EQ(ReadProjectSettingsFile(fixture, doc, nullptr), ProjectFileRead::kRead);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.Layout.Company, "Bau GmbH");
  EXPECT_EQ(doc.Layout.Element, "Wand A");
  EXPECT_EQ(doc.Layout.Description, "Zeile 1\\nZeile 2");

  const std::string saved = Path("saved.txt");
  std::string error;
  ASSERT_TRUE(SaveProjectSettingsFile(saved, doc.Layout, &error)) << error;
  std::string savedBytes, fixtureBytes;
  ASSERT_TRUE(ReadFileBytes(saved, savedBytes));
  ASSERT_TRUE(ReadFileBytes(fixture, fixtureBytes));
  EXPECT_EQ(savedBytes, fixtureBytes);
  EXPECT_EQ(savedBytes.substr(0, 2), std::string("[\0", 2));  // no byte-order mark
  EXPECT_EQ(CheckProjectSettingsFile(saved, nullptr), ProjectFileRead::kRead);
}

TEST_F(ProjectSettingsTest, OtherFilesReadNothing) {
  struct Case {
    const char* name;
    const char* text;
    ProjectFileRead result;
  };
  const Case cases[] = {
      {"longer first word", "[PROJECTSETTINGS]X\r\nlabel\r\nCo\r\nEng\r\nCon\r\nPrj\r\nEl\r\nDe\r\n",
       ProjectFileRead::kNotProjectSettings},
      {"another file", "Company\r\n", ProjectFileRead::kNotProjectSettings},
      {"empty", "", ProjectFileRead::kNotProjectSettings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile("other.txt", c.text);
    CMONTAKDoc doc(&host);
    doc.Layout.Company = "before";
    doc.SetModifiedFlag(false);
    EXPECT_EQ(CheckProjectSettingsFile(path, nullptr), c.result);
    EXPECT_EQ(ReadProjectSettingsFile(path, doc, nullptr), c.result);
    EXPECT_EQ(doc.Layout.Company, "before");
    EXPECT_FALSE(doc.IsModified());
  }
  std::string error;
  PageLayout layout;
  EXPECT_EQ(ReadProjectSettingsFile(Path("absent.txt"), layout, &error), ProjectFileRead::kNotOpened);
  EXPECT_FALSE(error.empty());
}

TEST_F(ProjectSettingsTest, SaveIntoMissingFolderFails) {
  std::string error;
  PageLayout layout;
  EXPECT_FALSE(SaveProjectSettingsFile(Path("no/such/folder/p.txt"), layout, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ProjectSettingsTest, ContentsPageListsDocumentsInNaturalOrder) {
  for (const char* name : {"wall10.mtk", "wall2.mtk", "Wall1.mtk", "notes.txt"}) WriteFile(name, "x");
  const std::string folder = DocumentFolder(Path("wall2.mtk"));
  EXPECT_EQ(folder, folder_.string() + "/");
  EXPECT_EQ(ProjectDocuments(folder),
            (std::vector<std::string>{folder + "Wall1.mtk", folder + "wall2.mtk", folder + "wall10.mtk"}));
  EXPECT_EQ(DocumentFolder("wall.mtk"), "");

  const std::filesystem::path cache = ScratchPath("cache");
  std::filesystem::create_directories(cache);
  theApp().Settings.SetCurrentFilePath(Path("wall2.mtk"));
  CMONTAKDoc doc(&host);
  std::string error;
  const std::string page = WriteContentsPage(doc, theApp().Settings, cache.string(), &error);
  ASSERT_FALSE(page.empty()) << error;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(page, bytes));
  const std::string html = DecodeUtf16LE(bytes.substr(2));
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_NE(html.find("</html>"), std::string::npos);

  // An unsaved document has no folder: nothing is written, and nothing is said.
  theApp().Settings.SetCurrentFilePath("");
  error = "x";
  EXPECT_EQ(WriteContentsPage(doc, theApp().Settings, cache.string(), &error), "");
  EXPECT_EQ(error, "");
  // No private folder to write in: said.
  theApp().Settings.SetCurrentFilePath(Path("wall2.mtk"));
  EXPECT_EQ(WriteContentsPage(doc, theApp().Settings, (cache / "missing").string(), &error), "");
  EXPECT_NE(error, "");
  std::filesystem::remove_all(cache);
}

// A document whose reads of the listed documents another user's process may come between.
class ContentsReadWatch : public CMONTAKDoc {
public:
  using CMONTAKDoc::CMONTAKDoc;
  bool ReadReportFileEntry(const std::string& path, ReportFileEntry& entry) const override {
    if (beforeRead) beforeRead(path);
    return CMONTAKDoc::ReadReportFileEntry(path, entry);
  }
  std::function<void(const std::string&)> beforeRead;
};

// A project saved at path with its element and description.
void SaveProject(FakeDocumentHost& host, const std::filesystem::path& path, const char* element,
                 const char* description, mode_t mode) {
  CMONTAKDoc doc(&host);
  doc.Layout.SetElement(element);
  doc.Layout.SetDescription(description);
  ASSERT_TRUE(doc.OnSaveDocument(path.string())) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

class ContentsPageTest : public ProjectSettingsTest {
protected:
  void SetUp() override {
    ProjectSettingsTest::SetUp();
    home_ = ScratchPath("home");
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_ / "kept");
    std::filesystem::create_directories(home_ / "private");
    std::filesystem::create_directories(home_ / "cache");
    ASSERT_EQ(::chmod(home_.c_str(), 0700), 0);
    ASSERT_EQ(::chmod((home_ / "private").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((home_ / "cache").c_str(), 0700), 0);
    shared_folder::Make(folder_);
    SaveProject(host, folder_ / "Wall.mtk", "Wall axis A", "Ground floor", 0644);
    // The engineer's own link to a project kept elsewhere is the engineer's project.
    SaveProject(host, home_ / "kept" / "Slab.mtk", "Slab kept", "Roof", 0640);
    std::filesystem::create_symlink(home_ / "kept" / "Slab.mtk", folder_ / "Slab.mtk");
    SaveProject(host, home_ / "private" / "Secret.mtk", "Secret 4711", "Private 4711 description", 0600);
    theApp().Settings.SetCurrentFilePath((folder_ / "Wall.mtk").string());
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
    ProjectSettingsTest::TearDown();
  }
  // The page's text, after checking that it is the page written, alone in a new folder of
  // the cache that only the engineer may enter.
  std::string CheckedPage(const std::string& page, const CMONTAKDoc& doc) {
    const std::filesystem::path written(page);
    EXPECT_EQ(written.filename(), "cont.htm");
    EXPECT_EQ(written.parent_path().parent_path(), home_ / "cache");
    EXPECT_EQ(written.parent_path().filename().string().rfind("shown-", 0), 0u) << page;
    struct stat folder {}, file {};
    EXPECT_EQ(::lstat(written.parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(::lstat(page.c_str(), &file), 0);
    EXPECT_TRUE(S_ISREG(file.st_mode));
    EXPECT_EQ(file.st_mode & 0077, 0u);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(page, bytes));
    EXPECT_TRUE(bytes == ReportFileBytes(doc.Report.Buffer));
    return DecodeUtf16LE(bytes.substr(2));
  }

  std::filesystem::path home_;
};

// The page goes into a new folder of the engineer's private cache, not into the project
// folder, and lists the folder's projects, the one the engineer keeps elsewhere through the
// engineer's own link among them.
TEST_F(ContentsPageTest, PageIsWrittenPrivatelyAndListsTheEngineersOwnLinks) {
  CMONTAKDoc doc(&host);
  std::string error;
  const std::string page = WriteContentsPage(doc, theApp().Settings, (home_ / "cache").string(), &error);
  ASSERT_FALSE(page.empty()) << error;
  const std::string html = CheckedPage(page, doc);
  EXPECT_NE(html.find("Wall axis A"), std::string::npos) << html;
  EXPECT_NE(html.find("Slab kept"), std::string::npos) << html;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder_ / "cont.htm")));
  // Each run has its page of its own.
  const std::string again = WriteContentsPage(doc, theApp().Settings, (home_ / "cache").string(), &error);
  EXPECT_NE(again, page);
  EXPECT_TRUE(std::filesystem::exists(page));
}

// A second user of the shared folder (nobody, a process of its own) has put a link to the
// engineer's private project (mode 600 in a folder of 700) at a project's name, and a link
// to a private file at the old name of the page; while Contents reads the listed projects it
// turns a colleague's project into such a link too. No text of the private project reaches
// the page, the engineer's own projects are listed, and nothing is written at a name of the
// shared folder: the link at the page's name still points at the private file, which is as
// it was.
TEST_F(ContentsPageTest, ReadsNoProjectThroughAnotherUsersLink) {
  if (!shared_folder::CanBecomeOtherUser()) GTEST_SKIP() << shared_folder::kNeedsOtherUser;
  const shared_folder::PrivateFile notes{home_ / "notes.txt", "PRIVATE NOTES 4711 of the engineer\n"};
  notes.Write();
  const std::filesystem::path secret = home_ / "private" / "Secret.mtk";
  ASSERT_EQ(shared_folder::RunAsOtherUser({"/bin/ln", "-s", secret.string(), (folder_ / "zz.mtk").string()}), 0);
  ASSERT_EQ(shared_folder::RunAsOtherUser({"/bin/ln", "-s", notes.path.string(), (folder_ / "cont.htm").string()}), 0);
  SaveProject(host, folder_ / "Colleague.mtk", "Colleague column", "Level 2", 0644);
  ASSERT_EQ(::chown((folder_ / "Colleague.mtk").c_str(), shared_folder::kOtherUser, shared_folder::kOfficeGroup), 0);
  struct stat link {};
  ASSERT_EQ(::lstat((folder_ / "zz.mtk").c_str(), &link), 0);
  ASSERT_EQ(link.st_uid, shared_folder::kOtherUser);

  ContentsReadWatch doc(&host);
  std::vector<std::string> read;
  doc.beforeRead = [&](const std::string& path) {
    read.push_back(std::filesystem::path(path).filename().string());
    if (read.back() == "Colleague.mtk") {
      EXPECT_EQ(shared_folder::RunAsOtherUser({"/bin/ln", "-sfn", secret.string(), path}), 0);
    }
  };
  std::string error;
  const std::string page = WriteContentsPage(doc, theApp().Settings, (home_ / "cache").string(), &error);
  ASSERT_FALSE(page.empty()) << error;
  EXPECT_EQ(read, (std::vector<std::string>{"Colleague.mtk", "Slab.mtk", "Wall.mtk", "zz.mtk"}));
  ASSERT_TRUE(std::filesystem::is_symlink(folder_ / "Colleague.mtk"));  // the swap was made
  const std::string html = CheckedPage(page, doc);
  EXPECT_EQ(html.find("4711"), std::string::npos) << html;
  EXPECT_EQ(html.find("Colleague"), std::string::npos) << html;
  EXPECT_NE(html.find("Wall axis A"), std::string::npos) << html;
  EXPECT_NE(html.find("Slab kept"), std::string::npos) << html;
  ASSERT_TRUE(std::filesystem::is_symlink(folder_ / "cont.htm"));
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "cont.htm"), notes.path);
  EXPECT_TRUE(notes.Unchanged());
  EXPECT_EQ(::lstat(secret.c_str(), &link), 0);
  EXPECT_EQ(link.st_mode & 07777, 0600u);

  // A colleague's project as a regular file is listed, whoever owns it.
  std::filesystem::remove(folder_ / "Colleague.mtk");
  SaveProject(host, folder_ / "Colleague.mtk", "Colleague column", "Level 2", 0644);
  ASSERT_EQ(::chown((folder_ / "Colleague.mtk").c_str(), shared_folder::kOtherUser, shared_folder::kOfficeGroup), 0);
  doc.beforeRead = nullptr;
  const std::string listed = WriteContentsPage(doc, theApp().Settings, (home_ / "cache").string(), &error);
  ASSERT_FALSE(listed.empty()) << error;
  EXPECT_NE(CheckedPage(listed, doc).find("Colleague column"), std::string::npos);
}

}  // namespace
