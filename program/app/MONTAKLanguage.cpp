// Language table of the application object: loading the language files.
#include "app/MONTAK.h"
#include "base/TextFile.h"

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
