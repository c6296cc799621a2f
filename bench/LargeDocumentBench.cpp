// Times and weighs documents that hold many drawing objects: a new document with user texts
// spread over its drawing (100 as an engineer places them, 10,000 as a large file holds them,
// 100,000 and more for very large ones), and drawn points by the hundred thousand.
// With 100 texts one edit of a text followed by the repaint of the view should stay under
// 2 ms, and with 10,000 texts under 80 times that; the cost grows with the texts without a
// step at any count (130,000 against 140,000 and 200,000). With 10,000 the DXF export and a
// save followed by the reopening each under 20 ms; the export of 100,000 texts within twice
// the time of writing its bytes alone (BM_UserTextDxfBytes), also on a memory file system
// (TMPDIR=/dev/shm), where writing costs no wait for the disk; the save and reopening of
// 10,000 and 100,000 texts within twice the time of writing and syncing the saved file's bytes
// alone (BM_UserTextSaveBytes); 200,000 points should take at most 120 MB of heap.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ProgramData.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "cairo/CairoImage.h"
#include "document/MONTAKDoc.h"
#include "document/UserTexts.h"
#include "drawing/DxfWriter.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawUserTxt.h"
#include "view/MONTAKView.h"

namespace {

void LoadData() {
  static const bool loaded = [] {
    LoadProgramData();
    return true;
  }();
  (void)loaded;
}

// A new document on wall–slab c with count user texts in a grid over the drawing, shown
// in a view of 1200 × 800.
struct TextScene {
  explicit TextScene(int count) {
    LoadData();
    folder = std::filesystem::temp_directory_path() /
             ("montak-bench-texts-" + std::to_string(::getpid()) + "-" + std::to_string(count));
    std::filesystem::create_directories(folder);
    document = std::make_unique<CMONTAKDoc>();
    document->SelectJointSystem(kWSC, SystemSelection::kView);
    document->DesignChanged();
    const int columns = 100;
    for (int i = 0; i < count; ++i) {
      TextPageValues values;
      values.x = static_cast<float>(0.1 * (i % columns) - 1.0);
      values.y = static_cast<float>(0.05 * (i / columns) - 1.0);
      values.content = "Text " + std::to_string(i);
      if (!first) first = ApplyTextPage(*document, values, nullptr);
      else ApplyTextPage(*document, values, nullptr);
    }
    view.SetDocument(document.get());
    view.SetClientSize(1200, 800);
    view.OnInitialUpdate();
  }
  ~TextScene() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
  std::unique_ptr<CMONTAKDoc> document;
  DrawUserTxt* first = nullptr;
  CMONTAKView view;
};

// The scene of count texts, made when first asked for and kept for the run.
TextScene& Scene(int count) {
  static std::map<int, std::unique_ptr<TextScene>> scenes;
  std::unique_ptr<TextScene>& scene = scenes[count];
  if (!scene) scene = std::make_unique<TextScene>(count);
  return *scene;
}

// The first text edited through the text page (its content alternating), then the view
// repainted.
void BM_UserTextEditRepaint(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  CairoImage image(1200, 800);
  TextPageValues values;
  values.x = static_cast<float>(scene.first->At.x);
  values.y = static_cast<float>(scene.first->At.y);
  bool other = false;
  for (auto _ : state) {
    values.content = (other = !other) ? "Edited" : "Text 0";
    ApplyTextPage(*scene.document, values, scene.first);
    scene.view.OnDraw(image.Device());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UserTextEditRepaint)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(130000)
    ->Arg(140000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

void BM_UserTextDxf(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("drawing.dxf");
  for (auto _ : state) benchmark::DoNotOptimize(scene.document->ExportDxf(path));
}
BENCHMARK(BM_UserTextDxf)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bytes of the same DXF file written atomically, made once before: the floor of the export.
void BM_UserTextDxfBytes(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("bytes.dxf");
  const std::string bytes = scene.document->BuildDxf().Bytes();
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(path, bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_UserTextDxfBytes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The document written, then read into a new document as File Open does.
void BM_UserTextSaveAndReopen(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("Texts.mtk");
  for (auto _ : state) {
    scene.document->WriteDocFile(path, nullptr);
    CMONTAKDoc reopened(nullptr, CMONTAKDoc::Start::kToBeRead);
    benchmark::DoNotOptimize(reopened.ReadDocFile(path));
  }
}
BENCHMARK(BM_UserTextSaveAndReopen)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bytes of the saved document file written atomically and synced, as a save writes them,
// made once before: the floor of the save and reopening.
void BM_UserTextSaveBytes(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("SavedBytes.mtk");
  std::string bytes;
  if (!scene.document->WriteDocFile(path, nullptr) || !ReadFileBytes(path, bytes)) {
    state.SkipWithError("the document was not saved");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(path, bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_UserTextSaveBytes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The two halves apart: the save alone (its fsync included), and the reading of the saved
// file into a new document. The folder is TMPDIR's, so a run with TMPDIR on a memory file
// system (/dev/shm) shows the save without the disk's wait.
void BM_UserTextSave(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("Saved.mtk");
  for (auto _ : state) benchmark::DoNotOptimize(scene.document->WriteDocFile(path, nullptr));
}
BENCHMARK(BM_UserTextSave)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_UserTextReopen(benchmark::State& state) {
  TextScene& scene = Scene(static_cast<int>(state.range(0)));
  const std::string path = scene.Path("Reopened.mtk");
  scene.document->WriteDocFile(path, nullptr);
  for (auto _ : state) {
    CMONTAKDoc reopened(nullptr, CMONTAKDoc::Start::kToBeRead);
    benchmark::DoNotOptimize(reopened.ReadDocFile(path));
  }
}
BENCHMARK(BM_UserTextReopen)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The heap that count drawn points take in a document's drawing list, after one repaint
// (which draws their markers): the counter heap_MB.
void BM_DrawnPointsHeap(benchmark::State& state) {
  LoadData();
  const int count = static_cast<int>(state.range(0));
  double megabytes = 0;
  for (auto _ : state) {
    const std::size_t before = ::mallinfo2().uordblks;
    {
      CMONTAKDoc document;
      for (int i = 0; i < count; ++i) {
        auto point = std::make_unique<DrawPoint>();
        point->Doc = &document;
        point->Mode = 3;
        point->SetPoint(Pt(0.001 * (i % 1000), 0.001 * (i / 1000), 0.0));
        document.AddDrawing(std::move(point));
      }
      CMONTAKView view;
      view.SetDocument(&document);
      view.SetClientSize(400, 300);
      view.OnInitialUpdate();
      CairoImage image(400, 300);
      view.OnDraw(image.Device());
      megabytes = static_cast<double>(::mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    }
  }
  state.counters["heap_MB"] = megabytes;
  state.counters["bytes_per_point"] = megabytes * 1024.0 * 1024.0 / count;
}
BENCHMARK(BM_DrawnPointsHeap)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A new document: its seven joints and their drawings made, designed, and freed.
void BM_NewDocument(benchmark::State& state) {
  LoadData();
  for (auto _ : state) {
    CMONTAKDoc document;
    benchmark::DoNotOptimize(&document);
  }
}
BENCHMARK(BM_NewDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
