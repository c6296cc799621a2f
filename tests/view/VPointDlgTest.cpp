// The view-point dialog without its window, linked to its view.
#include <gtest/gtest.h>

#include "PtAssert.h"
#include "ViewFixture.h"

namespace {

class VPointDlgTest : public ViewFixture {
protected:
  void SetUp() override {
    ViewFixture::SetUp();
    AddPoint(Pt(-1.0, 0.0, 0.0));
    AddPoint(Pt(3.0, 2.0, 0.0));
    view.OnViewType(kView3D);
  }
};

}  // namespace

TEST_F(VPointDlgTest, LinkedAndShown) {
  VPointDlg& dlg = view.GetVPointDlg();
  EXPECT_EQ(dlg.View, &view);
  dlg.OnInitDialog();
  dlg.OnShowWindow();
  EXPECT_EQ(dlg.Horizontal.Position, -135);
  EXPECT_EQ(dlg.Vertical.Position, 35);
  EXPECT_EQ(dlg.Horizontal.Min, -180);
  EXPECT_EQ(dlg.Horizontal.Max, 180);
  EXPECT_EQ(dlg.Vertical.Min, -90);
  EXPECT_EQ(dlg.Vertical.Max, 90);
  EXPECT_EQ(dlg.Vertical.LineSize, 1);
  EXPECT_EQ(dlg.Vertical.PageSize, 30);
  EXPECT_EQ(dlg.Vertical.TickFrequency, 30);
  EXPECT_TRUE(dlg.SlidersEnabled());
  EXPECT_FALSE(dlg.EditsEnabled());
}

// In real time each slider turns the view at once and fills the edits, x into x:
// azimuth −135°, elevation 45°: x = −1, y = −tan(−135°) = −1, z = √2 · tan 45° = √2;
// azimuth 0°: x = 1, y = tan 0 = 0, z = 1 · tan 45° = 1.
TEST_F(VPointDlgTest, SlidersInRealTime) {
  VPointDlg& dlg = view.GetVPointDlg();
  const int repaints = window.repaints;
  dlg.OnVScroll(45);
  ExpectNear(view.GetViewDirection(), Pt(-1.0, -1.0, 1.4142135623730951), 1e-9);
  EXPECT_FLOAT_EQ(dlg.X, -1.0f);
  EXPECT_FLOAT_EQ(dlg.Y, -1.0f);
  EXPECT_FLOAT_EQ(dlg.Z, 1.4142135f);
  EXPECT_EQ(window.repaints, repaints + 1);
  dlg.OnHScroll(0);
  ExpectNear(view.GetViewDirection(), Pt(1.0, 0.0, 1.0), 1e-9);
  EXPECT_FLOAT_EQ(dlg.X, 1.0f);
  EXPECT_FLOAT_EQ(dlg.Y, 0.0f);
  EXPECT_EQ(dlg.Horizontal.Position, 0);
}

// Without real time the edits give the direction (0, 1, 1): azimuth 90°, elevation
// atan2(1, 1) = 45°; OK keeps it in the current zoom entry.
TEST_F(VPointDlgTest, TypedDirection) {
  VPointDlg& dlg = view.GetVPointDlg();
  dlg.OnRealTime();
  EXPECT_FALSE(dlg.RealTime);
  EXPECT_FALSE(dlg.SlidersEnabled());
  EXPECT_TRUE(dlg.EditsEnabled());
  dlg.X = 0.0f;
  dlg.Y = 1.0f;
  dlg.Z = 1.0f;
  dlg.OnOK();
  ExpectNear(view.GetViewDirection(), Pt(0.0, 1.0, 1.0), 1e-12);
  EXPECT_NEAR(dlg.Azimuth, 90.0f, 1e-4);
  EXPECT_NEAR(dlg.Elevation, 45.0f, 1e-4);
  EXPECT_EQ(dlg.Horizontal.Position, 90);
  EXPECT_EQ(dlg.Vertical.Position, 45);
  ExpectNear(view.GetCurrentZoom()->Direction, Pt(0.0, 1.0, 1.0), 1e-12);
  EXPECT_EQ(view.GetCurrentZoom()->Type, kView3D);
  // Apply in real time takes the angles: (0, 1, 1) again for 90° and 45°.
  dlg.OnRealTime();
  dlg.X = 5.0f;
  dlg.OnApply();
  EXPECT_FLOAT_EQ(dlg.X, 0.0f);
  EXPECT_NEAR(view.GetViewDirection().z, 1.0, 1e-6);
}

TEST_F(VPointDlgTest, UnlinkedDoesNothing) {
  VPointDlg dlg;
  dlg.OnRealTime();
  dlg.OnHScroll(10);
  dlg.OnApply();
  dlg.OnOK();
  EXPECT_TRUE(dlg.RealTime);
  EXPECT_FLOAT_EQ(dlg.Azimuth, -135.0f);
}
