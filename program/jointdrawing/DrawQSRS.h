#pragma once
// One QSR shear element in the cross-section of the member that carries it. This is the
// interface the right member section places its ten element drawings through (the element,
// the position, the first-element flag); the anchors, the rail and the dimensions are drawn
// by the full shear-element drawing, which replaces this stand-in.
#include "drawing/DrawObj.h"

class QSRS;

class DrawQSRS : public DrawObj {
public:
  DrawQSRS() = default;

  Pt GetMaxPoint(const DrawView* view) override { return Position; }
  Pt GetMinPoint(const DrawView* view) override { return Position; }

  void SetElement(const QSRS* element) { Element = element; }
  void SetPosition(const Pt& p) { Position = p; }

  const QSRS* Element = nullptr;
  Pt Position;  // R: x where the element starts, y the middle of the member
  bool FirstElement = false;
};
