#pragma once
// The bytes of a report page on disk: the byte-order mark FF FE, then the text as UTF-16LE
// with its CR LF as written; no charset declaration is needed in the page. Browsers
// (WebKitGTK, Chromium), office suites and HTML parsers find the encoding from the mark.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
bool CopyReportLogo(const std::filesystem::path& logo, const std::filesystem::path& copy, std::string* error = nullptr,
                    std::string* bytes = nullptr);

// A report as the program wrote it: each file by its name in the report's folder (the page
// first, then the pictures and the logo it names), with its bytes.
using ReportFiles = std::vector<std::pair<std::string, std::string>>;

// What the program shows, prints and exports of a report is this copy, never the report's
// folder: another user who shares that folder may put a link or a file of theirs under the
// report's names after the program wrote them, and a window, the office suite or a browser
// would read it by its name. WriteShownReport writes files into a new folder of their own
// ("shown-", the run's process and host, and a random ending, mode 0700) in privateFolder (the
// user's alone), each file new (never through a link), and gives the path of the page (the
// first file) there. Empty, with the reason in error, when it failed; nothing then stays. The
// copies that runs of this host left there and that no longer run go first.
std::string WriteShownReport(const std::string& privateFolder, const ReportFiles& files, std::string* error = nullptr);
// Removes the copy whose page is shownPage (the folder WriteShownReport made, with its files).
void RemoveShownReport(const std::string& shownPage);
