/*
 * Maps the edit code of a drawn value to a target, then fills the value editor from the joint.
 * DrawnTargetOf first tries the system-page codes, which count only where PageTakes finds their
 * edit shown and enabled. It then tries the element lengths, the shear spacing, the element choice
 * and the user-text range. GetDrawnValue reads a numeric target's current value, limits, unit and
 * symbol, converting lengths from metres to millimetres.
 */
#include "inputrules/DrawnValueEdit.h"

#include "base/NumberFormat.h"
#include "inputrules/ShearPageRules.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

using Kind = DrawnTarget::Kind;

DrawnTarget LengthTarget(ElementLength length) { return {.kind = Kind::kElementLength, .length = length}; }

// The system page's value a numeric code stands for; false for none. The corbel's own
// covers (7, 8) are its cv2 and cv3, which only the corbel's drawing names so.
bool PageValueOfCode(const CJoint& joint, const std::optional<JointSystem>& system, int code, PageValue& value) {
  switch (code) {
    case kEditB2: value = kValueB2; return true;
    case kEditCorbelLc: value = kValueLc; return true;
    case kEditCorbelAc: value = kValueAc; return true;
    case kEditCorbelAl: value = kValueAl; return true;
    case kEditCv2: value = kValueCv2; return true;
    case kEditCv3: value = kValueCv3; return true;
    // For a system without the corbel page these return false, and DrawnTargetOf then goes on to
    // its own switch.
    case kEditCorbelCv2: value = kValueCv2; return system && system->CorbelPage();
    case kEditCorbelCv3: value = kValueCv3; return system && system->CorbelPage();
    case kEditCorbelCvr: value = kValueCvr; return true;
    case kEditShearForce: value = kValueVEd; return true;
    case kEditNormalForce: value = kValueNx; return true;
    case kEditMoment: value = kValueMy; return true;
    // The anchorage's thickness and cover follow the member the element anchors in: B2 and cv2
    // there, otherwise B1 and cv1.
    case kEditAnchorThickness: value = joint.AnchorsInB2() ? kValueB2 : kValueB1; return true;
    case kEditAnchorCover: value = joint.AnchorsInB2() ? kValueCv2 : kValueCv1; return true;
    default: return false;
  }
}

// Whether the system page lets the value be typed for the system and the joint: the joint has
// it and the page's layout shows its edit enabled.
bool PageTakes(const CJoint& joint, JointSystemCode system, PageValue value) {
  if (!HasPageValue(joint, value)) return false;
  const ControlLayout layout =
      layoutFor(system, LayoutFlagsOf(joint, system), [](unsigned) { return std::string(); });
  const auto it = layout.find(EditOf(value));
  // An edit the layout does not list counts as one that can be typed.
  return it == layout.end() || (it->second.shown && it->second.enabled);
}

const char* LengthName(ElementLength length) {
  switch (length) {
    case ElementLength::kAnchorage: return "h";
    case ElementLength::kLap: return "ls";
    case ElementLength::kHook:
    default: return "v";
  }
}

}  // namespace

DrawnTarget DrawnTargetOf(const CJoint& joint, JointSystemCode system, int code) {
  const auto row = FindJointSystem(system);
  // An unknown system gives no target for any code.
  if (!row) return {};
  PageValue value = kValueB2;
  if (PageValueOfCode(joint, row, code, value))
    return PageTakes(joint, system, value) ? DrawnTarget{.kind = Kind::kPageValue, .page = value} : DrawnTarget{};
  switch (code) {
    case kEditLapLength: return LengthTarget(ElementLength::kLap);
    case kEditAnchorageLength: return LengthTarget(ElementLength::kAnchorage);
    case kEditHookLength:
      // The hook row shows only for an element with a hook.
      return joint.Element.HasHook() ? LengthTarget(ElementLength::kHook) : DrawnTarget{};
    case kEditShearSpacing:
      // The shear page's sQ, where the system has the shear page.
      if (!row->shearPage) return {};
      return {.kind = Kind::kShearValue, .shear = ShearPageValueOfControl(kShearSQEdit)};
    case kEditElementChoice: return {.kind = Kind::kElementChoice};
    // Codes from kEditUserText up to kEditUserText + 99 are user texts; kEditUserText + 100 is
    // not.
    default: return code >= kEditUserText && code < kEditUserText + 100 ? DrawnTarget{.kind = Kind::kUserText}
                                                                       : DrawnTarget{};
  }
}

bool GetDrawnValue(const CJoint& joint, const DrawnTarget& target, DrawnValue& value) {
  switch (target.kind) {
    case Kind::kPageValue: {
      const PageValueRow& row = RowOf(target.page);
      value = DrawnValue{};
      value.shown = ReadPageValue(joint, target.page);
      double lower = 0.0, upper = 0.0;
      // Limits are filled only where PageValueLimits reports them; otherwise lower and upper keep
      // the defaults of ±100000.
      value.limited = PageValueLimits(joint, target.page, lower, upper);
      if (value.limited) {
        value.lower = lower;
        value.upper = upper;
      }
      value.refuses = row.refuseOutside;
      value.unit = row.unitText;
      value.name = row.name;
      return true;
    }
    case Kind::kElementLength: {
      const LengthLimits limits = GetElementLengthLimits(joint, target.length);
      value = DrawnValue{};
      value.shown = MetresToMillimetres(GetElementLength(joint, target.length));
      // The joint holds metres and the editor millimetres, so limits of 0.15..0.6 m become
      // 150..600 mm; a low end above the high end means no limits.
      value.limited = limits.lo <= limits.hi;
      if (value.limited) {
        value.lower = limits.lo * 1000.0;
        value.upper = limits.hi * 1000.0;
      }
      value.unit = "mm";
      value.name = LengthName(target.length);
      return true;
    }
    case Kind::kShearValue: {
      const ShearPageValueRow& row = *target.shear;
      value = DrawnValue{};
      value.shown = LoadShearPage(joint, joint.ShearLine, joint.GetProject().QsrOptions, 0).*row.shown;
      // A shear value is limited exactly where its row refuses values outside its bounds; the
      // shown value comes from the shear page loaded for the joint's shear line.
      value.limited = value.refuses = row.refuseOutside;
      if (value.limited) {
        value.lower = row.lower;
        value.upper = row.upper;
      }
      value.unit = row.unitText;
      value.name = row.name;
      return true;
    }
    default:
      // Element choice, user text and no target carry no number.
      return false;
  }
}
