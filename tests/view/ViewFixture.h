/*
 * Gives view tests a real document and drawing view wired together. FakeViewHost stands in for the
 * window and turns each call into a counter, flag or list entry that tests read back. ViewFixture
 * builds the document once DocumentFixture's host exists, leaves only the Montak layer active, and
 * attaches the view to the document and to the fake window. The view is detached from the window
 * again on teardown. Helpers add points and lines that the document then owns.
 */
#pragma once
// A drawing view on a document whose drawing is what the test adds (the layers of the joint
// drawings and the default layer are hidden, so only the test's objects count), shown in a
// client area of 1000 × 750 through a window and frame that record what they are asked.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "view/MONTAKView.h"
#include "view/ViewHost.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPoint.h"
#include "drawing/Layer.h"

class FakeViewHost : public ViewHost {
public:
  void Invalidate() override { ++repaints; }
  void InvalidateRegion(const Region& area) override { regions.push_back(area); }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  void ShowZoomFrame(std::optional<DeviceRect> f, bool d) override {
    frame = f;
    dynamic = d;
  }
  void SetCursor(int id) override { cursor = id; }
  // waits follows nesting and returns to 0 once begins and ends balance, while waitsBegun counts
  // every begin, so a test can tell a wait cursor was shown even after it ended.
  void BeginWaitCursor() override {
    ++waits;
    ++waitsBegun;
  }
  void EndWaitCursor() override { --waits; }
  void ShowCursorPosition(const Pt& p) override { position = p; }
  void ShowDisplayScale() override { ++scaleShown; }
  void ShowDistance(double metres) override { distances.push_back(metres); }
  void ShowTimes() override { ++timesShown; }
  void SetViewTracking(bool on) override { tracking = on; }
  void SetPrinting(bool on) override { printing = on; }
  bool IsPrinting() const override { return printing; }
  void ShowContextMenu(int id, DevicePoint at) override { menus.emplace_back(id, at); }
  void BeginDrawnValueEdit(DevicePoint at) override { editorAt = at; }
  void SetUserTextInsertionPoint(float x, float y) override { insertion = {x, y}; }
  // Succeeds and counts an application only while textPageVisible is true; otherwise it returns
  // false and records nothing.
  bool ApplyUserText() override {
    if (textPageVisible) ++textsApplied;
    return textPageVisible;
  }

  int repaints = 0;
  std::vector<Region> regions;
  bool captured = false;
  std::optional<DeviceRect> frame;
  bool dynamic = false;
  int cursor = -1;
  int waits = 0;
  int waitsBegun = 0;
  std::optional<Pt> position;
  int scaleShown = 0;
  std::vector<double> distances;
  int timesShown = 0;
  bool tracking = false;
  bool printing = false;
  std::vector<std::pair<int, DevicePoint>> menus;
  std::optional<DevicePoint> editorAt;
  std::optional<std::pair<float, float>> insertion;
  bool textPageVisible = false;
  int textsApplied = 0;
};

class ViewFixture : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    theApp().DocumentSwitching = false;
    doc = std::make_unique<CMONTAKDoc>(&host);
    // All layers are switched off first so that only Montak, and the objects the helpers put on
    // it, take part; the assertion ends SetUp if that layer is missing.
    for (Layer& layer : doc->Layers) layer.Active = false;
    Layer* montak = doc->Layers.FindByName("Montak");
    ASSERT_NE(montak, nullptr);
    montak->Active = true;
    view.SetDocument(doc.get());
    view.SetHost(&window);
    view.SetClientSize(1000, 750);
    // host is DocumentFixture's host, not the FakeViewHost window the view draws through.
    host.activeView = &view;
  }
  void TearDown() override {
    view.SetHost(nullptr);
    DocumentFixture::TearDown();
  }
  // The returned pointer stays valid only while doc keeps the drawing.
  DrawPoint* AddPoint(const Pt& p, const char* layer = "Montak") {
    auto point = std::make_unique<DrawPoint>();
    point->Doc = doc.get();
    point->SetLayer(layer);
    point->SetPoint(p);
    DrawPoint* raw = point.get();
    doc->AddDrawing(std::move(point));
    return raw;
  }
  DrawLine* AddLine(const Pt& a, const Pt& b, ColorRef colour, const char* layer = "Montak") {
    auto line = std::make_unique<DrawLine>();
    line->Doc = doc.get();
    line->SetLayer(layer);
    line->SetPoints(a, b);
    line->Color = colour;
    DrawLine* raw = line.get();
    doc->AddDrawing(std::move(line));
    return raw;
  }

  // Members are destroyed in reverse order, so window and view go before doc.
  std::unique_ptr<CMONTAKDoc> doc;
  CMONTAKView view;
  FakeViewHost window;
};
