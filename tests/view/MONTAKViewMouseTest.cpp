// The drawing view's mouse: cursor states, the click distance, Zoom Window and Zoom
// Dynamic, panning and turning, the hit test, editing drawn values, the context menu and the
// cursor position, through a window and frame that record what they are asked.
#include <gtest/gtest.h>

#include <cmath>

#include "PtAssert.h"
#include "ViewFixture.h"
#include "base/Pt.h"
#include "drawing/FakeDevice.h"

namespace {

constexpr double kSmallStep = 0.02454369260616953;  // π / 128

// The plan view of the points (−1, 0) and (3, 2) on 1000 × 750: 225 device units per metre,
// the origin at (275, 600) (see MONTAKViewTest); the line (0, 1)–(2, 1) lies on device row
// 600 − 225 = 375 from x = 275 to 725.
class MONTAKViewMouseTest : public ViewFixture {
protected:
  void SetUp() override {
    ViewFixture::SetUp();
    AddPoint(Pt(-1.0, 0.0, 0.0));
    AddPoint(Pt(3.0, 2.0, 0.0));
    line = AddLine(Pt(0.0, 1.0, 0.0), Pt(2.0, 1.0, 0.0), 0);
    saved = theApp().View;
    view.OnInitialUpdate();
  }
  void TearDown() override {
    theApp().View = saved;
    ViewFixture::TearDown();
  }
  void Click(DevicePoint p) {
    view.OnLButtonDown(p);
    view.OnLButtonUp(p);
  }

  DrawLine* line = nullptr;
  ViewSettings saved;
};

}  // namespace

TEST_F(MONTAKViewMouseTest, CursorStatesAndTheirCursors) {
  struct Row {
    const char* name;
    int state;
    int cursor;
  };
  const Row rows[] = {
      {"normal: the arrow", kCursorNormal, 0},  {"zoom window", kCursorZoomWindow, 1496},
      {"zoom dynamic", kCursorZoomDynamic, 1496}, {"orbit", kCursorOrbit, 1495},
      {"pan", kCursorPan, 1492},                 {"pan, alternate", kCursorPanAlternate, 1491},
      {"unused value", 3, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.SetCursorState(row.state);
    EXPECT_EQ(view.GetCursorState(), row.state);
    EXPECT_EQ(window.cursor, row.cursor);
  }
  // Popping gives the states back in reverse, then Normal.
  view.PushCursorState(kCursorZoomWindow);
  view.PushCursorState(kCursorPan);
  EXPECT_EQ(view.PopCursorState(), kCursorPan);
  EXPECT_EQ(view.PopCursorState(), kCursorZoomWindow);
  EXPECT_EQ(view.PopCursorState(), kCursorNormal);
}

// Two clicks 100 pixels apart: the distance of their model points in the view plane, x and y
// only. Plan: 100 / 225 m. XZ (225 per metre, see MONTAKViewTest): one click above the
// other differ in z alone: 0. YZ (450 per metre): a horizontal step is a y difference.
TEST_F(MONTAKViewMouseTest, ClickDistance) {
  struct Row {
    const char* name;
    int type;
    DevicePoint second;
    double distance;
  };
  const Row rows[] = {
      {"plan, 100 px to the right", kViewPlan, {400, 300}, 100.0 / 225.0},
      {"XZ, 100 px up", kViewXZ, {300, 200}, 0.0},
      {"YZ, 100 px to the right", kViewYZ, {400, 300}, 100.0 / 450.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.OnViewType(row.type);
    Click({300, 300});
    Click(row.second);
    EXPECT_NEAR(view.GetClickDistance(), row.distance, 1e-12);
    ASSERT_FALSE(window.distances.empty());
    EXPECT_NEAR(window.distances.back(), row.distance, 1e-12);
  }
  // While a document is being opened the distance is measured but not shown.
  window.distances.clear();
  theApp().DocumentSwitching = true;
  Click({300, 300});
  EXPECT_TRUE(window.distances.empty());
}

// Zoom Window on 800 × 400 (r = 0.5): the second corner keeps the window's proportions, a
// drag of 200 pixels gives a frame 100 pixels high, above or below the first corner as the
// cursor is. The second click zooms into (300, 200, 500, 300): factor min(800 / 200,
// 400 / 100) · 0.95 = 3.8; scroll x = trunc((800 · 3.8 − 800) · 300 / 600) = 1120, y =
// trunc((400 · 3.8 − 400) · 200 / 300) = 746, and the view scrolls there.
TEST_F(MONTAKViewMouseTest, ZoomWindow) {
  view.SetClientSize(800, 400);
  view.OnZoomAll();
  view.OnZoomWindow();
  EXPECT_EQ(view.GetCursorState(), kCursorZoomWindow);
  EXPECT_EQ(window.cursor, 1496);
  EXPECT_TRUE(window.tracking);
  view.OnMouseMove({250, 250}, 0);  // before the first click: no frame, the state stays
  EXPECT_FALSE(window.frame.has_value());
  EXPECT_EQ(view.GetCursorState(), kCursorZoomWindow);

  Click({300, 200});
  EXPECT_TRUE(window.captured);
  EXPECT_TRUE(view.IsRubberBandActive());
  struct Row {
    const char* name;
    DevicePoint cursor;
    DeviceRect frame;
  };
  const Row rows[] = {
      {"above", {500, 150}, {300, 100, 500, 200}},
      {"below", {500, 260}, {300, 200, 500, 300}},
      {"left and below", {100, 201}, {100, 200, 300, 300}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.OnMouseMove(row.cursor, 0);
    ASSERT_TRUE(window.frame.has_value());
    EXPECT_EQ(*window.frame, row.frame);
    EXPECT_FALSE(window.dynamic);
  }
  const int entries = view.GetZoomList().GetCount();
  view.OnLButtonDown({500, 260});
  EXPECT_EQ(view.GetZoomList().GetCount(), entries + 1);
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 3.8);
  EXPECT_EQ(view.GetScrollPosition(), (DevicePoint{1120, 746}));
  EXPECT_EQ(view.GetCursorState(), kCursorNormal);
  EXPECT_EQ(window.cursor, 0);
  EXPECT_FALSE(window.tracking);
  EXPECT_FALSE(window.captured);
  EXPECT_FALSE(window.frame.has_value());
  EXPECT_FALSE(view.IsRubberBandActive());

  // Two clicks on one point zoom nothing, but end the command.
  view.OnZoomWindow();
  Click({400, 200});
  Click({400, 200});
  EXPECT_EQ(view.GetZoomList().GetCount(), entries + 1);
  EXPECT_EQ(view.GetCursorState(), kCursorNormal);
}

// Zoom Dynamic on 800 × 400: the frame of half the client size starts outside the window,
// (−200, −100)–(−600, −300); it follows the cursor, a left click lets it change its size
// about the fixed corner (proportions kept), the next click lets it move again, and a right
// click zooms into it: 200 × 100 on 800 × 400 gives the factor 4 · 0.95 = 3.8.
TEST_F(MONTAKViewMouseTest, ZoomDynamic) {
  view.SetClientSize(800, 400);
  view.OnZoomAll();
  view.OnZoomDynamic();
  EXPECT_EQ(view.GetRubberBand(), (DeviceRect{-200, -100, -600, -300}));
  EXPECT_EQ(view.GetCursorState(), kCursorZoomDynamic);
  EXPECT_TRUE(window.captured);
  EXPECT_TRUE(window.tracking);
  view.OnMouseMove({100, 50}, 0);
  EXPECT_EQ(window.frame, (DeviceRect{100, 50, 500, 250}));
  EXPECT_TRUE(window.dynamic);
  Click({100, 50});
  EXPECT_TRUE(view.IsRubberBandActive());
  // Resizing about (500, 250): 250 − trunc(200 · 0.5) = 150.
  view.OnMouseMove({300, 80}, 0);
  EXPECT_EQ(window.frame, (DeviceRect{300, 150, 500, 250}));
  Click({300, 80});
  EXPECT_FALSE(view.IsRubberBandActive());
  EXPECT_EQ(view.GetRubberBand(), (DeviceRect{300, 150, 500, 250}));
  view.OnMouseMove({200, 100}, 0);
  EXPECT_EQ(window.frame, (DeviceRect{200, 100, 400, 200}));
  const int entries = view.GetZoomList().GetCount();
  view.OnRButtonDown({200, 100});
  EXPECT_EQ(view.GetZoomList().GetCount(), entries + 1);
  EXPECT_DOUBLE_EQ(view.GetCurrentZoom()->Factor, 3.8);
  EXPECT_EQ(view.GetCursorState(), kCursorNormal);
  EXPECT_FALSE(window.captured);
  EXPECT_FALSE(window.tracking);
  EXPECT_TRUE(window.menus.empty());

  // A right click while resizing takes the click as the free corner: (100, 100)–(500, 250),
  // factor min(800 / 400, 400 / 150) · 0.95 = 1.9.
  view.OnZoomAll();
  view.OnZoomDynamic();
  view.OnMouseMove({100, 50}, 0);
  Click({100, 50});
  view.OnRButtonDown({100, 100});
  EXPECT_NEAR(view.GetCurrentZoom()->Factor, 1.9, 1e-12);
}

// Panning moves the drawing with the cursor pixel for pixel, the cursor alternating every
// five steps; a move without a button afterwards returns to the state before.
TEST_F(MONTAKViewMouseTest, Pan) {
  const DevicePoint origin = view.WorldToScreen(Pt(0, 0, 0));
  view.OnLButtonDown({100, 100});
  const int repaints = window.repaints;
  view.OnMouseMove({110, 95}, kKeyLButton);
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{origin.x + 10, origin.y - 5}));
  EXPECT_EQ(view.GetCursorState(), kCursorPanAlternate);
  EXPECT_EQ(window.cursor, 1491);
  EXPECT_EQ(window.repaints, repaints + 1);
  for (int i = 1; i <= 5; ++i) view.OnMouseMove({110 + i, 95}, kKeyLButton);
  EXPECT_EQ(view.GetCursorState(), kCursorPan);  // the sixth step: 5 % 10 = 5
  EXPECT_EQ(window.cursor, 1492);
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{origin.x + 15, origin.y - 5}));
  view.OnLButtonUp({115, 95});
  view.OnMouseMove({120, 95}, 0);
  EXPECT_EQ(view.GetCursorState(), kCursorNormal);
  EXPECT_EQ(window.cursor, 0);
  // The middle button pans too outside the 3-D view.
  view.OnMButtonDown({100, 100});
  view.OnMouseMove({100, 120}, kKeyMButton);
  EXPECT_EQ(view.WorldToScreen(Pt(0, 0, 0)), (DevicePoint{origin.x + 15, origin.y + 15}));
  view.OnMButtonUp({100, 120});
}

// In the 3-D view the middle button turns the view one small step per message, along the
// larger movement (a tie turns vertically); with another button held as well it pans.
TEST_F(MONTAKViewMouseTest, OrbitIn3D) {
  view.OnViewType(kView3D);
  double a0 = 0.0;
  double b0 = 0.0;
  DirectionToAngles(view.GetViewDirection(), a0, b0);
  struct Row {
    const char* name;
    DevicePoint to;
    double da;
    double db;
  };
  const Row rows[] = {
      {"right: left step", {120, 105}, kSmallStep, 0.0},
      {"left: right step", {100, 95}, 0.0, 0.0},  // back where it was
      {"tie, down: up step", {110, 105}, 0.0, kSmallStep},
      {"up: down step", {110, 95}, 0.0, 0.0},
  };
  view.OnMButtonDown({100, 100});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    view.OnMouseMove(row.to, kKeyMButton);
    EXPECT_EQ(view.GetCursorState(), kCursorOrbit);
    EXPECT_EQ(window.cursor, 1495);
    double a = 0.0;
    double b = 0.0;
    DirectionToAngles(view.GetViewDirection(), a, b);
    EXPECT_NEAR(a, a0 + row.da, 1e-9);
    EXPECT_NEAR(b, b0 + row.db, 1e-9);
  }
  const Pt direction = view.GetViewDirection();
  const int offset = view.GetCurrentZoom()->OffsetX;
  view.OnMouseMove({130, 95}, kKeyMButton | kKeyLButton);
  ExpectNear(view.GetViewDirection(), direction, 0.0);
  EXPECT_EQ(view.GetCurrentZoom()->OffsetX, offset + 20);
}

// The status bar shows the model point under the cursor; outside the client area nothing
// happens.
TEST_F(MONTAKViewMouseTest, CursorPosition) {
  view.OnMouseMove({950, 150}, 0);
  ASSERT_TRUE(window.position.has_value());
  ExpectNear(*window.position, Pt(3, 2, 0), 1e-12);
  window.position.reset();
  view.OnMouseMove({1000, 150}, 0);
  view.OnMouseMove({-1, 150}, 0);
  EXPECT_FALSE(window.position.has_value());
}

// A left click in the normal state unselects everything and gives the text page the model
// point: (500 − 275) / 225 = 1, (600 − 375) / 225 = 1.
TEST_F(MONTAKViewMouseTest, LeftClickUnselectsAndPlacesTheText) {
  line->Selected = true;
  Click({500, 375});
  EXPECT_FALSE(line->Selected);
  ASSERT_TRUE(window.insertion.has_value());
  EXPECT_FLOAT_EQ(window.insertion->first, 1.0f);
  EXPECT_FLOAT_EQ(window.insertion->second, 1.0f);
}

// The hit test selects what lies under the client point, also when the view is scrolled
// (the objects' regions are in client coordinates, device points less the scroll position),
// and never an object on a locked or hidden layer.
TEST_F(MONTAKViewMouseTest, HitTest) {
  FakeDevice screen;
  view.OnDraw(screen);
  const int repaints = host.repaints;
  EXPECT_EQ(view.HitTest({500, 300}), nullptr);
  EXPECT_EQ(host.repaints, repaints);
  EXPECT_EQ(view.HitTest({500, 375}), line);
  EXPECT_TRUE(line->Selected);
  EXPECT_EQ(host.repaints, repaints + 1);
  line->Selected = false;

  // Enlarged and scrolled by (40, 30): the line is drawn at device row 375 · f + …, which
  // the window shows 30 rows higher.
  view.OnZoomEnlarge();
  view.ScrollTo({40, 30});
  const DevicePoint d = view.WorldToScreen(Pt(1, 1, 0));
  const DevicePoint client{d.x - 40, d.y - 30};
  EXPECT_EQ(view.HitTest({d.x, d.y}), nullptr);
  EXPECT_EQ(view.HitTest(client), line);

  struct Row {
    const char* name;
    bool active;
    bool locked;
  };
  const Row rows[] = {{"locked", true, true}, {"hidden", false, false}};
  Layer* montak = doc->Layers.FindByName("Montak");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    montak->Active = row.active;
    montak->Locked = row.locked;
    EXPECT_EQ(view.HitTest(client), nullptr);
  }
  // Nothing while a document is being opened.
  montak->Active = true;
  montak->Locked = false;
  theApp().DocumentSwitching = true;
  EXPECT_EQ(view.HitTest(client), nullptr);
}

// A double click on a drawn value opens its editor at the click (the line stands for the
// joint's b2 here); not in another state, nor without DirectInput.
TEST_F(MONTAKViewMouseTest, DoubleClickEditsTheDrawnValue) {
  host.editorAccepts = false;
  line->EditCode = kEditB2;
  FakeDevice screen;
  view.OnDraw(screen);
  struct Row {
    const char* name;
    int state;
    bool directInput;
    bool edits;
  };
  const Row rows[] = {
      {"normal", kCursorNormal, true, true},
      {"zoom window", kCursorZoomWindow, true, false},
      {"zoom dynamic", kCursorZoomDynamic, true, false},
      {"without DirectInput", kCursorNormal, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    host.editorValues.clear();
    window.editorAt.reset();
    line->EditCode = kEditB2;
    view.SetCursorState(row.state);
    theApp().View.DirectInput = row.directInput;
    view.OnLButtonDblClk({500, 375});
    EXPECT_EQ(host.editorValues.size(), row.edits ? 1u : 0u);
    EXPECT_EQ(window.editorAt.has_value(), row.edits);
    if (row.edits) {
      EXPECT_EQ(view.GetDoubleClickPoint(), (DevicePoint{500, 375}));
    }
  }
}

// A right click: the visible text page places its text; else a drawn value is edited; else
// (or without DirectInput) the context menu 313 opens at the point.
TEST_F(MONTAKViewMouseTest, RightClick) {
  host.editorAccepts = false;
  FakeDevice screen;
  view.OnDraw(screen);
  struct Row {
    const char* name;
    DevicePoint at;
    bool textPage;
    bool directInput;
    int texts;
    int edits;
    int menus;
  };
  const Row rows[] = {
      {"nothing under the point: menu", {500, 300}, false, true, 0, 0, 1},
      {"on the value: edit", {500, 375}, false, true, 0, 1, 0},
      {"without DirectInput: menu", {500, 375}, false, false, 0, 0, 1},
      {"text page shown: its text", {500, 375}, true, true, 1, 0, 0},
      {"outside the client area: nothing", {500, 800}, false, true, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    host.editorValues.clear();
    window.menus.clear();
    window.textsApplied = 0;
    line->EditCode = kEditB2;
    window.textPageVisible = row.textPage;
    theApp().View.DirectInput = row.directInput;
    view.OnRButtonDown(row.at);
    EXPECT_EQ(window.textsApplied, row.texts);
    EXPECT_EQ(static_cast<int>(host.editorValues.size()), row.edits);
    ASSERT_EQ(static_cast<int>(window.menus.size()), row.menus);
    if (row.menus) {
      EXPECT_EQ(window.menus[0].first, 313);
      EXPECT_EQ(window.menus[0].second, row.at);
    }
  }
}

// Without a main frame (no host) the mouse changes nothing but the click distance.
TEST_F(MONTAKViewMouseTest, WithoutAFrame) {
  view.SetHost(nullptr);
  line->Selected = true;
  Click({500, 375});
  view.OnMouseMove({600, 375}, kKeyLButton);
  view.OnRButtonDown({500, 375});
  EXPECT_TRUE(line->Selected);
  EXPECT_EQ(view.GetCursorState(), kCursorNormal);
  EXPECT_EQ(view.GetCurrentZoom()->OffsetX, 0);
}
