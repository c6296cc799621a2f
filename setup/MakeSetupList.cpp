// montak_setup_list MEDIUM VERSION: writes MEDIUM/files.txt, the installation list of
// everything the medium holds (its folders, each file to the same place below the
// installation folder, files.txt itself), with VERSION as the installation's version.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "InstallList.h"
#include "base/TextFile.h"

namespace fs = std::filesystem;

namespace {
std::string Entry(const fs::path& relative) {
  std::string e;
  for (const fs::path& name : relative) e += (e.empty() ? "" : "\\") + name.string();
  return e;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: montak_setup_list MEDIUM VERSION\n";
    return 2;
  }
  const fs::path medium = argv[1];
  std::vector<fs::path> folders, files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(medium, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(medium);
    const std::string name = rel.string();
    if (name.find_first_of(" \t\r\n\\") != std::string::npos) {
      std::cerr << "montak_setup_list: a name the list cannot hold: " << name << "\n";
      return 1;
    }
    if (it->is_symlink()) {
      std::cerr << "montak_setup_list: a symbolic link on the medium: " << name << "\n";
      return 1;
    }
    if (it->is_directory()) folders.push_back(rel);
    else if (it->is_regular_file() && rel != "files.txt") files.push_back(rel);
  }
  if (ec) {
    std::cerr << "montak_setup_list: " << ec.message() << "\n";
    return 1;
  }
  files.push_back("files.txt");
  std::sort(folders.begin(), folders.end());  // a parent sorts before its children
  std::sort(files.begin(), files.end());
  InstallList list;
  for (const fs::path& f : folders) list.folders.push_back("\\" + Entry(f));
  for (const fs::path& f : files) list.files.push_back({Entry(f), "\\" + Entry(f)});
  list.version = argv[2];
  std::string error;
  if (!WriteFileAtomically(medium / "files.txt", EncodeUtf16LE(WriteInstallList(list)), &error)) {
    std::cerr << "montak_setup_list: " << error << "\n";
    return 1;
  }
  return 0;
}
