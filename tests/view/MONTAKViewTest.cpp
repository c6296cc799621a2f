// The drawing view without its window: projection, scale, zoom commands and its [VIEWS]
// record, on a document whose drawing is two points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "DocumentFixture.h"
#include "PtAssert.h"
#include "base/TextFile.h"
#include "view/MONTAKView.h"
#include "drawing/DrawPoint.h"
#include "drawing/FakeDevice.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"

namespace {

class MONTAKViewTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    doc = std::make_unique<CMONTAKDoc>(&host);
    // Only the two points count for the extents.
    doc->Layers[0].Active = false;
    for (Layer& layer : doc->Layers)
      if (layer.Name == "CJoints") layer.Active = false;
    AddPoint(Pt(-1.0, 0.0, 0.0));
    AddPoint(Pt(3.0, 2.0, 0.0));
    view.SetDocument(doc.get());
    view.SetClientSize(1000, 750);
  }
  void AddPoint(const Pt& p) {
    auto point = std::make_unique<DrawPoint>();
    point->Doc = doc.get();
    point->SetLayer("Montak");
    point->SetPoint(p);
    doc->AddDrawing(std::move(point));
  }

  std::unique_ptr<CMONTAKDoc> doc;
  CMONTAKView view;
};

}  // namespace

// Plan view of the points (−1, 0) and (3, 2) on 1000 × 750: the extents (y widened by 2.5 %
// of the height 2 each way) are (−1, −0.05) to (3, 2.05), centre (1, 1); dx = 4, dy = 2.1;
// s = min(1000 / 4 · 0.9, 750 / 2.1 · 0.9) = min(225, 321.4) = 225;
// tx = 500 − 225 · 1 = 275, ty = 375 + 225 · 1 = 600.
TEST_F(MONTAKViewTest, PlanProjection) {
  view.OnInitialUpdate();
  EXPECT_EQ(doc->DrawingViewCount, 1);
  ASSERT_NE(view.GetCurrentZoom(), nullptr);
  EXPECT_EQ(view.GetTransform().Get(0, 0), 225.0);
  EXPECT_EQ(view.GetTransform().Get(1, 1), -225.0);
  struct Row {
    const char* name;
    Pt p;
    DevicePoint device;
  };
  const Row rows[] = {
      {"origin on (trunc tx, trunc ty)", Pt(0, 0, 0), {275, 600}},
      // 3 · 225 + 275 = 950, −2 · 225 + 600 = 150.
      {"upper corner", Pt(3, 2, 5), {950, 150}},
      // trunc(225.225) + 275 = 500, trunc(−112.5) + 600 = −112 + 600 = 488.
      {"each product truncated toward zero", Pt(1.001, 0.5, 0), {500, 488}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(view.WorldToScreen(row.p), row.device);
  }
  // Back from the device: (950 − 275) / 225 = 3, (150 − 600) / −225 = 2, z = 0.
  ExpectNear(view.ScreenToWorld(950, 150), Pt(3, 2, 0), 1e-12);
  // The pan offset moves every device point and is taken off again.
  view.GetCurrentZoom()->SetOffset(10, -5);
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{285, 595}));
  ExpectNear(view.ScreenToWorld(960, 145), Pt(3, 2, 0), 1e-12);
  view.OnDestroy();
  view.OnDestroy();
  EXPECT_EQ(doc->DrawingViewCount, 0);
}

TEST_F(MONTAKViewTest, ProjectionOfEachViewType) {
  struct Row {
    const char* name;
    int type;
    Pt uv;
  };
  // The point (1, 2, 3); isometric: (0.866025403 · (1 − 2), 0.5 · 1 + 0.5 · 2 + 3).
  const Row rows[] = {
      {"XZ", kViewXZ, Pt(1, 3, 0)},
      {"YZ", kViewYZ, Pt(2, 3, 0)},
      {"plan", kViewPlan, Pt(1, 2, 0)},
      {"isometric", kViewIsometric, Pt(-0.866025403, 4.5, 0)},
      {"paper-scale measure", 0, Pt(1, 3, 0)},
      {"unknown", 6, Pt(0, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.SetViewType(row.type);
    ExpectNear(view.ProjectPoint(Pt(1, 2, 3)), row.uv, 1e-12);
  }
  // 3-D from above, direction (0, 0, 1): azimuth 0, elevation π/2; the plan turned by 180°.
  view.SetViewType(kView3D);
  view.SetViewDirection(Pt(0, 0, 1));
  ExpectNear(view.ProjectPoint(Pt(1, 2, 3)), Pt(-1, -2, 0), 1e-12);
}

// XZ: the points project to (−1, 0) and (3, 0): no height, so dy = max(0.25, 0) − 0 = 0.25,
// below 0.5: 0.5; s = min(225, 750 / 0.5 · 0.9 = 1350) = 225; centre (1, 0):
// tx = 275, ty = 375.
TEST_F(MONTAKViewTest, ElevationsAndTheirInverse) {
  view.OnViewType(kViewXZ);
  EXPECT_EQ(view.WorldToScreen(Pt(3, 7, 2)), (DevicePoint{950, -75}));
  ExpectNear(view.ScreenToWorld(950, -75), Pt(3, 0, 2), 1e-12);
  view.OnViewType(kViewYZ);  // (0, 0) and (2, 0): dx = 2, s = min(450, 1350), centre (1, 0)
  EXPECT_EQ(view.GetTransform().Get(0, 0), 450.0);
  const DevicePoint d = view.WorldToScreen(Pt(5, 1.5, -0.5));
  ExpectNear(view.ScreenToWorld(d.x, d.y), Pt(0, 1.5, -0.5), 2.0 / 450);
}

TEST_F(MONTAKViewTest, SmallDrawingsGetAFiniteScale) {
  // One point at (0.1, 0.1): both sides count 0.5 m; s = min(1000 / 0.5, 750 / 0.5) · 0.9 = 1350.
  // A document made to be read has no drawing yet.
  auto empty = std::make_unique<CMONTAKDoc>(&host, CMONTAKDoc::Start::kToBeRead);
  view.SetDocument(empty.get());
  doc = std::move(empty);
  AddPoint(Pt(0.1, 0.1, 0));
  view.OnZoomAll();
  EXPECT_EQ(view.GetTransform().Get(0, 0), 1350.0);
}

TEST_F(MONTAKViewTest, FactorScalesAboutTheCentre) {
  view.OnZoomAll();
  struct Row {
    const char* name;
    double factor;
    double s;
    DevicePoint centre;
    DeviceSize extent;
  };
  const Row rows[] = {
      // s = 112.5, t' = 1: tx = 500 − 112.5 = 387.5, ty = 375 + 112.5 = 487.5;
      // the centre (1, 1): 112 + 387 = 499, −112 + 487 = 375.
      {"half", 0.5, 112.5, {499, 375}, {500, 375}},
      // s = 450, t' = 2: tx = 1000 − 450 = 550, ty = 750 + 450 = 1200: the middle of 2000 × 1500.
      {"double", 2.0, 450.0, {1000, 750}, {2000, 1500}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.GetCurrentZoom()->SetScale(row.factor);
    view.UpdateTransform(false);
    EXPECT_EQ(view.GetTransform().Get(0, 0), row.s);
    EXPECT_EQ(view.WorldToScreen(Pt(1, 1, 0)), row.centre);
    EXPECT_EQ(view.GetScrollExtent(), row.extent);
  }
}

// A window resized while it shows the drawing whole keeps no scroll range of its older size:
// the zoom takes the new client size, to which the drawing is fitted. A magnified view keeps
// the range of the size it was magnified at.
TEST_F(MONTAKViewTest, AViewResizedWhileItShowsTheWholeDrawingKeepsNoOlderScrollRange) {
  view.OnZoomAll();  // at 1000 × 750
  view.SetClientSize(728, 569);
  view.UpdateTransform(false);
  EXPECT_EQ(view.GetScrollExtent(), (DeviceSize{728, 569}));
  view.GetCurrentZoom()->SetScale(2.0);
  view.UpdateTransform(false);
  EXPECT_EQ(view.GetScrollExtent(), (DeviceSize{1456, 1138}));
  view.SetClientSize(600, 400);
  view.UpdateTransform(false);
  EXPECT_EQ(view.GetScrollExtent(), (DeviceSize{1456, 1138}));
}

TEST_F(MONTAKViewTest, ScalesAndDpi) {
  view.OnZoomAll();
  EXPECT_EQ(view.GetDisplayScale(), 1.0);  // no screen measured
  view.SetScreenMetrics(ScreenMetrics{4500.0, 144, 120});
  // 4500 pixels per metre over 225 device units per model metre: 1 : 20.
  EXPECT_DOUBLE_EQ(view.GetDisplayScale(), 20.0);
  EXPECT_EQ(theApp().DpiFactorX, 1.5);
  EXPECT_EQ(theApp().DpiFactorY, 1.25);
  // On screen, |X(2) − X(1)| = |725 − 500| = 225 units per metre, times N = 10; likewise
  // |Y(z = 2) − Y(z = 1)| = |150 − 375|.
  FakeDevice screen;
  EXPECT_EQ(view.GetPaperScaleX(screen), 2250.0);
  EXPECT_EQ(view.GetPaperScaleY(screen), 2250.0);
  // A printer at 600 dpi: 100000 · 600 / 2540 = 23622.05, rounded.
  FakeDevice printer;
  printer.printing = true;
  printer.caps.logPixelsX = 600;
  printer.caps.logPixelsY = 600;
  EXPECT_EQ(view.GetPaperScaleX(printer), 23622.0);
  view.SetDocument(nullptr);
  EXPECT_EQ(view.GetPaperScaleY(printer), 0.0);
}

TEST_F(MONTAKViewTest, ImageMagnification) {
  view.OnZoomAll();
  // ×4 about scroll (0, 0): (275, 600) becomes (1100, 2400); less a bitmap origin (5, 10) first.
  view.SetImageMagnify(4);
  EXPECT_TRUE(view.IsRenderingImage());
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{1100, 2400}));
  view.SetBitmapOrigin(DevicePoint{5, 10});
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{1080, 2360}));
}

// Enlarge from Zoom All on 1000 × 750: W = (50, 37, 950, 712), factor 0.95 / 0.9 = 1.0555556,
// scroll (27, 20) (see the zoom entry's tests), and it is set; the offset (100, −37) is
// rescaled with e = 1000, n = 1055: (105, −39.035 → −39).
TEST_F(MONTAKViewTest, EnlargeAndShrink) {
  view.OnZoomAll();
  view.GetCurrentZoom()->SetOffset(100, -37);
  view.OnZoomEnlarge();
  ASSERT_EQ(view.GetZoomList().GetCount(), 2);
  const Zoom& enlarged = *view.GetCurrentZoom();
  EXPECT_NEAR(enlarged.Factor, 1.0555556, 1e-7);
  EXPECT_EQ(enlarged.OffsetX, 105);
  EXPECT_EQ(enlarged.OffsetY, -39);
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{27, 20}));
  EXPECT_EQ(view.GetScrollExtent(), (DeviceSize{1055, 791}));
  // The entry zoomed from keeps the window and the scroll position it was left with.
  EXPECT_EQ(view.GetPreviousZoom()->Window, (DeviceRect{50, 37, 950, 712}));

  // Shrink from factor 1: W = (−25, −18, 1025, 768), factor 0.904762; the scroll stays.
  view.OnZoomPrevious();
  view.ScrollTo({0, 0});
  view.OnMouseWheel(-120);
  EXPECT_NEAR(view.GetCurrentZoom()->Factor, 0.904762, 1e-6);
  EXPECT_EQ(view.GetZoomList().GetCount(), 2);  // the enlarged entry was dropped
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{0, 0}));
  view.OnMouseWheel(120);
  EXPECT_NEAR(view.GetCurrentZoom()->Factor, 0.904762 * 0.95 / 0.9, 1e-5);
}

TEST_F(MONTAKViewTest, ZoomWindowOfNoSizeIsIgnored) {
  view.OnZoomAll();
  EXPECT_FALSE(view.ZoomIntoWindow({400, 300, 400, 300}, true));
  EXPECT_EQ(view.GetZoomList().GetCount(), 1);
  EXPECT_EQ(view.GetCurrentZoom()->Window, (DeviceRect{0, 0, 1, 1}));
  // A window of one device line still zooms: 750 · 1 / 100 · 0.95 = 7.125.
  EXPECT_TRUE(view.ZoomIntoWindow({400, 300, 400, 400}, true));
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 7.125);
  // Without a current entry nothing happens.
  CMONTAKView fresh;
  EXPECT_FALSE(fresh.ZoomIntoWindow({0, 0, 100, 100}, true));
}

TEST_F(MONTAKViewTest, PreviousAndNextReapplyTheirEntry) {
  view.OnZoomAll();
  view.OnViewType(kViewXZ);
  view.OnZoomEnlarge();
  EXPECT_EQ(view.GetZoomList().GetCount(), 3);
  view.OnZoomPrevious();
  view.OnZoomPrevious();
  view.OnZoomPrevious();  // stays at 0 and reapplies the plan entry
  EXPECT_EQ(view.GetZoomList().GetIndex(), 0);
  EXPECT_EQ(view.GetViewType(), kViewPlan);
  EXPECT_EQ(view.GetTransform().Get(0, 0), 225.0);
  view.OnZoomNext();
  EXPECT_EQ(view.GetViewType(), kViewXZ);
  view.OnZoomNext();
  view.OnZoomNext();  // the last entry again
  EXPECT_EQ(view.GetZoomList().GetIndex(), 2);
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{27, 20}));
}

// The [VIEWS] record of a maximised frame at (10, 20)–(810, 620) after Zoom All, as the
// document file holds it.
TEST_F(MONTAKViewTest, ViewStateRecord) {
  const ViewFrameState frame{{10, 20, 810, 620}, true, false};
  TextWriter none;
  view.WriteViewState(none, frame);
  EXPECT_EQ(none.Text(), "20  620  10  810  1  0  ");  // no zoom entry yet

  view.OnZoomAll();
  TextWriter out;
  view.WriteViewState(out, frame);
  const std::string line =
      "20  620  10  810  1  0  0 0  1 1  1000 750  0 0 3  -1.000000 -1.000000 1.000000 1.000000 0 0";
  EXPECT_EQ(out.Text(), line);
  // The document writes the same line from the record it is given.
  const ImportView record = view.GetViewRecord(frame);
  TextWriter kept;
  record.WriteText(kept);
  EXPECT_EQ(kept.Text(), line);
  EXPECT_NE(doc->BuildDocText(&record).find("\r\n1\r\n" + line + "\r\n"), std::string::npos);
}

// Back from the device in the isometric and 3-D views: the point on the plane z = 0 (the
// plane facing the viewer), within the device units the truncation loses (two each way
// at s = 225 and fewer than 225 after the isometric inverse's factors).
TEST_F(MONTAKViewTest, IsometricAnd3DInverse) {
  view.OnViewType(kViewIsometric);
  const DevicePoint iso = view.WorldToScreen(Pt(1, 2, 0));
  ExpectNear(view.ScreenToWorld(iso.x, iso.y), Pt(1, 2, 0), 4.0 / view.GetTransform().Get(0, 0));
  view.SetViewDirection(Pt(0, 0, 1));
  view.OnViewType(kView3D);  // (1, 2, 0) is seen at (−1, −2); the points at (1, 0), (−3, −2): s = 225
  EXPECT_NEAR(view.GetTransform().Get(0, 0), 225.0, 1e-9);
  const DevicePoint top = view.WorldToScreen(Pt(1, 2, 0));
  ExpectNear(view.ScreenToWorld(top.x, top.y), Pt(1, 2, 0), 2.0 / 225);
}

// From the default direction (−1, −1, 1): azimuth atan2(−1, −1) = −3π/4, elevation
// atan(1 / √2) = 35.26°; each step changes one angle by π/16 or π/128.
TEST_F(MONTAKViewTest, ViewPointSteps) {
  const double a = std::atan2(-1.0, -1.0);
  const double b = std::atan(1.0 / std::sqrt(2.0));
  const double big = 0.19634954084935624;
  const double small = 0.02454369260616953;
  struct Row {
    const char* name;
    int command;
    double azimuth, elevation;
  };
  const Row rows[] = {
      {"left left", CMONTAKView::kViewLeftLeft, a + big, b},
      {"right right", CMONTAKView::kViewRightRight, a - big, b},
      {"up up", CMONTAKView::kViewUpUp, a, b + big},
      {"down down", CMONTAKView::kViewDownDown, a, b - big},
      {"left", CMONTAKView::kViewLeft, a + small, b},
      {"right", CMONTAKView::kViewRight, a - small, b},
      {"up", CMONTAKView::kViewUp, a, b + small},
      {"down", CMONTAKView::kViewDown, a, b - small},
  };
  view.OnZoomAll();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.SetViewType(kView3D);
    view.SetViewDirection(Pt(-1, -1, 1));
    ASSERT_TRUE(view.OnViewPointStep(row.command));
    double azimuth = 0.0;
    double elevation = 0.0;
    DirectionToAngles(view.GetViewDirection(), azimuth, elevation);
    EXPECT_NEAR(azimuth, row.azimuth, 1e-12);
    EXPECT_NEAR(elevation, row.elevation, 1e-12);
    ExpectNear(view.GetCurrentZoom()->Direction, view.GetViewDirection());
  }
  // Up to the top is held there; from the top no step up is taken.
  view.SetViewDirection(AnglesToDirection(a, 1.5));
  EXPECT_TRUE(view.OnViewPointStep(CMONTAKView::kViewUpUp));
  double azimuth = 0.0;
  double elevation = 0.0;
  DirectionToAngles(view.GetViewDirection(), azimuth, elevation);
  EXPECT_NEAR(elevation, 1.57079632679485, 1e-9);
  EXPECT_FALSE(view.OnViewPointStep(CMONTAKView::kViewUp));
  view.SetViewDirection(Pt(0, 0, 1));
  EXPECT_FALSE(view.OnViewPointStep(CMONTAKView::kViewUpUp));
  EXPECT_TRUE(view.OnViewPointStep(CMONTAKView::kViewDown));
  // Any other view type: nothing.
  view.SetViewType(kViewPlan);
  const Pt before = view.GetViewDirection();
  EXPECT_FALSE(view.OnViewPointStep(CMONTAKView::kViewLeftLeft));
  ExpectNear(view.GetViewDirection(), before, 0.0);
}

// A document's record restores the current entry; offsets are truncated. XZ: dx = 4,
// s = 225 · 0.95 / 0.9 = 237.5; the scroll extent 1055 × 791 holds the scroll (27, 20).
TEST_F(MONTAKViewTest, RestoreFromRecord) {
  view.OnZoomAll();
  ImportView record;
  record.Values = {20, 620, 10, 810, 0, 0, 100, 50, 300, 200, 1000, 750, 27, 20, kViewXZ};
  record.Direction = Pt(0, -1, 0);
  record.Factor = 0.95 / 0.9;
  record.OffsetX = 12.7;
  record.OffsetY = -3.2;
  view.RestoreViewState(record);
  const Zoom& z = *view.GetCurrentZoom();
  EXPECT_EQ(z.Window, (DeviceRect{100, 50, 300, 200}));
  EXPECT_EQ(view.GetViewType(), kViewXZ);
  ExpectNear(view.GetViewDirection(), Pt(0, -1, 0), 0.0);
  EXPECT_EQ(z.OffsetX, 12);
  EXPECT_EQ(z.OffsetY, -3);
  EXPECT_NEAR(view.GetTransform().Get(0, 0), 237.5, 1e-9);
  EXPECT_EQ(view.GetScrollExtent(), (DeviceSize{1055, 791}));
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{27, 20}));

  // A damaged record's view type 9 and factor 0 leave the entry's.
  record.Values[14] = 9;
  record.Factor = 0.0;
  view.RestoreViewState(record);
  EXPECT_EQ(view.GetViewType(), kViewXZ);
  EXPECT_NEAR(view.GetCurrentZoom()->Factor, 0.95 / 0.9, 1e-15);
}

// Colours of a style, a layer and AdjustColor on screen against a white, a black and a grey
// background, and on paper in colour and black and white.
TEST_F(MONTAKViewTest, ColourRules) {
  constexpr ColorRef kWhite = 0xFFFFFF, kBlack = 0, kGreen = 0x00FF00, kGrey = 0x808080, kRed = 0x0000FF;
  Layer layer;
  layer.Color = kGreen;
  TextStyle byLayer;
  byLayer.Color = kByLayer;
  TextStyle white;
  white.Color = kWhite;
  TextStyle black;
  black.Color = kBlack;
  FakeDevice screen;
  FakeDevice paper;
  paper.printing = true;
  struct Row {
    const char* name;
    bool printing;
    bool blackAndWhite;
    ColorRef background;
    const TextStyle* style;
    bool selected;
    ColorRef adjusted;  // AdjustColor of the style's colour
    ColorRef drawn;     // GetDrawColor
  };
  const Row rows[] = {
      {"white background: white drawn black", false, false, kWhite, &white, false, kBlack, kBlack},
      {"white background: black stays", false, false, kWhite, &black, false, kBlack, kBlack},
      {"black background: black drawn white", false, false, kBlack, &black, false, kWhite, kWhite},
      {"black background: white stays", false, false, kBlack, &white, false, kWhite, kWhite},
      {"grey background: every colour stays", false, false, kGrey, &white, false, kWhite, kWhite},
      {"by layer on screen", false, false, kWhite, &byLayer, false, kByLayer, kGreen},
      {"selected on screen is red", false, false, kBlack, &white, true, kWhite, kRed},
      {"paper: white object drawn black", true, false, kBlack, &white, false, kWhite, kBlack},
      {"paper: selected keeps its colour", true, false, kWhite, &byLayer, true, kByLayer, kGreen},
      {"paper black and white", true, true, kWhite, &white, true, kBlack, kBlack},
      {"paper black and white by layer", true, true, kWhite, &byLayer, false, kBlack, kBlack},
  };
  const std::uint32_t saved = theApp().View.BackGroundColor;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    theApp().View.BackGroundColor = static_cast<std::uint32_t>(row.background);
    doc->Layout.BlackAndWhite = row.blackAndWhite;
    const FakeDevice& device = row.printing ? paper : screen;
    EXPECT_EQ(view.AdjustColor(device, row.style->Color), row.adjusted);
    EXPECT_EQ(view.GetDrawColor(device, row.style, &layer, row.selected), row.drawn);
  }
  theApp().View.BackGroundColor = saved;
  // Without a document everything is black.
  view.SetDocument(nullptr);
  EXPECT_EQ(view.AdjustColor(screen, kGreen), kBlack);
  EXPECT_EQ(view.GetDrawColor(screen, &white, &layer, true), kBlack);
}

// Dash patterns on the plan view of the points: 225 device units per model metre at the
// drawing scale 1 : 10 give S = 2250 device units per paper metre.
TEST_F(MONTAKViewTest, LinePatterns) {
  view.OnInitialUpdate();
  const CMONTAKView::LinePattern solid{100, 0, 100, 0, 100, 0, 100, 0, 100, 0, 100, 0};
  struct Row {
    const char* name;
    double scale;  // drawing scale N
    int lineType;
    double k;      // line-type scale
    CMONTAKView::LinePattern pattern;
  };
  const Row rows[] = {
      // 0.0008 · 2250 = 1.8 → 1, 0.0016 · 2250 = 3.6 → 3, the zero gap raised to 1.
      {"dashed", 10, 1, 1.0, {1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1, 1}},
      // Base lengths 1, 3, 1, 0 times 2.5: 2.5 → 2, 7.5 → 7, 2, 0 → 1.
      {"dashed, line-type scale 2.5", 10, 1, 2.5, {2, 7, 2, 1, 2, 7, 2, 1, 2, 7, 2, 1}},
      // 0.0005 · 2250 = 1.125 → 1, 0.0015 · 2250 = 3.375 → 3.
      {"dotted", 10, 2, 1.0, {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3}},
      // 0.0024 · 2250 = 5.4 → 5, 0.0004 · 2250 = 0.9 → 0 → 1.
      {"dash-dot", 10, 3, 1.0, {5, 5, 1, 5, 5, 1, 5, 5, 1, 5, 5, 1}},
      // 0.003 · 2250 = 6.75 → 6, 0.002 · 2250 = 4.5 → 4, 0.001 · 2250 = 2.25 → 2.
      {"dash-dot-dot", 10, 4, 1.0, {6, 4, 2, 4, 2, 4, 6, 1, 1, 1, 1, 1}},
      // 1 : 20: S = 4500; 0.0008 · 4500 = 3.6 → 3, 0.0016 · 4500 = 7.2 → 7.
      {"dashed at 1 : 20", 20, 1, 1.0, {3, 7, 3, 1, 3, 7, 3, 1, 3, 7, 3, 1}},
      // 1 : 5: S = 1125 < 1300.
      {"below 1300 units per metre solid", 5, 1, 1.0, solid},
      {"line type 0 solid", 10, 0, 1.0, solid},
      {"line type 5 solid", 10, 5, 1.0, solid},
      {"line type -1 solid", 10, -1, 1.0, solid},
      {"negative line-type scale: every length 1", 10, 1, -2.0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doc->Layout.Scale = row.scale;
    EXPECT_EQ(view.MakeLinePattern(row.lineType, row.k), row.pattern);
  }
}

// The page: 0.5 m × 0.75 m, margins 0.125 m left and right, 0.25 m top and bottom, printer
// offsets 0.0625 m and 0.03125 m, 10000 px/m across and 8000 px/m down, 1 : 10. Frame:
// left 1250 − 625 = 625, right 3750 − 625 = 3125 (width 2500); top 2000 − 250 = 1750,
// bottom 4000 − 250 = 3750 (height 2000). The extents' centre is (1, 1); the drawing area
// starts at (5, 7). s = 10000 / 10 = 1000 across, 8000 / 10 = 800 down.
TEST_F(MONTAKViewTest, PrintTransform) {
  view.OnInitialUpdate();
  PageLayout& page = doc->Layout;
  page.PaperWidth = 0.5;
  page.PaperHeight = 0.75;
  page.MarginLeft = page.MarginRight = 0.125;
  page.MarginTop = page.MarginBottom = 0.25;
  page.PrinterOffsetX = 0.0625;
  page.PrinterOffsetY = 0.03125;
  page.PixelsPerMetreX = 10000;
  page.PixelsPerMetreY = 8000;
  page.Scale = 10;
  struct Row {
    const char* name;
    bool small;
    bool big;
    Pt origin;
    double m02;
    double m12;
  };
  const Row rows[] = {
      // 1250 + 5 + 1250 − 1000 · 1 + 0 − 625 = 880; 1000 + 7 + 2000 + 800 · 1 − 0 − 0 − 250 = 3557.
      {"no title block", false, false, Pt(0, 0, 0), 880, 3557},
      // 12.5 mm higher: 3557 − 8000 · 0.0125 = 3457.
      {"small title block", true, false, Pt(0, 0, 0), 880, 3457},
      {"big title block", false, true, Pt(0, 0, 0), 880, 3457},
      {"both title blocks", true, true, Pt(0, 0, 0), 880, 3457},
      // x 0.0625 · 10000 = 625 right, z 0.03125 · 8000 = 250 up; y has no effect.
      {"origin shift by x and z", false, false, Pt(0.0625, 0.5, 0.03125), 1505, 3307},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    page.TitleBlockSmall = row.small;
    page.TitleBlockBig = row.big;
    page.CSOrigin = row.origin;
    ASSERT_TRUE(view.SetPrintTransform({5, 7, 1000, 1000}));
    const Matrix& m = view.GetTransform();
    EXPECT_EQ(m.Get(0, 0), 1000.0);
    // The vertical scale is the vertical resolution over N.
    EXPECT_EQ(m.Get(1, 1), -800.0);
    EXPECT_NEAR(m.Get(0, 2), row.m02, 1e-9);
    EXPECT_NEAR(m.Get(1, 2), row.m12, 1e-9);
  }
  // 11811.02 px/m at 1 : 10: one model metre is trunc(1181.102) = 1181 pixels, 100 mm.
  page.PixelsPerMetreX = page.PixelsPerMetreY = 11811.02;
  page.CSOrigin = Pt(0, 0, 0);
  ASSERT_TRUE(view.SetPrintTransform({}));
  EXPECT_EQ(view.WorldToScreen(Pt(2, 0, 0)).x - view.WorldToScreen(Pt(1, 0, 0)).x, 1181);
  // Without a document the transform stays.
  view.SetDocument(nullptr);
  EXPECT_FALSE(view.SetPrintTransform({}));
  EXPECT_EQ(view.GetTransform().Get(0, 0), 11811.02 / 10);
}

// An update without a hint repaints the whole view; a drawn point its own region, which holds its
// device point (3 · 225 + 275, −2 · 225 + 600) = (950, 150) and not the other point's
// (−225 + 275, 600) = (50, 600).
TEST_F(MONTAKViewTest, UpdateArea) {
  view.OnInitialUpdate();
  const CMONTAKView::UpdateArea all = view.GetUpdateArea(nullptr);
  EXPECT_TRUE(all.Whole);
  EXPECT_FALSE(all.Area.has_value());
  DrawObj& point = *doc->GetDrawings()[doc->GetDrawings().GetCount() - 1];
  // The point lays out its strokes when it draws.
  FakeDevice screen;
  point.Draw(view, screen);
  const CMONTAKView::UpdateArea one = view.GetUpdateArea(&point);
  EXPECT_FALSE(one.Whole);
  ASSERT_TRUE(one.Area.has_value());
  EXPECT_TRUE(one.Area->Contains({950, 150}));
  EXPECT_FALSE(one.Area->Contains({50, 600}));
}

// Pens of model lines on the plan view of the points at 1 : 10 (S = 2250, the dashed
// pattern (1, 3, 1, 1) three times, see LinePatterns) on a white background.
TEST_F(MONTAKViewTest, WorldLinePens) {
  view.OnInitialUpdate();
  constexpr ColorRef kGreen = 0x00FF00;
  const std::vector<int> dashed{1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1, 1};
  const std::vector<int> plainDash{18, 6};
  struct Row {
    const char* name;
    bool printing;
    bool psComp;
    double scale;
    int width;
    int lineType;
    ColorRef colour;
    bool selected;
    bool highlight;
    Pen pen;  // visible, width, colour, dashes
  };
  const Row rows[] = {
      {"selected on screen", false, false, 10, 3, 1, kGreen, true, false, {true, 1, kGreen, plainDash}},
      {"selected on paper keeps its pattern", true, false, 10, 3, 1, kGreen, true, false, {true, 3, kGreen, dashed}},
      {"highlighted", false, false, 10, 3, 0, kGreen, false, true, {true, 1, kGreen, plainDash}},
      {"line type 0 solid", false, false, 10, 5, 0, kGreen, false, false, {true, 5, kGreen, {}}},
      {"width 0 draws 1", false, false, 10, 0, 0, kGreen, false, false, {true, 1, kGreen, {}}},
      {"dashed on screen", false, false, 10, 2, 1, kGreen, false, false, {true, 2, kGreen, dashed}},
      {"paper with PSComp: plain dash-dot", true, true, 10, 2, 3, kGreen, false, false,
       {true, 2, kGreen, {9, 6, 3, 6}}},
      {"below 1300 units per metre solid", false, false, 5, 1, 1, kGreen, false, false, {true, 1, kGreen, {}}},
      {"white on the white screen black", false, false, 10, 1, 0, 0xFFFFFF, false, false, {true, 1, 0, {}}},
  };
  FakeDevice screen;
  FakeDevice paper;
  paper.printing = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doc->Layout.PSComp = row.psComp;
    doc->Layout.Scale = row.scale;
    FakeDevice& device = row.printing ? paper : screen;
    EXPECT_EQ(view.MakeWorldLinePen(device, row.width, row.lineType, 1.0, row.colour, row.selected, row.highlight),
              row.pen);
  }
  // The line is drawn with that pen between the device points, which it puts back after.
  doc->Layout.Scale = 10;
  screen.calls.clear();
  view.DrawWorldLine(screen, Pt(-1, 0, 0), Pt(3, 2, 0), 2, 1, 1.0, kGreen, false, false);
  ASSERT_EQ(screen.calls.size(), 1u);
  EXPECT_EQ(screen.calls[0].points, (std::vector<DevicePoint>{{50, 600}, {950, 150}}));
  EXPECT_EQ(screen.calls[0].pen, (Pen{true, 2, kGreen, dashed}));
  EXPECT_EQ(screen.GetPen(), Pen{});
}

// Grip 4 px at (10, 10): from 10 − 2 = 8 to 8 + 4 = 12; a magnet of 5 px from 10 − 2 = 8 to
// 13 (integer halves).
TEST_F(MONTAKViewTest, Grips) {
  ViewSettings& settings = theApp().View;
  const ViewSettings saved = settings;
  settings.GripSize = 4;
  settings.MagnetSize = 5;
  FakeDevice screen;
  view.DrawGrip(screen, {10, 10}, false);
  view.DrawGrip(screen, {10, 10}, true);
  ASSERT_EQ(screen.calls.size(), 2u);
  EXPECT_EQ(screen.calls[0].rect, (DeviceRect{8, 8, 12, 12}));
  EXPECT_EQ(screen.calls[0].fillColour, 0xFF0000);
  EXPECT_EQ(screen.calls[1].rect, (DeviceRect{8, 8, 13, 13}));
  EXPECT_EQ(screen.calls[1].fillColour, 0x0000FF);
  settings = saved;
}

// The icon on the plan view (225 px/m, origin at (275, 600)) with GCSIconSize 60: one unit
// is trunc(60 / 2.3) = 26 pixels, so the first arrow's tip (1.8, 0) lies at
// 275 + trunc(46.8) = 321 and the second's (0, 1.8) at 600 − 46 = 554. On paper at 1 : 10
// a unit is 0.1 m of the model, 22.5 px here: the tip at 275 + trunc(40.5) = 315.
TEST_F(MONTAKViewTest, CoordinateIcon) {
  view.OnInitialUpdate();
  const ViewSettings saved = theApp().View;
  theApp().View.GCSIconSize = 60;
  theApp().View.GCSColor = 0x787878;
  FakeDevice screen;
  view.DrawCoordinateIcon(screen);
  // Two outlines of 7 and 8 sides, the cross, and 2 and 3 strokes of the letters.
  ASSERT_EQ(screen.calls.size(), 22u);
  EXPECT_EQ(screen.calls[3].points[1], (DevicePoint{321, 600}));
  EXPECT_EQ(screen.calls[9].points[1], (DevicePoint{275, 554}));
  EXPECT_EQ(screen.calls[0].pen, (Pen{true, 1, 0x787878, {}}));
  EXPECT_EQ(screen.GetPen(), Pen{});
  FakeDevice paper;
  paper.printing = true;
  view.DrawCoordinateIcon(paper);
  ASSERT_EQ(paper.calls.size(), 22u);
  EXPECT_EQ(paper.calls[3].points[1], (DevicePoint{315, 600}));
  theApp().View = saved;
}
