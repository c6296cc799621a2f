// Language table of the application object: loading the language files.
#include "app/MONTAK.h"
#include "base/TextFile.h"

namespace {

// A text line holds at most 254 UTF-16 characters (carriage returns removed).
constexpr std::size_t kMaxLineLength = 254;

}  // namespace

void CMONTAKApp::LoadLanguageFile() {
  Texts.clear();
  for (int column = 0; column < 3; ++column) {
    const std::string path = Settings.GetLanguageFilePath(column);
    std::string bytes, error;
    if (!ReadFileBytes(path, bytes, &error)) {
      ShowNotOpened(path, error);  // tells the user why
      continue;
    }
    const std::string text = DecodeUtf16LE(bytes);
    // Header: the first word must be "Language-file"; the rest of its line is skipped.
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) continue;
    const std::size_t end = text.find_first_of(" \t\r\n\f\v", start);
    if (text.compare(start, end == std::string::npos ? std::string::npos : end - start, "Language-file") != 0)
      continue;
    const std::size_t lineEnd = text.find('\n', start);
    ReadLanguageLines(lineEnd == std::string::npos ? std::string_view() : std::string_view(text).substr(lineEnd + 1),
                      column);
  }
}

void CMONTAKApp::ReadLanguageLines(std::string_view lines, int column) {
  // One text per line, in number order. The English column decides the number of rows;
  // the other languages fill the rows that exist. A final line end gives one more, empty
  // text. A line longer than 254 characters ends the reading of this file.
  std::size_t row = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t nl = lines.find('\n', pos);
    std::string line;
    for (char c : lines.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos))
      if (c != '\r') line.push_back(c);
    if (Utf8ToUtf16(line).size() > kMaxLineLength) return;
    if (column == 0) {
      Texts.emplace_back().SetText(line, 0);
    } else if (row < Texts.size()) {
      Texts[row].SetText(line, column);
    }
    ++row;
    if (nl == std::string_view::npos) return;
    pos = nl + 1;
  }
}
