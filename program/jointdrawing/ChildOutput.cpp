/*
 * Derives from one list of ChildOutput entries the paint order, the DXF order and the hit region.
 * PaintChildren and WriteChildrenDxf only walk PaintedChildren and DxfChildren, so the screen and
 * the file follow the same flags.
 */
#include "jointdrawing/ChildOutput.h"

#include <algorithm>

#include "drawing/DrawObj.h"

std::vector<DrawObj*> PaintedChildren(std::span<const ChildOutput> children) {
  std::vector<DrawObj*> painted;
  for (const ChildOutput& c : children)
    if (c.paint && c.child) painted.push_back(c.child);
  return painted;
}

std::vector<DrawObj*> DxfChildren(std::span<const ChildOutput> children) {
  std::vector<ChildOutput> written;
  for (const ChildOutput& c : children)
    if ((c.dxf || c.paint) && c.child) written.push_back(c);  // the file holds what the screen shows
  // E.g. ranks 0, 1, 4, 2 put the rank-4 child last, and stable_sort keeps equal ranks in painting
  // order.
  std::stable_sort(written.begin(), written.end(),
                   [](const ChildOutput& a, const ChildOutput& b) { return a.dxfRank < b.dxfRank; });
  std::vector<DrawObj*> out;
  for (const ChildOutput& c : written) out.push_back(c.child);
  return out;
}

std::optional<Region> PickRegion(std::span<const ChildOutput> children, DrawView& view) {
  std::optional<Region> region;
  for (const ChildOutput& c : children)
    if (c.pick && c.paint && c.child) JoinRegion(region, c.child->GetRegion(view, false, nullptr));
  return region;
}

void PaintChildren(std::span<const ChildOutput> children, DrawView& view, DrawDevice& device) {
  for (DrawObj* child : PaintedChildren(children)) child->Draw(view, device);
}

void WriteChildrenDxf(std::span<const ChildOutput> children, DxfWriter& out) {
  for (DrawObj* child : DxfChildren(children)) child->WriteDxf(out);
}
