/*
 * Reads and writes the installation list: a [SUBDIR] section of folders and a [FILES] section of
 * source and target pairs, each a marker, a comment line, a count and that many words, plus an
 * optional [UNINSTALL] version, all before [END]. SeekSection searches each section from the
 * start, so the sections' order in the text does not matter. Every entry must pass ListEntryPath
 * before it is taken.
 */
#include "InstallList.h"

#include "base/TextFile.h"

namespace {
constexpr std::string_view kEnd = "[END]";

// A count must be a whole number from 0 to 1000000; a missing word or any other value fails with
// reason set.
bool ReadCount(TextStream& in, std::string_view marker, int& count, std::string& reason) {
  std::string word;
  long long n = -1;
  if (!in.Word(word) || !ParseInteger(word, n) || n < 0 || n > 1000000) {
    reason = std::string("no count after ") + std::string(marker);
    return false;
  }
  count = static_cast<int>(n);
  return true;
}

bool ReadEntry(TextStream& in, std::string_view marker, std::string& word, std::string& reason) {
  // [END] in place of an entry means the count promised more entries than the list holds.
  if (in.Word(word) && word != kEnd) return true;
  reason = std::string("the list ends inside ") + std::string(marker);
  return false;
}

bool CheckEntry(const std::string& entry, bool rooted, std::string& reason) {
  if (!ListEntryPath(entry, rooted).empty()) return true;
  reason = "entry outside its folder: " + entry;
  return false;
}
}  // namespace

// Rewinds before searching and stops at [END], so a marker after [END] is never found.
bool SeekSection(TextStream& in, std::string_view marker) {
  in.Clear();
  in.Rewind();
  std::string word;
  while (in.Word(word)) {
    if (word == marker) {
      in.SkipLine();  // rest of the marker's line
      in.SkipLine();  // the comment line
      in.Clear();
      return true;
    }
    if (word == kEnd) break;
  }
  in.Clear();
  return false;
}

bool ReadInstallList(std::string_view text, InstallList& list, std::string& reason) {
  // Reset first; on failure list keeps the entries read before the bad one.
  list = InstallList();
  TextStream in;
  in.OpenText(std::string(text));
  int count = 0;
  if (!SeekSection(in, "[SUBDIR]")) { reason = "no [SUBDIR] section"; return false; }
  if (!ReadCount(in, "[SUBDIR]", count, reason)) return false;
  for (int i = 0; i < count; ++i) {
    std::string folder;
    if (!ReadEntry(in, "[SUBDIR]", folder, reason) || !CheckEntry(folder, true, reason)) return false;
    list.folders.push_back(folder);
  }
  if (!SeekSection(in, "[FILES]")) { reason = "no [FILES] section"; return false; }
  if (!ReadCount(in, "[FILES]", count, reason)) return false;
  for (int i = 0; i < count; ++i) {
    InstallFile f;
    // Sources must be relative to the medium, targets rooted below the installation folder.
    if (!ReadEntry(in, "[FILES]", f.source, reason) || !ReadEntry(in, "[FILES]", f.target, reason) ||
        !CheckEntry(f.source, false, reason) || !CheckEntry(f.target, true, reason))
      return false;
    list.files.push_back(f);
  }
  // Optional: without [UNINSTALL] the version stays unset.
  if (SeekSection(in, "[UNINSTALL]")) {
    std::string version;
    if (!ReadEntry(in, "[UNINSTALL]", version, reason)) return false;
    list.version = version;
  }
  return true;
}

bool LoadInstallList(const std::filesystem::path& file, InstallList& list, std::string& reason) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, &reason)) return false;
  return ReadInstallList(DecodeUtf16LE(bytes), list, reason);
}

std::filesystem::path ListEntryPath(std::string_view entry, bool rooted) {
  const auto isSep = [](char c) { return c == '\\' || c == '/'; };
  if (entry.empty() || isSep(entry.front()) != rooted) return {};
  if (rooted) entry.remove_prefix(1);
  std::filesystem::path path;
  std::size_t pos = 0;
  while (pos <= entry.size()) {
    std::size_t end = pos;
    while (end < entry.size() && !isSep(entry[end])) ++end;
    const std::string_view name = entry.substr(pos, end - pos);
    // Empty names, . and .., and any name with a colon, such as C:, make the whole entry fail.
    if (name.empty() || name == "." || name == ".." || name.find(':') != std::string_view::npos) return {};
    path /= std::string(name);
    pos = end + 1;
  }
  return path;
}

std::string WriteInstallList(const InstallList& list) {
  std::string t = "MONTAK Design installation list\r\n";
  t += "[SUBDIR]\r\nFolders below the installation folder\r\n" + std::to_string(list.folders.size()) + "\r\n";
  for (const std::string& f : list.folders) t += f + "\r\n";
  t += "[FILES]\r\nSource on the medium, target below the installation folder\r\n" +
       std::to_string(list.files.size()) + "\r\n";
  // Source and target share one line, separated by a single blank.
  for (const InstallFile& f : list.files) t += f.source + " " + f.target + "\r\n";
  if (list.version) t += "[UNINSTALL]\r\nVersion of the installation\r\n" + *list.version + "\r\n";
  t += "[END]\r\n";
  return t;
}
