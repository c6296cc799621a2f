// The document's drawing as an R12 DXF file: the frame of header and tables, the layers the
// entities name, user texts in the code page, the selected joint's drawing only, the file
// read back and audited by Debian's ezdxf, the proposed file names and a failed write.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "DocumentFixture.h"
#include "ShearResultEdit.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/DxfWriter.h"
#include "model/Joint.h"
#include "model/QSRS.h"
#include "RequiredJoint.h"

namespace {

class DocumentDxfTest : public DocumentFixture {
protected:
  // A user text at x on a layer.
  static void AddText(CMONTAKDoc& doc, const std::string& content, const std::string& layer, double x) {
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = &doc;
    text->Content = content;
    text->At = Pt(x, -0.3, 0.0);
    text->SetLayer(layer);
    doc.AddDrawing(std::move(text));
  }

  // Reads the file with the audit script of the joint drawings (strict: no fixes, every
  // layer, line type and style in its table, extents that hold the drawing), with the texts
  // and the layers: its output after "OK " when it passed, after "FAILED " when not.
  static std::string Ezdxf(const std::string& path) {
    const std::string command = std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                                "/tests/jointpictures/dxf_audit.py --strict --texts --layers \"" + path + "\" 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "FAILED not started";
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return (::pclose(pipe) == 0 ? "OK " : "FAILED ") + output;
  }

  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
  }

  // The entity section, without its head and end.
  static std::string Entities(const std::string& bytes) {
    const std::string head = "2\r\nENTITIES\r\n";
    const std::size_t from = bytes.find(head);
    const std::size_t to = bytes.rfind("0\r\nENDSEC\r\n");
    if (from == std::string::npos || to == std::string::npos || to < from) return "?";
    return bytes.substr(from + head.size(), to - from - head.size());
  }
};

bool Holds(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

// Header and line types exactly; no handle, class or subclass marker in a table. The
// extents of a drawing stand between the head of the header and its end.
constexpr const char* kHeaderHead =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n"
    "9\r\n$ACADVER\r\n1\r\nAC1009\r\n"
    "9\r\n$DWGCODEPAGE\r\n3\r\nANSI_1252\r\n"
    "9\r\n$ANGBASE\r\n50\r\n0.0\r\n"
    "9\r\n$ANGDIR\r\n70\r\n0\r\n"
    "9\r\n$MEASUREMENT\r\n70\r\n1\r\n";
constexpr const char* kTables =
    "0\r\nENDSEC\r\n"
    "0\r\nSECTION\r\n2\r\nTABLES\r\n"
    "0\r\nTABLE\r\n2\r\nLTYPE\r\n70\r\n1\r\n"
    "0\r\nLTYPE\r\n2\r\nCONTINUOUS\r\n70\r\n0\r\n3\r\nSolid_line\r\n72\r\n    65\r\n73\r\n0\r\n40\r\n0.0\r\n"
    "0\r\nLTYPE\r\n2\r\nDOT\r\n70\r\n0\r\n3\r\nDots_7rv .......\r\n72\r\n    65\r\n73\r\n2\r\n40\r\n200.0\r\n"
    "49\r\n10.0\r\n49\r\n-190.0\r\n"
    "0\r\nLTYPE\r\n2\r\nDASH\r\n70\r\n0\r\n3\r\nDashed_7rv - - -\r\n72\r\n    65\r\n73\r\n2\r\n40\r\n200\r\n"
    "49\r\n150\r\n49\r\n-50\r\n"
    "0\r\nLTYPE\r\n2\r\nDASHDOT\r\n70\r\n0\r\n3\r\nDashDot_7rv - . - . -\r\n72\r\n    65\r\n73\r\n4\r\n40\r\n300\r\n"
    "49\r\n150\r\n49\r\n-50\r\n49\r\n50\r\n49\r\n-50\r\n"
    "0\r\nLTYPE\r\n2\r\nDASHDOTDOT\r\n70\r\n0\r\n3\r\nDashDotDot_7rv - .. - .. -\r\n72\r\n    65\r\n73\r\n6\r\n"
    "40\r\n400\r\n49\r\n150\r\n49\r\n-50\r\n49\r\n50\r\n49\r\n-50\r\n49\r\n50\r\n49\r\n-50\r\n"
    "0\r\nENDTAB\r\n"
    "0\r\nTABLE\r\n2\r\nLAYER\r\n70\r\n    5\r\n";

TEST_F(DocumentDxfTest, WallSlabJointWithShearElementsAndUserTexts) {
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kWSC, SystemSelection::kView);  // wall–slab c
  CJoint& joint = SelectedJoint(doc);
  joint.ShearReinfType = 4;  // shear-reinforcement elements, shown in the shear view
  doc.CurrentDisplay.ShowShearView = 1;
  doc.DesignChanged();
  Layer notes;
  notes.Name = "Notes";
  notes.Color = Rgb(255, 0, 0);
  doc.AddLayer(notes);
  doc.Layers[0].Color = Rgb(0, 0, 255);  // the default layer blue, dash-dot
  doc.Layers[0].LineType = 3;
  AddText(doc, "W\xC3\xA4nde \xC3\x98" "12", "Notes", 0.0);   // Wände Ø12
  AddText(doc, "\xC4\x8D", "", 0.1);                            // č: not in the code page
  AddText(doc, "hidden text", "ShearPlan", 0.2);                // a switched-off layer
  AddText(doc, "45%%d x^2", "", 0.3);                           // as typed, not as codes
  AddText(doc, "\xCE\xA3 30 \xC3\x98 10", "Notes", 0.4);        // Σ 30 Ø 10
  AddText(doc, "5 \xCE\xBCm", "", 0.5);                         // Greek μ
  AddText(doc, "found", "Nowhere", 0.6);                        // a layer the document lacks

  const std::string path = Path("Wall A.dxf");
  ASSERT_TRUE(doc.ExportDxf(path));
  const std::string bytes = Bytes(path);
  EXPECT_EQ(bytes.substr(0, std::string(kHeaderHead).size()), kHeaderHead);
  // The extents of the drawing (mm), then the tables.
  const std::size_t extents = std::string(kHeaderHead).size();
  EXPECT_TRUE(bytes.substr(extents).starts_with("9\r\n$EXTMIN\r\n10\r\n"));
  const std::size_t tables = bytes.find(kTables);
  ASSERT_NE(tables, std::string::npos);
  const std::string box = bytes.substr(extents, tables - extents);
  EXPECT_TRUE(Holds(box, "\r\n30\r\n0.000000\r\n9\r\n$EXTMAX\r\n10\r\n")) << box;
  EXPECT_TRUE(box.ends_with("\r\n30\r\n0.000000\r\n")) << box;
  EXPECT_FALSE(Holds(bytes, "AcDbSymbolTable"));
  EXPECT_FALSE(Holds(bytes, "CLASSES"));
  EXPECT_TRUE(bytes.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
  // CR LF everywhere, no byte-order mark.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
    }
  }
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");

  // The user layer in the table; the texts in Windows-1252, what it lacks as escapes.
  EXPECT_TRUE(Holds(bytes, "0\r\nLAYER\r\n2\r\nNotes\r\n70\r\n0\r\n62\r\n1\r\n6\r\nCONTINUOUS\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\nW\xE4nde \xD8" "12\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\n\\U+010D\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\n\\U+03A3 30 \xD8 10\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\n5 \\U+03BCm\r\n"));
  EXPECT_FALSE(Holds(bytes, "1\r\n?"));
  // The sections stand on the layer they name, which the document lacks: its record has the
  // look of the default layer they are drawn with; so has the user text's unknown layer.
  EXPECT_TRUE(Holds(bytes, "0\r\nLAYER\r\n2\r\nJointsSection\r\n70\r\n0\r\n62\r\n5\r\n6\r\nDASHDOT\r\n"));
  EXPECT_TRUE(Holds(bytes, "0\r\nLAYER\r\n2\r\nNowhere\r\n70\r\n0\r\n62\r\n5\r\n6\r\nDASHDOT\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\n45%%%%%%d x^ 2\r\n"));
  EXPECT_FALSE(Holds(bytes, "hidden text"));
  // The shear plan's parts stand on ShearPlan, which is off: its record is written, on.
  EXPECT_TRUE(Holds(bytes, "0\r\nLAYER\r\n2\r\nShearPlan\r\n70\r\n0\r\n62\r\n7\r\n"));
  EXPECT_TRUE(Holds(Entities(bytes), "8\r\nShearPlan\r\n"));
  // A layer switched off that no entity names has no record.
  EXPECT_FALSE(Holds(bytes, "2\r\nShearDimPlan\r\n"));

  // Read by ezdxf (strict: the extents hold every point): the texts as typed, each entity on
  // the layer it names, every layer with the colour and line type of the program's layer.
  const std::string verdict = Ezdxf(path);
  EXPECT_EQ(verdict.rfind("OK ", 0), 0u) << verdict;
  EXPECT_TRUE(Holds(verdict, "0 errors, 0 fixes")) << verdict;
  EXPECT_TRUE(Holds(verdict, "text: W\xC3\xA4nde \xC3\x98" "12\n")) << verdict;
  EXPECT_TRUE(Holds(verdict, "text: \xC4\x8D\n")) << verdict;
  EXPECT_TRUE(Holds(verdict, "text: \xCE\xA3 30 \xC3\x98 10\n")) << verdict;
  EXPECT_TRUE(Holds(verdict, "text: 5 \xCE\xBCm\n")) << verdict;
  for (const char* record : {"layer: Layer001 5 DASHDOT\n", "layer: Notes 1 CONTINUOUS\n",
                             "layer: JointsSection 5 DASHDOT\n", "layer: Nowhere 5 DASHDOT\n",
                             "layer: DimSection 7 CONTINUOUS\n", "layer: ShearPlan 7 CONTINUOUS\n",
                             "on: Notes 2\n", "on: Nowhere 1\n"})
    EXPECT_TRUE(Holds(verdict, record)) << record << verdict;
  // Entry 0 holds the three texts put on it, nothing of the joint drawing.
  EXPECT_TRUE(Holds(verdict, "on: Layer001 3\n")) << verdict;
  for (const char* drawn : {"on: JointsSection ", "on: DimSection ", "on: ShearPlan "})
    EXPECT_TRUE(Holds(verdict, drawn)) << drawn << verdict;

  // Wall–wall a selected: other entities, the user texts still there.
  const std::string wallSlab = Entities(bytes);
  doc.SelectJointSystem(kWWA, SystemSelection::kView);
  const std::string other = Path("Wall B.dxf");
  ASSERT_TRUE(doc.ExportDxf(other));
  const std::string wallWall = Entities(Bytes(other));
  EXPECT_NE(wallWall, wallSlab);
  EXPECT_TRUE(Holds(wallWall, "1\r\nW\xE4nde \xD8" "12\r\n"));
  const std::string verdictA = Ezdxf(other);
  EXPECT_EQ(verdictA.rfind("OK ", 0), 0u) << verdictA;
}

// What the screen shows reaches the file: each user text's own height (the style's is 2.5 mm)
// and underline, and the colours the drawing is drawn with, as the palette's nearest numbers
// (read by ezdxf). A layer no entity stands on has no record.
TEST_F(DocumentDxfTest, TextsAndColoursAsOnScreen) {
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kWSC, SystemSelection::kView);  // wall–slab c
  doc.DesignChanged();
  // A design of two shear elements a line (two and three anchors at 0.1 m) over ten lines,
  // shown as the shear view shows it.
  DesignQsr(SelectedJoint(doc), 2);
  doc.ApplyDisplayPreset(doc.ShearPreset);
  doc.Layout.Scale = 20.0;  // 1:20
  Layer notes;
  notes.Name = "Notes";
  notes.Color = Rgb(255, 0, 0);
  doc.AddLayer(notes);
  Layer empty;
  empty.Name = "Empty";  // active, but nothing stands on it
  doc.AddLayer(empty);
  struct Text {
    const char* content;
    double height;  // m on paper
    bool underline;
    ColorRef colour;
    const char* layer;
  };
  const Text texts[] = {{"Small", 0.005, false, Rgb(192, 0, 0), ""},
                        {"Middle", 0.02, true, Rgb(255, 128, 0), ""},
                        {"Large", 0.08, false, kByLayer, "Notes"}};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = &doc;
    text->Content = texts[i].content;
    text->At = Pt(0.3 * static_cast<double>(i), -0.3, 0.0);
    text->Height = texts[i].height;
    text->Underline = texts[i].underline;
    text->Color = texts[i].colour;
    text->SetLayer(texts[i].layer);
    doc.AddDrawing(std::move(text));
  }
  const std::string path = Path("looks.dxf");
  ASSERT_TRUE(doc.ExportDxf(path));
  const std::string command = std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                              "/tests/jointpictures/dxf_audit.py --strict --looks --layers \"" + path + "\" 2>&1";
  const std::string verdict = RunCommand(command);
  EXPECT_TRUE(Holds(verdict, "0 errors, 0 fixes")) << verdict;
  // Heights in mm: 0.005 m × 1000 × 20 = 100, 0.02 → 400, 0.08 → 1600 (1 : 4 : 16). Colours:
  // C00000 → 12 (A50000, 27² = 729 away), FF8000 → 30 (FF7F00, 1 away), by layer → Notes' 1.
  EXPECT_TRUE(Holds(verdict, "look: 100.000 12 Small\n")) << verdict;
  EXPECT_TRUE(Holds(verdict, "look: 400.000 30 %%uMiddle%%u\n")) << verdict;
  EXPECT_TRUE(Holds(verdict, "look: 1600.000 1 Large\n")) << verdict;
  // The element's bars green 00975F → 112 (00A552: 14² + 13² = 365 away), the shear elements
  // blue 004689 → 154 (003F7F: 7² + 10² = 149 away), the section's outline black → 7.
  for (const char* colour : {"colour: JointsSection 112 ", "colour: ShearQSRSPlan 154 ", "colour: JointsSection 7 "})
    EXPECT_TRUE(Holds(verdict, colour)) << colour << verdict;
  EXPECT_FALSE(Holds(verdict, "layer: Empty ")) << verdict;
  EXPECT_FALSE(Holds(verdict, "layer: Notes ") && !Holds(verdict, "on: Notes 1\n")) << verdict;
}

TEST_F(DocumentDxfTest, AnObjectOnASwitchedOffLayerWritesNothing) {
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kWSC, SystemSelection::kView);
  doc.Layers.FindByName("ShearPlan")->Active = false;
  doc.GetJointDrawing(kWSC)->SetLayer("ShearPlan");  // the drawing itself on an inactive layer: not written
  const std::string bytes = Utf8ToDxfBytes(doc.BuildDxf().Text());
  EXPECT_EQ(Entities(bytes), "");
  EXPECT_FALSE(Holds(bytes, "2\r\nShearPlan\r\n"));
}

TEST_F(DocumentDxfTest, ADocumentWithoutDrawingIsAWholeFile) {
  CMONTAKDoc doc(&host, CMONTAKDoc::Start::kToBeRead);  // no joint yet: no drawing writes anything
  const std::string path = Path("empty.dxf");
  ASSERT_TRUE(doc.ExportDxf(path));
  const std::string bytes = Bytes(path);
  // No extents: the reader keeps its own.
  const std::string frame = std::string(kHeaderHead) + kTables;
  EXPECT_EQ(bytes.substr(0, frame.size()), frame);
  EXPECT_TRUE(Holds(bytes, "0\r\nTABLE\r\n2\r\nSTYLE\r\n70\r\n2\r\n"));
  EXPECT_TRUE(Holds(bytes, "0\r\nTABLE\r\n2\r\nUCS\r\n0\r\nENDTAB\r\n0\r\nENDSEC\r\n"
                           "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nENDSEC\r\n"
                           "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
}

// A DXF export and a save that fail say so in the run's language. Before, a German run said
// both in English.
TEST_F(DocumentDxfTest, AFailedWriteSaysSoInTheRunsLanguage) {
  CMONTAKDoc doc(&host);
  std::filesystem::create_directories(Path("taken"));
  struct Case {
    const char* name;
    int language;
    bool (*write)(CMONTAKDoc&, const std::string&);
    const char* says;
  };
  const Case cases[] = {
      {"DXF, English", kLanguageEnglish, [](CMONTAKDoc& d, const std::string& p) { return d.ExportDxf(p); },
       "The DXF file was not written:\n"},
      {"DXF, German", kLanguageGerman, [](CMONTAKDoc& d, const std::string& p) { return d.ExportDxf(p); },
       "Die DXF-Datei wurde nicht geschrieben:\n"},
      {"save, English", kLanguageEnglish,
       [](CMONTAKDoc& d, const std::string& p) { return d.WriteDocFile(p, nullptr); }, "The document was not saved:\n"},
      {"save, German", kLanguageGerman,
       [](CMONTAKDoc& d, const std::string& p) { return d.WriteDocFile(p, nullptr); },
       "Das Dokument wurde nicht gespeichert:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    WarningCapture capture;
    EXPECT_FALSE(c.write(doc, Path("taken")));
    theApp().GuiLanguage = kLanguageEnglish;
    ASSERT_EQ(capture.warnings.size(), 1u);
    EXPECT_EQ(capture.warnings[0].rfind(c.says + Path("taken") + "\n", 0), 0u) << capture.warnings[0];
  }
}

TEST_F(DocumentDxfTest, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
  CMONTAKDoc doc(&host);
  WarningCapture capture;
  // A folder where the file would go, and a file where its folder would be.
  std::filesystem::create_directories(Path("taken.dxf"));
  ASSERT_TRUE(WriteFileAtomically(Path("file"), "kept"));
  for (const std::string& path : {Path("taken.dxf"), Path("file") + "/in.dxf"}) {
    SCOPED_TRACE(path);
    capture.warnings.clear();
    EXPECT_FALSE(doc.ExportDxf(path));
    ASSERT_EQ(capture.warnings.size(), 1u);
    EXPECT_TRUE(Holds(capture.warnings[0], "The DXF file was not written:\n" + path + "\n"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken.dxf")));
  EXPECT_EQ(Bytes(Path("file")), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);  // no temporary file
}

TEST_F(DocumentDxfTest, TheCommandProposesTheNameAndWritesWhatTheDialogAnswers) {
  // The save dialog of the host: it records the proposal and gives its answer.
  struct DxfHost : FakeDocumentHost {
    std::string AskDxfPath(const std::string& proposed) override {
      proposals.push_back(proposed);
      return answer;
    }
    std::vector<std::string> proposals;
    std::string answer;
  } dxfHost;
  CMONTAKDoc doc(&dxfHost);
  theApp().Settings.SetCurrentFilePath(Path("Hall.MTK"));
  EXPECT_FALSE(doc.OnFileExportDxf());  // cancelled
  EXPECT_EQ(dxfHost.proposals, std::vector<std::string>{Path("Hall.dxf")});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
  dxfHost.answer = Path("Hall");  // ".dxf" comes by itself
  EXPECT_TRUE(doc.OnFileExportDxf());
  EXPECT_TRUE(Bytes(Path("Hall.dxf")).ends_with("0\r\nEOF\r\n"));
  // Without a host there is no dialog.
  CMONTAKDoc alone;
  EXPECT_FALSE(alone.OnFileExportDxf());
}

// Exactly ".mtk" and ".MTK" become ".dxf"; another spelling is proposed unchanged.
TEST(DxfPathProposal, OnlyTheExtensionMtkBecomesDxf) {
  struct Case {
    const char* name;
    const char* path;
    const char* proposed;
  };
  const Case cases[] = {
      {"lower case", "/p/Wall A.mtk", "/p/Wall A.dxf"},
      {"upper case", "/p/WALL.MTK", "/p/WALL.dxf"},
      {"mixed case stays", "/p/Wall.Mtk", "/p/Wall.Mtk"},
      {"another mixed case stays", "/p/Wall.mTK", "/p/Wall.mTK"},
      {".mtk inside the path stays", "/p/old.mtk/Wall.mtk", "/p/old.mtk/Wall.dxf"},
      {"another extension stays", "/p/Wall.txt", "/p/Wall.txt"},
      {"none remembered", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProposeDxfPath(c.path), c.proposed);
  }
}

}  // namespace
