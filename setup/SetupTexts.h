#pragma once
// The numbered setup texts and the long texts of the information and licence pages.
// Every file is UTF-16LE without byte-order mark; texts are UTF-8 inside the program.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Setup languages: 0 English, 1 German, 2 Croatian, 3 Polish, 4 Czech, 5 Italian.
enum SetupLanguage { kSetupEnglish = 0, kSetupGerman = 1, kSetupCroatian = 2 };

// File names by setup language; a value outside 0 to 5 gives the German setup texts and
// the English information and licence files.
std::string SetupTextFileName(int language);
std::string InfoFileName(int language);
std::string LicenceFileName(int language);

// A line holds at most this many characters; the rest of a longer line is dropped.
constexpr std::size_t kMaxSetupLineChars = 254;
// The information and licence pages show this many lines after the header line.
constexpr int kPageTextLines = 150;

// Splits a decoded text into lines at line feeds, every carriage return dropped and each
// line cut to kMaxSetupLineChars characters.
std::vector<std::string> SetupTextLines(std::string_view text);

// The setup-text table of a decoded setup language file: line 1 is a header and skipped;
// text n is line n + 2, up to and including the line "EOF". A file without "EOF" gives
// every line it has.
std::vector<std::string> ReadSetupTexts(std::string_view text);
// The same from a file; empty when it does not open.
std::vector<std::string> LoadSetupTexts(const std::filesystem::path& file);

// Text n of the table; empty for a number outside it.
std::string SetupText(const std::vector<std::string>& texts, int n);

// The text of the information or licence page: lines 2 to 151 of the file, each followed
// by CR LF; a shorter file gives empty lines up to the 150.
std::string ReadPageText(std::string_view text);
// The same from a file; empty when it does not open.
std::string LoadPageText(const std::filesystem::path& file);
