// Times what the engineer waits for after the design, on a new document's wall–slab c joint
// with QSR shear reinforcement designed against a falling shear-force line, a design that
// passes (the scene's comment works it by hand; a scene that does not pass stops every
// benchmark here with an error, which fails the test command's run of the benchmarks): a report of each form (the pictures the run draws, the page written, the file on
// disk), the DXF export and a document save followed by its reopening. Each should stay well
// under a tenth of a second (report 50 ms, DXF 20 ms, save and reopen 20 ms). The pictures of
// the full report should cost at most 1.1 times their JPEG encoding, 1.3 times in the enhanced
// quality: the instructions of making them (drawing, measuring, encoding and whitening, on
// every thread) in a report made again in the session against those of the encoder
// (tjCompress2, on every thread) in the same run of valgrind's callgrind, as
// report_jpeg_share.py counts them.
//
// The pictures are encoded on helper threads: the benchmarks that make pictures count the
// processor time of the whole process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ProgramData.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/SystemPageRules.h"
#include "model/ElementVerdict.h"
#include "model/Joint.h"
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
    document->SelectJointSystem(kWSC, SystemSelection::kView);
    CJoint& joint = *document->GetSelJoint();
    joint.ShearReinfType = kShearReinfQsr;
    // From 80 kN/m at the wall down to 75 kN/m over 2 m, a slab of 220 mm (good bond for
    // every bar, h < 250 mm), no normal force, no moment, with the element the page would
    // choose for it (T11 110-08-15: Ø8/150, as = 335 mm²/m): QSR elements laid along the
    // whole joint, and every check passes with room to spare. By hand (EN 1992-1-1 with the
    // German annex; C20/25, B500, d = 148.5 mm, z = 83.5 mm):
    //   vRd,c = v_min·2c·d (6.2.2 (1), k = 2, ρ = 335.1/148 500 = 0.23 %: 0.1·2·(100 ρ fck)^⅓
    //   = 0.33 < v_min = 0.035·2^1.5·20^0.5 = 0.443 N/mm²) = 0.443·1.0·148.5 = 65.7 kN/m;
    //   the line stays above it everywhere (75 > 65.7), so the reinforcement covers all of it
    //   and the bars' tension is shifted by the truss laid, a_l = z·cot θ/2 (9.2.1.3 (2)),
    //   z/a_l = 2/cot θ = 2/1.285 = 1.556;
    //   F = fyd.red·as = 0.8·434.8 N/mm²·335.1 mm²/m = 116.6 kN/m, so the anchorage and the
    //   lap (lengths in full, r = 1) carry vRd.h = vRd.ls = 1.556·116.6 = 181.4 kN/m:
    //   80/181.4 = 0.44;
    //   the QSR elements carry min(vRd,asw = 183.2, 0.3 vRd,max = 0.3·ν·fcd·z/2
    //   = 0.3·0.75·11.33·83.5/2 = 106.5) = 106.5 kN/m: 80/106.5 = 0.75, the governing check.
    // (Down to 20 kN/m the line fell below vRd,c, where no reinforcement is laid and the
    // shift is a_l = d: the bars had to carry vRd,c·d/z = 65.7/0.562 = 116.9 kN/m > 116.6.)
    Function& line = joint.ShearLine;
    line.Type = Function::kLinear;
    line.LValue = 80.0;
    line.RValue = 75.0;
    line.Length = 2.0;
    joint.FollowShearLine();
    const ElementChooser choose = [](const CJoint& j) {
      return GetElementChoiceInput(kWSC, j, 0, GetDiameterIndex(j.Element.ds), GetSpacingIndex(j.Element.e),
                                   false, true);
    };
    document->EditJointValue(kValueB2, 220.0, joint.B2 * 1000.0, choose);
    passes = JudgeElement(joint, joint.Element).Passes() && joint.Shear().QsrValid && joint.Shear().QsrElementsPerLine > 0;
  }
  ~DocumentScene() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
  std::unique_ptr<CMONTAKDoc> document;
  bool passes = false;  // the design the pictures show passes, with QSR elements
};

// The scene, or null (the benchmark skipped with an error) when its design does not pass:
// a report of a failed design is not the one the engineer waits for.
DocumentScene* Scene(benchmark::State& state) {
  static DocumentScene scene;
  if (!scene.passes) {
    state.SkipWithError("the scene's design does not pass");
    return nullptr;
  }
  return &scene;
}

// One report run as the program makes it (ReportWindows::RunReport): the pictures the form
// shows (the system drawing, and the shear reinforcement), the page, the file. False, with
// the benchmark skipped with an error, when the page or a picture was not made.
bool RunReport(CMONTAKDoc& document, const std::string& path, benchmark::State& state) {
  bool allPictures = false;
  if (!document.WriteReportFiles(path, &allPictures)) {
    state.SkipWithError("the report was not written");
    return false;
  }
  if (!allPictures) {
    state.SkipWithError("a picture of the report was not made");
    return false;
  }
  return true;
}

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

// The report of a form (first argument) with pictures of normal (0) or enhanced (1) quality.
void BM_Report(benchmark::State& state) {
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  Protocol& report = scene->document->Report;
  report.ProtocolType = static_cast<int>(state.range(0));
  report.EnhQual = state.range(1) != 0;
  const std::string path = scene->Path("report.htm");
  for (auto _ : state) {
    if (!RunReport(*scene->document, path, state)) break;
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(FormName(report.ProtocolType)) + (report.EnhQual ? ", enhanced" : ""));
  report.ProtocolType = Protocol::kFullForm;
  report.EnhQual = false;
}
BENCHMARK(BM_Report)
    ->Args({Protocol::kShortForm, 0})
    ->Args({Protocol::kShortFormWithDrawing, 0})
    ->Args({Protocol::kFullForm, 0})
    ->Args({Protocol::kFullForm, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The page alone, without pictures or file: what the writer itself costs.
void BM_ReportPage(benchmark::State& state) {
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  Protocol& report = scene->document->Report;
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
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!scene->document->RenderDrawingImage(kind, false)) {
      state.SkipWithError("the picture was not drawn");
      break;
    }
  }
}
BENCHMARK(BM_ReportPicture)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The memory of a full report with pictures of normal (0) or enhanced (1) quality: the
// counters rss_MB, the process's resident set after one report (what stays for the rest of
// the session), and peak_MB, the process's peak resident set so far. Run one of them alone
// (--benchmark_filter=BM_ReportResident/1) for the figures of a session that made only that
// report.
void BM_ReportResident(benchmark::State& state) {
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  Protocol& report = scene->document->Report;
  const bool enhanced = report.EnhQual;
  report.EnhQual = state.range(0) != 0;
  const std::string path = scene->Path("resident.htm");
  for (auto _ : state) RunReport(*scene->document, path, state);
  report.EnhQual = enhanced;
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  state.counters["rss_MB"] = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss in KiB
}
BENCHMARK(BM_ReportResident)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DxfExport(benchmark::State& state) {
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  const std::string path = scene->Path("drawing.dxf");
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene->document->ExportDxf(path));
  }
}
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond);

// The document written, then read into a new document as File Open does.
void BM_SaveAndReopen(benchmark::State& state) {
  DocumentScene* scene = Scene(state);
  if (!scene) return;
  const std::string path = scene->Path("Wall 1.mtk");
  for (auto _ : state) {
    scene->document->WriteDocFile(path, nullptr);
    CMONTAKDoc reopened;
    benchmark::DoNotOptimize(reopened.ReadDocFile(path));
  }
}
BENCHMARK(BM_SaveAndReopen)->Unit(benchmark::kMillisecond);

}  // namespace
