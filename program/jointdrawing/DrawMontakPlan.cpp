#include "jointdrawing/DrawMontakPlan.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawnValueCode.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "jointdrawing/JointDrawingColours.h"
#include "jointdrawing/SectionPick.h"
#include "model/Joint.h"
#include "model/Montak.h"

namespace {

// Width of the element box strip in plan (the bar fold), m.
constexpr double kStripWidth = 0.012;

}  // namespace

DrawMontakPlan::DrawMontakPlan() {
  Layer = "ShearPlan";
  TextStyle = "Montak";
  DimStyle = "Montak";
}

int DrawMontakPlan::GetBarCount() const {
  const CJoint* joint = Doc ? Doc->GetSelJoint() : nullptr;
  if (!Element || !joint) return 3;
  const double e = Element->e;
  if (!(e > 0.0)) return 0;  // no bar spacing: no bars (and no division by it)
  int n = std::max(0, ClampToInt((3.0 * joint->GetShearSpacing() + 0.001) / e));
  if (n % 2 != 0) ++n;
  return std::min(n, kMaxBars);
}

void DrawMontakPlan::Build() {
  const CJoint* joint = Doc ? Doc->GetSelJoint() : nullptr;
  if (!Element || !joint) return;
  const double sQ = joint->GetShearSpacing();
  const double px = Position.x, py = Position.y, pz = Position.z;
  const double half = 1.5 * sQ;

  JointLine.CopyAttributes(*this);
  JointLine.SetLayer("Montak");
  JointLine.Color = Rgb(0, 0, 0);
  JointLine.SetThickness(3);
  JointLine.SetPoints(Pt(px, py - half, pz), Pt(px, py + half, pz));

  const double t = Element->t;
  Strip.CopyAttributes(*this);
  Strip.SetLayer("Montak");
  Strip.SetThickness(0);
  Strip.SetSolid(true);
  Strip.Hideline = false;
  Strip.FillColor = kElementGreen;
  Strip.polyline.SetClosed(true);
  ObjectVector<Pt>& strip = Strip.polyline.Vertices;
  strip.Clear();
  for (const Pt& p : {Pt(px - t, py - half, pz), Pt(px - t + kStripWidth, py - half, pz),
                      Pt(px - t + kStripWidth, py + half, pz), Pt(px - t, py + half, pz)})
    strip.Add(p);

  // Bars in pairs symmetric about the middle, e apart.
  const double e = Element->e, ds = Element->ds, h = Element->GetH(), ls = Element->GetLs();
  BuiltBarCount = GetBarCount();
  for (int i = 0; i < BuiltBarCount; ++i) {
    const double offset = e / 2 + (i / 2) * e;
    const double yi = i % 2 == 0 ? py + offset : py - offset;
    DrawPolyLine& bar = Bars[i];
    bar.CopyAttributes(*this);
    bar.FillColor = kElementGreen;
    bar.SetLayer("Montak");
    bar.SetThickness(0);
    bar.SetSolid(true);
    bar.polyline.SetClosed(true);
    ObjectVector<Pt>& v = bar.polyline.Vertices;
    v.Clear();
    for (const Pt& p : {Pt(px - h, yi - ds / 2, pz), Pt(px + ls, yi - ds / 2, pz), Pt(px + ls, yi + ds / 2, pz),
                        Pt(px - h, yi + ds / 2, pz)})
      v.Add(p);
  }
}

ChildOutputs DrawMontakPlan::Children() {
  // The screen shows the plan with the element (switch 2) in the shear-reinforcement view
  // (switch 14); the DXF file has it in that view whatever switch 2 says.
  const bool view = Doc && Doc->IsShown(DisplayFlags::kShearView);
  const bool paint = view && Doc->IsShown(DisplayFlags::kElement);
  ChildOutputs children;
  // Without designed shear reinforcement (sQ 0) the strip is no length long: nothing is shown
  // (its outline stood as a dash under the drawing).
  const CJoint* joint = Doc ? Doc->GetSelJoint() : nullptr;
  if (!joint || !(joint->GetShearSpacing() > 0.0)) return children;
  for (int i = 0; i < BuiltBarCount; ++i) children.push_back({&Bars[i], paint, view});
  children.push_back({&Strip, paint, view, true});
  children.push_back({&JointLine, paint, view});
  return children;
}

void DrawMontakPlan::Draw(DrawView& view, DrawDevice& device) {
  if (!Doc || !Doc->IsShown(DisplayFlags::kShearView) || !Doc->IsShown(DisplayFlags::kElement)) return;
  Selected = Strip.Selected = EditCode == kEditElementChoice;
  Build();
  PaintChildren(Children(), view, device);
}

void DrawMontakPlan::WriteDxf(DxfWriter& out) {
  if (!Doc || !Doc->IsShown(DisplayFlags::kShearView)) return;
  Build();
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawMontakPlan::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  EditCode = -1;
  Build();
  return PickWholeRegion(Children(), view, point, kEditElementChoice, EditCode);
}

Pt DrawMontakPlan::GetMaxPoint(const DrawView* view) {
  Build();
  return Strip.GetMaxPoint(view);
}
