/*
 * Implements the straight drawing line from the two points of line: its extent, hit band,
 * painting, grips, snaps, text record and DXF entity. Hit testing runs RegionWidth, then
 * BandRegion. BandWidth, which GetBoundingRect also uses, turns the object's or its layer's line
 * weight into device units on the view's device. Draw and WriteDxf skip a line whose ends
 * coincide.
 */
#include "drawing/DrawLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/TextFile.h"
#include "drawing/DrawView.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"

bool DrawLine::operator==(const DrawLine& o) const { return IsEqual(o) && line == o.line; }

void DrawLine::CopyFrom(const DrawObj& other) { CopyAs(*this, other); }

Pt DrawLine::GetMaxPoint(const DrawView* view) {
  const Pt a = Project(view, line.From), b = Project(view, line.To);
  return Pt(std::max(a.x, b.x), std::max(a.y, b.y), 0.0);
}

Pt DrawLine::GetMinPoint(const DrawView* view) {
  const Pt a = Project(view, line.From), b = Project(view, line.To);
  return Pt(std::min(a.x, b.x), std::min(a.y, b.y), 0.0);
}

std::unique_ptr<DrawObj> DrawLine::CreateMovedCopy(const Pt& offset) const { return MovedCopyOf(*this, offset); }

// A Thickness of -1 defers to the layer's LineThickness, or to 5 when there is no layer. The width
// is then multiplied by the larger of the device's two paper scales.
double DrawLine::BandWidth(DrawView& view) {
  int thickness = Thickness;
  if (thickness == -1) {
    const ::Layer* layer = GetLayer();
    thickness = layer ? layer->LineThickness : 5;
  }
  double w = LineWeightToWidth(thickness);
  if (const DrawDevice* device = view.GetDevice())
    w *= std::max(view.GetPaperScaleX(*device), view.GetPaperScaleY(*device));
  return w;
}

std::optional<Region> DrawLine::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  return BandRegion(view, RegionWidth(view));
}

// Example: a band of 2.4 and a grip size of 4 give 5.
double DrawLine::RegionWidth(DrawView& view) {
  return std::max(BandWidth(view), static_cast<double>(GripSize(view))) + 1.0;
}

// h is a half-width: the band reaches h to each side of the segment and h past each end, along the
// angle of the projected ends. Example: a horizontal line (a = 0) with h = 5 gives c = 5, s = 0
// and corners p0+(-5,-5), p0+(-5,5), p1+(5,5), p1+(5,-5).
Region DrawLine::BandRegion(const DrawView& view, double h) const {
  const double a = view.ProjectPoint(line.From).AngleXY(view.ProjectPoint(line.To));
  // The offsets are long long and each corner is clamped, so a band around a far-off point stays
  // within kDeviceLimit.
  const long long c = ToDeviceUnits(h * std::cos(a)), s = ToDeviceUnits(h * std::sin(a));
  const DevicePoint p0 = ClientPoint(view, line.From), p1 = ClientPoint(view, line.To);
  // Device y runs downwards: the band's corners beyond From, then beyond To.
  auto at = [](int base, long long offset) { return ClampDevice(base + offset); };
  const DevicePoint corners[4] = {{at(p0.x, -c - s), at(p0.y, s - c)},
                                  {at(p0.x, -c + s), at(p0.y, s + c)},
                                  {at(p1.x, c + s), at(p1.y, -s + c)},
                                  {at(p1.x, c - s), at(p1.y, -s - c)}};
  return Region::FromPolygon(corners);
}

// The normalised box of the screen ends, grown on every side by the band width plus one
// (truncated); clamping keeps the grown edges in range.
DeviceRect DrawLine::GetBoundingRect(DrawView& view) {
  const long long grow = ToDeviceUnits(BandWidth(view) + 1.0);
  const DevicePoint a = view.WorldToScreen(line.From, true), b = view.WorldToScreen(line.To, true);
  const DeviceRect r = DeviceRect{a.x, a.y, b.x, b.y}.Normalized();
  return {ClampDevice(r.left - grow), ClampDevice(r.top - grow), ClampDevice(r.right + grow),
          ClampDevice(r.bottom + grow)};
}

std::string DrawLine::GetDescription() const {
  // "%2.f" (no decimals, two wide) for the z values is the program's own format.
  const char* format = InGerman(Doc) ? "Linie:  %.2f,%.2f,%2.f   %.2f,%.2f,%.2f"
                                     : "Line:  %.2f,%.2f,%2.f   %.2f,%.2f,%.2f";
  char text[256];
  std::snprintf(text, sizeof text, format, line.From.x, line.From.y, line.From.z, line.To.x, line.To.y, line.To.z);
  return text;
}

// A zero-length line returns before its attributes are resolved, so it paints nothing.
void DrawLine::Draw(DrawView& view, DrawDevice& device) {
  if (line.From == line.To) return;
  ColorRef colour;
  int thickness, lineType;
  double lineTypeScale;
  GetResolvedAttributes(view, device, colour, thickness, lineType, lineTypeScale);
  view.DrawWorldLine(device, line.From, line.To, PenWidth(view, device, thickness), lineType, lineTypeScale,
                     colour, SelectionShown(view, device), false);
}

void DrawLine::DrawGrips(DrawView& view, DrawDevice& device) {
  for (const Pt& p : {line.From, line.To, GetMidPoint()}) view.DrawGrip(device, view.WorldToScreen(p, true), false);
}

// found is set before the view check, so without an active view the origin Pt() comes back and is
// still reported as found.
Pt DrawLine::SnapEndPoint(DevicePoint cursor, bool& found) {
  found = true;
  const DrawView* view = ActiveView();
  if (!view) return Pt();
  const Pt ends[2] = {line.To, line.From};  // To first: it wins a tie
  return ends[NearestToCursor(*view, cursor, ends)];
}

Pt DrawLine::SnapMidPoint(DevicePoint cursor, bool& found) {
  found = true;
  return GetMidPoint();
}

// Both snaps set found to true, so this one always reports a point. The choice goes by world
// distance to reference, and a tie goes to the mid-point.
Pt DrawLine::SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) {
  const Pt end = SnapEndPoint(cursor, found);
  const Pt mid = SnapMidPoint(cursor, found);
  return end.Distance(reference) < mid.Distance(reference) ? end : mid;
}

void DrawLine::WriteText(TextWriter& out) {
  out << "DrawLine" << "  ";
  line.WriteText(out);
  DrawObj::WriteText(out);
}

void DrawLine::ReadText(TextStream& in) {
  line.ReadText(in);
  DrawObj::ReadText(in);
}

// Group 100 marks the AcDbLine subclass; groups 10 and 11 carry the start and end point.
void DrawLine::WriteDxf(DxfWriter& out) {
  if (line.From == line.To) return;
  const ::Layer* layer = GetDxfLayer();
  if (!layer) return;
  WriteDxfEntityHead(out, "LINE", *layer, false);
  out.Group(100, "AcDbLine");
  WriteDxfPoint(out, 10, line.From);
  WriteDxfPoint(out, 11, line.To);
}
