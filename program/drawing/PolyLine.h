#pragma once
// A chain of model points (m) that can carry a band on either side: per-segment widths on
// the left (DistInside) and on the right (DistOutside) of the direction of travel give the
// two offset outlines InsideEdge and OutsideEdge. Directions are plan directions (AngleXY)
// and offsets are horizontal. Update rebuilds the outlines, the triangulation of the vertex
// ring and the sorted coordinate lists; appending vertices or changing a flag does not.
#include "base/ObjectVector.h"
#include "base/Pt.h"
#include "drawing/Line.h"
#include "drawing/Triangle.h"

class TextStream;
class TextWriter;

class PolyLine {
public:
  // Closed, one width 0.0 on each side.
  PolyLine();
  // Vertices, n − 1 widths per side (the width rule fills missing ones), flags, Height;
  // then Update.
  PolyLine(const PolyLine& other);
  PolyLine& operator=(const PolyLine& other);
  virtual ~PolyLine() = default;
  // Same number of vertices, each equal within 1e-4; widths and flags not compared.
  bool operator==(const PolyLine& other) const;

  void SetClosed(bool closed) { Closed = closed; }
  // Vertex i; (0, 0, 0) for an index outside the list.
  Pt GetPoint(int i) const;
  int GetCount() const { return Vertices.GetCount(); }
  // Width of segment i: entry i; the last entry for −1; the first for any other index;
  // 0 for an empty list.
  double GetDistInside(int i) const { return WidthOf(DistInside, i); }
  double GetDistOutside(int i) const { return WidthOf(DistOutside, i); }
  // Entry i = w, appending w until the list holds i + 1 entries; a negative i does nothing.
  void SetDistInside(int i, double w) { SetWidth(DistInside, i, w); }
  void SetDistOutside(int i, double w) { SetWidth(DistOutside, i, w); }

  // Rebuilds the outlines, the triangles and the coordinate lists (nothing below two vertices).
  void Update();
  void Move(const Pt& offset);
  void Rotate(int axis, const Pt& centre, double angle);
  void Scale(const Pt& centre, double fx, double fy, double fz);
  void Mirror(const Pt& a, const Pt& b);

  // The polyline's part of the [POLYLINES] record: flags, widths, vertices, Height, Closed.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

  // --- Triangulation and area queries (PolyLineArea.cpp) ---
  // Ear clipping of the vertex ring, which is taken as counter-clockwise.
  void Triangulate();
  // Sorted distinct x and y coordinates of the vertices.
  void BuildCoordinateLists();
  // Some triangle holds the point, its border included.
  bool IsInside(const Pt& p) const;
  bool IsOnBoundary(const Pt& p) const;
  bool IsOnVertexRing(const Pt& p) const;
  bool IsOnInsideEdge(const Pt& p) const;
  bool IsOnOutsideEdge(const Pt& p) const;
  bool IsTriangleInside(const Triangle& t) const;
  bool TriangleEnters(const Triangle& t) const;
  // The vertex whose two ring segments carry p on one and q on the other.
  Pt FindCutCorner(const Pt& p, const Pt& q, bool& found) const;
  // The vertex nearest to p among those closer than r.
  Pt NearestVertex(const Pt& p, double r, bool& found) const;
  // The crossing of the segment with the ring nearest to its From.
  Pt NearestIntersection(const Line& line, bool& found) const;
  int CountIntersections(const Line& line) const;
  double Area() const;
  // Area-weighted centre of the triangles (z = 0); the mid-point of two vertices; the mean
  // of the vertices when there are no triangles.
  Pt Centroid() const;
  // The next coordinate beyond a upwards or downwards; one closer than gap to it is skipped to.
  double NextX(double a, bool up, double gap, bool& found) const { return NextValue(XValues, a, up, gap, found); }

  ObjectVector<Pt> WorkRing;    // scratch ring of the triangulation
  bool Closed = true;
  bool Inside = false;          // the left outline is built and drawn
  bool Outside = false;         // the right outline is built and drawn
  bool Extended = false;        // open ends lengthened by half the end width
  ObjectVector<double> DistInside;   // m, one per segment
  ObjectVector<double> DistOutside;  // m, one per segment
  double Height = 0.0;          // m, wall drawn above the chain
  ObjectVector<Pt> Vertices;
  ObjectVector<Pt> InsideEdge;  // derived, one point per vertex
  ObjectVector<Pt> OutsideEdge; // derived, one point per vertex
  ObjectVector<Triangle> Triangles;  // derived
  ObjectVector<double> XValues;      // derived
  ObjectVector<double> YValues;      // derived

private:
  static double WidthOf(const ObjectVector<double>& list, int i);
  static void SetWidth(ObjectVector<double>& list, int i, double w);
  static double NextValue(const ObjectVector<double>& values, double a, bool up, double gap, bool& found);
  // Copies the vertices, n − 1 widths per side, the flags and Height; then Update.
  void AssignFrom(const PolyLine& other);
  void BuildCorners();
  void CutEnds(ObjectVector<Pt>& edge, bool inside);
  // Ring segment k: vertex k to vertex k + 1, the last back to vertex 0.
  Line RingSegment(int k) const;
  bool EdgeEnters(const Pt& a, const Pt& b) const;
};
