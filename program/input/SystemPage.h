#pragma once
// The older system input page: the geometry, covers, forces, length options and shear-
// reinforcement kind of the selected joint in one compact page. The live page is the system
// page of the input sheet; this one is kept buildable for a window that wants the compact
// form. It has no rules of its own: its values are the rows of the input pages' catalogue
// (SystemPageRules, and the shear page's asw and kind), laid out as the system page's layout
// says, and every accepted value goes to the document by the call the system page makes,
// which stores it, chooses the element as the pages show it and designs every joint.
#include <functional>
#include <map>
#include <string>

#include <wx/panel.h>

class CJoint;
class CMONTAKDoc;
class wxChoice;
class wxSpinButton;
class wxStaticText;
class wxTextCtrl;

class SystemPage : public wxPanel {
public:
  // document: asked at every use (the sheet's active document; null: none).
  SystemPage(wxWindow* parent, std::function<CMONTAKDoc*()> document);

  // Shows, hides and labels the values and options as the system page lays them out for the
  // selected joint's system, then loads the joint's values.
  void UpdateLayout();
  // The values of the selected joint into the controls (lengths in mm, L in m).
  void LoadFromJoint();
  void UpdateElementCountText();
  void FillKindCombo();

  // The edit of the control id, as on focus loss: read, then the document's edit of the
  // value. True when a value was stored.
  bool CommitEdit(int id);
  // A step of spin button spinId (1078 passes its steps to the length spin 1072); true
  // when the joint's value was stepped and stored.
  bool StepSpin(int spinId, bool up);
  wxTextCtrl* GetEdit(int id) const;
  // The spin button beside the edit of editId; null when it has none.
  wxSpinButton* GetSpin(int editId) const;
  // A check box or radio button of the page's options by its control id; null for none.
  wxWindow* GetOption(int id) const;

private:
  CMONTAKDoc* Document() const { return document_ ? document_() : nullptr; }
  CJoint* Joint() const;
  // One value's row: its label, edit, spin (where it has one) and unit, by their ids.
  void AddValue(int label, int edit, int spin, int unit, const std::string& labelText, const std::string& unitText);
  void BindSpin(wxSpinButton* spin, int spinId);
  void ShowValue(int edit, bool shown);
  void OnOption(int id);
  void OnKind();
  // After a stored edit: the views updated and the joint's values shown.
  void Shown();

  std::function<CMONTAKDoc*()> document_;
  std::map<int, wxTextCtrl*> edits_;
  std::map<int, wxStaticText*> labels_;   // by edit id
  std::map<int, wxStaticText*> units_;    // by edit id
  std::map<int, wxSpinButton*> spins_;    // by edit id
  std::map<int, wxWindow*> options_;      // by control id
  std::map<int, double> shown_;           // the values as last shown, by edit id
  wxChoice* kind_ = nullptr;
  wxStaticText* count_ = nullptr;
  bool loading_ = false;
};
