#pragma once
// One QSR shear element in plan. This is the interface the right member section places its
// thirty plan drawings through (the element, the position, the first- and last-element
// flags of each row); the head circles and the rail are drawn by the full shear-element plan
// drawing, which replaces this stand-in.
#include "drawing/DrawObj.h"

class QSRS;

class DrawQSRSPlan : public DrawObj {
public:
  DrawQSRSPlan() = default;

  Pt GetMaxPoint(const DrawView* view) override { return Position; }
  Pt GetMinPoint(const DrawView* view) override { return Position; }

  void SetElement(const QSRS* element) { Element = element; }
  void SetPosition(const Pt& p) { Position = p; }

  const QSRS* Element = nullptr;
  Pt Position;  // R: x where the element starts, y the centre line of its row
  bool FirstElement = false;
  bool LastElement = false;
};
