#pragma once
// The bytes of a report page on disk: the byte-order mark FF FE, then the text as UTF-16LE
// with its CR LF as written; no charset declaration is needed in the page. Browsers
// (WebKitGTK, Chromium), office suites and HTML parsers find the encoding from the mark.
#include <filesystem>
#include <string>
#include <string_view>

// FF FE and the UTF-8 text as UTF-16LE.
std::string ReportFileBytes(std::string_view text);
// Writes them to path in one piece (a temporary file renamed over it), so a failed write
// leaves the old file as it was; without waiting for the disk, as the report run makes the
// page anew each time. A symbolic link at path is replaced by the page, never written
// through. False, with the reason in error, when it failed.
bool WriteReportFile(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
// Copies the report logo (the configured one or the program's) to copy beside the report,
// which names it relatively, so that the report's folder can be moved or sent whole. A copy
// that already holds the logo's bytes is left as it is; a symbolic link at copy is replaced by
// the copy, never written through. False, with the reason in error, when
// the logo cannot be read or the copy not written; an old copy then stays.
bool CopyReportLogo(const std::filesystem::path& logo, const std::filesystem::path& copy, std::string* error = nullptr);
