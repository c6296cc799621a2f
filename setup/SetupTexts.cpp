/*
 * Decodes the setup's UTF-16LE text files into UTF-8 and splits them into lines, each cut to
 * kMaxSetupLineChars code points. The setup-text table and the page texts both come from
 * SetupTextLines with the first, header line skipped; the Load functions give an empty result when
 * DecodedFile cannot read the file.
 */
#include "SetupTexts.h"

#include "base/TextFile.h"

namespace {
const char* const kCodes[] = {"en", "de", "hr", "pl", "cz", "it"};

std::string Code(int language, const char* fallback) {
  // Only 0 to 5 index kCodes; any other value, negative ones too, gives fallback, so
  // SetupTextFileName(7) is setuplanguage.de.txt.
  return language >= 0 && language <= 5 ? kCodes[language] : fallback;
}

// Cuts a UTF-8 text after maxChars characters (code points).
std::string CutChars(std::string line, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;  // continuation byte
    // The cut falls on a lead byte after maxChars characters, never inside a character: with
    // maxChars 2, "aéb" (61 C3 A9 62) becomes "aé".
    if (chars == maxChars) { line.resize(i); break; }
    ++chars;
  }
  return line;
}

std::string DecodedFile(const std::filesystem::path& file, bool& opened) {
  std::string bytes;
  opened = ReadFileBytes(file, bytes);
  return opened ? DecodeUtf16LE(bytes) : std::string();
}
}  // namespace

std::string SetupTextFileName(int language) { return "setuplanguage." + Code(language, "de") + ".txt"; }
std::string InfoFileName(int language) { return "info." + Code(language, "en") + ".txt"; }
std::string LicenceFileName(int language) { return "cright." + Code(language, "en") + ".txt"; }

std::vector<std::string> SetupTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // A last line without a line feed still counts, while a closing line feed adds no empty line;
    // an empty text gives no lines.
    if (nl == std::string_view::npos) nl = text.size();
    std::string line;
    for (char c : text.substr(pos, nl - pos))
      if (c != '\r') line.push_back(c);
    lines.push_back(CutChars(std::move(line), kMaxSetupLineChars));
    pos = nl + 1;
  }
  return lines;
}

std::vector<std::string> ReadSetupTexts(std::string_view text) {
  std::vector<std::string> lines = SetupTextLines(text);
  std::vector<std::string> texts;
  // The EOF line itself stays as the table's last entry.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    texts.push_back(lines[i]);
    if (lines[i] == "EOF") break;
  }
  return texts;
}

std::vector<std::string> LoadSetupTexts(const std::filesystem::path& file) {
  bool opened = false;
  const std::string text = DecodedFile(file, opened);
  return opened ? ReadSetupTexts(text) : std::vector<std::string>();
}

std::string SetupText(const std::vector<std::string>& texts, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= texts.size()) return {};
  return texts[static_cast<std::size_t>(n)];
}

std::string ReadPageText(std::string_view text) {
  const std::vector<std::string> lines = SetupTextLines(text);
  std::string page;
  for (int i = 1; i <= kPageTextLines; ++i) {
    if (static_cast<std::size_t>(i) < lines.size()) page += lines[static_cast<std::size_t>(i)];
    page += "\r\n";
  }
  return page;
}

std::string LoadPageText(const std::filesystem::path& file) {
  bool opened = false;
  const std::string text = DecodedFile(file, opened);
  return opened ? ReadPageText(text) : std::string();
}
