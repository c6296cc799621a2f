#pragma once
// The older system input page: the geometry, covers, forces, length options and shear-
// reinforcement kind of the selected joint, one layout per joint system. The live page is
// the system page of the input sheet; this one is kept buildable for a window that wants
// the compact form. Every accepted value is stored into the joint at once, the document
// marked modified (which designs the joint) and the views updated.
#include <functional>
#include <map>
#include <string>

#include <wx/panel.h>

class CJoint;
class CMONTAKDoc;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinButton;
class wxStaticText;
class wxTextCtrl;

class SystemPage : public wxPanel {
public:
  // document: asked at every use (the sheet's active document; null: none).
  SystemPage(wxWindow* parent, std::function<CMONTAKDoc*()> document);

  void UpdateLayout();
  // The values of the selected joint into the controls (lengths in mm, L in m).
  void LoadFromJoint();
  void UpdateElementCountText();
  void FillKindCombo();

  // The edit of the control id, as on focus loss: read, check, clamp, store. True when a
  // value was stored.
  bool CommitEdit(int id);
  // A step of spin button spinId (1078 passes its steps to the length spin 1072); true
  // when the joint's value was stepped and stored.
  bool StepSpin(int spinId, bool up);
  wxTextCtrl* GetEdit(int id) const;
  // The spin button beside the edit of editId; null when it has none.
  wxSpinButton* GetSpin(int editId) const;
  wxCheckBox* GetCheck(int id) const;

private:
  struct Field;
  CMONTAKDoc* Document() const { return document_ ? document_() : nullptr; }
  CJoint* Joint() const;
  void AddEdit(int id, const std::string& label);
  void AddCheck(int id, const std::string& label);
  void BindSpin(wxSpinButton* spin, int ruleId);
  void OnCheck(int id);
  void OnStandardLength(int choice);
  void OnKind();
  void Stored();

  std::function<CMONTAKDoc*()> document_;
  std::map<int, wxTextCtrl*> edits_;
  std::map<int, wxStaticText*> labels_;
  std::map<int, wxCheckBox*> checks_;
  std::map<int, wxSpinButton*> spins_;
  wxRadioButton* lengths_[3] = {};
  wxChoice* kind_ = nullptr;
  wxStaticText* count_ = nullptr;
  bool loading_ = false;
};
