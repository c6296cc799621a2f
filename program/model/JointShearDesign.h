#pragma once
// The shear reinforcement of a joint's member 2 (the one that holds the element box) designed
// against the shear-force line: the ten places of shear elements, the anchor or bar diameter
// and the transverse spacing the engineer gives it, the designs with QSR elements (kind 4)
// and with bars (kind 1), their results and their texts.
//
// The joint holds one (CJoint::Shear) and hands it what it reads of the joint: ShearFacts,
// the joint's own values, and ShearLoads, the load and the resistances the design is designed
// against, and the catalog of shear elements it chooses from. It never reads the joint or the
// design context itself, so it can be made and designed alone. The joint keeps what a design
// gives (Keep); outside the joint it is read only.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "base/ObjectVector.h"
#include "model/Function.h"
#include "model/QSROptions.h"
#include "model/QSRS.h"

class Material;
struct TextForm;

// The joint's values that the shear design and its texts read (CJoint::GetShearFacts).
struct ShearFacts {
  int kind = 0;          // the shear kind chosen (the joint's ShearReinfType)
  double B2 = 0.0;       // thickness of member 2, m
  double cv2 = 0.0;      // covers of member 2, m
  double cv3 = 0.0;
  double length = 0.0;   // the joint's length L, m
  double sMax = 0.0;     // largest spacing along the joint, m
  double sQmax = 0.0;    // largest transverse spacing, m
  QSROptions qsr;        // the project's QSR options
  const Material* concrete = nullptr;
  const Material* steel = nullptr;
};

// What the design is designed against, for the element it is designed for
// (CJoint::GetShearLoads); kN/m and m.
struct ShearLoads {
  Function line;          // the shear-force line the joint is designed along
  double vEd = 0.0;       // the design load: the line's largest magnitude
  double vRdc = 0.0;      // vRd,c of the shear design
  // The largest vEd the element's bars carry with a_l = d, as no shear reinforcement shifts
  // their tension (none: no limit): above it the bars' anchorage and laps need the truss's
  // shift, so reinforcement is laid also where vRd,c carries the load.
  double vRdBars = std::numeric_limits<double>::infinity();
  double vRdMax = 0.0;    // 0.3 vRd,max
  double z = 0.0;         // lever arm
  double cotQsr = 1.0;    // cot θ of the QSR design
  // The load above which reinforcement is laid: the least of vRd,c and vRd.bars.
  double LayAbove() const { return vRdc < vRdBars ? vRdc : vRdBars; }
};

// What one design of the shear reinforcement gives (JointShearDesign::Design): the counts,
// spacings and validity of the QSR design and of the bar design. A design starts from the
// result kept before and changes what the kind it designs changes (the other kind's stays
// as it was, and a failed bar design keeps the last spacing tried).
struct ShearResult {
  // The QSR design
  int QsrAnchorCount = 0;
  int QsrElementsPerLine = 0;
  int QsrLineCount = 0;
  int QsrCount2PerLine = 0;
  int QsrCount3PerLine = 0;
  int QsrCount2Total = 0;
  int QsrCount3Total = 0;
  bool QsrValid = false;
  double ShearReinfLength = 0.0;  // m over which vEd exceeds the concrete resistance or vRd.bars
  // The reinforcement was laid where the concrete carries vEd alone, for the bars' anchorage
  // and laps (the truss's shift a_l; ShearLoads::vRdBars): either design.
  bool LaidForBars = false;
  double QsrExtraAs = 0.0;  // m²/m
  // The elements of one line that this design laid, for places 0 on (empty: none laid, the
  // places keep theirs).
  std::vector<QSRS> LaidLine;

  // The bar design
  int BarCount = 0;
  int BarLineCount = 0;  // lines of bars along the joint
  bool BarValid = false;
  double BarExtraAs = 0.0;  // m²/m
  double BarSQ = 0.2;
  double BarS = 0.0;
  double BarDs = 0.0;
};

// The design holds the result it keeps (its fields, read through the joint only as const).
class JointShearDesign : public ShearResult {
public:
  static constexpr int kShearElementCount = 10;

  // --- What the engineer gives the design ---
  // The shear elements of places 0 to 9; a place outside is ignored (none).
  void SetQSRS(int place, const QSRS& element);
  const QSRS* GetQSRS(int place) const;
  // Given transverse spacing, m; up to 0.049 free.
  void SetSQ(double value) { sQ_ = value; }
  double GetSQ() const { return sQ_; }
  // Anchor diameter chosen for the QSR design, m; 0 free.
  void SetSeldA(double value) { seldA_ = value; }
  double GetSeldA() const { return seldA_; }
  // Bar diameter given for the bar design, m; 0 free.
  void SetBarDsGiven(double value) { barDsGiven_ = value; }
  double GetBarDsGiven() const { return barDsGiven_; }

  // --- The design ---
  // The design of the kind, from the result kept: QSR elements for kind 4 (chosen from the
  // catalog, in its order), bars for kind 1; for the others the result kept. Nothing changes
  // until the result is kept (Keep).
  ShearResult Design(const ShearFacts& facts, const ShearLoads& loads, const ObjectPtrVector<QSRS>& catalog) const;
  // QSR elements (kind 4) and bars (kind 1) against the shear-force line: QsrValid and
  // BarValid tell whether a design was found or none is needed; for another kind or without
  // materials the counts are reset and the validity stays as kept.
  ShearResult DesignShearQSR(const ShearFacts& facts, const ShearLoads& loads, const ObjectPtrVector<QSRS>& catalog) const;
  ShearResult DesignShearBars(const ShearFacts& facts, const ShearLoads& loads) const;
  // Keeps a design's result; the elements it laid take places 0 on (the places hold them, the
  // result kept no line).
  void Keep(const ShearResult& result);

  // Transverse spacing of the shear reinforcement of the kind: sQ of shear element 0 (QSR
  // elements), the bar design's sQ (bars), else 0.
  double GetShearSpacing(int kind) const;
  // asw in m²/m of what the design of the kind laid (kinds 1 and 4): the bars, or the anchors
  // of the QSR elements per s and sQ; 0 without a valid design, where it lays nothing (the
  // concrete carries the line) or for the other kinds.
  double GetLaidAsw(int kind) const;
  // QSR elements need a member of at least 0.2 m: a thinner one has no QSR design.
  static bool TakesQsrElements(double B2) { return B2 >= 0.19999; }
  // Position of shear piece i along the joint (m).
  double GetShearReinfPosition(const ShearFacts& facts, int i) const;
  // Result texts in the language, with the separator and from the texts of form: the
  // interface's for the windows and the drawing, the report language's for the report.
  std::string GetQSRCountText(const ShearFacts& facts, bool withDesign, const TextForm& form) const;
  std::string GetQSR2Text(const ShearFacts& facts) const;
  std::string GetQSR3Text(const ShearFacts& facts) const;
  std::string GetQSRSpacingText(const TextForm& form) const;
  std::string GetQSRDesignText(const ShearFacts& facts, bool withDetail, const TextForm& form) const;
  std::string GetQSRResultText(const ShearFacts& facts, const TextForm& form) const;
  std::string GetBarCountText(const ShearFacts& facts, const TextForm& form) const;
  std::string GetBarSpacingText(const TextForm& form) const;
  std::string GetBarLayoutText() const;
  // The bars laid along the joint: bars per line times the lines; 0 without a bar design.
  int GetBarTotal(const ShearFacts& facts) const;
  std::string GetBarAreaText(const ShearFacts& facts, const TextForm& form) const;
  std::string GetBarResultText(const ShearFacts& facts, const TextForm& form) const;

private:
  // The first of the shear elements in places 0 to 2 with three anchors, or none.
  const QSRS* FindThreeAnchorElement() const;

  // The ten places of shear elements; a QSR design kept fills those of its line.
  std::array<QSRS, kShearElementCount> places_;
  double sQ_ = 0.0;
  double seldA_ = 0.0;
  double barDsGiven_ = 0.0;
};

// Strut factor cot θ of the bar design.
double GetCotThetaBars();
// ρw,min = 0.16 · fctm / fyk · 0.6 (area of reinforcement per area of concrete): the minimum
// ratio of DIN EN 1992-1-1/NA, 9.2.2 (5), Eq. (9.5aDE), of which slabs take 60 % (9.3.2 (2)).
double MinShearReinforcementRatio(const Material& concrete, const Material& steel);
