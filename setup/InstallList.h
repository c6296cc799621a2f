#pragma once
// The installation list "files.txt": the folders below the installation folder, the files
// to copy (source on the medium, target in the installation folder) and the version text.
//
// A UTF-16LE text of words separated by white space. A marker word ("[SUBDIR]", "[FILES]",
// "[UNINSTALL]") opens a section; the rest of its line and the next line (a free comment)
// are skipped, then its words follow; "[END]" ends the list. Sections stand in any order.
// Entries use "\" or "/" between names; folder and target entries begin with one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextStream;

struct InstallFile {
  std::string source;  // as listed, below the setup folder
  std::string target;  // as listed, below the installation folder
};

struct InstallList {
  std::vector<std::string> folders;     // as listed, parents before children
  std::vector<InstallFile> files;
  std::optional<std::string> version;   // the word of "[UNINSTALL]"
};

// Finds the marker from the start of the list and leaves the stream at the section's
// words; false when "[END]" or the end of the text comes first.
bool SeekSection(TextStream& in, std::string_view marker);

// Reads a decoded list. False, with the reason, when a section is missing, a count is no
// count, the list ends inside a section, or an entry leaves its folder (see ListEntryPath):
// the caller then changes nothing. The sections "[SUBDIR]" and "[FILES]" are required.
bool ReadInstallList(std::string_view text, InstallList& list, std::string& reason);
bool LoadInstallList(const std::filesystem::path& file, InstallList& list, std::string& reason);

// An entry as a relative path ("\" and "/" both separate). A rooted entry (folder, target)
// must begin with one separator, a source must not. Empty (refused) when a name is "." or
// "..", a name is empty (doubled separators, a second root), a drive ("c:") is named, or
// the rooting is wrong.
std::filesystem::path ListEntryPath(std::string_view entry, bool rooted);

// The text of a list (UTF-8, CR LF) with a header line and a comment line after each
// marker; entries as they stand in list.
std::string WriteInstallList(const InstallList& list);
