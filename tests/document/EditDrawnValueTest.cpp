// Values edited from the drawing: which value of the input pages each edit code stands for,
// what its editor shows, and that a value edited from the drawing leaves the document, its
// design and its report exactly as the same value typed on the page does; the document's run
// of one edit through its host.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/FakeView.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/ShearPageRules.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "model/JointWWA.h"
#include "model/Montak.h"
#include "RequiredJoint.h"

namespace {

class EditDrawnValueTest : public DocumentFixture {};

using Kind = DrawnTarget::Kind;

// What each code edits: the page's value, and nothing where the page lets none be typed.
TEST_F(EditDrawnValueTest, EachCodeEditsThePagesValue) {
  struct Case {
    const char* name;
    JointSystemCode system;
    int code;
    bool perp;
    Kind kind;
    PageValue value;  // for kPageValue
  };
  const Case cases[] = {
      {"B2", kWWA, kEditB2, false, Kind::kPageValue, kValueB2},
      {"corbel h", kCOR, kEditB2, false, Kind::kPageValue, kValueB2},
      {"corbel lc", kCOR, kEditCorbelLc, false, Kind::kPageValue, kValueLc},
      {"lc outside the corbel", kWSC, kEditCorbelLc, false, Kind::kNone, kValueB2},
      {"ac outside the corbel", kWSC, kEditCorbelAc, false, Kind::kNone, kValueB2},
      {"corbel cv2 (7)", kCOR, kEditCorbelCv2, false, Kind::kPageValue, kValueCv2},
      {"7 outside the corbel", kWSC, kEditCorbelCv2, false, Kind::kNone, kValueB2},
      {"8 outside the corbel", kWSC, kEditCorbelCv3, false, Kind::kNone, kValueB2},
      {"cvr outside the corbel", kWSC, kEditCorbelCvr, false, Kind::kNone, kValueB2},
      {"vEd", kCOR, kEditShearForce, false, Kind::kPageValue, kValueVEd},
      // The normal force is typed on the wall–wall pages only; the moment where the system has one.
      {"nx wall-wall b", kWWB, kEditNormalForce, false, Kind::kPageValue, kValueNx},
      {"nx wall-slab c", kWSC, kEditNormalForce, false, Kind::kNone, kValueB2},
      {"nx corbel (its hEd follows vEd)", kCOR, kEditNormalForce, false, Kind::kNone, kValueB2},
      {"my wall-slab e", kWSE, kEditMoment, false, Kind::kPageValue, kValueMy},
      {"my wall-wall a", kWWA, kEditMoment, false, Kind::kNone, kValueB2},
      // 101 and 104: the member the element is anchored in.
      {"101 wall-slab c: B1", kWSC, kEditAnchorThickness, false, Kind::kPageValue, kValueB1},
      {"101 slab-slab d: B2", kSSD, kEditAnchorThickness, false, Kind::kPageValue, kValueB2},
      {"101 wall-wall a: B2", kWWA, kEditAnchorThickness, false, Kind::kPageValue, kValueB2},
      {"101 wall-wall a perpendicular: B1", kWWA, kEditAnchorThickness, true, Kind::kPageValue, kValueB1},
      {"101 corbel: B1", kCOR, kEditAnchorThickness, false, Kind::kPageValue, kValueB1},
      {"104 slab-slab f: cv2", kSSF, kEditAnchorCover, false, Kind::kPageValue, kValueCv2},
      {"104 wall-slab c: cv1", kWSC, kEditAnchorCover, false, Kind::kPageValue, kValueCv1},
      {"ls", kSSD, kEditLapLength, false, Kind::kElementLength, kValueB2},
      {"h", kWSC, kEditAnchorageLength, false, Kind::kElementLength, kValueB2},
      {"sQ where the shear page is", kWSC, kEditShearSpacing, false, Kind::kShearValue, kValueB2},
      {"sQ without the shear page", kWWA, kEditShearSpacing, false, Kind::kNone, kValueB2},
      {"element", kWSC, kEditElementChoice, false, Kind::kElementChoice, kValueB2},
      {"user text", kWSC, kEditUserText, false, Kind::kUserText, kValueB2},
      {"unknown", kWSC, 13, false, Kind::kNone, kValueB2},
  };
  CMONTAKDoc doc(&host);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJoint& joint = RequiredJoint(doc, c.system);
    joint.Perp = c.perp;
    const DrawnTarget target = DrawnTargetOf(joint, c.system, c.code);
    EXPECT_EQ(target.kind, c.kind);
    if (c.kind == Kind::kPageValue) {
      EXPECT_EQ(target.page, c.value);
    }
  }
}

// The editor shows the value, its symbol and unit and the limits as the page has them.
TEST_F(EditDrawnValueTest, TheEditorShowsThePagesValue) {
  CMONTAKDoc doc(&host);
  for (const JointSystemCode system : JointSystemCodes()) {
    const CJoint& joint = RequiredJoint(doc, system);
    for (int code : {kEditB2, kEditCv2, kEditCv3, kEditCorbelCvr, kEditShearForce, kEditNormalForce, kEditMoment,
                     kEditAnchorThickness, kEditAnchorCover, kEditCorbelLc}) {
      const DrawnTarget target = DrawnTargetOf(joint, system, code);
      if (target.kind != Kind::kPageValue) continue;
      SCOPED_TRACE(std::string(FindJointSystem(system)->key.text) + " code " + std::to_string(code));
      DrawnValue value;
      ASSERT_TRUE(GetDrawnValue(joint, target, value));
      const PageValueRow& row = RowOf(target.page);
      EXPECT_EQ(value.shown, ReadPageValue(joint, target.page));
      EXPECT_EQ(value.name, row.name);
      EXPECT_EQ(value.unit, row.unitText);
      double lower = 0.0, upper = 0.0;
      EXPECT_EQ(value.limited, PageValueLimits(joint, target.page, lower, upper));
      if (value.limited) {
        EXPECT_EQ(value.lower, lower);
        EXPECT_EQ(value.upper, upper);
      }
      EXPECT_FALSE(value.refuses);  // the page holds these values; it refuses none
    }
  }
  // B2 of wall–wall a: 180 mm within 115 … 500 mm, as the page holds it.
  DrawnValue b2;
  ASSERT_TRUE(GetDrawnValue(*doc.GetJoint(kWWA), DrawnTargetOf(*doc.GetJoint(kWWA), kWWA, kEditB2), b2));
  EXPECT_EQ(b2.shown, 180.0);
  EXPECT_EQ(b2.lower, 115.0);
  EXPECT_EQ(b2.upper, 500.0);
}

// The drawing's run of one edit, through a host whose editors answer as the test sets.
class DocumentEditTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    doc = std::make_unique<CMONTAKDoc>(&host);
    view.document = doc.get();
    host.activeView = &view;
    doc->SetModifiedFlag(false);
  }
  FakeView view;
  std::unique_ptr<CMONTAKDoc> doc;
};

TEST_F(DocumentEditTest, AcceptedValueIsStoredAndDesigned) {
  doc->SelectJointSystem(kWWA, SystemSelection::kView);
  host.editorAnswer = 250.0;
  // The picked object stands in the drawing list as the view's hit test leaves it.
  doc->GetJointDrawing(kWWA)->EditCode = kEditB2;
  doc->GetJointDrawing(kWWA)->Selected = true;
  const int runs = doc->GetDesignRunCount();
  EXPECT_EQ(doc->EditDrawnValue(doc->GetJointDrawing(kWWA)), 1);
  RequireJointOfEverySystem(*doc);
  EXPECT_EQ(doc->GetDesignRunCount() - runs, kSystemCount);  // every joint designed once
  // The drawing shows the designed joint at once: a repaint follows the design.
  EXPECT_EQ(host.designRunsAtRepaint, doc->GetDesignRunCount());
  ASSERT_EQ(host.editorValues.size(), 1u);
  EXPECT_EQ(host.editorValues[0].lower, 115.0);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->B2, 0.25);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_GE(host.pageRefreshes, 1);
  EXPECT_TRUE(host.toldValues.empty());  // taken as typed: nothing to tell
  EXPECT_FALSE(doc->GetJointDrawing(kWWA)->Selected);
  EXPECT_EQ(doc->GetJointDrawing(kWWA)->EditCode, -1);
}

// A value beyond the page's limits is held to them as the page holds it, and the engineer
// is told so in the page's words.
TEST_F(DocumentEditTest, AValueBeyondTheLimitsIsHeldAndTold) {
  doc->SelectJointSystem(kWWA, SystemSelection::kView);
  DrawObj picked;
  picked.EditCode = kEditB2;
  host.editorAnswer = 600.0;
  EXPECT_EQ(doc->EditDrawnValue(&picked), 1);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->B2, 0.5);
  ASSERT_EQ(host.toldValues.size(), 1u);
  EXPECT_EQ(host.toldValues[0], "B2: 115 \u2026 500 mm; 600 became 500.");
}

TEST_F(DocumentEditTest, CancelChangesNothingButTheSelection) {
  doc->SelectJointSystem(kWWA, SystemSelection::kView);
  doc->GetJointDrawing(kWWA)->EditCode = kEditB2;
  doc->GetJointDrawing(kWWA)->Selected = true;
  host.editorAccepts = false;
  host.editorAnswer = 250.0;
  const int runs = doc->GetDesignRunCount();
  EXPECT_EQ(doc->EditDrawnValue(doc->GetJointDrawing(kWWA)), 0);
  EXPECT_EQ(doc->GetDesignRunCount(), runs);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->B2, 0.18);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.pageRefreshes, 0);
  EXPECT_FALSE(doc->GetJointDrawing(kWWA)->Selected);
}

TEST_F(DocumentEditTest, NothingWithoutDirectInputOrWithACorbelCode) {
  DrawObj picked;
  picked.EditCode = kEditB2;
  host.editorAnswer = 250.0;
  theApp().View.DirectInput = false;
  EXPECT_EQ(doc->EditDrawnValue(&picked), 0);
  EXPECT_TRUE(host.editorValues.empty());
  theApp().View.DirectInput = true;
  doc->SelectJointSystem(kWSC, SystemSelection::kView);
  picked.EditCode = kEditCorbelCv2;
  EXPECT_EQ(doc->EditDrawnValue(&picked), 0);
  EXPECT_TRUE(host.editorValues.empty());  // no editor for a value the system lacks
  EXPECT_FALSE(doc->IsModified());
}

// 0.125 m matches no spacing: the editor opens with index 0; the choice is stored in the
// joint and its element, and the joint takes the element of its type with that diameter
// and spacing (the catalog's default of each type wall–slab c may choose: Ø10 at 0.20).
TEST_F(DocumentEditTest, ElementChoice) {
  for (int type : {11, 23, 24, 26}) {
    auto element = std::make_unique<Montak>();
    element->MontakType = type;
    element->MainName = GetTypeKey(type);
    element->Name = "pick";
    element->ds = 0.010;
    element->e = 0.20;
    theApp().ElementCatalog.Add(std::move(element));
    SetDefaultElementName(type, GetTypeKey(type) + " pick");
  }
  doc->SelectJointSystem(kWSC, SystemSelection::kView);
  CJoint& joint = *doc->GetJoint(kWSC);
  joint.ElementName = "none";
  joint.Element.ds = 0.012;
  joint.Element.e = 0.125;
  DrawObj picked;
  picked.EditCode = kEditElementChoice;
  host.chosen = {1, 2};
  EXPECT_EQ(doc->EditDrawnValue(&picked), 1);
  EXPECT_EQ(host.preselected, (std::array<int, 2>{2, 0}));
  EXPECT_DOUBLE_EQ(joint.selds, 0.010);
  EXPECT_DOUBLE_EQ(joint.sele, 0.20);
  EXPECT_DOUBLE_EQ(joint.Element.ds, 0.010);
  EXPECT_DOUBLE_EQ(joint.Element.e, 0.20);
  EXPECT_EQ(joint.Element.Name, "pick");  // chosen anew
  EXPECT_EQ(joint.ElementName, joint.Element.GetName());
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentEditTest, UserTextMenuOnlyForAUserText) {
  DrawUserTxt user;
  user.EditCode = kEditUserText;
  doc->EditDrawnValue(&user);
  EXPECT_EQ(host.userTextMenus, 1);
  DrawTxt derived;  // another text class
  derived.EditCode = kEditUserText;
  doc->EditDrawnValue(&derived);
  user.EditCode = 301;
  doc->EditDrawnValue(&user);
  EXPECT_EQ(host.userTextMenus, 1);
  EXPECT_FALSE(doc->IsModified());
}

// --- One road: the drawing and the page ---

// Two documents of the shipped catalogs, the one edited from the drawing, the other on the
// page, compared whole: the document file (joints, elements, shear-force line, options) and
// the full report (inputs, design, verification).
class OneRoadTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }

  struct Pair {
    std::unique_ptr<CMONTAKDoc> drawn, typed;
  };
  Pair Open(JointSystemCode system, const std::function<void(CMONTAKDoc&)>& setUp) {
    Pair pair;
    for (auto* doc : {&pair.drawn, &pair.typed}) {
      *doc = std::make_unique<CMONTAKDoc>(&host);
      EXPECT_TRUE((*doc)->OnNewDocument());
      (*doc)->SelectJointSystem(system, SystemSelection::kView);
      if (setUp) setUp(**doc);
    }
    return pair;
  }
  // The value edited in the drawing's editor.
  int Draw(CMONTAKDoc& doc, int code, double value, std::array<int, 2> bars = {0, 0}) {
    FakeView view;
    view.document = &doc;
    host.activeView = &view;
    host.editorAnswer = value;
    host.chosen = bars;
    DrawObj picked;
    picked.EditCode = code;
    const int stored = doc.EditDrawnValue(&picked);
    host.activeView = nullptr;
    return stored;
  }
  // What the document shows: its file and its full report.
  static std::string Shown(CMONTAKDoc& doc) {
    doc.Report.Buffer.clear();
    doc.Report.WriteProtocol();
    return doc.BuildDocText(nullptr) + "\n" + doc.Report.Buffer;
  }
};

// Where two texts part: the line of each there ("" when they agree).
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const auto line = [at](const std::string& text) {
    const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(from, std::min<std::size_t>(text.find('\n', at) - from, 300));
  };
  return "\n  " + line(a) + "\n  " + line(b);
}

// How the system page chooses the element after a typed value: its combos as filled for the
// joint (the type preselected from the joint's element, the element's bar diameter and
// spacing), show all off.
ElementChooser PageCombos(CMONTAKDoc& doc) {
  const JointSystemCode system = doc.GetSelSystem();
  const CJoint& joint = SelectedJoint(doc);
  const int type = GetElementTypeList(system, joint).selected;
  const bool one = doc.Project.DesignOneElement;
  return [=](const CJoint& j) {
    return GetElementChoiceInput(system, j, type, GetDiameterIndex(j.Element.ds), GetSpacingIndex(j.Element.e), false,
                                 one);
  };
}

// A line of points for wall–slab c with QSR elements designed along it (60 kN/m over 1 m).
void QsrAlongPoints(CMONTAKDoc& doc) {
  doc.EditDesignInputs([](CJoint* joint, ProjectDesign&) {
    joint->ShearReinfType = kShearReinfQsr;
    joint->ShearLine.Type = Function::kPoints;
    joint->ShearLine.AddPoint(0.0, 60.0);
    joint->ShearLine.AddPoint(1.0, 60.0);
    return true;
  });
}
void BarsAlongALine(CMONTAKDoc& doc) {
  doc.EditDesignInputs([](CJoint* joint, ProjectDesign&) {
    joint->ShearReinfType = kShearReinfBars;
    return true;
  });
}

// Every drawn-value code in every system it applies to: typed from the drawing or on the
// page, the document, its design and its report come out the same; and the edit changed the
// document. Values beyond the page's limits are among them (nx −1000, B2 600, ls 900, h 50),
// which may leave a value at the bound it had.
TEST_F(OneRoadTest, TheDrawingEditsAsThePageTypes) {
  struct Value {
    int code;
    double typed;
  };
  const Value values[] = {
      {kEditB2, 250},         {kEditB2, 600},            {kEditCorbelLc, 300},   {kEditCorbelAc, 180},
      {kEditCorbelAl, 60},    {kEditLapLength, 250},     {kEditLapLength, 900},  {kEditCv2, 45},
      {kEditCv3, 45},         {kEditCorbelCv2, 45},      {kEditCorbelCv3, 45},   {kEditCorbelCvr, 45},
      {kEditShearForce, -45}, {kEditNormalForce, -1000}, {kEditMoment, 30},      {kEditAnchorThickness, 280},
      {kEditAnchorageLength, 200}, {kEditAnchorageLength, 50}, {kEditHookLength, 120},
      {kEditAnchorCover, 45}, {kEditShearSpacing, 150},  {kEditElementChoice, 0},
  };
  struct Setting {
    const char* name;
    std::function<void(CMONTAKDoc&)> setUp;
  };
  const Setting settings[] = {{"new", nullptr}, {"QSR along points", QsrAlongPoints}, {"bars", BarsAlongALine}};
  int compared = 0, changed = 0;
  for (const JointSystemCode system : JointSystemCodes()) {
    for (const Setting& setting : settings) {
      if (setting.setUp && !FindJointSystem(system)->shearPage) continue;
      for (const Value& v : values) {
        Pair pair = Open(system, setting.setUp);
        CJoint& joint = SelectedJoint(*pair.typed);
        const DrawnTarget target = DrawnTargetOf(joint, system, v.code);
        if (target.kind == Kind::kNone) continue;
        SCOPED_TRACE(std::string(FindJointSystem(system)->key.text) + ", " + setting.name + ", code " +
                     std::to_string(v.code));
        const std::string before = Shown(*pair.typed);
        // The page: the value typed into its edit, or the element's bars picked in its combos.
        const ElementChooser combos = PageCombos(*pair.typed);
        switch (target.kind) {
          case Kind::kPageValue:
            pair.typed->EditJointValue(target.page, v.typed, ReadPageValue(joint, target.page), combos);
            break;
          case Kind::kElementLength:
            pair.typed->EditElementLength(
                target.length, LengthFromEdit(v.typed, GetElementLengthLimits(joint, target.length)), combos);
            break;
          case Kind::kShearValue:
            pair.typed->EditShearValue(*ShearPageValueOfControl(kShearSQEdit), v.typed);
            break;
          case Kind::kElementChoice: {
            const int type = GetElementTypeList(system, joint).selected;
            pair.typed->PickElement(ElementPick::kDiameter, type, 1, GetSpacingIndex(joint.Element.e), combos);
            pair.typed->PickElement(ElementPick::kSpacing, type, 1, 2, PageCombos(*pair.typed));
            break;
          }
          default:
            break;
        }
        Draw(*pair.drawn, v.code, v.typed, {1, 2});
        const std::string typed = Shown(*pair.typed);
        changed += typed != before;
        EXPECT_EQ(FirstDifference(Shown(*pair.drawn), typed), "");
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 150);
  // Nearly every edit changed the document (a few keep a bound or an element's own length).
  EXPECT_GT(changed, compared * 9 / 10);
}

// Worked by hand: vEd −45 kN/m from the drawing of wall–slab c with bars along a line is the
// line's start and the joint's vz, 45 each, and the bars are designed for 45; the corbel's
// horizontal force is 0.2 · 45 = 9 kN/m; the moment of slab–slab d is hogging, −30 kNm/m.
TEST_F(OneRoadTest, WhatTheDrawingStores) {
  Pair bars = Open(kWSC, BarsAlongALine);
  ASSERT_EQ(Draw(*bars.drawn, kEditShearForce, -45), 1);
  const CJoint& wsc = SelectedJoint(*bars.drawn);
  EXPECT_DOUBLE_EQ(wsc.vz, 45.0);
  EXPECT_DOUBLE_EQ(wsc.ShearLine.LValue, 45.0);
  EXPECT_DOUBLE_EQ(wsc.GetShearLine().GetMaxMagnitude(), 45.0);  // what the bars are designed for

  Pair corbel = Open(kCOR, nullptr);
  ASSERT_EQ(Draw(*corbel.drawn, kEditShearForce, 45), 1);
  EXPECT_DOUBLE_EQ(SelectedJoint(*corbel.drawn).nx, 9.0);

  Pair ssd = Open(kSSD, nullptr);
  ASSERT_EQ(Draw(*ssd.drawn, kEditMoment, 30), 1);
  EXPECT_DOUBLE_EQ(SelectedJoint(*ssd.drawn).my, -30.0);
}

}  // namespace

namespace {

// Every length a drawn value's editor offers as a bound passes the joint's own limits (in
// metres, not rounded), before and after the document is written and read again: the bounds
// are whole millimetres rounded inward and the value is stored as mm / 1000.
class DrawnLimitsTest : public DocumentFixture {};

struct LimitCase {
  const char* name;
  JointSystemCode system;
  int code;
  std::function<double(const CJoint&)> stored;
  std::function<double(const CJoint&)> lower;  // the joint's own limits, m
  std::function<double(const CJoint&)> upper;
};

TEST_F(DrawnLimitsTest, EditorBoundsPassTheJointsLimitsAfterSaveAndLoad) {
  const std::vector<LimitCase> cases = {
      {"B2 wall–wall a", kWWA, kEditB2, [](const CJoint& j) { return j.B2; },
       [](const CJoint& j) { return j.GetLimits().minB2; }, [](const CJoint& j) { return j.GetLimits().maxB2; }},
      {"B1 wall–slab c", kWSC, kEditAnchorThickness, [](const CJoint& j) { return j.B1; },
       [](const CJoint& j) { return j.GetLimits().minB1; }, [](const CJoint& j) { return j.GetLimits().maxB1; }},
      {"B2 slab–slab f", kSSF, kEditAnchorThickness, [](const CJoint& j) { return j.B2; },
       [](const CJoint& j) { return j.GetLimits().minB2; }, [](const CJoint& j) { return j.GetLimits().maxB2; }},
      {"cv2", kWSC, kEditCv2, [](const CJoint& j) { return j.cv2; }, [](const CJoint& j) { return j.GetLimits().minCover; },
       [](const CJoint& j) { return j.GetLimits().maxCover; }},
      {"cv1", kWSC, kEditAnchorCover, [](const CJoint& j) { return j.cv1; }, [](const CJoint& j) { return j.GetLimits().minCover; },
       [](const CJoint& j) { return j.GetLimits().maxCover; }},
  };
  for (const LimitCase& c : cases) {
    for (bool atUpper : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (atUpper ? " upper" : " lower"));
      CMONTAKDoc doc(&host);
      FakeView view;
      view.document = &doc;
      host.activeView = &view;
      doc.SelectJointSystem(c.system, SystemSelection::kView);
      CJoint& joint = RequiredJoint(doc, c.system);
      DrawnValue value;
      ASSERT_TRUE(GetDrawnValue(joint, DrawnTargetOf(joint, c.system, c.code), value));
      ASSERT_TRUE(value.limited);
      ASSERT_LE(value.lower, value.upper);
      const double entered = atUpper ? value.upper : value.lower;
      EXPECT_EQ(entered, std::round(entered));  // whole millimetres
      // A bound the value already has stores nothing; the other one is stored.
      host.editorAnswer = entered;
      DrawObj picked;
      picked.EditCode = c.code;
      doc.EditDrawnValue(&picked);
      const double stored = c.stored(joint);
      EXPECT_DOUBLE_EQ(stored, entered / 1000.0);
      EXPECT_GE(stored, c.lower(joint));
      EXPECT_LE(stored, c.upper(joint));

      const auto read = Read(doc.BuildDocText(nullptr));
      const CJoint& again = RequiredJoint(*read, c.system);
      EXPECT_DOUBLE_EQ(c.stored(again), stored);
      EXPECT_GE(c.stored(again), c.lower(again));
      EXPECT_LE(c.stored(again), c.upper(again));
      host.activeView = nullptr;
    }
  }
}

}  // namespace
