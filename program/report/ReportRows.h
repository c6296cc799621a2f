#pragma once
// Small pieces the verification sections share: a table row of one left cell, the text of a
// roughness class, the slab–slab systems.
#include <string>

#include "model/ElementJoint.h"
#include "report/HtmlConstants.h"
#include "report/ReportStream.h"

// A row of one left-aligned cell around what body writes.
template <class Body>
void LeftCellRow(ReportStream& s, Body body) {
  s << html::kTr << html::kTdLeft;
  body();
  s << html::kTdEnd << html::kTrEnd;
}

// Text of a roughness class: 71 very smooth, 72 smooth, 73 rough, 74 indented (and any
// other class).
inline std::string RoughnessText(const ReportContext& c, int surfaceClass) {
  return c.Text(surfaceClass >= 0 && surfaceClass <= 2 ? 71 + static_cast<unsigned>(surfaceClass) : 74);
}

// The slab–slab systems d and f: two lap rows, no anchorage row.
inline bool IsSlabSlab(int system) { return system == kSystemSlabSlabD || system == kSystemSlabSlabF; }
