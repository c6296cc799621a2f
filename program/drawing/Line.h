#pragma once
// The model-space segment between two points, in m.
#include "base/Pt.h"

class TextStream;
class TextWriter;

class Line {
public:
  Line() = default;
  Line(const Pt& from, const Pt& to) : From(from), To(to) {}
  Line(const Line&) = default;
  Line& operator=(const Line&) = default;
  virtual ~Line() = default;

  Pt GetFrom() const { return From; }
  Pt GetTo() const { return To; }

  // Both ends equal within 1e-4 per coordinate.
  bool operator==(const Line& o) const { return From == o.From && To == o.To; }

  // Crossing of the two lines in plan (z = 0). found: the lines are not parallel and, unless
  // infinite, the point lies on both segments.
  Pt IntersectXY(const Line& other, bool infinite, bool& found) const;

  void Move(const Pt& offset);
  void Rotate(int axis, const Pt& centre, double angle);
  void Mirror(const Pt& a, const Pt& b);
  void Scale(const Pt& base, double fx, double fy, double fz);


  // From and To as point records.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

  Pt From;
  Pt To;
};
