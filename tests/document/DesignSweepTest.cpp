// Designs drawn at random (a fixed seed), typed as the engineer types them: the materials, the
// options, the system page's values (EditJointValue), the shear page's kind, asw and line
// (EditDesignInputs, EditShearValue with the page's stores), the element type, bar diameter and
// spacing picked in the combos and the element chosen by the program for them (PickElement),
// in one design of two the element's h, ls and v typed too. Each design whose element fits is
// judged as typed, and again after the engineer typed vEd at 90 to 100 % of the resistance the
// program gives it (the element chosen as the page shows it). The program's verdict
// (JudgeElement) is compared with a calculation written from the clauses alone
// (IndependentCheck): no design that the program passes may fail that calculation. Designs
// where the program is the more conservative are counted and reported, not failed.
//
// Systems: wall–wall a and b, wall–slab c and e, slab–slab d and f (each with no shear kind, a
// kind chosen with a load the concrete carries, bars, QSR elements, a given asw, the maximum
// resistance, and a line by points that the reinforcement covers in part, of either sign),
// and the corbel; every concrete class of the material file, B500A and B500B, normal forces
// of both signs, moments in d, e and f.
//
// Run it alone with
//   build/bin/montak_document_tests --gtest_filter='DesignSweep.*:IndependentCheck.*'
// It prints the number of designs and judgements, the faults by what governs them (two of each
// kind in full: the inputs, the program's quotients and resistances, the check's parts), the
// designs the program judges more conservatively, and where a part that both calculations share
// differs.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// The program passes a utilisation below 1.0001. A design counts as a fault where the
// program passes it and the clauses give more than 1.005: half a per cent above the program's
// own limit covers what the two calculations may differ by without a different rule (the
// program's exponent 0.3333333 for ⅓, its strut-and-tie iteration stopping at 0.001 kN/m
// where the check solves the tie exactly, the last digits of π), while every rule that the
// clauses apply and the program does not (a shift z/a_l of 0.9 instead of z/d, a bond or a
// minimum length missed) moves a utilisation by several per cent. The same margin below
// 1.0 marks the designs that the program fails and the clauses pass.
constexpr double kMargin = 0.005;
constexpr double kProgramLimit = 1.0001;

constexpr unsigned kSeed = 20261217;
constexpr int kDesignsPerSystem = 200;
// Corbels whose geometry, element and loads the page accepts are rarer: more are drawn.
constexpr int kCorbelDesigns = 300;

// The shear states drawn for a slab system.
enum class ShearState { kNone, kChosenNothingLaid, kBars, kQsr, kGivenAsw, kMaxResistance, kPartialLine };
const char* Name(ShearState s) {
  switch (s) {
    case ShearState::kNone: return "no shear kind";
    case ShearState::kChosenNothingLaid: return "kind chosen, small load";
    case ShearState::kBars: return "bars";
    case ShearState::kQsr: return "QSR";
    case ShearState::kGivenAsw: return "given asw";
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

// The design as the check reads it: the values typed, the element's data, the strengths of
// the materials named, the line, and what the shear design laid.
independent::Design ReadDesign(JointSystemCode system, const CJoint& joint) {
  independent::Design d;
  d.system = CheckedSystem(system);
  d.fck = joint.GetConcrete()->Fck;
  d.fyk = joint.GetSteel()->Fyk;
  d.B1 = joint.B1;
  d.B2 = joint.B2;
  d.cv1 = joint.cv1;
  d.cv2 = joint.cv2;
  d.cv3 = joint.cv3;
  d.hA = joint.hA;
  d.slabLeft = joint.SlabLeft;
  d.b4ds = joint.b4ds;
  d.coverDeviation = joint.bCDev;
  d.perpendicular = joint.Perp;
  d.nx = joint.nx;
  d.my = joint.my;
  const Montak& m = joint.Element;
  d.element = {m.MontakType, m.B, m.t, m.e, m.ds, m.b, m.hist, m.hmax, m.lueist, m.vist, m.vmin};
  d.kind = CheckedKind(joint.ShearReinfType);
  d.asw = joint.asw;
  if (!joint.UsesShearFunction()) d.line = {{0.0, joint.vz}, {joint.GetLength(), joint.vz}};
  if (d.system == independent::System::kCorbel) {
    d.lc = ReadPageValue(joint, kValueLc) * 0.001;
    d.ac = ReadPageValue(joint, kValueAc) * 0.001;
    d.al = ReadPageValue(joint, kValueAl) * 0.001;
    d.at = ReadPageValue(joint, kValueAt) * 0.001;
    d.cvr = ReadPageValue(joint, kValueCvr) * 0.001;
  } else if (joint.UsesShearFunction()) {
    // The line typed; a constant one carries the joint's vEd
    const Function& line = joint.ShearLine;
    for (int i = 0; i < line.GetPointCount(); ++i)
      d.line.push_back({line.GetPointX(i), line.Type == Function::kConstant ? joint.vz : line.GetPointValue(i)});
  }
  const JointShearDesign& shear = joint.Shear();
  if (joint.ShearReinfType == kShearReinfBars && shear.BarValid && shear.BarCount > 0)
    d.laid = {shear.BarCount, shear.BarDs, shear.BarS, shear.BarSQ};
  if (joint.ShearReinfType == kShearReinfQsr && shear.QsrValid && shear.QsrLineCount > 0)
    d.laid = {shear.QsrAnchorCount, shear.ShearElements[0].d, shear.ShearElements[0].s, shear.ShearElements[0].sQ};
  return d;
}

std::string DescribeDesign(JointSystemCode system, const CJoint& joint, ShearState state) {
  const Montak& m = joint.Element;
  std::ostringstream s;
  s.precision(6);
  s << FindJointSystem(system)->key.text << " " << joint.GetConcrete()->Name << " " << joint.ElementName
    << " (type " << m.MontakType << ", B " << m.B << ", t " << m.t << ", Ø" << m.ds << "/" << m.e << ", b " << m.b
    << ", h " << m.hist << ", ls " << m.lueist << ", v " << m.vist << ")"
    << "\n    B1 " << joint.B1 << ", B2 " << joint.B2 << ", cv1 " << joint.cv1 << ", cv2 " << joint.cv2 << ", cv3 "
    << joint.cv3 << ", hA " << joint.hA << (joint.SlabLeft ? ", slab left" : "") << (joint.b4ds ? ", 4 ds" : "")
    << (joint.bCDev ? ", Δc 10 mm" : "") << "; vEd " << joint.GetDesignShearForce() << ", nx " << joint.nx << ", my "
    << joint.my << "; " << Name(state) << ": kind " << joint.ShearReinfType;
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
      << shear.ShearElements[0].d << " s " << shear.ShearElements[0].s << " sQ " << shear.ShearElements[0].sQ
      << ", lines " << shear.QsrLineCount;
  if (system == kCOR)
    s << "; lc " << ReadPageValue(joint, kValueLc) << ", ac " << ReadPageValue(joint, kValueAc) << ", al "
      << ReadPageValue(joint, kValueAl) << ", at " << ReadPageValue(joint, kValueAt) << ", cvr "
      << ReadPageValue(joint, kValueCvr) << " mm";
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

// What governs the check's failure: the part (reinforced or not, the shift a_l it takes) and
// the resistance; a lap or an anchorage shorter than its least length (r = 0) is named as such.
std::string FaultKind(const independent::Design& design, const independent::Result& r) {
  if (design.system == independent::System::kWallWallA || design.system == independent::System::kWallWallB)
    return r.vRd == r.vRdh ? "interface, vRd.h" : r.vRd == r.vRdls ? "interface, vRd.ls" : "interface, vRdi";
  if (design.system == independent::System::kCorbel)
    return r.vRdls < 1e-9 ? "corbel: lap shorter than l0,min" : r.vRdh < 1e-9 ? "corbel: anchorage below lb,min" : "corbel";
  const independent::PartCheck* worst = &r.parts.front();
  for (const independent::PartCheck& p : r.parts)
    if (std::max(p.shear, p.tension) > std::max(worst->shear, worst->tension)) worst = &p;
  std::string kind = r.parts.size() > 1 && !worst->reinforced ? "unreinforced part of the line, " : "";
  kind += worst->reinforced ? "reinforced, " : "a_l = d, ";
  const char* shortLap = r.rls < 1e-9 ? " (lap shorter than l0,min)" : "";
  const char* shortAnchorage = r.rh < 1e-9 ? " (h shorter than its least length)" : "";
  if (worst->tension > worst->shear) return kind + "Ft.Ed" + shortLap + shortAnchorage;
  if (worst->vRd == worst->vRdh) return kind + "vRd.h" + shortAnchorage;
  if (worst->vRd == worst->vRdls) return kind + "vRd.ls" + shortLap;
  return kind + (worst->reinforced ? "vRd,s / vRd,max" : "vRd,c");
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
  std::mt19937 random(kSeed);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](std::size_t n) {
    return n > 0 ? std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random) : 0;
  };
  std::vector<std::string> concretes;
  for (int i = 0; i < theApp().ConcreteList.GetCount(); ++i) concretes.push_back(theApp().ConcreteList[i]->Name);
  ASSERT_FALSE(concretes.empty());

  struct Seen {
    int count = 0;
    std::string first;
    void Add(const std::string& where) {
      if (count++ == 0) first = where;
    }
  };
  std::map<std::string, Seen> parts;
  WarningCapture quiet;  // the notes on elements replaced as the values are typed
  int designs = 0, judged = 0, notFitting = 0, unloaded = 0, faults = 0, conservative = 0, agree = 0;
  int faultsAsTyped = 0, designsWithFaults = 0, lastFaultyDesign = -1;
  std::map<std::string, int> unfit, faultKinds, conservativeKinds, statesJudged;
  std::string faultText, conservativeText;
  for (const JointSystemCode system : {kWWA, kWWB, kWSC, kSSD, kWSE, kSSF, kCOR}) {
    const bool corbel = system == kCOR;
    const bool wall = system == kWWA || system == kWWB;
    for (int n = 0; n < (corbel ? kCorbelDesigns : kDesignsPerSystem); ++n, ++designs) {
      // Each design draws from its own seed, so that it is typed alike whatever the program made
      // of the designs before it.
      random.seed(kSeed + static_cast<unsigned>(designs));
      auto doc = std::make_unique<CMONTAKDoc>(&host);
      ASSERT_TRUE(doc->OnNewDocument());
      doc->SetSelJoint(system);
      CJoint& joint = *doc->GetSelJoint();

      // The materials and the options of the page.
      doc->EditMaterial(false, concretes[pick(concretes.size())], nullptr);
      doc->EditMaterial(true, pick(2) == 0 ? "B500A" : "B500B", nullptr);
      if (pick(4) == 0) doc->EditJointOption(kOptionCDev, true, nullptr);
      if ((system == kWSC || system == kWSE || corbel) && pick(3) == 0) doc->EditJointOption(kOptionSlabLeft, true, nullptr);
      if (corbel && pick(3) == 0) doc->EditJointOption(kOptionB4ds, true, nullptr);
      if (wall && pick(2) == 0) doc->EditJointOption(kOptionPerp, true, nullptr);

      // The shear state (the corbel and the wall–wall joints have none).
      const ShearState state = corbel || wall ? ShearState::kNone : static_cast<ShearState>(pick(7));
      // The values of the system page, within their limits; the loads by the state.
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValue value = static_cast<PageValue>(v);
        if (!HasPageValue(joint, value)) continue;
        double lo = 0.0, hi = 0.0;
        double typed = 0.0;
        if (value == kValueVEd) {
          typed = state == ShearState::kChosenNothingLaid ? uniform(5.0, 40.0) : uniform(5.0, corbel ? 400.0 : 250.0);
        } else if (value == kValueNx) {
          const int sign = pick(3);  // none, compression, tension
          typed = sign == 0 ? 0.0 : sign == 1 ? uniform(1.0, 300.0) : -uniform(1.0, 80.0);
          if (PageValueLimits(joint, value, lo, hi)) typed = std::clamp(typed, lo, hi);
        } else if (value == kValueMy) {
          typed = pick(2) == 0 ? 0.0 : uniform(1.0, 30.0);
        } else if (corbel && (value == kValueLc || value == kValueAc || value == kValueAl || value == kValueAt ||
                              value == kValueCvr)) {
          // The corbel's lengths where its geometry holds: the load between 0.4 hc (and 0.3 lc)
          // and 0.7 lc from the wall, a bearing up to 0.6 lc − 20 mm; the page's limits hold the rest.
          const double lc = ReadPageValue(joint, kValueLc), hc = ReadPageValue(joint, kValueB2) - 40.0;
          if (value == kValueLc) typed = uniform(200.0, 450.0);
          if (value == kValueAc) typed = uniform(std::max(0.4 * hc, 0.3 * lc), 0.7 * lc);
          if (value == kValueAl) typed = uniform(30.0, std::max(30.0, 0.6 * lc - 20.0));
          if (value == kValueAt) typed = uniform(0.0, 20.0);
          if (value == kValueCvr) typed = uniform(20.0, 50.0);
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

      // The shear page: the kind, asw, the line.
      if (!corbel && !wall) {
        int kind = kShearReinfNone;
        switch (state) {
          case ShearState::kNone: kind = kShearReinfNone; break;
          case ShearState::kChosenNothingLaid:
          case ShearState::kPartialLine: kind = pick(2) == 0 ? kShearReinfBars : kShearReinfQsr; break;
          case ShearState::kBars: kind = kShearReinfBars; break;
          case ShearState::kQsr: kind = kShearReinfQsr; break;
          case ShearState::kGivenAsw: kind = kShearReinfGivenAsw; break;
          case ShearState::kMaxResistance: kind = kShearReinfForMaxResistance; break;
        }
        doc->EditDesignInputs([&](CJoint* j, ProjectDesign&) { return j && SetShearKind(*j, kind); });
        for (const ShearPageValueRow& row : ShearPageValueRows()) {
          if (std::string(row.name) == "asw" && kind == kShearReinfGivenAsw) doc->EditShearValue(row, uniform(1.0, 15.0));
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
          if (limits.hi > limits.lo)
            doc->EditElementLength(which, LengthFromEdit((limits.lo + share * (limits.hi - limits.lo)) * 1000.0, limits), nullptr);
        }
      }

      // Each design judged as typed, then loaded by the engineer to 90 to 100 % of what the
      // program says it carries (vEd typed again, the element chosen as the page shows it):
      // there a rule the program misses shows as a fault wherever it matters.
      const double loadShare = uniform(0.9, 1.0);
      for (int loading = 0; loading < 2; ++loading) {
        if (loading == 1) {
          const double vRd = joint.GetGoverningResistance(&joint.Element, 1, 0);
          if (!(vRd > 1.0)) break;
          doc->EditJointValue(kValueVEd, vRd * loadShare, ReadPageValue(joint, kValueVEd), doc->ChooserAsShown());
        }
        const ElementVerdict verdict = JudgeElement(joint, joint.Element);
        if (!verdict.Fits()) {
          ++notFitting;
          ++unfit[std::string(FindJointSystem(system)->key.text) + ": " + verdict.checks.front().name];
          break;
        }
        if (joint.GetDesignShearForce() <= 1e-5) {
          ++unloaded;
          break;
        }
        ++judged;
        ++statesJudged[std::string(FindJointSystem(system)->key.text) + ", " + Name(state)];
        const independent::Design design = ReadDesign(system, joint);
        const independent::Result mine = independent::Check(design);
        const std::string where = "#" + std::to_string(designs) + (loading ? " loaded" : " typed") + " " + DescribeDesign(system, joint, state) + "\n  " +
                                  DescribeVerdict(joint, verdict) + "\n  " + mine.Describe() + "\n";
        // Where the parts that the program and the clauses share differ: the concrete's
        // resistance without a normal force, the bar force, and the bars' shares r of the lap and
        // the anchorage before the shift (the program's own factor on vRd.h taken off).
        const Montak* el = &joint.Element;
        const auto differs = [](double a, double b) { return std::fabs(a - b) > 0.005 * std::max(std::fabs(b), 1.0); };
        const std::string key = std::string(FindJointSystem(system)->key.text) + (joint.nx < 0.0 ? " under tension, " : ", ");
        if (corbel || wall) {
          if (differs(mine.vRdh, joint.GetAnchorageResistance(el))) parts[key + "vRd.h"].Add(where);
          if (differs(mine.vRdls, joint.GetLapResistance(el))) parts[key + "vRd.ls"].Add(where);
          if (differs(mine.vRd, joint.GetGoverningResistance(el, 1, 0))) parts[key + "vRd"].Add(where);
          if (corbel && differs(mine.d, joint.GetEffectiveDepth(el, false))) parts[key + "d"].Add(where);
        } else {
          if (joint.nx == 0.0 && differs(mine.vRdc, joint.GetVRdc(el)))
            parts[key + "vRd,c"].Add(where);
          if (differs(mine.F, joint.GetBarForceResistance(el))) parts[key + "fyd.red as"].Add(where);
          // The program's own factor z/a_l taken off both.
          const double shift = joint.GetShearShift(el).Ratio();
          const double programRls = shift > 0.0 ? joint.GetLapResistance(el) / shift : 0.0;
          if (differs(mine.rls * mine.F, programRls)) parts[key + "r_ls F"].Add(where);
          const double programRh = shift > 0.0 ? joint.GetAnchorageResistance(el) / shift : 0.0;
          if (differs(mine.rh * mine.F, programRh)) parts[key + "r_h F"].Add(where);
          if (differs(mine.z, joint.GetLeverArm(el))) parts[key + "z"].Add(where);
          if (differs(mine.d, joint.GetEffectiveDepth(el, false))) parts[key + "d"].Add(where);
        }
        const bool programPasses = verdict.Passes();
        const double programU = ProgramUtilisation(verdict);
        if (programPasses && programU < kProgramLimit && mine.utilisation > 1.0 + kMargin) {
          ++faults;
          faultsAsTyped += loading == 0;
          if (lastFaultyDesign != designs) ++designsWithFaults;
          lastFaultyDesign = designs;
          // The first two of each kind are shown.
          if (++faultKinds[std::string(FindJointSystem(system)->key.text) + ", " + FaultKind(design, mine)] <= 2)
            faultText += where;
        } else if (!programPasses && mine.utilisation < 1.0 - kMargin) {
          ++conservative;
          if (++conservativeKinds[std::string(FindJointSystem(system)->key.text) + ", " + FaultKind(design, mine)] <= 1)
            conservativeText += where;
        } else {
          ++agree;
        }
      }
    }
  }

  std::ostringstream summary;
  summary << designs << " designs typed, " << judged << " judgements (" << notFitting
          << " times the element does not fit, " << unloaded << " without load; each design that fits judged as typed"
          << " and loaded to 90 to 100 % of the program's resistance): " << agree << " agree, " << faults
          << " pass in the program and fail by the clauses (" << faultsAsTyped << " as typed; in " << designsWithFaults
          << " designs), " << conservative << " fail in the program and pass by the clauses.\n";
  summary << "Judged by system and shear state:\n";
  for (const auto& [k, count] : statesJudged) summary << "  " << count << "  " << k << "\n";
  summary << "Not fitting:\n";
  for (const auto& [k, count] : unfit) summary << "  " << count << "  " << k << "\n";
  summary << "Faults by what governs the clauses' verdict:\n";
  for (const auto& [k, count] : faultKinds) summary << "  " << count << "  " << k << "\n";
  summary << "More conservative in the program, by what governs the clauses' verdict (reported, not failed):\n";
  for (const auto& [k, count] : conservativeKinds) summary << "  " << count << "  " << k << "\n";
  summary << "Where a part that both calculations share differs (by more than 0.5 %):\n";
  for (const auto& [k, seen] : parts) summary << "  " << seen.count << "  " << k << ", first " << seen.first << "\n";
  std::printf("%s", summary.str().c_str());
  if (!conservativeText.empty()) std::printf("The first design of each kind that the program fails and the clauses pass:\n%s", conservativeText.c_str());

  // Enough of every state and system judged to mean something.
  EXPECT_GT(judged, designs / 2);
  EXPECT_EQ(faults, 0) << "designs the program passes and the clauses fail (the first two of each kind):\n" << faultText;
}
