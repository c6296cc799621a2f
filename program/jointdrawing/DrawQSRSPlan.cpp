/*
 * Draws one shear element in plan while the document shows the shear plan: for each anchor a head
 * circle and a plus marker, and the rail as a strip drawn by its four edges. Build regenerates
 * these children from the element, the selected joint's project option and the position. Children
 * then decides which rail edges are painted from the tiled option and the row flags. Draw,
 * WriteDxf and GetMaxPoint rebuild before use, while GetRegion reads the last build. Place readies
 * a drawing for a new slot in a row.
 */
#include "jointdrawing/DrawQSRSPlan.h"

#include <algorithm>

#include "drawing/DisplayFlags.h"
#include "drawing/DrawDoc.h"
#include "jointdrawing/JointDrawingColours.h"
#include "model/Joint.h"
#include "model/QSRS.h"

namespace {

constexpr const char* kPlanLayer = "ShearQSRSPlan";
// The rail in plan: a strip 30 mm wide centred on the row.
constexpr double kRailWidth = 0.03;
// Point marker of an anchor: a plus.
constexpr int kAnchorMarker = 2;

}  // namespace

// Only the attributes and the element are taken; the anchor count and the row flags keep their
// initial values until the next Build.
DrawQSRSPlan::DrawQSRSPlan(const DrawQSRSPlan& other) : DrawObj(other), Element(other.Element) {}

DrawQSRSPlan& DrawQSRSPlan::operator=(const DrawQSRSPlan& other) {
  DrawObj::operator=(other);
  Element = other.Element;
  // Dropping the count makes the target paint nothing until it is rebuilt.
  AnchorCount = 0;
  FirstElement = LastElement = false;
  return *this;
}

void DrawQSRSPlan::Place(const QSRS* element, const DrawObj& owner, const Pt& position) {
  // A drawing that ended a longer row before must not close the rail in the middle of it.
  FirstElement = LastElement = false;
  SetElement(element);
  CopyAttributes(owner);
  Color = kShearElementBlue;
  SetPosition(position);
}

void DrawQSRSPlan::Build() {
  AnchorCount = 0;
  if (!Doc || !Element || !Doc->IsShown(DisplayFlags::kShearPlan)) return;
  // An element with more anchors than kMaxAnchors draws kMaxAnchors of them, since the child
  // arrays hold no more.
  const int n = std::min(Element->AnchorCount, kMaxAnchors);
  if (n < 1 || !Doc->GetSelJoint()) return;
  AnchorCount = n;
  Tiled = Doc->GetSelJoint()->GetProject().QsrOptions.bTiled;

  const double s = Element->s;
  for (int i = 0; i < n; ++i) {
    // Each anchor stands at the middle of its spacing: with s = 0.2 the anchors are at Position.x
    // + 0.1, 0.3 and 0.5.
    const Pt c(Position.x + s / 2 + i * s, Position.y, Position.z);
    DrawArc& circle = HeadCircles[i];
    circle.CopyAttributes(*this);
    circle.SetLayer(kPlanLayer);
    circle.Color = kShearElementBlue;
    circle.SetThickness(3);
    circle.Set(c, Element->HeadDiameter / 2, 0, 360);
    DrawPoint& point = AnchorPoints[i];
    point.CopyAttributes(*this);
    point.SetLayer(kPlanLayer);
    point.Color = kShearElementBlue;
    point.Mode = kAnchorMarker;
    point.SetPoint(c);
  }

  // With three anchors at s = 0.2 the strip runs 0.6 along x, from 0.015 below the row's centre
  // line to 0.015 above it.
  const double ya = Position.y - kRailWidth / 2, yb = ya + kRailWidth;
  const double xs = Position.x, xe = Position.x + n * s, z = Position.z;
  // The edges go lower, end, upper, start; Children indexes its paint flags by this order, and
  // GetMaxPoint reads the upper edge.
  const std::array<std::pair<Pt, Pt>, 4> edges{{{Pt(xs, ya, z), Pt(xe, ya, z)},
                                                {Pt(xe, ya, z), Pt(xe, yb, z)},
                                                {Pt(xe, yb, z), Pt(xs, yb, z)},
                                                {Pt(xs, ya, z), Pt(xs, yb, z)}}};
  for (int k = 0; k < 4; ++k) {
    DrawLine& edge = RailEdges[k];
    edge.CopyAttributes(*this);
    edge.SetLayer(kPlanLayer);
    edge.SetThickness(3);
    edge.Color = kShearElementBlue;
    edge.SetPoints(edges[k].first, edges[k].second);
  }
}

ChildOutputs DrawQSRSPlan::Children() {
  ChildOutputs children;
  const int n = std::min(AnchorCount, kMaxAnchors);
  if (!Doc || !Element || n < 1 || !Doc->IsShown(DisplayFlags::kShearPlan)) return children;
  // Untiled elements of a row form one rail: its start edge on the first, its end edge on
  // the last. The DXF file closes every element's rail.
  const std::array<bool, 4> painted{true, Tiled || LastElement, true, Tiled || FirstElement};
  for (int k = 0; k < 4; ++k) children.push_back({&RailEdges[k], painted[k], true, true});
  for (int i = 0; i < n; ++i) {
    children.push_back({&HeadCircles[i], true, true, true});
    children.push_back({&AnchorPoints[i], true, true});
  }
  return children;
}

void DrawQSRSPlan::Draw(DrawView& view, DrawDevice& device) {
  if (!Element || !Doc || !Doc->IsShown(DisplayFlags::kShearPlan)) return;
  Build();
  PaintChildren(Children(), view, device);
}

void DrawQSRSPlan::WriteDxf(DxfWriter& out) {
  if (!Element || !Doc || !Doc->IsShown(DisplayFlags::kShearPlan)) return;
  Build();
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawQSRSPlan::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  const ChildOutputs children = Children();
  // The check on the lower edge gives no region when the last build left that edge without one.
  if (children.empty() || !RailEdges[0].GetRegion(view, false, nullptr)) return std::nullopt;
  return PickRegion(children, view);
}

DeviceRect DrawQSRSPlan::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

// The upper edge ends at xe and lies at the larger y, so its corner bounds the whole strip.
Pt DrawQSRSPlan::GetMaxPoint(const DrawView* view) {
  Build();
  return RailEdges[2].GetMaxPoint(view);
}
