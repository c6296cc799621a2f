#pragma once
// What the two member sections beside the concrete joint share: the joint and the reference
// points the joint drawing sets, the build with the interface language's decimal separator,
// and the painting of the children of that build. Coordinates in m.
#include <string>
#include <vector>

#include "drawing/DrawObj.h"
#include "jointdrawing/ChildOutput.h"

class CJoint;
class DrawLinearDimension;

class DrawMemberSection : public DrawObj {
public:
  // Rebuilds, then paints the children of the build with the picked ones marked.
  void Draw(DrawView& view, DrawDevice& device) override;

  // Regenerates every child from the joint, numbers with the interface language's separator.
  virtual void Build();
  // The same with the decimal separator given.
  void BuildFor(char separator) { BuildWith(separator); }
  // The children in painting order with their paint and DXF conditions after the last build.
  virtual ChildOutputs Children() = 0;

  // --- Set by the joint drawing ---
  CJoint* Joint = nullptr;  // not owned
  Pt Origin;                // the middle of the member's joint face: P on the left, A on the right
  Pt PlanOrigin;            // Q: the centre of the plan strip
  double SectionScale = 0.2;  // d: the document's section scale (drawing scale / 50)
  // The joint drawing builds the section itself and then keeps its texts apart: painting and
  // writing take that build as it stands. A section on its own builds first.
  bool BuiltByOwner = false;

protected:
  // A dimension of the section (SetUpDimension). The sections dimension every length from
  // its first point to its second, upwards or to the right: one whose second point lies
  // before its first measures a negative length (the cover of an element that sticks out of
  // a thin member), which is neither painted nor written (LeaveOutNegativeLengths).
  void Dimension(DrawLinearDimension& dim, const char* textStyle, const char* dimStyle, int orientation, const Pt& o1,
                 const Pt& o2, const Pt& location, const std::string& label);
  // The dimensions of the build that measure a negative length drop out of the children.
  void LeaveOutNegativeLengths(ChildOutputs& children) const;
  // Every build begins with no negative length.
  std::vector<const DrawLinearDimension*> negativeLengths_;
  // The build with the decimal separator of its numbers.
  virtual void BuildWith(char separator) = 0;
  // Marks the children of the picked code selected and the editable ones for the view.
  virtual void MarkPickedChildren(bool directInput) = 0;
};
