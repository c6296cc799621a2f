#include "report/ReportFile.h"

#include "base/TextFile.h"

std::string ReportFileBytes(std::string_view text) { return std::string("\xFF\xFE") + EncodeUtf16LE(text); }

bool CopyReportLogo(const std::filesystem::path& logo, const std::filesystem::path& copy, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(logo, bytes, error)) return false;
  // A link at the copy's name is no copy: it is replaced, whatever it points to.
  std::error_code ec;
  std::string old;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, ec)) && ReadFileBytes(copy, old) &&
      old == bytes)
    return true;
  return WriteFileAtomically(copy, bytes, error, FileDurability::kSynced, LinkAtName::kReplace);
}

bool WriteReportFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
  // The report run writes the page anew each time: no wait for the disk, and a link at its
  // name is replaced, never written through.
  return WriteFileAtomically(path, ReportFileBytes(text), error, FileDurability::kRegenerated, LinkAtName::kReplace);
}
