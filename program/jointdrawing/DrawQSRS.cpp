/*
 * Draws a shear rail element in the selected joint's section. Each anchor is a shank between two
 * heads; a rail runs along the cover face, a start line is added when the project tiles its
 * elements, and below the member sit a length dimension and a chain of anchor spacings. Build caps
 * the anchor count at kMaxAnchors and lays every part out from Position: its x is the rail's left
 * end and its y the member's middle. GetRegion and GetMinPoint read the last build.
 */
#include "jointdrawing/DrawQSRS.h"

#include <algorithm>

#include "drawing/DisplayFlags.h"
#include "drawing/DrawDoc.h"
#include "jointdrawing/JointDrawingColours.h"
#include "model/Joint.h"
#include "model/QSRS.h"

namespace {

// Line weights outside the weight table (0 … 8): the anchor parts take the layer's weight.
constexpr int kFilledWeight = 13;
constexpr int kOutlineWeight = 9;

// The rectangle from (x1, y1) to (x2, y2), from its lower left corner counter-clockwise.
void Rectangle(DrawPolyLine& p, double x1, double y1, double x2, double y2, double z) {
  ObjectVector<Pt>& v = p.polyline.Vertices;
  v.Clear();
  for (const Pt& q : {Pt(x1, y1, z), Pt(x2, y1, z), Pt(x2, y2, z), Pt(x1, y2, z)}) v.Add(q);
  p.polyline.SetClosed(true);
}

// Every dimension here is horizontal, measured at height y from x1 to x2 with its line at yLine.
// Build may move the text off centre afterwards.
void Dimension(DrawLinearDimension& d, const DrawObj& owner, double x1, double x2, double y, double yLine,
               double z) {
  d.CopyAttributes(owner);
  d.Color = kShearElementBlue;
  d.DimOrientation = DrawLinearDimension::kHorizontal;
  d.AutoText = true;
  d.CenteredText = true;
  d.SetExtLineOrigin1(Pt(x1, y, z));
  d.SetExtLineOrigin2(Pt(x2, y, z));
  d.SetDimLineLocation(Pt(x1, yLine, z));
}

}  // namespace

// Only the base and the element are taken from other; the built parts, the anchor count and the
// number offsets are not copied.
DrawQSRS::DrawQSRS(const DrawQSRS& other) : DrawObj(other), Element(other.Element) {}

DrawQSRS& DrawQSRS::operator=(const DrawQSRS& other) {
  DrawObj::operator=(other);
  Element = other.Element;
  // After assignment Children yields nothing until the next Build, and the moved numbers are
  // dropped.
  AnchorCount = 0;
  FirstElement = false;
  NumberOffsets.fill(Pt());
  return *this;
}

void DrawQSRS::Place(const QSRS* element, const DrawObj& owner, const Pt& position) {
  SetElement(element);
  // A newly placed element is not marked first, so when tiled it shows a start line unless the
  // caller sets FirstElement.
  FirstElement = false;
  CopyAttributes(owner);
  Color = kShearElementBlue;
  SetPosition(position);
}

void DrawQSRS::Build() {
  // Cleared first, so any early return leaves Children empty.
  AnchorCount = 0;
  if (!Doc || !Element) return;
  DimScale = Doc->GetSectionScale();
  const int n = std::min(Element->AnchorCount, kMaxAnchors);
  const CJoint* joint = Doc->GetSelJoint();
  if (n < 1 || !joint) return;
  AnchorCount = n;

  const QSROptions& options = joint->GetProject().QsrOptions;
  Tiled = options.bTiled;
  const bool top = options.bTop;
  const double B2 = joint->GetB2(), cv2 = joint->GetCv2(), cv3 = joint->GetCv3();
  const double Rx = Position.x, Ry = Position.y, z = Position.z, d = DimScale;
  const double h = Element->h, th = Element->HeadThickness, s = Element->s;
  // The lower end of the element: on the lower face's cover, or hanging from the upper one.
  const double yA = top ? Ry + B2 / 2 - cv2 - h : Ry - B2 / 2 + cv3;

  const bool filled = Doc->IsShown(DisplayFlags::kShearElementDims);
  auto styleAnchorPart = [&](DrawPolyLine& p) {
    p.CopyAttributes(*this);
    if (filled) {
      p.SetSolid(true);
      p.FillColor = kShearElementBlue;
      p.Hideline = true;
      p.OutlineInDxf = true;
      p.SetThickness(kFilledWeight);
    } else {
      p.Solid = false;
      p.Hideline = false;
      p.Color = kShearElementBlue;
      p.SetThickness(kOutlineWeight);
    }
  };
  for (int i = 0; i < n; ++i) {
    // With s 0.10 the anchors stand 0.05, 0.15 and 0.25 from Rx. Heads[i] is the lower head and
    // Heads[n + i] the upper one.
    const double xi = Rx + s / 2 + i * s;
    styleAnchorPart(Shanks[i]);
    Rectangle(Shanks[i], xi - Element->d / 2, yA + th, xi + Element->d / 2, yA + h - th, z);
    styleAnchorPart(Heads[i]);
    Rectangle(Heads[i], xi - Element->HeadDiameter / 2, yA, xi + Element->HeadDiameter / 2, yA + th, z);
    styleAnchorPart(Heads[n + i]);
    Rectangle(Heads[n + i], xi - Element->HeadDiameter / 2, yA + h - th, xi + Element->HeadDiameter / 2, yA + h, z);
  }

  // The rail on the cover side of the heads.
  const double tr = Element->RailThickness;
  const double yR = top ? Ry + B2 / 2 - cv2 : Ry - B2 / 2 + cv3;
  // The rail lies beyond the cover line by tr: above it on top, below it otherwise. Taking the min
  // and max keeps the rectangle's corner order the same in both cases.
  const double yOuter = top ? yR + tr : yR - tr;
  Rail.CopyAttributes(*this);
  Rail.SetSolid(true);
  Rail.FillColor = kShearElementBlue;
  Rail.Hideline = true;
  Rail.OutlineInDxf = true;
  Rail.SetThickness(kFilledWeight);
  Rectangle(Rail, Rx, std::min(yR, yOuter), Rx + Element->l, std::max(yR, yOuter), z);

  // When not tiled the start line keeps its old points, but Children never shows it.
  if (Tiled) {
    StartLine.CopyAttributes(*this);
    StartLine.Color = kShearStartLineGrey;
    StartLine.SetPoints(Pt(Rx, yR, z), Pt(Rx, yOuter, z));
  }

  // Below the member: the length, and the chain s/2, s, …, s/2 of the anchors drawn (one
  // anchor: s/2, s/2).
  const double yD = Ry - B2 / 2 - 0.4 * d;
  Dimension(LengthDim, *this, Rx, Rx + Element->l, yD, yD - 0.8 * d, z);
  const double yChain = yD - 0.4 * d;
  Dimension(ChainDims[0], *this, Rx, Rx + s / 2, yD, yChain, z);
  // One anchor gives s/2, s/2; two give s/2, s, s/2; three give s/2, s, s, s/2. Children shows
  // ChainDims 0 to n to match.
  Dimension(ChainDims[1], *this, Rx + s / 2, n == 1 ? Rx + s : Rx + 3 * s / 2, yD, yChain, z);
  if (n >= 2) Dimension(ChainDims[2], *this, Rx + 3 * s / 2, n == 3 ? Rx + 5 * s / 2 : Rx + 2 * s, yD, yChain, z);
  if (n == 3) Dimension(ChainDims[3], *this, Rx + 5 * s / 2, Rx + 3 * s, yD, yChain, z);
  for (DrawLinearDimension* dim : {&LengthDim, &ChainDims[0], &ChainDims[1], &ChainDims[2], &ChainDims[3]}) {
    const Pt& offset = NumberOffsets[NumberIndex(*dim)];
    // A zero offset keeps the number centred; otherwise the number stands at the middle of the
    // dimension line plus the offset. Dimension recentres the text on each build, so clearing an
    // offset restores the centring.
    if (offset.x == 0.0 && offset.y == 0.0) continue;
    dim->CenteredText = false;
    dim->SetDimTextLocation(dim->GetDimLineStart().MidPoint(dim->GetDimLineEnd()) + offset);
  }
}

// Chain dimension i maps to i + 1; the length dimension maps to 0.
std::size_t DrawQSRS::NumberIndex(const DrawLinearDimension& dim) const {
  for (std::size_t i = 0; i < ChainDims.size(); ++i)
    if (&dim == &ChainDims[i]) return i + 1;
  return 0;
}

ChildOutputs DrawQSRS::Children() {
  ChildOutputs children;
  const int n = std::min(AnchorCount, kMaxAnchors);
  if (!Doc || !Element || n < 1) return children;
  const bool section = Doc->IsShown(DisplayFlags::kShearElements);
  const bool dims = Doc->IsShown(DisplayFlags::kShearElementDims);
  for (int i = 0; i < n; ++i) children.push_back({&Shanks[i], section, section, true});
  for (int i = 0; i < n; ++i) {
    children.push_back({&Heads[i], section, section});
    children.push_back({&Heads[n + i], section, section});
  }
  children.push_back({&Rail, section, section, true});
  const bool startLine = section && Tiled && !FirstElement;
  children.push_back({&StartLine, startLine, startLine});
  children.push_back({&LengthDim, dims, dims});
  for (int i = 0; i <= n; ++i) children.push_back({&ChainDims[i], dims, dims});
  return children;
}

void DrawQSRS::Draw(DrawView& view, DrawDevice& device) {
  if (!Element) return;
  Build();
  for (DrawObj* child : PaintedChildren(Children())) {
    // A dimension is regenerated for the view right before it is painted.
    if (auto* dim = dynamic_cast<DrawLinearDimension*>(child)) dim->Build(&view);
    child->Draw(view, device);
  }
}

void DrawQSRS::WriteDxf(DxfWriter& out) {
  Build();
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawQSRS::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  const ChildOutputs children = Children();
  const bool railShown = std::any_of(children.begin(), children.end(),
                                     [&](const ChildOutput& c) { return c.child == &Rail && c.paint; });
  // No region is given unless the rail is painted and has a region, so the rail decides whether
  // the element can be picked.
  if (!railShown || !Rail.GetRegion(view, false, nullptr)) return std::nullopt;
  return PickRegion(children, view);
}

DeviceRect DrawQSRS::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

Pt DrawQSRS::GetMaxPoint(const DrawView* view) {
  Build();
  return Rail.GetMaxPoint(view);
}

Pt DrawQSRS::GetMinPoint(const DrawView* view) {
  // Reads the last build: the first lower head, the rail and the length dimension, whose line lies
  // below the chain's.
  return Heads[0].GetMinPoint(view).Min(Rail.GetMinPoint(view)).Min(LengthDim.GetMinPoint(view));
}
