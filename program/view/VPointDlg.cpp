/*
 * Sets a view's 3-D direction either from two slider angles in degrees or from a typed x, y, z
 * vector. Slider moves turn both angles into a direction, hand it to the view and copy it into X,
 * Y, Z. When real time is off, Apply turns the typed vector back into angles so the sliders
 * follow. Every handler returns at once while View is null.
 */
#include "view/VPointDlg.h"

#include "base/Constants.h"
#include "base/Pt.h"
#include "view/MONTAKView.h"

void VPointDlg::OnInitDialog() {
  if (!View) return;
  Horizontal.Position = static_cast<int>(Azimuth);
  Vertical.Position = static_cast<int>(Elevation);
}

void VPointDlg::OnShowWindow() {
  if (!View) return;
  // The fields run Position, Min, Max, LineSize, PageSize, TickFrequency; the current positions
  // are kept.
  Vertical = {Vertical.Position, -90, 90, 1, 30, 30};
  Horizontal = {Horizontal.Position, -180, 180, 1, 30, 30};
}

void VPointDlg::OnRealTime() {
  if (View) RealTime = !RealTime;
}

void VPointDlg::SetDirection(const Pt& d) {
  View->SetViewDirection(d);
  X = static_cast<float>(d.x);
  Y = static_cast<float>(d.y);
  Z = static_cast<float>(d.z);
}

void VPointDlg::OnHScroll(int position) {
  if (!View) return;
  // The slider position is taken directly as whole degrees.
  Azimuth = static_cast<float>(position);
  Horizontal.Position = position;
  SetDirection(AnglesToDirection(DegToRad(Azimuth), DegToRad(Elevation)));
  View->InvalidateIfDocument();
}

void VPointDlg::OnVScroll(int position) {
  if (!View) return;
  Elevation = static_cast<float>(position);
  Vertical.Position = position;
  SetDirection(AnglesToDirection(DegToRad(Azimuth), DegToRad(Elevation)));
  View->InvalidateIfDocument();
}

void VPointDlg::OnApply() {
  if (!View) return;
  if (RealTime) {
    SetDirection(AnglesToDirection(DegToRad(Azimuth), DegToRad(Elevation)));
  } else {
    // Apply reads the vector from the edits, and the angles derived from it move the sliders.
    const Pt d(X, Y, Z);
    double a = 0.0;
    double b = 0.0;
    DirectionToAngles(d, a, b);
    Azimuth = static_cast<float>(RadToDeg(a));
    Elevation = static_cast<float>(RadToDeg(b));
    View->SetViewDirection(d);
  }
  // Truncated: an azimuth of -135.7 puts the slider at -135.
  Horizontal.Position = static_cast<int>(Azimuth);
  Vertical.Position = static_cast<int>(Elevation);
  View->InvalidateIfDocument();
}

void VPointDlg::OnOK() {
  if (!View) return;
  if (!RealTime) OnApply();
  // In real time the sliders have already set the direction. Without a current zoom entry nothing
  // is stored.
  if (Zoom* current = View->GetCurrentZoom()) View->StoreViewIntoZoom(*current);
}
