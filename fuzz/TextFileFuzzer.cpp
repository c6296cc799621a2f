// Fuzz target: the text-file codec and the section finder. The input is a data file's bytes
// (UTF-16LE) and, taken as UTF-8, a text the program encodes. The codec must give valid text
// that survives another encoding unchanged; the reading position must read every word,
// number and line without looping; a saved text must open as it was saved; and FindSection
// must find a section on the first line whose first word is its name, before the first line
// whose first word is "EOF", and nowhere else.
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/TextFile.h"

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view FirstWord(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && IsWhite(line[b])) ++b;
  std::size_t e = b;
  while (e < line.size() && !IsWhite(line[e])) ++e;
  return line.substr(b, e - b);
}

// The lines of a text as they stand between line feeds.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    lines.push_back(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

// The line where the section key stands, found the plain way; none when an "EOF" line or the
// end of the text comes first. A line is read without its carriage returns, so one inside
// a line joins the words around it.
std::optional<std::size_t> ExpectedSectionLine(const std::vector<std::string_view>& lines, std::string_view key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line(lines[i]);
    std::erase(line, '\r');
    const std::string_view word = FirstWord(line);
    if (word == "EOF") return std::nullopt;
    if (word == key) return i;
  }
  return std::nullopt;
}

void CheckFindSection(const std::string& text, std::string_view key) {
  const std::vector<std::string_view> lines = Lines(text);
  bool shortLines = true;
  for (std::string_view l : lines) shortLines = shortLines && l.size() <= 254;
  const std::optional<std::size_t> expected = ExpectedSectionLine(lines, key);

  TextStream in;
  in.OpenText(text);
  const bool found = FindSection(in, key, 0);
  if (found) {
    // The stream stands at the beginning of the line after the key's line.
    const std::size_t pos = in.Position();
    FUZZ_CHECK(pos <= text.size());
    std::size_t lineAfter = 0;
    for (std::size_t i = 0; i < pos; ++i) lineAfter += text[i] == '\n' ? 1 : 0;
    const bool atLineStart = pos > 0 && text[pos - 1] == '\n';
    const std::size_t keyLine = atLineStart ? lineAfter - 1 : lineAfter;  // the last line has no line feed
    FUZZ_CHECK(atLineStart || pos == text.size());
    FUZZ_CHECK(expected && *expected == keyLine);
  } else if (shortLines) {
    FUZZ_CHECK(!expected);
  }

  TextStream further;
  further.OpenText(text);
  if (FindSection(further, key, 2)) FUZZ_CHECK(further.Position() <= text.size());
}

// Reads the whole text as a reader would, word after word (as numbers and integers too)
// and line after line, chosen by the input's own bytes: every step either moves on or
// fails, so the reading ends.
void ReadAll(const std::string& text, std::string_view choices) {
  TextStream in;
  in.OpenText(text);
  std::size_t steps = 0;
  while (!in.Failed() && !in.Eof()) {
    FUZZ_CHECK(++steps <= text.size() + 2);
    const std::size_t before = in.Position();
    const unsigned choice = choices.empty() ? 0 : static_cast<unsigned char>(choices[steps % choices.size()]) % 6;
    std::string word;
    double d = 0;
    int i = 0;
    bool b = false;
    switch (choice) {
      case 0: in.Word(word); break;
      case 1:
        if (in.Number(d)) {
          FUZZ_CHECK(std::isfinite(d));
          double back = 0;
          FUZZ_CHECK(ParseNumber(FormatFixed(d, 6), back));
        }
        break;
      case 2: in.Integer(i); break;
      case 3: in.Flag(b); break;
      case 4: (void)in.ReadLine(); break;
      default: in.SkipLine(); break;
    }
    if (!in.Failed() && !in.Eof()) FUZZ_CHECK(in.Position() > before);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);

  // The file's bytes decoded; encoding that text and decoding it again changes nothing.
  const std::string text = DecodeUtf16LE(bytes);
  FUZZ_CHECK(DecodeUtf16LE(EncodeUtf16LE(text)) == text);
  // The bytes taken as UTF-8: one pass makes valid text, a second changes nothing.
  const std::u16string units = Utf8ToUtf16(bytes);
  const std::string utf8 = Utf16ToUtf8(units);
  FUZZ_CHECK(Utf16ToUtf8(Utf8ToUtf16(utf8)) == utf8);

  ReadAll(text, bytes);

  for (std::string_view key : {"[INFO]", "[MK_T06]", "[CONCRETE]", "[DEFAULT]", "[QSR-S_RIBBED]"})
    CheckFindSection(text, key);
  if (const std::string_view first = FirstWord(text); !first.empty() && first != "EOF")
    CheckFindSection(text, first);

  // A text saved as a data file opens as it was saved.
  TextWriter writer;
  writer << text;
  const std::filesystem::path path = fuzz::ScratchFolder() / "text.txt";
  std::string error;
  FUZZ_CHECK(writer.Save(path, false, &error));
  TextStream reopened(path);
  FUZZ_CHECK(reopened.IsOpen());
  TextStream direct;
  direct.OpenText(text);
  std::string a, b;
  while (direct.Word(a)) {
    FUZZ_CHECK(reopened.Word(b) && a == b);
  }
  FUZZ_CHECK(!reopened.Word(b));
  return 0;
}
