#include "model/Montak.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/Constants.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "model/DesignContext.h"
#include "model/ElementJoint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/Material.h"

namespace {


bool In(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
bool InRange(int code, int from, int to) { return code >= from && code <= to; }

// Codes whose parser key ends in "/".
bool HasSlashKey(int code) {
  return In(code, {10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 25, 27, 28, 29, 30, 31, 33, 34, 36, 38, 40, 41, 43});
}

// Key with its "/" where the parser has one ("T10/", "T11").
std::string ParserKey(int code) { return GetTypeKey(code) + (HasSlashKey(code) ? "/" : ""); }

// Lap length ls0 of the bar diameter (exact diameters only), in m.
double LapDefault(double ds) {
  const double diameters[] = {0.008, 0.010, 0.012, 0.014};
  const double lengths[] = {0.32, 0.39, 0.46, 0.53};
  for (int i = 0; i < 4; ++i)
    if (std::fabs(ds - diameters[i]) < 1e-9) return lengths[i];
  return 0.32;
}

// Hook length v of the bar diameter by bands, in m.
double HookDefault(double ds) {
  if (ds <= 0.008 + 1e-9) return 0.32;
  if (ds <= 0.010 + 1e-9) return 0.39;
  if (ds <= 0.012 + 1e-9) return 0.46;
  if (ds <= 0.014 + 1e-9) return 0.53;
  return 0.32;
}

// Longest length an element record may hold, in m. The boxes, bars and lengths of the range
// stay well below a metre; a record beyond 10 m is broken, and refusing it keeps every
// product and rounding of its lengths far from overflow.
constexpr double kMaxElementLength = 10.0;

// A box, bar or anchorage length: above 0 and at most kMaxElementLength.
bool IsPlausibleLength(double v) { return v > 0.0 && v <= kMaxElementLength; }
// A hook length, which is 0 for the types without a hook.
bool IsPlausibleHook(double v) { return v >= 0.0 && v <= kMaxElementLength; }

// number(x) of the check texts: no decimals, with its leading blank.
std::string Number(double x) { return FormatNumber(x, 0, true, theDesignContext().DecimalSeparator); }

}  // namespace

// --- Type codes, keys and names ---

bool IsMontakTypeCode(int code) { return InRange(code, 0, 7) || InRange(code, 10, 36) || InRange(code, 38, 48); }

std::string GetTypeKey(int code) {
  if (!IsMontakTypeCode(code)) return {};
  std::string key = "T";
  if (code < 10) key += '0';
  return key + std::to_string(code);
}

std::string GetSectionKey(int code) { return IsMontakTypeCode(code) ? "MK_" + GetTypeKey(code) : std::string(); }

int ParseTypeKey(const std::string& key) {
  if (key == "T35a/") return 35;
  if (key == "T42a/") return 42;
  if (key == "T37a/") return 37;
  for (int code = 0; code <= 48; ++code)
    if (IsMontakTypeCode(code) && key == ParserKey(code)) return code;
  return 0;
}

std::string GetTypeShortName(int code, bool wallWall) {
  switch (code) {
    case 0: return wallWall ? "T02" : "T01";
    case 1: return wallWall ? "T01" : "T00";
    case 2: return wallWall ? "T00" : "T02";
    case 10: return wallWall ? "T12/" : "T10a/";
    case 12: return "T11";
    case 20: return wallWall ? "T22/" : "T21/";
    case 21: return wallWall ? "T21/" : "T20/";
    case 22: return wallWall ? "T20/" : "T22/";
    case 28: return wallWall ? "T28/" : "T29/";
    case 29: return wallWall ? "T29/" : "T28/";
    case 38: return wallWall ? "T39" : "T38/";
    case 25: case 27: case 31: case 33: return "T00";
    default: return IsMontakTypeCode(code) ? ParserKey(code) : "T00";
  }
}

int GetPartnerType(int code) {
  switch (code) {
    case 10: return 11;
    case 13: return 14;
    case 20: return 21;
    case 26: return 26;
    case 28: return 29;
    case 31: return 32;
    case 34: return 35;
    case 38: return 45;
    case 41: return 42;
    case 43: return 46;
    default: return 1;
  }
}

int GetVariantBaseType(int code) {
  switch (code) {
    case 7: return 6;
    case 45: return 39;
    case 46: return 44;
    case 47: case 48: return 24;
    default: return code;
  }
}

std::string GetNameFirstPart(const std::string& fullName) {
  const std::size_t blank = fullName.find(' ');
  if (fullName.size() <= 2 || blank == std::string::npos) return {};
  return fullName.substr(0, blank);
}

std::string GetNameSecondPart(const std::string& fullName) {
  const std::size_t blank = fullName.find(' ');
  if (fullName.size() <= 2 || blank == std::string::npos) return {};
  return fullName.substr(blank + 1);
}

std::string GetDefaultElementName(int code) {
  return IsMontakTypeCode(code) ? theDesignContext().DefaultElementNames[static_cast<std::size_t>(code)] : std::string();
}

void SetDefaultElementName(int code, const std::string& fullName) {
  if (IsMontakTypeCode(code)) theDesignContext().DefaultElementNames[static_cast<std::size_t>(code)] = fullName;
}

// --- The element ---

bool Montak::operator==(const Montak& o) const {
  return MontakType == o.MontakType && MainName == o.MainName && Name == o.Name && L == o.L && B == o.B &&
         t == o.t && e == o.e && ds == o.ds && b == o.b && hmin == o.hmin && hist == o.hist && hmax == o.hmax &&
         luemin == o.luemin && lueist == o.lueist && luemax == o.luemax && vmin == o.vmin && vist == o.vist &&
         vmax == o.vmax;
}

bool Montak::IsSameElement(const Montak& o) const {
  if (MontakType != o.MontakType || MainName != o.MainName || Name != o.Name) return false;
  const std::array<double, 15> mine = GetLengths(), its = o.GetLengths();
  for (size_t i = 0; i < mine.size(); ++i)
    if (std::fabs(mine[i] - its[i]) > 0.5e-6) return false;
  return true;
}

std::string Montak::GetDesignation() const {
  if (!Is10dsType() || MainName != GetTypeKey(GetVariantBaseType(MontakType))) return GetName();
  return GetTypeKey(MontakType) + " " + Name;
}

bool Montak::IsQType() const { return In(MontakType, {1, 6, 7, 11, 14, 21, 23, 26, 29, 32, 35, 39, 42, 44, 45, 46}); }
bool Montak::IsLType() const { return In(MontakType, {2, 12, 15, 22, 27, 30, 33, 36, 40}); }
bool Montak::IsMomentType() const { return In(MontakType, {3, 7, 23, 24, 26, 28, 29, 31, 32, 47, 48}); }
bool Montak::OmitsMandrelNote() const { return In(MontakType, {3, 6, 11, 23, 24, 26, 34, 35, 36, 41, 42}); }
bool Montak::IsEType() const { return In(MontakType, {3, 4, 18, 19, 23, 24, 47, 48}); }
bool Montak::IsCorbelType() const { return In(MontakType, {34, 35, 38, 39, 41, 42, 43, 44, 45, 46}); }
bool Montak::IsCorbelBaseType() const { return In(MontakType, {35, 39, 45}); }
bool Montak::IsAnchorReducedType() const { return In(MontakType, {2, 6, 7, 12, 22, 27}); }
bool Montak::IsFullAlpha1Type() const {
  return In(MontakType, {5, 23, 25, 26, 27, 28, 29, 31, 32, 34, 35, 36}) || InRange(MontakType, 38, 48);
}
bool Montak::HasHook() const {
  return In(MontakType, {6, 7, 19, 24}) || InRange(MontakType, 28, 33) || InRange(MontakType, 37, 40) ||
         InRange(MontakType, 43, 48);
}
bool Montak::Is10dsHookType() const {
  return In(MontakType, {6, 7, 28, 29, 31, 32, 39}) || InRange(MontakType, 44, 48);
}
bool Montak::Is10dsType() const { return In(MontakType, {7, 45, 46, 47, 48}); }
bool Montak::IsLapHeightType() const { return In(MontakType, {23, 25, 26, 27}); }
bool Montak::IsWideSectionType() const { return In(MontakType, {2, 12, 15, 17, 22, 27, 30, 33, 36, 40}); }

// --- Records ---

bool Montak::ReadCatalog(TextStream& in) {
  const int c = MontakType;
  bool plausible = true;
  // A length column in mm; hook columns may be 0.
  auto read = [&in, &plausible](double& v, bool hook) {
    double x = 0;
    if (!in.Number(x)) return;
    v = x * 0.001;
    if (!(hook ? IsPlausibleHook(v) : IsPlausibleLength(v))) plausible = false;
  };
  auto mm = [&read](double& v) { read(v, false); };
  auto hookMm = [&read](double& v) { read(v, true); };
  in >> MainName >> Name;
  L = 1.2;
  mm(B);
  mm(t);
  mm(e);
  mm(ds);
  if (In(c, {4, 18, 19, 23, 24, 47, 48})) {
    b = B - 0.025;
    if (!IsPlausibleLength(b)) plausible = false;  // a box narrower than its 12.5 mm walls
  } else {
    mm(b);
  }
  if (In(c, {0, 1, 2, 4})) {
    mm(hist);
    mm(lueist);
    luemin = 10.0 * ds;
    hmin = 10.0 * ds + t;
  } else {
    mm(hmin);
    mm(hmax);
    mm(luemin);
    mm(luemax);
    const double ls0 = LapDefault(ds);
    lueist = ls0;
    if (IsLapHeightType()) {
      hist = ls0;
    } else if (IsFullAlpha1Type() && c != 32) {
      hist = t + ls0;
    } else {
      hist = 0.17;
    }
  }
  if (In(c, {6, 7, 19, 24}) || InRange(c, 28, 33) || In(c, {38, 39}) || InRange(c, 43, 48)) {
    hookMm(vmin);
    vist = vmin;
    hookMm(vmax);
    if (c == 7 || InRange(c, 28, 33) || In(c, {38, 39}) || InRange(c, 43, 48)) vist = HookDefault(ds);
  }
  if (c == 4) hookMm(vist);

  // Clamps, in this order.
  hmin = std::max(hmin, 0.07);
  luemin = std::max(luemin, In(c, {7, 34, 35, 38, 39, 41, 42, 43, 44, 45, 46}) ? 0.07 : 0.14);
  hmax = std::min(hmax, 0.74);
  luemax = std::min(luemax, 0.74);
  hist = std::min(std::max(hist, hmin), hmax);
  lueist = std::min(std::max(lueist, luemin), luemax);
  if (IsLapHeightType()) hist = std::max(std::min(hist, lueist), luemin);
  if (hmin > hmax) hmax = 0.74;
  if (luemin > luemax) luemax = 0.74;
  return !in.Failed() && plausible;
}

bool Montak::HasPlausibleLengths() const {
  for (double v : {L, B, t, e, ds, b, hmin, hist, hmax, luemin, lueist, luemax})
    if (!IsPlausibleLength(v)) return false;
  for (double v : {vmin, vist, vmax})
    if (!IsPlausibleHook(v)) return false;
  return true;
}

void Montak::WriteText(TextWriter& out) const {
  out << MontakType << ' ' << (MainName.empty() ? "Null" : MainName) << ' ' << (Name.empty() ? "Null" : Name);
  for (double v : GetLengths()) out << ' ' << v;
  out << "\r\n";
}

bool Montak::ReadText(TextStream& in) {
  Montak m = *this;
  in >> m.MontakType >> m.MainName >> m.Name;
  for (double* v : {&m.L, &m.B, &m.t, &m.e, &m.ds, &m.b, &m.hmin, &m.hist, &m.hmax, &m.luemin, &m.lueist,
                    &m.luemax, &m.vmin, &m.vist, &m.vmax})
    in >> *v;
  // A record that is broken or holds a length that no element has is refused whole.
  if (in.Failed() || !m.HasPlausibleLengths()) return false;
  *this = m;
  return true;
}

// --- Bar formulas ---

// as = ds² · π / 4 / e, in m²/m; 0 for an element without a spacing, whose resistances
// then read as failed checks
double Montak::GetAs() const { return e > 0.0 ? ds * ds * kPi / 4.0 / e : 0.0; }

// α6 of the lap, all bars lapped in one section (DIN EN 1992-1-1/NA, Table 8.3DE): bars
// closely spaced (clear distance 8 ds > e − ds; in joint a also 8 ds > b − 2 ds) 1.4 below
// ds 16 mm and 2.0 from 16 mm on; bars farther apart 1.0 below 16 mm and 1.4 from 16 mm on.
double Montak::GetLapFactor(JointSystemCode jointType) const {
  const auto system = FindJointSystem(jointType);
  const bool byWidth = system && system->Has(kCloseBarsByWidth);
  const bool close = 8.0 * ds > e - ds || (byWidth && 8.0 * ds > b - 2.0 * ds);
  const bool thick = ds > 0.016 - 1e-9;  // ds ≥ 16 mm
  if (close) return thick ? 2.0 : 1.4;
  return thick ? 1.4 : 1.0;
}

// l0 = ds/4 · fyd.red / fbd · α · factor, times α · fyd.red / fbd when fbd / α > fyd.red; in m
double Montak::GetLapLength(const Material* concrete, const Material* steel, double factor, int,
                            JointSystemCode jointType, bool goodBond) const {
  if (!concrete || !steel) return 0.0;
  const double fbd = concrete->GetFbd(goodBond);
  const double fydRed = steel->GetFydRed();
  const double alpha = GetLapFactor(jointType);
  double l0 = ds / 4.0 * fydRed / fbd * alpha * factor;
  if (fbd / alpha > fydRed) l0 *= alpha * fydRed / fbd;
  return l0;
}

// lbd = ds/4 · fyd.red / fbd · α1 · α5 with fbd of the bond the bars lie in, in m
double Montak::GetAnchorageLength(const Material* concrete, const Material* steel, double alpha1,
                                  double alpha5, bool goodBond) const {
  if (!concrete || !steel) return 0.0;
  return ds / 4.0 * steel->GetFydRed() / concrete->GetFbd(goodBond) * alpha1 * alpha5;
}

// lb,rqd = ds/4 · (fyd.red or fyd) / fbd, in m
double Montak::GetBasicAnchorageLength(const Material* concrete, const Material* steel, bool reduced,
                                       bool goodBond) const {
  if (!concrete || !steel) return 0.0;
  return ds / 4.0 * (reduced ? steel->GetFydRed() : steel->GetFyd()) / concrete->GetFbd(goodBond);
}

// l0,min = max(0.3 · α6 · lb,rqd, 15 ds, 0.2 m) with lb,rqd = ds/4 · fyd / fbd in the bond the
// lap lies in (EN 1992-1-1, 8.7.3 (1) (8.11))
double Montak::GetMinLapLength(const Material* concrete, const Material* steel, JointSystemCode jointType,
                               bool goodBond) const {
  if (!concrete || !steel) return 0.0;
  const double lb = GetBasicAnchorageLength(concrete, steel, false, goodBond);
  return std::max({0.3 * GetLapFactor(jointType) * lb, 15.0 * ds, 0.2});
}

// lb,min = max(0.3 · α · ds/4 · fyd / fbd, 10 · factor · ds) with fbd of the bond the bars lie
// in (EN 1992-1-1, 8.4.4 (1) (8.6), with α = α1 as DIN EN 1992-1-1/NA (8.6DE) has it)
double Montak::GetMinAnchorageLength(const Material* concrete, const Material* steel, double alpha,
                                     double factor, bool goodBond) const {
  if (!concrete || !steel) return 0.0;
  const double lb = GetBasicAnchorageLength(concrete, steel, false, goodBond);
  return std::max(0.3 * alpha * lb, 10.0 * factor * ds);
}

// α1: with the flag 1.0 for the full-α1 codes, else 0.7; without it 0.7 for the corbel
// codes 34 to 36 and 38 to 46, else 1.0
double Montak::GetAlpha1(bool flag) const {
  if (flag) return IsFullAlpha1Type() ? 1.0 : 0.7;
  return (InRange(MontakType, 34, 36) || InRange(MontakType, 38, 46)) ? 0.7 : 1.0;
}

// Smallest hook length: max(vmin, 8 ds) for the codes 6, 19, 24, else max(vmin, 9 ds), in m
double Montak::GetHookMin() const { return std::max(vmin, (In(MontakType, {6, 19, 24}) ? 8.0 : 9.0) * ds); }

// Hook length max(vist, smallest hook length), in m
double Montak::GetHook() const { return std::max(vist, GetHookMin()); }

// Effective inner width, in m: b, narrowed for the corbel base codes where the lap reaches
// beyond the first bar: r = b − 2 · (ds + 5 mm) / e · (ls + c2), kept within [m, b]
double Montak::GetEffectiveD5() const {
  if (!IsCorbelBaseType()) return b;
  // (m, c1, c2) of the first diameter within 1 mm; 8 mm values for any other diameter
  struct Row { double ds, m, c1, c2; };
  static const Row rows[] = {{0.008, 0.085, 0.02, 0.03}, {0.010, 0.095, 0.02, 0.03}, {0.012, 0.11, 0.03, 0.04}};
  Row r0 = rows[0];
  for (const Row& row : rows) {
    if (std::fabs(ds - row.ds) <= 0.001) {
      r0 = row;
      break;
    }
  }
  const double m = r0.m, c1 = r0.c1, c2 = r0.c2;
  if (e - c1 + 0.0001 > lueist) return b;
  const double r = b - 2.0 * (ds + 0.005) / e * (lueist + c2);
  return std::min(b, std::max(m, r));
}

// Element height by bar diameter (0.06 for 8 and 10 mm, else 0.085 m); outOfRange when ls
// lies outside [luemin, luemax]
double Montak::CheckLsRange(double ls, bool& outOfRange) const {
  outOfRange = ls > luemax + 0.0001 || ls < luemin - 0.0001;
  return (std::fabs(ds - 0.008) <= 0.001 || std::fabs(ds - 0.010) <= 0.001) ? 0.06 : 0.085;
}

double Montak::GetSectionDrawOffset() const { return IsWideSectionType() ? 0.028 : 0.021; }

// --- Check against a joint ---

std::string Montak::CheckLimits(const ElementJoint& joint, bool fullCheck) const {
  const auto system = FindJointSystem(joint.GetType());
  const auto has = [system](SystemTraits what) { return system && system->Has(what); };
  const bool corbel = system && system->IsCorbel();
  const double A = joint.GetAnchorThickness();
  const double Ca = joint.GetAnchorCover();
  const double P = joint.GetElementLevelPlusHA(this);
  const double B2 = joint.GetB2();
  const int c = MontakType;

  // An element whose resistance carries nothing (it prints as 0.00) fits no joint, whatever
  // the load: the limit the drawing and the report mark such a resistance by.
  if (!CarriesLoad(joint.GetGoverningResistance(this, kWithResistanceK, kRequiredReinforcement))) return "vEd";

  if (joint.IsClearHeightLarge(this)) {
    const double l = joint.GetClearHeight(this);
    if (c == 3) {
      const double width = B2 - joint.GetCv2() - joint.GetCv3() - 2.0 * std::min(4.0 * ds, 0.05) - 2.0 * ds + 2.0 * 0.0125;
      if (width > b + 0.00001) return "Ø, B";
      const double h2 = l - 2.0 * B;
      if (h2 - 0.00001 > 1.25 * B || 0.8 * B > h2 + 0.00001) return "Ø, B, h1/h2";
    } else {
      double required = 0.0;
      if (l < 0.3081) {
        required = 0.085;
      } else if (l < 0.3781) {
        required = 0.11;
      } else if (l < 0.438751) {
        required = 0.135;
      } else {
        return "b.max = 438.75";
      }
      if (std::fabs(B - required) > 0.0001) {
        const bool usualDs = std::fabs(ds - 0.008) < 0.0001 || std::fabs(ds - 0.010) < 0.0001;
        return usualDs ? "Ø, B" : "B";
      }
    }
  }

  if (std::fabs(joint.GetSele() - e) > 0.0001) return "e, Ø";
  if (std::fabs(joint.GetSelds() - ds) > 0.0001) return "Ø, e";

  if (joint.IsSlabLeft()) {
    if (!joint.HasCurrentDocument()) return "pDoc";
    if (!OmitsMandrelNote()) return joint.GetReportText(83);
  }

  const double c2 = joint.GetMinElementCover2(this);
  const double c3 = joint.GetMinElementCover3(this);
  double p2 = 0.0, p3 = 0.0;
  const char* minText = corbel ? "h.min =" : "B2.min =";
  if (has(kBox3Fits) && c == 3) {
    const double w = c2 + c3 + b + 2.0 * 0.0125;
    if (w - 0.0001 > B2) return "B2.min = " + Number(w * 1000.0);
    joint.GetElementPosition(this, p2, p3);
    if (c2 - 0.0001 > p2 || c3 - 0.0001 > p3) return "B";
  } else if (has(kBoxesAtCovers)) {
    const double w = 2.0 * B + joint.GetCv2() + joint.GetCv3() + 0.02 - 0.025;
    if (w - 0.0001 > B2) return "B2.min =" + Number(w * 1000.0);
  }
  if (has(kElementA2) && joint.GetA2(this) < 0.0199) return "a2.min";
  double w = c2 + B + c3;
  if (w - 0.0001 > B2) return minText + Number(w * 1000.0);
  joint.GetElementPosition(this, p2, p3);
  w = p2 + B + p3;
  if (w - 0.0001 > B2) return minText + Number(w * 1000.0);
  const double m = joint.GetMaxB2ForElement(this);
  if (B2 > m) return (corbel ? "h.max =" : "B2.max =") + Number(m * 1000.0);

  if (fullCheck) {
    if (joint.IsAnchoredInB1() && Ca + hist - 0.0001 > A) return "h";
    if (has(kHookInSlab) && !joint.IsSlabLeft() && joint.IsFixed() && vist > P + B2 - 0.0125 - 2.0 * p2) return "v";
  }

  // The normal force's limits, in every system whose bars cross the joint (the corbel's nx is
  // its horizontal force 0.2 vEd): a file's or an earlier design's nx is judged as the page
  // would hold it. Beside nx.Ed.min the bars' tension of the slab systems takes the tension
  // together with the shear (and the moment), F_E of EN 1992-1-1, Eq. (9.3) (CJoint::GetBarTension).
  if (system && !corbel) {
    const double nx = joint.GetNx();
    const double maxNx = joint.GetMaxNormalForce();
    if (nx > maxNx) return "nx.Ed.max =" + Number(maxNx);
    const double minNx = joint.GetMinNormalForce(this);
    if (minNx > nx) return "nx.Ed.min =" + Number(minNx);
  }

  if (lueist > luemax + 0.0001) return "ls.max =" + Number(luemax * 1000.0);
  if (lueist < luemin - 0.0001) return "ls.min =" + Number(luemin * 1000.0);

  if (corbel) {
    std::string geometry = joint.CheckGeometry(this);
    if (geometry != "OK") return geometry;
  }
  return "OK";
}
