#pragma once
// The older system input page: the geometry, covers, forces, length options and shear-
// reinforcement kind of the selected joint, one layout per joint system. The live page is
// the system page of the input sheet; this one is kept buildable for a window that wants
// the compact form. Every accepted value goes to the document at once, which stores it into
// the joint (by this page's own rules or, for the options the main input page has too, by
// that page's rules), marks itself modified and designs every joint; the page then updates
// the views and shows the joint's values.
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
  // An edit of the selected joint through the document: edit stores into the joint and says
  // whether it did; then every joint is designed once. True when it stored.
  bool Edit(const std::function<bool(CJoint&)>& edit);
  // After a stored edit: the views updated and the joint's values shown.
  void Shown();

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
