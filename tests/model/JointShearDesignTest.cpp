// The shear-reinforcement design of a wall–slab joint c with bars and with QSR elements, its
// result texts and the resistance it gives, worked by hand with C20/25 and B500B.
//
// The joint: B2 0.25, covers 0.035, length 2.0, box of code 11 (B 0.085, Ø8 at 0.15) centred
// 0.0825 from each face: d = 0.25 − 0.0825 − 0.0125 − 0.004 = 0.151; ρ = 3.35103e-4/0.151 =
// 0.00221923; k = 2; vRd,c of the design = max(0.1·2·(4.43845)^0.3333333, v_min 0.442719)·0.151·1000
// = 66.851 kN/m; z = min(0.151 − 0.035 − 0.03, 0.9·0.151) = 0.086;
// vRd,max = 0.75·0.3·11.3333·0.086·0.5·1000 = 109.65; fyd = 434.783;
// ρmin = 0.16·fctm 2.21042/fyk2 500·0.6 = 4.24400e-4.
// The shear-force line: 80 kN/m over the first 0.5 m (above vRd,c all along it).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "JointFixture.h"
#include "ShearResultEdit.h"
#include "base/Pt.h"
#include "base/TextFile.h"
#include "model/JointWSC.h"

namespace {

constexpr double kTol = 0.01;  // kN/m

class JointShearDesignTest : public JointFixture {
protected:
  void SetUp() override {
    JointFixture::SetUp();
    LoadShippedTexts();  // German texts, "," as decimal separator
    box = MakeBox(11, "085-08-15", 0.085, 0.06, 0.03, 0.008, 0.15, 0.2, 0.5);
    joint = std::make_unique<CJointWSC>();
    joint->SetProject(&project);
    joint->B2 = 0.25;
    joint->Length = 2.0;
    GiveElement(*joint, box);
    SetShearLine(80.0, 0.5);
  }

  // The constant line as the page leaves it: vEd typed for the joint (its vz and the line's
  // value) over the length.
  void SetShearLine(double value, double length) {
    joint->ShearLine.Reset();
    joint->ShearLine.SetLValue(value);
    joint->ShearLine.SetLength(length);
    joint->vz = value;
  }

  // The element with anchors of Ø d in the context's catalog.
  void AddShearElement(double d, int anchors) { context.QsrsCatalog.Add(ShearElement(d, anchors)); }

  std::string Text(unsigned n) const { return context.GetText(n); }
  TextForm Form() const { return context.InterfaceForm(); }

  // The joint's shear design, and its designs with what the joint hands it and the test's
  // catalog, kept as the joint keeps them: whether a design of the joint's kind was found or
  // none is needed (false for another kind, which designs nothing).
  const JointShearDesign& Shear() const { return joint->Shear(); }
  ShearFacts Facts() const { return joint->GetShearFacts(); }
  bool DesignBars() {
    joint->SetShearResult(Shear().DesignShearBars(Facts(), joint->GetShearLoads(&joint->Element)));
    return joint->ShearReinfType == kShearReinfBars && Shear().BarValid;
  }
  bool DesignQsr() {
    joint->SetShearResult(Shear().DesignShearQSR(Facts(), joint->GetShearLoads(&joint->Element), context.QsrsCatalog));
    return joint->ShearReinfType == kShearReinfQsr && Shear().QsrValid;
  }

  // The shipped language files read into the context's table as the application reads them:
  // the lines after each file's header line, English first.
  void LoadShippedTexts() {
    const char* const files[] = {"language.en.txt", "language.de.txt", "language.hr.txt"};
    for (int column = 0; column < 3; ++column) {
      std::string bytes;
      ASSERT_TRUE(ReadFileBytes(std::filesystem::path(MONTAK_SOURCE_DIR) / "language" / files[column], bytes));
      const std::string text = DecodeUtf16LE(bytes);
      context.ReadLanguageLines(std::string_view(text).substr(text.find('\n') + 1), column);
    }
  }

  Montak box;
  std::unique_ptr<CJointWSC> joint;
};

}  // namespace

TEST_F(JointShearDesignTest, BarsWithCountsSpacingsAndTexts) {
  // d_max = 4·√25 mm; s_max = min(0.7·0.25, 0.3) = 0.175: of 0.5 … 0.1 only 0.15 and 0.1 are tried,
  // 0.15 first; sQ from 0.55 down in 50 mm steps, above sQ,max = 0.25 passed over:
  // Ø8, s 0.15: sQ 0.25: asw = 5.02655e-5/0.15/0.25 = 1.34041e-3 → 1.34041e-3·0.086·434.783·1000 = 50.12 < 80
  //             sQ 0.20: 62.65 < 80;  sQ 0.15: asw 2.23402e-3 → 83.53 ≥ 80: the design.
  ASSERT_EQ(Text(254), "je m");  // the shipped German texts
  joint->ShearReinfType = 1;
  ASSERT_TRUE(DesignBars());
  EXPECT_TRUE(Shear().BarValid);
  EXPECT_NEAR(Shear().ShearReinfLength, 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(Shear().BarDs, 0.008);
  EXPECT_DOUBLE_EQ(Shear().BarS, 0.15);
  EXPECT_DOUBLE_EQ(Shear().BarSQ, 0.15);
  // bars along 0.5 m: trunc((0.5 − 0.075 − 0.001)/0.15) + 2 = 4
  EXPECT_EQ(Shear().BarCount, 4);
  EXPECT_NEAR(Shear().BarExtraAs, 80.0 * 0.5 * 0.001 / 434.783, 1e-9);  // 9.2e-5 m²/m
  // lines along the joint: trunc((0.075 + 2.0)/0.15) = 13, 13·4 = 52 bars;
  // asw = 2.23402e-3·10⁴ = 22.34 cm²/m
  EXPECT_EQ(Shear().GetBarCountText(Facts(), Form()), "4 \xC3\x98 8 / 150 (" + Text(254) + ")");
  EXPECT_EQ(Shear().GetBarSpacingText(Form()), Text(255) + " sQ = 150 mm");
  EXPECT_EQ(Shear().GetBarLayoutText(), "4 x \xC3\x98" "8 - 525 (1x75/3x150)");  // 3·150 + 75
  EXPECT_EQ(Shear().GetBarAreaText(Facts(), Form()), "\xCE\xA3 52 \xC3\x98 8 , asw = 22,34 cm\xC2\xB2/m     ");
  EXPECT_EQ(Shear().BarLineCount, 13);
  EXPECT_EQ(Shear().GetBarResultText(Facts(), Form()), Shear().GetBarCountText(Facts(), Form()) + "\r\n" + Shear().GetBarSpacingText(Form()) + "\r\n" +
                                           Shear().GetBarAreaText(Facts(), Form()));
  // The bars laid provide 83.53 kN/m, and the joint resists with what is laid (not with the
  // line's 80 kN/m, which read 1.00 whatever was laid), below vRd.ls 116.558 and vRd.h 2·116.558.
  EXPECT_NEAR(joint->GetShearReinfResistance(&box, nullptr, true), 83.533, kTol);
  EXPECT_NEAR(joint->GetGoverningResistance(&box, 1, 1), 83.533, kTol);
  EXPECT_NEAR(joint->GetGoverningResistance(&box, 1, 0), 83.533, kTol);
  // Positions of the bars along the joint: i·s + s/2
  EXPECT_NEAR(Shear().GetShearReinfPosition(Facts(), 2), 0.375, 1e-12);
  // The shear-force diagram below the section: y = −(0.25/2 + 1.5·0.15 + 2.5·section scale 0.2) = −0.85
  EXPECT_NEAR(joint->GetShearDiagramOrigin().y, -0.85, 1e-12);
  project.Document = nullptr;
  EXPECT_DOUBLE_EQ(joint->GetShearDiagramOrigin().y, 0.0);
}

// The design stands alone: made by itself and handed the joint's values and loads by hand (those
// of the joint above: B2 0.25, covers 0.035, L 2.0, s_max 0.175, sQ,max 0.25; vEd 80 over 0.5 m,
// vRd,c 66.851, 0.3 vRd,max 109.65, z 0.086), it lays the bars the joint's own design lays; the
// joint's length alone changes the lines, trunc((0.075 + 1.0)/0.15) = 7; a copy of the joint
// holds a design of its own.
TEST_F(JointShearDesignTest, TheDesignReadsOnlyWhatItIsHanded) {
  ShearFacts facts;
  facts.kind = kShearReinfBars;
  facts.B2 = 0.25;
  facts.cv2 = facts.cv3 = 0.035;
  facts.length = 2.0;
  facts.sMax = 0.175;
  facts.sQmax = 0.25;
  facts.concrete = joint->GetConcrete();
  facts.steel = joint->GetSteel();
  ASSERT_TRUE(facts.concrete && facts.steel);
  ShearLoads loads;
  loads.line.SetLValue(80.0);
  loads.line.SetLength(0.5);
  loads.vEd = 80.0;
  loads.vRdc = 66.851;
  loads.vRdMax = 109.65;
  loads.z = 0.086;

  JointShearDesign alone;
  alone.Keep(alone.DesignShearBars(facts, loads));
  ASSERT_TRUE(alone.BarValid);
  EXPECT_DOUBLE_EQ(alone.BarDs, 0.008);
  EXPECT_DOUBLE_EQ(alone.BarS, 0.15);
  EXPECT_DOUBLE_EQ(alone.BarSQ, 0.15);
  EXPECT_EQ(alone.BarCount, 4);
  EXPECT_EQ(alone.BarLineCount, 13);
  EXPECT_NEAR(alone.GetLaidAsw(kShearReinfBars), 2.23402e-3, 1e-8);
  EXPECT_DOUBLE_EQ(alone.GetLaidAsw(kShearReinfQsr), 0.0);  // laid for another kind: nothing

  // The joint hands over the same values and designs the same bars.
  const ShearFacts handed = Facts();
  EXPECT_DOUBLE_EQ(handed.sMax, facts.sMax);
  EXPECT_DOUBLE_EQ(handed.sQmax, facts.sQmax);
  EXPECT_NEAR(joint->GetShearLoads(&box).vRdc, 66.851, kTol);
  EXPECT_NEAR(joint->GetShearLoads(&box).vRdMax, 109.65, kTol);
  joint->ShearReinfType = kShearReinfBars;
  ASSERT_TRUE(DesignBars());
  EXPECT_EQ(Shear().BarCount, alone.BarCount);
  EXPECT_EQ(Shear().GetBarAreaText(Facts(), Form()), alone.GetBarAreaText(facts, Form()));

  facts.length = 1.0;
  alone.Keep(alone.DesignShearBars(facts, loads));
  ASSERT_TRUE(alone.BarValid);
  EXPECT_EQ(alone.BarLineCount, 7);
  EXPECT_EQ(alone.BarCount, 4);  // along the line, not the joint

  // Another kind designs nothing and keeps nothing of an earlier design's counts.
  // The design changes nothing until its result is kept.
  facts.kind = kShearReinfQsr;
  const ShearResult other = alone.DesignShearBars(facts, loads);
  EXPECT_EQ(other.BarCount, 0);
  EXPECT_EQ(alone.BarCount, 4);
  alone.Keep(other);
  EXPECT_EQ(alone.BarCount, 0);

  CJointWSC copy(*joint);
  copy.Length = 1.0;
  copy.DesignShearReinforcement();
  EXPECT_EQ(copy.Shear().BarLineCount, 7);
  EXPECT_EQ(Shear().BarLineCount, 13);
}

TEST_F(JointShearDesignTest, AJointLengthFromABrokenFileKeepsTheCountsInRange) {
  // The joint's length comes from the document: 1e300 m would overflow the line counts.
  joint->Length = 1e300;
  joint->ShearReinfType = 1;
  ASSERT_TRUE(DesignBars());
  EXPECT_EQ(Shear().BarCount, 4);
  EXPECT_NE(Shear().GetBarAreaText(Facts(), Form()), "");
  EXPECT_EQ(Shear().BarLineCount, std::numeric_limits<int>::max());
  joint->ShearReinfType = 4;
  AddShearElement(0.010, 3);
  ASSERT_TRUE(DesignQsr());
  EXPECT_EQ(Shear().QsrLineCount, std::numeric_limits<int>::max());
  EXPECT_EQ(Shear().QsrCount3Total, std::numeric_limits<int>::max());
}

TEST_F(JointShearDesignTest, BarsWithAGivenSpacingTryItOnceAndMayFail) {
  // Ø8 given, sQ given 0.3: the first spacing min(0.25, 0.3) = 0.25 alone for each s:
  // s 0.15: 50.12 < 80; s 0.1: 5.02655e-5/0.1/0.25 = 2.01062e-3 → 75.18 < 80: no design.
  joint->ShearReinfType = 1;
  joint->SetBarDsGiven(0.008);
  joint->SetSQ(0.3);
  EXPECT_FALSE(DesignBars());
  EXPECT_FALSE(Shear().BarValid);
  EXPECT_DOUBLE_EQ(Shear().BarSQ, 0.25);  // the last spacing tried
  EXPECT_EQ(Shear().GetBarCountText(Facts(), Form()), Text(235));
  EXPECT_EQ(Shear().GetBarResultText(Facts(), Form()), Text(235));
  // A failed design provides nothing: vRd,asw = 0, so vRd = 0 and the check fails.
  joint->vz = 80.0;
  EXPECT_DOUBLE_EQ(joint->GetShearReinfResistance(&box, nullptr, false), 0.0);
  EXPECT_DOUBLE_EQ(joint->GetGoverningResistance(&box, 1, 0), 0.0);
  EXPECT_GT(joint->GetUtilisation(&box, 1, 0), 1.0);
  // Free again: the design of the first test.
  joint->SetSQ(0.0);
  EXPECT_TRUE(DesignBars());
  EXPECT_DOUBLE_EQ(Shear().BarSQ, 0.15);
}

TEST_F(JointShearDesignTest, NoReinforcementWhereTheConcreteCarriesTheLine) {
  SetShearLine(50.0, 0.5);  // 50 < vRd,c 66.851
  joint->ShearReinfType = 1;
  EXPECT_TRUE(DesignBars());
  EXPECT_DOUBLE_EQ(Shear().ShearReinfLength, 0.0);
  EXPECT_EQ(Shear().GetBarResultText(Facts(), Form()), "vEd.max < vRd.c");
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  EXPECT_TRUE(DesignQsr());
  EXPECT_EQ(Shear().GetQSRResultText(Facts(), Form()), "vEd.max < vRd.c");
  // Nothing laid: vRd,c 66.851, and the lap over ls (r = 1) carries the bar force shifted by
  // a_l = d: 0.086/0.151·116.558 = 66.384, which governs.
  EXPECT_NEAR(joint->GetGoverningResistance(&box, 1, 0), 66.384, kTol);
  // Other kinds design nothing.
  joint->ShearReinfType = 2;
  EXPECT_FALSE(DesignBars());
  EXPECT_FALSE(DesignQsr());
}

// The longitudinal reinforcement for ΔFtd = 0.5 vEd cot θ (EN 1992-1-1, 6.2.3 (7)) is the
// line's also where the concrete carries it: 0.5 · 50 · 0.001 / 434.783 = 5.75e-5 m²/m with
// bars (cot θ 1), 1.28152 · 5.75e-5 = 7.3687e-5 m²/m with QSR elements.
TEST_F(JointShearDesignTest, LongitudinalReinforcementAlsoWithoutShearReinforcement) {
  SetShearLine(50.0, 0.5);
  joint->ShearReinfType = 1;
  EXPECT_TRUE(DesignBars());
  EXPECT_NEAR(Shear().BarExtraAs, 5.75e-5, 1e-9);
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  EXPECT_TRUE(DesignQsr());
  EXPECT_NEAR(Shear().QsrExtraAs, 1.281520 * 5.75e-5, 1e-9);
}

// A line of one point at the start, −80 kN/m, magnitude above vRd,c 66.851: a line without
// length stands over the joint's length, 2 m (a single value as well). Bars: the first design
// of the 80 kN/m line (Ø8, s 0.15, sQ 0.15), trunc((2.0 − 0.075 − 0.001) / 0.15) + 2 = 14 bars
// (over no length they were 2, laid over 0 m).
TEST_F(JointShearDesignTest, OnePointLineAboveTheConcreteIsDesignedOverTheJoint) {
  joint->ShearLine.Reset();
  joint->ShearLine.Type = Function::kPoints;
  ASSERT_TRUE(joint->ShearLine.AddPoint(0.0, -80.0));
  joint->ShearReinfType = 1;
  EXPECT_TRUE(joint->ShearLineOverJoint());
  ASSERT_TRUE(DesignBars());
  EXPECT_DOUBLE_EQ(Shear().ShearReinfLength, 2.0);
  EXPECT_EQ(Shear().BarCount, 14);
  EXPECT_NEAR(Shear().BarS, 0.15, 1e-12);
  EXPECT_NE(Shear().GetBarResultText(Facts(), Form()), "vEd.max < vRd.c");
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  EXPECT_TRUE(DesignQsr());
  EXPECT_GT(Shear().QsrLineCount, 0);
  EXPECT_NE(Shear().GetQSRResultText(Facts(), Form()), "vEd.max < vRd.c");
}

// A line above 0.3 vRd,max = 109.65 kN/m: no bars and no element carry it (the concrete
// strut fails), so neither design is found, however much the steel could give (Ø10 bars at
// 0.1 × 0.15: 52.36 cm²/m · 0.086 · 434.783 = 195.8 kN/m; Ø16 anchors at 0.1 × 0.15 with
// cot θ 1.28152: 134.04 cm²/m · 1.28152 · 0.086 · 434.783 = 642 kN/m).
TEST_F(JointShearDesignTest, NoDesignAboveTheMaximumResistance) {
  SetShearLine(150.0, 0.5);
  joint->ShearReinfType = 1;
  EXPECT_FALSE(DesignBars());
  EXPECT_EQ(Shear().GetBarResultText(Facts(), Form()), Text(235));
  AddShearElement(0.016, 3);
  joint->ShearReinfType = 4;
  EXPECT_FALSE(DesignQsr());
  EXPECT_EQ(Shear().GetQSRResultText(Facts(), Form()), Text(204));
}

TEST_F(JointShearDesignTest, QsrElementsInMixedLines) {
  // cot θ with d = 0.151: θ = 45·(0.8 + 0.0755) − (2.3 − 0.86825) = 37.96575°, cot θ = 1.281520
  // Ø10 anchors 0.1 apart, sQ 0.25 (sQ,max = min(0.25, 0.8)):
  // 0.01²·π/4/0.1/0.25·1.281520·0.086·434.783·1000 = 150.54 ≥ 80, ratio 7.85398e-4/1.281520/0.25 = 2.45e-3 ≥ ρmin
  // anchors along 0.5 m: trunc((0.5 − 0.05 − 0.00001)/0.1) + 2 = 6 → a mixed line of 2 elements
  // of 3 anchors; lines trunc((0.125 + 2.0)/0.25) = 8
  AddShearElement(0.010, 2);
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  ASSERT_TRUE(DesignQsr());
  EXPECT_NEAR(joint->GetQsrStrutFactor(&box), 1.281520, 1e-6);
  EXPECT_EQ(Shear().QsrAnchorCount, 6);
  EXPECT_EQ(Shear().QsrElementsPerLine, 2);
  EXPECT_EQ(Shear().QsrCount2PerLine, 0);
  EXPECT_EQ(Shear().QsrCount3PerLine, 2);
  EXPECT_EQ(Shear().QsrLineCount, 8);
  EXPECT_EQ(Shear().QsrCount3Total, 16);
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->sQ, 0.25);
  EXPECT_EQ(Shear().GetQSRS(1)->AnchorCount, 3);
  EXPECT_NEAR(Shear().QsrExtraAs, 1.281520 * 80.0 * 0.5 * 0.001 / 434.783, 1e-9);  // 1.179e-4 m²/m
  // as.QSR = 7.85398e-4/0.25·10⁴ = 31.42 cm²/m
  const std::string element3 = "QSR-3/10/185-300";
  EXPECT_EQ(Shear().GetQSRResultText(Facts(), Form()), "2 x " + element3 + "     \r\n" + Text(255) + " sQ = 250 mm\r\n\xCE\xA3 16 x " +
                                           element3 + ", as.QSR = 31,42 cm\xC2\xB2/m     ");
  EXPECT_EQ(Shear().GetQSRCountText(Facts(), false, Form()), "2 x " + element3 + "     ");
  EXPECT_EQ(Shear().GetQSR2Text(Facts()), "");
  // The elements laid resist 150.54 kN/m, more than the strut takes: the joint resists with
  // 0.3 vRd,max = 109.65 kN/m (EN 1992-1-1, 6.2.3 (3), Eq. (6.9)), not with the line's 80.
  EXPECT_NEAR(joint->GetShearReinfResistance(&box, nullptr, true), 150.538, kTol);
  EXPECT_NEAR(joint->GetMaxShearResistance(&box), 109.65, kTol);
  EXPECT_NEAR(joint->GetGoverningResistance(&box, 1, 1), 109.65, kTol);

  // Over 0.4 m: 5 anchors, element 0 with 2 and element 1 with 3 anchors
  SetShearLine(80.0, 0.4);
  ASSERT_TRUE(DesignQsr());
  EXPECT_EQ(Shear().QsrAnchorCount, 5);
  EXPECT_EQ(Shear().GetQSRS(0)->AnchorCount, 2);
  EXPECT_EQ(Shear().GetQSRS(1)->AnchorCount, 3);
  EXPECT_EQ(Shear().GetQSRDesignText(Facts(), false, Form()), "\xCE\xA3 8 x QSR-2/10/185-200 + 8 x " + element3 +
                                                ", as.QSR = 31,42 cm\xC2\xB2/m     ");
  // Without the tiled texts: one element line with all anchors, QSR-5/10/185-500
  project.QsrOptions.bTiled = false;
  EXPECT_EQ(Shear().GetQSRCountText(Facts(), false, Form()), "1 x QSR-5/10/185-500     ");
}

TEST_F(JointShearDesignTest, LongLinesAreCoveredOrTheDesignFails) {
  AddShearElement(0.010, 2);
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  // 2.5 m: 26 anchors; beyond the table's 21 the line still covers them all:
  // ⌈26/3⌉ = 9 elements, 3·9 − 26 = 1 of them with 2 anchors: 2 + 8·3 = 26
  SetShearLine(80.0, 2.5);
  ASSERT_TRUE(DesignQsr());
  EXPECT_EQ(Shear().QsrAnchorCount, 26);
  EXPECT_EQ(Shear().QsrElementsPerLine, 9);
  EXPECT_EQ(Shear().QsrCount2PerLine, 1);
  EXPECT_EQ(Shear().QsrCount3PerLine, 8);
  // 3.5 m: 36 anchors need 12 elements, more than the ten places hold: no design.
  SetShearLine(80.0, 3.5);
  EXPECT_FALSE(DesignQsr());
  EXPECT_FALSE(Shear().QsrValid);
  EXPECT_EQ(Shear().GetQSRResultText(Facts(), Form()), Text(204));
  EXPECT_DOUBLE_EQ(joint->GetShearReinfResistance(&box, nullptr, true), 0.0);
  // Two-anchor elements alone: 26 anchors need 13 elements: no design either.
  context.QsrsCatalog.Clear(true);
  AddShearElement(0.010, 2);
  SetShearLine(80.0, 2.5);
  EXPECT_FALSE(DesignQsr());
}

TEST_F(JointShearDesignTest, QsrWithAGivenSpacingMustStillCarryTheForce) {
  // Ø6 anchors: 0.006²·π/4/0.1/g·1.281520·0.086·434.783·1000 = 13.548/g:
  // free: 0.25 → 54.19, 0.20 → 67.74, 0.15 → 90.32 ≥ 80: sQ 0.15
  AddShearElement(0.006, 2);
  AddShearElement(0.006, 3);
  joint->ShearReinfType = 4;
  ASSERT_TRUE(DesignQsr());
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->sQ, 0.15);
  // Given 0.25: 54.19 < 80, so the given spacing gives no design.
  joint->SetSQ(0.25);
  EXPECT_FALSE(DesignQsr());
  EXPECT_EQ(Shear().GetQSRCountText(Facts(), false, Form()), Text(204));
  // Given 0.15: carries 90.32.
  joint->SetSQ(0.15);
  EXPECT_TRUE(DesignQsr());
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->sQ, 0.15);
  // A given anchor diameter that no element has: no design.
  joint->SetSeldA(0.012);
  EXPECT_FALSE(DesignQsr());
}

// The QSR design chooses from the catalog it is handed, never from the design context's: the
// context holds Ø10 elements (the design of QsrElementsInMixedLines), the catalog handed Ø6
// ones of two and three anchors. With cot θ 1.281520, z 0.086, fyd 434.783 the Ø6 anchors
// carry 0.006²·π/4/0.1/g·1.281520·0.086·434.783·1000 = 13.548/g kN/m: 0.25 → 54.19,
// 0.20 → 67.74, 0.15 → 90.32 ≥ 80: sQ 0.15. Anchors over 0.5 m: trunc((0.5 − 0.05 −
// 0.00001)/0.1) + 2 = 6, a mixed line of two three-anchor elements (partners of Ø6);
// lines trunc((0.075 + 2.0)/0.15) = 13, 26 elements. The joint keeps nothing of it until
// the result is kept.
TEST_F(JointShearDesignTest, TheQsrDesignChoosesFromTheCatalogItIsHanded) {
  AddShearElement(0.010, 2);
  AddShearElement(0.010, 3);
  ObjectPtrVector<QSRS> catalog;
  for (int anchors : {2, 3}) catalog.Add(ShearElement(0.006, anchors));
  joint->ShearReinfType = kShearReinfQsr;
  const ShearResult result = Shear().DesignShearQSR(Facts(), joint->GetShearLoads(&box), catalog);
  ASSERT_TRUE(result.QsrValid);
  EXPECT_EQ(result.QsrAnchorCount, 6);
  EXPECT_EQ(result.QsrElementsPerLine, 2);
  EXPECT_EQ(result.QsrCount3PerLine, 2);
  EXPECT_EQ(result.QsrLineCount, 13);
  EXPECT_EQ(result.QsrCount3Total, 26);
  ASSERT_EQ(result.LaidLine.size(), 2u);
  for (const QSRS& laid : result.LaidLine) {
    EXPECT_DOUBLE_EQ(laid.d, 0.006);
    EXPECT_DOUBLE_EQ(laid.sQ, 0.15);
    EXPECT_EQ(laid.AnchorCount, 3);
  }
  EXPECT_FALSE(Shear().QsrValid);  // not kept yet
  joint->SetShearResult(result);
  EXPECT_TRUE(Shear().QsrValid);
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->d, 0.006);
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(1)->sQ, 0.15);
  EXPECT_TRUE(Shear().LaidLine.empty());  // the places hold the line

  // An empty catalog handed: no element, no design, whatever the context holds.
  const ObjectPtrVector<QSRS> none;
  EXPECT_FALSE(Shear().DesignShearQSR(Facts(), joint->GetShearLoads(&box), none).QsrValid);
  // The joint's own design hands the context's catalog: Ø10 elements at sQ 0.25.
  joint->DesignShearReinforcement();
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->d, 0.010);
  EXPECT_DOUBLE_EQ(Shear().GetQSRS(0)->sQ, 0.25);
}

TEST_F(JointShearDesignTest, ThinMembersAndTheStrutFactorRange) {
  AddShearElement(0.010, 2);
  AddShearElement(0.010, 3);
  joint->ShearReinfType = 4;
  ASSERT_TRUE(DesignQsr());
  EXPECT_GT(joint->GetQsrStrutFactor(&box), 1.2);
  // B2 0.18: cot θ 1.0, and a QSR design is never valid below 0.2 m.
  joint->B2 = 0.18;
  EXPECT_DOUBLE_EQ(joint->GetQsrStrutFactor(&box), 1.0);
  EXPECT_FALSE(DesignQsr());
  EXPECT_EQ(Shear().GetQSRResultText(Facts(), Form()), Text(204) + " B2 < 200 mm");
  joint->ShearReinfType = 1;
  ChangeShearResult(*joint, [](ShearResult& r) { r.BarValid = false; });
  EXPECT_EQ(Shear().GetBarCountText(Facts(), Form()), Text(235) + " B2 < 200 mm");
}
