#include "app/CommandStrings.h"

#include <charconv>
#include <stdexcept>

#include "model/Language.h"

// The German set, built from CommandStrings.de.txt.
extern const char kCommandStringsDe[];

namespace {

// A whole number from the start to the end of text; none otherwise.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [next, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || next != end || text.empty()) return std::nullopt;
  return value;
}

// The text with its escapes "\n", "\t" and "\\" turned into the characters; false on any
// other backslash sequence.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool CommandStrings::Read(std::string_view text, std::string& error) {
  strings_.clear();
  accelerators_.clear();
  enum class Block { None, Strings, Accelerators } block = Block::None;
  int lineNumber = 0;
  const auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    strings_.clear();
    accelerators_.clear();
    return false;
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    if (line == "[STRINGS]") {
      block = Block::Strings;
      continue;
    }
    if (line == "[ACCELERATORS]") {
      block = Block::Accelerators;
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return fail("no tab");
    const std::string_view first = line.substr(0, tab);
    const std::string_view second = line.substr(tab + 1);
    switch (block) {
      case Block::None: return fail("a line before [STRINGS] or [ACCELERATORS]");
      case Block::Strings: {
        const std::optional<int> id = WholeNumber(first);
        if (!id) return fail("the id is not a number");
        std::string value;
        if (!Unescape(second, value)) return fail("a backslash that is not \\n, \\t or \\\\");
        if (!strings_.emplace(*id, std::move(value)).second) return fail("the id " + std::to_string(*id) + " twice");
        break;
      }
      case Block::Accelerators: {
        const std::optional<int> command = WholeNumber(second);
        if (first.empty()) return fail("no keys");
        if (!command) return fail("the command is not a number");
        accelerators_.push_back({std::string(first), *command});
        break;
      }
    }
  }
  return true;
}

const std::string* CommandStrings::Find(int id) const {
  const auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
}

std::string CommandStrings::GetPrompt(int id) const {
  const std::string* s = Find(id);
  if (!s) return {};
  return s->substr(0, s->find('\n'));
}

std::optional<std::string> CommandStrings::GetRibbonLabel(int id) const {
  const std::string* s = Find(id);
  if (!s) return std::nullopt;
  return RibbonLabelOf(*s);
}

std::string CommandStrings::GetSwapped(int id) const {
  const std::string* s = Find(id);
  if (!s) return {};
  const std::size_t lineBreak = s->find('\n');
  if (lineBreak == std::string::npos) return *s;
  return s->substr(lineBreak + 1) + "\n" + s->substr(0, lineBreak);
}

std::optional<std::string> RibbonLabelOf(std::string_view commandString) {
  const std::size_t lineBreak = commandString.find('\n');
  if (lineBreak == std::string_view::npos) {
    if (commandString.empty()) return std::nullopt;
    return std::string(commandString);
  }
  if (lineBreak + 1 == commandString.size()) return std::nullopt;
  return std::string(commandString.substr(lineBreak + 1));
}

namespace {

CommandStrings ReadBuiltIn(const char* text) {
  CommandStrings set;
  std::string error;
  // The set is part of the program; the tests read it, so a broken one never ships.
  if (!set.Read(text, error)) throw std::logic_error("built-in command strings: " + error);
  return set;
}

}  // namespace

const CommandStrings& BuiltInCommandStrings() {
  static const CommandStrings german = ReadBuiltIn(kCommandStringsDe);
  return german;
}
