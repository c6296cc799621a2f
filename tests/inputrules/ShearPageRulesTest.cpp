// The shear-reinforcement page's rules: layout by kind and line mode, loading, the stores
// with their bounds and the 1e-9 test, the spins and the point list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PageRulesFixture.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/Function.h"
#include "model/QSROptions.h"
#include "model/QSROptions.h"

namespace {

// A wall–slab c joint of a project, in a fresh application object (English).
class ShearPageRulesTest : public PageRulesFixture {
protected:
  void SetUp() override {
    PageRulesFixture::SetUp();
    joint = joints.GetJoint(kWSC);
  }
  // A line given by the points (x, value).
  static Function Points(std::vector<std::pair<double, double>> points) {
    Function line;
    line.Type = Function::kPoints;
    for (auto [x, v] : points) line.AddPoint(x, v);
    return line;
  }
  NewJoints joints;
  CJoint* joint = nullptr;
};

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST_F(ShearPageRulesTest, LayoutByKindAndLineMode) {
  struct Row {
    const char* name;
    int kind, mode;
    bool asw, shearForce, constant, points, bar, qsr;
  };
  const Row rows[] = {
      {"none", 0, 0, false, false, false, false, false, false},
      {"bars, constant", 1, 0, false, true, true, false, true, false},
      {"bars, points", 1, 1, false, true, false, true, true, false},
      {"given asw", 2, 1, true, false, false, false, false, false},
      {"for vRd,max", 3, 0, false, false, false, false, false, false},
      {"QSR, constant", 4, 0, false, true, true, false, false, true},
      {"QSR, points", 4, 1, false, true, false, true, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ShearPageLayout l = ShearLayoutFor(r.kind, r.mode);
    EXPECT_EQ(l.asw, r.asw);
    EXPECT_EQ(l.shearForce, r.shearForce);
    EXPECT_EQ(l.constant, r.constant);
    EXPECT_EQ(l.points, r.points);
    EXPECT_EQ(l.bar, r.bar);
    EXPECT_EQ(l.qsr, r.qsr);
    // the result edit for kinds 1 and 4, and for a given asw what it counts as
    EXPECT_EQ(l.result, r.kind == 1 || r.kind == 2 || r.kind == 4);
  }
}

TEST_F(ShearPageRulesTest, ShownControls) {
  // Kind 1 shows the bar diameters (1192), kind 4 the anchor diameters (1181) in that place.
  const auto bars = ShownShearControls(ShearLayoutFor(1, 0));
  EXPECT_TRUE(Has(bars, 1192));
  EXPECT_FALSE(Has(bars, 1181));
  const auto qsr = ShownShearControls(ShearLayoutFor(4, 0));
  EXPECT_TRUE(Has(qsr, 1181));
  EXPECT_FALSE(Has(qsr, 1192));
  // The vEd and length spins step the constant line: not shown with the points.
  const auto points = ShownShearControls(ShearLayoutFor(4, 1));
  EXPECT_TRUE(Has(points, 1158));
  EXPECT_FALSE(Has(points, 1088));
  EXPECT_FALSE(Has(points, 1073));
  EXPECT_TRUE(Has(qsr, 1088));
  EXPECT_TRUE(Has(qsr, 1073));
  // Kind 2: the asw field and the result, which tells what the asw counts as.
  EXPECT_EQ(ShownShearControls(ShearLayoutFor(2, 0)), (std::vector<int>{1090, 1092, 1091, 1188, 1189, 1190}));
  EXPECT_TRUE(ShownShearControls(ShearLayoutFor(3, 0)).empty());
  // The up and down buttons are hidden in every layout.
  const auto all = AllShearGroupControls();
  EXPECT_TRUE(Has(all, 1160));
  for (int kind = 0; kind < 5; ++kind)
    for (int mode = 0; mode < 2; ++mode) {
      const auto shown = ShownShearControls(ShearLayoutFor(kind, mode));
      EXPECT_FALSE(Has(shown, 1160) || Has(shown, 1161));
      for (int id : shown) EXPECT_TRUE(Has(all, id)) << id;
    }
}

TEST_F(ShearPageRulesTest, Loading) {
  joint->ShearReinfType = 4;
  joint->asw = 0.00025;  // 2.5 cm²/m
  joint->SetSQ(0.15);
  joint->SetSeldA(0.014);
  joint->SetBarDsGiven(0.011);  // no row
  QSROptions options;
  options.bTop = false;
  options.bReinf50 = true;
  Function line;
  line.Type = Function::kConstant;
  line.LValue = 25.0;  // vEd typed last, for another system
  line.RValue = 80.0;  // a constant line does not read it
  joint->vz = 40.0;  // the constant line carries the joint's own vEd
  line.Length = 1.5;
  ShearPageValues v = LoadShearPage(*joint, line, options, 0);
  EXPECT_EQ(v.kind, 4);
  EXPECT_EQ(v.lineMode, kLineConstant);
  EXPECT_DOUBLE_EQ(v.vEd, 40.0);
  EXPECT_DOUBLE_EQ(v.length, 1.5);
  EXPECT_DOUBLE_EQ(v.asw, 2.5);
  EXPECT_DOUBLE_EQ(v.sQ, 150.0);
  // x and vEd(x): the selected point of the line as listed, the start at the joint's vEd.
  EXPECT_EQ(v.x, 0.0);
  EXPECT_DOUBLE_EQ(v.vEdX, 40.0);
  EXPECT_EQ(v.anchorRow, 3);
  EXPECT_EQ(v.barRow, -1);
  EXPECT_EQ(v.topRow, 1);
  EXPECT_EQ(v.reinf50Row, 0);
  EXPECT_EQ(v.roundUpRow, 0);

  // By points: the selected point, or x 0 and vEd(x) 10 outside the list.
  const Function points = Points({{0.0, 20.0}, {0.5, 30.0}});
  v = LoadShearPage(*joint, points, options, 1);
  EXPECT_EQ(v.lineMode, kLineByPoints);
  EXPECT_DOUBLE_EQ(v.x, 0.5);
  EXPECT_DOUBLE_EQ(v.vEdX, 30.0);
  v = LoadShearPage(*joint, points, options, 2);
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.vEdX, 10.0);
  v = LoadShearPage(*joint, Points({}), options, 0);
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.vEdX, 10.0);
  // A magnitude below 1e-5 shows as 0.
  v = LoadShearPage(*joint, Points({{0.0, 0.000001}, {0.5, 30.0}}), options, 0);
  EXPECT_EQ(v.vEdX, 0.0);
}

TEST_F(ShearPageRulesTest, TypedValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Function& line = joint->ShearLine;
  line = Function();
  // asw: 0.1 … 1000 cm²/m, stored × 1e-4 m²/m.
  joint->asw = 0.0001;
  EXPECT_FALSE(SetAsw(*joint, 0.05));
  EXPECT_FALSE(SetAsw(*joint, 1000.5));
  EXPECT_FALSE(SetAsw(*joint, nan));
  EXPECT_FALSE(SetAsw(*joint, 1.0 + 1e-10));  // below the 1e-9 test
  EXPECT_DOUBLE_EQ(joint->asw, 0.0001);
  EXPECT_TRUE(SetAsw(*joint, 1000.0));
  EXPECT_DOUBLE_EQ(joint->asw, 0.1);
  // vEd is the system page's value, stored by its row: the magnitude into the line and vz.
  EXPECT_EQ(ShearPageValueOfControl(kShearVEdEdit)->systemPageValue, kValueVEd);
  EXPECT_EQ(ShearPageValueOfControl(kShearVEdEdit)->store, nullptr);
  EXPECT_EQ(ApplyPageEdit(*joint, line, kValueVEd, -35.0, ReadPageValue(*joint, kValueVEd)).outcome,
            EditOutcome::Stored);
  EXPECT_DOUBLE_EQ(line.LValue, 35.0);
  EXPECT_DOUBLE_EQ(joint->vz, 35.0);
  EXPECT_EQ(ApplyPageEdit(*joint, line, kValueVEd, 35.0, 35.0).outcome, EditOutcome::Unchanged);
  EXPECT_EQ(ApplyPageEdit(*joint, line, kValueVEd, nan, 35.0).outcome, EditOutcome::Refused);
  // Length above 0.
  EXPECT_FALSE(SetLineLength(line, 0.0));
  EXPECT_FALSE(SetLineLength(line, -1.0));
  EXPECT_FALSE(SetLineLength(line, nan));
  EXPECT_TRUE(SetLineLength(line, 2.0));
  EXPECT_DOUBLE_EQ(line.GetLength(), 2.0);
  // sQ in mm, 0 automatic, negative refused.
  joint->SetSQ(0.0);
  EXPECT_FALSE(SetShearSpacing(*joint, -1.0));
  EXPECT_FALSE(SetShearSpacing(*joint, 0.0));
  EXPECT_TRUE(SetShearSpacing(*joint, 150.0));
  EXPECT_DOUBLE_EQ(joint->Shear().GetSQ(), 0.15);
  // Kind, diameters and options.
  joint->ShearReinfType = 0;
  EXPECT_TRUE(SetShearKind(*joint, 4));
  EXPECT_FALSE(SetShearKind(*joint, 5));
  EXPECT_EQ(joint->ShearReinfType, 4);
  EXPECT_TRUE(SetAnchorDiameterRow(*joint, 6));
  EXPECT_DOUBLE_EQ(joint->Shear().GetSeldA(), 0.025);
  EXPECT_TRUE(SetAnchorDiameterRow(*joint, -1));  // no row: free
  EXPECT_EQ(joint->Shear().GetSeldA(), 0.0);
  EXPECT_TRUE(SetBarDiameterRow(*joint, 1));
  EXPECT_DOUBLE_EQ(joint->Shear().GetBarDsGiven(), 0.008);
  QSROptions options;
  options.bTiled = true;
  EXPECT_TRUE(SetQsrOption(options, 1183, 1));
  EXPECT_FALSE(options.bTiled);
  EXPECT_FALSE(SetQsrOption(options, 1183, 1));
  EXPECT_TRUE(SetQsrOption(options, 1191, 0));
  EXPECT_TRUE(options.bStandard);
  // The line mode: kind 1 or 3.
  EXPECT_TRUE(SetLineMode(line, kLineByPoints, 10.0));
  EXPECT_EQ(line.Type, Function::kPoints);
  EXPECT_FALSE(SetLineMode(line, kLineByPoints, 10.0));
  EXPECT_TRUE(SetLineMode(line, kLineConstant, 10.0));
  EXPECT_EQ(line.Type, Function::kConstant);
}

// A change of the line mode keeps the load the page showed: a constant line of vEd 60 over
// 0.8 m becomes the points (0, 60), (0.8, 60); the linear line 120 → 30 over 1.2 m of a file
// its two ends (the mode showed it by points, and the button emptied it); points become a
// constant line of vEd, their largest value, over their length.
TEST_F(ShearPageRulesTest, TheLineModeKeepsTheLoad) {
  Function constant;
  constant.LValue = 10.0;  // a value typed for another joint; the page shows the joint's vEd
  constant.Length = 0.8;
  ASSERT_TRUE(SetLineMode(constant, kLineByPoints, 60.0));
  ASSERT_EQ(constant.GetPointCount(), 2);
  EXPECT_DOUBLE_EQ(constant.GetPointX(1), 0.8);
  EXPECT_DOUBLE_EQ(constant.GetPointValue(0), 60.0);
  EXPECT_DOUBLE_EQ(constant.GetPointValue(1), 60.0);
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 1.2;
  EXPECT_EQ(LoadShearPage(*joint, linear, QSROptions(), 0).lineMode, kLineByPoints);
  ASSERT_TRUE(SetLineMode(linear, kLineConstant, 120.0));
  EXPECT_EQ(linear.Type, Function::kConstant);
  EXPECT_DOUBLE_EQ(linear.LValue, 120.0);
  EXPECT_DOUBLE_EQ(linear.Length, 1.2);
  ASSERT_TRUE(SetLineMode(linear, kLineByPoints, 120.0));
  EXPECT_EQ(linear.Type, Function::kPoints);
  ASSERT_EQ(linear.GetPointCount(), 2);
  EXPECT_DOUBLE_EQ(linear.GetPointValue(0), 120.0);
  EXPECT_DOUBLE_EQ(linear.GetPointX(1), 1.2);
  EXPECT_DOUBLE_EQ(linear.GetPointValue(1), 30.0);
}

// A click on the mode the page shows already changes nothing, whatever the line's arrays
// hold unseen. Wall–slab c's linear line 120 → 30 kN/m over 1.2 m whose arrays hold the
// point 0.6 / 100 (as an older file holds them): the page shows it by points, listed as
// 0 / 120, 1.2 / 30; one more click on "by points" made the hidden 0.6 / 100 the whole line
// (vEd 100 in place of 120). A single value is shown by points too; a constant line shows
// the constant mode.
TEST_F(ShearPageRulesTest, AClickOnTheModeShownChangesNothing) {
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 1.2;
  linear.PointX.Add(0.6);
  linear.PointValue.Add(100.0);
  Function value;
  value.Type = Function::kValue;
  value.Value = 80.0;
  value.PointX.Add(0.6);
  value.PointValue.Add(100.0);
  Function constant;
  constant.LValue = 50.0;
  constant.Length = 0.8;
  struct Row {
    const char* name;
    Function line;
    int shown;
  };
  for (const Row& r : {Row{"linear, a point unseen", linear, kLineByPoints},
                       Row{"single value, a point unseen", value, kLineByPoints},
                       Row{"constant", constant, kLineConstant}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ShownLineMode(r.line), r.shown);
    EXPECT_EQ(LoadShearPage(*joint, r.line, QSROptions(), 0).lineMode, r.shown);
    Function clicked = r.line;
    EXPECT_FALSE(SetLineMode(clicked, r.shown, 120.0));
    EXPECT_TRUE(clicked == r.line);
    EXPECT_DOUBLE_EQ(clicked.GetMaxMagnitude(), r.line.GetMaxMagnitude());
  }
}

// Wall–slab c with the linear line 120 → 30 kN/m over 1.2 m of a file, which the page lists
// as the points 0 / 120 and 1.2 / 30 (the file also holds the point 0.6 / 100 that an earlier
// version stored unseen in the arrays a linear line does not read). The point buttons act on
// the line as listed: the first edit makes it the line through its two ends, the unseen point
// gone; a refused edit leaves the linear line as it was. The x and vEd(x) fields show the
// selected point (they showed the line's start and end values as "x = 120 m, vEd(x) = 30").
TEST_F(ShearPageRulesTest, ThePointButtonsEditALinearLineAsListed) {
  Function file;
  file.Type = Function::kLinear;
  file.LValue = 120.0;
  file.RValue = 30.0;
  file.Length = 1.2;
  file.PointX.Add(0.6);
  file.PointValue.Add(100.0);
  joint->vz = 120.0;
  ASSERT_TRUE(PointsEditable(file));
  struct Fields {
    int selected;
    double x, vEdX;
  };
  for (const Fields f : {Fields{0, 0.0, 120.0}, Fields{1, 1.2, 30.0}}) {
    SCOPED_TRACE(f.selected);
    const ShearPageValues v = LoadShearPage(*joint, file, QSROptions(), f.selected);
    EXPECT_EQ(v.lineMode, kLineByPoints);
    EXPECT_DOUBLE_EQ(v.x, f.x);
    EXPECT_DOUBLE_EQ(v.vEdX, f.vEdX);
  }

  using PointList = std::vector<std::pair<double, double>>;
  struct Row {
    const char* name;
    std::function<bool(Function&)> press;
    bool changed;
    PointList after;  // empty: the linear line as it was
  };
  const std::vector<Row> rows = {
      {"Change row 1 to 50", [](Function& l) { return ChangeLinePoint(l, 1, 1, 1.2, 50.0); }, true,
       {{0.0, 120.0}, {1.2, 50.0}}},
      {"Add 0.6 / 100", [](Function& l) { return AddLinePoint(l, 0.6, 100.0); }, true,
       {{0.0, 120.0}, {0.6, 100.0}, {1.2, 30.0}}},
      {"Remove row 1",
       [](Function& l) {
         int selected = 1;
         return RemoveLinePoint(l, selected);
       },
       true, {{0.0, 120.0}}},
      {"Add at the start, refused", [](Function& l) { return AddLinePoint(l, 0.0, 90.0); }, false, {}},
      {"Change row 0 past row 1, refused", [](Function& l) { return ChangeLinePoint(l, 0, 1, 1.5, 90.0); }, false, {}},
      {"Change row 1 to what it is", [](Function& l) { return ChangeLinePoint(l, 1, 1, 1.2, 30.0); }, false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Function line = file;
    EXPECT_EQ(r.press(line), r.changed);
    if (r.after.empty()) {
      EXPECT_TRUE(line == file);
      continue;
    }
    EXPECT_EQ(line.Type, Function::kPoints);
    ASSERT_EQ(line.GetPointCount(), static_cast<int>(r.after.size()));
    for (int i = 0; i < line.GetPointCount(); ++i) {
      EXPECT_DOUBLE_EQ(line.GetPointX(i), r.after[static_cast<std::size_t>(i)].first) << i;
      EXPECT_DOUBLE_EQ(line.GetPointValue(i), r.after[static_cast<std::size_t>(i)].second) << i;
    }
  }

  // Constant and back: the line as listed, never the unseen point.
  Function line = file;
  ASSERT_TRUE(SetLineMode(line, kLineConstant, 120.0));
  ASSERT_TRUE(SetLineMode(line, kLineByPoints, 120.0));
  ASSERT_EQ(line.GetPointCount(), 2);
  EXPECT_DOUBLE_EQ(line.GetPointValue(0), 120.0);
  EXPECT_DOUBLE_EQ(line.GetPointX(1), 1.2);
  EXPECT_DOUBLE_EQ(line.GetPointValue(1), 30.0);

  // A single value has no points the buttons act on: they change nothing.
  Function value;
  value.Type = Function::kValue;
  const Function valueBefore = value;
  EXPECT_FALSE(PointsEditable(value));
  EXPECT_FALSE(AddLinePoint(value, 0.6, 100.0));
  EXPECT_FALSE(ChangeLinePoint(value, 1, 1, 0.6, 100.0));
  int selected = 0;
  EXPECT_FALSE(RemoveLinePoint(value, selected));
  EXPECT_TRUE(value == valueBefore);
}

// vEd typed on wall–slab c along the linear line 120 → 30 kN/m over 1.2 m. 0 is not taken
// (the line would keep 120 → 30 and the design go on along it while vEd showed 0), and the
// notice says why, naming the joint and the line; the spin stops above 0. 30 scales the line
// by 30/120 = 0.25 to 30 → 7.5 and the notice names both, once. A joint that does not design
// along its line (no shear reinforcement) takes 0 and its line keeps 120 → 30, which the next
// vEd scales: 30 → 7.5 (a vEd of 0 flattened it for good, 0 then 30 gave 30 → 30).
TEST_F(ShearPageRulesTest, AVEdTypedKeepsTheLinesShapeAndSaysSo) {
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  theApp().LoadLanguageFile();
  ASSERT_FALSE(theApp().Texts.empty());
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 1.2;
  const auto along = [&](int kind) {
    joint->ShearReinfType = kind;
    joint->ShearLine = linear;
    joint->vz = 120.0;
  };
  const auto type = [&](double typed) {
    const EditResult result = ApplyPageEdit(*joint, joint->ShearLine, kValueVEd, typed, joint->vz);
    return std::make_pair(result, PageEditNotice(*joint, kValueVEd, typed, result, false, '.'));
  };
  const auto ends = [&] { return std::make_pair(joint->ShearLine.GetPointValue(0), joint->ShearLine.GetPointValue(1)); };

  along(kShearReinfQsr);
  ASSERT_TRUE(RefusesZeroShearForce(*joint));
  auto [zero, zeroNotice] = type(0.0);
  EXPECT_NE(zero.outcome, EditOutcome::Stored);
  EXPECT_TRUE(joint->ShearLine == linear);
  EXPECT_DOUBLE_EQ(joint->vz, 120.0);
  EXPECT_EQ(zeroNotice, c + ": vEd = 0 was not taken: the joint is designed along its shear-force line 120 \u2192 30 "
                            "kN/m, whose shape vEd = 0 would lose. For no shear force choose the constant shear-force "
                            "line.");
  auto [thirty, thirtyNotice] = type(30.0);
  EXPECT_EQ(thirty.outcome, EditOutcome::Stored);
  EXPECT_EQ(ends(), std::make_pair(30.0, 7.5));
  EXPECT_DOUBLE_EQ(joint->ShearLine.Length, 1.2);
  EXPECT_EQ(thirtyNotice, c + ": vEd = 30 kN/m scaled its shear-force line, keeping its shape: 120 \u2192 30 kN/m "
                              "became 30 \u2192 7.5 kN/m.");
  // Typed again as it is: nothing stored, nothing told.
  EXPECT_EQ(type(30.0).second, "");
  // The spin: from 5 (5 → 1.25) the lower arrow stops.
  ASSERT_EQ(type(5.0).first.outcome, EditOutcome::Stored);
  EXPECT_FALSE(ApplyPageSpin(*joint, joint->ShearLine, kValueVEd, false));
  EXPECT_EQ(ends(), std::make_pair(5.0, 1.25));
  EXPECT_DOUBLE_EQ(joint->vz, 5.0);

  // In German, with its separator.
  theApp().GuiLanguage = kLanguageGerman;
  along(kShearReinfQsr);
  const EditResult german = ApplyPageEdit(*joint, joint->ShearLine, kValueVEd, 30.0, 120.0);
  EXPECT_EQ(PageEditNotice(*joint, kValueVEd, 30.0, german, true, ','),
            theApp().GetText(FindJointSystem(kWSC)->nameText) +
                ": vEd = 30 kN/m hat die Querkraftlinie unter Beibehaltung ihres Verlaufs skaliert: aus 120 \u2192 30 "
                "kN/m wurde 30 \u2192 7,5 kN/m.");
  theApp().GuiLanguage = kLanguageEnglish;

  // No shear reinforcement: 0 taken, the line's shape kept for the next vEd.
  along(kShearReinfNone);
  EXPECT_FALSE(RefusesZeroShearForce(*joint));
  auto [none, noneNotice] = type(0.0);
  EXPECT_EQ(none.outcome, EditOutcome::Stored);
  EXPECT_EQ(joint->vz, 0.0);
  EXPECT_TRUE(joint->ShearLine == linear);
  EXPECT_EQ(noneNotice, "");
  auto [back, backNotice] = type(30.0);
  EXPECT_EQ(ends(), std::make_pair(30.0, 7.5));
  EXPECT_NE(backNotice.find("120 \u2192 30 kN/m became 30 \u2192 7.5 kN/m"), std::string::npos) << backNotice;
}

TEST_F(ShearPageRulesTest, Spins) {
  Function& line = joint->ShearLine;
  line = Function();
  // vEd ± 5 kN/m by the system page's row; the lower arrow leaves 3.
  line.LValue = 3.0;
  joint->vz = 3.0;
  EXPECT_FALSE(ApplyPageSpin(*joint, line, kValueVEd, false));
  EXPECT_DOUBLE_EQ(line.LValue, 3.0);
  EXPECT_TRUE(ApplyPageSpin(*joint, line, kValueVEd, true));
  EXPECT_DOUBLE_EQ(line.LValue, 8.0);
  EXPECT_DOUBLE_EQ(joint->vz, 8.0);

  struct LengthRow {
    const char* name;
    double from;
    bool up;
    double to;
  };
  const LengthRow lengths[] = {
      {"0.01 down stays", 0.01, false, 0.01},
      {"0.02 down stays", 0.02, false, 0.02},
      {"0.03 down stops at 0.02", 0.03, false, 0.02},
      {"0.04 down", 0.04, false, 0.02},
      {"0.5 up", 0.5, true, 0.52},
  };
  for (const LengthRow& r : lengths) {
    SCOPED_TRACE(r.name);
    line.Type = Function::kConstant;
    line.Length = r.from;
    StepLineLength(line, r.up);
    EXPECT_NEAR(line.GetLength(), r.to, 1e-12);
  }

  // sQ: 0 ↑ 100 mm ↑ 105 mm ↓ 100 mm ↓ 0 (whole millimetres, so that 100 mm is 100 again).
  joint->SetSQ(0.0);
  const std::pair<bool, double> steps[] = {{true, 0.1}, {true, 0.105}, {false, 0.1}, {false, 0.0}};
  for (auto [up, expected] : steps) {
    StepShearSpacing(*joint, up);
    EXPECT_DOUBLE_EQ(joint->Shear().GetSQ(), expected);
  }
}

TEST_F(ShearPageRulesTest, PointList) {
  Function line = Points({{0.0, 20.0}, {0.5, 30.0}, {1.0, 40.0}});
  // Change needs one selected point.
  EXPECT_FALSE(ChangeLinePoint(line, 1, 0, 0.6, 33.0));
  EXPECT_FALSE(ChangeLinePoint(line, 1, 2, 0.6, 33.0));
  EXPECT_FALSE(ChangeLinePoint(line, 3, 1, 0.6, 33.0));
  // A refused x (past the next point) changes neither x nor the value.
  EXPECT_FALSE(ChangeLinePoint(line, 1, 1, 1.2, 33.0));
  EXPECT_DOUBLE_EQ(line.GetPointX(1), 0.5);
  EXPECT_DOUBLE_EQ(line.GetPointValue(1), 30.0);
  EXPECT_TRUE(ChangeLinePoint(line, 1, 1, 0.6, 33.0));
  EXPECT_DOUBLE_EQ(line.GetPointX(1), 0.6);
  EXPECT_DOUBLE_EQ(line.GetPointValue(1), 33.0);
  EXPECT_TRUE(ChangeLinePoint(line, 1, 1, 0.6, 34.0));  // the value alone
  EXPECT_DOUBLE_EQ(line.GetPointValue(1), 34.0);

  EXPECT_TRUE(AddLinePoint(line, 0.8, 50.0));
  EXPECT_EQ(line.GetPointCount(), 4);
  EXPECT_FALSE(AddLinePoint(line, -0.1, 50.0));

  // Remove: an index from 2 on moves back, and it stays inside the list.
  struct RemoveRow {
    const char* name;
    int count, selected, expected;
  };
  const RemoveRow rows[] = {
      {"last of four", 4, 3, 2},
      {"third of four", 4, 2, 1},
      {"second of two", 2, 1, 0},
      {"second of three", 3, 1, 1},
      {"only point", 1, 0, 0},
  };
  for (const RemoveRow& r : rows) {
    SCOPED_TRACE(r.name);
    Function l = Points({});
    for (int i = 0; i < r.count; ++i) l.AddPoint(0.1 * i, 10.0 + i);
    int selected = r.selected;
    ASSERT_TRUE(RemoveLinePoint(l, selected));
    EXPECT_EQ(l.GetPointCount(), r.count - 1);
    EXPECT_EQ(selected, r.expected);
  }
  Function empty = Points({});
  int selected = 0;
  EXPECT_FALSE(RemoveLinePoint(empty, selected));
}

TEST_F(ShearPageRulesTest, DiameterRows) {
  EXPECT_EQ(AnchorDiameterRow(0.0), 0);
  EXPECT_EQ(AnchorDiameterRow(0.025), 6);
  EXPECT_EQ(AnchorDiameterRow(0.018), -1);
  EXPECT_EQ(BarDiameterRow(0.016), 5);
  EXPECT_EQ(BarDiameterRow(0.025), -1);
}

}  // namespace
