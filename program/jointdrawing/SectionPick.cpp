/*
 * Hit-tests a member section by asking only the children it paints, so a hidden child never gives
 * a pick code or a region.
 */
#include "jointdrawing/SectionPick.h"

#include <algorithm>

#include "drawing/DrawObj.h"
#include "drawing/DrawView.h"

bool IsPainted(std::span<const ChildOutput> children, const DrawObj* child) {
  return std::any_of(children.begin(), children.end(),
                     [child](const ChildOutput& c) { return c.child == child && c.paint; });
}

std::optional<Region> PickRegionOf(std::span<const PickChild> candidates, std::span<const ChildOutput> children,
                                   DrawView& view, bool pick, const DevicePoint* point, int& picked) {
  std::optional<Region> all;
  for (const PickChild& c : candidates) {
    // Null slots and unpainted children are skipped, so they add nothing to the union either.
    if (!c.child || !IsPainted(children, c.child)) continue;
    std::optional<Region> region = c.child->GetRegion(view, pick, nullptr);
    if (!region) continue;
    // The first hit returns at once, so an earlier candidate wins where regions overlap and later
    // regions are never asked.
    if (pick && point && region->Contains(*point)) {
      picked = c.code;
      return region;
    }
    JoinRegion(all, std::move(region));
  }
  return all;
}

std::optional<Region> PickWholeRegion(std::span<const ChildOutput> children, DrawView& view, const DevicePoint* point,
                                      int code, int& picked) {
  std::optional<Region> region = PickRegion(children, view);
  if (region && point && region->Contains(*point)) picked = code;
  // The code set above is cleared again without direct input, even when the point hit.
  if (!view.IsDirectInput()) picked = -1;
  return region;
}
