#pragma once
// Texts of paths and file lists. Paths use "/".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Part after the last "/"; the whole path when it has none or ends with one.
std::string GetFileName(const std::string& path);
// Name of the folder that holds the file: the part between the last two "/"; the part
// before the last "/" when there is only one; empty when there is none.
std::string GetLastFolderName(const std::string& path);
// Every "\" replaced by "/" (picture paths in the report).
std::string BackslashToSlash(std::string path);
// The path itself when it is shorter than maxLength characters; otherwise its first three
// characters, "..." and the tail that begins at the first "/" at or after the position
// length − maxLength + 6 (the tail from that position when no "/" follows).
std::string CompactPath(const std::string& path, int maxLength);
// A message's text with every word (a run of characters without blank or line break) longer
// than longest characters shortened in the middle: its first and last characters, together
// longest − 1 of them, with "…" between. A long path fits a message box on a small screen; the
// box offers the whole text beside it. The text itself when no word is that long.
std::string ShortenLongWords(const std::string& text, std::size_t longest);
// Order of the project-file list: digit runs compare as numbers, everything else without
// regard to case; texts equal in that sense are ordered by their bytes, so the order is strict.
bool NaturalLess(std::string_view a, std::string_view b);
// Appends folder + name of every file (no folder) of the folder whose name ends with
// extension, compared exactly; nothing for a folder that does not exist.
void ListFilesByExtension(const std::string& folder, const std::string& extension, std::vector<std::string>& list);
// A text with the letters A–Z made lower case; every other byte stays.
std::string AsciiLower(std::string_view text);
// A language text with its marks %1, %2, … replaced by the arguments in their order.
std::string FillPlaceholders(std::string text, std::initializer_list<std::string> arguments);
// A resource text "prompt\nlabel" as "label\nprompt"; empty when the text has no line
// feed or ends with it. The caller passes the loaded resource text (empty when missing).
std::string LoadSwappedString(std::string_view resourceText);

// A free text stored on one line of a record: every "\" written "\\", every line break
// (CR LF, LF or CR) written "\n". UnescapeLine reverses it (a line break reads back as LF);
// a backslash before any other character, or at the end, stays as it stands, so a line
// written without the escape reads back unchanged unless it holds "\\" or "\n".
std::string EscapeLine(std::string_view text);
std::string UnescapeLine(std::string_view line);
// Whether EscapeLine changes text (it holds a "\" or a line break); a text without one is
// written as it stands.
bool NeedsEscaping(std::string_view text);

// A path for an src attribute: every byte outside letters, digits and - . _ ~ / written %XX.
std::string PercentEncodePath(const std::string& path);
// An absolute file path as a file URI ("file://" + the percent-encoded path, with "/" in
// front of a path that lacks it).
std::string FileUri(const std::string& path);
