#pragma once
// An area of the device, in device units: the union of polygons (rectangles included),
// each filled by the even-odd rule. Drawing objects answer hit tests and invalidation
// with one. A polygon or rectangle without area adds nothing: it leaves the region empty.
#include <span>
#include <vector>

#include "drawing/DrawDevice.h"

class Region {
public:
  Region() = default;
  // The rectangle from (left, top) up to but excluding (right, bottom).
  static Region FromRect(const DeviceRect& rect);
  static Region FromPolygon(std::span<const DevicePoint> points);

  bool IsEmpty() const { return polygons_.empty(); }
  // Adds the other region's area to this one.
  void Union(const Region& other);
  // Smallest rectangle holding every polygon; {0, 0, 0, 0} when empty.
  DeviceRect BoundingBox() const;
  // The point lies inside some polygon. Edges on the left and top belong to the area,
  // edges on the right and bottom do not, so a rectangle holds exactly its pixels.
  bool Contains(DevicePoint p) const;
  void Offset(int dx, int dy);

  const std::vector<std::vector<DevicePoint>>& Polygons() const { return polygons_; }

private:
  std::vector<std::vector<DevicePoint>> polygons_;
};
