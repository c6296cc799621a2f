// One load per joint: each joint designs along its own shear-force line, the one its
// shear-reinforcement page shows, and the check, the shear design, the drawing, the result
// list and every line of the report take that load. Through the document's roads: the page's
// edits, a vEd typed, the element chosen, the file saved and opened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "ReportReading.h"
#include "base/NumberFormat.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "RequiredJoint.h"

namespace {

Function Points(const std::vector<std::pair<double, double>>& points) {
  Function line;
  line.Type = Function::kPoints;
  for (const auto& [x, v] : points) line.AddPoint(x, v);
  return line;
}
Function Linear(double start, double end, double length) {
  Function line;
  line.Type = Function::kLinear;
  line.LValue = start;
  line.RValue = end;
  line.Length = length;
  return line;
}
Function Constant(double value, double length) {
  Function line;
  line.LValue = value;
  line.Length = length;
  return line;
}

// The systems whose joints design along a shear-force line, with the kind they take (QSR
// elements where the system has them, else bars), from the systems' rows.
std::vector<std::pair<JointSystemCode, int>> SystemsAlongALine() {
  std::vector<std::pair<JointSystemCode, int>> systems;
  for (const JointSystem& system : kJointSystems) {
    if (!system.shearPage) continue;
    for (int kind : {kShearReinfQsr, kShearReinfBars})
      if (system.AllowsShearKind(kind)) {
        systems.push_back({system.code, kind});
        break;
      }
  }
  return systems;
}

// The same line through the same points (the fields a line by points does not read aside).
void ExpectSamePoints(const Function& line, const Function& expected) {
  EXPECT_EQ(line.Type, expected.Type);
  ASSERT_EQ(line.GetPointCount(), expected.GetPointCount());
  for (int i = 0; i < line.GetPointCount(); ++i) {
    EXPECT_DOUBLE_EQ(line.GetPointX(i), expected.GetPointX(i)) << i;
    EXPECT_DOUBLE_EQ(line.GetPointValue(i), expected.GetPointValue(i)) << i;
  }
}

class JointShearLines : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnNewDocument());
  }
  CMONTAKDoc& Doc() { return *doc_; }
  CJoint& Joint(JointSystemCode code) { return RequiredJoint(*doc_, code); }

  // The system selected and its shear-reinforcement kind set on its page.
  void Select(JointSystemCode code, int kind) {
    doc_->SelectJointSystem(code, SystemSelection::kView);
    doc_->EditDesignInputs([kind](CJoint* joint, ProjectDesign&) { return joint && SetShearKind(*joint, kind); });
  }
  // The selected joint's line as its page edits it: by points through the page's buttons,
  // a constant line by its mode and length, a linear line as a file gives it.
  void GiveLine(const Function& line) {
    CJoint& joint = SelectedJoint(*doc_);
    if (line.Type == Function::kPoints) {
      doc_->EditDesignInputs([](CJoint* j, ProjectDesign&) { return SetLineMode(j->ShearLine, kLineByPoints, j->vz); });
      doc_->EditDesignInputs([](CJoint* j, ProjectDesign&) {
        int selected = 0;
        while (j->ShearLine.GetPointCount() > 0) RemoveLinePoint(j->ShearLine, selected);
        return true;
      });
      for (int i = 0; i < line.GetPointCount(); ++i)
        ASSERT_TRUE(doc_->EditDesignInputs([&](CJoint* j, ProjectDesign&) {
          return AddLinePoint(j->ShearLine, line.GetPointX(i), line.GetPointValue(i));
        }));
    } else if (line.Type == Function::kConstant) {
      doc_->EditDesignInputs([](CJoint* j, ProjectDesign&) { return SetLineMode(j->ShearLine, kLineConstant, j->vz); });
      doc_->EditDesignInputs([&](CJoint* j, ProjectDesign&) { return SetLineLength(j->ShearLine, line.Length); });
      TypeVEd(line.LValue);
    } else {
      doc_->EditDesignInputs([&](CJoint* j, ProjectDesign&) {
        j->ShearLine = line;
        return true;
      });
    }
    ASSERT_DOUBLE_EQ(joint.vz, line.GetMaxMagnitude());
  }
  void TypeVEd(double vEd) {
    const CJoint& joint = SelectedJoint(*doc_);
    doc_->EditJointValue(kValueVEd, vEd, ReadPageValue(joint, kValueVEd));
  }
  ElementChoiceResult ChooseAsShown(JointSystemCode code) {
    const CJoint& joint = Joint(code);
    return doc_->ChooseElement(GetElementChoiceInput(code, joint, GetElementTypeList(code, joint).selected,
                                                     GetDiameterIndex(joint.Element.ds),
                                                     GetSpacingIndex(joint.Element.e), false, true));
  }

  // The selected joint designs for load, and its page, drawing, result list and report all
  // show it, and the line its page lists is the line the design takes.
  void ExpectEveryOutputShows(double load, const Function& line) {
    const JointSystemCode code = doc_->GetSelSystem();
    CJoint& joint = Joint(code);
    const ElementChoiceResult run = ChooseAsShown(code);
    EXPECT_NEAR(joint.GetDesignShearForce(), load, 1e-9);
    EXPECT_NEAR(joint.vz, load, 1e-9);
    // The page: vEd on both pages, and the line the shear page lists.
    EXPECT_NEAR(ReadPageValue(joint, kValueVEd), load, 1e-9);
    const ShearPageValues page = LoadShearPage(joint, joint.ShearLine, doc_->Project.QsrOptions, 0);
    EXPECT_NEAR(page.vEd, load, 1e-9);
    const Function designed = joint.GetShearLine();
    if (line.Type == Function::kConstant) {
      EXPECT_EQ(page.lineMode, kLineConstant);
      EXPECT_DOUBLE_EQ(page.length, line.Length);
      EXPECT_EQ(designed.Type, Function::kConstant);
      EXPECT_NEAR(designed.LValue, load, 1e-9);
      EXPECT_DOUBLE_EQ(designed.Length, line.Length);
    } else {
      EXPECT_EQ(page.lineMode, kLineByPoints);
      ASSERT_EQ(joint.ShearLine.GetPointCount(), line.GetPointCount());
      ASSERT_EQ(designed.GetPointCount(), line.GetPointCount());
      for (int i = 0; i < line.GetPointCount(); ++i) {
        SCOPED_TRACE(i);
        double x = 0.0, vEdX = 0.0;
        SelectedPointValues(joint.ShearLine, i, x, vEdX);
        EXPECT_NEAR(x, line.GetPointX(i), 1e-9);
        EXPECT_NEAR(vEdX, line.GetPointValue(i), 1e-9);
        EXPECT_NEAR(designed.GetPointX(i), line.GetPointX(i), 1e-9);
        EXPECT_NEAR(designed.GetPointValue(i), line.GetPointValue(i), 1e-9);
      }
    }
    // Laid where the line exceeds the smaller of vRd,c and what the bars carry with a_l = d.
    EXPECT_NEAR(joint.Shear().ShearReinfLength, designed.GetLengthAbove(joint.GetShearLayThreshold(&joint.Element)), 1e-9);
    // The drawing: the load beside the member and the diagram's largest value.
    auto* drawing = dynamic_cast<DrawCJoint*>(doc_->GetJointDrawing(code));
    ASSERT_NE(drawing, nullptr);
    drawing->Build();
    const std::string shown = FormatNumber(load, 2, false, '.');
    EXPECT_NE(drawing->VEdMaxText.Content.find("vEd.max = " + shown + " kN/m"), std::string::npos)
        << drawing->VEdMaxText.Content;
    EXPECT_NE(drawing->RightSection.VedText.Content.find(shown), std::string::npos)
        << drawing->RightSection.VedText.Content;
    // The result list: the chosen element's row passes where load / vRd ≤ 1 with its vRd.
    ASSERT_GE(run.selectedRow, 0);
    const ResultRow& row = run.rows.at(static_cast<std::size_t>(run.selectedRow));
    const double verdict = joint.GetUtilisation(&joint.Element, 1, 0);
    const double resistance = joint.GetResistance(kResistanceGoverning, &joint.Element, false);
    EXPECT_NE(row.cells.at(2).find(FormatNumber(resistance, 2, false, '.')), std::string::npos) << row.cells.at(2);
    if (std::isfinite(verdict) && resistance > 0.0) { EXPECT_NEAR(verdict * resistance, load, 1e-6); }
    // The report: every vEd it prints.
    const std::vector<double> loads = ReportedLoads(ReadableReport(*doc_));
    EXPECT_GE(loads.size(), 3u);
    for (double v : loads) EXPECT_NEAR(v, load, 0.005);
  }

  std::unique_ptr<CMONTAKDoc> doc_;
};

// Every system that designs along a line, with a constant, a linear and a line through
// points, vEd typed above, inside and below the line, while another system carries a line of
// its own (points 150 / 100 / 40 kN/m). Typing vEd scales the joint's own line so that its
// largest value is the typed one, in its shape (120 → 30 typed 60: 60 → 15); the other
// system's line and load stay.
TEST_F(JointShearLines, EverySystemDesignsAlongItsOwnLineAsItsPageShowsIt) {
  const auto systems = SystemsAlongALine();
  ASSERT_GE(systems.size(), 2u);
  const Function other = Points({{0.0, 150.0}, {0.5, 100.0}, {1.0, 40.0}});
  struct Shape {
    const char* name;
    Function line;
    double above, inside, below;
  };
  const std::vector<Shape> shapes = {
      {"constant 60 over 0.8 m", Constant(60.0, 0.8), 90.0, 60.0, 30.0},
      {"linear 120 to 30 over 1.2 m", Linear(120.0, 30.0, 1.2), 150.0, 75.0, 20.0},
      {"points 120 / 80 / 30", Points({{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}}), 150.0, 75.0, 20.0},
  };
  int cases = 0;
  for (std::size_t k = 0; k < systems.size(); ++k) {
    const auto [code, kind] = systems[k];
    // Another system along a line: the next of the table.
    const auto [neighbour, neighbourKind] = systems[(k + 1) % systems.size()];
    for (const Shape& shape : shapes) {
      for (double typed : {shape.above, shape.inside, shape.below}) {
        SCOPED_TRACE(std::string(FindJointSystem(code)->key.text) + ", " + shape.name + ", vEd " + std::to_string(typed));
        doc_ = std::make_unique<CMONTAKDoc>(&host);
        ASSERT_TRUE(doc_->OnNewDocument());
        Select(neighbour, neighbourKind);
        GiveLine(other);
        Select(code, kind);
        GiveLine(shape.line);
        ExpectEveryOutputShows(shape.line.GetMaxMagnitude(), shape.line);
        TypeVEd(typed);
        Function scaled = shape.line;
        scaled.ScaleTo(typed);
        ExpectEveryOutputShows(typed, scaled);
        // The other system: its own line, its own load.
        ExpectSamePoints(Joint(neighbour).ShearLine, other);
        EXPECT_DOUBLE_EQ(Joint(neighbour).GetDesignShearForce(), 150.0);
        doc_->SelectJointSystem(neighbour, SystemSelection::kView);
        ExpectEveryOutputShows(150.0, other);
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, static_cast<int>(systems.size() * shapes.size() * 3));
}

// The case: wall–slab c with the line by points 120 / 80 / 30 kN/m typed on its page;
// then slab–slab d, whose page says vEd = 40, chooses QSR elements on its shear page. d is
// designed, drawn and reported for its own 40, never for c's line (d was judged 1.29 > 1.0
// and printed "vEd = 150.00" when c's line, raised, was its load); c keeps its 120.
TEST_F(JointShearLines, ALineTypedForOneJointIsNeverAnothersLoad) {
  Select(kWSC, kShearReinfQsr);
  const Function line = Points({{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}});
  GiveLine(line);
  doc_->SelectJointSystem(kSSD, SystemSelection::kView);
  TypeVEd(40.0);
  Select(kSSD, kShearReinfQsr);
  EXPECT_EQ(Joint(kSSD).ShearLine.Type, Function::kConstant);
  ExpectEveryOutputShows(40.0, Constant(40.0, Joint(kSSD).ShearLine.Length));
  EXPECT_NE(ReadableReport(*doc_).find("vEd = 40.00"), std::string::npos);
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  ExpectEveryOutputShows(120.0, line);
}

// No hidden raise: wall–slab c, B2 = 300 mm, C20/25, QSR elements along the line
// 120 / 80 / 30 kN/m over 1.2 m (points at 0, 0.6 and 1.2 m), vEd 120 typed (the line's own
// largest value), the element the page chooses. The elements run where the line lies above
// vRd,c (or above what the bars carry with a_l = d, where that is less), from the start up to
//   Ls = (120 − vRd,c)/(120 − 80) · 0.6 m           for 80 ≤ vRd,c < 120,
//   Ls = 0.6 + (80 − vRd,c)/(80 − 30) · 0.6 m       for 30 ≤ vRd,c < 80
// (0.625 m for vRd,c = 77.92), never along all 1.2 m as a flat 120 would need
// them, with their anchors s apart: n = trunc((Ls − s/2 − 0.00001)/s) + 2 anchors a line.
TEST_F(JointShearLines, TheLineIsTheLoadWithoutARaise) {
  Select(kWSC, kShearReinfQsr);
  doc_->EditJointValue(kValueB2, 300, ReadPageValue(Joint(kWSC), kValueB2));
  const Function line = Points({{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}});
  GiveLine(line);
  TypeVEd(120.0);
  ChooseAsShown(kWSC);
  CJoint& c = Joint(kWSC);
  ExpectSamePoints(c.ShearLine, line);
  // The elements are laid where the line exceeds the smaller of vRd,c and what the element's
  // bars carry with a_l = d (z/d · r · F): that load takes vRd,c's place below.
  const double vRdc = c.GetShearLayThreshold(&c.Element);
  ASSERT_GT(vRdc, 30.0);
  ASSERT_LT(vRdc, 120.0);
  const double Ls = vRdc >= 80.0 ? (120.0 - vRdc) / 40.0 * 0.6 : 0.6 + (80.0 - vRdc) / 50.0 * 0.6;
  EXPECT_NEAR(c.Shear().ShearReinfLength, Ls, 1e-9);
  EXPECT_LT(c.Shear().ShearReinfLength, 1.2);
  ASSERT_TRUE(c.Shear().QsrValid);
  const QSRS& element = *c.Shear().GetQSRS(0);
  EXPECT_EQ(c.Shear().QsrAnchorCount, static_cast<int>((Ls - element.s / 2 - 0.00001) / element.s) + 2);
  std::printf("c (%s) along 120/80/30 over 1.2 m: vRd,c %.2f, Ls %.4f m, %d anchors a line, %d + %d elements\n",
              c.ElementName.c_str(), vRdc, c.Shear().ShearReinfLength, c.Shear().QsrAnchorCount, c.Shear().QsrCount2Total, c.Shear().QsrCount3Total);
  ExpectEveryOutputShows(120.0, line);
}

// The file's text with the vEd (vz) of the one joint record that holds `from` replaced by
// `to`, as a file of an earlier version held it.
std::string WithShearForce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t systems = text.find("[CJOINTSYSTEMS]");
  const std::size_t end = text.find("\r\n\r\n", systems);
  for (std::size_t at = text.find('\t', systems); at < end; at = text.find('\t', at + 1)) {
    // Length B1 cv1 B2 cv2 cv3 vz after the tab.
    std::size_t field = at + 1;
    for (int i = 0; i < 6; ++i) field = text.find(' ', field) + 1;
    const std::size_t fieldEnd = text.find(' ', field);
    if (text.compare(field, fieldEnd - field, from) == 0) return text.replace(field, fieldEnd - field, to);
  }
  return text;
}

// Each joint's line comes back from the file it was saved in, and the file is written again
// byte for byte: wall–slab c and wall–slab e with lines of their own, slab–slab d selected
// with its constant 40. [SHEARFUNCTION] holds c's line, as files hold one line; e's, which
// that one cannot give back, stands in [JOINTSHEARFUNCTIONS].
TEST_F(JointShearLines, EachJointsLineComesBackFromItsFile) {
  Select(kWSC, kShearReinfQsr);
  const Function c = Points({{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}});
  GiveLine(c);
  Select(kWSE, kShearReinfQsr);
  const Function e = Linear(90.0, 20.0, 1.0);
  GiveLine(e);
  doc_->SelectJointSystem(kSSD, SystemSelection::kView);
  TypeVEd(40.0);
  const Function d = Joint(kSSD).ShearLine;
  const std::string path = Path("lines.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("[SHEARFUNCTION]\r\nType Value LValue RValue Length ConstInterpol NumPts NumPtsXx NumVal "
                      "NumValXVal\r\n3  10.000000 10.000000 10.000000 0.500000 1\r\n3  0.000000 0.600000 1.200000 "
                      "\r\n3  120.000000 80.000000 30.000000 \r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[JOINTSHEARFUNCTIONS]\r\nNumber of Joints:\r\nType: Type Value LValue RValue Length ConstInterpol "
                      "NumPts NumPtsXx NumVal NumValXVal\r\n1\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n2  10.000000 90.000000 20.000000 1.000000 1\r\n", text.find("[JOINTSHEARFUNCTIONS]")),
            std::string::npos)
      << text;

  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  EXPECT_FALSE(back.IsModified());
  EXPECT_EQ(back.GetJoint(kWSC)->ShearLine, Joint(kWSC).ShearLine);
  ExpectSamePoints(back.GetJoint(kWSE)->ShearLine, e);
  EXPECT_EQ(back.GetJoint(kSSD)->ShearLine, d);
  for (JointSystemCode code : {kWSC, kWSE, kSSD})
    EXPECT_DOUBLE_EQ(RequiredJoint(back, code).GetDesignShearForce(), Joint(code).GetDesignShearForce());
  ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), nullptr));
  EXPECT_EQ(ReadText(Path("again.mtk")), text);
}

// A document whose one line is a joint's own keeps the file as files always were: no section
// beyond [SHEARFUNCTION], and written again byte for byte.
TEST_F(JointShearLines, OneLineKeepsTheFilesFormat) {
  Select(kWSC, kShearReinfBars);
  GiveLine(Points({{0.0, 120.0}, {0.6, 80.0}, {1.2, 30.0}}));
  doc_->SelectJointSystem(kWWA, SystemSelection::kView);
  const std::string path = Path("one.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  const std::string text = ReadText(path);
  EXPECT_EQ(text.find("[JOINTSHEARFUNCTIONS]"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n3  120.000000 80.000000 30.000000 \r\n"), std::string::npos);
  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  EXPECT_EQ(back.GetJoint(kWSC)->ShearLine, Joint(kWSC).ShearLine);
  EXPECT_DOUBLE_EQ(back.GetJoint(kWSC)->GetDesignShearForce(), 120.0);
  EXPECT_DOUBLE_EQ(back.GetJoint(kWWA)->GetDesignShearForce(), Joint(kWWA).GetDesignShearForce());
  ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), nullptr));
  EXPECT_EQ(ReadText(Path("again.mtk")), text);
}

// Files of an earlier version, where the design raised the line to the joint's vEd: the line
// of a joint that designs along it and its vEd disagree. The joint takes the line its page
// shows, with its largest value as vEd, and the engineer is told once, with the joint and both
// values. The files: wall–slab c on the linear line 120 → 30 kN/m with vEd 0, and on
// the points 150 / 100 / 40 with vEd 120 while slab–slab d (vEd 40) is selected; d, with QSR
// elements chosen then, is designed for its own 40.
TEST_F(JointShearLines, AFileWhoseLineAndVEdDisagreeSaysSoOnce) {
  struct Case {
    const char* name;
    Function line;
    const char* fileVEd;
    const char* message;
    double load;
  };
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  const std::vector<Case> cases = {
      {"linear 120 to 30, vEd 0", Linear(120.0, 30.0, 1.2), "0.000000",
       ": vEd = 0.00 kN/m \u2192 120.00 kN/m", 120.0},
      {"points 150 / 100 / 40, vEd 120", Points({{0.0, 150.0}, {0.5, 100.0}, {1.0, 40.0}}), "120.000000",
       ": vEd = 120.00 kN/m \u2192 150.00 kN/m", 150.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnNewDocument());
    Select(kWSC, kShearReinfQsr);
    GiveLine(k.line);
    doc_->SelectJointSystem(kSSD, SystemSelection::kView);
    TypeVEd(40.0);
    const std::string path = Path("earlier.mtk");
    ASSERT_TRUE(doc_->OnSaveDocument(path));
    const std::string earlier = WithShearForce(ReadText(path), FormatNumber(k.load, 6, false, '.'), k.fileVEd);
    ASSERT_NE(earlier, ReadText(path));
    WriteFile("earlier.mtk", earlier);

    WarningCapture warnings;
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnOpenDocument(path));
    ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
    const std::string& message = warnings.warnings.front();
    EXPECT_NE(message.find(c + k.message), std::string::npos) << message;
    EXPECT_EQ(message.find("\u2192", message.find("\u2192") + 1), std::string::npos) << message;
    ExpectSamePoints(Joint(kWSC).ShearLine, k.line);
    doc_->SelectJointSystem(kWSC, SystemSelection::kView);
    ExpectEveryOutputShows(k.load, k.line);
    // d takes QSR elements on its page: its own 40 stays its load.
    Select(kSSD, kShearReinfQsr);
    ExpectEveryOutputShows(40.0, Constant(40.0, Joint(kSSD).ShearLine.Length));
    EXPECT_NE(ReadableReport(*doc_).find("vEd = 40.00"), std::string::npos);
  }
}

// vEd 0 typed for wall–slab c along the linear line 120 → 30 kN/m over 1.2 m is not taken: the
// joint stays designed, drawn and reported for 120 along its line, and vEd 30 then scales the
// line by 30/120 = 0.25 to 30 → 7.5 (a vEd of 0 flattened it for good: 0 then 30 gave
// 30 → 30). The spin's lower arrow stops at 5 kN/m. Without shear reinforcement c takes vEd 0
// and keeps its line 120 → 30, in its file too (opened without a message); with QSR elements
// chosen again the line is its load again, 120, and vEd 30 scales it to 30 → 7.5.
TEST_F(JointShearLines, AVEdOfZeroNeverLosesTheLinesShape) {
  const Function linear = Linear(120.0, 30.0, 1.2);
  Select(kWSC, kShearReinfQsr);
  GiveLine(linear);
  const EditResult zero = doc_->EditJointValue(kValueVEd, 0.0, ReadPageValue(Joint(kWSC), kValueVEd));
  EXPECT_NE(zero.outcome, EditOutcome::Stored);
  EXPECT_EQ(Joint(kWSC).ShearLine, linear);
  ExpectEveryOutputShows(120.0, linear);
  TypeVEd(30.0);
  ExpectEveryOutputShows(30.0, Linear(30.0, 7.5, 1.2));
  TypeVEd(5.0);
  EXPECT_FALSE(doc_->StepJointValue(kValueVEd, false, nullptr).stored);
  ExpectEveryOutputShows(5.0, Linear(5.0, 1.25, 1.2));

  doc_ = std::make_unique<CMONTAKDoc>(&host);
  ASSERT_TRUE(doc_->OnNewDocument());
  Select(kWSC, kShearReinfQsr);
  GiveLine(linear);
  Select(kWSC, kShearReinfNone);
  TypeVEd(0.0);
  EXPECT_EQ(Joint(kWSC).vz, 0.0);
  EXPECT_EQ(Joint(kWSC).ShearLine, linear);
  const std::string path = Path("zero.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  {
    WarningCapture warnings;
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnOpenDocument(path));
    EXPECT_TRUE(warnings.warnings.empty()) << ::testing::PrintToString(warnings.warnings);
  }
  EXPECT_EQ(Joint(kWSC).vz, 0.0);
  EXPECT_EQ(Joint(kWSC).ShearLine, linear);
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  Select(kWSC, kShearReinfQsr);
  ExpectEveryOutputShows(120.0, linear);
  TypeVEd(30.0);
  ExpectEveryOutputShows(30.0, Linear(30.0, 7.5, 1.2));
}

// A single value or a line of one point has no length: it stands over the joint's length,
// which the drawing draws and the report names ("l(vEd) = 0 → L = 2.00 m"). Wall–slab c with
// bars, one point of 90 kN/m: the bars run along all of the joint's 2 m.
TEST_F(JointShearLines, ALineWithoutLengthStandsOverTheJoint) {
  Select(kWSC, kShearReinfBars);
  GiveLine(Points({{0.0, 90.0}}));
  CJoint& joint = Joint(kWSC);
  ASSERT_DOUBLE_EQ(joint.GetLength(), 2.0);
  EXPECT_TRUE(joint.ShearLineOverJoint());
  const Function designed = joint.GetShearLine();
  EXPECT_EQ(designed.Type, Function::kConstant);
  EXPECT_DOUBLE_EQ(designed.LValue, 90.0);
  EXPECT_DOUBLE_EQ(designed.Length, 2.0);
  ChooseAsShown(kWSC);
  ASSERT_TRUE(joint.Shear().BarValid);
  if (joint.GetVRdc(&joint.Element) < 90.0) {
    EXPECT_DOUBLE_EQ(joint.Shear().ShearReinfLength, 2.0);
    EXPECT_EQ(joint.Shear().BarCount, static_cast<int>((2.0 - joint.Shear().BarS / 2 - 0.001) / joint.Shear().BarS) + 2);
  }
  EXPECT_NE(ReadableReport(*doc_).find("l(vEd) = 0 \u2192 L = 2.00 m"), std::string::npos);
  EXPECT_NEAR(joint.GetDesignShearForce(), 90.0, 1e-12);
}

// The heading the read's message gives the joints whose vEd became their line's largest
// value, in the language of the run.
std::string FollowedHeading(int language) { return theDesignContext().GetText(17, language) + ":\n"; }
std::string HeldHeading(int language) { return theDesignContext().GetText(436, language) + ":\n"; }

// Wall–slab c with bars, B2 = 180 mm, C20/25, element T11 085-08-15, vEd 50
// and the file's one line a constant 60 kN/m over 0.5 m. It opened at 50 without a word: the
// concrete alone was taken to carry it (50 / 51.36 = 0.97 ✔), though the line c is designed
// along declares 60 (60 / 51.36 = 1.17 ✘). Now c's vEd becomes 60, told once, and the bars
// are laid for 60. By hand (T11 085-08-15: b = 60 mm, ds = 8 mm):
//   d = B2 − (B2 − b)/2 − ds/2 = 0.18 − 0.06 − 0.004 = 0.116 m
//   vRd,c = v_min · 2c · d = 0.442719 · 1.0 · 0.116 · 1000 = 51.36 kN/m < 60 (v_min =
//     0.0525/1.5 · 2^1.5 · √20, k = 2; the joint surface's 2c = 1): bars along all 0.5 m
//   z = min(d − cv2 − 0.03, 0.9 d) = min(0.051, 0.1044) = 0.051 m
//   0.3 vRd,max = 0.75 · 0.3 · 11.3333 · 0.051 · 0.5 · 1000 = 65.025 kN/m ≥ 60
//   s ≤ min(0.7 · 0.18, 0.3) = 0.126: s = 0.10 (0.14 with B2 < 220 mm is above it); Ø8 first;
//   sQ ≤ min(B2, 0.8) = 0.18, from 0.55 down in 50 mm: 0.15 first:
//   asw = π/4 · 0.008² / (0.10 · 0.15) = 3.35103e-3 m²/m → 3.35103e-3 · 0.051 · 434.783 · 1000
//       = 74.31 kN/m ≥ 60: Ø8 / 100, sQ = 150 mm
//   bars along 0.5 m: trunc((0.5 − 0.05 − 0.001)/0.1) + 2 = 6
//   vRd = min(74.31, 65.025) = 65.025: 60 / 65.025 = 0.923 ✔
TEST_F(JointShearLines, AConstantLineAboveVEdIsTheLoadTheBarsAreLaidFor) {
  Select(kWSC, kShearReinfBars);
  TypeVEd(60.0);
  ChooseAsShown(kWSC);
  ASSERT_EQ(Joint(kWSC).ElementName, "T11 085-08-15");
  ASSERT_DOUBLE_EQ(Joint(kWSC).B2, 0.18);
  const std::string path = Path("c-vEd-50-line-60.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  const std::string saved = ReadText(path);
  const std::string file = WithShearForce(saved, "60.000000", "50.000000");
  ASSERT_NE(file, saved);
  // The file: c's vEd 50, the one line constant 60 over 0.5 m, no line of c's own.
  ASSERT_NE(file.find("[SHEARFUNCTION]\r\nType Value LValue RValue Length ConstInterpol NumPts NumPtsXx NumVal "
                       "NumValXVal\r\n1  10.000000 60.000000 10.000000 0.500000 1\r\n"),
            std::string::npos);
  ASSERT_EQ(file.find("[JOINTSHEARFUNCTIONS]"), std::string::npos);
  WriteFile("c-vEd-50-line-60.mtk", file);

  WarningCapture warnings;
  doc_ = std::make_unique<CMONTAKDoc>(&host);
  ASSERT_TRUE(doc_->OnOpenDocument(path));
  ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
  const std::string& message = warnings.warnings.front();
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  EXPECT_EQ(message, path + "\n" + FollowedHeading(kLanguageEnglish) + c + ": vEd = 50.00 kN/m \u2192 60.00 kN/m\n");
  // Read values changed: a print run prints nothing of it. Like every value a read changes,
  // the change marks the document as modified: it is not the file as saved.
  EXPECT_TRUE(doc_->ValuesHeldOnRead());
  EXPECT_TRUE(doc_->IsModified());

  CJoint& joint = Joint(kWSC);
  const Montak& element = joint.Element;
  EXPECT_EQ(joint.ElementName, "T11 085-08-15");
  EXPECT_DOUBLE_EQ(joint.vz, 60.0);
  EXPECT_DOUBLE_EQ(joint.GetDesignShearForce(), 60.0);
  EXPECT_NEAR(joint.GetVRdc(&element), 51.355, 0.001);
  EXPECT_NEAR(joint.GetLeverArm(&element), 0.051, 1e-12);
  ASSERT_TRUE(joint.Shear().BarValid);
  EXPECT_DOUBLE_EQ(joint.Shear().ShearReinfLength, 0.5);
  EXPECT_DOUBLE_EQ(joint.Shear().BarDs, 0.008);
  EXPECT_DOUBLE_EQ(joint.Shear().BarS, 0.1);
  EXPECT_DOUBLE_EQ(joint.Shear().BarSQ, 0.15);
  EXPECT_EQ(joint.Shear().BarCount, 6);
  EXPECT_NEAR(joint.GetGoverningResistance(&element, 1, 0), 65.025, 0.001);
  EXPECT_NEAR(joint.GetUtilisation(&element, 1, 0), 60.0 / 65.025, 1e-4);
  // The page, the drawing, the result list and the report show the 60 the bars are laid for.
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  ExpectEveryOutputShows(60.0, Constant(60.0, 0.5));
}

// A joint that designs along its line takes the line's largest value as its vEd where the two
// disagree, whatever the line's kind, and is told once; a line that agrees says nothing. A
// single value or a constant line below vEd carries the joint's vEd, as such a line does (an
// earlier design raised the line to vEd; the program's own files hold the one line of
// another joint there): the joint keeps its vEd, without a word. Wall–slab c with bars,
// selected, its line the file's one line.
TEST_F(JointShearLines, AJointTakesItsLinesLargestValueForEveryKindOfLine) {
  struct Case {
    const char* name;
    Function line;
    double fileVEd;  // c's vEd in the file
    double load;     // c's vEd after the read
    bool told;
  };
  const Function linear = Linear(120.0, 30.0, 1.2);
  const Function points = Points({{0.0, 150.0}, {0.5, 100.0}, {1.0, 40.0}});
  const std::vector<Case> cases = {
      {"constant 60, vEd 50", Constant(60.0, 0.8), 50.0, 60.0, true},
      {"constant 60, vEd 60", Constant(60.0, 0.8), 60.0, 60.0, false},
      {"constant 40, vEd 60", Constant(40.0, 0.8), 60.0, 60.0, false},
      {"linear 120 to 30, vEd 0", linear, 0.0, 120.0, true},
      {"linear 120 to 30, vEd 150", linear, 150.0, 120.0, true},
      {"linear 120 to 30, vEd 120", linear, 120.0, 120.0, false},
      {"points 150 / 100 / 40, vEd 120", points, 120.0, 150.0, true},
      {"points 150 / 100 / 40, vEd 150", points, 150.0, 150.0, false},
  };
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnNewDocument());
    Select(kWSC, kShearReinfBars);
    GiveLine(k.line);
    const std::string path = Path("kinds.mtk");
    ASSERT_TRUE(doc_->OnSaveDocument(path));
    const std::string saved = ReadText(path);
    const std::string written = FormatNumber(k.line.GetMaxMagnitude(), 6, false, '.');
    const std::string file = WithShearForce(saved, written, FormatNumber(k.fileVEd, 6, false, '.'));
    ASSERT_EQ(file == saved, k.fileVEd == k.line.GetMaxMagnitude());
    WriteFile("kinds.mtk", file);

    WarningCapture warnings;
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc_->OnOpenDocument(path));
    EXPECT_DOUBLE_EQ(Joint(kWSC).vz, k.load);
    EXPECT_DOUBLE_EQ(Joint(kWSC).GetDesignShearForce(), k.load);
    EXPECT_EQ(doc_->ValuesHeldOnRead(), k.told);
    if (k.told) {
      ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
      EXPECT_EQ(warnings.warnings.front(), path + "\n" + FollowedHeading(kLanguageEnglish) + c + ": vEd = " +
                                               FormatNumber(k.fileVEd, 2, false, '.') + " kN/m \u2192 " +
                                               FormatNumber(k.load, 2, false, '.') + " kN/m\n");
    } else {
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    }
    if (k.line.Type != Function::kConstant) ExpectSamePoints(Joint(kWSC).ShearLine, k.line);
    ExpectEveryOutputShows(k.load, k.line.Type == Function::kConstant ? Constant(k.load, k.line.Length) : k.line);
  }
}

// A vEd that became its line's value and a value brought within the page are both told, in
// one message, each under the reason for it, in the language of the run: wall–slab c with
// vEd 50 and the constant line 60, as above, and B2 at 2000 mm (the page takes 100 … 500 mm).
TEST_F(JointShearLines, EachChangeOfAReadStandsUnderItsOwnReason) {
  Select(kWSC, kShearReinfBars);
  TypeVEd(60.0);
  Joint(kWSC).B2 = 2.0;
  const std::string path = Path("both.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  WriteFile("both.mtk", WithShearForce(ReadText(path), "60.000000", "50.000000"));
  const std::string c = theApp().GetText(FindJointSystem(kWSC)->nameText);
  const std::string followed = c + ": vEd = 50.00 kN/m \u2192 60.00 kN/m\n";
  const auto held = [&c](int language) {
    return c + ": B2 = 2000 mm " + theDesignContext().GetText(438, language) + " 500 mm\n";
  };
  for (int language : {kLanguageEnglish, kLanguageGerman, kLanguageCroatian}) {
    SCOPED_TRACE(language);
    theApp().GuiLanguage = language;
    WarningCapture warnings;
    CMONTAKDoc back(&host);
    ASSERT_TRUE(back.OnOpenDocument(path));
    theApp().GuiLanguage = kLanguageEnglish;
    EXPECT_DOUBLE_EQ(back.GetJoint(kWSC)->vz, 60.0);
    ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
    const std::string name = theDesignContext().GetText(FindJointSystem(kWSC)->nameText, language);
    std::string expected = path + "\n" + FollowedHeading(language) + followed + HeldHeading(language) + held(language);
    for (std::size_t at = expected.find(c); at != std::string::npos; at = expected.find(c, at + name.size()))
      expected.replace(at, c.size(), name);
    EXPECT_EQ(warnings.warnings.front(), expected);
  }
  EXPECT_NE(FollowedHeading(kLanguageGerman), FollowedHeading(kLanguageEnglish));
  EXPECT_NE(FollowedHeading(kLanguageCroatian), FollowedHeading(kLanguageEnglish));
  EXPECT_EQ(HeldHeading(kLanguageEnglish), "Values that the input pages do not take were brought within them:\n");
  EXPECT_NE(HeldHeading(kLanguageGerman), HeldHeading(kLanguageEnglish));
  EXPECT_NE(HeldHeading(kLanguageCroatian), HeldHeading(kLanguageEnglish));
}

// Joints that design along constant lines of their own vEd, beside the one line of the file
// (slab–slab d's 60, selected): each comes back with its own vEd, without a word, and the file
// is written again byte for byte. A line that would raise a joint's vEd when read is written
// for that joint, carrying its vEd: c at 50 below the file's 60, and e, whose page gave it QSR
// elements but no vEd, at 0 (its line still the new joint's 10 kN/m).
TEST_F(JointShearLines, ConstantLinesOfTheirOwnVEdComeBackFromTheFile) {
  Select(kWSC, kShearReinfBars);
  TypeVEd(50.0);
  Select(kWSE, kShearReinfQsr);
  ASSERT_DOUBLE_EQ(Joint(kWSE).vz, 0.0);
  ASSERT_DOUBLE_EQ(Joint(kWSE).ShearLine.LValue, 10.0);
  doc_->SelectJointSystem(kSSD, SystemSelection::kView);
  TypeVEd(60.0);
  const std::string path = Path("constant.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("NumValXVal\r\n1  10.000000 60.000000 10.000000 0.500000 1\r\n"), std::string::npos) << text;
  const std::size_t own = text.find("[JOINTSHEARFUNCTIONS]");
  ASSERT_NE(own, std::string::npos) << text;
  EXPECT_NE(text.find("\r\n2\r\n3\r\n1  10.000000 50.000000 10.000000 0.500000 1\r\n", own), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n5\r\n1  10.000000 0.000000 10.000000 0.500000 1\r\n", own), std::string::npos) << text;

  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  EXPECT_FALSE(back.ValuesHeldOnRead());
  EXPECT_DOUBLE_EQ(back.GetJoint(kWSC)->GetDesignShearForce(), 50.0);
  EXPECT_DOUBLE_EQ(back.GetJoint(kWSE)->GetDesignShearForce(), 0.0);
  EXPECT_DOUBLE_EQ(back.GetJoint(kSSD)->GetDesignShearForce(), 60.0);
  ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), nullptr));
  EXPECT_EQ(ReadText(Path("again.mtk")), text);
}

// A joint that does not design along its line keeps its vEd, and its linear line or line
// through points is scaled to it, told under its own reason: wall–slab c with the line
// 120 → 30 kN/m over 1.2 m, then no shear reinforcement, vEd 60 in the file: the line becomes
// 60 → 15 (× 0.5), the shape kept.
TEST_F(JointShearLines, ALineOfAJointThatDoesNotDesignAlongItIsScaledToItsVEd) {
  Select(kWSC, kShearReinfBars);
  GiveLine(Linear(120.0, 30.0, 1.2));
  Select(kWSC, kShearReinfNone);
  const std::string path = Path("scaled.mtk");
  ASSERT_TRUE(doc_->OnSaveDocument(path));
  WriteFile("scaled.mtk", WithShearForce(ReadText(path), "120.000000", "60.000000"));
  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  const CJoint& c = *back.GetJoint(kWSC);
  EXPECT_DOUBLE_EQ(c.vz, 60.0);
  EXPECT_EQ(c.ShearLine, Linear(60.0, 15.0, 1.2));
  ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
  EXPECT_EQ(warnings.warnings.front(), path + "\n" + theDesignContext().GetText(20, kLanguageEnglish) + ":\n" +
                                           theApp().GetText(FindJointSystem(kWSC)->nameText) +
                                           ": max |vEd(x)| = 120.00 kN/m \u2192 60.00 kN/m\n");
}

}  // namespace


namespace {

// Wall–slab e, C55/67, B2 250 mm, QSR elements along the line 150 → 45 kN/m over 1.2 m: the design lays
// elements, and the report gives the asw they lay ("a_sw.prov"). Then the line 41.4 → 12.42
// kN/m and my 21 kNm/m: the concrete carries the line alone ("No shear reinforcement
// required"), nothing is laid, so the joint lays no asw and the report names none (it printed
// the earlier design's "a_sw.prov = 39.3 cm²/m" beside it).
TEST_F(JointShearLines, NoResultOfAnEarlierDesignSurvivesARedesign) {
  Doc().SelectJointSystem(kWSE, SystemSelection::kView);
  ASSERT_TRUE(Doc().EditMaterial(false, "C55/67", Doc().ChooserAsShown()).stored);
  // A member that takes QSR elements (B2 from 0.2 m).
  Doc().EditJointValue(kValueB2, 250, ReadPageValue(Joint(kWSE), kValueB2), Doc().ChooserAsShown());
  ASSERT_TRUE(Doc()
                  .EditShearInputs([](CJoint& j, Function& line, QSROptions&) {
                    line = Linear(150, 45, 1.2);
                    return SetShearKind(j, kShearReinfQsr);
                  })
                  .stored);
  const CJoint& e = Joint(kWSE);
  ASSERT_TRUE(e.Shear().QsrValid);
  ASSERT_GT(e.Shear().QsrLineCount, 0) << e.Element.GetName();
  ASSERT_GT(e.GetLaidAsw(), 0.0);
  ASSERT_NE(ReadableReport(Doc()).find("asw.prov"), std::string::npos);
  ASSERT_TRUE(Doc()
                  .EditShearInputs([](CJoint&, Function& line, QSROptions&) {
                    line = Linear(41.4, 12.42, 1.2);
                    return true;
                  })
                  .stored);
  Doc().EditJointValue(kValueMy, 21, ReadPageValue(e, kValueMy), Doc().ChooserAsShown());
  EXPECT_TRUE(e.Shear().QsrValid);
  EXPECT_EQ(e.Shear().QsrLineCount, 0) << e.Element.GetName();
  EXPECT_EQ(e.GetLaidAsw(), 0.0);
  const std::string report = ReadableReport(Doc());
  EXPECT_EQ(report.find("asw.prov"), std::string::npos) << report.substr(0, 3000);
}

}  // namespace
