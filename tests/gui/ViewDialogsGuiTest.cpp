// The windows of the drawing view's zoom-to-scale dialog (148, shown by Zoom to Scale 22887)
// and view-point dialog (136, shown by no command), driven through their controls' events.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "view/MONTAKView.h"
#include "input/PageNumbers.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/ViewDialogs.h"
#include "GuiTesting.h"

namespace {

class ViewDialogsGui : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = NewEnglishClassicFrame();
    ASSERT_TRUE(frame_);
    child_ = frame_->GetActiveChildFrame();
    ASSERT_NE(child_, nullptr);
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    Settle();
    ResetApp();
  }
  DrawingWindow& Drawing() { return *child_->GetDrawingWindow(); }
  CMONTAKView& View() { return Drawing().GetView(); }
  // The command as the view's menus and toolbars send it to the document window.
  void ViewCommand(int command) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(child_);
    child_->GetEventHandler()->ProcessEvent(event);
    Settle();
  }
  static void Slide(wxSlider& slider, int position) {
    slider.SetValue(position);
    wxCommandEvent moved(wxEVT_SLIDER, slider.GetId());
    moved.SetEventObject(&slider);
    slider.GetEventHandler()->ProcessEvent(moved);
    Settle();
  }
  static std::string Text(wxWindow& dialog, int id) { return Edit(dialog, id).GetValue().utf8_string(); }

  MessageRecorder messages_;
  wxWeakRef<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

}  // namespace

TEST_F(ViewDialogsGui, ZoomToScaleShowsItsDialogAndATypedScaleHalvesTheFactor) {
  const double shown = View().GetDisplayScale();
  const double factor = View().GetCurrentZoom()->Factor;
  ViewCommand(CMONTAKView::kZoomToScale);
  ZoomDlgWindow* dialog = Drawing().GetZoomDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->GetTitle(), "Zoom to Scale");
  SaveWindowPicture(*dialog, "zoom-to-scale.png");
  // The edit shows the display scale; the slider runs from trunc(N) / 10 (at least 1) to 100
  // times that and stands at trunc(N).
  EXPECT_EQ(Text(*dialog, ZoomDlgWindow::kEdit), FormatPageNumber(static_cast<float>(shown)));
  auto& slider = *static_cast<wxSlider*>(dialog->FindWindow(ZoomDlgWindow::kSlider));
  const int u = std::max(1, static_cast<int>(static_cast<float>(shown)) / 10);
  EXPECT_EQ(slider.GetMin(), u);
  EXPECT_EQ(slider.GetMax(), 100 * u);
  EXPECT_EQ(slider.GetValue(), static_cast<int>(static_cast<float>(shown)));

  // A scale below 1 is refused with the framework's range message; nothing changes and OK
  // leaves the dialog open.
  Edit(*dialog, ZoomDlgWindow::kEdit).ChangeValue("0.5");
  Press(*dialog, wxID_OK);
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(messages_.warnings.size(), 1u);
  EXPECT_EQ(messages_.warnings[0], "Enter a number between 1 and 3.40282e+38.");
  EXPECT_DOUBLE_EQ(View().GetCurrentZoom()->Factor, factor);

  // Twice the scale: the new entry's factor is remembered / entered = N / 2N = 0.5 times the
  // factor of the entry the dialog was opened on; OK closes the dialog.
  Edit(*dialog, ZoomDlgWindow::kEdit).ChangeValue(wxString::FromUTF8(FormatPageNumber(2 * static_cast<float>(shown))));
  Press(*dialog, wxID_OK);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_NEAR(View().GetCurrentZoom()->Factor, factor / 2, factor * 1e-5);  // the typed text has six digits
  EXPECT_EQ(messages_.warnings.size(), 1u);

  // The slider applies at once: position p gives remembered / p times the base factor.
  ViewCommand(CMONTAKView::kZoomToScale);
  EXPECT_EQ(Drawing().GetZoomDialog(), dialog);  // the view's one dialog, shown again
  EXPECT_TRUE(dialog->IsShown());
  const float remembered = View().GetZoomDlg().RememberedScale;
  const double base = View().GetZoomList()[View().GetZoomList().GetIndex() - 1].Factor;
  Slide(slider, slider.GetMax());
  EXPECT_NEAR(View().GetCurrentZoom()->Factor, remembered / slider.GetMax() * base, base * 1e-5);
  EXPECT_EQ(Text(*dialog, ZoomDlgWindow::kEdit), FormatPageNumber(slider.GetMax()));
}

TEST_F(ViewDialogsGui, ViewPointDialogSetsTheDirectionFromAnglesOrFromTheEdits) {
  auto* dialog = new VPointDlgWindow(&Drawing(), View());
  dialog->Show();
  Settle();
  EXPECT_EQ(dialog->GetTitle(), "Viewpoint");
  SaveWindowPicture(*dialog, "view-point.png");
  auto& horizontal = *static_cast<wxSlider*>(dialog->FindWindow(VPointDlgWindow::kHorizontal));
  auto& vertical = *static_cast<wxSlider*>(dialog->FindWindow(VPointDlgWindow::kVertical));
  auto& realTime = *static_cast<wxCheckBox*>(dialog->FindWindow(VPointDlgWindow::kRealTime));
  // Azimuth −135°, elevation 35° on sliders of −180 … 180 and −90 … 90; in real time the
  // sliders act and the edits and Apply wait.
  EXPECT_EQ(horizontal.GetMin(), -180);
  EXPECT_EQ(horizontal.GetMax(), 180);
  EXPECT_EQ(horizontal.GetValue(), -135);
  EXPECT_EQ(vertical.GetMin(), -90);
  EXPECT_EQ(vertical.GetMax(), 90);
  EXPECT_EQ(vertical.GetValue(), 35);
  EXPECT_TRUE(realTime.GetValue());
  EXPECT_TRUE(horizontal.IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(VPointDlgWindow::kEditX)->IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(VPointDlgWindow::kApply)->IsEnabled());

  // Azimuth 0° and elevation 45°: x = 1, y = tan 0° = 0, z = √(x² + y²) · tan 45° = 1.
  Slide(horizontal, 0);
  Slide(vertical, 45);
  EXPECT_EQ(Text(*dialog, VPointDlgWindow::kEditX), "1");
  EXPECT_EQ(Text(*dialog, VPointDlgWindow::kEditY), "0");
  EXPECT_EQ(Text(*dialog, VPointDlgWindow::kEditZ), "1");
  const Pt d = View().GetViewDirection();
  EXPECT_NEAR(d.y, 0.0, 1e-6);
  EXPECT_NEAR(d.z / d.x, 1.0, 1e-6);

  // Without real time the typed direction (0, 1, 0) is applied: straight along y is an
  // azimuth of 90° at an elevation of 0°, and the sliders follow.
  realTime.SetValue(false);
  wxCommandEvent toggled(wxEVT_CHECKBOX, VPointDlgWindow::kRealTime);
  toggled.SetEventObject(&realTime);
  realTime.GetEventHandler()->ProcessEvent(toggled);
  EXPECT_TRUE(dialog->FindWindow(VPointDlgWindow::kEditX)->IsEnabled());
  EXPECT_FALSE(horizontal.IsEnabled());
  Edit(*dialog, VPointDlgWindow::kEditX).ChangeValue("0");
  Edit(*dialog, VPointDlgWindow::kEditY).ChangeValue("1");
  Edit(*dialog, VPointDlgWindow::kEditZ).ChangeValue("0");
  Press(*dialog, VPointDlgWindow::kApply);
  EXPECT_EQ(horizontal.GetValue(), 90);
  EXPECT_EQ(vertical.GetValue(), 0);
  const Pt typed = View().GetViewDirection();
  EXPECT_NEAR(typed.x, 0.0, 1e-6);
  EXPECT_NEAR(typed.z, 0.0, 1e-6);
  EXPECT_GT(typed.y, 0.0);

  // A text that is no number: the message, and the view keeps its direction.
  Edit(*dialog, VPointDlgWindow::kEditZ).ChangeValue("up");
  Press(*dialog, VPointDlgWindow::kApply);
  EXPECT_EQ(messages_.warnings, (std::vector<std::string>{"Enter a number."}));
  EXPECT_NEAR(View().GetViewDirection().z, 0.0, 1e-6);
  Edit(*dialog, VPointDlgWindow::kEditZ).ChangeValue("0");
  Press(*dialog, wxID_OK);
  EXPECT_FALSE(dialog->IsShown());
  dialog->Destroy();
  Settle();
}

TEST_F(ViewDialogsGui, GermanTitles) {
  UseLanguage(kLanguageGerman);
  auto* zoom = new ZoomDlgWindow(&Drawing(), View());
  auto* point = new VPointDlgWindow(&Drawing(), View());
  EXPECT_EQ(zoom->GetTitle().utf8_string(), "Zoom im Ma\xC3\x9F" "stab");
  EXPECT_EQ(point->GetTitle().utf8_string(), "Ansichtspunkt");
  zoom->Destroy();
  point->Destroy();
  Settle();
}
