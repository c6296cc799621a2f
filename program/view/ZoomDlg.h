#pragma once
// The zoom-to-scale dialog of a drawing view without its window: the scale 1 : N typed or
// slid, the slider's range, and the factor of the view's current zoom entry that shows the
// drawing at that scale. The window exchanges the values with its controls (edit 1006,
// slider 1007) and calls the steps below.
class CMONTAKView;

class ZoomDlg {
public:
  // The scales the edit accepts.
  static constexpr float kMinScale = 1.0f;
  static constexpr float kMaxScale = 3.4028235e38f;

  // Shown: the remembered scale is the view's display scale, the factor the current entry's;
  // the slider's position and range follow the remembered scale. Nothing without a view or
  // without an entry to scale from.
  void OnShow();
  // The factor of the entry scaled from times remembered / entered scale becomes the current
  // entry's; magnified above 1, the view scrolls to the middle of the drawing; the view
  // repaints.
  void Apply();
  // The slider moved to position: that scale is applied.
  void OnSlider(int position);
  // The edit was left with the scale typed: false (nothing applied) when it is outside
  // kMinScale … kMaxScale; else the slider follows when the scale lies in its range, and
  // the scale is applied.
  bool OnEditKillFocus(float scale);
  // OK with the scale typed: applied as on leaving the edit; true when the dialog closes.
  bool OnOK(float scale) { return OnEditKillFocus(scale); }

  CMONTAKView* View = nullptr;
  float EnteredScale = 1.0f;
  float Factor = 1.0f;
  float RememberedScale = 1.0f;
  // The slider 1007.
  int SliderPosition = 0;
  int SliderMin = 0;
  int SliderMax = 100;
  int LineSize = 1;
  int PageSize = 10;
  int TickFrequency = 10;
};
