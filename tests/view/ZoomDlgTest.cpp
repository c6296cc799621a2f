// The zoom-to-scale dialog without its window, on the plan view of the points (−1, 0) and
// (3, 2) on 1000 × 750 (225 device units per metre at factor 1, see MONTAKViewTest) on a
// screen of 8437.5 pixels per metre: 8437.5 / 225 = 1 : 37.5.
#include <gtest/gtest.h>

#include "ViewFixture.h"

namespace {

class ZoomDlgTest : public ViewFixture {
protected:
  void SetUp() override {
    ViewFixture::SetUp();
    AddPoint(Pt(-1.0, 0.0, 0.0));
    AddPoint(Pt(3.0, 2.0, 0.0));
    view.SetScreenMetrics(ScreenMetrics{8437.5, 96, 96});
    view.OnInitialUpdate();
  }
};

}  // namespace

// Opening on 1 : 37.5: the edit shows 37.5, u = 37 / 10 = 3, the slider runs from 3 to
// 300 with steps of 3 and 30 and stands at 37; a copy of the current entry is added. Typing
// 75 halves the new entry's factor (37.5 / 75 · 1), so the view shows 1 : 75, and the
// entry opened on keeps its factor; the slider follows to 75.
TEST_F(ZoomDlgTest, OpenAndType) {
  view.OnZoomToScale();
  ZoomDlg& dlg = view.GetZoomDlg();
  EXPECT_EQ(dlg.View, &view);
  EXPECT_FLOAT_EQ(dlg.EnteredScale, 37.5f);
  EXPECT_FLOAT_EQ(dlg.RememberedScale, 37.5f);
  EXPECT_EQ(dlg.SliderPosition, 37);
  EXPECT_EQ(dlg.SliderMin, 3);
  EXPECT_EQ(dlg.SliderMax, 300);
  EXPECT_EQ(dlg.LineSize, 3);
  EXPECT_EQ(dlg.PageSize, 30);
  EXPECT_EQ(dlg.TickFrequency, 30);
  ASSERT_EQ(view.GetZoomList().GetCount(), 2);
  EXPECT_EQ(view.GetZoomList().GetIndex(), 1);

  EXPECT_TRUE(dlg.OnEditKillFocus(75.0f));
  EXPECT_FLOAT_EQ(dlg.Factor, 0.5f);
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 0.5);
  EXPECT_DOUBLE_EQ(view.GetZoomList()[0].Factor, 1.0);
  EXPECT_NEAR(view.GetDisplayScale(), 75.0, 1e-9);
  EXPECT_EQ(dlg.SliderPosition, 75);
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{0, 0}));  // factor 1 or less: no scroll
  EXPECT_GE(window.repaints, 1);

  // The slider at 150: 37.5 / 150 = 0.25.
  dlg.OnSlider(150);
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 0.25);
}

// 0.5 is refused and changes nothing; 1 is accepted: factor 37.5, and the view scrolls to
// the middle of the magnified drawing: extent trunc(1000 · 37.5) × trunc(750 · 37.5) =
// 37500 × 28125, scroll (18750 − 500, 14062 − 375) = (18250, 13687).
TEST_F(ZoomDlgTest, RangeAndScroll) {
  view.OnZoomToScale();
  ZoomDlg& dlg = view.GetZoomDlg();
  EXPECT_FALSE(dlg.OnEditKillFocus(0.5f));
  EXPECT_FALSE(dlg.OnOK(0.0f));
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 1.0);
  EXPECT_TRUE(dlg.OnOK(1.0f));
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 37.5);
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{18250, 13687}));
  EXPECT_EQ(view.GetCurrentZoom()->ScrollX, 18250);
  EXPECT_EQ(dlg.SliderPosition, 37);  // 1 lies below the slider's range: it stays
  EXPECT_NEAR(view.GetDisplayScale(), 1.0, 1e-6);
}

// Opened on the first entry while later entries exist (after Enlarge and Zoom Previous): the
// dialog scales the entry shown, and the entry after it is the copy the dialog changes.
TEST_F(ZoomDlgTest, OpenedOnTheFirstEntry) {
  view.OnZoomEnlarge();
  view.OnZoomPrevious();
  ASSERT_EQ(view.GetZoomList().GetIndex(), 0);
  view.OnZoomToScale();
  ASSERT_EQ(view.GetZoomList().GetCount(), 2);
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 1.0);
  EXPECT_TRUE(view.GetZoomDlg().OnEditKillFocus(75.0f));
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 0.5);
  EXPECT_NEAR(view.GetDisplayScale(), 75.0, 1e-9);
}

TEST_F(ZoomDlgTest, WithoutAView) {
  ZoomDlg dlg;
  dlg.OnShow();
  dlg.Apply();
  EXPECT_TRUE(dlg.OnEditKillFocus(20.0f));  // accepted by the edit, applied to nothing
  EXPECT_FLOAT_EQ(dlg.Factor, 1.0f);
  // A view without a zoom entry: Zoom to Scale does nothing.
  CMONTAKView fresh;
  fresh.OnZoomToScale();
  EXPECT_EQ(fresh.GetZoomDlg().View, nullptr);
  EXPECT_EQ(fresh.GetZoomList().GetCount(), 0);
}
