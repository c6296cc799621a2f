#include "app/ResourceLibrary.h"

#include <dlfcn.h>

void* LoadResourceLibrary(const std::filesystem::path& folder, const std::string& name) {
  if (!folder.is_absolute() || name.empty()) return nullptr;
  const std::filesystem::path file = folder / name;
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
