// Designs drawn at random (a fixed seed), typed as the engineer types them: the materials, the
// options (the slab on either side), the system page's values (EditJointValue), the shear
// page's kind, asw and line (EditDesignInputs, EditShearValue with the page's stores), the
// element type, bar diameter and spacing picked in the combos and the element chosen by the
// program for them (PickElement), in one design of two the element's h, ls and v typed too.
// Each design whose element fits is judged as typed; again after the engineer typed vEd at 90
// to 100 % of the resistance the program gives it (the element chosen as the page shows it);
// in the systems that take a moment, again on a ladder of moments; and again after the design
// was saved and read back from its file. The program's verdict (JudgeElement) is compared
// with a calculation written from the clauses alone (IndependentCheck): no design that the
// program passes may fail that calculation. Designs where the program is the more
// conservative are counted and reported, not failed.
//
// The loads reach where the clauses' conditions decide: tension across the joint up to the
// page's least normal force nx.Ed.min (typed beyond it too, the page holding it to the
// limit), a given asw below and above the minimum shear reinforcement, the slab on either
// side of the wall, lines by points that the reinforcement covers in part.
//
// Systems: wall–wall a and b, wall–slab c and e, slab–slab d and f, each with no shear kind, a
// kind chosen with a load the concrete carries, bars, QSR elements, a given asw below and
// above the minimum, the maximum resistance, and a line by points that the reinforcement
// covers in part, of either sign; every concrete class of the material file, B500A and B500B.
// The corbel is not judged: the check has no strut-and-tie model of its own.
//
// A fault is classed by the first of the clauses' conditions that, left out alone, lets the
// design pass (tension with shear, minimum asw, bond by position, cohesion under tension, the
// designed kind laying too little, in a wall–wall joint in line the joint face no wider than
// the thinner wall, a length below lb,min or l0,min, α5 in the slab beyond the wall), or by the conditions that each lower its utilisation ("several together"), else
// "others".
//
// Run it alone with
//   build/bin/montak_document_tests --gtest_filter='DesignSweep.*:IndependentCheck.*'
// It prints the number of designs and judgements, the faults by class (two of each in full:
// the inputs, the program's quotients and resistances, the check's parts) and the designs the
// program judges more conservatively.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "WarningCapture.h"
#include "IndependentCheck.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/ElementVerdict.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointInputs.h"
#include "model/JointSystems.h"
#include "model/Material.h"
#include "RequiredJoint.h"

namespace {

// The program passes a utilisation below 1.0001. A design counts as a fault where the
// program passes it and the clauses give more than 1.005: half a per cent above the program's
// own limit covers what two calculations of the same rule may differ by (an exponent written
// 0.3333333, a strut angle found on a grid), while every rule that the clauses apply and the
// program does not moves a utilisation by several per cent. The same margin below 1.0 marks
// the designs that the program fails and the clauses pass.
// One reading the check and the program still take differently, and no clause settles:
// where two walls of different thickness meet in line, the check takes the joint face no
// wider than the thinner wall, the program as wide as wall 2.
const std::string kOpenReading = "wall-wall in line: the joint face as wide as the thinner wall B1";

constexpr double kMargin = 0.005;
constexpr double kProgramLimit = 1.0001;

constexpr unsigned kSeed = 20261217;
constexpr int kDesignsPerSystem = 700;
// The moments of the ladder, kNm/m, in the systems that take one.
constexpr double kMomentLadder[] = {0.5, 4.0, 15.0};

// The shear states drawn for a slab system.
enum class ShearState {
  kNone, kChosenNothingLaid, kBars, kQsr, kGivenAswBelowMin, kGivenAswAboveMin, kMaxResistance, kPartialLine
};
constexpr int kShearStateCount = 8;
const char* Name(ShearState s) {
  switch (s) {
    case ShearState::kNone: return "no shear kind";
    case ShearState::kChosenNothingLaid: return "kind chosen, small load";
    case ShearState::kBars: return "bars";
    case ShearState::kQsr: return "QSR";
    case ShearState::kGivenAswBelowMin: return "given asw below the minimum";
    case ShearState::kGivenAswAboveMin: return "given asw";
    case ShearState::kMaxResistance: return "max resistance";
    case ShearState::kPartialLine: return "partial line";
  }
  return "";
}

independent::System CheckedSystem(JointSystemCode code) {
  if (code == kWWA) return independent::System::kWallWallA;
  if (code == kWWB) return independent::System::kWallWallB;
  if (code == kSSD) return independent::System::kSlabSlabD;
  if (code == kWSE) return independent::System::kWallSlabE;
  if (code == kSSF) return independent::System::kSlabSlabF;
  if (code == kCOR) return independent::System::kCorbel;
  return independent::System::kWallSlabC;
}

independent::ShearKind CheckedKind(int kind) {
  switch (kind) {
    case kShearReinfBars: return independent::ShearKind::kBars;
    case kShearReinfGivenAsw: return independent::ShearKind::kGivenAsw;
    case kShearReinfForMaxResistance: return independent::ShearKind::kForMaxResistance;
    case kShearReinfQsr: return independent::ShearKind::kQsr;
    default: return independent::ShearKind::kNone;
  }
}

independent::Surface CheckedSurface(int surface) {
  switch (surface) {
    case 0: return independent::Surface::kVerySmooth;
    case 1: return independent::Surface::kSmooth;
    case 2: return independent::Surface::kRough;
    default: return independent::Surface::kIndented;
  }
}

// The design as the check reads it: the values the joint holds, the element's data, the
// strengths of the materials named, the line, and what the program's layout decides (the
// box's place, d, z, the box's face) and what its shear design laid.
independent::Design ReadDesign(JointSystemCode system, const CJoint& joint) {
  independent::Design d;
  d.system = CheckedSystem(system);
  d.fck = joint.GetConcrete()->Fck;
  d.fyk = joint.GetSteel()->Fyk;
  d.length = joint.GetLength();
  d.B1 = joint.B1;
  d.B2 = joint.B2;
  d.cv1 = joint.cv1;
  d.cv2 = joint.cv2;
  d.cv3 = joint.cv3;
  d.slabLeft = joint.SlabLeft;
  d.perpendicular = joint.Perp;
  d.dynamic = joint.Dynamic;
  d.nx = joint.nx;
  d.my = joint.my;
  const Montak& m = joint.Element;
  // The anchorage length the element has as laid (with its hook where the layout counts it).
  d.element = {m.MontakType, m.B, m.t, m.e, m.ds, m.b, joint.GetAvailableAnchorage(&m), m.lueist, m.vist};
  d.kind = CheckedKind(joint.ShearReinfType);
  d.asw = joint.asw;
  if (!joint.UsesShearFunction()) {
    d.line = {{0.0, joint.vz}, {joint.GetLength(), joint.vz}};
  } else {
    const Function& line = joint.ShearLine;
    for (int i = 0; i < line.GetPointCount(); ++i)
      d.line.push_back({line.GetPointX(i), line.Type == Function::kConstant ? joint.vz : line.GetPointValue(i)});
  }
  const JointShearDesign& shear = joint.Shear();
  if (joint.ShearReinfType == kShearReinfBars && shear.BarValid && shear.BarCount > 0)
    d.laid = {shear.BarCount, shear.BarDs, shear.BarS, shear.BarSQ};
  if (joint.ShearReinfType == kShearReinfQsr && shear.QsrValid && shear.QsrLineCount > 0)
    d.laid = {shear.QsrAnchorCount, shear.GetQSRS(0)->d, shear.GetQSRS(0)->s, shear.GetQSRS(0)->sQ};
  double p3 = 0.0;
  d.p2 = joint.GetElementPosition(&m, p3);
  d.p3 = p3;
  d.d = joint.GetEffectiveDepth(&m, false);
  d.z = joint.GetLeverArm(&m);
  d.surface = CheckedSurface(joint.SFType);
  return d;
}

std::string DescribeDesign(JointSystemCode system, const CJoint& joint, ShearState state) {
  const Montak& m = joint.Element;
  std::ostringstream s;
  s.precision(6);
  s << FindJointSystem(system)->key.text << " " << joint.GetConcrete()->Name << " " << joint.GetSteel()->Name << " "
    << joint.ElementName << " (type " << m.MontakType << ", B " << m.B << ", t " << m.t << ", Ø" << m.ds << "/" << m.e
    << ", b " << m.b << ", h " << m.hist << ", ls " << m.lueist << ", v " << m.vist << ")"
    << "\n    B1 " << joint.B1 << ", B2 " << joint.B2 << ", cv1 " << joint.cv1 << ", cv2 " << joint.cv2 << ", cv3 "
    << joint.cv3 << ", hA " << joint.hA << (joint.SlabLeft ? ", slab left" : "") << (joint.Perp ? ", perp" : "")
    << (joint.bCDev ? ", Δc 10 mm" : "") << ", surface " << joint.SFType << "; vEd " << joint.GetDesignShearForce()
    << ", nx " << joint.nx << ", my " << joint.my << "; " << Name(state) << ": kind " << joint.ShearReinfType;
  if (joint.ShearReinfType == kShearReinfGivenAsw) s << ", asw " << joint.asw * 1e4 << " cm²/m";
  s << ", line";
  const Function& line = joint.ShearLine;
  for (int i = 0; i < line.GetPointCount(); ++i)
    s << " (" << line.GetPointX(i) << ", " << (line.Type == Function::kConstant ? joint.vz : line.GetPointValue(i)) << ")";
  const JointShearDesign& shear = joint.Shear();
  if (joint.ShearReinfType == kShearReinfBars)
    s << "; bars " << (shear.BarValid ? "" : "invalid ") << shear.BarCount << " Ø" << shear.BarDs << " s " << shear.BarS
      << " sQ " << shear.BarSQ;
  if (joint.ShearReinfType == kShearReinfQsr)
    s << "; QSR " << (shear.QsrValid ? "" : "invalid ") << shear.QsrAnchorCount << " anchors Ø"
      << shear.GetQSRS(0)->d << " s " << shear.GetQSRS(0)->s << " sQ " << shear.GetQSRS(0)->sQ
      << ", lines " << shear.QsrLineCount;
  return s.str();
}

// The program's verdict: every quotient it shows and their names.
std::string DescribeVerdict(const CJoint& joint, const ElementVerdict& verdict) {
  std::ostringstream s;
  s.precision(5);
  s << "program: " << (verdict.Passes() ? "passes" : "fails");
  for (const ElementCheck& c : verdict.checks)
    if (c.kind != ElementCheckKind::kFit && c.kind != ElementCheckKind::kGeometry) s << ", " << c.name << " " << c.ratio;
  const Montak* m = &joint.Element;
  s << "; vRd = " << joint.GetGoverningResistance(m, 1, 0) << ", vRd.h = " << joint.GetAnchorageResistance(m)
    << ", vRd.ls = " << joint.GetLapResistance(m) << ", vRd,c = " << joint.GetVRdc(m);
  return s.str();
}

// The largest quotient the program shows.
double ProgramUtilisation(const ElementVerdict& verdict) {
  double u = 0.0;
  for (const ElementCheck& c : verdict.checks)
    if (c.kind != ElementCheckKind::kFit && c.kind != ElementCheckKind::kGeometry) u = std::max(u, c.ratio);
  return u;
}

// Wall–wall: the reading of the interface that governs (the boxes' faces or the whole face).
const char* Governing(const independent::Result& r) {
  return r.interfaces.size() == 2 && r.interfaces[1].vRdi > r.interfaces[0].vRdi ? "the whole face governs"
                                                                                    : "the boxes' faces govern";
}

// The class of a design the program passes and the clauses fail: the first of the clauses'
// conditions that, left out alone, lets the design pass; "others" where none does.
std::string FaultClass(const independent::Design& design, const independent::Result& r) {
  using independent::ShearKind;
  using independent::System;
  const bool wall = design.system == System::kWallWallA || design.system == System::kWallWallB;
  const auto passesWith = [&](auto change) {
    independent::Design what = design;
    change(what);
    return independent::Check(what).utilisation <= 1.0 + kMargin;
  };
  if (design.nx < 0.0 && passesWith([](independent::Design& d) { d.nx = 0.0; }))
    return wall ? "cohesion under tension" : "tension with shear";
  if (passesWith([](independent::Design& d) { d.withoutShearMinimum = true; })) return "minimum asw";
  if (passesWith([](independent::Design& d) { d.bondAlwaysGood = true; })) return "bond by position";
  const bool chosen = design.kind == ShearKind::kBars || design.kind == ShearKind::kQsr;
  if (chosen && std::any_of(r.parts.begin(), r.parts.end(), [](const auto& p) { return !p.reinforced; }) &&
      passesWith([&](independent::Design& d) {
        d.kind = ShearKind::kGivenAsw;
        d.asw = r.aswMin;
      }))
    return "designed kind lays too little";
  if (wall && !design.perpendicular && design.B1 < design.B2 &&
      passesWith([](independent::Design& d) { d.faceAcrossMember2 = true; }))
    return kOpenReading;
  if (passesWith([](independent::Design& d) { d.withoutLeastLengths = true; })) return "others: a length below lb,min / l0,min";
  if (design.slabLeft && passesWith([](independent::Design& d) { d.pressedInSlab = true; }))
    return "others: α5 = 2/3 in the slab beyond the wall (c)";
  if (design.my != 0.0 && passesWith([](independent::Design& d) { d.my = 0.0; })) return "others: moment with shear";
  // Several conditions together: those that, left out, lower the utilisation.
  std::string several;
  const auto lowers = [&](const char* name, auto change) {
    independent::Design what = design;
    change(what);
    if (independent::Check(what).utilisation < r.utilisation * 0.99) several += several.empty() ? name : std::string(" + ") + name;
  };
  lowers("tension", [](independent::Design& d) { d.nx = std::max(d.nx, 0.0); });
  lowers("minimum asw", [](independent::Design& d) { d.withoutShearMinimum = true; });
  lowers("bond", [](independent::Design& d) { d.bondAlwaysGood = true; });
  lowers("least lengths", [](independent::Design& d) { d.withoutLeastLengths = true; });
  lowers("α5", [](independent::Design& d) { d.pressedInSlab = true; });
  lowers("moment", [](independent::Design& d) { d.my = 0.0; });
  lowers("face width", [](independent::Design& d) { d.faceAcrossMember2 = true; });
  if (several.find(" + ") != std::string::npos) return "several together: " + several;
  if (wall) return std::string("others: wall-wall interface, ") + Governing(r);
  const independent::PartCheck* worst = &r.parts.front();
  for (const independent::PartCheck& p : r.parts)
    if (std::max(p.shear, p.tension) > std::max(worst->shear, worst->tension)) worst = &p;
  if (worst->tension >= worst->shear)
    return std::string("others: bar force, ") + (worst->reinforced ? "reinforced" : "a_l = d");
  return std::string("others: shear section, ") + (worst->reinforced ? "reinforced" : "vRd,c");
}

// Why the clauses pass a design the program fails, by the check's governing part.
std::string ConservativeClass(const independent::Result& r) {
  if (r.parts.empty()) return "others";
  const independent::PartCheck* worst = &r.parts.front();
  for (const independent::PartCheck& p : r.parts)
    if (std::max(p.shear, p.tension) > std::max(worst->shear, worst->tension)) worst = &p;
  if (!r.interfaces.empty()) return std::string("interface, ") + Governing(r);
  if (worst->reinforced && worst->vRd == worst->vRdc && worst->vRdReinforced < worst->vRdc)
    return "vRd,c carries where the program takes the reinforcement alone";
  if (worst->reinforced && worst->cotTheta > 1.0 + 1e-9) return "a flatter admissible strut (cot θ > 1)";
  return std::string("others, ") + (worst->reinforced ? "reinforced" : "unreinforced");
}

class DesignSweep : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
};

}  // namespace

TEST_F(DesignSweep, NoDesignPassesThatTheClausesFail) {
  const auto started = std::chrono::steady_clock::now();
  std::mt19937 random(kSeed);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](std::size_t n) {
    return n > 0 ? std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random) : 0;
  };
  std::vector<std::string> concretes;
  for (int i = 0; i < theApp().ConcreteList.GetCount(); ++i) concretes.push_back(theApp().ConcreteList[i]->Name);
  ASSERT_FALSE(concretes.empty());

  WarningCapture quiet;  // the notes on elements replaced and values held as they are typed
  int designs = 0, judged = 0, notFitting = 0, unloaded = 0, notJudged = 0, faults = 0, conservative = 0, agree = 0;
  int openReadings = 0;
  std::string openText;
  int designsWithFaults = 0, lastFaultyDesign = -1, readBack = 0;
  double worst = 0.0;
  std::string worstText;
  std::map<std::string, int> unfit, faultClasses, conservativeClasses, statesJudged, roadsJudged;
  std::map<std::string, double> worstOfClass;
  std::map<std::string, int> faultsBySystem, nothingCarries;
  std::string faultText, conservativeText;

  // Judges the joint as it stands against the clauses; false where the element does not fit
  // or the joint carries no load.
  const auto judge = [&](JointSystemCode system, const CJoint& joint, ShearState state, const std::string& road) {
    const ElementVerdict verdict = JudgeElement(joint, joint.Element);
    if (!verdict.Fits()) {
      ++notFitting;
      ++unfit[std::string(FindJointSystem(system)->key.text) + ": " + verdict.checks.front().name];
      return false;
    }
    if (joint.GetDesignShearForce() <= 1e-5) {
      ++unloaded;
      return false;
    }
    const independent::Design design = ReadDesign(system, joint);
    const independent::Result mine = independent::Check(design);
    if (!mine.judged) {
      ++notJudged;
      return true;
    }
    ++judged;
    ++statesJudged[std::string(FindJointSystem(system)->key.text) + ", " + Name(state)];
    ++roadsJudged[road];
    const std::string where = "#" + std::to_string(designs) + " " + road + ": " + DescribeDesign(system, joint, state) +
                              "\n  " + DescribeVerdict(joint, verdict) + "\n  " + mine.Describe() + "\n";
    const bool programPasses = verdict.Passes() && ProgramUtilisation(verdict) < kProgramLimit;
    const bool clausesFail = programPasses && mine.utilisation > 1.0 + kMargin;
    const std::string kind = clausesFail ? FaultClass(design, mine) : std::string();
    if (clausesFail && kind == kOpenReading) {
      // Walls of different thickness in line: the program takes the joint face as wide as
      // wall 2, the check as the thinner wall. Counted and shown until the program decides.
      if (++openReadings <= 2) openText += where;
    } else if (clausesFail) {
      ++faults;
      if (lastFaultyDesign != designs) ++designsWithFaults;
      lastFaultyDesign = designs;
      ++faultsBySystem[kind + " / " + FindJointSystem(system)->key.text];
      if (std::isfinite(mine.utilisation)) {
        double& w = worstOfClass[kind];
        w = std::max(w, mine.utilisation);
      } else {
        ++nothingCarries[kind];
      }
      if (mine.utilisation > worst) {
        worst = mine.utilisation;
        worstText = where;
      }
      if (++faultClasses[kind] <= 2) faultText += "[" + kind + "] " + where;
    } else if (!verdict.Passes() && mine.utilisation < 1.0 - kMargin) {
      ++conservative;
      const std::string kind = std::string(FindJointSystem(system)->key.text) + ", " + ConservativeClass(mine);
      if (++conservativeClasses[kind] <= 1) conservativeText += where;
    } else {
      ++agree;
    }
    return true;
  };

  for (const JointSystemCode system : {kWWA, kWWB, kWSC, kSSD, kWSE, kSSF}) {
    const bool wall = system == kWWA || system == kWWB;
    for (int n = 0; n < kDesignsPerSystem; ++n, ++designs) {
      // Each design draws from its own seed, so that it is typed alike whatever the program made
      // of the designs before it.
      random.seed(kSeed + static_cast<unsigned>(designs));
      auto doc = std::make_unique<CMONTAKDoc>(&host);
      ASSERT_TRUE(doc->OnNewDocument());
      doc->SelectJointSystem(system, SystemSelection::kView);
      CJoint& joint = SelectedJoint(*doc);

      // The materials and the options of the page; the slab on either side of the wall.
      doc->EditMaterial(false, concretes[pick(concretes.size())], nullptr);
      doc->EditMaterial(true, pick(2) == 0 ? "B500A" : "B500B", nullptr);
      if (pick(4) == 0) doc->EditJointOption(kOptionCDev, true, nullptr);
      if ((system == kWSC || system == kWSE) && pick(2) == 0) doc->EditJointOption(kOptionSlabLeft, true, nullptr);
      if (wall && pick(2) == 0) doc->EditJointOption(kOptionPerp, true, nullptr);

      // The shear state (the wall–wall joints have none).
      const ShearState state = wall ? ShearState::kNone : static_cast<ShearState>(pick(kShearStateCount));
      // The normal force: none, compression, tension within the page, or tension typed beyond
      // the page's least (held to nx.Ed.min).
      const int nxSign = pick(4);
      // The values of the system page, within their limits; the loads by the state.
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValue value = static_cast<PageValue>(v);
        if (!HasPageValue(joint, value)) continue;
        double lo = 0.0, hi = 0.0;
        double typed = 0.0;
        if (value == kValueVEd) {
          typed = state == ShearState::kChosenNothingLaid ? uniform(5.0, 60.0) : uniform(5.0, 250.0);
        } else if (value == kValueNx) {
          if (nxSign == 1) typed = uniform(1.0, 300.0);
          if (nxSign == 2) typed = -uniform(1.0, 80.0);
          if (nxSign == 3) typed = -uniform(80.0, 400.0);
          if (nxSign != 3 && PageValueLimits(joint, value, lo, hi)) typed = std::clamp(typed, lo, hi);
        } else if (value == kValueMy) {
          typed = pick(3) == 0 ? uniform(1.0, 30.0) : 0.0;
        } else {
          if (!PageValueLimits(joint, value, lo, hi)) continue;
          // A wall that takes the element's anchorage (at least 220 mm) where member 1 is one
          if (value == kValueB1) lo = std::max(lo, std::min(220.0, hi));
          // Joints of 0.6 to 5 m, members up to 500 mm
          if (value == kValueLength) hi = std::min(hi, 5.0);
          if (value == kValueB2) hi = std::min(hi, 500.0);
          typed = uniform(lo, hi);
        }
        if (RowOf(value).mm) typed = std::round(typed);
        doc->EditJointValue(value, typed, ReadPageValue(joint, value));
      }

      // The shear page: the kind, asw (below or above the minimum), the line.
      if (!wall) {
        int kind = kShearReinfNone;
        switch (state) {
          case ShearState::kNone: kind = kShearReinfNone; break;
          case ShearState::kChosenNothingLaid:
          case ShearState::kPartialLine: kind = pick(2) == 0 ? kShearReinfBars : kShearReinfQsr; break;
          case ShearState::kBars: kind = kShearReinfBars; break;
          case ShearState::kQsr: kind = kShearReinfQsr; break;
          case ShearState::kGivenAswBelowMin:
          case ShearState::kGivenAswAboveMin: kind = kShearReinfGivenAsw; break;
          case ShearState::kMaxResistance: kind = kShearReinfForMaxResistance; break;
        }
        doc->EditDesignInputs([&](CJoint* j, ProjectDesign&) { return j && SetShearKind(*j, kind); });
        // ρw,min of the concrete in cm²/m (per metre of joint and metre of span)
        const double aswMin = independent::MinShearRatio(joint.GetConcrete()->Fck, joint.GetSteel()->Fyk) * 1e4;
        for (const ShearPageValueRow& row : ShearPageValueRows()) {
          if (std::string(row.name) == "asw" && state == ShearState::kGivenAswBelowMin)
            doc->EditShearValue(row, std::max(0.1, std::round(uniform(0.5, 0.98) * aswMin * 100.0) / 100.0));
          if (std::string(row.name) == "asw" && state == ShearState::kGivenAswAboveMin)
            doc->EditShearValue(row, std::round(uniform(1.0, 3.0) * aswMin * 100.0) / 100.0);
          if (std::string(row.name) == "l") doc->EditShearValue(row, std::round(uniform(0.2, 3.0) * 50.0) / 50.0);
        }
        if (state == ShearState::kPartialLine || pick(4) == 0) {
          // A line by points falling from vEd to a small load over part of the joint, in one of
          // three of negative loads; in the other states one line of four.
          const double vEd = joint.vz * (pick(3) == 0 ? -1.0 : 1.0);
          const double to = uniform(0.5, 3.0);
          const double end = uniform(0.0, 0.3) * vEd;
          doc->EditDesignInputs([&](CJoint* j, ProjectDesign&) {
            if (!j) return false;
            SetLineMode(j->ShearLine, kLineByPoints, vEd);
            return ChangeLinePoint(j->ShearLine, 1, 1, to, end);
          });
        }
      }

      // The program's own element choice: the type, bar diameter and spacing picked in the
      // page's combos, the element chosen for them.
      const int typeIndex = pick(GetElementTypeList(system, joint).keys.size());
      const int dsIndex = pick(GetDiameterEntries().size()), eIndex = pick(GetSpacingEntries().size());
      const ElementChooser choose = [=](const CJoint& j) {
        return GetElementChoiceInput(system, j, typeIndex, dsIndex, eIndex, false, true);
      };
      doc->PickElement(ElementPick::kBars, typeIndex, dsIndex, eIndex, choose);
      // In one design of two the engineer types the element's h, ls and v (mm, held to the
      // element's bounds), the element kept.
      if (pick(2) == 0) {
        for (const ElementLength which : {ElementLength::kAnchorage, ElementLength::kLap, ElementLength::kHook}) {
          const LengthLimits limits = GetElementLengthLimits(joint, which);
          const double share = uniform(0.0, 1.0);
          // In the wall–wall joints one lap of four is as short as the element allows.
          const double at = wall && which == ElementLength::kLap && pick(4) == 0 ? 0.0 : share;
          if (limits.hi > limits.lo)
            doc->EditElementLength(which, LengthFromEdit((limits.lo + at * (limits.hi - limits.lo)) * 1000.0, limits), nullptr);
        }
      }

      // As typed; then loaded by the engineer to 90 to 100 % of what the program says it
      // carries (vEd typed again, the element chosen as the page shows it): there a rule the
      // program misses shows as a fault wherever it matters.
      const double loadShare = uniform(0.9, 1.0);
      if (!judge(system, joint, state, "typed")) continue;
      const double vRd = joint.GetGoverningResistance(&joint.Element, 1, 0);
      if (vRd > 1.0) {
        doc->EditJointValue(kValueVEd, vRd * loadShare, ReadPageValue(joint, kValueVEd), doc->ChooserAsShown());
        if (!judge(system, joint, state, "loaded")) continue;
      }
      // A ladder of moments, each typed on the page (the element chosen again where the page
      // does so).
      if (FindJointSystem(system)->takesMoment && HasPageValue(joint, kValueMy) && pick(2) == 0) {
        for (const double my : kMomentLadder) {
          doc->EditJointValue(kValueMy, my, ReadPageValue(joint, kValueMy));
          if (!judge(system, joint, state, "moment ladder")) break;
        }
      }
      // Saved and read back: the design as its file gives it, judged again. In one design of
      // three the file holds a tension across the joint that the page would not take (a file
      // written elsewhere); the reader holds it to what the joint takes.
      if (HasPageValue(joint, kValueNx) && pick(3) == 0) joint.nx = -uniform(20.0, 400.0);
      const std::string path = Path("sweep.mtk");
      ASSERT_TRUE(doc->OnSaveDocument(path));
      auto back = std::make_unique<CMONTAKDoc>(&host);
      ASSERT_TRUE(back->OnOpenDocument(path));
      ++readBack;
      judge(system, SelectedJoint(*back), state, "read back");
    }
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::ostringstream summary;
  summary << designs << " designs typed (" << readBack << " saved and read back), " << judged << " judgements ("
          << notFitting << " times the element does not fit, " << unloaded << " without load, " << notJudged
          << " not judged by the check) in " << seconds << " s: " << agree << " agree, " << faults
          << " pass in the program and fail by the clauses (in " << designsWithFaults << " designs, worst " << worst
          << "), " << conservative << " fail in the program and pass by the clauses (false ✘).\n";
  summary << "Judged by system and shear state:\n";
  for (const auto& [k, count] : statesJudged) summary << "  " << count << "  " << k << "\n";
  summary << "Judged by road:\n";
  for (const auto& [k, count] : roadsJudged) summary << "  " << count << "  " << k << "\n";
  summary << "Not fitting:\n";
  for (const auto& [k, count] : unfit) summary << "  " << count << "  " << k << "\n";
  summary << "Faults by class (count, worst):\n";
  for (const auto& [k, count] : faultClasses)
    summary << "  " << count << "  " << k << ", worst " << worstOfClass[k] << ", " << nothingCarries[k]
            << " where nothing carries\n";
  summary << "Faults by class and system:\n";
  for (const auto& [k, count] : faultsBySystem) summary << "  " << count << "  " << k << "\n";
  summary << "False ✘ (the program fails, the clauses pass; reported, not failed), by system and why:\n";
  for (const auto& [k, count] : conservativeClasses) summary << "  " << count << "  " << k << "\n";
  summary << "Open reading (the program passes, the clauses fail, not counted as faults): " << openReadings << " "
          << kOpenReading << "\n" << openText;
  std::printf("%s", summary.str().c_str());
  if (!conservativeText.empty()) std::printf("The first false ✘ of each kind:\n%s", conservativeText.c_str());
  if (!worstText.empty()) std::printf("The worst fault:\n%s", worstText.c_str());

  // Enough of every state and system judged to mean something.
  EXPECT_GT(judged, designs / 2);
  EXPECT_EQ(faults, 0) << "designs the program passes and the clauses fail (the first two of each class):\n" << faultText;
}

// The designs of five findings on the program's verdicts, typed through the page as the
// engineer typed them (the other values the page's defaults; the loads typed last, the
// element held): the program's verdict must agree with the clauses on each. Each passes in
// the program and fails by the clauses until the program is mended: the tension across the
// joint with the shear's bar force (d: F_E = 60 / 2 + 191.09 against 191.09, 1.157; e:
// 150 / 2 + 120 against 131.03 at the least shift, 1.488), a given asw below the minimum (f:
// 66 · d / z against 69.935, 1.154), the bond of the slab the bars lie in (e with the slab on
// both sides: lb,min in poor bond 0.1967 > h 0.167) and no cohesion under tension (b: the lap
// 0.15 below l0,min 0.21 carries nothing, c = 0).
TEST_F(DesignSweep, TheFindingsAsTyped) {
  struct Finding {
    const char* name;
    JointSystemCode system;
    const char* concrete;
    double B2;  // mm
    const char* type;
    double ds, e;  // mm
    double h, ls;  // mm typed, 0: as chosen
    int kind;
    double asw;  // cm²/m
    bool slabLeft;
    double nx, vEd;
    bool clausesPass;
  };
  const Finding findings[] = {
      {"slab-slab d, tension with shear", kSSD, "C30/37", 250, "T26", 12, 150, 250, 0, kShearReinfBars, 0, false, -300,
       60, false},
      {"wall-slab e, tension with the truss", kWSE, "C30/37", 250, "T11", 12, 150, 120, 0, kShearReinfQsr, 0, false,
       -120, 150, false},
      {"slab-slab f, given asw below the minimum", kSSF, "C45/55", 404, "T23", 8, 250, 253, 0, kShearReinfGivenAsw, 5.82,
       false, 0, 66, false},
      {"wall-slab e, slab on both sides, poor bond", kWSE, "C20/25", 338, "T24", 14, 150, 167, 0, kShearReinfNone, 0,
       true, 0, 81.8, false},
      // The page holds the typed tension at nx.Ed.min, here 0 (a lap below l0,min takes no
      // tension across the joint), and says so: the joint judged carries no tension and passes
      // by both (the file road with the tension is the model's and the report's case).
      {"wall-wall b, no cohesion under tension", kWWB, "C45/55", 347, "T23", 14, 250, 0, 150, kShearReinfNone, 0, false,
       -16.1, 65.3, true},
  };
  WarningCapture quiet;
  const auto indexOf = [](const std::vector<std::string>& entries, double value) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (std::fabs(std::atof(entries[i].c_str()) - value) < 1e-9) return static_cast<int>(i);
    return -1;
  };
  for (const Finding& f : findings) {
    SCOPED_TRACE(f.name);
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SelectJointSystem(f.system, SystemSelection::kView);
    CJoint& joint = SelectedJoint(*doc);
    doc->EditMaterial(false, f.concrete, nullptr);
    doc->EditMaterial(true, "B500B", nullptr);
    if (f.slabLeft) doc->EditJointOption(kOptionSlabLeft, true, nullptr);
    doc->EditJointValue(kValueB2, f.B2, ReadPageValue(joint, kValueB2));
    doc->EditDesignInputs([&](CJoint* j, ProjectDesign&) { return j && SetShearKind(*j, f.kind); });
    if (f.kind == kShearReinfGivenAsw)
      for (const ShearPageValueRow& row : ShearPageValueRows())
        if (std::string(row.name) == "asw") doc->EditShearValue(row, f.asw);
    const std::vector<std::string> types = GetElementTypeList(f.system, joint).keys;
    const auto type = std::find(types.begin(), types.end(), std::string(f.type));
    ASSERT_NE(type, types.end());
    const int typeIndex = static_cast<int>(type - types.begin());
    const int dsIndex = indexOf(GetDiameterEntries(), f.ds), eIndex = indexOf(GetSpacingEntries(), f.e);
    ASSERT_GE(dsIndex, 0);
    ASSERT_GE(eIndex, 0);
    const JointSystemCode system = f.system;
    const ElementChooser choose = [=](const CJoint& j) {
      return GetElementChoiceInput(system, j, typeIndex, dsIndex, eIndex, false, true);
    };
    doc->PickElement(ElementPick::kBars, typeIndex, dsIndex, eIndex, choose);
    if (f.h > 0.0) {
      const LengthLimits limits = GetElementLengthLimits(joint, ElementLength::kAnchorage);
      doc->EditElementLength(ElementLength::kAnchorage, LengthFromEdit(f.h, limits), nullptr);
    }
    if (f.ls > 0.0) {
      const LengthLimits limits = GetElementLengthLimits(joint, ElementLength::kLap);
      doc->EditElementLength(ElementLength::kLap, LengthFromEdit(f.ls, limits), nullptr);
    }
    // The loads last, the element held (the page's least nx is that of the element chosen).
    if (f.nx != 0.0) doc->EditJointValue(kValueNx, f.nx, ReadPageValue(joint, kValueNx));
    doc->EditJointValue(kValueVEd, f.vEd, ReadPageValue(joint, kValueVEd));
    const ElementVerdict verdict = JudgeElement(joint, joint.Element);
    if (!verdict.Fits()) {
      // The page no longer takes the element for the bars picked: the program does not pass
      // the design, as the clauses.
      EXPECT_FALSE(f.clausesPass) << joint.ElementName << " does not fit: " << verdict.checks.front().name;
      continue;
    }
    const independent::Result mine = independent::Check(ReadDesign(f.system, joint));
    const std::string where = DescribeDesign(f.system, joint, ShearState::kNone) + "\n  " +
                              DescribeVerdict(joint, verdict) + "\n  " + mine.Describe();
    EXPECT_EQ(mine.utilisation <= 1.0, f.clausesPass) << where;
    EXPECT_EQ(verdict.Passes(), f.clausesPass) << where;
  }
}
