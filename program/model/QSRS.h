#pragma once
// One shear-reinforcement element of the QSR-S range: a strip of length l carrying a row
// of anchors of diameter d and height h at the spacing s (lengths in m).
#include <string>

#include "base/ObjectVector.h"
#include "model/QSROptions.h"

class TextStream;

class QSRS {
public:
  QSRS() = default;
  virtual ~QSRS() = default;
  QSRS(const QSRS&) = default;
  QSRS& operator=(const QSRS&) = default;
  bool operator==(const QSRS& other) const;  // every field but sQ

  // Catalog record: h, d, head diameter, head thickness (mm), anchor count, l (mm),
  // standard flag. False when a word was not a number, or when the record has no anchors
  // or more than 100, or a length that is not above 0 or lies beyond 10 m (such an element
  // is not usable: its spacing l / count and the heights would be undefined or absurd);
  // a refused record leaves the element as it was.
  bool ReadCatalog(TextStream& in);

  // "QSR-n/d/h", with length "-l" (or "-c·s"), with detail "(s/2/(n−1)xs/s/2)".
  std::string GetDesignation(bool withLength, bool withDetail, int count) const;
  // Whether the element fits the clear height x (m) under the project's options.
  bool Fits(double x, const QSROptions& options) const;
  double GetMaxSpacing(double B2, double fck) const;
  double GetMaxTransverseSpacing(double B2, double fck, const QSROptions& options) const;
  // vRd,s = d² · π / 4 / s / sQ · cot θ · z · fyd · 1000, in kN/m, with the strut factor
  // cot θ of the design (z in m, fyd in N/mm²)
  double GetShearResistance(double cotTheta, double z, double fyd) const;
  // d² · π / 4 / s / x
  double GetAreaPerLength(double x) const;
  // The smallest edge distance of the report's table, in m.
  double GetDistanceE2(double fck) const;
  // h as the odd multiple of 5 mm that fits a − b − c.
  void SetHeightFrom(double a, double bb, double c);

  double d = 0.01;
  double h = 0.135;
  double HeadDiameter = 0.03;
  double HeadThickness = 0.005;
  double s = 0.1;
  double sQ = 0.2;
  double l = 0.3;
  int AnchorCount = 3;
  bool InCatalog = true;
  bool Standard = true;
  double RailThickness = 0.003;
};

// Elements in one line of n anchors: two-anchor elements only, three-anchor only, or mixed.
int CountQSRSRows(int n, bool twoAnchorOnly, bool threeAnchorOnly);
// Anchors (2 or 3) of element j of a mixed line of n anchors.
int GetTiledElementAnchors(int j, int n);
// The first element of the catalog with three (two) anchors whose diameter and height lie
// within 0.01 mm of the element's, when the element has two (three); else none.
QSRS* FindQsrsCount3Partner(const ObjectPtrVector<QSRS>& catalog, const QSRS& element);
QSRS* FindQsrsCount2Partner(const ObjectPtrVector<QSRS>& catalog, const QSRS& element);
