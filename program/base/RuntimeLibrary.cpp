#include "base/RuntimeLibrary.h"

#include <dlfcn.h>

bool RuntimeLibrary::Open(std::string* error) {
  std::call_once(opened_, [this] {
    // Bound at once, so that a missing symbol shows here and not in the middle of a call;
    // local, so that its names never stand in for the program's own.
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* reason = dlerror();
      openError_ = "The library " + soname_ + " cannot be opened: " + (reason ? reason : "unknown reason");
    }
  });
  if (!handle_ && error) *error = openError_;
  return handle_ != nullptr;
}

void* RuntimeLibrary::FindSymbol(const char* name, std::string* error) {
  if (!Open(error)) return nullptr;
  // dlerror() is per thread: clear it, then look.
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (!symbol && error) {
    const char* reason = dlerror();
    *error = "The library " + soname_ + " has no function " + name + (reason ? std::string(": ") + reason : "");
  }
  return symbol;
}
