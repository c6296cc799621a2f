#pragma once
// Point and vector of model space, in metres. Every angle taken or returned is in radians.
#include <cmath>

#include "base/Constants.h"

class TextStream;
class TextWriter;

// Two points closer than this in every coordinate are equal; also the collinearity limit.
inline constexpr double kPointTolerance = 1e-4;
// A length or component below this counts as zero.
inline constexpr double kZeroTolerance = 1e-9;
// The slope given for a vertical line (a run of at most 1.1754943508222875e-38).
inline constexpr double kVerticalSlope = 3.4028234663852886e38;

class Pt {
public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  Pt() = default;
  Pt(double x0, double y0, double z0) : x(x0), y(y0), z(z0) {}
  Pt(const Pt&) = default;
  Pt& operator=(const Pt&) = default;
  virtual ~Pt() = default;

  void Set(double x0, double y0, double z0) { x = x0; y = y0; z = z0; }
  void Copy(const Pt& p) { *this = p; }

  // Equal when every coordinate differs by strictly less than 1e-4.
  bool operator==(const Pt& q) const;
  bool operator!=(const Pt& q) const { return !(*this == q); }

  Pt& operator+=(const Pt& q) { x += q.x; y += q.y; z += q.z; return *this; }
  Pt& operator-=(const Pt& q) { x -= q.x; y -= q.y; z -= q.z; return *this; }
  Pt operator+(const Pt& q) const { return Pt(x + q.x, y + q.y, z + q.z); }
  Pt operator-(const Pt& q) const { return Pt(x - q.x, y - q.y, z - q.z); }
  void Move(const Pt& offset) { *this += offset; }
  // Scales about the centre m: x = (x − mx)·fx + mx, likewise y and z.
  void Scale(const Pt& m, double fx, double fy, double fz);
  Pt Max(const Pt& q) const;
  Pt Min(const Pt& q) const;
  Pt MidPoint(const Pt& q) const;
  // p + (q − p)·t; p itself when p == q or |pq| < 1e-9.
  Pt Interpolate(const Pt& q, double t) const;
  // p + (q − p)·(d / |pq|); p itself when p == q or |pq| < 1e-9.
  Pt PointTowards(const Pt& q, double d) const;
  double Distance(const Pt& q) const;

  // Right-hand rotation by w about axis 0 (X), 1 (Y) or 2 (Z) through m; other axes: no change.
  void Rotate(int axis, const Pt& m, double w);
  // Reflection across the line through a and b (x, y in plan; z about the line's height).
  void Mirror(const Pt& a, const Pt& b);

  // Direction angle of p→q in a plane, in [0, 2·pi); 0 for coincident points.
  double AngleXY(const Pt& q) const;
  double AngleXZ(const Pt& q) const;
  double AngleYZ(const Pt& q) const;
  // Direction angle of p→q in XY; a vertical direction gives +pi/2 or −pi/2.
  double HeadingXY(const Pt& q) const;
  // Signed elevation of p→q above the XY plane, in [−pi/2, pi/2]; +pi/2 for coincident points.
  double Elevation(const Pt& q) const;
  // dy/dx (dz/dx) of p→q; 3.4028234663852886e38 for a vertical line.
  double SlopeXY(const Pt& q) const;
  double SlopeXZ(const Pt& q) const;
  // y (z) of the line p–q at x = 0; 0 for a vertical line.
  double InterceptXY(const Pt& q) const;
  double InterceptXZ(const Pt& q) const;
  // Crossing of the line p–a with the line b1–b2 in XY (XZ) from slopes and intercepts,
  // the other coordinate 0; p itself for parallel lines. A vertical line gives the x of its
  // first point.
  Pt IntersectXY(const Pt& a, const Pt& b1, const Pt& b2) const;
  Pt IntersectXZ(const Pt& a, const Pt& b1, const Pt& b2) const;
  // Foot of the perpendicular from q onto the line p–b in XY (XZ); q itself when q is p or b.
  Pt PerpendicularFootXY(const Pt& b, const Pt& q) const;
  Pt PerpendicularFootXZ(const Pt& b, const Pt& q) const;
  // The plane angles of a→p and a→b differ by pi/2 or 3·pi/2, within 1e-9.
  bool IsPerpendicular(const Pt& a, const Pt& b, bool xy) const;
  // With p and c turned about b by −AngleXY(b→a): AngleXY(b→p') > AngleXY(b→c').
  bool IsAngleGreater(const Pt& a, const Pt& b, const Pt& c) const;
  // On a vertex or an edge of the triangle v0 v1 v2, or on the same side of all three edges.
  bool IsInTriangle(const Pt& v0, const Pt& v1, const Pt& v2, bool xy) const;

  // xy selects the plane of the plane angles: true XY, false XZ.
  // Strictly left of the directed line a→b (points on the line are not left).
  bool IsLeftOf(const Pt& a, const Pt& b, bool xy) const;
  // An end point, or on the ray from e0 through e1 (directions compared within 1e-4 rad).
  bool IsCollinear(const Pt& e0, const Pt& e1, bool xy) const;
  // On the segment e0–e1 (its box widened by 1e-4).
  bool IsOnSegment(const Pt& e0, const Pt& e1, bool xy) const;

  // Point record: x, y, z, each followed by one blank; no line end.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);
};

// The horizontal vector of length r in the plan direction a.
inline Pt Horizontal(double r, double a) { return Pt(r * std::cos(a), r * std::sin(a), 0.0); }

// Azimuth and elevation of a view direction; the zero vector gives 0 and +pi/2.
void DirectionToAngles(const Pt& v, double& azimuth, double& elevation);
// Direction of azimuth a and elevation b, not normalised (x is ±1 or 0).
Pt AnglesToDirection(double a, double b);
// Area of the triangle P0 P1 P2 by Heron's formula.
double TriangleArea(const Pt& p0, const Pt& p1, const Pt& p2);
// No two of the four points are equal.
bool ArePointsDistinct(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3);
