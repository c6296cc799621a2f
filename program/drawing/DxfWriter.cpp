#include "drawing/DxfWriter.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/TextFile.h"

namespace {

// Characters of the 0x80–0x9F block of Windows-1252; 0 marks the five unused bytes.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToWindows1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (int i = 0; i < 32; ++i)
    if (kHighBlock[i] != 0 && kHighBlock[i] == unit) return static_cast<char>(0x80 + i);
  return '?';
}

// Marks the code page lacks but a DXF reader must still read: the verification texts'
// comparison signs, tick and cross.
struct Replacement {
  char16_t unit;
  const char* text;
};
constexpr Replacement kReplacements[] = {
    {0x2264, "<="},  // ≤
    {0x2265, ">="},  // ≥
    {0x2714, "OK"},  // ✔
    {0x2718, "X"},   // ✘
};

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
  // Through UTF-16: malformed input becomes U+FFFD, and surrogates are never in the code
  // page, so both end as "?".
  const std::u16string units = Utf8ToUtf16(utf8);
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF)
      ++i;  // one character outside the BMP, one "?"
    const auto replaced = std::find_if(std::begin(kReplacements), std::end(kReplacements),
                                       [u](const Replacement& r) { return r.unit == u; });
    if (replaced != std::end(kReplacements))
      bytes += replaced->text;
    else
      bytes.push_back(ToWindows1252(u));
  }
  return bytes;
}

std::string EscapeDxfText(std::string_view text, bool codeFollows) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '^') {
      out += "^ ";
      ++i;
      continue;
    }
    if (text[i] != '%') {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t run = 0;
    while (i + run < text.size() && text[i + run] == '%') ++run;
    const bool escape = run >= 2 || (codeFollows && i + run == text.size());
    for (std::size_t k = 0; k < run; ++k) out += escape ? "%%%" : "%";
    i += run;
  }
  return out;
}

void DxfWriter::Group(int code, std::string_view value) {
  text_ += std::to_string(code);
  text_ += "\r\n";
  std::string line;
  line.reserve(value.size());
  for (char c : value) line.push_back(c == '\r' || c == '\n' ? '?' : c);
  if (Utf8ToWindows1252(line).size() > kMaxValueBytes) {
    // Character by character (a UTF-8 sequence starts at a byte that is not 10xxxxxx), as
    // long as the bytes in the code page fit.
    std::size_t bytes = 0, end = 0;
    while (end < line.size()) {
      std::size_t next = end + 1;
      while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
      bytes += Utf8ToWindows1252(std::string_view(line).substr(end, next - end)).size();
      if (bytes > kMaxValueBytes) break;
      end = next;
    }
    line.resize(end);
  }
  text_ += line;
  text_ += "\r\n";
}

void DxfWriter::Group(int code, int value) { Group(code, std::to_string(value)); }

void DxfWriter::Group(int code, double value) { Group(code, FormatFixed(value, 6)); }

std::string DxfWriter::Bytes() const { return Utf8ToWindows1252(text_); }

bool DxfWriter::Save(const std::filesystem::path& path, std::string* error) const {
  return WriteFileAtomically(path, Bytes(), error);
}
