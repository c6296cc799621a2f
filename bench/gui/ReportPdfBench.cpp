// The report's PDF as the engineer waits for it, on a real main window under an X server
// (tests/gui/own-display.sh), against its floor, WebKit's own print of the same page:
//   BM_ReportPdf/q/r        report command (output target "report window and PDF") until the
//                           PDF is written and the window has closed; q 0 normal, 1 enhanced
//                           pictures; r 0: the command starts its web view itself, 1: one was
//                           made beforehand, as the program keeps one ready while idle
//   BM_WebKitPrint/q        WebKit's print of that report's page, once shown, into a PDF file
//   BM_ReportWindowOpen/q/r report command (report window) until the page has loaded; its
//                           counter first_paint_ms: from the command to the page's first paint
//                           with content (the page's own paint timing)
// The scene: a slab–slab joint with QSR elements, full report with its drawings (five pages).
// WebKit runs as in the program, whose start turns GTK's GL off (TurnOffToolkitGl).
//   tests/gui/own-display.sh build/bin/montak_gui_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "document/MONTAKDoc.h"
#include "model/Joint.h"
#include "report/Protocol.h"
#include "ui/App.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/SystemCommands.h"
#include "ui/WebModule.h"

namespace {

class QuietSink : public MessageSink {
public:
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Info(const std::string&) override {}
  bool Question(const std::string&) override { return false; }
  std::vector<std::string> warnings;
};

void Settle() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
  }
}

// Runs the event loop for 5 ms.
void Tick() {
  wxGUIEventLoop loop;
  wxTimer tick;
  tick.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.ScheduleExit(); });
  tick.StartOnce(5);
  loop.Run();
}

// Runs the event loop until done() or 120 s; done() at the end.
bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!done() && std::chrono::steady_clock::now() < end) Tick();
  return done();
}

bool Command(CMainFrame& frame, int command) {
  wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
  event.SetEventObject(&frame);
  return frame.GetEventHandler()->ProcessEvent(event);
}

int ReportWindows(CMainFrame& frame) {
  int n = 0;
  for (CChildFrame* child : frame.GetChildFrames()) n += child->IsReportMode() ? 1 : 0;
  return n;
}

// The main window with the scene, its report folder a scratch folder; made once.
struct Scene {
  std::filesystem::path folder;
  CMainFrame* frame = nullptr;
  std::string pdf;
};

Scene& TheScene() {
  static Scene scene = [] {
    Scene s;
    s.folder = std::filesystem::temp_directory_path() / ("montak_report_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(s.folder);
    ResetApp();
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().Settings.RibbonMode = false;
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    theApp().LoadLanguageFile();
    theApp().LoadMaterials(root / "material" / "material.txt");
    theApp().LoadElementCatalog(root / "section" / "montak.txt");
    s.frame = new CMainFrame();
    s.frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    s.frame->Show();
    Settle();
    s.frame->NewDocument();
    Settle();
    s.pdf = (s.folder / "report.pdf").string();
    s.frame->Reports().ReportFolder = [folder = s.folder] { return folder.string(); };
    s.frame->Printer().AskPdfPath = [pdf = s.pdf](const std::string&) { return pdf; };
    Command(*s.frame, ui::CommandOfSystem(kSSD));
    CMONTAKDoc* doc = s.frame->GetDocument();
    doc->GetCurrentJoint()->ShearReinfType = kShearReinfQsr;
    doc->DesignAllJoints();
    doc->Report.ProtocolType = Protocol::kFullForm;
    doc->Report.Image = true;
    return s;
  }();
  return scene;
}

void UseQuality(Scene& s, benchmark::State& state) {
  s.frame->GetDocument()->Report.EnhQual = state.range(0) != 0;
  std::string label = state.range(0) != 0 ? "enhanced" : "normal";
  if (state.range(1) != 0) label += ", view ready";
  state.SetLabel(label);
}

// No report window open, and when r is 1 the hidden web view made beforehand
// (CBrowserView::PrepareWebView) showing its empty page: WebKit has started for it. False,
// the run skipped, when it did not start.
bool CleanStart(Scene& s, benchmark::State& state) {
  s.frame->Reports().CloseReportWindows();
  Settle();
  if (state.range(1) == 0) return true;
  CBrowserView::PrepareWebView(s.frame);
  const bool ready = WaitFor([&] {
    // A script waits for WebKit's web process to run it.
    wxString readyState;
    for (wxWindow* child : s.frame->GetChildren())
      if (child->GetName() == "wxWebView" && !child->IsShown())
        return static_cast<wxWebView*>(child)->RunScript("document.readyState", &readyState) &&
               readyState == "complete";
    return false;
  });
  if (!ready) state.SkipWithError("no web view made beforehand");
  return ready;
}

// The time of the first paint with content of the page of view (ms since the epoch), once
// WebKit has painted it; NaN when it does not say within 20 s.
double FirstPaintMs(CBrowserView& view) {
  const wxString script =
      "(function () { var p = performance.getEntriesByName('first-contentful-paint')[0];"
      " return p ? String(performance.timeOrigin + p.startTime) : ''; })()";
  wxString painted;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    if (view.GetWebView()->RunScript(script, &painted) && !painted.empty()) return std::stod(painted.ToStdString());
    Tick();
  }
  return std::nan("");
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void BM_ReportPdf(benchmark::State& state) {
  Scene& s = TheScene();
  UseQuality(s, state);
  CMONTAKDoc* doc = s.frame->GetDocument();
  for (auto _ : state) {
    state.PauseTiming();
    if (!CleanStart(s, state)) break;
    std::filesystem::remove(s.pdf);
    doc->Report.Browser = Protocol::kReportViewAndPrint;
    state.ResumeTiming();
    Command(*s.frame, 1010);
    if (!WaitFor([&] { return std::filesystem::exists(s.pdf) && ReportWindows(*s.frame) == 0; })) {
      state.SkipWithError("no PDF");
      break;
    }
    state.PauseTiming();
    doc->Report.Browser = Protocol::kReportView;
    state.ResumeTiming();
  }
}

// The report window of the scene, loaded; null when it did not load.
CBrowserView* OpenReport(Scene& s) {
  s.frame->Reports().CloseReportWindows();
  Settle();
  s.frame->GetDocument()->Report.Browser = Protocol::kReportView;
  Command(*s.frame, 1010);
  CBrowserView* view = s.frame->Reports().GetReportView();
  if (!view || !WaitFor([&] { return view->IsNavigationDone(); })) return nullptr;
  return view;
}

void BM_WebKitPrint(benchmark::State& state) {
  Scene& s = TheScene();
  UseQuality(s, state);
  CBrowserView* view = OpenReport(s);
  const WebModule* module = LoadWebModule();
  if (!view || !module) {
    state.SkipWithError("no report view");
    return;
  }
  // The page setup's paper and margins (A4, 0.75, 0.75, 0.6, 0.4 inch).
  WebPdfPage page;
  page.MarginTopInch = page.MarginBottomInch = 0.75;
  page.MarginLeftInch = 0.6;
  page.MarginRightInch = 0.4;
  const std::string uri = FileUri(s.pdf);
  for (auto _ : state) {
    bool ended = false;
    auto job = module->PrintToPdf(view->GetWebView(), uri, page, [&ended](bool, const std::string&) { ended = true; });
    if (!job || !WaitFor([&] { return ended; })) {
      state.SkipWithError("no print");
      break;
    }
  }
}

void BM_ReportWindowOpen(benchmark::State& state) {
  Scene& s = TheScene();
  UseQuality(s, state);
  double firstPaintMs = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!CleanStart(s, state)) break;
    s.frame->GetDocument()->Report.Browser = Protocol::kReportView;
    const double startMs = NowMs();
    state.ResumeTiming();
    Command(*s.frame, 1010);
    CBrowserView* view = s.frame->Reports().GetReportView();
    if (!view || !WaitFor([&] { return view->IsNavigationDone(); })) {
      state.SkipWithError("no page");
      break;
    }
    state.PauseTiming();
    firstPaintMs += FirstPaintMs(*view) - startMs;
    state.ResumeTiming();
  }
  state.counters["first_paint_ms"] = benchmark::Counter(firstPaintMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_ReportPdf)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WebKitPrint)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReportWindowOpen)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // As the program's own start does.
  TurnOffToolkitGl();
  std::string home = (std::filesystem::temp_directory_path() / "montak_gui_bench_XXXXXX").string();
  if (!mkdtemp(home.data())) return 1;
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
  QuietSink sink;
  SetMessageSink(&sink);
  // The benchmark's own options first: wx refuses those it does not know.
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) return 1;
  wxTheApp->CallOnInit();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (TheScene().frame) TheScene().frame->Destroy();
  Settle();
  wxEntryCleanup();
  SetMessageSink(nullptr);
  std::filesystem::remove_all(home);
  std::filesystem::remove_all(TheScene().folder);
  for (const std::string& warning : sink.warnings) std::fprintf(stderr, "warning: %s\n", warning.c_str());
  return 0;
}
