/*
 * Builds one joint system's drawing outside the program and renders it three ways. The constructor
 * installs the scene's own design context, binds a new joint and drawing for every system to the
 * scene's project and fake document, selects the requested one and, for the shear kinds, designs
 * it. Picture sizes a cairo image to the drawing's extent and draws into it. ChildrenList first
 * draws into the recorder so the drawing is built, then walks its composites down to primitives.
 * DxfFile wraps the drawing's entities in an R12 skeleton. The destructor puts the previous design
 * context back.
 */
#include "JointScene.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/NumberFormat.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DxfWriter.h"
#include "jointdrawing/DrawQSRS.h"
#include "jointdrawing/DrawQSRSPlan.h"
#include "jointdrawing/DrawReinf.h"
#include "JointDrawingFixture.h"

namespace {

// Model metres to image pixels; Picture uses it for the image size and origin, the constructor for
// the view.
constexpr double kPixelsPerMetre = 500.0;
// Pixels of blank border on each side, so it is added twice to each image dimension.
constexpr int kMargin = 20;

// Metres as millimetres with one decimal and a '.' separator, e.g. 0.0125 gives "12.5".
std::string Mm(double metres) { return FormatRounded(metres * 1000.0, 1, '.'); }
std::string Point(const Pt& p) { return "(" + Mm(p.x) + ", " + Mm(p.y) + ")"; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Declared ahead because List and ListChildren call each other.
void ListChildren(const ChildOutputs& children, std::string& out);

// The children of a composite, none for a primitive.
std::optional<ChildOutputs> ChildrenOf(DrawObj& obj) {
  // Only these eight types are opened; any other object, composite or not, counts as a primitive.
  if (auto* c = dynamic_cast<DrawCJoint*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawLeftSection*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawRightSection*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawMontakSection*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawMontakPlan*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawReinf*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawQSRS*>(&obj)) return c->Children();
  if (auto* c = dynamic_cast<DrawQSRSPlan*>(&obj)) return c->Children();
  return std::nullopt;
}

// Depth first, so primitives land in paint order; a composite itself is never appended, and
// nothing is rebuilt, so the result reflects the last build.
void CollectPainted(DrawObj& obj, std::vector<DrawObj*>& out) {
  if (const std::optional<ChildOutputs> children = ChildrenOf(obj)) {
    for (DrawObj* child : PaintedChildren(*children)) CollectPainted(*child, out);
    return;
  }
  out.push_back(&obj);
}

// One line for a primitive, its composite's children for a composite.
void List(DrawObj& obj, std::string& out) {
  if (auto* c = dynamic_cast<DrawCJoint*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawLeftSection*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawRightSection*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawMontakSection*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawMontakPlan*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawReinf*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawQSRS*>(&obj)) return ListChildren(c->Children(), out);
  if (auto* c = dynamic_cast<DrawQSRSPlan*>(&obj)) return ListChildren(c->Children(), out);
  // Only primitives reach here; every line written ends with its layer name.
  std::string line;
  // The first matching cast names the line; an object matching none is written as Other with its
  // description.
  if (auto* d = dynamic_cast<DrawLinearDimension*>(&obj)) {
    // A dimension without a length writes no line at all, not even its layer.
    if (!d->HasLength()) return;  // not drawn
    line = "Dimension " + Point(d->ExtLineOrigins[0]) + " " + Point(d->ExtLineOrigins[1]) + " " +
           Point(d->DimLineLocation) + " " + Quoted(d->Label + d->GetDimensionText());
  } else if (auto* t = dynamic_cast<DrawTxt*>(&obj)) {
    line = "Text " + Point(t->At) + " " + Quoted(t->Content);
  } else if (auto* p = dynamic_cast<DrawPolyLine*>(&obj)) {
    line = "PolyLine";
    for (int i = 0; i < p->polyline.GetCount(); ++i) line += " " + Point(p->polyline.GetPoint(i));
  } else if (auto* l = dynamic_cast<DrawLine*>(&obj)) {
    line = "Line " + Point(l->GetFrom()) + " " + Point(l->GetTo());
  } else if (auto* a = dynamic_cast<DrawArrow*>(&obj)) {
    line = "Arrow " + Point(a->Position) + " angle " + FormatRounded(a->Angle, 1, '.') + " " + Quoted(a->Text);
  } else if (auto* m = dynamic_cast<DrawArrowM*>(&obj)) {
    // With the label hidden the quotes stay, empty, so every moment arrow's line has the same
    // fields.
    line = "MomentArrow " + Point(m->Position) + " angle " + FormatRounded(m->Angle, 1, '.') +
           (m->Clockwise ? " clockwise " : " anticlockwise ") + Quoted(m->ShowLabel ? m->Text : "");
  } else if (auto* b = dynamic_cast<DrawBar*>(&obj)) {
    line = "Bar " + Point(b->Position) + " length " + Mm(b->Length) + " diameter " + Mm(b->Diameter) + " angle " +
           FormatRounded(b->Angle, 1, '.');
  } else if (auto* pt = dynamic_cast<DrawPoint*>(&obj)) {
    line = "Point " + Point(pt->Point);
  } else if (auto* arc = dynamic_cast<DrawArc*>(&obj)) {
    line = "Arc " + Point(arc->Center) + " radius " + Mm(arc->Radius);
  } else {
    line = "Other " + obj.GetDescription();
  }
  out += line + " layer " + obj.GetLayerName() + "\n";
}

void ListChildren(const ChildOutputs& children, std::string& out) {
  // Only the children PaintedChildren yields are listed, so children that are not painted never
  // appear.
  for (DrawObj* child : PaintedChildren(children)) List(*child, out);
}

}  // namespace

std::string SceneName(JointSystemCode system, SceneKind kind) {
  // A code with no row gets "none/"; pop_back drops the folder's trailing slash, e.g. "C/" becomes
  // "C" and then "system-c".
  const auto row = FindJointSystem(system);
  std::string folder = row ? row->pictureFolder : "none/";
  folder.pop_back();
  // A system that shares its picture folder with a row before it adds its short name, so that
  // no two systems' files have one name.
  for (const JointSystem& earlier : kJointSystems) {
    // The scan stops at the system's own row, so only earlier rows count, and the key is appended
    // once however many earlier rows share the folder: "D/" shared, key "SSX", gives
    // "system-d-ssx".
    if (row == earlier) break;
    if (std::string(earlier.pictureFolder) == row->pictureFolder) {
      folder += std::string("-") + row->key.text;
      break;
    }
  }
  for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string name = "system-" + folder;
  if (kind == SceneKind::kShearBars) name += "-bars";
  if (kind == SceneKind::kShearQsr) name += "-qsr";
  return name;
}

JointScene::JointScene(JointSystemCode system, SceneKind kind) {
  // Kept so the destructor and the failure path below can put the caller's context back.
  previous_ = SetDesignContext(&context);
  AddTestMaterials(context);
  jointDocument_ = std::make_unique<FakeJointDocument>(doc);
  project_.Document = jointDocument_.get();
  // The model's texts in the document's language: English, "." (the QSR design text).
  context.GuiLanguage = doc.interfaceLanguage;
  context.DecimalSeparator = doc.decimalSeparator;

  AddDocumentStyles(doc);
  for (TextStyle& style : doc.textStyles) style.document = &doc;
  // Every system gets a joint and a drawing, not only the requested one, so doc.joints holds all
  // of them.
  for (const JointSystem& system : kJointSystems) {
    // As a new document: a system whose factory makes no joint has none.
    std::unique_ptr<CJoint> joint = system.make(nullptr);
    std::unique_ptr<DrawCJoint> drawing = MakeJointDrawing(system.code);
    // A system whose factory or drawing maker returns null is left out of both maps.
    if (!joint || !drawing) continue;
    joint->SetProject(&project_);
    doc.joints.push_back(joint.get());
    drawing->Doc = &doc;
    drawing->SetJoint(joint.get());
    joints_[system.code] = std::move(joint);
    drawings_[system.code] = std::move(drawing);
  }
  if (!joints_.contains(system)) {
    SetDesignContext(previous_);  // the destructor does not run
    FailMissingJoint(::testing::PrintToString(system));
  }
  // Drawing() and Joint() look up this code with map::at, which throws for a code that has no
  // entry.
  doc.selJoint = system;
  // The shear kinds switch the display to the shear preset before designing bars or QSR elements
  // for the selected joint.
  if (kind != SceneKind::kNew) {
    doc.displayFlags = DisplayFlags::ShearPreset();
    if (kind == SceneKind::kShearBars) DesignBars(Joint());
    else DesignQsr(Joint(), 2);
  }
  doc.activeView = &view;
  view.document = &doc;
  view.device = &recorder;
  view.pixelsPerMetre = kPixelsPerMetre;
  // With a drawing scale of 10 this is 5000.
  view.paperScale = kPixelsPerMetre * doc.GetDrawingScale();  // paper metres are N model metres
  view.renderingImage = true;
}

JointScene::~JointScene() { SetDesignContext(previous_); }

std::unique_ptr<CairoImage> JointScene::Picture() {
  DrawCJoint& drawing = Drawing();
  // Extents in model metres as the view sees them; a drawing 0.9 m wide gives ceil(450) + 40 = 490
  // pixels.
  const Pt hi = drawing.GetMaxPoint(&view);
  const Pt lo = drawing.GetMinPoint(&view);
  const int width = ClampToInt(std::ceil((hi.x - lo.x) * kPixelsPerMetre)) + 2 * kMargin;
  const int height = ClampToInt(std::ceil((hi.y - lo.y) * kPixelsPerMetre)) + 2 * kMargin;
  auto image = std::make_unique<CairoImage>(width, height);
  // Maps lo.x to column kMargin and the top edge hi.y to row kMargin, so model y grows upwards
  // while image rows grow downwards.
  view.origin = Pt(kMargin - lo.x * kPixelsPerMetre, kMargin + hi.y * kPixelsPerMetre, 0.0);
  view.device = &image->Device();
  drawing.Draw(view, image->Device());
  // Later draws through the view go back to the recorder, not to the device of the image the
  // caller now owns.
  view.device = &recorder;
  return image;
}

std::string JointScene::ChildrenList() {
  // Cleared so the recorder holds only this draw's calls.
  recorder.calls.clear();
  // The listing reads what this draw built; List itself draws nothing.
  Drawing().Draw(view, recorder);  // builds, and builds the dimensions for the view
  std::string out;
  List(Drawing(), out);
  return out;
}

std::vector<DrawObj*> JointScene::PaintedParts() {
  std::vector<DrawObj*> parts;
  CollectPainted(Drawing(), parts);
  return parts;
}

std::string JointScene::DxfFile() {
  // The entities are written first into their own writer so the header's extents and the layer
  // table can be derived from them before any section is emitted.
  DxfWriter entities;
  Drawing().WriteDxf(entities);
  DxfWriter out;
  out.Group(0, "SECTION");
  out.Group(2, "HEADER");
  out.Group(9, "$ACADVER");
  out.Group(1, "AC1009");
  out.ExtentVariables(entities);
  out.Group(0, "ENDSEC");
  out.Group(0, "SECTION");
  out.Group(2, "TABLES");
  // The line types the entities name: solid, dashed, dotted, dash-dot, dash-dot-dot (mm).
  struct LineType {
    const char* name;
    std::vector<double> pattern;
  };
  const LineType types[] = {{"CONTINUOUS", {}},
                            {"DASH", {5.0, -2.5}},
                            {"DOT", {0.0, -2.5}},
                            {"DASHDOT", {5.0, -2.5, 0.0, -2.5}},
                            {"DASHDOTDOT", {5.0, -2.5, 0.0, -2.5, 0.0, -2.5}}};
  out.Group(0, "TABLE");
  out.Group(2, "LTYPE");
  // Group 70 carries the table's entry count, five here.
  out.Group(70, static_cast<int>(std::size(types)));
  for (const LineType& t : types) {
    // The pattern's total length is the sum of absolute element lengths, e.g. DASHDOT 5 + 2.5 + 0
    // + 2.5 = 10 mm.
    double total = 0.0;
    for (double e : t.pattern) total += std::fabs(e);
    out.Group(0, "LTYPE");
    out.Group(2, t.name);
    out.Group(70, 0);
    out.Group(3, t.name);
    out.Group(72, 65);
    out.Group(73, static_cast<int>(t.pattern.size()));
    out.Group(40, total);
    for (double e : t.pattern) out.Group(49, e);
  }
  out.Group(0, "ENDTAB");
  out.Group(0, "TABLE");
  out.Group(2, "LAYER");
  out.Group(70, static_cast<int>(doc.layers.size()));
  // Besides the document's layers, records are written for the layer names the entities use
  // (entities.Layers()).
  WriteDxfLayerRecords(out, doc.layers, entities.Layers());
  out.Group(0, "ENDTAB");
  out.Group(0, "TABLE");
  out.Group(2, "STYLE");
  out.Group(70, static_cast<int>(doc.textStyles.size()));
  for (const TextStyle& style : doc.textStyles) style.WriteDxf(out);
  out.Group(0, "ENDTAB");
  out.Group(0, "ENDSEC");
  out.Group(0, "SECTION");
  out.Group(2, "BLOCKS");
  // The file defines no blocks, but the section is still written, empty.
  out.Group(0, "ENDSEC");
  out.Group(0, "SECTION");
  out.Group(2, "ENTITIES");
  // The entities come last, after every table they name.
  out.Append(entities);
  out.Group(0, "ENDSEC");
  out.Group(0, "EOF");
  return out.Bytes();
}
