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
  static constexpr std::size_t kMaxValueBytes = 255;

  // The value line as given (UTF-8). A line break inside it would split the pair, so CR
  // and LF in a value become "?". A value longer than an R12 reader takes (kMaxValueBytes
  // in Windows-1252) is cut after its last whole character that fits.
  void Group(int code, std::string_view value);
  void Group(int code, const char* value) { Group(code, std::string_view(value)); }
  void Group(int code, const std::string& value) { Group(code, std::string_view(value)); }
  void Group(int code, int value);
  // Fixed notation, six decimals, "." as separator.
  void Group(int code, double value);

  // Appends the pairs another writer collected.
  void Append(const DxfWriter& other) { text_ += other.text_; }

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

// The content of a TEXT entity as a DXF reader shows it as typed: "^" (the start of a
// control character) becomes "^ ", and every "%" of a run of two or more (the start of a
// control code such as "%%d") becomes "%%%", a percent sign. codeFollows: the text is
// followed by a control code ("%%u"), so a single "%" at its end is escaped as well.
std::string EscapeDxfText(std::string_view text, bool codeFollows = false);
