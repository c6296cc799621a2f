#include "ui/App.h"

wxIMPLEMENT_APP_NO_MAIN(MontakWxApp);

int main(int argc, char** argv) {
  TurnOffToolkitGl();
  // The words after the program name go to the start as they are: wx would convert them with
  // the locale's encoding (a file name in UTF-8 comes out wrong in the C locale) and drop one
  // that does not convert. wx gets the program's name alone, so GTK's own switches (--display
  // and the like) are not read; its environment variables are.
  MontakWxApp::Arguments().assign(argv + 1, argv + argc);
  int wxArgc = 1;
  return wxEntry(wxArgc, argv);
}
