#pragma once
// The program-wide design factors of Eurocode 2. The material file replaces the first five
// when it is read; the cover allowance is fixed.

struct PartialFactors {
  double AlphaCC = 0.85;        // αcc, long-term factor on fcd
  double AlphaCT = 0.85;        // αct, long-term factor on fctd
  double GammaC = 1.5;          // γc, partial factor of concrete
  double GammaS = 1.15;         // γs, partial factor of reinforcing steel
  double SteelReduction = 0.8;  // red, reduction of fyd for the rebent bars (fyd.red, DBV guideline)
  double Delta = 0.0125;        // Δ, cover allowance in m
};
