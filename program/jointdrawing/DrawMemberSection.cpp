/*
 * Steps shared by the member sections. Build passes the document's decimal separator to the
 * subclass build, and Draw rebuilds unless the joint drawing already did, then marks the picked
 * children and paints them. Dimension records every dimension that measures backwards, so that
 * LeaveOutNegativeLengths can turn it off in the child list.
 */
#include "jointdrawing/DrawMemberSection.h"

#include <algorithm>

#include "drawing/DrawDoc.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawView.h"
#include "jointdrawing/SectionParts.h"

namespace {

// Shorter than this a backward length is taken as none (m).
constexpr double kNegativeLength = 1e-9;

}  // namespace

void DrawMemberSection::Build() {
  if (Doc) BuildWith(Doc->GetDecimalSeparator());
}

void DrawMemberSection::Draw(DrawView& view, DrawDevice& device) {
  // Without a document or a joint nothing is built or painted, and Selected keeps its previous
  // value.
  if (!Doc || !Joint) return;
  Selected = false;
  if (!BuiltByOwner) Build();
  const ChildOutputs children = Children();
  MarkPickedChildren(view.IsDirectInput());
  PaintChildren(children, view, device);
}

void DrawMemberSection::Dimension(DrawLinearDimension& dim, const char* textStyle, const char* dimStyle,
                                  int orientation, const Pt& o1, const Pt& o2, const Pt& location,
                                  const std::string& label) {
  SetUpDimension(dim, *this, textStyle, dimStyle, orientation, o1, o2, location, label);
  // The dimension orders its points itself: the direction is read here.
  const double run = orientation == DrawLinearDimension::kHorizontal ? o2.x - o1.x
                     : orientation == DrawLinearDimension::kVertical ? o2.y - o1.y
                                                                     : 0.0;
  // Example: a horizontal dimension with o1.x 0.30 and o2.x 0.28 gives a run of −0.02 and is
  // recorded. Any other orientation gives a run of 0 and is never recorded.
  if (run < -kNegativeLength) negativeLengths_.push_back(&dim);
}

void DrawMemberSection::LeaveOutNegativeLengths(ChildOutputs& children) const {
  for (ChildOutput& c : children)
    if (std::find(negativeLengths_.begin(), negativeLengths_.end(), c.child) != negativeLengths_.end())
      c.paint = c.dxf = false;
}
