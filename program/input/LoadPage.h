#pragma once

#include <functional>
// The shear-reinforcement page of the input sheet: the kind of shear reinforcement of the
// selected joint, the design shear-force line, the QSR options, diameters and transverse
// spacing, and the result text of the shear design. Every accepted value is stored at once
// and the shear design runs again. The page takes its document from its sheet at every use.
#include <wx/string.h>

#include "input/PropSheet.h"
#include "model/Function.h"
#include "model/ProjectDesign.h"

class CJoint;
class wxListBox;
class wxListCtrl;
class wxTextCtrl;

class LoadPage : public CPropPage {
public:
  explicit LoadPage(PropSheet* sheet = nullptr);

  wxWindow* CreateWindow(wxWindow* parent) override;
  // The shear display switches and text layers, zoom all, the page loaded with the
  // current results.
  bool OnSetActive() override;
  void Refresh() override;
  wxString GetTitle() const override;
  bool CommitPendingEdit() override;

  void UpdateLayout();
  void FillPointList();
  // The result text of the joint's shear design (bars for kind 1, else QSR) in the result
  // edit; the document keeps the design current.
  void ShowShearResult();

  // The page's control by id (null while the page has no window).
  wxWindow* Control(int id) const;
  int SelectedPoint = 0;

private:
  CJoint* Joint() const;
  void Bind();
  // After a store: the document designs (and is modified), the result, the views.
  // An edit of the shear page through the document, which designs every joint once when
  // it changed something; then the page's result and the views follow. True when changed.
  bool Edit(const std::function<bool(CJoint&, Function&, QSROptions&)>& edit);
  // A stored edit shown: the shear design's result and the views.
  void Shown();
  Function& Line() const;
  QSROptions& Options() const;
  void OnKind();
  // The edit's text as its value; false when it was refused (the stored value shows).
  bool OnEditCommit(int id);
  void OnSpin(int id, bool upArrow);
  void OnLineMode(int mode);
  void OnPointButton(int id);
  void OnCombo(int id);
  void ShowValues();
  void ReadPointSelection();

  bool busy_ = false;
  int lineMode_ = 0;
  mutable ProjectDesign spareDesign_;
  mutable Function spareLine_;
};
