#pragma once
// The shear reinforcement of a joint's member 2 (the one that holds the element box) designed
// against the shear-force line: the ten places of shear elements, the anchor or bar diameter
// and the transverse spacing the engineer gives it, the designs with QSR elements (kind 4)
// and with bars (kind 1), their results and their texts.
//
// JointShearDesign is a part of CJoint and only of it (only CJoint makes or copies one): it
// owns this state and reads the joint's geometry, loads, materials and resistances through
// the joint it is part of.
#include <array>
#include <string>

#include "model/QSRS.h"

class CJoint;
class Montak;
class Pt;
struct TextForm;

class JointShearDesign {
public:
  static constexpr int kShearElementCount = 10;

  // Places 0 to 9; a place outside is ignored.
  void SetQSRS(int place, const QSRS& element);
  const QSRS* GetQSRS(int place) const;
  QSRS* GetQSRS(int place);
  // Transverse spacing of the shear reinforcement: sQ of shear element 0 (QSR elements),
  // the bar design's sQ (bars), else 0.
  double GetShearSpacing() const;
  // The shear-reinforcement step of Design: QSR elements for kind 4, bars for kind 1.
  void DesignShearReinforcement();
  // asw in m²/m of what the design laid (kinds 1 and 4): the bars, or the anchors of the QSR
  // elements per s and sQ; 0 without a valid design or for the other kinds.
  double GetLaidAsw() const;
  // The shear reinforcement is designed against the shear-force line (kinds 1 and 4) and
  // the concrete carries the line alone: its largest value stays at vRd,c and at 0.3 vRd,max,
  // so that vRd,c is the resistance and no reinforcement is needed.
  bool ConcreteCarriesShearLine(const Montak* element) const;
  // QSR elements (kind 4) and bars (kind 1) against the shear-force line: true when a
  // design was found or none is needed.
  bool DesignShearQSR();
  bool DesignShearBars();
  // QSR elements need a member of at least 0.2 m: a thinner one has no QSR design.
  bool TakesQsrElements() const;
  // Length from the start of the joint over which vEd exceeds vRd,c, for the systems that
  // design against the shear-force line; else 0.
  double GetShearReinfLength() const;
  // Position of shear piece i along the joint (m).
  double GetShearReinfPosition(int i) const;
  // Where the drawings put the shear-force diagram below the section.
  Pt GetShearDiagramOrigin() const;
  // Result texts in the interface language with its decimal separator, or in the language
  // and with the separator of form (the report's).
  std::string GetQSRCountText(bool withDesign) const;
  std::string GetQSRCountText(bool withDesign, const TextForm& form) const;
  std::string GetQSR2Text() const;
  std::string GetQSR3Text() const;
  std::string GetQSRSpacingText() const;
  std::string GetQSRSpacingText(const TextForm& form) const;
  std::string GetQSRDesignText(bool withDetail) const;
  std::string GetQSRDesignText(bool withDetail, const TextForm& form) const;
  std::string GetQSRResultText() const;
  std::string GetQSRResultText(const TextForm& form) const;
  std::string GetBarCountText() const;
  std::string GetBarCountText(const TextForm& form) const;
  std::string GetBarSpacingText() const;
  std::string GetBarSpacingText(const TextForm& form) const;
  std::string GetBarLayoutText() const;
  std::string GetBarAreaText() const;
  std::string GetBarAreaText(const TextForm& form) const;
  std::string GetBarResultText() const;
  std::string GetBarResultText(const TextForm& form) const;

  // The ten places of shear elements; the QSR design fills them.
  std::array<QSRS, kShearElementCount> ShearElements;

  // Results of the QSR design
  int QsrAnchorCount = 0;
  int QsrElementsPerLine = 0;
  int QsrLineCount = 0;
  int QsrCount2PerLine = 0;
  int QsrCount3PerLine = 0;
  int QsrCount2Total = 0;
  int QsrCount3Total = 0;
  bool QsrValid = false;
  double ShearReinfLength = 0.0;  // m over which vEd exceeds the concrete resistance
  double SeldA = 0.0;             // anchor diameter chosen for the QSR design, 0 free
  double QsrExtraAs = 0.0;        // m²/m

  // Results of the bar design
  int BarCount = 0;
  int BarLineCount = 0;  // lines of bars along the joint
  bool BarValid = false;
  double BarExtraAs = 0.0;  // m²/m
  double BarDsGiven = 0.0;  // m, 0 free
  double sQ = 0.0;          // given transverse spacing, m; up to 0.049 free
  double BarSQ = 0.2;
  double BarS = 0.0;
  double BarDs = 0.0;

private:
  friend class CJoint;
  JointShearDesign() = default;
  JointShearDesign(const JointShearDesign&) = default;
  JointShearDesign& operator=(const JointShearDesign&) = default;
  ~JointShearDesign() = default;

  // The joint this design is part of.
  const CJoint& Joint() const;
  // The first of the shear elements in places 0 to 2 with three anchors, or none.
  const QSRS* FindThreeAnchorElement() const;
};
