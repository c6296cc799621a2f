// The floor of the start benchmark: a bare wxWidgets frame of the main window's size with a
// menu bar and a panel, shown and painted, then the same line the program writes at its first
// paint (MONTAK_START_LOG) and the end of the run. What the program's start costs beyond this
// is its own.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <cstdio>
#include <cstdlib>

#include "app/ProcessFigures.h"

namespace {

class FloorApp : public wxApp {
public:
  bool OnInit() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "MONTAK start floor", wxDefaultPosition, wxSize(1200, 800));
    auto* file = new wxMenu;
    file->Append(wxID_OPEN, "&Open...");
    file->Append(wxID_EXIT, "E&xit");
    auto* menus = new wxMenuBar;
    menus->Append(file, "&File");
    frame_->SetMenuBar(menus);
    new wxPanel(frame_);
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
                 SecondsSinceProcessStart(), CpuSecondsSoFar(), PeakResidentMegabytes(), LoadedLibraryCount());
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
