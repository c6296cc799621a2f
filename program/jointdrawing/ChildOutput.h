#pragma once
// How a composite joint drawing states, in one place, which of its children it paints and
// which it writes to DXF: one entry per child, in painting order, with both conditions. Draw,
// WriteDxf and GetRegion of the composite read the same list (and so do the tests), so a
// difference between the screen and the DXF file is written down once, where it is decided.
#include <optional>
#include <span>
#include <vector>

#include "drawing/Region.h"

class DrawDevice;
class DrawObj;
class DrawView;
class DxfWriter;

struct ChildOutput {
  DrawObj* child = nullptr;
  bool paint = false;  // painted on the screen and on paper
  // Written to the DXF file also where it is not painted (the file holds every painted
  // child, and beyond them what the drawing sends to the file alone, such as the axis arrows
  // of the shear-force line and the loads the screen hides under its switch).
  bool dxf = false;
  // Takes part in the hit region; only while it is painted (nothing unseen is picked).
  bool pick = false;
  // Place in the DXF file where it differs from the painting order: the entries are written
  // by ascending rank, equal ranks in painting order.
  int dxfRank = 0;
};

using ChildOutputs = std::vector<ChildOutput>;

// The children to paint, in painting order.
std::vector<DrawObj*> PaintedChildren(std::span<const ChildOutput> children);
// The children to write, in DXF order: the painted ones and those marked for the file.
std::vector<DrawObj*> DxfChildren(std::span<const ChildOutput> children);
// The union of the regions of the painted children that take part in the hit region, in
// painting order; none when none has a region.
std::optional<Region> PickRegion(std::span<const ChildOutput> children, DrawView& view);

// Paints the painted children with their own Draw, in painting order.
void PaintChildren(std::span<const ChildOutput> children, DrawView& view, DrawDevice& device);
// Writes the DXF children with their own WriteDxf, in DXF order.
void WriteChildrenDxf(std::span<const ChildOutput> children, DxfWriter& out);
