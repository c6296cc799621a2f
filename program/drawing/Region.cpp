/*
 * Stores an area as a list of polygons in device units. FromRect and FromPolygon build regions,
 * dropping any shape whose corners lie on one line. Union appends polygons without merging them.
 * Contains tests each polygon by the even-odd ray rule and accepts a hit in any of them. Offset
 * moves every corner, clamping the sums to the device range.
 */
#include "drawing/Region.h"

#include <algorithm>

namespace {

// Even-odd test by a ray towards +x, each edge taken as half-open in y.
bool InsidePolygon(const std::vector<DevicePoint>& poly, DevicePoint p) {
  bool inside = false;
  const std::size_t n = poly.size();
  // j starts at the last vertex, so the first edge closes the ring.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const DevicePoint a = poly[i], b = poly[j];
    // Skips edges that do not straddle p.y, horizontal ones included. A vertex at exactly p.y is
    // counted for one edge only.
    if ((a.y > p.y) == (b.y > p.y)) continue;
    // x of the edge at height p.y, compared without rounding: p.x < a.x + (p.y − a.y)·(b.x − a.x)/(b.y − a.y)
    const long long dy = static_cast<long long>(b.y) - a.y;
    const long long lhs = (static_cast<long long>(p.x) - a.x) * dy;
    const long long rhs = (static_cast<long long>(p.y) - a.y) * (static_cast<long long>(b.x) - a.x);
    if (dy > 0 ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

}  // namespace

Region Region::FromRect(const DeviceRect& rect) {
  const DeviceRect r = rect.Normalized();
  // After Normalized, a rectangle of zero width or height has collinear corners and gives an empty
  // region.
  const DevicePoint corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  return FromPolygon(corners);
}

Region Region::FromPolygon(std::span<const DevicePoint> points) {
  // A polygon whose corners all lie on one line covers nothing and adds nothing to a
  // bounding box.
  auto cross = [](DevicePoint o, DevicePoint a, DevicePoint b) {
    return (static_cast<long long>(a.x) - o.x) * (static_cast<long long>(b.y) - o.y) -
           (static_cast<long long>(a.y) - o.y) * (static_cast<long long>(b.x) - o.x);
  };
  bool hasArea = false;
  // Searches for any point off the line through points[0] and points[i]. Fewer than three points,
  // or (0, 0), (2, 2), (4, 4), give no area.
  for (std::size_t i = 1; i < points.size() && !hasArea; ++i)
    for (std::size_t k = i + 1; k < points.size() && !hasArea; ++k)
      hasArea = cross(points[0], points[i], points[k]) != 0;
  Region region;
  if (hasArea) region.polygons_.emplace_back(points.begin(), points.end());
  return region;
}

void Region::Union(const Region& other) {
  // Overlaps stay as separate polygons, so a point in both is still inside.
  polygons_.insert(polygons_.end(), other.polygons_.begin(), other.polygons_.end());
}

DeviceRect Region::BoundingBox() const {
  if (polygons_.empty()) return {};
  // Seeded from a real corner so negative coordinates are kept. Stored polygons are never empty.
  DeviceRect box{polygons_[0][0].x, polygons_[0][0].y, polygons_[0][0].x, polygons_[0][0].y};
  for (const auto& poly : polygons_)
    for (const DevicePoint& p : poly) {
      box.left = std::min(box.left, p.x);
      box.top = std::min(box.top, p.y);
      box.right = std::max(box.right, p.x);
      box.bottom = std::max(box.bottom, p.y);
    }
  return box;
}

bool Region::Contains(DevicePoint p) const {
  return std::any_of(polygons_.begin(), polygons_.end(),
                     [p](const auto& poly) { return InsidePolygon(poly, p); });
}

void Region::Offset(int dx, int dy) {
  for (auto& poly : polygons_)
    for (DevicePoint& p : poly) p = {ClampDevice(static_cast<long long>(p.x) + dx), ClampDevice(static_cast<long long>(p.y) + dy)};
}
