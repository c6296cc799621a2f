#pragma once
// Three points P0, P1, P2: the pieces into which a polyline's ring is cut. The containment
// tests assume the counter-clockwise order (each vertex left of the edge of the other two)
// and work in the XY plane unless a caller asks for XZ.
#include <array>

#include "base/Pt.h"

class Triangle {
public:
  Triangle() = default;
  Triangle(const Pt& p0, const Pt& p1, const Pt& p2) : P{p0, p1, p2} {}
  Triangle(const Triangle&) = default;
  Triangle& operator=(const Triangle&) = default;
  virtual ~Triangle() = default;

  // Index 0, 1 or 2; any other index is ignored (SetVertex) or gives P0 (GetVertex).
  void SetVertex(int i, const Pt& p);
  Pt GetVertex(int i) const;

  // False when a vertex is collinear (in XY) with the edge formed by the other two.
  bool IsProper() const;
  // q lies strictly left of all three directed edges (XY).
  bool ContainsStrictly(const Pt& q) const;
  // q lies on an edge (always judged in XY) or strictly left of all three edges (plane by xy).
  bool Contains(const Pt& q, bool xy) const;
  // Heron's formula; not a number for a degenerate triangle (test IsProper first).
  double Area() const;
  Pt Centroid() const;

  // All three vertex pairs equal by Pt::operator==.
  bool operator==(const Triangle& t) const;
  // |Pi P(i+1)| for i = 0, 1, 2, else 0.
  double SideLength(int i) const;
  // Angle at vertex i between the edges to its neighbours, in [0, 2·pi); 0 for another i.
  double InteriorAngle(int i) const;
  // Angle at vertex i from the three side lengths by the law of cosines,
  // cos = (a² + b² − c²) / (2ab) with a, b the sides at Pi and c the side opposite, in
  // [0, pi]; 0 for another i or when 2ab is below 1e-9 (a degenerate triangle).
  double InteriorAngleBySides(int i) const;
  // Reorders the vertices: the pair with the smallest height difference first (P0P1, P1P2,
  // P0P2 in this order; a later pair only when strictly smaller), the third vertex last;
  // then the first two are exchanged when the third is not left of them in XY.
  void Normalize();
  // From four points of which two coincide (Pt::operator==): the three distinct ones in
  // their order become the vertices and the answer is IsProper. False, nothing changed,
  // when all four differ or fewer than three are distinct.
  bool SetFromQuad(const Pt& a, const Pt& b, const Pt& c, const Pt& d);

  // The triangle moved by offset = −P0 and then turned about z, y and x (angles in radians,
  // in this order, about the origin) so that P1 lies on the positive x axis and P2 in the
  // XY plane, on the positive y side.
  void PlaneFrame(Triangle& flat, Pt& offset, std::array<double, 3>& angles) const;
  // The point, moved and turned as PlaneFrame does, lies within 1e-4 of the XY plane.
  bool IsInPlane(const Pt& q) const;
  bool IsSegmentInPlane(const Pt& a, const Pt& b) const;
  bool IsTriangleInPlane(const Triangle& t) const;
  // The unit z vector turned back by the PlaneFrame angles: the unit normal, on the side
  // from which the vertices run counter-clockwise.
  Pt Normal() const;

  // The three vertices as point records.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

  Pt P[3];
};
