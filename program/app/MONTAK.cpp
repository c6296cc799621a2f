#include "app/MONTAK.h"

#include <memory>

namespace {
std::unique_ptr<CMONTAKApp>& Instance() {
  static std::unique_ptr<CMONTAKApp> app = std::make_unique<CMONTAKApp>();
  return app;
}
}  // namespace

CMONTAKApp::CMONTAKApp() = default;
CMONTAKApp::~CMONTAKApp() = default;

CMONTAKApp& theApp() { return *Instance(); }
void ResetApp() { Instance() = std::make_unique<CMONTAKApp>(); }
