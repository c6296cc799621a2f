// The document file: what a document writes reads back into the same document, every kind
// of drawing object included; saves are atomic; the automatic project texts; every fixture
// document loads without a warning.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "DocumentFixture.h"
#include "FailingFileNaming.h"
#include "SharedFolder.h"
#include "WarningCapture.h"
#include "document/DocumentFormat.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawUserTxt.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/JointCOR.h"
#include "RequiredJoint.h"

namespace {

Montak Element(int type, const std::string& name, double ds, double e, double h, double ls) {
  Montak m;
  m.MontakType = type;
  m.MainName = GetTypeKey(type);
  m.Name = name;
  m.ds = ds;
  m.e = e;
  m.hist = h;
  m.lueist = ls;
  m.B = 0.14;
  m.b = 0.115;
  return m;
}

// The record a drawing object writes.
std::string RecordOf(DrawObj& obj) {
  TextWriter out;
  obj.WriteText(out);
  return out.Text();
}

// A text of 3000 characters: German and Croatian letters, a CJK character and one outside
// the BMP (a musical G clef, a surrogate pair in the file).
std::string LongText() {
  std::string text;
  const std::string pieces[] = {"\xC3\xA4", "\xC5\xA1", "x", "\xE6\xBC\xA2", " "};
  for (int i = 0; i < 2999; ++i) text += pieces[i % 5];
  return text + "\xF0\x9D\x84\x9E";
}

}  // namespace

class DocumentFileTest : public DocumentFixture {
protected:
  // A document away from its defaults everywhere the file holds something.
  void Fill(CMONTAKDoc& doc) {
    // Values the file's six decimals hold exactly as written.
    const double lengths[] = {3.4, 1.1, 5.25, 2.6, 0.95, 7.2, 1.8};
    const double b1[] = {0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3};
    const double b2[] = {0.2, 0.22, 0.24, 0.26, 0.28, 0.3, 0.32};
    const double h[] = {0.18, 0.19, 0.2, 0.21, 0.22, 0.23, 0.24};
    static_assert(std::extent_v<decltype(b1)> == kSystemCount && std::extent_v<decltype(b2)> == kSystemCount &&
                  std::extent_v<decltype(h)> == kSystemCount && std::extent_v<decltype(lengths)> == kSystemCount);
    for (int i = 0; const JointSystem& system : kJointSystems) {
      CJoint& j = RequiredJoint(doc, system.code);
      j.Length = lengths[i];
      j.B1 = b1[i];
      j.B2 = b2[i];
      j.cv1 = 0.03;
      j.cv2 = 0.04;
      j.cv3 = 0.045;
      j.vz = 55.5 * (i + 1);
      j.nx = -12.25;
      j.my = system.takesMoment ? 8.5 : 0.0;
      j.hA = 0.25;
      j.asw = 0.00125;
      j.sele = 0.2;
      j.selds = 0.01;
      j.ALType = 2;
      j.ShearReinfType = i % 5;
      j.Perp = i % 2 == 0;
      j.SlabLeft = system.code == kWSE;
      j.Dynamic = true;
      j.SetSL800(true);
      j.WithCorbelResist = system.code == kWSC;
      j.bCDev = true;
      j.b4ds = system.code == kCOR;
      j.SetSQ(0.15);
      j.Element = Element(20 + i, "1" + std::to_string(i) + "-10-20", 0.01, 0.2, h[i], 0.35);
      j.ElementName = j.Element.GetName();
      ++i;
    }
    CJointCOR& corbel = *doc.GetJoint(kCOR)->GetCorbel();
    corbel.lc = 0.3;
    corbel.cvr = 0.03;
    corbel.cvu = 0.045;
    corbel.ac = 0.15;
    corbel.al = 0.06;
    corbel.at = 0.02;
    doc.SelectJointSystem(kSSD, SystemSelection::kView);
    doc.GetJoint(kSSD)->SetSeldA(0.012);
    ProjectDesign& project = doc.Project;
    project.ConcreteName = "C30/37";
    project.SteelName = "B500A";
    project.DesignOneElement = false;
    project.DesignAllElements = true;
    // The selected joint's own line through twelve points, from its vEd down.
    CJoint& selected = *doc.GetJoint(kSSD);
    selected.ShearLine.Type = Function::kPoints;
    for (int i = 0; i < 12; ++i) selected.ShearLine.AddPoint(0.25 * i, selected.vz - 5.5 * i);
    project.QsrOptions.bTop = false;
    project.QsrOptions.bReinf50 = true;
    project.QsrOptions.bStandard = true;
    doc.Report.Precision = 3;
    doc.Report.H4 = 14;
    doc.Report.BlackBorder = true;
    doc.Report.ImgWidth = 800;
    doc.Report.Language = kLanguageCroatian;

    doc.StoredLower = Pt(-1.5, -0.75, 0);
    doc.StoredUpper = Pt(4, 2.5, 0.5);
    doc.PlusTxtHeight = 0.005;
    doc.PlusTxtColor = 255;
    Layer walls;
    walls.Name = "Walls";
    walls.Color = 0x00FF00;
    walls.LineThickness = 5;
    walls.LineType = 2;
    walls.LineTypeScale = 0.5;
    walls.Locked = true;
    Layer notes = walls;
    notes.Name = "Notes";
    notes.Active = false;
    doc.Layers.InsertAt(walls, 1);
    doc.Layers.InsertAt(notes, 2);
    TextStyle title;
    title.Name = "Title";
    title.Height = 0.007;
    title.Weight = 700;
    title.SetFaceName("DejaVu Sans \\ Bold");
    doc.TextStyles.InsertAt(title, 1);
    RCS wall;
    wall.SetName("WallA");
    wall.Set(Pt(1.5, -0.25, 0.0), 0.0, 0.0, 0.5235987755982988);
    RCS tilted;
    tilted.Set(Pt(0, 0, 2.8), 1.5707963267948966, 0.3, -0.7);
    doc.RcsList.Add(wall);
    doc.RcsList.Add(tilted);
    doc.CurrentRcs = "WallA";
    doc.AttributeTemplate.SetLayer("Walls");
    doc.AttributeTemplate.Color = 0x0000FF;

    PageLayout& p = doc.Layout;
    p.Company = "Bau & S\xC3\xB6hne \\ GmbH";
    p.Engineer = "EOF";
    p.Contact = "[CJOINTSYSTEMS]";
    p.Project = "Halle 3";
    p.Element = "Wand A";
    p.HeaderText = "Kopf";
    p.FooterText = "Fu\xC3\x9F";
    p.Description = "Zeile 1\\nZeile 2\nZeile 3";  // the stored form, and a stray line break
    p.Scale = 25.0;
    p.Landscape = true;
    p.PaperSize = 8;

    AddObjects(doc);
    doc.DesignChanged();  // every joint designed, as every change does
  }

  // One object of each kind that the file holds, after the joint drawings.
  void AddObjects(CMONTAKDoc& doc) {
    auto point = std::make_unique<DrawPoint>();
    point->Mode = 7;
    point->SetPoint(Pt(0.1, -0.2, 0));
    auto line = std::make_unique<DrawLine>();
    line->SetPoints(Pt(0, 0, 0), Pt(2.5, 1.25, 0));
    line->LType = 4;
    auto poly = std::make_unique<DrawPolyLine>();
    for (const Pt& v : {Pt(0, 0, 0), Pt(1, 0, 0), Pt(1.5, 0.8, 0), Pt(0.7, 1.4, 0)}) poly->polyline.Vertices.Add(v);
    poly->SetPattern(3);
    poly->polyline.Update();
    auto dim = std::make_unique<DrawLinearDimension>();
    dim->DimOrientation = DrawLinearDimension::kAligned;
    dim->SetExtLineOrigin1(Pt(0, 0, 0));
    dim->SetExtLineOrigin2(Pt(1.2, 0.9, 0));
    dim->SetDimLineLocation(Pt(0, 1, 0));
    dim->AutoText = false;
    dim->SetDimText("[TEXT]");
    auto text = std::make_unique<DrawUserTxt>();
    text->SetText(LongText());
    text->SetPosition(Pt(0.5, 2, 0));
    text->Height = 0.005;
    text->Italic = true;
    auto eof = std::make_unique<DrawUserTxt>();
    eof->SetText("EOF");
    auto arc = std::make_unique<DrawArc>();
    arc->Set(Pt(-1, 0.2, 0), 0.75, 30, 120);
    for (DrawObj* obj : {static_cast<DrawObj*>(point.get()), static_cast<DrawObj*>(line.get()),
                         static_cast<DrawObj*>(poly.get()), static_cast<DrawObj*>(dim.get()),
                         static_cast<DrawObj*>(text.get()), static_cast<DrawObj*>(eof.get()),
                         static_cast<DrawObj*>(arc.get())}) {
      obj->Doc = &doc;
      obj->SetLayer("Walls");
      obj->SetTextStyle("Title");
    }
    doc.AddDrawing(std::move(point));
    doc.AddDrawing(std::move(line));
    doc.AddDrawing(std::move(poly));
    doc.AddDrawing(std::move(dim));
    doc.AddDrawing(std::move(text));
    doc.AddDrawing(std::move(eof));
    doc.AddDrawing(std::move(arc));
  }
};

TEST_F(DocumentFileTest, WhatIsWrittenReadsBackAndWritesTheSame) {
  CMONTAKDoc doc(&host);
  Fill(doc);
  ImportView view;
  view.Values = {40, 700, 10, 1100, 1, 0, 0, 0, 1, 1, 1050, 640, 12, 30, 5};
  view.Direction = Pt(-0.5, -1, 0.75);
  view.Factor = 1.25;
  view.OffsetX = 7;
  view.OffsetY = -3;
  host.viewRecord = &view;
  const std::string path = Path("Hall 3/Wall A.mtk");
  std::filesystem::create_directories(folder_ / "Hall 3");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const std::string first = ReadText(path);

  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  EXPECT_FALSE(back.IsModified());
  EXPECT_EQ(back.GetPathName(), path);
  ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), &view));
  EXPECT_EQ(ReadText(Path("again.mtk")), first);

  // What was read, looked at directly.
  EXPECT_EQ(back.GetSelSystem(), kSSD);
  RequireJointOfEverySystem(back);
  ASSERT_EQ(JointCount(back), kSystemCount);
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const JointSystemCode i = system.code;
    EXPECT_EQ(RequiredJoint(back, i).GetType(), system.code);
    EXPECT_EQ(RequiredJoint(back, i).Element, RequiredJoint(doc, i).Element);  // every joint's element, not only the selected one
    EXPECT_EQ(RequiredJoint(back, i), RequiredJoint(doc, i));
    EXPECT_EQ(RequiredJoint(back, i).GetShearLine(), RequiredJoint(doc, i).GetShearLine());  // the line each joint designs along
    auto* drawing = dynamic_cast<DrawCJoint*>(back.GetJointDrawing(i));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetJoint(), back.GetJoint(i));
  }
  ASSERT_EQ(back.Layers.GetCount(), 18);
  EXPECT_EQ(back.Layers[1].Name, "Walls");
  EXPECT_EQ(back.Layers[1].LineThickness, 5);
  EXPECT_TRUE(back.Layers[1].Locked);
  EXPECT_EQ(back.Layers[2].Name, "Notes");
  EXPECT_FALSE(back.Layers[2].Active);
  EXPECT_EQ(back.Layers[3].Name, "CJoints");  // the application layers after those of the file
  EXPECT_EQ(back.TextStyles[1].GetFaceName(), "DejaVu Sans \\ Bold");
  EXPECT_EQ(back.RcsList.GetCount(), 2);
  EXPECT_EQ(back.CurrentRcs, "WallA");
  EXPECT_EQ(back.Layout.Contact, "[CJOINTSYSTEMS]");
  EXPECT_EQ(back.Layout.Engineer, "EOF");
  EXPECT_EQ(back.Layout.Description, "Zeile 1\\nZeile 2\\nZeile 3");  // the stray break in its stored form
  ASSERT_EQ(back.ViewRecords.GetCount(), 1);
  EXPECT_EQ(back.ViewRecords[0], view);
  // The file's paper stays the document's; the application's printer setup is not the file's.
  EXPECT_EQ(back.Layout.GetPaperSetup().PaperSize, 8);
  EXPECT_TRUE(back.Layout.GetPaperSetup().Landscape);
  EXPECT_EQ(theApp().PrinterSetup.PaperSize, kPaperA4);
  EXPECT_FALSE(theApp().PrinterSetup.Landscape);
  EXPECT_EQ(back.Report.Language, kLanguageCroatian);
  // The project's design came back with the document.
  EXPECT_EQ(back.Project.ConcreteName, "C30/37");
  EXPECT_EQ(back.Project.SteelName, "B500A");
  EXPECT_FALSE(back.Project.DesignOneElement);
  EXPECT_TRUE(back.Project.DesignAllElements);
  EXPECT_EQ(back.GetJoint(kSSD)->ShearLine.GetPointCount(), 12);
  EXPECT_EQ(back.GetJoint(kSSD)->ShearLine, doc.GetJoint(kSSD)->ShearLine);
  EXPECT_FALSE(back.Project.QsrOptions.bTop);
  EXPECT_TRUE(back.Project.QsrOptions.bReinf50);
}

TEST_F(DocumentFileTest, EveryKindOfDrawingObjectReadsIntoItsObject) {
  CMONTAKDoc doc(&host);
  AddObjects(doc);
  const std::string text = doc.BuildDocText(nullptr);
  auto back = Read(text);
  // The objects follow the joint drawings in the order of their sections.
  const std::type_info* kinds[] = {&typeid(DrawPoint),   &typeid(DrawLine),    &typeid(DrawPolyLine),
                                   &typeid(DrawLinearDimension), &typeid(DrawUserTxt), &typeid(DrawUserTxt),
                                   &typeid(DrawArc)};
  RequireJointOfEverySystem(*back);
  ASSERT_EQ(back->GetDrawings().GetCount(), kSystemCount + static_cast<int>(std::size(kinds)));
  for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i) {
    SCOPED_TRACE(i);
    DrawObj* read = back->GetDrawings()[kSystemCount + i];
    ASSERT_TRUE(*kinds[i] == typeid(*read));
    EXPECT_EQ(read->Doc, back.get());
    EXPECT_EQ(RecordOf(*read), RecordOf(*doc.GetDrawings()[kSystemCount + i]));
  }
  EXPECT_EQ(static_cast<DrawUserTxt*>(back->GetDrawings()[kSystemCount + 4])->Content, LongText());
  EXPECT_EQ(static_cast<DrawUserTxt*>(back->GetDrawings()[kSystemCount + 5])->Content, "EOF");
}

TEST_F(DocumentFileTest, ATextRecordOfTheDrawingTextClassBecomesAUserText) {
  CMONTAKDoc doc(&host);
  auto text = std::make_unique<DrawUserTxt>();
  text->Doc = &doc;
  text->SetText("Note");
  doc.AddDrawing(std::move(text));
  std::string file = doc.BuildDocText(nullptr);
  file.replace(file.find("DrawUserTxt"), 11, "DrawTxt");
  auto back = Read(file);
  RequireJointOfEverySystem(*back);
  ASSERT_EQ(back->GetDrawings().GetCount(), kSystemCount + 1);
  auto* read = dynamic_cast<DrawUserTxt*>(back->GetDrawings()[kSystemCount]);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Content, "Note");
  EXPECT_NE(back->BuildDocText(nullptr).find("Note"), std::string::npos);  // kept at the next save
}

TEST_F(DocumentFileTest, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
  CMONTAKDoc doc(&host);
  const std::filesystem::path locked = folder_ / "locked";
  const std::string path = (locked / "Wall.mtk").string();
  std::filesystem::create_directories(locked);
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  const std::string before = ReadText(path);
  using std::filesystem::perms;
  std::filesystem::permissions(folder_, perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
  std::filesystem::permissions(locked, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read | perms::others_exec);
  // What the save does, as bits of what went wrong (0: all as it should be).
  const auto attempt = [&]() {
    doc.GetJoint(kWWA)->Length = 4.5;
    doc.SetModifiedFlag(true);
    WarningCapture warnings;
    int wrong = 0;
    if (doc.OnSaveJointSystem(path)) wrong |= 1;
    if (warnings.warnings.size() != 1) wrong |= 2;
    else if (warnings.warnings[0].find(path) == std::string::npos ||
             warnings.warnings[0].find("Permission denied") == std::string::npos)
      wrong |= 4;
    if (!doc.IsModified()) wrong |= 8;
    return wrong;
  };
  int wrong = 0;
  ASSERT_NO_FATAL_FAILURE(shared_folder::RunAsNobody(attempt, wrong));
  std::filesystem::permissions(locked, perms::owner_all);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(ReadText(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);  // no temporary file
}

TEST_F(DocumentFileTest, AutoProjectTextsComeFromThePathAndAreInTheFile) {
  CMONTAKDoc doc(&host);
  std::filesystem::create_directories(folder_ / "Hall 3");
  const std::string path = Path("Hall 3/Wall A.mtk");
  theApp().Settings.AutoProject = true;
  doc.Layout.Element = "old";
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  EXPECT_EQ(doc.Layout.Element, "Wall A");
  EXPECT_EQ(doc.Layout.Project, "Hall 3");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(theApp().Settings.GetCurrentFilePath(), path);
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_EQ(back.Layout.Element, "Wall A");
  EXPECT_EQ(back.Layout.Project, "Hall 3");

  theApp().Settings.AutoProject = false;
  back.Layout.Element = "kept";
  ASSERT_TRUE(back.OnSaveJointSystem(Path("Hall 3/Other.mtk")));
  EXPECT_EQ(back.Layout.Element, "kept");
}

// With the automatic project texts on, a save of an opened document over its own file changes
// no stored value: the file's project and element texts ("Halle 3", "Wand A", which are not
// its folder's and file's names) stay, and the file is written byte for byte as it was. A Save
// As to another file takes the texts from that file's folder and name.
TEST_F(DocumentFileTest, ASaveOverItsOwnFileKeepsItsProjectTexts) {
  std::filesystem::create_directories(folder_ / "projects");
  std::filesystem::create_directories(folder_ / "Hall 4");
  const std::string path = Path("projects/Wall.mtk");
  theApp().Settings.AutoProject = false;
  {
    CMONTAKDoc first(&host);
    first.Layout.Project = "Halle 3";
    first.Layout.Element = "Wand A";
    ASSERT_TRUE(first.OnSaveJointSystem(path));
  }
  const std::string stored = ReadText(path);
  theApp().Settings.AutoProject = true;
  CMONTAKDoc doc(&host);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  ASSERT_FALSE(doc.IsModified());
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  EXPECT_EQ(doc.Layout.Project, "Halle 3");
  EXPECT_EQ(doc.Layout.Element, "Wand A");
  EXPECT_EQ(ReadText(path), stored);
  ASSERT_TRUE(doc.OnSaveJointSystem(Path("Hall 4/Wall B.mtk")));
  EXPECT_EQ(doc.Layout.Project, "Hall 4");
  EXPECT_EQ(doc.Layout.Element, "Wall B");
  EXPECT_EQ(ReadText(path), stored);
}

// A Save As that fails (a folder at the name Wall2.mtk) changes nothing in the document: not
// its element and project texts (the report said "Bauteil: Wall2" for a file never written),
// not its file, not the switches it shows; the document is the same text as before, byte for
// byte, and still modified.
TEST_F(DocumentFileTest, ARefusedSaveChangesNothing) {
  theApp().Settings.AutoProject = true;
  std::filesystem::create_directories(folder_ / "Hall 3" / "Wall2.mtk");
  CMONTAKDoc doc(&host);
  const std::string path = Path("Hall 3/Wall1.mtk");
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  doc.GetJoint(kWWA)->Length = 4.5;
  doc.SetModifiedFlag(true);
  doc.ToggleDisplaySwitch(DisplayFlags::kDimensions);
  doc.ApplyDisplayPreset(doc.ShearPreset);  // a page's preset shown
  const DisplayFlags shown = doc.CurrentDisplay;
  ASSERT_NE(shown, doc.SavedDisplay);
  const std::string text = doc.BuildDocText(nullptr);
  const std::string file = ReadText(path);
  WarningCapture warnings;
  EXPECT_FALSE(doc.OnSaveJointSystem(Path("Hall 3/Wall2.mtk")));
  EXPECT_EQ(warnings.warnings.size(), 1u);
  EXPECT_EQ(doc.Layout.Element, "Wall1");
  EXPECT_EQ(doc.Layout.Project, "Hall 3");
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(doc.CurrentDisplay, shown);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.BuildDocText(nullptr), text);
  EXPECT_EQ(ReadText(path), file);
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "Hall 3" / "Wall2.mtk"));
}

TEST_F(DocumentFileTest, SavingPutsTheUsersDisplaySwitchesBack) {
  CMONTAKDoc doc(&host);
  doc.ToggleDisplaySwitch(DisplayFlags::kDimensions);  // the user's own choice
  doc.ApplyDisplayPreset(doc.ShearPreset);                 // a page's preset
  ASSERT_TRUE(doc.OnSaveJointSystem(Path("switches.mtk")));
  EXPECT_EQ(doc.CurrentDisplay, doc.SavedDisplay);
  EXPECT_FALSE(doc.CurrentDisplay.ShowDimensions);
}

// Every document file among the fixtures of the tests reads without a warning (the damaged
// ones are made by the damaged-file test from sound ones), but for the file of an earlier
// version whose shear-force line and vEd disagree (with or without a point its arrays hold
// unseen): it is told once, naming both values.
TEST_F(DocumentFileTest, EveryFixtureDocumentLoadsWithoutAWarning) {
  const std::map<std::string, std::string> told = {
      {"wall-slab-c-line-120-30.mtk", ": vEd = 0.00 kN/m \u2192 120.00 kN/m"},
      {"wall-slab-c-line-hidden-point.mtk", ": vEd = 0.00 kN/m \u2192 120.00 kN/m"},
  };
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MONTAK_SOURCE_DIR)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() != ".mtk" || p.string().find("/build") != std::string::npos) continue;
    SCOPED_TRACE(p.string());
    ++files;
    WarningCapture warnings;
    CMONTAKDoc doc(&host);
    EXPECT_TRUE(doc.OnOpenDocument(p.string()));
    const auto expected = told.find(p.filename().string());
    if (expected == told.end()) {
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    } else {
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings.front().find(expected->second), std::string::npos) << warnings.warnings.front();
    }
    RequireJointOfEverySystem(doc);
    EXPECT_EQ(JointCount(doc), kSystemCount);
  }
  EXPECT_GE(files, 3);
}

// project.mtk, a file of the program from before each joint carried its own shear force
// along the line: seven systems with vEd 45 to 95 kN/m, the line a constant 10 kN/m, and
// wall–slab e (selected) with QSR elements along it. It opens without a message and is
// written again byte for byte; e is designed for its own 85 kN/m, the other systems for
// their own vEd.
TEST_F(DocumentFileTest, AFileOfSeveralSystemsOpensAndIsWrittenAsItWas) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  const std::string path = std::string(MONTAK_TEST_DATA) + "/document/project.mtk";
  WarningCapture warnings;
  CMONTAKDoc doc(&host);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  theApp().GuiLanguage = kLanguageGerman;  // the interface language of the run that wrote it, in its report record
  ASSERT_TRUE(doc.WriteDocFile(Path("again.mtk"), nullptr));
  std::string before, after;
  ASSERT_TRUE(ReadFileBytes(path, before));
  ASSERT_TRUE(ReadFileBytes(Path("again.mtk"), after));
  EXPECT_EQ(after, before);
  RequireJointOfEverySystem(doc);
  ASSERT_EQ(JointCount(doc), kSystemCount);
  EXPECT_DOUBLE_EQ(doc.GetJoint(kWSE)->ShearLine.LValue, 10.0);
  for (int i = 0; const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(RequiredJoint(doc, system).GetDesignShearForce(), 45.0 + 10.0 * i);
    ++i;
  }
  // e: T11 085 centred in B2 0.18, d = 0.18 − 0.0475 − 0.0125 − 0.004 = 0.116, vRd,c =
  // v_min 0.442719 · 0.116 · 1000 = 51.36 < 85 kN/m: the QSR design runs (B2 < 0.2 leaves it
  // without elements) and asks for ΔFtd = 0.5 · 85 · cot θ 1 / 434.78 = 0.978 cm²/m of
  // additional longitudinal reinforcement (EN 1992-1-1, 6.2.3 (7)); the line's 10 kN/m asks none.
  const CJoint& e = *doc.GetJoint(kWSE);
  EXPECT_EQ(e.ShearReinfType, kShearReinfQsr);
  EXPECT_NEAR(e.Shear().QsrExtraAs * 10000.0, 0.5 * 85.0 / (500.0 / 1.15) * 10.0, 1e-9);
}

// A file of version 1.09, made by hand after that version's format: fewer values in the page
// layout and the joint records, no contact line, no analysis options, an older report record.
TEST_F(DocumentFileTest, AFileOfVersion109ReadsWithItsGates) {
  WarningCapture warnings;
  CMONTAKDoc doc(&host);
  ASSERT_TRUE(doc.OnOpenDocument(std::string(MONTAK_TEST_DATA) + "/document/old-1.09.mtk"));
  EXPECT_TRUE(warnings.warnings.empty());
  EXPECT_EQ(doc.StoredUpper, Pt(1.5, 0.9, 0.0));
  EXPECT_EQ(doc.PlusTxtHeight, 0.0035);
  EXPECT_EQ(doc.Layers[1].Name, "Notes");
  RequireJointOfEverySystem(doc);
  ASSERT_EQ(doc.GetDrawings().GetCount(), kSystemCount + 1);
  EXPECT_EQ(static_cast<DrawUserTxt*>(doc.GetDrawings()[kSystemCount])->Content, "Wand Nord, Achse 4");
  EXPECT_TRUE(doc.Layout.Landscape);
  EXPECT_TRUE(doc.Layout.HeaderDate);
  EXPECT_FALSE(doc.Layout.FooterDate);
  EXPECT_FALSE(doc.Layout.DotPage);
  EXPECT_EQ(doc.Layout.Scale, 20.0);
  EXPECT_EQ(doc.Layout.Engineer, "Dipl.-Ing. A. Muster");
  EXPECT_EQ(doc.Layout.Project, "Wohnanlage S\xC3\xBC" "d");
  EXPECT_EQ(doc.Layout.Element, "Wand W3");
  EXPECT_EQ(doc.Layout.Description, "Anschluss der Decke");
  EXPECT_EQ(doc.Project.ConcreteName, "C25/30");
  EXPECT_TRUE(doc.Project.DesignOneElement);
  EXPECT_EQ(doc.GetSelSystem(), kWSC);
  EXPECT_EQ(doc.GetJoint(kWSC)->Length, 4.8);
  EXPECT_EQ(doc.GetJoint(kWSC)->B2, 0.2);
  EXPECT_TRUE(doc.GetJoint(kWSC)->WithCorbelResist);
  EXPECT_EQ(doc.GetJoint(kWSC)->Element.MontakType, 26);  // [SELMONTAK] into the selected joint
  EXPECT_FALSE(doc.Report.MONTAKElements);
  EXPECT_EQ(doc.Report.Language, kLanguageGerman);
}

// Open designs every joint of the file once, with the file's project design: each joint has
// the element layout of its own length and piece rule, not only the selected one.
TEST_F(DocumentFileTest, OpenDesignsEveryJointOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  enum class Pieces { k1200, k800, kFitting };
  struct Row {
    double length;
    Pieces rule;
    std::vector<double> pieces;  // the layout, worked by the rule of JointLayout.cpp
    int standard;                // CountStandardElements: 0 under the fitting rule
  };
  // 1.2 m pieces: n = 1 − trunc((L − 0.0499) / −1.2); 0.8 m pieces alike. Fitting pieces: up to
  // 3.7499 m three, two or one fitting pieces by the tables; above it 1.2 m pieces first,
  // n = 1 − trunc((L − 3.6001) / −1.2), then the rest.
  const Row rows[] = {
      // 3.4501 / 1.2 = 2.875: n = 1 + 2 = 3.
      {3.5, Pieces::k1200, {1.2, 1.2, 1.2}, 3},
      // 3.4501 / 0.8 = 4.31: n = 1 + 4 = 5.
      {3.5, Pieces::k800, {0.8, 0.8, 0.8, 0.8, 0.8}, 5},
      // 3.5 lies in 3.4499 … 3.5999: three pieces of 1.15 m.
      {3.5, Pieces::kFitting, {1.15, 1.15, 1.15}, 0},
      // 1.3999 / 1.2 = 1.17: two 1.2 m pieces; the rest 2.6 < 2.6999: three of 0.85 m.
      {5.0, Pieces::kFitting, {1.2, 1.2, 0.85, 0.85, 0.85}, 0},
      // 1.0 lies in 0.9999 … 1.0499: one piece of 1.0 m.
      {1.0, Pieces::kFitting, {1.0}, 0},
      {3.5, Pieces::k1200, {1.2, 1.2, 1.2}, 3},
      // 0.6501 / 1.2 = 0.54: n = 1 + 0 = 1.
      {0.7, Pieces::k1200, {1.2}, 1},
  };
  CMONTAKDoc doc(&host);
  doc.Project.ConcreteName = "C30/37";
  static_assert(std::size(rows) == kSystemCount, "one row per joint system");
  for (const Row* row = rows; const JointSystemCode system : JointSystemCodes()) {
    CJoint& joint = RequiredJoint(doc, system);
    joint.SetLength(row->length);
    joint.SetSL800(row->rule == Pieces::k800);
    joint.SetStandardLength1200(row->rule == Pieces::k1200);
    ++row;
  }
  doc.SelectJointSystem(kSSD, SystemSelection::kView);
  doc.DesignChanged();
  const std::string path = Path("designed.mtk");
  ASSERT_TRUE(doc.OnSaveDocument(path));

  CMONTAKDoc back(&host);
  const int before = back.GetDesignRunCount();
  // Before the read the joints have the default 2 m (two 1.2 m pieces), which no row has.
  EXPECT_EQ(back.GetJoint(kCOR)->Layout().ElementLengths.GetCount(), 2);
  ASSERT_TRUE(back.OnOpenDocument(path));
  RequireJointOfEverySystem(back);
  EXPECT_EQ(back.GetDesignRunCount() - before, kSystemCount);  // one design of each joint
  EXPECT_EQ(back.Project.ConcreteName, "C30/37");
  EXPECT_EQ(back.GetSelSystem(), kSSD);
  for (const Row* row = rows; const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const CJoint& joint = RequiredJoint(back, system.code);
    ASSERT_EQ(joint.Layout().ElementLengths.GetCount(), static_cast<int>(row->pieces.size()));
    for (int k = 0; k < joint.Layout().ElementLengths.GetCount(); ++k)
      EXPECT_NEAR(joint.Layout().ElementLengths[k], row->pieces[static_cast<std::size_t>(k)], 1e-9) << k;
    EXPECT_EQ(joint.Layout().CountStandardElements(), row->standard);
    EXPECT_EQ(joint.Layout().CountFittingElements(), static_cast<int>(row->pieces.size()) - row->standard);
    // Agreement with the saved document: the opened one designs with the file's concrete.
    const double vRd = joint.GetResistance(kResistanceGoverning, &joint.Element, false);
    EXPECT_GT(vRd, 0.0);
    const CJoint& saved = RequiredJoint(doc, system.code);
    EXPECT_DOUBLE_EQ(vRd, saved.GetResistance(kResistanceGoverning, &saved.Element, false));
    ++row;
  }
}

// A document too large to be opened again (the file would exceed the reading limit) is not
// saved: the user is told so, with both sizes, and the file of the last save stays.
TEST_F(DocumentFileTest, ADocumentTooLargeToOpenAgainIsNotSaved) {
  CMONTAKDoc doc(&host);
  const std::string path = Path("Wall.mtk");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const std::string before = ReadText(path);
  auto text = std::make_unique<DrawUserTxt>();
  text->Doc = &doc;
  text->SetText(std::string(kMaxDataFileBytes / 2, 'x'));  // 2 bytes each in the file
  doc.AddDrawing(std::move(text));
  doc.SetModifiedFlag(true);
  WarningCapture warnings;
  EXPECT_FALSE(doc.OnSaveDocument(path));
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find("not saved"), std::string::npos) << warnings.warnings[0];
  EXPECT_NE(warnings.warnings[0].find("at most 256 MB"), std::string::npos) << warnings.warnings[0];
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ReadText(path), before);
}

// A save or DXF file whose new file has its name is reported as done (the document is then
// not modified), whatever the close after the rename says; one whose rename failed is
// reported as failed (the document stays modified, the old file as it was).
TEST_F(DocumentFileTest, SaveAndDxfAreReportedAsTheFileOnDiskIs) {
  struct Case {
    const char* name;
    const char* file;
    std::function<bool(CMONTAKDoc&, const std::string&)> write;
  };
  const Case cases[] = {
      {"save", "Wall.mtk", [](CMONTAKDoc& doc, const std::string& path) { return doc.OnSaveDocument(path); }},
      {"DXF", "Wall.dxf", [](CMONTAKDoc& doc, const std::string& path) { return doc.ExportDxf(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.file);
    {
      CMONTAKDoc doc(&host);
      doc.SetModifiedFlag(true);
      WarningCapture warnings;
      const FailingFileNaming failing(FailingFileNaming::kClose, c.file);
      EXPECT_TRUE(c.write(doc, path));
      EXPECT_EQ(FailingFileNaming::Failures(), 1);
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
      EXPECT_EQ(doc.IsModified(), std::string(c.name) == "DXF");
      EXPECT_GT(std::filesystem::file_size(path), 100u);
    }
    {
      WriteFile(c.file, "old");
      CMONTAKDoc doc(&host);
      doc.SetModifiedFlag(true);
      WarningCapture warnings;
      const FailingFileNaming failing(FailingFileNaming::kRename, c.file);
      EXPECT_FALSE(c.write(doc, path));
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings[0].find("not"), std::string::npos) << warnings.warnings[0];
      EXPECT_TRUE(doc.IsModified());
      EXPECT_EQ(ReadText(path), "old");
    }
  }
}

// In a project folder the engineers of an office share, Save (Ctrl+S) goes through a link of
// the engineer's own to the project file kept elsewhere (mode 640): that file gets the
// document, the link stays, and so does the mode. A link another member put at the project
// file or at the DXF file, pointing at a private file of the engineer's (mode 600), is
// written through by neither: each says so with the file's name and the link's owner, the
// document stays modified, and the private file keeps its bytes and mode. (The other user's
// links need root; elsewhere only the engineer's own link is tried.)
TEST_F(DocumentFileTest, SaveGoesThroughTheEngineersOwnLinkAndNoOtherUsers) {
  shared_folder::Make(folder_);
  const std::filesystem::path home = ScratchPath("home");
  std::filesystem::create_directories(home);
  const std::filesystem::path kept = home / "Wall.mtk";
  WriteFileAtomically(kept, EncodeUtf16LE("old"));
  ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
  std::filesystem::create_symlink(kept, Path("Wall.mtk"));
  {
    CMONTAKDoc doc(&host);
    doc.GetJoint(kWWA)->Length = 4.5;
    doc.SetModifiedFlag(true);
    WarningCapture warnings;
    ASSERT_TRUE(doc.OnSaveJointSystem(Path("Wall.mtk")));
    EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(std::filesystem::is_symlink(Path("Wall.mtk")));
    EXPECT_EQ(std::filesystem::read_symlink(Path("Wall.mtk")), kept);
    EXPECT_EQ(std::filesystem::status(kept).permissions(), std::filesystem::perms(0640));
    CMONTAKDoc back(&host);
    ASSERT_TRUE(back.OnOpenDocument(kept.string()));
    EXPECT_EQ(back.GetJoint(kWWA)->Length, 4.5);
  }
  if (shared_folder::CanPlantOthersLinks()) {
    struct Case {
      const char* name;
      const char* file;
      std::function<bool(CMONTAKDoc&, const std::string&)> write;
    };
    const Case cases[] = {
        {"save", "Other.mtk", [](CMONTAKDoc& doc, const std::string& path) { return doc.OnSaveJointSystem(path); }},
        {"DXF", "Other.dxf", [](CMONTAKDoc& doc, const std::string& path) { return doc.ExportDxf(path); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const shared_folder::PrivateFile precious{home / (std::string("private ") + c.file), "the engineer's key", 0600};
      precious.Write();
      shared_folder::PlantOthersLink(precious.path, Path(c.file));
      CMONTAKDoc doc(&host);
      doc.GetJoint(kWWA)->Length = 4.5;
      doc.SetModifiedFlag(true);
      WarningCapture warnings;
      EXPECT_FALSE(c.write(doc, Path(c.file)));
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings[0].find("not"), std::string::npos) << warnings.warnings[0];
      EXPECT_NE(warnings.warnings[0].find(Path(c.file) + " belongs to another user"), std::string::npos)
          << warnings.warnings[0];
      EXPECT_TRUE(doc.IsModified());
      EXPECT_TRUE(precious.Unchanged());
      EXPECT_TRUE(std::filesystem::is_symlink(Path(c.file)));
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}),
            shared_folder::CanPlantOthersLinks() ? 3 : 1);  // the links: no temporary file
  std::filesystem::remove_all(home);
}

// A German run tells in German that it writes through no other user's link: the DXF export and
// the save onto a link another user put at the name (the program's own reason was English).
TEST_F(DocumentFileTest, AnotherUsersLinkIsToldInTheRunsLanguage) {
  if (!shared_folder::CanPlantOthersLinks()) GTEST_SKIP() << shared_folder::kNeedsRoot;
  shared_folder::Make(folder_);
  const std::filesystem::path home = ScratchPath("home");
  std::filesystem::create_directories(home);
  struct Case {
    const char* name;
    const char* file;
    std::function<bool(CMONTAKDoc&, const std::string&)> write;
  };
  const Case cases[] = {
      {"DXF", "Wand.dxf", [](CMONTAKDoc& doc, const std::string& path) { return doc.ExportDxf(path); }},
      {"save", "Wand.mtk", [](CMONTAKDoc& doc, const std::string& path) { return doc.OnSaveJointSystem(path); }},
  };
  theApp().GuiLanguage = kLanguageGerman;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const shared_folder::PrivateFile precious{home / c.file, "the engineer's key", 0600};
    precious.Write();
    shared_folder::PlantOthersLink(precious.path, Path(c.file));
    CMONTAKDoc doc(&host);
    doc.SetModifiedFlag(true);
    WarningCapture warnings;
    EXPECT_FALSE(c.write(doc, Path(c.file)));
    ASSERT_EQ(warnings.warnings.size(), 1u);
    const std::string& warning = warnings.warnings[0];
    EXPECT_NE(warning.find("die symbolische Verkn\xC3\xBCpfung " + Path(c.file) +
                           " geh\xC3\xB6rt einem anderen Benutzer; das Programm schreibt durch keine Verkn\xC3\xBCpfung "
                           "eines anderen Benutzers"),
              std::string::npos)
        << warning;
    EXPECT_EQ(warning.find("belongs to another user"), std::string::npos) << warning;
    EXPECT_TRUE(precious.Unchanged());
  }
  theApp().GuiLanguage = kLanguageEnglish;
  std::filesystem::remove_all(home);
}

namespace {

// Collects the messages and answers every question as told.
struct AnsweringSink : WarningCapture {
  bool Question(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  bool answer = false;
  std::vector<std::string> questions;
};

}  // namespace

// In a project folder the engineers of an office share (group-writable, setgid, not sticky),
// a private project (0600) is open while another member takes its name: removes it and puts a
// file of their own there (0666), or only removes it. Ctrl+S writes the project with its own
// owner and mode, never the other's: where another file stands at the name it asks first
// (No keeps the other's file and the document modified); where the name is free it writes the
// file as it was. The engineer's own file, made 0640 meanwhile, keeps 0640 and asks nothing.
// (The superuser gives the planted file to the user nobody: the cases of the other user's
// file need root.)
TEST_F(DocumentFileTest, ASaveKeepsTheDocumentsOwnOwnerAndModeWhateverTookItsName) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  shared_folder::Make(folder_);
  const std::string path = Path("Wall.mtk");
  const std::string own = "uid " + std::to_string(::geteuid()) + " mode ";
  struct Case {
    const char* name;
    bool othersFile;   // the other user's file at the name (else as then)
    bool removed;      // the file was removed
    mode_t chmodTo;    // the engineer's own chmod meanwhile (0: none)
    bool answer;
    bool asked, saved;
    const char* after;  // the mode of the file at the name after the save
  };
  const Case cases[] = {
      {"the other user's file at the name, No", true, true, 0, false, true, false, "0666"},
      {"the other user's file at the name, Yes", true, true, 0, true, true, true, "0600"},
      {"the file removed", false, true, 0, false, false, true, "0600"},
      {"the engineer's own file made 0640", false, false, 0640, false, false, true, "0640"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.othersFile && !shared_folder::CanPlantOthersLinks()) continue;
    std::filesystem::remove(path);
    {
      CMONTAKDoc first(&host);
      first.GetJoint(kWWA)->Length = 3.25;
      ASSERT_TRUE(first.OnSaveJointSystem(path));
    }
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    CMONTAKDoc doc(&host);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    if (c.removed) std::filesystem::remove(path);
    if (c.othersFile) {
      ASSERT_NO_FATAL_FAILURE(shared_folder::PlantOthersFile(path, "theirs"));
    }
    if (c.chmodTo) {
      ASSERT_EQ(::chmod(path.c_str(), c.chmodTo), 0);
    }
    doc.GetJoint(kWWA)->Length = 4.5;
    doc.SetModifiedFlag(true);
    AnsweringSink sink;
    sink.answer = c.answer;
    EXPECT_EQ(doc.OnSaveJointSystem(path), c.saved);
    EXPECT_TRUE(sink.warnings.empty()) << sink.warnings.front();
    ASSERT_EQ(sink.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_NE(sink.questions[0].find(path), std::string::npos) << sink.questions[0];
      EXPECT_NE(sink.questions[0].find("another file took its name"), std::string::npos) << sink.questions[0];
    }
    EXPECT_EQ(doc.IsModified(), !c.saved);
    if (c.saved) {
      EXPECT_EQ(shared_folder::OwnerAndMode(path), own + c.after);
      CMONTAKDoc back(&host);
      ASSERT_TRUE(back.OnOpenDocument(path));
      EXPECT_EQ(back.GetJoint(kWWA)->Length, 4.5);
    } else {
      EXPECT_EQ(shared_folder::OwnerAndMode(path), "uid " + std::to_string(shared_folder::kOtherUser) + " mode 0666");
      EXPECT_EQ(shared_folder::PrivateFile::Read(path), "theirs");
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);  // no temporary file
}

namespace {

// Everything File Open leaves in a document, as text: the reader's answer, the modified flag,
// the command history, the file the document would write, its lists, its drawings (class,
// joint and whether that joint is the document's own) and every joint's inputs, element
// and results.
std::string OpenedState(CMONTAKDoc& doc, bool read) {
  auto number = [](double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, " %.17g", v);
    return std::string(buffer);
  };
  std::string s = "read " + std::to_string(read) + " modified " + std::to_string(doc.IsModified()) +
                  " history " + std::to_string(doc.History.GetCount()) + " undo document " +
                  std::to_string(theApp().g_undoDocument == &doc) + "\n";
  s += doc.BuildDocText(nullptr);
  for (int i = 0; i < doc.Layers.GetCount(); ++i) s += " layer " + doc.Layers[i].Name;
  for (int i = 0; i < doc.TextStyles.GetCount(); ++i) s += " style " + doc.TextStyles[i].Name;
  s += " dimension styles " + std::to_string(doc.GetDimStyleCount()) + "\n";
  for (DrawObj* obj : doc.GetDrawings()) {
    s += typeid(*obj).name();
    if (const auto* drawing = dynamic_cast<const DrawCJoint*>(obj))
      s += std::string(" joint ") + (drawing->System() ? drawing->System()->key.text : "none") + " own " +
           std::to_string(drawing->System() && drawing->GetJoint() == doc.GetJoint(drawing->System()->code)) +
           " selected " + std::to_string(obj->Selected) + " edit " + std::to_string(obj->EditCode);
    s += "\n";
  }
  for (CJoint* j : JointsOf(doc)) {
    s += std::string(typeid(*j).name()) + " " + j->ElementName + " " + j->Element.GetName();
    const JointShearDesign& sh = j->Shear();
    for (double v : {j->Length, j->B1, j->B2, j->vz, j->nx, j->my, j->selds, j->sele, sh.GetSeldA(), sh.ShearReinfLength,
                     sh.QsrExtraAs, sh.BarExtraAs, sh.GetBarDsGiven(), sh.GetSQ(), sh.BarSQ, sh.BarS, sh.BarDs})
      s += number(v);
    for (int v : {j->SFType, sh.QsrAnchorCount, sh.QsrElementsPerLine, sh.QsrLineCount, sh.QsrCount2PerLine,
                  sh.QsrCount3PerLine, sh.QsrCount2Total, sh.QsrCount3Total, sh.BarCount, sh.BarLineCount,
                  static_cast<int>(sh.QsrValid), static_cast<int>(sh.BarValid)})
      s += " " + std::to_string(v);
    const ShearFacts facts = j->GetShearFacts();
    const TextForm form = theDesignContext().InterfaceForm();
    s += " " + sh.GetQSRResultText(facts, form) + " " + sh.GetBarResultText(facts, form) + " lengths";
    for (double v : j->Layout().ElementLengths) s += number(v);
    s += " resistances";
    for (int r = 0; r <= kResistanceGoverning; ++r) s += number(j->GetResistance(r, &j->Element, false));
    s += "\n";
  }
  return s;
}

}  // namespace

// File Open makes its document without the seven default joints a new document designs, and
// the reader makes the file's joints (or the defaults, where the file holds none): the
// document opened is the one a new document read from the file gives, whatever the file.
TEST_F(DocumentFileTest, ADocumentMadeToBeReadOpensAsANewDocumentReadFromTheFile) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  CMONTAKDoc filled(&host);
  Fill(filled);
  const std::string full = filled.BuildDocText(nullptr);
  CMONTAKDoc fresh(&host);
  const std::string plain = fresh.BuildDocText(nullptr);
  const std::size_t joints = full.find("[CJOINTSYSTEMS]"), shear = full.find("[SHEARFUNCTION]");
  ASSERT_NE(joints, std::string::npos);
  ASSERT_NE(shear, std::string::npos);
  std::string badHead = full;
  const std::size_t head = badHead.find("\r\nC30/37 B500A 3 ") + 2;
  ASSERT_NE(head, std::string::npos + 2);
  badHead.replace(head, std::string("C30/37 B500A 3").size(), "C30/37 B500A x");

  struct Case {
    const char* name;
    std::string text;  // empty: the file of the fixture folder of that name
    bool holdsJoints;  // the file's joints are read (else the defaults are made)
  };
  const std::vector<Case> cases = {
      {"a filled document", full, true},
      {"a new document", plain, true},
      {"new.mtk", "", true},
      {"project.mtk", "", true},
      {"old-1.09.mtk", "", true},
      {"without its joints", full.substr(0, joints) + full.substr(shear), false},
      {"with a damaged joint head", badHead, false},
      {"cut short", full.substr(0, full.size() * 3 / 5), false},
      {"cut before its joints", full.substr(0, joints - 10), false},
      {"not a document", "one two three four\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.text.empty() ? std::string(MONTAK_TEST_DATA) + "/document/" + c.name
                                            : WriteFile(std::string(c.name) + ".mtk", c.text);
    WarningCapture asBefore;
    CMONTAKDoc before(&host);
    const bool readBefore = before.OnOpenDocument(path);
    const std::string expected = OpenedState(before, readBefore);
    const std::vector<std::string> warningsBefore = asBefore.warnings;
    asBefore.warnings.clear();

    CMONTAKDoc opened(&host, CMONTAKDoc::Start::kToBeRead);
    EXPECT_EQ(JointCount(opened), 0);
    const int runs = opened.GetDesignRunCount();
    const bool read = opened.OnOpenDocument(path);
    EXPECT_EQ(asBefore.warnings, warningsBefore);
    // A document whose file was not read is thrown away by File Open.
    if (!readBefore) {
      EXPECT_FALSE(read);
      continue;
    }
    EXPECT_EQ(OpenedState(opened, read), expected);
    if (c.holdsJoints) {
      RequireJointOfEverySystem(opened);
      EXPECT_EQ(opened.GetDesignRunCount() - runs, kSystemCount);  // each joint designed once
    }
  }
}

// A new document still has its seven joints with their drawings, designed.
TEST_F(DocumentFileTest, ANewDocumentHasItsSevenDesignedJoints) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  CMONTAKDoc doc(&host);
  RequireJointOfEverySystem(doc);
  ASSERT_EQ(JointCount(doc), kSystemCount);
  ASSERT_EQ(doc.GetDrawings().GetCount(), kSystemCount);
  EXPECT_EQ(doc.GetDesignRunCount(), kSystemCount);
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const auto* drawing = dynamic_cast<const DrawCJoint*>(doc.GetJointDrawing(system.code));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetJoint(), doc.GetJoint(system.code));
    EXPECT_GT(RequiredJoint(doc, system.code).Layout().ElementLengths.GetCount(), 0);  // the design laid out its elements
  }
}
