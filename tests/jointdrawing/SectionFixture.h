#pragma once
// The member sections on the joint-drawing fixture: a section is given the attributes the
// joint drawing gives it (layer "JointsSection", the CJoints styles), the joint of a system
// index and the document's section scale, and its children are looked up in its output list.
#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "drawing/DisplayFlags.h"
#include "jointdrawing/ChildOutput.h"
#include "PtAssert.h"
#include "JointDrawingFixture.h"
#include "RequiredJoint.h"

class SectionFixture : public JointDrawingFixture {
protected:
  template <class Section>
  CJoint& Attach(Section& section, JointSystemCode index) {
    section.Doc = &doc;
    section.SetLayer("JointsSection");
    section.SetTextStyle("CJoints");
    section.SetDimStyle("CJoints");
    CJoint& joint = RequiredJoint(doc, index);
    section.Joint = &joint;
    section.SectionScale = doc.GetSectionScale();
    return joint;
  }

  // Whether the list paints, and writes to DXF, the child (any of its entries).
  static bool Paints(const ChildOutputs& children, const DrawObj& child) {
    return std::any_of(children.begin(), children.end(),
                       [&](const ChildOutput& c) { return c.child == &child && c.paint; });
  }
  static bool Writes(const ChildOutputs& children, const DrawObj& child) {
    // Written: painted, or sent to the file alone.
    return std::any_of(children.begin(), children.end(),
                       [&](const ChildOutput& c) { return c.child == &child && (c.dxf || c.paint); });
  }
  // Position of the child in the DXF order; −1 when it is not written.
  static int DxfIndex(const ChildOutputs& children, const DrawObj& child) {
    const std::vector<DrawObj*> order = DxfChildren(children);
    const auto it = std::find(order.begin(), order.end(), &child);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  void Switch(int n, bool on) { doc.displayFlags.Set(n, on); }

  // A row of what a section paints and writes to DXF: the joint of the system, a change
  // to it and to the display switches, the child asked about, whether it is painted and
  // whether it is written.
  template <class Section>
  struct OutputCase {
    const char* name;
    JointSystemCode index;
    void (*setUp)(CJoint&, DisplayFlags&);
    DrawObj* (*child)(Section&);
    bool paint, dxf;
  };
  // Each row on a fresh section from the default switches; the joint is given back after it.
  template <class Section>
  void ExpectOutputs(std::span<const OutputCase<Section>> cases) {
    for (const OutputCase<Section>& c : cases) {
      SCOPED_TRACE(c.name);
      doc.displayFlags = DisplayFlags();
      doc.selJoint = c.index;
      Section section;
      CJoint& joint = Attach(section, c.index);
      const std::unique_ptr<CJoint> saved = joint.Clone();
      c.setUp(joint, doc.displayFlags);
      section.Build();
      const ChildOutputs children = section.Children();
      const DrawObj* child = c.child(section);
      EXPECT_EQ(Paints(children, *child), c.paint);
      EXPECT_EQ(Writes(children, *child), c.dxf);
      joint = *saved;
    }
  }
};

// The fixture of one member section: Use gives it the joint of a system and selects
// that joint.
template <class Section>
class MemberSectionFixture : public SectionFixture {
protected:
  Section section;

  CJoint& Use(JointSystemCode index) {
    doc.selJoint = index;
    return Attach(section, index);
  }
  ChildOutputs Built() {
    section.Build();
    return section.Children();
  }
  Pt Vertex(int i) const { return section.Outline.polyline.GetPoint(i); }
};
