#pragma once
// The application object: owns for the whole run everything not tied to one document,
// and holds the program-wide state. It needs no GUI; the wxWidgets program drives it.
// Tests reset it with ResetApp() so no test leaks state into another.
#include <string>

class CMONTAKApp {
public:
  CMONTAKApp();
  ~CMONTAKApp();
  CMONTAKApp(const CMONTAKApp&) = delete;
  CMONTAKApp& operator=(const CMONTAKApp&) = delete;

  // Application title (string resource 57344).
  static constexpr const char* kTitle = "MONTAK\xC2\xAE Design";
};

// The one application object.
CMONTAKApp& theApp();
// Replaces the application object by a freshly constructed one (tests, restart).
void ResetApp();
