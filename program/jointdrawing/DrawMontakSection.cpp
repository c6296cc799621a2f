/*
 * Draws the selected joint's product element in cross-section from the element and the joint's
 * geometry. Build places either one box centred on Position or two boxes set in from the member
 * faces by the element position. It folds a bar into each box, runs legs from the bar ends to x 0,
 * sets up the reinforcement and, when the verdict fails, the message. Children gates every part on
 * the element display switch. GetRegion and GetMaxPoint always rebuild, while GetMinPoint reads
 * the last build.
 */
#include "jointdrawing/DrawMontakSection.h"

#include "base/NumberFormat.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawnValueCode.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/TextStyle.h"
#include "jointdrawing/JointDrawingColours.h"
#include "jointdrawing/SectionPick.h"
#include "model/DesignContext.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
#include "model/Montak.h"

namespace {

// Language texts: the head of the message of an element that does not fit, and what stands
// in it when the joint's own geometry fails.
constexpr unsigned kTextElementDoesNotFit = 112;
constexpr unsigned kTextGeometryFails = 262;

// The bar ends reach 12 mm in front of the box back; the box front lies 5 mm behind the
// joint face.
constexpr double kBarEnd = 0.012;
constexpr double kBoxFront = 0.005;

void Rectangle(DrawPolyLine& p, const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
  ObjectVector<Pt>& v = p.polyline.Vertices;
  v.Clear();
  for (const Pt& q : {a, b, c, d}) v.Add(q);
}

}  // namespace

DrawMontakSection::DrawMontakSection() {
  Layer = "Montak";
  TextStyle = "Montak";
  DimStyle = "Montak";
  CheckText.VertAlign = 1;
  CheckText.HorzAlign = 0;
  CheckText.Transparent = false;
  CheckText.SetText(" " + theDesignContext().GetText(kTextElementDoesNotFit) + " ");
}

// Example: B 0.06 m gives (0.06 − 0.01 + 0.001) / 0.025 = 2.04, so 2 folds.
int DrawMontakSection::FoldCount(double B) { return RoundToInt((B - 0.01 + 0.001) / 0.025); }

void DrawMontakSection::FoldPath(ObjectVector<Pt>& path, double x0, double ys, double s, int folds, double z,
                                 double& yEnd) {
  path.Add(Pt(x0 + kBarEnd, ys, z));
  path.Add(Pt(x0, ys, z));
  double y = ys + 0.007 * s;
  path.Add(Pt(x0, y, z));
  // Each fold steps 4 mm out from the back, alternately behind it and in front of it, runs 21 mm
  // along it and returns. The gap to the next fold is 4 mm, or 7 mm after the last. Example with
  // two folds, s = +1 and ys = 0: the folds span 0.007–0.028 and 0.032–0.053, and the bar ends at
  // 0.060. With no folds it ends at ys + 0.007 s.
  for (int i = 0; i < folds; ++i) {
    const double xi = i % 2 == 0 ? x0 - 0.004 : x0 + 0.004;
    const double gap = i == folds - 1 ? 0.007 : 0.004;
    path.Add(Pt(xi, y, z));
    path.Add(Pt(xi, y + 0.021 * s, z));
    path.Add(Pt(x0, y + 0.021 * s, z));
    y += (0.021 + gap) * s;
    path.Add(Pt(x0, y, z));
  }
  path.Add(Pt(x0 + kBarEnd, y, z));
  yEnd = y;
}

void DrawMontakSection::Build() {
  CJoint* joint = Doc ? Doc->GetSelJoint() : nullptr;
  // Without an element or a joint the children keep their last build.
  if (!Element || !joint) return;
  const double B = Element->B, t = Element->t, B2 = joint->GetB2();
  double u3 = 0.0;
  // u2 comes back as the result and u3 through its argument: u3 lifts the lower box above the
  // member's lower face, and u2 lowers the upper box below its upper face.
  const double u2 = joint->GetElementPosition(Element, u3);
  const double px = Position.x, py = Position.y, pz = Position.z;
  const double x0 = px - t;
  const int n = FoldCount(B);
  const double yl = py - B2 / 2 + u3;  // bottom of the lower box
  const double yu = py + B2 / 2 - u2;  // top of the upper box

  const int boxes = TwoBoxes ? 2 : 1;
  // Each used bar is reset to open and hollow on every build, so a bar made solid for an L type
  // does not stay solid when the type changes.
  for (int k = 0; k < boxes; ++k) {
    DrawPolyLine& box = Boxes[k];
    box.CopyAttributes(*this);
    box.SetThickness(3);
    box.SetSolid(true);
    box.Hideline = true;
    box.FillColor = kElementBoxGrey;
    box.polyline.SetClosed(true);
    BarBacks[k].CopyAttributes(*this);
    BarBacks[k].SetThickness(3);
    BarBacks[k].Color = kElementGreen;
    DrawPolyLine& bar = Bars[k];
    bar.CopyAttributes(*this);
    bar.SetThickness(3);
    bar.Solid = false;
    bar.Hideline = false;
    bar.Color = kElementGreen;
    bar.polyline.SetClosed(false);
    bar.polyline.Vertices.Clear();
  }

  double yEnd = 0.0;
  if (TwoBoxes) {
    // The lower box spans yl to yl + B and its bar folds upward from yl. The upper box spans yu −
    // B to yu and its bar folds downward from yu.
    Rectangle(Boxes[0], Pt(px + kBoxFront, yl, pz), Pt(x0, yl, pz), Pt(x0, yl + B, pz), Pt(px + kBoxFront, yl + B, pz));
    Rectangle(Boxes[1], Pt(px + kBoxFront, yu, pz), Pt(x0, yu, pz), Pt(x0, yu - B, pz), Pt(px + kBoxFront, yu - B, pz));
    FoldPath(Bars[0].polyline.Vertices, x0, yl, +1, n, pz, yEnd);
    BarBacks[0].SetPoints(Pt(x0, yl, pz), Pt(x0, yEnd, pz));
    FoldPath(Bars[1].polyline.Vertices, x0, yu, -1, n, pz, yEnd);
    BarBacks[1].SetPoints(Pt(x0, yu, pz), Pt(x0, yEnd, pz));
  } else {
    const double lo = py - B / 2, hi = py + B / 2;
    Rectangle(Boxes[0], Pt(px + kBoxFront, lo, pz), Pt(x0, lo, pz), Pt(x0, hi, pz), Pt(px + kBoxFront, hi, pz));
    ObjectVector<Pt>& bar = Bars[0].polyline.Vertices;
    if (QType) {
      // The box follows the folded bar on its back side.
      FoldPath(bar, x0, lo, +1, n, pz, yEnd);
      BarBacks[0].SetPoints(Pt(x0, lo, pz), Pt(x0, yEnd, pz));
      ObjectVector<Pt>& box = Boxes[0].polyline.Vertices;
      // The QType box outline starts from the folded path and is closed by the front corners at
      // yEnd and then at lo.
      box = bar;
      box.Add(Pt(px + kBoxFront, yEnd, pz));
      box.Add(Pt(px + kBoxFront, lo, pz));
    } else {
      // A straight bar: from the bar end at lo to the back, up the back to hi, then out to the bar
      // end again.
      for (const Pt& p : {Pt(x0 + kBarEnd, lo, pz), Pt(x0, lo, pz), Pt(x0, hi, pz), Pt(x0 + kBarEnd, hi, pz)})
        bar.Add(p);
      if (LType) {
        // A solid bar 1 mm thick along the back of the box.
        Bars[0].SetSolid(true);
        bar.Add(Pt(x0 + 0.001, hi, pz));
        bar.Add(Pt(x0 + 0.001, lo, pz));
      }
      BarBacks[0].SetPoints(Pt(x0, lo, pz), Pt(x0, hi, pz));
    }
  }

  // With two boxes these are the inner and outer edges of both boxes. With one box the last two
  // heights repeat the first two (py − B/2 + B = py + B/2), so legs 2 and 3 are shown only with
  // two boxes.
  const std::array<double, 4> legs =
      TwoBoxes ? std::array<double, 4>{yl + B, yu - B, yu, yl}
               : std::array<double, 4>{py - B / 2, py + B / 2, py + B / 2 - B, py - B / 2 + B};
  for (int k = 0; k < 4; ++k) {
    BarLegs[k].CopyAttributes(*this);
    BarLegs[k].SetThickness(3);
    BarLegs[k].SetPoints(Pt(x0 + kBarEnd, legs[k], pz), Pt(0, legs[k], pz));
  }

  Reinf.CopyAttributes(*this);
  Reinf.RefPoint = Position;
  Reinf.SetElement(Element);
  Reinf.ShowFirst = ReinfShowFirst;
  Reinf.ShowSecond = ReinfShowSecond;

  // The fit of the element's verdict: a failing limit shows the message naming it, as the
  // result list names it; the corbel's geometry is named by text 262.
  const ElementVerdict verdict = JudgeElement(*joint, *Element);
  ElementOK = verdict.Fits();
  if (!ElementOK) {
    // When Fits() is false the verdict must hold at least one check; the first one names the
    // message.
    const ElementCheck& fit = verdict.checks.front();
    CheckText.SetText(" " + Doc->GetText(kTextElementDoesNotFit) + " " +
                      (fit.kind == ElementCheckKind::kGeometry ? Doc->GetText(kTextGeometryFails) : fit.name) + " ");
    CheckText.SetPosition(Position);
    CheckText.CopyAttributes(*this);
  }
}

ChildOutputs DrawMontakSection::Children() {
  // Painted and written only with a document and display switch 2 (product element); the
  // DXF file has the boxes, then the bars with their backs, then the legs.
  const bool shown = Doc && Doc->IsShown(DisplayFlags::kElement);
  // Paint and DXF share one condition. The pick flag marks the bars and the reinforcement. The DXF
  // rank orders the file: boxes 0, bars with their backs 1, legs 2, reinforcement and message 3.
  auto entry = [&](DrawObj& child, bool condition, bool pick, int dxfRank) {
    return ChildOutput{&child, shown && condition, shown && condition, pick, dxfRank};
  };
  return {
      entry(Boxes[0], true, false, 0),
      entry(Boxes[1], TwoBoxes, false, 0),
      entry(BarLegs[0], true, false, 2),
      entry(BarLegs[1], true, false, 2),
      entry(BarLegs[2], TwoBoxes, false, 2),
      entry(BarLegs[3], TwoBoxes, false, 2),
      entry(Bars[0], true, true, 1),
      entry(BarBacks[0], true, false, 1),
      entry(Bars[1], TwoBoxes, true, 1),
      entry(BarBacks[1], TwoBoxes, false, 1),
      entry(Reinf, true, true, 3),
      entry(CheckText, !ElementOK, false, 3),
  };
}

void DrawMontakSection::Draw(DrawView& view, DrawDevice& device) {
  if (!Doc || !Doc->IsShown(DisplayFlags::kElement)) return;
  const bool picked = EditCode == kEditElementChoice;
  Selected = Boxes[0].Selected = Boxes[1].Selected = picked;
  if (!BuiltByOwner) Build();
  for (DrawObj* child : PaintedChildren(Children())) {
    if (child != &CheckText) {
      child->Draw(view, device);
      continue;
    }
    // The message stands on green.
    ::TextStyle* style = CheckText.GetTextStyle();
    if (!style) continue;
    const ColorRef background = style->BackgroundColor;
    style->BackgroundColor = kElementGreen;
    CheckText.Draw(view, device);
    style->BackgroundColor = background;
  }
}

void DrawMontakSection::WriteDxf(DxfWriter& out) {
  if (!Doc || !Doc->IsShown(DisplayFlags::kElement)) return;
  if (!BuiltByOwner) Build();
  WriteChildrenDxf(Children(), out);
}

std::optional<Region> DrawMontakSection::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  // EditCode is reset first, so a pick that misses leaves no code. This rebuild ignores
  // BuiltByOwner.
  EditCode = -1;
  Build();
  return PickWholeRegion(Children(), view, point, kEditElementChoice, EditCode);
}

Pt DrawMontakSection::GetMaxPoint(const DrawView* view) {
  Build();
  Pt p = Boxes[0].GetMaxPoint(view);
  if (TwoBoxes) p = p.Max(Boxes[1].GetMaxPoint(view));
  return p;
}

// There is no rebuild, so the result holds only after a build has run.
Pt DrawMontakSection::GetMinPoint(const DrawView* view) {
  Pt p = Boxes[0].GetMinPoint(view);
  if (TwoBoxes) p = p.Min(Boxes[1].GetMinPoint(view));
  return p;
}
