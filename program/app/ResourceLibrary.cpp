/*
 * Rejects relative folders and names that are empty or contain a slash, then requires a readable
 * regular file before returning its path.
 */
#include "app/ResourceLibrary.h"

#include <unistd.h>

std::string FindResourceArchive(const std::filesystem::path& folder, const std::string& name) {
  if (!folder.is_absolute() || name.empty() || name.find('/') != std::string::npos) return {};
  const std::filesystem::path file = folder / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  if (access(file.c_str(), R_OK) != 0) return {};
  return file.string();
}
