#include "jointdrawing/DrawMemberSection.h"

#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"

void DrawMemberSection::Build() {
  if (Doc) BuildWith(Doc->GetDecimalSeparator());
}

void DrawMemberSection::Draw(DrawView& view, DrawDevice& device) {
  if (!Doc || !Joint) return;
  Selected = false;
  if (!BuiltByOwner) Build();
  const ChildOutputs children = Children();
  MarkPickedChildren(view.IsDirectInput());
  PaintChildren(children, view, device);
}
