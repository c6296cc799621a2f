// Editing a value of the selected joint by clicking it in the drawing.
#include <cmath>
#include <typeinfo>

#include "app/MONTAK.h"
#include "document/DocumentHost.h"
#include "document/DrawnValueEdit.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"

int CMONTAKDoc::EditDrawnValue(DrawObj* object) {
  // 1. Preconditions: nothing, and no message, without any of them.
  CJoint* joint = GetSelJoint();
  if (!theApp().View.DirectInput || !object || !host_ || !GetActiveMainView() || !joint) return 0;
  const int code = object->EditCode;
  bool changed = false;
  if (code >= 0 && code < 200) {
    // 2. A number: the value editor within the joint's limits.
    DrawnValue value;
    double accepted = 0.0;
    if (GetDrawnValue(*joint, SelJoint, code, value) && host_->EditDrawnValue(value, accepted)) {
      // The editor holds the value within its limits; one that is not is not stored.
      if (std::isfinite(accepted) && accepted >= value.lower && accepted <= value.upper)
        changed = ApplyDrawnValue(*joint, code, accepted);
    }
  } else if (code == kEditElementChoice) {
    // 3. Bar diameter and spacing of the element.
    int diameter = DiameterIndexOf(joint->Element.ds);
    int spacing = SpacingIndexOf(joint->Element.e);
    if (host_->ChooseElement(diameter, spacing)) changed = ApplyElementChoice(*joint, diameter, spacing);
  } else if (code >= 300 && code < 400) {
    // 4. A user text (exactly that class) has its menu; the other text codes nothing.
    if (code == kEditUserText && typeid(*object) == typeid(DrawUserTxt)) host_->ShowUserTextMenu();
    return 0;
  }
  // 5. The picked object and every other lose their selection, accepted or not.
  UnselectAll();
  if (!changed) return 0;
  // 6. The pages show the new value; the joint is designed.
  host_->RefreshInputPages();
  SetModifiedFlag(true);
  return 1;
}
