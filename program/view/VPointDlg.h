#pragma once
// The view-point dialog of a drawing view without its window: the direction of the 3-D view
// from an azimuth and an elevation (sliders, at once in real time) or from a typed direction
// vector (edits x, y, z and Apply). The window exchanges the values with its controls
// (sliders 1003, 1004, edits 1000 x, 1001 y, 1002 z, check box 1005) and calls the steps.
#include "base/Pt.h"

class CMONTAKView;

class VPointDlg {
public:
  // The sliders: the horizontal one the azimuth, the vertical one the elevation, in degrees.
  struct Slider {
    int Position = 0;
    int Min = 0;
    int Max = 100;
    int LineSize = 1;
    int PageSize = 30;
    int TickFrequency = 30;
  };

  // The sliders to the truncated angles.
  void OnInitDialog();
  // The ranges: azimuth −180 … 180, elevation −90 … 90.
  void OnShowWindow();
  // The real-time switch toggles.
  void OnRealTime();
  // A slider moved: its angle, the view's direction from both angles, the edits from it.
  void OnHScroll(int position);
  void OnVScroll(int position);
  // Apply: in real time the direction from the angles, else from the edits (the angles
  // follow); the view takes it and repaints.
  void OnApply();
  // OK: Apply unless in real time; the view's current entry keeps the view.
  void OnOK();
  // The sliders are enabled in real time, the edits and Apply otherwise.
  bool SlidersEnabled() const { return RealTime; }
  bool EditsEnabled() const { return !RealTime; }

  CMONTAKView* View = nullptr;
  float X = -1.0f;  // edit 1000 "x": the x component of the direction
  float Y = -1.0f;  // edit 1001 "y"
  float Z = 1.0f;   // edit 1002 "z"
  float Elevation = 35.0f;  // degrees
  float Azimuth = -135.0f;  // degrees
  bool RealTime = true;
  Slider Horizontal;  // 1003
  Slider Vertical;    // 1004

private:
  // The view takes the direction; the edits show it.
  void SetDirection(const Pt& d);
};
