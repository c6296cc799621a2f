#include "jointdrawing/DrawReinf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/DrawDoc.h"
#include "jointdrawing/JointDrawingColours.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "model/Montak.h"

namespace {

// Element allowance: the bar levels lie 12.5 mm inside the element's width or position.
constexpr double kLevelAllowance = 0.0125;

// The bars of one family as lines, arcs and outlines, before they become primitives.
struct BarShape {
  struct Segment {
    Pt from, to;
  };
  struct Arc {
    double radius;
    Pt centre;
    double start, end;  // degrees
    int bar;            // the outline of the bar the arc belongs to
  };
  // After line afterLine the walk turns round a bend whose face has this diameter: a
  // quarter turn, or a half turn made of two quarters.
  struct Bend {
    int afterLine;
    double diameter;
    bool halfTurn = false;
  };
  struct Outline {
    int first, end;  // lines first … end − 1
    std::vector<Bend> bends;
  };
  std::vector<Segment> lines;
  std::vector<Arc> arcs;
  std::vector<Outline> outlines;

  void Line(double x1, double y1, double x2, double y2) { lines.push_back({Pt(x1, y1, 0), Pt(x2, y2, 0)}); }
  // bar: the outline of the bar the arc belongs to; −1 for the bar whose outline is added
  // next (a bar's lines and arcs come before its outline).
  void ArcAt(double radius, double cx, double cy, double start, double end, int bar = -1) {
    arcs.push_back({radius, Pt(cx, cy, 0), start, end, bar >= 0 ? bar : static_cast<int>(outlines.size())});
  }
  // The outline of the bar line i belongs to (0 when no outline holds it).
  int BarOfLine(int i) const {
    for (std::size_t o = 0; o < outlines.size(); ++o)
      if (i >= outlines[o].first && i < outlines[o].end) return static_cast<int>(o);
    return 0;
  }
};

// The inputs of a build (m).
struct BarInputs {
  double x, y;       // reference point
  double ds, d5, d5e, v;
  double xa, xl;     // anchored end x − h, lap end x + ls
  double yT, yB;     // outer faces of the upper and lower bar
};

// A bar with a 90° hook at the anchored end, bent to the element's middle (families C, D
// and the upper bar of H and I): k ds is the outer bend radius (3 for a mandrel of 4 ds, 6
// for 10 ds). level is the bar's outer face and sign +1 for the upper bar, −1 for the lower,
// whose points are the upper bar's mirrored about its level.
void HookedBar(BarShape& s, const BarInputs& in, double level, double sign, double k) {
  const double ds = in.ds, xa = in.xa, xl = in.xl;
  auto Y = [&](double d) { return level + sign * d; };
  const int first = static_cast<int>(s.lines.size());
  s.Line(xl, Y(-ds), xl, Y(0));
  s.Line(xl, Y(0), xa + k * ds, Y(0));
  s.Line(xa, Y(-k * ds), xa, Y(-in.v));
  s.Line(xa, Y(-in.v), xa + ds, Y(-in.v));
  s.Line(xa + ds, Y(-in.v), xa + ds, Y(-k * ds));
  s.Line(xa + k * ds, Y(-ds), xl, Y(-ds));
  const double start = sign > 0 ? 90 : 180, end = sign > 0 ? 180 : 270;
  s.ArcAt((k - 1) * ds, xa + k * ds, Y(-k * ds), start, end);
  s.ArcAt(k * ds, xa + k * ds, Y(-k * ds), start, end);
  s.outlines.push_back({first, first + 6, {{first + 1, 2 * k * ds}, {first + 4, 2 * (k - 1) * ds}}});
}

// A bar turned back at the anchored end by a 180° hook (family E); the zero-length lines
// stand at the middle of the bend.
void ReturnedBar(BarShape& s, const BarInputs& in, double level, double sign) {
  const double ds = in.ds, xa = in.xa, xl = in.xl;
  auto Y = [&](double d) { return level + sign * d; };
  const int first = static_cast<int>(s.lines.size());
  s.Line(xl, Y(-ds), xl, Y(0));
  s.Line(xl, Y(0), xa + 3 * ds, Y(0));
  s.Line(xa, Y(-3 * ds), xa, Y(-3 * ds));
  s.Line(xa + 3 * ds, Y(-6 * ds), xa + 8 * ds, Y(-6 * ds));
  s.Line(xa + 8 * ds, Y(-6 * ds), xa + 8 * ds, Y(-5 * ds));
  s.Line(xa + 8 * ds, Y(-5 * ds), xa + 3 * ds, Y(-5 * ds));
  s.Line(xa + ds, Y(-3 * ds), xa + ds, Y(-3 * ds));
  s.Line(xa + 3 * ds, Y(-ds), xl, Y(-ds));
  s.ArcAt(2 * ds, xa + 3 * ds, Y(-3 * ds), 90, 270);
  s.ArcAt(3 * ds, xa + 3 * ds, Y(-3 * ds), 90, 270);
  s.outlines.push_back(
      {first, first + 8, {{first + 1, 6 * ds}, {first + 2, 6 * ds}, {first + 5, 4 * ds}, {first + 6, 4 * ds}}});
}

// Two straight bars from the anchored end to the lap end (families F and G).
void StraightBars(BarShape& s, const BarInputs& in) {
  const double ds = in.ds, xa = in.xa, xl = in.xl, yT = in.yT, yB = in.yB;
  s.Line(xa, yT - ds, xl, yT - ds);
  s.Line(xl, yT - ds, xl, yT);
  s.Line(xl, yT, xa, yT);
  s.Line(xa, yT, xa, yT - ds);
  s.Line(xa, yB, xl, yB);
  s.Line(xl, yB, xl, yB + ds);
  s.Line(xl, yB + ds, xa, yB + ds);
  s.Line(xa, yB + ds, xa, yB);
  s.outlines.push_back({0, 4, {}});
  s.outlines.push_back({4, 8, {}});
}

// One closed loop from the lap end round the anchored end (families A and B): the upper leg
// at yT, the lower at yB, joined by the vertical leg with its two bends. The loop is one bar,
// so the vertical leg always runs from one leg to the other, whatever the element's d5.
void ClosedLoop(BarShape& s, const BarInputs& in) {
  const double ds = in.ds, xa = in.xa, xl = in.xl, yT = in.yT, yB = in.yB;
  s.Line(xl, yT - ds, xl, yT);
  s.Line(xl, yT, xa + 3 * ds, yT);
  s.Line(xa, yT - 3 * ds, xa, yB + 3 * ds);
  s.Line(xa + 3 * ds, yB, xl, yB);
  s.Line(xl, yB, xl, yB + ds);
  s.Line(xl, yB + ds, xa + 3 * ds, yB + ds);
  s.Line(xa + ds, yB + 3 * ds, xa + ds, yT - 3 * ds);
  s.Line(xa + 3 * ds, yT - ds, xl, yT - ds);
  s.ArcAt(2 * ds, xa + 3 * ds, yT - 3 * ds, 90, 180);
  s.ArcAt(3 * ds, xa + 3 * ds, yT - 3 * ds, 90, 180);
  s.ArcAt(2 * ds, xa + 3 * ds, yB + 3 * ds, 180, 270);
  s.ArcAt(3 * ds, xa + 3 * ds, yB + 3 * ds, 180, 270);
  s.outlines.push_back({0, 8, {{1, 6 * ds}, {2, 6 * ds}, {5, 4 * ds}, {6, 4 * ds}}});
}

// The corbel loop (family J): both legs straight to the joint plane x = 0, cranked from
// there to the loop levels and joined at the lap end.
void CorbelLoop(BarShape& s, const BarInputs& in) {
  const double ds = in.ds, xa = in.xa, xl = in.xl, yT = in.yT, yB = in.yB;
  const double u = yT - (in.d5 - in.d5e) / 2, l = yB + (in.d5 - in.d5e) / 2, m = yT - (in.d5 + in.d5e) / 2;
  s.Line(xa, yT - ds, xa, yT);
  s.Line(xa, yT, 0, yT);
  s.Line(0, yT, xl - 3 * ds, u);
  s.Line(xl, u - 3 * ds, xl, m + 3 * ds);
  s.Line(xl - 3 * ds, l, 0, yB);
  s.Line(0, yB, xa, yB);
  s.Line(xa, yB, xa, yB + ds);
  s.Line(xa, yB + ds, 0, yB + ds);
  s.Line(0, yB + ds, xl - 3 * ds, l + ds);
  s.Line(xl - ds, m + 3 * ds, xl - ds, u - 3 * ds);
  s.Line(xl - 3 * ds, u - ds, 0, yT - ds);
  s.Line(0, yT - ds, xa, yT - ds);
  s.ArcAt(2 * ds, xl - 3 * ds, u - 3 * ds, 0, 90);
  s.ArcAt(3 * ds, xl - 3 * ds, u - 3 * ds, 0, 90);
  s.ArcAt(2 * ds, xl - 3 * ds, m + 3 * ds, 270, 0);
  s.ArcAt(3 * ds, xl - 3 * ds, m + 3 * ds, 270, 0);
  s.outlines.push_back({0, 12, {{2, 6 * ds}, {3, 6 * ds}, {8, 4 * ds}, {9, 4 * ds}}});
}

// The corbel loop with its upper leg at y + d5/2 ending in a 90° hook of outer radius R
// (families K and K').
void HookedCorbelLoop(BarShape& s, const BarInputs& in, double R) {
  const double ds = in.ds, xa = in.xa, xl = in.xl, yT = in.yT, yB = in.yB, v = in.v;
  const double t = in.y + in.d5 / 2, l = yB + (in.d5 - in.d5e) / 2, n = yB + (in.d5 + in.d5e) / 2,
               u = yT - (in.d5 - in.d5e) / 2;
  s.Line(xa + ds, yB + ds, xa + ds, yB);
  s.Line(xa + ds, yB, 0, yB);
  s.Line(0, yB, xl - 3 * ds, l);
  s.Line(xl, l + 3 * ds, xl, n - 3 * ds);
  s.Line(xl - 3 * ds, u, 0, t);
  s.Line(0, t, xa + R, t);
  s.Line(xa, t - R, xa, t - v);
  s.Line(xa, t - v, xa + ds, t - v);
  s.Line(xa + ds, t - v, xa + ds, t - R);
  s.Line(xa + R, t - ds, 0, t - ds);
  s.Line(0, t - ds, xl - 3 * ds, in.y + in.d5e / 2 - ds);
  s.Line(xl - ds, n - 3 * ds, xl - ds, l + 3 * ds);
  s.Line(xl - 3 * ds, l + ds, 0, yB + ds);
  s.Line(0, yB + ds, xa + ds, yB + ds);
  s.ArcAt(2 * ds, xl - 3 * ds, l + 3 * ds, 270, 0);
  s.ArcAt(3 * ds, xl - 3 * ds, l + 3 * ds, 270, 0);
  s.ArcAt(2 * ds, xl - 3 * ds, n - 3 * ds, 0, 90);
  s.ArcAt(3 * ds, xl - 3 * ds, n - 3 * ds, 0, 90);
  s.ArcAt(R, xa + R, t - R, 90, 180);
  s.ArcAt(R - ds, xa + R, t - R, 90, 180);
  s.outlines.push_back({0, 14,
                        {{2, 6 * ds}, {3, 6 * ds}, {5, 2 * R}, {8, 2 * (R - ds)}, {10, 4 * ds}, {11, 4 * ds}}});
}

BarShape ShapeOf(char family, const BarInputs& in) {
  BarShape s;
  const double ds = in.ds, xa = in.xa, xl = in.xl, yB = in.yB;
  switch (family) {
    case 'A':
    case 'B': ClosedLoop(s, in); break;
    case 'C':
      HookedBar(s, in, in.yT, +1, 3);
      HookedBar(s, in, yB, -1, 3);
      break;
    case 'D':
      HookedBar(s, in, in.yT, +1, 6);
      HookedBar(s, in, yB, -1, 6);
      break;
    case 'E':
      ReturnedBar(s, in, in.yT, +1);
      ReturnedBar(s, in, yB, -1);
      break;
    case 'F': StraightBars(s, in); break;
    case 'G':
      StraightBars(s, in);
      s.ArcAt(ds / 2, xa + ds / 2, in.yT - ds / 2, 0, 360, 0);
      s.ArcAt(ds / 2, xa + ds / 2, yB + ds / 2, 0, 360, 1);
      break;
    case 'H':
      HookedBar(s, in, in.yT, +1, 6);
      s.Line(xl, yB, xl, yB + ds);
      s.Line(xl, yB + ds, xa + 4 * ds, yB + ds);
      s.Line(xa + 4 * ds, yB + 5 * ds, xa + 9 * ds, yB + 5 * ds);
      s.Line(xa + 9 * ds, yB + 5 * ds, xa + 9 * ds, yB + 6 * ds);
      s.Line(xa + 9 * ds, yB + 6 * ds, xa + 4 * ds, yB + 6 * ds);
      s.Line(xa + 4 * ds, yB, xl, yB);
      s.ArcAt(2 * ds, xa + 4 * ds, yB + 3 * ds, 90, 270);
      s.ArcAt(3 * ds, xa + 4 * ds, yB + 3 * ds, 90, 270);
      s.outlines.push_back({6, 12, {{7, 4 * ds, true}, {10, 6 * ds, true}}});
      break;
    case 'I':
      HookedBar(s, in, in.yT, +1, 6);
      s.Line(xl, yB, xl, yB + ds);
      s.Line(xl, yB + ds, xa + ds, yB + ds);
      s.Line(xa + ds, yB + ds, xa + ds, yB);
      s.Line(xa + ds, yB, xl, yB);
      s.outlines.push_back({6, 10, {}});
      break;
    case 'J': CorbelLoop(s, in); break;
    case 'K': HookedCorbelLoop(s, in, 6 * ds); break;
    case 'L': HookedCorbelLoop(s, in, 3 * ds); break;
    default: break;
  }
  return s;
}

// Direction of travel along a line, taken along the axis it runs nearest to (a crank runs
// along x); (0, 0) for a line of no length.
struct Dir {
  double x = 0, y = 0;
  bool IsZero() const { return x == 0 && y == 0; }
};

bool SamePoint(const Pt& a, const Pt& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

Dir AxisDirection(const Pt& from, const Pt& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  if (SamePoint(from, to)) return {};
  if (std::fabs(dx) >= std::fabs(dy)) return {dx > 0 ? 1.0 : -1.0, 0};
  return {0, dy > 0 ? 1.0 : -1.0};
}

// The direction square to u that leads from a towards b.
Dir TurnTowards(const Dir& u, const Pt& a, const Pt& b) {
  if (u.x != 0) return {0, b.y >= a.y ? 1.0 : -1.0};
  return {b.x >= a.x ? 1.0 : -1.0, 0};
}

Pt Along(const Pt& p, const Dir& d, double length) { return Pt(p.x + d.x * length, p.y + d.y * length, p.z); }

// The three points of a quarter bend of face diameter D round the corner K, at 22.5°, 45°
// and 67.5° into the bend: K − a·D·u + b·D·w with a, b = (1 − cos θ)/2 and (1 − sin θ)/2
// rounded to four places.
void AddQuarterBend(ObjectVector<Pt>& v, const Pt& K, const Dir& u, const Dir& w, double D) {
  static constexpr double kFactors[3][2] = {{0.3087, 0.0381}, {0.1464, 0.1464}, {0.0381, 0.3087}};
  for (const auto& f : kFactors)
    v.Add(Pt(K.x - f[0] * D * u.x + f[1] * D * w.x, K.y - f[0] * D * u.y + f[1] * D * w.y, K.z));
}

// The closed walk along the outline's lines with the bends filled in.
void WalkOutline(const BarShape& s, const BarShape::Outline& o, ObjectVector<Pt>& v) {
  Dir travel = AxisDirection(s.lines[o.first].from, s.lines[o.first].to);
  for (int i = o.first; i < o.end; ++i) {
    const BarShape::Segment& a = s.lines[i];
    const BarShape::Segment& b = s.lines[i + 1 < o.end ? i + 1 : o.first];
    v.Add(a.from);
    const Dir da = AxisDirection(a.from, a.to);
    if (!da.IsZero()) travel = da;
    // A line of no length stands for one point (the middle of a half bend).
    if (!SamePoint(a.to, a.from) && !SamePoint(b.from, a.to)) v.Add(a.to);
    const BarShape::Bend* bend = nullptr;
    for (const BarShape::Bend& candidate : o.bends)
      if (candidate.afterLine == i) bend = &candidate;
    if (!bend) continue;
    const Dir u = travel;
    const double D = bend->diameter;
    if (bend->halfTurn) {
      const Dir w = TurnTowards(u, a.to, b.from);
      const Pt k1 = Along(a.to, u, D / 2);
      AddQuarterBend(v, k1, u, w, D);
      const Pt middle = Along(k1, w, D / 2);
      v.Add(middle);
      const Dir back{-u.x, -u.y};
      AddQuarterBend(v, Along(middle, w, D / 2), w, back, D);
      travel = back;
    } else {
      Dir w = AxisDirection(b.from, b.to);
      if (w.IsZero()) w = TurnTowards(u, a.to, b.from);
      // The corner where the straight faces before and after the bend meet.
      const Pt K = u.x != 0 ? Pt(b.from.x, a.to.y, a.to.z) : Pt(a.to.x, b.from.y, a.to.z);
      AddQuarterBend(v, K, u, w, D);
      travel = w;
    }
  }
}


}  // namespace

char ReinfFamilyOf(int typeCode) {
  switch (typeCode) {
    case 0: case 1: case 2: case 10: case 11: case 12: return 'A';
    case 3: return 'B';
    case 4: case 24: case 6: case 37: return 'C';
    case 7: case 47: return 'D';
    case 18: case 20: case 21: case 22: return 'E';
    case 23: case 25: case 26: case 27: return 'F';
    case 19: return 'G';
    case 28: case 29: case 30: return 'H';
    case 31: case 32: case 33: case 48: return 'I';
    case 34: case 35: case 36: case 41: case 42: return 'J';
    case 38: case 40: case 43: case 45: case 46: return 'K';
    case 39: case 44: return 'L';
    default: return 0;
  }
}

bool UsesWidthLevels(int typeCode, JointSystemCode jointType) {
  switch (typeCode) {
    case 3: case 4: case 24: case 47: case 18: case 48: return false;
    case 19: case 23: {  // in the sagging slab (slab–slab f), T19 and T23 take the width levels
      const auto system = FindJointSystem(jointType);
      return system && system->MomentSign() > 0;
    }
    default: return true;
  }
}

DrawReinf::DrawReinf() {
  Layer = "Reinf";
  TextStyle = "Reinf";
  DimStyle = "Reinf";
}

DrawReinf::DrawReinf(const DrawReinf& other)
    : DrawObj(other), Element(other.Element), ShowFirst(other.ShowFirst), ShowSecond(other.ShowSecond) {}

DrawReinf& DrawReinf::operator=(const DrawReinf& other) {
  DrawObj::operator=(other);
  Element = other.Element;
  ShowFirst = other.ShowFirst;
  ShowSecond = other.ShowSecond;
  return *this;
}

void DrawReinf::Build() {
  LineCount = ArcCount = PolyLineCount = 0;
  const CJoint* joint = Doc ? Doc->GetCurrentJoint() : nullptr;
  if (!Element || !joint) return;
  const JointSystemCode system = joint->GetType();

  for (DrawLine& l : Lines) {
    l.CopyAttributes(*this);
    l.SetThickness(0);
  }
  for (DrawArc& a : Arcs) {
    a.CopyAttributes(*this);
    a.SetThickness(0);
  }
  for (DrawPolyLine& o : Outlines) {
    o.CopyAttributes(*this);
    o.FillColor = kElementGreen;
    o.SetSolid(true);
    o.SetThickness(0);
    o.Hideline = true;
    o.polyline.Vertices.Clear();
  }

  const int type = Element->GetType();
  const char family = ReinfFamilyOf(type);
  if (!family) return;

  BarInputs in{};
  in.x = RefPoint.x;
  in.y = RefPoint.y;
  in.ds = Element->ds;
  in.d5 = Element->b;
  in.d5e = Element->GetEffectiveD5();
  in.v = Element->GetHook();
  in.xa = in.x - Element->GetH();
  in.xl = in.x + Element->GetLs();
  if (UsesWidthLevels(type, system)) {
    const double W = joint->GetElementWidth(Element);
    in.yT = in.y + W / 2 - kLevelAllowance;
    in.yB = in.y - W / 2 + kLevelAllowance;
  } else {
    double p2 = 0.0;
    const double p1 = joint->GetElementPosition(Element, p2);
    in.yT = in.y + joint->GetB2() / 2 - p1 - kLevelAllowance;
    in.yB = in.y - joint->GetB2() / 2 + p2 + kLevelAllowance;
  }

  const BarShape shape = ShapeOf(family, in);
  LineCount = static_cast<int>(shape.lines.size());
  ArcCount = static_cast<int>(shape.arcs.size());
  PolyLineCount = static_cast<int>(shape.outlines.size());
  for (int i = 0; i < LineCount; ++i) {
    Lines[i].SetPoints(shape.lines[i].from, shape.lines[i].to);
    LineBars[i] = shape.BarOfLine(i);
  }
  for (int i = 0; i < ArcCount; ++i) {
    const BarShape::Arc& a = shape.arcs[i];
    Arcs[i].Set(a.centre, a.radius, a.start, a.end);
    ArcBars[i] = a.bar;
  }
  for (int i = 0; i < PolyLineCount; ++i) {
    WalkOutline(shape, shape.outlines[i], Outlines[i].polyline.Vertices);
    Outlines[i].polyline.SetClosed(true);
  }
}

ChildOutputs DrawReinf::Children() {
  ChildOutputs children;
  auto add = [&](DrawObj& child, int bar, bool pick) {
    const bool shown = IsBarShown(bar);
    children.push_back({&child, shown, shown, pick});
  };
  for (int i = 0; i < PolyLineCount; ++i) add(Outlines[i], i, true);
  for (int i = 0; i < LineCount; ++i) add(Lines[i], LineBars[i], false);
  for (int i = 0; i < ArcCount; ++i) add(Arcs[i], ArcBars[i], false);
  return children;
}

bool DrawReinf::IsBarShown(int bar) const {
  // Of two bars the first is the upper one; a single bar is shown whole with the second.
  return PolyLineCount == 2 && bar == 0 ? ShowFirst : ShowSecond;
}

void DrawReinf::Draw(DrawView& view, DrawDevice& device) {
  if (!Element) return;
  Build();
  PaintChildren(Children(), view, device);
}

void DrawReinf::WriteDxf(DxfWriter& out) {
  if (!Element) return;
  Build();
  // The file holds no fills: a bar's edges take the colour of its band (the next build gives
  // them the screen's again).
  auto band = [this](int bar) { return Outlines[std::clamp(bar, 0, kMaxOutlines - 1)].FillColor; };
  for (int i = 0; i < LineCount; ++i) Lines[i].Color = band(LineBars[i]);
  for (int i = 0; i < ArcCount; ++i) Arcs[i].Color = band(ArcBars[i]);
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawReinf::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  // The outlines' edit codes (never set: −1) become the reinforcement's.
  EditCode = Outlines[0].EditCode;
  if (PolyLineCount == 2 && EditCode < 0) EditCode = Outlines[1].EditCode;
  return PickRegion(Children(), view);
}

DeviceRect DrawReinf::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

Pt DrawReinf::GetMaxPoint(const DrawView* view) {
  Build();
  Pt p;
  if (!Doc) return p;
  for (int i = 0; i < PolyLineCount; ++i) p = p.Max(Outlines[i].GetMaxPoint(view));
  return p;
}

Pt DrawReinf::GetMinPoint(const DrawView* view) {
  Pt p;
  if (!Doc) return p;
  for (int i = 0; i < PolyLineCount; ++i) p = p.Min(Outlines[i].GetMinPoint(view));
  return p;
}
