// Where the drawings place the pieces of shear reinforcement and the shear-force diagram.
#include <algorithm>

#include "base/Pt.h"
#include "model/Joint.h"
#include "model/JointDocument.h"

double JointShearDesign::GetShearReinfPosition(int i) const {
  const CJoint& joint = Joint();
  // Bars: i · s + s/2; otherwise the QSR grid i · min(0.7 B2, 0.3) + 0.35 B2
  if (joint.ShearReinfType == kShearReinfBars && BarValid) return i * BarS + BarS / 2.0;
  return i * joint.GetMaxShearSpacing() + 0.35 * joint.B2;
}

Pt JointShearDesign::GetShearDiagramOrigin() const {
  const CJoint& joint = Joint();
  const JointDocument* document = joint.GetProject().Document;
  if (!document) return Pt(0.0, 0.0, 0.0);
  // Below the section: y = −(B2/2 + 1.5 sQ + 2.5 f), f the section scale of the document
  return Pt(0.0, -(joint.B2 / 2.0 + 1.5 * GetShearSpacing() + 2.5 * document->GetSectionScale()), 0.0);
}
