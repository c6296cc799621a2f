#pragma once
// The windows of a drawing view's two modeless dialogs: zoom to a scale (dialog 148) and
// the view point (dialog 136). Each shows the values of the view's dialog object (ZoomDlg,
// VPointDlg) in its controls and runs the object's steps on the controls' events; Applied
// runs after every step that changed the view (the drawing window scrolls and repaints).
#include "input/ProgramDlg.h"

#include <functional>

class CMONTAKView;
class ZoomDlg;
class VPointDlg;
class wxCheckBox;
class wxSlider;
class wxTextCtrl;

class ZoomDlgWindow : public ProgramDlg {
public:
  static constexpr int kEdit = 1006;
  static constexpr int kSlider = 1007;
  // The dialog works on the view's zoom dialog object, linked to the view.
  ZoomDlgWindow(wxWindow* parent, CMONTAKView& view);
  // The values into the controls: the scale typed, the slider's range and position.
  void PutFields();
  std::function<void()> Applied;

private:
  // The scale in the edit; false (with the message of the interface language) when it is
  // no number or lies outside 1 … 3.4028235e38: then nothing is applied.
  bool ReadScale(float& scale) const;
  ZoomDlg& values_;
  wxTextCtrl* edit_ = nullptr;
  wxSlider* slider_ = nullptr;
};

class VPointDlgWindow : public ProgramDlg {
public:
  static constexpr int kEditX = 1000;
  static constexpr int kEditY = 1001;
  static constexpr int kEditZ = 1002;
  static constexpr int kHorizontal = 1003;
  static constexpr int kVertical = 1004;
  static constexpr int kRealTime = 1005;
  static constexpr int kApply = 3;
  // The dialog works on the view's view-point dialog object, linked to the view; the
  // sliders take the angles and their ranges.
  VPointDlgWindow(wxWindow* parent, CMONTAKView& view);
  // The values into the controls, and which controls are enabled.
  void PutFields();
  std::function<void()> Applied;

private:
  // The edits into the values; false (with the message) when one holds no number.
  bool ReadEdits();
  VPointDlg& values_;
  wxTextCtrl* edits_[3] = {};
  wxSlider* horizontal_ = nullptr;
  wxSlider* vertical_ = nullptr;
  wxCheckBox* realTime_ = nullptr;
};
