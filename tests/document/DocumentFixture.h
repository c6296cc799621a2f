#pragma once
// A fresh application object with fixed settings (English, no default document, no
// project-settings file, no engineer or contact, no catalogs unless a test loads the shipped
// ones), a document host whose answers the test sets, and helpers to write and read
// documents in a scratch folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/DocumentHost.h"
#include "inputrules/DrawnValueEdit.h"
#include "document/ImportView.h"
#include "document/MONTAKDoc.h"
#include "ScratchFolder.h"
#include "WarningCapture.h"

// The document's joints in the rows' order, each found by its system's code; a system
// without a joint is left out.
inline std::vector<CJoint*> JointsOf(const CMONTAKDoc& doc) {
  std::vector<CJoint*> joints;
  for (const JointSystem& system : kJointSystems)
    if (CJoint* joint = doc.GetJoint(system.code)) joints.push_back(joint);
  return joints;
}
inline int JointCount(const CMONTAKDoc& doc) { return static_cast<int>(JointsOf(doc).size()); }

class FakeDocumentHost : public DocumentHost {
public:
  DrawView* GetActiveMainView() override { return activeView; }
  bool GetActiveDrawingViewRecord(ImportView& record) override {
    if (!viewRecord) return false;
    record = *viewRecord;
    return true;
  }
  void UpdateAllViews(CMONTAKDoc& document) override {
    ++repaints;
    designRunsAtRepaint = document.GetDesignRunCount();
  }
  bool GetPrinterPaperMetrics(PrinterPaperMetrics& metrics, std::string& error) override {
    if (!printer) {
      error = printerError;
      return false;
    }
    metrics = paper;
    return true;
  }

  // The editors answer as set: accept with the value or the indices, or cancel.
  bool EditDrawnValue(const DrawnValue& value, double& accepted) override {
    editorValues.push_back(value);
    accepted = editorAnswer;
    return editorAccepts;
  }
  bool ChooseElement(int& diameterIndex, int& spacingIndex) override {
    preselected = {diameterIndex, spacingIndex};
    diameterIndex = chosen[0];
    spacingIndex = chosen[1];
    return editorAccepts;
  }
  void TellEditedValue(const std::string& message) override { toldValues.push_back(message); }
  void ShowUserTextMenu() override { ++userTextMenus; }
  void RefreshInputPages() override { ++pageRefreshes; }

  DrawView* activeView = nullptr;
  const ImportView* viewRecord = nullptr;
  bool editorAccepts = true;
  double editorAnswer = 0.0;
  std::array<int, 2> chosen{0, 0};
  std::vector<DrawnValue> editorValues;
  std::array<int, 2> preselected{-1, -1};
  std::vector<std::string> toldValues;
  int userTextMenus = 0;
  int pageRefreshes = 0;
  int repaints = 0;
  int designRunsAtRepaint = -1;  // the document's design runs at the last repaint
  bool printer = false;
  std::string printerError;
  PrinterPaperMetrics paper;
};

class DocumentFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    CMONTAKApp& app = theApp();
    app.GuiLanguage = kLanguageEnglish;
    app.DecimalSeparator = '.';
    app.Settings.Engineer.clear();
    app.Settings.Contact.clear();
    app.Settings.DefaultFilePath.clear();
    app.Settings.ProjectFilePath.clear();
    folder_ = ScratchPath("folder");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder_, ignored);
    ResetApp();
  }

  // The shipped materials, element and shear-element catalogs and language texts of the
  // source tree, as the program loads them at start; before the first document, whose
  // joints take their default elements and shear elements from the catalogs.
  static void LoadShippedData() {
    CMONTAKApp& app = theApp();
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    ASSERT_TRUE(app.LoadMaterials(root / "material" / "material.txt"));
    ASSERT_TRUE(app.LoadElementCatalog(root / "section" / "montak.txt"));
    app.LoadQsrsCatalog(root / "section" / "qsrs.txt");
    ASSERT_FALSE(app.QsrsCatalog.GetCount() == 0);
    app.Settings.SetExePath(root.string());
    app.LoadLanguageFile();
    ASSERT_FALSE(app.Texts.empty());
  }
  // A path in the test's scratch folder.
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Writes UTF-8 text as a document file (UTF-16LE) and gives its path.
  std::string WriteFile(const std::string& name, const std::string& text) const {
    const std::string path = Path(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(WriteFileAtomically(path, EncodeUtf16LE(text)));
    return path;
  }
  static std::string ReadText(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return DecodeUtf16LE(bytes);
  }
  // A new document read from the text; the warnings go to warnings.
  std::unique_ptr<CMONTAKDoc> Read(const std::string& text, bool* read = nullptr) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    const bool ok = doc->ReadDocText(text, "test.mtk");
    if (read) *read = ok;
    return doc;
  }

  FakeDocumentHost host;
  std::filesystem::path folder_;
};
