// Editing the selected joint: its element choice, and a value clicked in the drawing.
#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "document/DocumentHost.h"
#include "inputrules/DrawnValueEdit.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"
#include "model/DesignContext.h"
#include "model/ElementVerdict.h"
#include "model/JointSystems.h"

namespace {

bool German() { return theApp().GuiLanguage == kLanguageGerman; }

// What the engineer is told when the element chosen for the joint's values is not the one
// before: both elements, or the one kept where it keeps its name, and the lengths of before
// that it does not have: those given (the engineer's that it does not take,
// KeepEngineerLengths), else, where it keeps its name, every length that changed.
std::string ReplacedElementText(const CJoint& joint, const Montak& before,
                                const std::vector<LengthChange>& notTaken = {}) {
  const auto system = FindJointSystem(joint.GetType());
  const std::string name = system ? theApp().GetText(system->nameText) : std::string();
  const std::string from = before.GetName(), to = joint.Element.GetName();
  const int language = theApp().GuiLanguage;
  const std::vector<LengthChange> changes = !notTaken.empty() ? notTaken
                                            : from == to      ? ChangedLengths(before, joint.Element)
                                                              : std::vector<LengthChange>{};
  const std::string lengths = LengthChangesText(changes, language, theApp().DecimalSeparator);
  const std::string end = lengths.empty() ? "." : ": " + lengths + ".";
  if (from == to) {
    // The same element with other lengths: it is named once.
    if (language == kLanguageGerman)
      return name + ": Das Element " + to + " bleibt, mit den L\xC3\xA4ngen, die die Eingabeseite f\xC3\xBCr die Werte des Sto\xC3\x9F" "es w\xC3\xA4hlt" + end;
    if (language == kLanguageCroatian)
      return name + ": element " + to + " ostaje, s duljinama koje ulazna stranica odabire za vrijednosti spoja" + end;
    return name + ": the element " + to + " stays, with the lengths the input page chooses for the joint's values" + end;
  }
  if (language == kLanguageGerman)
    return name + ": Das Element " + from + " wurde durch " + to + " ersetzt, das die Eingabeseite f\xC3\xBCr die Werte des Sto\xC3\x9F" "es w\xC3\xA4hlt" + end;
  if (language == kLanguageCroatian)
    return name + ": element " + from + " zamijenjen je elementom " + to + ", koji ulazna stranica odabire za vrijednosti spoja" + end;
  return name + ": the element " + from + " was replaced by " + to + ", which the input page chooses for the joint's values" + end;
}

// The row of the result list clicked whose element the page would not keep (%1 the joint,
// %2 that element, %3 the checks it fails, %4 the joint's element, which stays).
constexpr unsigned kElementNotTakenText = 443;

std::string ElementNotTakenText(const CJoint& joint, const Montak& clicked, const std::string& verdict) {
  const auto system = FindJointSystem(joint.GetType());
  return FillPlaceholders(theApp().GetText(kElementNotTakenText),
                          {system ? theApp().GetText(system->nameText) : std::string(), clicked.GetName(), verdict,
                           joint.Element.GetName()});
}

// Passes of holding a value again to the limits of the element chosen after it.
constexpr int kHoldPasses = 3;

// After the element was chosen again in place of before (a change of the joint's values,
// options, materials or element, or a length typed): the lengths of before that the
// engineer set (those that differ from the catalog element of its name) go over to the
// joint's element where they lie within its limits and it passes every check with them
// (judged on a copy designed for it), as many of them as it takes; each length it does not
// take is returned with what it is now. Nothing when the element is before, or before's
// lengths are the catalog's.
std::vector<LengthChange> KeepEngineerLengths(CJoint& joint, const Montak& before) {
  if (joint.Element.IsSameElement(before)) return {};
  const Montak* listed = theDesignContext().FindElementByName(before.GetName(), before.MontakType);
  if (!listed) return {};
  std::vector<LengthChange> wanted;
  for (const LengthChange& c : ChangedLengths(before, joint.Element))
    for (const LengthChange& catalog : ChangedLengths(*listed, before))
      if (catalog.which == c.which) wanted.push_back(c);  // the engineer's, and not the element's now
  if (wanted.empty()) return {};
  // Those within the element's limits, tried together first, then fewer of them.
  std::vector<LengthChange> within;
  for (const LengthChange& w : wanted) {
    const LengthLimits limits = GetElementLengthLimits(joint, w.which);
    if (w.from >= limits.lo - 0.5e-6 && w.from <= limits.hi + 0.5e-6) within.push_back(w);
  }
  const unsigned all = (1u << within.size()) - 1u;
  unsigned kept = 0;
  for (int count = static_cast<int>(within.size()); count > 0 && kept == 0; --count)
    for (unsigned set = all; set > 0 && kept == 0; --set) {
      if (std::popcount(set) != count) continue;
      std::unique_ptr<CJoint> trial = joint.Clone();
      for (size_t i = 0; i < within.size(); ++i)
        if (set & (1u << i)) SetElementLength(*trial, within[i].which, within[i].from);
      trial->Design();
      if (JudgeElement(*trial, trial->Element).Passes()) kept = set;
    }
  std::vector<LengthChange> refused;
  for (const LengthChange& w : wanted) {
    bool taken = false;
    for (size_t i = 0; i < within.size(); ++i)
      if ((kept & (1u << i)) && within[i].which == w.which) taken = true;
    if (taken)
      SetElementLength(joint, w.which, w.from);
    else
      refused.push_back(w);
  }
  return refused;
}

}  // namespace

ElementChoiceResult CMONTAKDoc::ChooseElement(const ElementChoiceInput& input) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  ElementChoiceInput in = input;
  in.designOneElement = Project.DesignOneElement;
  const Montak elementBefore = joint->Element;
  const std::string storedBefore = joint->ElementName;
  ElementChoiceResult run = RunElementChoice(*joint, in, theApp().ElementCatalog);
  if (joint->ElementName != storedBefore || !joint->Element.IsSameElement(elementBefore)) {
    // The element was replaced: a change of the document, which the engineer is told of.
    DesignJoint(*joint);
    ShowJointRow(run, *joint);
    SetModifiedFlag(true);
    ShowInfo(ReplacedElementText(*joint, elementBefore));
  }
  return run;
}

std::vector<HeldValue> CMONTAKDoc::ChooseElementAsRead(CJoint& joint, std::vector<HeldValue> held, std::string& told) {
  const ElementChooser choose = ChooserAsShown();
  if (!choose) return held;
  const Montak before = joint.Element;
  const std::string storedBefore = joint.ElementName;
  for (int pass = 0; pass < kHoldPasses; ++pass) {
    ElementChoiceInput in = choose(joint);
    in.keepOwnOfKind = true;
    in.designOneElement = Project.DesignOneElement;
    const Montak was = joint.Element;
    const std::string wasName = joint.ElementName;
    RunElementChoice(joint, in, theApp().ElementCatalog);
    if (joint.ElementName == wasName && joint.Element.IsSameElement(was)) break;
    // Another element: what was held against the one before is held again, from the values
    // read, against this one (an element whose lap takes the normal force read keeps it).
    RestoreReadValues(joint, joint.ShearLine, held);
    held = HoldToPageLimits(joint, joint.ShearLine);
    DesignAllJoints();
  }
  if (joint.ElementName == storedBefore && joint.Element.IsSameElement(before)) return held;
  // The lengths the engineer set on the element read stay where the element chosen takes
  // them; the message names the element and every length that did not stay.
  const std::vector<LengthChange> notTaken = KeepEngineerLengths(joint, before);
  DesignAllJoints();
  told = ReplacedElementText(joint, before, notTaken);
  return held;
}

JointEditResult CMONTAKDoc::FinishJointEdit(CJoint& joint, const ElementChooser& choose, bool clearHeightLarge,
                                            const Montak* lengthsBefore, bool picked,
                                            const std::vector<ElementLength>& typed) {
  JointEditResult result;
  result.stored = true;
  std::vector<LengthChange> notTaken;
  // The element the engineer picked from the list, which an edit's choice replaces only with
  // a word.
  const auto pick = picked_.find(joint.GetType());
  const bool pickedBefore = !picked && lengthsBefore && pick != picked_.end() &&
                            pick->second == lengthsBefore->GetName();
  if (choose) {
    ElementChoiceInput in = choose(joint);
    in.designOneElement = Project.DesignOneElement;
    in.keepOwnOfKind = picked;
    // Each candidate is judged on a copy designed for it, so the choice needs no design of
    // the joint before it.
    result.run = RunElementChoice(joint, in, theApp().ElementCatalog);
    result.chosen = true;
    // The lengths the engineer typed stay where the element chosen takes them; else the
    // engineer is told what became of them.
    if (lengthsBefore) notTaken = KeepEngineerLengths(joint, *lengthsBefore);
  }
  DesignChanged();
  // A length typed with this edit that the design gives another value (the corbel's h and ls
  // follow from its geometry) is not the element's either.
  for (ElementLength which : typed) {
    const double wanted = GetElementLength(*lengthsBefore, which), now = GetElementLength(joint.Element, which);
    const bool told = std::ranges::any_of(notTaken, [which](const LengthChange& c) { return c.which == which; });
    if (!told && std::fabs(wanted - now) > 0.5e-6) notTaken.push_back({which, wanted, now});
  }
  result.lengthsNotKept = notTaken;
  const bool pickReplaced = pickedBefore && joint.Element.GetName() != lengthsBefore->GetName();
  if (!notTaken.empty() || pickReplaced) ShowInfo(ReplacedElementText(joint, *lengthsBefore, notTaken));
  if (picked)
    picked_.insert_or_assign(joint.GetType(), joint.Element.GetName());
  else if (pickReplaced)
    picked_.erase(joint.GetType());
  // The joint's own row with the results of its design.
  if (result.chosen) ShowJointRow(result.run, joint);
  result.clearHeightCrossed = joint.IsClearHeightLarge(&joint.Element) != clearHeightLarge;
  return result;
}

namespace {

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
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  EditResult result = ApplyPageEdit(*joint, joint->ShearLine, value, typed, before);
  JointEditResult changed;
  if (result.outcome == EditOutcome::Stored) {
    changed = FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
    // The element chosen for the value may hold it to other limits: the typed value is
    // held to those, and the element chosen for that, until the two agree.
    for (int pass = 0; pass < kHoldPasses && changed.chosen && !WithinLimits(*joint, value); ++pass) {
      const EditResult again = ApplyPageEdit(*joint, joint->ShearLine, value, typed, ReadPageValue(*joint, value));
      if (again.outcome != EditOutcome::Stored) break;
      result.shown = again.shown;
      result.clamped = true;
      changed = FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
    }
  }
  if (change) *change = std::move(changed);
  return result;
}

bool CMONTAKDoc::SelectJointSystem(JointSystemCode system, SystemSelection how) {
  if (!FindJointSystem(system)) return false;
  const bool changed = system != selected_;
  selected_ = system;
  if (how == SystemSelection::kEdit) SetModifiedFlag(true);
  return changed;
}

JointEditResult CMONTAKDoc::StepJointValue(PageValue value, bool up, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!ApplyPageSpin(*joint, joint->ShearLine, value, up)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
}

JointEditResult CMONTAKDoc::EditJointOption(PageOption option, bool on, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!ApplyPageOption(*joint, option, on)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
}

JointEditResult CMONTAKDoc::EditMaterial(bool steel, const std::string& name, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  (steel ? Project.SteelName : Project.ConcreteName) = name;
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
}

JointEditResult CMONTAKDoc::EditElementLength(ElementLength which, double value, const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint || std::fabs(value - GetElementLength(*joint, which)) < 1e-9) return {};
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  SetElementLength(*joint, which, value);
  // The length typed is the engineer's: the element chosen with it keeps it where it can.
  const Montak typed = joint->Element;
  return FinishJointEdit(*joint, choose, clearHeightLarge, &typed, false, {which});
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
  const Montak typed = joint->Element;
  return FinishJointEdit(*joint, choose, clearHeightLarge, &typed, false,
                         {ElementLength::kAnchorage, ElementLength::kLap, ElementLength::kHook});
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
  // The element of the row is tried on a copy of the joint first: where the choice that
  // follows would not keep it (it fails a check with the joint's values, and the page keeps
  // another in its place), the click changes nothing, and the engineer is told why.
  if (choose) {
    std::unique_ptr<CJoint> trial = joint->Clone();
    if (TakeListedElement(*trial, name, typeCode)) {
      const Montak clicked = trial->Element;
      trial->Design();
      const std::string verdict = VerdictText(JudgeElement(*trial, clicked));
      ElementChoiceInput in = choose(*trial);
      in.designOneElement = Project.DesignOneElement;
      in.keepOwnOfKind = true;
      RunElementChoice(*trial, in, theApp().ElementCatalog);
      if (trial->ElementName != clicked.GetName()) {
        ShowInfo(ElementNotTakenText(*joint, clicked, verdict));
        return {};
      }
    }
  }
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  if (!TakeListedElement(*joint, name, typeCode)) return {};
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore, true);
}

JointEditResult CMONTAKDoc::PickElement(ElementPick pick, int typeIndex, int dsIndex, int eIndex,
                                        const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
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
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
}

JointEditResult CMONTAKDoc::DesignAgain(const ElementChooser& choose) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
  return FinishJointEdit(*joint, choose, joint->IsClearHeightLarge(&joint->Element), &lengthsBefore);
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
  return EditShearInputs([&](CJoint& joint, Function& line, QSROptions&) { return row.store(joint, line, typed); })
      .stored;
}

JointEditResult CMONTAKDoc::EditShearInputs(const std::function<bool(CJoint&, Function&, QSROptions&)>& edit) {
  CJoint* joint = GetSelJoint();
  if (!joint) return {};
  const Montak lengthsBefore = joint->Element;
  const bool clearHeightLarge = joint->IsClearHeightLarge(&joint->Element);
  // The chooser reads the page's combos as they show the joint before the edit.
  const ElementChooser choose = ChooserAsShown();
  if (!edit(*joint, joint->ShearLine, Project.QsrOptions)) return {};
  // The vEd the pages show is the largest value of the line the page edited.
  joint->FollowShearLine();
  return FinishJointEdit(*joint, choose, clearHeightLarge, &lengthsBefore);
}

ElementChooser CMONTAKDoc::ChooserAsShown() const {
  const CJoint* joint = GetJoint(selected_);
  return joint ? ::ChooserAsShown(selected_, *joint, Project.DesignOneElement) : nullptr;
}

bool CMONTAKDoc::EditDrawnTarget(CJoint& joint, const DrawnTarget& target) {
  const ElementChooser choose = ChooserAsShown();
  const char separator = theApp().DecimalSeparator;
  if (target.kind == DrawnTarget::Kind::kElementChoice) {
    // Bar diameter and spacing of the element, as the page's two combos pick them.
    int diameter = GetDiameterIndex(joint.Element.ds);
    int spacing = GetSpacingIndex(joint.Element.e);
    if (!host_->ChooseElement(diameter, spacing)) return false;
    return PickElement(ElementPick::kBars, GetElementTypeList(selected_, joint).selected, diameter, spacing, choose)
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
  const DrawnTarget target = DrawnTargetOf(*joint, selected_, object->EditCode);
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
