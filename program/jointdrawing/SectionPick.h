#pragma once
// The hit test of a member section: the children that stand for a joint value, in the order
// they are asked, each with the code that names the value. Only a child that the section
// paints takes part, so nothing unseen is picked.
#include <optional>
#include <span>

#include "drawing/Region.h"
#include "jointdrawing/ChildOutput.h"

class DrawObj;
class DrawView;

struct PickChild {
  DrawObj* child = nullptr;
  int code = -1;
};

// Whether the list paints the child.
bool IsPainted(std::span<const ChildOutput> children, const DrawObj* child);

// The regions of the painted candidates in order. With pick set and a point, the first
// candidate whose region holds the point gives its code in picked and its region alone;
// otherwise the union of the regions (none when none has one) and picked stays as it was.
std::optional<Region> PickRegionOf(std::span<const PickChild> candidates, std::span<const ChildOutput> children,
                                   DrawView& view, bool pick, const DevicePoint* point, int& picked);

// The union of the painted pick children, picking the drawing as a whole: with a point inside
// it, picked takes the code; without direct input picked goes back to -1.
std::optional<Region> PickWholeRegion(std::span<const ChildOutput> children, DrawView& view, const DevicePoint* point,
                                      int code, int& picked);
