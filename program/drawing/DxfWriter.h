#pragma once
// Collects a DXF file as group pairs: a line with the group code, then a line with the
// value, every line ended by CR LF. Texts are kept in UTF-8 and converted to Windows-1252
// once, when the bytes are taken: "≤" becomes "<=", "≥" ">=", "✔" "OK" and "✘" "X"; any
// other character that code page cannot hold becomes "?".
#include <filesystem>
#include <string>
#include <string_view>

class DxfWriter {
public:
  // The value line exactly as given (UTF-8). A line break inside it would split the pair,
  // so CR and LF in a value become "?".
  void Group(int code, std::string_view value);
  void Group(int code, const char* value) { Group(code, std::string_view(value)); }
  void Group(int code, const std::string& value) { Group(code, std::string_view(value)); }
  void Group(int code, int value);
  // Fixed notation, six decimals, "." as separator.
  void Group(int code, double value);

  const std::string& Text() const { return text_; }  // UTF-8
  std::string Bytes() const;                          // Windows-1252
  // Writes the bytes atomically; false and the system's reason in error on failure.
  bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
  std::string text_;
};

// UTF-8 text as Windows-1252 bytes: "≤", "≥", "✔", "✘" become "<=", ">=", "OK", "X"; any
// other character the code page cannot hold (and malformed UTF-8) becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);
