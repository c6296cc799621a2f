#include "model/Material.h"

#include <algorithm>
#include <cmath>

#include "base/TextFile.h"
#include "model/DesignContext.h"

namespace {
const PartialFactors& Factors() { return theDesignContext().Factors; }
int DesignCode() { return theDesignContext().GetDesignSettings().DesignCode; }
}  // namespace

bool Material::operator==(const Material& o) const {
  return Name == o.Name && E == o.E && Fyk == o.Fyk && Fyk2 == o.Fyk2 && Fck == o.Fck && Kind == o.Kind;
}

// fcd = αcc · fck / γc, in N/mm² (EN 1992-1-1, 3.1.6 (1))
double Material::GetFcd(const PartialFactors& f) const { return Fck * f.AlphaCC / f.GammaC; }
double Material::GetFcd() const { return GetFcd(Factors()); }

namespace {

// fctm = 0.30 · fck^(2/3) up to C50/60, 2.12 · ln(1 + fcm/10) above with fcm = fck + 8,
// in N/mm² (EN 1992-1-1, Table 3.1)
double MeanTensileStrength(double fck) {
  if (fck <= 0.0) return 0.0;
  if (fck <= 50.0) return 0.3 * std::pow(fck, 2.0 / 3.0);
  const double fcm = fck + 8.0;
  return 2.12 * std::log(1.0 + fcm / 10.0);
}

// The strongest concrete whose tensile strength the bond strength takes: C60/75
// (EN 1992-1-1, 8.4.2 (2)), in N/mm²
constexpr double kBondStrengthFckLimit = 60.0;

}  // namespace

double Material::GetFctm() const { return MeanTensileStrength(Fck); }

// fctk,0.05 = 0.7 · fctm, in N/mm²
double Material::GetFctk() const { return 0.7 * GetFctm(); }

// fctd = αct · fctk,0.05 / γc, in N/mm² (EN 1992-1-1, 3.1.6 (2))
double Material::GetFctd(const PartialFactors& f) const { return f.AlphaCT * GetFctk() / f.GammaC; }
double Material::GetFctd() const { return GetFctd(Factors()); }

// Reduced fctd = 0.75 · αct · fctk,0.05 / γc, in N/mm² (calculation report)
double Material::GetFctdReduced(const PartialFactors& f) const { return 0.75 * f.AlphaCT * GetFctk() / f.GammaC; }
double Material::GetFctdReduced() const { return GetFctdReduced(Factors()); }

// Bond strength fbd in N/mm²: Eurocode fbd = 2.25 · η1 · fctk,0.05 / γc with η1 = 0.7 for
// poor bond (EN 1992-1-1, 8.4.2 (8.2)), fctk,0.05 = 0.7 fctm taken no higher than for
// C60/75 (EN 1992-1-1, 8.4.2 (2): the bond of stronger concrete is not assumed to grow
// further); SIA fbd = 1.4 · fctm / γc whatever the bond condition.
double Material::GetFbd(bool goodBond, const PartialFactors& f, int designCode) const {
  if (designCode == kDesignCodeSia) return 1.4 * GetFctm() / f.GammaC;
  double fctk = 0.7 * MeanTensileStrength(std::min(Fck, kBondStrengthFckLimit));
  if (!goodBond) fctk *= 0.7;
  return 2.25 * fctk / f.GammaC;
}
double Material::GetFbd(bool goodBond) const { return GetFbd(goodBond, Factors(), DesignCode()); }

// fyd = fyk / γs, in N/mm²
double Material::GetFyd(const PartialFactors& f) const { return Fyk / f.GammaS; }
double Material::GetFyd() const { return GetFyd(Factors()); }

// fyd.red = fyk / γs · red, in N/mm²: rebent bars are designed with a reduced yield strength
// (DBV guideline on rebent reinforcement, DBV-Merkblatt "Rückbiegen von Betonstahl und
// Anforderungen an Verwahrkästen": red = 0.8)
double Material::GetFydRed(const PartialFactors& f) const { return Fyk / f.GammaS * f.SteelReduction; }
double Material::GetFydRed() const { return GetFydRed(Factors()); }

// Strength reduction ν: corbel max(0.5, 0.7 − fck/200); otherwise ν1 = 0.75 · ν2 with
// ν2 = 1.1 − fck/500 ≤ 1.0 (DIN EN 1992-1-1/NA, 6.2.3 (3)), that is
// min(0.75, 0.75 · (1.1 − fck/500))
double Material::GetNu(bool corbel) const {
  if (corbel) return std::max(0.5, 0.7 - Fck / 200.0);
  return std::min(0.75, 0.75 * (1.1 - Fck / 500.0));
}

// lb = ds/4 · fyd.red / fbd (good bond), ds and result in m
double Material::GetAnchorageLength(double ds) const { return ds / 4.0 * GetFydRed() / GetFbd(true); }

bool Material::ReadText(TextStream& in) {
  in >> Kind >> Name >> E;
  if (Kind == kConcrete) {
    in >> Fck;
  } else if (Kind == kReinforcement) {
    in >> Fyk >> Fyk2;
  }
  return !in.Failed();
}

void Material::WriteText(TextWriter& out) const {
  out << Kind << ' ' << Name << ' ' << E << ' ';
  if (Kind == kConcrete) {
    out << Fck;
  } else if (Kind == kReinforcement) {
    out << Fyk << ' ' << Fyk2;
  }
  out << "\r\n";
}
