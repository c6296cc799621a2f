#include "report/ReportFile.h"

#include "base/TextFile.h"

std::string ReportFileBytes(std::string_view text) { return std::string("\xFF\xFE") + EncodeUtf16LE(text); }

bool WriteReportFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
  // The report run writes the page anew each time: no wait for the disk.
  return WriteFileAtomically(path, ReportFileBytes(text), error, FileDurability::kRegenerated);
}
