// The independent check of the design sweep against values worked by hand.
#include <gtest/gtest.h>

#include "IndependentCheck.h"

using independent::Check;
using independent::Design;
using independent::Result;
using independent::ShearKind;
using independent::System;

namespace {

// Slab–slab d, C30/37, B500B, B2 0.25, covers 35 mm, box T26 110-12-15 (B 0.11, b 0.085, t 0.03,
// Ø12 at 0.15), h 0.25, ls 0.5; vEd 50, my −14 (hogging).
Design SlabSlabD() {
  Design j;
  j.system = System::kSlabSlabD;
  j.fck = 30.0;
  j.B1 = 0.25;
  j.B2 = 0.25;
  j.cv1 = j.cv2 = j.cv3 = 0.035;
  j.hA = 0.3;
  j.my = -14.0;
  j.element = {26, 0.11, 0.03, 0.15, 0.012, 0.085, 0.25, 0.5, 0.5, 0.0, 0.0};
  j.line = {{0.0, 50.0}, {2.0, 50.0}};
  return j;
}

}  // namespace

// Without shear reinforcement. The box centred (clear height 0.25 − 0.07 + 0.01 = 0.19, one
// box): p2 = p3 = (0.25 − 0.11)/2 = 0.07; d = B − Δ − ds/2 = 0.11 − 0.0125 − 0.006 = 0.0915;
// z = min(d − cv3 − 0.03 + p3, 0.9 d) = min(0.0965, 0.08235) = 0.08235.
// fcd = 17, fctm = 0.3·30^(2/3) = 2.89647, fbd = 2.25·0.7·2.89647/1.5 = 3.04129 (B2 − cv2 =
// 0.215: good bond), fyd.red = 347.826; as = 7.539822e-4, F = 262.255 kN/m.
// l0 = 0.003·347.826/3.04129 = 0.343104 (α6 1.0: 8 ds 0.096 < e − ds 0.138), l0,min 0.2;
// r_h = 0.25/0.343104 = 0.728643 (the lap in member 1 over h), r_ls = 1.
// vRd,c: ρ = 7.539822e-4/0.0915 = 0.0082402, k = 2: 0.1·2·(24.7206)^⅓ = 0.582618 > vmin
// 0.035·2^1.5·√30 = 0.542218: 0.582618·1·91.5 = 53.310 (c/0.5 = 1).
// a_l = d: vRd.h = (z/d) r_h F = 0.9·0.728643·262.255 = 171.981; vRd.ls = 0.9·262.255 = 236.029.
// Ft: μ = 0.014/(0.0915²·17) = 0.098364, ω = 0.103746, F_M = 0.103746·17·91.5 = 161.377;
// Ft.Ed = 161.377 + 50·0.0915/0.08235 = 216.932 against r_h F = 191.090: 1.13524.
TEST(IndependentCheck, SlabWithoutShearReinforcementShiftsByD) {
  const Result r = Check(SlabSlabD());
  EXPECT_NEAR(r.d, 0.0915, 1e-9);
  EXPECT_NEAR(r.z, 0.08235, 1e-9);
  EXPECT_NEAR(r.F, 262.255, 0.005);
  EXPECT_NEAR(r.rh, 0.728643, 1e-5);
  EXPECT_NEAR(r.rls, 1.0, 1e-12);
  EXPECT_NEAR(r.vRdc, 53.310, 0.005);
  EXPECT_NEAR(r.vRdh, 171.981, 0.005);
  EXPECT_NEAR(r.vRdls, 236.029, 0.005);
  EXPECT_NEAR(r.vRd, 53.310, 0.005);
  ASSERT_EQ(r.parts.size(), 1u);
  EXPECT_NEAR(r.parts[0].FtEd, 216.932, 0.005);
  EXPECT_NEAR(r.parts[0].FtRd, 191.090, 0.005);
  EXPECT_NEAR(r.shear, 50.0 / 53.310, 1e-4);
  EXPECT_NEAR(r.utilisation, 1.13524, 1e-4);
}

// The same joint with bars laid, Ø8 at 0.15 along and 0.20 across, four of them (0.6 m from the
// start), on a line falling from 50 to 10 kN/m over 2 m.
// Reinforced part: a_l = z cot θ / 2 = z/2: vRd.h = 2·0.728643·262.255 = 382.180;
// vRd,s = 5.026548e-5/(0.15·0.2)·434.783·0.08235·1000 = 59.991; 0.3 vRd,max = 0.3·0.75·17·
// 0.08235·0.5·1000 = 157.494: vRd = 59.991, 50/59.991 = 0.83346; Ft.Ed = 161.377 + 50/2 =
// 186.377: 186.377/191.090 = 0.97533.
// Beyond the bars (from 0.6 m) the member is unreinforced: vEd = 50 − 40·0.3 = 38 with a_l = d:
// 38/53.310 = 0.71281; Ft.Ed = 161.377 + 38·0.0915/0.08235 = 203.599: 1.06546, which governs.
TEST(IndependentCheck, ReinforcementOverPartOfTheLineLeavesTheRestUnreinforced) {
  Design j = SlabSlabD();
  j.kind = ShearKind::kBars;
  j.line = {{0.0, 50.0}, {2.0, 10.0}};
  j.laid = {4, 0.008, 0.15, 0.2};
  const Result r = Check(j);
  ASSERT_EQ(r.parts.size(), 2u);
  const independent::PartCheck& laid = r.parts[0];
  EXPECT_TRUE(laid.reinforced);
  EXPECT_NEAR(laid.al, 0.08235 / 2.0, 1e-12);
  EXPECT_NEAR(laid.vRdh, 382.180, 0.005);
  EXPECT_NEAR(laid.vRdSection, 59.991, 0.005);
  EXPECT_NEAR(laid.shear, 0.83346, 1e-4);
  EXPECT_NEAR(laid.tension, 0.97533, 1e-4);
  const independent::PartCheck& rest = r.parts[1];
  EXPECT_FALSE(rest.reinforced);
  EXPECT_NEAR(rest.vEd, 38.0, 1e-9);
  EXPECT_NEAR(rest.shear, 0.71281, 1e-4);
  EXPECT_NEAR(rest.tension, 1.06546, 1e-4);
  EXPECT_NEAR(r.utilisation, 1.06546, 1e-4);
}

// Wall–wall b, the two rows of the model's hand-worked lap case: C20/25, B2 0.35, covers 0.06,
// T23 110-08-15 (B 0.11, b 0.085, t 0.03, Ø8 at 0.15), h 0.2. Rows w = 0.35 − 2·0.055 = 0.24,
// gap a2 = 0.02, w2 = 0.22, bi = w2 − a2 = 0.2; fctd = 0.876799: over the rows (indented, c 0.5,
// μ 0.9) vRdi.1 = (0.4384 + ρ1 r 347.826·1.2·0.9)·bi with ρ1 = 2·3.351032e-4/0.2, a steel term
// of 1.258779 r; beside them (smooth, c 0.2, μ 0.6) over w2 + 2·0.055 = 0.33 m.
// l0 = 0.002·347.826/2.32094 = 0.299729, l0,min 0.2. ls 0.15 laps nothing: the cohesion alone,
// max(0.4384·200 = 87.680, 0.175360·330 = 57.869) = 87.680; ls 0.2 laps 0.667270:
// (0.4384 + 1.258779·0.667270)·200 = 255.671.
TEST(IndependentCheck, WallWallBLapsNothingBelowL0Min) {
  for (const auto& [ls, vRdls] : {std::pair{0.15, 87.680}, std::pair{0.2, 255.671}}) {
    SCOPED_TRACE(ls);
    Design j;
    j.system = System::kWallWallB;
    j.B1 = 0.3;
    j.B2 = 0.35;
    j.cv1 = 0.035;
    j.cv2 = j.cv3 = 0.06;
    j.element = {23, 0.11, 0.03, 0.15, 0.008, 0.085, 0.2, 0.5, ls, 0.0, 0.0};
    j.line = {{0.0, 50.0}, {2.0, 50.0}};
    EXPECT_NEAR(Check(j).vRdls, vRdls, 0.005);
  }
}

// The corbel, C30/37, B1 = B2 = 0.3, covers 40 mm, box T39 of type 45 (B 0.135, b 0.11, t 0.03,
// Ø12 at 0.15), hook v 0.46; lc 0.35, ac 0.2, al 0.1, at 0.01, cvr 0.035.
// d = 0.135 − 0.0125 − 0.006 = 0.1165, z = 0.10485; ν = max(0.5, 0.7 − 30/200) = 0.55;
// 0.3 vRd,max = 0.55·0.15·0.10485·17·1000 = 147.052, vRd,max = 490.174; F = 262.255.
// vRd.h: the length in the corbel 0.35 − 0.2 + 0.05 − 0.035 = 0.165 ≥ lbd = 0.7·(2/3)·0.343104
// = 0.160115 (lb,min = max(0.3·0.7·0.003·434.783/3.04129, 10 ds) = 0.12): r = 1, 262.255.
// The box centred: p2 = (0.3 − 0.135)/2 = 0.0825, aH = 0.006 + 0.0825 + 0.0125 + 0.01 = 0.111.
// The tie Z = v ac / z0 + 0.2 v (aH + z0) / z0 with z0 = d (1 − 0.4 v / vRd,max) reaches
// min(vRd.h, vRd.ls, F) at v = 113.889 (the fixed-point iteration gives 113.889 too).
// With the slab left the loops lap over h − t in the wall: h 0.25 laps 0.22/0.343104 =
// 0.641206 (vRd.ls = 168.159, v = 75.333); h 0.2 laps 0.17, shorter than l0,min 0.2: no lap,
// no tie, vRd = 0.
TEST(IndependentCheck, CorbelTieAndALapBelowL0Min) {
  struct Case {
    bool slabLeft;
    double h, vRdls, vRd;
  };
  for (const Case& c : {Case{false, 0.5, 262.255, 113.889}, Case{true, 0.25, 168.159, 75.333}, Case{true, 0.2, 0.0, 0.0}}) {
    SCOPED_TRACE(c.h);
    Design j;
    j.system = System::kCorbel;
    j.fck = 30.0;
    j.B1 = j.B2 = 0.3;
    j.cv1 = j.cv2 = j.cv3 = 0.04;
    j.slabLeft = c.slabLeft;
    j.element = {45, 0.135, 0.03, 0.15, 0.012, 0.11, c.h, 0.5, 0.46, 0.46, 0.1};
    j.lc = 0.35;
    j.ac = 0.2;
    j.al = 0.1;
    j.at = 0.01;
    j.cvr = 0.035;
    j.line = {{0.0, 50.0}, {2.0, 50.0}};
    const Result r = Check(j);
    EXPECT_NEAR(r.vRdh, 262.255, 0.005);
    EXPECT_NEAR(r.vRdls, c.vRdls, 0.005);
    EXPECT_NEAR(r.vRd, c.vRd, 0.005);
  }
}
