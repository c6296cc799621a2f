#include "base/RecordValues.h"

#include <limits>

#include "base/TextFile.h"
#include "base/TextHelpers.h"

bool ReadSwitch(TextStream& in, bool& value) {
  long long v = 0;
  if (!in.Integer(v) || (v != 0 && v != 1)) return false;
  value = v == 1;
  return true;
}

bool ReadInt16(TextStream& in, std::int16_t& value) {
  long long v = 0;
  if (!in.Integer(v) || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    return false;
  value = static_cast<std::int16_t>(v);
  return true;
}

bool ReadTextLine(TextStream& in, std::string& text, bool escaped) {
  if (in.Failed()) return false;
  const std::size_t before = in.Position();
  std::string line = in.ReadLine();
  if (in.Position() == before) return false;  // nothing left to read
  text = escaped ? UnescapeLine(line) : std::move(line);
  return true;
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
      line += "\\n";
    } else {
      line.push_back(c);
    }
  }
  return line;
}
