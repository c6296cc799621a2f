#pragma once
// One concrete or reinforcing-steel class with its characteristic values and the design
// strengths derived from them (EN 1992-1-1, 3.1, 3.2, 8.4). The strengths read the
// program-wide partial factors and design code of the design context.
#include <string>

#include "model/PartialFactors.h"

class TextStream;
class TextWriter;

class Material {
public:
  static constexpr int kConcrete = 2;
  static constexpr int kReinforcement = 4;

  Material() = default;
  bool operator==(const Material& other) const;

  const std::string& GetName() const { return Name; }

  // Design strengths in N/mm² with the design context's factors and design code.
  double GetFcd() const;
  double GetFctm() const;
  double GetFctk() const;
  double GetFctd() const;
  double GetFctdReduced() const;
  double GetFbd(bool goodBond) const;
  double GetFyd() const;
  double GetFydRed() const;
  double GetNu(bool corbel) const;
  double GetAnchorageLength(double ds) const;

  // The same with the factors and design code given (kDesignCodeEurocode, kDesignCodeSia).
  double GetFcd(const PartialFactors& f) const;
  double GetFctd(const PartialFactors& f) const;
  double GetFctdReduced(const PartialFactors& f) const;
  double GetFbd(bool goodBond, const PartialFactors& f, int designCode) const;
  double GetFyd(const PartialFactors& f) const;
  double GetFydRed(const PartialFactors& f) const;

  // Record: kind, name, E, then fck (concrete) or fyk and fyk2 (steel). A word that is
  // not a number leaves the stream failed; the result tells whether the record read.
  bool ReadText(TextStream& in);
  void WriteText(TextWriter& out) const;

  std::string Name = "C20/25";
  double E = 3.0e7;    // kN/m², stored only
  double Fyk = 500.0;  // N/mm²
  double Fyk2 = 500.0; // N/mm², the strength the minimum shear-reinforcement ratio uses
  double Fck = 20.0;   // N/mm²
  int Kind = kConcrete;
};
