// Editing the selected joint: its element choice, and a value clicked in the drawing.
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "document/DocumentHost.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"
#include "model/JointSystems.h"

namespace {

bool German() { return theApp().GuiLanguage == kLanguageGerman; }

// What the engineer is told when showing the page replaced the joint's element.
std::string ReplacedElementText(const CJoint& joint, const std::string& before) {
  const JointSystem* system = FindJointSystem(joint.GetType());
  const std::string name = system ? theApp().GetText(system->nameText) : std::string();
  const std::string after = joint.Element.GetName();
  return German() ? name + ": Das Element " + before + " wurde durch " + after + " ersetzt, das die Eingabeseite f\xC3\xBCr die Werte des Sto\xC3\x9F" "es w\xC3\xA4hlt."
                  : name + ": the element " + before + " was replaced by " + after + ", which the input page chooses for the joint's values.";
}

}  // namespace

ElementChoiceResult CMONTAKDoc::ChooseElement(const ElementChoiceInput& input) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  ElementChoiceInput in = input;
  in.designOneElement = Project.DesignOneElement;
  const std::string nameBefore = joint->Element.GetName();
  const Montak elementBefore = joint->Element;
  const std::string storedBefore = joint->ElementName;
  ElementChoiceResult run = RunElementChoice(*joint, in, theApp().ElementCatalog);
  if (joint->ElementName != storedBefore || !joint->Element.IsSameElement(elementBefore)) {
    // The element was replaced: a change of the document, which the engineer is told of.
    DesignJoint(*joint);
    ShowJointRow(run, *joint);
    SetModifiedFlag(true);
    ShowInfo(ReplacedElementText(*joint, nameBefore));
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

namespace {

// Passes of holding a value again to the limits of the element chosen after it.
constexpr int kHoldPasses = 3;

// Whether the value the joint holds lies within its limits (those without limits always).
bool WithinLimits(const CJoint& joint, PageValue value) {
  double lower = 0.0, upper = 0.0;
  if (!PageValueLimits(joint, value, lower, upper)) return true;
  const double shown = ReadPageValue(joint, value);
  return shown >= lower - 1e-9 && shown <= upper + 1e-9;
}

}  // namespace

EditResult CMONTAKDoc::EditJointValue(PageValue value, double typed, double before, const ElementChooser& choose,
                                      JointEditResult* change) {
  CJoint* joint = GetSelJoint();
  if (!joint) return EditResult{EditOutcome::Refused, before, false};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  EditResult result = ApplyPageEdit(*joint, joint->ShearLine, value, typed, before);
  JointEditResult changed;
  if (result.outcome == EditOutcome::Stored) {
    changed = FinishJointEdit(*joint, choose, clearHeightLarge);
    // The element chosen for the value may hold it to other limits: the typed value is
    // held to those, and the element chosen for that, until the two agree.
    for (int pass = 0; pass < kHoldPasses && changed.chosen && !WithinLimits(*joint, value); ++pass) {
      const EditResult again = ApplyPageEdit(*joint, joint->ShearLine, value, typed, ReadPageValue(*joint, value));
      if (again.outcome != EditOutcome::Stored) break;
      result.shown = again.shown;
      result.clamped = true;
      changed = FinishJointEdit(*joint, choose, clearHeightLarge);
    }
  }
  if (change) *change = std::move(changed);
  return result;
}

JointEditResult CMONTAKDoc::StepJointValue(PageValue value, bool up, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!ApplyPageSpin(*joint, joint->ShearLine, value, up)) return {};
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

JointEditResult CMONTAKDoc::EditSurface(int surface, double h, double ls, double v, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  joint->SFType = surface == 1 ? kSurfaceIndented : kSurfaceSmooth;
  if (const Montak* element = theApp().FindElementForJoint(joint->Element, *joint)) {
    joint->Element = *element;
    joint->SetElementName(element->GetName());
  }
  SetElementLength(*joint, ElementLength::kAnchorage, h);
  SetElementLength(*joint, ElementLength::kLap, ls);
  SetElementLength(*joint, ElementLength::kHook, v);
  return FinishJointEdit(*joint, choose, clearHeightLarge);
}

JointEditResult CMONTAKDoc::RestoreElementLengths(const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  const Montak* listed = joint ? theApp().FindElementByName(joint->Element.GetName()) : nullptr;
  if (!listed) return {};
  Montak& element = joint->Element;
  if (element.hist == listed->hist && element.lueist == listed->lueist && element.vist == listed->vist) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&element);
  element.hist = listed->hist;
  element.lueist = listed->lueist;
  element.vist = listed->vist;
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
    case ElementPick::kBars:
      joint->Element.ds = GetDiameterOfIndex(dsIndex);
      joint->selds = joint->Element.ds;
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
  CJoint* joint = GetSelJoint();
  if (!edit(joint, Project)) return false;
  // The vEd the pages show is the largest value of the line the page edited.
  if (joint) joint->FollowShearLine();
  DesignChanged();
  return true;
}

bool CMONTAKDoc::EditShearValue(const ShearPageValueRow& row, double typed) {
  if (!row.store || !std::isfinite(typed)) return false;
  if (row.refuseOutside && (typed < row.lower || typed > row.upper)) return false;
  return EditDesignInputs(
      [&](CJoint* joint, ProjectDesign& project) { return joint && row.store(*joint, joint->ShearLine, typed); });
}

ElementChooser CMONTAKDoc::ChooserAsShown() const {
  const CJoint* joint = GetJoint(SelJoint);
  return joint ? ::ChooserAsShown(SelJoint, *joint, Project.DesignOneElement) : nullptr;
}

bool CMONTAKDoc::EditDrawnTarget(CJoint& joint, const DrawnTarget& target) {
  const ElementChooser choose = ChooserAsShown();
  const char separator = theApp().DecimalSeparator;
  if (target.kind == DrawnTarget::Kind::kElementChoice) {
    // Bar diameter and spacing of the element, as the page's two combos pick them.
    int diameter = GetDiameterIndex(joint.Element.ds);
    int spacing = GetSpacingIndex(joint.Element.e);
    if (!host_->ChooseElement(diameter, spacing)) return false;
    return PickElement(ElementPick::kBars, GetElementTypeList(SelJoint, joint).selected, diameter, spacing, choose)
        .stored;
  }
  DrawnValue value;
  double accepted = 0.0;
  if (!GetDrawnValue(joint, target, value) || !host_->EditDrawnValue(value, accepted) || !std::isfinite(accepted))
    return false;
  // The editor refuses what the page refuses; a value it passes otherwise goes the page's way.
  if (value.refuses && value.limited && (accepted < value.lower || accepted > value.upper)) return false;
  std::string notice;
  bool stored = false;
  switch (target.kind) {
    case DrawnTarget::Kind::kPageValue: {
      const EditResult result = EditJointValue(target.page, accepted, value.shown, choose);
      notice = PageEditNotice(joint, target.page, accepted, result, German(), separator);
      stored = result.outcome == EditOutcome::Stored;
      break;
    }
    case DrawnTarget::Kind::kElementLength: {
      const LengthLimits limits = GetElementLengthLimits(joint, target.length);
      const double length = LengthFromEdit(accepted, limits);
      notice = ElementLengthNotice(target.length, limits, true, accepted, German(), separator);
      if (std::fabs(length - GetElementLength(joint, target.length)) >= 1e-9)
        stored = EditElementLength(target.length, length, choose).stored;
      break;
    }
    case DrawnTarget::Kind::kShearValue:
      stored = EditShearValue(*target.shear, accepted);
      break;
    default:
      break;
  }
  if (!notice.empty()) host_->TellEditedValue(notice);
  return stored;
}

int CMONTAKDoc::EditDrawnValue(DrawObj* object) {
  // 1. Preconditions: nothing, and no message, without any of them.
  CJoint* joint = GetSelJoint();
  if (!theApp().View.DirectInput || !object || !host_ || !GetActiveMainView() || !joint) return 0;
  const DrawnTarget target = DrawnTargetOf(*joint, SelJoint, object->EditCode);
  if (target.kind == DrawnTarget::Kind::kUserText) {
    // A user text (exactly that class) has its menu; the other text codes nothing.
    if (object->EditCode == kEditUserText && typeid(*object) == typeid(DrawUserTxt)) host_->ShowUserTextMenu();
    return 0;
  }
  // 2. The value edited and stored as the page stores it: the element chosen, every joint
  // designed.
  const bool changed = target.kind != DrawnTarget::Kind::kNone && EditDrawnTarget(*joint, target);
  // 3. The picked object and every other lose their selection, accepted or not.
  UnselectAll();
  if (!changed) return 0;
  // 4. The drawing shows the designed joint at once and the pages show the new value.
  UpdateViews();
  host_->RefreshInputPages();
  return 1;
}
