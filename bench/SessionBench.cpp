// One working session of the core, as the engineer's journey makes it without its windows:
// the program's data loaded, a new document, each of the seven joint systems chosen,
// designed and painted in a view of 1200 × 800 (wall–slab c also with shear bars and with
// QSR elements along a shear-force line), the report of each form with its pictures, the
// DXF export, the document saved and reopened. Run once (Iterations(1)) under heaptrack or
// valgrind's massif to read the session's peak heap:
//   heaptrack build-rel/bin/montak_bench --benchmark_filter=BM_WorkingSession
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ProgramData.h"
#include "app/MONTAK.h"
#include "cairo/CairoImage.h"
#include "document/MONTAKDoc.h"
#include "report/Protocol.h"
#include "view/MONTAKView.h"

namespace {

// False when a report was not written.
bool RunSession(const std::filesystem::path& folder) {
  LoadProgramData();
  CMONTAKApp& app = theApp();
  const std::string path = (folder / "Session.mtk").string();
  app.Settings.SetCurrentFilePath(path);
  app.GuiLanguage = kLanguageEnglish;

  auto document = std::make_unique<CMONTAKDoc>();
  document->Report.Language = kLanguageEnglish;
  document->Report.DocumentPath = path;
  CMONTAKView view;
  view.SetDocument(document.get());
  view.SetClientSize(1200, 800);
  view.OnInitialUpdate();
  CairoImage screen(1200, 800);
  auto paint = [&] {
    view.OnZoomAll();
    view.OnDraw(screen.Device());
  };
  for (const JointSystemCode system : JointSystemCodes()) {
    document->SelectJointSystem(system, SystemSelection::kView);
    document->DesignChanged();
    paint();
  }
  document->SelectJointSystem(kWSC, SystemSelection::kView);
  CJoint& joint = *document->GetSelJoint();
  Function& line = joint.ShearLine;
  line.Type = Function::kLinear;
  line.LValue = 60.0;
  line.RValue = 20.0;
  line.Length = 2.0;
  joint.FollowShearLine();
  for (int kind : {kShearReinfBars, kShearReinfQsr}) {
    joint.ShearReinfType = kind;
    document->DesignChanged();
    document->ApplyDisplayPreset(document->ShearPreset);
    paint();
  }
  Protocol& report = document->Report;
  for (int form : {Protocol::kShortForm, Protocol::kShortFormWithDrawing, Protocol::kFullForm}) {
    report.ProtocolType = form;
    if (!document->WriteReportFiles((folder / "Session.htm").string())) return false;
  }
  document->ExportDxf((folder / "Session.dxf").string());
  document->WriteDocFile(path, nullptr);
  view.SetDocument(nullptr);
  document.reset();
  auto reopened = std::make_unique<CMONTAKDoc>();
  reopened->ReadDocFile(path);
  view.SetDocument(reopened.get());
  view.OnInitialUpdate();
  paint();
  view.SetDocument(nullptr);
  return true;
}

void BM_WorkingSession(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("montak-bench-session-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (auto _ : state)
    if (!RunSession(folder)) state.SkipWithError("a report was not written");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_WorkingSession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
