#pragma once
// A test's picture of a shear design: the result the joint keeps, changed as the test gives it
// and kept as the joint keeps a design (CJoint::SetShearResult), for a drawing, a report or a
// check to read without designing; and two such designs as a successful design leaves them.
#include "model/Joint.h"

template <class Change>
void ChangeShearResult(CJoint& joint, Change change) {
  ShearResult result = joint.Shear();
  change(result);
  joint.SetShearResult(result);
}

// A bar design of 10 mm bars at 0.15 m, 0.2 m apart across the joint (as a successful bar
// design leaves it).
inline void DesignBars(CJoint& joint) {
  joint.ShearReinfType = 1;
  ChangeShearResult(joint, [](ShearResult& r) {
    r.BarValid = true;
    r.BarCount = 3;
    r.BarS = 0.15;
    r.BarDs = 0.01;
    r.BarSQ = 0.2;
  });
}

// A QSR design of rows elements per line, the first with two anchors, the others three, at
// s = 0.1 m and sQ = 0.2 m over ten lines (as a successful QSR design leaves it).
inline void DesignQsr(CJoint& joint, int rows) {
  joint.ShearReinfType = 4;
  ChangeShearResult(joint, [rows](ShearResult& r) {
    r.QsrValid = true;
    r.QsrElementsPerLine = rows;
    r.QsrLineCount = 10;
    r.QsrCount2PerLine = 1;
    r.QsrCount3PerLine = rows - 1;
    r.QsrCount2Total = 10;
    r.QsrCount3Total = 10 * (rows - 1);
  });
  for (int i = 0; i < rows; ++i) {
    QSRS element;
    element.AnchorCount = i == 0 ? 2 : 3;
    element.s = 0.1;
    element.l = element.AnchorCount * element.s;
    element.sQ = 0.2;
    joint.SetQSRS(i, element);
  }
}
