#pragma once
// The resource archive of the English (or Croatian) interface: a zip file beside the program
// ("montak.en.xrs") holding the XRC documents, the command strings and accelerators, the
// version entry and the pictures the documents name. It holds no code; the interface loads
// it once at start-up and uses it for the whole run.
#include <filesystem>
#include <string>

// The absolute path of folder/name when folder is absolute and the file is there, a regular
// file and readable; empty otherwise. Never a search path, never the current folder.
std::string FindResourceArchive(const std::filesystem::path& folder, const std::string& name);
