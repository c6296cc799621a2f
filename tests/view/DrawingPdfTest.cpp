// The drawing printed into a PDF file, read back by poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "CommandOutput.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ViewFixture.h"
#include "view/DrawingPdf.h"

namespace {

std::string PageSize(const std::filesystem::path& pdf) {
  const std::string info = RunCommand("pdfinfo '" + pdf.string() + "' 2>&1");
  const auto at = info.find("Page size:");
  if (at == std::string::npos) return info;
  const auto end = info.find('\n', at);
  std::string line = info.substr(at + 10, end - at - 10);
  line.erase(0, line.find_first_not_of(' '));
  return line;
}

// The value of one line of pdfinfo's answer ("Title:   Wall A" gives "Wall A").
std::string InfoValue(const std::string& info, const std::string& key) {
  const std::string lines = "\n" + info;
  const auto at = lines.find("\n" + key + ":");
  if (at == std::string::npos) return {};
  const auto start = lines.find_first_not_of(' ', at + key.size() + 2);
  return lines.substr(start, lines.find('\n', start) - start);
}

// A new document with its seven joint drawings, drawn as the user sees it.
class DrawingPdfTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    theApp().DocumentSwitching = false;
    doc = std::make_unique<CMONTAKDoc>(&host);
    doc->Layout.Project = "Bruecke Nord 7";
    view.SetDocument(doc.get());
    view.SetClientSize(1000, 750);
    view.OnInitialUpdate();
    host.activeView = &view;
  }
  void TearDown() override {
    std::filesystem::remove(path);
    DocumentFixture::TearDown();
  }

  std::unique_ptr<CMONTAKDoc> doc;
  CMONTAKView view;
  std::filesystem::path path = ScratchPath("drawing.pdf");
};

}  // namespace

// The page in points: A4 210 × 297 mm = 595.276 × 841.89 pt, A3 landscape 420 × 297 mm =
// 1190.55 × 841.89 pt, Letter 8.5 × 11 in = 612 × 792 pt.
TEST_F(DrawingPdfTest, PaperAndTitleBlock) {
  struct Row {
    const char* name;
    int paper;
    bool landscape;
    const char* size;
  };
  const Row rows[] = {
      {"A4 upright", 9, false, "595.276 x 841.89 pts (A4)"},
      {"A3 landscape", 8, true, "1190.55 x 841.89 pts (A3)"},
      {"Letter", 1, false, "612 x 792 pts (letter)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doc->Layout.PaperSize = static_cast<std::int16_t>(row.paper);
    doc->Layout.Landscape = row.landscape;
    std::string error;
    ASSERT_TRUE(PrintDrawingToPdf(*doc, view, path.string(), error)) << error;
    EXPECT_EQ(PageSize(path), row.size);
    const std::string text = RunCommand("pdftotext -q '" + path.string() + "' -");
    EXPECT_NE(text.find("Bruecke Nord 7"), std::string::npos) << text;
  }
}

// The file's document information, as pdfinfo reads it: the element as title, the engineer as
// author, project and element as subject and the program as creator.
TEST_F(DrawingPdfTest, DocumentInformation) {
  doc->Layout.Element = "Wand Achse A";
  doc->Layout.Engineer = "Dipl.-Ing. M\xC3\xBCller";
  std::string error;
  ASSERT_TRUE(PrintDrawingToPdf(*doc, view, path.string(), error)) << error;
  const std::string info = RunCommand("pdfinfo '" + path.string() + "' 2>&1");
  EXPECT_EQ(InfoValue(info, "Title"), "Wand Achse A") << info;
  EXPECT_EQ(InfoValue(info, "Author"), "Dipl.-Ing. M\xC3\xBCller") << info;
  EXPECT_EQ(InfoValue(info, "Subject"), "Bruecke Nord 7 - Wand Achse A") << info;
  EXPECT_EQ(InfoValue(info, "Creator"), "MONTAK\u00AE Design R 2021.025") << info;
}

// A document never saved and without element text: its window's name as title, the project
// and that name as subject; its footer numbers the page alone, though the element is to stand
// before the number.
TEST_F(DrawingPdfTest, UntitledDocument) {
  doc->Layout.Element.clear();
  doc->Layout.Footer = doc->Layout.FooterPage = doc->Layout.DotPage = true;
  doc->Layout.FooterFile = doc->Layout.FooterDate = false;
  doc->Layout.FooterText = "Blatt";
  doc->Layout.Page = 7;
  struct Row {
    const char* project;
    const char* subject;
  };
  for (const Row& row : {Row{"Bruecke Nord 7", "Bruecke Nord 7 - Untitled"}, Row{"", "Untitled"}}) {
    SCOPED_TRACE(row.project);
    doc->Layout.Project = row.project;
    std::string error;
    ASSERT_TRUE(PrintDrawingToPdf(*doc, view, path.string(), error)) << error;
    const std::string info = RunCommand("pdfinfo '" + path.string() + "' 2>&1");
    EXPECT_EQ(InfoValue(info, "Title"), "Untitled") << info;
    EXPECT_EQ(InfoValue(info, "Subject"), row.subject) << info;
    const std::string text = RunCommand("pdftotext -q -layout '" + path.string() + "' -");
    EXPECT_NE(text.find("Blatt"), std::string::npos) << text;
    EXPECT_EQ(text.find(".7"), std::string::npos) << text;
    EXPECT_EQ(text.find(". 7"), std::string::npos) << text;
  }
}

// Printing leaves one more zoom entry behind the current one, the screen's transform, and
// the page layout's printer values as they were.
TEST_F(DrawingPdfTest, ViewAndPageAfterwards) {
  const double screenScale = view.GetTransform().Get(0, 0);
  const PageLayout before = doc->Layout;
  const double offsetX = doc->Layout.PrinterOffsetX;
  std::string error;
  ASSERT_TRUE(PrintDrawingToPdf(*doc, view, path.string(), error)) << error;
  EXPECT_EQ(view.GetZoomList().GetCount(), 2);
  EXPECT_EQ(view.GetZoomList().GetIndex(), 0);
  EXPECT_EQ(view.GetTransform().Get(0, 0), screenScale);
  EXPECT_TRUE(doc->Layout == before);
  EXPECT_EQ(doc->Layout.PrinterOffsetX, offsetX);
  EXPECT_FALSE(doc->IsModified());
}

// Nothing is written for a paper without a known size, into a folder that does not exist,
// or for a view of another document; a file already there stays as it was.
TEST_F(DrawingPdfTest, Failures) {
  std::string error;
  doc->Layout.PaperSize = 70;  // A6, which the drawings' paper list does not hold
  EXPECT_FALSE(PrintDrawingToPdf(*doc, view, path.string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));

  doc->Layout.PaperSize = 9;
  const std::filesystem::path missing = ScratchPath("no-folder") / "drawing.pdf";
  error.clear();
  EXPECT_FALSE(PrintDrawingToPdf(*doc, view, missing.string(), error));
  EXPECT_FALSE(error.empty());

  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  CMONTAKView other;
  error.clear();
  EXPECT_FALSE(PrintDrawingToPdf(*doc, other, path.string(), error));
  EXPECT_FALSE(error.empty());
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path.string(), bytes));
  EXPECT_EQ(bytes, "old");
}
