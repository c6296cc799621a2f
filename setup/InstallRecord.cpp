/*
 * Turns an InstallRecord into the text of the record and back. WriteInstallRecord emits a header
 * line, the [UNINSTALL] values as key=value lines, one kind letter and path per created entry
 * under [CREATED], then [END]. ReadInstallRecord expects those sections in that order, with the
 * values in any order, and LoadInstallRecord decodes a UTF-16LE file before handing it over. Add
 * keeps the created list free of repeats.
 */
#include "InstallRecord.h"

#include <algorithm>

#include "base/TextFile.h"

namespace {
constexpr std::string_view kHeader = "MONTAK Design install record";
}

// Linear search: an entry counts as already there only when kind and path both match, so the same
// path under another kind is added again.
void InstallRecord::Add(CreatedKind kind, const std::filesystem::path& path) {
  const CreatedPath entry{kind, path};
  if (std::find(created.begin(), created.end(), entry) == created.end()) created.push_back(entry);
}

std::string WriteInstallRecord(const InstallRecord& r) {
  std::string t = std::string(kHeader) + "\r\n[UNINSTALL]\r\n";
  t += "DisplayName=" + r.displayName + "\r\n";
  t += "DisplayVersion=" + r.displayVersion + "\r\n";
  t += "Publisher=" + r.publisher + "\r\n";
  t += "URLInfoAbout=" + r.urlInfoAbout + "\r\n";
  t += "InstallLocation=" + r.installLocation.string() + "\r\n";
  t += "EstimatedSize=" + std::to_string(r.estimatedSize) + "\r\n";
  t += "Scope=" + r.scope + "\r\n";
  t += "[CREATED]\r\n";
  // The enum's underlying char is the kind letter, so kFile writes as "F /..."; the reader takes a
  // path back only when its text begins with "/".
  for (const CreatedPath& c : r.created) t += std::string(1, static_cast<char>(c.kind)) + " " + c.path.string() + "\r\n";
  t += "[END]\r\n";
  return t;
}

bool ReadInstallRecord(std::string_view text, InstallRecord& r, std::string& reason) {
  // Starts from the defaults, so a value the text lacks, such as Publisher, keeps its default.
  r = InstallRecord();
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string line(text.substr(pos, nl - pos));
    // Lines may end in LF or CR LF; a final line break adds no empty line, because the loop stops
    // once pos reaches the end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    pos = nl + 1;
  }
  std::size_t i = 0;
  const auto next = [&](std::string& line) { return i < lines.size() ? (line = lines[i++], true) : false; };
  std::string line;
  if (!next(line) || line != kHeader || !next(line) || line != "[UNINSTALL]") {
    reason = "not an install record";
    return false;
  }
  bool sizeRead = false;
  while (next(line) && line != "[CREATED]") {
    const std::size_t eq = line.find('=');
    const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
    if (eq == std::string::npos) { reason = "no value: " + line; return false; }
    // Unknown keys are skipped, and a repeated key keeps its last value.
    if (key == "DisplayName") r.displayName = value;
    else if (key == "DisplayVersion") r.displayVersion = value;
    else if (key == "Publisher") r.publisher = value;
    else if (key == "URLInfoAbout") r.urlInfoAbout = value;
    else if (key == "InstallLocation") r.installLocation = value;
    else if (key == "Scope") r.scope = value;
    else if (key == "EstimatedSize") {
      long long n = 0;
      // "EstimatedSize=40000" gives 40000; a negative value, or one above the largest int, is
      // refused before the narrowing cast.
      if (!ParseInteger(value, n) || n < 0 || n > 0x7fffffff) { reason = "no size: " + value; return false; }
      r.estimatedSize = static_cast<int>(n);
      sizeRead = true;
    }
  }
  // line still holds the last line read, so it equals "[CREATED]" only when that marker stopped
  // the loop, not when the text ran out.
  if (line != "[CREATED]" || !sizeRead || !r.installLocation.is_absolute() ||
      (r.scope != "system" && r.scope != "user")) {
    reason = "incomplete install record";
    return false;
  }
  while (next(line) && line != "[END]") {
    const char k = line.empty() ? ' ' : line[0];
    // "D /opt/x" gives kind D and path "/opt/x"; an empty line fails the size test.
    if (line.size() < 3 || line[1] != ' ' || (k != 'D' && k != 'F' && k != 'I' && k != 'M') || line[2] != '/') {
      reason = "bad recorded path: " + line;
      return false;
    }
    r.created.push_back({static_cast<CreatedKind>(k), line.substr(2)});
  }
  if (line != "[END]") { reason = "install record without [END]"; return false; }
  return true;
}

bool LoadInstallRecord(const std::filesystem::path& file, InstallRecord& r, std::string& reason) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, &reason)) return false;
  return ReadInstallRecord(DecodeUtf16LE(bytes), r, reason);
}
