// The drawing view's drawing pass, its repaint after an update and its printing steps, on a
// recording device and on a cairo picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ViewFixture.h"
#include "cairo/CairoImage.h"
#include "drawing/DrawTxt.h"
#include "drawing/FakeDevice.h"

namespace {

class MONTAKViewDrawTest : public ViewFixture {
protected:
  void SetUp() override {
    ViewFixture::SetUp();
    saved = theApp().View;
  }
  void TearDown() override {
    theApp().View = saved;
    ViewFixture::TearDown();
  }
  ViewSettings saved;
};

int Distance(ColorRef a, ColorRef b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
  return d;
}

// The columns between x0 and x1 that hold a pixel nearer to the colour than to the
// background (a slanted line's pixels are smoothed a little).
int ColumnsDrawn(const CairoImage& image, int x0, int x1, ColorRef colour, ColorRef background) {
  int n = 0;
  for (int x = x0; x < x1; ++x)
    for (int y = 0; y < image.Height(); ++y) {
      const auto p = static_cast<ColorRef>(image.Pixel(x, y));
      if (Distance(p, colour) < Distance(p, background)) {
        ++n;
        break;
      }
    }
  return n;
}

}  // namespace

// On screen: the client area filled with the background, then the objects on visible layers
// in drawing order up to the first empty entry; the device's background colour is the
// setting's meanwhile and its own afterwards; the frame shows scale and times.
TEST_F(MONTAKViewDrawTest, ScreenPass) {
  AddLine(Pt(-1.0, 0.0, 0.0), Pt(3.0, 2.0, 0.0), 0);
  view.OnInitialUpdate();
  constexpr ColorRef kYellow = 0x00FFFF;
  theApp().View.BackGroundColor = kYellow;
  theApp().LastDrawTime = -1.0;

  FakeDevice two;
  two.SetBackgroundColour(0x123456);
  view.OnDraw(two);
  ASSERT_EQ(two.calls.size(), 2u);
  EXPECT_EQ(two.calls[1].op, FakeDevice::Op::Line);
  EXPECT_EQ(two.calls[0].op, FakeDevice::Op::FillRect);
  EXPECT_EQ(two.calls[0].rect, (DeviceRect{0, 0, 1000, 750}));
  EXPECT_EQ(two.calls[0].fillColour, kYellow);
  for (const FakeDevice::Call& c : two.calls) EXPECT_EQ(c.backgroundColour, kYellow);
  EXPECT_EQ(two.GetBackgroundColour(), 0x123456u);
  EXPECT_GE(theApp().LastDrawTime, 0.0);
  EXPECT_EQ(window.scaleShown, 1);
  EXPECT_EQ(window.timesShown, 1);
  EXPECT_EQ(window.waitsBegun, 0);  // 100 objects or fewer

  // A line on a hidden layer is not drawn; an empty object never enters the list.
  AddLine(Pt(1.0, 1.0, 0.0), Pt(2.0, 1.0, 0.0), 0, "CJoints");
  EXPECT_FALSE(doc->AddDrawing(nullptr));
  FakeDevice same;
  view.OnDraw(same);
  EXPECT_EQ(same.calls.size(), two.calls.size());

  // With "CS" the coordinate icon's 22 strokes follow in GCSColor.
  theApp().View.CS = true;
  FakeDevice icon;
  view.OnDraw(icon);
  ASSERT_EQ(icon.calls.size(), two.calls.size() + 22);
  EXPECT_EQ(icon.calls.back().pen.colour, theApp().View.GCSColor);

  // Without a document nothing is drawn.
  view.SetDocument(nullptr);
  FakeDevice none;
  view.OnDraw(none);
  EXPECT_TRUE(none.calls.empty());
}

// The device shows device coordinates less the scroll position: a scrolled view fills the
// part of the drawing it shows.
TEST_F(MONTAKViewDrawTest, ScrolledFill) {
  AddPoint(Pt(0.0, 0.0, 0.0));
  view.OnInitialUpdate();
  view.ScrollTo({30, 40});
  FakeDevice device;
  view.OnDraw(device);
  ASSERT_FALSE(device.calls.empty());
  EXPECT_EQ(device.calls[0].rect, (DeviceRect{30, 40, 1030, 790}));
}

TEST_F(MONTAKViewDrawTest, WaitCursorForLargeDrawings) {
  for (int i = 0; i < 101; ++i) AddPoint(Pt(0.01 * i, 0.0, 0.0));
  view.OnInitialUpdate();
  FakeDevice device;
  view.OnDraw(device);
  EXPECT_EQ(window.waitsBegun, 1);
  EXPECT_EQ(window.waits, 0);  // released again
}

// On paper: the page layout first (frame, title block, footer), no background fill, the
// objects with a white background whatever the screen's; no times shown.
TEST_F(MONTAKViewDrawTest, PrinterPass) {
  AddLine(Pt(-1.0, 0.0, 0.0), Pt(3.0, 2.0, 0.0), 0);
  view.OnInitialUpdate();
  theApp().View.BackGroundColor = 0;
  FakeDevice layout;
  layout.printing = true;
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  doc->Layout.Draw(view, layout, today);
  ASSERT_FALSE(layout.calls.empty());

  FakeDevice paper;
  paper.printing = true;
  ASSERT_TRUE(view.OnPrint(paper, PrintPageInfo{}));
  ASSERT_GT(paper.calls.size(), layout.calls.size());
  for (std::size_t i = 0; i < layout.calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(paper.calls[i].op, layout.calls[i].op);
    EXPECT_EQ(paper.calls[i].points, layout.calls[i].points);
  }
  for (std::size_t i = layout.calls.size(); i < paper.calls.size(); ++i) {
    EXPECT_NE(paper.calls[i].op, FakeDevice::Op::FillRect);
    EXPECT_EQ(paper.calls[i].backgroundColour, 0xFFFFFFu);
  }
  EXPECT_EQ(window.timesShown, 0);
  // Without a document nothing is printed.
  view.SetDocument(nullptr);
  FakeDevice empty;
  empty.printing = true;
  EXPECT_FALSE(view.OnPrint(empty, PrintPageInfo{}));
  EXPECT_TRUE(empty.calls.empty());
}

// The whole pass on a picture of 200 × 150 with one line from (−1, 0) to (3, 2): the extents
// (y widened by 2.5 % of 2 each way) are (−1, −0.05) to (3, 2.05), s = min(200 / 4,
// 150 / 2.1) · 0.9 = 45, the line runs from (10, 120) to (190, 30), about 180 pixels.
TEST_F(MONTAKViewDrawTest, BackgroundAndColoursOnAPicture) {
  struct Row {
    const char* name;
    ColorRef background;
    ColorRef colour;
    ColorRef drawn;
  };
  const Row rows[] = {
      {"black on black drawn white", 0x000000, 0x000000, 0xFFFFFF},
      {"white on white drawn black", 0xFFFFFF, 0xFFFFFF, 0x000000},
      {"red on grey stays red", 0x808080, 0x0000FF, 0x0000FF},
  };
  AddLine(Pt(-1.0, 0.0, 0.0), Pt(3.0, 2.0, 0.0), 0);
  view.SetClientSize(200, 150);
  view.OnInitialUpdate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    theApp().View.BackGroundColor = row.background;
    doc->GetDrawings()[doc->GetDrawings().GetCount() - 1]->Color = row.colour;
    CairoImage image(200, 150);
    view.OnDraw(image.Device());
    EXPECT_EQ(image.Pixel(2, 2), static_cast<int>(row.background));
    EXPECT_EQ(image.Pixel(197, 147), static_cast<int>(row.background));
    // Every column along the line, none beyond its ends.
    EXPECT_EQ(ColumnsDrawn(image, 11, 189, row.drawn, row.background), 178);
    EXPECT_EQ(ColumnsDrawn(image, 0, 9, row.drawn, row.background), 0);
    EXPECT_EQ(ColumnsDrawn(image, 192, 200, row.drawn, row.background), 0);
  }
}

// A drawing that grows after Zoom All is fitted again by the next update while the view
// shows it whole; magnified, the view keeps its scale.
TEST_F(MONTAKViewDrawTest, AGrownDrawingStaysWhole) {
  AddPoint(Pt(0.0, 0.0, 0.0));
  DrawPoint* far = AddPoint(Pt(2.0, 1.0, 0.0));
  view.OnInitialUpdate();
  const double whole = view.GetTransform().Get(0, 0);
  far->SetPoint(Pt(8.0, 1.0, 0.0));
  view.OnUpdate(nullptr);
  const double grown = view.GetTransform().Get(0, 0);
  EXPECT_LT(grown, whole);
  const DevicePoint p = view.WorldToScreen(Pt(8.0, 1.0, 0.0));
  EXPECT_TRUE(p.x >= 0 && p.x <= 1000 && p.y >= 0 && p.y <= 750) << p.x << ", " << p.y;
  view.GetCurrentZoom()->SetScale(2.0);
  view.UpdateTransform(false);
  const double magnified = view.GetTransform().Get(0, 0);
  far->SetPoint(Pt(20.0, 1.0, 0.0));
  view.OnUpdate(nullptr);
  EXPECT_EQ(view.GetTransform().Get(0, 0), magnified);
}

// A text that grows after Zoom All without an update reaching the view (a verification
// that fails now: "… ✘ not fulfilled!") is fitted again by the next paint while the view
// shows the drawing whole: the text's far end is in the window. Magnified, the view keeps
// its scale at the paint.
TEST_F(MONTAKViewDrawTest, APaintFitsAGrownTextIntoTheWholeView) {
  AddPoint(Pt(0.0, 0.0, 0.0));
  auto text = std::make_unique<DrawTxt>();
  text->Doc = doc.get();
  text->SetLayer("Montak");
  text->At = Pt(0.5, 0.2, 0.0);
  text->SetText("my.Ed / my.Rd = 0.50");
  DrawTxt* grows = text.get();
  doc->AddDrawing(std::move(text));
  view.OnInitialUpdate();
  FakeDevice screen;
  view.OnDraw(screen);
  const auto inWindow = [&] {
    const DevicePoint end = view.WorldToScreen(grows->GetMaxPoint(&view));
    return end.x >= 0 && end.x <= 1000 && end.y >= 0 && end.y <= 750;
  };
  ASSERT_TRUE(inWindow());
  grows->SetText("my.Ed / my.Rd = 1.36 > 1.0 \u2718 not fulfilled! (the moment of the joint exceeds its resistance)");
  ASSERT_FALSE(inWindow());
  view.OnDraw(screen);
  EXPECT_TRUE(inWindow());
  view.GetCurrentZoom()->SetScale(2.0);
  view.UpdateTransform(false);
  const double magnified = view.GetTransform().Get(0, 0);
  grows->SetText("my.Ed / my.Rd = 0.50");
  view.OnDraw(screen);
  EXPECT_EQ(view.GetTransform().Get(0, 0), magnified);
}

// After an update: the whole view without a hint, the region of a drawn point with it
// (the point (3, 2) at (950, 150) on the plan view of the two points), nothing for an
// object without a region.
TEST_F(MONTAKViewDrawTest, RepaintAfterAnUpdate) {
  AddPoint(Pt(-1.0, 0.0, 0.0));
  DrawPoint* point = AddPoint(Pt(3.0, 2.0, 0.0));
  view.OnInitialUpdate();
  FakeDevice screen;
  view.OnDraw(screen);
  view.OnUpdate(nullptr);
  EXPECT_EQ(window.repaints, 1);
  view.OnUpdate(point);
  ASSERT_EQ(window.regions.size(), 1u);
  EXPECT_TRUE(window.regions[0].Contains({950, 150}));
  EXPECT_FALSE(window.regions[0].Contains({50, 600}));
  DrawObj bare;
  view.OnUpdate(&bare);
  EXPECT_EQ(window.repaints, 1);
  EXPECT_EQ(window.regions.size(), 1u);
  // Without a document the view repaints nothing of its own accord.
  view.InvalidateIfDocument();
  EXPECT_EQ(window.repaints, 2);
  // Redraw asks the document to repaint all its views.
  const int documentRepaints = host.repaints;
  view.OnRedraw();
  EXPECT_EQ(host.repaints, documentRepaints + 1);
  view.SetDocument(nullptr);
  view.InvalidateIfDocument();
  EXPECT_EQ(window.repaints, 2);
}

// The printing steps: Zoom All and the frame's printing flag before the page, the print
// transform for the page, and afterwards the screen again, Zoom Next returning to the
// entry printing made.
TEST_F(MONTAKViewDrawTest, PrintingSteps) {
  AddPoint(Pt(-1.0, 0.0, 0.0));
  AddPoint(Pt(3.0, 2.0, 0.0));
  view.OnInitialUpdate();
  view.OnZoomEnlarge();
  const double enlarged = view.GetTransform().Get(0, 0);
  ASSERT_EQ(view.GetZoomList().GetCount(), 2);

  view.OnBeginPrinting();
  EXPECT_TRUE(window.printing);
  EXPECT_EQ(view.GetZoomList().GetCount(), 3);
  EXPECT_EQ(view.GetCurrentZoom()->Factor, 1.0);
  FakeDevice paper;
  paper.printing = true;
  ASSERT_TRUE(view.OnPrint(paper, PrintPageInfo{{0, 0, 2480, 3508}}));
  // 1 : 10 at 300 dpi: 11811.02 / 10 device units per model metre.
  EXPECT_DOUBLE_EQ(view.GetTransform().Get(0, 0), PageLayout::kPixelsPerMetre300Dpi / 10.0);
  view.OnEndPrinting();
  EXPECT_FALSE(window.printing);
  EXPECT_EQ(view.GetZoomList().GetIndex(), 1);
  EXPECT_EQ(view.GetTransform().Get(0, 0), enlarged);
  view.OnZoomNext();
  EXPECT_EQ(view.GetZoomList().GetIndex(), 2);
  EXPECT_EQ(view.GetCurrentZoom()->Factor, 1.0);
}
