#pragma once
// The command strings and the accelerator table of the interface: the German set built into
// the program (CommandStrings.de.txt); the set of another language comes with its resource
// archive. A command's string
// holds its status-bar prompt, a line break and its short name ("Create a new joint
// system.\nNew joint system"): menus and toolbars show the prompt in the status bar and the
// short name as tooltip, and the ribbon of a non-German interface takes the short name as
// the label of the command's element.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the accelerator table: the keys in the toolkit's words ("Ctrl+N", "Shift+F6",
// "KP_Add", a single character such as "-") and the command they send.
struct Accelerator {
  std::string Keys;
  int Command = 0;
  bool operator==(const Accelerator&) const = default;
};

class CommandStrings {
public:
  // Reads a set: a [STRINGS] block of lines "id<TAB>text" and an [ACCELERATORS] block of
  // lines "keys<TAB>command"; ";" starts a comment line, empty lines are skipped. In a text
  // "\n" stands for the line break, "\t" for a tab and "\\" for a backslash. False, with the
  // line and what is wrong in error, on the first broken line (the set then stays empty).
  bool Read(std::string_view text, std::string& error);

  // The string of id; null when the set has none.
  const std::string* Find(int id) const;
  // The status-bar prompt: the string up to its first line break; "" without a string.
  std::string GetPrompt(int id) const;
  // The label of a ribbon element that carries the command id (RibbonLabelOf); none when
  // the element keeps its text.
  std::optional<std::string> GetRibbonLabel(int id) const;
  // The tooltip of a gallery item: the string with its two parts swapped ("title\nprompt"),
  // so that the title comes first; the string itself when it has no line break.
  std::string GetSwapped(int id) const;

  const std::map<int, std::string>& GetStrings() const { return strings_; }
  const std::vector<Accelerator>& GetAccelerators() const { return accelerators_; }

private:
  std::map<int, std::string> strings_;
  std::vector<Accelerator> accelerators_;
};

// The new label of a ribbon element from its command's string: the part after the first
// line break when at least one character follows it; the whole string when it has no line
// break and is not empty; none (the element keeps its text) when the line break is the
// last character or the string is empty. "Create a new joint system.\nNew joint system"
// gives "New joint system".
std::optional<std::string> RibbonLabelOf(std::string_view commandString);

// The set built into the program: German.
const CommandStrings& BuiltInCommandStrings();
