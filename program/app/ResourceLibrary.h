#pragma once
// The resource library of the English (or Croatian) interface: a shared library beside the
// program, loaded once at start-up and kept for the whole run. No function of it is called
// here; the interface takes its resources from it.
#include <filesystem>
#include <string>

// Loads folder/name by its absolute path, never through the loader's search path or the
// current folder: null when the folder is not absolute or the library does not load.
void* LoadResourceLibrary(const std::filesystem::path& folder, const std::string& name);
