#include <gtest/gtest.h>

#include <fstream>

#include "DocumentFixture.h"
#include "document/PageLayout.h"
#include "document/ProjectSettings.h"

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

  theApp().Settings.SetCurrentFilePath(Path("wall2.mtk"));
  CMONTAKDoc doc(&host);
  std::string page, error;
  ASSERT_TRUE(WriteContentsPage(doc, theApp().Settings, page, &error)) << error;
  EXPECT_EQ(page, folder + "cont.htm");
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(page, bytes));
  const std::string html = DecodeUtf16LE(bytes.substr(2));
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_NE(html.find("</html>"), std::string::npos);

  // An unsaved document has no folder: nothing is written.
  theApp().Settings.SetCurrentFilePath("");
  EXPECT_FALSE(WriteContentsPage(doc, theApp().Settings, page, &error));
  EXPECT_EQ(page, "");
}

}  // namespace
