// The document object: what a new document holds, its lookups, extents and queries, the
// display switches, the project design it owns and its design runs, the report language, and
// its life cycle without a file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "app/ViewSettings.h"
#include "inputrules/SystemPageRules.h"
#include "drawing/DrawPoint.h"
#include "drawing/DxfWriter.h"
#include "drawing/FakeView.h"
#include "jointdrawing/DrawCJoint.h"
#include "RequiredJoint.h"

class MONTAKDocTest : public DocumentFixture {};

TEST_F(MONTAKDocTest, ANewDocumentHoldsItsListsInOrder) {
  CMONTAKDoc doc(&host);
  struct LayerRow {
    const char* name;
    int thickness;
    bool active;
    bool application;
  };
  const std::vector<LayerRow> layers = {
      {"Layer001", 2, true, false},        {"CJoints", 3, true, true},        {"Montak", 3, true, true},
      {"Reinf", 1, true, true},            {"Dim", 1, true, true},            {"Section", 4, true, true},
      {"DimSection", 1, true, true},       {"JointsVEd", 3, true, true},      {"QSRS", 1, true, true},
      {"DimQSRS", 1, true, true},          {"SystemTxt", 3, true, true},      {"ShearSectionTxt", 3, false, true},
      {"ShearPlanTxt", 3, false, true},    {"ShearPlan", 4, false, true},     {"ShearDimPlan", 1, false, true},
      {"ShearQSRSPlan", 1, false, true}};
  ASSERT_EQ(doc.Layers.GetCount(), static_cast<int>(layers.size()));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(layers[i].name);
    const Layer& l = doc.Layers[static_cast<int>(i)];
    EXPECT_EQ(l.Name, layers[i].name);
    EXPECT_EQ(l.LineThickness, layers[i].thickness);
    EXPECT_EQ(l.Active, layers[i].active);
    EXPECT_EQ(l.Application, layers[i].application);
    EXPECT_EQ(l.Color, 0);
    EXPECT_FALSE(l.Locked);
    EXPECT_EQ(l.Doc, &doc);
  }
  struct StyleRow {
    const char* name;
    double height;
    double width;
    bool underline;
  };
  const std::vector<StyleRow> styles = {
      {"TextStyle001", 0.0025, 0.000875, false}, {"CJoints", 0.0035, 0.0014, false},
      {"Montak", 0.0035, 0.0014, false},         {"Reinf", 0.0035, 0.0014, false},
      {"Dim", 0.0035, 0.0014, false},            {"DimSectionSmall", 0.0025, 0.001, false},
      {"SectionSmall", 0.0025, 0.001, false},    {"DimSection", 0.0035, 0.0014, false},
      {"Section", 0.005, 0.002, true},           {"Header", 0.005, 0.002, true},
      {"Changing", 0.0035, 0.0014, false}};
  ASSERT_EQ(doc.TextStyles.GetCount(), static_cast<int>(styles.size()));
  for (std::size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(styles[i].name);
    const TextStyle& s = doc.TextStyles[static_cast<int>(i)];
    EXPECT_EQ(s.Name, styles[i].name);
    EXPECT_EQ(s.Height, styles[i].height);
    EXPECT_EQ(s.Width, styles[i].width);
    EXPECT_EQ(s.Underline, styles[i].underline);
    EXPECT_EQ(s.Application, i > 0);
    EXPECT_EQ(s.GetFaceName(), "Arial");
    EXPECT_EQ(s.Color, -1);
  }
  const std::vector<std::string> dimStyles = {"DimStyle001", "CJoints", "Montak", "Reinf", "DimSectionSmall"};
  ASSERT_EQ(doc.DimStyles.GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(doc.DimStyles[i].Name, dimStyles[static_cast<std::size_t>(i)]);
    EXPECT_EQ(doc.DimStyles[i].Decimals, i == 0 ? 2 : 0);
    EXPECT_EQ(doc.DimStyles[i].MeasurementFactor, i == 0 ? 1.0 : 1000.0);
  }
  // The joints in system order, each with its drawing at the same position.
  RequireJointOfEverySystem(doc);
  ASSERT_EQ(JointCount(doc), kSystemCount);
  ASSERT_EQ(doc.GetDrawings().GetCount(), kSystemCount);
  for (const JointSystem& system : kJointSystems) {
    const JointSystemCode i = system.code;
    EXPECT_EQ(RequiredJoint(doc, i).GetType(), system.code);
    auto* drawing = dynamic_cast<DrawCJoint*>(doc.GetJointDrawing(i));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetJoint(), doc.GetJoint(i));
    EXPECT_EQ(drawing->Doc, &doc);
  }
  // The last drawing is the corbel's (the loop found each a joint drawing).
  EXPECT_EQ(static_cast<DrawCJoint*>(doc.GetJointDrawing(kCOR))->System(), FindJointSystem(kCOR));
  EXPECT_EQ(doc.GetSelSystem(), kWWA);
  EXPECT_EQ(doc.AttributeTemplate.Layer, "Layer001");
  EXPECT_EQ(doc.AttributeTemplate.TextStyle, "TextStyle001");
  EXPECT_EQ(doc.Layout.Document, &doc);
  EXPECT_EQ(doc.Report.Document, &doc);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.CurrentDisplay, DisplayFlags::SystemPreset());
  EXPECT_EQ(doc.SavedDisplay, DisplayFlags::SystemPreset());
}

// Each document holds its project's design, with the calculation defaults, and binds its
// joints to it; the command history's program-wide pointer follows the last document.
TEST_F(MONTAKDocTest, EachDocumentOwnsItsDesignAndTheHistoryPointerFollowsTheLast) {
  CMONTAKApp& app = theApp();
  auto first = std::make_unique<CMONTAKDoc>(&host);
  const auto defaults = [](const CMONTAKDoc& doc) {
    EXPECT_TRUE(doc.Project.DesignOneElement);
    EXPECT_FALSE(doc.Project.DesignAllElements);
    EXPECT_EQ(doc.Project.ConcreteName, "C20/25");
    EXPECT_EQ(doc.Project.SteelName, "B500B");
    EXPECT_EQ(doc.Project.Document, static_cast<const JointDocument*>(&doc));
    for (const CJoint* joint : JointsOf(doc)) EXPECT_EQ(&joint->GetProject(), &doc.Project);
  };
  defaults(*first);
  EXPECT_EQ(app.g_undoDocument, first.get());
  auto second = std::make_unique<CMONTAKDoc>(&host);
  defaults(*second);
  EXPECT_EQ(app.g_undoDocument, second.get());
  // New puts the first one's design back to the defaults; the second's is its own.
  first->Project.ConcreteName = "C35/45";
  first->Project.DesignOneElement = false;
  first->Project.DesignAllElements = true;
  second->Project.SteelName = "B500A";
  EXPECT_TRUE(first->OnNewDocument());
  defaults(*first);
  EXPECT_EQ(second->Project.SteelName, "B500A");
  EXPECT_EQ(second->Project.ConcreteName, "C20/25");
  first.reset();  // the pointer is not the first one's: it stays
  EXPECT_EQ(app.g_undoDocument, second.get());
  second.reset();
  EXPECT_EQ(app.g_undoDocument, nullptr);
}

TEST_F(MONTAKDocTest, LookupsFallBackToEntryZero) {
  CMONTAKDoc doc(&host);
  EXPECT_EQ(doc.GetLayer("JointsSection"), &doc.Layers[0]);  // no code makes it
  EXPECT_EQ(doc.GetLayer(""), &doc.Layers[0]);
  EXPECT_EQ(doc.GetLayer("Reinf"), &doc.Layers[3]);
  EXPECT_EQ(doc.GetTextStyle("none"), &doc.TextStyles[0]);
  EXPECT_EQ(doc.GetDimStyle("Reinf"), &doc.DimStyles[3]);
  EXPECT_EQ(doc.GetRcs("none"), nullptr);

  doc.RebuildLayerMap();
  EXPECT_EQ(doc.LookupLayer("ShearPlan"), &doc.Layers[13]);
  EXPECT_EQ(doc.LookupLayer("Unknown"), &doc.Layers[0]);
  // The unknown name stays in the index with entry 0 until the index is rebuilt.
  Layer late;
  late.Name = "Unknown";
  doc.Layers.Add(late);
  EXPECT_EQ(doc.LookupLayer("Unknown"), &doc.Layers[0]);
  doc.RebuildLayerMap();
  EXPECT_EQ(doc.LookupLayer("Unknown"), &doc.Layers[16]);
  // A name held twice ends with the later position.
  Layer twice;
  twice.Name = "Reinf";
  doc.Layers.Add(twice);
  doc.RebuildLayerMap();
  EXPECT_EQ(doc.LookupLayer("Reinf"), &doc.Layers[17]);
  EXPECT_EQ(doc.GetLayer("Reinf"), &doc.Layers[3]);

  EXPECT_EQ(doc.GetFirstApplicationLayer(), 1);
  EXPECT_EQ(doc.GetFirstApplicationTextStyle(), 1);
  doc.RemoveUserLayers();
  doc.RemoveUserTextStyles();
  doc.RemoveUserDimStyles();
  EXPECT_EQ(doc.Layers.GetCount(), 1);
  EXPECT_EQ(doc.TextStyles.GetCount(), 1);
  EXPECT_EQ(doc.GetDimStyleCount(), 1);
  EXPECT_EQ(doc.GetFirstApplicationLayer(), 0);
}

// While the names are indexed (a DXF export) every lookup finds the entry the lists give:
// a name's first entry, entry 0 for one no entry has, the same answer asked twice in a row
// and after another name; and once the index goes, the lists answer again.
TEST_F(MONTAKDocTest, IndexedNamesFindTheEntriesTheListsFind) {
  CMONTAKDoc doc(&host);
  Layer twice;
  twice.Name = "Reinf";  // a second "Reinf": the first is found
  doc.Layers.Add(twice);
  TextStyle style;
  style.Name = "Section";
  doc.TextStyles.Add(style);
  const std::vector<std::string> names = {"Reinf", "Reinf", "", "JointsSection", "Section", "Section",
                                          "SystemTxt", "Reinf", "TextStyle001", "Layer001", "none", "none"};
  std::vector<const Layer*> layers;
  std::vector<const TextStyle*> styles;
  for (const std::string& name : names) {
    layers.push_back(doc.GetLayer(name));
    styles.push_back(doc.GetTextStyle(name));
  }
  EXPECT_EQ(layers[0], &doc.Layers[3]);
  EXPECT_EQ(styles[4], &doc.TextStyles[8]);
  {
    const CMONTAKDoc::NamesIndexed indexed(doc);
    {
      const CMONTAKDoc::NamesIndexed inner(doc);
      for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE("inner, name " + std::to_string(i) + " \"" + names[i] + "\"");
        EXPECT_EQ(doc.GetLayer(names[i]), layers[i]);
        EXPECT_EQ(doc.GetTextStyle(names[i]), styles[i]);
      }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE("outer, name " + std::to_string(i) + " \"" + names[i] + "\"");
      EXPECT_EQ(doc.GetLayer(names[i]), layers[i]);
      EXPECT_EQ(doc.GetTextStyle(names[i]), styles[i]);
    }
  }
  // The lists answer again: a name added after the index is found.
  Layer late;
  late.Name = "Late";
  doc.Layers.Add(late);
  EXPECT_EQ(doc.GetLayer("Late"), &doc.Layers[doc.Layers.GetCount() - 1]);
}

TEST_F(MONTAKDocTest, SelectedJoint) {
  CMONTAKDoc doc(&host);
  struct Case {
    const char* name;
    JointSystemCode system;
    JointSystemCode code;  // kNone: no joint
  };
  for (const Case c : {Case{"first", kWWA, JointSystemCode::kWallWallA}, Case{"corbel", kCOR, JointSystemCode::kCorbel}}) {
    SCOPED_TRACE(c.name);
    doc.SelectJointSystem(c.system, SystemSelection::kView);
    CJoint* joint = doc.GetSelJoint();
    EXPECT_EQ(joint ? joint->GetType() : JointSystemCode::kNone, c.code);
    EXPECT_EQ(doc.GetCurrentJoint(), joint);
    EXPECT_EQ(doc.GetSelJointSizeHint(), 650);
  }
  // A code that names no system selects nothing: the corbel stays selected.
  EXPECT_FALSE(doc.SelectJointSystem(JointSystemCode::kNone, SystemSelection::kView));
  EXPECT_EQ(doc.GetSelSystem(), kCOR);
  // Without the selected system's joint (a document made to be read, before the read): none.
  CMONTAKDoc unread(&host, CMONTAKDoc::Start::kToBeRead);
  EXPECT_EQ(unread.GetSelJoint(), nullptr);
  EXPECT_EQ(unread.GetCurrentJoint(), nullptr);
  EXPECT_EQ(unread.GetSelJointSizeHint(), 600);
}

TEST_F(MONTAKDocTest, OnlyTheSelectedSystemsDrawingMeasuresAndExports) {
  // Wall–slab c selected (wall B1 = 0.22 m left of the joint face, slab 0.5 m long to
  // the right): its drawing alone spans the extent and writes DXF entities.
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kWSC, SystemSelection::kView);
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    RequiredJoint(doc, system.code);  // a joint has its drawing
    DrawObj& drawing = *doc.GetJointDrawing(system.code);
    DxfWriter out;
    drawing.WriteDxf(out);
    EXPECT_EQ(!out.Text().empty(), system.code == kWSC);
    if (system.code != kWSC) {
      EXPECT_EQ(drawing.GetMaxPoint(nullptr), Pt());
      EXPECT_EQ(drawing.GetMinPoint(nullptr), Pt());
    }
  }
  const Pt lo = doc.GetExtentMin(nullptr, false);
  const Pt hi = doc.GetExtentMax(nullptr, false);
  EXPECT_LE(lo.x, -0.22);
  EXPECT_GE(hi.x, 0.5);
  EXPECT_LT(lo.y, -0.09);
  EXPECT_GT(hi.y, 0.09);
}

TEST_F(MONTAKDocTest, ReferenceSystems) {
  CMONTAKDoc doc(&host);
  const Pt p(1.0, 2.0, 0.5);
  doc.CurrentRcs = "Shifted";
  EXPECT_EQ(doc.WorldToCurrentRcs(p), p);  // no reference systems
  RCS shifted;
  shifted.SetName("Shifted");
  shifted.Set(Pt(0.5, -1.0, 0.0), 0.0, 0.0, 0.0);
  doc.RcsList.Add(shifted);
  EXPECT_EQ(doc.GetRcsCount(), 1);
  // A shift by (0.5, −1, 0): local (1, 2, 0.5) is world (1.5, 1, 0.5).
  EXPECT_EQ(doc.CurrentRcsToWorld(p), Pt(1.5, 1.0, 0.5));
  EXPECT_EQ(doc.WorldToCurrentRcs(Pt(1.5, 1.0, 0.5)), p);
  doc.CurrentRcs.clear();
  EXPECT_EQ(doc.CurrentRcsToWorld(p), p);
}

TEST_F(MONTAKDocTest, Extents) {
  // Points on active layers, the joint drawings' layer switched off (their drawing is not
  // made here). Each case: the points, whether the stored extents (±0.2) count, the corners.
  struct Case {
    const char* name;
    std::vector<Pt> points;
    bool includeStored;
    Pt min, max;
  };
  const std::vector<Case> cases = {
      // Nothing on an active layer: ±0.1; the height 0.2 gives 0.005 above and below.
      {"nothing drawn", {}, false, Pt(-0.1, -0.105, 0), Pt(0.1, 0.105, 0)},
      // Boxes from (1, 2) to (3, 4): height 2, so 0.05 above and below; the box stays off
      // the axis (a factor of 1.05 would give a lower edge of 2.1, above the box).
      {"off the axis", {Pt(1, 2, 0), Pt(3, 4, 0)}, false, Pt(1, 1.95, 0), Pt(3, 4.05, 0)},
      // With the stored extents: x −0.2 … 3, y −0.2 … 4, height 4.2: 0.105 more.
      {"with the stored extents", {Pt(1, 2, 0), Pt(3, 4, 0)}, true, Pt(-0.2, -0.305, 0), Pt(3, 4.105, 0)},
      {"below the axis", {Pt(-2, -3, 0), Pt(-1, -1, 0)}, false, Pt(-2, -3.05, 0), Pt(-1, -0.95, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMONTAKDoc doc(&host);
    doc.Layers[0].Active = false;
    for (Layer& layer : doc.Layers)
      if (layer.Name == "CJoints") layer.Active = false;
    for (const Pt& p : c.points) {
      auto point = std::make_unique<DrawPoint>();
      point->Doc = &doc;
      point->SetLayer("Montak");
      point->SetPoint(p);
      doc.AddDrawing(std::move(point));
    }
    const Pt lo = doc.GetExtentMin(nullptr, c.includeStored);
    const Pt hi = doc.GetExtentMax(nullptr, c.includeStored);
    EXPECT_NEAR(lo.x, c.min.x, 1e-12);
    EXPECT_NEAR(lo.y, c.min.y, 1e-12);
    EXPECT_NEAR(hi.x, c.max.x, 1e-12);
    EXPECT_NEAR(hi.y, c.max.y, 1e-12);
    if (!c.includeStored) {
      const Pt centre = doc.GetExtentCentre(nullptr);
      EXPECT_NEAR(centre.x, (lo.x + hi.x) / 2, 1e-12);
      EXPECT_NEAR(centre.y, (lo.y + hi.y) / 2, 1e-12);
    }
  }
  // An empty drawing list takes the stored extents: ±0.2, height 0.4, 0.01 more.
  CMONTAKDoc empty(&host, CMONTAKDoc::Start::kToBeRead);
  EXPECT_NEAR(empty.GetExtentMax(nullptr, false).y, 0.21, 1e-12);
  EXPECT_NEAR(empty.GetExtentMin(nullptr, false).x, -0.2, 1e-12);
}

TEST_F(MONTAKDocTest, ShearReinforcementShownAndScales) {
  CMONTAKDoc doc(&host);
  doc.SelectJointSystem(kSSD, SystemSelection::kView);
  struct Case {
    int kind;
    bool view;
    bool shown;
  };
  for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, false}, Case{3, true, false},
                       Case{4, true, true}, Case{4, false, false}}) {
    SCOPED_TRACE(c.kind);
    doc.GetJoint(kSSD)->ShearReinfType = c.kind;
    doc.CurrentDisplay.ShowShearView = c.view;
    EXPECT_EQ(doc.IsShearReinfShown(), c.shown);
  }
  // Without the selected system's joint (a document made to be read, before the read): none.
  CMONTAKDoc unread(&host, CMONTAKDoc::Start::kToBeRead);
  unread.CurrentDisplay.ShowShearView = true;
  EXPECT_FALSE(unread.IsShearReinfShown());
  // Scale 1:10: annotations 10 / 100, sections 10 / 50.
  EXPECT_DOUBLE_EQ(doc.GetAnnotationScale(), 0.1);
  EXPECT_DOUBLE_EQ(doc.GetSectionScale(), 0.2);
  EXPECT_TRUE(doc.CanCreateReport());
}

TEST_F(MONTAKDocTest, ADesignChangeDesignsAndModifies) {
  CMONTAKDoc doc(&host);
  CJoint& joint = *doc.GetJoint(kWWA);
  // The constructor designed the default 2 m: n = 1 − trunc((2 − 0.0499) / −1.2) = 2 pieces.
  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 2);
  joint.Length = 3.6;  // three standard pieces of 1.2 m
  doc.SetModifiedFlag(false);
  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 2);  // the flag never designs
  doc.DesignChanged();
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), 3);
  doc.SetModifiedFlag(false);
  EXPECT_FALSE(doc.IsModified());
  CMONTAKDoc unread(&host, CMONTAKDoc::Start::kToBeRead);
  unread.DesignChanged();  // no selected joint: modified all the same
  EXPECT_TRUE(unread.IsModified());
}

TEST_F(MONTAKDocTest, UnselectAllNeedsAnActiveView) {
  CMONTAKDoc doc(&host);
  doc.GetJointDrawing(kWSC)->Selected = true;
  doc.GetJointDrawing(kWSC)->EditCode = 5;
  EXPECT_EQ(doc.UnselectAll(), 0);
  EXPECT_TRUE(doc.GetJointDrawing(kWSC)->Selected);
  FakeView view;
  host.activeView = &view;
  EXPECT_EQ(doc.GetActiveMainView(), &view);
  EXPECT_EQ(doc.UnselectAll(), 1);
  EXPECT_FALSE(doc.GetJointDrawing(kWSC)->Selected);
  EXPECT_EQ(doc.GetJointDrawing(kWSC)->EditCode, -1);
  EXPECT_EQ(host.repaints, 1);
  EXPECT_EQ(doc.UnselectAll(), 0);
  EXPECT_EQ(host.repaints, 1);  // nothing was selected: no repaint
}

// The user's switches change only by the toggle commands; a page or a report picture puts a
// preset into the current switches only.
TEST_F(MONTAKDocTest, DisplaySwitches) {
  CMONTAKDoc doc(&host);
  const DisplayFlags shear = DisplayFlags::ShearPreset();
  const std::vector<int> shearValues = {1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
  const std::vector<int> systemValues = {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  for (int i = 0; i < DisplayFlags::kCount; ++i) {
    EXPECT_EQ(shear.IsOn(i), shearValues[static_cast<std::size_t>(i)] == 1) << i;
    EXPECT_EQ(DisplayFlags::SystemPreset().IsOn(i), systemValues[static_cast<std::size_t>(i)] == 1) << i;
  }

  doc.ToggleDisplaySwitch(DisplayFlags::kReinforcement);  // off, with the shear plan and spacing
  EXPECT_FALSE(doc.CurrentDisplay.ShowReinforcement);
  EXPECT_FALSE(doc.GetLayer("Reinf")->Active);
  EXPECT_EQ(doc.SavedDisplay, doc.CurrentDisplay);
  doc.ToggleDisplaySwitch(DisplayFlags::kReinforcement);  // on again: plan and spacing too
  EXPECT_TRUE(doc.CurrentDisplay.ShowShearPlan);
  EXPECT_TRUE(doc.CurrentDisplay.ShowShearSpacing);
  EXPECT_TRUE(doc.GetLayer("Reinf")->Active);
  doc.ToggleDisplaySwitch(DisplayFlags::kExtraDimensions);  // its layer does not exist: no layer changes
  EXPECT_FALSE(doc.CurrentDisplay.ShowExtraDimensions);
  EXPECT_EQ(host.repaints, 3);
  const DisplayFlags users = doc.CurrentDisplay;

  // The system page, then the shear page, then a report picture: the user's set stays.
  doc.ApplyDisplayPreset(doc.SystemPreset);
  doc.ApplyDisplayPreset(doc.ShearPreset);
  EXPECT_EQ(doc.CurrentDisplay, shear);
  EXPECT_EQ(doc.SavedDisplay, users);
  doc.RestoreUserDisplay();
  EXPECT_EQ(doc.CurrentDisplay, users);
}

TEST_F(MONTAKDocTest, NewDocumentTakesADefaultDocumentOnlyWhenItIsOne) {
  // The default document: joint 1 at 3.5 m and a company.
  CMONTAKDoc source(&host);
  source.GetJoint(kWWA)->Length = 3.5;
  source.Layout.Company = "Firm";
  const std::string text = source.BuildDocText(nullptr);
  std::string noVersion = text;
  noVersion.replace(noVersion.find("[VERSION]"), 9, "[OTHER]");
  std::string otherWord = text;
  otherWord.replace(otherWord.find("MONTAK"), 6, "Korvendal");  // Open takes it, New does not
  struct Case {
    const char* name;
    std::string path;
    double length;  // joint 1 afterwards
  };
  const std::vector<Case> cases = {
      {"none set", "", 2.0},
      {"missing file", Path("missing.mtk"), 2.0},
      {"three characters", "a.m", 2.0},
      {"fourth word not MONTAK", WriteFile("other.mtk", otherWord), 2.0},
      {"no [VERSION]", WriteFile("noversion.mtk", noVersion), 2.0},
      {"a document", WriteFile("default.mtk", text), 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().Settings.DefaultFilePath = c.path;
    WarningCapture warnings;
    CMONTAKDoc doc(&host);
    doc.GetJoint(kWWA)->Length = 9.0;  // the new-document step starts from the document as it is
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(warnings.warnings.empty());
    EXPECT_EQ(doc.GetJoint(kWWA)->Length, c.length == 2.0 ? 9.0 : c.length);
    EXPECT_EQ(doc.Layout.Company, c.length == 2.0 ? "" : "Firm");
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
  }
}

TEST_F(MONTAKDocTest, ANewDocumentTakesTheFirmsTextsOfTheProjectSettings) {
  PageLayout firm;
  firm.Company = "Bau GmbH";
  firm.Engineer = "Dipl.-Ing. Muster";
  firm.Contact = "+49 30 1";
  firm.Project = "Halle 3";
  firm.Element = "Wand A";
  firm.Description = "Text";
  TextWriter out;
  firm.WriteProjectSettings(out);
  const std::string path = WriteFile("project.txt", out.Text());
  theApp().Settings.ProjectFilePath = path;
  CMONTAKDoc doc(&host);
  EXPECT_EQ(doc.Layout.Company, "Bau GmbH");
  EXPECT_EQ(doc.Layout.Engineer, "Dipl.-Ing. Muster");
  EXPECT_EQ(doc.Layout.Contact, "+49 30 1");
  EXPECT_EQ(doc.Layout.Project, "Halle 3");
  EXPECT_EQ(doc.Layout.Element, "");
  EXPECT_EQ(doc.Layout.Description, "");
  doc.Layout.Company = "changed";
  EXPECT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.Layout.Company, "Bau GmbH");
}

TEST_F(MONTAKDocTest, OpenSaysWhyItFails) {
  CMONTAKDoc doc(&host);
  WarningCapture warnings;
  EXPECT_FALSE(doc.OnOpenDocument(Path("missing.mtk")));
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find("missing.mtk"), std::string::npos);
  EXPECT_NE(warnings.warnings[0].find("No such file"), std::string::npos);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), "");
}

TEST_F(MONTAKDocTest, PrinterPaperMetrics) {
  CMONTAKDoc doc(&host);
  const PageLayout before = doc.Layout;
  doc.UpdatePrinterPaperMetrics();  // no default printer: nothing, no message
  EXPECT_EQ(doc.Layout, before);
  WarningCapture warnings;
  host.printerError = "The printer does not answer.";
  doc.UpdatePrinterPaperMetrics();
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_EQ(warnings.warnings[0], host.printerError);
  EXPECT_EQ(doc.Layout, before);

  // 254 dpi across is 10000 px/m, 127 dpi down 5000 px/m.
  host.printer = true;
  host.paper = {2100, 1485, 50, 40, 254, 127};
  doc.UpdatePrinterPaperMetrics();
  EXPECT_DOUBLE_EQ(doc.Layout.PaperWidth, 0.21);
  EXPECT_DOUBLE_EQ(doc.Layout.PaperHeight, 0.297);
  EXPECT_DOUBLE_EQ(doc.Layout.PrinterOffsetX, 0.005);
  EXPECT_DOUBLE_EQ(doc.Layout.PrinterOffsetY, 0.008);
  EXPECT_DOUBLE_EQ(doc.Layout.PixelsPerMetreX, 10000.0);
  EXPECT_DOUBLE_EQ(doc.Layout.PixelsPerMetreY, 5000.0);
}

TEST_F(MONTAKDocTest, CloseNeedsTheMainWindow) {
  CMONTAKDoc withHost(&host);
  EXPECT_TRUE(withHost.OnCloseDocument());
  CMONTAKDoc alone;
  EXPECT_FALSE(alone.OnCloseDocument());
  alone.UpdateViews();  // no views: nothing happens
}

// The report language is each document's own: two documents at once give their texts, and
// those their joints ask for, each in its own; the interface texts stay in the interface's.
TEST_F(MONTAKDocTest, ReportTextsInTheDocumentsReportLanguage) {
  CMONTAKApp& app = theApp();
  app.Texts.resize(3);
  app.Texts[2].SetText("Wall", kLanguageEnglish);
  app.Texts[2].SetText("Wand", kLanguageGerman);
  app.Texts[2].SetText("Zid", kLanguageCroatian);
  CMONTAKDoc german(&host);
  CMONTAKDoc croatian(&host);
  EXPECT_EQ(german.Report.Language, kLanguageEnglish);  // a new document takes the interface's
  german.Report.Language = kLanguageGerman;
  croatian.Report.Language = kLanguageCroatian;
  EXPECT_EQ(german.GetReportText(2), "Wand");
  EXPECT_EQ(croatian.GetReportText(2), "Zid");
  EXPECT_EQ(german.GetJoint(kWWA)->GetReportText(2), "Wand");
  EXPECT_EQ(croatian.GetJoint(kCOR)->GetReportText(2), "Zid");
  EXPECT_EQ(german.GetText(2), "Wall");  // the interface language
  EXPECT_EQ(german.GetReportText(3), "");
  EXPECT_EQ(german.GetReportText(-1), "");
}

// A typed value of the main page designs every joint once, the edited one included, and
// only when it changed the joint; the modified flag alone designs nothing.
TEST_F(MONTAKDocTest, OneEditOneDesign) {
  struct Row {
    const char* name;
    PageValue value;
    double typed;
    EditOutcome outcome;
    int runs;    // joints designed by the edit
    int pieces;  // element pieces of the edited joint afterwards
  };
  // The selected joint is wall–wall a: B2 180 mm, L 2 m (two 1.2 m pieces: n = 1 −
  // trunc(1.9501 / −1.2) = 2); 3.5 m gives n = 1 − trunc(3.4501 / −1.2) = 3.
  const std::vector<Row> rows = {
      {"B2 changed", kValueB2, 200, EditOutcome::Stored, kSystemCount, 2},
      {"B2 as it was", kValueB2, 180, EditOutcome::Unchanged, 0, 2},
      {"L below 0.6 m refused", kValueLength, 0.3, EditOutcome::Refused, 0, 2},
      {"L changed", kValueLength, 3.5, EditOutcome::Stored, kSystemCount, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMONTAKDoc doc(&host);
    RequireJointOfEverySystem(doc);
    CJoint& joint = SelectedJoint(doc);
    const int runs = doc.GetDesignRunCount();
    const EditResult result = doc.EditJointValue(row.value, row.typed, ReadPageValue(joint, row.value));
    EXPECT_EQ(result.outcome, row.outcome);
    EXPECT_EQ(doc.GetDesignRunCount() - runs, row.runs);
    EXPECT_EQ(doc.IsModified(), row.runs > 0);
    EXPECT_EQ(joint.Layout().ElementLengths.GetCount(), row.pieces);
  }
  CMONTAKDoc doc(&host);
  const int runs = doc.GetDesignRunCount();
  EXPECT_EQ(runs, kSystemCount);  // the constructor designed each joint once
  doc.SetModifiedFlag(true);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetDesignRunCount(), runs);
}

// Choosing a joint system: an edit (the dialog bar's list) is a change of the document, also
// of the system selected already; a view (the commands and galleries) and a code of no
// system change nothing of it. No joint is designed: the joints' results do not depend on
// which one is selected.
TEST_F(MONTAKDocTest, SelectingAJointSystem) {
  struct Row {
    const char* name;
    JointSystemCode system;
    SystemSelection how;
    bool changed;             // the selection moved
    JointSystemCode selected;  // afterwards
    int changes;              // change count moved by
  };
  // A new document has wall–wall a selected and is not modified.
  const std::vector<Row> rows = {
      {"edit to corbel", kCOR, SystemSelection::kEdit, true, kCOR, 1},
      {"edit to the same", kWWA, SystemSelection::kEdit, false, kWWA, 1},
      {"view of wall-slab c", kWSC, SystemSelection::kView, true, kWSC, 0},
      {"view of the same", kWWA, SystemSelection::kView, false, kWWA, 0},
      {"no system", JointSystemCode::kNone, SystemSelection::kEdit, false, kWWA, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMONTAKDoc doc(&host);
    ASSERT_EQ(doc.GetSelSystem(), kWWA);
    const unsigned long long changes = doc.GetChangeCount();
    const int runs = doc.GetDesignRunCount();
    EXPECT_EQ(doc.SelectJointSystem(row.system, row.how), row.changed);
    EXPECT_EQ(doc.GetSelSystem(), row.selected);
    EXPECT_EQ(doc.GetChangeCount() - changes, static_cast<unsigned long long>(row.changes));
    EXPECT_EQ(doc.IsModified(), row.changes > 0);
    EXPECT_EQ(doc.GetDesignRunCount(), runs);
  }
  // A modified document stays modified when viewed elsewhere.
  CMONTAKDoc doc(&host);
  ASSERT_TRUE(doc.SelectJointSystem(kSSD, SystemSelection::kEdit));
  EXPECT_TRUE(doc.SelectJointSystem(kWWA, SystemSelection::kView));
  EXPECT_TRUE(doc.IsModified());
}

// The shear resistance of wall–slab c without shear reinforcement (default joint, indented
// surface c = 0.5, element T11 085-08-15 centred in B2 = 0.18 m): p3 = (0.18 − 0.085) / 2 =
// 0.0475 m, d = 0.18 − 0.0475 − Δ 0.0125 − ds/2 0.004 = 0.116 m, k = 2 (d < 0.2 m). ρ = as / d =
// (π 0.008² / 4 / 0.15) / 0.116 = 0.00289, so 0.1 k (100 ρ fck)^⅓ is 0.359 N/mm² for C20/25
// and 0.452 for C40/50, below v_min = 0.0525 / 1.5 · k^1.5 · √fck: 0.4427 and 0.6261 N/mm².
// vRd = v_min · 2c · d: 51.355 and 72.628 kN/m.
constexpr double kWallSlabCvRdC20 = 0.0525 / 1.5 * 2.8284271247461903 * 4.47213595499958 * 0.116 * 1000.0;
constexpr double kWallSlabCvRdC40 = 0.0525 / 1.5 * 2.8284271247461903 * 6.324555320336759 * 0.116 * 1000.0;
// Its anchorage (h 170 ≥ lbd 139.9 mm) and lap (ls 320 ≥ l0 299.7 mm) carry the whole bar force
// F = 347.826 · 3.35103 cm²/m · 10⁻¹ = 116.558 kN/m shifted by a_l = d without shear
// reinforcement: z = min(0.116 − 0.035 − 0.03, 0.9 · 0.116) = 0.051, z/d · F = 51.245 kN/m, which
// governs the concrete's 51.355 in C20/25.
constexpr double kWallSlabCLapsC20 = 0.051 / 0.116 * 347.8260869565217 * 3.3510321638291125e-4 * 1000.0;

// Two documents at once, each with its own concrete: the same joints give the resistance of
// their own document's concrete, the same as a document alone with it, whichever designed last.
// The resistance compared is the second of each system's table, one its concrete decides in
// every system (vRd,c,min of c to f, vRdi of a and b, 0.3 vRd,max of the corbel): the laps that
// govern the default c carry the bar force whatever the concrete.
TEST_F(MONTAKDocTest, TwoDocumentsTwoDesigns) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  const std::array<std::string, 2> concretes = {"C20/25", "C40/50"};
  const auto governing = [](const CJoint& j) { return j.GetResistance(kResistanceSecond, &j.Element, false); };
  std::array<std::array<double, kSystemCount>, 2> alone{};
  for (std::size_t k = 0; k < 2; ++k) {
    CMONTAKDoc doc(&host);
    doc.Project.ConcreteName = concretes[k];
    doc.DesignChanged();
    for (std::size_t i = 0; const JointSystemCode system : JointSystemCodes()) alone[k][i++] = governing(RequiredJoint(doc, system));
  }
  CMONTAKDoc low(&host);
  CMONTAKDoc high(&host);
  low.Project.ConcreteName = concretes[0];
  high.Project.ConcreteName = concretes[1];
  low.DesignChanged();
  high.DesignChanged();
  low.DesignAllJoints();  // designing one again leaves the other's results
  for (int i = 0; const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(i);
    const double vLow = governing(RequiredJoint(low, system));
    const double vHigh = governing(RequiredJoint(high, system));
    EXPECT_NE(vLow, vHigh);
    // Agreement with a document alone with the same concrete.
    EXPECT_DOUBLE_EQ(vLow, alone[0][static_cast<std::size_t>(i)]);
    EXPECT_DOUBLE_EQ(vHigh, alone[1][static_cast<std::size_t>(i)]);
    // Systems c to f: vRd,c,min = v_min·2c·d (d and k do not depend on the concrete) grows
    // with √fck: √(40 / 20).
    if (system == kWSC || system == kSSD || system == kWSE || system == kSSF) {
      EXPECT_NEAR(vHigh / vLow, std::sqrt(2.0), 1e-9);
    }
    ++i;
  }
  EXPECT_NEAR(governing(*low.GetJoint(kWSC)), kWallSlabCvRdC20, 1e-6);
  EXPECT_NEAR(governing(*high.GetJoint(kWSC)), kWallSlabCvRdC40, 1e-6);
}

// Each document's shear-force line designs the bars of its own wall–slab c joint (C20/25,
// vRd,c = 51.355 kN/m as above). The line is constant: it exceeds vRd,c over its whole length
// or nowhere. The bar spacing is the largest of 50 mm steps within 0.7 B2 = 0.126 m: 0.1 m;
// bars along the line n = trunc((length − s/2 − 0.001) / s) + 2. With bars designed for the
// line, vRd is what the bars laid resist, π/4 ds² / (s sQ) · fyd · z (at most 0.3 vRd,max),
// at least the line's vEd; below vRd,c it is vRd,c.
TEST_F(MONTAKDocTest, EachDocumentsShearLineDesignsItsOwnBars) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedData());
  struct Row {
    const char* name;
    double vEd;          // kN/m, typed on the main page
    double length;       // m, of the line
    double reinfLength;  // m, where vEd exceeds vRd,c
    int bars;
    double vRd;  // kN/m; 0: what the bars laid resist
  };
  const std::vector<Row> rows = {
      {"40 kN/m below vRd,c", 40, 1.0, 0.0, 0, kWallSlabCLapsC20},
      // trunc((0.5 − 0.05 − 0.001) / 0.1) + 2 = 4 + 2
      {"60 kN/m over 0.5 m", 60, 0.5, 0.5, 6, 0},
      // trunc((1.0 − 0.05 − 0.001) / 0.1) + 2 = 9 + 2
      {"60 kN/m over 1 m", 60, 1.0, 1.0, 11, 0},
  };
  std::vector<std::unique_ptr<CMONTAKDoc>> docs;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    doc->SelectJointSystem(kWSC, SystemSelection::kView);
    CJoint& joint = SelectedJoint(*doc);
    joint.ShearReinfType = kShearReinfBars;
    joint.ShearLine.Length = row.length;
    const EditResult result = doc->EditJointValue(kValueVEd, row.vEd, ReadPageValue(joint, kValueVEd));
    ASSERT_EQ(result.outcome, EditOutcome::Stored);
    docs.push_back(std::move(doc));
  }
  docs[1]->DesignAllJoints();  // one designed again: the others keep theirs
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    SCOPED_TRACE(row.name);
    const CMONTAKDoc& doc = *docs[k];
    const CJoint& joint = *doc.GetJoint(kWSC);
    EXPECT_EQ(joint.ShearLine.Type, Function::kConstant);
    EXPECT_EQ(joint.ShearLine.LValue, row.vEd);  // the edit set its own joint's line
    EXPECT_NEAR(joint.GetVRdc(&joint.Element), kWallSlabCvRdC20, 1e-6);
    EXPECT_DOUBLE_EQ(joint.Shear().ShearReinfLength, row.reinfLength);
    EXPECT_TRUE(joint.Shear().BarValid);
    EXPECT_EQ(joint.Shear().BarCount, row.bars);
    EXPECT_DOUBLE_EQ(joint.Shear().BarS, row.bars > 0 ? 0.1 : 0.0);
    const double laid = 3.14159265358979 / 4.0 * joint.Shear().BarDs * joint.Shear().BarDs / (joint.Shear().BarS * joint.Shear().BarSQ) * 434.7826087 *
                        joint.GetLeverArm(&joint.Element) * 1000.0;
    const double vRd = row.vRd > 0.0 ? row.vRd : std::min(laid, joint.GetMaxShearResistance(&joint.Element));
    if (row.vRd == 0.0) {
      EXPECT_GE(vRd, row.vEd);
    }
    EXPECT_NEAR(joint.GetResistance(kResistanceGoverning, &joint.Element, false), vRd, 1e-4);
  }
}

TEST(ViewSettings, Defaults) {
  ViewSettings v;
  v.GripSize = 9;
  v.CS = true;
  v.BackGroundColor = 0;
  v.Calibrate = 2.0;
  v.SetDefaults();
  EXPECT_TRUE(v.DoubleBuffer && v.DrawGrips && v.DrawMagnet && v.DragLine && v.DirectInput);
  EXPECT_FALSE(v.CS || v.DrawFEMModel);
  EXPECT_EQ(v.GripSize, 4);
  EXPECT_EQ(v.MagnetSize, 4);
  EXPECT_EQ(v.SelectDist, 8);
  EXPECT_EQ(v.GCSIconSize, 60);
  EXPECT_EQ(v.CircleVertices, 32);
  EXPECT_EQ(v.GripColor, Rgb(0, 0, 255));
  EXPECT_EQ(v.MagnetColor, Rgb(255, 0, 0));
  EXPECT_EQ(v.BackGroundColor, Rgb(255, 255, 255));
  EXPECT_EQ(v.GCSColor, Rgb(120, 120, 120));
  EXPECT_EQ(v.RCSColor, Rgb(150, 150, 150));
  EXPECT_EQ(v.Calibrate, 1.0);
}
