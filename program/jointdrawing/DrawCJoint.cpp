#include "jointdrawing/DrawCJoint.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/NumberFormat.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawDoc.h"
#include "drawing/TextStyle.h"
#include "jointdrawing/JointTextLayout.h"
#include "jointdrawing/SectionParts.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

constexpr ColorRef kVEdColour = Rgb(112, 34, 131);
constexpr ColorRef kVRdcColour = Rgb(0, 116, 128);
constexpr ColorRef kVRdaswColour = Rgb(0, 70, 137);
constexpr ColorRef kVRdmaxColour = Rgb(0, 151, 95);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
// The largest of vEd and the resistances stands this far from the base line (m).
constexpr double kDiagramHeight = 0.4;
// A vRd,asw up to this value (kN/m) gets no label.
constexpr double kNoResistance = 1e-5;
// The element type whose reinforcement slab–slab f shows on its first side.
constexpr int kTypeShownFirstOnSlabSlabF = 26;
// Marker of the point where vEd stops exceeding vRd,c: a cross in a circle.
constexpr int kCrossInCircle = 8;

void SetUpDiagramLine(DrawObj& line, const DrawObj& owner, ColorRef colour) {
  line.CopyAttributes(owner);
  line.Selected = false;
  line.SetLayer("JointsVEd");
  line.Color = colour;
  line.SetThickness(1);
}

void SetUpDiagramText(DrawTxt& text, const DrawObj& owner, ColorRef colour, int vertAlign, double offset) {
  text.CopyAttributes(owner);
  text.Selected = false;
  text.SetLayer("JointsVEd");
  text.Color = colour;
  text.VertAlign = vertAlign;
  text.BaselineOffset = offset;
}

std::string KiloNewtonText(const std::string& head, double value, char separator) {
  return head + FormatNumber(value, 2, true, separator) + " kN/m";
}

}  // namespace

DrawCJoint::DrawCJoint(const JointSystem& system, const JointDrawingBuilder& builder)
    : system_(system), builder_(&builder) {
  SetLayer("CJoints");
  SetTextStyle("CJoints");
  SetDimStyle("CJoints");
}

DrawCJoint::DrawCJoint(const DrawCJoint& other)
    : DrawObj(other), joint_(other.joint_), system_(other.system_), builder_(other.builder_) {}

DrawCJoint& DrawCJoint::operator=(const DrawCJoint& other) {
  DrawObj::operator=(other);
  joint_ = other.joint_;
  system_ = other.system_;
  builder_ = other.builder_;
  return *this;
}

bool DrawCJoint::operator==(const DrawCJoint& other) const { return IsEqual(other) && joint_ == other.joint_; }

bool DrawCJoint::IsSelected() const {
  return Doc && Doc->GetSelSystem() == system_->code;
}

bool DrawCJoint::IsDiagramShown() const {
  return joint_ && Doc && joint_->UsesShearFunction() && Doc->IsShown(DisplayFlags::kShearDiagram) && diagramScaled_;
}

bool DrawCJoint::IsVRdaswShown() const {
  if (!joint_) return false;
  const CJoint& j = *joint_;
  const JointShearDesign& shear = j.Shear();
  return (j.ShearReinfType == 4 && shear.QsrValid && shear.QsrElementsPerLine > 0) ||
         (j.ShearReinfType == 1 && shear.BarValid);
}

// --- Build ---

void DrawCJoint::Build() {
  if (holdBuild_ && heldBuilt_) return;
  BuildWith(Doc ? Doc->GetDecimalSeparator() : '.');
  heldBuilt_ = holdBuild_;
}

void DrawCJoint::BuildWith(char separator, bool forDxf) {
  if (!IsSelected() || !joint_) return;
  CJoint& joint = *joint_;
  separator_ = separator;
  // The sections are built here and painted and written as built, their texts kept apart.
  LeftSection.BuiltByOwner = RightSection.BuiltByOwner = ElementSection.BuiltByOwner = true;
  LeftSection.Joint = &joint;
  LeftSection.CopyAttributes(*this);
  LeftSection.SetLayer("JointsSection");
  RightSection.Joint = &joint;
  RightSection.CopyAttributes(*this);
  RightSection.SetLayer("JointsSection");
  ElementSection.Element = &joint.Element;
  ElementSection.CopyAttributes(*this);
  ElementSection.SetLayer("JointsSection");
  ElementPlan.Element = &joint.Element;
  ElementPlan.CopyAttributes(*this);
  ElementPlan.SetLayer("ShearPlan");
  if (joint.UsesShearFunction()) BuildDiagram(separator);
  Place();
  textExtent_ = KeepTextsApart(*this, forDxf);
}

void DrawCJoint::BuildDiagram(char separator) {
  SetUpDiagramLine(VEdCurve, *this, kVEdColour);
  SetUpDiagramText(VEdMaxText, *this, kVEdColour, 2, 0.0);
  SetUpDiagramLine(VRdcLine, *this, kVRdcColour);
  SetUpDiagramLine(VRdaswLine, *this, kVRdaswColour);
  VRdcPoint.CopyAttributes(*this);
  VRdcPoint.Selected = false;
  VRdcPoint.SetLayer("JointsVEd");
  VRdcPoint.Color = kBlack;
  VRdcPoint.SetThickness(1);
  VRdcPoint.Mode = kCrossInCircle;
  SetUpDiagramText(VRdcText, *this, kVRdcColour, 0, 0.002);
  SetUpDiagramText(VRdaswText, *this, kVRdaswColour, 1, 0.0);
  SetUpDiagramLine(VRdmaxLine, *this, kVRdmaxColour);
  SetUpDiagramText(VRdmaxText, *this, kVRdmaxColour, 2, -0.002);

  const CJoint& joint = *joint_;
  const Montak* element = &joint.Element;
  const double vm = joint.GetMaxShearResistance(element);          // 0.3 vRd,max
  const double vc = joint.GetVRdc(element);                        // vRd,c
  const double va = joint.GetShearReinfResistance(element, nullptr, false);  // vRd,asw
  const Function line = joint.GetShearLine();

  VEdCurve.polyline.Vertices.Clear();
  const double yb = joint.B2 / 2.0;  // the base line
  const double largest = std::max({std::fabs(line.GetMaxValue()), std::fabs(vm), std::fabs(vc), std::fabs(va)});
  // Without a positive largest value there is no scale: nothing of the diagram remains.
  diagramScaled_ = largest > 0.0 && std::isfinite(largest);
  if (!diagramScaled_) {
    for (DrawTxt* text : {&VEdMaxText, &VRdcText, &VRdaswText, &VRdmaxText}) text->SetText("");
    return;
  }
  const double k = kDiagramHeight / largest;  // m per kN/m

  // The line from the base line at x = 0 through its points back to the base line; the
  // polyline's closing edge runs along the base line. The label stands at the first point
  // of greatest |vEd|, on the base line while every vEd is 0.
  VEdCurve.polyline.Vertices.Add(Pt(0.0, yb, 0.0));
  double greatest = 0.0;
  Pt greatestAt(0.0, yb, 0.0);
  double xe = 0.0;
  for (int i = 0; i < line.GetPointCount(); ++i) {
    const double x = line.GetPointX(i), v = line.GetPointValue(i);
    const Pt p(x, yb + v * k, 0.0);
    VEdCurve.polyline.Vertices.Add(p);
    if (std::fabs(v) > std::fabs(greatest)) {
      greatest = v;
      greatestAt = p;
    }
    xe = x;
  }
  VEdCurve.polyline.Vertices.Add(Pt(xe, yb, 0.0));
  VEdMaxText.SetPosition(greatestAt);
  VEdMaxText.SetText(KiloNewtonText("  vEd.max =", greatest, separator));

  const double ym = yb + vm * k;
  VRdmaxLine.SetPoints(Pt(xe, ym, 0.0), Pt(0.0, ym, 0.0));
  VRdmaxText.SetPosition(Pt(xe, ym, 0.0));
  VRdmaxText.SetText(KiloNewtonText("  0.3\u2022vRd.max =", vm, separator));

  const double yc = yb + vc * k;
  VRdcLine.SetPoints(Pt(xe, yc, 0.0), Pt(0.0, yc, 0.0));
  VRdcText.SetPosition(Pt(xe, yc, 0.0));
  VRdcText.SetText(KiloNewtonText("  vRd.c =", vc, separator));

  const double xc = line.GetLengthAbove(vc);  // where vEd stops exceeding vRd,c
  VRdcPoint.SetPoint(Pt(xc, yc, 0.0));

  const double ya = yb + va * k;
  VRdaswLine.SetPoints(Pt(xc, ya, 0.0), Pt(0.0, ya, 0.0));
  VRdaswText.SetPosition(Pt(xc, ya, 0.0));
  VRdaswText.SetText(va > kNoResistance ? KiloNewtonText("  vRd.asw =", va, separator) : std::string());
}

void DrawCJoint::Place() {
  const Pt origin(0.0, 0.0, 0.0);
  const double scale = Doc->GetSectionScale();
  LeftSection.Origin = origin;
  LeftSection.SectionScale = scale;
  RightSection.Origin = origin;
  RightSection.SectionScale = scale;
  LeftSection.PlanOrigin = joint_->GetShearDiagramOrigin();
  RightSection.PlanOrigin = joint_->GetShearDiagramOrigin();
  LeftSection.BuildFor(separator_);
  RightSection.BuildFor(separator_);
  builder_->placeElement(ElementSection, *joint_);
  ElementSection.Build();
  if (!builder_->showsPlan) return;
  ElementPlan.Position = joint_->GetShearDiagramOrigin();
  ElementPlan.Build();
}

// --- Output ---

ChildOutputs DrawCJoint::Children() {
  ChildOutputs out;
  if (!Doc || !joint_) return out;
  const bool diagram = IsDiagramShown();
  const bool asw = diagram && IsVRdaswShown();
  // DXF: the diagram first, then the sections and the element; the screen shows the plan
  // after the left section.
  enum Rank { kDiagram = 0, kLeft, kRight, kElement, kPlan };
  for (DrawObj* child : {static_cast<DrawObj*>(&VEdCurve), static_cast<DrawObj*>(&VRdcLine)})
    out.push_back({child, diagram, diagram, false, kDiagram});
  out.push_back({&VRdaswLine, asw, asw, false, kDiagram});
  out.push_back({&VRdcPoint, diagram, diagram, false, kDiagram});
  out.push_back({&VRdmaxLine, diagram, diagram, false, kDiagram});
  out.push_back({&VEdMaxText, diagram, diagram, false, kDiagram});
  out.push_back({&VRdcText, diagram, diagram, false, kDiagram});
  out.push_back({&VRdmaxText, diagram, diagram, false, kDiagram});
  out.push_back({&VRdaswText, asw, asw, false, kDiagram});
  const bool plan = builder_->showsPlan;
  out.push_back({&LeftSection, true, true, true, kLeft});
  out.push_back({&ElementPlan, plan, plan, false, kPlan});
  out.push_back({&RightSection, true, true, true, kRight});
  out.push_back({&ElementSection, true, true, true, kElement});
  return out;
}

void DrawCJoint::Output(DrawView* view, DrawDevice* device, DxfWriter* out) {
  const ChildOutputs children = Children();
  const std::vector<DrawObj*> order = out ? DxfChildren(children) : PaintedChildren(children);
  // The texts of the diagram take their colour through the drawing's text style too.
  ::TextStyle* style = GetTextStyle();
  const ColorRef saved = style ? style->Color : kByLayer;
  for (DrawObj* child : order) {
    const auto* text = dynamic_cast<const DrawTxt*>(child);
    if (text && !style) continue;  // without its style no text of the diagram
    if (text) style->Color = text->Color;
    if (out) child->WriteDxf(*out);
    else child->Draw(*view, *device);
  }
  if (style) style->Color = saved;
}

void DrawCJoint::Draw(DrawView& view, DrawDevice& device) {
  if (!IsSelected()) return;
  Build();
  // The child picked in the last hit test highlights itself.
  LeftSection.EditCode = EditCode;
  RightSection.EditCode = EditCode;
  ElementSection.EditCode = EditCode;
  Output(&view, &device, nullptr);
}

void DrawCJoint::WriteDxf(DxfWriter& out) {
  if (!IsSelected() || !joint_) return;
  BuildWith('.', true);  // numbers in the DXF file take "."; its texts apart among what it holds
  heldBuilt_ = false;    // a held build is the painted one, which this is not
  Output(nullptr, nullptr, &out);
}

// --- Extents and picks ---

Pt DrawCJoint::GetMaxPoint(const DrawView* view) {
  if (!IsSelected()) return Pt();
  Build();
  Pt m = Pt().Max(LeftSection.GetMaxPoint(view)).Max(RightSection.GetMaxPoint(view));
  if (IsDiagramShown()) {
    for (DrawTxt* text : {&VRdmaxText, &VEdMaxText, &VRdcText}) m = m.Max(text->GetMaxPoint(view));
    if (IsVRdaswShown()) m = m.Max(VRdaswText.GetMaxPoint(view));
  }
  if (textExtent_) m = m.Max(Project(view, Pt(textExtent_->x1, textExtent_->y1, 0.0)));
  return m;
}

Pt DrawCJoint::GetMinPoint(const DrawView* view) {
  if (!IsSelected()) return Pt();
  Build();
  const Pt m = Pt().Min(LeftSection.GetMinPoint(view)).Min(RightSection.GetMinPoint(view));
  return textExtent_ ? m.Min(Project(view, Pt(textExtent_->x0, textExtent_->y0, 0.0))) : m;
}

std::optional<Region> DrawCJoint::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  EditCode = -1;
  if (!IsSelected()) return std::nullopt;  // stale geometry of another system answers nothing
  std::optional<Region> r = RightSection.GetRegion(view, pick, point);
  if (!r) return std::nullopt;
  EditCode = RightSection.EditCode;
  if (pick && EditCode >= 0) return r;
  for (DrawObj* section : {static_cast<DrawObj*>(&LeftSection), static_cast<DrawObj*>(&ElementSection)}) {
    std::optional<Region> s = section->GetRegion(view, pick, point);
    EditCode = section->EditCode;
    if (!s) continue;
    if (pick && EditCode >= 0) return s;
    JoinRegion(r, std::move(s));
  }
  return r;
}

DrawObj* DrawCJoint::GetHitObject() {
  if (RightSection.EditCode >= 0) return RightSection.GetHitObject();
  if (LeftSection.EditCode >= 0) return LeftSection.GetHitObject();
  if (ElementSection.EditCode >= 0) return ElementSection.GetHitObject();
  return this;
}

DeviceRect DrawCJoint::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

namespace {

// Where the element goes in the systems' drawings (the systems of the rows below).

// Wall–wall a and the corbel: one box at half the eccentricity.
void PlaceOneBox(DrawMontakSection& section, const CJoint& joint) {
  const Montak& element = joint.Element;
  section.QType = element.IsQType();
  section.Position = Pt(0.0, joint.GetElementEccentricity(&element) / 2.0, 0.0);
}

// Wall–wall b: two boxes at the origin, L-shaped where the element is.
void PlaceTwoBoxes(DrawMontakSection& section, const CJoint& joint) {
  section.LType = joint.Element.IsLType();
  section.TwoBoxes = true;
  section.Position = Pt(0.0, 0.0, 0.0);
}

// Wall–slab c and e, slab–slab d: two boxes at the origin when the clear height is large,
// else one at half the eccentricity.
void PlaceBoxesByHeight(DrawMontakSection& section, const CJoint& joint) {
  const Montak& element = joint.Element;
  section.QType = element.IsQType();
  section.TwoBoxes = joint.IsClearHeightLarge(&element);
  section.Position =
      section.TwoBoxes ? Pt(0.0, 0.0, 0.0) : Pt(0.0, joint.GetElementEccentricity(&element) / 2.0, 0.0);
}

// Slab–slab f: one box at the effective depth; the element type shown on the first side
// shows its reinforcement there.
void PlaceAtEffectiveDepth(DrawMontakSection& section, const CJoint& joint) {
  const Montak& element = joint.Element;
  section.QType = element.IsQType();
  section.ReinfShowFirst = element.GetType() == kTypeShownFirstOnSlabSlabF;
  // The box centre: B2/2 − d − 0.0125 − ds/2 + B/2 above the middle of the slab.
  const double d = joint.GetEffectiveDepth(&element, false);
  section.Position = Pt(0.0, joint.B2 / 2.0 - d - kElementAllowance - element.ds / 2.0 + element.B / 2.0, 0.0);
}

// The drawing builder of each joint system, in the registry's code order: where its element
// goes, and whether its plan is shown.
constexpr JointDrawingBuilder kDrawingBuilders[] = {
    {JointSystemCode::kWallWallA, &PlaceOneBox, false},
    {JointSystemCode::kWallWallB, &PlaceTwoBoxes, false},
    {JointSystemCode::kWallSlabC, &PlaceBoxesByHeight, true},
    {JointSystemCode::kSlabSlabD, &PlaceBoxesByHeight, true},
    {JointSystemCode::kWallSlabE, &PlaceBoxesByHeight, true},
    {JointSystemCode::kSlabSlabF, &PlaceAtEffectiveDepth, true},
    {JointSystemCode::kCorbel, &PlaceOneBox, false},
};
static_assert(FollowsJointSystems(kDrawingBuilders), "one drawing per joint system, in code order");

}  // namespace

std::unique_ptr<DrawCJoint> MakeJointDrawing(JointSystemCode code) {
  const JointDrawingBuilder* builder = RowOfSystem(kDrawingBuilders, code);
  if (!builder) return nullptr;
  return std::unique_ptr<DrawCJoint>(new DrawCJoint(*FindJointSystem(code), *builder));
}
