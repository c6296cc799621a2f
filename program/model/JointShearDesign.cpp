// The shear reinforcement of the member that holds the element box: its shear elements, the
// designs with QSR elements or bars, and their result texts.
#include <algorithm>
#include <cmath>

#include "base/Constants.h"
#include "base/NumberFormat.h"
#include "model/JointFormulas.h"
#include "model/JointInputs.h"
#include "model/JointShearDesign.h"
#include "model/Language.h"
#include "model/Material.h"

namespace {

// Language texts of the results.
constexpr unsigned kTextNoQsrDesign = 204;
constexpr unsigned kTextNoBarDesign = 235;
constexpr unsigned kTextPerMetre = 254;
constexpr unsigned kTextTransverseSpacing = 255;
constexpr unsigned kTextLaidForBars = 322;

const char* const kFiveBlanks = "     ";
const char* const kNoReinforcementNeeded = "vEd.max < vRd.c";
const char* const kThinMember = " B2 < 200 mm";

// Bar diameters of the bar design, in mm, in the order they are tried.
constexpr int kBarDiameters[] = {8, 10, 12, 14, 16};

// Largest anchor or bar diameter for a member of thickness B2: 4 · √(B2 in cm) mm, in m.
double LargestShearDiameter(double B2) { return 4.0 * std::sqrt(100.0 * B2) * 0.001 - 0.00001; }

// Additional longitudinal reinforcement for ΔFtd = 0.5 vEd cot θ (EN 1992-1-1, 6.2.3 (7),
// Eq. (6.18)): as,l = 0.5 · vEd · cot θ / fyd, in m²/m (vEd in kN/m, fyd in N/mm²)
double AdditionalLongitudinalAs(double cotTheta, double vEd, double fyd) {
  return fyd > 0.0 ? cotTheta * vEd * 0.5 * 0.001 / fyd : 0.0;
}

// Lines of bars at the transverse spacing sQ along a joint of length L (m), the first sQ/2 from
// its start: (sQ/2 + L) / sQ, cut.
int BarLinesAlong(double L, double sQ) { return ClampToInt((0.5 * sQ + L) / sQ); }

// A length in whole millimetres as the texts show it: × 1000, rounded to three decimals,
// then cut.
std::string Millimetres(double x) { return FormatInt(ClampToInt(Round3(x * 1000.0, true))); }

// "<transverse spacing> sQ = … mm" in the language of form.
std::string TransverseSpacingText(double sQ, const TextForm& form) {
  return form.Text(kTextTransverseSpacing) + " sQ = " + Millimetres(sQ) + " mm";
}

// Elements in one line of n anchors mixing two- and three-anchor elements. The table
// covers up to 21 anchors; beyond it, as many elements as cover the n anchors (its own rule
// ⌈n/3⌉ carried on).
int MixedLineElements(int n) { return n <= 21 ? CountQSRSRows(n, false, false) : (n + 2) / 3; }

// Anchors (2 or 3) of element j in such a line: the first 3·count − n elements have two.
int MixedLineAnchors(int j, int n) {
  if (n <= 21) return GetTiledElementAnchors(j, n);
  return j < 3 * MixedLineElements(n) - n ? 2 : 3;
}

// Walks the transverse spacings down from start in steps of 50 mm while the spacing before
// the step lies above 'above'. Spacings are held in whole millimetres, so a spacing equal
// to its limit is never lost to rounding drift. A free spacing above sQmax is passed over;
// a given spacing is tried once. A spacing is the design when the reinforcement it gives
// reaches the minimum ratio rhoMin and its resistance reaches vEd. lastTried gets every
// spacing that is tried. Returns the design spacing, or 0 when none qualifies.
template <class Ratio, class Resistance>
double FindTransverseSpacing(double start, double above, double sQmax, bool given, double rhoMin,
                             double vEd, Ratio ratio, Resistance resistance, double& lastTried) {
  long mm = ClampToInt(std::floor(start * 1000.0 + 1e-6));
  while (mm / 1000.0 > above + 1e-9) {
    mm -= 50;
    const double g = mm / 1000.0;
    if (!given && g > sQmax + 1e-9) continue;
    lastTried = g;
    if (ratio(g) >= rhoMin && resistance(g) >= vEd) return g;
    if (given) break;
  }
  return 0.0;
}

}  // namespace

double GetCotThetaBars() { return 1.0; }

double MinShearReinforcementRatio(const Material& concrete, const Material& steel) {
  if (!(steel.Fyk2 > 0.0)) return 0.0;
  return 0.16 * concrete.GetFctm() / steel.Fyk2 * 0.6;
}

// ---------------------------------------------------------------------------------------
// Shear elements

void JointShearDesign::SetQSRS(int place, const QSRS& element) {
  if (place >= 0 && place < kShearElementCount) places_[static_cast<std::size_t>(place)] = element;
}

const QSRS* JointShearDesign::GetQSRS(int place) const {
  if (place < 0 || place >= kShearElementCount) return nullptr;
  return &places_[static_cast<std::size_t>(place)];
}

double JointShearDesign::GetShearSpacing(int kind) const {
  if (kind == kShearReinfQsr) return places_[0].sQ;
  if (kind == kShearReinfBars) return BarSQ;
  return 0.0;
}

// ---------------------------------------------------------------------------------------
// The design

ShearResult JointShearDesign::Design(const ShearFacts& facts, const ShearLoads& loads,
                                     const ObjectPtrVector<QSRS>& catalog) const {
  if (facts.kind == kShearReinfQsr) return DesignShearQSR(facts, loads, catalog);
  if (facts.kind == kShearReinfBars) return DesignShearBars(facts, loads);
  return *this;
}

void JointShearDesign::Keep(const ShearResult& result) {
  static_cast<ShearResult&>(*this) = result;
  for (std::size_t j = 0; j < LaidLine.size() && j < places_.size(); ++j) places_[j] = LaidLine[j];
  LaidLine.clear();  // the places hold it
}

double JointShearDesign::GetLaidAsw(int kind) const {
  // Only what this design lays: where the concrete carries the line alone, the bars or
  // elements of an earlier design (still in their places) are not laid.
  if (kind == kShearReinfBars)
    return BarValid && BarCount > 0 && BarS > 0.00001 && BarSQ > 0.00001 ? BarShearArea(BarDs, BarS, BarSQ) : 0.0;
  if (kind == kShearReinfQsr) {
    // Where the design laid no line, the places keep what an earlier design left there.
    const QSRS& first = places_[0];
    return QsrValid && QsrLineCount > 0 && QsrElementsPerLine > 0 && first.sQ > 0.0 ? first.GetAreaPerLength(1.0) / first.sQ
                                                                                    : 0.0;
  }
  return 0.0;
}

// ---------------------------------------------------------------------------------------
// QSR design

ShearResult JointShearDesign::DesignShearQSR(const ShearFacts& facts, const ShearLoads& loads,
                                             const ObjectPtrVector<QSRS>& catalog) const {
  ShearResult r = *this;  // the bar design's result stays as kept; no line laid yet
  r.QsrAnchorCount = r.QsrElementsPerLine = r.QsrLineCount = 0;
  r.QsrCount2PerLine = r.QsrCount3PerLine = r.QsrCount2Total = r.QsrCount3Total = 0;
  r.QsrExtraAs = 0.0;
  r.LaidForBars = false;
  const Material* concrete = facts.concrete;
  const Material* steel = facts.steel;
  if (facts.kind != kShearReinfQsr || !concrete || !steel) return r;

  r.QsrValid = false;
  r.ShearReinfLength = loads.line.GetLengthAbove(loads.LayAbove());
  const double cot = loads.cotQsr;
  const double vEd = loads.vEd;
  const double fyd = steel->GetFyd();
  r.QsrExtraAs = AdditionalLongitudinalAs(cot, vEd, fyd);
  // The largest value decides, not the length above vRd,c: a line above vRd,c at one point
  // only (a line of one point at the start) needs elements too.
  if (ConcreteCarries(vEd, loads.LayAbove())) {
    r.QsrValid = true;  // the concrete carries the shear force alone, and the bars their force
    return r;
  }
  r.LaidForBars = ConcreteCarries(vEd, loads.vRdc);

  const double clearHeight = facts.B2 - facts.cv2 - facts.cv3;
  const double dMax = LargestShearDiameter(facts.B2);
  const bool diameterGiven = std::fabs(seldA_) >= 0.00001;
  const bool spacingGiven = sQ_ > 0.049;
  const double z = loads.z;
  const double fck = concrete->Fck;
  const double rhoMin = MinShearReinforcementRatio(*concrete, *steel);

  bool found = false;
  double g = 0.0;
  // Above the maximum shear resistance no element carries the line: no design.
  const bool carried = WithinMaxResistance(vEd, loads.vRdMax);
  for (const QSRS* candidate : catalog) {
    if (!carried) break;
    if (!candidate) continue;
    QSRS m = *candidate;  // the catalog itself never changes
    // The line rules know elements of two and three anchors.
    if (m.AnchorCount != 2 && m.AnchorCount != 3) continue;
    if (!m.Fits(clearHeight, facts.qsr) || m.d > dMax) continue;
    if (diameterGiven && std::fabs(seldA_ - m.d) > 0.00001) continue;
    if (m.s > m.GetMaxSpacing(facts.B2, fck) + 0.00001) continue;

    const double sQmax = m.GetMaxTransverseSpacing(facts.B2, fck, facts.qsr);
    const double start = spacingGiven ? std::min(sQmax + 0.05, sQ_ + 0.05) : 0.55;
    double lastTried = 0.0;
    g = FindTransverseSpacing(
        start, m.s + 0.05, sQmax, spacingGiven, rhoMin, vEd,
        [&](double q) { return m.GetAreaPerLength(cot) / q; },
        [&](double q) {
          m.sQ = q;
          return m.GetShearResistance(cot, z, fyd);
        },
        lastTried);
    if (!(g > 0.0)) continue;
    m.sQ = g;

    // Anchors along the shear-reinforcement length, and the elements of one line across it.
    const double anchors = std::trunc((r.ShearReinfLength - m.s / 2.0 - 0.00001) / m.s) + 2.0;
    if (anchors > 3.0 * kShearElementCount) continue;  // more than the ten places can hold
    const int n = ClampToInt(anchors);
    const QSRS* partner =
        m.AnchorCount == 2 ? FindQsrsCount3Partner(catalog, *candidate) : FindQsrsCount2Partner(catalog, *candidate);
    const int perLine = partner ? MixedLineElements(n) : CountQSRSRows(n, m.AnchorCount == 2, m.AnchorCount == 3);
    if (perLine > kShearElementCount) continue;  // the ten places cannot hold the line

    r.QsrAnchorCount = n;
    r.QsrElementsPerLine = perLine;
    for (int j = 0; j < perLine; ++j) {
      const int count = partner ? MixedLineAnchors(j, n) : m.AnchorCount;
      QSRS place = count == m.AnchorCount ? m : *partner;
      place.sQ = g;
      r.LaidLine.push_back(place);
      ++(count == 2 ? r.QsrCount2PerLine : r.QsrCount3PerLine);
    }
    found = true;
    break;
  }

  if (found) {
    r.QsrValid = true;
    r.QsrLineCount = ClampToInt((g / 2.0 + facts.length) / g);
    // Products in double, so that a joint length from a broken file cannot overflow them.
    r.QsrCount2Total = ClampToInt(static_cast<double>(r.QsrCount2PerLine) * r.QsrLineCount);
    r.QsrCount3Total = ClampToInt(static_cast<double>(r.QsrLineCount) * r.QsrCount3PerLine);
  }
  if (!TakesQsrElements(facts.B2)) r.QsrValid = false;
  return r;
}

// ---------------------------------------------------------------------------------------
// Bar design

ShearResult JointShearDesign::DesignShearBars(const ShearFacts& facts, const ShearLoads& loads) const {
  ShearResult r = *this;  // the QSR design's result stays as kept
  r.BarLineCount = r.BarCount = 0;
  r.BarExtraAs = r.BarS = r.BarDs = r.BarSQ = 0.0;
  r.LaidForBars = false;
  const Material* concrete = facts.concrete;
  const Material* steel = facts.steel;
  if (facts.kind != kShearReinfBars || !concrete || !steel) return r;

  r.BarValid = false;
  r.ShearReinfLength = loads.line.GetLengthAbove(loads.LayAbove());
  const double vEd = loads.vEd;
  const double fyd = steel->GetFyd();
  r.BarExtraAs = AdditionalLongitudinalAs(GetCotThetaBars(), vEd, fyd);
  if (ConcreteCarries(vEd, loads.LayAbove())) {
    r.BarValid = true;  // the concrete carries the shear force alone, and the bars their force
    return r;
  }
  r.LaidForBars = ConcreteCarries(vEd, loads.vRdc);
  if (!WithinMaxResistance(vEd, loads.vRdMax)) return r;  // no bars carry it

  const double dMax = LargestShearDiameter(facts.B2);
  const bool diameterGiven = std::fabs(barDsGiven_) >= 0.00001;
  const double sMax = facts.sMax + 0.00001;
  const double sQmax = facts.sQmax;
  const bool spacingGiven = sQ_ > 0.049;
  const double start = spacingGiven ? std::min(sQmax + 0.05, sQ_ + 0.05) : 0.55;
  const double z = loads.z;
  const double rhoMin = MinShearReinforcementRatio(*concrete, *steel);

  for (int dsMm : kBarDiameters) {
    const double ds = dsMm / 1000.0;
    if (diameterGiven && std::fabs(ds - barDsGiven_) > 0.00001) continue;
    if (ds > dMax) break;
    for (int n = 10; n >= 2; --n) {
      const double s = n == 3 && facts.B2 < 0.2199 ? 0.14 : n * 50 / 1000.0;
      if (s > sMax) continue;
      // asw = ds² π / 4 / s / sQ, vRd,s = asw · z · fyd (EN 1992-1-1, 6.2.3 (3), Eq. (6.8), cot θ = 1)
      const double Q = FindTransverseSpacing(
          start, s + 0.0499, sQmax, spacingGiven, rhoMin, vEd,
          [&](double q) { return BarShearArea(ds, s, q); },
          [&](double q) { return BarShearArea(ds, s, q) * z * fyd * 1000.0; }, r.BarSQ);
      if (!(Q > 0.0)) continue;
      r.BarValid = true;
      r.BarCount = ClampToInt(std::trunc((r.ShearReinfLength - s / 2.0 - 0.001) / s) + 2.0);
      r.BarSQ = Q;
      r.BarS = s;
      r.BarDs = ds;
      r.BarLineCount = BarLinesAlong(facts.length, Q);
      return r;
    }
  }
  return r;  // BarSQ keeps the last spacing tried
}

double JointShearDesign::GetShearReinfPosition(const ShearFacts& facts, int i) const {
  // Bars: i · s + s/2; otherwise the QSR grid i · min(0.7 B2, 0.3) + 0.35 B2
  if (facts.kind == kShearReinfBars && BarValid) return i * BarS + BarS / 2.0;
  return i * facts.sMax + 0.35 * facts.B2;
}

// ---------------------------------------------------------------------------------------
// Result texts

const QSRS* JointShearDesign::FindThreeAnchorElement() const {
  for (int i = 0; i < 3; ++i)
    if (places_[static_cast<std::size_t>(i)].AnchorCount == 3) return &places_[static_cast<std::size_t>(i)];
  return nullptr;
}

std::string JointShearDesign::GetQSR2Text(const ShearFacts& facts) const {
  std::string text;
  if (QsrValid && places_[0].AnchorCount == 2) {
    if (facts.qsr.bTiled)
      text = FormatInt(QsrCount2PerLine) + " x " + places_[0].GetDesignation(true, false, 0) + kFiveBlanks;
    if (QsrLineCount == 0) text = kNoReinforcementNeeded;
  }
  return text;
}

std::string JointShearDesign::GetQSR3Text(const ShearFacts& facts) const {
  std::string text;
  const QSRS* three = FindThreeAnchorElement();
  if (QsrValid && three) {
    if (facts.qsr.bTiled)
      text = FormatInt(QsrCount3PerLine) + " x " + three->GetDesignation(true, false, 0) + kFiveBlanks;
    if (QsrLineCount == 0) text = kNoReinforcementNeeded;
  }
  return text;
}

std::string JointShearDesign::GetQSRCountText(const ShearFacts& facts, bool withDesign, const TextForm& form) const {
  if (!QsrValid) return form.Text(kTextNoQsrDesign);
  std::string text;
  if (facts.qsr.bTiled) {
    if (QsrCount2PerLine > 0) text += GetQSR2Text(facts);
    if (QsrCount3PerLine > 0) text += GetQSR3Text(facts);
  } else {
    text = "1 x " + places_[0].GetDesignation(true, false, QsrAnchorCount) + kFiveBlanks;
  }
  if (QsrLineCount == 0)
    text = kNoReinforcementNeeded;
  else if (withDesign)
    text += "\r\n" + GetQSRDesignText(facts, false, form);
  return text;
}

std::string JointShearDesign::GetQSRSpacingText(const TextForm& form) const {
  if (!QsrValid || (QsrCount2PerLine < 1 && QsrCount3PerLine < 1)) return {};
  return TransverseSpacingText(places_[0].sQ, form);
}

std::string JointShearDesign::GetQSRDesignText(const ShearFacts& facts, bool withDetail, const TextForm& form) const {
  if (!QsrValid || QsrLineCount == 0) return {};
  const QSRS& first = places_[0];
  std::string text = "\xCE\xA3 ";  // Σ
  if (facts.qsr.bTiled) {
    if (QsrCount2Total > 0 && first.AnchorCount == 2)
      text += FormatInt(QsrCount2Total) + " x " + first.GetDesignation(true, withDetail, 0);
    if (QsrCount3Total > 0) {
      const QSRS* three = FindThreeAnchorElement();
      if (QsrCount2Total > 0) text += " + ";
      text += FormatInt(QsrCount3Total) + " x ";
      if (three) text += three->GetDesignation(true, withDetail, 0);
    }
  } else {
    text += FormatInt(QsrLineCount) + " x " + first.GetDesignation(true, withDetail, QsrAnchorCount);
  }
  // as.QSR = anchor area per s / sQ, in cm²/m
  const double area = first.sQ > 0.0 ? first.GetAreaPerLength(1.0) / first.sQ * 10000.0 : 0.0;
  text += ", as.QSR = " + FormatNumber(area, 2, false, form.separator) + " cm\xC2\xB2/m" + kFiveBlanks;
  return text;
}

std::string JointShearDesign::GetQSRResultText(const ShearFacts& facts, const TextForm& form) const {
  if (!QsrValid) {
    std::string text = form.Text(kTextNoQsrDesign);
    if (!TakesQsrElements(facts.B2)) text += kThinMember;
    return text;
  }
  std::string text;
  if (!facts.qsr.bTiled) {
    text += GetQSRCountText(facts, false, form) + "\r\n";
  } else {
    if (QsrCount2PerLine > 0) text += GetQSR2Text(facts) + "\r\n";
    if (QsrCount3PerLine > 0) text += GetQSR3Text(facts) + "\r\n";
  }
  if (QsrLineCount == 0) return kNoReinforcementNeeded;
  text += GetQSRSpacingText(form) + "\r\n" + GetQSRDesignText(facts, false, form);
  if (LaidForBars) text += "\r\n" + form.Text(kTextLaidForBars);
  return text;
}

std::string JointShearDesign::GetBarCountText(const ShearFacts& facts, const TextForm& form) const {
  if (BarValid && BarCount > 0)
    return FormatInt(BarCount) + " \xC3\x98 " + Millimetres(BarDs) + " / " + Millimetres(BarS) + " (" +
           form.Text(kTextPerMetre) + ")";
  if (BarValid) return {};
  return form.Text(kTextNoBarDesign) + (TakesQsrElements(facts.B2) ? "" : kThinMember);
}

std::string JointShearDesign::GetBarSpacingText(const TextForm& form) const {
  if (BarValid && BarCount < 1) return {};
  return TransverseSpacingText(BarSQ, form);
}

std::string JointShearDesign::GetBarLayoutText() const {
  if (!BarValid || BarCount < 1) return {};
  // "n x Ø ds - length (1x s/2 / (n − 1)x s)": the plan drawing's label
  return FormatInt(BarCount) + " x \xC3\x98" + Millimetres(BarDs) + " - " +
         Millimetres((BarCount - 1) * BarS + BarS / 2.0) + " (1x" + Millimetres(BarS / 2.0) + "/" +
         FormatInt(BarCount - 1) + "x" + Millimetres(BarS) + ")";
}

int JointShearDesign::GetBarTotal(const ShearFacts& facts) const {
  if (!BarValid || BarCount < 1 || !(BarSQ > 0.0)) return 0;
  const int lines = BarLinesAlong(facts.length, BarSQ);                 // lines along the joint
  return ClampToInt(static_cast<double>(lines) * BarCount);              // in double: no overflow
}

std::string JointShearDesign::GetBarAreaText(const ShearFacts& facts, const TextForm& form) const {
  if (!BarValid || BarCount < 1 || !(BarS > 0.0) || !(BarSQ > 0.0)) return {};
  const int total = GetBarTotal(facts);
  const int dsMm = ClampToInt(BarDs * 1000.0);                            // cut, not rounded
  const double aswCm = BarShearArea(BarDs, BarS, BarSQ) * 10000.0;        // asw in cm²/m
  return "\xCE\xA3 " + FormatInt(total) + " \xC3\x98 " + FormatInt(dsMm) + " , asw = " +
         FormatNumber(aswCm, 2, false, form.separator) + " cm\xC2\xB2/m" + kFiveBlanks;
}

std::string JointShearDesign::GetBarResultText(const ShearFacts& facts, const TextForm& form) const {
  if (BarValid && BarCount < 1) return kNoReinforcementNeeded;
  std::string text = GetBarCountText(facts, form);
  if (BarValid && BarCount >= 1) text += "\r\n" + GetBarSpacingText(form) + "\r\n" + GetBarAreaText(facts, form);
  if (BarValid && BarCount >= 1 && LaidForBars)
    text += "\r\n" + form.Text(kTextLaidForBars);
  return text;
}
