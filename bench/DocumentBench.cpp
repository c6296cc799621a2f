// Times what the engineer waits for after the design, on a new document's wall–slab c joint
// with QSR shear reinforcement designed against a falling shear-force line: a report of each
// form (the pictures the run draws, the page written, the file on disk), the DXF export and
// a document save followed by its reopening. Each should stay well under a tenth of a second
// (report 50 ms, DXF 20 ms, save and reopen 20 ms). The files go to a folder of the
// benchmark's own under the temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ProgramData.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "report/Protocol.h"

namespace {

struct DocumentScene {
  DocumentScene() {
    folder = std::filesystem::temp_directory_path() / ("montak-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LoadProgramData();
    CMONTAKApp& app = theApp();
    app.Settings.SetCurrentFilePath((folder / "Wall 1.mtk").string());
    app.GuiLanguage = kLanguageEnglish;
    document = std::make_unique<CMONTAKDoc>();
    document->Report.Language = kLanguageEnglish;
    document->Report.DocumentPath = (folder / "Wall 1.mtk").string();  // the pictures go beside it
    document->SetSelJoint(kWSC);
    document->GetSelJoint()->ShearReinfType = kShearReinfQsr;
    // From 60 kN/m at the wall down to 20 kN/m over 2 m: QSR elements near the wall.
    Function& line = document->Project.ShearFunction;
    line.Type = Function::kLinear;
    line.LValue = 60.0;
    line.RValue = 20.0;
    line.Length = 2.0;
    document->DesignChanged();
  }
  ~DocumentScene() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
  std::unique_ptr<CMONTAKDoc> document;
};

DocumentScene& Scene() {
  static DocumentScene scene;
  return scene;
}

// One report run as the program makes it (CMainFrame::RunReport): the pictures the form
// shows (the system drawing, and the shear reinforcement), the page, the file. False when the
// page was not written.
bool RunReport(CMONTAKDoc& document, const std::string& path) { return document.WriteReportFiles(path); }

const char* FormName(int form) {
  switch (form) {
    case Protocol::kShortForm:
      return "short";
    case Protocol::kShortFormWithDrawing:
      return "short with drawing";
    default:
      return "full";
  }
}

void BM_Report(benchmark::State& state) {
  DocumentScene& scene = Scene();
  Protocol& report = scene.document->Report;
  report.ProtocolType = static_cast<int>(state.range(0));
  const std::string path = scene.Path("report.htm");
  for (auto _ : state) {
    if (!RunReport(*scene.document, path)) {
      state.SkipWithError("the report was not written");
      break;
    }
    benchmark::ClobberMemory();
  }
  state.SetLabel(FormName(report.ProtocolType));
  report.ProtocolType = Protocol::kFullForm;
}
BENCHMARK(BM_Report)
    ->Arg(Protocol::kShortForm)
    ->Arg(Protocol::kShortFormWithDrawing)
    ->Arg(Protocol::kFullForm)
    ->Unit(benchmark::kMillisecond);

// The page alone, without pictures or file: what the writer itself costs.
void BM_ReportPage(benchmark::State& state) {
  DocumentScene& scene = Scene();
  Protocol& report = scene.document->Report;
  report.ProtocolType = static_cast<int>(state.range(0));
  for (auto _ : state) {
    report.WriteProtocol();
    benchmark::DoNotOptimize(report.Buffer.size());
  }
  state.SetLabel(FormName(report.ProtocolType));
  report.ProtocolType = Protocol::kFullForm;
}
BENCHMARK(BM_ReportPage)
    ->Arg(Protocol::kShortForm)
    ->Arg(Protocol::kShortFormWithDrawing)
    ->Arg(Protocol::kFullForm)
    ->Unit(benchmark::kMillisecond);

// One picture of the report: kind 0 the system drawing, 1 the shear reinforcement.
void BM_ReportPicture(benchmark::State& state) {
  DocumentScene& scene = Scene();
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!scene.document->RenderDrawingImage(kind, false)) {
      state.SkipWithError("the picture was not drawn");
      break;
    }
  }
}
BENCHMARK(BM_ReportPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The memory a full report with pictures leaves resident for the rest of the session: the
// counter rss_MB, the process's resident set after one report, with normal (0) or enhanced
// (1) picture quality. Run one of them alone (--benchmark_filter=BM_ReportResident/1) for
// the figure of a session that made only that report.
void BM_ReportResident(benchmark::State& state) {
  DocumentScene& scene = Scene();
  Protocol& report = scene.document->Report;
  const bool enhanced = report.EnhQual;
  report.EnhQual = state.range(0) != 0;
  const std::string path = scene.Path("resident.htm");
  for (auto _ : state)
    if (!RunReport(*scene.document, path)) state.SkipWithError("the report was not written");
  report.EnhQual = enhanced;
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  state.counters["rss_MB"] = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReportResident)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DxfExport(benchmark::State& state) {
  DocumentScene& scene = Scene();
  const std::string path = scene.Path("drawing.dxf");
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.document->ExportDxf(path));
  }
}
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond);

// The document written, then read into a new document as File Open does.
void BM_SaveAndReopen(benchmark::State& state) {
  DocumentScene& scene = Scene();
  const std::string path = scene.Path("Wall 1.mtk");
  for (auto _ : state) {
    scene.document->WriteDocFile(path, nullptr);
    CMONTAKDoc reopened;
    benchmark::DoNotOptimize(reopened.ReadDocFile(path));
  }
}
BENCHMARK(BM_SaveAndReopen)->Unit(benchmark::kMillisecond);

}  // namespace
