#pragma once
// The warning a data-file loader shows when part of a file cannot be used.
#include <filesystem>
#include <string>

// "The file <path> is damaged: <what>. The rest of the file is used."
void ShowDataFileWarning(const std::filesystem::path& file, const std::string& what);
// "The file <path> is damaged: <what>. <outcome>", for a loader that does not go on: outcome
// says what is (not) used and what the user then cannot do.
void ShowDataFileWarning(const std::filesystem::path& file, const std::string& what, const std::string& outcome);

// Reads the record count of a section; a count that is missing or negative reads as 0
// with a warning naming the section.
int ReadSectionCount(class TextStream& in, const std::string& section);
