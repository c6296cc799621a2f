#include <cstdlib>

#include "ui/App.h"

wxIMPLEMENT_APP_NO_MAIN(MontakWxApp);

int main(int argc, char** argv) {
  // The program draws with cairo and needs no OpenGL of GTK's. Without this, GTK on X11 opens
  // the GL driver when it opens the display, only to choose its visuals: on a machine without
  // a GPU (Xvfb, a remote desktop) Mesa's software driver with LLVM, some 45 MB of the process
  // and a tenth of the start. Only on X11 (the report view's WebKit may draw through GTK's GL
  // on Wayland); a value set by the user is kept. WebKit is told as well: it would try GTK's
  // GL for its compositing, find it disabled and say so on the console at each start.
  if (!std::getenv("WAYLAND_DISPLAY")) {
    setenv("GDK_GL", "disable", 0);
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
  }
  // The words after the program name go to the start as they are: wx would convert them with
  // the locale's encoding (a file name in UTF-8 comes out wrong in the C locale) and drop one
  // that does not convert. wx gets the program's name alone, so GTK's own switches (--display
  // and the like) are not read; its environment variables are.
  MontakWxApp::Arguments().assign(argv + 1, argv + argc);
  int wxArgc = 1;
  return wxEntry(wxArgc, argv);
}
