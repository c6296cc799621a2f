#include "ui/WebModule.h"

#include <dlfcn.h>

#include "app/AppSettings.h"
#include "app/ResourceLibrary.h"

namespace {

struct LoadedModule {
  bool tried = false;
  const WebModule* module = nullptr;
  std::string error;
};

LoadedModule& Loaded() {
  static LoadedModule loaded;
  return loaded;
}

}  // namespace

const WebModule* LoadWebModule(std::string* error) {
  LoadedModule& loaded = Loaded();
  if (!loaded.tried) {
    loaded.tried = true;
    // By its absolute path in the program's folder only: never a search path.
    const std::string path = FindResourceArchive(AppSettings::ProgramFolder(), kWebModuleFile);
    if (path.empty()) {
      loaded.error = std::string(kWebModuleFile) + " is missing beside the program";
    } else if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      // Never closed: the views and their toolkit classes live on until the program ends.
      auto entry = reinterpret_cast<WebModuleEntry>(dlsym(handle, kWebModuleEntry));
      loaded.module = entry ? entry() : nullptr;
      if (!loaded.module) loaded.error = path + " has no web view";
    } else {
      const char* reason = dlerror();
      loaded.error = reason ? reason : path + " does not load";
    }
  }
  if (!loaded.module && error) *error = loaded.error;
  return loaded.module;
}

