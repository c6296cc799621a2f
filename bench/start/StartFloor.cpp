// The floor of the start benchmark: a bare wxWidgets frame of the main window's size, shown
// and painted, then the same line the program writes at its first paint (MONTAK_START_LOG)
// and the end of the run. What the program's start costs beyond this is its own.
#include <sys/resource.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/frame.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  std::getline(stat, field, ')');
  for (int i = 3; i <= 22 && stat; ++i) stat >> field;
  std::ifstream uptime("/proc/uptime");
  double now = 0.0;
  uptime >> now;
  if (!stat || !uptime) return 0.0;
  return now - std::strtod(field.c_str(), nullptr) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

long PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  return 0;
}

int LibraryCount() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
  }
  return static_cast<int>(libraries.size());
}

class FloorApp : public wxApp {
public:
  bool OnInit() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "MONTAK start floor", wxDefaultPosition, wxSize(1200, 800));
    frame_->Show();
    Bind(wxEVT_IDLE, &FloorApp::OnIdle, this);
    return true;
  }

private:
  void OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!frame_->IsShownOnScreen()) return;
    frame_->Update();
    std::fprintf(stderr,
                 "FLOOR: main window painted %.2f s after the start, CPU %.3f s, peak memory %ld MB, %d libraries\n",
                 SecondsSinceProcessStart(), CpuSeconds(), PeakMegabytes(), LibraryCount());
    std::fflush(stderr);
    std::_Exit(0);
  }
  wxFrame* frame_ = nullptr;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(FloorApp);

int main(int argc, char** argv) {
  // As the program does: no OpenGL of GTK's on X11.
  if (!std::getenv("WAYLAND_DISPLAY")) setenv("GDK_GL", "disable", 0);
  return wxEntry(argc, argv);
}
