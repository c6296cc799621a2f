#include "drawing/Line.h"

#include <cmath>

#include "base/TextFile.h"

namespace {

// y at x = 0 of the line through a with slope m; 0 when m is the vertical slope (a line whose
// quotient reaches it counts as vertical too, which Pt::InterceptXY, keyed on the run, does not).
double Intercept(const Pt& a, double m) { return m == kVerticalSlope ? 0.0 : a.y - a.x * m; }

}  // namespace

Pt Line::IntersectXY(const Line& other, bool infinite, bool& found) const {
  found = false;
  const double m1 = From.SlopeXY(To), m2 = other.From.SlopeXY(other.To);
  if (std::fabs(m1 - m2) < 1e-9) return Pt();  // parallel
  const double c1 = Intercept(From, m1), c2 = Intercept(other.From, m2);
  double x, y;
  if (std::fabs(To.x - From.x) < 1e-9) {
    x = From.x;
    y = c2 + m2 * x;
  } else if (std::fabs(other.To.x - other.From.x) <= 1e-9) {
    x = other.From.x;
    y = c1 + m1 * x;
  } else {
    x = (c2 - c1) / (m1 - m2);
    y = m1 * x + c1;
  }
  const Pt p(x, y, 0.0);
  if (infinite) {
    found = true;
  } else {
    // On a segment: no farther from either end than the segment is long.
    auto within = [&p](const Line& l) {
      const double length = l.From.Distance(l.To) + 1e-9;
      return p.Distance(l.From) <= length && p.Distance(l.To) <= length;
    };
    found = within(*this) && within(other);
  }
  return p;
}

void Line::Move(const Pt& offset) {
  From.Move(offset);
  To.Move(offset);
}

void Line::Rotate(int axis, const Pt& centre, double angle) {
  From.Rotate(axis, centre, angle);
  To.Rotate(axis, centre, angle);
}

void Line::Mirror(const Pt& a, const Pt& b) {
  From.Mirror(a, b);
  To.Mirror(a, b);
}

void Line::Scale(const Pt& base, double fx, double fy, double fz) {
  From.Scale(base, fx, fy, fz);
  To.Scale(base, fx, fy, fz);
}

void Line::WriteText(TextWriter& out) const {
  From.WriteText(out);
  To.WriteText(out);
}

void Line::ReadText(TextStream& in) {
  From.ReadText(in);
  To.ReadText(in);
}
