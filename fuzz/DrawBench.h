#pragma once
// The test view the drawing records are tried on: the drawing tests' drawing (TestDrawing.h),
// its plan view at 100 pixels per model metre with the model origin at (400, 300). Exercise
// does to an object what the program does to one it read: draw it with its grips, hit-test
// and snap at a few points, and export it to DXF.
#include <optional>
#include <string>

#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"
#include "FuzzSupport.h"
#include "TestDrawing.h"
#include "base/TextFile.h"
#include "drawing/DrawObj.h"
#include "drawing/DxfWriter.h"

namespace fuzz {

class DrawBench {
public:
  DrawBench() {
    SetUpTestDrawing(doc, view, device);
    view.origin = Pt(400, 300, 0);
  }

  // Draws, hit-tests, snaps and exports the object on this bench, then forgets what the
  // device and the view recorded.
  void Exercise(DrawObj& obj) {
    obj.Doc = &doc;
    doc.RebuildLayerMap();
    obj.Draw(view, device);
    obj.DrawGrips(view, device);
    (void)obj.GetBoundingRect(view);
    (void)obj.GetMaxPoint(&view);
    (void)obj.GetMinPoint(&view);
    (void)obj.GetMaxPoint(nullptr);
    (void)obj.GetMinPoint(nullptr);
    (void)obj.GetDescription();

    // Hit tests where a user clicks: the model origin, a corner of the window, and the
    // middle of the object's own region.
    DevicePoint probes[3] = {{400, 300}, {0, 0}, {400, 300}};
    if (const std::optional<Region> region = obj.GetRegion(view, false, nullptr); region && !region->IsEmpty()) {
      const DeviceRect box = region->BoundingBox();
      probes[2] = {box.left / 2 + box.right / 2, box.top / 2 + box.bottom / 2};
      (void)region->Contains(probes[2]);
    }
    for (const DevicePoint& p : probes) {
      if (const std::optional<Region> hit = obj.GetRegion(view, true, &p)) (void)hit->Contains(p);
      obj.HitGrip(view, p.x, p.y);
      (void)obj.GetGripPoint();
      bool found = false;
      (void)obj.SnapEndPoint(p, found);
      (void)obj.SnapMidPoint(p, found);
      (void)obj.SnapCenter(p, found);
      (void)obj.SnapIntersection(p, found);
      (void)obj.SnapQuadrant(p, found);
      (void)obj.SnapNode(p, found);
      (void)obj.SnapPerpendicular(p, Pt(), found);
      (void)obj.SnapTangent(p, found);
      (void)obj.SnapInsertion(p, found);
      (void)obj.SnapNearest(p, Pt(), found);
    }
    obj.ActiveGrip = -1;

    DxfWriter dxf;
    obj.WriteDxf(dxf);
    (void)dxf.Bytes();

    device.calls.clear();
    view.lines.clear();
    view.grips.clear();
  }

  FakeDoc doc;
  FakeView view;
  FakeDevice device;
};

// One drawing record as the fuzzer's input (UTF-8 text): read it the way the document does
// (the document reads the record's type word, unless the record reads its own), check that
// it writes back, and try it on the bench.
template <class T>
void FuzzDrawRecord(const std::uint8_t* data, std::size_t size, bool readsOwnTypeWord = false) {
  static DrawBench bench;
  // Objects read from a document know it.
  auto read = [readsOwnTypeWord](TextStream& in, T& obj) {
    obj.Doc = &bench.doc;
    if (!readsOwnTypeWord) {
      std::string type;
      in.Word(type);
    }
    obj.ReadText(in);
  };
  TextStream in;
  in.OpenText(std::string(AsText(data, size)));
  T obj;
  read(in, obj);
  if (!in.Failed()) CheckRoundTrip(obj, read, [](TextWriter& out, T& o) { o.WriteText(out); });
  bench.Exercise(obj);
}

}  // namespace fuzz
