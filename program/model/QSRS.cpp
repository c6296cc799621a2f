#include "model/QSRS.h"

#include <cmath>

#include "base/Constants.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "model/DesignContext.h"
#include "model/JointFormulas.h"

namespace {



// Longest length and largest anchor count a catalog record may hold: the elements of the
// range are well below a metre long with a few anchors; beyond that a record is broken.
constexpr double kMaxShearElementLength = 10.0;  // m
constexpr int kMaxAnchorCount = 100;

bool IsPlausibleLength(double v) { return v > 0.0 && v <= kMaxShearElementLength; }

// Whole millimetres of a length in m, as the designations write them.
std::string Mm(double x) { return FormatNumber(x * 1000.0 + 0.1, 0, false, theDesignContext().DecimalSeparator); }

}  // namespace

bool QSRS::operator==(const QSRS& o) const {
  return d == o.d && h == o.h && HeadDiameter == o.HeadDiameter && HeadThickness == o.HeadThickness && s == o.s &&
         l == o.l && AnchorCount == o.AnchorCount && InCatalog == o.InCatalog && Standard == o.Standard &&
         RailThickness == o.RailThickness;
}

bool QSRS::ReadCatalog(TextStream& in) {
  double hh = 0, dd = 0, hd = 0, ht = 0, ll = 0;
  int count = 0;
  bool standard = false;
  in >> hh >> dd >> hd >> ht >> count >> ll >> standard;
  if (in.Failed() || count <= 0 || count > kMaxAnchorCount) return false;
  for (double mm : {hh, dd, hd, ht, ll})
    if (!IsPlausibleLength(mm * 0.001)) return false;
  h = hh * 0.001;
  d = dd * 0.001;
  HeadDiameter = hd * 0.001;
  HeadThickness = ht * 0.001;
  AnchorCount = count;
  l = ll * 0.001;
  s = l / AnchorCount;
  Standard = standard;
  return true;
}

std::string QSRS::GetDesignation(bool withLength, bool withDetail, int count) const {
  const int n = count != 0 ? count : AnchorCount;
  std::string text = "QSR-" + FormatInt(n) + "/" + Mm(d) + "/" + Mm(h);
  if (!withLength) return text;
  // A std::string first, not a literal: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // string built by inserting in front of a temporary ("-" + Mm(…)).
  text += std::string("-") + Mm(count != 0 ? count * s : l);
  if (withDetail)
    text += std::string("(") + Mm(0.5 * s) + "/" + FormatInt(n - 1) + "x" + Mm(s) + "/" + Mm(0.5 * s) + ")";
  return text;
}

bool QSRS::Fits(double x, const QSROptions& options) const {
  if (options.bStandard && !Standard) return false;
  const double delta = x - h;
  if (std::fabs(delta) > 0.00501) return false;
  return options.bRoundUphA ? delta < 0.0001 : delta > -0.0001;
}

// Largest anchor spacing along the element, in m: 0.8 · B2 below 0.4 m, else 0.7 · B2
// up to 0.3 m (0.2 m from C50 on; DIN EN 1992-1-1/NA, Table NA.9.1)
double QSRS::GetMaxSpacing(double B2, double fck) const {
  if (B2 < 0.4001) return 0.8 * B2;
  return std::min(0.7 * B2, fck < 49.99 ? 0.3 : 0.2);
}

// Largest transverse spacing, in m: 1.5 · B2 below 0.4 m with bReinf50, else B2 up to
// 0.8 m (0.6 m from C50 on; DIN EN 1992-1-1/NA, Table NA.9.2)
double QSRS::GetMaxTransverseSpacing(double B2, double fck, const QSROptions& options) const {
  if (options.bReinf50 && B2 < 0.4001) return 1.5 * B2;
  return std::min(B2, fck < 49.99 ? 0.8 : 0.6);
}

// vRd,s = d² · π / 4 / s / sQ · cot θ · z · fyd · 1000, in kN/m (EN 1992-1-1, 6.2.3 (3),
// Eq. (6.8); 0 without a spacing, so that a broken element never resists)
double QSRS::GetShearResistance(double cotTheta, double z, double fyd) const {
  if (!(s > 0.0) || !(sQ > 0.0)) return 0.0;
  return d * d * kPi / 4.0 / s / sQ * cotTheta * z * fyd * 1000.0;
}

// asw / x = d² · π / 4 / s / x (0 without a spacing or divisor)
double QSRS::GetAreaPerLength(double x) const {
  if (!(s > 0.0) || !(x > 0.0)) return 0.0;
  return d * kPi * d * 0.25 / s / x;
}

double QSRS::GetDistanceE2(double fck) const {
  // The distances grow with the anchor diameter; the 25 mm column is 1.25 times the 20 mm
  // one, cut to whole millimetres. A diameter not listed gives 0.5 m.
  static const double diameters[7] = {0.010, 0.012, 0.014, 0.016, 0.018, 0.020, 0.025};
  static const double table[4][7] = {
      {0.008, 0.010, 0.012, 0.013, 0.015, 0.017, 0.021},  // fck above 44.99
      {0.009, 0.011, 0.013, 0.015, 0.017, 0.019, 0.023},  // above 34.99
      {0.011, 0.013, 0.015, 0.017, 0.019, 0.021, 0.026},  // above 29.99
      {0.012, 0.015, 0.017, 0.020, 0.023, 0.025, 0.031},  // above 19.99
  };
  int band = -1;
  if (fck > 44.99) {
    band = 0;
  } else if (fck > 34.99) {
    band = 1;
  } else if (fck > 29.99) {
    band = 2;
  } else if (fck > 19.99) {
    band = 3;
  }
  if (band < 0) return 0.5;
  for (int i = 0; i < 7; ++i)
    if (std::fabs(d - diameters[i]) < 1e-9) return table[band][i];
  return 0.5;
}

// h = the odd multiple of 5 mm of a − b − c: m = trunc((a − b − c) · 1000 + 0.1) div 5,
// raised by 1 when even
void QSRS::SetHeightFrom(double a, double bb, double c) {
  int m = ClampToInt((a - bb - c) * 1000.0 + 0.1) / 5;
  if (m % 2 == 0) ++m;
  h = m * 0.005;
}

int CountQSRSRows(int n, bool twoAnchorOnly, bool threeAnchorOnly) {
  if (twoAnchorOnly) return (n + 1) / 2;
  if (threeAnchorOnly) return (n + 2) / 3;
  if (n <= 3) return 1;
  if (n > 21) return 1;
  return (n + 2) / 3;  // 4 to 6 → 2, 7 to 9 → 3, … 19 to 21 → 7
}

int GetTiledElementAnchors(int j, int n) {
  if (n >= 3 && n <= 21 && n % 3 == 0) return 3;
  if (n == 5) return j == 0 ? 2 : 3;
  if (n >= 7 && n <= 19 && n % 3 == 1) return j < 2 ? 2 : 3;
  if (n >= 8 && n <= 20 && n % 3 == 2) return j < 1 ? 2 : 3;
  return 2;
}

namespace {
// The first catalog element with the wanted anchor count whose diameter and height lie
// within 0.01 mm of the given element's, when the given element has the other count.
QSRS* FindPartner(const ObjectPtrVector<QSRS>& catalog, const QSRS& element, int givenCount, int wantedCount) {
  if (element.AnchorCount != givenCount) return nullptr;
  for (QSRS* q : catalog) {
    if (q && q->AnchorCount == wantedCount && std::fabs(q->d - element.d) <= 1e-5 && std::fabs(q->h - element.h) <= 1e-5)
      return q;
  }
  return nullptr;
}
}  // namespace

QSRS* FindQsrsCount3Partner(const ObjectPtrVector<QSRS>& catalog, const QSRS& element) {
  return FindPartner(catalog, element, 2, 3);
}

QSRS* FindQsrsCount2Partner(const ObjectPtrVector<QSRS>& catalog, const QSRS& element) {
  return FindPartner(catalog, element, 3, 2);
}
