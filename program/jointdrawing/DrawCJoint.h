#pragma once
// The drawing of one joint system, generated from its joint: the left and right members in
// section, the product element in section and in plan, and the shear-force diagram vEd(x)
// along the joint with the levels of the resistances. The document makes one drawing of each
// system (MakeJointDrawing) and keeps it in its drawing list at the joint's position; a
// drawing answers only while its system is selected, and rebuilds every child from the
// joint and the shear-force line whenever it is painted, measured or exported (unless a
// hold keeps one build, see HoldBuild). How a system's drawing places its element and
// whether it shows the element plan is its builder (JointDrawingBuilder), one row per system
// in DrawCJoint.cpp: systems drawn alike share a builder. Nothing but the children's geometry
// of the last build survives between calls; the drawing is never stored in the document file.
// Coordinates in m, vEd and resistances in kN/m.
#include <memory>
#include <optional>
#include <string>

#include "drawing/DrawLine.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"
#include "jointdrawing/ChildOutput.h"
#include "jointdrawing/DrawLeftSection.h"
#include "jointdrawing/DrawMontakPlan.h"
#include "jointdrawing/DrawMontakSection.h"
#include "jointdrawing/DrawRightSection.h"
#include "jointdrawing/TextPlacement.h"
#include "model/JointSystems.h"

class CJoint;

// How a system's drawing is built once the two member sections are placed: its element
// placement sets the element section's flags and position from the joint, and the systems
// with a shear-force line show the element plan below the section (the others never place
// it, so they neither paint nor write it).
struct JointDrawingBuilder {
  JointSystemCode system;
  void (*placeElement)(DrawMontakSection& section, const CJoint& joint);
  bool showsPlan;
};

class DrawCJoint : public DrawObj {
public:
  // The attributes, the system and its builder, and the joint; the children start empty, so
  // a copy shows nothing until it is built.
  DrawCJoint(const DrawCJoint& other);
  DrawCJoint& operator=(const DrawCJoint& other);
  // Equal attributes and the same joint.
  bool operator==(const DrawCJoint& other) const;

  std::string GetDescription() const override { return "Joint"; }

  // Rebuilds, then the upper corner of both sections, of the diagram texts while the diagram
  // is shown and of every text painted where it stands; (0, 0, 0) when not selected or
  // without a document.
  Pt GetMaxPoint(const DrawView* view) override;
  // Rebuilds as GetMaxPoint does, so both corners describe the same joint, then the lower
  // corner of both sections and of every text painted; (0, 0, 0) when not selected or
  // without a document. The element drawings and the diagram's lines take no part.
  Pt GetMinPoint(const DrawView* view) override;
  // The region of the last build's right section, left section and element section, the
  // first of them that holds the pick point answering alone (its code in EditCode); none
  // when not selected.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The picked child of the last GetRegion, or the drawing itself.
  DrawObj* GetHitObject() override;
  // Rebuilds, then paints the children the system shows.
  void Draw(DrawView& view, DrawDevice& device) override;
  // Rebuilds with "." in the numbers, then writes the diagram while shown and the sections
  // and element drawings the system writes.
  void WriteDxf(DxfWriter& out) override;

  // Attaches the joint the drawing is generated from (not owned).
  void SetJoint(CJoint* joint) { joint_ = joint; }
  CJoint* GetJoint() const { return joint_; }

  // The system whose builder row made the drawing (MakeJointDrawing), and that row.
  const std::optional<JointSystem>& System() const { return system_; }
  const JointDrawingBuilder& Builder() const { return *builder_; }
  // The drawing answers: it has a document and its system is selected.
  bool IsSelected() const;
  // Regenerates every child from the joint and the shear-force line, numbers with the
  // interface language's separator, then keeps the painted texts apart (JointTextLayout);
  // nothing when not selected.
  virtual void Build();
  // While held, the drawing keeps the first build made after the hold began (children,
  // placed texts and their extent): a report picture measures, sizes and paints one build
  // of a joint that does not change meanwhile. Releasing it rebuilds again at every call.
  void HoldBuild(bool hold) {
    holdBuild_ = hold;
    heldBuilt_ = false;
  }

  // The diagram is shown: a joint with a shear-force line that is not a single value, switch
  // 1 on, and the last build found a scale (some of vEd, vRd,max, vRd,c, vRd,asw not 0).
  bool IsDiagramShown() const;
  // The vRd,asw level is shown: QSR elements were found, or the bar design succeeded.
  bool IsVRdaswShown() const;
  // The children in painting order with their paint and DXF conditions.
  ChildOutputs Children();

  DrawLeftSection LeftSection;
  DrawRightSection RightSection;
  DrawMontakSection ElementSection;
  DrawMontakPlan ElementPlan;
  DrawPolyLine VEdCurve;
  DrawTxt VEdMaxText;
  DrawLine VRdcLine;
  DrawLine VRdaswLine;
  DrawTxt VRdcText;
  DrawTxt VRdaswText;
  DrawLine VRdmaxLine;
  DrawTxt VRdmaxText;
  DrawPoint VRdcPoint;

private:
  // Layer, text style and dimension style "CJoints", no joint.
  DrawCJoint(const JointSystem& system, const JointDrawingBuilder& builder);
  // The sections, reference points at the origin, with the section scale and their plan
  // origin below the section (where the plan of the shear reinforcement goes, in every
  // system that shows one); then the element section as the builder places it, and the
  // element plan at the plan origin when the builder shows it.
  void Place();
  // The build with the numbers' separator; forDxf: the texts kept apart among what the DXF
  // file holds, else among what is painted.
  void BuildWith(char separator, bool forDxf = false);
  void BuildDiagram(char separator);
  // Paints (device set) or writes (out set) the children, the diagram texts in their colours.
  void Output(DrawView* view, DrawDevice* device, DxfWriter* out);
  friend std::unique_ptr<DrawCJoint> MakeJointDrawing(JointSystemCode code);

  CJoint* joint_ = nullptr;
  std::optional<JointSystem> system_;     // System
  const JointDrawingBuilder* builder_;    // Builder
  bool diagramScaled_ = false;
  char separator_ = '.';                  // of the numbers of the build going on
  std::optional<PlaneBox> textExtent_;    // around the texts painted, as the last build placed them
  bool holdBuild_ = false;                // HoldBuild
  bool heldBuilt_ = false;                // built since the hold began
};

// The drawing of the joint system with the code (a code of model/JointSystems.h); null for
// any other code.
std::unique_ptr<DrawCJoint> MakeJointDrawing(JointSystemCode code);
