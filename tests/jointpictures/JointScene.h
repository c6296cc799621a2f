#pragma once
// A joint system's drawing outside the program, for the picture tool and the golden and
// DXF tests: a design context of its own (C20/25, B500B), a fake document with the
// document's layers and styles, one new joint of each system at 1:10 bound to the scene's
// project design (the fake document its document), the seven joint drawings, and a plan
// view. The scene draws one system's drawing as a PNG through the cairo device, lists the
// children it paints, and writes it into a minimal R12 DXF file.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cairo/CairoImage.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/DesignContext.h"
#include "model/JointDocument.h"
#include "model/ProjectDesign.h"
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"
#include "SystemTables.h"

// What a scene shows: a new document's system preset, or the shear preset with shear bars or
// QSR elements designed for the selected joint.
enum class SceneKind { kNew, kShearBars, kShearQsr };

class JointScene {
public:
  // The scene of a system.
  JointScene(JointSystemCode system, SceneKind kind);
  ~JointScene();
  JointScene(const JointScene&) = delete;
  JointScene& operator=(const JointScene&) = delete;

  DrawCJoint& Drawing() { return *drawings_.at(doc.selJoint); }
  CJoint& Joint() { return *joints_.at(doc.selJoint); }
  // The design the joints are bound to (the shear-force line).
  ProjectDesign& Project() { return project_; }

  // The picture of the drawing: the view maps its extent, with a margin of 20 pixels, at
  // 500 pixels per metre (1:10 on paper of 50 pixels per cm); texts in the pinned fonts.
  std::unique_ptr<CairoImage> Picture();
  // The children it paints, one line each, in paint order: kind, layer, key coordinates in
  // mm with one decimal, texts. Composites are opened down to their primitives.
  std::string ChildrenList();
  // The primitives the drawing paints as its last build left them, in paint order:
  // composites opened down to their primitives.
  std::vector<DrawObj*> PaintedParts();
  // The drawing's DXF entities inside a minimal R12 file (header with the extents, line
  // types, the document's layers with a record for every name the entities stand on, text
  // styles, no blocks), as the bytes the program writes.
  std::string DxfFile();

  DesignContext context;
  FakeDoc doc;
  FakeView view;
  FakeDevice recorder;

private:
  DesignContext* previous_ = nullptr;
  std::unique_ptr<JointDocument> jointDocument_;
  ProjectDesign project_;  // the design of the joints, with the fake document
  std::map<JointSystemCode, std::unique_ptr<CJoint>> joints_;
  std::map<JointSystemCode, std::unique_ptr<DrawCJoint>> drawings_;
};

// The short name of a scene for file names, after the system's picture folder:
// "system-c", "system-c-bars", "system-c-qsr", "system-corbel"; a system whose folder a row
// before it has adds its short name ("system-d-ssx").
std::string SceneName(JointSystemCode system, SceneKind kind);

// The scenes of the golden files: each system of a new document, and wall–slab c with shear
// bars and with QSR elements.
struct GoldenScene {
  const char* name;
  JointSystemCode system;
  SceneKind kind;
};
inline constexpr GoldenScene kGoldenScenes[] = {
    {"a", kWWA, SceneKind::kNew},      {"b", kWWB, SceneKind::kNew},            {"c", kWSC, SceneKind::kNew},
    {"d", kSSD, SceneKind::kNew},      {"e", kWSE, SceneKind::kNew},            {"f", kSSF, SceneKind::kNew},
    {"corbel", kCOR, SceneKind::kNew}, {"c bars", kWSC, SceneKind::kShearBars}, {"c qsr", kWSC, SceneKind::kShearQsr},
};
// Each system's drawing of a new document has its golden scene.
static_assert(CoversJointSystems(kGoldenScenes, [](const GoldenScene& s) {
  return s.kind == SceneKind::kNew ? s.system : JointSystemCode::kNone;
}), "a golden scene of every joint system");
