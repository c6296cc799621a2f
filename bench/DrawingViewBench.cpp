// Times the drawing view on a new document's wall–slab c joint with QSR shear
// reinforcement, as the engineer sees it: one full repaint of the drawing into an off-screen
// cairo picture of 1200 × 800, and one edit of a load through the document followed by the
// design (the document designs its joints, as after an edit of the shear-reinforcement
// page), the rebuild of the joint drawing and the repaint. A repaint should stay well under
// 16 ms (one frame), design and rebuild under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/MONTAK.h"
#include "cairo/CairoImage.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "jointdrawing/DrawCJoint.h"

namespace {

// The program's data as it ships, and a new document showing the shear reinforcement of
// wall–slab c, designed.
struct DrawingScene {
  DrawingScene() {
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    CMONTAKApp& app = theApp();
    app.LoadMaterials(root / "material" / "material.txt");
    app.LoadElementCatalog(root / "section" / "montak.txt");
    app.LoadQsrsCatalog(root / "section" / "qsrs.txt");
    app.Settings.DefaultFilePath.clear();
    app.DocumentSwitching = false;
    document = std::make_unique<CMONTAKDoc>();
    document->SelectJointSystem(kWSC, SystemSelection::kView);
    document->ApplyDisplayPreset(document->ShearPreset);
    Joint().ShearReinfType = kShearReinfQsr;
    // A shear-force line from 60 kN/m down to 20 kN/m over 2 m: above vRd,c near the
    // wall, so QSR elements are laid out there.
    Function& line = Joint().ShearLine;
    line.Type = Function::kLinear;
    line.LValue = 60.0;
    line.RValue = 20.0;
    line.Length = 2.0;
    Joint().FollowShearLine();
    document->DesignChanged();
    view.SetDocument(document.get());
    view.SetClientSize(1200, 800);
    view.OnInitialUpdate();
  }
  CJoint& Joint() { return *document->GetSelJoint(); }
  DrawCJoint& Drawing() { return *static_cast<DrawCJoint*>(document->GetJointDrawing(kWSC)); }

  std::unique_ptr<CMONTAKDoc> document;
  CMONTAKView view;
};

DrawingScene& Scene() {
  static DrawingScene scene;
  return scene;
}

void BM_Repaint(benchmark::State& state) {
  DrawingScene& scene = Scene();
  CairoImage image(1200, 800);
  for (auto _ : state) {
    scene.view.OnDraw(image.Device());
    benchmark::ClobberMemory();
  }
  state.SetLabel(scene.Joint().ElementName);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The shear force at the wall typed anew, alternating between two values, so that each run
// designs.
void BM_EditDesignRebuild(benchmark::State& state) {
  DrawingScene& scene = Scene();
  bool high = false;
  for (auto _ : state) {
    scene.Joint().SetShearForce((high = !high) ? 62.0 : 60.0);
    scene.document->DesignChanged();
    scene.Drawing().Build();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EditDesignRebuild)->Unit(benchmark::kMicrosecond);

void BM_EditDesignRebuildRepaint(benchmark::State& state) {
  DrawingScene& scene = Scene();
  CairoImage image(1200, 800);
  bool high = false;
  for (auto _ : state) {
    scene.Joint().SetShearForce((high = !high) ? 62.0 : 60.0);
    scene.document->DesignChanged();
    scene.Drawing().Build();
    scene.view.OnDraw(image.Device());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EditDesignRebuildRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
