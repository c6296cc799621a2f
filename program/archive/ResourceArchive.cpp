/*
 * Reads a zip resource archive in one pass and records every member name. XRC documents under xrc/
 * are checked and kept by their name without that prefix, and strings.txt and version.txt are
 * parsed. The first member that fails ends the read, with its reason in error. The archive must
 * end cleanly and hold both text members.
 */
#include "archive/ResourceArchive.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>

namespace {

// The member's bytes; false when they do not read whole.
bool ReadMember(wxZipInputStream& zip, std::string& bytes) {
  bytes.clear();
  char buffer[8192];
  while (true) {
    // Reads until a read yields no bytes. Only an end at EOF, not a stream error, counts as whole.
    zip.Read(buffer, sizeof buffer);
    const size_t count = zip.LastRead();
    bytes.append(buffer, count);
    if (count == 0) break;
  }
  return zip.Eof() && zip.GetLastError() == wxSTREAM_EOF;
}

bool IsXrcDocument(const std::string& text) {
  wxMemoryInputStream stream(text.data(), text.size());
  wxXmlDocument document;
  return document.Load(stream, "UTF-8") && document.GetRoot() && document.GetRoot()->GetName() == "resource";
}

}  // namespace

bool ReadVersionEntry(const std::string& text, std::map<std::string, std::string>& fields) {
  fields.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Example: "name\tvalue\r" gives fields["name"] = "value". Only the first tab splits, a
    // repeated name keeps its last value, and blank or ';' lines are skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return false;
    fields[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return true;
}

bool ReadResourceArchive(const std::string& path, ResourceArchive& archive, std::string& error) {
  archive = ResourceArchive{};
  archive.Path = path;
  wxLogNull quiet;  // the reasons go to error, never to the user
  wxFFileInputStream file(wxString::FromUTF8(path));
  if (!file.IsOk()) {
    error = "cannot be read";
    return false;
  }
  wxZipInputStream zip(file);
  bool hasStrings = false;
  bool hasVersion = false;
  std::unique_ptr<wxZipEntry> entry;
  // The comma expression takes ownership of each entry before testing it, so the loop ends at the
  // null after the last entry.
  while (entry.reset(zip.GetNextEntry()), entry) {
    const std::string name = entry->GetName(wxPATH_UNIX).utf8_string();
    archive.Members.insert(name);
    if (entry->IsDir()) continue;
    std::string bytes;
    if (!ReadMember(zip, bytes)) {
      error = name + ": does not read";
      return false;
    }
    // Requiring more than 8 characters keeps the name between "xrc/" and ".xrc" from being empty;
    // "xrc/main.xrc" is kept as "main.xrc".
    if (name.rfind("xrc/", 0) == 0 && name.size() > 8 && name.ends_with(".xrc")) {
      if (!IsXrcDocument(bytes)) {
        error = name + ": not an XRC document";
        return false;
      }
      archive.Documents[name.substr(4)] = std::move(bytes);
    } else if (name == "strings.txt") {
      std::string why;
      if (!archive.Strings.Read(bytes, why)) {
        error = name + ": " + why;
        return false;
      }
      hasStrings = true;
    } else if (name == "version.txt") {
      if (!ReadVersionEntry(bytes, archive.Version)) {
        error = name + ": a line without a tab";
        return false;
      }
      hasVersion = true;
    }
  }
  if (zip.GetLastError() != wxSTREAM_EOF || archive.Members.empty()) {
    error = "not a zip archive";
    return false;
  }
  if (!hasStrings || !hasVersion) {
    // When both are missing, strings.txt is the one reported.
    error = hasStrings ? "no version.txt" : "no strings.txt";
    return false;
  }
  return true;
}
