#pragma once
// Three points P0, P1, P2: the pieces into which a polyline's ring is cut. The containment
// tests assume the counter-clockwise order (each vertex left of the edge of the other two)
// and work in the XY plane unless a caller asks for XZ.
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
  void Move(const Pt& offset);
  void Rotate(int axis, const Pt& m, double w);
  void Scale(const Pt& m, double fx, double fy, double fz);
  void Mirror(const Pt& a, const Pt& b);
  // |Pi P(i+1)| for i = 0, 1, 2, else 0.
  double SideLength(int i) const;
  // Angle at vertex i between the edges to its neighbours, in [0, 2·pi); 0 for another i.
  double InteriorAngle(int i) const;
  // Halfway between P0 and the midpoint of P1 P2.
  Pt MedianPoint() const;

  // The three vertices as point records.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

  Pt P[3];
};
