/*
 * Draws, hit-tests, snaps, stores and exports a polyline whose chain may carry band edges
 * (InsideEdge, OutsideEdge), a solid or hatched fill and a vertical wall of Height. Draw resolves
 * the colours and fills first, so that the lines stroked afterwards lie on the fill as its border.
 * GetRegion covers only the chain's segments, and GetBoundingRect is built from that region. The
 * snaps pick, through SnapNearestOf, the vertex or segment mid-point nearest the cursor in the
 * active view. Reading a text record passes Pattern through SetPattern, so a non-zero pattern
 * clears Solid.
 */
#include "drawing/DrawPolyLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/TextFile.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawView.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"

namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);
// Longer lists are cut: a band whose edge has 100 points fills only the polygon of its first 80.
constexpr int kMaxFillPoints = 80;  // of each of the three lists, the fill uses at most these

// Pattern 3, and any value not listed here, gives a cross hatch.
HatchStyle HatchOf(int pattern) {
  switch (pattern) {
    case 1: return HatchStyle::BackwardDiagonal;
    case 2: return HatchStyle::ForwardDiagonal;
    case 4: return HatchStyle::DiagonalCross;
    case 5: return HatchStyle::Horizontal;
    case 6: return HatchStyle::Vertical;
    default: return HatchStyle::Cross;
  }
}

}  // namespace

void DrawPolyLine::SetSolid(bool solid) {
  Solid = solid;
  // Together with SetPattern this keeps Solid and a non-zero Pattern from being set at once.
  if (solid) Pattern = 0;
}

void DrawPolyLine::SetPattern(int pattern) {
  Pattern = pattern;
  if (pattern != 0) Solid = false;
}

void DrawPolyLine::CopyFrom(const DrawObj& other) { CopyAs(*this, other); }

Pt DrawPolyLine::Extreme(const DrawView* view, bool upper) const {
  // An empty chain has the origin as its extreme point.
  if (polyline.GetCount() == 0) return Pt();
  // A height within 1e-9 of zero counts as no wall; a negative height is a wall too.
  const bool wall = std::fabs(polyline.Height) > 1e-9;
  const Pt first = Project(view, polyline.Vertices[0]);
  double x = first.x, y = first.y;
  auto take = [&](const Pt& p) {
    const Pt q = Project(view, p);
    x = upper ? std::max(x, q.x) : std::min(x, q.x);
    y = upper ? std::max(y, q.y) : std::min(y, q.y);
  };
  for (const Pt& v : polyline.Vertices) {
    take(v);
    // The top of the wall can lie beyond the chain once projected, so it takes part in the
    // extremes.
    if (wall) take(v + Pt(0, 0, polyline.Height));
  }
  return Pt(x, y, 0.0);
}

std::unique_ptr<DrawObj> DrawPolyLine::CreateMovedCopy(const Pt& offset) const { return MovedCopyOf(*this, offset); }

void DrawPolyLine::Draw(DrawView& view, DrawDevice& device) {
  // Without a document nothing is drawn.
  if (polyline.GetCount() == 0 || !Doc) return;
  ColorRef colour;
  int thickness, lineType;
  double lineTypeScale;
  GetResolvedAttributes(view, device, colour, thickness, lineType, lineTypeScale);
  ColorRef fill = HasFillColourOfItsOwn() ? FillColor : colour;
  // On a black-and-white print every fill turns white.
  if (device.IsPrinting() && Doc->IsBlackAndWhite()) fill = kWhite;
  const ColorRef line = view.AdjustColor(device, colour);
  // The fill goes first, so that the lines drawn next cover its edge.
  if (Solid || Pattern != 0) DrawFill(view, device, fill, line);
  if (!Hideline) DrawLines(view, device, PenWidth(view, device, thickness), lineType, lineTypeScale, line);
}

void DrawPolyLine::DrawFill(DrawView& view, DrawDevice& device, ColorRef fill, ColorRef line) {
  const PolyLine& pl = polyline;
  std::vector<DevicePoint> pts;
  auto forward = [&](const ObjectVector<Pt>& list, bool repeatFirst) {
    const int n = std::min(list.GetCount(), kMaxFillPoints);
    for (int i = 0; i < n; ++i) pts.push_back(view.WorldToScreen(list[i], true));
    // Repeating the first point closes the ring, so that each ring is a closed loop of the
    // even-odd polygon.
    if (repeatFirst && n > 0) pts.push_back(view.WorldToScreen(list[0], true));
  };
  auto backward = [&](const ObjectVector<Pt>& list) {
    for (int i = std::min(list.GetCount(), kMaxFillPoints) - 1; i >= 0; --i)
      pts.push_back(view.WorldToScreen(list[i], true));
  };
  // A closed band is the ring of one side and the ring of the other (even-odd leaves the
  // band between them); an open band runs out along one side and back along the other.
  const ObjectVector<Pt>* first = pl.Inside && pl.Outside ? &pl.InsideEdge : &pl.Vertices;
  // Both edges give the band between them; one edge gives the band between it and the chain; no
  // edge leaves second null.
  const ObjectVector<Pt>* second = pl.Inside ? (pl.Outside ? &pl.OutsideEdge : &pl.InsideEdge)
                                             : pl.Outside ? &pl.OutsideEdge : nullptr;
  // An open band becomes a single outline: out along first, back along second in reverse order.
  if (second) {
    forward(*first, pl.Closed);
    if (pl.Closed) forward(*second, true);
    else backward(*second);
  } else {
    // The fill lies on top of the wall, on the chain itself without one.
    const Pt raise(0, 0, pl.Height);
    for (int i = 0; i < std::min(pl.GetCount(), kMaxFillPoints); ++i)
      pts.push_back(view.WorldToScreen(pl.Vertices[i] + raise, true));
  }

  // The device's pen, brush and background mode are restored after the polygon.
  const Pen oldPen = device.GetPen();
  const Brush oldBrush = device.GetBrush();
  const BackgroundMode oldMode = device.GetBackgroundMode();
  // The polygon has no border: the lines drawn next are its border, and with Hideline
  // there is none.
  Pen none;
  none.visible = false;
  device.SetPen(none);
  device.SetBackgroundMode(Transparent ? BackgroundMode::Transparent : BackgroundMode::Opaque);
  Brush brush;
  brush.kind = Solid ? Brush::Kind::Solid : Brush::Kind::Hatch;
  // A hatch is drawn in the line colour, a solid fill in the fill colour.
  brush.colour = Solid ? fill : line;
  brush.hatch = HatchOf(Pattern);
  device.SetBrush(brush);
  device.DrawPolygon(pts);
  device.SetBrush(oldBrush);
  device.SetPen(oldPen);
  device.SetBackgroundMode(oldMode);
}

void DrawPolyLine::DrawLines(DrawView& view, DrawDevice& device, int width, int lineType, double lineTypeScale,
                             ColorRef colour) {
  const PolyLine& pl = polyline;
  const int n = pl.GetCount();
  const bool wall = std::fabs(pl.Height) > 1e-9;
  const Pt raise(0, 0, pl.Height);
  auto stroke = [&](const Pt& a, const Pt& b) {
    view.DrawWorldLine(device, a, b, width, lineType, lineTypeScale, colour, SelectionShown(view, device), false);
  };
  // Segments of a ring of points, each with its vertical edge at its start and its top edge.
  auto ring = [&](const ObjectVector<Pt>& pts, bool closingEdge) {
    const int count = pts.GetCount();
    // An open ring of 4 points has 3 segments (0-1, 1-2, 2-3); a closed one has 4, the last being
    // 3-0.
    const int segments = pl.Closed ? count : count - 1;
    for (int k = 0; k < segments; ++k) {
      const Pt& a = pts[k];
      const Pt& b = pts[k + 1 == count ? 0 : k + 1];
      stroke(a, b);
      if (!wall) continue;
      stroke(a, a + raise);
      stroke(a + raise, b + raise);
    }
    // The loop strokes a vertical edge only at each segment's start, so the last point of an open
    // ring gets its own here.
    if (wall && closingEdge && segments > 0) {
      const Pt& end = pts[segments == count ? 0 : segments];
      stroke(end + raise, end);
    }
  };
  // The chain alone receives the closing vertical edge; the band edges do not.
  ring(pl.Vertices, true);

  // An outline with the two connectors that close an open band's ends.
  auto outline = [&](const ObjectVector<Pt>& edge, bool inside) {
    ring(edge, false);
    // Connectors are drawn only for an open band whose edge has one point per vertex.
    if (pl.Closed || n < 2 || edge.GetCount() != n) return;
    Pt start = pl.Vertices[0];
    // With Extended, the connector's end on the chain moves by half of that side's width along the
    // direction taken from the first two vertices.
    if (pl.Extended) {
      const double w = inside ? pl.GetDistInside(0) : pl.GetDistOutside(0);
      start += Horizontal(w * 0.5, pl.Vertices[1].AngleXY(pl.Vertices[0]));
    }
    stroke(edge[0], start);
    if (wall) {
      stroke(edge[0], edge[0] + raise);
      stroke(edge[0] + raise, start + raise);
    }
    Pt end = pl.Vertices[n - 1];
    if (pl.Extended) {
      const double w = inside ? pl.GetDistInside(n - 2) : pl.GetDistOutside(n - 2);
      end += Horizontal(w * 0.5, pl.Vertices[n - 2].AngleXY(pl.Vertices[n - 1]));
    }
    stroke(edge[n - 1], end);
    if (wall) {
      stroke(edge[n - 1], edge[n - 1] + raise);
      stroke(edge[n - 1] + raise, end + raise);
      // The vertical edge at the chain's last vertex, which the edge's ring does not stroke.
      stroke(end, end + raise);
    }
  };
  if (pl.Inside) outline(pl.InsideEdge, true);
  if (pl.Outside) outline(pl.OutsideEdge, false);
}

std::optional<Region> DrawPolyLine::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  const int n = polyline.GetCount();
  if (n == 0) return std::nullopt;
  const DevicePoint p = ClientPoint(view, polyline.Vertices[0]);
  // The one-pixel square at the first vertex gives a chain of one vertex, which has no segments, a
  // region of its own.
  Region result = Region::FromRect({p.x, p.y, p.x + 1, p.y + 1});
  DrawLine segment;
  segment.CopyAttributes(*this);
  const int segments = polyline.Closed ? n : n - 1;
  const double h = segments > 0 ? segment.RegionWidth(view) : 0.0;  // the same for every segment
  for (int k = 0; k < segments; ++k) {
    // For a closed chain the last segment wraps back to vertex 0.
    segment.SetPoints(polyline.Vertices[k], polyline.Vertices[k + 1 == n ? 0 : k + 1]);
    result.Union(segment.BandRegion(view, h));
  }
  return result;
}

DeviceRect DrawPolyLine::GetBoundingRect(DrawView& view) {
  // No margin is added around the region.
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 0);
}

std::string DrawPolyLine::GetDescription() const {
  const bool german = InGerman(Doc);
  if (polyline.GetCount() == 0) return german ? "Polylinie" : "PolyLine";
  const Pt& v = polyline.Vertices[0];
  char text[128];
  std::snprintf(text, sizeof text, german ? "Polylinie:  %.2f,%.2f,%2.f " : "Polyline:  %.2f,%.2f,%2.f ", v.x, v.y,
                v.z);
  return text;
}

void DrawPolyLine::DrawGrips(DrawView& view, DrawDevice& device) {
  for (const Pt& v : polyline.Vertices) view.DrawGrip(device, view.WorldToScreen(v, true), false);
}

Pt DrawPolyLine::SnapNearestOf(const std::vector<Pt>& candidates, DevicePoint cursor, bool& found) {
  found = false;
  const DrawView* view = ActiveView();
  // With fewer than two vertices, or no active view, found stays false and the origin is returned.
  if (!view || polyline.GetCount() < 2) return Pt();
  found = true;
  return candidates[NearestToCursor(*view, cursor, candidates)];
}

Pt DrawPolyLine::SnapEndPoint(DevicePoint cursor, bool& found) {
  return SnapNearestOf(polyline.Vertices.Items(), cursor, found);
}

Pt DrawPolyLine::SnapMidPoint(DevicePoint cursor, bool& found) {
  std::vector<Pt> mids;
  const int n = polyline.GetCount();
  // n vertices give n mid-points, the last one between the last and the first vertex.
  for (int k = 0; k < n; ++k) mids.push_back(polyline.Vertices[k].MidPoint(polyline.Vertices[k + 1 == n ? 0 : k + 1]));
  return SnapNearestOf(mids, cursor, found);
}

void DrawPolyLine::WriteText(TextWriter& out) {
  out << "DrawPolyLine" << "  ";
  polyline.WriteText(out);
  // Written in the order ReadText reads them back.
  out << Solid << "  " << Hideline << "  " << Pattern << "  " << Transparent << "  ";
  DrawObj::WriteText(out);
}

void DrawPolyLine::ReadText(TextStream& in) {
  polyline.ReadText(in);
  in >> Solid >> Hideline >> Pattern >> Transparent;
  // A record with Solid 1 and Pattern 2 is read as a hatch with Solid false.
  SetPattern(Pattern);
  DrawObj::ReadText(in);
}

void DrawPolyLine::WriteDxf(DxfWriter& out) {
  const int n = polyline.GetCount();
  // A chain that is not drawn is left out unless it stands for a part of its own (OutlineInDxf);
  // without a DXF layer nothing is written.
  if (n == 0 || (Hideline && !OutlineInDxf)) return;
  const ::Layer* layer = GetDxfLayer();
  if (!layer) return;
  // A 2-D polyline at the height of its vertices, or a 3-D polyline when they differ.
  bool flat = true;
  // The chain is flat only when every vertex has the first one's z.
  for (const Pt& v : polyline.Vertices) flat = flat && v.z == polyline.Vertices[0].z;
  WriteDxfEntityHead(out, "POLYLINE", *layer, false, Solid && HasFillColourOfItsOwn() ? FillColor : Color);
  out.Group(100, flat ? "AcDb2dPolyline" : "AcDb3dPolyline");
  out.Group(66, 1);
  // A flat polyline carries its height as the elevation; a 3-D one holds it in each vertex.
  WriteDxfPoint(out, 10, Pt(0.0, 0.0, flat ? polyline.Vertices[0].z : 0.0));  // the elevation
  // Flag 1 marks a closed polyline and flag 8 a 3-D one.
  out.Group(70, (polyline.Closed ? 1 : 0) | (flat ? 0 : 8));
  for (const Pt& v : polyline.Vertices) {
    out.Group(0, "VERTEX");
    out.Group(kDxfEntityMarker);
    out.Group(8, DxfLayerName(*layer));
    out.Group(100, "AcDbVertex");
    out.Group(100, flat ? "AcDb2dVertex" : "AcDb3dPolylineVertex");
    WriteDxfPoint(out, 10, v);
    // Vertex flag 32 marks a vertex of a 3-D polyline.
    out.Group(70, flat ? 0 : 32);
  }
  // SEQEND ends the vertex list that group 66 set to 1 announced.
  out.Group(0, "SEQEND");
  out.Group(kDxfEntityMarker);
  out.Group(8, DxfLayerName(*layer));
}
