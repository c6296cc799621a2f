#pragma once
// The system page of the input sheet: geometry, covers, materials and forces of the selected
// joint, every accepted value stored into the joint and designed at once. One instance for
// the six wall and slab systems (dialog 325), one for the corbel (dialog 395). The rules
// (limits, steps, layouts) are the core's SystemPageRules; this binds the controls to them.
// The element part of the page (element types, result list, element dimensions) lives in
// SystemPage2Elements.cpp.
#include <wx/string.h>

#include <map>

#include "inputrules/ElementChoice.h"
#include "inputrules/SystemPageRules.h"
#include "input/PropSheet.h"

class CJoint;
struct JointEditResult;
class SystemPageElements;
class wxCommandEvent;
class wxFocusEvent;
class wxSpinEvent;
class wxPanel;

class SystemPage2 : public CPropPage {
public:
  SystemPage2(PropSheet* sheet, bool corbelPage);
  wxWindow* CreateWindow(wxWindow* parent) override;
  bool OnSetActive() override;
  void Refresh() override { LoadFromJoint(); }
  wxString GetTitle() const override;
  bool CommitPendingEdit() override;

  bool IsCorbelPage() const { return corbel_; }
  // Lays the controls out for the document's system, then loads them from the joint
  // (LoadFromJoint; without chooseElement ShowJoint).
  void UpdateLayout(bool chooseElement = true);
  // Writes the joint's values into the controls and chooses the element for them.
  void LoadFromJoint();
  // Writes the joint's values and options into the controls; false without a joint or window.
  bool ShowJoint();
  void FillCombos();

  // --- element part (SystemPage2Elements.cpp) ---
  void SelectElement();
  void FillElementTypes();
  // The element's h, ls and v into their edits.
  void LoadElementDimensions();
  void UpdateElementCountText();
  void UpdateCorbelCheckText();

  // The interface language's decimal separator.
  static char Separator();

private:
  CJoint* CurrentJoint() const;
  // The element part that the page's window carries (null without a window).
  SystemPageElements* ElementPart() const;
  void BindControls();
  // How the document chooses the element after an edit (the element part's combos).
  ElementChooser Chooser(bool refillTypes) const;
  // What an edit changed, shown: the element choice's run, the corbel check text, the layout.
  void ShowEdit(const JointEditResult& change);
  // The edit's text stored as its value; false when it was refused (the stored value shows).
  bool OnEditCommit(int editId);
  void OnSpin(int spinId, bool up);
  // What the page does after a stored value, as the value's row lists it (PageFollowUp).
  void FollowUp(unsigned followUps, bool clearHeightChanged);
  void OnCheck(int id);
  void OnMaterial(int id);
  void OnButton(int id);
  void SetUpButtonsAndColours();
  wxWindow* Control(int id) const;
  void SetEditValue(int editId, double value);

  bool corbel_ = false;
  TemplateLabels templateLabels_;
  std::map<PageValue, double> shown_;  // the values as last shown, in page units
  bool loading_ = false;  // a design run started by LoadFromJoint is under way
  bool busy_ = false;  // re-entry guard while the page writes its controls or asks
};
