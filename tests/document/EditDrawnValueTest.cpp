// Values edited from the drawing: what each edit code shows and stores in the selected joint
// of a new document, and the document's run of one edit through its host.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "inputrules/DrawnValueEdit.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/FakeView.h"
#include "model/JointCOR.h"
#include "model/JointWWA.h"
#include "model/Montak.h"

namespace {

class EditDrawnValueTest : public DocumentFixture {};

// System indices of the document.
constexpr int kWWA = 0, kWSC = 2, kSSD = 3, kWSE = 4, kSSF = 5, kCOR = 6;

struct Case {
  const char* name;
  int system;
  int code;
  double shown, lower, upper;
  std::string unit;
  std::string symbol;  // as the messages name it
  double entered;
  std::function<double(const CJoint&)> stored;  // the field the value goes into
  double expected;
};

// Default joints: B1 0.22, B2 0.18, covers 0.035 m; the corbel's cv2, cv3 and cvu 0.04, lc
// 0.23, ac 0.135, al 0.05, cvr 0.035 m. Length limits in whole millimetres, rounded inward.
TEST_F(EditDrawnValueTest, WhatEachCodeShowsAndStores) {
  const auto b1 = [](const CJoint& j) { return j.B1; };
  const auto b2 = [](const CJoint& j) { return j.B2; };
  const auto cv1 = [](const CJoint& j) { return j.cv1; };
  const auto cv2 = [](const CJoint& j) { return j.cv2; };
  const auto cv3 = [](const CJoint& j) { return j.cv3; };
  const auto my = [](const CJoint& j) { return j.my; };
  const auto corbel = [](const CJoint& j) -> const CJointCOR& { return *j.GetCorbel(); };
  const std::vector<Case> cases = {
      // GetMinB2 0.115, GetMaxB2 0.5 of wall–wall a; 250 mm stores 0.25 m.
      {"B2", kWWA, kEditB2, 180, 115, 500, "mm", "B2", 250, b2, 0.25},
      // 20 mm is the cover minimum and stores 0.02 m exactly (in single precision it
      // was 0.0199999996, below the minimum).
      {"cv2 at its minimum", kWSC, kEditCv2, 35, 20, 80, "mm", "cv2", 20, cv2, 0.02},
      {"cv3", kWSC, kEditCv3, 35, 20, 80, "mm", "cv3", 80, cv3, 0.08},
      {"vz is a magnitude", kWSC, kEditShearForce, 0, -100000, 100000, "kN/m", "vEd", -35,
       [](const CJoint& j) { return j.vz; }, 35},
      {"nx", kWSC, kEditNormalForce, 0, -100000, 100000, "kN/m", "nx", -12.5, [](const CJoint& j) { return j.nx; }, -12.5},
      // The moment's sign by system: d and e hogging only, f sagging only.
      {"my wall–wall a", kWWA, kEditMoment, 0, -100000, 100000, "kNm/m", "my", 5, my, 5},
      {"my slab–slab d", kSSD, kEditMoment, 0, -100000, 0, "kNm/m", "my", -20, my, -20},
      {"my wall–slab e", kWSE, kEditMoment, 0, -100000, 0, "kNm/m", "my", -20, my, -20},
      {"my slab–slab f", kSSF, kEditMoment, 0, 0, 100000, "kNm/m", "my", 20, my, 20},
      // Wall–slab c anchors in B1 (0.12 … 0.4 m); slab–slab d in B2 (0.115 … 0.5 m).
      {"101 wall–slab c: B1", kWSC, kEditAnchorThickness, 220, 120, 400, "mm", "B1", 300, b1, 0.3},
      {"101 slab–slab d: B2", kSSD, kEditAnchorThickness, 180, 115, 500, "mm", "B2", 300, b2, 0.3},
      {"104 wall–slab c: cv1", kWSC, kEditAnchorCover, 35, 20, 80, "mm", "cv1", 40, cv1, 0.04},
      {"104 slab–slab f: cv2", kSSF, kEditAnchorCover, 35, 20, 80, "mm", "cv2", 40, cv2, 0.04},
      {"sQ", kWSC, kEditShearSpacing, 0, 0, 500, "mm", "sQ", 250, [](const CJoint& j) { return j.sQ; }, 0.25},
      // lc: 0.1 … 0.5001 m gives 100 … 500 mm (not 500.1).
      {"corbel lc", kCOR, kEditCorbelLc, 230, 100, 500, "mm", "lc", 300,
       [&](const CJoint& j) { return corbel(j).lc; }, 0.3},
      // al up to 0.6 lc − 0.02 = 0.118 m (its lower limit rests on the anchorage length).
      {"corbel al upper", kCOR, kEditCorbelAl, 50, -1, 118, "mm", "al", 60,
       [&](const CJoint& j) { return corbel(j).al; }, 0.06},
      // cv2 alone; cvu stays 0.04 (it follows cv3).
      {"corbel cv2", kCOR, kEditCorbelCv2, 40, 20, 80, "mm", "cv2", 45, cv2, 0.045},
      {"corbel cv2 leaves cvu", kCOR, kEditCorbelCv2, 40, 20, 80, "mm", "cv2", 45,
       [&](const CJoint& j) { return corbel(j).cvu; }, 0.04},
      {"corbel cv3 sets cvu", kCOR, kEditCorbelCv3, 40, 20, 80, "mm", "cv3", 45,
       [&](const CJoint& j) { return corbel(j).cvu; }, 0.045},
      {"corbel cvr", kCOR, kEditCorbelCvr, 35, 20, 80, "mm", "cvr", 45, [&](const CJoint& j) { return corbel(j).cvr; },
       0.045},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMONTAKDoc doc(&host);
    CJoint& joint = *doc.GetJoint(c.system);
    DrawnValue value;
    ASSERT_TRUE(GetDrawnValue(joint, c.system, c.code, value));
    EXPECT_DOUBLE_EQ(value.shown, c.shown);
    if (c.lower >= 0) {
      EXPECT_EQ(value.lower, c.lower);
    }
    EXPECT_EQ(value.upper, c.upper);
    EXPECT_EQ(value.unit, c.unit);
    EXPECT_EQ(value.name, c.symbol);
    ASSERT_TRUE(ApplyDrawnValue(joint, c.code, c.entered));
    EXPECT_DOUBLE_EQ(c.stored(joint), c.expected);
  }
}

// Every limit of a length lies within the joint's own limit, in whole millimetres.
TEST_F(EditDrawnValueTest, LengthLimitsRoundInward) {
  CMONTAKDoc doc(&host);
  CJointCOR& corbel = *doc.GetJoint(kCOR)->GetCorbel();
  corbel.lc = 0.2345;  // ac.min = 0.3 lc = 70.35 mm gives 71
  DrawnValue value;
  ASSERT_TRUE(GetDrawnValue(corbel, kCOR, kEditCorbelAc, value));
  EXPECT_EQ(value.lower, 71.0);
  ASSERT_TRUE(GetDrawnValue(corbel, kCOR, kEditCorbelAl, value));
  EXPECT_EQ(value.upper, 120.0);  // 0.6 · 0.2345 − 0.02 = 0.1207 m gives 120
}

// Corbel codes with another system edit nothing; unknown codes neither.
TEST_F(EditDrawnValueTest, CodesWithoutAValue) {
  CMONTAKDoc doc(&host);
  for (int code : {1, 2, 3, 7, 8, 9, 13, 100, 151, 199}) {
    SCOPED_TRACE(code);
    DrawnValue value;
    EXPECT_FALSE(GetDrawnValue(*doc.GetJoint(kWSC), kWSC, code, value));
    EXPECT_FALSE(ApplyDrawnValue(*doc.GetJoint(kWSC), code, 30.0));
  }
}

// The codes 101 and 104 edit the field that the system's anchorage thickness and cover are.
TEST_F(EditDrawnValueTest, AnchorFieldsFollowTheSystems) {
  CMONTAKDoc doc(&host);
  for (int system = 0; system < kSystemCount; ++system) {
    for (bool perp : {false, true}) {
      SCOPED_TRACE(std::to_string(system) + (perp ? " perp" : ""));
      CJoint& joint = *doc.GetJoint(system);
      if (JointSystemAt(system)->Shows(kPagePerp)) joint.Perp = perp;
      ASSERT_TRUE(ApplyDrawnValue(joint, kEditAnchorThickness, 333.0));
      ASSERT_TRUE(ApplyDrawnValue(joint, kEditAnchorCover, 44.0));
      EXPECT_DOUBLE_EQ(joint.GetAnchorThickness(), 0.333);
      EXPECT_DOUBLE_EQ(joint.GetAnchorCover(), 0.044);
    }
  }
}

TEST_F(EditDrawnValueTest, ElementIndices) {
  EXPECT_EQ(SpacingIndexOf(0.125), 0);  // no entry: index 0
  EXPECT_EQ(SpacingIndexOf(0.20005), 2);
  EXPECT_EQ(DiameterIndexOf(0.012), 2);
  EXPECT_EQ(DiameterIndexOf(0.016), 0);
}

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
  doc->SetSelJoint(kWWA);
  host.editorAnswer = 250.0;
  // The picked object stands in the drawing list as the view's hit test leaves it.
  doc->Drawings[0]->EditCode = kEditB2;
  doc->Drawings[0]->Selected = true;
  const int runs = doc->GetDesignRunCount();
  EXPECT_EQ(doc->EditDrawnValue(doc->Drawings[0]), 1);
  EXPECT_EQ(doc->GetDesignRunCount() - runs, 7);  // every joint designed once
  // The drawing shows the designed joint at once: a repaint follows the design.
  EXPECT_EQ(host.designRunsAtRepaint, doc->GetDesignRunCount());
  ASSERT_EQ(host.editorValues.size(), 1u);
  EXPECT_EQ(host.editorValues[0].lower, 115.0);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->B2, 0.25);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_GE(host.pageRefreshes, 1);
  EXPECT_FALSE(doc->Drawings[0]->Selected);
  EXPECT_EQ(doc->Drawings[0]->EditCode, -1);
}

TEST_F(DocumentEditTest, CancelChangesNothingButTheSelection) {
  doc->SetSelJoint(kWWA);
  doc->Drawings[0]->EditCode = kEditB2;
  doc->Drawings[0]->Selected = true;
  host.editorAccepts = false;
  host.editorAnswer = 250.0;
  const int runs = doc->GetDesignRunCount();
  EXPECT_EQ(doc->EditDrawnValue(doc->Drawings[0]), 0);
  EXPECT_EQ(doc->GetDesignRunCount(), runs);
  EXPECT_DOUBLE_EQ(doc->GetJoint(kWWA)->B2, 0.18);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.pageRefreshes, 0);
  EXPECT_FALSE(doc->Drawings[0]->Selected);
}

TEST_F(DocumentEditTest, NothingWithoutDirectInputOrWithACorbelCode) {
  DrawObj picked;
  picked.EditCode = kEditB2;
  host.editorAnswer = 250.0;
  theApp().View.DirectInput = false;
  EXPECT_EQ(doc->EditDrawnValue(&picked), 0);
  EXPECT_TRUE(host.editorValues.empty());
  theApp().View.DirectInput = true;
  doc->SetSelJoint(kWSC);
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
  doc->SetSelJoint(kWSC);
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

}  // namespace

namespace {

// Every length a drawn value's editor allows passes the joint's own limits (in metres, not
// rounded), before and after the document is written and read again: the editor's bounds
// are whole millimetres rounded inward and the value is stored as mm / 1000. (The limits of
// the corbel's ac and al rest on the element, which these documents lack; their rounding is
// tested above.)
class DrawnLimitsTest : public DocumentFixture {};

struct LimitCase {
  const char* name;
  int system;
  int code;
  std::function<double(const CJoint&)> stored;
  std::function<double(const CJoint&)> lower;  // the joint's own limits, m
  std::function<double(const CJoint&)> upper;
};

TEST_F(DrawnLimitsTest, EditorBoundsPassTheJointsLimitsAfterSaveAndLoad) {
  const auto corbel = [](const CJoint& j) -> const CJointCOR& { return *j.GetCorbel(); };
  const std::vector<LimitCase> cases = {
      {"B2 wall–wall a", 0, kEditB2, [](const CJoint& j) { return j.B2; },
       [](const CJoint& j) { return j.GetMinB2(); }, [](const CJoint& j) { return j.GetMaxB2(); }},
      // The corbel's B2 ends at 0.3601 m: 360 mm, not 361.
      {"B2 corbel", 6, kEditB2, [](const CJoint& j) { return j.B2; },
       [](const CJoint& j) { return j.GetMinB2(); }, [](const CJoint& j) { return j.GetMaxB2(); }},
      {"B1 wall–slab c", 2, kEditAnchorThickness, [](const CJoint& j) { return j.B1; },
       [](const CJoint& j) { return j.GetMinB1(); }, [](const CJoint& j) { return j.GetMaxB1(); }},
      {"B2 slab–slab f", 5, kEditAnchorThickness, [](const CJoint& j) { return j.B2; },
       [](const CJoint& j) { return j.GetMinB2(); }, [](const CJoint& j) { return j.GetMaxB2(); }},
      // lc up to 0.5001 m: 500 mm.
      {"corbel lc", 6, kEditCorbelLc, [&](const CJoint& j) { return corbel(j).lc; },
       [&](const CJoint& j) { return corbel(j).GetMinLc(nullptr); }, [&](const CJoint& j) { return corbel(j).GetMaxLc(); }},
      {"cv2", 2, kEditCv2, [](const CJoint& j) { return j.cv2; }, [](const CJoint&) { return 0.02; },
       [](const CJoint&) { return 0.08; }},
      {"cv1", 2, kEditAnchorCover, [](const CJoint& j) { return j.cv1; }, [](const CJoint&) { return 0.02; },
       [](const CJoint&) { return 0.08; }},
      {"sQ", 2, kEditShearSpacing, [](const CJoint& j) { return j.sQ; }, [](const CJoint&) { return 0.0; },
       [](const CJoint&) { return 0.5; }},
  };
  for (const LimitCase& c : cases) {
    for (bool atUpper : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (atUpper ? " upper" : " lower"));
      CMONTAKDoc doc(&host);
      doc.SetSelJoint(c.system);
      CJoint& joint = *doc.GetJoint(c.system);
      DrawnValue value;
      ASSERT_TRUE(GetDrawnValue(joint, c.system, c.code, value));
      ASSERT_LE(value.lower, value.upper);
      const double entered = atUpper ? value.upper : value.lower;
      EXPECT_EQ(entered, std::round(entered));  // whole millimetres
      ASSERT_TRUE(ApplyDrawnValue(joint, c.code, entered));
      const double stored = c.stored(joint);
      EXPECT_DOUBLE_EQ(stored, entered / 1000.0);
      EXPECT_GE(stored, c.lower(joint));
      EXPECT_LE(stored, c.upper(joint));

      const auto read = Read(doc.BuildDocText(nullptr));
      const CJoint& again = *read->GetJoint(c.system);
      EXPECT_DOUBLE_EQ(c.stored(again), stored);
      EXPECT_GE(c.stored(again), c.lower(again));
      EXPECT_LE(c.stored(again), c.upper(again));
    }
  }
}

}  // namespace
