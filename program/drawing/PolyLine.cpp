#include "drawing/PolyLine.h"

#include <cmath>

#include "base/TextFile.h"

namespace {

// An end segment at a counts as steep (its band is cut along a horizontal line) between
// 45° and 135° or 225° and 315°, the four diagonals included.
bool IsSteep(double a) {
  constexpr double kDiagonals[4] = {0.785398163397425, 2.3561944901922747, 3.926990816987125, 5.4977871437819745};
  for (double d : kDiagonals)
    if (std::fabs(a - d) < 1e-9) return true;
  return (kDiagonals[0] < a && a < kDiagonals[1]) || (kDiagonals[2] < a && a < kDiagonals[3]);
}

}  // namespace

PolyLine::PolyLine() {
  DistInside.Add(0.0);
  DistOutside.Add(0.0);
}

PolyLine::PolyLine(const PolyLine& other) { AssignFrom(other); }

PolyLine& PolyLine::operator=(const PolyLine& other) {
  if (this != &other) AssignFrom(other);
  return *this;
}

void PolyLine::AssignFrom(const PolyLine& other) {
  Vertices = other.Vertices;
  DistInside.Clear();
  DistOutside.Clear();
  for (int i = 0; i + 1 < other.GetCount(); ++i) {
    DistInside.Add(other.GetDistInside(i));
    DistOutside.Add(other.GetDistOutside(i));
  }
  Inside = other.Inside;
  Outside = other.Outside;
  Closed = other.Closed;
  Extended = other.Extended;
  Height = other.Height;
  // A copy derives its outlines and triangles from its own vertices only.
  InsideEdge.Clear();
  OutsideEdge.Clear();
  Triangles.Clear();
  XValues.Clear();
  YValues.Clear();
  Update();
}

bool PolyLine::operator==(const PolyLine& other) const {
  if (GetCount() != other.GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (Vertices[i] != other.Vertices[i]) return false;
  return true;
}

Pt PolyLine::GetPoint(int i) const {
  const Pt* p = Vertices.GetAt(i);
  return p ? *p : Pt();
}

double PolyLine::WidthOf(const ObjectVector<double>& list, int i) {
  const int count = list.GetCount();
  if (count == 0) return 0.0;
  if (i == -1) return list[count - 1];
  if (i >= 0 && i < count) return list[i];
  return list[0];
}

void PolyLine::SetWidth(ObjectVector<double>& list, int i, double w) {
  if (i < 0) return;
  if (i < list.GetCount()) list[i] = w;
  while (list.GetCount() < i + 1)
    if (!list.Add(w)) break;
}

void PolyLine::Update() {
  const int n = GetCount();
  if (n < 2) return;
  if (Inside || Outside) {
    InsideEdge = Vertices;
    OutsideEdge = Vertices;
    if (n > 2) BuildCorners();
    if (!Closed || n == 2) {
      if (Inside) CutEnds(InsideEdge, true);
      if (Outside) CutEnds(OutsideEdge, false);
    }
  }
  Triangulate();
  BuildCoordinateLists();
}

void PolyLine::BuildCorners() {
  const int n = GetCount();
  const int cntIn = DistInside.GetCount(), cntOut = DistOutside.GetCount();
  for (int i = 0; i < n; ++i) {
    // Neighbours wrap round, also for an open chain (its ends are cut afterwards).
    const Pt& c = Vertices[i];
    const Pt& p = Vertices[i == 0 ? n - 1 : i - 1];
    const Pt& nx = Vertices[i == n - 1 ? 0 : i + 1];
    const double wInPrev = GetDistInside(i == 0 ? cntIn - 1 : i - 1);
    const double wOutPrev = GetDistOutside(i == 0 ? cntOut - 1 : i - 1);
    const int j = i == n - 1 ? i - 1 : i;
    const double wInNext = GetDistInside(j), wOutNext = GetDistOutside(j);
    const double aP = c.AngleXY(p), aN = c.AngleXY(nx);
    const double s = std::cos(aP - aN - kHalfPi);  // sin(aP − aN)
    if (std::fabs(s) > 1e-9) {
      // Crossing of the two parallels at the adjoining segments' widths.
      if (Inside) InsideEdge[i] = c + Horizontal(wInNext / s, aP) + Horizontal(wInPrev / s, aN);
      if (Outside) OutsideEdge[i] = c + Horizontal(wOutNext / s, aP - kPi) + Horizontal(wOutPrev / s, aN - kPi);
    } else {
      // Straight on or straight back: square to the incoming segment at the mean width.
      if (Inside) InsideEdge[i] = c + Horizontal((wInPrev + wInNext) * 0.5, aP - kHalfPi);
      if (Outside) OutsideEdge[i] = c + Horizontal((wOutPrev + wOutNext) * 0.5, aP + kHalfPi);
    }
  }
}

void PolyLine::CutEnds(ObjectVector<Pt>& edge, bool inside) {
  const int n = GetCount();
  // The end point of the band at vertex v for the end segment direction a and width w:
  // cut along the vertical through v (flat) or the horizontal (steep); the left side is
  // the inside.
  auto cut = [inside](const Pt& v, double a, double w) {
    Pt e = v;
    if (IsSteep(a)) e.x += (inside ? -w : w) / std::sin(a);
    else e.y += (inside ? w : -w) / std::cos(a);
    return e;
  };
  const double w0 = inside ? GetDistInside(0) : GetDistOutside(0);
  const double a0 = Vertices[0].AngleXY(Vertices[1]);
  edge[0] = cut(Vertices[0], a0, w0);
  if (Extended) edge[0] += Horizontal(w0 * 0.5, a0 + kPi);  // back beyond the first vertex

  const double w1 = inside ? GetDistInside(n - 2) : GetDistOutside(n - 2);
  const double a1 = Vertices[n - 2].AngleXY(Vertices[n - 1]);
  edge[n - 1] = cut(Vertices[n - 1], a1, w1);
  if (Extended) edge[n - 1] += Horizontal(w1 * 0.5, a1);  // on beyond the last vertex
}

void PolyLine::Move(const Pt& offset) {
  for (Pt& v : Vertices) v.Move(offset);
  Update();
}

void PolyLine::Rotate(int axis, const Pt& centre, double angle) {
  for (Pt& v : Vertices) v.Rotate(axis, centre, angle);
  Update();
}

void PolyLine::Scale(const Pt& centre, double fx, double fy, double fz) {
  for (Pt& v : Vertices) v.Scale(centre, fx, fy, fz);
  Update();
}

void PolyLine::Mirror(const Pt& a, const Pt& b) {
  for (Pt& v : Vertices) v.Mirror(a, b);
  Update();
}

void PolyLine::WriteText(TextWriter& out) const {
  out << Inside << "  " << Outside << "  " << Extended << "  ";
  out << "\r\n" << DistInside.GetCount() << "  ";
  for (double w : DistInside) out << w << "  ";
  out << "\r\n" << DistOutside.GetCount();
  for (double w : DistOutside) out << "  " << w;
  out << "\r\n" << Vertices.GetCount() << "\r\n";
  for (const Pt& v : Vertices) {
    v.WriteText(out);
    out << "\r\n";
  }
  out << Height << "  " << Closed << "  ";
}

void PolyLine::ReadText(TextStream& in) {
  in >> Inside >> Outside >> Extended;
  for (ObjectVector<double>* list : {&DistInside, &DistOutside}) {
    list->Clear();
    int count = 0;
    in >> count;
    for (int i = 0; i < count && in; ++i) {
      double w = 0.0;
      in >> w;
      list->Add(w);
    }
  }
  int count = 0;
  in >> count;
  Vertices.Clear();
  for (int i = 0; i < count && in; ++i) {
    Pt p;
    p.ReadText(in);
    Vertices.Add(p);
  }
  in >> Height >> Closed;
  Update();
}
