#pragma once
// The drawing of one joint system, generated from its joint: the left and right members in
// section, the product element in section and in plan, and the shear-force diagram vEd(x)
// along the joint with the levels of the resistances. The document makes one drawing of each
// system (the variants below) and keeps it in its drawing list at the joint's position; a
// variant answers only while its system is selected, and rebuilds every child from the
// joint and the shear-force line whenever it is painted, measured or exported (unless a
// hold keeps one build, see HoldBuild). Nothing but the children's geometry of the last
// build survives between calls; the drawing is never stored in the document file.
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

class DrawCJoint : public DrawObj {
public:
  // Layer, text style and dimension style "CJoints", no joint.
  DrawCJoint();
  // The attributes and the joint; the children start empty, so a copy shows nothing until
  // it is built.
  DrawCJoint(const DrawCJoint& other);
  DrawCJoint& operator=(const DrawCJoint& other);
  // Equal attributes and the same joint.
  bool operator==(const DrawCJoint& other) const;

  void CopyFrom(const DrawObj& other) override;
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

  // The system whose builder row made the drawing (MakeJointDrawing); null for a drawing
  // made otherwise, the common drawing, which answers whatever is selected and paints the
  // diagram alone.
  const JointSystem* System() const { return system_; }
  // The drawing answers: it has a document and, for a system's drawing, its system is selected.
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

protected:
  // The variant places its sections and element drawings after the common build.
  virtual void Place() {}
  // The variant paints the diagram and the element plan (the systems with a shear-force
  // line); the common drawing paints the diagram alone.
  virtual bool PaintsDiagramAndPlan() const { return true; }
  // The element plan goes to DXF (the variants that place it).
  virtual bool WritesPlan() const { return true; }
  // The sections, reference points at the origin, with the section scale and their plan
  // origin below the section (where the plan of the shear reinforcement goes, in every
  // system that shows one).
  void PlaceSections();
  // The element plan at the plan origin below the section.
  void PlacePlan();
  // Wall–wall a and the corbel: the sections, one element box at half the eccentricity.
  void PlaceElementOneBox();
  // Wall–slab c and e, slab–slab d: the sections, two boxes at the origin
  // when the clear height is large, else one at half the eccentricity; the plan.
  void PlaceElementBoxesByHeight();

private:
  // The build with the numbers' separator; forDxf: the texts kept apart among what the DXF
  // file holds, else among what is painted.
  void BuildWith(char separator, bool forDxf = false);
  void BuildDiagram(char separator);
  // Paints (device set) or writes (out set) the children, the diagram texts in their colours.
  void Output(DrawView* view, DrawDevice* device, DxfWriter* out);
  friend std::unique_ptr<DrawCJoint> MakeJointDrawing(JointSystemCode code);

  CJoint* joint_ = nullptr;
  const JointSystem* system_ = nullptr;  // System
  bool diagramScaled_ = false;
  char separator_ = '.';                  // of the numbers of the build going on
  std::optional<PlaneBox> textExtent_;    // around the texts painted, as the last build placed them
  bool holdBuild_ = false;                // HoldBuild
  bool heldBuilt_ = false;                // built since the hold began
};

// One drawing class for each joint system. Wall–wall a, wall–wall b and the corbel paint
// neither the diagram nor the element plan (their joints have no shear-force line) and do
// not place the plan, so they do not write it either. These are declared here because
// other files name them; a system whose drawing no other file names declares its class in
// DrawCJoint.cpp, beside its builder row.
class DrawCJointWWA : public DrawCJoint {
protected:
  void Place() override { PlaceElementOneBox(); }
  bool PaintsDiagramAndPlan() const override { return false; }
  bool WritesPlan() const override { return false; }
};

class DrawCJointWWB : public DrawCJoint {
protected:
  void Place() override;
  bool PaintsDiagramAndPlan() const override { return false; }
  bool WritesPlan() const override { return false; }
};

class DrawCJointWSC : public DrawCJoint {
protected:
  void Place() override { PlaceElementBoxesByHeight(); }
};

class DrawCJointSSD : public DrawCJoint {
protected:
  void Place() override { PlaceElementBoxesByHeight(); }
};

class DrawCJointWSE : public DrawCJoint {
protected:
  void Place() override { PlaceElementBoxesByHeight(); }
};

class DrawCJointSSF : public DrawCJoint {
protected:
  void Place() override;
};

class DrawCJointCOR : public DrawCJoint {
protected:
  void Place() override { PlaceElementOneBox(); }
  bool PaintsDiagramAndPlan() const override { return false; }
  bool WritesPlan() const override { return false; }
};

// The drawing of the joint system with the code (a code of model/JointSystems.h); null for
// any other code.
std::unique_ptr<DrawCJoint> MakeJointDrawing(JointSystemCode code);
