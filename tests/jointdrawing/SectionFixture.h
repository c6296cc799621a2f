#pragma once
// The member sections on the joint-drawing fixture: a section is given the attributes the
// joint drawing gives it (layer "JointsSection", the CJoints styles), the joint of a system
// index and the document's section scale, and its children are looked up in its output list.
#include <algorithm>
#include <string>

#include "jointdrawing/ChildOutput.h"
#include "PtAssert.h"
#include "JointDrawingFixture.h"

class SectionFixture : public JointDrawingFixture {
protected:
  template <class Section>
  CJoint& Attach(Section& section, int index) {
    section.Doc = &doc;
    section.SetLayer("JointsSection");
    section.SetTextStyle("CJoints");
    section.SetDimStyle("CJoints");
    section.Joint = doc.joints[index];
    section.SectionScale = doc.GetSectionScale();
    return *doc.joints[index];
  }

  // Whether the list paints, and writes to DXF, the child (any of its entries).
  static bool Paints(const ChildOutputs& children, const DrawObj& child) {
    return std::any_of(children.begin(), children.end(),
                       [&](const ChildOutput& c) { return c.child == &child && c.paint; });
  }
  static bool Writes(const ChildOutputs& children, const DrawObj& child) {
    return std::any_of(children.begin(), children.end(), [&](const ChildOutput& c) { return c.child == &child && c.dxf; });
  }
  // Position of the child in the DXF order; −1 when it is not written.
  static int DxfIndex(const ChildOutputs& children, const DrawObj& child) {
    const std::vector<DrawObj*> order = DxfChildren(children);
    const auto it = std::find(order.begin(), order.end(), &child);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  void Switch(int n, bool on) { doc.displayFlags.Set(n, on); }
};

