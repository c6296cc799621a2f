#include "report/ReportFile.h"

#include "base/TextFile.h"

std::string ReportFileBytes(std::string_view text) { return std::string("\xFF\xFE") + EncodeUtf16LE(text); }

bool CopyReportLogo(const std::filesystem::path& logo, const std::filesystem::path& copy, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(logo, bytes, error)) return false;
  std::string old;
  if (ReadFileBytes(copy, old) && old == bytes) return true;
  return WriteFileAtomically(copy, bytes, error);
}

bool WriteReportFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
  // The report run writes the page anew each time: no wait for the disk.
  return WriteFileAtomically(path, ReportFileBytes(text), error, FileDurability::kRegenerated);
}
