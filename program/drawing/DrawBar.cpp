/*
 * Draws a reinforcing bar as a filled outline polygon with separate edge lines and end arcs, all
 * regenerated from the bar's parameters by Build. Draw, WriteDxf and the min and max points build
 * first, while GetRegion and the bounding box use the outline as the last build left it. Copies
 * carry only the attributes and parameters, since Build remakes the children.
 */
#include "drawing/DrawBar.h"

#include <cmath>

DrawBar::DrawBar() {
  Layer = "Reinf";
  TextStyle = "Reinf";
  DimStyle = "Reinf";
}

DrawBar::DrawBar(const DrawBar& other) : DrawObj(other) { AssignParameters(other); }

DrawBar& DrawBar::operator=(const DrawBar& other) {
  DrawObj::operator=(other);
  AssignParameters(other);
  return *this;
}

void DrawBar::AssignParameters(const DrawBar& o) {
  Position = o.Position;
  Length = o.Length;
  Angle = o.Angle;
  Diameter = o.Diameter;
  RoundEnds = o.RoundEnds;
  EndCircles = o.EndCircles;
  FillColor = o.FillColor;
}

void DrawBar::CopyFrom(const DrawObj& other) { CopyAs(*this, other); }

void DrawBar::Build() {
  // EndCircles and RoundEnds both give two edge lines and two arcs; RoundEnds decides the arcs'
  // kind when both are set.
  const bool ends = RoundEnds || EndCircles;
  LineCount = ends ? 2 : 4;
  ArcCount = ends ? 2 : 0;
  for (int i = 0; i < LineCount; ++i) {
    Lines[i].CopyAttributes(*this);
    Lines[i].SetThickness(0);
  }
  for (int i = 0; i < ArcCount; ++i) {
    Arcs[i].CopyAttributes(*this);
    Arcs[i].SetThickness(0);
  }
  Outline.CopyAttributes(*this);
  Outline.FillColor = FillColor;
  Outline.SetSolid(true);
  Outline.SetThickness(0);
  Outline.Hideline = true;
  Outline.polyline.Vertices.Clear();

  // Points in the bar's own frame: x along the axis, the centre at the origin.
  const double a = Length / 2.0, b = Diameter / 2.0;
  std::array<Pt, 16> local{};
  int count = 4;
  if (!ends) {
    // Example: Length 1 and Diameter 0.008 give corners at (±0.5, ±0.004).
    local[0] = Pt(-a, -b, 0);
    local[1] = Pt(a, -b, 0);
    local[2] = Pt(a, b, 0);
    local[3] = Pt(-a, b, 0);
  } else {
    // Straight edges between the end centres, and five points on each end's half circle
    // (−60° to 60° on the right, 120° to 240° on the left); 0.86603 = cos 30°.
    count = 14;
    const double c = 0.86603;
    local[0] = Pt(b - a, -b, 0);
    local[1] = Pt(a - b, -b, 0);
    local[2] = Pt(a - b + 0.5 * b, -c * b, 0);
    local[3] = Pt(a - b + c * b, -0.5 * b, 0);
    local[4] = Pt(a, 0, 0);
    local[5] = Pt(a - b + c * b, 0.5 * b, 0);
    local[6] = Pt(a - b + 0.5 * b, c * b, 0);
    local[7] = Pt(a - b, b, 0);
    local[8] = Pt(b - a, b, 0);
    local[9] = Pt(b - a - 0.5 * b, c * b, 0);
    local[10] = Pt(b - a - c * b, 0.5 * b, 0);
    local[11] = Pt(-a, 0, 0);
    local[12] = Pt(b - a - c * b, -0.5 * b, 0);
    local[13] = Pt(b - a - 0.5 * b, -c * b, 0);
    // Points 14 and 15 are the end centres (±(a − b), 0), used by the arcs but left out of the
    // 14-point outline.
    local[14] = Pt(a - b, 0, 0);
    local[15] = Pt(b - a, 0, 0);
  }
  const double w = DegToRad(Angle), cw = std::cos(w), sw = std::sin(w);
  for (int i = 0; i < 16; ++i) {
    const Pt& p = local[i];
    // Turned by Angle about the origin, then moved to Position at its height; for Angle 90, local
    // (a, 0) lands at (Position.x, Position.y + a).
    Corners[i] = Pt(p.x * cw - p.y * sw + Position.x, p.y * cw + p.x * sw + Position.y, Position.z);
  }
  for (int i = 0; i < count; ++i) Outline.polyline.Vertices.Add(Corners[i]);

  if (!ends) {
    for (int i = 0; i < 4; ++i) Lines[i].SetPoints(Corners[i], Corners[(i + 1) % 4]);
    return;
  }
  Lines[0].SetPoints(Corners[0], Corners[1]);
  Lines[1].SetPoints(Corners[7], Corners[8]);
  if (RoundEnds) {
    // Example with Angle 0: the right arc runs from −90, stored as 270, to 90 through 0°, and the
    // left arc from 90 to 270.
    Arcs[0].Set(Corners[14], b, Angle - 90.0, Angle + 90.0);
    Arcs[1].Set(Corners[15], b, Angle + 90.0, Angle + 270.0);
  } else {
    // End circles: full turns of radius b about both end centres.
    for (int i = 0; i < 2; ++i) Arcs[i].Set(Corners[14 + i], b, 0.0, 360.0);
  }
}

Pt DrawBar::GetMaxPoint(const DrawView* view) {
  Build();
  return Outline.GetMaxPoint(view);
}

Pt DrawBar::GetMinPoint(const DrawView* view) {
  Build();
  return Outline.GetMinPoint(view);
}

std::optional<Region> DrawBar::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  return Outline.GetRegion(view, pick, nullptr);
}

DeviceRect DrawBar::GetBoundingRect(DrawView& view) {
  // The region's box widened by twice the grip size.
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

void DrawBar::Draw(DrawView& view, DrawDevice& device) {
  Build();
  Outline.Draw(view, device);
  for (int i = 0; i < LineCount; ++i) Lines[i].Draw(view, device);
  for (int i = 0; i < ArcCount; ++i) Arcs[i].Draw(view, device);
}

void DrawBar::WriteDxf(DxfWriter& out) {
  Build();
  Outline.WriteDxf(out);
  for (int i = 0; i < LineCount; ++i) Lines[i].WriteDxf(out);
  for (int i = 0; i < ArcCount; ++i) Arcs[i].WriteDxf(out);
}
