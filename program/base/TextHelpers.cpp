/*
 * Helpers that reshape path and message text for display, order file names naturally, list folder
 * files, fill numbered placeholders and build file URIs. Most functions stand alone. NaturalLess
 * and AsciiLower share LowerByte, which changes only ASCII letters. EscapeLine and NeedsEscaping
 * test bytes with the same IsEscaped predicate, and UnescapeLine reverses EscapeLine. FileUri
 * builds on PercentEncodePath.
 */
#include "base/TextHelpers.h"

#include "base/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string GetFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b.txt" gives "b.txt", while "a/" and "b.txt" come back whole.
  if (slash == std::string::npos || slash + 1 == path.size()) return path;
  return path.substr(slash + 1);
}

std::string GetLastFolderName(const std::string& path) {
  const std::size_t last = path.rfind('/');
  if (last == std::string::npos) return {};
  // The last == 0 check keeps last - 1 from wrapping, so "/x" yields an empty name. For
  // "a/b/c.txt", last is 3 and before is 1, which gives "b".
  const std::size_t before = last == 0 ? std::string::npos : path.rfind('/', last - 1);
  if (before == std::string::npos) return path.substr(0, last);
  return path.substr(before + 1, last - before - 1);
}

std::string BackslashToSlash(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string CompactPath(const std::string& path, int maxLength) {
  // Counted in UTF-16 characters, as the path is shown.
  const std::u16string text = Utf8ToUtf16(path);
  const long long length = static_cast<long long>(text.size());
  if (length < maxLength) return path;
  // The 6 pays for the three head characters and "...". With length 50 and maxLength 40, cut is
  // 16, and a tail taken from there gives 3 + 3 + 34 = 40 characters. A tail starting at a later
  // "/" is shorter.
  const long long cut = std::clamp(length - maxLength + 6, 0LL, length);
  std::size_t tail = text.find(u'/', static_cast<std::size_t>(cut));
  if (tail == std::u16string::npos) tail = static_cast<std::size_t>(cut);
  return Utf16ToUtf8(text.substr(0, 3)) + "..." + Utf16ToUtf8(text.substr(tail));
}

std::string ShortenLongWords(const std::string& text, std::size_t longest) {
  // Counted in UTF-16 characters, as the text is shown.
  const std::u16string all = Utf8ToUtf16(text);
  std::u16string shown;
  const auto breaks = [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t'; };
  bool shortened = false;
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = at;
    while (end < all.size() && !breaks(all[end])) ++end;
    const std::size_t length = end - at;
    if (longest > 1 && length > longest) {
      // For longest 7, head and tail are both 3, so "abcdefghij" becomes "abc…hij", seven
      // characters. The longest > 1 test leaves every word whole when longest is 0 or 1.
      const std::size_t head = (longest - 1) / 2, tail = longest - 1 - head;
      shown += all.substr(at, head) + u"\u2026" + all.substr(end - tail, tail);
      shortened = true;
    } else {
      shown += all.substr(at, length);
    }
    while (end < all.size() && breaks(all[end])) shown += all[end++];
    at = end;
  }
  // If no word was cut, the original bytes come back without a UTF-16 round trip.
  return shortened ? Utf16ToUtf8(shown) : text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned char LowerByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Compares two digit runs by their value: <0, 0 or >0.
int CompareNumbers(std::string_view a, std::string_view b) {
  // Leading zeros are dropped, and an all-zero run becomes empty, so "000" equals "0".
  const auto strip = [](std::string_view s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
  };
  a = strip(a);
  b = strip(b);
  // After stripping, the longer run is the larger number. Runs of equal length compare by
  // characters, which for digits matches their value: "10" against "9" gives 1.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (char c : text) lower.push_back(static_cast<char>(LowerByte(c)));
  return lower;
}

bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && IsDigit(a[ie])) ++ie;
      while (je < b.size() && IsDigit(b[je])) ++je;
      // In "file2" against "file10", the runs "2" and "10" compare as 2 < 10, so this returns
      // true.
      if (const int c = CompareNumbers(a.substr(i, ie - i), b.substr(j, je - j)); c != 0) return c < 0;
      i = ie;
      j = je;
      continue;
    }
    // A digit run against another character sorts as its first digit would.
    const unsigned char ca = LowerByte(a[i]), cb = LowerByte(b[j]);
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  // With "abc" against "abcd", only b has characters left, so the shorter text sorts first.
  if (i < a.size() || j < b.size()) return j < b.size();  // the text that ends first comes first
  return a < b;  // equal as numbers and without case: "7" before "07", "A" before "a"
}

void ListFilesByExtension(const std::string& folder, const std::string& extension, std::vector<std::string>& list) {
  std::error_code ec;
  // The error_code overloads keep a missing folder, or a failed step, from throwing; a set ec
  // simply ends the loop.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    // The folder is joined without a separator, so it must already end in "/".
    const std::string path = folder + it->path().filename().string();
    if (path.size() >= extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
      list.push_back(path);
  }
}

std::string FillPlaceholders(std::string text, std::initializer_list<std::string> arguments) {
  int n = 1;
  for (const std::string& argument : arguments) {
    const std::string mark = "%" + std::to_string(n++);
    // Searching resumes after the inserted argument, so an argument that itself contains the mark
    // is not replaced again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + argument.size()))
      text.replace(at, mark.size(), argument);
  }
  return text;
}

std::string LoadSwappedString(std::string_view resourceText) {
  const std::size_t lf = resourceText.find('\n');
  // "Name\nLabel" gives "Label\nName".
  if (lf == std::string_view::npos || lf + 1 == resourceText.size()) return {};
  // Only the first line feed splits the text; later ones stay inside the label part.
  return std::string(resourceText.substr(lf + 1)) + "\n" + std::string(resourceText.substr(0, lf));
}

namespace {

bool IsEscaped(char c) { return c == '\\' || c == '\r' || c == '\n'; }

}  // namespace

bool NeedsEscaping(std::string_view text) { return std::any_of(text.begin(), text.end(), IsEscaped); }

std::string EscapeLine(std::string_view text) {
  // Most texts hold nothing to escape: they are copied whole up to the first that needs it.
  const std::size_t plain =
      static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsEscaped) - text.begin());
  std::string line(text.substr(0, plain));
  if (plain == text.size()) return line;
  line.reserve(text.size() + 2);
  for (std::size_t i = plain; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
      line += "\\n";
    } else {
      line.push_back(c);
    }
  }
  return line;
}

std::string UnescapeLine(std::string_view line) {
  // min turns npos into the size, so a line without "\" is copied whole.
  const std::size_t plain = std::min(line.find('\\'), line.size());
  std::string text(line.substr(0, plain));
  if (plain == line.size()) return text;
  text.reserve(line.size());
  for (std::size_t i = plain; i < line.size(); ++i) {
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    // Pairs are consumed from left to right, so the three characters "\", "\", "n" read back as
    // "\" then "n". This is how a literal backslash-n round-trips through EscapeLine.
    if (line[i] == '\\' && (next == '\\' || next == 'n')) {
      text.push_back(next == 'n' ? '\n' : '\\');
      ++i;
    } else {
      text.push_back(line[i]);
    }
  }
  return text;
}

std::string PercentEncodePath(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : path) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      // The high nibble comes first: a space (0x20) becomes "%20".
      out += kHex[ch >> 4];
      out += kHex[ch & 0x0F];
    }
  }
  return out;
}

std::string FileUri(const std::string& path) {
  const std::string encoded = PercentEncodePath(path);
  return "file://" + (encoded.empty() || encoded.front() != '/' ? "/" + encoded : encoded);
}
