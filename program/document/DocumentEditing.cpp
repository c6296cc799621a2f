// Editing the selected joint: its element choice, and a value clicked in the drawing.
#include <cmath>
#include <typeinfo>
#include <utility>

#include "app/MONTAK.h"
#include "document/DocumentHost.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/ElementChoice.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"

ElementChoiceResult CMONTAKDoc::ChooseElement(const ElementChoiceInput& input) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  ElementChoiceInput in = input;
  in.designOneElement = Project.DesignOneElement;
  const std::string nameBefore = joint->ElementName;
  const Montak elementBefore = joint->Element;
  ElementChoiceResult run = RunElementChoice(*joint, in, theApp().ElementCatalog);
  if (joint->ElementName != nameBefore || !(joint->Element == elementBefore)) {
    DesignJoint(*joint);
    ShowJointRow(run, *joint);
  }
  return run;
}

JointEditResult CMONTAKDoc::FinishJointEdit(CJoint& joint, const ElementChooser& choose, bool clearHeightLarge) {
  JointEditResult result;
  result.stored = true;
  if (choose) {
    ElementChoiceInput in = choose(joint);
    in.designOneElement = Project.DesignOneElement;
    // Each candidate is judged on a copy designed for it, so the choice needs no design of
    // the joint before it.
    result.run = RunElementChoice(joint, in, theApp().ElementCatalog);
    result.chosen = true;
  }
  DesignChanged();
  // The joint's own row with the results of its design.
  if (result.chosen) ShowJointRow(result.run, joint);
  result.clearHeightCrossed = joint.IsClearHeightLarge(&joint.Element) != clearHeightLarge;
  return result;
}

EditResult CMONTAKDoc::EditJointValue(PageValue value, double typed, double before, const ElementChooser& choose,
                                      JointEditResult* change) {
  CJoint* joint = GetSelJoint();
  if (!joint) return EditResult{EditOutcome::Refused, before, false};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  const EditResult result = ApplyPageEdit(*joint, Project.ShearFunction, value, typed, before);
  JointEditResult changed;
  if (result.outcome == EditOutcome::Stored) changed = FinishJointEdit(*joint, choose, clearHeightLarge);
  if (change) *change = std::move(changed);
  return result;
}

JointEditResult CMONTAKDoc::StepJointValue(PageValue value, bool up, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!ApplyPageSpin(*joint, Project.ShearFunction, value, up)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::EditJointOption(PageOption option, bool on, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!ApplyPageOption(*joint, option, on)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::EditMaterial(bool steel, const std::string& name, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  (steel ? Project.SteelName : Project.ConcreteName) = name;
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::EditElementLength(ElementLength which, double value, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint || std::fabs(value - GetElementLength(*joint, which)) < 1e-9) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  SetElementLength(*joint, which, value);
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::TakeElement(const std::string& name, int typeCode, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!TakeListedElement(*joint, name, typeCode)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::PickElement(ElementPick pick, int typeIndex, int dsIndex, int eIndex,
                                        const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  switch (pick) {
    case ElementPick::kType:
      joint->SelectElement(typeIndex, dsIndex, eIndex);
      break;
    case ElementPick::kDiameter:
      joint->Element.ds = GetDiameterOfIndex(dsIndex);
      joint->selds = joint->Element.ds;
      break;
    case ElementPick::kSpacing:
      joint->Element.e = GetSpacingOfIndex(eIndex);
      joint->sele = joint->Element.e;
      break;
  }
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::DesignAgain(const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  return FinishJointEdit(*joint, choose, joint->IsClearHeightLarge(&joint->Element));
}

bool CMONTAKDoc::EditDesignInputs(const std::function<bool(CJoint*, ProjectDesign&)>& edit) {
  if (!edit(GetSelJoint(), Project)) return false;
  DesignChanged();
  return true;
}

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
  // 6. The joint is designed, the drawing shows it at once and the pages show the new value.
  DesignChanged();
  UpdateViews();
  host_->RefreshInputPages();
  return 1;
}
